// Reading the game's own small files (scores, settings): only a regular file is opened, and only
// its first bytes. A named pipe, a device or a folder under the name is never waited on and never
// read without end: it reads as a damaged file would, empty, and the caller is told what it was.
#pragma once

#include <QByteArray>
#include <QString>

namespace tz
{

struct DataFileRead {
    enum class State {
        Missing,    // nothing under the name (a dangling link counts as nothing)
        Read,       // a regular file: its first bytes are in bytes
        NotRegular, // a folder, a named pipe, a device, a socket: not read
        Unreadable, // there, but may not be read
    };
    State state = State::Missing;
    QByteArray bytes;
    // The file is longer than the bytes read.
    bool longer = false;
};

// Reads at most limit bytes of the file at path.
DataFileRead readDataFile(const QString& path, qint64 limit);

// Says once on stderr, for each path, that a file of the game's was not a regular file and was
// read as empty.
void reportOddDataFile(const QString& path, const DataFileRead& read);

} // namespace tz
