/*
 * Builds the update window frmUpdate: a white panel with a title bar, message labels, an update
 * button, a download section with a progress bar and four status cells, and hidden labels that
 * only hold values. An UpdateCheck model does the work. Its changed callback makes showView copy
 * every field of the current UpdateView onto the controls, and clicks are passed on to model
 * methods. open sizes and places the window, hides the download section and only then opens the
 * model. applyLook reskins the controls, applyLanguage asks the model to reapply its texts, and
 * unload closes the model.
 */
#include "update/FrmUpdate.h"

#include "platform/Colors.h"
#include "platform/Texts.h"
#include "platform/Twips.h"

namespace tz
{

namespace
{
constexpr int PanelWidth = 4800;
constexpr int PanelHeight = 3370;
const QColor MessageBlue = fromBgr(0xFE800B);
const QColor ButtonBlue = fromBgr(0xFF0000);
const QColor BarBlue = fromBgr(0xC07020);
} // namespace

FrmUpdate::FrmUpdate(Stage& stage, UpdateHost host)
    : Form(stage, QStringLiteral("frmUpdate")), host_(std::move(host))
{
    // Over a board the window covers the board's boxes with its panel in the middle: around the
    // panel the board shows through, waiting, rather than a blank white page.
    setTransparent(true);
    resizeTw(PanelWidth, PanelHeight);

    FrameUpdate = new Panel(this, QStringLiteral("FrameUpdate"));
    FrameUpdate->setTwGeometry(0, 0, PanelWidth, PanelHeight);
    FrameUpdate->setBackColor(Qt::white);
    // The panel is opaque inside a transparent window, so only the panel's own area covers what
    // lies beneath.
    FrameUpdate->setTransparent(false);

    ImgBack = new Image(FrameUpdate, QStringLiteral("ImgBack"));
    // The background image starts below the 300-twip title bar.
    ImgBack->setTwGeometry(0, 300, PanelWidth, PanelHeight - 300);
    ImgBack->setLibraryPicture(QStringLiteral("frmUpdate.ImgBack"));
    ImgBack->setPictureOpacity(0.35); // a light ground the messages stay readable on

    PicTopBrdr = new Panel(FrameUpdate, QStringLiteral("PicTopBrdr"));
    PicTopBrdr->setTwGeometry(0, 0, 4830, 300);
    PicTopBrdr->setBackColor(BarBlue);
    PicTopBrdr->setTransparent(false);
    ImgTop = new Image(PicTopBrdr, QStringLiteral("ImgTop"));
    ImgTop->setTwGeometry(0, 0, 4830, 300);
    ImgRedPyer = new Image(PicTopBrdr, QStringLiteral("ImgRedPyer"));
    ImgRedPyer->setTwGeometry(60, 30, 240, 240);
    ImgRedPyer->setLibraryPicture(QStringLiteral("frmUpdate.ImgRedPyer"));
    LblPeriodTtl = new Label(PicTopBrdr, QStringLiteral("LblPeriodTtl"));
    LblPeriodTtl->setTwGeometry(400, 30, 4000, 240);
    LblPeriodTtl->setFontSpec(QStringLiteral("Arial"), 9, true);
    LblPeriodTtl->setForeColor(Qt::white);
    ImgCloseWndw = new Image(PicTopBrdr, QStringLiteral("ImgCloseWndw"));
    ImgCloseWndw->setTwGeometry(4600, 40, 210, 210);
    ImgCloseWndw->setLibraryPicture(QStringLiteral("ImgXoutA"));
    ImgCloseWndw->setCursor(Qt::PointingHandCursor);

    // Every message label shares this setup: centred Arial 9 placed on FrameUpdate. Callers change
    // the font or alignment afterwards where needed.
    auto label = [this](const char* name, int l, int t, int w, int h, bool bold, QColor colour) {
        auto* lbl = new Label(FrameUpdate, QString::fromLatin1(name));
        lbl->setTwGeometry(l, t, w, h);
        lbl->setAlign(Label::Align::Center);
        lbl->setFontSpec(QStringLiteral("Arial"), 9, bold);
        lbl->setForeColor(colour);
        return lbl;
    };
    LblCIV = label("LblCIV", 200, 420, 4400, 260, true, MessageBlue);
    LblADV = label("LblADV", 200, 700, 4400, 260, true, MessageBlue);
    // Two lines fit: the closing advice after a download is longer than the purpose line.
    LabelX1 = label("LabelX1", 200, 960, 4400, 520, false, MessageBlue);
    // This overrides the Arial set by the helper.
    LabelX1->setFontSpec(QStringLiteral("Times New Roman"), 10.5);
    LabelX3 = label("LabelX3", 200, 1300, 4400, 240, true, MessageBlue);

    ImgUpdater = new Image(FrameUpdate, QStringLiteral("ImgUpdater"));
    ImgUpdater->setTwGeometry(1680, 1560, 1335, 495);
    ImgUpdater->setLibraryPicture(QStringLiteral("frmUpdate.ImgUpdater"));
    // The caption sits exactly over the button face, and the same click and hover handlers are
    // attached to both.
    LblUpdater = label("LblUpdater", 1680, 1560, 1335, 495, true, ButtonBlue);
    LblUpdater->setVCenter(true);
    LblUpdater->setCursor(Qt::PointingHandCursor);

    LabelX2 = label("LabelX2", 200, 2140, 4400, 480, false, MessageBlue);
    LabelX6 = label("LabelX6", 300, 2700, 1800, 480, false, MessageBlue);
    ImgSmily = new Image(FrameUpdate, QStringLiteral("ImgSmily"));
    ImgSmily->setTwGeometry(2180, 2700, 480, 480);
    ImgSmily->setLibraryPicture(QStringLiteral("frmUpdate.ImgSmily"));
    ImgSmily->setCursor(Qt::PointingHandCursor);

    // Hidden holders.
    LblVerNow = label("LblVerNow", 0, 0, 10, 10, false, Qt::black);
    LblVerWhat = label("LblVerWhat", 0, 0, 10, 10, false, Qt::black);
    lblTotSize = label("lblTotSize", 0, 0, 10, 10, false, Qt::black);
    for (Label* l : {LblVerNow, LblVerWhat, lblTotSize})
        l->hide();

    // Five borders: under the title bar, along the bottom, along the left, along the right, and a
    // separator at 2100 just above the download section. The bottom and right lines are drawn 15
    // twips in from the edge.
    const int ends[5][4] = {{0, 300, PanelWidth, 300},
                            {0, PanelHeight - 15, PanelWidth, PanelHeight - 15},
                            {0, 300, 0, PanelHeight},
                            {PanelWidth - 15, 300, PanelWidth - 15, PanelHeight},
                            {600, 2100, PanelWidth - 600, 2100}};
    for (int i = 0; i < 5; ++i) {
        Lines[i] = new Line(FrameUpdate, QStringLiteral("Line%1").arg(i + 1));
        Lines[i]->setEnds(ends[i][0], ends[i][1], ends[i][2], ends[i][3]);
        Lines[i]->setColor(BarBlue);
    }

    FrameDownLoad = new Panel(FrameUpdate, QStringLiteral("FrameDownLoad"));
    // The section spans 2160 to 3380 and covers LabelX2, LabelX6 and the smiley, so showing it
    // hides them.
    FrameDownLoad->setTwGeometry(0, 2160, PanelWidth, 1220);
    FrameDownLoad->setBackColor(Qt::white);
    FrameDownLoad->setTransparent(false);
    ImgBack1 = new Image(FrameDownLoad, QStringLiteral("ImgBack1"));
    ImgBack1->setTwGeometry(0, 0, PanelWidth, 1220);
    ImgBack1->takePicture(*ImgBack);
    ImgBack1->setPictureOpacity(0.35);
    auto line = [this](const char* name, int t, bool bold) {
        auto* lbl = new Label(FrameDownLoad, QString::fromLatin1(name));
        lbl->setTwGeometry(200, t, 4400, 240);
        lbl->setAlign(Label::Align::Center);
        lbl->setFontSpec(QStringLiteral("Arial"), 8.25, bold);
        lbl->setForeColor(MessageBlue);
        return lbl;
    };
    // Three lines above the bars: the connection, the file, and after a download the offer to show it.
    LabelEtat1 = line("LabelEtat1", 30, true);
    LabelEtat2 = line("LabelEtat2", 270, false);
    LblShowFolder = line("LblShowFolder", 510, false);
    LblShowFolder->setUnderline(true);
    LblShowFolder->setCursor(Qt::PointingHandCursor);
    ProgressBar = new Panel(FrameDownLoad, QStringLiteral("ProgressBar"));
    ProgressBar->setTwGeometry(240, 760, 4320, 190);
    ProgressBar->setBackColor(fromBgr(0xE8E8E8));
    ProgressBar->setTransparent(false);
    ProgressBar->setBorder(fromBgr(0x808080), 1);
    // The fill has no width until showView sizes it from the progress percentage.
    ProgressFill = new Panel(ProgressBar, QStringLiteral("ProgressFill"));
    ProgressFill->setBackColor(fromBgr(0x2FB83A));
    ProgressFill->setTransparent(false);
    // The four cells sit side by side: 240 to 1100, 1120 to 3340, 3360 to 3880 and 3900 to 4560.
    const int panelLeft[4] = {240, 1120, 3360, 3900}, panelWidth[4] = {860, 2220, 520, 660};
    for (int i = 0; i < 4; ++i) {
        auto* p = new Label(FrameDownLoad, QStringLiteral("sbStatus(%1)").arg(i + 1));
        p->setTwGeometry(panelLeft[i], 960, panelWidth[i], 230);
        p->setAlign(Label::Align::Center);
        p->setFontSpec(QStringLiteral("Arial"), 7.5);
        p->setWordWrap(false);
        p->setBackColor(fromBgr(0xF0F0F0));
        p->setTransparent(false);
        sbStatus[i] = p;
    }
    // Outside the panel's visible part.
    Soorce = new Label(FrameDownLoad, QStringLiteral("Soorce"));
    Destination = new Label(FrameDownLoad, QStringLiteral("Destination"));
    Infos = new Label(FrameDownLoad, QStringLiteral("Infos"));
    for (Label* l : {Soorce, Destination, Infos}) {
        // These labels are placed at 1400 in a section only 1220 tall, below what it shows.
        l->setTwGeometry(0, 1400, 4000, 600);
        l->hide();
    }

    model_ = std::make_unique<UpdateCheck>(UpdateCheck::Setup{
        host_.clock, host_.network, host_.memory, host_.site, host_.versionNow, host_.programFolder,
        host_.language, host_.playerName, host_.openWebPage, host_.showFolder});
    registerTimer(&model_->TimerDownload);
    registerTimer(&model_->TimerCNT);
    // Every model change rebuilds the whole view from the model's current state.
    model_->changed = [this] { showView(model_->view()); };

    LblUpdater->onClick = [this] { model_->clickUpdater(); };
    ImgUpdater->onClick = LblUpdater->onClick;
    LblShowFolder->onClick = [this] { model_->clickShowFolder(); };
    ImgSmily->onClick = [this] {
        // An empty page means there is nothing to open, and openWebPage may be unset.
        const QString page = model_->clickSmiley();
        if (!page.isEmpty() && host_.openWebPage)
            host_.openWebPage(page);
    };
    ImgCloseWndw->onClick = [this] {
        if (host_.closeClicked)
            host_.closeClicked();
    };
    // The button's face moves under the pointer; elsewhere it rests and the close picture is plain.
    auto overButton = [this](const MouseInfo&) { pointerOverButton(true); };
    LblUpdater->onMouseMove = overButton;
    ImgUpdater->onMouseMove = overButton;
    auto elsewhere = [this](const MouseInfo&) {
        ImgCloseWndw->setLibraryPicture(QStringLiteral("ImgXoutA"));
        pointerOverButton(false);
    };
    // Moving over any of these background controls restores the plain close picture and ends the
    // button hover.
    for (Control* c : std::initializer_list<Control*>{FrameUpdate, ImgBack, LblCIV, LblADV, LabelX1, LabelX2,
                                                      LabelX3, LabelX6, FrameDownLoad, ImgBack1})
        c->onMouseMove = elsewhere;
    ImgCloseWndw->onMouseMove = [this](const MouseInfo&) {
        ImgCloseWndw->setLibraryPicture(QStringLiteral("ImgXoutB"));
    };
}

FrmUpdate::~FrmUpdate() = default;

void FrmUpdate::pointerOverButton(bool over)
{
    // The animation starts when the pointer arrives and stops when it leaves, once each.
    if (over == overButton_)
        return;
    overButton_ = over;
    if (host_.hoverButton)
        host_.hoverButton(over);
}

void FrmUpdate::open(const std::optional<BoardArea>& over)
{
    // Each opening starts from the panel's own size, centred on screen. A board area, when given,
    // replaces this size and position.
    resizeTw(PanelWidth, PanelHeight);
    FrameUpdate->moveTw(0, 0);
    centreOnScreen();
    if (over) {
        // Over the board's boxes, never smaller than the panel it holds.
        const int w = std::max(over->width - 40, PanelWidth);
        const int h = std::max(over->height, PanelHeight);
        resizeTw(w, h);
        FrameUpdate->moveTw((w - PanelWidth) / 2, (h - PanelHeight) / 2);
        moveTw(roundEven(over->boardLeft + over->left + 320.0),
               roundEven(over->boardTop + over->top + 300.0));
    }
    // The download section is hidden before the model opens. Through changed, the model's first
    // view can show it again.
    FrameDownLoad->hide();
    model_->open();
    Form::setVisible(true);
    raise();
}

void FrmUpdate::applyLook(const scenery::UpdateLook& look, const QImage& boardBack, const QImage& tubeTile)
{
    ImgCloseWndw->setLibraryPicture(look.closePicture);
    ImgRedPyer->setLibraryPicture(look.iconPicture);
    ImgRedPyer->tag = look.iconTag;
    ImgTop->setLibraryPicture(look.titleBar);
    LblPeriodTtl->setForeColor(look.titleColour);
    for (Line* l : Lines)
        l->setColor(look.lineColour);
    ImgUpdater->setLibraryPicture(look.buttonFace);
    LblUpdater->setForeColor(look.buttonCaption);
    // The ground is the tube tile or the board background, depending on the look. A null image
    // leaves the current pictures in place.
    const QImage& ground = look.tubeBackground ? tubeTile : boardBack;
    if (!ground.isNull()) {
        const QString name = look.tubeBackground ? QStringLiteral("NPBtile") : QStringLiteral("PictureTile");
        ImgBack->setPicture(name, ground);
        ImgBack1->setPicture(name, ground);
    }
    // With no message colour in the look, the labels keep their present colours.
    if (look.messageColour) {
        for (Label* l :
             {LblCIV, LblADV, LabelX1, LabelX2, LabelX3, LabelX6, LabelEtat1, LabelEtat2, LblShowFolder})
            l->setForeColor(*look.messageColour);
    }
    ImgSmily->setLibraryPicture(look.smileyPicture);
}

void FrmUpdate::applyLanguage()
{
    model_->applyTexts();
}

void FrmUpdate::unload()
{
    model_->close();
}

void FrmUpdate::showView(const UpdateView& v)
{
    const qint16 lang = host_.language();
    setCaption(v.windowCaption);
    LblPeriodTtl->setCaption(v.LblPeriodTtl);
    ImgCloseWndw->setToolTip(pick(lang, "close", "fermer"));
    LblCIV->setCaption(v.LblCIV);
    LblADV->setCaption(v.LblADV);
    LabelX1->setCaption(v.LabelX1);
    LabelX2->setCaption(v.LabelX2);
    LabelX2->setVisible(v.LabelX2Visible);
    LabelX3->setCaption(v.LabelX3);
    LabelX3->setVisible(v.LabelX3Visible);
    LabelX6->setCaption(v.LabelX6);
    LabelX6->setVisible(v.LabelX6Visible);
    // The smiley's tooltip is cleared whenever its message line is hidden.
    ImgSmily->setToolTip(v.LabelX6Visible ? v.ImgSmilyTooltip : QString());
    // In French the smiley sits 40 twips further left.
    ImgSmily->moveTw(lang == French ? 2140 : 2180, 2700);
    LblUpdater->setCaption(v.LblUpdater);
    LblUpdater->setToolTip(v.LblUpdaterTooltip);
    LblUpdater->setEnabled(v.LblUpdaterEnabled);
    // The button face is enabled and disabled together with its caption, so neither part can be
    // clicked alone.
    ImgUpdater->setEnabled(v.LblUpdaterEnabled);
    LblVerNow->setCaption(v.LblVerNow);
    LblVerWhat->setCaption(v.LblVerWhat);
    lblTotSize->setCaption(QString::number(v.lblTotSize));

    FrameDownLoad->setVisible(v.FrameDownLoadVisible);
    LabelEtat1->setCaption(v.LabelEtat1);
    LabelEtat2->setCaption(v.LabelEtat2);
    LblShowFolder->setCaption(v.LblShowFolder);
    LblShowFolder->setVisible(v.LblShowFolderVisible);
    ProgressBar->tag = QString::number(v.ProgressBar);
    // The percentage is kept in the bar's tag as text, and the fill takes that share of the bar's
    // width. For 37 percent, 4320 × 37 / 100 = 1598 after integer division.
    ProgressFill->setTwGeometry(0, 0, ProgressBar->twWidth() * v.ProgressBar / 100, ProgressBar->twHeight());
    for (int i = 0; i < 4; ++i)
        sbStatus[i]->setCaption(v.sbStatus[i]);
    Soorce->setCaption(v.Soorce);
    Destination->setCaption(v.Destination);
    Infos->setCaption(v.Infos);
    for (Label* l : {Soorce, Destination})
        l->setEnabled(!v.fieldsLocked);
}

} // namespace tz
