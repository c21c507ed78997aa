#include "scenery/BoardScenery.h"

#include "app/FrmPeriod.h"
#include "app/Game.h"
#include "platform/Clock.h"
#include "platform/ScreenInfo.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Surface.h"
#include "scenery/core/TitleContrast.h"

namespace tz
{

using namespace scenery;

BoardScenery::BoardScenery(Game& game, ExtractionBoard which, const QString& retryTimerName)
    : game_(game), jobs_(std::make_unique<DrawingJobs>(*this)), extraction_(game.random()), which_(which)
{
    retryTimer_ = std::make_unique<Timer>(game_.clock(), retryTimerName, 3000);
    // The timer stops first and starts again only while retryTick reports work left, so it never
    // ticks past the last retry.
    retryTimer_->onTick = [this] {
        retryTimer_->stop();
        if (jobs_->retryTick())
            retryTimer_->start();
    };
    // The lambda captures this, so the destructor's disconnect keeps a later size change from
    // reaching a destroyed scenery.
    screenWatch_ = QObject::connect(&ScreenInfo::watch(), &ScreenWatch::sizeChanged,
                                    [this](QSize) { screenSizeChanged(); });
}

BoardScenery::~BoardScenery()
{
    QObject::disconnect(screenWatch_);
}

// ---- Reaching the board --------------------------------------------------------------------

Control& BoardScenery::ctl(const QString& name) const
{
    if (board_.window)
        if (Control* c = board_.window->control(name))
            return *c;
    if (!standIn_)
        const_cast<BoardScenery*>(this)->standIn_ =
            std::make_unique<Control>(nullptr, QStringLiteral("standIn"));
    return *standIn_;
}

Shape& BoardScenery::shape(const char* name) const
{
    if (auto* s = qobject_cast<Shape*>(&ctl(name)))
        return *s;
    if (!standInShape_)
        const_cast<BoardScenery*>(this)->standInShape_ =
            std::make_unique<Shape>(nullptr, QStringLiteral("standInShape"));
    return *standInShape_;
}

Surface* BoardScenery::surface(const char* name) const
{
    // Unlike ctl, this answers null for a missing or non-Surface control, so callers must check.
    return board_.window ? qobject_cast<Surface*>(board_.window->control(QString::fromLatin1(name)))
                         : nullptr;
}

bool BoardScenery::has(const char* name) const
{
    return board_.window && board_.window->control(QString::fromLatin1(name));
}

void BoardScenery::forEach(std::initializer_list<const char*> names,
                           const std::function<void(Control&)>& fn) const
{
    if (!board_.window)
        return;
    // Names the board lacks are skipped silently.
    for (const char* n : names)
        if (Control* c = board_.window->control(QString::fromLatin1(n)))
            fn(*c);
}

FrmPeriod* BoardScenery::library() const
{
    return game_.window<FrmPeriod>();
}

bool BoardScenery::tubesPrepared() const
{
    FrmPeriod* lib = library();
    return lib && lib->tubesPrepared();
}

// ---- The drawing jobs ----------------------------------------------------------------------

void BoardScenery::runJobs()
{
    // The timer starts only if run reports work left and it is not already running, so repeated
    // calls do not restart the 3 s countdown.
    if (jobs_->run() && !retryTimer_->enabled())
        retryTimer_->start();
}

QImage BoardScenery::itemPicture(const QString& name, ExtractionPurpose purpose)
{
    // The purpose is set on the extraction before either extract call runs.
    extraction_.setPurpose(which_, purpose);
    QString item = name;
    QString path = pictureTempPath(purpose);
    const ExtractionResult r = which_ == ExtractionBoard::Main ? extraction_.ExtractPictureMain(item, path)
                                                               : extraction_.ExtractPicturePuzz(item, path);
    // A failed load answers a null image, which callers test with isNull, keeping their previous
    // picture.
    return r.loaded ? r.picture : QImage();
}

void BoardScenery::loadBack(const QString& name)
{
    const QImage back = itemPicture(name, ExtractionPurpose::PixChx);
    if (!back.isNull() && board_.picSource)
        board_.picSource->setPixels(back, name);
}

void BoardScenery::tileBack()
{
    Surface* tile = board_.PictureTile;
    if (!tile || !board_.picSource)
        return;
    tile->clear();
    // The source is hidden and moved down to 7000 twips so it does not show over the board while
    // its pixels are tiled.
    board_.picSource->hide();
    board_.picSource->setTwTop(7000);
    tile->tileFrom(*board_.picSource);
    tile->show();
    tile->update();
}

// Example: "TUBEORNG3" leaves "ORNG3", matches "ORNG" and gives "ImgTube" + "O" + "rng" + "3" =
// "ImgTubeOrng3". A name without "TUBE", or with an unlisted colour, comes back unchanged.
QString BoardScenery::tubeTileName(const QString& tube)
{
    // TUBEBLU1 -> ImgTubeBlu1: the library's turned tube of that colour.
    if (!tube.startsWith(QLatin1String("TUBE")))
        return tube;
    const QString rest = tube.mid(4);
    for (const char* c : {"BLU", "GLD", "GRN", "ORNG", "PINK", "PPL", "SLVR", "WHT"}) {
        const QString colour = QString::fromLatin1(c);
        if (rest.startsWith(colour))
            return QStringLiteral("ImgTube") + colour.left(1) + colour.mid(1).toLower() +
                   rest.mid(colour.size());
    }
    return tube;
}

void BoardScenery::tileTube()
{
    FrmPeriod* lib = library();
    if (!board_.window || !lib || !board_.OPBsource || !board_.NPBtile)
        return;
    // PicTube1's tag is the dress's tube name set by layTubes, so this finds nothing useful before
    // layTubes has run.
    const QString tileName = tubeTileName(ctl("PicTube1").tag);
    Image* source = lib->tube(tileName);
    if (!source)
        return;
    board_.OPBsource->setPixels(source->picture(), tileName);
    Control& boxes = ctl("FrameBoxes");
    // NPBtile keeps its left, drops out of sight at 7000 twips and takes the boxes frame's size,
    // so the tiling covers exactly that frame.
    board_.NPBtile->setTwGeometry(board_.NPBtile->twLeft(), 7000, boxes.twWidth(), boxes.twHeight());
    board_.NPBtile->clear();
    board_.OPBsource->hide();
    board_.OPBsource->setTwTop(7000);
    board_.NPBtile->tileFrom(*board_.OPBsource);
    // The base class always answers true. tubeTiled runs whether or not the board picture was
    // taken.
    if (tubeTakesBoardPicture()) {
        board_.ImgBckPic->setPicture(QStringLiteral("NPBtile"), board_.NPBtile->pixels());
        backgroundChoice = QStringLiteral("Tubes");
    }
    tubeTiled();
}

void BoardScenery::enableWindow()
{
    if (board_.window && !board_.window->isEnabled())
        board_.window->setEnabled(true);
}

// ---- The steps of a dressing ---------------------------------------------------------------

void BoardScenery::setTitleColour(const QColor& colour)
{
    // The title's colour is adjusted against the bar rows of ImgTop's picture that lie under the
    // title.
    ctl("LblPeriodTtl").setForeColor(readableOver(colour, barRowsUnderTitle(ctl("ImgTop").picture())));
}

void BoardScenery::saveDraws()
{
    // The own copy is always kept, but savedDraws prefers the library's copy, so the own copy is
    // read only while the library window is absent.
    ownSaved_ = variants;
    if (FrmPeriod* lib = library()) {
        lib->savedDraws = variants;
        lib->savedFamily = familyName(family);
    }
}

const Variants& BoardScenery::savedDraws() const
{
    FrmPeriod* lib = library();
    return lib ? lib->savedDraws : ownSaved_;
}

void BoardScenery::dressFromTables(const char* roundMarkHolder)
{
    // The whole dress is replaced, so face values that takeFace set before this call are
    // overwritten.
    dress = dressFor(family, variants, true);
    if (FrmPeriod* lib = library())
        ctl("ImgBottom").takePicture(*lib->bars[dress.barCode]);
    Control& choice = ctl("ImgBtnChoice");
    choice.setLibraryPicture(dress.buttonPicture);
    ctl("LblColorChoice").setForeColor(dress.textColour);
    ctl("LblColorChoice").setBackColor(dress.accentColour);
    ctl("PictureTazzle").setBackColor(dress.panelColour);
    if (board_.ImgFlip0) {
        board_.ImgFlip0->setLibraryPicture(dress.facePicture);
        board_.ImgFlip0->tag = dress.faceColour;
    }
    // The round mark is the holder's tag: "round" or empty.
    ctl(roundMarkHolder).tag = dress.roundFace ? QStringLiteral("round") : QString();
}

void BoardScenery::layTubes(int top, int height)
{
    Control& boxes = ctl("FrameBoxes");
    Control& tube1 = ctl("PicTube1");
    Control& tube2 = ctl("PicTube2");
    // With the exit picture as back, the tubes cover the boxes frame and ImgTube2 is marked
    // "Xtiled". Otherwise the mark is cleared so an earlier dressing's mark does not remain.
    if (dress.backIsExit()) {
        top = boxes.twTop();
        height = boxes.twHeight();
        ctl("ImgTube2").tag = QStringLiteral("Xtiled");
    } else {
        ctl("ImgTube2").tag.clear();
    }
    for (Control* t : {&tube1, &tube2})
        t->setTwGeometry(t->twLeft(), top, t->twWidth(), height);

    tube1.tag = dress.tubeName;
    FrmPeriod* lib = library();
    // The tube back job is posted only once the library's tubes are prepared and its green bar is
    // not tagged "Puzz2Pix".
    if (tubesPrepared() && lib->ImgBarGrn->tag != QLatin1String("Puzz2Pix")) {
        jobs_->post(DrawingJobs::Slot::TubeBack2);
        backgroundChoice = QStringLiteral("Tubes");
    }
    ctl("ImgTube1").setTwGeometry(0, 0, tube1.twWidth(), tube1.twHeight());
    ctl("ImgTube2").setTwGeometry(0, 0, tube2.twWidth(), tube2.twHeight());
    // A failed extraction leaves both tube images' previous pictures.
    const QImage tube = itemPicture(dress.tubeName, ExtractionPurpose::PixTube);
    if (!tube.isNull()) {
        ctl("ImgTube1").setPicture(dress.tubeName, tube);
        ctl("ImgTube2").setPicture(dress.tubeName, tube);
    }
}

void BoardScenery::dressSideBars()
{
    FrmPeriod* lib = library();
    const int code = dress.barCode;
    // Codes 1 to 13 are the bars FrmRotate turns and tags "good". Any other code, or a bar not yet
    // turned, falls back to the white bar.
    if (lib && code >= 1 && code <= 13 && lib->ImgBarV[code]->tag == QLatin1String("good")) {
        ctl("ImgLeft").takePicture(*lib->ImgBarV[code]);
        ctl("ImgRight").takePicture(*lib->ImgBarV[code]);
        lib->Frame1->tag.clear();
        return;
    }
    const QImage white = itemPicture(QStringLiteral("BARWHTMP"), ExtractionPurpose::BarWhtMp);
    if (!white.isNull()) {
        ctl("ImgLeft").setPicture(QStringLiteral("BARWHTMP"), white);
        ctl("ImgRight").setPicture(QStringLiteral("BARWHTMP"), white);
    }
}

void BoardScenery::takeFace(const BoxFace& face)
{
    if (!board_.ImgFlip0)
        return;
    FrmPeriod* lib = library();
    if (face.isButtonFace()) {
        // The index is the text between the first eight characters and the last one. For an
        // 11-character name ending in "(12)", mid(8, 2) gives "12" and so index 12. Non-digits
        // give 0.
        const int index = face.picture.mid(8, face.picture.size() - 9).toInt();
        // Without the library or that button face, ImgFlip0 keeps its old picture, while its tag
        // and the dress still take the new face.
        if (lib && lib->buttonFace(index))
            board_.ImgFlip0->takePicture(*lib->buttonFace(index));
    } else {
        board_.ImgFlip0->setLibraryPicture(face.picture);
        forEach({"ImgBxsize(0)", "ImgBxsize(1)", "ImgBxsize(2)"},
                [this](Control& b) { b.takePicture(*board_.ImgFlip0); });
    }
    board_.ImgFlip0->tag = face.colour;
    dress.faceColour = face.colour;
    dress.roundFace = face.round;
    dress.facePicture = face.picture;
}

void BoardScenery::refaceUnturnedBoxes(int count)
{
    if (!board_.window || !board_.ImgFlip0)
        return;
    // The loop stops at the first missing box. A box with a non-empty tag keeps its picture.
    for (int i = 1; i <= count; ++i) {
        Control* box = board_.window->control(QStringLiteral("ImgFlip(%1)").arg(i));
        if (!box)
            break;
        if (box->tag.isEmpty())
            box->takePicture(*board_.ImgFlip0);
    }
}

void BoardScenery::dressColours()
{
    forEach({"Lblevel",          "LblPoints",      "Lblnewpts",   "Label2(0)",   "LblScore",
             "LblTazzle",        "LblTazzle2",     "LblGrade",    "Label2(1)",   "Lblmisses",
             "LblStrikes",       "LblHazard",      "LblCongrats", "LabelBxsize", "LblTouch",
             "LblTouching(0)",   "LblTouching(1)", "Combo1",      "LblChxLevel", "LblDifficulty(0)",
             "LblDifficulty(1)", "TxtNamePlyr",    "LblNamePlyr", "Line1",       "chkFaintPicture"},
            [this](Control& c) { c.setForeColor(dress.accentColour); });
    const Control& button = ctl("ImgBtnChoice");
    forEach({"ImgBoardColor", "ImgBoardBorder", "ImgBckbtn", "ImgAboutPix", "ImgPix1", "ImgPix2",
             "ImgSetColor", "ImgPlayTazzle", "ImgPlayPairs", "ImgShowOptions", "ImgInstruct", "ImgQuitlevel",
             "ImgCancel", "ImgMusic", "ImgSaver", "ImgHighScores", "ImgPlayPuzz", "ImgQuit", "ImgJigQuit"},
            [&button](Control& c) { c.takePicture(button); });
    forEach({"LblBoardColor", "LblBoardBorder", "LblImageBacks", "LblPix(0)", "LblPix(1)", "LblPix(2)",
             "LblSetColor", "LblMusic", "LblSaver", "LblBegin", "LblHighScores", "LblCancel", "LblPlayTazzle",
             "LblPlayPairs", "LblPlayPuzz", "LblShowOptions", "LblInstruct", "LblQuit", "LblJigQuit"},
            [this](Control& c) { c.setForeColor(dress.textColour); });
    // This runs after the caption loop, so on Pink LblBegin ends with the accent colour instead of
    // the text colour.
    if (family == Family::Pink)
        ctl("LblBegin").setForeColor(dress.accentColour);
}

void BoardScenery::dressPanels()
{
    const PanelColours panels = panelColours(dress, variants.button);
    for (const char* s : {"ShapeCenter", "ShapeLeft", "ShapeRight"})
        if (has(s))
            shape(s).setBorder(panels.outlines, 1);
    ctl("FrameOptions").setBackColor(panels.panels);
    ctl("FrameTazzle").setBackColor(panels.panels);
    // ShapePzzChx copies ShapeLeft's border colour when that shape exists, else the panel outline
    // colour.
    if (has("ShapePzzChx"))
        shape("ShapePzzChx")
            .setBorder(has("ShapeLeft") ? shape("ShapeLeft").borderColor() : panels.outlines, 1);
    // This overrides the panel colour that dressFromTables gave PictureTazzle.
    ctl("PictureTazzle").setBackColor(Qt::white);
}

void BoardScenery::makeSurfaces(Form& window, QWidget* tileParent)
{
    const auto make = [](QWidget* parent, const char* name) {
        auto* s = new Surface(parent, QString::fromLatin1(name));
        s->hide();
        return s;
    };
    board_.window = &window;
    // A window made again has no backdrop layout of its own until its first choice.
    decorationLayout_.reset();
    // The last arrangement is cleared so a new window never restores decoration visibility
    // recorded on the old one.
    lastArrangement_ = {};
    board_.picSource = make(&window, "picSource");
    board_.picSource->setAutoSize(true);
    board_.OPBsource = make(&window, "OPBsource");
    board_.OPBsource->setAutoSize(true);
    board_.NPBtile = make(&window, "NPBtile");
    // Without a tile parent there is no PictureTile, and tileBack returns early.
    if (tileParent)
        board_.PictureTile = make(tileParent, "PictureTile");
}

} // namespace tz
