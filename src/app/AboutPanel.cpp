/*
 * Builds the about panel's controls into the window and runs its two links and its hiding. Moving
 * over a link lights it blue and turns the other grey. Moving over any other control of the panel,
 * leaving a link or clicking one turns both grey through linksLeft, which also runs any hide that
 * holdWhileAimedAt has held back. hideOnTimeOrClick sends the hide timer's tick, and clicks on the
 * panel or its window, to the same timeUp. presentAboutWindow shows the window and starts the
 * 5-second timer. The remaining methods restyle the controls already built.
 */
#include "app/AboutPanel.h"

#include "app/Building.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/Texts.h"
#include "platform/ui/Ask.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Shape.h"
#include "update/core/UpdateSite.h"

#include <QUrl>

#include <utility>

namespace tz
{

using building::TitleBlue;

namespace
{
// The links' captions: grey, blue under the pointer.
const QColor AboutLinkGrey = fromBgr(0x808080);
const QColor AboutLinkBlue = fromBgr(0xFF0000);
} // namespace

AboutPanel::AboutPanel(QWidget* window, Ask& ask)
{
    FrameAbout = new Panel(window, QStringLiteral("FrameAbout"));
    // Twips, as every geometry here; the white back is replaced when setColours runs.
    FrameAbout->setTwGeometry(200, 200, 2960, 3220);
    FrameAbout->setBackColor(Qt::white);

    ImgFrameAboutBckpic = new Image(FrameAbout, QStringLiteral("ImgFrameAboutBckpic"));
    ImgFrameAboutBckpic->setTwGeometry(0, 0, 2960, 3220);
    ImgFrameAboutBckpic->setLibraryPicture(QStringLiteral("Form2.ImgFrameAboutBckpic"));

    ImgNow = new Image(FrameAbout, QStringLiteral("ImgNow"));
    // The negative left is a layout place: applyFirstTimeLayout adds 160 to it, so the picture
    // lands at (0, 280).
    ImgNow->setTwGeometry(-160, 120, 3000, 2940);
    ImgNow->setLibraryPicture(QStringLiteral("Form2.ImgNow"));
    ImgNow->setPictureOpacity(0.22); // a watermark behind the panel's texts

    ImgAbtTop = new Image(FrameAbout, QStringLiteral("ImgAbtTop"));
    ImgAbtTop->setTwGeometry(100, 160, 2760, 300);
    ImgAbtTop->setLibraryPicture(QStringLiteral("Form2.ImgAbtTop"));

    // Every text label is made through this helper: a horizontally centred label on FrameAbout,
    // returned so each caller can set its own font and colour.
    auto centred = [this](const char* name, int l, int t, int w, int h) {
        auto* lbl = new Label(FrameAbout, QString::fromLatin1(name));
        lbl->setTwGeometry(l, t, w, h);
        lbl->setAlign(Label::Align::Center);
        return lbl;
    };
    // Layout places; the panel's first showing moves them 160 twips right and down.
    Label30 = centred("Label30", -60, 340, 2600, 300);
    Label30->setFontSpec(QStringLiteral("Arial"), 12, true);
    Label30->setForeColor(TitleBlue);

    LblVersionQ = centred("LblVersionQ", -60, 660, 2600, 260);
    LblVersionQ->setFontSpec(QStringLiteral("Arial"), 9);
    LblVersionQ->setForeColor(TitleBlue);

    ImgUpdater = new Image(FrameAbout, QStringLiteral("ImgUpdater"));
    ImgUpdater->setTwGeometry(160, 1020, 2160, 360);
    ImgUpdater->setLibraryPicture(QStringLiteral("Form2.ImgUpdater"));
    // The link label covers exactly the rectangle of ImgUpdater. It is made after the picture, so
    // as the later child it sits above it and takes the pointer.
    LabelGetVer = centred("LabelGetVer", 160, 1020, 2160, 360);
    LabelGetVer->setVCenter(true);

    ImgUpdater2 = new Image(FrameAbout, QStringLiteral("ImgUpdater2"));
    ImgUpdater2->setTwGeometry(160, 1480, 2160, 360);
    ImgUpdater2->setLibraryPicture(QStringLiteral("Form2.ImgUpdater2"));
    LblWebsitehome = centred("LblWebsitehome", 160, 1480, 2160, 360);
    LblWebsitehome->setVCenter(true);
    // The caption shows only the host part of the maker page's address; a click opens the whole
    // address.
    LblWebsitehome->setCaption(QUrl(UpdateSite::built().makerPage).host());
    LblWebsitehome->setCursor(Qt::PointingHandCursor);

    Label33 = centred("Label33", -60, 2090, 2600, 420);
    Label33->setFontSpec(QStringLiteral("Times New Roman"), 18, true);
    Label33->setForeColor(TitleBlue);
    LblOVXyear = centred("LblOVXyear", -60, 2520, 2600, 240);
    LblOVXyear->setCaption(QStringLiteral("© 2026"));
    LblOVXyear->setForeColor(TitleBlue);

    // Both links start grey with the same font, and get the hover handlers that make at most one
    // of them blue.
    for (Label* link : {LabelGetVer, LblWebsitehome}) {
        link->setFontSpec(QStringLiteral("Arial"), 8.25, true);
        link->setForeColor(AboutLinkGrey);
        hookLink(link);
    }
    // Anywhere else on the panel the links turn grey again.
    for (Control* c :
         std::initializer_list<Control*>{FrameAbout, ImgFrameAboutBckpic, ImgNow, ImgAbtTop, Label30,
                                         LblVersionQ, Label33, LblOVXyear, ImgUpdater, ImgUpdater2}) {
        // The click handler reads onPanelClick_ at click time. Until hideOnTimeOrClick sets it, a
        // click here does nothing, which is how the splash ignores clicks.
        c->onMouseMove = [this](const MouseInfo&) { linksLeft(); };
        c->onClick = [this] {
            if (onPanelClick_)
                onPanelClick_();
        };
    }
    // The link greys itself before onGetVersion runs; linksLeft then runs any held hide after the
    // callback.
    LabelGetVer->onClick = [this] {
        LabelGetVer->setForeColor(AboutLinkGrey);
        if (onGetVersion)
            onGetVersion();
        linksLeft();
    };
    // ask is kept by reference in this handler, so it must outlive the panel.
    LblWebsitehome->onClick = [this, &ask] {
        LblWebsitehome->setForeColor(AboutLinkGrey);
        ask.openWebPage(UpdateSite::built().makerPage);
        linksLeft();
    };

    Line1_1 = new Line(FrameAbout, QStringLiteral("Line1(1)"));
    // Only the starting ends; setColours moves both lines' ends to its lineEndY.
    Line1_1->setEnds(2880, 300, 2880, 3160);
    Line1_2 = new Line(FrameAbout, QStringLiteral("Line1(2)"));
    Line1_2->setEnds(-120, 3160, 3360, 3160);
}

void AboutPanel::hookLink(Label* link)
{
    // Each move over a link sets both colours at once, so exactly one link is blue.
    // holdWhileAimedAt reads that blue as "the pointer is on a link".
    link->onMouseMove = [this, link](const MouseInfo&) {
        LabelGetVer->setForeColor(link == LabelGetVer ? AboutLinkBlue : AboutLinkGrey);
        LblWebsitehome->setForeColor(link == LblWebsitehome ? AboutLinkBlue : AboutLinkGrey);
    };
    link->onMouseLeave = [this] { linksLeft(); };
}

void AboutPanel::linksLeft()
{
    LabelGetVer->setForeColor(AboutLinkGrey);
    LblWebsitehome->setForeColor(AboutLinkGrey);
    // std::exchange empties heldHide_ before the call, so a held hide runs at most once, even if
    // running it leads back here.
    if (auto hide = std::exchange(heldHide_, nullptr))
        hide();
}

bool AboutPanel::holdWhileAimedAt(std::function<void()> hide)
{
    // A lit link is the one under the pointer.
    const bool aimed = FrameAbout->shown() && (LabelGetVer->foreColor() == AboutLinkBlue ||
                                               LblWebsitehome->foreColor() == AboutLinkBlue);
    // A hide is kept only when aimed is true. Any other call, including presentAboutWindow's call
    // with nullptr, drops an earlier held hide; when false is returned the caller hides at once.
    heldHide_ = aimed ? std::move(hide) : nullptr;
    return aimed;
}

void AboutPanel::hideOnTimeOrClick(Form& window, Timer& hideTimer, std::function<void()> timeUp)
{
    // A tick calls timeUp straight away; only clicks go through the enabled check below.
    hideTimer.onTick = timeUp;
    // A click hides early only while the timer runs, so a panel shown without the timer stays.
    // hideTimer is captured by reference and must outlive the panel.
    auto early = [&hideTimer, timeUp] {
        if (hideTimer.enabled())
            timeUp();
    };
    onPanelClick_ = early;
    // Clicks on the window's margin count only while the panel is shown; otherwise the window's
    // clicks are ignored here.
    window.onClick = [this, early] {
        if (FrameAbout->shown())
            early();
    };
}

void AboutPanel::applyFirstTimeLayout(QString& doneMark)
{
    // The mark makes the shift happen once: a second call with "done" returns at once.
    if (doneMark == QLatin1String("done"))
        return;
    // Each listed control moves relative to where it stands. For example, Label30 goes from (-60,
    // 340) to (100, 500).
    for (Control* c :
         std::initializer_list<Control*>{Label30, LblVersionQ, ImgUpdater, LabelGetVer, ImgUpdater2,
                                         LblWebsitehome, Label33, LblOVXyear, ImgNow})
        c->moveTw(c->twLeft() + 160, c->twTop() + 160);
    // ImgAbtTop is set to an absolute place rather than shifted, so it ends at (100, 160) whatever
    // its place was before.
    ImgAbtTop->moveTw(100, 160);
    doneMark = QStringLiteral("done");
}

void AboutPanel::setColours(const QColor& back, const QColor& lines, int lineEndY)
{
    FrameAbout->setBackColor(back);
    // Both lines end at lineEndY. With 3120 over a board, the vertical line runs from y 300 to
    // 3120 and the horizontal one lies at y 3120.
    Line1_1->setEnds(2880, 300, 2880, lineEndY);
    Line1_2->setEnds(-120, lineEndY, 3360, lineEndY);
    Line1_1->setColor(lines);
    Line1_2->setColor(lines);
}

void AboutPanel::showWhiteBar()
{
    // When the library has no "ImgBarWht1", the bar falls back to the panel's own top picture.
    if (!ImgAbtTop->setLibraryPicture(QStringLiteral("ImgBarWht1")))
        ImgAbtTop->setLibraryPicture(QStringLiteral("Form2.ImgAbtTop"));
}

void AboutPanel::applyLanguage(qint16 languageFlag, const QString& version)
{
    // pick takes the English text or the French one according to languageFlag.
    Label30->setCaption(pick(languageFlag, "About  Tazzlepack", "Tazzlepack"));
    Label33->setCaption(QStringLiteral("Orvanto"));
    LabelGetVer->setCaption(pick(languageFlag, "Verify Recent Version", "Voir Version Récente"));
    LblWebsitehome->setToolTip(
        pick(languageFlag, "more great software here", "encore plus de logiciels ici"));
    // The version is joined after "Version" and two spaces, with no translation.
    LblVersionQ->setCaption(QStringLiteral("Version  ") + version);
}

void presentAboutWindow(Form& window, AboutPanel& panel, Timer& hideTimer)
{
    // A panel shown afresh starts its own 5 seconds: a hide held for an earlier showing is dropped.
    panel.holdWhileAimedAt(nullptr);
    window.show();
    window.setEnabled(true);
    window.raise();
    if (!hideTimer.enabled()) {
        // 5000 ms. The interval and start are set only for a timer that is not running, so an open
        // panel keeps its running deadline.
        hideTimer.setInterval(5000);
        hideTimer.start();
    }
}

} // namespace tz
