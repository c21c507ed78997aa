// The families of generated items. Each adds its items to the catalogue.
#pragma once

#include <QString>

namespace tzgen
{
class Catalogue;

// How many threads paint the pictures side by side; 0 lets each family choose. What is made never
// depends on it: every item comes from its own seed, whichever thread paints it and when.
struct Workers {
    int count = 0;
};

// Every picture family (calls the two below).
void makePictures(Catalogue& cat, Workers workers);
// The 84 puzzle pictures "XPUZZ1".."XPUZZ84" and their thumbnails "SMPUZ1".."SMPUZ84".
void makePhotos(Catalogue& cat, Workers workers);
// Board backs, close buttons, tubes, the bar, and the pictures of the windows' image library.
void makeLibrary(Catalogue& cat, Workers workers);
// Sound effects (RIFF WAVE) and tunes (Standard MIDI files).
void makeSounds(Catalogue& cat);
// The desktop icon at every hicolor size, as DIR/hicolor/NxN/apps/ICONNAME.png.
bool writeIcons(const QString& dir, const QString& iconName);
} // namespace tzgen
