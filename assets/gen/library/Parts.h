// The pieces of the library family. Each add... function makes one group of pictures and adds them to
// the catalogue; Library.cpp runs the groups on worker threads.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace tzgen
{
class Catalogue;

// Scenery items (JPEG): board backs, close buttons, tubes and the white side bar.
void addBoardBacks(Catalogue& cat);
void addCloseButtons(Catalogue& cat);
void addTubes(Catalogue& cat);
// Library: the horizontal bars, the tubes turned on their side, the board frame pictures.
void addBars(Catalogue& cat);
void addTurnedTubes(Catalogue& cat);
void addBoardFrames(Catalogue& cat);
// Library: button pictures, button faces with their animation frames, close pictures.
void addButtonPictures(Catalogue& cat);
void addButtonFaces(Catalogue& cat);
// Library: box faces, square and round, and the backdrop's texture tiles.
void addBoxFaces(Catalogue& cat);
void addBackdropTiles(Catalogue& cat);
// Library: the match games' picture sets.
void addSmilies(Catalogue& cat);
void addNature(Catalogue& cat);
void addMeenies(Catalogue& cat);
// Library: the design-time pictures of the windows' panels.
void addPanelPictures(Catalogue& cat);

// The tube item "TUBE..." as the game decodes it (18 x 420, upright).
QImage tubePicture(const QString& item);
// One picture of a match set drawn into r (the panels reuse them for their decorations).
void drawSmiley(QPainter& p, const QRectF& r, int index);
void drawNature(QPainter& p, const QRectF& r, int index);
// A box face of the library ("ImgSqBlu1", "ImgRoundWht" ...), 70 x 70.
QImage boxFace(const QString& name);
// A resting button face of a family colour key, at any size.
QImage buttonFace(const QString& toneKey, int w, int h);
// The game's icon for the desktop: four boxes of the board, two turned, on a rounded tile; any size.
QImage gameIcon(int size);

} // namespace tzgen
