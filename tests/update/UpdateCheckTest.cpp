// The update window's rules on a virtual clock, answered by the scripted network: the check's ticks,
// every outcome in both languages, the download of the newer version's package with its progress,
// stop, restart and completion, and the offer to show it in the file manager.
#include "UpdateCheckFixture.h"

#include <QFile>
#include <QUrlQuery>
#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <ostream>

namespace tz
{
namespace
{

using Action = UpdateCheck::Action;

// An update server as the game is built for it, on a test host.
UpdateSite testSite(const char* server = "https://update.test")
{
    // packagePath and releasePage hold {version} and {arch} placeholders. The download test shows
    // 6.95 and amd64 filled into the package's URL.
    UpdateSite site{QUrl(QString::fromLatin1(server)), QStringLiteral("/Tazzle/version.php"),
                    QStringLiteral("https://maker.test/")};
    site.packagePath = QStringLiteral("/Tazzle/tazzlepack_{version}_{arch}.deb");
    site.architecture = QStringLiteral("amd64");
    site.releasePage = QStringLiteral("https://maker.test/news/{version}");
    return site;
}

class UpdateCheckTest : public UpdateCheckFixture
{
  protected:
    // Each test starts with the window already open over the test site.
    void SetUp() override
    {
        site = testSite();
        open();
    }
};

TEST_F(UpdateCheckTest, OpensWithThisVersionAndTheTextsOfTheLanguage)
{
    // A freshly opened window reports step 6.
    EXPECT_EQ(check->checkStep(), 6);
    EXPECT_EQ(v().LblCIV, QStringLiteral("Your Game is Version  6.90"));
    EXPECT_EQ(v().LblADV, QStringLiteral("Available Download  Version  ???"));
    EXPECT_EQ(v().LblUpdater, QStringLiteral("UPDATE"));
    EXPECT_EQ(v().LblPeriodTtl, QStringLiteral("Orvanto Tazzlepack - Update"));
    EXPECT_TRUE(v().LblUpdaterEnabled);
    EXPECT_FALSE(v().LabelX3Visible);
    EXPECT_FALSE(v().LabelX6Visible);
    EXPECT_FALSE(v().FrameDownLoadVisible);
    EXPECT_TRUE(check->clickSmiley().isEmpty()) << "the smiley does nothing until its hint shows";

    // Reopening over the same memory builds the texts again in the new language. Amounts then use
    // a decimal comma.
    language = French;
    open();
    EXPECT_EQ(v().windowCaption, QStringLiteral("Mise à Jour Tazzlepack"));
    EXPECT_EQ(v().LblPeriodTtl, QStringLiteral("Tazzlepack  -  Mise à Jour"));
    EXPECT_EQ(v().LblCIV, QStringLiteral("Version que vous détenez  6.90"));
    EXPECT_EQ(v().LblADV, QStringLiteral("Version disponible maintenant  ???"));
    EXPECT_EQ(v().LabelX1, QStringLiteral("Vérifier mise-à-jour: Orvanto Tazzlepack"));
    EXPECT_EQ(v().LabelX2, QStringLiteral("Si disponible vous serez alors avisé de la télécharger."));
    EXPECT_EQ(v().LblUpdater, QStringLiteral("Mise à Jour"));
    EXPECT_EQ(v().sbStatus[0], QStringLiteral("0,00 MO"));
    EXPECT_EQ(v().sbStatus[1], QStringLiteral("vitesse KO/s"));
}

// The timeline is: the click disables the button; the label appears at 1000 ms, with the host
// name; the query goes out at 3000 ms; the answer comes AnswerDelayMs later.
TEST_F(UpdateCheckTest, ChecksAfterOneSecondAndAsksOnTheThirdTick)
{
    memory.AboutGameName = QStringLiteral("Puzzle Mixer");
    player = QStringLiteral("Tom & Jerry #1");
    net.command(QStringLiteral("answer page PackVer=6.95<br>"));
    check->clickUpdater();
    EXPECT_FALSE(v().LblUpdaterEnabled);
    clock.advance(999);
    EXPECT_FALSE(v().LabelX3Visible);
    clock.advance(1);
    EXPECT_TRUE(v().LabelX3Visible);
    EXPECT_EQ(v().LabelX3, QStringLiteral("Checking connection with update.test . . ."));
    EXPECT_EQ(check->checkStep(), 1);
    clock.advance(1999);
    EXPECT_TRUE(net.fetched.isEmpty());
    // This click lands while the button is disabled. The single fetch that follows shows it
    // started no second query.
    check->clickUpdater(); // a disabled button takes no click
    clock.advance(1);
    ASSERT_EQ(net.fetched.size(), 1);
    EXPECT_FALSE(check->TimerDownload.enabled());
    EXPECT_FALSE(v().LblUpdaterEnabled) << "disabled until the answer";

    const QUrl asked(net.fetched[0]);
    // The query is parsed encoded, then each value is decoded. The "&" and "#" in the player's
    // name must survive this round trip.
    const QUrlQuery q(asked.query(QUrl::FullyEncoded));
    EXPECT_EQ(asked.path(), QStringLiteral("/Tazzle/version.php"));
    EXPECT_EQ(q.queryItemValue(QStringLiteral("PlyrName"), QUrl::FullyDecoded), player);
    EXPECT_EQ(q.queryItemValue(QStringLiteral("GameName"), QUrl::FullyDecoded),
              QStringLiteral("Puzzle Mixer"));
    clock.advance(ScriptedNetwork::AnswerDelayMs);
    EXPECT_EQ(check->action(), Action::Download);
}

struct Outcome {
    const char* answer;
    qint16 language;
    Action action;
    // This is the step the window reports once the answer is handled: 3 for an offer, 0 for none
    // or a problem, 5 for no connection.
    int checkStep;
    const char* connection;
    const char* labelX3;
    const char* siteVersion; // after the check
};

void PrintTo(const Outcome& o, std::ostream* os)
{
    *os << o.answer << (o.language == French ? " (fr)" : " (en)");
}

class CheckOutcome : public UpdateCheckTest, public ::testing::WithParamInterface<Outcome>
{
};

TEST_P(CheckOutcome, EndsInTheTextsOfItsCase)
{
    const Outcome& o = GetParam();
    language = o.language;
    open();
    checkWith(o.answer);
    EXPECT_EQ(v().LabelX3, QString::fromUtf8(o.labelX3));
    EXPECT_TRUE(v().LabelX3Visible);
    EXPECT_EQ(check->action(), o.action);
    EXPECT_TRUE(v().LblUpdaterEnabled);
    EXPECT_EQ(check->checkStep(), o.checkStep);
    EXPECT_EQ(memory.ConnectionState, QString::fromLatin1(o.connection));
    EXPECT_EQ(memory.SiteVersion, QString::fromLatin1(o.siteVersion));
    EXPECT_TRUE(memory.CheckFailed.isEmpty());
    // A failed outcome is told by its wording in either language. Only failed outcomes may leave a
    // tooltip on the button.
    const bool failed =
        QByteArray(o.labelX3).contains("problem") || QByteArray(o.labelX3).contains("problème");
    EXPECT_EQ(v().LblUpdaterTooltip.isEmpty(), !failed);
    if (o.action == Action::Download) {
        EXPECT_TRUE(v().LblADV.endsWith(QString::fromLatin1(o.siteVersion)));
        // An offered version must be shown in the "available" label, and its download folder must
        // already exist.
        EXPECT_TRUE(QDir(check->downloadFolder()).exists()) << "the check makes the download folder";
    }
}

// "6.95;rm -rf /" ends as a problem: a field carrying more than the version is not taken. An empty
// page and an unusable answer also end as problems. Only "none" counts as no connection and sets
// noInternet.
INSTANTIATE_TEST_SUITE_P(
    Answers, CheckOutcome,
    ::testing::Values(Outcome{"answer page PackVer=6.95<br>", English, Action::Download, 3, "YesInternet",
                              "YES. There is an update available now", "6.95"},
                      Outcome{"answer page PackVer=6.95<br>", French, Action::Download, 3, "YesInternet",
                              "OUI - Mise-à-Jour disponible maintenant", "6.95"},
                      Outcome{"answer page PackVer=6.90<br>", English, Action::Update, 0, "YesInternet",
                              "There is no available update at this time !", "6.90"},
                      Outcome{"answer page PackVer=6.90<br>", French, Action::Update, 0, "YesInternet",
                              "Aucune mise-à-jour de disponible en ce moment !", "6.90"},
                      // any difference is offered, older or written otherwise
                      Outcome{"answer page PackVer=6.9<br>", English, Action::Download, 3, "YesInternet",
                              "YES. There is an update available now", "6.9"},
                      Outcome{"answer page PackVer=6.85<br>", English, Action::Download, 3, "YesInternet",
                              "YES. There is an update available now", "6.85"},
                      Outcome{"answer page <html>Welcome</html>", English, Action::Update, 0, "YesInternet",
                              "There was a problem with the task try again !", "Version # on Site"},
                      Outcome{"answer page <html>Welcome</html>", French, Action::Update, 0, "YesInternet",
                              "Un problème est survenu essayer encore !", "Version # on Site"},
                      Outcome{"answer page PackVer=6.95;rm -rf /<br>", English, Action::Update, 0,
                              "YesInternet", "There was a problem with the task try again !",
                              "Version # on Site"},
                      Outcome{"answer page", English, Action::Update, 0, "YesInternet",
                              "There was a problem with the task try again !", "Version # on Site"},
                      Outcome{"answer unusable", English, Action::Update, 0, "YesInternet",
                              "There was a problem with the task try again !", "Version # on Site"},
                      Outcome{"answer none", English, Action::Update, 5, "noInternet",
                              "This machine is not connected to the Internet !", "Version # on Site"},
                      Outcome{"answer none", French, Action::Update, 5, "noInternet",
                              "Cet appareil n'est pas relié à l'internet !", "Version # on Site"}));

TEST_F(UpdateCheckTest, WithoutASessionNothingHappensAndTheButtonStaysDisabled)
{
    // With no network session, the query never goes out, even after 10 s more. The window stays at
    // step 2 with the button disabled.
    net.command(QStringLiteral("session no"));
    checkWith("answer page PackVer=6.95<br>");
    clock.advance(10000);
    EXPECT_TRUE(net.fetched.isEmpty());
    EXPECT_FALSE(v().LblUpdaterEnabled);
    EXPECT_EQ(check->action(), Action::Update);
    EXPECT_EQ(check->checkStep(), 2);
}

TEST_F(UpdateCheckTest, AKnownVersionIsShownAgainWithoutAsking)
{
    // After 6.90 is known, a second click shows the same answer again; the fetch count stays at 1.
    checkWith("answer page PackVer=6.90<br>");
    check->clickUpdater();
    EXPECT_EQ(net.fetched.size(), 1);
    EXPECT_EQ(v().LabelX3, QStringLiteral("There is no available update at this time !"));
    EXPECT_TRUE(v().LblUpdaterEnabled);

    // A newer version known from an earlier check, then a failed check: UPDATE says yes and asks again.
    memory = {};
    open();
    updateWithANewerVersionKnown();
    EXPECT_EQ(v().LabelX3, QStringLiteral("YES. There is an update available now"));
    EXPECT_FALSE(v().LabelX2Visible);
    clock.advance(3000 + ScriptedNetwork::AnswerDelayMs);
    EXPECT_EQ(net.fetched.size(), 4);
    EXPECT_EQ(check->action(), Action::Download);
}

TEST_F(UpdateCheckTest, DownloadShowsProgressAndFinishesIntoTheUpdatesFolder)
{
    toDownload();
    // Once the download starts, the button becomes Stop, the panel replaces the status label, and
    // the fields are locked.
    EXPECT_EQ(check->action(), Action::Stop);
    EXPECT_TRUE(v().FrameDownLoadVisible);
    EXPECT_FALSE(v().LabelX3Visible);
    EXPECT_TRUE(v().fieldsLocked);
    EXPECT_EQ(v().sbStatus[3], QStringLiteral("00 : 00"));
    // The package's URL is packagePath with {version}=6.95 and {arch}=amd64, joined to the server.
    EXPECT_EQ(net.downloadUrl(), QStringLiteral("https://update.test/Tazzle/tazzlepack_6.95_amd64.deb"));
    EXPECT_EQ(net.downloadPath(), dl("updates/tazzlepack_6.95_amd64.deb"));

    ASSERT_TRUE(net.command(QStringLiteral("connect")));
    EXPECT_EQ(v().LabelEtat1, QStringLiteral("Connected to  https://update.test"));
    // 7000 ms of clock make "00 : 07". 512000 of 1024000 bytes make 50%. 512000 bytes show as 512
    // KB, counted in thousands.
    clock.advance(7000);
    ASSERT_TRUE(net.command(QStringLiteral("receive 512000 1024000")));
    EXPECT_EQ(v().LabelEtat2, QStringLiteral("Transfering file tazzlepack_6.95_amd64.deb now..."));
    EXPECT_EQ(v().ProgressBar, 50);
    EXPECT_EQ(v().sbStatus[0], QStringLiteral("512 KB"));
    EXPECT_EQ(v().sbStatus[1], QStringLiteral("512000/1024000 (receiving)"));
    EXPECT_EQ(v().sbStatus[2], QStringLiteral("50%"));
    EXPECT_EQ(v().sbStatus[3], QStringLiteral("00 : 07"));

    ASSERT_TRUE(net.command(QStringLiteral("receive 1024000 1024000")));
    ASSERT_TRUE(net.command(QStringLiteral("complete")));
    EXPECT_EQ(check->action(), Action::Finished);
    EXPECT_EQ(v().LblUpdater, QStringLiteral("Finished"));
    EXPECT_FALSE(v().LblUpdaterEnabled);
    EXPECT_EQ(check->checkStep(), 5);
    EXPECT_EQ(v().ProgressBar, 100);
    EXPECT_EQ(v().sbStatus[2], QStringLiteral("100%"));
    EXPECT_EQ(v().LabelEtat1, QStringLiteral("File transfer successful. Download complete."));
    EXPECT_EQ(v().LabelEtat2, QStringLiteral("See updates folder: tazzlepack_6.95_amd64.deb"));
    EXPECT_EQ(v().LabelX1, QStringLiteral("Saved in ") + QDir::toNativeSeparators(dl("updates")));
    EXPECT_TRUE(v().LblShowFolderVisible);
    EXPECT_TRUE(desktop.isEmpty()) << "nothing is opened, run or installed unless the player asks";
    EXPECT_FALSE(v().fieldsLocked);
    EXPECT_EQ(memory.ConnectionState, QStringLiteral("gotNewVersion"));
    // The file must have its full size under the final name, with the part file gone.
    EXPECT_EQ(QFileInfo(dl("updates/tazzlepack_6.95_amd64.deb")).size(), 1024000);
    EXPECT_FALSE(QFile::exists(dl("updates/tazzlepack_6.95_amd64.deb.part")));
    EXPECT_FALSE(check->TimerCNT.enabled());
    // The connection log is written in French even though the window is in English.
    EXPECT_EQ(
        v().Infos,
        QStringLiteral("Connection à l'hote : update.test\nConnecté à : update.test\n"
                       "Recuperation du fichier : tazzlepack_6.95_amd64.deb\nTéléchargement terminé...\n"));
    // A click on the finished button changes nothing.
    check->clickUpdater();
    EXPECT_EQ(check->action(), Action::Finished);
}

TEST_F(UpdateCheckTest, TheFolderIsOfferedOnceTheDownloadIsComplete)
{
    toDownload();
    // Halfway through, there is no offer, and a click on the hidden link hands nothing to the
    // desktop.
    net.command(QStringLiteral("receive 10 20"));
    EXPECT_FALSE(v().LblShowFolderVisible);
    check->clickShowFolder();
    EXPECT_TRUE(desktop.isEmpty()) << "no offer while the download runs";

    net.command(QStringLiteral("receive 20 20"));
    net.command(QStringLiteral("complete"));
    ASSERT_TRUE(v().LblShowFolderVisible);
    EXPECT_EQ(v().LblShowFolder, QStringLiteral("Show it in the file manager"));
    check->clickShowFolder();
    // The folder, never the package: handed to the desktop, a package would open in an installer.
    EXPECT_EQ(desktop, QStringList{QStringLiteral("folder: ") + dl("updates")});
    EXPECT_EQ(v().LblShowFolder, QStringLiteral("Show it in the file manager"));

    // When the desktop refuses, the link's text says so, and the package stays in place.
    desktopOpens = false;
    check->clickShowFolder();
    EXPECT_EQ(v().LblShowFolder, QStringLiteral("No file manager could be opened."));
    EXPECT_TRUE(QFile::exists(dl("updates/tazzlepack_6.95_amd64.deb")));

    // Reopened, the window shows no download panel, and so no offer.
    open();
    check->clickShowFolder();
    // The failed attempt was also recorded, making two entries. The reopened window added none.
    EXPECT_EQ(desktop.size(), 2);
}

TEST_F(UpdateCheckTest, AFolderUnderTheHomeFolderIsShownFromTilde)
{
    // HOME points at the game folder only while the download runs; it is restored before checking
    // the label.
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(folder.path()));
    toDownload();
    net.command(QStringLiteral("receive 20 20"));
    net.command(QStringLiteral("complete"));
    qputenv("HOME", home);
    EXPECT_EQ(v().LabelX1, QStringLiteral("Saved in ~/updates"));
}

TEST_F(UpdateCheckTest, APackagePathThatNamesNoFileEndsInAnErrorAndAsksForNothing)
{
    // A path ending in "/" names no file. The download must fail with error 2 before any URL is
    // made, leaving the created updates folder empty.
    site.packagePath = QStringLiteral("/Tazzle/");
    open();
    toDownload();
    EXPECT_FALSE(net.downloading());
    EXPECT_TRUE(net.downloadUrl().isEmpty());
    EXPECT_EQ(v().LabelEtat1, QStringLiteral("Error: 2 - no package for version 6.95"));
    EXPECT_EQ(v().LabelEtat2, QStringLiteral("transfer of Tazzlepack 6.95 failed"));
    EXPECT_TRUE(QDir(dl("updates")).isEmpty());
}

TEST_F(UpdateCheckTest, StopAndRestartStartTheTimeAgain)
{
    toDownload();
    net.command(QStringLiteral("connect"));
    net.command(QStringLiteral("receive 1000 9000"));
    // The transfer is stopped after 5000 ms.
    clock.advance(5000);
    EXPECT_EQ(v().sbStatus[3], QStringLiteral("00 : 04"));
    check->clickUpdater();
    EXPECT_EQ(check->action(), Action::Restart);
    EXPECT_EQ(v().LblUpdater, QStringLiteral("Restart"));
    EXPECT_TRUE(v().LblUpdaterEnabled);
    EXPECT_FALSE(net.downloading());
    EXPECT_EQ(v().LabelEtat1, QStringLiteral("Download interrupted and incomplete..."));
    EXPECT_EQ(v().LabelEtat2, QStringLiteral("Transfer of File was Not successful"));
    // A stopped download keeps no file under its name.
    EXPECT_FALSE(QFile::exists(dl("updates/tazzlepack_6.95_amd64.deb")));
    clock.advance(5000);
    // The timer does not run while the download is stopped.
    EXPECT_EQ(v().sbStatus[3], QStringLiteral("00 : 04")) << "the time stands while stopped";

    // Restart begins a new download with time and progress at zero. The clock then counts from
    // this moment: 2000 ms makes 2 s.
    check->clickUpdater();
    EXPECT_EQ(check->action(), Action::Stop);
    EXPECT_EQ(v().sbStatus[3], QStringLiteral("00 : 00"));
    EXPECT_EQ(v().ProgressBar, 0);
    EXPECT_EQ(check->elapsedSeconds(), 0);
    EXPECT_TRUE(net.downloading());
    clock.advance(2000);
    EXPECT_EQ(check->elapsedSeconds(), 2);
}

TEST_F(UpdateCheckTest, AnErrorOrAServerThatStopsLeavesNoFile)
{
    toDownload();
    net.command(QStringLiteral("connect"));
    net.command(QStringLiteral("receive 1000 9000"));
    // An error unlocks the fields and clears the speed text. The button remains Stop, so the
    // player can stop and restart.
    ASSERT_TRUE(net.command(QStringLiteral("error 404 Not Found")));
    EXPECT_EQ(v().LabelEtat1, QStringLiteral("Error: 404 - Not Found"));
    EXPECT_EQ(v().LabelEtat2, QStringLiteral("transfer of tazzlepack_6.95_amd64.deb failed"));
    EXPECT_TRUE(v().Infos.endsWith(QStringLiteral("Erreur : 404 - Not Found\n")));
    EXPECT_FALSE(v().fieldsLocked);
    EXPECT_TRUE(v().sbStatus[1].isEmpty());
    EXPECT_EQ(check->action(), Action::Stop) << "stop and restart stay available";

    // These two clicks, Stop then Restart, start a fresh transfer that the server then interrupts.
    check->clickUpdater();
    check->clickUpdater();
    ASSERT_TRUE(net.command(QStringLiteral("interrupt")));
    EXPECT_EQ(v().LabelEtat1, QStringLiteral("Download interrupted and incomplete..."));
    EXPECT_FALSE(QFile::exists(dl("updates/tazzlepack_6.95_amd64.deb")));
    EXPECT_FALSE(check->TimerCNT.enabled());
}

// The version page's checksum goes with the download; the game's own refusals are said in the
// player's language; a full disk keeps the earlier download and says so.
TEST_F(UpdateCheckTest, TheChecksumGoesWithTheDownloadAndRefusalsAreSaidInTheLanguage)
{
    // The checksum is 32 bytes sent hex-encoded in the page. The memory keeps the raw bytes, and
    // the download receives those same bytes.
    const QByteArray sum(32, '\xab');
    checkWith(("answer page PackVer=6.95<br>PackSha256=" + sum.toHex() + "<br>").constData());
    EXPECT_EQ(memory.SiteChecksum, sum);
    check->clickUpdater();
    EXPECT_EQ(net.downloadSum(), sum);
    ASSERT_TRUE(net.command(QStringLiteral("refuse damaged")));
    EXPECT_EQ(v().LabelEtat1, QStringLiteral("Error: 4 - the file received is damaged"));

    // The language is read again for each refusal, so changing it between downloads switches the
    // texts.
    language = French;
    check->clickUpdater(); // Stop
    check->clickUpdater(); // Restart
    ASSERT_TRUE(net.command(QStringLiteral("refuse untrusted")));
    EXPECT_EQ(v().LabelEtat1, QString::fromUtf8("Erreur: 6 - le certificat du serveur n'est pas fiable"));
    EXPECT_EQ(v().LabelEtat2, QString::fromUtf8("Transfert de tazzlepack_6.95_amd64.deb échoué"));

    language = English;
    QDir().mkpath(dl("updates"));
    QFile before(dl("updates/tazzlepack_6.95_amd64.deb"));
    ASSERT_TRUE(before.open(QIODevice::WriteOnly));
    before.write("the version before");
    before.close();
    // The writer fails every write with ENOSPC. The earlier file in updates must survive, and the
    // part file must not remain.
    ScriptedFileWriter full;
    full.failWrites(ENOSPC);
    net.setWriter(&full);
    check->clickUpdater();
    check->clickUpdater();
    net.command(QStringLiteral("receive 5000 5000"));
    ASSERT_TRUE(net.command(QStringLiteral("complete")));
    EXPECT_EQ(v().LabelEtat1, QStringLiteral("Error: 2 - the disk is full"));
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    EXPECT_EQ(before.readAll(), "the version before");
    EXPECT_FALSE(QFile::exists(dl("updates/tazzlepack_6.95_amd64.deb.part")));
    // This detaches the local writer from the network before the writer is destroyed at the end of
    // the test.
    net.setWriter(nullptr);
}

TEST_F(UpdateCheckTest, WithoutTheGamesFolderTheDownloadFailsAndWritesNothing)
{
    // The current folder is moved to an empty temporary one, so anything written relative to it
    // would show up there.
    const QString before = QDir::currentPath();
    QTemporaryDir elsewhere;
    QDir::setCurrent(elsewhere.path());
    // An empty program folder leaves the download nowhere to write. The failure is error 2, the
    // fields unlock, and the timer stops.
    UpdateCheck homeless({clock, net, memory, UpdateSite{QUrl(QStringLiteral("https://u.test")), {}, {}},
                          QStringLiteral("6.90"), QString(), [] { return English; },
                          [] { return QString(); }});
    homeless.open();
    net.command(QStringLiteral("answer page PackVer=7.0<br>"));
    homeless.clickUpdater();
    clock.advance(3000 + ScriptedNetwork::AnswerDelayMs);
    ASSERT_EQ(homeless.action(), Action::Download);
    homeless.clickUpdater();
    EXPECT_FALSE(net.downloading());
    EXPECT_EQ(homeless.view().LabelEtat1, QStringLiteral("Error: 2 - no folder to write in"));
    EXPECT_FALSE(homeless.view().fieldsLocked);
    EXPECT_FALSE(homeless.TimerCNT.enabled());
    EXPECT_EQ(homeless.action(), Action::Stop) << "stop and restart stay available";
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty()) << "nothing lands in the current folder";
    // The current folder is restored so later tests are not affected.
    QDir::setCurrent(before);
}

TEST_F(UpdateCheckTest, TheFolderIsThatOfTheLanguageWhenTheDownloadStarts)
{
    // The check creates the English "updates" folder.
    checkWith("answer page PackVer=6.95<br>");
    EXPECT_TRUE(QDir(dl("updates")).exists());
    language = French;
    // The folder is chosen in the language of the moment the download starts, so French here sends
    // it to MiseaJour.
    check->clickUpdater();
    EXPECT_EQ(v().LblUpdater, QStringLiteral("Arrêt"));
    EXPECT_EQ(net.downloadPath(), dl("MiseaJour/tazzlepack_6.95_amd64.deb"));
    net.command(QStringLiteral("receive 2000 2000"));
    net.command(QStringLiteral("complete"));
    EXPECT_TRUE(QFile::exists(dl("MiseaJour/tazzlepack_6.95_amd64.deb")));
    EXPECT_FALSE(QFile::exists(dl("updates/tazzlepack_6.95_amd64.deb")));
    EXPECT_EQ(v().LblUpdater, QStringLiteral("Terminé"));
    EXPECT_EQ(v().LabelEtat2, QStringLiteral("Le dossier MiseaJour contient le fichier."));
    EXPECT_EQ(v().LabelX1, QStringLiteral("Enregistré dans ") + QDir::toNativeSeparators(dl("MiseaJour")));
    EXPECT_EQ(v().LblShowFolder, QStringLiteral("Le voir dans le gestionnaire de fichiers"));
    check->clickShowFolder();
    EXPECT_EQ(desktop, QStringList{QStringLiteral("folder: ") + dl("MiseaJour")});
}

TEST_F(UpdateCheckTest, AfterADownloadTheNextCheckSaysToInstallIt)
{
    // After a completed download, a new window checking the same 6.95 says to install it and does
    // not offer it again.
    toDownload();
    net.command(QStringLiteral("receive 10 10"));
    net.command(QStringLiteral("complete"));
    open();
    checkWith("answer page PackVer=6.95<br>");
    EXPECT_EQ(v().LabelX2, QStringLiteral("Close game - Install newer version to replace older one"));
    EXPECT_TRUE(v().LabelX2Visible);
    EXPECT_EQ(check->action(), Action::Update);
    EXPECT_TRUE(v().LblUpdaterEnabled);
    EXPECT_TRUE(v().LabelX6Visible);
    EXPECT_EQ(v().ImgSmilyTooltip, QStringLiteral("more software here"));
    // In this state, the smiley's click returns the site's home page from testSite.
    EXPECT_EQ(check->clickSmiley(), QStringLiteral("https://maker.test/"));
    EXPECT_EQ(memory.ConnectionState, QStringLiteral("gotNewVersion"));

    open();
    // With no connection, the known download is still remembered as gotNewVersion, and the window
    // ends at step 5.
    checkWith("answer none");
    EXPECT_EQ(v().LabelX2, QStringLiteral("This machine is not connected to the Internet !"));
    EXPECT_EQ(v().LabelX3, QStringLiteral("Connect to the Internet first then"));
    EXPECT_EQ(v().ImgSmilyTooltip, QStringLiteral("verify with the site"));
    EXPECT_EQ(memory.ConnectionState, QStringLiteral("gotNewVersion"));
    EXPECT_EQ(check->checkStep(), 5);
}

TEST_F(UpdateCheckTest, ClosingCancelsTheQueryAndTheDownload)
{
    net.command(QStringLiteral("answer page PackVer=6.95<br>"));
    check->clickUpdater();
    // The query goes out at 3000 ms. Closing before the answer delay ends means the answer is
    // dropped: the step stays 2 and the site version stays at its default.
    clock.advance(3000);
    check->close();
    clock.advance(1000);
    EXPECT_EQ(check->checkStep(), 2) << "the answer after closing is dropped";
    EXPECT_EQ(memory.SiteVersion, QStringLiteral("Version # on Site"));

    open();
    toDownload();
    net.command(QStringLiteral("receive 10 20"));
    // Closing during a transfer cancels it, stops the timer, and keeps no file.
    check->close();
    EXPECT_FALSE(net.downloading());
    EXPECT_FALSE(check->TimerCNT.enabled());
    EXPECT_FALSE(QFile::exists(dl("updates/tazzlepack_6.95_amd64.deb")));
}

TEST(UpdateAmounts, ReceivedBytesShowInKilobytesThenMegabytes)
{
    VirtualClock clock;
    ScriptedNetwork net{clock};
    QTemporaryDir folder;
    // The cases show that whole kilobytes are thousands of bytes, rounded half to even: 500 → 0,
    // 1500 → 2, 2500 → 2. Megabytes are bytes divided by 1,024,000: 1536000 → 1.50 and 10485760 →
    // 10.24. The switch to megabytes comes at 999500 bytes, which shows as 0.98 MB.
    const struct {
        qint64 received;
        const char* en;
        const char* fr;
    } cases[] = {{499, "0 KB", "0 KO"},           {500, "0 KB", "0 KO"},
                 {1500, "2 KB", "2 KO"},          {2500, "2 KB", "2 KO"},
                 {999499, "999 KB", "999 KO"},    {999500, "0.98 MB", "0,98 MO"},
                 {1536000, "1.50 MB", "1,50 MO"}, {10485760, "10.24 MB", "10,24 MO"}};
    for (qint16 lang : {English, French}) {
        for (const auto& c : cases) {
            // Each case uses a fresh memory that already knows 7.0. It runs a check, starts the
            // download, reports one receive, and closes the window before the next case.
            UpdateMemory memory;
            memory.SiteVersion = QStringLiteral("7.0");
            memory.VersionKnown = QStringLiteral("gotVerNum");
            UpdateCheck check({clock, net, memory, testSite("https://u.test"), QStringLiteral("6.90"),
                               folder.path(), [lang] { return lang; }, [] { return QString(); }});
            check.open();
            net.command(QStringLiteral("answer page PackVer=7.0<br>"));
            check.clickUpdater();
            clock.advance(3000 + ScriptedNetwork::AnswerDelayMs);
            check.clickUpdater();
            net.command(QStringLiteral("receive %1 20000000").arg(c.received));
            EXPECT_EQ(check.view().sbStatus[0], QString::fromUtf8(lang == English ? c.en : c.fr))
                << c.received;
            check.close();
        }
    }
}

TEST(UpdateTimeText, MinutesAndSecondsUpToTwentyFiveFiftyNine)
{
    // Seconds show as minutes and seconds up to 1559 (25 : 59). 1560 and 3599 both show "00 : 00".
    const std::pair<int, const char*> cases[] = {{0, "00 : 00"},    {7, "00 : 07"},   {59, "00 : 59"},
                                                 {60, "01 : 00"},   {750, "12 : 30"}, {1559, "25 : 59"},
                                                 {1560, "00 : 00"}, {3599, "00 : 00"}};
    for (const auto& [s, text] : cases)
        EXPECT_EQ(UpdateCheck::timeText(s), QString::fromLatin1(text)) << s;
}

} // namespace
} // namespace tz
