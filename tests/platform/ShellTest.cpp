// What the game hands to the player's desktop: only web pages go to the browser and only existing
// folders to the file manager; anything else is refused before the desktop is asked (these cases never
// start a browser or a file manager).
#include "platform/Shell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tz
{
namespace
{

TEST(ShellTest, OnlyWebPagesGoToTheBrowser)
{
    for (const char* url : {"", "file:///etc/passwd", "javascript:alert(1)", "/usr/games/tazzlepack",
                            "apt:tazzlepack", "not a url at all %%"}) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(openWebPage(QString::fromLatin1(url)));
    }
}

TEST(ShellTest, OnlyAnExistingFolderGoesToTheFileManager)
{
    QTemporaryDir dir;
    const QString package = QDir(dir.path()).filePath(QStringLiteral("tazzlepack_6.95_amd64.deb"));
    QFile file(package);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    for (const QString& path : {QString(), package, QDir(dir.path()).filePath(QStringLiteral("missing")),
                                QStringLiteral("updates"), QStringLiteral("https://example.org/")}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(showFolder(path));
    }
}

} // namespace
} // namespace tz
