// The language and the puzzle board's faint picture option remembered between runs: a fresh user
// starts in English without it, a choice comes back, and a damaged or unwritable settings file never
// stops the game.
#include "platform/UserSettings.h"
#include "platform/Texts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <sys/stat.h>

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
    ASSERT_TRUE(tz::UserSettings::setLanguage(tz::French).ok());
    EXPECT_EQ(tz::UserSettings::language(), tz::French);
    ASSERT_TRUE(tz::UserSettings::setLanguage(tz::English).ok());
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
    EXPECT_FALSE(tz::UserSettings::setLanguage(tz::French).ok());
    EXPECT_EQ(tz::UserSettings::language(), tz::English);
}

TEST_F(UserSettingsTest, LinesTheGameDoesNotKnowAreKept)
{
    writeFile("; the player's note\n[General]\nlanguage=English\nvolume=3\n[Other]\nlanguage=French\n");
    ASSERT_TRUE(tz::UserSettings::setLanguage(tz::French).ok());
    QFile f(tz::UserSettings::file());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(),
              "; the player's note\n[General]\nlanguage=French\nvolume=3\n[Other]\nlanguage=French\n");
    EXPECT_EQ(tz::UserSettings::language(), tz::French);
}

// The file as another program would leave it, or a planted special file: the language switch never
// waits (on a lock beside the file, or on a pipe in its place) and never writes through a link.
TEST_F(UserSettingsTest, NothingBesideOrInPlaceOfTheFileMakesTheSwitchWait)
{
    const QString path = tz::UserSettings::file();
    QDir().mkpath(dir_.path() + "/tazzlepack");
    ASSERT_TRUE(QDir().mkdir(path + ".lock")) << "a lock that is a folder";
    EXPECT_TRUE(tz::UserSettings::setLanguage(tz::French).ok());
    EXPECT_EQ(tz::UserSettings::language(), tz::French);
    QDir().rmdir(path + ".lock");
    writeFile("[General]\nlanguage=French\n");
    QFile garbage(path + ".lock");
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("\xff\xfe not a lock");
    garbage.close();
    EXPECT_TRUE(tz::UserSettings::setLanguage(tz::English).ok());
    EXPECT_EQ(tz::UserSettings::language(), tz::English);

    // A named pipe in its place reads as a fresh user's at once, and is replaced by the next switch.
    QFile::remove(path);
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    EXPECT_EQ(tz::UserSettings::language(), tz::English);
    EXPECT_TRUE(tz::UserSettings::setLanguage(tz::French).ok());
    EXPECT_TRUE(QFileInfo(path).isFile());
    EXPECT_EQ(tz::UserSettings::language(), tz::French);

    // A link to a file elsewhere: the link itself is replaced, the file it named is untouched.
    const QString elsewhere = dir_.path() + "/elsewhere.ini";
    QFile other(elsewhere);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("someone else's\n");
    other.close();
    QFile::remove(path);
    ASSERT_TRUE(QFile::link(elsewhere, path));
    EXPECT_TRUE(tz::UserSettings::setLanguage(tz::English).ok());
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_EQ(other.readAll(), "someone else's\n");
}

TEST_F(UserSettingsTest, AFullDiskKeepsTheOldFileAndSaysWhy)
{
    ASSERT_TRUE(tz::UserSettings::setLanguage(tz::French).ok());
    tz::ScriptedFileWriter full;
    full.failWrites(ENOSPC);
    const tz::WriteResult r = tz::UserSettings::setLanguage(tz::English, full);
    EXPECT_EQ(r.problem, tz::WriteProblem::DiskFull);
    EXPECT_EQ(tz::UserSettings::language(), tz::French) << "the old file stays";
    EXPECT_EQ(QDir(dir_.path() + "/tazzlepack").entryList(QDir::Files | QDir::Hidden),
              QStringList{"settings.ini"});
    EXPECT_EQ(tz::UserSettings::notKeptText(r, tz::English), "Language not kept - disk full");
    EXPECT_EQ(tz::UserSettings::notKeptText(r, tz::French),
              QString::fromUtf8("Langue non gardée - disque plein"));
}

// The puzzle board's faint picture option beside the language: off for a fresh user, each one
// written without touching the other, and a damaged line read as off.
TEST_F(UserSettingsTest, TheFaintPictureOptionLivesBesideTheLanguage)
{
    EXPECT_FALSE(tz::UserSettings::faintPicture());
    ASSERT_TRUE(tz::UserSettings::setLanguage(tz::French).ok());
    ASSERT_TRUE(tz::UserSettings::setFaintPicture(true).ok());
    EXPECT_TRUE(tz::UserSettings::faintPicture());
    EXPECT_EQ(tz::UserSettings::language(), tz::French);
    ASSERT_TRUE(tz::UserSettings::setLanguage(tz::English).ok());
    EXPECT_TRUE(tz::UserSettings::faintPicture()) << "the language's line leaves it as it was";
    ASSERT_TRUE(tz::UserSettings::setFaintPicture(false).ok());
    QFile f(tz::UserSettings::file());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "[General]\nfaintPicture=off\nlanguage=English\n");

    for (const QByteArray& bytes : {QByteArray("[General]\nfaintPicture=yes\n"), QByteArray("faintPicture\n"),
                                    QByteArray("[Other]\nfaintPicture=on\n")}) {
        SCOPED_TRACE(bytes.toStdString());
        writeFile(bytes);
        EXPECT_FALSE(tz::UserSettings::faintPicture());
    }
    writeFile("faintPicture = on\n");
    EXPECT_TRUE(tz::UserSettings::faintPicture()) << "before any section, as the language";

    tz::ScriptedFileWriter full;
    full.failWrites(ENOSPC);
    EXPECT_EQ(tz::UserSettings::setFaintPicture(false, full).problem, tz::WriteProblem::DiskFull);
    EXPECT_TRUE(tz::UserSettings::faintPicture()) << "the old file stays";
}

} // namespace
