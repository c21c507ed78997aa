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

// A name as the file keeps it: on one line, without control characters, at most as long as the name
// box takes, blanks at its ends left out.
QString keptName(const QString& name)
{
    QString clean;
    for (const QChar c : name)
        clean += c.isPrint() ? c : QLatin1Char(' ');
    return clean.trimmed().left(ScoreBook::NameLength).trimmed();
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

QString ScoreBook::namesFileName()
{
    return QStringLiteral("OVXnames.txt");
}

QString ScoreBook::path(const QString& name) const
{
    return folder_ + QLatin1Char('/') + name;
}

void ScoreBook::load()
{
    best_ = {};
    names_ = {};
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
        // The names come back with the bests they belong to, when a copy of them is kept too.
        for (int i = 0; i < 4; ++i) {
            const QString name = i < 3 ? names[i] : namesFileName();
            // Only a regular file, and only as much as a score file can be: a link to an endless
            // device is never read without end.
            const QString backup = stats + QLatin1Char('/') + name;
            const DataFileRead copy = readDataFile(backup, LargestBackup);
            reportOddDataFile(backup, copy);
            if (copy.state != DataFileRead::State::Read || copy.longer)
                continue;
            if (writeFile(name, copy.bytes) && i < 3)
                bytes[i] = readLayout(path(names[i]), lengths[i]);
        }
    }

    progress_[0] = progressFrom(bytes[0]);
    progress_[1] = progressFrom(bytes[1]);
    for (int g = 0; g < 2; ++g)
        for (int l = 0; l < Levels; ++l)
            best_[g][l] = std::max(0, int16At(bytes[2], 2 * (g * Levels + l)));
    const DataFileRead namesFile = readDataFile(path(namesFileName()), LargestBackup);
    if (namesFile.state == DataFileRead::State::Read && !namesFile.longer)
        readNames(namesFile.bytes);
}

void ScoreBook::readNames(const QByteArray& text)
{
    names_ = {};
    for (const QString& line : QString::fromUtf8(text).split(QLatin1Char('\n'))) {
        // "T 3 90 Nadia": the game, the level, the points of the best, the name (blanks kept).
        const QStringList parts = line.split(QLatin1Char(' '));
        if (parts.size() < 4 || (parts[0] != QLatin1String("T") && parts[0] != QLatin1String("P")))
            continue;
        bool levelOk = false, pointsOk = false;
        const int level = parts[1].toInt(&levelOk);
        const int points = parts[2].toInt(&pointsOk);
        const int g = parts[0] == QLatin1String("T") ? 0 : 1;
        if (!levelOk || !pointsOk || level < 1 || level > Levels || points <= 0 ||
            best_[g][level - 1] != points)
            continue;
        names_[g][level - 1] = keptName(line.section(QLatin1Char(' '), 3));
    }
}

int ScoreBook::best(MatchGame g, int level) const
{
    if (level < 1 || level > Levels)
        return 0;
    return best_[index(g)][level - 1];
}

bool ScoreBook::offer(MatchGame g, int level, int points, const QString& player)
{
    if (level < 1 || level > Levels)
        return false;
    int& b = best_[index(g)][level - 1];
    const int capped = std::min(points, 32767); // what the file can hold
    if (capped <= b)
        return false;
    b = capped;
    names_[index(g)][level - 1] = keptName(player);
    // A failed write keeps the best and its name for this run; the statistics file, written last,
    // says whether the folder takes the player's results.
    const bool names = writeNames();
    kept(writeStats() && names);
    return true;
}

QString ScoreBook::bestName(MatchGame g, int level) const
{
    if (level < 1 || level > Levels || best_[index(g)][level - 1] <= 0)
        return {};
    return names_[index(g)][level - 1];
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

bool ScoreBook::writeNames()
{
    QString text;
    for (int g = 0; g < 2; ++g)
        for (int l = 0; l < Levels; ++l)
            if (best_[g][l] > 0 && !names_[g][l].isEmpty())
                text += QStringLiteral("%1 %2 %3 %4\n")
                            .arg(g == 0 ? QLatin1Char('T') : QLatin1Char('P'))
                            .arg(l + 1)
                            .arg(best_[g][l])
                            .arg(names_[g][l]);
    // No name to keep and no file to bring up to date: nothing is made.
    if (text.isEmpty() && readDataFile(path(namesFileName()), 0).state == DataFileRead::State::Missing)
        return true;
    return writeFile(namesFileName(), text.toUtf8());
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
