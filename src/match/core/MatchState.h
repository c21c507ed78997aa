// The state of the match board while TAZZLE or PAIRS is played: the boxes, the level counters, the
// pair being compared, and the texts the board's labels show (in both languages).
#pragma once

#include "match/core/MatchLevels.h"
#include "match/core/Words.h"
#include "scores/core/ScoreBook.h"

#include <QStringList>
#include <array>
#include <vector>

namespace tz
{

// Kinds of TAZZLE boxes, and the one-of-a-kind box of PAIRS before and after it is turned.
enum : int { FriendlyKind = 7, HostileKind = 66, OneOfAKind = 77, OneOfAKindTurned = 66 };

enum class BoxState : quint8 {
    FaceDown, // shows the back
    Turned,   // turned for good
    First,    // PAIRS: first box of the pair being compared
    Second,   // PAIRS: second box of the pair being compared
};

struct MatchBoard {
    int level = 1; // the level being played; the layout follows it
    int boxCount = 9;
    int pairCount = 4;
    int imageSet = 1; // 1 Smilies, 2 Nature, 3 and 4 PAIRS only
    // Indexed by box number 1..144; slot 0 is unused.
    std::array<int, MatchMaxBoxes + 1> kind{};
    std::array<int, MatchMaxBoxes + 1> image{};
    std::array<BoxState, MatchMaxBoxes + 1> state{};
    std::array<Words, MatchMaxBoxes + 1> tooltip{};
    // Up to ten box numbers, slots 1..10.
    std::array<int, 11> strikeBoxes{};
    std::array<int, 11> hazardBoxes{};

    void reset(int newLevel);
    bool isStrike(int box) const;
    int turnedCount() const;
    bool valid(int box) const { return box >= 1 && box <= boxCount; }
};

// The counters of a level, all set to 0 when a level begins.
struct MatchCounters {
    int LevelPoints = 0;
    int Score = 0;
    int LastKind = 0; // TAZZLE: group of the box before; PAIRS: number of the open first box
    int MissRun = 0;
    int Misses = 0;
    int MissesToStrike = 0;
    int Strikes = 0;
    int Hazards = 0; // PAIRS: strikes counted up to 5
    int Streak = 0;
    int NeededPoints = 0;
    int BoxesTurned = 0;
    int MismatchesToStrike = 0;
    int MatchesToBonus = 0;
    int PointsLost = 0; // PAIRS: points really taken by strikes in the level
};

enum class PairState { None, Next, Compare };

// What the labels of the left panel and the message line show.
struct BoardTexts {
    Words congrats; // LblCongrats
    bool congratsVisible = false;
    Words newPoints; // Lblnewpts
    Words misses;    // Lblmisses
    Words strikes;   // LblStrikes
    Words hazard;    // LblHazard
    Words hazardTip; // its tooltip
    Words grade;     // LblGrade
    Words level;     // Lblevel
    Words gameName;  // LblTazzle
    Words gameState; // LblTazzle2
    QString points;  // LblPoints
    QString score;   // LblScore
};

struct MatchState {
    MatchBoard board;
    MatchCounters c;
    BoardTexts texts;
    bool easy = true;
    bool running = false;   // a level is being played (its opposite is the "done" mark)
    bool initiated = false; // Begin has dealt and no box was clicked yet
    // PAIRS
    PairState pair = PairState::None;
    bool busy = false;    // a click is handled, or a mismatched pair is still shown
    bool matched = false; // the pair being compared matches
    int HiddenPairFirst = 0;
    int HiddenPairSecond = 0;
    int bonusBox = 0;                // even levels: the hidden bonus box, 0 once paid
    bool relocateOnTurnBack = false; // the third mismatch moves one of its pictures away
};

// What a click (or a timer of the board) asks the window to do besides showing the state.
struct ClickOutcome {
    bool ignored = false;
    QStringList effects;          // effects to play now, in order
    QString delayedEffect;        // played once after 1200 ms
    bool strikeTimer = false;     // a strike was counted: its effect follows after 1800 ms
    bool hazardAnimation = false; // a hazard or one-of-a-kind box to animate
    bool turnBackTimer = false;   // PAIRS: turn the mismatched pair back after 1500 ms
    std::vector<int> changedBoxes;
    // PAIRS: the two boxes that exchanged their pictures as the third mismatch turned back (none: 0),
    // and what the notice line says of it.
    std::array<int, 2> swappedBoxes{};
    Words swapNotice, swapInfo;
    bool levelEnded = false;
};

} // namespace tz
