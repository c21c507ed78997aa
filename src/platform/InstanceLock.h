// One copy of the game at a time: a lock file in the user's runtime folder. The lock is the
// system's own lock on that file, which ends with the process that holds it: a copy that crashed
// leaves the file but not the lock, and the next copy simply takes it. Nothing ever removes a lock
// another copy holds. A lock that can never be taken (a folder, a pipe or a link under its name, a
// folder that cannot be written) is told apart from another copy, with why.
#pragma once

#include <QString>

namespace tz
{

class InstanceLock
{
  public:
    enum class Outcome {
        Held,        // this process holds the lock
        AnotherCopy, // a live copy of the game holds it
        CannotLock,  // it can never be taken as things are: problem() says why
    };
    InstanceLock();
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    Outcome acquire();
    bool held() const { return fd_ >= 0; }
    QString lockPath() const;
    // Why the lock cannot be taken ("it is a folder", "Permission denied").
    const QString& problem() const { return problem_; }

  private:
    int fd_ = -1;
    QString problem_;
};

} // namespace tz
