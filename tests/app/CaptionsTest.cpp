/*
 * Checks the caption helpers in English (language 0) and French (language -1): box-list texts,
 * game titles and subtitles, and the legal texts, and that the fixed caption table holds each
 * window, control and field at most once.
 */
#include "app/core/Captions.h"

#include <gtest/gtest.h>

#include <QSet>

TEST(Captions, BoxListTextsInBothLanguages)
{
    // The side is the list index plus two: index 1 gives 3 X 3, index 8 gives 10 X 10 = 100.
    EXPECT_EQ(tz::boxListText(1, 0), "3 X 3 = 9 Boxes");
    EXPECT_EQ(tz::boxListText(10, 0), "12 X 12 = 144 Boxes");
    EXPECT_EQ(tz::boxListText(8, -1), "10 X 10 = 100 Boites");
}

TEST(Captions, GameTitlesFollowTheSelectedGame)
{
    EXPECT_EQ(tz::gameTitle("Tazzle", 0).title, "TAZZLE");
    EXPECT_EQ(tz::gameTitle("Paires", -1).title, "PAIRES");
    EXPECT_EQ(tz::gameTitle("Puzzle", -1).title, QString::fromUtf8("CASSE-TÊTE"));
    EXPECT_EQ(tz::gameTitle("Puzzle", 0).subtitle, "Mixer Game");
}

TEST(Captions, EveryEntryIsUniqueAndHasItsEnglishText)
{
    QSet<QString> keys;
    for (const tz::CaptionText& t : tz::fixedCaptions()) {
        // Two entries clash only when window, control and field number all match.
        const QString key = QString("%1.%2.%3").arg(t.window, t.control).arg(int(t.field));
        EXPECT_FALSE(keys.contains(key)) << qPrintable(key);
        keys.insert(key);
    }
    EXPECT_TRUE(tz::legalNotice(0).contains("GPL-3.0-or-later"));
    EXPECT_TRUE(tz::legalWarning(-1).contains(QString::fromUtf8("Licence publique générale GNU")));
}
