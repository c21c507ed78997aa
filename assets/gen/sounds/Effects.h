// The game's 29 sound effects: how each is coded and the recipe that draws it.
#pragma once

#include "Synth.h"
#include "WaveWriter.h"

namespace tzgen
{
class Catalogue;

namespace fx
{
using synth::Stereo;

// Each recipe draws into a buffer already sized to the effect's length and rate.
using Recipe = void (*)(Stereo& out, Rng& rng);

// Interface sounds.
void hoverTick(Stereo&, Rng&);     // pointer over a face-down box
void listClick(Stereo&, Rng&);     // a drop-down choice
void acceptPop(Stereo&, Rng&);     // a choice accepted, a piece settled
void countdownTick(Stereo&, Rng&); // a panel closed, the closing countdown
void closeWhoosh(Stereo&, Rng&);   // a window closed, the options opened, a hazard
void swishUp(Stereo&, Rng&);       // a box turned
void swishDown(Stereo&, Rng&);     // a box turned, the library opened
void whooshLeft(Stereo&, Rng&);    // a box turned
void whooshRight(Stereo&, Rng&);   // a box turned
void menuChime(Stereo&, Rng&);     // a help, about or score panel opened
void readyFlourish(Stereo&, Rng&); // a board set up
void wahWah(Stereo&, Rng&);        // a picture set chosen
// Game events.
void fanfare(Stereo&, Rng&);     // a celebration
void crowdCheer(Stereo&, Rng&);  // the other celebration
void buzzer(Stereo&, Rng&);      // a refusal
void sadTrombone(Stereo&, Rng&); // the other refusal
void strikeDrop(Stereo&, Rng&);  // a strike placed
void bling(Stereo&, Rng&);       // the touching rule changed
void marimbaRise(Stereo&, Rng&); // a small match
void sparkleRun(Stereo&, Rng&);  // a match with a bonus
// Kept in the store but never played by the game.
void boing(Stereo&, Rng&);
void iceGlint(Stereo&, Rng&);
void woodTaps(Stereo&, Rng&);
void waterDrops(Stereo&, Rng&);
void riseWhoosh(Stereo&, Rng&);
void slideUp(Stereo&, Rng&);
void slideDownUp(Stereo&, Rng&);
void savedChime(Stereo&, Rng&);
void fallingChime(Stereo&, Rng&);

// The board set-up's harp: a C-major run up two octaves, and one of its strings.
constexpr int kHarpRun[6] = {72, 76, 79, 84, 88, 91};
synth::Signal harpString(int rate, int key, Rng& rng);
} // namespace fx

// Draws, codes and adds every effect.
void makeEffects(Catalogue& cat);

} // namespace tzgen
