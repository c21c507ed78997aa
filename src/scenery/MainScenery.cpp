/*
 * Dresses the main window (Form1) and the about panel (Form2) in a drawn scenery family, with its
 * variants and dress colours, and answers the options panel's scenery commands. startupScenery
 * draws and saves the family and variants and sets the start-up marker. The first applyScenery
 * reuses those saved draws and clears the marker, while later ones draw afresh. Its tiling jobs
 * run through DrawingJobs, and chooseButtonFaces reads their tilingDone flag to either finish the
 * first game (ending in boardImageCommand and boardFrameCommand) or close a Sceneries chain.
 * Control tags, changeSetColor and the jobs' flags carry the state between these steps, and
 * defineValues publishes the draws by name.
 */
#include "scenery/MainScenery.h"

#include "app/Form1.h"
#include "app/Form2.h"
#include "app/FrmPeriod.h"
#include "app/Game.h"
#include "platform/Clock.h"
#include "platform/ScreenInfo.h"
#include "platform/Texts.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Surface.h"
#include "scenery/core/ButtonFaces.h"

#include <QPainter>

namespace tz
{

using namespace scenery;

namespace
{
// The about panel's controls the main board's scenery dresses or reads.
Control* aboutControl(Game& game, const char* name)
{
    // Yields null when the about window is not open or has no such control, so callers check
    // before use.
    Form2* about = game.window<Form2>();
    return about ? about->control(QString::fromLatin1(name)) : nullptr;
}

// The start window's texts and lines that take the accent colour.
constexpr std::initializer_list<const char*> StartWindowTexts = {"LblCopyright", "LblTranslate", "Lbl1Right",
                                                                 "LblWarning",   "Lbl2Left",     "Shape3",
                                                                 "Line2a",       "Line2b",       "Line2c"};
} // namespace

MainScenery::MainScenery(Game& game)
    : BoardScenery(game, ExtractionBoard::Main, QStringLiteral("Timer4Tiling"))
{
    // Registered once here. The values are read on demand, so they always show the current draws.
    defineValues();
}

MainScenery::~MainScenery() = default;

Form1* MainScenery::form1() const
{
    return game_.window<Form1>();
}

int MainScenery::boxCount() const
{
    // The match board's count; every box while it has none.
    const auto count = game_.value(QStringLiteral("BoxCount"));
    bool ok = false;
    const int n = count ? count->toInt(&ok) : 0;
    // A missing value, one that does not parse, or one outside 1..144, such as "0", counts as the
    // full 144 boxes.
    return ok && n >= 1 && n <= 144 ? n : 144;
}

bool MainScenery::firstGameChain() const
{
    Form* f = window();
    Timer* setup = f ? f->timer(QStringLiteral("TimerSetupz")) : nullptr;
    // The first game's chain is marked by this tag; boardFrameCommand clears it when the chain
    // ends.
    return setup && setup->tag == QLatin1String("JemePrepare");
}

void MainScenery::buildControls(Form1& f)
{
    makeSurfaces(f, nullptr);
    board_.PictureTile = surface("PictureTile");
    QWidget* boxes = &ctl("FrameBoxes");

    // Behind the boxes: the tube frame, the centre plate on it, the board image on top.
    board_.ImgTubex = new Image(boxes, QStringLiteral("ImgTubex"));
    // Each control is lowered in turn, so the last one, the tube frame, ends at the bottom, the
    // plate sits above it and the board image above both. All three stay below the boxes.
    board_.ImgTubex->hide();
    board_.ShapeCenter = new Shape(boxes, QStringLiteral("ShapeCenter"));
    board_.ShapeCenter->hide();
    board_.ImgBckPic = new Image(boxes, QStringLiteral("ImgBckPic"));
    board_.ImgBckPic->setTwGeometry(0, 0, ctl("FrameBoxes").twWidth(), ctl("FrameBoxes").twHeight());
    board_.ImgBckPic->hide();
    for (Control* c : std::initializer_list<Control*>{board_.ImgBckPic, board_.ShapeCenter, board_.ImgTubex})
        c->lower();
    // The face of unturned boxes: the match board's holder when its boxes are there.
    board_.ImgFlip0 = qobject_cast<Image*>(f.control(QStringLiteral("ImgFlip(0)")));
    // When the match board has no ImgFlip(0), a hidden 960 by 960 image of that name is made on
    // the window. ImgFlip0 is then never null for the code that takes its picture or reads its
    // tag.
    if (!board_.ImgFlip0) {
        board_.ImgFlip0 = new Image(&f, QStringLiteral("ImgFlip(0)"));
        board_.ImgFlip0->setTwGeometry(0, 0, 960, 960);
        board_.ImgFlip0->hide();
    }

    // The start window's two backgrounds take the tiled back; the picture beside the description
    // keeps a control of its own.
    auto* image1 = qobject_cast<Image*>(&ctl("Image1"));
    auto* image2 = qobject_cast<Image*>(&ctl("Image2"));
    if (image1 && image2) {
        // The rectangle is read before Image1 is enlarged to 4800 by 3760, so the description
        // picture keeps its old place.
        const QRect desc(image1->twLeft(), image1->twTop(), image1->twWidth(), image1->twHeight());
        image1->setStretch(false);
        image1->setTwGeometry(0, 0, 4800, 3760);
        // Inside the background, so it goes with it when the game window opens.
        board_.ImgDescPic = new Image(image1, QStringLiteral("ImgDescPic"));
        board_.ImgDescPic->setTwGeometry(desc.left(), desc.top(), desc.width(), desc.height());
        // The picture moves to the new control, and Image1 is cleared for the tiled back.
        board_.ImgDescPic->takePicture(*image1);
        image1->clearPicture();
        image1->lower();
        image2->setStretch(false);
    }

    // The options panel's scenery commands; "Sceneries" waits for the first game's dressing.
    ctl("LblSetColor").setEnabled(false);
    ctl("LblSetColor").onClick = [this] { sceneriesClicked(); };
    ctl("LblImageBacks").onClick = [this] { imageBacksClicked(); };
    ctl("LblBoardColor").onClick = [this] { boardImageCommand(); };
    ctl("LblBoardBorder").onClick = [this] { boardFrameCommand(); };
}

// ---- Start-up -----------------------------------------------------------------------------

void MainScenery::startupScenery()
{
    if (!window())
        return;
    Random& r = game_.random();
    // The draws are saved so that the first game's applyScenery reuses them while the marker is
    // set.
    family = drawFamily(r, FamilyDraw::StartUp);
    setStartupMarker(familyName(family));
    ctl("LblColorChoice").tag = familyName(family);
    variants = drawVariants(r, family, false);
    saveDraws();
    dress = dressFor(family, variants, false);

    // The bar picture is chosen by the dress's bar code from the image library's bars.
    if (FrmPeriod* lib = library())
        ctl("ImgTop").takePicture(*lib->bars[dress.barCode]);
    // Only posted here; the runJobs call at the end draws it.
    jobs_->post(DrawingJobs::Slot::BackResource, dress.backName);
    ctl("ImgBtnChoice").setLibraryPicture(dress.buttonPicture);
    ctl("LblColorChoice").setForeColor(dress.textColour);
    ctl("LblColorChoice").setBackColor(dress.accentColour);

    setTitleColour(dress.accentColour);
    // Over the washed back (startWindowTakes) the accent colour reads, as for the description.
    forEach(StartWindowTexts, [this](Control& c) { c.setForeColor(dress.accentColour); });
    ctl("LblLtsPlay").setForeColor(dress.textColour);
    ctl("ImgIcoTtl").takePicture(ctl("ImgBtnChoice"));

    // Sized for the start window; applyScenery later gives it the game board's size.
    ctl("PictureTile").setTwGeometry(0, 0, 9420, 6080);
    runJobs();
}

// ---- The first board set-up ------------------------------------------------------------------

void MainScenery::dressButtonScheme()
{
    if (!window())
        return;
    // A plain button scheme for the first board. Clearing LblColorChoice's tag afterwards means
    // applyScenery cannot recover the start-up family from it and keeps its fresh draw.
    const ButtonScheme scheme = buttonScheme(game_.random().draw(ButtonSchemeCount));
    Control& choice = ctl("ImgBtnChoice");
    choice.setLibraryPicture(scheme.buttonPicture);
    ctl("LblColorChoice").setForeColor(scheme.textColour);
    forEach(
        {"ImgBoardColor", "ImgBoardBorder", "ImgBckbtn", "ImgAboutPix", "ImgPix1", "ImgPix2", "ImgSetColor"},
        [&choice](Control& c) { c.takePicture(choice); });
    forEach({"LblBoardColor", "LblBoardBorder", "LblImageBacks", "LblPix(0)", "LblPix(1)", "LblPix(2)",
             "LblSetColor"},
            [&scheme](Control& c) { c.setForeColor(scheme.textColour); });
    if (board_.ShapeCenter)
        board_.ShapeCenter->setBorder(scheme.textColour, 1);
    ctl("LblColorChoice").tag.clear();
}

// ---- The full dress ------------------------------------------------------------------------

void MainScenery::setStartupMarker(const QString& family)
{
    // Kept where the closing countdown's Cancel button shows it, as scripts read it.
    startupMarker_ = family;
    // Guarded with has(), so a window without that control keeps the marker only in memory.
    if (has("ImgCancel"))
        ctl("ImgCancel").tag = family;
}

void MainScenery::prepareFirstGame()
{
    if (window()) {
        ctl("LblSetColor").setEnabled(false);
        applyScenery();
    }
}

void MainScenery::sceneriesClicked()
{
    if (!window())
        return;
    game_.sound().playEffect(QStringLiteral("ZelOOR2"));
    ctl("LblSetColor").setEnabled(false);
    // This flag tells chooseButtonFaces and boardFrameCommand to re-enable the command at the end
    // of the chain.
    changeSetColor = true;
    applyScenery();
}

void MainScenery::applyScenery()
{
    Form* f = window();
    if (!f)
        return;
    followScreen();
    FrmPeriod* lib = library();
    Random& r = game_.random();
    // True once PLAY has been pressed in this run; it changes the variant draw and which title
    // parts are dressed.
    const bool startWindowLeft = game_.state.mainWindow.playPressedThisRun;

    // Fresh draws, unless the first game takes the start-up's.
    family = drawFamily(r, FamilyDraw::Sceneries);
    variants = drawVariants(r, family, startWindowLeft);
    // The marker is set only between startupScenery and the first applyScenery, because the line
    // below clears it. If the family name cannot be read back, the fresh draw stays.
    if (!startupMarker_.isEmpty()) {
        variants = savedDraws();
        family = familyFromName(ctl("LblColorChoice").tag).value_or(family);
    } else {
        saveDraws();
        ctl("LblColorChoice").tag = familyName(family);
    }
    ctl("ImgBtnChoice").tag = familyName(family);
    setStartupMarker({});

    dressFromTables("ImgBoardColor");
    ctl("FrameBoxes").setBackColor(dress.roundFace ? QColor(Qt::white) : dress.textColour);
    if (dress.roundFace) {
        board_.ShapeCenter->setBackColor(Qt::white);
        board_.ShapeCenter->setBorder(Qt::white, 1);
        board_.ShapeCenter->show();
    }
    // Sets the tube frame's rectangle afresh before the colours and faces are dressed.
    layTubes(0, 6300);

    dressColours();
    // The unturned boxes up to the board's count take the new face.
    refaceUnturnedBoxes(boxCount());

    // Before PLAY, only the about panel's year takes the title colour. After PLAY, the top bar,
    // title colour and title icon follow the new scenery at once.
    if (!startWindowLeft) {
        if (Control* year = aboutControl(game_, "LblOVXyear"))
            year->setForeColor(titleColour(dress, variants.button, false));
    } else {
        ctl("ImgTop").takePicture(ctl("ImgBottom"));
        setTitleColour(titleColour(dress, variants.button, true));
        ctl("ImgIcoTtl").takePicture(ctl("ImgBtnChoice"));
    }

    ctl("ImgBolt1").takePicture(ctl("ImgBtnChoice"));
    ctl("ImgBolt2").takePicture(ctl("ImgBtnChoice"));
    forEach({"ImgBxsize(0)", "ImgBxsize(1)", "ImgBxsize(2)"},
            [this](Control& b) { b.takePicture(*board_.ImgFlip0); });

    dressPanels();
    dressSideBars();

    // The tile surface follows the game board's size, unlike the start-up's fixed 9420 by 6080.
    ctl("PictureTile").setTwGeometry(0, 0, ctl("PictureTazzle").twWidth(), ctl("PictureTazzle").twHeight());
    if (lib) {
        // The close button takes the library picture only while LblLtsPlay's tag is empty; the
        // options panel's hide button always does.
        if (ctl("LblLtsPlay").tag.isEmpty())
            ctl("ImgCloseWndw").takePicture(*lib->ImgXoutA);
        ctl("ImgHideOptions").takePicture(*lib->ImgXoutA);
    }
    dressChooser();
    chooseButtonFaces();
    // Without prepared tubes, the board image falls back to the tiled back.
    if (!tubesPrepared()) {
        board_.ImgBckPic->setPicture(QStringLiteral("PictureTile"), board_.PictureTile->pixels());
        backgroundChoice = QStringLiteral("Back");
    }
    if (Control* back = aboutControl(game_, "Label34"))
        back->tag = dress.backName;
    loadBack(dress.backName);
    // The retile job is queued after the back is loaded, and all pending jobs run together.
    jobs_->post(DrawingJobs::Slot::SceneryRetile);
    runJobs();
}

// Returns true only when the board was actually laid out anew, which callers use to retile the
// back.
bool MainScenery::followScreen()
{
    // The screen measured again: the parts placed by the screen's class follow a new class at once;
    // the game window is laid out anew for its options panel as it stands, at once when it is open,
    // else when PLAY opens it. Only the layout: the panel's click handlers would sound the panel's
    // move, or refuse to lay out with PUZZLE chosen and the panel hidden.
    Form1* f = form1();
    if (!f)
        return false;
    game_.state.LargeScreen = ScreenInfo::largeScreen(game_.state.LargeScreen);
    const QString layout = game_.state.largeScreen() ? QStringLiteral("True") : QStringLiteral("False");
    // ImgTube1's tag holds "True" or "False" for the screen class last placed for. A mismatch
    // places the parts again and leaves a layout pending.
    if (ctl("ImgTube1").tag != layout) {
        f->placeForScreen();
        layoutForScreenPending_ = true;
    }
    // A pending layout survives while the game window is hidden and is done the next time it is
    // shown.
    if (!layoutForScreenPending_ || !ctl("PictureTazzle").shown())
        return false;
    layoutForScreenPending_ = false;
    game_.parts().board().layOutForScreen();
    return true;
}

void MainScenery::optionsPanelLaidOut(bool shown, bool widthChanged)
{
    // A scenery's dressing draws the back and the backdrop itself.
    if (!window() || dressingChainRunning() || (shown && !widthChanged))
        return;
    if (shown) {
        // A new width needs the tile sized to the board, the stored back loaded again and a retile
        // job.
        sizeTileToBoard();
        loadBack(storedBackName());
        jobs_->post(DrawingJobs::Slot::LayoutRetile);
    } else {
        // Hiding the panel only needs a refresh; the window stays disabled until that job runs.
        window()->setEnabled(false);
        jobs_->post(DrawingJobs::Slot::Refresh);
    }
    runJobs();
}

void MainScenery::windowFollowsScreen()
{
    Form1* f = form1();
    if (!f)
        return;
    // Read before followScreen, which may lay out the board but does not show or hide the game
    // window.
    const bool gameWindow = ctl("PictureTazzle").shown();
    // The board surface has another width after a new layout: its back is tiled over it again.
    if (followScreen())
        tileBack();
    // The game window stands in the middle of the screen, the start window a little above it.
    f->centreOnScreen(gameWindow ? 0.0 : 0.21);
}

void MainScenery::arrangeBackdrop()
{
    if (followScreen())
        tileBack();
    showBackdropForPlay();
}

void MainScenery::dressChooser()
{
    Form2* about = game_.window<Form2>();
    if (!about)
        return;
    const auto each = [about](std::initializer_list<const char*> names,
                              const std::function<void(Control&)>& fn) {
        for (const char* n : names)
            if (Control* c = about->control(QString::fromLatin1(n)))
                fn(*c);
    };
    // Entries 1 to 10 of the four score lists take the accent colour; any entry that does not
    // exist is skipped.
    for (int i = 1; i <= 10; ++i) {
        for (const char* list : {"LblTazzleName", "LblTazzleScore", "LblPairsName", "LblPairsScore"}) {
            if (Control* c = about->control(QStringLiteral("%1(%2)").arg(QLatin1String(list)).arg(i)))
                c->setForeColor(dress.accentColour);
        }
    }
    each({"ScoreBoardTitle", "LblHelpTazzle", "LblHelpPairs", "LblChoixPuzPix", "Shape3", "Line4", "Line5",
          "Line6"},
         [this](Control& c) { c.setForeColor(dress.accentColour); });
    each({"LblTazzleMG", "LblPairsMG", "LblPickDone", "LblPickFile", "LblPuzzChoixpix", "Shape1", "Shape2"},
         [this](Control& c) { c.setForeColor(dress.textColour); });
    each({"FramePuzzPixChx"}, [this](Control& c) { c.setBackColor(dress.textColour); });
    each({"FrameAlpha"}, [this](Control& c) { c.setBackColor(dress.panelColour); });
    const Control& button = ctl("ImgBtnChoice");
    each({"ImgPickDone", "ImgPickFile", "ImgPuzzChoixpix"}, [&button](Control& c) { c.takePicture(button); });
    if (FrmPeriod* lib = library())
        each({"ImgHideInstruct", "ImgHideScores", "ImgHidePuzz"},
             [lib](Control& c) { c.takePicture(*lib->ImgXoutA); });
    each({"Label2"}, [](Control& c) { c.setForeColor(Qt::white); });
}

// ---- Button faces and the end of a chain ---------------------------------------------------

void MainScenery::chooseButtonFaces()
{
    Form* f = window();
    FrmPeriod* lib = library();
    if (!f || !lib)
        return;
    // At start-up the marker gives the family; otherwise ImgBtnChoice's tag does, and an
    // unreadable name keeps the current family.
    const bool startup = !startupMarker_.isEmpty();
    const Family fam = familyFromName(startup ? startupMarker_ : ctl("ImgBtnChoice").tag).value_or(family);
    const FaceChoice faces = chooseFaces(game_.random(), fam);
    if (Image* rest = lib->buttonFace(faces.restingFace)) {
        ctl("ImgBegin").takePicture(*rest);
        // Only at start-up does the Let's Play button take the resting face as well.
        if (startup)
            ctl("ImgLtsPlay").takePicture(*rest);
    }
    // The resting face and animation are recorded in the library under this window's name.
    lib->faces[f->name()] = {faces.restingFace, faces.animation};

    const bool tiled = jobs_->tilingDone;
    // These branches act only once tiling has finished. The first game's chain hands on to
    // finishFirstGame, which leads into the board image and frame commands.
    if (firstGameChain() && tiled) {
        jobs_->tilingDone = false;
        finishFirstGame();
        return;
    }
    if (changeSetColor && tiled) {
        if (!puzzleActive())
            jobs_->tilingDone = false;
        if (!lib->tubesPrepared()) {
            board_.ImgBckPic->setPicture(QStringLiteral("PictureTile"), board_.PictureTile->pixels());
            backgroundChoice = QStringLiteral("Back");
        }
        // With a shown frame or round faces, the frame is redrawn, and that command's end
        // re-enables the Sceneries command and clears changeSetColor.
        if (board_.ImgTubex->shown() || dress.roundFace) {
            boardFrameCommand();
            return;
        }
        ctl("LblSetColor").setEnabled(true);
        changeSetColor = false;
    }
    // Each path that reaches this line clears the flag.
    jobs_->tilingDone = false;
}

void MainScenery::finishFirstGame()
{
    Form* f = window();
    if (!f)
        return;
    // The top bar, the close button and the title take their final form before the board image is
    // drawn.
    ctl("ImgTop").takePicture(ctl("ImgBottom"));
    if (FrmPeriod* lib = library())
        ctl("ImgCloseWndw").takePicture(*lib->ImgXoutA);
    if (Control* year = aboutControl(game_, "LblOVXyear"))
        setTitleColour(year->foreColor());
    // "Xtiled" on ImgTube2 means the tube tile was made, so the start window washes that tile
    // instead of the back.
    if (ctl("ImgTube2").tag == QLatin1String("Xtiled"))
        startWindowTakes(board_.NPBtile->pixels(), QStringLiteral("NPBtile"));
    else
        startWindowTakes(board_.PictureTile->pixels(), QStringLiteral("PictureTile"));
    forEach(StartWindowTexts, [this](Control& c) { c.setForeColor(dress.accentColour); });
    ctl("ImgIcoTtl").takePicture(ctl("ImgBtnChoice"));
    ctl("ImgLtsPlay").takePicture(ctl("ImgBegin"));
    ctl("LblLtsPlay").setForeColor(dress.textColour);
    // The window may have been disabled by earlier jobs; it is enabled before the board image
    // command, which can disable it again.
    if (!f->isEnabled())
        f->setEnabled(true);
    // This is the last step of the first game's dressing. The frame command that follows it clears
    // TimerSetupz and enables the options.
    boardImageCommand();
}

void MainScenery::startWindowTakes(const QImage& tiled, const QString& name)
{
    if (!window() || tiled.isNull())
        return;
    // Unstretched, as the start window's backgrounds are: each shows the corner it covers. The
    // description, the warning and the terms are written over it in the scenery's accent colour, which
    // a full-strength back of the same family would swallow: the back is washed towards white.
    for (const char* background : {"Image2", "Image1"}) {
        Control& img = ctl(background);
        const QSize px(img.width(), img.height());
        // The corner the size of each control is copied. Areas outside the tile come out filled
        // with zeros, as QImage::copy gives.
        QImage washed = tiled.copy(QRect(QPoint(0, 0), px)).convertToFormat(QImage::Format_RGB32);
        QPainter wash(&washed);
        // White at alpha 200 moves each channel about 200/255 of the way to white; for example, a
        // black pixel becomes about 200.
        wash.fillRect(washed.rect(), QColor(255, 255, 255, 200));
        wash.end();
        img.setPicture(name, washed);
    }
}

// ---- Image Backs ---------------------------------------------------------------------------

void MainScenery::imageBacksClicked()
{
    Form1* f = form1();
    if (!f)
        return;
    Random& r = game_.random();
    ctl("LblImageBacks").setEnabled(false);
    // Image backs are refused during a puzzle. The draws 1, 4 and 5 show the notice in black and
    // the others in red, and the command is re-enabled at once.
    if (puzzleActive()) {
        const int colour = r.draw(6);
        f->ShowNotice(
            colour == 1 || colour == 4 || colour == 5 ? NoticeScheme::Black : NoticeScheme::Red,
            pick(game_.state.LanguageFlag, "not available for Puzzle", "Non disponible - pour Puzzle"));
        ctl("LblImageBacks").setEnabled(true);
        return;
    }
    // Boxes beyond the board's count that no level uses go out of sight, their pictures cleared.
    for (int i = boxCount() + 1; i <= 144; ++i) {
        Control* box = f->control(QStringLiteral("ImgFlip(%1)").arg(i));
        if (box && box->tag.isEmpty()) {
            box->hide();
            box->setTwTop(6800);
            box->clearPicture();
        }
    }
    // This tag tells the board image and frame commands whether the faces are round.
    ctl("ImgBoardColor").tag.clear();
    const BoxFace face = boxFaceFor(family, r.draw(boxFaceCount(family)));
    takeFace(face);
    if (face.round)
        ctl("ImgBoardColor").tag = QStringLiteral("round");
    const bool modeOne = ctl("LblBoardColor").tag == QLatin1String("One");
    // A round face in mode One plays no sound here; the frame command at the end redraws the frame
    // instead.
    if (!(face.round && modeOne))
        game_.sound().playEffect(QStringLiteral("ZelSPass2"));

    Control& boxes = ctl("FrameBoxes");
    if (!face.round) {
        // Square faces draw the plate's colour from a six-sided draw; only the white plate also
        // gets a white border.
        switch (squareFacePlate(r.draw(6))) {
        case PlateColour::White:
            board_.ShapeCenter->setBackColor(Qt::white);
            board_.ShapeCenter->setBorder(Qt::white, 1);
            break;
        case PlateColour::Accent:
            board_.ShapeCenter->setBackColor(dress.accentColour);
            break;
        case PlateColour::Text:
            board_.ShapeCenter->setBackColor(dress.textColour);
            break;
        }
        boxes.setBackColor(dress.textColour);
    } else {
        board_.ShapeCenter->setBackColor(Qt::white);
        board_.ShapeCenter->setBorder(Qt::white, 1);
        boxes.setBackColor(dress.accentColour);
        board_.ShapeCenter->show();
    }
    refaceUnturnedBoxes(boxCount());
    ctl("LblImageBacks").setEnabled(true);
    // Round faces in mode One always get a frame, so it is drawn again for the new face.
    if (face.round && modeOne)
        boardFrameCommand();
}

} // namespace tz

namespace tz
{

void MainScenery::defineValues()
{
    // Binds a variant field through a pointer to member, so each value reads the current draw when
    // asked.
    const auto variant = [this](const char* name, int Variants::*field) {
        game_.values().add(QString::fromLatin1(name), [this, field]() -> std::optional<QString> {
            return QString::number(variants.*field);
        });
    };
    variant("BarVariant", &Variants::bar);
    variant("ButtonVariant", &Variants::button);
    variant("FaceVariant", &Variants::face);
    variant("TubeVariant", &Variants::tube);
    variant("BackVariant", &Variants::back);
    game_.values().add(QStringLiteral("BarCode"),
                       [this]() -> std::optional<QString> { return QString::number(dress.barCode); });
    // The only value here that can also be written. Its text is trimmed and must be an integer;
    // anything else is rejected, returns false and leaves the count unchanged.
    game_.values().add(
        QStringLiteral("PendingJobCount"),
        [this]() -> std::optional<QString> { return QString::number(jobs_->pendingCount()); },
        [this](const QString& text) {
            bool ok = false;
            const int n = text.trimmed().toInt(&ok);
            if (ok)
                jobs_->setPendingCount(n);
            return ok;
        });
    game_.values().add(QStringLiteral("BackgroundChoice"),
                       [this]() -> std::optional<QString> { return backgroundChoice; });
    game_.values().add(QStringLiteral("BackdropSource"),
                       [this]() -> std::optional<QString> { return backdropState.sourceMarker; });
}

} // namespace tz
