// The game's temporary files in its own folder and the two small checks the game runs on them: is a
// file there (its length can be read), and create it when it is missing.
#pragma once

#include <QString>

namespace tz
{

// True when the file's length can be read; any failure (missing, a folder, no access) is false.
bool FileExistsTest(const QString& testedFilePath);
// Creates the file, empty, when FileExistsTest says it is missing; its content is left alone
// otherwise. True when the file exists afterwards.
bool EnsureTempFile(const QString& path);

} // namespace tz
