// The game's own small files are read only when they are regular files, and only their first bytes:
// a named pipe, a device or a folder in their place is never waited on or read without end.
#include "platform/DataFileRead.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace tz
{
namespace
{

TEST(DataFileRead, OnlyARegularFileIsReadAndOnlyItsStart)
{
    QTemporaryDir dir;
    const auto at = [&dir](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
    QFile big(at("big.bin"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write(QByteArray(100000, 'b'));
    big.close();
    ASSERT_EQ(::mkfifo(QFile::encodeName(at("pipe.bin")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", at("endless.bin")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.bin"));
    ASSERT_TRUE(QFile::link(at("nothing"), at("dangling.bin")));

    const DataFileRead whole = readDataFile(at("big.bin"), 200000);
    EXPECT_EQ(whole.state, DataFileRead::State::Read);
    EXPECT_EQ(whole.bytes.size(), 100000);
    EXPECT_FALSE(whole.longer);
    const DataFileRead start = readDataFile(at("big.bin"), 40);
    EXPECT_EQ(start.bytes, QByteArray(40, 'b'));
    EXPECT_TRUE(start.longer);

    const struct {
        const char* name;
        DataFileRead::State state;
    } odd[] = {{"pipe.bin", DataFileRead::State::NotRegular},
               {"endless.bin", DataFileRead::State::NotRegular},
               {"folder.bin", DataFileRead::State::NotRegular},
               {"dangling.bin", DataFileRead::State::Missing},
               {"missing.bin", DataFileRead::State::Missing}};
    for (const auto& c : odd) {
        const DataFileRead r = readDataFile(at(c.name), 64 * 1024);
        EXPECT_EQ(r.state, c.state) << c.name;
        EXPECT_TRUE(r.bytes.isEmpty()) << c.name;
    }
}

} // namespace
} // namespace tz
