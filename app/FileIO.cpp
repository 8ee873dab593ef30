// File helpers for the preferences folder: bounded reads, atomic writes.
#include "app/FileIO.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace fileio {

int readFile(const std::string& path, uint8_t* dst, int limit) {
    if (dst == nullptr || limit <= 0)
        return kCannotOpen;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr)
        return kCannotOpen;
    size_t got = std::fread(dst, 1, static_cast<size_t>(limit), f);
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed)
        return kCannotOpen;
    if (got >= static_cast<size_t>(limit))
        return kTooLarge;
    return static_cast<int>(got);
}

namespace {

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

// Flushes the folder holding `path`, so that the rename itself survives a power cut.
// Some file systems refuse to open or sync a folder; the rename has happened by then,
// so that is not reported as a failed write.
void syncFolderOf(const char* path) {
    char dir[kMaxPath];
    const char* slash = std::strrchr(path, '/');
    if (slash == nullptr) {
        dir[0] = '.';
        dir[1] = 0;
    } else {
        size_t len = slash == path ? 1 : static_cast<size_t>(slash - path);
        if (len >= sizeof dir)
            return;
        std::memcpy(dir, path, len);
        dir[len] = 0;
    }
    int fd = ::open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

bool writeFileAtomic(const char* path, const char* tmpPath, const void* data, size_t n, char* err,
                     size_t errLen) {
    if (err && errLen > 0)
        err[0] = 0;
    if (n > 0 && data == nullptr)
        return false;
    int fd = ::open(tmpPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = writeAll(fd, static_cast<const uint8_t*>(data), n);
    // The data must be on the disk before the rename makes it the file: otherwise a crash
    // right after the rename could leave an empty or partly written file under the name.
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        ::unlink(tmpPath);
        return false;
    }
    // rename replaces the old file in one step: a reader sees the old or the new file.
    if (std::rename(tmpPath, path) != 0) {
        if (err && errLen > 0)
            std::snprintf(err, errLen, "%s", std::strerror(errno));
        ::unlink(tmpPath);
        return false;
    }
    syncFolderOf(path);
    return true;
}

bool writeFileAtomic(const std::string& path, const void* data, size_t n, std::string* renameError) {
    char err[256];
    std::string tmp = path + ".tmp";
    bool ok = writeFileAtomic(path.c_str(), tmp.c_str(), data, n, err, sizeof err);
    if (renameError)
        *renameError = ok ? "" : err;
    return ok;
}

bool writePrefFile(const char* dir, const char* name, const void* data, size_t n) {
    char path[kMaxPath];
    char tmp[kMaxPath];
    char err[256] = {};
    bool ok = joinPath(path, sizeof path, dir, name);
    if (ok) {
        int k = std::snprintf(tmp, sizeof tmp, "%s.tmp", path);
        ok = k > 0 && static_cast<size_t>(k) < sizeof tmp &&
             writeFileAtomic(path, tmp, data, n, err, sizeof err);
    }
    if (ok)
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
    if (joinPath(path, sizeof path, dir, name) && (std::remove(path) == 0 || errno == ENOENT))
        return true;
    std::fprintf(stderr, "cannot write %s\n", name);
    return false;
}

bool removeFile(const std::string& path) {
    errno = 0;
    return std::remove(path.c_str()) == 0 || errno == ENOENT;
}

std::string joinPath(const std::string& dir, const char* name) {
    std::string out = dir;
    if (!out.empty() && out.back() != '/' && out.back() != '\\')
        out += '/';
    out += name;
    return out;
}

bool joinPath(char* out, size_t cap, const char* dir, const char* name) {
    if (out == nullptr || cap == 0)
        return false;
    out[0] = 0;
    size_t d = std::strlen(dir);
    bool sep = d > 0 && dir[d - 1] != '/' && dir[d - 1] != '\\';
    int k = std::snprintf(out, cap, "%s%s%s", dir, sep ? "/" : "", name);
    if (k < 0 || static_cast<size_t>(k) >= cap) {
        out[0] = 0;
        return false;
    }
    return true;
}

} // namespace fileio
