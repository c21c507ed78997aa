#include "scenery/core/TitleContrast.h"

#include <algorithm>
#include <cmath>

namespace tz::scenery
{

namespace
{
double channel(int v)
{
    const double c = v / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c)
{
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

QColor mix(const QColor& from, const QColor& to, double t)
{
    const auto m = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
    return QColor(m(from.red(), to.red()), m(from.green(), to.green()), m(from.blue(), to.blue()));
}
} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QVector<QColor> barRowsUnderTitle(const QImage& bar)
{
    QVector<QColor> rows;
    if (bar.isNull())
        return {QColor(Qt::white)};
    const QImage img = bar.convertToFormat(QImage::Format_RGB32);
    const int from = img.height() / 5, to = std::max(from + 1, img.height() - img.height() / 5);
    for (int y = from; y < to; ++y) {
        double r = 0, g = 0, b = 0;
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            r += qRed(p);
            g += qGreen(p);
            b += qBlue(p);
        }
        const int n = img.width();
        rows << QColor(int(std::lround(r / n)), int(std::lround(g / n)), int(std::lround(b / n)));
    }
    return rows;
}

QColor readableOver(const QColor& wanted, const QVector<QColor>& barRows, double minimum)
{
    // A groove, a rivet line or a shine one pixel high does not hide letters twenty pixels high:
    // the tenth of the rows at either end of the bar's lightness does not count.
    QVector<QColor> rows = barRows;
    std::sort(rows.begin(), rows.end(),
              [](const QColor& a, const QColor& b) { return luminance(a) < luminance(b); });
    const int trim = int(rows.size()) / 10;
    rows = rows.mid(trim, rows.size() - 2 * trim);
    const auto worst = [&rows](const QColor& c) {
        double w = 21.0;
        for (const QColor& row : rows)
            w = std::min(w, contrastRatio(c, row));
        return w;
    };
    if (rows.isEmpty() || worst(wanted) >= minimum)
        return wanted;
    // In small steps towards black and towards white, so the title keeps as much of its colour as it
    // can: the first that reads wins; over a bar too shaded for any, the one that reads best.
    QColor best = wanted;
    double bestWorst = worst(wanted);
    for (int step = 1; step <= 20; ++step) {
        for (const QColor& end : {QColor(Qt::black), QColor(Qt::white)}) {
            const QColor c = mix(wanted, end, step / 20.0);
            const double w = worst(c);
            if (w >= minimum)
                return c;
            if (w > bestWorst) {
                best = c;
                bestWorst = w;
            }
        }
    }
    return best;
}

} // namespace tz::scenery
