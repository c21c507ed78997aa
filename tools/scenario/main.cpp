// tazzle-scenario: plays a scenario script against the game (offscreen unless a display is asked
// for with -platform xcb). Exit code 0 when every line passed, 1 at the first failure, 2 when the
// script cannot be read.
#include "ScenarioRunner.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QTextStream out(stdout);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        out << "usage: tazzle-scenario SCRIPT" << Qt::endl;
        return 2;
    }
    QFile f(args[1]);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        out << "tazzle-scenario: cannot read " << args[1] << Qt::endl;
        return 2;
    }
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    tz::ScenarioRunner runner(out);
    return runner.run(lines, QFileInfo(args[1]).fileName());
}
