// Where the game looks for its new version: the update server, its version page, the newer
// version's package and its checksum, the release page and the maker's home page; and whether the
// game downloads the package at all. These are build settings (TAZZLE_UPDATE_SERVER,
// TAZZLE_UPDATE_VERSION_PATH, TAZZLE_UPDATE_PACKAGE_PATH, TAZZLE_UPDATE_SHA256, TAZZLE_UPDATE_DOWNLOAD,
// TAZZLE_RELEASE_PAGE, TAZZLE_MAKER_PAGE) so that a distributor can point them elsewhere, or leave
// updating to the distribution.
#pragma once

#include <QString>
#include <QUrl>

namespace tz
{

struct UpdateSite {
    QUrl server;         // scheme and host, with a port where needed: "https://update.orvanto.example"
    QString versionPath; // the version page on that server: "/Tazzle/version.php"
    QString makerPage;   // opened by the smiley
    // The newer version's package on the same server. "{version}" stands for the site's version and
    // "{arch}" for architecture: "/Tazzle/tazzlepack_{version}_{arch}.deb".
    QString packagePath = {};
    QString architecture = {}; // of this build, as the package names it: "amd64"
    // Whether the window downloads the newer version's package. A distribution's build, whose
    // package manager brings new versions, turns it off: the window then checks the version only
    // and offers the release page in the browser.
    bool downloads = true;
    QString releasePage = {}; // "{version}" stands for the site's version
    // The SHA-256 of the download (32 bytes) when the build names one; the version page's own, when
    // it gives one, comes first.
    QByteArray downloadSha256 = {};

    // The settings the game was built with (src/update/settings/).
    static UpdateSite built();

    // The version query. Both values are percent-encoded, so a name holding "&", "#" or blanks reaches
    // the server exactly as typed and can never add keys of its own to the query.
    QUrl versionQuery(const QString& playerName, const QString& gameName) const;
    // The package of a version: the name it is saved under ("tazzlepack_6.95_amd64.deb", the last
    // part of its path) and its address. Both are empty when the version holds anything but
    // letters, digits and ".+~-", or when the path would not end in a plain file name.
    QString packageFileName(const QString& version) const;
    QUrl packageUrl(const QString& version) const;
    // The release page of a version.
    QString releasePageOf(const QString& version) const;
    // The site's name in the messages ("update.orvanto.example") and its address ("https://...").
    QString siteName() const;
    QString siteAddress() const;
};

} // namespace tz
