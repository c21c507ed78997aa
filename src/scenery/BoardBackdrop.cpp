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
    paintBackdrop();
    // The backdrop shows from PLAY on; a dressing before that only prepares it.
    if (b->isHidden() && game_.state.mainWindow.playPressedThisRun)
        b->show();
    b->lower();
    b->update();
    f->raise();
    windowsToFront();
}

void BoardScenery::paintBackdrop()
{
    Form3* b = game_.window<Form3>();
    if (!b)
        return;
    // The holder goes aside and its picture, or its colour, covers the screen.
    b->picSource->hide();
    b->picSource->setTwLeft(3000);
    if (b->tag == QLatin1String("BacksNoTile") || b->picSource->pictureName().isEmpty())
        b->PicBackdrop->fill(b->picSource->backColor());
    else
        b->PicBackdrop->tileFrom(*b->picSource);
}

namespace
{
// Where a decoration waits to be laid out: below the screen, or left of it for box faces.
void outOfSight(Image& star, const QString& kind, const Form3& backdrop)
{
    if (kind == QLatin1String("Backs"))
        star.setTwLeft(-600);
    else
        star.setTwTop(backdrop.twHeight() + 100);
}
} // namespace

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
        if (c.decorationKind == QLatin1String("Buttons"))
            star->takePicture(ctl("ImgBtnChoice"));
        else if (c.decorationKind == QLatin1String("Backs"))
            star->takePicture(*board_.ImgFlip0);
        else {
            const QString thumb = QStringLiteral("SMPUZ%1").arg(c.thumbnails.value(i - 1, i));
            // The main board's thumbnails are the picture chooser's, held in memory.
            const auto bytes = ItemStore::load(thumb);
            const QImage pic = bytes ? QImage::fromData(*bytes) : QImage();
            if (!pic.isNull())
                star->setPicture(thumb, pic);
        }
        star->resizeTw(sideTw, sideTw);
        outOfSight(*star, c.decorationKind, *b);
        star->show();
        star->raise();
    }
    lastArrangement_.valid = false;
    decorationLayout_ = layoutAction(c.layout);
    layDecorations(*decorationLayout_);
}

void BoardScenery::layDecorations(LayoutAction action)
{
    Form3* b = game_.window<Form3>();
    if (!b)
        return;
    switch (action) {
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
    Arrangement record;
    record.valid = true;
    for (int i = 1; i <= 24; ++i)
        record.given[size_t(i)] = d[size_t(i)].visible;
    arrange(game_.random(), in, backdropState, d);
    for (int i = 1; i <= 24; ++i) {
        Image* s = b->newstar[i];
        s->moveTw(pxToTwips(roundEven(d[size_t(i)].left)), pxToTwips(roundEven(d[size_t(i)].top)));
        s->setVisible(d[size_t(i)].visible);
        record.left[size_t(i)] = d[size_t(i)].visible;
    }
    lastArrangement_ = record;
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

// ---- A new screen size ----------------------------------------------------------------------

void BoardScenery::screenSizeChanged()
{
    if (!window())
        return;
    windowFollowsScreen();
    backdropFollowsScreen();
}

void BoardScenery::backdropFollowsScreen()
{
    Form3* b = game_.window<Form3>();
    if (!b)
        return;
    b->coverScreen();
    // Until the first choice nothing is tiled: the holder waits, centred, behind the window.
    if (!b->picSource->isHidden() || !decorationLayout_) {
        b->update();
        return;
    }
    paintBackdrop();
    if (*decorationLayout_ == LayoutAction::Arrange) {
        // The decorations the old margins took come back, unless something hid them since.
        bool untouched = lastArrangement_.valid;
        for (int i = 1; i <= 24 && untouched; ++i)
            untouched = b->newstar[i]->shown() == lastArrangement_.left[size_t(i)];
        for (int i = 1; i <= 24; ++i) {
            Image* star = b->newstar[i];
            if (untouched)
                star->setVisible(lastArrangement_.given[size_t(i)]);
            outOfSight(*star, b->picSource->tag, *b);
        }
        if (b->newstar[1]->shown() || untouched)
            arrangePix();
    } else
        layDecorations(*decorationLayout_);
    b->update();
}

} // namespace tz
