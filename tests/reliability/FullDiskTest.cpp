// Every writer of the player's data on a genuinely full file system (the folder TZ_FULL_DISK, a
// small tmpfs that full-disk.sh mounts): the scores, a saved campaign, the settings, the saved
// picture and the download. Each keeps the file written before, leaves nothing beside it, and says
// that the disk is full in the game's words.
#include "LocalServer.h"
#include "platform/FileWriter.h"
#include "platform/Texts.h"
#include "platform/UserSettings.h"
#include "puzzle/core/PuzzleFinish.h"
#include "scores/core/SaveButton.h"
#include "scores/core/ScoreBook.h"
#include "scores/core/ScoreTexts.h"
#include "update/net/QtNetwork.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace tz
{
namespace
{

// Each test writes in a folder named after itself under TZ_FULL_DISK, and fill() puts a filler
// file in the parent folder to take the file system's last free byte.
class FullDisk : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // Without the variable the test is skipped, because it needs a small file system that it
        // can fill.
        const QString root = qEnvironmentVariable("TZ_FULL_DISK");
        if (root.isEmpty())
            GTEST_SKIP() << "run through full-disk.sh, on a small tmpfs";
        folder_ = root + QStringLiteral("/") +
                  QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
        ASSERT_TRUE(QDir().mkpath(folder_));
    }
    void TearDown() override
    {
        // Removing the filler first gives the space back before the folder is cleared.
        QFile::remove(filler());
        if (!folder_.isEmpty())
            QDir(folder_).removeRecursively();
    }
    QString at(const QString& name) const { return folder_ + QLatin1Char('/') + name; }
    // The filler sits beside the test folder, so onlyThese never sees it.
    QString filler() const { return folder_ + QStringLiteral("/../filler"); }
    // An ASSERT in this helper returns only from put, so callers go on after a failed write.
    static void put(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    static QByteArray contents(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    // Fills the file system to its last byte.
    void fill()
    {
        // Raw POSIX calls are used so the errno of the write that finally fails can be checked.
        const int fd = ::open(QFile::encodeName(filler()).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        const QByteArray block(4096, 'f');
        // Whole blocks fill most of the space quickly; the single bytes after them take the rest,
        // which is smaller than a block.
        while (::write(fd, block.constData(), size_t(block.size())) > 0) {
        }
        while (::write(fd, "f", 1) > 0) {
        }
        // errno is read before close, which may change it.
        const int e = errno;
        ::close(fd);
        // ENOSPC shows the loop stopped because the disk is full, not for some other error.
        ASSERT_EQ(e, ENOSPC);
    }
    // Nothing but these names in the folder: no part file left beside them.
    void onlyThese(QStringList names) const
    {
        // Hidden entries are listed too, so a dot-named part file would also fail the check.
        QStringList found = QDir(folder_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        found.sort();
        names.sort();
        EXPECT_EQ(found, names);
    }
    QString folder_;
};

TEST_F(FullDisk, RaisingABestOrSavingACampaignKeepsTheOldFilesAndSaysSo)
{
    const QByteArray stats =
        QByteArray::fromHex("0a00140000000000000000000000000000000000") + QByteArray(20, '\0');
    put(at("OVXstats.bin"), stats);
    put(at("OVXtazzle.bin"), QByteArray::fromHex("032c01"));
    put(at("OVXpairs.bin"), {});
    ScoreBook book(folder_);
    std::vector<WriteProblem> said;
    // Collects the problem of each write that the book could not keep.
    book.onUnkept = [&said](const WriteResult& why) { said.push_back(why.problem); };
    book.load();
    // The disk is filled after load, so the reads succeed and only the later writes fail.
    fill();

    // The new best is accepted and held in memory even though it cannot be written.
    EXPECT_TRUE(book.offer(MatchGame::Tazzle, 1, 90));
    EXPECT_EQ(book.best(MatchGame::Tazzle, 1), 90) << "the best lasts for the run";
    EXPECT_EQ(contents(at("OVXstats.bin")), stats) << "never an empty file";
    ASSERT_EQ(said, std::vector<WriteProblem>{WriteProblem::DiskFull});
    EXPECT_EQ(unkeptNotice(English), "Scores not kept");
    EXPECT_EQ(unkeptInfo(English, said[0]),
              "The disk is full: your best scores and saved levels last until the game closes");

    // The campaign save on the full disk reports in French and leaves the button offering.
    SaveButton button;
    button.offer(MatchGame::Tazzle, {5, 700});
    const SaveAnswer a = button.save(book, French);
    EXPECT_EQ(a.notice, QString::fromUtf8("Non sauvé - disque plein"));
    EXPECT_TRUE(button.offering()) << "the player may try again";
    EXPECT_EQ(contents(at("OVXtazzle.bin")), QByteArray::fromHex("032c01"));
    onlyThese({"OVXstats.bin", "OVXtazzle.bin", "OVXpairs.bin"});
}

TEST_F(FullDisk, TheLanguageSwitchKeepsTheSettingsAndSaysSo)
{
    // The settings file is directed into the test folder on the full file system; the old value is
    // put back at the end.
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", folder_.toUtf8());
    // The first write is made before the fill, so there is a file to keep.
    ASSERT_TRUE(UserSettings::setLanguage(French).ok());
    const QByteArray before = contents(UserSettings::file());
    fill();
    const WriteResult r = UserSettings::setLanguage(English);
    EXPECT_EQ(r.problem, WriteProblem::DiskFull);
    EXPECT_EQ(UserSettings::notKeptText(r, English), "Language not kept - disk full");
    EXPECT_EQ(contents(UserSettings::file()), before);
    // The failed switch leaves the stored language at French.
    EXPECT_EQ(UserSettings::language(), French);
    EXPECT_EQ(QDir(folder_ + "/tazzlepack").entryList(QDir::Files | QDir::Hidden),
              QStringList{"settings.ini"});
    qputenv("XDG_CONFIG_HOME", saved);
}

TEST_F(FullDisk, SavingTheFinishedPictureKeepsTheOldOneAndNamesTheFullDisk)
{
    // This content is compared after the failed save to show the file was left as it was.
    put(at("Sea Cliffs.png"), "the picture saved last week");
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(QColor(10, 90, 160));
    fill();
    // The player chose the file and agreed to replace it.
    const SaveOutcome out = savePuzzlePicture(picture, at("Sea Cliffs.png"), systemFileWriter());
    EXPECT_EQ(out.kind, SaveOutcome::Kind::Failed);
    // The message carries the system's error number with the game's words for a full disk.
    EXPECT_EQ(saveFailureMessage(English, out)->text, "Cannot save the file Error 28 - the disk is full");
    EXPECT_EQ(saveFailureMessage(French, out)->text,
              QString::fromUtf8("Ne peut sauvegarder fichier Erreur 28 - le disque est plein"));
    EXPECT_EQ(contents(at("Sea Cliffs.png")), "the picture saved last week");
    onlyThese({"Sea Cliffs.png"});
}

// Records only how the download ended; state and progress reports are ignored.
struct Events : DownloadEvents {
    QString end;
    void downloadState(int) override {}
    void downloadProgress(qint64, qint64, const QString&) override {}
    void downloadCompleted() override { end = QStringLiteral("completed"); }
    void downloadInterrupted() override { end = QStringLiteral("interrupted"); }
    void downloadError(int code, const QString& text) override
    {
        // For example, code 2 with the disk-full text gives "2 - the disk is full".
        end = QStringLiteral("%1 - %2").arg(code).arg(text);
    }
};

TEST_F(FullDisk, ADownloadKeepsTheEarlierOneAndNamesTheFullDisk)
{
    // The test certificate must load, and it is added as extra trust so the local server's
    // certificate is accepted.
    ASSERT_TRUE(test::TestCertificate::get().error.isEmpty());
    test::LocalServer server(true);
    ASSERT_TRUE(server.start());
    // 200 KiB is served, more than the filled disk can take.
    server.routes[QStringLiteral("/Tazzle/Tazzlepack.exe")] = test::Route{QByteArray(200 * 1024, 'n')};
    put(at("Tazzlepack.exe"), "the version before");
    fill();
    QtNetwork::Options o;
    o.extraTrust = {test::TestCertificate::get().certificate};
    QtNetwork net(o);
    Events events;
    net.startDownload(QUrl(server.base() + QStringLiteral("/Tazzle/Tazzlepack.exe")), at("Tazzlepack.exe"),
                      &events);
    QElapsedTimer t;
    t.start();
    // Runs the event loop until one of the end callbacks sets end, for at most 20 seconds.
    while (events.end.isEmpty() && t.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(events.end, "2 - the disk is full");
    EXPECT_EQ(contents(at("Tazzlepack.exe")), "the version before");
    // The failed download leaves no part file beside the earlier one.
    onlyThese({"Tazzlepack.exe"});
}

} // namespace
} // namespace tz
