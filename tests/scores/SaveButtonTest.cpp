#include "scores/core/SaveButton.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using tz::CampaignProgress;
using tz::MatchGame;
using tz::SaveAnswer;
using tz::SaveButton;
using tz::SaveSituation;

namespace
{
constexpr qint16 En = 0;
constexpr qint16 Fr = -1;
} // namespace

// Without an offer a click only explains; which text depends on the setting, the level and the width
// of the notice line.
TEST(SaveButton, ExplainsWhenSavingIsPossible)
{
    struct Case {
        const char* what;
        SaveSituation s;
        SaveAnswer::Kind kind;
        const char* notice;
        const char* infoStart; // empty: the line under the board says nothing
    };
    const Case cases[] = {
        {"PUZZLE selected", {false, false, false, false, En}, SaveAnswer::Kind::Nothing, "", ""},
        {"EASY, no level",
         {true, false, false, true, En},
         SaveAnswer::Kind::Explain,
         "There is no need of Saving",
         "Saving is only available on the Difficult setting once"},
        {"EASY, no level, French, wide line",
         {true, false, false, true, Fr},
         SaveAnswer::Kind::Explain,
         "Aucun besoin de Sauvegarde",
         "Sauvegarde disponible seulement pour niveaux Difficile lorsque le niveau"},
        {"EASY, no level, French, narrow line",
         {true, false, false, false, Fr},
         SaveAnswer::Kind::Explain,
         "Aucun besoin de Sauvegarde",
         "Sauvegarde disponible seulement pour niveaux Difficile --- Faites"},
        {"DIFFICULT, no level, nothing offered",
         {true, true, false, true, En},
         SaveAnswer::Kind::Explain,
         "There is no need of Saving",
         ""},
        {"EASY, level running, wide line",
         {true, false, true, true, En},
         SaveAnswer::Kind::Explain,
         "Level not over - click End first",
         "Saving is only available for the DIFFICULT Levels"},
        {"EASY, level running, narrow line",
         {true, false, true, false, En},
         SaveAnswer::Kind::Explain,
         "Level not over - click End first",
         "Saving only available for DIFFICULT Levels"},
        {"EASY, level running, French",
         {true, false, true, false, Fr},
         SaveAnswer::Kind::Explain,
         "non-terminé - click FIN avant",
         "Sauvegarde disponible seulement pour niveaux Difficile pour protéger"},
        {"DIFFICULT, level running",
         {true, true, true, true, En},
         SaveAnswer::Kind::Explain,
         "Level not over - click End first",
         ""},
    };
    SaveButton button;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SaveAnswer a = button.click(c.s);
        EXPECT_EQ(a.kind, c.kind);
        EXPECT_EQ(a.notice, QString::fromUtf8(c.notice));
        const QString start = QString::fromUtf8(c.infoStart);
        EXPECT_EQ(a.info.left(start.size()), start);
        EXPECT_EQ(a.info.isEmpty(), *c.infoStart == 0);
    }
}

TEST(SaveButton, AnOfferChangesTheCaptionUntilItIsSavedOrWithdrawn)
{
    SaveButton button;
    EXPECT_EQ(button.caption(En), "Save");
    EXPECT_EQ(button.caption(Fr), "Sauver");
    EXPECT_EQ(button.tooltip(En), "");
    button.offer(MatchGame::Pairs, {4, 517});
    EXPECT_EQ(button.caption(En), "Save Now");
    EXPECT_EQ(button.caption(Fr), "Sauver !");
    EXPECT_EQ(button.tooltip(Fr), "sauver votre progrès : Niveau 4");
    // While the next level runs the offer cannot be taken.
    EXPECT_EQ(button.click({true, true, true, true, En}).notice, "Level not over - click End first");
    EXPECT_EQ(button.click({true, true, false, true, En}).kind, SaveAnswer::Kind::Save);
    button.withdraw();
    EXPECT_EQ(button.caption(En), "Save");
    EXPECT_EQ(button.click({true, true, false, true, En}).kind, SaveAnswer::Kind::Explain);
}

TEST(SaveButton, SavingWritesTheOfferedCampaignAndConfirms)
{
    QTemporaryDir dir;
    tz::ScoreBook book(dir.path());
    book.load();
    SaveButton button;
    button.offer(MatchGame::Tazzle, {3, 245});
    const SaveAnswer a = button.save(book, En);
    EXPECT_EQ(a.kind, SaveAnswer::Kind::Save);
    EXPECT_EQ(a.notice, "Progress Saved");
    EXPECT_EQ(a.info, "TAZZLE saved: your next DIFFICULT game begins at Level 3 with a Score of 245");
    EXPECT_FALSE(button.offering());
    EXPECT_EQ(book.progress(MatchGame::Tazzle), (CampaignProgress{3, 245}));
    tz::ScoreBook again(dir.path());
    again.load();
    EXPECT_EQ(again.progress(MatchGame::Tazzle), (CampaignProgress{3, 245}));
    EXPECT_EQ(again.progress(MatchGame::Pairs), (CampaignProgress{1, 0}));
}

TEST(SaveButton, AFailedSaveSaysSoAndKeepsTheOffer)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.path() + "/OVXpairs.bin"); // not a file: it cannot be replaced
    tz::ScoreBook book(dir.path());
    book.load();
    SaveButton button;
    button.offer(MatchGame::Pairs, {2, 40});
    const SaveAnswer a = button.save(book, Fr);
    EXPECT_EQ(a.kind, SaveAnswer::Kind::Explain);
    EXPECT_EQ(a.notice, "Non sauvé - dossier protégé");
    EXPECT_TRUE(button.offering());
    EXPECT_EQ(button.caption(Fr), "Sauver !");
}
