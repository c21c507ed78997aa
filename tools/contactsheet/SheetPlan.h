// Which pictures go on which contact sheet: the store's picture items and library pictures are sorted
// into pages and sections by their names, each section with the scale that makes its pictures
// readable (tiny close buttons enlarged, photographs reduced, board backs shown tiled 3 x 3).
#pragma once

#include "ContactSheet.h"

#include <QString>
#include <vector>

namespace tz::sheet
{

struct Named {
    QString name;
    QImage image;
};

struct PagePlan {
    QString fileName; // without the extension
    QString title;
    std::vector<Section> sections;
};

// Names sort with their numbers in order ("ImgHRA(9)" before "ImgHRA(10)").
bool naturalLess(const QString& a, const QString& b);

std::vector<PagePlan> planPages(const std::vector<Named>& items, const std::vector<Named>& library);

} // namespace tz::sheet
