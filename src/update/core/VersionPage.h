// Reading the version the server offers out of its version page.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace tz
{

// The value of the field "PackVer" in the page: the key as a whole word, one separator character
// after it, then the text up to the next "<" (at most 50 characters), blanks removed. It must look
// like a version (digits separated by single dots, at most 16 characters); anything else, a page
// over the size limit, or a page without the key gives nothing.
std::optional<QString> readSiteVersion(const QByteArray& page);

// The SHA-256 of the download the page announces in its field "PackSha256" (read like the version:
// 64 hexadecimal digits), as 32 bytes; nothing when the page gives none or gives it malformed.
std::optional<QByteArray> readSiteChecksum(const QByteArray& page);

// Whether text looks like a version: "6.95", "7", "10.0.1".
bool looksLikeVersion(const QString& text);

} // namespace tz
