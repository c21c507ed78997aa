// The game's effects and tunes as the sound folder lists them: an effect's format, bits per sample,
// channels, rate and length; a tune's length in seconds. The tests of the items and of the real
// players read this one table.
#pragma once

#include "media/WaveInfo.h"

namespace tz::sounds
{

struct EffectRow {
    const char* name; // as the game asks for it (the item name where the game never plays it)
    int formatTag;
    int bits;
    int channels;
    int rate;
    double seconds;
};

inline constexpr int P = WaveInfo::kPcm;
inline constexpr int A = WaveInfo::kMsAdpcm;

inline const EffectRow kEffects[] = {
    {"ZELBS", P, 8, 2, 8000, 0.77},       {"ZelCancel1", P, 8, 1, 22050, 0.39},
    {"ZelDNZ", P, 8, 2, 11025, 0.91},     {"ZelDscrd", P, 8, 2, 22050, 0.21},
    {"ZelEndT1", P, 8, 1, 8000, 3.23},    {"ZelFO2Crwd", A, 4, 2, 11025, 2.68},
    {"ZelFrmz", P, 8, 2, 11025, 0.53},    {"ZELICG", A, 4, 2, 11025, 0.41},
    {"ZELMN", P, 8, 1, 8000, 0.70},       {"ZelMNU", P, 8, 2, 11025, 1.45},
    {"ZELMP", P, 8, 2, 8000, 0.95},       {"ZelOOR1", A, 4, 2, 22050, 0.70},
    {"ZelOOR2", A, 4, 1, 11025, 1.21},    {"ZelOOR3", A, 4, 1, 11025, 0.80},
    {"ZelOpsNext", P, 8, 1, 22050, 0.41}, {"ZELOS", A, 4, 2, 11025, 0.46},
    {"ZelPSTxxx", A, 4, 2, 11025, 0.49},  {"ZelPTYBox1", P, 8, 1, 22050, 1.25},
    {"ZelPTYBox2", P, 8, 1, 11025, 1.90}, {"ZELSLP1", P, 8, 2, 11025, 0.51},
    {"ZELSLP2", P, 8, 2, 11025, 1.01},    {"ZelSPass1", A, 4, 2, 22050, 0.56},
    {"ZelSPass2", A, 4, 2, 22050, 0.56},  {"ZELSVE1", P, 16, 1, 8000, 1.40},
    {"ZELSVE2", A, 4, 1, 8000, 0.87},     {"ZelWA", A, 4, 2, 11025, 0.65},
    {"ZelWS1", A, 4, 2, 22050, 0.48},     {"ZelWS2", A, 4, 2, 22050, 0.48},
    {"ZelZoomCrd", P, 8, 1, 11025, 0.38},
};

struct TuneRow {
    const char* name;
    int seconds;
};

inline const TuneRow kTunes[] = {
    {"menupre1m16s", 95}, {"menucar1m6s", 61},   {"menucmoll1m7s", 77}, {"midinquiet36s", 26},
    {"miditata57s", 68},  {"mididfois40s", 42},  {"malegro1m15s", 81},  {"prdrondo1m27s", 88},
    {"prd5th6m30s", 391}, {"prdmapl2m52s", 166}, {"prdmoon6m27s", 387}, {"prdcane2m52s", 173},
    {"mididing22s", 22},  {"midiinstr25s", 26},
};

} // namespace tz::sounds
