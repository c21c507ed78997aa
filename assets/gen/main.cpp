// The asset generator: makes every picture, effect and tune of the game from code and fixed seeds,
// then lists them for packaging. Run by the build; output folder as the only argument.
// With --icons DIR ICONNAME it makes only the desktop icons, for installing. --workers N paints the
// pictures on N threads (the repeatability check runs it with different counts: the items must not
// change).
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
    tzgen::Workers workers;
    int first = 1;
    if (argc >= 3 && QByteArray(argv[1]) == "--workers") {
        bool number = false;
        workers.count = QByteArray(argv[2]).toInt(&number);
        if (!number || workers.count < 1 || workers.count > 64) {
            std::fprintf(stderr, "tz_assetgen: --workers takes a count from 1 to 64\n");
            return 2;
        }
        first = 3;
    }
    if (argc != first + 1) {
        std::fprintf(stderr,
                     "usage: tz_assetgen [--workers N] OUTPUT_DIR | tz_assetgen --icons DIR ICONNAME\n");
        return 2;
    }
    const QString out = QDir(QString::fromLocal8Bit(argv[first])).absolutePath();
    QDir().mkpath(out);
    QElapsedTimer clock;
    clock.start();

    tzgen::Catalogue cat(out);
    tzgen::makePictures(cat, workers);
    tzgen::makeSounds(cat);

    if (!cat.ok() || !cat.writeResourceList(out + QStringLiteral("/items.qrc"))) {
        std::fprintf(stderr, "tz_assetgen: cannot write into %s\n", qPrintable(out));
        return 1;
    }
    std::printf("tz_assetgen: items made in %lld ms\n", static_cast<long long>(clock.elapsed()));
    return 0;
}
