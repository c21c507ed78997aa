// The composition kit: voices writing notes into their tracks, the note notation, and the song
// that fits its tempo to a length and writes the file.
#include "Compose.h"

#include "Instruments.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>

namespace tzgen::music
{

int key(std::string_view s)
{
    // These are the pitch classes of the letters A to G, with C as 0.
    static const int kLetter[7] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (s.empty() || s[0] < 'A' || s[0] > 'G')
        return -1;
    int pc = kLetter[s[0] - 'A'];
    size_t i = 1;
    // Accidentals stack. For example, "Cb4" gives 0 - 1 = -1, and so 59.
    for (; i < s.size() && (s[i] == '#' || s[i] == 'b'); ++i)
        pc += s[i] == '#' ? 1 : -1;
    bool negative = false;
    if (i < s.size() && s[i] == '-') {
        negative = true;
        ++i;
    }
    if (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i])))
        return -1;
    int octave = 0;
    for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i)
        octave = octave * 10 + (s[i] - '0');
    // Trailing characters, a lowercase letter or a missing octave all return -1.
    if (i != s.size())
        return -1;
    // The key is (octave + 1) × 12 + pitch class. C4 gives 60, A4 gives 69, Bb5 gives 82 and C-1
    // gives 0.
    return (negative ? -octave : octave) * 12 + 12 + pc;
}

Voice::Voice(Song& song, const QString& name, int channel) : song_(song), track_(name), channel_(channel) {}

qint64 Voice::ticks(double beats) const
{
    // With a division of 192, an eighth note (0.5 beat) is 96 ticks.
    return qint64(std::llround(beats * song_.division()));
}

Voice& Voice::at(double beat)
{
    cursor_ = beat;
    return *this;
}

Voice& Voice::rest(double beats)
{
    cursor_ += beats;
    return *this;
}

Voice& Voice::program(int gm)
{
    track_.program(ticks(cursor_), channel_, gm);
    // The change is also kept so that performed() can look up each note's instrument.
    programs_.push_back({cursor_, gm});
    return *this;
}

int Voice::programAt(double beat) const
{
    int program = -1;
    double from = -1;
    for (const auto& [at, gm] : programs_) {
        // The result is the latest change at or before the beat, or -1 when there is none.
        if (at <= beat + 1e-9 && at >= from) { // a later change at the same beat wins
            program = gm;
            from = at;
        }
    }
    return program;
}

Voice& Voice::volume(int value)
{
    // A channel's volume works on its amplitude squared: 40 log10(value / 127) dB.
    track_.controller(ticks(cursor_), channel_, 7,
                      int(std::lround(value * std::pow(10.0, song_.level() / 40))));
    return *this;
}

Voice& Voice::pan(int value)
{
    track_.controller(ticks(cursor_), channel_, 10, value);
    return *this;
}

Voice& Voice::velocity(int value)
{
    velocity_ = std::clamp(value, 1, 127);
    return *this;
}

Voice& Voice::transpose(int semitones)
{
    transpose_ = semitones;
    return *this;
}

Voice& Voice::gate(double fraction)
{
    gate_ = fraction;
    return *this;
}

Voice& Voice::noteAt(double beat, int k, double beats, int vel)
{
    // Drum keys name instruments, not pitches, so transposition never touches the drum channel.
    notes_.push_back({beat, beats, channel_ == 9 ? k : k + transpose_, vel});
    end_ = std::max(end_, beat + beats);
    return *this;
}

namespace
{

// How much of its written length a note of an instrument sounds, in beats.
double heldFor(Articulation a, double beats)
{
    switch (a) {
    case Articulation::Legato:
        return beats * 0.97;
    case Articulation::Keyboard:
        return beats * 0.9;
    case Articulation::Detached:
        return beats * 0.7;
    case Articulation::Plucked:
        // A plucked note is cut at 0.35 beat at most. A whole note lasting 4 beats sounds for 0.35
        // beat, not 3.2.
        return std::min(beats * 0.8, 0.35);
    // A ringing instrument sounds its full written length.
    case Articulation::Ringing:
        break;
    }
    return beats;
}

// Where a beat falls in its bar and in its four-bar phrase (both from 0 to 1), and the length of
// its bar.
struct Place {
    double inBar, inPhrase, barBeats;
};

Place placeOf(const std::vector<Meter>& meters, double beat)
{
    Meter m{0, 4, 4};
    // Without a meter the beat falls in 4/4 from beat 0. The last meter at or before the beat is
    // taken, which relies on the meters being sorted (midi() sorts them first).
    for (const Meter& x : meters)
        if (x.beat <= beat + 1e-9)
            m = x;
    const double bar = m.barBeats();
    const double sinceMeter = std::max(0.0, beat - m.beat);
    const double bars = sinceMeter / bar + 1e-9;
    const double inBar = bars - std::floor(bars);
    // In 3/4 from beat 0, beat 7.5 gives bars = 2.5, so inBar is 0.5 and inPhrase is 0.625.
    return {inBar, std::fmod(bars, 4.0) / 4.0, bar};
}

// Louder on the downbeat, a little on the other strong beats, softer off the beat.
int metricAccent(const Place& p)
{
    const double beatInBar = p.inBar * p.barBeats;
    if (p.inBar < 1e-6)
        return 7;
    if (std::abs(beatInBar - std::round(beatInBar)) > 1e-6)
        return -4;
    // The downbeat gets +7 and an off-beat gets -4. Beat 3 of a 4/4 bar gets +3, and any other
    // beat gets 0.
    return p.barBeats == 4 && std::abs(beatInBar - 2) < 1e-6 ? 3 : 0;
}

// A phrase grows towards its cadence in the fourth bar and settles as it ends.
int phraseSwell(const Place& p)
{
    const double x = p.inPhrase;
    // The swell rises from -3 at the phrase start to +6 at three quarters of the phrase, then
    // falls to -2 at its end.
    return int(std::lround(x < 0.75 ? -3 + 9 * x / 0.75 : 6 - 8 * (x - 0.75) / 0.25));
}

// A player never strikes two notes quite alike: a small fixed variation from the note itself.
int touch(qint64 tick, int key, int channel)
{
    quint32 h = quint32(tick) * 2654435761u ^ quint32(key * 40503 + channel * 9973);
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    // The same tick, key and channel always give the same offset, from -2 to +2.
    return int(h % 5) - 2;
}

// The dynamic of the section a beat falls in.
int dynamicAt(const std::vector<Dynamic>& dynamics, double beat)
{
    int steps = 0;
    // The last dynamic at or before the beat wins; this relies on the dynamics being sorted.
    for (const Dynamic& d : dynamics)
        if (d.beat <= beat + 1e-9)
            steps = d.steps;
    return steps;
}

} // namespace

MidiTrackWriter Voice::performed(const std::vector<Meter>& meters, const std::vector<Dynamic>& dynamics) const
{
    // The performed track starts from the voice's own track, so its program, volume, pan and meta
    // events stay in it.
    MidiTrackWriter out = track_;
    for (size_t i = 0; i < notes_.size(); ++i) {
        const Note& n = notes_[i];
        const qint64 on = ticks(n.beat);
        const int dynamic = dynamicAt(dynamics, n.beat);
        if (channel_ == 9) { // the drum patterns carry their accents; the drummer leans and swells too
            const Place place = placeOf(meters, n.beat);
            const int velocity =
                n.velocity + dynamic + metricAccent(place) + phraseSwell(place) + touch(on, n.key, channel_);
            out.noteOn(on, channel_, n.key, std::clamp(velocity, 1, 127));
            // With no gate set, drums sound for half their length. Every note-off lands at least
            // one tick after its note-on.
            out.noteOff(std::max(on + 1, ticks(n.beat + n.beats * (gate_ > 0 ? gate_ : 0.5))), channel_,
                        n.key);
            continue;
        }
        const std::optional<Instrument> inst = instrument(programAt(n.beat));
        const int key = inst ? intoRange(*inst, n.key) : n.key;
        const double held = gate_ > 0 ? n.beats * gate_
                                      : heldFor(inst ? inst->articulation : Articulation::Keyboard, n.beats);
        // The middle notes of a chord are its inner voices: they give way to the top and the bass.
        bool above = false, below = false;
        // A note with another note both above and below it at the same beat is an inner voice and
        // is played 6 steps softer.
        for (const Note& m : notes_) {
            if (std::abs(m.beat - n.beat) < 1e-9) {
                above = above || m.key > n.key;
                below = below || m.key < n.key;
            }
        }
        const Place place = placeOf(meters, n.beat);
        const int velocity = n.velocity + dynamic + metricAccent(place) + phraseSwell(place) +
                             touch(on, key, channel_) - (above && below ? 6 : 0);
        out.noteOn(on, channel_, key, std::clamp(velocity, 1, 127));
        out.noteOff(std::max(on + 1, ticks(n.beat + held)), channel_, key);
    }
    return out;
}

Voice& Voice::note(int k, double beats)
{
    noteAt(cursor_, k, beats, velocity_);
    cursor_ += beats;
    return *this;
}

Voice& Voice::chord(const std::vector<int>& keys, double beats)
{
    for (int k : keys)
        noteAt(cursor_, k, beats, velocity_);
    cursor_ += beats;
    return *this;
}

Voice& Voice::play(std::string_view score)
{
    // Bar lines separate tokens as blanks do.
    auto separator = [](char c) { return c == '|' || std::isspace(static_cast<unsigned char>(c)); };
    size_t i = 0;
    while (i < score.size()) {
        while (i < score.size() && separator(score[i]))
            ++i;
        size_t j = i;
        while (j < score.size() && !separator(score[j]))
            ++j;
        std::string_view tok = score.substr(i, j - i);
        i = j;
        if (tok.empty())
            continue;
        if (tok[0] == '!') {
            // "!80" sets the velocity for the tokens after it.
            velocity(std::atoi(std::string(tok.substr(1)).c_str()));
            continue;
        }
        bool accent = false;
        if (tok.back() == '>') {
            accent = true;
            tok.remove_suffix(1);
        }
        const size_t slash = tok.find('/');
        std::string_view head = tok.substr(0, slash);
        if (slash != std::string_view::npos) {
            std::string_view dur = tok.substr(slash + 1);
            int repeat = 1;
            if (const size_t star = dur.find('*'); star != std::string_view::npos) {
                // "*N" multiplies the length, so "/8*3" lasts 1.5 beats.
                repeat = std::atoi(std::string(dur.substr(star + 1)).c_str());
                dur = dur.substr(0, star);
            }
            bool dotted = false;
            if (!dur.empty() && dur.back() == '.') {
                dotted = true;
                dur.remove_suffix(1);
            }
            const int d = std::atoi(std::string(dur).c_str());
            if (d <= 0) {
                // A bad duration drops the whole token, and the cursor does not move.
                std::fprintf(stderr, "tz_assetgen: bad duration in '%.*s'\n", int(tok.size()), tok.data());
                continue;
            }
            // The length is 4/d beats: /8 gives 0.5, /4. gives 1.5 and /12 gives 1/3. A token
            // without a duration keeps the previous length.
            lastLength_ = 4.0 / d * (dotted ? 1.5 : 1.0) * repeat;
        }
        if (head == "r") {
            cursor_ += lastLength_;
            continue;
        }
        std::vector<int> keys;
        size_t p = 0;
        // The "<=" lets the last piece of the chord, after the final '+', be read too. Bad pieces
        // are reported, but the rest still sound and the cursor advances.
        while (p <= head.size()) {
            const size_t plus = std::min(head.find('+', p), head.size());
            const int k = key(head.substr(p, plus - p));
            if (k < 0)
                std::fprintf(stderr, "tz_assetgen: bad note '%.*s'\n", int(tok.size()), tok.data());
            else
                keys.push_back(k);
            p = plus + 1;
        }
        // An accent adds 18 to the velocity, capped at 127.
        const int vel = std::min(127, velocity_ + (accent ? 18 : 0));
        for (int k : keys)
            noteAt(cursor_, k, lastLength_, vel);
        cursor_ += lastLength_;
    }
    return *this;
}

Song::Song(const QString& title, int division) : title_(title), division_(division) {}

Voice& Song::voice(const QString& name, int channel, int program, int volume, int pan)
{
    // A melodic voice asking for channel 9 is moved to channel 15, so only drums() uses the drum
    // channel.
    voices_.push_back(std::make_unique<Voice>(*this, name, channel == 9 ? 15 : channel));
    Voice& v = *voices_.back();
    // The volume is scaled by the current level, so setLevel must come before the voices are made.
    v.program(program).volume(volume).pan(pan);
    // Controller 91 is the reverb send.
    v.track().controller(0, channel == 9 ? 15 : channel, 91, 45); // a little hall
    return v;
}

Voice& Song::drums(const QString& name, int volume)
{
    voices_.push_back(std::make_unique<Voice>(*this, name, 9));
    Voice& v = *voices_.back();
    v.volume(volume);
    v.track().controller(0, 9, 91, 30);
    v.gate(0.5);
    return v;
}

void Song::section(double beat, const QString& name, std::initializer_list<Voice*> leads, int dynamic)
{
    sections_.push_back({beat, name});
    dynamics_.push_back({beat, dynamic});
    for (Voice* v : leads)
        v->track().meta(std::llround(beat * division_), 0x07, "lead");
}

void Song::tempo(double beat, double bpm)
{
    tempos_.push_back({beat, bpm});
}

void Song::tempoRamp(double fromBeat, double toBeat, double fromBpm, double toBpm)
{
    // There is one tempo point per beat. A ramp over 8 beats from 120 to 80 bpm writes 9 tempos, 5
    // bpm apart.
    const int steps = std::max(1, int(std::lround(toBeat - fromBeat)));
    for (int s = 0; s <= steps; ++s)
        tempo(fromBeat + (toBeat - fromBeat) * s / steps, fromBpm + (toBpm - fromBpm) * s / steps);
}

void Song::meter(double beat, int numerator, int denominator)
{
    meters_.push_back({beat, numerator, denominator});
}

double Song::endBeat() const
{
    double end = 0;
    for (const auto& v : voices_)
        end = std::max(end, v->endBeat());
    return end;
}

QByteArray Song::midi(double seconds, double tailBeats)
{
    // The tempo map in beats (a later change at the same beat wins), then its length.
    std::map<qint64, double> map;
    // A tempo of 120 bpm holds from tick 0 until the first change. The stable sort keeps insertion
    // order within a beat, so the later tempo at the same tick overwrites the earlier one in the
    // map.
    map[0] = 120;
    std::stable_sort(tempos_.begin(), tempos_.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (const auto& [beat, bpm] : tempos_)
        map[std::llround(beat * division_)] = bpm;
    const qint64 endTick = std::llround((endBeat() + tailBeats) * division_);
    double nominal = 0;
    for (auto it = map.begin(); it != map.end(); ++it) {
        const auto next = std::next(it);
        const qint64 until = std::min(endTick, next == map.end() ? endTick : next->first);
        if (until > it->first)
            nominal += double(until - it->first) / division_ * 60.0 / it->second;
    }
    // For example, 60 nominal seconds fitted into 50 gives a scale of 1.2. A marked 120 bpm is
    // then written as 144 bpm, or 416,667 microseconds per quarter note.
    scale_ = nominal / seconds;

    MidiTrackWriter conductor(title_);
    std::stable_sort(meters_.begin(), meters_.end(), [](auto& a, auto& b) { return a.beat < b.beat; });
    for (const Meter& m : meters_)
        conductor.timeSignature(std::llround(m.beat * division_), m.numerator, m.denominator);
    for (const auto& [tick, bpm] : map)
        conductor.tempo(tick, int(std::lround(60e6 / (bpm * scale_))));
    for (const auto& [beat, name] : sections_)
        conductor.meta(std::llround(beat * division_), 0x06, name.toLatin1());
    std::vector<MidiTrackWriter> tracks{conductor};
    // The meters were sorted above and the dynamics are sorted here before performed() runs,
    // because placeOf and dynamicAt take the last entry at or before each beat.
    std::stable_sort(dynamics_.begin(), dynamics_.end(), [](auto& a, auto& b) { return a.beat < b.beat; });
    for (const auto& v : voices_)
        tracks.push_back(v->performed(meters_, dynamics_));
    return writeMidiFile(division_, tracks, endTick);
}

} // namespace tzgen::music
