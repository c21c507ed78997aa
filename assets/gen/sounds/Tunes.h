// The game's 14 tunes. Each composer fills a song; the table in Tunes.cpp gives each its name and
// the length its file must last.
#pragma once

#include "Compose.h"
#include "Harmony.h"

namespace tzgen
{
class Catalogue;

namespace tunes
{
using music::Song;
using music::Voice;

void menuetPrelude(Song&);  // "menupre": a minuet in G
void menuetCarillon(Song&); // "menucar": a minuet for bells
void menuetMinor(Song&);    // "menucmoll": a minuet in C minor
void quietLullaby(Song&);   // "midinquiet": a cradle song
void marchFanfare(Song&);   // "miditata": a fanfare and march
void twiceRound(Song&);     // "mididfois": a round where every phrase comes twice
void allegro(Song&);        // "malegro": an allegro for strings
void rondo(Song&);          // "prdrondo": a rondo in the Turkish style
void canon(Song&);          // "prdcane": a canon on a ground bass
void rag(Song&);            // "prdmapl": a rag
void moonlight(Song&);      // "prdmoon": a slow moonlit piece
void fifth(Song&);          // "prd5th": a symphony in C minor, in four movements
void dingJingle(Song&);     // "mididing": chimes and a jingle
void instruments(Song&);    // "midiinstr": one tune passed through the instruments
} // namespace tunes

void makeTunes(Catalogue& cat);

} // namespace tzgen
