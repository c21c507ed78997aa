#include "scenery/MainScenery.h"

#include "app/Form1.h"
#include "app/Form2.h"
#include "app/FrmPeriod.h"
#include "app/Game.h"
#include "platform/Clock.h"
#include "platform/ScreenInfo.h"
#include "platform/Texts.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Surface.h"
#include "scenery/core/ButtonFaces.h"

#include <QPainter>

namespace tz
{

using namespace scenery;

namespace
{

void forEach(Form* f, std::initializer_list<const char*> names, const std::function<void(Control*)>& fn)
{
    if (!f)
        return;
    for (const char* n : names)
        if (Control* c = f->control(QString::fromLatin1(n)))
            fn(c);
}

} // namespace

MainScenery::MainScenery(Game& game)
    : game_(game), jobs_(std::make_unique<DrawingJobs>(*this)), extraction_(game.random())
{
    timer4Tiling_ = std::make_unique<Timer>(game_.clock(), QStringLiteral("Timer4Tiling"), 3000);
    timer4Tiling_->onTick = [this] {
        timer4Tiling_->stop();
        if (jobs_->retryTick())
            timer4Tiling_->start();
    };
    defineValues();
}

MainScenery::~MainScenery() = default;

Form1* MainScenery::form1() const
{
    return game_.window<Form1>();
}

void MainScenery::buildControls(Form1& f)
{
    board_.window = &f;
    const auto surface = [&f](QWidget* parent, const char* name) {
        auto* s = new Surface(parent, QString::fromLatin1(name));
        s->hide();
        return s;
    };
    board_.picSource = surface(&f, "picSource");
    board_.picSource->setAutoSize(true);
    board_.OPBsource = surface(&f, "OPBsource");
    board_.OPBsource->setAutoSize(true);
    board_.NPBtile = surface(&f, "NPBtile");
    board_.PictureTile = f.PictureTile;

    // Behind the boxes: the tube frame, the centre plate on it, the board image on top.
    board_.ImgTubex = new Image(f.FrameBoxes, QStringLiteral("ImgTubex"));
    board_.ImgTubex->hide();
    board_.ShapeCenter = new Shape(f.FrameBoxes, QStringLiteral("ShapeCenter"));
    board_.ShapeCenter->hide();
    board_.ImgBckPic = new Image(f.FrameBoxes, QStringLiteral("ImgBckPic"));
    board_.ImgBckPic->setTwGeometry(0, 0, f.FrameBoxes->twWidth(), f.FrameBoxes->twHeight());
    board_.ImgBckPic->hide();
    for (Control* c : std::initializer_list<Control*>{board_.ImgBckPic, board_.ShapeCenter, board_.ImgTubex})
        c->lower();
    // The face of unturned boxes: the match board's holder when its boxes are there.
    board_.ImgFlip0 = qobject_cast<Image*>(f.control(QStringLiteral("ImgFlip(0)")));
    if (!board_.ImgFlip0) {
        board_.ImgFlip0 = new Image(&f, QStringLiteral("ImgFlip(0)"));
        board_.ImgFlip0->setTwGeometry(0, 0, 960, 960);
        board_.ImgFlip0->hide();
    }

    // The start window's two backgrounds take the tiled back; the picture beside the description
    // keeps a control of its own.
    const QRect desc(f.Image1->twLeft(), f.Image1->twTop(), f.Image1->twWidth(), f.Image1->twHeight());
    f.Image1->setStretch(false);
    f.Image1->setTwGeometry(0, 0, 4800, 3760);
    // Inside the background, so it goes with it when the game window opens.
    board_.ImgDescPic = new Image(f.Image1, QStringLiteral("ImgDescPic"));
    board_.ImgDescPic->setTwGeometry(desc.left(), desc.top(), desc.width(), desc.height());
    board_.ImgDescPic->takePicture(*f.Image1);
    f.Image1->clearPicture();
    f.Image1->lower();
    f.Image2->setStretch(false);

    // The options panel's scenery commands; "Sceneries" waits for the first game's dressing.
    f.LblSetColor->setEnabled(false);
    f.LblSetColor->onClick = [this] { sceneriesClicked(); };
    f.LblImageBacks->onClick = [this] { imageBacksClicked(); };
    f.LblBoardColor->onClick = [this] { boardImageCommand(); };
    f.LblBoardBorder->onClick = [this] { boardFrameCommand(); };
}

// ---- Start-up -----------------------------------------------------------------------------

void MainScenery::startupScenery()
{
    Form1* f = form1();
    if (!f)
        return;
    Random& r = game_.random();
    family = drawFamily(r, FamilyDraw::StartUp);
    setStartupMarker(familyName(family));
    f->LblColorChoice->tag = familyName(family);
    variants = drawVariants(r, family, false);
    saved_ = variants;
    dress = dressFor(family, variants, false);

    if (FrmPeriod* lib = game_.window<FrmPeriod>())
        f->ImgTop->takePicture(*lib->bars[dress.barCode]);
    jobs_->post(DrawingJobs::Slot::BackResource, dress.backName);
    f->ImgBtnChoice->setLibraryPicture(dress.buttonPicture);
    f->LblColorChoice->setForeColor(dress.textColour);
    f->LblColorChoice->setBackColor(dress.accentColour);

    f->LblPeriodTtl->setForeColor(dress.accentColour);
    // Over the washed back (startWindowTakes) the accent colour reads, as for the description.
    f->LblCopyright->setForeColor(dress.accentColour);
    f->LblTranslate->setForeColor(dress.accentColour);
    forEach(f, {"Lbl1Right", "LblWarning", "Lbl2Left", "Shape3", "Line2a", "Line2b", "Line2c"},
            [this](Control* c) { c->setForeColor(dress.accentColour); });
    f->LblLtsPlay->setForeColor(dress.textColour);
    f->ImgIcoTtl->takePicture(*f->ImgBtnChoice);

    f->PictureTile->setTwGeometry(0, 0, 9420, 6080);
    runJobs();
}

// ---- The full dress ------------------------------------------------------------------------

void MainScenery::setStartupMarker(const QString& family)
{
    // Kept where the closing countdown's Cancel button shows it, as scripts read it.
    startupMarker_ = family;
    if (Form1* f = game_.window<Form1>())
        if (Control* cancel = f->control(QStringLiteral("ImgCancel")))
            cancel->tag = family;
}

void MainScenery::prepareFirstGame()
{
    if (Form1* f = form1()) {
        f->LblSetColor->setEnabled(false);
        applyScenery();
    }
}

void MainScenery::sceneriesClicked()
{
    Form1* f = form1();
    if (!f)
        return;
    f->playEffect(QStringLiteral("ZelOOR2"));
    f->LblSetColor->setEnabled(false);
    changeSetColor = true;
    applyScenery();
}

void MainScenery::applyScenery()
{
    Form1* f = form1();
    if (!f)
        return;
    FrmPeriod* lib = game_.window<FrmPeriod>();
    Random& r = game_.random();
    const bool startWindowLeft =
        game_.window<Form2>() && !game_.window<Form2>()->ImgFrameAboutBckpic->tag.isEmpty();

    // Fresh draws, unless the first game takes the start-up's.
    family = drawFamily(r, FamilyDraw::Sceneries);
    variants = drawVariants(r, family, startWindowLeft);
    if (!startupMarker_.isEmpty()) {
        variants = saved_;
        family = familyFromName(f->LblColorChoice->tag).value_or(family);
    } else {
        saved_ = variants;
        f->LblColorChoice->tag = familyName(family);
    }
    f->ImgBtnChoice->tag = familyName(family);
    setStartupMarker({});
    f->ImgBoardColor->tag.clear();

    dress = dressFor(family, variants, true);
    if (lib)
        f->ImgBottom->takePicture(*lib->bars[dress.barCode]);
    f->ImgBtnChoice->setLibraryPicture(dress.buttonPicture);
    f->LblColorChoice->setForeColor(dress.textColour);
    f->LblColorChoice->setBackColor(dress.accentColour);
    f->PictureTazzle->setBackColor(dress.panelColour);
    board_.ImgFlip0->setLibraryPicture(dress.facePicture);
    board_.ImgFlip0->tag = dress.faceColour;
    if (dress.roundFace)
        f->ImgBoardColor->tag = QStringLiteral("round");

    // The tubes span the boxes frame when the back is the exit picture.
    if (dress.backIsExit()) {
        for (Control* t : std::initializer_list<Control*>{f->PicTube1, f->PicTube2})
            t->setTwGeometry(t->twLeft(), f->FrameBoxes->twTop(), t->twWidth(), f->FrameBoxes->twHeight());
        f->ImgTube2->tag = QStringLiteral("Xtiled");
    } else {
        for (Control* t : std::initializer_list<Control*>{f->PicTube1, f->PicTube2})
            t->setTwGeometry(t->twLeft(), 0, t->twWidth(), 6300);
        f->ImgTube2->tag.clear();
    }

    f->FrameBoxes->setBackColor(dress.roundFace ? QColor(Qt::white) : dress.textColour);
    if (dress.roundFace) {
        board_.ShapeCenter->setBackColor(Qt::white);
        board_.ShapeCenter->setBorder(Qt::white, 1);
        board_.ShapeCenter->show();
    }

    f->PicTube1->tag = dress.tubeName;
    const bool tubesPrepared = lib && lib->tubesPrepared();
    if (tubesPrepared && lib->ImgBarGrn->tag != QLatin1String("Puzz2Pix")) {
        jobs_->post(DrawingJobs::Slot::TubeBack2);
        backgroundChoice = QStringLiteral("Tubes");
    }
    f->ImgTube1->setTwGeometry(0, 0, f->PicTube1->twWidth(), f->PicTube1->twHeight());
    f->ImgTube2->setTwGeometry(0, 0, f->PicTube2->twWidth(), f->PicTube2->twHeight());
    const QImage tube = itemPicture(dress.tubeName, ExtractionPurpose::PixTube);
    if (!tube.isNull()) {
        f->ImgTube1->setPicture(dress.tubeName, tube);
        f->ImgTube2->setPicture(dress.tubeName, tube);
    }

    dressColours(*f);

    refaceUnturnedBoxes(*f);

    if (!startWindowLeft) {
        if (Form2* about = game_.window<Form2>())
            about->LblOVXyear->setForeColor(titleColour(dress, variants.button, false));
    } else {
        f->ImgTop->takePicture(*f->ImgBottom);
        f->LblPeriodTtl->setForeColor(titleColour(dress, variants.button, true));
        f->ImgIcoTtl->takePicture(*f->ImgBtnChoice);
    }

    f->ImgBolt1->takePicture(*f->ImgBtnChoice);
    f->ImgBolt2->takePicture(*f->ImgBtnChoice);
    for (Image* b : f->ImgBxsize)
        b->takePicture(*board_.ImgFlip0);

    const PanelColours panels = panelColours(dress, variants.button);
    for (Shape* s : {board_.ShapeCenter, f->ShapeLeft, f->ShapeRight})
        s->setBorder(panels.outlines, 1);
    f->FrameOptions->setBackColor(panels.panels);
    f->FrameTazzle->setBackColor(panels.panels);
    forEach(f, {"ShapePzzChx"}, [&](Control* c) {
        if (auto* s = qobject_cast<Shape*>(c))
            s->setBorder(f->ShapeLeft->borderColor(), 1);
    });
    f->PictureTazzle->setBackColor(Qt::white);

    // The side bars: the scenery's own turned bar once it exists, the white one until then.
    if (lib && lib->ImgBarV[dress.barCode]->tag == QLatin1String("good")) {
        f->ImgLeft->takePicture(*lib->ImgBarV[dress.barCode]);
        f->ImgRight->takePicture(*lib->ImgBarV[dress.barCode]);
        lib->Frame1->tag.clear();
    }
    if (lib && !lib->Frame1->tag.isEmpty()) {
        const QImage white = itemPicture(QStringLiteral("BARWHTMP"), ExtractionPurpose::BarWhtMp);
        if (!white.isNull()) {
            f->ImgLeft->setPicture(QStringLiteral("BARWHTMP"), white);
            f->ImgRight->setPicture(QStringLiteral("BARWHTMP"), white);
        }
    }

    f->PictureTile->setTwGeometry(0, 0, f->PictureTazzle->twWidth(), f->PictureTazzle->twHeight());
    if (lib) {
        if (f->LblLtsPlay->tag.isEmpty())
            f->ImgCloseWndw->takePicture(*lib->ImgXoutA);
        f->ImgHideOptions->takePicture(*lib->ImgXoutA);
    }
    dressChooser();
    chooseButtonFaces();
    if (!tubesPrepared) {
        board_.ImgBckPic->setPicture(QStringLiteral("PictureTile"), f->PictureTile->pixels());
        backgroundChoice = QStringLiteral("Back");
    }
    if (Form2* about = game_.window<Form2>())
        about->Label34->tag = dress.backName;
    loadBack(dress.backName);
    jobs_->post(DrawingJobs::Slot::SceneryRetile);
    runJobs();
}

void MainScenery::dressColours(Form1& f)
{
    forEach(&f, {"Lblevel",          "LblPoints",      "Lblnewpts",   "Label2(0)",   "LblScore",
                 "LblTazzle",        "LblTazzle2",     "LblGrade",    "Label2(1)",   "Lblmisses",
                 "LblStrikes",       "LblHazard",      "LblCongrats", "LabelBxsize", "LblTouch",
                 "LblTouching(0)",   "LblTouching(1)", "Combo1",      "LblChxLevel", "LblDifficulty(0)",
                 "LblDifficulty(1)", "TxtNamePlyr",    "LblNamePlyr", "Line1"},
            [this](Control* c) { c->setForeColor(dress.accentColour); });
    forEach(&f,
            {"ImgBoardColor", "ImgBoardBorder", "ImgBckbtn", "ImgAboutPix", "ImgPix1", "ImgPix2",
             "ImgSetColor", "ImgPlayTazzle", "ImgPlayPairs", "ImgShowOptions", "ImgInstruct", "ImgQuitlevel",
             "ImgCancel", "ImgMusic", "ImgSaver", "ImgHighScores", "ImgPlayPuzz", "ImgQuit"},
            [&f](Control* c) { c->takePicture(*f.ImgBtnChoice); });
    forEach(&f,
            {"LblBoardColor", "LblBoardBorder", "LblImageBacks", "LblPix(0)", "LblPix(1)", "LblPix(2)",
             "LblSetColor", "LblMusic", "LblSaver", "LblBegin", "LblHighScores", "LblCancel", "LblPlayTazzle",
             "LblPlayPairs", "LblPlayPuzz", "LblShowOptions", "LblInstruct", "LblQuit"},
            [this](Control* c) { c->setForeColor(dress.textColour); });
    if (family == Family::Pink)
        f.LblBegin->setForeColor(dress.accentColour);
}

void MainScenery::dressChooser()
{
    Form2* about = game_.window<Form2>();
    if (!about)
        return;
    for (int i = 1; i <= 10; ++i) {
        for (const char* list : {"LblTazzleName", "LblTazzleScore", "LblPairsName", "LblPairsScore"}) {
            if (Control* c = about->control(QStringLiteral("%1(%2)").arg(QLatin1String(list)).arg(i)))
                c->setForeColor(dress.accentColour);
        }
    }
    forEach(about,
            {"ScoreBoardTitle", "LblHelpTazzle", "LblHelpPairs", "LblChoixPuzPix", "Shape3", "Line4", "Line5",
             "Line6"},
            [this](Control* c) { c->setForeColor(dress.accentColour); });
    forEach(
        about,
        {"LblTazzleMG", "LblPairsMG", "LblPickDone", "LblPickFile", "LblPuzzChoixpix", "Shape1", "Shape2"},
        [this](Control* c) { c->setForeColor(dress.textColour); });
    forEach(about, {"FramePuzzPixChx"}, [this](Control* c) { c->setBackColor(dress.textColour); });
    forEach(about, {"FrameAlpha"}, [this](Control* c) { c->setBackColor(dress.panelColour); });
    if (Form1* f = form1())
        forEach(about, {"ImgPickDone", "ImgPickFile", "ImgPuzzChoixpix"},
                [f](Control* c) { c->takePicture(*f->ImgBtnChoice); });
    if (FrmPeriod* lib = game_.window<FrmPeriod>())
        forEach(about, {"ImgHideInstruct", "ImgHideScores", "ImgHidePuzz"},
                [lib](Control* c) { c->takePicture(*lib->ImgXoutA); });
    forEach(about, {"Label2"}, [](Control* c) { c->setForeColor(Qt::white); });
}

// ---- Button faces and the end of a chain ---------------------------------------------------

void MainScenery::chooseButtonFaces()
{
    Form1* f = form1();
    FrmPeriod* lib = game_.window<FrmPeriod>();
    if (!f || !lib)
        return;
    const bool startup = !startupMarker_.isEmpty();
    const Family fam = familyFromName(startup ? startupMarker_ : f->ImgBtnChoice->tag).value_or(family);
    const FaceChoice faces = chooseFaces(game_.random(), fam);
    if (Image* rest = lib->buttonFace(faces.restingFace)) {
        f->ImgBegin->takePicture(*rest);
        if (startup)
            f->ImgLtsPlay->takePicture(*rest);
    }
    lib->faces[f->name()] = {faces.restingFace, faces.animation};

    const bool tiled = jobs_->tilingDone;
    if (f->TimerSetupz().tag == QLatin1String("JemePrepare") && tiled) {
        jobs_->tilingDone = false;
        finishFirstGame(*f);
        return;
    }
    if (changeSetColor && tiled) {
        if (!puzzleActive())
            jobs_->tilingDone = false;
        if (!lib->tubesPrepared()) {
            board_.ImgBckPic->setPicture(QStringLiteral("PictureTile"), f->PictureTile->pixels());
            backgroundChoice = QStringLiteral("Back");
        }
        if (board_.ImgTubex->shown() || dress.roundFace) {
            boardFrameCommand();
            return;
        }
        f->LblSetColor->setEnabled(true);
        changeSetColor = false;
    }
    jobs_->tilingDone = false;
}

void MainScenery::finishFirstGame(Form1& f)
{
    FrmPeriod* lib = game_.window<FrmPeriod>();
    f.ImgTop->takePicture(*f.ImgBottom);
    if (lib)
        f.ImgCloseWndw->takePicture(*lib->ImgXoutA);
    if (Form2* about = game_.window<Form2>())
        f.LblPeriodTtl->setForeColor(about->LblOVXyear->foreColor());
    if (f.ImgTube2->tag == QLatin1String("Xtiled"))
        startWindowTakes(board_.NPBtile->pixels(), QStringLiteral("NPBtile"));
    else
        startWindowTakes(f.PictureTile->pixels(), QStringLiteral("PictureTile"));
    f.LblCopyright->setForeColor(dress.accentColour);
    f.LblTranslate->setForeColor(dress.accentColour);
    forEach(&f, {"Lbl1Right", "LblWarning", "Lbl2Left", "Shape3", "Line2a", "Line2b", "Line2c"},
            [this](Control* c) { c->setForeColor(dress.accentColour); });
    f.ImgIcoTtl->takePicture(*f.ImgBtnChoice);
    f.ImgLtsPlay->takePicture(*f.ImgBegin);
    f.LblLtsPlay->setForeColor(dress.textColour);
    if (!f.isEnabled())
        f.setEnabled(true);
    boardImageCommand();
}

void MainScenery::startWindowTakes(const QImage& tiled, const QString& name)
{
    Form1* f = form1();
    if (!f || tiled.isNull())
        return;
    // Unstretched, as the start window's backgrounds are: each shows the corner it covers. The
    // description, the warning and the terms are written over it in the scenery's accent colour, which
    // a full-strength back of the same family would swallow: the back is washed towards white.
    for (Image* img : {f->Image2, f->Image1}) {
        const QSize px(img->width(), img->height());
        QImage washed = tiled.copy(QRect(QPoint(0, 0), px)).convertToFormat(QImage::Format_RGB32);
        QPainter wash(&washed);
        wash.fillRect(washed.rect(), QColor(255, 255, 255, 200));
        wash.end();
        img->setPicture(name, washed);
    }
}

// ---- Image Backs ---------------------------------------------------------------------------

// Boxes not yet found take the current face.
void MainScenery::refaceUnturnedBoxes(Form1& f)
{
    for (int i = 1; i <= 144; ++i) {
        Control* box = f.control(QStringLiteral("ImgFlip(%1)").arg(i));
        if (!box)
            break;
        if (box->tag.isEmpty())
            box->takePicture(*board_.ImgFlip0);
    }
}

void MainScenery::imageBacksClicked()
{
    Form1* f = form1();
    if (!f)
        return;
    Random& r = game_.random();
    f->LblImageBacks->setEnabled(false);
    if (f->ActiveGameTag() == QLatin1String("Puzzle")) {
        const int colour = r.draw(6);
        f->ShowNotice(
            colour == 1 || colour == 4 || colour == 5 ? NoticeScheme::Black : NoticeScheme::Red,
            pick(game_.state.LanguageFlag, "not available for Puzzle", "Non disponible - pour Puzzle"));
        f->LblImageBacks->setEnabled(true);
        return;
    }
    f->ImgBoardColor->tag.clear();
    const BoxFace face = boxFaceFor(family, r.draw(boxFaceCount(family)));
    FrmPeriod* lib = game_.window<FrmPeriod>();
    if (face.isButtonFace()) {
        const int index = face.picture.mid(8, face.picture.size() - 9).toInt();
        if (lib && lib->buttonFace(index))
            board_.ImgFlip0->takePicture(*lib->buttonFace(index));
    } else {
        board_.ImgFlip0->setLibraryPicture(face.picture);
        for (Image* b : f->ImgBxsize)
            b->takePicture(*board_.ImgFlip0);
    }
    board_.ImgFlip0->tag = face.colour;
    dress.faceColour = face.colour;
    dress.roundFace = face.round;
    dress.facePicture = face.picture;
    if (face.round)
        f->ImgBoardColor->tag = QStringLiteral("round");
    const bool modeOne = f->LblBoardColor->tag == QLatin1String("One");
    if (!(face.round && modeOne))
        f->playEffect(QStringLiteral("ZelSPass2"));

    if (!face.round) {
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
        f->FrameBoxes->setBackColor(dress.textColour);
    } else {
        board_.ShapeCenter->setBackColor(Qt::white);
        board_.ShapeCenter->setBorder(Qt::white, 1);
        f->FrameBoxes->setBackColor(dress.accentColour);
        board_.ShapeCenter->show();
    }
    refaceUnturnedBoxes(*f);
    f->LblImageBacks->setEnabled(true);
    if (face.round && modeOne)
        boardFrameCommand();
}

} // namespace tz

namespace tz
{

void MainScenery::defineValues()
{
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
