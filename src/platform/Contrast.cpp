/*
 * Measures text contrast with the sRGB relative luminance and contrast ratio, and finds colours
 * that meet a minimum. rowsUnder averages each pixel row inside a text box. trimmed sorts those
 * colours by luminance and drops a tenth at each end, and worstOver takes the lowest contrastRatio
 * over what remains. readableOver and veilFor both search in twentieths, readableOver for an ink
 * mixed towards black or white and veilFor for the opacity of a veil laid over the rows, stopping
 * at the first that reaches the minimum.
 */
#include "platform/Contrast.h"

#include <algorithm>
#include <cmath>

namespace tz
{

namespace
{
double channel(int v)
{
    const double c = v / 255.0;
    // Undoes the sRGB gamma: values up to 0.03928 (10 of 255) are linear, while 128 gives about
    // 0.216.
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c)
{
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

QColor mix(const QColor& from, const QColor& to, double t)
{
    // t = 0 keeps from and t = 1 gives to; a channel of 200 mixed towards 0 at t = 0.25 becomes
    // 150.
    const auto m = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
    return QColor(m(from.red(), to.red()), m(from.green(), to.green()), m(from.blue(), to.blue()));
}

QVector<QColor> trimmed(QVector<QColor> rows)
{
    std::sort(rows.begin(), rows.end(),
              [](const QColor& a, const QColor& b) { return luminance(a) < luminance(b); });
    // Integer division, so fewer than 10 rows lose nothing, and 25 rows lose 2 at each end,
    // leaving 21.
    const int trim = int(rows.size()) / 10;
    return rows.mid(trim, rows.size() - 2 * trim);
}

double worstOver(const QColor& ink, const QVector<QColor>& rows)
{
    // 21 is the highest ratio possible, so over no rows the result is 21.
    double w = 21.0;
    for (const QColor& row : rows)
        w = std::min(w, contrastRatio(ink, row));
    return w;
}
} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    // Black against white gives (1 + 0.05) / (0 + 0.05) = 21, and any colour against itself gives
    // 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double neededContrast(const QFont& font)
{
    // pointSizeF() is -1 for a font sized in pixels, so such a font always needs 4.5.
    const bool large = font.bold() && font.pointSizeF() >= 14.0;
    return large ? LargeTextContrast : TextContrast;
}

QVector<QColor> rowsUnder(const QImage& ground, const QRect& box)
{
    QVector<QColor> rows;
    const QRect area = box.intersected(ground.rect());
    if (area.isEmpty())
        return rows;
    // The scan lines below are read as QRgb, so any format other than the two 32-bit ones is
    // converted first.
    const QImage img = ground.format() == QImage::Format_RGB32 || ground.format() == QImage::Format_ARGB32
                           ? ground
                           : ground.convertToFormat(QImage::Format_RGB32);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        double r = 0, g = 0, b = 0;
        for (int x = area.left(); x <= area.right(); ++x) {
            r += qRed(line[x]);
            g += qGreen(line[x]);
            b += qBlue(line[x]);
        }
        // area is not empty here, so n is at least 1.
        const double n = area.width();
        rows << QColor(int(std::lround(r / n)), int(std::lround(g / n)), int(std::lround(b / n)));
    }
    return rows;
}

double worstContrast(const QColor& ink, const QVector<QColor>& rows)
{
    return worstOver(ink, trimmed(rows));
}

QColor readableOver(const QColor& wanted, const QVector<QColor>& rows, double minimum)
{
    const QVector<QColor> ground = trimmed(rows);
    if (ground.isEmpty() || worstOver(wanted, ground) >= minimum)
        return wanted;
    // In small steps towards black and towards white, so the text keeps as much of its colour as it
    // can: the first that reads wins; over a ground too shaded for any, the one that reads best.
    QColor best = wanted;
    double bestWorst = worstOver(wanted, ground);
    // Each step tries black before white, so at equal steps the darker colour wins; step 20 is
    // pure black or white, making at most 40 tries.
    for (int step = 1; step <= 20; ++step) {
        for (const QColor& end : {QColor(Qt::black), QColor(Qt::white)}) {
            const QColor c = mix(wanted, end, step / 20.0);
            const double w = worstOver(c, ground);
            if (w >= minimum)
                return c;
            // A strict comparison keeps the least changed colour among equally good ones.
            if (w > bestWorst) {
                best = c;
                bestWorst = w;
            }
        }
    }
    return best;
}

QColor veilFor(const QColor& ink, const QVector<QColor>& rows, double minimum)
{
    if (rows.isEmpty() || worstContrast(ink, rows) >= minimum)
        return {};
    // An ink with luminance under 0.18 gets a white veil, and a lighter one gets a black veil.
    const QColor end = luminance(ink) < 0.18 ? QColor(Qt::white) : QColor(Qt::black);
    for (int step = 1; step <= 20; ++step) {
        const double a = step / 20.0;
        QVector<QColor> veiled;
        veiled.reserve(rows.size());
        for (const QColor& row : rows)
            veiled << mix(row, end, a);
        // The veiled rows are trimmed again by worstContrast. At step 20 the veil is fully opaque
        // and is returned even when the ink still falls short.
        if (worstContrast(ink, veiled) >= minimum || step == 20) {
            QColor veil = end;
            veil.setAlphaF(a);
            return veil;
        }
    }
    return {};
}

} // namespace tz
