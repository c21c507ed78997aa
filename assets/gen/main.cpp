// The asset generator: makes every picture, effect and tune of the game from code and fixed seeds,
// then lists them for packaging. Run by the build; output folder as the only argument.
// With --icons DIR ICONNAME it makes only the desktop icons, for installing.
#include "Catalogue.h"
#include "Generators.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv); // fonts and painting need a Gui application
    if (argc == 4 && QByteArray(argv[1]) == "--icons") {
        if (tzgen::writeIcons(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3])))
            return 0;
        std::fprintf(stderr, "tz_assetgen: cannot write the icons into %s\n", argv[2]);
        return 1;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: tz_assetgen OUTPUT_DIR | tz_assetgen --icons DIR ICONNAME\n");
        return 2;
    }
    const QString out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(out);
    QElapsedTimer clock;
    clock.start();

    tzgen::Catalogue cat(out);
    tzgen::makePictures(cat);
    tzgen::makeSounds(cat);

    if (!cat.ok() || !cat.writeResourceList(out + QStringLiteral("/items.qrc"))) {
        std::fprintf(stderr, "tz_assetgen: cannot write into %s\n", qPrintable(out));
        return 1;
    }
    std::printf("tz_assetgen: items made in %lld ms\n", static_cast<long long>(clock.elapsed()));
    return 0;
}
