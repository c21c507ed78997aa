// The main board's side of the drawing jobs: extracting backs and tubes, tiling them over the
// board's surfaces, the backdrop behind the game window and the rotated bars and tubes arriving.
#include "app/Form1.h"
#include "app/Form2.h"
#include "app/Form3.h"
#include "app/FrmPeriod.h"
#include "app/Game.h"
#include "media/ItemStore.h"
#include "platform/Clock.h"
#include "platform/Twips.h"
#include "platform/ui/Surface.h"
#include "scenery/MainScenery.h"

namespace tz
{

using namespace scenery;

QImage MainScenery::itemPicture(const QString& name, ExtractionPurpose purpose)
{
    extraction_.setPurpose(ExtractionBoard::Main, purpose);
    QString item = name;
    QString path = pictureTempPath(purpose);
    const ExtractionResult r = extraction_.ExtractPictureMain(item, path);
    return r.loaded ? r.picture : QImage();
}

void MainScenery::runJobs()
{
    if (jobs_->run()) {
        if (!timer4Tiling_->enabled())
            timer4Tiling_->start();
    }
}

bool MainScenery::retryWindowLoaded() const
{
    return game_.window<Form2>() != nullptr;
}

bool MainScenery::puzzleReady() const
{
    Form1* f = form1();
    return f && f->LblPlayPuzz->tag == QLatin1String("ready");
}

bool MainScenery::startupMarkerSet() const
{
    return !startupMarker_.isEmpty();
}

QString MainScenery::storedBackName()
{
    Form2* about = game_.window<Form2>();
    if (!about)
        return QStringLiteral("BCKSLVR5");
    if (about->Label34->tag.isEmpty())
        about->Label34->tag = QStringLiteral("BCKSLVR5");
    return about->Label34->tag;
}

void MainScenery::sizeTileToBoard()
{
    if (Form1* f = form1())
        f->PictureTile->setTwGeometry(0, 0, f->PictureTazzle->twWidth(), f->PictureTazzle->twHeight());
}

void MainScenery::loadBack(const QString& name)
{
    const QImage back = itemPicture(name, ExtractionPurpose::PixChx);
    if (!back.isNull() && board_.picSource)
        board_.picSource->setPixels(back, name);
}

void MainScenery::tileBack()
{
    Form1* f = form1();
    if (!f)
        return;
    Surface* tile = f->PictureTile;
    tile->clear();
    board_.picSource->hide();
    board_.picSource->setTwTop(7000);
    tile->tileFrom(*board_.picSource);
    tile->show();
    tile->update();
}

void MainScenery::startWindowTakesTiledBack()
{
    if (Form1* f = form1())
        startWindowTakes(f->PictureTile->pixels(), QStringLiteral("PictureTile"));
}

bool MainScenery::backdropExists() const
{
    return game_.window<Form3>() != nullptr;
}

void MainScenery::enableWindow()
{
    if (Form1* f = form1(); f && !f->isEnabled())
        f->setEnabled(true);
}

bool MainScenery::dressingChainRunning() const
{
    Form1* f = form1();
    return changeSetColor || (f && f->TimerSetupz().tag == QLatin1String("JemePrepare"));
}

bool MainScenery::puzzleActive() const
{
    Form1* f = form1();
    return f && f->ActiveGameTag() == QLatin1String("Puzzle");
}

void MainScenery::tileTube()
{
    Form1* f = form1();
    FrmPeriod* lib = game_.window<FrmPeriod>();
    if (!f || !lib)
        return;
    // TUBEBLU1 -> the library's ImgTubeBlu1, the tube turned into a tile.
    QString tileName = f->PicTube1->tag;
    if (tileName.startsWith(QLatin1String("TUBE"))) {
        const QString rest = tileName.mid(4);
        static const QStringList colours = {
            QStringLiteral("BLU"),  QStringLiteral("GLD"), QStringLiteral("GRN"),  QStringLiteral("ORNG"),
            QStringLiteral("PINK"), QStringLiteral("PPL"), QStringLiteral("SLVR"), QStringLiteral("WHT")};
        for (const QString& c : colours) {
            if (rest.startsWith(c)) {
                const QString cased = c.left(1) + c.mid(1).toLower();
                tileName = QStringLiteral("ImgTube") + cased + rest.mid(c.size());
                break;
            }
        }
    }
    Image* source = lib->tube(tileName);
    if (!source)
        return;
    board_.OPBsource->setPixels(source->picture(), tileName);
    board_.NPBtile->setTwGeometry(board_.NPBtile->twLeft(), 7000, f->FrameBoxes->twWidth(),
                                  f->FrameBoxes->twHeight());
    board_.NPBtile->clear();
    board_.OPBsource->hide();
    board_.OPBsource->setTwTop(7000);
    board_.NPBtile->tileFrom(*board_.OPBsource);
    board_.ImgBckPic->setPicture(QStringLiteral("NPBtile"), board_.NPBtile->pixels());
    backgroundChoice = QStringLiteral("Tubes");
    if (f->ImgTube2->tag == QLatin1String("Xtiled") && !f->PictureTazzle->shown())
        startWindowTakes(board_.NPBtile->pixels(), QStringLiteral("NPBtile"));
}

// ---- The rotated pictures arrive -----------------------------------------------------------

void MainScenery::barsReady()
{
    Form1* f = form1();
    FrmPeriod* lib = game_.window<FrmPeriod>();
    if (!f || !lib || lib->Frame1->tag.isEmpty())
        return;
    const int code = dress.barCode;
    if (code >= 1 && code <= 13 && lib->ImgBarV[code]->tag == QLatin1String("good")) {
        f->ImgLeft->takePicture(*lib->ImgBarV[code]);
        f->ImgRight->takePicture(*lib->ImgBarV[code]);
        lib->Frame1->tag.clear();
    }
}

void MainScenery::tubesReady()
{
    FrmPeriod* lib = game_.window<FrmPeriod>();
    if (form1() && lib && lib->tubesPrepared()) {
        jobs_->post(DrawingJobs::Slot::TubeBack1);
        runJobs();
    }
}

// ---- The backdrop --------------------------------------------------------------------------

void MainScenery::refreshBackdrop()
{
    Form3* b = game_.window<Form3>();
    Form1* f = form1();
    if (!b || !f)
        return;
    chooseBackdrop();
    // The holder goes aside and its picture, or its colour, covers the screen.
    b->picSource->hide();
    b->picSource->setTwLeft(3000);
    if (b->tag == QLatin1String("BacksNoTile") || b->picSource->pictureName().isEmpty())
        b->PicBackdrop->fill(b->picSource->backColor());
    else
        b->PicBackdrop->tileFrom(*b->picSource);
    // The backdrop shows from PLAY on; a dressing before that only prepares it.
    const bool played = game_.window<Form2>() && !game_.window<Form2>()->ImgFrameAboutBckpic->tag.isEmpty();
    if (b->isHidden() && played)
        b->show();
    b->lower();
    b->update();
    f->raise();
}

void MainScenery::chooseBackdrop()
{
    Form3* b = game_.window<Form3>();
    Form1* f = form1();
    FrmPeriod* lib = game_.window<FrmPeriod>();
    if (!b || !f || !lib)
        return;
    b->coverScreen();
    BackdropInputs in;
    in.family = family;
    in.roundFace = f->ImgBoardColor->tag == QLatin1String("round");
    in.faceColour = board_.ImgFlip0->tag;
    in.tubesPrepared = lib->tubesPrepared();
    in.boardSurfaceHidden = !f->PictureTazzle->shown();
    const BackdropChoice c = scenery::chooseBackdrop(game_.random(), in, backdropState);
    b->tag = c.windowTag;

    if (c.holder == HolderSource::PlainColour) {
        b->picSource->setPixels(QImage(), {});
        b->picSource->setBackColor(dress.panelColour);
    } else if (c.holder == HolderSource::Picture) {
        QImage pic;
        if (c.holderPicture == QLatin1String("OPBsource"))
            pic = board_.OPBsource->pixels();
        else if (c.holderPicture == QLatin1String("ImgTube1"))
            pic = f->ImgTube1->picture();
        else if (c.holderPicture.startsWith(QLatin1String("ImgChxBack(")))
            pic = b->ImgChxBack[c.holderPicture.mid(11, 1).toInt()]->picture();
        else if (Image* t = lib->tube(c.holderPicture))
            pic = t->picture();
        else
            pic = Control::libraryPictureLoader ? Control::libraryPictureLoader(c.holderPicture) : QImage();
        if (!pic.isNull())
            b->picSource->setPixels(pic, c.holderPicture);
    }

    // The decorations.
    b->picSource->tag = c.decorationKind;
    const int sideTw = pxToTwips(c.decorationSide);
    for (int i = 1; i <= 24; ++i) {
        Image* star = b->newstar[i];
        if (c.decorationKind == QLatin1String("Buttons")) {
            star->takePicture(*f->ImgBtnChoice);
            star->setTwGeometry(star->twLeft(), b->twHeight() + 100, sideTw, sideTw);
        } else if (c.decorationKind == QLatin1String("Backs")) {
            star->takePicture(*board_.ImgFlip0);
            star->setTwGeometry(-600, star->twTop(), sideTw, sideTw);
        } else {
            const QString thumb = QStringLiteral("SMPUZ%1").arg(c.thumbnails.value(i - 1, i));
            // The main board's thumbnails are the picture chooser's, held in memory.
            const auto bytes = ItemStore::load(thumb);
            const QImage pic = bytes ? QImage::fromData(*bytes) : QImage();
            if (!pic.isNull())
                star->setPicture(thumb, pic);
            star->setTwGeometry(star->twLeft(), b->twHeight() + 100, sideTw, sideTw);
        }
        star->show();
        star->raise();
    }
    switch (layoutAction(c.layout)) {
    case LayoutAction::Hide:
        for (int i = 1; i <= 24; ++i)
            b->newstar[i]->hide();
        break;
    case LayoutAction::Arrange:
        arrangePix();
        break;
    case LayoutAction::Ring: {
        Decorations d;
        for (int i = 1; i <= 24; ++i)
            d[size_t(i)] = {0, 0, double(b->newstar[i]->width()), double(b->newstar[i]->height()), true};
        ring(b->width(), b->height(), d);
        for (int i = 1; i <= 24; ++i)
            b->newstar[i]->moveTw(pxToTwips(roundEven(d[size_t(i)].left)),
                                  pxToTwips(roundEven(d[size_t(i)].top)));
        break;
    }
    }
}

void MainScenery::arrangePix()
{
    Form3* b = game_.window<Form3>();
    Form1* f = form1();
    if (!b || !f)
        return;
    Decorations d;
    for (int i = 1; i <= 24; ++i) {
        Image* s = b->newstar[i];
        d[size_t(i)] = {double(twipsToPx(s->twLeft())), double(twipsToPx(s->twTop())),
                        double(twipsToPx(s->twWidth())), double(twipsToPx(s->twHeight())), s->shown()};
    }
    ArrangeInputs in;
    in.screenWidth = twipsToPx(b->twWidth());
    in.screenHeight = twipsToPx(b->twHeight());
    in.windowLeftTw = f->twLeft();
    in.windowTopTw = f->twTop();
    in.largeScreen = game_.state.LargeScreen == -1;
    arrange(game_.random(), in, backdropState, d);
    for (int i = 1; i <= 24; ++i) {
        Image* s = b->newstar[i];
        s->moveTw(pxToTwips(roundEven(d[size_t(i)].left)), pxToTwips(roundEven(d[size_t(i)].top)));
        s->setVisible(d[size_t(i)].visible);
    }
}

void MainScenery::showBackdropForPlay()
{
    Form3* b = game_.window<Form3>();
    Form1* f = form1();
    if (!b || !f)
        return;
    b->coverScreen();
    if (b->isHidden())
        b->show();
    b->lower();
    b->update();
    f->raise();
    if (b->newstar[1]->shown())
        arrangePix();
}

} // namespace tz
