// The game's effects and tunes as the sound folder lists them: an effect's format, bits per sample,
// channels, rate and length, and its role; a tune's length in seconds (the one its name ends in) and
// its tempo. The tests of the items and of the real players read this one table.
#pragma once

#include "media/WaveInfo.h"

namespace tz::sounds
{

// What an effect tells the player, which sets how loud it is: a celebration loudest, feedback on
// the game in the middle, the interface's ticks and chimes softer, and the pointer's tick over a
// box, heard again and again, softest. The spares (never played) sit with the feedback.
enum class Role { Celebration, Feedback, Interface, Pointer, Spare };

struct EffectRow {
    const char* name; // as the game asks for it (the item name where the game never plays it)
    int formatTag;
    int bits;
    int channels;
    int rate;
    double seconds;
    Role role;
};

inline constexpr int P = WaveInfo::kPcm;
inline constexpr int A = WaveInfo::kMsAdpcm;
inline constexpr Role Cel = Role::Celebration;
inline constexpr Role Fbk = Role::Feedback;
inline constexpr Role Ifc = Role::Interface;
inline constexpr Role Ptr = Role::Pointer;
inline constexpr Role Spr = Role::Spare;

inline const EffectRow kEffects[] = {
    {"ZELBS", P, 8, 2, 8000, 0.77, Spr},       {"ZelCancel1", P, 8, 1, 22050, 0.39, Fbk},
    {"ZelDNZ", P, 8, 2, 11025, 0.91, Ifc},     {"ZelDscrd", P, 8, 2, 22050, 0.21, Ifc},
    {"ZelEndT1", P, 8, 1, 8000, 3.23, Cel},    {"ZelFO2Crwd", A, 4, 2, 11025, 2.68, Cel},
    {"ZelFrmz", P, 8, 2, 11025, 0.53, Fbk},    {"ZELICG", A, 4, 2, 11025, 0.41, Spr},
    {"ZELMN", P, 8, 1, 8000, 0.70, Spr},       {"ZelMNU", P, 8, 2, 11025, 1.45, Ifc},
    {"ZELMP", P, 8, 2, 8000, 0.95, Spr},       {"ZelOOR1", A, 4, 2, 22050, 0.70, Fbk},
    {"ZelOOR2", A, 4, 1, 11025, 1.21, Fbk},    {"ZelOOR3", A, 4, 1, 11025, 0.80, Fbk},
    {"ZelOpsNext", P, 8, 1, 22050, 0.41, Ifc}, {"ZELOS", A, 4, 2, 11025, 0.46, Spr},
    {"ZelPSTxxx", A, 4, 2, 11025, 0.49, Ptr},  {"ZelPTYBox1", P, 8, 1, 22050, 1.25, Fbk},
    {"ZelPTYBox2", P, 8, 1, 11025, 1.90, Fbk}, {"ZELSLP1", P, 8, 2, 11025, 0.51, Spr},
    {"ZELSLP2", P, 8, 2, 11025, 1.01, Spr},    {"ZelSPass1", A, 4, 2, 22050, 0.56, Fbk},
    {"ZelSPass2", A, 4, 2, 22050, 0.56, Fbk},  {"ZELSVE1", P, 16, 1, 8000, 1.40, Spr},
    {"ZELSVE2", A, 4, 1, 8000, 0.87, Spr},     {"ZelWA", A, 4, 2, 11025, 0.65, Ifc},
    {"ZelWS1", A, 4, 2, 22050, 0.48, Fbk},     {"ZelWS2", A, 4, 2, 22050, 0.48, Fbk},
    {"ZelZoomCrd", P, 8, 1, 11025, 0.38, Ifc},
};

struct TuneRow {
    const char* name;
    int seconds; // what its name ends in
    int bpm;     // the tempo it opens at, the one it is meant to go
};

inline const TuneRow kTunes[] = {
    {"menupre1m16s", 76, 116},  {"menucar1m6s", 66, 110},   {"menucmoll1m7s", 67, 110},
    {"midinquiet36s", 36, 104}, {"miditata57s", 57, 125},   {"mididfois40s", 40, 134},
    {"malegro1m15s", 75, 142},  {"prdrondo1m27s", 87, 138}, {"prd5th6m30s", 390, 204},
    {"prdmapl2m52s", 172, 103}, {"prdmoon6m27s", 387, 55},  {"prdcane2m52s", 172, 61},
    {"mididing22s", 22, 122},   {"midiinstr25s", 25, 164},
};

} // namespace tz::sounds
