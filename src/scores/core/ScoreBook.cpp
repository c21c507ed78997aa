#include "scores/core/ScoreBook.h"

#include "platform/DataFileRead.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>

#include <algorithm>
#include <utility>

namespace tz
{

namespace
{

constexpr int ProgressBytes = 3;
constexpr int StatsBytes = 2 * ScoreBook::Levels * 2;
// A backup copy larger than this is not a score file; it is left where it is.
constexpr qint64 LargestBackup = 64 * 1024;

int index(MatchGame g)
{
    return g == MatchGame::Tazzle ? 0 : 1;
}

// The first `length` bytes of a file, padded with zeros: a short, missing or odd file reads as zeros.
QByteArray readLayout(const QString& path, int length)
{
    const DataFileRead read = readDataFile(path, length);
    reportOddDataFile(path, read);
    QByteArray bytes = read.bytes;
    bytes.append(QByteArray(length - bytes.size(), '\0'));
    return bytes;
}

int int16At(const QByteArray& bytes, int offset)
{
    const auto lo = static_cast<quint8>(bytes[offset]);
    const auto hi = static_cast<quint8>(bytes[offset + 1]);
    return static_cast<qint16>(static_cast<quint16>(lo | (hi << 8)));
}

void putInt16(QByteArray& bytes, int value)
{
    const auto v = static_cast<quint16>(static_cast<qint16>(std::clamp(value, -32768, 32767)));
    bytes.append(static_cast<char>(v & 0xff));
    bytes.append(static_cast<char>(v >> 8));
}

// How many values of the three files are filled: the test that decides whether the backup copies
// are brought back.
int filledValues(const QByteArray& tazzle, const QByteArray& pairs, const QByteArray& stats)
{
    int c = 0;
    for (const QByteArray* p : {&tazzle, &pairs}) {
        c += static_cast<quint8>((*p)[0]) != 0 ? 1 : 0;
        c += int16At(*p, 1) > 0 ? 1 : 0;
    }
    for (int i = 0; i < 2 * ScoreBook::Levels; ++i)
        c += int16At(stats, 2 * i) > 0 ? 1 : 0;
    return c;
}

CampaignProgress progressFrom(const QByteArray& bytes)
{
    const int level = static_cast<quint8>(bytes[0]);
    if (level < 1 || level > ScoreBook::Levels)
        return {}; // nothing saved, or a level no campaign reaches
    return {level, std::max(0, int16At(bytes, 1))};
}

} // namespace

ScoreBook::ScoreBook(QString dataFolder, FileWriter& writer)
    : folder_(std::move(dataFolder)), writer_(&writer)
{
}

QString ScoreBook::progressFileName(MatchGame g)
{
    return g == MatchGame::Tazzle ? QStringLiteral("OVXtazzle.bin") : QStringLiteral("OVXpairs.bin");
}

QString ScoreBook::statsFileName()
{
    return QStringLiteral("OVXstats.bin");
}

QString ScoreBook::path(const QString& name) const
{
    return folder_ + QLatin1Char('/') + name;
}

void ScoreBook::load()
{
    best_ = {};
    progress_ = {};
    if (folder_.isEmpty()) {
        lastProblem_ = writeFailure(ENOENT);
        markUnwritable();
        return;
    }
    const QString names[3] = {progressFileName(MatchGame::Tazzle), progressFileName(MatchGame::Pairs),
                              statsFileName()};
    const int lengths[3] = {ProgressBytes, ProgressBytes, StatsBytes};

    QDir().mkpath(folder_);
    QTemporaryFile probe(path(QStringLiteral(".scores-XXXXXX")));
    writable_ = probe.open();
    if (!writable_)
        lastProblem_ = writeFailure(QFileInfo(folder_).isDir() ? EACCES : ENOENT);
    for (const QString& name : names) {
        // A missing file (a dangling link too) is created empty; the link itself is replaced.
        if (readDataFile(path(name), 0).state == DataFileRead::State::Missing)
            writeFile(name, {});
    }

    QByteArray bytes[3];
    for (int i = 0; i < 3; ++i)
        bytes[i] = readLayout(path(names[i]), lengths[i]);

    const QString stats = path(QStringLiteral("Stats"));
    if (filledValues(bytes[0], bytes[1], bytes[2]) == 0 && QFileInfo(stats).isDir()) {
        for (int i = 0; i < 3; ++i) {
            // Only a regular file, and only as much as a score file can be: a link to an endless
            // device is never read without end.
            const QString backup = stats + QLatin1Char('/') + names[i];
            const DataFileRead copy = readDataFile(backup, LargestBackup);
            reportOddDataFile(backup, copy);
            if (copy.state != DataFileRead::State::Read || copy.longer)
                continue;
            if (writeFile(names[i], copy.bytes))
                bytes[i] = readLayout(path(names[i]), lengths[i]);
        }
    }

    progress_[0] = progressFrom(bytes[0]);
    progress_[1] = progressFrom(bytes[1]);
    for (int g = 0; g < 2; ++g)
        for (int l = 0; l < Levels; ++l)
            best_[g][l] = std::max(0, int16At(bytes[2], 2 * (g * Levels + l)));
}

int ScoreBook::best(MatchGame g, int level) const
{
    if (level < 1 || level > Levels)
        return 0;
    return best_[index(g)][level - 1];
}

bool ScoreBook::offer(MatchGame g, int level, int points)
{
    if (level < 1 || level > Levels)
        return false;
    int& b = best_[index(g)][level - 1];
    const int capped = std::min(points, 32767); // what the file can hold
    if (capped <= b)
        return false;
    b = capped;
    kept(writeStats()); // a failed write keeps the best for this run
    return true;
}

CampaignProgress ScoreBook::progress(MatchGame g) const
{
    return progress_[index(g)];
}

bool ScoreBook::saveProgress(MatchGame g, CampaignProgress p)
{
    if (p.level < 1 || p.level > Levels)
        return false;
    p.score = std::clamp(p.score, 0, 32767);
    progress_[index(g)] = p;
    QByteArray bytes;
    bytes.append(static_cast<char>(p.level));
    putInt16(bytes, p.score);
    return kept(writeFile(progressFileName(g), bytes));
}

bool ScoreBook::clearProgress(MatchGame g)
{
    progress_[index(g)] = {};
    return kept(writeFile(progressFileName(g), {}));
}

bool ScoreBook::writable() const
{
    return writable_;
}

void ScoreBook::warnIfUnkept()
{
    kept(writable_);
}

bool ScoreBook::kept(bool written)
{
    if (!written && !warned_) {
        warned_ = true;
        if (onUnkept)
            onUnkept(lastProblem_);
    }
    return written;
}

bool ScoreBook::writeStats()
{
    QByteArray bytes;
    for (const auto& game : best_)
        for (int v : game)
            putInt16(bytes, v);
    return writeFile(statsFileName(), bytes);
}

bool ScoreBook::writeFile(const QString& name, const QByteArray& bytes)
{
    if (folder_.isEmpty()) {
        lastProblem_ = writeFailure(ENOENT);
        markUnwritable();
        return false;
    }
    lastProblem_ = writer_->replace(path(name), bytes);
    if (lastProblem_.ok())
        writable_ = true;
    else
        markUnwritable();
    return lastProblem_.ok();
}

void ScoreBook::markUnwritable()
{
    writable_ = false;
}

} // namespace tz
