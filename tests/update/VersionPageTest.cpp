// Reading the offered version out of the server's page, building the version query, naming the newer
// version's package and the release page, and the settings the game was built with.
#include "update/core/VersionPage.h"
#include "update/core/Network.h"
#include "update/core/UpdateSite.h"

#include <QUrlQuery>
#include <gtest/gtest.h>
#include <ostream>

namespace tz
{
namespace
{

// Checks how the update code reads the offered version and a 64-digit checksum out of the server's
// page, builds the version query, and names the package file and release page for a version. It
// also checks what UpdateSite::built() holds. The page readers take raw bytes and return an empty
// optional for anything that fails their checks, so most cases pair a page with the expected value
// or nullptr. UpdateSite is built from a server URL and a query path, with packagePath,
// architecture and releasePage set afterwards where a test needs them.
struct PageCase {
    const char* page;
    const char* version; // nullptr: no version
};

// GoogleTest uses this to name a parameter in failure output; only the page is printed, so a
// failing case shows as its quoted page text.
void PrintTo(const PageCase& c, std::ostream* os)
{
    *os << '"' << c.page << '"';
}

class ReadSiteVersion : public ::testing::TestWithParam<PageCase>
{
};

TEST_P(ReadSiteVersion, GivesTheFieldOnlyWhenItLooksLikeAVersion)
{
    const PageCase& c = GetParam();
    const auto got = readSiteVersion(QByteArray(c.page));
    // When no version is expected, the message streamed after EXPECT_FALSE is built only on
    // failure, that is when got holds a value, so got-> is reached only then.
    if (c.version)
        EXPECT_EQ(got.value_or(QStringLiteral("<none>")), QString::fromLatin1(c.version)) << c.page;
    else
        EXPECT_FALSE(got.has_value()) << c.page << " gave " << got->toStdString();
}

// A version is digit groups joined by dots, after PackVer and either = or a colon, with blanks
// around it allowed. A following tag ends the value, while a word, an empty group, a leading dot
// or a quote makes it refused. The key is case-sensitive. The last two rows mark the length: a
// 16-character value is read and a 17-character one is not.
INSTANTIATE_TEST_SUITE_P(
    Pages, ReadSiteVersion,
    ::testing::Values(PageCase{"<html><body>PackVer=6.95<br>Tazzlepack</body></html>", "6.95"},
                      PageCase{"PackVer: 6.90 </p>", "6.90"}, PageCase{"PackVer=6.9<br>", "6.9"},
                      PageCase{"PackVer=6.85<br>", "6.85"}, PageCase{"PackVer=7", "7"},
                      PageCase{"PackVer=\t10.0.1 \r\n<br>", "10.0.1"},
                      // the key as a whole word only; the first whole-word one counts
                      PageCase{"OldPackVer=5.1<br>PackVer=6.95<br>PackVer=1.0<br>", "6.95"},
                      PageCase{"PackVersion=7.0<br>", nullptr}, PageCase{"packver=7.0<br>", nullptr},
                      // nothing there, or nothing like a version
                      PageCase{"", nullptr}, PageCase{"<html>No version here</html>", nullptr},
                      PageCase{"PackVer", nullptr}, PageCase{"PackVer=<br>", nullptr},
                      PageCase{"PackVer=6.95 beta<br>", nullptr}, PageCase{"PackVer=6..9<br>", nullptr},
                      PageCase{"PackVer=.6<br>", nullptr},
                      PageCase{"PackVer=6.95\"><script>x</script>", nullptr},
                      PageCase{"PackVer=1234567890.12345<br>", "1234567890.12345"},
                      PageCase{"PackVer=1234567890.123456<br>", nullptr}));

TEST(ReadSiteVersionSpan, WithoutATagTheValueStopsAfterFiftyCharacters)
{
    // 6.95 plus 46 blanks fills the fifty characters after the =, so junk starts at the 51st and
    // is left out. With 45 blanks, junk falls at the 50th and the value is refused.
    const QByteArray blanks46(46, ' ');
    EXPECT_EQ(readSiteVersion("PackVer=6.95" + blanks46 + "junk").value_or(QString()),
              QStringLiteral("6.95"));
    EXPECT_FALSE(readSiteVersion("PackVer=6.95" + blanks46.left(45) + "junk").has_value());
}

TEST(ReadSiteChecksum, SixtyFourHexDigitsOrNothing)
{
    // 32 bytes hex-encoded give the 64 digits the key needs, and both lower-case and upper-case
    // digits decode back to the same 32 bytes.
    const QByteArray hex = QByteArray(32, '\x5c').toHex();
    EXPECT_EQ(readSiteChecksum("PackVer=6.95<br>PackSha256=" + hex + "<br>").value_or(QByteArray()),
              QByteArray(32, '\x5c'));
    EXPECT_EQ(readSiteChecksum("PackSha256: " + hex.toUpper() + " </p>").value_or(QByteArray()),
              QByteArray(32, '\x5c'));
    // Refused: a page with no checksum key, 63 digits, 65 digits, and 64 characters that end in
    // two non-hex letters.
    for (const QByteArray& page : {QByteArray("PackVer=6.95<br>"), "PackSha256=" + hex.left(63) + "<br>",
                                   "PackSha256=" + hex + "0<br>", "PackSha256=" + hex.left(62) + "zz<br>"})
        EXPECT_FALSE(readSiteChecksum(page).has_value()) << page.constData();
}

TEST(ReadSiteVersionLimit, APageOverTheLimitIsRefusedEvenWithTheFieldFirst)
{
    QByteArray page = "PackVer=6.95<br>";
    // Pads the page to exactly Network::PageLimit bytes, which is still read; one more blank makes
    // the whole page refused even though the field sits at its start.
    page += QByteArray(Network::PageLimit - page.size(), ' ');
    EXPECT_EQ(readSiteVersion(page).value_or(QString()), QStringLiteral("6.95"));
    page += ' ';
    EXPECT_FALSE(readSiteVersion(page).has_value());
}

TEST(VersionQuery, NamesReachTheServerAsTypedAndCannotAddKeys)
{
    // The names hold ampersands, equals signs, a hash, a plus, a percent sign, non-ASCII letters
    // and empty strings. Each must come back decoded as typed under its own key, with exactly two
    // items and no fragment.
    const UpdateSite site{
        QUrl(QStringLiteral("https://update.test:8443")), QStringLiteral("/Tazzle/version.php"), {}};
    const struct {
        const char* player;
        const char* game;
    } cases[] = {{"Ann", "Tazzle"},
                 {"Tom & Jerry", "Puzzle Mixer"},
                 {"a=b&GameName=evil#x", ""},
                 {"Zoé + 100%", "Paires"},
                 {"", ""}};
    for (const auto& c : cases) {
        const QUrl url = site.versionQuery(QString::fromUtf8(c.player), QString::fromUtf8(c.game));
        SCOPED_TRACE(url.toString(QUrl::FullyEncoded).toStdString());
        EXPECT_EQ(url.scheme(), QStringLiteral("https"));
        EXPECT_EQ(url.path(), QStringLiteral("/Tazzle/version.php"));
        EXPECT_TRUE(url.fragment().isEmpty());
        const QUrlQuery q(url.query(QUrl::FullyEncoded));
        EXPECT_EQ(q.queryItems().size(), 2);
        EXPECT_EQ(q.queryItemValue(QStringLiteral("PlyrName"), QUrl::FullyDecoded),
                  QString::fromUtf8(c.player));
        EXPECT_EQ(q.queryItemValue(QStringLiteral("GameName"), QUrl::FullyDecoded),
                  QString::fromUtf8(c.game));
    }
}

TEST(UpdateSiteTest, NamesComeFromTheServer)
{
    const UpdateSite site{QUrl(QStringLiteral("https://update.test:8443")), QStringLiteral("/v"), {}};
    // siteName is the host alone, while siteAddress keeps the scheme and the port.
    EXPECT_EQ(site.siteName(), QStringLiteral("update.test"));
    EXPECT_EQ(site.siteAddress(), QStringLiteral("https://update.test:8443"));
}

// The package of the site's version: the version and the architecture go into the path, and the last
// part of the path is the name it is saved under in the download folder; a version or a path that
// could name anything but a plain file there names nothing.
TEST(UpdateSiteTest, ThePackageIsNamedForTheVersionAndTheArchitecture)
{
    // Accepted: a version with ~ and +, and a version placed in a directory. Refused: versions
    // holding .., /, ?, a blank or #; an empty version; a path ending in /; a name starting with a
    // dot; a path without a leading /; a path with a blank. A refused case gives both an empty URL
    // and an empty name.
    const struct {
        const char* path;
        const char* version;
        const char* url; // empty: no package
        const char* name;
    } cases[] = {
        {"/Tazzle/tazzlepack_{version}_{arch}.deb", "6.95",
         "https://update.test:8443/Tazzle/tazzlepack_6.95_arm64.deb", "tazzlepack_6.95_arm64.deb"},
        {"/Tazzle/tazzlepack_{version}_{arch}.deb", "7.0~rc1+b2",
         "https://update.test:8443/Tazzle/tazzlepack_7.0~rc1+b2_arm64.deb",
         "tazzlepack_7.0~rc1+b2_arm64.deb"},
        {"/pool/{version}/tazzlepack.deb", "6.95", "https://update.test:8443/pool/6.95/tazzlepack.deb",
         "tazzlepack.deb"},
        {"/Tazzle/tazzlepack_{version}_{arch}.deb", "../../x", "", ""},
        {"/Tazzle/tazzlepack_{version}_{arch}.deb", "6.95/evil", "", ""},
        {"/Tazzle/tazzlepack_{version}_{arch}.deb", "6.95?x=1", "", ""},
        {"/Tazzle/tazzlepack_{version}_{arch}.deb", "6 95", "", ""},
        {"/Tazzle/tazzlepack_{version}_{arch}.deb", "Version # on Site", "", ""},
        {"/Tazzle/tazzlepack_{version}_{arch}.deb", "", "", ""},
        {"/Tazzle/", "6.95", "", ""},
        {"/Tazzle/.tazzlepack_{version}.deb", "6.95", "", ""},
        {"/Tazzle/{version}", "..", "", ""},
        {"Tazzle/tazzlepack_{version}.deb", "6.95", "", ""},
        {"/Tazzle/tazzle pack_{version}.deb", "6.95", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.version);
        UpdateSite site{QUrl(QStringLiteral("https://update.test:8443")), QStringLiteral("/v"), {}};
        site.packagePath = QString::fromLatin1(c.path);
        site.architecture = QStringLiteral("arm64");
        EXPECT_EQ(site.packageUrl(QString::fromLatin1(c.version)).toString(), QString::fromLatin1(c.url));
        EXPECT_EQ(site.packageFileName(QString::fromLatin1(c.version)), QString::fromLatin1(c.name));
    }
}

TEST(UpdateSiteTest, TheReleasePageNamesAPlainVersionOnly)
{
    UpdateSite site{QUrl(QStringLiteral("https://update.test")), QStringLiteral("/v"), {}};
    // A version that is not plain fills {version} with nothing, leaving the bare news page;
    // without a placeholder, the page comes back unchanged for any version.
    site.releasePage = QStringLiteral("https://maker.test/news/{version}");
    EXPECT_EQ(site.releasePageOf(QStringLiteral("6.95")), QStringLiteral("https://maker.test/news/6.95"));
    EXPECT_EQ(site.releasePageOf(QStringLiteral("6.95/../../admin")),
              QStringLiteral("https://maker.test/news/"));
    site.releasePage = QStringLiteral("https://maker.test/news/");
    EXPECT_EQ(site.releasePageOf(QStringLiteral("6.95")), QStringLiteral("https://maker.test/news/"));
}

// The settings this build of the game holds (the CMake cache, passed to the test as TZ_BUILT_*).
TEST(UpdateSiteTest, TheGameHoldsTheSettingsItWasBuiltWith)
{
    const UpdateSite built = UpdateSite::built();
    EXPECT_EQ(built.server.scheme(), QStringLiteral("https"));
    EXPECT_TRUE(QUrl(built.makerPage).isValid());
    EXPECT_EQ(built.downloads, TZ_BUILT_DOWNLOAD != 0);
    // The expected name is the configured package name with {version} and {arch} filled in, so the
    // check follows whatever the build was configured with.
    EXPECT_EQ(built.packageFileName(QStringLiteral("6.95")),
              QStringLiteral(TZ_BUILT_PACKAGE_NAME)
                  .replace(QLatin1String("{version}"), QLatin1String("6.95"))
                  .replace(QLatin1String("{arch}"), QLatin1String(TZ_BUILT_ARCH)));
}

} // namespace
} // namespace tz
