/*
 * Checks what the Save button answers and what it writes. Without an offer, a click returns
 * Nothing or Explain, with a notice and an info line that depend on the situation and the
 * language. offer() changes the caption and tooltip until save() or withdraw(). save() writes the
 * offered campaign into a ScoreBook and drops the offer. A failed write keeps both the offer and
 * the file written before, and names the cause. The case labels read the first four SaveSituation
 * flags as a game other than PUZZLE, the DIFFICULT setting, a level running and a wide notice
 * line; the fifth is the language.
 */
#include "scores/core/SaveButton.h"

#include <gtest/gtest.h>

#include <QFile>
#include <cerrno>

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
// Language codes passed both to the button's caption and tooltip and as the last field of a
// SaveSituation.
constexpr qint16 En = 0;
constexpr qint16 Fr = -1;
} // namespace

// Without an offer a click only explains; which text depends on the setting, the level and the width
// of the notice line.
TEST(SaveButton, ExplainsWhenSavingIsPossible)
{
    // One row per situation: the kind, the notice expected in full, and only the start of the info
    // line, since the full texts run long.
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
    // One button serves every case, which works only because click() without an offer is expected
    // to change nothing between cases.
    SaveButton button;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SaveAnswer a = button.click(c.s);
        EXPECT_EQ(a.kind, c.kind);
        EXPECT_EQ(a.notice, QString::fromUtf8(c.notice));
        const QString start = QString::fromUtf8(c.infoStart);
        // Only the prefix is compared, so the end of each info text may change without touching
        // this table.
        EXPECT_EQ(a.info.left(start.size()), start);
        // An empty infoStart would match any info through the prefix check alone, so emptiness is
        // checked separately here.
        EXPECT_EQ(a.info.isEmpty(), *c.infoStart == 0);
    }
}

TEST(SaveButton, AnOfferChangesTheCaptionUntilItIsSavedOrWithdrawn)
{
    SaveButton button;
    EXPECT_EQ(button.caption(En), "Save");
    EXPECT_EQ(button.caption(Fr), "Sauver");
    EXPECT_EQ(button.tooltip(En), "");
    // The offer is level 4 with score 517; the French tooltip names that level.
    button.offer(MatchGame::Pairs, {4, 517});
    EXPECT_EQ(button.caption(En), "Save Now");
    EXPECT_EQ(button.caption(Fr), "Sauver !");
    EXPECT_EQ(button.tooltip(Fr), "sauver votre progrès : Niveau 4");
    // While the next level runs the offer cannot be taken.
    EXPECT_EQ(button.click({true, true, true, true, En}).notice, "Level not over - click End first");
    // The same situation with no level running turns the click into Save.
    EXPECT_EQ(button.click({true, true, false, true, En}).kind, SaveAnswer::Kind::Save);
    button.withdraw();
    EXPECT_EQ(button.caption(En), "Save");
    // After withdraw() the caption is back to "Save" and the click only explains again.
    EXPECT_EQ(button.click({true, true, false, true, En}).kind, SaveAnswer::Kind::Explain);
}

TEST(SaveButton, SavingWritesTheOfferedCampaignAndConfirms)
{
    // The temporary folder is removed when the test ends, so each run starts with no score files.
    QTemporaryDir dir;
    tz::ScoreBook book(dir.path());
    book.load();
    SaveButton button;
    button.offer(MatchGame::Tazzle, {3, 245});
    const SaveAnswer a = button.save(book, En);
    EXPECT_EQ(a.kind, SaveAnswer::Kind::Save);
    EXPECT_EQ(a.notice, "Progress Saved");
    EXPECT_EQ(a.info, "TAZZLE saved: your next DIFFICULT game begins at Level 3 with a Score of 245");
    // A successful save drops the offer, so the caption would go back to "Save".
    EXPECT_FALSE(button.offering());
    EXPECT_EQ(book.progress(MatchGame::Tazzle), (CampaignProgress{3, 245}));
    // A second book over the same folder reads only from disk, which proves the progress was
    // written and not just held in memory; PAIRS keeps the default of level 1, score 0.
    tz::ScoreBook again(dir.path());
    again.load();
    EXPECT_EQ(again.progress(MatchGame::Tazzle), (CampaignProgress{3, 245}));
    EXPECT_EQ(again.progress(MatchGame::Pairs), (CampaignProgress{1, 0}));
}

// A save that cannot be written keeps the offer and the file saved before, and names the cause.
TEST(SaveButton, AFailedSaveSaysWhyAndKeepsTheOffer)
{
    const struct {
        const char* name;
        // Any nonzero error is handed to failWrites; the expected notices show that the save then
        // reports that cause.
        int error; // what the writer meets; 0: a folder stands where the file goes
        qint16 language;
        const char* notice;
        const char* info;
    } cases[] = {
        {"a full disk", ENOSPC, En, "Not Saved - disk full",
         "Your progress could not be saved: the disk is full. Free some space and click Save again before "
         "the "
         "next Level begins"},
        {"a full disk, in French", ENOSPC, Fr, "Non sauvé - disque plein",
         "Votre progrès n'a pu être sauvé : le disque est plein. Libérez de l'espace et cliquez Sauver "
         "encore "
         "avant que le prochain niveau débute"},
        {"a protected folder", EACCES, Fr, "Non sauvé - dossier protégé",
         "Votre progrès n'a pu être sauvé : le dossier du jeu est protégé. Libérez-le et cliquez Sauver "
         "encore "
         "avant que le prochain niveau débute"},
        {"a folder in the way", 0, En, "Not Saved - a folder in the way", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        tz::ScriptedFileWriter writer;
        tz::ScoreBook book(dir.path(), writer);
        book.load();
        // This first save succeeds, so the file holds 02 0a 00 (level 2, score 10) before the
        // failing save is tried.
        ASSERT_TRUE(book.saveProgress(MatchGame::Pairs, {2, 10}));
        if (c.error)
            writer.failWrites(c.error);
        else
            ASSERT_TRUE(QFile::remove(dir.path() + "/OVXpairs.bin") &&
                        QDir().mkpath(dir.path() + "/OVXpairs.bin"));
        SaveButton button;
        button.offer(MatchGame::Pairs, {4, 40});
        const SaveAnswer a = button.save(book, c.language);
        EXPECT_EQ(a.kind, SaveAnswer::Kind::Explain);
        EXPECT_EQ(a.notice, QString::fromUtf8(c.notice));
        // The folder case checks only the notice; its info line is left unchecked.
        if (c.info)
            EXPECT_EQ(a.info, QString::fromUtf8(c.info));
        EXPECT_TRUE(button.offering());
        // The offer-only caption "Sauver !" shows that the offer survived the failure.
        EXPECT_EQ(button.caption(Fr), "Sauver !");
        if (c.error) {
            QFile saved(dir.path() + "/OVXpairs.bin");
            ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
            // Only the scripted-error cases still have the earlier file to read back.
            EXPECT_EQ(saved.readAll(), QByteArray::fromHex("020a00")) << "the campaign saved before stays";
        }
    }
}
