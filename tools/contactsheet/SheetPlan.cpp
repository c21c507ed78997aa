// Which pictures go on which contact sheet.
#include "SheetPlan.h"

#include <QPainter>
#include <QRegularExpression>
#include <algorithm>

namespace tz::sheet
{

namespace
{

// AsIs keeps the image, Tiled3x3 replaces it with a 3 x 3 mosaic of itself, and FitWidth100 first
// scales it to 100 pixels wide; the rule's scale applies on top when the sheet is drawn.
enum class Show { AsIs, Tiled3x3, FitWidth100 };

// page is the output file's base name and the key for title(); section is the heading its entries
// are grouped under; pattern must match the whole name.
struct Rule {
    const char* page;
    const char* section;
    const char* pattern; // anchored regular expression on the name
    double scale;
    Show show = Show::AsIs;
};

// Rules are tried in order; the first that matches a name takes it.
const Rule kItemRules[] = {
    {"photos", "Puzzle pictures XPUZZ (reduced)", "XPUZZ\\d+", 1.0, Show::FitWidth100},
    {"thumbnails", "Thumbnails SMPUZ", "SMPUZ\\d+", 1.0},
    {"scenery-items", "Board backs BCK (tiled 3 x 3, twice the size)", "BCK.*", 2.0, Show::Tiled3x3},
    {"scenery-items", "Close buttons EXIT (four times the size)", "EXIT.*", 4.0},
    {"scenery-items", "Tubes TUBE", "TUBE.*", 1.0},
    {"scenery-items", "Side bar (half size)", "BAR.*", 0.5},
};

// First match wins, so an earlier, wider pattern takes names a later one would also fit. A name
// such as "ImgSqbig" lands in "Button pictures", not "Square box faces", and the last rule takes
// any remaining name containing a dot.
const Rule kLibraryRules[] = {
    {"library-match", "Smilies ImgHRABL", "ImgHRABL\\(\\d+\\)", 1.0},
    {"library-match", "Nature ImgHRA", "ImgHRA\\(\\d+\\)", 1.0},
    {"library-match", "Little characters ImgMeeny", "ImgMeeny\\(\\d+\\)", 1.0},
    {"library-match", "Their other frames ImgDoMeeny, ImgDoMeeny3", "ImgDoMeeny3?\\(\\d+\\)", 1.0},
    {"library-buttons", "Button pictures", "Img[A-Za-z]+big\\d?", 1.0},
    {"library-buttons", "Button faces ImgBtnz", "ImgBtnz\\(\\d+\\)", 1.0},
    {"library-buttons", "Close pictures (three times the size)", "ImgXout[AB]", 3.0},
    {"library-buttons", "Square box faces", "ImgSq.*", 1.0},
    {"library-buttons", "Round box faces", "ImgRound.*", 1.0},
    {"library-strips", "Bars", "ImgBar.*", 1.0},
    {"library-strips", "Tubes on their side", "ImgTube.*", 1.0},
    {"library-strips", "Board frames ImgxTube (half size)", "ImgxTube.*", 0.5},
    {"library-strips", "Backdrop tiles", "ImgChxBack\\(\\d\\)", 1.0},
    {"library-windows", "Pictures of the windows", ".*\\..*", 1.0},
};

// Maps a page's file name to its heading; any name not in the table, "other" included, gets "Other
// pictures".
const char* title(const QString& page)
{
    static const char* const titles[][2] = {
        {"photos", "Puzzle pictures"},
        {"thumbnails", "Puzzle thumbnails"},
        {"scenery-items", "Scenery items"},
        {"library-match", "Image library: the match games' pictures"},
        {"library-buttons", "Image library: buttons and box faces"},
        {"library-strips", "Image library: bars, tubes, frames and backdrop tiles"},
        {"library-windows", "Image library: pictures of the windows"},
    };
    for (const auto& t : titles)
        if (page == QLatin1String(t[0]))
            return t[1];
    return "Other pictures";
}

// The result is three tiles wide and three tiles high, so a 40 x 30 tile gives 120 x 90.
QImage tiled(const QImage& tile)
{
    QImage out(tile.width() * 3, tile.height() * 3, QImage::Format_RGB32);
    QPainter p(&out);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            p.drawImage(i * tile.width(), j * tile.height(), tile);
    return out;
}

// Every page and section named by the rules is created before any picture is placed, so their
// order follows the rules. Pictures no rule takes go to page "other", section "Other", created
// when first needed. Pages persist across calls, so a second call with other rules adds to the
// same page list.
template <std::size_t N>
void sortInto(std::vector<PagePlan>& pages, const std::vector<Named>& pictures, const Rule (&rules)[N])
{
    // Pages and sections come in the order of the rules; empty ones are dropped at the end.
    auto pageOf = [&pages](const QString& file) -> PagePlan& {
        for (PagePlan& p : pages)
            if (p.fileName == file)
                return p;
        pages.push_back({file, QString::fromLatin1(title(file)), {}});
        return pages.back();
    };
    auto sectionOf = [&](const QString& file, const QString& section) -> Section& {
        PagePlan& page = pageOf(file);
        for (Section& s : page.sections)
            if (s.title == section)
                return s;
        page.sections.push_back({section, {}});
        return page.sections.back();
    };
    for (const Rule& r : rules)
        sectionOf(QString::fromLatin1(r.page), QString::fromLatin1(r.section));

    // Sorting a copy puts each section's entries in natural name order without touching the
    // caller's vector.
    std::vector<Named> sorted = pictures;
    std::sort(sorted.begin(), sorted.end(),
              [](const Named& a, const Named& b) { return naturalLess(a.name, b.name); });
    for (const Named& n : sorted) {
        const Rule* rule = nullptr;
        // Each rule's pattern is compiled afresh for every name, and the loop stops at the first
        // rule that matches.
        for (const Rule& r : rules)
            if (QRegularExpression(QRegularExpression::anchoredPattern(QString::fromLatin1(r.pattern)))
                    .match(n.name)
                    .hasMatch()) {
                rule = &r;
                break;
            }
        // A name no rule takes keeps scale 1.0 and its image unchanged.
        Entry e{n.name, n.image, rule ? rule->scale : 1.0};
        if (rule && rule->show == Show::Tiled3x3)
            e.image = tiled(n.image);
        // Null images are left as they are, not scaled.
        if (rule && rule->show == Show::FitWidth100 && !n.image.isNull())
            e.image = n.image.scaledToWidth(100, Qt::SmoothTransformation);
        sectionOf(rule ? QString::fromLatin1(rule->page) : QStringLiteral("other"),
                  rule ? QString::fromLatin1(rule->section) : QStringLiteral("Other"))
            .entries.push_back(e);
    }
}

} // namespace

// Walks both strings together. Runs of digits are compared by numeric value and all other
// characters one by one. With "ImgHRA(9)" and "ImgHRA(10)", everything matches up to '(', then 9 <
// 10 decides. "07" and "7" compare equal as numbers, and the walk moves on past both runs.
bool naturalLess(const QString& a, const QString& b)
{
    int i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            int ei = i, ej = j;
            while (ei < a.size() && a[ei].isDigit())
                ++ei;
            while (ej < b.size() && b[ej].isDigit())
                ++ej;
            const qlonglong x = a.mid(i, ei - i).toLongLong(), y = b.mid(j, ej - j).toLongLong();
            if (x != y)
                return x < y;
            i = ei;
            j = ej;
            continue;
        }
        if (a[i] != b[j])
            return a[i] < b[j];
        ++i;
        ++j;
    }
    // When one string runs out, the side with fewer characters left is the smaller, so "a" < "ab".
    // Equal strings give false, as std::sort needs.
    return a.size() - i < b.size() - j;
}

std::vector<PagePlan> planPages(const std::vector<Named>& items, const std::vector<Named>& library)
{
    std::vector<PagePlan> pages;
    sortInto(pages, items, kItemRules);
    sortInto(pages, library, kLibraryRules);
    // Empty sections and then empty pages are removed, since sortInto created one section for
    // every rule whether or not any picture matched it.
    for (PagePlan& p : pages)
        p.sections.erase(std::remove_if(p.sections.begin(), p.sections.end(),
                                        [](const Section& s) { return s.entries.empty(); }),
                         p.sections.end());
    pages.erase(
        std::remove_if(pages.begin(), pages.end(), [](const PagePlan& p) { return p.sections.empty(); }),
        pages.end());
    return pages;
}

} // namespace tz::sheet
