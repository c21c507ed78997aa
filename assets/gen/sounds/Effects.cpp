// The table of effects: each item's coding, rate, channels and length as the game's sound folder
// has them, with the recipe that draws it and how loud it ends.
#include "Effects.h"

#include "../Catalogue.h"

#include <QString>
#include <cmath>

namespace tzgen
{

namespace
{

struct Effect {
    const char* name;
    WaveCoding coding;
    int rate;
    int channels;
    double seconds;
    fx::Recipe recipe;
    double peak; // the hover tick stays soft; the celebrations may be loud
};

constexpr WaveCoding P8 = WaveCoding::Pcm8;
constexpr WaveCoding P16 = WaveCoding::Pcm16;
constexpr WaveCoding AD = WaveCoding::MsAdpcm;

const Effect kEffects[] = {
    {"ZELBS", P8, 8000, 2, 0.77, fx::boing, 0.8},
    {"ZELCANCEL1", P8, 22050, 1, 0.39, fx::strikeDrop, 0.8},
    {"ZELDNZ", P8, 11025, 2, 0.91, fx::closeWhoosh, 0.8},
    {"ZELDSCRD", P8, 22050, 2, 0.21, fx::listClick, 0.7},
    {"ZELENDT1", P8, 8000, 1, 3.23, fx::fanfare, 0.88},
    {"ZELFO2CRWD", AD, 11025, 2, 2.68, fx::crowdCheer, 0.8},
    {"ZELFRMZ", P8, 11025, 2, 0.53, fx::readyFlourish, 0.8},
    {"ZELICG", AD, 11025, 2, 0.41, fx::iceGlint, 0.7},
    {"ZELMN", P8, 8000, 1, 0.70, fx::woodTaps, 0.75},
    {"ZELMNU", P8, 11025, 2, 1.45, fx::menuChime, 0.8},
    {"ZELMP", P8, 8000, 2, 0.95, fx::waterDrops, 0.75},
    {"ZELOOR1", AD, 22050, 2, 0.70, fx::bling, 0.8},
    {"ZELOOR2", AD, 11025, 1, 1.21, fx::marimbaRise, 0.8},
    {"ZELOOR3", AD, 11025, 1, 0.80, fx::sparkleRun, 0.8},
    {"ZELOPSNEXT", P8, 22050, 1, 0.41, fx::acceptPop, 0.75},
    {"ZELOS", AD, 11025, 2, 0.46, fx::riseWhoosh, 0.7},
    {"ZELPSTXXX", AD, 11025, 2, 0.49, fx::hoverTick, 0.35},
    {"ZELPTYBOX1", P8, 22050, 1, 1.25, fx::buzzer, 0.75},
    {"ZELPTYBOX2", P8, 11025, 1, 1.90, fx::sadTrombone, 0.8},
    {"ZELSLP1", P8, 11025, 2, 0.51, fx::slideUp, 0.7},
    {"ZELSLP2", P8, 11025, 2, 1.01, fx::slideDownUp, 0.7},
    {"ZELSPASS1", AD, 22050, 2, 0.56, fx::swishUp, 0.75},
    {"ZELSPASS2", AD, 22050, 2, 0.56, fx::swishDown, 0.75},
    {"ZELSVE1", P16, 8000, 1, 1.40, fx::savedChime, 0.8},
    {"ZELSVE2", AD, 8000, 1, 0.87, fx::fallingChime, 0.8},
    {"ZELWA", AD, 11025, 2, 0.65, fx::wahWah, 0.8},
    {"ZELWS1", AD, 22050, 2, 0.48, fx::whooshLeft, 0.75},
    {"ZELWS2", AD, 22050, 2, 0.48, fx::whooshRight, 0.75},
    {"ZELZOOMCRD", P8, 11025, 1, 0.38, fx::countdownTick, 0.75},
};

} // namespace

double fx::noteHz(int midiNote)
{
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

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
        synth::finish(buffer, e.peak);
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
