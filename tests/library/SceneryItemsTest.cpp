// The scenery items in the item store: board backs, close buttons, tubes and the white side bar.
#include "LibraryTable.h"
#include "PictureChecks.h"
#include "media/ItemStore.h"

#include <QBuffer>
#include <QImageReader>
#include <gtest/gtest.h>

using namespace tzlibtest;

namespace
{

QImage item(const QString& name)
{
    // A missing item becomes an empty array, and so a null image.
    return QImage::fromData(tz::ItemStore::load(name).value_or(QByteArray()));
}

TEST(SceneryItems, EveryItemIsAJpegOfItsSize)
{
    for (const Expected& e : sceneryItems()) {
        SCOPED_TRACE(e.name.toStdString());
        const auto bytes = tz::ItemStore::load(e.name);
        ASSERT_TRUE(bytes.has_value());
        // QBuffer needs a non-const array. The reader takes the format and size from the header
        // without decoding the whole picture.
        QByteArray copy = *bytes;
        QBuffer buf(&copy);
        QImageReader reader(&buf);
        EXPECT_EQ(reader.format(), QByteArray("jpeg"));
        EXPECT_EQ(reader.size(), e.size);
        // The JPEG start-of-image marker followed by the first byte of the next marker.
        EXPECT_TRUE(bytes->startsWith("\xFF\xD8\xFF"));
    }
}

TEST(SceneryItems, EachFamilyHoldsExactlyItsNames)
{
    const auto expected = sceneryItems();
    // Each family is checked on its own: the store must neither miss a name nor hold an extra one
    // with the prefix. want is sorted and have is not, so names() must list each family in sorted
    // order.
    for (const char* prefix : {"BCK", "EXIT", "TUBE", "BAR"}) {
        SCOPED_TRACE(prefix);
        QStringList want, have;
        for (const Expected& e : expected)
            if (e.name.startsWith(QLatin1String(prefix)))
                want << e.name;
        for (const QString& n : tz::ItemStore::names())
            if (n.startsWith(QLatin1String(prefix)))
                have << n;
        want.sort();
        EXPECT_EQ(have, want);
    }
}

TEST(SceneryItems, BoardBacksRepeatWithoutASeam)
{
    for (const Expected& e : sceneryItems()) {
        if (!e.name.startsWith(QLatin1String("BCK")))
            continue;
        SCOPED_TRACE(e.name.toStdString());
        const Seams s = seams(item(e.name));
        // The join of a tile to its neighbour may be no rougher than the roughest line inside it.
        EXPECT_LE(s.across, s.roughestColumn + 3);
        EXPECT_LE(s.down, s.roughestRow + 3);
    }
}

TEST(SceneryItems, TubesAreUprightAndShadedAcross)
{
    for (const Expected& e : sceneryItems()) {
        if (!e.name.startsWith(QLatin1String("TUBE")))
            continue;
        SCOPED_TRACE(e.name.toStdString());
        const QImage tube = item(e.name).convertToFormat(QImage::Format_RGB32);
        // Light and shade run across the tube; along it the picture barely changes.
        std::vector<double> column(std::size_t(tube.width()), 0.0);
        // Each column gets its mean grey over the height: 18 values for an 18 x 420 tube.
        for (int x = 0; x < tube.width(); ++x)
            for (int y = 0; y < tube.height(); ++y)
                column[std::size_t(x)] += qGray(tube.pixel(x, y)) / double(tube.height());
        const double brightest = *std::max_element(column.begin(), column.end());
        // The edges must lie at least 25 levels (left) and 40 levels (right) below the brightest
        // column.
        EXPECT_LT(column.front(), brightest - 25) << "the left edge falls into shade";
        EXPECT_LT(column.back(), brightest - 40) << "the right edge falls into shade";
        double along = 0;
        for (int y = 0; y + 1 < tube.height(); ++y)
            along += std::abs(qGray(tube.pixel(9, y)) - qGray(tube.pixel(9, y + 1)));
        EXPECT_LT(along / (tube.height() - 1), 3.0);
    }
}

TEST(SceneryItems, SideBarIsPlainWhite)
{
    const QImage bar = item(QStringLiteral("BARWHTMP"));
    // The bar must be both bright (mean grey above 235) and without a measurable hue.
    EXPECT_GT(meanLightness(bar), 235);
    EXPECT_EQ(meanHue(bar), -1);
}

} // namespace
