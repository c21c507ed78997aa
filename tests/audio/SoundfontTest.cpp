// Where the game finds its General MIDI soundfont: the system's managed default first, the
// soundfonts packaged by name next, in the order of the data folders; never a dangling link or
// an empty file.
#include "media/audio/Soundfont.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace
{

// One arrangement of files under a temporary root, and the path the search must report for it.
struct Layout {
    const char* name;
    std::vector<const char*> files; // "a/sounds/sf2/x.sf2"; a name ending in "@" is an empty file
    std::vector<const char*> danglingLinks;
    const char* expected; // relative to the fixture, or "" for none found
};

// Folders are created as needed. Non-empty files get the four bytes "sfbk"; a trailing "@" is
// chopped and leaves a zero-length file.
void make(const QString& root, const Layout& layout)
{
    for (QString f : layout.files) {
        const bool empty = f.endsWith(QLatin1Char('@'));
        if (empty)
            f.chop(1);
        const QString path = root + QLatin1Char('/') + f;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        if (!empty)
            file.write("sfbk");
    }
    for (const char* l : layout.danglingLinks) {
        const QString path = root + QLatin1Char('/') + QLatin1String(l);
        QDir().mkpath(QFileInfo(path).path());
        // Each link points at root/gone.sf2, which no layout creates, so the link dangles.
        ASSERT_TRUE(QFile::link(root + QStringLiteral("/gone.sf2"), path));
    }
}

TEST(SoundfontTest, TheFirstSoundfontWhereDistributionsKeepOne)
{
    const Layout layouts[] = {
        {"the managed default before a named one",
         {"a/sounds/sf2/TimGM6mb.sf2", "a/sounds/sf2/default-GM.sf2"},
         {},
         "a/sounds/sf2/default-GM.sf2"},
        {"a dangling default is passed over",
         {"a/sounds/sf2/TimGM6mb.sf2"},
         {"a/sounds/sf2/default-GM.sf2"},
         "a/sounds/sf2/TimGM6mb.sf2"},
        {"an empty file is passed over",
         {"a/sounds/sf2/default-GM.sf2@", "a/sounds/sf2/FluidR3_GM.sf2"},
         {},
         "a/sounds/sf2/FluidR3_GM.sf2"},
        {"the soundfonts folder of other distributions",
         {"b/soundfonts/default.sf2"},
         {},
         "b/soundfonts/default.sf2"},
        {"a compressed default", {"b/sounds/sf3/default-GM.sf3"}, {}, "b/sounds/sf3/default-GM.sf3"},
        {"the first data folder wins",
         {"b/sounds/sf2/default-GM.sf2", "a/sounds/sf2/TimGM6mb.sf2"},
         {},
         "a/sounds/sf2/TimGM6mb.sf2"},
        {"a soundfont that is not General MIDI is not taken", {"a/sounds/sf2/Piano.sf2"}, {}, ""},
        {"nothing at all", {}, {}, ""},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        QTemporaryDir dir;
        make(dir.path(), layout);
        // Folder a is passed before b, so a soundfont in a wins even over a managed default in b.
        const tz::SoundfontSearch search = tz::findSoundfont({dir.path() + "/a", dir.path() + "/b"});
        // An empty `expected` means `found` must be an empty string.
        const QString expected = *layout.expected ? dir.path() + "/" + layout.expected : QString();
        EXPECT_EQ(search.found, expected);
        // When nothing is found, `lookedIn` lists the sounds and soundfonts folders of a, then of
        // b, whether or not they exist.
        if (expected.isEmpty()) {
            EXPECT_EQ(search.lookedIn, QStringList({dir.path() + "/a/sounds", dir.path() + "/a/soundfonts",
                                                    dir.path() + "/b/sounds", dir.path() + "/b/soundfonts"}));
        }
    }
}

TEST(SoundfontTest, TheSystemsDataFoldersAreSearchedByDefault)
{
    QTemporaryDir dir;
    make(dir.path(), {"", {"x/soundfonts/FluidR3_GM.sf2"}, {}, ""});
    // With no arguments the search reads XDG_DATA_DIRS. The first folder does not exist, so the
    // file must come from the second. The old value is put back afterwards, because EXPECT_EQ does
    // not abort the test.
    const QByteArray saved = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_DIRS", (dir.path() + "/none:" + dir.path() + "/x").toUtf8());
    EXPECT_EQ(tz::findSoundfont().found, dir.path() + "/x/soundfonts/FluidR3_GM.sf2");
    qputenv("XDG_DATA_DIRS", saved);
}

} // namespace
