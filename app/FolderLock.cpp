// The preferences folder's lock: flock on its lock file.
#include "app/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "app/FileIO.h"
#include "app/PrefFiles.h"

namespace fileio {

FolderLock::~FolderLock() {
    release();
}

FolderLock::Result FolderLock::acquire(const std::string& dir) {
    release();
    const std::string path = joinPath(dir, kLockFile);
    if (path.empty())
        return Result::Failed;
    // Opening changes nothing in the folder once the lock file exists, so a second copy that
    // finds the folder taken leaves every file as it was.
    int f = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (f < 0)
        return Result::Failed;
    if (::flock(f, LOCK_EX | LOCK_NB) != 0) {
        const bool busy = errno == EWOULDBLOCK;
        ::close(f);
        return busy ? Result::Busy : Result::Failed;
    }
    fd = f;
    return Result::Locked;
}

void FolderLock::release() {
    if (fd < 0)
        return;
    ::close(fd); // closing the only descriptor drops the lock
    fd = -1;
}

} // namespace fileio
