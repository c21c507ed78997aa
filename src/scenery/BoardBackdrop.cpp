// The screen backdrop behind a board: the picture tiled over the screen and the 24 decorations
// around the board's window. Each board keeps its own backdrop state; the puzzle board's choice
// differs only in its inputs (backdropInputs).
#include "app/Form3.h"
#include "app/FrmPeriod.h"
#include "app/Game.h"
#include "media/ItemStore.h"
#include "platform/Twips.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Surface.h"
#include "scenery/BoardScenery.h"

namespace tz
{

using namespace scenery;

// ---- The backdrop --------------------------------------------------------------------------

void BoardScenery::refreshBackdrop()
{
    Form3* b = game_.window<Form3>();
    Form* f = window();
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
    if (b->isHidden() && game_.state.mainWindow.playPressedThisRun)
        b->show();
    b->lower();
    b->update();
    f->raise();
    windowsToFront();
}

void BoardScenery::chooseBackdrop()
{
    Form3* b = game_.window<Form3>();
    Form* f = window();
    FrmPeriod* lib = library();
    if (!b || !f || !lib)
        return;
    b->coverScreen();
    BackdropInputs in = backdropInputs();
    in.family = family;
    in.roundFace = dress.roundFace;
    in.faceColour = board_.ImgFlip0->tag;
    in.tubesPrepared = lib->tubesPrepared();
    // The main board's surface, the puzzle board's play frame.
    in.boardSurfaceHidden = !ctl(has("PictureTazzle") ? "PictureTazzle" : "FrameBoxes").shown();
    const BackdropChoice c = scenery::chooseBackdrop(game_.random(), in, backdropState);
    b->tag = c.windowTag;

    if (c.holder == HolderSource::PlainColour) {
        b->picSource->setPixels(QImage(), {});
        b->picSource->setBackColor(dress.panelColour);
    } else if (c.holder == HolderSource::Picture) {
        QImage pic;
        if (c.holderPicture == QLatin1String("OPBsource")) {
            // The scenery's own turned tube: the board's tube tile is drawn only after the backdrop,
            // and would still show the scenery before.
            const Image* turned = lib->tube(tubeTileName(ctl("PicTube1").tag));
            pic = turned && !turned->picture().isNull() ? turned->picture() : board_.OPBsource->pixels();
        } else if (c.holderPicture == QLatin1String("ImgTube1"))
            pic = ctl("ImgTube1").picture();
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
            star->takePicture(ctl("ImgBtnChoice"));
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

void BoardScenery::arrangePix()
{
    Form3* b = game_.window<Form3>();
    Form* f = window();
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

void BoardScenery::showBackdropForPlay()
{
    Form3* b = game_.window<Form3>();
    Form* f = window();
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
