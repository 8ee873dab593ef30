// The preferences folder's lock, which keeps a second copy of the game (or a tool that writes
// there) out of a folder the game is using.
#pragma once

#include <string>

namespace fileio {

// An advisory lock (flock) on the lock file of a preferences folder, held while it lives. The
// system drops it when the process ends, however it ends, so a crash leaves no stale lock.
class FolderLock {
  public:
    enum class Result {
        Locked, // this process holds the folder
        Busy,   // another process holds it: the game is already running
        Failed, // no lock file could be made (a read-only folder): nothing to hold
    };
    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock of `dir` without waiting; a lock already held is released first.
    Result acquire(const std::string& dir);
    void release();
    bool held() const { return fd >= 0; }

  private:
    int fd = -1;
};

} // namespace fileio
