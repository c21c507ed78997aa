// One copy of the game at a time: a lock file in the user's runtime folder. A copy that crashed
// leaves a stale lock, which the next copy recognises (its process is gone) and takes over.
#pragma once

#include <QString>
#include <memory>

class QLockFile;

namespace tz
{

class InstanceLock
{
  public:
    InstanceLock();
    ~InstanceLock();
    // True when this process now holds the lock, false when another live copy holds it.
    bool acquire();
    bool held() const { return held_; }
    QString lockPath() const;

  private:
    std::unique_ptr<QLockFile> lock_;
    bool held_ = false;
};

} // namespace tz
