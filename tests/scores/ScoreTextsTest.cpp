// The names on the score board's rows: the maker of each best, the current player on a row with no
// best yet, and "PLAYER NAME" where no one is known.
#include "scores/core/ScoreTexts.h"
#include "platform/Texts.h"

#include <gtest/gtest.h>

using namespace tz;

TEST(ScoreBoardNames, EachRowNamesWhoMadeItsBest)
{
    struct Case {
        int best;
        const char* bestName;
        const char* current;
        qint16 language;
        const char* shown;
    };
    const Case cases[] = {
        {90, "Nadia", "Omar", English, "Nadia"},  // someone else's best keeps its name
        {90, "", "Omar", English, "PLAYER NAME"}, // a best kept before the names were
        {90, "", "Omar", French, "NOM JOUEUR"},
        {0, "", "Omar", English, "Omar"},                    // a row still to take
        {0, "Nadia", "PLAYER NAME", English, "PLAYER NAME"}, // no best: no old name either
    };
    for (const Case& c : cases)
        EXPECT_EQ(scoreBoardRowName(c.best, QString::fromUtf8(c.bestName), QString::fromUtf8(c.current),
                                    c.language),
                  QString::fromUtf8(c.shown))
            << c.best << " " << c.bestName;
}

TEST(ScoreBoardNames, TheCurrentNameIsTheTypedOneOrNone)
{
    EXPECT_EQ(scoreBoardName(QStringLiteral("Nadia"), QStringLiteral("Nadia"), English),
              QStringLiteral("Nadia"));
    EXPECT_EQ(scoreBoardName(QStringLiteral("Put Your Name Here"), QStringLiteral("Nadia"), English),
              QStringLiteral("PLAYER NAME"));
    EXPECT_EQ(scoreBoardName(QString(), QString(), French), QStringLiteral("NOM JOUEUR"));
}
