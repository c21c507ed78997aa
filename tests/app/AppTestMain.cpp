// The game's windows need an application object, and each test process its own runtime, data and
// settings folders: the one-copy lock and the score files of one test never meet another's, when CTest runs
// them side by side.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.filePath("run")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath("data")));
    // The language a test picks is kept in the settings: never in another test's, nor the user's.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
    QDir(home.path()).mkpath("run");
    QFile::setPermissions(home.filePath("run"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
