// Lays pictures out on contact-sheet pages.
#include "ContactSheet.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace tz::sheet
{

namespace
{

// All sizes are pixels. kMargin pads the page edges, kGap separates cells and rows, kLabel is the
// height of the name line under a picture, kHeader is a section header band, kTitle is the band
// for the page title, and kMaxLabel caps how far a long name can widen its cell.
constexpr int kMargin = 16, kGap = 12, kLabel = 15, kHeader = 30, kTitle = 40, kMaxLabel = 210;

QFont labelFont()
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(11);
    return f;
}

QFont headerFont(int px)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(px);
    f.setBold(true);
    return f;
}

// Rounds the scaled size and never gives less than 1 pixel a side. For example, a 7 x 3 image at
// scale 0.5 gives lround(3.5) = 4 and lround(1.5) = 2, so 4 x 2; a null image gives 1 x 1.
QSize shownSize(const Entry& e)
{
    return QSize(std::max(1, int(std::lround(e.image.width() * e.scale))),
                 std::max(1, int(std::lround(e.image.height() * e.scale))));
}

// One laid-out item: either a header band with its text, or a picture cell whose entry points into
// the caller's sections, which stay alive for the whole of renderPages.
struct Placed {
    enum Kind { Header, Picture } kind;
    QRect rect;
    QString text;
    const Entry* entry = nullptr;
};

struct Page {
    std::vector<Placed> items;
    // The y at which the next section may start; a fresh page begins just under the title band.
    int height = kTitle;
};

// Fills the rectangle with white, then draws grey 6-pixel squares clipped to it, shifting every
// other row by one square.
void checkerboard(QPainter& p, const QRect& r)
{
    p.fillRect(r, QColor(255, 255, 255));
    const int s = 6;
    for (int y = r.top(); y < r.bottom(); y += s)
        for (int x = r.left() + ((y - r.top()) / s % 2) * s; x < r.right(); x += 2 * s)
            p.fillRect(QRect(x, y, s, s).intersected(r), QColor(222, 222, 228));
}

} // namespace

std::vector<QImage> renderPages(const QString& title, const std::vector<Section>& sections, int width,
                                int maxHeight)
{
    const QFontMetrics labels(labelFont());
    // The first pass lays every section out into pages as placed rectangles; the second pass
    // paints each page from those rectangles.
    std::vector<Page> pages(1);
    for (const Section& section : sections) {
        if (section.entries.empty())
            continue;
        int y = pages.back().height;
        // A header is only put where it leaves room for itself plus 60 pixels of pictures. At y =
        // 2150 with maxHeight 2200, 2150 + 30 + 60 > 2200, so the section starts on a new page.
        if (y + kHeader + 60 > maxHeight) {
            pages.emplace_back();
            y = kTitle;
        }
        pages.back().items.push_back({Placed::Header, QRect(kMargin, y, width - 2 * kMargin, kHeader),
                                      section.title + QStringLiteral("  (%1)").arg(section.entries.size())});
        y += kHeader;
        int x = kMargin, rowHeight = 0;
        for (const Entry& e : section.entries) {
            const QSize s = shownSize(e);
            // The cell is as wide as the picture or the name (capped at 210), whichever is wider.
            // A 40-pixel picture with a 300-pixel name gets a 210-wide cell, and the name is
            // elided in the middle when drawn.
            const int cellW = std::max(s.width(), std::min(kMaxLabel, labels.horizontalAdvance(e.name)));
            const int cellH = s.height() + kLabel;
            // A row wraps only when it already holds a cell, so a cell wider than the page sits
            // alone on its row instead of wrapping for ever.
            if (x > kMargin && x + cellW > width - kMargin) {
                x = kMargin;
                y += rowHeight + kGap;
                rowHeight = 0;
            }
            // A page breaks only if the cell would cross the bottom margin and the row is not
            // already the first one under a header. A cell taller than the page therefore still
            // lands on a page of its own, and that page grows past maxHeight.
            if (y + cellH > maxHeight - kMargin && y > kTitle + kHeader) {
                pages.back().height = y;
                pages.emplace_back();
                pages.back().items.push_back({Placed::Header,
                                              QRect(kMargin, kTitle, width - 2 * kMargin, kHeader),
                                              section.title + QStringLiteral("  (continued)")});
                y = kTitle + kHeader;
                x = kMargin;
                rowHeight = 0;
            }
            pages.back().items.push_back({Placed::Picture, QRect(x, y, cellW, cellH), e.name, &e});
            x += cellW + kGap;
            rowHeight = std::max(rowHeight, cellH);
        }
        // The next section starts two gaps below the tallest cell of the last row.
        pages.back().height = y + rowHeight + kGap * 2;
    }

    std::vector<QImage> out;
    for (std::size_t n = 0; n < pages.size(); ++n) {
        const Page& page = pages[n];
        QImage img(width, page.height + kMargin, QImage::Format_RGB32);
        img.fill(QColor(246, 246, 248));
        QPainter p(&img);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(headerFont(20));
        p.setPen(QColor(40, 40, 60));
        QString heading = title;
        // Page numbers such as "page 2 of 3" appear only when the sheet runs to more than one
        // page.
        if (pages.size() > 1)
            heading += QStringLiteral("  -  page %1 of %2").arg(n + 1).arg(pages.size());
        p.drawText(QRect(kMargin, 6, width - 2 * kMargin, kTitle - 8), Qt::AlignLeft | Qt::AlignVCenter,
                   heading);
        for (const Placed& it : page.items) {
            if (it.kind == Placed::Header) {
                p.setFont(headerFont(14));
                p.setPen(QColor(60, 70, 110));
                p.drawText(it.rect, Qt::AlignLeft | Qt::AlignVCenter, it.text);
                p.setPen(QColor(200, 204, 220));
                p.drawLine(it.rect.bottomLeft() - QPoint(0, 3), it.rect.bottomRight() - QPoint(0, 3));
                continue;
            }
            const QSize s = shownSize(*it.entry);
            // The picture is centred across its cell and sits at the cell's top; the name goes
            // just under it.
            const QRect picture(it.rect.left() + (it.rect.width() - s.width()) / 2, it.rect.top(), s.width(),
                                s.height());
            checkerboard(p, picture);
            // Enlarged pictures keep their pixels sharp; reduced ones are smoothed.
            p.setRenderHint(QPainter::SmoothPixmapTransform, it.entry->scale < 1.0);
            p.drawImage(picture, it.entry->image);
            p.setFont(labelFont());
            p.setPen(QColor(50, 50, 60));
            // The label box reaches 4 pixels into the gap on each side, and the name is elided to
            // that widened width.
            const QRect label(it.rect.left() - 4, picture.bottom() + 2, it.rect.width() + 8, kLabel);
            p.drawText(label, Qt::AlignHCenter | Qt::AlignTop,
                       labels.elidedText(it.text, Qt::ElideMiddle, label.width()));
        }
        out.push_back(img);
    }
    return out;
}

} // namespace tz::sheet
