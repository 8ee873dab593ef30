// Puts a fuzzer's input into a file, for readers that take a path.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzzfile {

// A file of this process in memory-backed /dev/shm when there is one, else in /tmp.
inline const std::string& path() {
    static const std::string p = [] {
        const char* dir = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        return std::string(dir) + "/murkholt-fuzz-" + std::to_string(getpid());
    }();
    return p;
}

inline bool write(const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen(path().c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

} // namespace fuzzfile
