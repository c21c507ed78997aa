// The table of effects: each item's coding, rate, channels and length as the game's sound folder
// has them, with the recipe that draws it and its role, which sets how loud it is.
#include "Effects.h"

#include "../Catalogue.h"
#include "Loudness.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tzgen
{

namespace
{

// What an effect tells the player sets its loudness (its loudest 400 ms, in LUFS, heard as the game
// plays it: a mono effect on both speakers): a celebration loudest, feedback on the game in the
// middle, the interface's ticks and chimes softer, and the pointer's tick over a box, heard again
// and again, softest. The spares, never played, sit with the feedback.
enum class Role { Celebration, Feedback, Interface, Pointer, Spare };

double loudnessOf(Role role)
{
    switch (role) {
    case Role::Celebration:
        return -12;
    case Role::Feedback:
    case Role::Spare:
        return -16;
    case Role::Interface:
        return -20;
    case Role::Pointer:
        break;
    }
    return -24;
}

struct Effect {
    const char* name;
    WaveCoding coding;
    int rate;
    int channels;
    double seconds;
    fx::Recipe recipe;
    Role role;
};

constexpr WaveCoding P8 = WaveCoding::Pcm8;
constexpr WaveCoding P16 = WaveCoding::Pcm16;
constexpr WaveCoding AD = WaveCoding::MsAdpcm;
constexpr Role Cel = Role::Celebration;
constexpr Role Fbk = Role::Feedback;
constexpr Role Ifc = Role::Interface;
constexpr Role Ptr = Role::Pointer;
constexpr Role Spr = Role::Spare;

const Effect kEffects[] = {
    {"ZELBS", P8, 8000, 2, 0.77, fx::boing, Spr},
    {"ZELCANCEL1", P8, 22050, 1, 0.39, fx::strikeDrop, Fbk},
    {"ZELDNZ", P8, 11025, 2, 0.91, fx::closeWhoosh, Ifc},
    {"ZELDSCRD", P8, 22050, 2, 0.21, fx::listClick, Ifc},
    {"ZELENDT1", P8, 8000, 1, 3.23, fx::fanfare, Cel},
    {"ZELFO2CRWD", AD, 11025, 2, 2.68, fx::crowdCheer, Cel},
    {"ZELFRMZ", P8, 11025, 2, 0.53, fx::readyFlourish, Fbk},
    {"ZELICG", AD, 11025, 2, 0.41, fx::iceGlint, Spr},
    {"ZELMN", P8, 8000, 1, 0.70, fx::woodTaps, Spr},
    {"ZELMNU", P8, 11025, 2, 1.45, fx::menuChime, Ifc},
    {"ZELMP", P8, 8000, 2, 0.95, fx::waterDrops, Spr},
    {"ZELOOR1", AD, 22050, 2, 0.70, fx::bling, Fbk},
    {"ZELOOR2", AD, 11025, 1, 1.21, fx::marimbaRise, Fbk},
    {"ZELOOR3", AD, 11025, 1, 0.80, fx::sparkleRun, Fbk},
    {"ZELOPSNEXT", P8, 22050, 1, 0.41, fx::acceptPop, Ifc},
    {"ZELOS", AD, 11025, 2, 0.46, fx::riseWhoosh, Spr},
    {"ZELPSTXXX", AD, 11025, 2, 0.49, fx::hoverTick, Ptr},
    {"ZELPTYBOX1", P8, 22050, 1, 1.25, fx::buzzer, Fbk},
    {"ZELPTYBOX2", P8, 11025, 1, 1.90, fx::sadTrombone, Fbk},
    {"ZELSLP1", P8, 11025, 2, 0.51, fx::slideUp, Spr},
    {"ZELSLP2", P8, 11025, 2, 1.01, fx::slideDownUp, Spr},
    {"ZELSPASS1", AD, 22050, 2, 0.56, fx::swishUp, Fbk},
    {"ZELSPASS2", AD, 22050, 2, 0.56, fx::swishDown, Fbk},
    {"ZELSVE1", P16, 8000, 1, 1.40, fx::savedChime, Spr},
    {"ZELSVE2", AD, 8000, 1, 0.87, fx::fallingChime, Spr},
    {"ZELWA", AD, 11025, 2, 0.65, fx::wahWah, Ifc},
    {"ZELWS1", AD, 22050, 2, 0.48, fx::whooshLeft, Fbk},
    {"ZELWS2", AD, 22050, 2, 0.48, fx::whooshRight, Fbk},
    {"ZELZOOMCRD", P8, 11025, 1, 0.38, fx::countdownTick, Ifc},
};

} // namespace

namespace
{

// An 8-bit effect has 255 levels; rounded plainly, a decay ends stepping between its last few
// levels, a gritty buzz that follows the sound. So the sound gets a faint triangular noise of one
// step (dither: the rounding error becomes an even hiss), and from where it last reaches three
// steps it fades out over 40 ms to true silence, hiss and all.
void prepareForEightBits(std::vector<float>& samples, int channels, int rate, Rng& rng)
{
    constexpr double kStep = 1.0 / 127;
    const size_t frames = samples.size() / size_t(channels);
    size_t lastLoud = 0;
    for (size_t i = 0; i < samples.size(); ++i)
        if (std::abs(samples[i]) >= 3 * kStep)
            lastLoud = i / size_t(channels);
    const size_t fade = size_t(0.04 * rate);
    for (size_t f = 0; f < frames; ++f) {
        const double gain = f <= lastLoud ? 1.0
                            : f >= lastLoud + fade
                                ? 0.0
                                : 0.5 + 0.5 * std::cos(M_PI * double(f - lastLoud) / double(fade));
        for (int c = 0; c < channels; ++c) {
            float& v = samples[f * size_t(channels) + size_t(c)];
            const double dither = (rng.uniform() - rng.uniform()) * kStep;
            v = float((v + dither) * gain);
        }
    }
}

} // namespace

void makeEffects(Catalogue& cat)
{
    std::uint64_t seed = 0x5EED0001;
    for (const Effect& e : kEffects) {
        synth::Stereo buffer(e.rate, e.seconds);
        Rng rng = Rng::fromState(seed++);
        e.recipe(buffer, rng);
        if (e.channels == 1) { // fold to one channel before levelling, so the peak is the mono one
            for (int i = 0; i < buffer.frames(); ++i)
                buffer.left[size_t(i)] = buffer.right[size_t(i)] =
                    0.5f * (buffer.left[size_t(i)] + buffer.right[size_t(i)]);
        }
        // Levelled by loudness, as heard: the loudest 400 ms of both speakers.
        std::vector<float> heard;
        heard.reserve(2 * size_t(buffer.frames()));
        for (int i = 0; i < buffer.frames(); ++i)
            heard.insert(heard.end(), {buffer.left[size_t(i)], buffer.right[size_t(i)]});
        const double gain =
            std::pow(10.0, (loudnessOf(e.role) - loudness::loudestMomentary(heard, 2, e.rate)) / 20.0);
        const float peak = *std::max_element(heard.begin(), heard.end(),
                                             [](float a, float b) { return std::abs(a) < std::abs(b); });
        if (std::abs(peak) * gain > 0.95)
            std::fprintf(stderr, "tz_assetgen: %s peaks at %.2f at its loudness\n", e.name,
                         std::abs(peak) * gain);
        synth::finish(buffer, gain);
        std::vector<float> samples;
        samples.reserve(size_t(buffer.frames() * e.channels));
        for (int i = 0; i < buffer.frames(); ++i) {
            samples.push_back(buffer.left[size_t(i)]);
            if (e.channels == 2)
                samples.push_back(buffer.right[size_t(i)]);
        }
        if (e.coding == P8)
            prepareForEightBits(samples, e.channels, e.rate, rng);
        cat.addItem(QString::fromLatin1(e.name), encodeWave(e.coding, e.rate, e.channels, samples));
    }
}

} // namespace tzgen
