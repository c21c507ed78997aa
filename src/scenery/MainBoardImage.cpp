// The board image behind the main board's boxes and its tube frame and centre plate: the "Board
// Image" and "Board Border" commands, which also end every dressing chain.
#include "app/Form1.h"
#include "app/FrmPeriod.h"
#include "app/Game.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/Texts.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Surface.h"
#include "scenery/MainScenery.h"
#include "scenery/core/BoardImage.h"
#include "scenery/core/TitleContrast.h"

namespace tz
{

using namespace scenery;

namespace
{

// The board's layout as the match board publishes it; a board not laid out yet reads as the
// smallest board centred in the boxes frame.
struct Layout {
    // The defaults describe a level-1 board: level 1 gives 3 boxes per side, so 9 boxes of 960
    // twips each.
    int level = 1, boxSize = 960, count = 9;
    // Set only when the first box is shown and placed right of the frame's left edge; the frame
    // command's mode-Three plate and the round-face rules wait for it.
    bool laidOut = false;
    BoxArea area;
};

// Each published value falls back when it is absent or not an integer. Box width and height fall
// back to the box size, and the count falls back to the square of the boxes per side.
Layout layoutOf(Game& game, Form& f)
{
    Layout l;
    // A value that is missing or does not parse, such as "12a", yields the fallback rather than 0.
    const auto number = [&game](const char* name, int fallback) {
        const auto v = game.value(QString::fromLatin1(name));
        bool ok = false;
        const int n = v ? v->toInt(&ok) : 0;
        return ok ? n : fallback;
    };
    // The level is clamped to 1..10, so a board has 3 to 12 boxes per side and a default count
    // from 9 to 144.
    l.level = qBound(1, number("BoardLevel", 1), 10);
    l.boxSize = number("BoxSize", 960);
    l.area.perSide = l.level + 2;
    // For example, level 4 gives 6 boxes per side and a default count of 36.
    l.count = number("BoxCount", l.area.perSide * l.area.perSide);
    l.area.boxWidth = number("BoxWidth", l.boxSize);
    l.area.boxHeight = number("BoxHeight", l.boxSize);
    l.area.gap = number("BoxGap", 0);
    // Only the exact value -1 marks the boxes as separated; any other number, or no value, leaves
    // them touching.
    l.area.separated = number("TouchingOff", 0) == -1;
    // Without a FrameBoxes control the frame size stays empty, which the centring below then works
    // from.
    if (const Control* boxes = f.control(QStringLiteral("FrameBoxes")))
        l.area.frame = QSize(boxes->twWidth(), boxes->twHeight());
    if (Control* first = f.control(QStringLiteral("ImgFlip(1)")); first && first->shown()) {
        l.area.firstBox = QRect(first->twLeft(), first->twTop(), first->twWidth(), first->twHeight());
        // A first box at left 0 or less counts as not yet laid out, even though its rectangle is
        // taken.
        l.laidOut = first->twLeft() > 0;
    } else {
        // Only the size of the boxes' rectangle is used here. For example, a 6000-wide frame and
        // boxes 2880 wide put the first box at left (6000-2880)/2 = 1560.
        const QRect all = boxesRect(l.area, false);
        l.area.firstBox =
            QRect((l.area.frame.width() - all.width()) / 2, (l.area.frame.height() - all.height()) / 2,
                  l.area.boxWidth, l.area.boxHeight);
    }
    return l;
}

// Any other tag, including an empty one, reads as no board image.
ImageMode modeOf(const QString& tag)
{
    if (tag == QLatin1String("One"))
        return ImageMode::One;
    if (tag == QLatin1String("Two"))
        return ImageMode::Two;
    if (tag == QLatin1String("Three"))
        return ImageMode::Three;
    return ImageMode::None;
}

void setRect(Control* c, const QRect& r)
{
    c->setTwGeometry(r.left(), r.top(), r.width(), r.height());
}

// The plain border round a board image with no frame: black, or white on a boxes frame too dark
// for black to read on.
QColor plainBorderOn(const QColor& frame)
{
    // On a tie in contrast the border is black.
    const QColor black(Qt::black), white(Qt::white);
    return scenery::contrastRatio(black, frame) >= scenery::contrastRatio(white, frame) ? black : white;
}

} // namespace

// Draws the board image, then always hands on to the frame command, which depends on the image's
// final rectangle. LblBoardColor's tag stores the chosen mode, so later frame commands and redraws
// read it from there.
void MainScenery::boardImageCommand()
{
    Form* f = window();
    FrmPeriod* lib = library();
    if (!f || !lib)
        return;
    Random& r = game_.random();
    const Layout l = layoutOf(game_, *f);
    // Kept disabled while drawing. It is enabled again below for a user's command, by
    // redrawBoardImage after a board change, or by the frame command at the end of the first game.
    ctl("LblBoardColor").setEnabled(false);

    // A board laid out anew keeps what its image shows and how; a command draws both again.
    ImageMode mode = modeOf(ctl("LblBoardColor").tag);
    // On a board-change chain the earlier source, picture and mode are kept; only the rectangle,
    // visibility and colours follow the new layout.
    if (!boardChangeChain_) {
        const ImageSource source =
            chooseImageSource(r, lib->tubesPrepared(), ctl("ImgTube2").tag == QLatin1String("Xtiled"));
        const bool photo = source == ImageSource::Photo;
        // The back and tube sources set their picture at once and clear the bar's tag. A photo
        // keeps the current picture until its own picture is read below.
        if (source == ImageSource::Back) {
            board_.ImgBckPic->setPicture(QStringLiteral("PictureTile"), board_.PictureTile->pixels());
            backgroundChoice = QStringLiteral("Back");
            lib->ImgBarGrn->tag.clear();
        } else if (source == ImageSource::Tubes) {
            board_.ImgBckPic->setPicture(QStringLiteral("NPBtile"), board_.NPBtile->pixels());
            backgroundChoice = QStringLiteral("Tubes");
            lib->ImgBarGrn->tag.clear();
        }
        // The mode is stored as the label's tag, so a later redraw or frame command draws the same
        // kind of image.
        mode = chooseImageMode(r, photo, l.boxSize, l.level);
        ctl("LblBoardColor").tag = modeName(mode);
        if (photo) {
            const QString name = QStringLiteral("XPUZZ%1").arg(choosePhoto(r));
            const QImage pic = itemPicture(name, ExtractionPurpose::Xpuzz34);
            // If the photo cannot be read, the previous picture stays, yet the bar is still tagged
            // Puzz2Pix.
            if (!pic.isNull())
                board_.ImgBckPic->setPicture(name, pic);
            lib->ImgBarGrn->tag = QStringLiteral("Puzz2Pix");
        }
    }

    // Only mode Two takes a margin round the boxes; the other modes use none.
    const int margin = mode == ImageMode::Two ? chooseMargin(r, l.boxSize, l.level) : 0;
    setRect(board_.ImgBckPic, imageRect(mode, l.area, margin));
    // Mode Three drops the centre plate and marks the board as having no border.
    if (mode == ImageMode::Three) {
        board_.ShapeCenter->hide();
        ctl("LblBoardBorder").tag = QStringLiteral("No");
    }
    const bool round = ctl("ImgBoardColor").tag == QLatin1String("round");
    // With round box faces, modes One and Two keep the image hidden; only mode Three shows it.
    board_.ImgBckPic->setVisible(mode != ImageMode::None &&
                                 !(round && (mode == ImageMode::One || mode == ImageMode::Two)));

    // With square faces, an odd draw gives the boxes frame the text colour and an even draw gives
    // it the tazzle picture's back colour.
    if (!round)
        ctl("FrameBoxes").setBackColor(r.draw(5) % 2 ? dress.textColour : ctl("PictureTazzle").backColor());
    else
        ctl("FrameBoxes").setBackColor(dress.accentColour);

    // Only a command from the options panel takes this path. It disables the window and tags the
    // retry timer "tileback", unless a tag is already there. The frame command's end sees that
    // tag, posts a refresh, clears the tag and runs the jobs.
    if (!firstGameChain() && !boardChangeChain_) {
        if (retryTimer_->tag.isEmpty()) {
            f->setEnabled(false);
            retryTimer_->tag = QStringLiteral("tileback");
        }
        ctl("LblBoardColor").setEnabled(true);
    }
    boardFrameCommand();
}

void MainScenery::redrawBoardImage()
{
    // Until the first board image is drawn (the first game's dressing draws it) there is none to
    // follow the board.
    if (!window() || ctl("LblBoardColor").tag.isEmpty())
        return;
    // The flag makes boardImageCommand keep the stored source and mode. It is reset at once so
    // that a later click draws afresh.
    boardChangeChain_ = true;
    boardImageCommand();
    boardChangeChain_ = false;
    // Needed because the chain flag skips the re-enabling inside boardImageCommand.
    ctl("LblBoardColor").setEnabled(true);
}

// Resets the border, frame and plate, then decides afresh whether the image gets a frame. It ends
// the first game's dressing chain and the Sceneries chain, and finishes a pending "tileback"
// retry.
void MainScenery::boardFrameCommand()
{
    Form* f = window();
    if (!f)
        return;
    Random& r = game_.random();
    const Layout l = layoutOf(game_, *f);
    Image* frame = board_.ImgTubex;
    Shape* plate = board_.ShapeCenter;
    board_.ImgBckPic->setBorderStyle(Image::BorderStyle::None);
    ctl("LblBoardBorder").setEnabled(false);
    frame->tag.clear();
    plate->tag.clear();
    frame->hide();
    plate->hide();

    const ImageMode mode = modeOf(ctl("LblBoardColor").tag);
    const bool round = ctl("ImgBoardColor").tag == QLatin1String("round");
    bool wanted = false;
    if (mode != ImageMode::None) {
        // With any board image, the draws 1, 2, 4, 6 and 9 want a frame.
        const int d = r.draw(9);
        wanted = d == 1 || d == 2 || d == 4 || d == 6 || d == 9;
    }
    if (round && mode == ImageMode::One)
        wanted = true;
    // On a laid-out board with round faces, the box count alone decides: for example, 121 boxes
    // (level 9) or 144 boxes get no frame, even in mode One.
    if (l.laidOut && round)
        wanted = l.count <= 100;
    if (wanted)
        plate->tag = QStringLiteral("Tube-Frames");

    const QRect image(board_.ImgBckPic->twLeft(), board_.ImgBckPic->twTop(), board_.ImgBckPic->twWidth(),
                      board_.ImgBckPic->twHeight());
    int t = 0;
    if (wanted) {
        t = frameThickness(image.width());
        ctl("LblBoardBorder").tag = QStringLiteral("Yes");
    }
    // The frame extends b/2 past each side of the image. For example, t = 240 gives b = 400, so
    // 200 on each side and 400 more in width. With no thickness, grown returns the rectangle
    // unchanged.
    const int b = t + 160;
    const auto grown = [&](const QRect& rc) {
        return t > 0 ? QRect(rc.left() - b / 2, rc.top() - b / 2, rc.width() + b, rc.height() + b) : rc;
    };
    const auto plateColours = [&] {
        if (r.draw(6) % 3 == 2) { // 2 or 5
            plate->setBackColor(Qt::white);
            plate->setBorder(Qt::white, 1);
        } else {
            plate->setBackColor(dress.accentColour);
            plate->setBorder(dress.accentColour, 1);
        }
    };
    if (wanted && (mode == ImageMode::One || mode == ImageMode::Two)) {
        setRect(frame, grown(image));
        setRect(plate, grown(image));
        plateColours();
        const int shown = r.draw(6);
        // The plate shows only on the draws 3 and 5. Round faces always show it, and in white.
        plate->setVisible(shown == 3 || shown == 5);
        if (round) {
            plate->setBackColor(Qt::white);
            plate->setBorder(Qt::white, 1);
            plate->show();
        }
        // When the plate matches the frame, it is inset 160 on each side (320 in all), so the
        // frame's edge shows round it.
        if (plate->twWidth() == frame->twWidth() && plate->twHeight() == frame->twHeight())
            setRect(plate, QRect(plate->twLeft() + 160, plate->twTop() + 160, plate->twWidth() - 320,
                                 plate->twHeight() - 320));
    }
    if (wanted && mode == ImageMode::Three && l.laidOut) {
        int m = chooseMargin(r, l.boxSize, l.level);
        const bool small = (l.boxSize == 480 && l.level < 6) || (l.boxSize == 720 && l.level < 4) ||
                           (l.boxSize == 960 && l.level == 1);
        // Small boards halve the margin when half of it would reach past the first box's left
        // edge. For example, m = 800 with the first box at 300 gives 400 > 300, so m becomes 400.
        if (small && m / 2 > l.area.firstBox.left())
            m /= 2;
        const QRect boxes = boxesRect(l.area, false);
        setRect(plate,
                QRect(boxes.left() - m / 2, boxes.top() - m / 2, boxes.width() + m, boxes.height() + m));
        ctl("FrameBoxes").setBackColor(dress.textColour);
        const QRect around =
            grown(QRect(plate->twLeft(), plate->twTop(), plate->twWidth(), plate->twHeight()));
        // Set 10 twips down and right of the grown plate.
        setRect(frame, around.translated(10, 10));
        plateColours();
        plate->show();
        if (round) {
            plate->setBackColor(Qt::white);
            plate->setBorder(Qt::white, 1);
            ctl("FrameBoxes").setBackColor(Qt::white);
        }
    }
    if (wanted && mode != ImageMode::None) {
        // The frame's height picks the picture size at the end: up to 3800 takes the smaller
        // picture, anything taller the bigger one.
        frame->tag = frame->twHeight() <= 3800 ? QStringLiteral("SMALLER") : QStringLiteral("BIGGER");
        frame->show();
    }
    // This also drops a mode-Three frame on a board not laid out yet. The plate's tag is left as
    // it was.
    if ((!wanted && mode != ImageMode::None) || (mode == ImageMode::Three && !l.laidOut)) {
        frame->hide();
        plate->hide();
        frame->tag.clear();
        ctl("LblBoardBorder").tag = QStringLiteral("No");
    }
    // Separated boxes at levels above 4 on 720 boards, or above 7 on 480 boards, never get a
    // frame.
    if (l.area.separated && ((l.boxSize == 720 && l.level > 4) || (l.boxSize == 480 && l.level > 7))) {
        frame->hide();
        ctl("LblBoardBorder").tag = QStringLiteral("No");
    }
    // Without a frame, a square-face plate gets a border in the other dress colour, so its edge
    // reads.
    if (!frame->shown() && !round) {
        if (plate->backColor() == dress.accentColour)
            plate->setBorder(dress.textColour, 1);
        else if (plate->backColor() == dress.textColour)
            plate->setBorder(dress.accentColour, 1);
    }
    // A board image with neither frame nor plate round it gets a plain line of its own.
    if (!frame->shown() && !plate->shown() && (mode == ImageMode::One || mode == ImageMode::Two)) {
        board_.ImgBckPic->setBorderColor(plainBorderOn(ctl("FrameBoxes").backColor()));
        board_.ImgBckPic->setBorderStyle(Image::BorderStyle::Single);
    }
    if (!frame->tag.isEmpty())
        frame->setLibraryPicture(
            framePicture(board_.ImgFlip0->tag, frame->tag == QLatin1String("BIGGER"), r.draw(6)));
    // Lowered so that the plate and the board image stay above the frame.
    frame->lower();

    // The level announcement after a board change.
    const QString tazzle = QStringLiteral("Tazzle"), pairs = QStringLiteral("Paires");
    const bool firstGame = firstGameChain();
    // The caption is set for any game, but it is shown, and the "initiated" mark cleared, only for
    // Tazzle and Paires. A missing NeededPoints value passes 0.
    if (ctl("LblBegin").tag == QLatin1String("initiated") && firstGame) {
        const auto needed = game_.value(QStringLiteral("NeededPoints"));
        ctl("LblCongrats")
            .setCaption(levelAnnouncement(game_.state.mainWindow.activeGameTag() != pairs, l.level,
                                          needed ? needed->toInt() : 0, game_.state.LanguageFlag == French));
        if (game_.state.mainWindow.activeGameTag() == tazzle ||
            game_.state.mainWindow.activeGameTag() == pairs) {
            ctl("LblCongrats").show();
            ctl("LblBegin").tag.clear();
        }
    }

    // The end of the chain.
    if (firstGame) {
        // Clearing TimerSetupz's tag below ends firstGameChain(), so later commands take the
        // ordinary paths.
        ctl("LblSetColor").setEnabled(true);
        ctl("LblBoardColor").setEnabled(true);
        ctl("LblBoardBorder").setEnabled(true);
        f->timer(QStringLiteral("TimerSetupz"))->tag.clear();
        game_.sound().playEffect(QStringLiteral("ZelSPass2"));
    } else if (changeSetColor) {
        ctl("LblSetColor").setEnabled(true);
        changeSetColor = false;
    }
    // This is the "tileback" retry set by a user's board image command.
    if (!retryTimer_->tag.isEmpty()) {
        f->setEnabled(false);
        jobs_->post(DrawingJobs::Slot::Refresh);
        retryTimer_->tag.clear();
        runJobs();
    }
    ctl("LblBoardBorder").setEnabled(true);
}

} // namespace tz
