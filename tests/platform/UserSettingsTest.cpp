// The language remembered between runs: a fresh user starts in English, a choice comes back, and
// a damaged or unwritable settings file never stops the game.
#include "platform/UserSettings.h"
#include "platform/Texts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace
{

class UserSettingsTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        saved_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", dir_.path().toUtf8());
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", saved_); }
    void writeFile(const QByteArray& bytes)
    {
        QDir().mkpath(dir_.path() + "/tazzlepack");
        QFile f(tz::UserSettings::file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QTemporaryDir dir_;
    QByteArray saved_;
};

TEST_F(UserSettingsTest, TheLanguageChosenComesBackAndAFreshUserHasEnglish)
{
    EXPECT_EQ(tz::UserSettings::file(), dir_.path() + "/tazzlepack/settings.ini");
    EXPECT_EQ(tz::UserSettings::language(), tz::English);
    ASSERT_TRUE(tz::UserSettings::setLanguage(tz::French));
    EXPECT_EQ(tz::UserSettings::language(), tz::French);
    ASSERT_TRUE(tz::UserSettings::setLanguage(tz::English));
    EXPECT_EQ(tz::UserSettings::language(), tz::English);
}

TEST_F(UserSettingsTest, ADamagedFileReadsAsEnglish)
{
    for (const QByteArray& bytes : {QByteArray("language=Klingon\n"), QByteArray("\x00\xff\xfe garbage", 12),
                                    QByteArray("[General\nlanguage"), QByteArray()}) {
        SCOPED_TRACE(bytes.toStdString());
        writeFile(bytes);
        EXPECT_EQ(tz::UserSettings::language(), tz::English);
    }
}

TEST_F(UserSettingsTest, AFolderThatCannotBeMadeIsReportedNotFatal)
{
    QFile blocker(dir_.path() + "/tazzlepack");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(tz::UserSettings::setLanguage(tz::French));
    EXPECT_EQ(tz::UserSettings::language(), tz::English);
}

} // namespace
