// The left panel: its controls at their design places, its lines, the name box, the music switch,
// the buttons' pointer feedback and its captions in the language chosen.
#include "app/LeftPanel.h"

#include "app/Building.h"
#include "app/Form1.h"
#include "app/Game.h"
#include "app/core/Captions.h"
#include "platform/Texts.h"
#include "platform/Twips.h"
#include "platform/ui/Inputs.h"
#include "platform/ui/Shape.h"

#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>

namespace tz
{

using namespace building;

// An exact match with either language's prompt, so a name typed the same as a prompt counts as no
// name.
bool isNamePrompt(const QString& text)
{
    return text == QLatin1String("Put Your Name Here") || text == QLatin1String("Votre Nom Va Ici");
}

LeftPanel::LeftPanel(Game& game, Form1& window, Panel* host) : game_(game), window_(window)
{
    // Runs first because the handlers below are attached to controls that build makes.
    build(host);
    LblMusic->onClick = [this] { musicClicked(); };
    TxtNamePlyr->onChange = [this] { nameChanged(); };
    TxtNamePlyr->onLeave = [this] { nameLeft(); };
    wireHover();
    wireScores();
}

void LeftPanel::build(Panel* p)
{
    Shape2left = roundedBackground(p, QStringLiteral("Shape2left"), 100, 2310);
    LabelBckColor = label(p, QStringLiteral("LabelBckColor"), 200, 2500, 2140, 3060);
    ShapeLeft = panelBorder(p, QStringLiteral("ShapeLeft"), 2500);

    LblTazzle = label(p, QStringLiteral("LblTazzle"), 200, 250, 2100, 480, 20, true);
    LblTazzle2 = label(p, QStringLiteral("LblTazzle2"), 200, 730, 2100, 260, 9, false);
    Lblevel = label(p, QStringLiteral("Lblevel"), 200, 1040, 2100, 300, 11, true);
    for (Label* c : {LblTazzle, LblTazzle2, Lblevel}) {
        c->setAlign(Label::Align::Center);
        c->setForeColor(TitleBlue);
    }
    Lblnewpts = label(p, QStringLiteral("Lblnewpts"), 200, 1400, 980, 420, 7);
    LblPoints = label(p, QStringLiteral("LblPoints"), 1250, 1420, 1050, 320, 12, true);
    LblPoints->setCaption(QStringLiteral("0"));
    LblPoints->setAlign(Label::Align::Right);
    Lblmisses = label(p, QStringLiteral("Lblmisses"), 200, 1880, 1000, 240);
    LblStrikes = label(p, QStringLiteral("LblStrikes"), 1300, 1880, 1000, 240);
    LblHazard = label(p, QStringLiteral("LblHazard"), 200, 2140, 1000, 240);
    LblGrade = label(p, QStringLiteral("LblGrade"), 1300, 2140, 1000, 240);
    // Label2 is a control array holding only index 0.
    Label2 = {label(p, QStringLiteral("Label2(0)"), 200, 2400, 1000, 240, 8.25, true)};
    for (Label* c : {Lblnewpts, LblPoints, Lblmisses, LblStrikes, LblHazard, LblGrade, Label2[0]})
        c->setForeColor(TitleBlue);

    TxtNamePlyr = new TextBox(p, QStringLiteral("TxtNamePlyr"), 20);
    TxtNamePlyr->setTwGeometry(160, 2640, 2180, 300);
    // The box and the label share one place, and at most one of them is shown: the box while
    // typing, the label otherwise.
    TxtNamePlyr->hide();
    LblNamePlyr = label(p, QStringLiteral("LblNamePlyr"), 160, 2640, 2180, 300, 9, true);
    LblNamePlyr->setAlign(Label::Align::Center);
    LblNamePlyr->setForeColor(TitleBlue);

    LblBegin =
        button(p, QStringLiteral("LblBegin"), QStringLiteral("ImgBegin"), ImgBegin, 560, 3020, 1380, 420);
    ImgBegin->setLibraryPicture(QStringLiteral("Form1.ImgLtsPlay"));
    LblBegin->setFontSpec(QStringLiteral("Arial"), 10, true);
    LblBegin->setForeColor(Qt::white);
    LblCongrats = label(p, QStringLiteral("LblCongrats"), 200, 3510, 2100, 1100, 8.25, true);
    LblCongrats->setAlign(Label::Align::Center);
    LblCongrats->setForeColor(NoticeBlue);

    LblSaver =
        button(p, QStringLiteral("LblSaver"), QStringLiteral("ImgSaver"), ImgSaver, 850, 4680, 800, 330);
    LblInstruct = button(p, QStringLiteral("LblInstruct"), QStringLiteral("ImgInstruct"), ImgInstruct, 160,
                         5010, 780, 330);
    LblQuit = button(p, QStringLiteral("LblQuit"), QStringLiteral("ImgQuit"), ImgQuit, 990, 5010, 540, 330);
    LblShowOptions = button(p, QStringLiteral("LblShowOptions"), QStringLiteral("ImgShowOptions"),
                            ImgShowOptions, 1560, 5010, 800, 330);
    LblMusic =
        button(p, QStringLiteral("LblMusic"), QStringLiteral("ImgMusic"), ImgMusic, 440, 5340, 800, 330);
    LblHighScores = button(p, QStringLiteral("LblHighScores"), QStringLiteral("ImgHighScores"), ImgHighScores,
                           1290, 5340, 800, 330);

    // The scheme holders: the current button picture and text colour of the window.
    ImgBtnChoice = image(p, QStringLiteral("ImgBtnChoice"), 0, 0, 10, 10, QStringLiteral("ImgWhtbig"));
    ImgBtnChoice->hide();
    LblColorChoice = label(p, QStringLiteral("LblColorChoice"), 0, 0, 10, 10);
    LblColorChoice->setBackColor(TitleBlue);
    LblColorChoice->hide();
    // "DO" marks the scheme holders as not dressed yet; schemeUndressed tests for it.
    LblColorChoice->tag = QStringLiteral("DO");
}

MainWindowState& LeftPanel::state()
{
    return game_.state.mainWindow;
}

Label* LeftPanel::line(Line l) const
{
    switch (l) {
    case Line::GameName:
        return LblTazzle;
    case Line::GameState:
        return LblTazzle2;
    case Line::Level:
        return Lblevel;
    case Line::NewPoints:
        return Lblnewpts;
    case Line::Points:
        return LblPoints;
    case Line::Misses:
        return Lblmisses;
    case Line::Strikes:
        return LblStrikes;
    case Line::Hazard:
        return LblHazard;
    case Line::Grade:
        return LblGrade;
    case Line::Congrats:
        // Congrats falls through to LblCongrats after the switch, so every Line gives a label and
        // callers need no null check.
        break;
    }
    return LblCongrats;
}

void LeftPanel::show(Line l, const QString& caption)
{
    line(l)->setCaption(caption);
}

void LeftPanel::setTip(Line l, const QString& tip)
{
    line(l)->setToolTip(tip);
}

void LeftPanel::showCongrats(bool visible)
{
    LblCongrats->setVisible(visible);
}

void LeftPanel::showLevelRunning(bool running)
{
    // The tag is empty while a level runs and "done" otherwise.
    LblCongrats->tag = running ? QString() : QStringLiteral("done");
}

QColor LeftPanel::pointsColour() const
{
    return LblPoints->foreColor();
}

void LeftPanel::fitHazardRow()
{
    // "Perdu 128 Points" beside "Besoin 500 pts": the grade keeps to the right edge of the score
    // column.
    constexpr int RowLeft = 200, RowRight = 2300, Gap = 60, GradeMinWidth = 1000;
    constexpr double TypeSize = 8.25, SmallestType = 6.0;
    Label* grade = LblGrade;
    Label* hazard = LblHazard;
    // Grade width in twips is the caption's pixel width plus 2, with a minimum of 1000. For
    // example, a grade text of 1400 twips puts the grade at 900..2300 and leaves the hazard 2300 -
    // 1400 - 60 - 200 = 640 twips.
    const int gradeText = pxToTwips(QFontMetrics(grade->font()).horizontalAdvance(grade->caption()) + 2);
    const int gradeWidth = std::max(GradeMinWidth, gradeText);
    grade->setAlign(Label::Align::Right);
    grade->setTwGeometry(RowRight - gradeWidth, grade->twTop(), gradeWidth, grade->twHeight());
    const int room = RowRight - gradeWidth - Gap - RowLeft;
    hazard->setTwGeometry(RowLeft, hazard->twTop(), room, hazard->twHeight());
    QFont type = hazard->font();
    // The type starts from the design size on each call, so a shorter caption can grow back after
    // an earlier shrink.
    double size = TypeSize;
    type.setPointSizeF(size);
    // The type shrinks in 0.25 pt steps until the caption fits or reaches 6 pt, at most nine steps
    // from 8.25. At 6 pt the text may still overflow its room.
    while (size > SmallestType &&
           pxToTwips(QFontMetrics(type).horizontalAdvance(hazard->caption()) + 2) > room) {
        size -= 0.25;
        type.setPointSizeF(size);
    }
    hazard->setFont(type);
}

QString LeftPanel::typedName() const
{
    // The raw text, not trimmed, unlike namePromptShown.
    return TxtNamePlyr->text();
}

bool LeftPanel::namePromptShown() const
{
    // Trimmed, so a name of only spaces still counts as no name.
    const QString name = TxtNamePlyr->text().trimmed();
    return name.isEmpty() || isNamePrompt(name);
}

void LeftPanel::askForName()
{
    LblNamePlyr->hide();
    TxtNamePlyr->show();
    TxtNamePlyr->editor()->setFocus();
    // Selecting all lets the first key typed replace the prompt.
    TxtNamePlyr->editor()->selectAll();
}

void LeftPanel::placeName()
{
    TxtNamePlyr->moveTw(160, 2640);
    LblNamePlyr->moveTw(160, 2640);
}

void LeftPanel::nameChanged()
{
    // Every edit is stored as the player's name at once and mirrored on the label.
    game_.state.PlayerName = TxtNamePlyr->text();
    LblNamePlyr->setCaption(TxtNamePlyr->text());
}

void LeftPanel::nameLeft()
{
    // Leaving with no real name keeps the box shown, selected and focused. A typed name instead
    // hides the box in favour of its label.
    if (namePromptShown()) {
        TxtNamePlyr->editor()->selectAll();
        TxtNamePlyr->show();
        TxtNamePlyr->editor()->setFocus();
        return;
    }
    TxtNamePlyr->hide();
    LblNamePlyr->show();
}

void LeftPanel::onQuit(std::function<void()> clicked)
{
    LblQuit->onClick = std::move(clicked);
}

void LeftPanel::onShowOptions(std::function<void()> clicked)
{
    LblShowOptions->onClick = std::move(clicked);
}

void LeftPanel::onNameLabel(std::function<void()> clicked)
{
    LblNamePlyr->onClick = std::move(clicked);
}

void LeftPanel::setQuitTip(const QString& tip)
{
    LblQuit->setToolTip(tip);
}

void LeftPanel::pointAtQuit()
{
    LblQuit->setBold(true);
}

void LeftPanel::plainQuit()
{
    LblQuit->setBold(false);
}

void LeftPanel::musicClicked()
{
    // The current tooltip carries the music state. The sound board takes it and returns the new
    // tooltip, and the music setting is read back from that. The switch's tip is then refreshed
    // from the new state.
    LblMusic->setBold(false);
    const qint16 lang = game_.state.LanguageFlag;
    state().music = MainWindowState::musicFromTooltip(
        game_.sound().musicSwitchClicked(state().musicTooltip(lang), lang, MusicContext::Tazzle));
    showMusicSwitch();
}

void LeftPanel::showMusicSwitch()
{
    LblMusic->setToolTip(state().musicTooltip(game_.state.LanguageFlag));
}

QColor LeftPanel::schemeTextColour() const
{
    // The scheme's text colour is kept as the holder label's back colour, and its hint colour as
    // the fore colour.
    return LblColorChoice->backColor();
}

QColor LeftPanel::schemeHintColour() const
{
    return LblColorChoice->foreColor();
}

bool LeftPanel::schemeUndressed() const
{
    return LblColorChoice->tag == QLatin1String("DO");
}

void LeftPanel::plainButtons(std::initializer_list<Label*> except)
{
    // Unbolds the six buttons except the ones listed; with an empty list, all six.
    for (Label* b : {LblQuit, LblSaver, LblMusic, LblInstruct, LblHighScores, LblShowOptions}) {
        if (std::find(except.begin(), except.end(), b) == except.end())
            b->setBold(false);
    }
}

void LeftPanel::wireHover()
{
    const auto stopButtonAnimation = [this] { game_.parts().buttonAnimation().stop(); };
    for (Label* b : {LblQuit, LblSaver, LblMusic, LblInstruct, LblHighScores, LblShowOptions}) {
        alsoOnMove(b, [this, b] {
            // The button under the pointer goes bold and every other one plain, so at most one of
            // the six stays bold even if a leave event is missed.
            b->setBold(true);
            plainButtons({b});
        });
        alsoOnLeave(b, [b] { b->setBold(false); });
    }
    // The panel's background: a typed name goes from the box to its label.
    alsoOnMove(LabelBckColor, [this, stopButtonAnimation] {
        // Moving over the background clears all hover boldness and stops any face animation. It
        // also closes the name box once it holds a real name.
        plainButtons();
        stopButtonAnimation();
        const QString name = TxtNamePlyr->text();
        if (TxtNamePlyr->shown() && !name.isEmpty() && !isNamePrompt(name)) {
            TxtNamePlyr->hide();
            LblNamePlyr->show();
        }
    });
    // Hovering Begin starts the face animation for the target "TazzleNow".
    alsoOnMove(LblBegin, [this] { game_.parts().buttonAnimation().start(QStringLiteral("TazzleNow")); });
    alsoOnMove(LblCongrats, stopButtonAnimation);
    // Moving away from Begin stops the faces and puts the resting one back.
    alsoOnLeave(LblBegin, stopButtonAnimation);
}

void LeftPanel::applyLanguage(qint16 lang)
{
    // French takes the wider new-points line: 1120 instead of 980 twips.
    Lblnewpts->setTwWidth(lang == French ? 1120 : 980);
    const GameTitle title = gameTitle(state().activeGameTag(), lang);
    LblTazzle->setCaption(title.title);
    LblTazzle2->setCaption(title.subtitle);

    // Once PLAY was pressed this run and a name is known, the label shows that name with no tips.
    // Otherwise the language's prompt fills the box, the label and both tips.
    if (state().playPressedThisRun && !game_.state.PlayerName.isEmpty()) {
        TxtNamePlyr->setText(game_.state.PlayerName);
        LblNamePlyr->setCaption(game_.state.PlayerName);
        TxtNamePlyr->setToolTip({});
        LblNamePlyr->setToolTip({});
        TxtNamePlyr->hide();
        LblNamePlyr->show();
    } else {
        const QString prompt = pick(lang, "Put Your Name Here", "Votre Nom Va Ici");
        TxtNamePlyr->editor()->setText(prompt);
        LblNamePlyr->setCaption(prompt);
        TxtNamePlyr->setToolTip(prompt);
        LblNamePlyr->setToolTip(prompt);
    }
    showSaveCaption();
}

} // namespace tz
