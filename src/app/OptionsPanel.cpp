// The options panel: its controls at their design places, the difficulty choice, the About button,
// the pointer feedback of its captions and the level list in the language chosen.
#include "app/OptionsPanel.h"

#include "app/Building.h"
#include "app/Form1.h"
#include "app/Form2.h"
#include "app/FrmPeriod.h"
#include "app/Game.h"
#include "app/core/Captions.h"
#include "platform/Texts.h"
#include "platform/ui/Inputs.h"
#include "platform/ui/Shape.h"

#include <QComboBox>

namespace tz
{

using namespace building;

OptionsPanel::OptionsPanel(Game& game, Form1& window, Panel* host) : game_(game), window_(window)
{
    // build() has to create every control before the click handlers and the hover wiring below
    // capture them. About (LblPix[0]) drops its bold and opens Form2 from the main board.
    build(host);
    LblDifficulty[0]->onClick = [this] { difficultyClicked(0); };
    LblDifficulty[1]->onClick = [this] { difficultyClicked(1); };
    LblPix[0]->onClick = [this] {
        LblPix[0]->setBold(false);
        game_.window<Form2>()->showFromMainBoard();
    };
    wireHover();
}

void OptionsPanel::build(Panel* p)
{
    // Positions and sizes are in the Tw units the building helpers take, and each number is the
    // control's design place.
    Shape2right = roundedBackground(p, QStringLiteral("Shape2right"), 110, 1980);
    LabelBckColor2 = label(p, QStringLiteral("LabelBckColor2"), 180, 240, 1820, 5300);
    ShapeRight = panelBorder(p, QStringLiteral("ShapeRight"), 2170);
    ImgHideOptions =
        image(p, QStringLiteral("ImgHideOptions"), 1900, 40, 195, 195, QStringLiteral("ImgXoutA"));

    // The game buttons stand on faces of their own, which the scenery dresses with the others.
    LblPlayTazzle = button(p, QStringLiteral("LblPlayTazzle"), QStringLiteral("ImgPlayTazzle"), ImgPlayTazzle,
                           250, 330, 1700, 280, 10, true);
    LblPlayTazzle->tag = QStringLiteral("Tazzle");
    LblPlayPairs = button(p, QStringLiteral("LblPlayPairs"), QStringLiteral("ImgPlayPairs"), ImgPlayPairs,
                          250, 650, 1700, 280, 10, true);
    LblPlayPuzz = button(p, QStringLiteral("LblPlayPuzz"), QStringLiteral("ImgPlayPuzz"), ImgPlayPuzz, 250,
                         970, 1700, 280, 10, true);
    FrameChxLevel = panel(p, QStringLiteral("FrameChxLevel"), 200, 1320, 1800, 320, Qt::white);
    FrameChxLevel->setTransparent(true);
    FrameChxLevel->tag = QStringLiteral("EASY");
    LblDifficulty = {label(FrameChxLevel, QStringLiteral("LblDifficulty(0)"), 50, 20, 800, 280, 9, true),
                     label(FrameChxLevel, QStringLiteral("LblDifficulty(1)"), 900, 20, 850, 280, 9)};
    LblChxLevel = label(p, QStringLiteral("LblChxLevel"), 280, 1760, 1650, 240);
    Combo1 = new ComboBox(p, QStringLiteral("Combo1"));
    Combo1->setTwGeometry(280, 2020, 1650, 315);
    Combo1->box()->setFont(QFont(QStringLiteral("Arial"), 7));
    LabelBxsize = label(p, QStringLiteral("LabelBxsize"), 280, 2400, 1650, 220);
    // Index 0 is the largest box (480) at the right, and index 2 the smallest (360) at the left.
    // Their tops step down by 60, so all bottoms end at 3100: 2620+480, 2680+420 and 2740+360.
    ImgBxsize = {image(p, QStringLiteral("ImgBxsize(0)"), 1400, 2620, 480, 480, QStringLiteral("ImgSqBlu1")),
                 image(p, QStringLiteral("ImgBxsize(1)"), 840, 2680, 420, 420, QStringLiteral("ImgSqBlu1")),
                 image(p, QStringLiteral("ImgBxsize(2)"), 380, 2740, 360, 360, QStringLiteral("ImgSqBlu1"))};
    // The size marker starts at box 2's top and stays hidden until placeSizeMarker shows it.
    LabelBxsizex = label(p, QStringLiteral("LabelBxsizex"), 390, 2740, 150, 220, 9, true);
    LabelBxsizex->hide();
    LblTouch = label(p, QStringLiteral("LblTouch"), 280, 3230, 900, 240);
    LblTouching = {label(p, QStringLiteral("LblTouching(0)"), 1150, 3230, 380, 240, 8.25, true),
                   label(p, QStringLiteral("LblTouching(1)"), 1560, 3230, 380, 240)};
    LblNoAllow = label(p, QStringLiteral("LblNoAllow"), 200, 3530, 1800, 440, 8.25, true);
    LblNoAllow->setAlign(Label::Align::Center);
    LblNoAllow->setForeColor(NoticeBlue);
    LblNoAllow->hide();
    // All eleven labels take TitleBlue; all but the marker and the three touching labels are also
    // centred.
    for (Label* c : {LblPlayTazzle, LblPlayPairs, LblPlayPuzz, LblDifficulty[0], LblDifficulty[1],
                     LblChxLevel, LabelBxsize, LabelBxsizex, LblTouch, LblTouching[0], LblTouching[1]}) {
        c->setForeColor(TitleBlue);
        if (c != LabelBxsizex && c != LblTouch && c != LblTouching[0] && c != LblTouching[1])
            c->setAlign(Label::Align::Center);
    }
    LblPlayTazzle->setUnderline(true);

    // The four scenery buttons take the panel's whole width: their captions are the longest.
    LblSetColor = button(p, QStringLiteral("LblSetColor"), QStringLiteral("ImgSetColor"), ImgSetColor, 120,
                         4000, 970, 330);
    LblBoardColor = button(p, QStringLiteral("LblBoardColor"), QStringLiteral("ImgBoardColor"), ImgBoardColor,
                           1110, 4000, 970, 330);
    LblImageBacks = button(p, QStringLiteral("LblImageBacks"), QStringLiteral("ImgBckbtn"), ImgBckbtn, 120,
                           4440, 970, 330);
    LblBoardBorder = button(p, QStringLiteral("LblBoardBorder"), QStringLiteral("ImgBoardBorder"),
                            ImgBoardBorder, 1110, 4440, 970, 330);
    LblPix = {
        button(p, QStringLiteral("LblPix(0)"), QStringLiteral("ImgAboutPix"), ImgAboutPix, 500, 5370, 1200,
               330),
        button(p, QStringLiteral("LblPix(1)"), QStringLiteral("ImgPix1"), ImgPix1, 150, 5000, 900, 330),
        button(p, QStringLiteral("LblPix(2)"), QStringLiteral("ImgPix2"), ImgPix2, 1120, 5000, 900, 330)};
    // The set buttons' captions sit where the window places them, centred over their pictures.
    LblPix[1]->setTwGeometry(260, 5040, 680, 250);
    LblPix[2]->setTwGeometry(1230, 5040, 680, 250);
    LblPix[0]->setTwGeometry(540, 5400, 1120, 250);
    LblPix[1]->setUnderline(true);
}

MainWindowState& OptionsPanel::state()
{
    return game_.state.mainWindow;
}

// Any value other than Tazzle or Pairs, Puzzle included, falls through to the Puzzle button, so a
// label is always returned.
Label& OptionsPanel::gameButton(ActiveGame game)
{
    switch (game) {
    case ActiveGame::Tazzle:
        return *LblPlayTazzle;
    case ActiveGame::Pairs:
        return *LblPlayPairs;
    case ActiveGame::Puzzle:
        break;
    }
    return *LblPlayPuzz;
}

void OptionsPanel::underlineGame(ActiveGame game)
{
    LblPlayTazzle->setUnderline(game == ActiveGame::Tazzle);
    LblPlayPairs->setUnderline(game == ActiveGame::Pairs);
    LblPlayPuzz->setUnderline(game == ActiveGame::Puzzle);
}

void OptionsPanel::showListCaption(const QString& caption)
{
    LblChxLevel->setCaption(caption);
}

void OptionsPanel::setListTip(const QString& tip)
{
    LblChxLevel->setToolTip(tip);
    Combo1->setToolTip(tip);
}

void OptionsPanel::keepListChoice(const QString& text)
{
    // The tag and the list caption both take the text as the box holds it after setText, not the
    // argument itself.
    Combo1->setText(text);
    Combo1->tag = Combo1->text();
    LblChxLevel->setCaption(Combo1->text());
}

void OptionsPanel::onBoxSize(std::function<void(int)> clicked)
{
    // Each handler holds its own index, so clicked receives 0, 1 or 2 for the box that was hit;
    // calling this again replaces the earlier handlers.
    for (int i = 0; i < ImgBxsize.size(); ++i)
        ImgBxsize[i]->onClick = [clicked, i] { clicked(i); };
}

void OptionsPanel::onSizeMarker(std::function<void()> clicked)
{
    LabelBxsizex->onClick = std::move(clicked);
}

void OptionsPanel::placeSizeMarker(int left)
{
    // Only the left changes; the top stays at 2740, which is box 2's top.
    LabelBxsizex->moveTw(left, 2740);
    LabelBxsizex->show();
}

int OptionsPanel::sizeMarkerLeft() const
{
    return LabelBxsizex->twLeft();
}

void OptionsPanel::restSizeBoxes()
{
    // These are the positions build() gives the boxes.
    ImgBxsize[0]->moveTw(1400, 2620);
    ImgBxsize[1]->moveTw(840, 2680);
    ImgBxsize[2]->moveTw(380, 2740);
}

void OptionsPanel::onTouching(std::function<void(int)> clicked)
{
    for (int i = 0; i < LblTouching.size(); ++i)
        LblTouching[i]->onClick = [clicked, i] { clicked(i); };
}

void OptionsPanel::markTouching(bool spaced)
{
    // Exactly one of the two is bold: index 1 when spaced, index 0 otherwise.
    LblTouching[0]->setBold(!spaced);
    LblTouching[1]->setBold(spaced);
}

void OptionsPanel::onPictureSet(std::function<void(int)> clicked)
{
    // Only set buttons 1 and 2 get this handler; About keeps the one from the constructor.
    for (int i : {1, 2})
        LblPix[i]->onClick = [clicked, i] { clicked(i); };
}

void OptionsPanel::underlinePictureSet(int set)
{
    // Sets 1 and 3 underline button 1, sets 2 and 4 underline button 2, and any other value clears
    // both. For example, set 3 underlines only button 1.
    LblPix[1]->setUnderline(set == 1 || set == 3);
    LblPix[2]->setUnderline(set == 2 || set == 4);
}

void OptionsPanel::enablePictureSets(bool enabled)
{
    LblPix[1]->setEnabled(enabled);
    LblPix[2]->setEnabled(enabled);
}

void OptionsPanel::setPictureSetTips(const QString& tip)
{
    LblPix[1]->setToolTip(tip);
    LblPix[2]->setToolTip(tip);
}

bool OptionsPanel::turnPictureSetSide(int button)
{
    Label* chosen = LblPix[button];
    // The tag flips between "A" and "B", and a tag that is neither becomes "A". The result is true
    // when the new side is B.
    chosen->tag = chosen->tag == QLatin1String("A") ? QStringLiteral("B") : QStringLiteral("A");
    return chosen->tag == QLatin1String("B");
}

void OptionsPanel::onHide(std::function<void()> clicked)
{
    ImgHideOptions->onClick = std::move(clicked);
}

void OptionsPanel::putOutHideBox()
{
    // Nothing is dressed unless the FrmPeriod window exists; false is passed here, and true is
    // passed while the pointer is over the box.
    if (FrmPeriod* lib = game_.window<FrmPeriod>())
        lib->dressCloseBox(*ImgHideOptions, false);
}

void OptionsPanel::hideNoticeText()
{
    LblNoAllow->hide();
}

void OptionsPanel::showStateInTags()
{
    // These tags overwrite the "Tazzle" and "EASY" values set in build() with the state's current
    // game and difficulty tags.
    LblPlayTazzle->tag = state().activeGameTag();
    FrameChxLevel->tag = state().difficultyTag();
}

void OptionsPanel::markDifficulty(Difficulty difficulty)
{
    LblDifficulty[0]->setBold(difficulty == Difficulty::Easy);
    LblDifficulty[1]->setBold(difficulty == Difficulty::Difficult);
}

// EASY lets the player pick any level, DIFFICULT takes the levels one at a time. Both explain
// themselves on the notice line.
void OptionsPanel::difficultyClicked(int index)
{
    const qint16 lang = game_.state.LanguageFlag;
    // Order of checks: a game without difficulty gets a random-scheme notice and stops. Otherwise
    // the explanation is shown in black, and after that a level that cannot change difficulty yet
    // gets a second notice and stops.
    if (!state().difficultyApplies()) {
        window_.ShowNotice(NoticeFade::randomScheme(game_.random()),
                           pick(lang, "not available for Puzzle", "Non disponible - pour Puzzle"));
        return;
    }
    // The wide notice line gets the longer wording.
    const QString explanation =
        window_.noticeLineWide()
            ? pick(lang,
                   "EASY for playing Freestyle where you may play any level you want right away --- "
                   "DIFFICULT where "
                   "each level must be completed before moving on to the next",
                   "FACILE pour jouer simplement en choisissant n'importe quel niveau désiré à l'instant --- "
                   "DIFFICILE car chaque Niveau doit être complété avant de passer au suivant")
            : pick(lang,
                   "EASY for playing Freestyle to play any level you want right away --- DIFFICULT where "
                   "each level "
                   "must be completed before moving on",
                   "FACILE pour un jeu simple en choisissant n'importe quel niveau désiré --- DIFFICILE car "
                   "chaque "
                   "Niveau doit être complété pour continuer");
    // The short text is LblNoAllow's current caption, so only the long line carries the
    // explanation.
    window_.ShowNotice(NoticeScheme::Black, LblNoAllow->caption(), explanation);
    if (!state().difficultyCanChange()) {
        window_.ShowNotice(NoticeScheme::Black,
                           pick(lang, "Not available - level not over", "Non disponible - jeu en cours"));
        return;
    }
    if (index == 0) {
        state().difficulty = Difficulty::Easy;
        // Choosing EASY clears LblDifficulty(1)'s tag, while DIFFICULT leaves the tags alone. Both
        // paths then refresh the tags and the bold marks from the state.
        LblDifficulty[1]->tag.clear();
        window_.ShowNotice(NoticeScheme::Black, pick(lang, "EASY Setting Chosen", "Niveau FACILE Choisi"));
    } else {
        state().difficulty = Difficulty::Difficult;
        window_.ShowNotice(NoticeScheme::Black,
                           pick(lang, "DIFFICULT Setting Chosen", "Niveau DIFFICILE Choisi"));
    }
    showStateInTags();
    markDifficulty(state().difficulty);
}

void OptionsPanel::wireHover()
{
    // Hovering a game button bolds it and unbolds the other two, so at most one of the three is
    // bold; leaving any of them unbolds it.
    for (Label* g : {LblPlayTazzle, LblPlayPairs, LblPlayPuzz}) {
        alsoOnMove(g, [this, g] {
            g->setBold(true);
            for (Label* other : {LblPlayTazzle, LblPlayPairs, LblPlayPuzz}) {
                if (other != g)
                    other->setBold(false);
            }
        });
    }
    for (Label* b : {LblSetColor, LblBoardColor, LblImageBacks, LblBoardBorder})
        alsoOnMove(b, [b] { b->setBold(true); });
    for (Label* b : {LblPlayTazzle, LblPlayPairs, LblPlayPuzz, LblSetColor, LblBoardColor, LblImageBacks,
                     LblBoardBorder})
        alsoOnLeave(b, [b] { b->setBold(false); });
    // Moving over the panel's background clears every hover bold at once, including the
    // difficulty, list and About captions, which get no leave handler here.
    alsoOnMove(LabelBckColor2, [this] {
        for (Label* l : {LblPlayTazzle, LblPlayPairs, LblPlayPuzz, LblDifficulty[0], LblDifficulty[1],
                         LblChxLevel, LabelBxsize, LblTouch, LblSetColor, LblBoardColor, LblImageBacks,
                         LblBoardBorder, LblPix[0], LblPix[1], LblPix[2]})
            l->setBold(false);
    });
    alsoOnMove(ImgHideOptions, [this] {
        if (FrmPeriod* lib = game_.window<FrmPeriod>())
            lib->dressCloseBox(*ImgHideOptions, true);
    });
    alsoOnLeave(ImgHideOptions, [this] { putOutHideBox(); });
}

void OptionsPanel::applyLanguage(qint16 lang)
{
    // The list is rebuilt from scratch each time. The box is put back at its design place and
    // shown, the ten levels are added with their numbers 1..10 as item data, and the box's text is
    // then set to the prompt.
    Combo1->clear();
    Combo1->moveTw(280, 2020);
    Combo1->show();
    for (int level = 1; level <= 10; ++level)
        Combo1->addItem(boxListText(level, lang), level);
    Combo1->setText(pick(lang, "Number  of  Boxes", "Nombre de Boites"));
}

} // namespace tz
