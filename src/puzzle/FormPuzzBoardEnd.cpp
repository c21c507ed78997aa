// The puzzle board's side of playing and finishing a puzzle: cutting the chosen picture for its
// layout, the finished picture, the points and the congratulation, the about panel five seconds
// later, and Save.
#include "puzzle/FormPuzzBoard.h"

#include "app/Building.h"
#include "app/Game.h"
#include "media/ItemStore.h"
#include "media/PictureTitles.h"
#include "platform/Texts.h"
#include "platform/Twips.h"
#include "puzzle/FormPuzzShapes.h"
#include "puzzle/Frm2PuzzPix.h"
#include "puzzle/core/PuzzleFinish.h"

#include <QFileInfo>

namespace tz
{

QString FormPuzzBoard::tileBackName() const
{
    const Control* tile0 = control(QStringLiteral("ImgFlip(0)"));
    return tile0 && !tile0->picture().isNull() ? tile0->pictureName() : QStringLiteral("BCKSLVR5");
}

const QImage& FormPuzzBoard::tileBack()
{
    if (const Control* tile0 = control(QStringLiteral("ImgFlip(0)")); tile0 && !tile0->picture().isNull())
        return tile0->picture();
    if (tileBack_.isNull()) {
        if (const auto bytes = ItemStore::load(QStringLiteral("BCKSLVR5")))
            tileBack_ = QImage::fromData(*bytes);
    }
    return tileBack_;
}

// Until the puzzle board has sceneries of its own, its "Board Border" option is white on the title
// blue.
QColor FormPuzzBoard::borderFore() const
{
    return Qt::white;
}

QColor FormPuzzBoard::borderBack() const
{
    return building::TitleBlue;
}

void FormPuzzBoard::cutChosenPicture()
{
    if (program_.playArea == PlayArea::BigPuzz) {
        // The play surface takes the picture from here.
        game_.request(QStringLiteral("puzzle board: cut %1 %2")
                          .arg(cutKindText(program_.cutKind), playAreaText(program_.playArea)));
        if (auto* surface =
                qobject_cast<FormPuzzShapes*>(game_.load(QString::fromLatin1(FormPuzzShapes::WindowName))))
            surface->startPuzzle();
        return;
    }
    tiles_->start();
}

void FormPuzzBoard::showPictureLine()
{
    const QString line = program_.builtInPicture()
                             ? pictureCreditText(program_.PictureNumber, game_.state.LanguageFlag)
                             : QFileInfo(program_.ChosenResource).fileName();
    Lblinfo->tag = QStringLiteral("PuzzOn");
    Lblinfo->setForeColor(Qt::black);
    Lblinfo->setCaption(line);
    Lblinfo->setVisible(!line.isEmpty());
}

void FormPuzzBoard::placeFinishedPicture()
{
    // Shrunk to the play frame if it is larger, centred in it.
    const QSize frame(FrameBoxes->twWidth(), FrameBoxes->twHeight());
    const QSize shown = finishedPictureSize(program_.fitted.sizePx * TwipsPerPixel, frame);
    ImgPuzzPix->setTwGeometry(roundEven((frame.width() - shown.width()) / 2.0),
                              roundEven((frame.height() - shown.height()) / 2.0), shown.width(),
                              shown.height());
}

void FormPuzzBoard::resetPuzzleEnd()
{
    // A new puzzle: the last one's points, congratulation and finished picture go.
    timerComet_->stop();
    Labelshowform2->hide();
    Labelshowform2->tag.clear();
    ImgPuzzPix->hide();
    ShapePuzzBorder->hide();
    tiles_->clear();
    program_.session.clear();
    program_.complete = false;
    ShapePzzChx->tag.clear();
    FrameBoxes->setBackColor(QColor(0xDD, 0xE3, 0xEE));
}

void FormPuzzBoard::xPuzzDone(bool completed, int moveCount)
{
    const qint16 lang = game_.state.LanguageFlag;
    const bool big = program_.playArea == PlayArea::BigPuzz;
    PuzzleFinishInput in;
    in.languageFlag = lang;
    in.game = program_.board.game;
    in.bigLayout = big;
    in.completed = completed;
    in.builtInPicture = program_.builtInPicture();
    in.pieceCount = program_.PieceCount;
    in.moveCount = moveCount;
    const PuzzleFinishPlan plan = planPuzzleFinish(in, game_.random());

    if (plan.pointsNotice) {
        // The points stay on the notice line until the next puzzle begins.
        notice_->fade().timer().stop();
        LblNoAllow->setForeColor(borderBack());
        LblNoAllow->setCaption(*plan.pointsNotice);
        LblNoAllow->show();
    }
    const QSize frame(FrameBoxes->twWidth(), FrameBoxes->twHeight());
    if (!program_.chosenPicture.isNull()) {
        ImgPuzzPix->setPicture(program_.builtInPicture()
                                   ? QStringLiteral("XPUZZ%1").arg(program_.PictureNumber)
                                   : program_.ChosenResource,
                               program_.chosenPicture);
        ImgPuzzPix->setStretch(true);
        placeFinishedPicture();
        ImgPuzzPix->show();
        ImgPuzzPix->raise();
    }
    LblPeriodTtl->setCaption(plan.boardTitle);
    const int n = program_.PuzzleColumns * program_.PuzzleRows;
    for (int k = 1; k <= std::min(144, n); ++k) {
        ImgFlip[k]->hide();
        ImgFlip[k]->tag.clear();
    }
    tiles_->clear();
    ShapePuzzBorder->hide();
    program_.board.running = false;
    LblCongrats->tag = QStringLiteral("done");
    // The board no longer waits for a picture: a new scenery dresses the screen's backdrop again.
    LblGrade->tag.clear();
    FrameBoxes->setBackColor(Qt::white);
    if (completed) {
        program_.complete = true;
        ShapePzzChx->tag = QStringLiteral("complete");
    }
    game_.sound().playEffect(plan.sound);
    if (!plan.congratulation)
        return;

    const Congratulation& c = *plan.congratulation;
    Labelshowform2->setCaption(c.text);
    Labelshowform2->setBold(true);
    Labelshowform2->setForeColor(borderFore());
    Labelshowform2->setBackColor(borderBack());
    Labelshowform2->setTransparent(false);
    Labelshowform2->setTwGeometry(FrameBoxes->twLeft() + roundEven((frame.width() - c.twips.width()) / 2.0),
                                  FrameBoxes->twTop() + roundEven((frame.height() - c.twips.height()) / 2.0),
                                  c.twips.width(), c.twips.height());
    Labelshowform2->show();
    Labelshowform2->raise();
    Labelshowform2->tag = QStringLiteral("PuzzDone");
    LblCongrats->setCaption(plan.message);
    LblTazzle2->setCaption(plan.gameState);
    LblBegin->setEnabled(true);
    LblJigQuit->setBold(false);
    timerComet_->setInterval(5000);
    timerComet_->start();
}

void FormPuzzBoard::congratulationTimeUp()
{
    timerComet_->stop();
    if (Labelshowform2->tag != QLatin1String("PuzzDone"))
        return;
    Labelshowform2->hide();
    Labelshowform2->setCaption({});
    Labelshowform2->tag.clear();
    Form* surface = game_.window(QStringLiteral("FormPuzzShapes"));
    if (surface) {
        if (Control* finished = surface->control(QStringLiteral("LblPuzzComplete")))
            finished->hide();
    }
    // The board's about panel, over the play surface when it is on show, else over the play frame.
    showPuzzleBoardAbout(game_);
}

void FormPuzzBoard::saveClicked()
{
    // Only a finished built-in picture can be saved; otherwise the command does nothing.
    if (!program_.complete || !program_.builtInPicture() || program_.chosenPicture.isNull())
        return;
    const qint16 lang = game_.state.LanguageFlag;
    const SavePictureDialog dialog = savePictureDialog(lang, pictureTitleText(program_.PictureNumber, lang));
    SaveFileRequest request;
    request.title = dialog.title;
    request.startFolder = dialog.startFolder;
    request.filter = dialog.filter;
    request.proposedName = dialog.proposedName;
    const SaveOutcome outcome =
        savePuzzlePicture(program_.chosenPicture, game_.ask().saveFile(request), game_.writer());
    if (const auto message = saveFailureMessage(lang, outcome))
        game_.ask().tellError(message->title, message->text);
}

} // namespace tz
