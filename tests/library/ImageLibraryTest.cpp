// The windows' image library as the game finds it: names and sizes, the match sets, the colour
// families, the tubes turned on their side, and the pale backgrounds.
#include "LibraryTable.h"
#include "PictureChecks.h"
#include "media/ItemStore.h"

#include <QRegularExpression>
#include <QTransform>
#include <gtest/gtest.h>

using namespace tzlibtest;

namespace
{

QImage library(const QString& name)
{
    // All library lookups go through the item store's picture table.
    return tz::ItemStore::libraryPicture(name);
}

// Upper-case names are items of the store, the others pictures of the library.
QImage picture(const QString& name)
{
    // "EXITBLU1" is read as a store item, while "ImgBtnz(2)" is a library picture. An item the
    // store lacks becomes empty bytes, which decode to a null image.
    if (name == name.toUpper())
        return QImage::fromData(tz::ItemStore::load(name).value_or(QByteArray()));
    return library(name);
}

TEST(ImageLibrary, EveryPictureHasItsSize)
{
    for (const Expected& e : libraryPictures()) {
        SCOPED_TRACE(e.name.toStdString());
        // ASSERT stops at the first missing name, before a null picture's size is compared.
        ASSERT_TRUE(tz::ItemStore::hasLibraryPicture(e.name));
        EXPECT_EQ(library(e.name).size(), e.size);
    }
}

TEST(ImageLibrary, HoldsExactlyTheTable)
{
    QStringList want;
    for (const Expected& e : libraryPictures())
        want << e.name;
    // Both lists are sorted, so only the set of names matters; equality rules out extra names as
    // well as missing ones.
    want.sort();
    QStringList have = tz::ItemStore::libraryNames();
    have.sort();
    EXPECT_EQ(have, want);
}

TEST(ImageLibrary, FamilyCounts)
{
    const struct {
        const char* pattern;
        int count;
    } families[] = {
        {"ImgHRABL\\(\\d+\\)", 37},   {"ImgHRA\\(\\d+\\)", 64},     {"ImgMeeny\\(\\d+\\)", 43},
        {"ImgDoMeeny\\(\\d+\\)", 42}, {"ImgDoMeeny3\\(\\d+\\)", 2}, {"Img[A-Za-z]+big\\d?", 20},
        {"ImgBtnz\\(\\d+\\)", 53},    {"ImgSq[A-Za-z0-9]+", 13},    {"ImgRound[A-Za-z0-9]+", 7},
        {"ImgBar[A-Za-z0-9]+", 13},   {"ImgTube[A-Za-z0-9]+", 15},  {"ImgxTube[A-Za-z0-9]+", 34},
        {"ImgChxBack\\(\\d\\)", 6},   {"[A-Za-z0-9]+\\..+", 27},
    };
    const QStringList names = tz::ItemStore::libraryNames();
    for (const auto& f : families) {
        SCOPED_TRACE(f.pattern);
        // Anchored, each pattern must match the whole name. So "ImgHRA\(" does not count the
        // ImgHRABL pictures, and "ImgDoMeeny\(" does not count ImgDoMeeny3. The last pattern
        // counts names with a dot, such as "Form2.ImgInstructBck".
        const QRegularExpression re(QRegularExpression::anchoredPattern(QString::fromLatin1(f.pattern)));
        EXPECT_EQ(names.filter(re).size(), f.count);
    }
}

// PAIRS asks the player to find identical pictures, so no two of a set may look alike, even on the
// smallest boxes (32 pixels).
TEST(ImageLibrary, MatchSetsAreDistinctOnSmallBoxes)
{
    const struct {
        const char* array;
        int count;
    } sets[] = {{"ImgHRABL", 37}, {"ImgHRA", 64}, {"ImgMeeny", 43}};
    for (const auto& s : sets) {
        std::vector<QImage> pictures;
        // Pictures are numbered from 0. Every pair is compared, so for example 37 pictures give
        // 666 pairs.
        for (int i = 0; i < s.count; ++i)
            pictures.push_back(library(QStringLiteral("%1(%2)").arg(QLatin1String(s.array)).arg(i)));
        for (int i = 0; i < s.count; ++i)
            for (int j = i + 1; j < s.count; ++j)
                EXPECT_GT(difference(pictures[std::size_t(i)], pictures[std::size_t(j)], 32), 8.0)
                    << s.array << " " << i << " and " << j << " look alike";
    }
}

TEST(ImageLibrary, HazardFramesVisiblyMove)
{
    // Frames 0 to 41 are the 42 ImgDoMeeny pictures; only frames 20 and 21 have a third picture,
    // matching the family count of 2.
    for (int i = 0; i <= 41; ++i)
        EXPECT_GT(difference(library(QStringLiteral("ImgMeeny(%1)").arg(i)),
                             library(QStringLiteral("ImgDoMeeny(%1)").arg(i)), 32),
                  6.0)
            << i;
    for (int i : {20, 21})
        EXPECT_GT(difference(library(QStringLiteral("ImgDoMeeny(%1)").arg(i)),
                             library(QStringLiteral("ImgDoMeeny3(%1)").arg(i)), 32),
                  6.0)
            << i;
}

TEST(ImageLibrary, ButtonFaceFramesChangeAndKeepTheirColour)
{
    const struct {
        int resting, first;
    } sets[] = {{2, 6}, {34, 35}, {39, 40}, {44, 45}, {49, 50}, {54, 55}, {59, 60}, {64, 65}};
    for (const auto& s : sets) {
        SCOPED_TRACE(s.resting);
        const QImage rest = library(QStringLiteral("ImgBtnz(%1)").arg(s.resting));
        QImage previous = rest;
        for (int k = 0; k < 4; ++k) {
            const QImage frame = library(QStringLiteral("ImgBtnz(%1)").arg(s.first + k));
            // Each frame is compared with the one before it, and the first frame with the resting
            // face.
            EXPECT_GT(difference(previous, frame, 40), 2.0) << "frame " << k << " shows no change";
            const double hr = meanHue(rest), hf = meanHue(frame);
            // A negative mean hue marks a grey picture, so a grey resting face needs grey frames
            // rather than a hue distance.
            if (hr < 0) {
                EXPECT_LT(hf, 0) << "a grey family stays grey";
            } else {
                EXPECT_LT(hueDistance(hr, hf), 15.0);
            }
            previous = frame;
        }
    }
}

// Each colour family looks alike wherever it appears: button picture, close button, button face, bar,
// tube, box face and board back share one hue; the white and silver families stay grey.
TEST(ImageLibrary, ColourFamiliesShareTheirHue)
{
    const char* const families[] = {
        "ImgBlubig1 EXITBLU1 ImgBtnz(2) ImgBtnz(6) ImgBarBlu1 TUBEBLU1 ImgSqBlu1 ImgRoundBlu1 BCKBLU1 "
        "ImgTubeBlu1",
        "ImgGldbig2 EXITGLD2 ImgBtnz(39) ImgBarGold2 TUBEGLD1 ImgSqGold ImgRoundGld2 BCKGLD3",
        "ImgGrnbig1 EXITGRN1 ImgBtnz(44) ImgBarGrn TUBEGRN1 ImgSqGrn BCKGRN2",
        "ImgOrngbig1 EXITORNG1 ImgBtnz(49) ImgBarOrng1 TUBEORNG1 ImgSqOrng BCKORNG1",
        "ImgPnkbig2 EXITPINK2 ImgBtnz(54) ImgBarPink TUBEPINK ImgSqPnk ImgRoundPink BCKPINK1",
        "ImgPplbig1 EXITPPL1 ImgBtnz(59) ImgBarPpl1 TUBEPPL1 ImgSqPpl BCKPPL2",
    };
    for (const char* family : families) {
        const QStringList names = split(family);
        // The first name of each family sets the reference hue; every member, the reference
        // included, must stay within 30 of it.
        const double reference = meanHue(picture(names.front()));
        ASSERT_GE(reference, 0) << family;
        for (const QString& n : names) {
            const double h = meanHue(picture(n));
            EXPECT_GE(h, 0) << n.toStdString() << " has lost its colour";
            EXPECT_LT(hueDistance(reference, h), 30.0) << n.toStdString() << " strays from " << family;
        }
    }
    // These families must give exactly -1, the grey mark, rather than any hue.
    for (const QString& n :
         split("ImgWhtbig EXITWHT ImgBtnz(64) ImgBarWht1 TUBEWHT1 ImgSqWht ImgRoundWht ImgSlvrbig "
               "EXITSLVR ImgSqSlvr TUBESLVR BCKSLVR1 ImgChrbig EXITCHR ImgSqChr"))
        EXPECT_EQ(meanHue(picture(n)), -1) << n.toStdString() << " should be grey";
}

TEST(ImageLibrary, TubesOnTheirSideAreTheItemsTurnedClockwise)
{
    for (const QString& pair : split(kTubePairs)) {
        // Each pair reads "item:turned", split at the colon.
        const QString item = pair.section(QLatin1Char(':'), 0, 0), turned = pair.section(QLatin1Char(':'), 1);
        SCOPED_TRACE(turned.toStdString());
        // Both pictures are converted to RGB32, so pixel values compare the same way whatever
        // format each decoded to.
        const QImage src = picture(item).convertToFormat(QImage::Format_RGB32);
        const QImage dst = library(turned).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(dst.size(), src.size().transposed());
        // Source pixel (x, y) lands on (H - 1 - y, x): the top row becomes the right column.
        int worst = 0;
        for (int y = 0; y < src.height(); ++y)
            for (int x = 0; x < src.width(); ++x) {
                // For a source 3 rows high, pixel (x, 0) lands on (2, x) in the turned picture.
                const QRgb a = src.pixel(x, y), b = dst.pixel(src.height() - 1 - y, x);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            }
        // Each channel may differ by at most 2 anywhere in the picture.
        EXPECT_LE(worst, 2);
    }
    // This picture must equal the blue bar pixel for pixel.
    EXPECT_EQ(library(QStringLiteral("frmRotate.ImgFirst")), library(QStringLiteral("ImgBarBlu1")));
}

TEST(ImageLibrary, BackdropTilesArePaleAndRepeatWithoutASeam)
{
    for (const QString& n : split("ImgChxBack(1) ImgChxBack(2) ImgChxBack(3) ImgChxBack(4) ImgChxBack(5) "
                                  "ImgChxBack(6) Form3.picSource")) {
        SCOPED_TRACE(n.toStdString());
        const QImage tile = library(n);
        // Mean lightness above 200 keeps the tiles pale.
        EXPECT_GT(meanLightness(tile), 200);
        const Seams s = seams(tile);
        // The seam measures may exceed the roughest column and row of the tile by at most 2.
        EXPECT_LE(s.across, s.roughestColumn + 2);
        EXPECT_LE(s.down, s.roughestRow + 2);
    }
}

TEST(ImageLibrary, RoundFacesSitOnWhiteAndSquareFacesFillTheirBox)
{
    for (const Expected& e : libraryPictures()) {
        const bool round = e.name.startsWith(QLatin1String("ImgRound"));
        if (!round && !e.name.startsWith(QLatin1String("ImgSq")))
            continue;
        SCOPED_TRACE(e.name.toStdString());
        const QImage face = library(e.name).convertToFormat(QImage::Format_ARGB32);
        // The corners assume a 70-pixel face. Every face must be opaque at all four corners; round
        // faces must also be near white there, with each channel at 250 or more.
        for (const QPoint& corner : {QPoint(0, 0), QPoint(69, 0), QPoint(0, 69), QPoint(69, 69)}) {
            const QRgb c = face.pixel(corner);
            EXPECT_EQ(qAlpha(c), 255);
            if (round) {
                EXPECT_GE(std::min({qRed(c), qGreen(c), qBlue(c)}), 250);
            }
        }
    }
}

// Grey (128, 128, 128) and blue captions are laid over these, so they stay light.
TEST(ImageLibrary, PanelBackgroundsAreLight)
{
    // These panels must be lighter than the backdrop tiles: above 215 rather than 200.
    for (const QString& n : split("Form2.ImgFrameAboutBckpic Form2.ImgInstructBck Form2.ImgScoreBoardBck "
                                  "Form1.Image2 frmUpdate.ImgBack Frm2PuzzPix.ImgVaImageBck"))
        EXPECT_GT(meanLightness(library(n)), 215) << n.toStdString();
}

} // namespace
