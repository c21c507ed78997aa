// PAIRS' click rules, the turn-back of a mismatched pair and scoring.
#include "match/core/PairsRules.h"

#include "match/core/Dealing.h"

namespace tz
{

namespace
{
QString num(int v)
{
    return QString::number(v);
}
} // namespace

void PairsRules::deal(MatchState& s, Random& random) const
{
    s.bonusBox = dealPairs(s.board, random);
}

int PairsRules::neededPoints(int level) const
{
    return tz::neededPoints(MatchGame::Pairs, level);
}

int PairsRules::hintBox(const MatchState& s)
{
    // While an easy-mode first box is open, LastKind holds its box number, which is the box whose
    // twin is sought; in every other case the result is 0.
    return s.running && s.easy && s.pair == PairState::Next ? s.c.LastKind : 0;
}

ClickOutcome PairsRules::click(MatchState& s, Random& random, int i) const
{
    ClickOutcome o;
    MatchBoard& b = s.board;
    MatchCounters& c = s.c;
    // Clicks are ignored while busy, and a mismatched pair keeps the board busy until turnBack.
    if (s.busy) {
        o.ignored = true;
        return o;
    }
    if (!s.running || !b.valid(i)) {
        o.ignored = true;
        return o;
    }
    if (s.initiated) {
        s.texts.congratsVisible = false;
        s.initiated = false;
    }
    s.busy = true;
    o.changedBoxes.push_back(i);

    if (b.kind[i] == OneOfAKind && b.state[i] == BoxState::FaceDown) {
        // Picture 20 or 21 is drawn at even odds. The bonus, level * 5, is paid only if no more
        // than pairCount boxes were turned before it: at level 3 (25 boxes, 12 pairs) it pays 15.
        // The box counts in BoxesTurned but never joins a pair.
        b.image[i] = random.draw(10) <= 5 ? 20 : 21;
        b.state[i] = BoxState::Turned;
        b.kind[i] = OneOfAKindTurned;
        const int bonus = c.BoxesTurned <= b.pairCount ? b.level * 5 : 0;
        ++c.BoxesTurned;
        if (bonus > 0) {
            c.LevelPoints += bonus;
            c.Score += bonus;
            s.texts.newPoints = {QStringLiteral("New Points Plus ") + num(bonus),
                                 QStringLiteral("Nouveau Points Plus ") + num(bonus)};
            s.texts.congrats = s.texts.newPoints + Words::of(" Bonus Points this is a One of a Kind",
                                                             " Points en Prime Boite Unique");
            s.texts.points = num(c.LevelPoints);
            s.texts.score = num(c.Score);
            b.tooltip[i] = Words::of("1 of a Kind Bonus", "Prime 1 Unique");
        } else {
            b.tooltip[i] = Words::of("1 of a Kind No Bonus", "1 Unique Pas de Bonus");
            s.texts.congrats =
                Words::of("No  Bonus  Points  this is a 1 of a Kind", "Zéro Points en Prime Boite Unique");
        }
        s.texts.congratsVisible = true;
        b.hazardBoxes[1] = i;
        o.hazardAnimation = true;
        // It ends as a click on a turned box: an open pair stays open.
        s.busy = false;
        o.effects << QStringLiteral("ZelZoomCrd");
        return o;
    }
    // An already turned box only plays a sound; the pair state is unchanged.
    if (b.state[i] == BoxState::Turned) {
        s.busy = false;
        o.effects << QStringLiteral("ZelZoomCrd");
        return o;
    }
    if (b.kind[i] != 0 && b.state[i] == BoxState::FaceDown)
        o.effects << turnEffect(random);

    // A second box counts only if it differs from the open first box. Clicking the first box again
    // leaves the state at Next.
    if (s.pair == PairState::Next && c.LastKind != i) {
        s.pair = PairState::Compare;
        b.state[i] = BoxState::Second;
    } else if (s.pair == PairState::None) {
        c.LastKind = i;
        s.pair = PairState::Next;
        b.state[i] = BoxState::First;
    }
    if (s.pair == PairState::Next) {
        s.texts.congrats = Words::of("Find This Twin", "Trouver ce Jumeau");
        s.texts.congratsVisible = true;
    }

    if (s.pair == PairState::Compare) {
        const int first = c.LastKind;
        o.changedBoxes.push_back(first);
        const bool match = b.kind[first] == b.kind[i];
        s.matched = match;
        if (match)
            ++c.MatchesToBonus;
        // Unbroken matches pay Streak * 5 + 10, so 10, 15, 20. After misses, a match pays 8 after
        // one miss and 5 after more, and the streak restarts at 0, so the match after that pays 10
        // again.
        int q = 0;
        if (match && c.MissRun == 0) {
            q = c.Streak * 5 + 10;
            ++c.Streak;
        }
        int p = q;
        if (match && c.MissRun >= 2)
            p = 5;
        else if (match && c.MissRun == 1)
            p = 8;
        if (match) {
            c.MissRun = 0;
            if (p > 5)
                o.delayedEffect = QStringLiteral("ZelOOR3");
            else if (p == 5)
                o.delayedEffect = QStringLiteral("ZelOOR2");
        } else {
            ++c.MissRun;
            ++c.Misses;
            c.Streak = 0;
        }
        // Every third match adds 5 more.
        if (match && c.MatchesToBonus > 2) {
            c.MatchesToBonus = 0;
            p += 5;
        }
        int bonus = 0;
        // The bonus is paid only on even levels and only once. It is paid when either box of the
        // pair is the bonus box and no more than pairCount boxes were turned before this pair,
        // since BoxesTurned is raised only below.
        if (match && b.level % 2 == 0 && s.bonusBox != 0 && (first == s.bonusBox || i == s.bonusBox) &&
            c.BoxesTurned <= b.pairCount) {
            bonus = b.level * 5;
            s.bonusBox = 0;
            p += bonus;
        }
        c.LevelPoints += p;
        c.Score += p;

        Words pointsText, pointsPart, remark;
        if (p > 0) {
            pointsText = {QStringLiteral("New Points Plus ") + num(p),
                          QStringLiteral("Nouveau Points Plus ") + num(p)};
            pointsPart.fr = num(p) + QStringLiteral(" Points en Plus");
            if (bonus > 0) {
                pointsText.en += QStringLiteral(" Bonus Points ") + num(bonus);
                pointsPart.fr += QStringLiteral(" Points en Prime ") + num(bonus);
            }
        } else if (s.easy) {
            pointsText = Words::of("New Points Missed", "Des Points Ratés");
        }
        if (match) {
            b.state[first] = BoxState::Turned;
            b.state[i] = BoxState::Turned;
            c.BoxesTurned += 2;
        }
        fillEmpty(pointsPart, pointsText);

        if (!match) {
            // The pair is kept for turnBack, and busy stays set until then.
            s.HiddenPairFirst = first;
            s.HiddenPairSecond = i;
            o.turnBackTimer = true;
            // Every third mismatch counts as a strike. A strike costs 3, or 8 when Hazards reaches
            // 5, and then Hazards wraps to 0. LevelPoints loses at most what it holds: with 2
            // points and a cost of 3, it loses 2 and PointsLost grows by 2. The score loses the
            // full cost but never drops below 0.
            if (++c.MismatchesToStrike > 2) {
                ++c.Strikes;
                s.texts.strikes = c.Strikes == 1 ? Words::of("1 Strike", "1 Erreur")
                                                 : Words{num(c.Strikes) + QStringLiteral(" Strikes"),
                                                         num(c.Strikes) + QStringLiteral(" Erreurs")};
                ++c.Hazards;
                // Every fifth strike costs 5 more, as the rules panel says.
                const int cost = c.Hazards == 5 ? 8 : 3;
                if (s.easy)
                    remark = Words{QStringLiteral("with %1 Points Lost").arg(cost),
                                   QStringLiteral("puis %1 Points perdus").arg(cost)};
                const int taken = std::min(c.LevelPoints, cost);
                pointsText = {QStringLiteral("New Points Minus ") + num(taken),
                              QStringLiteral("Nouveau Points Moins ") + num(taken)};
                c.LevelPoints -= taken;
                c.Score = takePoints(c.Score, cost);
                c.PointsLost += taken;
                if (c.Hazards > 4)
                    c.Hazards = 0;
                s.texts.hazard = {QStringLiteral("Lost %1 Points").arg(c.PointsLost),
                                  QStringLiteral("Perdu %1 Points").arg(c.PointsLost)};
                s.texts.hazardTip = Words::of("Overall", "en Tout");
                c.MismatchesToStrike = 0;
                s.relocateOnTurnBack = true;
            }
        }
        if (c.Misses > 0)
            s.texts.misses = {num(c.Misses) + QStringLiteral(" Misses"),
                              num(c.Misses) + QStringLiteral(" Ratés")};
        s.texts.congrats =
            remark.isEmpty() ? pointsPart : pointsPart + Words::same(QStringLiteral(" ")) + remark;
        s.texts.congratsVisible = true;
        s.texts.points = num(c.LevelPoints);
        s.texts.newPoints = pointsText;
        s.texts.score = num(c.Score);
    }

    // The one-of-a-kind box left for last pays nothing and needs no click.
    if (c.BoxesTurned + 1 == b.boxCount) {
        // BoxesTurned is set to boxCount so that the check below ends the level, while the box
        // itself stays face down.
        for (int k = 1; k <= b.boxCount; ++k)
            if (b.kind[k] == OneOfAKind && b.state[k] == BoxState::FaceDown) {
                b.tooltip[k] = Words::of("1 of a Kind No Bonus", "1 Unique Pas de Bonus");
                c.BoxesTurned = b.boxCount;
            }
    }
    // The level ends with busy and the pair state as they are, and the session's endLevel resets
    // them.
    if (c.BoxesTurned >= b.boxCount) {
        o.levelEnded = true;
        return o;
    }
    // busy is released after a first box or a match; after a mismatch it waits for turnBack. Both
    // compare outcomes return the pair state to None.
    if (s.pair == PairState::Next) {
        s.busy = false;
    } else if (s.pair == PairState::Compare) {
        if (s.matched) {
            s.busy = false;
            s.matched = false;
        }
        s.pair = PairState::None;
    }
    return o;
}

ClickOutcome PairsRules::turnBack(MatchState& s, Random& random) const
{
    ClickOutcome o;
    MatchBoard& b = s.board;
    const int pair[2] = {s.HiddenPairFirst, s.HiddenPairSecond};
    // Clears the pair and busy before the validity check, so that even an invalid pair unblocks
    // clicks.
    s.HiddenPairFirst = s.HiddenPairSecond = 0;
    s.matched = false;
    s.busy = false;
    if (!b.valid(pair[0]) || !b.valid(pair[1]))
        return o;
    for (int box : pair) {
        if (b.state[box] != BoxState::Turned)
            b.state[box] = BoxState::FaceDown;
        o.changedBoxes.push_back(box);
    }
    if (!s.relocateOnTurnBack)
        return o;
    s.relocateOnTurnBack = false;
    // One of the two pictures moves to a face-down box of another pair, which takes its place.
    const int moving = pair[random.draw(2) - 1];
    // Skips the move when the drawn box is turned for good.
    if (b.state[moving] != BoxState::FaceDown)
        return o;
    std::vector<int> others;
    // The candidates are face-down boxes of a pair kind in 1..pairCount, other than the moving
    // kind. Swapping kind and image keeps two boxes of each kind, so every pair can still be
    // found.
    for (int k = 1; k <= b.boxCount; ++k)
        if (b.state[k] == BoxState::FaceDown && b.kind[k] >= 1 && b.kind[k] <= b.pairCount &&
            b.kind[k] != b.kind[moving])
            others.push_back(k);
    if (others.empty())
        return o;
    const int other = others[random.draw(int(others.size())) - 1];
    std::swap(b.kind[moving], b.kind[other]);
    std::swap(b.image[moving], b.image[other]);
    o.changedBoxes.push_back(other);
    // The player who remembered the moving picture is told, and shown where it went.
    o.swappedBoxes = {moving, other};
    o.swapNotice = Words::of("A Picture Moved", "Une Image a Bougé");
    o.swapInfo = Words::of("3 Misses: the 2 flashing Boxes swapped their Pictures",
                           "3 Ratés : les 2 Boites qui clignotent ont échangé leurs Images");
    return o;
}

} // namespace tz
