// The window title over the top bar: every family's title, in every bar and button variant, reads
// over the bar the scenery puts under it (the bars are shaded across, some grooved).
#include "scenery/core/TitleContrast.h"
#include "media/ItemStore.h"
#include "scenery/core/SceneryTables.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

using namespace tz;
using namespace tz::scenery;

TEST(TitleContrast, EveryFamilysTitleReadsOverItsBarInEveryVariant)
{
    for (Family f : {Family::White, Family::Orange, Family::Gold, Family::Pink, Family::Purple, Family::Green,
                     Family::Blue}) {
        const VariantRanges ranges = variantRanges(f);
        for (int bar = 1; bar <= ranges.bar; ++bar) {
            for (int button = 1; button <= ranges.button; ++button) {
                Variants v;
                v.bar = bar;
                v.button = button;
                const Dress d = dressFor(f, v);
                const QImage picture = ItemStore::libraryPicture(barPicture(d.barCode));
                ASSERT_FALSE(picture.isNull()) << barPicture(d.barCode).toStdString();
                const QVector<QColor> rows = barRowsUnderTitle(picture);
                const QColor title = readableOver(titleColour(d, button, true), rows);
                // Readable over four rows in five at least (a groove or a shine line may differ).
                int reads = 0;
                for (const QColor& row : rows)
                    reads += contrastRatio(title, row) >= TitleContrast;
                EXPECT_GE(reads * 5, rows.size() * 4)
                    << familyName(f).toStdString() << " bar " << bar << " button " << button << ": "
                    << title.name().toStdString() << " over " << barPicture(d.barCode).toStdString();
            }
        }
    }
}

TEST(TitleContrast, AColourThatReadsIsKeptAndOneThatDoesNotKeepsItsHue)
{
    const QColor navy(0, 0, 128), paleYellow(255, 255, 192), green(79, 135, 72), midGreen(101, 175, 90);
    // White over navy reads: kept as the tables give it.
    EXPECT_EQ(readableOver(Qt::white, {navy}), QColor(Qt::white));
    // Pale yellow over white does not: darkened, still a yellow.
    const QColor y = readableOver(paleYellow, {Qt::white});
    EXPECT_GE(contrastRatio(y, Qt::white), TitleContrast);
    EXPECT_EQ(y.hue(), paleYellow.hue());
    // A mid green over a mid green bar shaded across: it reads over both of the bar's rows.
    const QColor g = readableOver(green, {midGreen, midGreen.lighter(130)});
    EXPECT_GE(contrastRatio(g, midGreen), TitleContrast);
    EXPECT_GE(contrastRatio(g, midGreen.lighter(130)), TitleContrast);
    EXPECT_NEAR(g.hue(), green.hue(), 3);
}

TEST(TitleContrast, ContrastRunsFromOneToTwentyOne)
{
    EXPECT_DOUBLE_EQ(contrastRatio(Qt::black, Qt::black), 1.0);
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_DOUBLE_EQ(contrastRatio(Qt::red, Qt::white), contrastRatio(Qt::white, Qt::red));
}
