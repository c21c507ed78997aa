// The 84 puzzle pictures and their thumbnails as the game finds them in its item store: names,
// kinds, sizes, byte sizes, and pictures fit for puzzles.
#include "JpegInfo.h"
#include "media/ItemStore.h"

#include <QImage>
#include <QRegularExpression>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace tz
{
namespace
{

// Inclusive bounds on each XPUZZ item's byte size, checked at the end of
// IsABaselineJpegOfItsSizeAndWeight.
constexpr qsizetype kMinBytes = 25288, kMaxBytes = 130804;

// The pictures whose size is not 800 wide: the rest are 800 wide and 436 to 700 high.
const std::map<int, QSize> kOddSizes{
    {2, {700, 700}},  {3, {540, 405}},  {4, {540, 360}},  {8, {540, 540}},  {9, {540, 540}},
    {16, {540, 360}}, {17, {540, 540}}, {18, {807, 600}}, {26, {700, 700}}, {29, {540, 540}},
    {30, {540, 540}}, {35, {700, 612}}, {44, {799, 541}}, {82, {526, 700}}, {83, {478, 700}},
};

// Copies the stored bytes into a QByteArray, or returns an empty one when the store finds nothing,
// so callers test isEmpty() for a missing item.
QByteArray item(const QString& name)
{
    const auto bytes = ItemStore::load(name);
    return bytes ? QByteArray(bytes->constData(), bytes->size()) : QByteArray();
}

QImage picture(int k)
{
    // Names carry no padding, so k = 7 asks for XPUZZ7; a missing item gives empty bytes and so a
    // null QImage.
    return QImage::fromData(item(QStringLiteral("XPUZZ%1").arg(k)), "JPG");
}
QImage thumb(int k)
{
    return QImage::fromData(item(QStringLiteral("SMPUZ%1").arg(k)), "JPG");
}

// Mean difference per channel (0..255) of two pictures of the same size.
double meanDifference(const QImage& a, const QImage& b)
{
    // Both are converted to RGB32 so pixel() yields comparable QRgb values whatever the decoded
    // format; the loops take their bounds from a alone, so b must be at least as large.
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int j = 0; j < x.height(); ++j)
        for (int i = 0; i < x.width(); ++i) {
            const QRgb p = x.pixel(i, j), q = y.pixel(i, j);
            sum +=
                std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    // Dividing by three channels times the pixel count gives the mean absolute difference per
    // channel: identical pictures give 0, black against white gives 255.
    return sum / (3.0 * x.width() * x.height());
}

// The middle square of a picture shrunk to the thumbnail's side.
QImage middleSquare(const QImage& img, int side)
{
    // The crop is centred on the shorter side: 800 x 600 gives s = 600 and a square from (100, 0),
    // already square before it is scaled to side x side.
    const int s = std::min(img.width(), img.height());
    return img.copy((img.width() - s) / 2, (img.height() - s) / 2, s, s)
        .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

class EachPicture : public ::testing::TestWithParam<int>
{
};

TEST_P(EachPicture, IsABaselineJpegOfItsSizeAndWeight)
{
    const int k = GetParam();
    const QByteArray bytes = item(QStringLiteral("XPUZZ%1").arg(k));
    ASSERT_FALSE(bytes.isEmpty()) << "XPUZZ" << k << " is missing";
    // Parsed from the frame header alone, so marker, frame count and size are checked without
    // decoding.
    const test::JpegFrame frame = test::jpegFrame(bytes);
    EXPECT_EQ(frame.marker, 0xC0) << "not a baseline JPEG";
    EXPECT_EQ(frame.frames, 1);
    const auto odd = kOddSizes.find(k);
    if (odd != kOddSizes.end()) {
        EXPECT_EQ(frame.size, odd->second);
    } else {
        EXPECT_EQ(frame.size.width(), 800);
        EXPECT_GE(frame.size.height(), 436);
        EXPECT_LE(frame.size.height(), 700);
    }
    // The header's size is checked against what Qt actually decodes, so a header that lies is
    // caught.
    EXPECT_EQ(picture(k).size(), frame.size) << "the frame header and the decoded picture disagree";
    EXPECT_GE(bytes.size(), kMinBytes);
    EXPECT_LE(bytes.size(), kMaxBytes);
}

TEST_P(EachPicture, HasA60By60ThumbnailOfTheSamePicture)
{
    const int k = GetParam();
    const QByteArray bytes = item(QStringLiteral("SMPUZ%1").arg(k));
    const test::JpegFrame frame = test::jpegFrame(bytes);
    ASSERT_NE(frame.marker, 0) << "SMPUZ" << k << " is not a JPEG";
    const QImage t = thumb(k);
    ASSERT_EQ(t.size(), QSize(60, 60));
    // The neighbouring picture, wrapping at the end: k = 5 gives 6, k = 84 gives 1.
    const int other = k % 84 + 1;
    // The thumbnail must resemble its own picture's middle square (under 12 per channel) and
    // resemble it more than the neighbour's.
    const double own = meanDifference(t, middleSquare(picture(k), 60));
    EXPECT_LT(own, 12.0) << "SMPUZ" << k << " does not look like XPUZZ" << k;
    EXPECT_LT(own, meanDifference(t, middleSquare(picture(other), 60)))
        << "SMPUZ" << k << " looks more like XPUZZ" << other;
}

// A puzzle piece cut anywhere must show something: every sixteenth of the frame has detail.
TEST_P(EachPicture, HasDetailOverTheWholeFrame)
{
    // Grayscale gives one byte per pixel, read directly through constScanLine below.
    const QImage img = picture(GetParam()).convertToFormat(QImage::Format_Grayscale8);
    ASSERT_FALSE(img.isNull());
    for (int ty = 0; ty < 4; ++ty)
        for (int tx = 0; tx < 4; ++tx) {
            // For 800 x 600 each tile is 200 x 150; with sizes not divisible by 4, integer
            // division can leave pixels between or after tiles unchecked.
            const QRect r(tx * img.width() / 4, ty * img.height() / 4, img.width() / 4, img.height() / 4);
            double sum = 0, sq = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) {
                    const double v = img.constScanLine(y)[x];
                    sum += v;
                    sq += v * v;
                }
            const double n = double(r.width()) * r.height(), mean = sum / n;
            // The standard deviation comes from mean of squares minus squared mean; the max with 0
            // keeps rounding from passing a negative to sqrt.
            EXPECT_GT(std::sqrt(std::max(0.0, sq / n - mean * mean)), 5.0)
                << "tile " << tx << "," << ty << " of XPUZZ" << GetParam() << " is flat";
        }
}

// Range is half-open, so parameters run 1 to 84, and each test is named like XPUZZ7.
INSTANTIATE_TEST_SUITE_P(PictureCatalogue, EachPicture, ::testing::Range(1, 85),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return "XPUZZ" + std::to_string(i.param);
                         });

TEST(PictureCatalogue, HoldsExactlyPictures1To84AndTheirThumbnailsWithUnpaddedNames)
{
    for (const char* family : {"XPUZZ", "SMPUZ"}) {
        // Anchored, so only the family followed by digits matches; XPUZZ07 matches here but fails
        // the leading-zero check.
        const QRegularExpression re(QStringLiteral("^%1([0-9]+)$").arg(family));
        std::set<int> numbers;
        for (const QString& name : ItemStore::names()) {
            const auto m = re.match(name);
            if (!m.hasMatch())
                continue;
            EXPECT_FALSE(m.captured(1).startsWith(QLatin1Char('0'))) << qPrintable(name);
            numbers.insert(m.captured(1).toInt());
        }
        // The set drops duplicates, so 84 distinct numbers with smallest 1 and largest 84 mean
        // exactly 1 to 84.
        EXPECT_EQ(numbers.size(), 84u) << family;
        EXPECT_EQ(*numbers.begin(), 1);
        EXPECT_EQ(*numbers.rbegin(), 84);
    }
}

TEST(PictureCatalogue, SixtyNinePicturesAre800Wide)
{
    int wide = 0;
    for (int k = 1; k <= 84; ++k)
        wide += test::jpegFrame(item(QStringLiteral("XPUZZ%1").arg(k))).size.width() == 800;
    // 69 is 84 less the 15 pictures listed in kOddSizes.
    EXPECT_EQ(wide, 69);
}

TEST(PictureCatalogue, NamesAreFoundInAnyCase)
{
    EXPECT_EQ(item(QStringLiteral("xpuzz7")), item(QStringLiteral("XPUZZ7")));
    EXPECT_EQ(item(QStringLiteral("SmPuz43")), item(QStringLiteral("SMPUZ43")));
    // Without this, both equalities above would pass if every lookup failed and returned empty
    // bytes.
    EXPECT_FALSE(item(QStringLiteral("xpuzz7")).isEmpty());
}

TEST(PictureCatalogue, EveryPictureDiffersFromEveryOther)
{
    std::vector<QImage> small;
    for (int k = 1; k <= 84; ++k)
        small.push_back(picture(k).scaled(16, 12, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    for (size_t a = 0; a < small.size(); ++a)
        for (size_t b = a + 1; b < small.size(); ++b)
            EXPECT_GT(meanDifference(small[a], small[b]), 6.0) << "XPUZZ" << a + 1 << " and XPUZZ" << b + 1;
}

} // namespace
} // namespace tz
