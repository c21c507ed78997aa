// The titles and credit lines of the 84 pictures in both languages.
#include "media/PictureTitles.h"
#include "platform/Texts.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace tz
{
namespace
{

// "Ã" is what the first byte of a UTF-8 letter such as é or à shows as when those bytes are read
// as Latin-1.
bool cleanText(const QString& s)
{
    // trimmed, and no sign of text decoded in the wrong encoding
    return !s.isEmpty() && s == s.trimmed() && !s.contains(QChar(0xFFFD)) && !s.contains(QStringLiteral("Ã"));
}

TEST(PictureTitles, EveryPictureHasItsOwnTitleInBothLanguages)
{
    QSet<QString> en, fr;
    // Pictures are numbered from 1 to PictureCount inclusive.
    for (int k = 1; k <= PictureCount; ++k) {
        const PictureTitle& t = pictureTitle(k);
        EXPECT_TRUE(cleanText(t.titleEn)) << k;
        EXPECT_TRUE(cleanText(t.titleFr)) << k;
        EXPECT_TRUE(cleanText(t.creditEn)) << k;
        EXPECT_TRUE(cleanText(t.creditFr)) << k;
        en.insert(t.titleEn);
        fr.insert(t.titleFr);
    }
    // The sets drop duplicates, so a size equal to PictureCount means every title is different
    // within each language.
    EXPECT_EQ(en.size(), PictureCount);
    EXPECT_EQ(fr.size(), PictureCount);
}

TEST(PictureTitles, PageOneCreditsAreTheTitleFollowedByTheSource)
{
    // Page one holds the numbers 1 to PicturesPerPage.
    for (int k = 1; k <= PicturesPerPage; ++k) {
        const PictureTitle& t = pictureTitle(k);
        const QString en = t.titleEn + QStringLiteral(" - Photo courtesy ");
        const QString fr = t.titleFr + QStringLiteral(" - Photo courtoisie ");
        ASSERT_TRUE(t.creditEn.startsWith(en)) << qPrintable(t.creditEn);
        ASSERT_TRUE(t.creditFr.startsWith(fr)) << qPrintable(t.creditFr);
        // The source name is looked for only after the fixed prefix, so a title holding that name
        // cannot satisfy the check.
        EXPECT_TRUE(t.creditEn.mid(en.size()).contains(QStringLiteral("Orvanto"))) << k;
        EXPECT_TRUE(t.creditFr.mid(fr.size()).contains(QStringLiteral("Orvanto"))) << k;
    }
}

TEST(PictureTitles, PageTwoCreditsAreTheSourceLineAlone)
{
    for (int k = PicturesPerPage + 1; k <= PictureCount; ++k) {
        const PictureTitle& t = pictureTitle(k);
        // On page two, the credit must not repeat the title.
        EXPECT_FALSE(t.creditEn.contains(t.titleEn)) << k;
        EXPECT_FALSE(t.creditFr.contains(t.titleFr)) << k;
        EXPECT_TRUE(t.creditEn.contains(QStringLiteral("Orvanto"))) << k;
        EXPECT_TRUE(t.creditFr.contains(QStringLiteral("Orvanto"))) << k;
        EXPECT_FALSE(t.creditEn.contains(QStringLiteral("courtesy"))) << k;
    }
}

TEST(PictureTitles, FrenchTextsKeepTheirAccents)
{
    int accented = 0;
    for (int k = 1; k <= PictureCount; ++k)
        accented += pictureTitle(k).titleFr.contains(QRegularExpression(QStringLiteral("[éèêàâôûçœÉ]")));
    // More than ten accented titles guards against accents lost throughout, and the next line
    // checks the œ ligature in one title.
    EXPECT_GT(accented, 10);
    EXPECT_EQ(pictureTitle(13).titleFr, QStringLiteral("Cœur du Nuage Rouge"));
}

TEST(PictureTitles, TextsFollowTheLanguageFlag)
{
    EXPECT_EQ(pictureTitleText(45, English), pictureTitle(45).titleEn);
    EXPECT_EQ(pictureTitleText(45, French), pictureTitle(45).titleFr);
    EXPECT_EQ(pictureCreditText(7, English), pictureTitle(7).creditEn);
    EXPECT_EQ(pictureCreditText(7, French), pictureTitle(7).creditFr);
}

TEST(PictureTitles, NumbersOutsideTheCatalogueHaveNoTexts)
{
    // Zero, a negative number, one past the 84 pictures, and a far number all give empty texts
    // rather than a failure.
    for (int k : {0, -1, 85, 1000}) {
        EXPECT_TRUE(pictureTitle(k).titleEn.isEmpty()) << k;
        EXPECT_TRUE(pictureCreditText(k, French).isEmpty()) << k;
    }
}

} // namespace
} // namespace tz
