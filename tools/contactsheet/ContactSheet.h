// Lays pictures out on contact-sheet pages: each picture at a chosen scale with its name under it,
// in rows that wrap at the page width, on a checkerboard that shows where a picture is transparent.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace tz::sheet
{

struct Entry {
    QString name;
    QImage image;
    double scale = 1.0; // how large the picture is shown
};

struct Section {
    QString title;
    std::vector<Entry> entries;
};

// One or more pages of at most maxHeight pixels; a section that does not fit goes on to the next page.
std::vector<QImage> renderPages(const QString& title, const std::vector<Section>& sections, int width = 1400,
                                int maxHeight = 2200);

} // namespace tz::sheet
