// The long pictures of the library: the thirteen horizontal bars (top, bottom and, once turned, side
// bars of a scenery), the fifteen tubes turned on their side (the tube board back), and the square
// tube frames drawn round the main board, each in a large and a small ("sm") version.
#include "../Catalogue.h"
#include "Art.h"
#include "Palette.h"
#include "Parts.h"

#include <QTransform>
#include <cmath>
#include <vector>

namespace tzgen
{

using namespace art;

namespace
{

enum class Trim { Plain, Grooves, Rivets };

struct BarLook {
    const char* name;
    const char* toneKey;
    Trim trim;
};

// 770 x 22, the length of the white side bar laid down.
QImage bar(const BarLook& s)
{
    const Tone t = tone(s.toneKey);
    const bool glass = t.finish != Finish::Metal;
    // The cross-section, grooves included, is worked out once per row.
    std::vector<QColor> rows;
    for (int y = 0; y < 22; ++y) {
        QColor c = cylinderAcross(t.base, 0.08 + 0.84 * y / 22, 0.08 + 0.84 * (y + 1) / 22, glass);
        if (s.trim == Trim::Grooves) {
            const double yc = y + 0.5;
            const double d = std::min(std::abs(yc - 4.5), std::abs(yc - 17.5));
            c = shade(c, -0.3 * std::exp(-d * d / 0.5));
            const double h = std::min(std::abs(yc - 5.6), std::abs(yc - 18.6));
            c = shade(c, 0.25 * std::exp(-h * h / 0.4));
        }
        rows.push_back(c);
    }
    QImage img = shadePixels(770, 22, [&](double x, double y) {
        const QColor c = rows[std::size_t(y)];
        // Metal gets a faint knurl; it repeats every 7 pixels, which 770 divides.
        if (t.finish == Finish::Metal)
            return shade(c, 0.025 * std::sin(2 * kPi * x / 7.0) * std::sin(2 * kPi * y / 5.5));
        return c;
    });
    if (s.trim == Trim::Rivets) {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < 11; ++i) {
            const QPointF c(35 + 70 * i, 11);
            QRadialGradient g(c + QPointF(-1.2, -1.2), 4.5);
            g.setColorAt(0, shade(t.base, 0.85));
            g.setColorAt(0.5, shade(t.base, 0.1));
            g.setColorAt(1, shade(t.base, -0.5));
            p.setPen(QPen(shade(t.base, -0.6), 0.7));
            p.setBrush(g);
            p.drawEllipse(c, 3.4, 3.4);
        }
    }
    return img;
}

const std::vector<BarLook>& barLooks()
{
    static const std::vector<BarLook> looks = {
        {"ImgBarBlu1", "Blu1", Trim::Plain},    {"ImgBarBlu2", "Blu2", Trim::Grooves},
        {"ImgBarGold1", "Gld1", Trim::Rivets},  {"ImgBarGold2", "Gld2", Trim::Grooves},
        {"ImgBarOrng1", "Orng1", Trim::Plain},  {"ImgBarOrng2", "Orng2", Trim::Grooves},
        {"ImgBarOrng3", "Orng3", Trim::Rivets}, {"ImgBarPink", "Pink2", Trim::Plain},
        {"ImgBarPpl1", "Ppl1", Trim::Plain},    {"ImgBarPpl2", "Ppl3", Trim::Grooves},
        {"ImgBarGrn", "Grn1", Trim::Plain},     {"ImgBarWht1", "Wht", Trim::Plain},
        {"ImgBarWht2", "Slvr", Trim::Grooves},
    };
    return looks;
}

// A square picture with a tube running round its edge and a pale field inside; the board frame
// command stretches it round the board, where only the outer band shows past the board image.
QImage boardFrame(const char* toneKey, int side, double ringShare)
{
    const Tone t = tone(toneKey);
    const bool glass = t.finish != Finish::Metal;
    const double ring = side * ringShare;
    return supersampled(side, side, 2, [&](QPainter& p) {
        p.fillRect(QRectF(0, 0, side, side), mix(t.base, Qt::white, 0.82));
        const int steps = int(std::ceil(ring * 2));
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < steps; ++i) {
            const double u = (i + 0.5) / steps;
            const double inset = u * ring;
            p.setPen(QPen(cylinder(t.base, u, glass), ring / steps * 1.6));
            const double r = std::max(1.0, ring * 1.2 - inset);
            p.drawRoundedRect(QRectF(inset, inset, side - 2 * inset, side - 2 * inset), r, r);
        }
    });
}

} // namespace

void addBars(Catalogue& cat)
{
    for (const BarLook& s : barLooks())
        cat.addLibraryPicture(QString::fromLatin1(s.name), bar(s));
    // The rotation window keeps its own copy of the first bar to start from.
    cat.addLibraryPicture(QStringLiteral("frmRotate.ImgFirst"), bar(barLooks().front()));
}

void addTurnedTubes(Catalogue& cat)
{
    static const char* const pairs[][2] = {
        {"TUBEBLU1", "ImgTubeBlu1"},   {"TUBEBLU2", "ImgTubeBlu2"},   {"TUBEGLD1", "ImgTubeGld1"},
        {"TUBEGLD2", "ImgTubeGld2"},   {"TUBEGRN1", "ImgTubeGrn1"},   {"TUBEGRN2", "ImgTubeGrn2"},
        {"TUBEORNG1", "ImgTubeOrng1"}, {"TUBEORNG2", "ImgTubeOrng2"}, {"TUBEORNG3", "ImgTubeOrng3"},
        {"TUBEPINK", "ImgTubePink"},   {"TUBEPPL1", "ImgTubePpl1"},   {"TUBEPPL2", "ImgTubePpl2"},
        {"TUBESLVR", "ImgTubeSlvr"},   {"TUBEWHT1", "ImgTubeWht1"},   {"TUBEWHT2", "ImgTubeWht2"},
    };
    // A quarter turn clockwise, exactly what the rotation window makes of the item at start-up.
    for (const auto& pr : pairs)
        cat.addLibraryPicture(QString::fromLatin1(pr[1]),
                              tubePicture(QString::fromLatin1(pr[0])).transformed(QTransform().rotate(90)));
}

void addBoardFrames(Catalogue& cat)
{
    static const char* const frames[][2] = {
        {"Blu1", "Blu1"},   {"Blu2", "Blu2"},   {"Blu3", "Blu3"},   {"Gld1", "Gld1"},   {"Gld2", "Gld2"},
        {"Orng1", "Orng1"}, {"Orng2", "Orng2"}, {"Pink1", "Pink1"}, {"Pink2", "Pink2"}, {"Ppl1", "Ppl1"},
        {"Ppl2", "Ppl2"},   {"Grn1", "Grn1"},   {"Grn2", "Grn2"},   {"Wht1", "Wht"},    {"Wht2", "Wht2"},
        {"Slvr1", "Slvr"},  {"Red1", "Red"},
    };
    for (const auto& f : frames) {
        const QString name = QStringLiteral("ImgxTube") + QString::fromLatin1(f[0]);
        cat.addLibraryPicture(name, boardFrame(f[1], 320, 0.045));
        cat.addLibraryPicture(name + QStringLiteral("sm"), boardFrame(f[1], 180, 0.065));
    }
}

} // namespace tzgen
