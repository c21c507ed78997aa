// The best level points of both match games and the DIFFICULT campaign progress, kept in the data folder.
//
// Three small files with no header:
//   OVXtazzle.bin  level reached (1 byte, 0 = none), score (2 bytes, signed, little-endian)
//   OVXpairs.bin   the same for PAIRS
//   OVXstats.bin   TAZZLE best level points of levels 1..10, then PAIRS, 2 bytes signed each (40 bytes)
// and a file of our own beside them, which leaves the three layouts as they are:
//   OVXnames.txt   who made each best: a line "T 3 90 Nadia" (T for TAZZLE, P for PAIRS, the level,
//                  the points of the best, the player's name), UTF-8
// A name stands beside its best only while the statistics file holds those very points: a best
// brought back from the "Stats" copies, or written by another program, shows no stale name.
// A short file reads as zeros for what is missing; bytes past the layout are ignored; anything but a
// regular file (a named pipe, a device, a folder) reads as empty and is never waited on. Reading
// never writes to a file that exists. Every write goes through the game's file writer: a new file
// beside the old one, checked and flushed, that then replaces it, so a file is either the old one
// or the new one, never half of each, and a full disk keeps the old one.
#pragma once

#include "platform/FileWriter.h"

#include <QString>

#include <array>
#include <functional>

namespace tz
{

enum class MatchGame { Tazzle, Pairs };

struct CampaignProgress {
    int level = 1; // the level to play next, 1..10
    int score = 0;
    friend bool operator==(const CampaignProgress&, const CampaignProgress&) = default;
};

class ScoreBook
{
  public:
    static constexpr int Levels = 10;

    // An empty folder: results cannot be kept, the book works in memory only.
    explicit ScoreBook(QString dataFolder, FileWriter& writer = systemFileWriter());

    // Reads the three files once per run: missing files are created empty, and when every value of
    // the three is empty or 0 and a "Stats" folder exists, its copies replace them first.
    void load();

    int best(MatchGame g, int level) const; // level 1..10; 0 outside
    // Raises the best of a level and writes the statistics file at once, and the name of the player
    // who made it beside it; true if raised.
    bool offer(MatchGame g, int level, int points, const QString& player = {});
    // The name of the player who made the best of a level; empty when no best is kept or its maker
    // is not known.
    QString bestName(MatchGame g, int level) const;

    // The saved campaign of a game; level 1 and score 0 when nothing is saved.
    CampaignProgress progress(MatchGame g) const;
    // Writes the level to play next and the score reached; false if it could not be written.
    bool saveProgress(MatchGame g, CampaignProgress p);
    // Forgets the saved campaign (it was won): the next DIFFICULT game starts at level 1.
    bool clearProgress(MatchGame g);

    // False once the folder is missing or a write failed: results live for this run only.
    bool writable() const;
    // Why the last write failed (ok after a write that succeeded).
    WriteResult lastProblem() const { return lastProblem_; }
    // Called once, the first time a result the player earned cannot be written, with why, so that
    // the player is told once and not on every level.
    std::function<void(const WriteResult&)> onUnkept;
    // Says it now (through onUnkept) if the folder already turned out not to be writable.
    void warnIfUnkept();

    // The file names inside the data folder, as the game writes them.
    static QString progressFileName(MatchGame g);
    static QString statsFileName();
    static QString namesFileName();
    // The longest name kept, as the name box takes it.
    static constexpr int NameLength = 20;

  private:
    QString path(const QString& name) const;
    bool writeFile(const QString& name, const QByteArray& bytes);
    bool writeStats();
    bool writeNames();
    void readNames(const QByteArray& text);
    void markUnwritable();
    bool kept(bool written);

    QString folder_;
    FileWriter* writer_;
    WriteResult lastProblem_;
    std::array<std::array<int, Levels>, 2> best_{};
    std::array<std::array<QString, Levels>, 2> names_{};
    std::array<CampaignProgress, 2> progress_{};
    bool writable_ = false;
    bool warned_ = false;
};

} // namespace tz
