// Where the game looks for its new version: the update server, its version page, the download and
// the maker's home page. The addresses are build settings (TAZZLE_UPDATE_SERVER,
// TAZZLE_UPDATE_VERSION_PATH, TAZZLE_MAKER_PAGE, TAZZLE_UPDATE_SHA256) so that a distributor can point them
// elsewhere.
#pragma once

#include <QString>
#include <QUrl>

namespace tz
{

struct UpdateSite {
    QUrl server;         // scheme and host, with a port where needed: "https://update.orvanto.example"
    QString versionPath; // the version page on that server: "/Tazzle/version.php"
    QString makerPage;   // opened by the smiley
    // The SHA-256 of the download (32 bytes) when the build names one; the version page's own, when
    // it gives one, comes first.
    QByteArray downloadSha256;

    // The addresses the game was built with.
    static UpdateSite built();

    // The version query. Both values are percent-encoded, so a name holding "&", "#" or blanks reaches
    // the server exactly as typed and can never add keys of its own to the query.
    QUrl versionQuery(const QString& playerName, const QString& gameName) const;
    // The new version's installer on the same server.
    QUrl downloadUrl() const;
    // The site's name in the messages ("update.orvanto.example") and its address ("https://...").
    QString siteName() const;
    QString siteAddress() const;
};

// The file name of the new version, in the download folder.
inline constexpr const char* DownloadFileName = "Tazzlepack.exe";
inline constexpr const char* DownloadPath = "/Tazzle/Tazzlepack.exe";

} // namespace tz
