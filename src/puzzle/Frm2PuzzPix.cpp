// Building the chooser, opening it over the board, its library view (pages and thumbnails) and
// BEGIN.
#include "puzzle/Frm2PuzzPix.h"

#include "app/AboutPanel.h"
#include "app/Building.h"
#include "app/Game.h"
#include "media/ItemStore.h"
#include "media/PictureTitles.h"
#include "platform/Clock.h"
#include "platform/ScreenInfo.h"
#include "platform/Texts.h"
#include "platform/Twips.h"
#include "puzzle/FormPuzzBoard.h"
#include "puzzle/FormPuzzShapes.h"
#include "puzzle/core/HintPicture.h"

#include <array>

namespace tz
{

using building::alsoOnMove;
using building::image;
using building::label;
using building::panel;

namespace
{
const QColor PageShown = fromBgr(0x808080);
const QColor PageOther = fromBgr(0xC0C0C0);
const QColor BorderGrey = fromBgr(0xC0C0C0);

// The library photographs and thumbnails by name; an item that does not decode gives no picture.
QImage item(const QString& name)
{
    const auto bytes = ItemStore::load(name);
    return bytes ? QImage::fromData(*bytes) : QImage();
}
} // namespace

// Construction order matters: build() makes the library controls, buildFileView() the file lists
// and preview, buildAbout() the about panel, and wireFileView() hooks up controls that must
// already exist. The about timer runs for 5000 ms and is registered with the form.
Frm2PuzzPix::Frm2PuzzPix(Game& game, PuzzleProgram& program)
    : Form(game.stage(), QString::fromLatin1(WindowName)), game_(game), program_(program),
      files_(game.files()),
      timerAbout_(std::make_unique<Timer>(game.clock(), QStringLiteral("TimerAbout"), 5000))
{
    setBackColor(Qt::white);
    registerTimer(timerAbout_.get());
    build();
    buildFileView();
    buildAbout();
    wireFileView();
}

Frm2PuzzPix::~Frm2PuzzPix() = default;

void Frm2PuzzPix::build()
{
    FramePuzzleOps = panel(this, QStringLiteral("FramePuzzleOps"), 0, 0, 5910, 7960, Qt::white);
    LblChoixPuzPix = label(FramePuzzleOps, QStringLiteral("LblChoixPuzPix"), 120, 40, 5535, 200, 7.5, true);
    LblChoixPuzPix->setAlign(Label::Align::Center);
    LblChoixPuzPix->setWordWrap(false);
    LblChoixPuzPix->setForeColor(building::TitleBlue);
    ImgHidePuzz =
        image(FramePuzzleOps, QStringLiteral("ImgHidePuzz"), 5700, 40, 165, 165, QStringLiteral("ImgXoutA"));
    ImgHidePuzz->setCursor(Qt::PointingHandCursor);

    FramePuzzPixChx =
        panel(FramePuzzleOps, QStringLiteral("FramePuzzPixChx"), 0, 240, 5960, 7130, fromBgr(0xF9EFCD));
    ShapePuzzHilite = new Shape(FramePuzzPixChx, QStringLiteral("ShapePuzzHilite"));
    ShapePuzzHilite->setTwGeometry(40, 40, 1020, 1020);
    ShapePuzzHilite->setBorder(fromBgr(0x0000FF), 2);
    ShapePuzzHilite->setBackColor(fromBgr(0x00FFFF));
    ShapePuzzHilite->hide();
    // Imgsm1 is sized 43 so that thumbnails are indexed 1..42, with index 0 left empty. They form
    // 6 columns of 7 rows: k = 8 gives (8-1)%6 = 1 and (8-1)/6 = 1, so it sits at left 1060, top
    // 1100. Each 900-twip thumbnail is spaced 960 across and 1000 down.
    Imgsm1.resize(43);
    for (int k = 1; k <= 42; ++k) {
        Image* t = image(FramePuzzPixChx, QStringLiteral("Imgsm1(%1)").arg(k), 100 + ((k - 1) % 6) * 960,
                         100 + ((k - 1) / 6) * 1000, 900, 900);
        t->setStretch(true);
        t->setCursor(Qt::PointingHandCursor);
        // k is captured by value, so each thumbnail reports its own index (1..42) rather than the
        // loop's last value.
        t->onClick = [this, k] { thumbnailClicked(k); };
        Imgsm1[k] = t;
    }
    // Label2 shows the chosen picture's width x height on its thumbnail. thumbnailClicked moves it
    // there, and a page change or BEGIN hides it.
    Label2 = label(FramePuzzPixChx, QStringLiteral("Label2"), 0, 0, 900, 180, 6, false);
    Label2->setAlign(Label::Align::Center);
    Label2->setBackColor(Qt::white);
    Label2->hide();
    // The frame is wider than the window: its outline runs along the window's right edge.
    Shape3 = new Shape(FramePuzzPixChx, QStringLiteral("Shape3"));
    Shape3->setTwGeometry(0, 0, 5910, 7130);
    Shape3->setTransparent(true);
    Shape3->setBorder(building::TitleBlue, 1);
    Shape3->raise();

    // Slot 0 is null so that page numbers 1 and 2 index the labels directly, as pageClicked and
    // PixTraduit use them.
    LblPagex = {nullptr,
                label(FramePuzzleOps, QStringLiteral("LblPagex(1)"), 150, 7590, 700, 270, 8.25, true),
                label(FramePuzzleOps, QStringLiteral("LblPagex(2)"), 5100, 7590, 700, 270, 8.25, true)};
    LblPagex[1]->onClick = [this] { pageClicked(1); };
    LblPagex[2]->onClick = [this] { pageClicked(2); };
    chkJigSaw = new OptionButton(FramePuzzleOps, QStringLiteral("chkJigSaw"), QStringLiteral("JigSaw"));
    chkJigSaw->setTwGeometry(2520, 7560, 860, 300);
    // A box that a second click unticks (the option button ticks itself on every click).
    chkJigSaw->onClick = [this] {
        jigsawTicked_ = !jigsawTicked_;
        chkJigSaw->setValue(jigsawTicked_);
    };
    // LblJigsaw carries the JigSaw caption only in the file view. There placeButtons narrows the
    // option button to its box and shows this label beside it.
    LblJigsaw = label(FramePuzzleOps, QStringLiteral("LblJigsaw"), 4420, 3900, 700, 240, 8.25, false);
    LblJigsaw->setCaption(QStringLiteral("JigSaw"));
    LblJigsaw->hide();
    LblPickFile =
        building::button(FramePuzzleOps, QStringLiteral("LblPickFile"), QStringLiteral("ImgPickFile"),
                         ImgPickFile, 1100, 7590, 1200, 270, 7.5, true);
    LblPickFile->onClick = [this] { showFileView(); };
    LblPuzzChoixpix =
        building::button(FramePuzzleOps, QStringLiteral("LblPuzzChoixpix"), QStringLiteral("ImgPuzzChoixpix"),
                         ImgPuzzChoixpix, 300, 3880, 1200, 270, 7.5, true);
    LblPuzzChoixpix->onClick = [this] { showLibraryView(); };
    LblPickDone =
        building::button(FramePuzzleOps, QStringLiteral("LblPickDone"), QStringLiteral("ImgPickDone"),
                         ImgPickDone, 3600, 7590, 1200, 270, 7.5, true);
    LblPickDone->onClick = [this] { beginClicked(); };
    // The button under the pointer reads bold; anywhere else on the panel they all read regular.
    const std::array<Label*, 3> buttons{LblPickFile, LblPuzzChoixpix, LblPickDone};
    for (Label* b : buttons)
        alsoOnMove(b, [b, buttons] {
            for (Label* o : buttons)
                o->setBold(o == b);
        });
    // Moving over either panel clears every bold button and puts the cancel box back to its unlit
    // picture. This undoes what the button and cancel-box handlers set.
    for (Control* c : std::initializer_list<Control*>{FramePuzzleOps, FramePuzzPixChx})
        alsoOnMove(c, [this, buttons] {
            for (Label* o : buttons)
                o->setBold(false);
            ImgHidePuzz->setLibraryPicture(QStringLiteral("ImgXoutA"));
        });
    // The cancel box lights up under the pointer.
    alsoOnMove(ImgHidePuzz, [this] { ImgHidePuzz->setLibraryPicture(QStringLiteral("ImgXoutB")); });
    // Image1 is the hidden holder of the chosen picture. Its tooltip is the title, its tag is the
    // credit line, and its picture() is what beginClicked reads for a library choice.
    Image1 = image(this, QStringLiteral("Image1"), 0, 0, 15, 15);
    Image1->hide();

    // The window has no frame of its own: four lines draw its border, over the library frame.
    Line2 = new Line(FramePuzzleOps, QStringLiteral("Line2"));
    Line4 = new Line(FramePuzzleOps, QStringLiteral("Line4"));
    Line5 = new Line(FramePuzzleOps, QStringLiteral("Line5"));
    Line6 = new Line(FramePuzzleOps, QStringLiteral("Line6"));
    // Called once the four lines exist, because drawBorder positions and colours all of them.
    drawBorder(false);

    // Cancel plays its sound, resets the box to unlit and leaves the quitting to the board's quit
    // handler. When no board window is found, only the sound plays.
    ImgHidePuzz->onClick = [this] {
        game_.sound().playEffect(QStringLiteral("ZelZoomCrd"));
        ImgHidePuzz->setLibraryPicture(QStringLiteral("ImgXoutA"));
        if (auto* board = game_.window<FormPuzzBoard>())
            board->LblJigQuit_Click();
    };
}

void Frm2PuzzPix::load()
{
    // A chooser loaded with a fresh visit of the board holds no picture yet; from then on it keeps its
    // page and its choice until the board goes.
    program_.ChoiceSource.clear();
    program_.ChosenResource.clear();
    program_.PictureNumber = 0;
    // The captions are set in the current language while the window is still hidden, so the first
    // opening shows the right texts.
    applyLanguage();
    hide();
}

void Frm2PuzzPix::unload()
{
    // Only the about timer is stopped here, so a pending tick cannot act on an unloaded window.
    timerAbout_->stop();
}

// The about panel is stopped and hidden first, so the chooser replaces it. fileView_ is cleared
// before showLibraryView() so that it sees no return from the file view. That means no sound plays
// and the applyLanguage() header stays in place.
void Frm2PuzzPix::openChooser()
{
    applyLanguage();
    timerAbout_->stop();
    about_->FrameAbout->hide();
    FramePuzzleOps->show();
    LabelWidth->setCaption(pick(game_.state.LanguageFlag, "Width", "Largeur"));
    LabelHeight->setCaption(pick(game_.state.LanguageFlag, "Height", "Hauteur"));
    LabelISize->setCaption(pick(game_.state.LanguageFlag, "Size", "Taille"));
    // The size label's tag is cleared on each opening.
    LabelISize->tag.clear();
    const bool scrambler = program_.board.game == PuzzleGame::Scrambler;
    // The Scrambler is never cut as a jigsaw.
    if (scrambler) {
        jigsawTicked_ = false;
        chkJigSaw->setValue(false);
    }
    ShapePuzzHilite->hide();
    Label2->hide();
    // BEGIN and Load Image are enabled again in case an earlier pass left them disabled.
    LblPickDone->setEnabled(true);
    LblPickFile->setEnabled(true);
    fileView_ = false;
    showLibraryView();
    PixTraduit();
    show();
    setEnabled(true);
    raise();
}

void Frm2PuzzPix::closeChooser()
{
    chooserOpen_ = false;
    // An about panel on the window stays for its seconds.
    if (about_->FrameAbout->shown())
        FramePuzzleOps->hide();
    else
        hide();
}

void Frm2PuzzPix::applyLanguage()
{
    const qint16 lang = game_.state.LanguageFlag;
    LblPickDone->setCaption(pick(lang, "BEGIN", "VOILÀ"));
    LblPickDone->setToolTip(pick(lang, "start Puzzle now", "débuter le Casse-Tête"));
    LblPickFile->setCaption(pick(lang, "Load Image", "Rechercher"));
    LblPickFile->setToolTip(pick(lang, "search for image", "Rechercher une Image"));
    LblPuzzChoixpix->setCaption(pick(lang, "Choices", "Images Choix"));
    ImgHidePuzz->setToolTip(pick(lang, "cancel", "annuler"));
    Image2->setToolTip(pick(lang, "preview", "aperçu"));
    LblChoixPuzPix->setCaption(pick(lang, "You may select which Puzzle Image to use now",
                                    "Faites un choix d'Image pour le Casse-Tête maintenant"));
    LblPagex[1]->setCaption(QStringLiteral("Page 1"));
    LblPagex[2]->setCaption(QStringLiteral("Page 2"));
}

// Worked example: with the board at top 0, its frame at top 500 and 9000 high, and this window
// 7960 high, the new top is 0 + 500 + 300 + 1040 / 2 = 1320. With no board window the window stays
// centred on the screen. A computed top or left that is not positive is ignored.
void Frm2PuzzPix::placeOverBoard()
{
    // Centred over the board's play frame, 300 twips in from the board's edge, where the frame is
    // larger than the window.
    centreOnScreen();
    auto* board = game_.window<FormPuzzBoard>();
    if (!board)
        return;
    const Control* fb = board->FrameBoxes;
    if (fb->twHeight() > twHeight()) {
        const int top = roundEven(board->twTop() + fb->twTop() + 300 + (fb->twHeight() - twHeight()) / 2.0);
        if (top > 0)
            setTwTop(top);
    }
    if (fb->twWidth() > twWidth()) {
        const int left = roundEven((fb->twWidth() - twWidth()) / 2.0 + board->twLeft() + fb->twLeft() + 300);
        if (left > 0)
            setTwLeft(left);
    }
}

// put() moves a caption and its face image together, with the face slightly higher than the
// caption. In the library view the Scrambler, which has no JigSaw box, spreads Load Image and
// BEGIN differently (1300 and 3400 instead of 1100 and 3600).
void Frm2PuzzPix::placeButtons(bool fileView)
{
    const bool scrambler = program_.board.game == PuzzleGame::Scrambler;
    auto put = [](Label* caption, Image* face, int left, int top, int faceTop) {
        caption->moveTw(left, top);
        face->moveTw(left, faceTop);
    };
    if (fileView) {
        put(LblPuzzChoixpix, ImgPuzzChoixpix, 300, 3880, 3840);
        put(LblPickDone, ImgPickDone, 1800, 3890, 3840);
        chkJigSaw->setTwGeometry(4200, 3900, 200, 300);
        LblJigsaw->setVisible(!scrambler);
    } else {
        put(LblPickFile, ImgPickFile, scrambler ? 1300 : 1100, 7590, 7540);
        put(LblPickDone, ImgPickDone, scrambler ? 3400 : 3600, 7590, 7540);
        chkJigSaw->setTwGeometry(2520, 7560, 860, 300);
        LblJigsaw->hide();
    }
    // The JigSaw box is hidden for the Scrambler in both views, matching openChooser unticking it.
    chkJigSaw->setVisible(!scrambler);
    for (Control* c : std::initializer_list<Control*>{LblPuzzChoixpix, ImgPuzzChoixpix})
        c->setVisible(fileView);
    for (Control* c : std::initializer_list<Control*>{LblPickFile, ImgPickFile})
        c->setVisible(!fileView);
    LblPickDone->show();
    ImgPickDone->show();
}

QColor Frm2PuzzPix::boardBorderColour() const
{
    // The board keeps its border colour as the back colour of its colour-choice label.
    if (auto* board = game_.window<FormPuzzBoard>())
        if (const Control* kept = board->control(QStringLiteral("LblColorChoice")))
            return kept->backColor();
    // TitleBlue is the fallback when there is no board window or it has no colour-choice label.
    return building::TitleBlue;
}

// right is one pixel's worth of twips inside the 5910-twip width, so the right line falls on the
// last visible column. The bottom depends on the view, because the file view is shorter.
void Frm2PuzzPix::drawBorder(bool fileView)
{
    // The right-hand line sits on the window's last pixel column, the bottom line on its last row.
    const int right = 5910 - TwipsPerPixel;
    const int bottom = fileView ? 4290 : 7950;
    Line2->setEnds(0, 0, right, 0);
    Line4->setEnds(0, bottom, right, bottom);
    Line5->setEnds(0, 0, 0, bottom);
    Line6->setEnds(right, 0, right, bottom);
    // In the library the lines and the frame's outline take the board's border colour under a
    // white top line; the file view is drawn in light grey all round.
    const QColor side = fileView ? BorderGrey : boardBorderColour();
    Line2->setColor(fileView ? BorderGrey : QColor(Qt::white));
    for (Line* l : {Line4, Line5, Line6})
        l->setColor(side);
    if (!fileView)
        Shape3->setBorder(side, 1);
    // Raised last so the border stays above the frames and the library outline drawn inside the
    // window.
    for (Line* l : {Line2, Line4, Line5, Line6})
        l->raise();
}

// The window and its panel are resized to the library size before placeOverBoard(). That method
// centres on twWidth() and twHeight(), so positioning first would use the file view's size.
void Frm2PuzzPix::showLibraryView()
{
    // Back from the file view (the opening keeps the header of the language pass).
    const bool back = fileView_;
    fileView_ = false;
    const qint16 lang = game_.state.LanguageFlag;
    if (back) {
        game_.sound().playEffect(QStringLiteral("ZelSPass2"));
        LblChoixPuzPix->setCaption(pick(lang, "Choose one of these wonderful images for the Puzzle",
                                        "Utiliser une de ces magnifique images pour le Casse-Tête"));
    }
    FramePuzzPixChx->show();
    ImgVaImageBck->hide();
    // Every file-view control is hidden, so nothing from the file lists shows through the library
    // frame.
    for (Control* c : std::initializer_list<Control*>{Dir1, File1, Drive1, Shape4, Image2, LabelWidth,
                                                      LabelHeight, LabelISize})
        c->hide();
    placeButtons(false);
    drawBorder(false);
    resizeTw(5910, 7960);
    FramePuzzleOps->resizeTw(5910, 7960);
    placeOverBoard();
}

void Frm2PuzzPix::PixTraduit()
{
    const qint16 lang = game_.state.LanguageFlag;
    for (int k = 1; k <= 42; ++k) {
        // Page 2 adds 42. For example, page 2 with k = 5 loads item SMPUZ47 and the title and
        // credit of picture 47.
        const int number = pageOffset() + k;
        const QString name = QStringLiteral("SMPUZ%1").arg(number);
        const QImage thumb = item(name);
        if (thumb.isNull())
            Imgsm1[k]->clearPicture(); // never another picture under this one's title
        else
            Imgsm1[k]->setPicture(name, thumb);
        Imgsm1[k]->setToolTip(pictureTitleText(number, lang));
        Imgsm1[k]->tag = pictureCreditText(number, lang);
    }
    setCaption(pick(lang, "Puzzle Images", "Casse-Tête Images"));
    // The page shown reads in PageShown, the other page in PageOther.
    LblPagex[1]->setForeColor(currentPage_ == 1 ? PageShown : PageOther);
    LblPagex[2]->setForeColor(currentPage_ == 2 ? PageShown : PageOther);
    LblPagex[1]->setEnabled(true);
    LblPagex[2]->setEnabled(true);
}

void Frm2PuzzPix::pageClicked(int page)
{
    // Clicking the page already shown does nothing, so its thumbnails are not reloaded.
    if (page == currentPage_)
        return;
    // The choice itself is kept; only its mark goes with the page.
    ShapePuzzHilite->hide();
    Label2->hide();
    currentPage_ = page;
    PixTraduit();
}

void Frm2PuzzPix::thumbnailClicked(int k)
{
    const qint16 lang = game_.state.LanguageFlag;
    // A library click replaces any own-file choice, so the flag that blocked BEGIN for an unusable
    // own file is cleared here.
    noImageGood_ = false;
    LblChoixPuzPix->tag.clear();
    Image* t = Imgsm1[k];
    // The highlight is 1020 twips against the 900-twip thumbnail. Moving it 60 twips up and left
    // frames the thumbnail evenly. lower() keeps it beneath the thumbnails.
    ShapePuzzHilite->moveTw(t->twLeft() - 60, t->twTop() - 60);
    ShapePuzzHilite->show();
    ShapePuzzHilite->lower();
    Image1->tag = t->tag;
    Image1->setToolTip(t->toolTip());
    const QString title = t->toolTip();
    QString header;
    // On page 1 the header names the title and notes what the picture will be used for. Certain
    // thumbnails omit the JigSaw or Puzzle part, and the French list of these is longer than the
    // English one. On page 2 the header is the title, except three thumbnails that get longer
    // fixed texts.
    if (currentPage_ == 1) {
        const bool jig = jigsawTicked_;
        if (lang == French)
            header = (k == 10 || k == 33 || k == 35 || k == 37) ? QString::fromUtf8("Choix de --> ") + title
                     : jig ? QString::fromUtf8("Choix de JigSaw --> ") + title
                           : QString::fromUtf8("Choix de Casse-Tête --> ") + title;
        else
            header = (k == 10 || k == 33) ? title + QStringLiteral("  <-- will be used")
                     : jig                ? title + QStringLiteral(" <-- will be used for the JigSaw")
                                          : title + QStringLiteral(" <-- will be used for the Puzzle");
    } else {
        header = title;
        if (k == 3)
            header = pick(lang, "Aerial view of Grand Prismatic Spring Hot Springs, Midway + Lower Geyser",
                          "Photo aérienne de la Source Grand Prismatic Sources Chaudes");
        else if (k == 10)
            header = pick(lang, "Columbia Spring - algae pattern in run off Hot Springs, Heart Lake Geyser",
                          "Source Columbia - motif algue sortant de Sources Chaudes");
        else if (k == 14)
            header = pick(lang, "Firehole River seen from bridge between Castle and Sawmill Geysers",
                          "Rivière Firehole de par le pont entre Geysers Castle et Sawmill");
    }
    LblChoixPuzPix->setCaption(header);
    game_.sound().playEffect(QStringLiteral("ZelOpsNext"));

    // For example, page 2 with k = 3 gives picture 45, whose photograph is item XPUZZ45.
    program_.PictureNumber = pageOffset() + k;
    program_.ChosenResource = QStringLiteral("XPUZZ%1").arg(program_.PictureNumber);
    const QImage picture = item(program_.ChosenResource);
    if (picture.isNull()) {
        // A photograph that cannot be read is no choice: the header asks for another.
        program_.ChoiceSource.clear();
        Image1->clearPicture();
        Label2->hide();
        return;
    }
    // "game" marks a library choice. beginClicked treats only "drive" as the player's own file.
    program_.ChoiceSource = QStringLiteral("game");
    Image1->setPicture(program_.ChosenResource, picture);
    // The caption reads, for example, "1024 x 768". It is placed 780 twips down the thumbnail,
    // near its lower edge, and coloured like the board's border.
    Label2->setCaption(QStringLiteral("%1 x %2").arg(picture.width()).arg(picture.height()));
    Label2->setForeColor(boardBorderColour());
    Label2->moveTw(t->twLeft(), t->twTop() + 780);
    Label2->show();
    Label2->raise();
    // On page 1 with a large screen, keptOnBoard() can replace the resource name with the marker
    // "noBig". beginClicked turns that marker into in.noBig, and Image1 still holds the picture
    // itself.
    if (currentPage_ == 1 && game_.state.largeScreen() && keptOnBoard(k, true))
        program_.ChosenResource = QStringLiteral("noBig");
    showHint(picture, picture.size(), title);
}

// hintPlace() gives a rectangle relative to the board's choice frame, so the frame's own left and
// top are added. Without a board or a picture nothing changes.
void Frm2PuzzPix::showHint(const QImage& picture, QSize shownPx, const QString& title)
{
    auto* board = game_.window<FormPuzzBoard>();
    if (!board || picture.isNull())
        return;
    const Control* frame = board->ShapePzzChx;
    const QRect place = hintPlace(shownPx, QSize(frame->twWidth(), frame->twHeight()));
    board->ImgPzzChx->setPicture(Image1->pictureName(), picture);
    board->ImgPzzChx->setStretch(true);
    board->ImgPzzChx->setToolTip(title);
    board->ImgPzzChx->setTwGeometry(frame->twLeft() + place.left(), frame->twTop() + place.top(),
                                    place.width(), place.height());
    board->ShapePzzChx->show();
    board->ImgPzzChx->show();
    board->ImgPzzChx->raise();
}

// Each refusal puts the reason in the header, plays one of two sounds chosen by c, and enables
// BEGIN again, since beginClicked disabled it on entry.
void Frm2PuzzPix::refuse(const QString& header, int c)
{
    LblChoixPuzPix->setCaption(header);
    game_.sound().playEffect(c <= 2 ? QStringLiteral("ZelPTYBox1") : QStringLiteral("ZelPTYBox2"));
    LblPickDone->setEnabled(true);
}

void Frm2PuzzPix::beginClicked()
{
    const qint16 lang = game_.state.LanguageFlag;
    LblPickDone->setEnabled(false);
    // A single draw serves every sound choice below: refusals and the own-file success sound use
    // the same c.
    const int c = game_.random().draw(4);
    const QString onceAgainPlease = pick(lang, "Choose an image for the Puzzle once again Please",
                                         "Choisir une image pour le Casse-Tête encore une fois S.V.P.");
    if (program_.ChoiceSource.isEmpty() || noImageGood_) {
        refuse(onceAgainPlease, c);
        return;
    }
    const bool ownFile = program_.ChoiceSource == QLatin1String("drive");
    QString path;
    // For a library choice the size is that of the picture Image1 holds. For an own file it is
    // read again from the file below.
    QSize picturePx = Image1->picture().size();
    auto* board = game_.window<FormPuzzBoard>();
    if (ownFile) {
        if (File1->text().isEmpty()) {
            refuse(pick(lang, "Choose an image for the Puzzle once again",
                        "Choisir une image pour le Casse-Tête encore une fois"),
                   c);
            return;
        }
        path = joinPath(files_.folder(), File1->text());
        // A file gone since it was clicked, or one its decoder cannot read, is no picture.
        picturePx = files_.decodedSize(path);
        // A size that is invalid, empty or judged TooLarge is refused before any decoding at play
        // size.
        const PictureInfo sized{ImageType::Unknown, picturePx.width(), picturePx.height(), 0};
        if (!picturePx.isValid() || picturePx.isEmpty() ||
            checkPictureForPuzzle(sized, 1, 1) == PictureFit::TooLarge) {
            refuse(onceAgainPlease, c);
            return;
        }
    }
    const bool scrambler = program_.board.game == PuzzleGame::Scrambler;
    // The input is built for choosePlay(). The Scrambler never sends the JigSaw tick, the board
    // frame size is left unset when there is no board, and the screen size is converted from
    // pixels to twips.
    PlayChoiceInput in;
    in.scrambler = scrambler;
    in.jigsawTicked = !scrambler && jigsawTicked_;
    in.picturePx = picturePx;
    if (board)
        in.frameBoxesTwips = QSize(board->FrameBoxes->twWidth(), board->FrameBoxes->twHeight());
    const QSize screen = ScreenInfo::sizePx();
    in.screenTwips = QSize(screen.width() * TwipsPerPixel, screen.height() * TwipsPerPixel);
    in.noBig = !ownFile && program_.ChosenResource == QLatin1String("noBig");
    const PlayChoice choice = choosePlay(in);
    FittedPicture fitted = fitPicture(picturePx, choice.fitArea);
    QImage picture = Image1->picture();
    if (ownFile) {
        // Decoded at the size it is played: a large photograph never costs its full size. A file
        // that does not decode whole (cut short, corrupt) deals no puzzle of its grey part.
        bool damaged = false;
        // After a successful decode, fitted.sizePx takes the size actually decoded, so later steps
        // use the real pixels rather than the requested fit.
        picture = files_.decode(path, fitted.sizePx, nullptr, &damaged);
        if (picture.isNull() || damaged) {
            refuse(onceAgainPlease, c);
            return;
        }
        fitted.sizePx = picture.size();
        // An own file has no title or credit line, so the tag and tooltip are cleared. That empty
        // tag also keeps the library branch below from showing the picture line a second time.
        Image1->setPicture(path, picture);
        Image1->tag.clear();
        Image1->setToolTip({});
        program_.ChosenResource = path;
        if (board)
            board->showPictureLine();
        game_.sound().playEffect(c <= 2 ? QStringLiteral("ZelEndT1") : QStringLiteral("ZelFO2Crwd"));
    }
    // The difficult grid, once the picture is sure to be played: a refused file changes nothing.
    if (program_.board.difficult && !scrambler) {
        const DifficultGrid d =
            difficultGrid(picturePx.width(), picturePx.height(), program_.PieceCount, game_.random());
        if (d.grid) {
            // The square size comes back when the puzzle ends.
            program_.savedSquareSize = program_.PuzzleColumns;
            program_.PuzzleColumns = d.grid->columns;
            program_.PuzzleRows = d.grid->rows;
            program_.PieceCount = d.grid->pieceCount();
        }
        if (d.backToEasy) {
            // The board shows EASY again the moment it holds it.
            if (board)
                board->setDifficulty(false);
            else
                program_.board.difficult = false;
        }
    }
    // The program record is written only after every refusal has been passed, so a refused BEGIN
    // leaves the previous choice as it was.
    program_.cutKind = choice.cutKind;
    program_.playArea = choice.playArea;
    program_.chosenPicture = picture;
    program_.fitted = fitted;
    if (board) {
        // Only a library picture with a credit line, played on the board and not in the Scrambler,
        // shows the picture line here; own files showed it when decoded.
        if (!ownFile && choice.playArea == PlayArea::Board && !Image1->tag.isEmpty() && !scrambler)
            board->showPictureLine();
        board->ShapePzzChx->tag.clear();
        board->LblTazzle2->setCaption(pick(lang, "Play  On", "en Cours"));
        board->Lblinfo->tag = QStringLiteral("PuzzOn");
        board->LblTazzle->setCaption(choice.cutKind == CutKind::JigSaw ? QStringLiteral("JIGSAW")
                                                                       : pick(lang, "PUZZLE", "CASSE-TÊTE"));
        showHint(picture, fitted.sizePx, Image1->toolTip());
    }
    ShapePuzzHilite->hide();
    Label2->hide();
    LblPickDone->setBold(false);
    hide();
    // BEGIN is enabled again so it works the next time the chooser opens.
    LblPickDone->setEnabled(true);
    // The cutting takes the fitted picture from here.
    if (auto* board = game_.window<FormPuzzBoard>())
        board->cutChosenPicture();
}

} // namespace tz
