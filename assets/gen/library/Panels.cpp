// Design-time pictures of the windows, named "<Window>.<Control>": the start window's pictures and
// buttons, the about, rules and score-board panels of Form2, the update window's pictures, the
// chooser's file-view background and the backdrop's decoration. Panel backgrounds are kept light so
// that the grey and blue texts laid over them stay easy to read.
#include "../Catalogue.h"
#include "Doodle.h"
#include "Parts.h"

namespace tzgen
{

using namespace art;
using namespace doodle;

namespace
{

// A soft, light panel background: a vertical wash and a few pale bubbles.
QImage wash(int w, int h, const QColor& top, const QColor& bottom, const char* seedName, int bubbles)
{
    // The bubble positions and sizes come from an Rng seeded with seedOf(seedName), so the same
    // name gives the same seed each time. Bubble radii run from 6 to 16% of the shorter side (9.6
    // for 320 x 60), and their white alpha runs from 50 to 110.
    return supersampled(w, h, 2, [&](QPainter& p) {
        QLinearGradient g(0, 0, 0, h);
        g.setColorAt(0, top);
        g.setColorAt(1, bottom);
        p.fillRect(QRectF(0, 0, w, h), g);
        Rng rng(seedOf(seedName));
        p.setPen(Qt::NoPen);
        for (int i = 0; i < bubbles; ++i) {
            const double r = rng.range(6, std::min(w, h) * 0.16);
            p.setBrush(QColor(255, 255, 255, int(rng.range(50, 110))));
            p.drawEllipse(QPointF(rng.range(0, w), rng.range(0, h)), r, r);
        }
    });
}

// A row of boxes as the board shows them: face-down faces and turned pictures.
void boxes(QPainter& p, const QRectF& area, int columns, int rows, const std::vector<int>& cells)
{
    // The gap is 4% of the area's width, and `side` is chosen so that the columns fill the width
    // exactly. Rows use the same side and gap, so the height used depends on the width, not on
    // area.height(). For example, width 60 with 2 columns gives a gap of 2.4 and a side of 28.8.
    const double gap = area.width() * 0.04;
    const double side = (area.width() - gap * (columns - 1)) / columns;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const QRectF cell(area.left() + c * (side + gap), area.top() + r * (side + gap), side, side);
            // The cell list wraps with %, so a shorter list repeats. A negative code draws the
            // face-down box "ImgSqBlu1". A code of 100 or more draws Nature picture code - 100
            // (104 is the star, 130 the mountain). Codes 0..99 draw that smiley.
            const int what = cells[std::size_t(r * columns + c) % cells.size()];
            if (what < 0) {
                p.drawImage(cell, boxFace(QStringLiteral("ImgSqBlu1")));
            } else {
                p.fillRect(cell, QColor(255, 252, 235));
                if (what >= 100)
                    drawNature(p, cell, what - 100);
                else
                    drawSmiley(p, cell, what);
                // The outline width scales with the cell, at side / 40.
                p.setPen(QPen(QColor(200, 180, 120), side / 40));
                p.setBrush(Qt::NoBrush);
                p.drawRect(cell);
            }
        }
}

QImage countdownClock()
{
    return supersampled(69, 69, 3, [](QPainter& p) {
        // A red case of radius 29 around a dial of radius 24, both centred at (34.5, 37), with the
        // winder above them; no hands are drawn.
        disc(p, QPointF(34.5, 9), 4, 3, QColor(190, 190, 200), 1); // the winder
        disc(p, QPointF(34.5, 37), 29, 29, QColor(200, 40, 50), 2);
        QRadialGradient dial(QPointF(30, 32), 30);
        dial.setColorAt(0, Qt::white);
        dial.setColorAt(1, QColor(230, 232, 240));
        p.setPen(QPen(QColor(120, 20, 30), 1.2));
        p.setBrush(dial);
        p.drawEllipse(QPointF(34.5, 37), 24, 24);
        for (int i = 0; i < 60; i += 5) {
            // Steps of 5 over 60 give twelve ticks, with i = 15 at kPi / 2, pointing down. The
            // quarters (i = 0, 15, 30, 45) are 5 long and 1.8 wide; the rest are 3 long and 1
            // wide. Every tick ends at radius 22, inside the dial's edge at 24.
            const double a = i * kPi / 30, len = i % 15 == 0 ? 5 : 3;
            line(p, QPointF(34.5 + (22 - len) * std::cos(a), 37 + (22 - len) * std::sin(a)),
                 QPointF(34.5 + 22 * std::cos(a), 37 + 22 * std::sin(a)), QColor(60, 60, 70),
                 i % 15 ? 1 : 1.8);
        }
    });
}

QImage bolt()
{
    return supersampled(16, 16, 6, [](QPainter& p) {
        // The gradient's centre is shifted up and left of the head's centre (8, 8), which lights
        // the head from the top left.
        QRadialGradient g(QPointF(6, 5), 10);
        g.setColorAt(0, QColor(250, 252, 255));
        g.setColorAt(0.5, QColor(170, 176, 188));
        g.setColorAt(1, QColor(90, 94, 106));
        p.setPen(QPen(QColor(70, 72, 82), 0.9));
        p.setBrush(g);
        p.drawEllipse(QPointF(8, 8), 6.8, 6.8);
        line(p, QPointF(4.8, 8), QPointF(11.2, 8), QColor(70, 72, 82), 1.4);
        line(p, QPointF(8, 4.8), QPointF(8, 11.2), QColor(70, 72, 82), 1.4);
    });
}

QImage pyramid()
{
    return supersampled(16, 16, 6, [](QPainter& p) {
        // The two triangles share the edge (8, 1.5)-(8, 15): a light left face and a dark right
        // face.
        poly(p, QPolygonF{QPointF(8, 1.5), QPointF(1.5, 13), QPointF(8, 15)}, QColor(240, 70, 60), 0.8);
        poly(p, QPolygonF{QPointF(8, 1.5), QPointF(14.5, 13), QPointF(8, 15)}, QColor(170, 20, 30), 0.8);
    });
}

QImage panelFrame(int side, const QColor& colour)
{
    // A border only: the panel's texts show through the middle.
    return supersampled(side, side, 2, [&](QPainter& p) {
        QPainterPath ring;
        // Subtracting the inner rectangle (inset 8) from the outer one (inset 1) leaves a band 7
        // wide. A side of 369 leaves an open middle 353 across. The white line at inset 4 runs
        // along the middle of the band.
        ring.addRoundedRect(QRectF(1, 1, side - 2, side - 2), 12, 12);
        QPainterPath inner;
        inner.addRoundedRect(QRectF(8, 8, side - 16, side - 16), 8, 8);
        p.setPen(QPen(shade(colour, -0.4), 1));
        p.setBrush(lit(colour, QRectF(0, 0, side, side)));
        p.drawPath(ring.subtracted(inner));
        p.setPen(QPen(QColor(255, 255, 255, 160), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(4, 4, side - 8, side - 8), 10, 10);
    });
}

QImage plaque(int w, int h, const QColor& colour)
{
    return supersampled(w, h, 3, [&](QPainter& p) {
        // The half-pixel inset keeps the outline inside the picture. The corner size is 30% of the
        // height, 6 for h = 20.
        const QRectF r(0.5, 0.5, w - 1, h - 1);
        jellyBody(p, r, h * 0.3, colour);
        jellyShine(p, r, h * 0.3, 0.6);
    });
}

QImage decorationStar()
{
    return supersampled(32, 32, 4, [](QPainter& p) {
        poly(p, star(QPointF(16, 17), 5, 14, 6), QColor(255, 204, 40), 1.2);
        poly(p, star(QPointF(25, 6), 4, 5, 1.4), Qt::white, 0.6);
    });
}

QImage lightPaper(int w, int h, const char* seedName)
{
    const TileNoise noise(w, h, 6, 6, seedOf(seedName));
    return shadePixels(w, h, [&](double x, double y) {
        // Each pixel mixes two pale blues with weight 0.55 + 0.35 * v + 0.1 * lines. The sine of
        // (x + y) * 0.35 gives faint diagonal lines that repeat about every 18 units of x + y.
        const double v = noise.fractal(x, y, 4);
        const double lines = 0.5 + 0.5 * std::sin((x + y) * 0.35);
        return mix(QColor(236, 242, 250), QColor(252, 253, 255), 0.55 + 0.35 * v + 0.1 * lines);
    });
}

} // namespace

QImage gameIcon(int size)
{
    // Small sizes are drawn with fewer details at a larger scale so the boxes stay crisp.
    const int scale = size <= 32 ? 8 : 4;
    return supersampled(size, size, scale, [size](QPainter& p) {
        const double s = size;
        const QRectF tile(s * 0.03, s * 0.03, s * 0.94, s * 0.94);
        QLinearGradient g(tile.topLeft(), tile.bottomLeft());
        g.setColorAt(0, QColor(255, 196, 70));
        g.setColorAt(1, QColor(222, 110, 20));
        // The pen never gets thinner than 0.6, however small the icon.
        p.setPen(QPen(QColor(120, 50, 10), std::max(0.6, s / 48)));
        p.setBrush(g);
        p.drawRoundedRect(tile, s * 0.18, s * 0.18);
        // Inside the tile, two face-down boxes stand on one diagonal, with smiley 3 and Nature's
        // star (104) on the other. Sizes up to 24 use a smaller inset of 12% so the boxes stay
        // larger.
        const double inset = s * (size <= 24 ? 0.12 : 0.15);
        boxes(p, tile.adjusted(inset, inset, -inset, -inset), 2, 2, {-1, 3, 104, -1});
    });
}

void addPanelPictures(Catalogue& cat)
{
    // Names are plain literals of the form "<Window>.<Control>"; fromLatin1 turns them into
    // QString.
    auto add = [&cat](const char* name, const QImage& img) {
        cat.addLibraryPicture(QString::fromLatin1(name), img);
    };

    // The start window.
    add("Form1.ImgIcoTtl", supersampled(16, 16, 4, [](QPainter& p) {
            // The same four boxes as gameIcon, without its orange tile.
            boxes(p, QRectF(0.5, 0.5, 15, 15), 2, 2, {-1, 3, 104, -1});
        }));
    add("Form1.Image1", supersampled(64, 64, 3, [](QPainter& p) {
            p.fillRect(QRectF(0, 0, 64, 64), Qt::white);
            boxes(p, QRectF(2, 2, 60, 60), 2, 2, {0, -1, -1, 19});
        }));
    add("Form1.Image2", wash(320, 60, QColor(250, 252, 255), QColor(224, 236, 250), "Form1.Image2", 10));
    add("Form1.ImgCDtime", countdownClock());
    add("Form1.ImgCancel", plaque(60, 20, QColor(200, 205, 215)));
    add("Form1.ImgBolt", bolt());
    // Each bolt() call draws the picture again, so the three bolt controls get equal but separate
    // images.
    add("Form1.ImgBolt1", bolt());
    add("Form1.ImgBolt2", bolt());
    add("Form1.ImgLtsPlay", buttonFace(QStringLiteral("Blu1"), 90, 31));

    // Form2's about, rules and score-board panels.
    add("Form2.ImgFrameAboutBckpic",
        wash(197, 215, QColor(255, 255, 255), QColor(222, 236, 252), "about", 14));
    add("Form2.ImgNow", supersampled(200, 196, 2, [](QPainter& p) {
            // Turns the 160 x 160 grid by -8 degrees about the picture's centre (100, 98). The
            // face-down boxes alternate with Nature pictures 20 and 30, smiley 5 and smiley 17.
            p.translate(100, 98);
            p.rotate(-8);
            p.translate(-80, -80);
            boxes(p, QRectF(0, 0, 160, 160), 3, 3, {5, -1, 120, -1, 17, -1, 130, -1, 30});
        }));
    add("Form2.ImgAbtTop", plaque(184, 20, QColor(70, 130, 220)));
    add("Form2.ImgUpdater", plaque(150, 22, QColor(236, 240, 248)));
    add("Form2.ImgUpdater2", plaque(150, 22, QColor(236, 240, 248)));
    add("Form2.ImgInstructBck", lightPaper(348, 348, "rules"));
    add("Form2.ImgFrameInstrBckpic", panelFrame(369, QColor(120, 160, 220)));
    add("Form2.ImgScoreBoardBck", lightPaper(348, 300, "scores"));
    add("Form2.ImgFrameHSBckpic", panelFrame(369, QColor(220, 170, 60)));
    add("Form2.ImgSBtitle", plaque(330, 34, QColor(250, 214, 110)));

    // The update window, the chooser's file view and the backdrop.
    add("frmUpdate.ImgUpdater", buttonFace(QStringLiteral("Blu1"), 89, 33));
    add("frmUpdate.ImgSmily",
        supersampled(32, 32, 4, [](QPainter& p) { drawSmiley(p, QRectF(0, 0, 32, 32), 0); }));
    add("frmUpdate.ImgRedPyer", pyramid());
    add("frmUpdate.ImgBack", wash(320, 225, QColor(246, 250, 255), QColor(226, 238, 250), "update", 12));
    add("Frm2PuzzPix.ImgVaImageBck", lightPaper(397, 475, "chooser"));
    add("Form3.newstar(0)", decorationStar());
}

} // namespace tzgen
