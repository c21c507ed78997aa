// The end of a puzzle on the board, and saving its picture.
#include "PuzzleFinish.h"

#include "Scrambler.h"
#include "platform/Texts.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tz
{

PuzzleFinishPlan planPuzzleFinish(const PuzzleFinishInput& in, Random& random)
{
    PuzzleFinishPlan plan;
    const qint16 lang = in.languageFlag;
    // The title is set even on a cancel; bigLayout is passed as narrowed, so the big layout gets
    // the short title.
    plan.boardTitle = puzzleBoardTitle(in.game, lang, in.bigLayout);
    // Points are only asked for a completed Scrambler, and stay absent when scramblerPoints gives
    // none.
    if (in.completed && in.game == PuzzleGame::Scrambler) {
        if (const auto points = scramblerPoints(in.pieceCount, in.moveCount))
            plan.pointsNotice = pointsNotice(lang, *points);
    }
    // The effect is drawn before the cancel check, so a cancelled puzzle also plays one and uses
    // one draw. The congratulation and message draws follow in that order.
    plan.sound = completionSound(random.draw(4));
    if (!in.completed)
        return plan;
    plan.congratulation = congratulation(lang, random.draw(6));
    plan.message = completionMessage(lang, random.draw(6), in.builtInPicture);
    plan.gameState = pick(lang, "Complete", "Terminé");
    return plan;
}

SavePictureDialog savePictureDialog(qint16 languageFlag, const QString& pictureTitle)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // An empty or missing Pictures location falls back to the home folder.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return {pick(languageFlag, "Save Puzzle Image", "Sauvegarde Image Casse-Tête"),
            pick(languageFlag,
                 "PNG Image (*.png)|*.png|Bitmap Image (*.bmp)|*.bmp|Jpeg Image (*.jpg)|*.jpg;*.jpeg|",
                 "Image PNG (*.png)|*.png|Image Bitmap (*.bmp)|*.bmp|Image Jpeg (*.jpg)|*.jpg;*.jpeg|"),
            proposedSaveName(pictureTitle), folder};
}

SaveOutcome savePuzzlePicture(const QImage& picture, const std::optional<QString>& chosen, FileWriter& writer)
{
    // No name, or an empty one, leaves the default Cancelled outcome.
    const auto name = chosen ? savedPictureName(*chosen) : std::nullopt;
    if (!name)
        return {};
    SaveOutcome out;
    // The path is set first so that AlreadyExists and Failed both name the file meant.
    out.path = name->path;
    // The dialog asked about replacing the name the player chose; a file under the longer name
    // (".png" added) was never asked about and stays as it is.
    if (name->path != *chosen && QFileInfo(name->path).exists()) {
        out.kind = SaveOutcome::Kind::AlreadyExists;
        return out;
    }
    // The picture is encoded in memory first, so a null picture or a failed encoding writes
    // nothing. JPEG uses quality 92; the other kinds use the library default.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (picture.isNull() ||
        !picture.save(&buffer, name->format.constData(), name->format == "JPEG" ? 92 : -1)) {
        out.kind = SaveOutcome::Kind::Failed;
        out.why = {WriteProblem::NotWritten, 0};
        return out;
    }
    // Written beside the name, checked, flushed and renamed over it once whole.
    out.why = writer.replace(name->path, bytes);
    // The outcome is Saved only when the writer reports success; otherwise why keeps the writer's
    // cause.
    out.kind = out.why.ok() ? SaveOutcome::Kind::Saved : SaveOutcome::Kind::Failed;
    return out;
}

std::optional<SaveFailureMessage> saveFailureMessage(qint16 languageFlag, const SaveOutcome& outcome)
{
    switch (outcome.kind) {
    case SaveOutcome::Kind::AlreadyExists:
        return SaveFailureMessage{pick(languageFlag, "Error", "Erreur"),
                                  pick(languageFlag, "The File already exist!", "Fichier existe déjà!")};
    case SaveOutcome::Kind::Failed:
        // A failed encoding reads "Cannot save the file Error 0 - " followed by the text of
        // NotWritten.
        return SaveFailureMessage{
            pick(languageFlag, "Error", "Erreur"),
            pick(languageFlag, "Cannot save the file Error ", "Ne peut sauvegarder fichier Erreur ") +
                QString::number(outcome.why.errorNumber) + QStringLiteral(" - ") +
                writeProblemText(outcome.why.problem, languageFlag)};
    case SaveOutcome::Kind::Cancelled:
    case SaveOutcome::Kind::Saved:
        break;
    }
    return std::nullopt;
}

} // namespace tz
