// File helpers for the preferences folder: bounded reads, atomic writes.
#include "app/FileIO.h"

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

bool writeFileAtomic(const char* path, const char* tmpPath, const void* data, size_t n, char* err,
                     size_t errLen) {
    if (err && errLen > 0)
        err[0] = 0;
    std::FILE* f = std::fopen(tmpPath, "wb");
    if (f == nullptr)
        return false;
    bool ok = n == 0 || (data != nullptr && std::fwrite(data, 1, n, f) == n);
    ok = (std::fflush(f) == 0) && ok;
    ok = (std::fclose(f) == 0) && ok;
    if (!ok) {
        std::remove(tmpPath);
        return false;
    }
    // The strings are UTF-8 and so is the file system's form on this platform; rename
    // replaces the old file in one step.
    if (std::rename(tmpPath, path) != 0) {
        if (err && errLen > 0)
            std::snprintf(err, errLen, "%s", std::strerror(errno));
        std::remove(tmpPath);
        return false;
    }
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

} // namespace fileio
