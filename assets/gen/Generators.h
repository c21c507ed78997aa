// The families of generated items. Each adds its items to the catalogue.
#pragma once

#include <QString>

namespace tzgen
{
class Catalogue;

// Every picture family (calls the two below).
void makePictures(Catalogue& cat);
// The 84 puzzle pictures "XPUZZ1".."XPUZZ84" and their thumbnails "SMPUZ1".."SMPUZ84".
void makePhotos(Catalogue& cat);
// Board backs, close buttons, tubes, the bar, and the pictures of the windows' image library.
void makeLibrary(Catalogue& cat);
// Sound effects (RIFF WAVE) and tunes (Standard MIDI files).
void makeSounds(Catalogue& cat);
// The desktop icon at every hicolor size, as DIR/hicolor/NxN/apps/ICONNAME.png.
bool writeIcons(const QString& dir, const QString& iconName);
} // namespace tzgen
