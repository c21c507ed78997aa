// The choices around the match board: the game buttons, the box list, the name, the picture sets,
// the box sizes, touching, and showing or hiding the options panel.
#include "app/Form1.h"
#include "app/Game.h"
#include "app/LeftPanel.h"
#include "app/OptionsPanel.h"
#include "app/PlayAreaPanel.h"
#include "app/WindowFramePanel.h"
#include "match/core/Dealing.h"
#include "match/ui/MatchBoardPanel.h"
#include "platform/Texts.h"
#include "platform/ui/Inputs.h"
#include "platform/ui/Picture.h"

namespace tz
{

// Shows a one-line refusal in a notice whose colour scheme is drawn at random, with the English or
// French text picked by the language flag.
void MatchBoardPanel::refuse(const char* en, const char* fr)
{
    f_.ShowNotice(NoticeFade::randomScheme(game_.random()), pick(game_.state.LanguageFlag, en, fr));
}

// The clicked game's button stays disabled while this runs and is enabled again on both the
// refusing and the accepting path. While a level runs, nothing is chosen: the notice's second line
// depends on the active game tag (Puzzle, Tazzle, or any other tag) and on the game clicked, and
// the left panel points at Quit. Otherwise the left panel's lines and tips, the window title and
// the option captions are rewritten for the chosen game, around session_.choose.
void MatchBoardPanel::gameClicked(MatchGame game)
{
    const qint16 lang = game_.state.LanguageFlag;
    const bool pairs = game == MatchGame::Pairs;
    OptionsPanel& options = f_.options();
    Label& button = options.gameButton(pairs ? ActiveGame::Pairs : ActiveGame::Tazzle);
    button.setEnabled(false);
    if (session_.state.running) {
        const QString active = f_.ActiveGameTag();
        const char* en = nullptr;
        const char* fr = nullptr;
        if (active == QLatin1String("Puzzle")) {
            en = pairs ? "Click END to Quit this Puzzle before you begin to Play a new game of  PAIRS"
                       : "Click END to Quit this Puzzle before you begin to Play a new game of  TAZZLE";
            fr = pairs ? "Click FIN pour terminer ce Casse-Tête avant de débuter un nouveau jeu de  PAIRES"
                       : "Click FIN pour terminer ce Casse-Tête avant de débuter un nouveau jeu de  TAZZLE";
        } else if (active == QLatin1String("Tazzle")) {
            en = pairs ? "Click END to Quit this TAZZLE game before you begin to Play a new game of  PAIRS"
                       : "Click END to Quit this Level before you begin to Play a new game of  TAZZLE";
            fr = pairs ? "Click FIN pour terminer ce jeu de TAZZLE avant de débuter un nouveau jeu de  PAIRES"
                       : "Click FIN pour terminer ce niveau avant de débuter un nouveau jeu de  TAZZLE";
        } else {
            en = pairs ? "Click END to Quit this Level before you begin to Play a new game of  PAIRS"
                       : "Click END to Quit this Pairs game before you begin to Play a new game of  TAZZLE";
            fr = pairs
                     ? "Click FIN pour terminer ce niveau avant de débuter un nouveau jeu de  PAIRES"
                     : "Click FIN pour terminer ce jeu de Paires avant de débuter un nouveau jeu de  TAZZLE";
        }
        f_.ShowNotice(NoticeFade::randomScheme(game_.random()),
                      pick(lang, "Level not over - click End first", "non-terminé - click FIN avant"),
                      pick(lang, en, fr));
        f_.leftPanel().pointAtQuit();
        button.setEnabled(true);
        return;
    }
    // The Congrats line asks for a name first only when the name prompt is showing.
    LeftPanel& left = f_.leftPanel();
    using Line = LeftPanel::Line;
    const bool prompt = left.namePromptShown();
    if (pairs)
        left.show(
            Line::Congrats,
            prompt
                ? pick(lang, "Insert your Name above then click on the Begin button to play a Pairs game",
                       "Inscrire votre Nom et faites un click sur le bouton Débuter pour jouer le jeu Paires")
                : pick(lang, "Click on the Begin button above to start a game of Pairs when you are ready",
                       "Faites un click sur le bouton Débuter pour jouer le jeu Paires"));
    else
        left.show(
            Line::Congrats,
            prompt
                ? pick(lang, "Insert your Name above then click on the Begin button to play a Tazzle game",
                       "Inscrire votre Nom et faites un click sur le bouton Débuter pour jouer le jeu Tazzle")
                : pick(lang, "Click on the Begin button above to start a game of Tazzle when you are ready",
                       "Faites un click sur le bouton Débuter pour jouer le jeu Tazzle"));
    left.showCongrats(true);
    // The session's stored congrats text is emptied, so the line now holds only the invitation set
    // just above.
    session_.state.texts.congrats = {};
    // PAIRS picture sets carry the x2 tip; TAZZLE clears it.
    options.setPictureSetTips(pairs ? QStringLiteral("x2") : QString());
    left.withdrawSaveOffer();
    // The active game is stored before showStateInTags, which runs next and shows the state in the
    // tags.
    game_.state.mainWindow.activeGame = pairs ? ActiveGame::Pairs : ActiveGame::Tazzle;
    options.showStateInTags();
    session_.choose(game);
    options.showListCaption(pick(lang, "Number of Boxes", "Nombre de Boites"));
    options.setListTip(pick(lang, "# of Boxes", "# de Boites"));

    left.show(Line::Hazard,
              pairs ? pick(lang, "Points Lost", "Points Perdus") : pick(lang, "Hazards", "Risques"));
    left.setTip(Line::Hazard,
                pairs ? pick(lang, "Overall", "en Tout")
                      : pick(lang, "many Hazards ends game", "trop de Risques termine la partie"));
    left.beginButton().setToolTip(pairs ? pick(lang, "Play PAIRS", "Jouer PAIRES")
                                        : pick(lang, "Play TAZZLE", "Jouer TAZZLE"));
    left.show(Line::GameName, pairs ? pick(lang, "PAIRS", "PAIRES") : QStringLiteral("TAZZLE"));
    left.show(Line::GameState, pick(lang, "Match Game", "Jeu Assorti"));
    f_.frame().setTitle(
        pairs
            ? pick(
                  lang,
                  "Orvanto PAIRS Match Game - Find Identical Boxes on Consecutive clicks for the Most Points",
                  "Orvanto Jeu Assorti PAIRES - Trouver des Boites Identiques sur clicks Consécutifs pour "
                  "Plus de Points")
            : pick(lang,
                   "Orvanto TAZZLE Match Game - Find Similar Boxes on Consecutive clicks for the Most Points",
                   "Orvanto Jeu Assorti TAZZLE - Trouver des Boites Similaires sur clicks Consécutifs pour "
                   "Plus de Points"));
    // A CurrentLevel of 0 or below is shown as LEVEL 1.
    const int level = std::max(session_.CurrentLevel, 1);
    left.show(Line::Level, pick(lang, "LEVEL ", "NIVEAU ") + QString::number(level));
    left.show(Line::Grade, pick(lang, "Need 0 Points", "Besoin 0 pts"));
    left.setTip(Line::Grade, pick(lang, "passing grade", "pour succès"));
    left.fitHazardRow();
    textsShown_ = false;
    left.beginButton().setEnabled(true);
    f_.playEffect(QStringLiteral("ZelFrmz"));
    options.underlineGame(pairs ? ActiveGame::Pairs : ActiveGame::Tazzle);
    button.setEnabled(true);
}

// Refused while a level runs: the list's text and caption are put back from list.tag, the text of
// the last accepted choice. On Difficult the list is also put back, since the campaign sets the
// level. Otherwise a picked item sets both levels and adjusts the box size for that level. The
// EASY notice and SetUpBoard follow in every case but the running one, even when no level changed.
void MatchBoardPanel::listClicked()
{
    const qint16 lang = game_.state.LanguageFlag;
    OptionsPanel& options = f_.options();
    ComboBox& list = options.levelList();
    if (session_.state.running) {
        refuse("Not available - level not over", "Non disponible - jeu en cours");
        list.setText(list.tag);
        options.showListCaption(list.tag);
        f_.playEffect(QStringLiteral("ZelDscrd"));
        return;
    }
    // A negative index leaves the levels and the tag as they were.
    const int index = list.listIndex();
    if (game_.state.mainWindow.difficulty == Difficulty::Difficult) {
        // Each level follows the one before: the list keeps the campaign's level.
        list.setText(list.tag);
    } else if (index >= 0) {
        // The list is zero-based and the levels one-based: picking the third item (index 2) sets
        // BoardLevel and CurrentLevel to 3.
        session_.BoardLevel = session_.CurrentLevel = index + 1;
        session_.BoxSize = boxSizeForPickedLevel(session_.BoxSize, session_.BoardLevel);
        easyPickLevel_ = true;
        // The accepted text is kept in the tag so a later refusal can restore it.
        list.tag = list.itemText(index);
        options.showListCaption(list.tag);
    }
    f_.ShowNotice(
        NoticeScheme::Black, pick(lang, "Choose Boxes to Play with", "Choisir les Boites à jouer"),
        pick(lang,
             "You may Select how many Boxes to Play with whenever the Difficulty setting is set to EASY",
             "Vous pouvez faire la Sélection de Boites à jouer aussi longtemps que le niveau de Difficulté "
             "est mise à FACILE"));
    f_.leftPanel().show(LeftPanel::Line::Level,
                        pick(lang, "LEVEL ", "NIVEAU ") + QString::number(std::max(session_.BoardLevel, 1)));
    f_.playEffect(QStringLiteral("ZelDscrd"));
    SetUpBoard();
}

// Puzzle is refused before restSizeBoxes runs, a running level after it, so the size boxes are
// reset even when the running level refuses the change. A size the current level does not allow is
// refused too; otherwise the marker is moved and the board is set up again.
void MatchBoardPanel::sizeClicked(int index)
{
    const qint16 lang = game_.state.LanguageFlag;
    if (f_.ActiveGameTag() == QLatin1String("Puzzle")) {
        f_.ShowNotice(NoticeFade::randomScheme(game_.random()),
                      pick(lang, "not available for Puzzle", "Non disponible - pour Puzzle"),
                      pick(lang,
                           "The size of the Puzzle pieces will be determined by the number of pieces chosen "
                           "for this Puzzle",
                           "La grosseur de morceaux de Casse-Tête sera déterminé par le nombre de pièces "
                           "choisi pour ce Casse-Tête"));
        return;
    }
    f_.options().restSizeBoxes();
    if (session_.state.running) {
        refuse("Not available - level not over", "Non disponible - jeu en cours");
        return;
    }
    // Index 0 is the large box, 1 the medium one, and any other index the small one.
    const int size = index == 0 ? LargeBox : index == 1 ? MediumBox : SmallBox;
    // Level 0 is checked as level 1.
    if (!boxSizeAllowed(size, std::max(session_.CurrentLevel, 1))) {
        refuse("Size not available this Level", "Taille non disponible");
        return;
    }
    session_.BoxSize = size;
    placeMarker();
    SetUpBoard();
}

// The size under the marker's left position is turned back into the index sizeClicked maps to that
// size, so a marker click passes the same Puzzle, running-level and level checks as a size click.
void MatchBoardPanel::markerClicked()
{
    const int marked = sizeAtMarker(f_.options().sizeMarkerLeft());
    sizeClicked(marked == LargeBox ? 0 : marked == MediumBox ? 1 : 2);
}

void MatchBoardPanel::touchingClicked(int index)
{
    f_.playEffect(QStringLiteral("ZelOOR1"));
    // Index 1 spaces the boxes; any other index makes them touch.
    session_.spaced = index == 1;
    markTouching();
}

// Puzzle is ignored without a notice; a running level is refused. The picture-set buttons are
// disabled for the preview and enabled again at its end.
void MatchBoardPanel::setClicked(int label)
{
    if (f_.ActiveGameTag() == QLatin1String("Puzzle"))
        return;
    if (session_.state.running) {
        refuse("Not available - level not over", "Non disponible - jeu en cours");
        return;
    }
    OptionsPanel& options = f_.options();
    options.enablePictureSets(false);
    f_.playEffect(QStringLiteral("ZelWA"));
    int set = label;
    // Under the Paires tag, when turnPictureSetSide answers true, the set is offset by two: label
    // 1 becomes set 3.
    if (f_.ActiveGameTag() == QLatin1String("Paires") && options.turnPictureSetSide(label))
        set = label + 2;
    session_.ImageSet = set;
    options.underlinePictureSet(set);

    // A preview of the set on the face-down boxes.
    MatchBoard& b = session_.state.board;
    // The draws are read by box number 1..boxCount; a draw of 0 leaves that box as it is, as does
    // a hidden box.
    const std::vector<int> draws = previewDraws(b, set, game_.random());
    const int saved = b.imageSet;
    // Each previewed box gets kind 0, the drawn image and the new set only long enough for boxFace
    // to render it; its kind and image are then restored, and the set after the loop, so the board
    // the level plays is unchanged.
    for (int i = 1; i <= b.boxCount; ++i) {
        if (draws[i] == 0 || ImgFlip[i]->isHidden())
            continue;
        // Set 4 uses the draw as it is; any other set uses one less, so a draw of 5 is image 4 in
        // those sets and image 5 in set 4.
        const int p = set == 4 ? draws[i] : draws[i] - 1;
        const int kind = b.kind[i];
        const int image = b.image[i];
        b.imageSet = set;
        b.kind[i] = 0;
        b.image[i] = p;
        const QImage face = boxFace(i);
        // A null face leaves the box showing its previous picture.
        if (!face.isNull())
            ImgFlip[i]->setPicture(QStringLiteral("preview %1").arg(i), face);
        b.kind[i] = kind;
        b.image[i] = image;
    }
    b.imageSet = saved;
    options.enablePictureSets(true);
}

// Only hiding is refused for Puzzle; showing always goes ahead. The effect plays only when the
// width changed, but the scenery is told in both cases, with both flags.
void MatchBoardPanel::showOptions(bool shown)
{
    const qint16 lang = game_.state.LanguageFlag;
    if (!shown && f_.ActiveGameTag() == QLatin1String("Puzzle")) {
        f_.ShowNotice(NoticeScheme::Black,
                      pick(lang, "not available for Puzzle", "Non disponible - pour Puzzle"));
        return;
    }
    const bool changed = layOutWindow(shown);
    if (changed)
        f_.playEffect(QStringLiteral("ZelOpsNext"));
    game_.parts().scenery().optionsPanelLaidOut(shown, changed);
}

void MatchBoardPanel::layOutForScreen()
{
    // The player asked for nothing: a PUZZLE selection with the panel hidden is no refusal here.
    layOutWindow(f_.playArea().optionsFrame().shown());
}

// LargeScreen equal to -1 picks the wider layout. The four widths are 12320 or 11970 with the
// panel shown and 10020 or 9660 with it hidden; the height is always 6680.
bool MatchBoardPanel::layOutWindow(bool shown)
{
    const bool big = game_.state.LargeScreen == -1;
    const int width = shown ? (big ? 12320 : 11970) : (big ? 10020 : 9660);
    // Compared before the resize, so an unchanged width still resizes and centres the window but
    // answers false.
    const bool changed = f_.twWidth() != width;
    f_.resizeTw(width, 6680);
    f_.centreOnScreen();
    // The right bar sits 300 short of the width in all four layouts, e.g. 12320 - 300 = 12020, and
    // the bolt 10 to its right.
    f_.frame().fitWindowWidth({.windowWidth = width,
                               .rightBarLeft = shown ? (big ? 12020 : 11670) : (big ? 9720 : 9360),
                               .closeLeft = shown ? (big ? 12080 : 11730) : (big ? 9780 : 9440),
                               .boltLeft = shown ? (big ? 12030 : 11680) : (big ? 9730 : 9370),
                               .lineWidth = shown ? (big ? 11560 : 11230) : (big ? 9260 : 8880)});
    f_.playArea().showOptionsFrame(shown, big);
    return changed;
}

void MatchBoardPanel::nameLabelClicked()
{
    // The name is asked for unless a level is running with a CurrentLevel other than 0.
    if (session_.CurrentLevel != 0 && session_.state.running)
        return;
    f_.leftPanel().askForName();
    f_.playEffect(QStringLiteral("ZelPTYBox1"));
}

} // namespace tz
