// The desktop icon of the game at the sizes of the hicolor theme, laid out as the theme wants them:
// DIR/hicolor/NxN/apps/<id>.png. Made from the same art as the title icon of the start window.
#include "Generators.h"
#include "library/Parts.h"

#include <QDir>

namespace tzgen
{

bool writeIcons(const QString& dir, const QString& iconName)
{
    static const int sizes[] = {16, 24, 32, 48, 64, 128, 256};
    for (int size : sizes) {
        const QString folder = QStringLiteral("%1/hicolor/%2x%2/apps").arg(dir).arg(size);
        if (!QDir().mkpath(folder))
            return false;
        if (!gameIcon(size).save(folder + QLatin1Char('/') + iconName + QStringLiteral(".png"), "PNG"))
            return false;
    }
    return true;
}

} // namespace tzgen
