// The update settings one build of the game holds, from the CMake cache (src/update/CMakeLists.txt).
// Compiled once per configuration: the game's own, and in the tests a distribution's.
#include "update/core/UpdateSite.h"

namespace tz
{

UpdateSite UpdateSite::built()
{
    // A checksum that is not 32 bytes of hexadecimal names no file: none is asked for.
    const QByteArray sum = QByteArray::fromHex(QByteArrayLiteral(TZ_UPDATE_SHA256));
    return {QUrl(QStringLiteral(TZ_UPDATE_SERVER)), QStringLiteral(TZ_UPDATE_VERSION_PATH),
            QStringLiteral(TZ_MAKER_PAGE),          QStringLiteral(TZ_UPDATE_PACKAGE_PATH),
            QStringLiteral(TZ_PACKAGE_ARCH),        TZ_UPDATE_DOWNLOAD != 0,
            QStringLiteral(TZ_RELEASE_PAGE),        sum.size() == 32 ? sum : QByteArray()};
}

} // namespace tz
