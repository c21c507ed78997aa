// tazzle-contactsheet [OUTPUT_DIR]: draws every picture the game carries (picture items and the image
// library) with its name under it onto PNG pages, by default into docs/contact-sheets of the source
// tree. Runs without a display.
#include "ContactSheet.h"
#include "SheetPlan.h"
#include "media/ItemStore.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString outDir =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(TZ_SOURCE_DIR "/docs/contact-sheets");
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "tazzle-contactsheet: cannot make %s\n", qPrintable(outDir));
        return 1;
    }

    std::vector<tz::sheet::Named> items, library;
    for (const QString& name : tz::ItemStore::names()) {
        // Effects and tunes are items too; only what decodes as a picture goes on a sheet.
        const QImage img = QImage::fromData(tz::ItemStore::load(name).value_or(QByteArray()));
        if (!img.isNull())
            items.push_back({name, img});
    }
    for (const QString& name : tz::ItemStore::libraryNames())
        library.push_back({name, tz::ItemStore::libraryPicture(name)});

    int written = 0;
    for (const tz::sheet::PagePlan& plan : tz::sheet::planPages(items, library)) {
        const auto pages = tz::sheet::renderPages(plan.title, plan.sections);
        // A page that now fits on fewer sheets leaves no stale sheets behind.
        const QRegularExpression ours(QRegularExpression::anchoredPattern(
            QRegularExpression::escape(plan.fileName) + QStringLiteral("(-\\d+)?\\.png")));
        for (const QString& old : QDir(outDir).entryList({QStringLiteral("*.png")}, QDir::Files))
            if (ours.match(old).hasMatch())
                QFile::remove(outDir + QLatin1Char('/') + old);
        for (std::size_t n = 0; n < pages.size(); ++n) {
            const QString file = outDir + QLatin1Char('/') + plan.fileName +
                                 (pages.size() > 1 ? QStringLiteral("-%1").arg(n + 1) : QString()) +
                                 QStringLiteral(".png");
            if (!pages[n].save(file, "PNG")) {
                std::fprintf(stderr, "tazzle-contactsheet: cannot write %s\n", qPrintable(file));
                return 1;
            }
            std::printf("%s\n", qPrintable(file));
            ++written;
        }
    }
    std::printf("tazzle-contactsheet: %zu picture items, %zu library pictures, %d pages\n", items.size(),
                library.size(), written);
    return 0;
}
