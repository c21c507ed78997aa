// TAZZLE's click rules, strike placement and scoring.
#include "match/core/TazzleRules.h"

#include "match/core/Dealing.h"
#include "match/core/PairsRules.h"

namespace tz
{

namespace
{

// Formats an int for the bilingual texts built below.
QString num(int v)
{
    return QString::number(v);
}

// Builds the misses counter line in both languages from the running total of misses.
Words misses(int n)
{
    return {num(n) + QStringLiteral(" Misses"), num(n) + QStringLiteral(" Raters")};
}

Words minusText(int q)
{
    return {QStringLiteral("New Points Minus ") + num(q), QStringLiteral("Points  Moins  ") + num(q)};
}

// Picks one of four remarks per language. r must be in 1..4 because it indexes r - 1, and `same`
// chooses between the same-group set and the other-group set. English and French come from the
// same index, so a switch of language shows the matching sentence.
Words groupRemark(int r, bool same)
{
    static const char* const sameEn[] = {
        " this last choice is a friend with the other", " this image is friendly with the one before",
        " those last images are from the same group", " these last images are from the same group"};
    static const char* const sameFr[] = {
        " celle-là est amicale avec la dernière", " cette image est amie avec la précédente",
        " les dernières images sont du même groupe", " votre dernier choix est du même groupe"};
    static const char* const otherEn[] = {
        " that last image is not from the same group", " this image is hostile to the previous one",
        " this last choice is not friendly with the other", " that last choice is not from the same group"};
    static const char* const otherFr[] = {
        " dernière image n'est pas du même groupe", " cette dernière image est hostile à la précédente",
        " votre choix ne correspond pas avec la précédente", " celle-là n'est pas du même groupe"};
    return same ? Words::of(sameEn[r - 1], sameFr[r - 1]) : Words::of(otherEn[r - 1], otherFr[r - 1]);
}

// Maps a draw of 1..6 to a hazard sound: 1 and 6 give one effect, 2 and 4 a second, and 3, 5 or
// any other value the third.
QString hazardEffect(int r)
{
    if (r == 1 || r == 6)
        return QStringLiteral("ZelDNZ");
    return r == 2 || r == 4 ? QStringLiteral("ZelPTYBox1") : QStringLiteral("ZelPTYBox2");
}

} // namespace

// Picks the sound for turning a box of nonzero kind. Each of the four named cases covers two of
// the ten outcomes, and the default takes 6, 9 and any other value.
QString turnEffect(Random& random)
{
    switch (random.draw(10)) {
    case 1:
    case 8:
        return QStringLiteral("ZelOpsNext");
    case 2:
    case 3:
        return QStringLiteral("ZelSPass1");
    case 4:
    case 7:
        return QStringLiteral("ZelSPass2");
    case 5:
    case 10:
        return QStringLiteral("ZelWS1");
    default:
        return QStringLiteral("ZelWS2");
    }
}

// Pairs gets PairsRules; every other game value gets TazzleRules.
std::unique_ptr<MatchRules> makeRules(MatchGame game)
{
    if (game == MatchGame::Pairs)
        return std::make_unique<PairsRules>();
    return std::make_unique<TazzleRules>();
}

void TazzleRules::deal(MatchState& s, Random& random) const
{
    dealTazzle(s.board, random);
}

int TazzleRules::neededPoints(int level) const
{
    return tz::neededPoints(MatchGame::Tazzle, level);
}

// Only a game not in easy mode is lost, once the hazard count reaches the board's level number. In
// easy play hazards are still counted but never end the level this way.
bool TazzleRules::lost(const MatchState& s) const
{
    return !s.easy && s.c.Hazards >= s.board.level;
}

// Turns one box and scores it against the kind of the box turned before it (c.LastKind). All
// scoring and texts are written into s directly; the returned outcome only asks for sounds, timers
// and redraws.
ClickOutcome TazzleRules::click(MatchState& s, Random& random, int i) const
{
    ClickOutcome o;
    // The first click after a level starts clears the ready message, even when the click itself is
    // then ignored.
    if (s.initiated) {
        s.texts.congratsVisible = false;
        s.initiated = false;
    }
    MatchBoard& b = s.board;
    MatchCounters& c = s.c;
    // A stopped level or a box number outside the board changes nothing more and is flagged as
    // ignored.
    if (!s.running || !b.valid(i)) {
        o.ignored = true;
        return o;
    }
    // Clicking a box that is already turned only plays a sound; no counter changes.
    if (b.state[i] == BoxState::Turned) {
        o.effects << QStringLiteral("ZelZoomCrd");
        return o;
    }
    Words pointsPart, remark, pointsText;
    const int k = b.kind[i];
    if (k != 0)
        o.effects << turnEffect(random);
    // Counted before this box is marked, so a == 0 means no box of the level was turned before
    // this one.
    const int a = b.turnedCount();
    b.state[i] = BoxState::Turned;
    o.changedBoxes.push_back(i);
    // A strike box skips all the group scoring below and is handled as a hazard.
    const bool hazard = b.isStrike(i);

    if (!hazard) {
        int bonus = 0;
        // Streak bonus: with no misses since the last hit, each same-group box in a row is worth
        // Streak * 5 + 10. For example, a Streak raised to 3 gives 25.
        if (k == c.LastKind && c.MissRun == 0) {
            ++c.Streak;
            bonus = c.Streak * 5 + 10;
        }
        int p = bonus;
        // A hit that ends a miss run earns less and does not raise the streak: 8 after one miss, 5
        // after two or more.
        if (k == c.LastKind && c.MissRun >= 2)
            p = 5;
        else if (k == c.LastKind && c.MissRun == 1)
            p = 8;
        // A hit resets the miss run and queues a delayed sound: one sound for a hit worth more
        // than 5, another for exactly 5.
        if (k == c.LastKind) {
            c.MissRun = 0;
            if (p > 5)
                o.delayedEffect = QStringLiteral("ZelOOR3");
            else if (p == 5)
                o.delayedEffect = QStringLiteral("ZelOOR2");
        }
        // A different group counts as a miss only when some box was already turned. Every miss
        // adds toward the next strike and breaks the streak. A friendly box still earns 5 -
        // MissRun while the run is under 5, e.g. 3 on the second miss in a row.
        if (k != c.LastKind && a > 0) {
            ++c.MissRun;
            ++c.Misses;
            ++c.MissesToStrike;
            c.Streak = 0;
            if (k == FriendlyKind && c.MissRun < 5)
                p = 5 - c.MissRun;
        }
        // The very first box of the level earns 10 and starts the streak when it is friendly.
        if (a == 0 && k == FriendlyKind) {
            ++c.Streak;
            p = 10;
        }
        // Five or more misses in a row earn nothing, whatever was set above.
        if (c.MissRun > 4)
            p = 0;
        if (p > 0) {
            c.LevelPoints += p;
            c.Score += p;
            pointsText = {QStringLiteral(" New Points Plus  ") + num(p),
                          QStringLiteral("Nouveau Points Plus  ") + num(p)};
            // Only the French short form is set here; fillEmpty later copies the English from
            // pointsText.
            pointsPart.fr = QStringLiteral("Nouveau Points + ") + num(p);
        } else {
            pointsText = Words::of("New Points Missed", "Des Points Ratés");
        }
        // At 5, 10, 15, 20 and 25 misses in a row, MissRun itself is taken from both totals (10
        // points at the tenth miss). The miss remark then replaces the group remark.
        if (c.MissRun % 5 == 0 && c.MissRun >= 5 && c.MissRun <= 25) {
            const int q = c.MissRun;
            c.LevelPoints = takePoints(c.LevelPoints, q);
            c.Score = takePoints(c.Score, q);
            pointsText = minusText(q);
            remark = {QStringLiteral(" You failed to find 2 in a row of similar kind in the last ") + num(q) +
                          QStringLiteral(" tries"),
                      QStringLiteral(" n'avez pas trouvé 2 coup sur coup voilà maintenant ") + num(q) +
                          QStringLiteral(" essais")};
        }
        if (a > 0 && remark.isEmpty())
            remark = groupRemark(random.draw(4), k == c.LastKind);
    }

    if (c.Misses > 0)
        s.texts.misses = misses(c.Misses);
    // Recorded for hazards too, so the box after a strike is compared with the strike box's kind.
    c.LastKind = k;

    if (hazard) {
        ++c.Hazards;
        s.texts.hazard = {num(c.Hazards) + QStringLiteral(" Hazards"),
                          num(c.Hazards) + QStringLiteral(" Risques")};
        // hazardBoxes keeps slots 1..10 only. Later hazards are still counted but are not recorded
        // for the animation.
        if (c.Hazards <= 10)
            b.hazardBoxes[c.Hazards] = i;
        o.hazardAnimation = true;
        // The penalty grows with the hazard count and with any miss run. For the second hazard
        // with MissRun 3 on level 4: 3 * 4 + 2 * 10 = 32. The run and the streak then start over.
        const int q = c.MissRun == 0 ? c.Hazards * 10 : c.MissRun * b.level + c.Hazards * 10;
        // A penalty equal to what is left leaves nothing.
        auto take = [q](int& v) {
            if (v >= q)
                v -= q;
            if (q >= v)
                v = 0;
        };
        take(c.LevelPoints);
        take(c.Score);
        pointsText = minusText(q);
        c.MissRun = 0;
        c.Streak = 0;
        o.effects << hazardEffect(random.draw(6));
        if (s.easy)
            remark = c.Hazards == 1
                         ? Words::of(" Found first Hazard. The Easy level will not penalize you !",
                                     " Votre Premier Risque Le niveau Facile ne vous pénalisera pas")
                         : Words{QStringLiteral(" You have ") + num(c.Hazards) +
                                     QStringLiteral(" Hazards. The Easy level will not penalize you !"),
                                 QStringLiteral(" Vous avez ") + num(c.Hazards) +
                                     QStringLiteral(" Risques Le niveau Facile ne vous pénalisera pas")};
    }

    // After a hazard or a miss penalty pointsPart is still empty, so both languages take the minus
    // text.
    fillEmpty(pointsPart, pointsText);
    ++c.BoxesTurned;
    s.texts.congrats = remark.isEmpty() ? pointsPart : pointsPart + Words::same(QStringLiteral(" ")) + remark;
    s.texts.congratsVisible = true;
    s.texts.points = num(c.LevelPoints);
    s.texts.newPoints = pointsText;
    s.texts.score = num(c.Score);

    // The level ends on a loss, or once the clicks that turned a box reach the box count. Only
    // when neither happens can a third miss hide a new strike.
    if (lost(s) || c.BoxesTurned >= b.boxCount) {
        o.levelEnded = true;
    } else if (c.MissesToStrike == 3) {
        o.strikeTimer = true;
        placeStrike(s, random);
    }
    return o;
}

// The strike is counted and its text updated before the ten-strike limit, so an eleventh strike
// shows in the count even though no box takes it.
int TazzleRules::placeStrike(MatchState& s, Random& random)
{
    MatchBoard& b = s.board;
    MatchCounters& c = s.c;
    c.MissesToStrike = 0;
    ++c.Strikes;
    s.texts.strikes = c.Strikes == 1 ? Words::of("1 Strike", "1 Erreur")
                                     : Words{num(c.Strikes) + QStringLiteral(" Strikes"),
                                             num(c.Strikes) + QStringLiteral(" Erreurs")};
    // Face-down hostile boxes decide the pool. While any exist, the strike goes only into one of
    // them; when none remain, any face-down box may take it and is made hostile.
    int hostileDown = 0;
    for (int i = 1; i <= b.boxCount; ++i)
        if (b.state[i] == BoxState::FaceDown && b.kind[i] == HostileKind)
            ++hostileDown;
    // Drawn before the limit check, so every call takes this draw from the random source.
    const int d = random.draw(41);
    if (c.Strikes > 10)
        return 0;

    // A hostile box with picture 1 has no second frame to show when it is found, so it never holds
    // a strike.
    auto acceptable = [&](int f) {
        if (b.isStrike(f) || b.state[f] != BoxState::FaceDown)
            return false;
        if (hostileDown == 0)
            return true;
        return b.kind[f] == HostileKind && b.image[f] != 1;
    };
    // Gathered only to know that an acceptable box exists and to supply a fallback; the box itself
    // is still chosen by random draws over the whole board.
    std::vector<int> candidates;
    for (int f = 1; f <= b.boxCount; ++f)
        if (acceptable(f))
            candidates.push_back(f);
    if (candidates.empty())
        return 0;

    int f = random.draw(b.boxCount);
    // An acceptable box exists, so the draws end; the bound only guards against a source that
    // keeps repeating itself.
    for (int tries = 0; !acceptable(f); ++tries)
        f = tries < 100000 ? random.draw(b.boxCount) : candidates.front();
    // strikeBoxes is indexed by the strike number, which is at most 10 here because larger counts
    // returned above.
    b.strikeBoxes[c.Strikes] = f;
    // A converted box takes picture d. A box that was already hostile keeps its picture unless
    // that picture is 0 or 42.
    if (hostileDown == 0) {
        b.kind[f] = HostileKind;
        b.image[f] = d;
    } else if (b.image[f] == 0 || b.image[f] == 42) {
        b.image[f] = d;
    }
    return f;
}

} // namespace tz
