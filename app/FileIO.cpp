// File helpers for the preferences folder: bounded reads of regular files, atomic writes,
// setting damaged files aside and clearing what killed writers left.
#include "app/FileIO.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace fileio {

namespace {

Counters gCounters;

// The planned failures of hooks::failOperations.
struct FailurePlan {
    int skip = 0;
    int count = 0; // < 0: every operation after `skip`
    int error = 0;
    bool afterSync = false;
} gPlan;

const int64_t* gTestClock = nullptr;

// Whether the next file operation is planned to fail; sets errno when it is.
bool planFails() {
    if (gPlan.count == 0)
        return false;
    if (gPlan.skip > 0) {
        --gPlan.skip;
        return false;
    }
    if (gPlan.count > 0)
        --gPlan.count;
    errno = gPlan.error;
    return true;
}

bool failed() {
    ++gCounters.failures;
    return false;
}

// Opens a file for reading only when it is a regular file: without blocking (a FIFO opened
// this way returns at once instead of waiting for a writer) and checked before reading.
// Returns the descriptor, or a code below 0.
int openRegular(const char* path, struct stat& st) {
    if (path == nullptr || path[0] == 0)
        return kMissing;
    int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return kMissing;
        // A socket can not be opened at all; what stands there is still not a file.
        struct stat lst;
        if (::stat(path, &lst) == 0 && !S_ISREG(lst.st_mode))
            return kNotAFile;
        return kCannotOpen;
    }
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return kCannotOpen;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return kNotAFile;
    }
    return fd;
}

// Reads up to n bytes; fewer only at the end of the file. -1 on a read error.
long readUpTo(int fd, uint8_t* dst, size_t n) {
    size_t got = 0;
    while (got < n) {
        ssize_t r = ::read(fd, dst + got, n - got);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (r == 0)
            break;
        got += static_cast<size_t>(r);
    }
    return static_cast<long>(got);
}

// Writes all n bytes, retrying short writes and interrupted calls.
bool writeAll(int fd, const uint8_t* p, size_t n) {
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

int countedFsync(int fd) {
    ++gCounters.fsyncs;
    return ::fsync(fd);
}

// The folder part of a path ("." for a bare name); false when it does not fit.
bool folderOf(const char* path, char (&dir)[kMaxPath]) {
    const char* slash = std::strrchr(path, '/');
    if (slash == nullptr) {
        dir[0] = '.';
        dir[1] = 0;
        return true;
    }
    size_t len = slash == path ? 1 : static_cast<size_t>(slash - path);
    if (len >= sizeof dir)
        return false;
    std::memcpy(dir, path, len);
    dir[len] = 0;
    return true;
}

// Flushes the folder holding `path`, so that a rename in it survives a power cut. Some file
// systems refuse to open or sync a folder; the rename has happened by then, so that is not
// reported as a failed write.
void syncFolderOf(const char* path) {
    char dir[kMaxPath];
    if (!folderOf(path, dir))
        return;
    int fd = ::open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    countedFsync(fd);
    ::close(fd);
}

// Creates a temporary file beside `path` under a name no other writer uses: the path, the
// process id and a count, then ".tmp". Created exclusively and never through a link, so a
// leftover link or file of that name is never written through. -1 when none can be made.
int createTemp(const char* path, char (&tmp)[kMaxPath]) {
    static unsigned sequence = 0;
    for (int attempt = 0; attempt < 8; ++attempt) {
        int k = std::snprintf(tmp, sizeof tmp, "%s.%ld-%u.tmp", path, static_cast<long>(::getpid()), ++sequence);
        if (k < 0 || static_cast<size_t>(k) >= sizeof tmp)
            return -1;
        int fd = ::open(tmp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool allDigits(const char* p, const char* end) {
    if (p == end)
        return false;
    for (; p < end; ++p)
        if (*p < '0' || *p > '9')
            return false;
    return true;
}

} // namespace

int readFile(const std::string& path, uint8_t* dst, int limit) {
    if (dst == nullptr || limit <= 0)
        return kCannotOpen;
    struct stat st;
    int fd = openRegular(path.c_str(), st);
    if (fd < 0)
        return fd;
    if (st.st_size >= limit) {
        ::close(fd);
        return kTooLarge;
    }
    long got = readUpTo(fd, dst, static_cast<size_t>(limit));
    ::close(fd);
    if (got < 0)
        return kCannotOpen;
    if (got >= limit)
        return kTooLarge; // grew since it was checked
    return static_cast<int>(got);
}

int readText(const std::string& path, std::string& out, size_t limit, bool& cut) {
    out.clear();
    cut = false;
    struct stat st;
    int fd = openRegular(path.c_str(), st);
    if (fd < 0)
        return fd;
    // One byte more than the limit tells a file of exactly `limit` bytes from a longer one.
    out.resize(limit + 1);
    long got = readUpTo(fd, reinterpret_cast<uint8_t*>(out.data()), limit + 1);
    ::close(fd);
    if (got < 0) {
        out.clear();
        return kCannotOpen;
    }
    cut = static_cast<size_t>(got) > limit;
    out.resize(cut ? limit : static_cast<size_t>(got));
    return static_cast<int>(out.size());
}

bool writeFileAtomic(const char* path, const void* data, size_t n, char* err, size_t errLen) {
    if (err && errLen > 0)
        err[0] = 0;
    if (path == nullptr || path[0] == 0 || (n > 0 && data == nullptr))
        return failed();
    const bool failHere = planFails();
    if (failHere && !gPlan.afterSync)
        return failed();
    char tmp[kMaxPath];
    int fd = createTemp(path, tmp);
    if (fd < 0)
        return failed();
    ++gCounters.writes;
    bool ok = writeAll(fd, static_cast<const uint8_t*>(data), n);
    // The data must be on the disk before the rename makes it the file: otherwise a crash
    // right after the rename could leave an empty or partly written file under the name.
    ok = ok && countedFsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        ::unlink(tmp);
        return failed();
    }
    // rename replaces the old file in one step: a reader sees the old or the new file.
    if (failHere || std::rename(tmp, path) != 0) {
        const int e = failHere ? gPlan.error : errno;
        if (err && errLen > 0)
            std::snprintf(err, errLen, "%s", std::strerror(e));
        ::unlink(tmp);
        return failed();
    }
    syncFolderOf(path);
    return true;
}

bool writeFileAtomic(const std::string& path, const void* data, size_t n, std::string* renameError) {
    char err[256];
    bool ok = writeFileAtomic(path.c_str(), data, n, err, sizeof err);
    if (renameError)
        *renameError = ok ? "" : err;
    return ok;
}

bool writePrefFile(const char* dir, const char* name, const void* data, size_t n) {
    char path[kMaxPath];
    char err[256] = {};
    if (joinPath(path, sizeof path, dir, name) && writeFileAtomic(path, data, n, err, sizeof err))
        return true;
    if (err[0])
        std::fprintf(stderr, "cannot write %s: %s\n", name, err);
    else
        std::fprintf(stderr, "cannot write %s\n", name);
    return false;
}

bool removePrefFile(const char* dir, const char* name) {
    char path[kMaxPath];
    errno = 0;
    if (joinPath(path, sizeof path, dir, name) && !planFails() && (std::remove(path) == 0 || errno == ENOENT))
        return true;
    std::fprintf(stderr, "cannot write %s\n", name);
    return failed();
}

bool removeFile(const std::string& path) {
    errno = 0;
    return std::remove(path.c_str()) == 0 || errno == ENOENT;
}

bool prefFileExists(const char* dir, const char* name) {
    char path[kMaxPath];
    struct stat st;
    return joinPath(path, sizeof path, dir, name) && ::lstat(path, &st) == 0;
}

bool renamePrefFile(const char* dir, const char* from, const char* to) {
    char src[kMaxPath], dst[kMaxPath];
    if (!joinPath(src, sizeof src, dir, from) || !joinPath(dst, sizeof dst, dir, to))
        return failed();
    if (planFails() || std::rename(src, dst) != 0)
        return failed();
    syncFolderOf(dst);
    return true;
}

bool setAside(const std::string& path) {
    if (path.empty() || planFails() || std::rename(path.c_str(), (path + kDamagedSuffix).c_str()) != 0)
        return failed();
    syncFolderOf(path.c_str());
    return true;
}

bool setAside(const char* dir, const char* name) {
    char aside[kMaxPath];
    int k = std::snprintf(aside, sizeof aside, "%s%s", name, kDamagedSuffix);
    return k > 0 && static_cast<size_t>(k) < sizeof aside && renamePrefFile(dir, name, aside);
}

bool isTempOf(const char* entry, const char* name) {
    const size_t n = std::strlen(name), e = std::strlen(entry);
    constexpr size_t kTmp = 4; // ".tmp"
    if (n == 0 || e < n + kTmp || std::strncmp(entry, name, n) != 0 || std::strcmp(entry + e - kTmp, ".tmp") != 0)
        return false;
    if (e == n + kTmp)
        return true; // name.tmp, as older versions named it
    if (entry[n] != '.')
        return false;
    const char* mid = entry + n + 1; // pid-count
    const char* midEnd = entry + e - kTmp;
    const char* dash = static_cast<const char*>(std::memchr(mid, '-', static_cast<size_t>(midEnd - mid)));
    return dash != nullptr && allDigits(mid, dash) && allDigits(dash + 1, midEnd);
}

int removeStaleTemps(const char* dir, const char* const* names, int count) {
    if (dir == nullptr || dir[0] == 0)
        return 0;
    DIR* d = ::opendir(dir);
    if (d == nullptr)
        return 0;
    int removed = 0;
    while (const dirent* ent = ::readdir(d)) {
        bool ours = false;
        for (int i = 0; i < count && !ours; ++i)
            ours = isTempOf(ent->d_name, names[i]);
        if (!ours)
            continue;
        // unlinkat without AT_REMOVEDIR leaves folders alone; a link is removed, not followed.
        if (::unlinkat(::dirfd(d), ent->d_name, 0) == 0)
            ++removed;
    }
    ::closedir(d);
    return removed;
}

std::string joinPath(const std::string& dir, const char* name) {
    if (dir.empty())
        return {};
    std::string out = dir;
    if (out.back() != '/' && out.back() != '\\')
        out += '/';
    out += name;
    return out;
}

bool joinPath(char* out, size_t cap, const char* dir, const char* name) {
    if (out == nullptr || cap == 0)
        return false;
    out[0] = 0;
    size_t d = dir ? std::strlen(dir) : 0;
    if (d == 0)
        return false;
    bool sep = dir[d - 1] != '/' && dir[d - 1] != '\\';
    int k = std::snprintf(out, cap, "%s%s%s", dir, sep ? "/" : "", name);
    if (k < 0 || static_cast<size_t>(k) >= cap) {
        out[0] = 0;
        return false;
    }
    return true;
}

int64_t clockMs() {
    if (gTestClock)
        return *gTestClock;
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

Counters& counters() {
    return gCounters;
}

namespace hooks {

void failOperations(int skip, int count, int error, bool afterSync) {
    gPlan = FailurePlan{skip, count, error, afterSync};
}

void clearFailures() {
    gPlan = FailurePlan{};
}

void setClock(const int64_t* ms) {
    gTestClock = ms;
}

} // namespace hooks

} // namespace fileio
