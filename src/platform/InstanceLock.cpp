#include "platform/InstanceLock.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace tz
{

InstanceLock::InstanceLock() = default;
InstanceLock::~InstanceLock() = default;

QString InstanceLock::lockPath() const
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return dir + QStringLiteral("/tazzlepack.lock");
}

bool InstanceLock::acquire()
{
    if (held_)
        return true;
    lock_ = std::make_unique<QLockFile>(lockPath());
    // A lock whose owner process is gone is recognised by tryLock itself (the process id in the
    // file no longer runs); a live copy's lock never grows stale with age.
    lock_->setStaleLockTime(0);
    held_ = lock_->tryLock(0);
    if (!held_ && lock_->error() == QLockFile::LockFailedError) {
        if (lock_->removeStaleLockFile())
            held_ = lock_->tryLock(0);
    }
    return held_;
}

} // namespace tz
