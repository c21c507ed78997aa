// The families of generated items. Each adds its items to the catalogue.
#pragma once

namespace tzgen {
class Catalogue;

// Puzzle pictures and thumbnails, board backs, close buttons, tubes, the bar, and the pictures of
// the windows' image library.
void makePictures(Catalogue& cat);
// Sound effects (RIFF WAVE) and tunes (Standard MIDI files).
void makeSounds(Catalogue& cat);
}  // namespace tzgen
