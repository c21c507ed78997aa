/*
 * Checks that a temporary file is present, and creates it empty when it is not.
 */
#include "media/ExtractionFiles.h"

#include <QFile>
#include <QFileInfo>

namespace tz
{

bool FileExistsTest(const QString& testedFilePath)
{
    if (testedFilePath.isEmpty())
        return false;
    const QFileInfo info(testedFilePath);
    return info.isFile() && info.size() >= 0;
}

bool EnsureTempFile(const QString& path)
{
    if (FileExistsTest(path))
        return true;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.close();
    // Checked again after closing, so true means the created file is really there.
    return FileExistsTest(path);
}

} // namespace tz
