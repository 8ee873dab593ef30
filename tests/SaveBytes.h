// Builds file bytes by hand for the save-file tests, and reads the committed samples.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/ByteBuffer.h"

namespace savetest {

struct Bytes {
    std::vector<uint8_t> v;
    Bytes& b(int x) {
        v.push_back(static_cast<uint8_t>(x));
        return *this;
    }
    Bytes& bs(int x, int n) {
        for (int k = 0; k < n; ++k)
            b(x);
        return *this;
    }
    Bytes& i(int32_t x) {
        for (int k = 0; k < 4; ++k)
            b(static_cast<int>((static_cast<uint32_t>(x) >> (8 * k)) & 0xff));
        return *this;
    }
    Bytes& s(const char* text) { // the text and its zero
        for (; *text; ++text)
            b(static_cast<uint8_t>(*text));
        return b(0);
    }
    Bytes& cut(size_t n) { // drops the last n bytes
        v.resize(v.size() > n ? v.size() - n : 0);
        return *this;
    }
    Bytes& set(size_t at, int x) {
        v.at(at) = static_cast<uint8_t>(x);
        return *this;
    }
};

// A buffer holding exactly these bytes, read position 0.
inline void load(ByteBuffer& buf, const std::vector<uint8_t>& v) {
    buf.reset();
    buf.pushBytes(v.data(), static_cast<int>(v.size()));
    buf.written = false;
}

inline std::vector<uint8_t> contents(const ByteBuffer& buf) {
    return std::vector<uint8_t>(buf.data(), buf.data() + buf.length());
}

inline std::filesystem::path sampleDir() {
    return std::filesystem::path(MURKHOLT_SOURCE_DIR) / "tests/data/saves";
}

inline std::vector<uint8_t> fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline std::vector<uint8_t> readSample(const char* name) {
    return fileBytes(sampleDir() / name);
}

// With MURKHOLT_WRITE_SAMPLES=1 in the environment the sample tests write the committed
// samples afresh from our own writers instead of comparing with them.
inline bool writingSamples() {
    const char* e = std::getenv("MURKHOLT_WRITE_SAMPLES");
    return e && std::string(e) == "1";
}

inline void writeSample(const char* name, const std::vector<uint8_t>& v) {
    std::filesystem::create_directories(sampleDir());
    std::ofstream(sampleDir() / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(v.data()), static_cast<std::streamsize>(v.size()));
}

} // namespace savetest
