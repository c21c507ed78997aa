// The match board's set-up, layout, Begin, End, box clicks and the timers of a level.
#include "match/ui/MatchBoardPanel.h"

#include "app/Form1.h"
#include "app/Form2.h"
#include "app/Game.h"
#include "app/LeftPanel.h"
#include "app/OptionsPanel.h"
#include "app/PlayAreaPanel.h"
#include "match/core/Dealing.h"
#include "match/core/PairsRules.h"
#include "media/ItemStore.h"
#include "platform/Texts.h"
#include "platform/ui/Picture.h"

#include <algorithm>

namespace tz
{

namespace
{
// Formats an int for captions.
QString num(int v)
{
    return QString::number(v);
}

// The boxes that exchanged pictures flash three times, at the pace of the hint square's flash.
constexpr int SwapBlinkMs = 300;
// showSwap starts the count at 1 with the frames shown, and each tick raises it and shows them on
// odd counts. They show at 1, 3 and 5, hide at 2, 4 and 6, and stop at 7: three flashes over about
// 1.8 s.
constexpr int SwapBlinks = 6;
} // namespace

// Builds the six level timers, the box images and the overlay shapes, then hooks the option,
// level-list and left-panel controls to this panel's handlers. The score keeper asks for the
// player name each time it needs it, so a later rename is used.
MatchBoardPanel::MatchBoardPanel(Form1& form, Game& game)
    : QObject(&form), f_(form), game_(game),
      keeper_(std::make_unique<ScoreBookKeeper>(game.scores(), [&game] { return game.state.PlayerName; })),
      session_(game.random(), keeper_.get()),
      timerWait_(std::make_unique<Timer>(game.clock(), QStringLiteral("Timerwait"), 1200)),
      timerStrWait_(std::make_unique<Timer>(game.clock(), QStringLiteral("TimerSTRwait"), 1800)),
      timerMny_(std::make_unique<Timer>(game.clock(), QStringLiteral("TimerMNY"), 800)),
      timerComet_(std::make_unique<Timer>(game.clock(), QStringLiteral("TimerComet"), 1500)),
      timerComet2_(std::make_unique<Timer>(game.clock(), QStringLiteral("TimerComet2"), 1500)),
      timerSwap_(std::make_unique<Timer>(game.clock(), QStringLiteral("TimerSwap"), SwapBlinkMs)),
      values_(game.values())
{
    // All six are registered with the form; windowUnloading stops the same six.
    for (Timer* t : {timerWait_.get(), timerStrWait_.get(), timerMny_.get(), timerComet_.get(),
                     timerComet2_.get(), timerSwap_.get()})
        f_.registerTimer(t);
    // One-shot: plays the effect that applyOutcome left in its tag, if any, then clears the tag
    // and stops.
    timerWait_->onTick = [this] {
        if (!timerWait_->tag.isEmpty())
            f_.playEffect(timerWait_->tag);
        timerWait_->tag.clear();
        timerWait_->stop();
    };
    timerStrWait_->onTick = [this] {
        f_.playEffect(QStringLiteral("ZelCancel1"));
        timerStrWait_->stop();
    };
    timerMny_->onTick = [this] { hazardTick(); };
    // Stopped before the turn-back is applied because applyOutcome may ask for another turn-back
    // and restart this same timer; stopping afterwards would cancel that request.
    timerComet_->onTick = [this] {
        timerComet_->stop();
        timerComet_->tag.clear();
        applyOutcome(session_.turnBack());
    };
    timerComet2_->onTick = [this] { hintTick(); };
    timerSwap_->onTick = [this] { swapTick(); };

    // Slot 0 is never shown or clickable; it holds the back face that face-down boxes copy. Slots
    // 1..MatchMaxBoxes are the board's boxes, hidden and parked off the board until they are laid
    // out.
    ImgFlip.reserve(MatchMaxBoxes + 1);
    for (int i = 0; i <= MatchMaxBoxes; ++i) {
        auto* box = new Image(&f_.playArea().boxesFrame(), QStringLiteral("ImgFlip(%1)").arg(i));
        box->setTwGeometry(0, ParkedTop, 480, 480);
        box->setStretch(true);
        box->hide();
        if (i > 0) {
            box->onClick = [this, i] { boxClicked(i); };
            box->onMouseMove = [this, i](const MouseInfo&) { boxHovered(i); };
        }
        ImgFlip.push_back(box);
    }
    ImgFlip[0]->setLibraryPicture(backFaceName());

    // The hint square, 120 units wide, that hintTick centres on the hinted box.
    ShapePixOne =
        new Shape(&f_.playArea().boxesFrame(), QStringLiteral("ShapePixOne"), Shape::Kind::Rectangle);
    ShapePixOne->setTwGeometry(0, 0, 120, 120);
    ShapePixOne->setBorder(Qt::white, 1);
    ShapePixOne->hide();
    // One overlay for each of the two exchanged boxes, flashed by the swap timer.
    for (int i = 0; i < 2; ++i) {
        ShapeSwap[i] = new Shape(&f_.playArea().boxesFrame(), QStringLiteral("ShapeSwap(%1)").arg(i + 1),
                                 Shape::Kind::Rectangle);
        ShapeSwap[i]->setBorder(Qt::white, 1);
        ShapeSwap[i]->hide();
    }

    // The score caption in the left frame; showTexts updates it only when the score text is
    // non-empty.
    LblScore = new Label(&f_.playArea().leftFrame(), QStringLiteral("LblScore"));
    LblScore->setTwGeometry(1300, 2400, 1000, 240);
    LblScore->setFontSpec(QStringLiteral("Arial"), 8.25, true);
    LblScore->setForeColor(f_.leftPanel().pointsColour());
    LblScore->setAlign(Label::Align::Right);
    LblScore->setCaption(QStringLiteral("0"));

    OptionsPanel& options = f_.options();
    options.gameButton(ActiveGame::Tazzle).onClick = [this] { gameClicked(MatchGame::Tazzle); };
    options.gameButton(ActiveGame::Pairs).onClick = [this] { gameClicked(MatchGame::Pairs); };
    options.levelList().onClick = [this] { listClicked(); };
    Label& begin = f_.leftPanel().beginButton();
    begin.onClick = [this] { beginClicked(); };
    // Begin stays switched off while a level runs; its caption dims to a pale blue that still reads on the
    // blue face (plain grey vanished into it).
    begin.setDisabledForeColor(QColor(0xC8, 0xD8, 0xF2));
    f_.leftPanel().onQuit([this] { quitClicked(); });
    options.onBoxSize([this](int i) { sizeClicked(i); });
    options.onSizeMarker([this] { markerClicked(); });
    options.onTouching([this](int i) { touchingClicked(i); });
    options.onPictureSet([this](int set) { setClicked(set); });
    f_.leftPanel().onShowOptions([this] { showOptions(true); });
    options.onHide([this] { showOptions(false); });
    f_.leftPanel().onNameLabel([this] { nameLabelClicked(); });
    f_.leftPanel().fitHazardRow();
    addValues();
}

MatchBoardPanel::~MatchBoardPanel() = default;

QString MatchBoardPanel::backFaceName()
{
    return QStringLiteral("ImgSqBlu1");
}

// Prepares the board for the current size, level and spacing without starting play, and ends by
// laying out the boxes.
void MatchBoardPanel::SetUpBoard()
{
    Random& random = game_.random();
    if (f_.leftPanel().schemeUndressed())
        game_.parts().scenery().dressButtonScheme();

    int& size = session_.BoxSize;
    // A size that is not one of the known box sizes is replaced by a random one: draws 1 or 6 give
    // small, 2 or 5 medium, 3 or 4 large.
    if (!isBoxSize(size)) {
        const int r = random.draw(6);
        size = (r == 1 || r == 6) ? SmallBox : (r == 2 || r == 5) ? MediumBox : LargeBox;
    }
    placeMarker();

    // Boxes are hidden, parked and re-enabled only on the first set-up or after an easy level
    // pick; otherwise they keep their pictures and are only resized.
    const bool resetBoxes = firstSetUp_ || easyPickLevel_;
    for (int i = 1; i <= MatchMaxBoxes; ++i) {
        Image* box = ImgFlip[i];
        if (resetBoxes) {
            box->hide();
            box->setTwTop(ParkedTop);
            box->setEnabled(true);
            box->tag.clear();
        }
        box->resizeTw(size, size);
    }
    // Only the first set-up draws a random level, bounded by the limit for the chosen box size,
    // and makes that level current.
    if (firstSetUp_) {
        session_.BoardLevel = random.draw(randomLevelLimit(size));
        session_.CurrentLevel = session_.BoardLevel;
    }
    const int level = std::clamp(session_.BoardLevel, 1, MatchLevelCount);
    Panel& boxes = f_.playArea().boxesFrame();
    boxes.setTwGeometry(boxes.twLeft(), 150, 5775, 5775);
    const BoardSpacing spacing = boardSpacing(size, level, session_.spaced);
    // A spacing that fills the whole board turns the spaced option off and trims the frame height.
    if (spacing.fullBoard) {
        session_.spaced = false;
        boxes.setTwHeight(5760);
    }
    markTouching();

    // A running level's board is left alone. Otherwise the board is reset to the current level, or
    // to the clamped board level when no current level is set.
    if (!session_.state.running)
        session_.state.board.reset(session_.CurrentLevel > 0 ? session_.CurrentLevel : level);
    if (!session_.state.running)
        f_.leftPanel().show(LeftPanel::Line::Level,
                            pick(game_.state.LanguageFlag, "LEVEL ", "NIVEAU ") + QString::number(level));
    f_.options().keepListChoice(levelText(level).in(game_.state.LanguageFlag));
    firstSetUp_ = false;
    LayOutBoxes();
}

// Places as many boxes as the level has and hides and parks the rest. While a level runs, the
// board's own level decides the layout; otherwise the current level, clamped to the valid range,
// decides it.
void MatchBoardPanel::LayOutBoxes()
{
    const MatchBoard& b = session_.state.board;
    const int level =
        session_.state.running ? b.level : std::clamp(session_.CurrentLevel, 1, MatchLevelCount);
    const int count = levelInfo(level).boxes;
    for (int i = 1; i <= count; ++i) {
        const BoxPlace p = boxPlace(session_.BoxSize, level, session_.spaced, i);
        Image* box = ImgFlip[i];
        box->setTwGeometry(p.left, p.top, p.size, p.size);
        // A box shows the back face when a level runs, after an easy level pick, or when it was
        // hidden. A visible box on an idle board keeps the face it shows.
        if (easyPickLevel_ || session_.state.running || box->isHidden())
            box->takePicture(*ImgFlip[0]);
        box->tag.clear();
        box->show();
    }
    for (int i = count + 1; i <= MatchMaxBoxes; ++i) {
        ImgFlip[i]->hide();
        ImgFlip[i]->setTwTop(ParkedTop);
    }
    // The easy-pick flag lasts for one layout only.
    easyPickLevel_ = false;
    game_.parts().scenery().redrawBoardImage();
    readyIfInitiated();
}

// Shows the ready message only once the board is drawn, and only for a level that was begun but
// not yet clicked.
void MatchBoardPanel::readyIfInitiated()
{
    if (!session_.state.running || !session_.state.initiated)
        return;
    // The board is drawn: the level is ready to play.
    session_.state.texts.congrats = session_.readyMessage();
    session_.state.texts.congratsVisible = true;
    showTexts();
}

void MatchBoardPanel::placeMarker()
{
    f_.options().placeSizeMarker(sizeMarkerLeft(session_.BoxSize));
}

void MatchBoardPanel::markTouching()
{
    f_.options().markTouching(session_.spaced);
}

// With the name prompt up, Begin asks for a name instead; on the puzzle game it opens the puzzle
// board. Otherwise it starts a level of the game named by the active tag: "Paires" gives Pairs and
// anything else Tazzle.
void MatchBoardPanel::beginClicked()
{
    const qint16 lang = game_.state.LanguageFlag;
    LeftPanel& left = f_.leftPanel();
    if (left.namePromptShown()) {
        left.askForName();
        f_.playEffect(QStringLiteral("ZelPTYBox1"));
        return;
    }
    if (f_.ActiveGameTag() == QLatin1String("Puzzle")) {
        game_.request(QStringLiteral("puzzle board: open"));
        return;
    }
    // Disabled for the whole level; levelEnded turns it back on, while quitting leaves it off.
    left.beginButton().setEnabled(false);
    session_.choose(f_.ActiveGameTag() == QLatin1String("Paires") ? MatchGame::Pairs : MatchGame::Tazzle);
    session_.setEasy(game_.state.mainWindow.difficulty == Difficulty::Easy);
    // Every timer and animation of the previous level is stopped before the session begins, so
    // none of them acts on the new board.
    stopHint();
    stopSwap();
    timerWait_->stop();
    timerWait_->tag.clear();
    timerStrWait_->stop();
    timerMny_->stop();
    timerMny_->tag.clear();
    timerComet_->stop();
    timerComet_->tag.clear();
    boltPhase_.clear();
    f_.HoverBox = 0;

    const MatchSession::BeginOutcome out = session_.begin();
    f_.playEffect(out.effect);
    left.withdrawSaveOffer();
    left.setQuitTip(pick(lang, "Quit Level", "de Niveau"));
    setLevelRunning(true);
    // The "initiated" tag stays on the button only while the texts and boxes of the new level are
    // drawn.
    left.beginButton().tag = QStringLiteral("initiated");
    f_.options().underlinePictureSet(session_.ImageSet);
    placeMarker();
    markTouching();
    const int level = session_.state.board.level;
    f_.options().keepListChoice(levelText(level).in(lang));
    for (int i = 1; i <= MatchMaxBoxes; ++i) {
        ImgFlip[i]->setToolTip({});
        ImgFlip[i]->tag.clear();
        ImgFlip[i]->resizeTw(session_.BoxSize, session_.BoxSize);
    }
    showTexts();
    LayOutBoxes();
    left.beginButton().tag.clear();
}

// Does nothing when no level runs. The notice names the game as read before cancel.
void MatchBoardPanel::quitClicked()
{
    const qint16 lang = game_.state.LanguageFlag;
    if (!session_.state.running)
        return;
    const bool pairs = session_.game() == MatchGame::Pairs;
    session_.cancel();
    f_.options().hideNoticeText();
    setLevelRunning(false);
    f_.leftPanel().beginButton().setCaption(pick(lang, "BEGIN", "Débuter"));
    f_.leftPanel().beginButton().setEnabled(false);
    f_.leftPanel().plainQuit();
    stopHint();
    stopSwap();
    showTexts();
    f_.ShowNotice(NoticeScheme::Red, pairs ? pick(lang, "Pairs canceled", "Paires annuler")
                                           : pick(lang, "Tazzle canceled", "Tazzle annuler"));
    f_.playEffect(QStringLiteral("ZelDNZ"));
}

// initiated is sampled before the click because TazzleRules::click clears it on the first click;
// the button's tag is cleared on that first click only.
void MatchBoardPanel::boxClicked(int box)
{
    if (!session_.state.running) {
        return;
    }
    const bool wasInitiated = session_.state.initiated;
    const ClickOutcome o = session_.click(box);
    if (wasInitiated)
        f_.leftPanel().beginButton().tag.clear();
    applyOutcome(o);
}

// Applies a click or turn-back outcome to the screen in a fixed order: sounds, changed boxes, the
// swap flash and notice, timers, the Pairs hint, texts, and the end of the level last, so the
// end-of-level display comes after all the others.
void MatchBoardPanel::applyOutcome(const ClickOutcome& o)
{
    for (const QString& e : o.effects)
        f_.playEffect(e);
    for (int b : o.changedBoxes)
        showBox(b);
    if (o.swappedBoxes[0] && o.swappedBoxes[1]) {
        showSwap(o.swappedBoxes);
        const qint16 lang = game_.state.LanguageFlag;
        f_.ShowNotice(NoticeScheme::Blue, o.swapNotice.in(lang), o.swapInfo.in(lang));
    }
    if (!o.delayedEffect.isEmpty()) {
        timerWait_->tag = o.delayedEffect;
        timerWait_->start();
    }
    if (o.strikeTimer)
        timerStrWait_->start();
    // A hazard animation that is already running is not restarted. Tazzle runs it every 3000 ms,
    // while Pairs keeps whatever interval hazardTick last set.
    if (o.hazardAnimation && !timerMny_->enabled()) {
        if (session_.game() == MatchGame::Tazzle)
            timerMny_->setInterval(3000);
        timerMny_->start();
    }
    // The turn-back delay is reset to 1500 ms on each request.
    if (o.turnBackTimer) {
        timerComet_->tag = QStringLiteral("Hide");
        timerComet_->setInterval(1500);
        timerComet_->start();
    }
    // In Pairs the hint blink starts, after one second, only when a hint box exists and the blink
    // is not already running. With no hint box the blink stops and the square is hidden.
    if (session_.game() == MatchGame::Pairs) {
        const int hint = PairsRules::hintBox(session_.state);
        if (hint && !timerComet2_->enabled()) {
            hintBlink_ = 0;
            ShapePixOne->hide();
            timerComet2_->setInterval(1000);
            timerComet2_->start();
        } else if (!hint) {
            stopHint();
        }
    }
    showTexts();
    if (o.levelEnded)
        levelEnded();
}

// Shows every box's final state and re-enables Begin. Saving is offered only when the level was
// passed, and the about window is shown when it exists.
void MatchBoardPanel::levelEnded()
{
    const qint16 lang = game_.state.LanguageFlag;
    setLevelRunning(false);
    f_.leftPanel().beginButton().setCaption(pick(lang, "BEGIN", "Débuter"));
    f_.leftPanel().beginButton().setEnabled(true);
    stopHint();
    stopSwap();
    for (int i = 1; i <= session_.state.board.boxCount; ++i)
        showBox(i);
    showTexts();
    const MatchSession::LevelResult& r = session_.lastResult();
    if (r.ending == MatchSession::Ending::Passed)
        f_.leftPanel().offerSave(session_.game(), session_.campaign());
    if (Form2* about = game_.window<Form2>())
        about->showFromMainBoard();
}

// The hover sound plays once each time the pointer enters a face-down box; HoverBox keeps repeated
// moves over the same box silent.
void MatchBoardPanel::boxHovered(int box)
{
    if (!session_.state.running || box == f_.HoverBox)
        return;
    if (session_.state.board.state[box] == BoxState::FaceDown)
        f_.playEffect(QStringLiteral("ZelPSTxxx"));
    f_.HoverBox = quint8(box);
}

// Chooses the face picture by game, kind and picture set. In Tazzle a hostile box always uses set
// 3, and other boxes use set 2 when the board's set is 2 and the default branch otherwise. Set 4
// is reachable only in Pairs.
QImage MatchBoardPanel::boxFace(int box) const
{
    const MatchBoard& b = session_.state.board;
    const int p = b.image[box];
    const bool pairs = session_.game() == MatchGame::Pairs;
    if (pairs && b.kind[box] == OneOfAKindTurned)
        return ItemStore::libraryPicture(QStringLiteral("ImgDoMeeny(%1)").arg(p));
    int set = b.imageSet;
    if (!pairs)
        set = b.kind[box] == HostileKind ? 3 : (set == 2 ? 2 : 1);
    switch (set) {
    case 2:
        return ItemStore::libraryPicture(QStringLiteral("ImgHRA(%1)").arg(p));
    case 3:
        return ItemStore::libraryPicture(QStringLiteral("ImgMeeny(%1)").arg(p));
    // Set 4 pictures are loaded once per picture number and cached. A failed load caches a null
    // image, which showBox then skips.
    case 4: {
        auto it = thumbnails_.find(p);
        if (it != thumbnails_.end())
            return it->second;
        QImage thumb;
        if (const auto bytes = ItemStore::load(QStringLiteral("SMPUZ%1").arg(p)))
            thumb.loadFromData(*bytes);
        // The cache is filled from this const method, hence the const_cast.
        const_cast<MatchBoardPanel*>(this)->thumbnails_[p] = thumb;
        return thumb;
    }
    default:
        return ItemStore::libraryPicture(QStringLiteral("ImgHRABL(%1)").arg(p));
    }
}

void MatchBoardPanel::showBox(int box)
{
    // Numbers outside 1..MatchMaxBoxes are ignored.
    if (box < 1 || box > MatchMaxBoxes)
        return;
    const MatchBoard& b = session_.state.board;
    Image* img = ImgFlip[box];
    // The tag records what the box shows: empty when face down, "go" when turned, "B1" or "B2" for
    // the first or second open box. A null face leaves the previous picture in place.
    switch (b.state[box]) {
    case BoxState::FaceDown:
        img->takePicture(*ImgFlip[0]);
        img->tag.clear();
        break;
    case BoxState::Turned:
        img->tag = QStringLiteral("go");
        [[fallthrough]];
    case BoxState::First:
    case BoxState::Second: {
        if (b.state[box] == BoxState::First)
            img->tag = QStringLiteral("B1");
        else if (b.state[box] == BoxState::Second)
            img->tag = QStringLiteral("B2");
        const QImage face = boxFace(box);
        if (!face.isNull())
            img->setPicture(QStringLiteral("box %1").arg(box), face);
        break;
    }
    }
    img->setToolTip(b.tooltip[box].in(game_.state.LanguageFlag));
}

void MatchBoardPanel::repaintBoxes()
{
    for (int i = 1; i <= session_.state.board.boxCount; ++i)
        showBox(i);
}

// Writes the stored board texts in the current language. An empty Words leaves its line as it was,
// so a text the rules never set does not blank the line.
void MatchBoardPanel::showTexts()
{
    const qint16 lang = game_.state.LanguageFlag;
    const BoardTexts& t = session_.state.texts;
    // Once set, this makes applyLanguage redraw the texts on every switch of language.
    textsShown_ = true;
    LeftPanel& left = f_.leftPanel();
    using Line = LeftPanel::Line;
    auto show = [lang, &left](Line l, const Words& w) {
        if (!w.isEmpty())
            left.show(l, w.in(lang));
    };
    show(Line::Congrats, t.congrats);
    left.showCongrats(t.congratsVisible);
    show(Line::NewPoints, t.newPoints);
    show(Line::Misses, t.misses);
    show(Line::Strikes, t.strikes);
    show(Line::Hazard, t.hazard);
    if (!t.hazardTip.isEmpty())
        left.setTip(Line::Hazard, t.hazardTip.in(lang));
    show(Line::Grade, t.grade);
    show(Line::Level, t.level);
    show(Line::GameName, t.gameName);
    show(Line::GameState, t.gameState);
    if (!t.points.isEmpty())
        left.show(Line::Points, t.points);
    if (!t.score.isEmpty())
        LblScore->setCaption(t.score);
    left.fitHazardRow();
}

// Re-renders the same stored messages in the new language; before any texts were shown, only the
// hazard row is fitted. Box tooltips switch language too.
void MatchBoardPanel::applyLanguage(qint16 lang)
{
    if (textsShown_)
        showTexts();
    else
        f_.leftPanel().fitHazardRow();
    for (int i = 1; i <= session_.state.board.boxCount; ++i)
        ImgFlip[i]->setToolTip(session_.state.board.tooltip[i].in(lang));
}

void MatchBoardPanel::setLevelRunning(bool running)
{
    game_.state.mainWindow.levelRunning = running;
    f_.leftPanel().showLevelRunning(running);
}

// Stops all six timers so none of them ticks during unload, then drops the stored values.
void MatchBoardPanel::windowUnloading()
{
    for (Timer* t : {timerWait_.get(), timerStrWait_.get(), timerMny_.get(), timerComet_.get(),
                     timerComet2_.get(), timerSwap_.get()})
        t->stop();
    values_.clear();
}

void MatchBoardPanel::hazardTick()
{
    // Once the level stops, the animation stops itself and clears its phase.
    if (!session_.state.running) {
        timerMny_->stop();
        timerMny_->tag.clear();
        boltPhase_.clear();
        return;
    }
    const MatchBoard& b = session_.state.board;
    const bool pairs = session_.game() == MatchGame::Pairs;
    if (pairs) {
        // The box of a kind: its face for 2.4 s, the third frame for 0.7 s.
        const int box = b.hazardBoxes[1];
        if (!b.valid(box))
            return;
        const int p = b.image[box];
        if (boltPhase_ != QLatin1String("switch3")) {
            ImgFlip[box]->setLibraryPicture(QStringLiteral("ImgDoMeeny3(%1)").arg(p));
            boltPhase_ = QStringLiteral("switch3");
            timerMny_->setInterval(700);
        } else {
            ImgFlip[box]->setLibraryPicture(QStringLiteral("ImgDoMeeny(%1)").arg(p));
            boltPhase_ = QStringLiteral("switch2");
            timerMny_->setInterval(2400);
        }
        return;
    }
    // In Tazzle the tag toggles on each tick, so ordinary hazard boxes alternate between two
    // frames, while pictures 20 and 21 follow boltPhase_ through three frames. Tick 1 (empty tag
    // and phase): both show ImgMeeny. Tick 2: both show ImgDoMeeny. Tick 3: the others show
    // ImgMeeny and 20 and 21 show ImgDoMeeny3. Then the cycle repeats.
    const bool second = timerMny_->tag.isEmpty();
    for (int h = 1; h <= 10; ++h) {
        const int box = b.hazardBoxes[h];
        // Only recorded hazard boxes that are hostile and turned are animated; slots that fail
        // valid() are skipped.
        if (!b.valid(box) || b.kind[box] != HostileKind || b.state[box] != BoxState::Turned)
            continue;
        const int p = b.image[box];
        if (p == 20 || p == 21) {
            const QString frame = boltPhase_.isEmpty() ? QStringLiteral("ImgMeeny(%1)")
                                  : boltPhase_ == QLatin1String("switch2")
                                      ? QStringLiteral("ImgDoMeeny(%1)")
                                      : QStringLiteral("ImgDoMeeny3(%1)");
            ImgFlip[box]->setLibraryPicture(frame.arg(p));
        } else {
            ImgFlip[box]->setLibraryPicture(
                (second ? QStringLiteral("ImgMeeny(%1)") : QStringLiteral("ImgDoMeeny(%1)")).arg(p));
        }
    }
    boltPhase_ = boltPhase_.isEmpty()                     ? QStringLiteral("switch2")
                 : boltPhase_ == QLatin1String("switch2") ? QStringLiteral("switch3")
                                                          : QString();
    timerMny_->tag = second ? QStringLiteral("switch") : QString();
}

// Alternates the hint square: shown for 300 ms centred on the hint box, then hidden for 3500 ms.
// It stops as soon as no hint box exists.
void MatchBoardPanel::hintTick()
{
    const int box = PairsRules::hintBox(session_.state);
    if (!box) {
        stopHint();
        return;
    }
    if (hintBlink_ == 0) {
        const Image* b = ImgFlip[box];
        ShapePixOne->setBackColor(f_.leftPanel().schemeHintColour());
        ShapePixOne->setTransparent(false);
        // Centred by taking half of the square's 120-unit size off the box's centre.
        ShapePixOne->moveTw(b->twLeft() + b->twWidth() / 2 - 60, b->twTop() + b->twHeight() / 2 - 60);
        ShapePixOne->raise();
        ShapePixOne->show();
        hintBlink_ = 1;
        timerComet2_->setInterval(300);
    } else {
        ShapePixOne->hide();
        hintBlink_ = 0;
        timerComet2_->setInterval(3500);
    }
}

// Leaves the interval at 1500 ms; applyOutcome sets 1000 ms before each start anyway.
void MatchBoardPanel::stopHint()
{
    timerComet2_->stop();
    timerComet2_->setInterval(1500);
    hintBlink_ = 0;
    ShapePixOne->hide();
}

// Covers each of the two boxes fully, starts the count at 1 with both shown, and starts the blink
// timer.
void MatchBoardPanel::showSwap(const std::array<int, 2>& boxes)
{
    // The hint square's look over each whole box: white edged, in the scenery's hint colour.
    for (int i = 0; i < 2; ++i) {
        const Image* box = ImgFlip[boxes[i]];
        ShapeSwap[i]->setTwGeometry(box->twLeft(), box->twTop(), box->twWidth(), box->twHeight());
        ShapeSwap[i]->setBackColor(f_.leftPanel().schemeHintColour());
        ShapeSwap[i]->setTransparent(false);
        ShapeSwap[i]->raise();
        ShapeSwap[i]->show();
    }
    swapBlinks_ = 1;
    timerSwap_->setInterval(SwapBlinkMs);
    timerSwap_->start();
}

void MatchBoardPanel::swapTick()
{
    if (++swapBlinks_ > SwapBlinks) {
        stopSwap();
        return;
    }
    for (Shape* s : ShapeSwap)
        s->setVisible(swapBlinks_ % 2 == 1);
}

// Also called by Begin, quit and level end, so a flash never outlasts its level.
void MatchBoardPanel::stopSwap()
{
    timerSwap_->stop();
    swapBlinks_ = 0;
    for (Shape* s : ShapeSwap)
        s->hide();
}

} // namespace tz
