// The end of a puzzle on the board, and saving its picture.
#include "PuzzleFinish.h"

#include "Scrambler.h"
#include "platform/Texts.h"

#include <QFileInfo>
#include <QSaveFile>

namespace tz
{

PuzzleFinishPlan planPuzzleFinish(const PuzzleFinishInput& in, Random& random)
{
    PuzzleFinishPlan plan;
    const qint16 lang = in.languageFlag;
    plan.boardTitle = puzzleBoardTitle(in.game, lang, in.bigLayout);
    if (in.completed && in.game == PuzzleGame::Scrambler) {
        if (const auto points = scramblerPoints(in.pieceCount, in.moveCount))
            plan.pointsNotice = pointsNotice(lang, *points);
    }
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
    return {pick(languageFlag, "Save Puzzle Image", "Sauvegarde Image Casse-Tête"),
            pick(languageFlag,
                 "All Image Files|*.Bmp;*.jpg;*.gif|Bitmap Image (*.bmp)|*.bmp|Jpeg Image (*.jpg)|*.jpg|Gif "
                 "Image (*.gif)|*.gif|",
                 "Fichiers Image|*.Bmp;*.jpg;*.gif|Bitmap Image (*.bmp)|*.bmp|Jpeg Image (*.jpg)|*.jpg|Gif "
                 "Image (*.gif)|*.gif|"),
            proposedSaveName(pictureTitle)};
}

namespace
{

SaveOutcome failed(const QString& path, const QFileDevice& file)
{
    SaveOutcome out;
    out.path = path;
    out.kind = QFileInfo::exists(path) ? SaveOutcome::Kind::AlreadyExists : SaveOutcome::Kind::Failed;
    out.errorNumber = int(file.error());
    out.errorText = file.errorString();
    return out;
}

} // namespace

SaveOutcome savePuzzlePicture(const QImage& picture, const std::optional<QString>& chosen)
{
    const auto name = chosen ? bitmapFileName(*chosen) : std::nullopt;
    if (!name)
        return {};
    SaveOutcome out;
    out.path = *name;
    // The dialog asked about replacing the name the player chose; a file under the longer name
    // (".bmp" added) was never asked about and stays as it is.
    if (*name != *chosen && QFileInfo::exists(*name)) {
        out.kind = SaveOutcome::Kind::AlreadyExists;
        return out;
    }
    if (picture.isNull()) {
        out.kind = SaveOutcome::Kind::Failed;
        out.errorText = QStringLiteral("No picture to save");
        return out;
    }
    // Written beside the name and renamed over it once whole.
    QSaveFile file(*name);
    if (!file.open(QIODevice::WriteOnly))
        return failed(*name, file);
    if (!picture.save(&file, "BMP")) {
        file.cancelWriting();
        out.kind = QFileInfo::exists(*name) ? SaveOutcome::Kind::AlreadyExists : SaveOutcome::Kind::Failed;
        out.errorNumber = int(QFileDevice::WriteError);
        out.errorText = file.errorString().isEmpty() || file.error() == QFileDevice::NoError
                            ? QStringLiteral("The picture could not be written")
                            : file.errorString();
        return out;
    }
    if (!file.commit())
        return failed(*name, file);
    out.kind = SaveOutcome::Kind::Saved;
    return out;
}

std::optional<SaveFailureMessage> saveFailureMessage(qint16 languageFlag, const SaveOutcome& outcome)
{
    switch (outcome.kind) {
    case SaveOutcome::Kind::AlreadyExists:
        return SaveFailureMessage{pick(languageFlag, "Error", "Erreur"),
                                  pick(languageFlag, "The File already exist!", "Fichier existe déjà!")};
    case SaveOutcome::Kind::Failed:
        return SaveFailureMessage{
            pick(languageFlag, "Error", "Erreur"),
            pick(languageFlag, "Cannot save the file Error ", "Ne peut sauvegarder fichier Erreur ") +
                QString::number(outcome.errorNumber) + QLatin1Char(' ') + outcome.errorText};
    case SaveOutcome::Kind::Cancelled:
    case SaveOutcome::Kind::Saved:
        break;
    }
    return std::nullopt;
}

} // namespace tz
