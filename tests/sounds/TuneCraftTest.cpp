// The tunes as music: every track plays the instruments it is named for, within their reach; no
// wrong note is held against the harmony; the players shape their notes by the beat and hold them
// as their instruments do; the drums play with accents and ghost notes; and no bar comes round
// more than four times in a row.
#include "GameSoundTable.h"
#include "Instruments.h"
#include "TuneNotes.h"
#include "media/ItemStore.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <tuple>

namespace tz
{
namespace
{

using test::Tune;
using test::TuneNote;
using tzgen::music::Articulation;
using tzgen::music::instrument;

Tune load(const char* name)
{
    const auto bytes = ItemStore::load(QString::fromLatin1(name));
    if (!bytes)
        ADD_FAILURE() << name << " is not in the store";
    const auto tune = bytes ? test::readTune(*bytes) : std::nullopt;
    if (!tune)
        ADD_FAILURE() << name << " is not a readable format-1 file";
    return tune.value_or(Tune{});
}

bool isDrum(const TuneNote& n)
{
    return n.channel == 9;
}

// Words in the singular, without the desks' numbers: "Second violins" and "Violin 2" are violins.
QString singular(const QString& words)
{
    static const QRegularExpression desk(QStringLiteral("^(first|second|third|[0-9]+|i+)$"));
    QStringList out;
    for (QString w : words.toLower().simplified().split(' ', Qt::SkipEmptyParts)) {
        if (desk.match(w).hasMatch())
            continue;
        if (w.endsWith(QLatin1String("sses")))
            w.chop(2);
        else if (w.endsWith('s') && !w.endsWith(QLatin1String("ss")))
            w.chop(1);
        out << w;
    }
    return out.join(' ');
}

// "Violins", "Flute, oboe and piccolo", "Tune: harpsichord, flute": the instruments a track's name
// lists (after the colon when it has a role first).
QStringList namedInstruments(const QString& trackName)
{
    QString list = trackName;
    if (const qsizetype colon = list.indexOf(':'); colon >= 0)
        list = list.mid(colon + 1);
    QStringList out;
    for (const QString& item : list.split(QRegularExpression(QStringLiteral(",| and ")), Qt::SkipEmptyParts))
        out << singular(item);
    return out;
}

// A named instrument is the program when its words are whole words of the program's General MIDI
// name.
bool names(const QString& named, int program)
{
    const auto inst = instrument(program);
    if (!inst || named.isEmpty())
        return false;
    const QString gm = singular(QString::fromLatin1(inst->name.data(), qsizetype(inst->name.size())));
    return QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(named)))
        .match(gm)
        .hasMatch();
}

TEST(TuneNames, TheTrackNameMatcherReadsListsPluralsAndDesks)
{
    EXPECT_EQ(namedInstruments(QStringLiteral("Tune: Harpsichord, flute and violins")),
              (QStringList{"harpsichord", "flute", "violin"}));
    EXPECT_EQ(namedInstruments(QStringLiteral("Second violins")), QStringList{"violin"});
    EXPECT_EQ(namedInstruments(QStringLiteral("Violin 3")), QStringList{"violin"});
    EXPECT_EQ(namedInstruments(QStringLiteral("Contrabasses")), QStringList{"contrabass"});
    struct Case {
        const char* named;
        int program;
        bool is;
    } const cases[] = {
        {"cello", 42, true},         {"contrabass", 43, true}, {"bass", 43, false}, // not a whole word
        {"flute", 73, true},         {"flute", 5, false},      {"flute", 4, false}, // the electric pianos
        {"tubular bell", 14, true},  {"string", 48, true},     {"pizzicato", 45, true},
        {"electric piano", 4, true}, {"piano", 0, true},       {"brass", 61, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(names(QString::fromLatin1(c.named), c.program), c.is) << c.named << " / " << c.program;
}

TEST(TuneCraft, EveryProgramIsAnInstrumentItsTrackIsNamedFor)
{
    for (const sounds::TuneRow& t : sounds::kTunes) {
        const char* name = t.name;
        SCOPED_TRACE(name);
        const Tune tune = load(name);
        for (const test::TuneTrack& track : tune.tracks) {
            const QStringList named = namedInstruments(track.name);
            std::set<int> strangers;
            for (const auto& [tick, program] : track.programs)
                if (std::none_of(named.begin(), named.end(), [&](auto& n) { return names(n, program); }))
                    strangers.insert(program);
            for (int program : strangers)
                ADD_FAILURE() << "track \"" << track.name.toStdString() << "\" plays program " << program;
        }
    }
}

TEST(TuneCraft, EveryNoteIsWithinItsInstrumentsReach)
{
    for (const sounds::TuneRow& t : sounds::kTunes) {
        const char* name = t.name;
        SCOPED_TRACE(name);
        const Tune tune = load(name);
        std::map<std::pair<int, int>, std::pair<int, int>> outside; // track, program -> lowest, highest
        for (const TuneNote& n : tune.notes) {
            if (isDrum(n))
                continue;
            const auto inst = instrument(n.program);
            ASSERT_TRUE(inst) << "program " << n.program << " on track " << n.track;
            if (n.key < inst->low || n.key > inst->high) {
                auto [it, added] = outside.insert({{n.track, n.program}, {n.key, n.key}});
                it->second = {std::min(it->second.first, n.key), std::max(it->second.second, n.key)};
            }
        }
        for (const auto& [where, keys] : outside)
            ADD_FAILURE() << tune.tracks[size_t(where.first)].name.toStdString() << " (program "
                          << where.second << ") reaches keys " << keys.first << " to " << keys.second;
    }
}

// Players lean on the downbeat and ease off the beat, so no track of any length plays most of its
// notes at one velocity, and within a bar a track's note on the bar line is louder than its notes
// off the beat (on average over the bars that have both).
TEST(TuneCraft, VelocitiesFollowTheBeat)
{
    for (const sounds::TuneRow& t : sounds::kTunes) {
        const char* name = t.name;
        SCOPED_TRACE(name);
        const Tune tune = load(name);
        struct Bar {
            double onBar = 0, offBeat = 0;
            int onBarCount = 0, offBeatCount = 0;
        };
        std::map<int, std::map<int, int>> velocities; // track -> velocity -> notes
        std::map<std::pair<int, qint64>, Bar> bars;   // track, bar start -> velocities
        for (const TuneNote& n : tune.notes) {
            if (isDrum(n))
                continue;
            ++velocities[n.track][n.velocity];
            const qint64 inBar = tune.inBar(n.on);
            Bar& bar = bars[{n.track, n.on - inBar}];
            if (inBar == 0)
                bar.onBar += n.velocity, ++bar.onBarCount;
            else if (inBar % tune.division != 0)
                bar.offBeat += n.velocity, ++bar.offBeatCount;
        }
        for (const auto& [track, counts] : velocities) {
            int total = 0, most = 0;
            for (const auto& [v, count] : counts)
                total += count, most = std::max(most, count);
            if (total >= 24) {
                EXPECT_LT(most * 10, total * 4) << tune.tracks[size_t(track)].name.toStdString() << ": "
                                                << most << " of " << total << " notes share one velocity";
            }
        }
        double lean = 0;
        int compared = 0;
        for (const auto& [where, bar] : bars) {
            if (bar.onBarCount && bar.offBeatCount) {
                lean += bar.onBar / bar.onBarCount - bar.offBeat / bar.offBeatCount;
                ++compared;
            }
        }
        if (compared >= 8) {
            EXPECT_GT(lean / compared, 4);
        }
    }
}

// How long notes sound against the time to the next note of their track: strings, winds and
// brass join their notes, the harpsichord lifts each one, the pizzicato is short whatever is written.
TEST(TuneCraft, EachInstrumentHoldsItsNotesItsOwnWay)
{
    std::map<Articulation, std::vector<double>> held; // sounding length over the time to the next note
    std::vector<double> plucked;                      // in beats
    for (const sounds::TuneRow& t : sounds::kTunes) {
        const char* name = t.name;
        const Tune tune = load(name);
        std::map<int, std::vector<const TuneNote*>> byTrack;
        for (const TuneNote& n : tune.notes)
            if (!isDrum(n))
                byTrack[n.track].push_back(&n);
        for (const auto& [track, notes] : byTrack) {
            for (size_t i = 0; i + 1 < notes.size(); ++i) {
                const TuneNote* n = notes[i];
                const auto next =
                    std::find_if(notes.begin() + i, notes.end(), [&](auto* m) { return m->on > n->on; });
                const auto inst = instrument(n->program);
                if (next == notes.end() || !inst)
                    continue;
                const qint64 gap = (*next)->on - n->on;
                if (gap > 2 * tune.division) // a rest follows: nothing to join
                    continue;
                held[inst->articulation].push_back(double(n->off - n->on) / double(gap));
                if (inst->articulation == Articulation::Plucked)
                    plucked.push_back(double(n->off - n->on) / tune.division);
            }
        }
    }
    auto median = [](std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    };
    ASSERT_FALSE(held[Articulation::Legato].empty());
    ASSERT_FALSE(held[Articulation::Detached].empty());
    ASSERT_FALSE(plucked.empty());
    EXPECT_GE(median(held[Articulation::Legato]), 0.95);
    EXPECT_LE(median(held[Articulation::Detached]), 0.8);
    EXPECT_LE(*std::max_element(plucked.begin(), plucked.end()), 0.4);
}

// A wrong note held against the harmony: two parts a semitone or a major seventh apart (in any
// octave) sounding together for a beat or more. A note written a beat long sounds a little less
// (its players lift it), so nine tenths of a beat count as a beat. A suspension is no fault: the
// note held over from before the other part moved, then stepping to its resolution as it ends.
struct Clash {
    const TuneNote* held;
    const TuneNote* against;
};

std::vector<Clash> clashes(const Tune& tune)
{
    std::vector<const TuneNote*> notes;
    for (const TuneNote& n : tune.notes)
        if (!isDrum(n))
            notes.push_back(&n);
    std::map<int, std::vector<const TuneNote*>> byTrack;
    for (const TuneNote* n : notes)
        byTrack[n->track].push_back(n);
    const qint64 beat = tune.division;
    auto harsh = [](int a, int b) {
        const int interval = std::abs(a - b) % 12;
        return interval == 1 || interval == 11;
    };
    // The suspended note s resolves: the next note of its track starts as s ends, a step away, and
    // no longer grates against o.
    auto resolves = [&](const TuneNote* s, const TuneNote* o) {
        if (s->on >= o->on)
            return false;
        for (const TuneNote* next : byTrack[s->track]) {
            if (next->on >= s->off - beat / 8 && next->on <= s->off + beat / 4 &&
                next->channel == s->channel) {
                const int step = std::abs(next->key - s->key);
                if (step >= 1 && step <= 2 && (!harsh(next->key, o->key) || next->on >= o->off))
                    return true;
            }
        }
        return false;
    };
    std::vector<Clash> out;
    for (size_t i = 0; i < notes.size(); ++i) {
        const TuneNote* a = notes[i];
        for (size_t j = i + 1; j < notes.size() && notes[j]->on < a->off; ++j) {
            const TuneNote* b = notes[j];
            if (a->track == b->track || !harsh(a->key, b->key))
                continue;
            const qint64 overlap = std::min(a->off, b->off) - std::max(a->on, b->on);
            if (overlap * 10 < beat * 9)
                continue;
            if (resolves(a, b) || resolves(b, a))
                continue;
            out.push_back({a, b});
        }
    }
    return out;
}

std::string describe(const Tune& tune, const TuneNote* n)
{
    static const char* const kNames[] = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};
    return tune.tracks[size_t(n->track)].name.toStdString() + " " + kNames[n->key % 12] +
           std::to_string(n->key / 12 - 1) + " at beat " + std::to_string(double(n->on) / tune.division);
}

TEST(TuneCraft, NoWrongNoteIsHeldAgainstTheHarmony)
{
    for (const sounds::TuneRow& t : sounds::kTunes) {
        const char* name = t.name;
        SCOPED_TRACE(name);
        const Tune tune = load(name);
        for (const Clash& c : clashes(tune))
            ADD_FAILURE() << describe(tune, c.held) << " against " << describe(tune, c.against);
    }
}

// A drummer accents and ghosts: in no drum track do more than 40% of the hits lie within 3 steps of
// one velocity (the small variation of a player's touch does not make two levels), and its soft
// hits lie well under its loud ones.
TEST(TuneCraft, DrumsPlayWithAccentsAndGhostNotes)
{
    int drumTracks = 0;
    for (const sounds::TuneRow& t : sounds::kTunes) {
        const char* name = t.name;
        SCOPED_TRACE(name);
        const Tune tune = load(name);
        std::map<int, std::vector<int>> byTrack;
        for (const TuneNote& n : tune.notes)
            if (isDrum(n))
                byTrack[n.track].push_back(n.velocity);
        for (auto& [track, velocities] : byTrack) {
            ++drumTracks;
            int most = 0;
            for (int v = 1; v <= 127; ++v)
                most = std::max(most, int(std::count_if(velocities.begin(), velocities.end(),
                                                        [v](int x) { return std::abs(x - v) <= 3; })));
            std::sort(velocities.begin(), velocities.end());
            const int soft = velocities[velocities.size() / 10],
                      loud = velocities[velocities.size() * 9 / 10];
            std::printf("%-14s %s: %zu hits, at most %d%% at one level, velocities %d (10%%) to %d (90%%)\n",
                        name, tune.tracks[size_t(track)].name.toLatin1().constData(), velocities.size(),
                        int(100 * most / int(velocities.size())), soft, loud);
            EXPECT_LE(most * 10, int(velocities.size()) * 4) << tune.tracks[size_t(track)].name.toStdString();
            EXPECT_GE(loud - soft, 25) << tune.tracks[size_t(track)].name.toStdString();
        }
    }
    EXPECT_GE(drumTracks, 7);
}

// The bars of a tune: the tick each starts at, through its time signatures, to its end.
std::vector<qint64> barStarts(const Tune& tune)
{
    std::vector<qint64> out;
    qint64 bar = 4 * tune.division;
    size_t next = 0;
    for (qint64 at = 0; at < tune.endTick; at += bar) {
        while (next < tune.barTicks.size() && tune.barTicks[next].first <= at)
            bar = tune.barTicks[next++].second;
        out.push_back(at);
    }
    return out;
}

// The longest run of bars that sound the same: the same notes (track, key, place in the bar and
// length; the touch of each note aside) start in each. Bars where nothing starts do not count.
struct Repeat {
    int bars = 0;
    qint64 from = 0;
};

Repeat longestRepeat(const Tune& tune, const std::function<bool(const TuneNote&)>& heard)
{
    using Note = std::tuple<int, int, qint64, qint64>;
    const std::vector<qint64> starts = barStarts(tune);
    std::vector<std::vector<Note>> bars(starts.size());
    for (const TuneNote& n : tune.notes) {
        if (!heard(n))
            continue;
        const size_t b = size_t(std::upper_bound(starts.begin(), starts.end(), n.on) - starts.begin()) - 1;
        bars[b].push_back({n.track, n.key, n.on - starts[b], n.off - n.on});
    }
    Repeat longest, run;
    for (size_t b = 0; b < bars.size(); ++b) {
        std::sort(bars[b].begin(), bars[b].end());
        if (!bars[b].empty() && b > 0 && bars[b] == bars[b - 1])
            ++run.bars;
        else
            run = {1, starts[b]};
        if (!bars[b].empty() && run.bars > longest.bars)
            longest = run;
    }
    return longest;
}

TEST(TuneCraft, NoBarComesRoundMoreThanFourTimesInARow)
{
    for (const sounds::TuneRow& t : sounds::kTunes) {
        const char* name = t.name;
        SCOPED_TRACE(name);
        const Tune tune = load(name);
        const Repeat whole = longestRepeat(tune, [](const TuneNote&) { return true; });
        EXPECT_LE(whole.bars, 4) << "the whole band from beat " << whole.from / tune.division;
        std::set<int> drumTracks;
        for (const TuneNote& n : tune.notes)
            if (isDrum(n))
                drumTracks.insert(n.track);
        for (int track : drumTracks) {
            const Repeat drums = longestRepeat(tune, [track](const TuneNote& n) { return n.track == track; });
            std::printf("%-14s %s: at most %d bars alike in a row\n", name,
                        tune.tracks[size_t(track)].name.toLatin1().constData(), drums.bars);
            EXPECT_LE(drums.bars, 4) << tune.tracks[size_t(track)].name.toStdString() << " from beat "
                                     << drums.from / tune.division;
        }
    }
}

TEST(TuneCraft, TheRepeatFinderCountsBarsOfTheSameNotes)
{
    // Bars of 4 ticks (division 1, 4/4): track, channel, program, key, velocity, on, off.
    Tune t;
    t.division = 1;
    t.endTick = 24;
    t.tracks = {{QStringLiteral("Drums"), {}}};
    for (int bar = 0; bar < 6; ++bar) {
        t.notes.push_back({0, 9, -1, 36, 90 + bar, 4 * bar, 4 * bar + 1}); // only the touch differs
        if (bar == 2 || bar == 5)
            t.notes.push_back({0, 9, -1, 38, 60, 4 * bar + 2, 4 * bar + 3}); // a ghost note
    }
    std::stable_sort(t.notes.begin(), t.notes.end(), [](auto& a, auto& b) { return a.on < b.on; });
    const Repeat run = longestRepeat(t, [](const TuneNote&) { return true; });
    EXPECT_EQ(run.bars, 2);
    EXPECT_EQ(run.from, 0);
    t.notes.erase(std::remove_if(t.notes.begin(), t.notes.end(), [](auto& n) { return n.key == 38; }),
                  t.notes.end());
    EXPECT_EQ(longestRepeat(t, [](const TuneNote&) { return true; }).bars, 6);
}

// The checker itself, on small scores: two tracks, keys and beats (division 4).
Tune score(std::initializer_list<TuneNote> notes)
{
    Tune t;
    t.division = 4;
    t.tracks = {{QStringLiteral("Upper"), {}}, {QStringLiteral("Lower"), {}}};
    t.notes = notes;
    std::stable_sort(t.notes.begin(), t.notes.end(), [](auto& a, auto& b) { return a.on < b.on; });
    return t;
}

TEST(TuneCraft, TheClashCheckerTellsWrongNotesFromSuspensions)
{
    // track, channel, program, key, velocity, on, off
    const struct Case {
        const char* what;
        Tune tune;
        size_t clashes;
    } cases[] = {
        {"B held over C", score({{0, 0, 40, 71, 80, 0, 8}, {1, 1, 42, 48, 80, 0, 8}}), 1},
        {"E over C", score({{0, 0, 40, 76, 80, 0, 8}, {1, 1, 42, 48, 80, 0, 8}}), 0},
        {"a passing half beat", score({{0, 0, 40, 71, 80, 0, 2}, {1, 1, 42, 48, 80, 0, 8}}), 0},
        {"a semitone two octaves apart", score({{0, 0, 40, 73, 80, 0, 4}, {1, 1, 42, 48, 80, 0, 8}}), 1},
        {"C held over the bass moving to B, then down to B",
         score({{0, 0, 40, 72, 80, 0, 8}, {0, 0, 40, 71, 80, 8, 12}, {1, 1, 42, 47, 80, 4, 12}}), 0},
        {"C held over C#, then up to D: grating again",
         score({{0, 0, 40, 72, 80, 0, 8}, {0, 0, 40, 74, 80, 8, 12}, {1, 1, 42, 49, 80, 4, 12}}), 2},
        {"C struck with the B and stepping down: no preparation",
         score({{0, 0, 40, 72, 80, 4, 8}, {0, 0, 40, 71, 80, 8, 12}, {1, 1, 42, 47, 80, 4, 12}}), 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clashes(c.tune).size(), c.clashes) << c.what;
}

} // namespace
} // namespace tz
