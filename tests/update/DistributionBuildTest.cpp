// The update window's rules in a distribution's build (TAZZLE_UPDATE_DOWNLOAD off, linked with the
// settings library of such a build): the version is checked as ever, and a newer one is shown on its
// release page in the browser instead of being downloaded.
#include "UpdateCheckFixture.h"

namespace tz
{
namespace
{

using Action = UpdateCheck::Action;

// Each test starts with the window opened on the site settings compiled into this build.
class DistributionBuildTest : public UpdateCheckFixture
{
  protected:
    void SetUp() override
    {
        site = UpdateSite::built();
        open();
    }
    // Runs after every test: the desktop record must hold no "folder:" entry.
    void TearDown() override
    {
        EXPECT_FALSE(desktop.join(QLatin1Char(' ')).contains(QLatin1String("folder:")))
            << "a build without the download has no folder to show";
    }
};

TEST_F(DistributionBuildTest, TheBuildHoldsTheDistributionsSettings)
{
    // These are the settings this build was linked with: download off, and a release page that
    // takes the version.
    const UpdateSite site = UpdateSite::built();
    EXPECT_FALSE(site.downloads);
    EXPECT_EQ(site.releasePageOf(QStringLiteral("6.95")),
              QStringLiteral("https://distribution.test/tazzlepack/6.95/news"));
}

TEST_F(DistributionBuildTest, ANewerVersionIsShownOnItsReleasePageAndNothingIsDownloaded)
{
    EXPECT_EQ(v().LabelX2, QStringLiteral("If available you will then be shown what it brings."));
    // The answer 6.95 is newer than the running version, as the later answer of 6.90 ("no
    // available update") shows.
    checkWith("answer page PackVer=6.95<br>");
    // The query is the one every build sends.
    ASSERT_EQ(net.fetched.size(), 1);
    // The query carries the player's name and the game's name.
    EXPECT_EQ(net.fetched[0],
              QStringLiteral("https://updates.distribution.test/tazzlepack/version?PlyrName=Ann&GameName="));
    EXPECT_EQ(v().LabelX3, QStringLiteral("YES. There is an update available now"));
    EXPECT_EQ(v().LblADV, QStringLiteral("Available Download  Version  6.95"));
    EXPECT_EQ(check->action(), Action::ReleasePage);
    EXPECT_EQ(v().LblUpdater, QStringLiteral("What's new"));
    EXPECT_TRUE(v().LblUpdaterEnabled);
    EXPECT_EQ(v().LabelX2, QStringLiteral("Your system's package manager brings new versions."));
    EXPECT_TRUE(v().LabelX2Visible);
    EXPECT_FALSE(QDir(check->downloadFolder()).exists()) << "no download folder is made";

    // In this build the button opens the release page in the browser, and the desktop record gets
    // "web: <url>".
    check->clickUpdater();
    EXPECT_EQ(desktop, QStringList{QStringLiteral("web: https://distribution.test/tazzlepack/6.95/news")});
    EXPECT_EQ(check->action(), Action::ReleasePage) << "the page can be opened again";
    EXPECT_TRUE(v().LblUpdaterEnabled);
    EXPECT_FALSE(v().FrameDownLoadVisible);
    EXPECT_FALSE(net.downloading());
    EXPECT_TRUE(net.downloadUrl().isEmpty());

    // A browser that cannot be started is said so; the button stays.
    desktopOpens = false;
    check->clickUpdater();
    EXPECT_EQ(v().LabelX3, QStringLiteral("No web browser could be opened."));
    EXPECT_TRUE(v().LblUpdaterEnabled);
    // The failed attempt is still recorded, so the record grows to two entries.
    EXPECT_EQ(desktop.size(), 2);
    EXPECT_TRUE(QDir(folder.path()).isEmpty()) << "nothing is written in the game's folder";
}

TEST_F(DistributionBuildTest, UpdateWithANewerVersionKnownMakesNoFolder)
{
    updateWithANewerVersionKnown();
    EXPECT_EQ(v().LabelX3, QStringLiteral("YES. There is an update available now"));
    // Advancing 3000 ms plus the network's answer delay lets any pending check finish before the
    // folder is checked.
    clock.advance(3000 + ScriptedNetwork::AnswerDelayMs);
    EXPECT_EQ(check->action(), Action::ReleasePage);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(DistributionBuildTest, TheOtherOutcomesAreThoseOfEveryBuildInBothLanguages)
{
    language = French;
    open();
    EXPECT_EQ(v().LabelX2, QStringLiteral("Si disponible vous verrez alors ce qu'elle apporte."));
    checkWith("answer page PackVer=6.95<br>");
    EXPECT_EQ(v().LblUpdater, QStringLiteral("Nouveautés"));
    EXPECT_EQ(v().LabelX2,
              QStringLiteral("Le gestionnaire de paquets de votre système apporte les nouvelles versions."));
    desktopOpens = false;
    check->clickUpdater();
    EXPECT_EQ(v().LabelX3, QStringLiteral("Aucun navigateur web n'a pu être ouvert."));

    language = English;
    // Memory is cleared so the next check does not start from the French run's outcome.
    memory = {};
    open();
    checkWith("answer page PackVer=6.90<br>");
    EXPECT_EQ(v().LabelX3, QStringLiteral("There is no available update at this time !"));
    // With an older version found, the action stays Update and no release page is offered.
    EXPECT_EQ(check->action(), Action::Update);
    open();
    // The script "answer none" makes the network give no answer, which the window shows as no
    // connection.
    checkWith("answer none");
    EXPECT_EQ(v().LabelX3, QStringLiteral("This machine is not connected to the Internet !"));
}

} // namespace
} // namespace tz
