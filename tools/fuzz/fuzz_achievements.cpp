// Fuzzes the achievement file reader.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "app/ByteBuffer.h"
#include "meta/AchievementState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > static_cast<size_t>(kAchievementFileBytes))
        return 0; // too large: read as damaged without parsing
    ByteBuffer in(kAchievementFileBytes + 1);
    in.pushBytes(data, static_cast<int>(size));
    AchievementState a;
    if (a.readFile(in)) {
        // An accepted file is written back byte for byte.
        ByteBuffer out(kAchievementFileBytes + 1);
        a.serialiseFile(out);
        if (out.length() != static_cast<int>(size) || std::memcmp(out.data(), data, size) != 0)
            std::abort();
    } else if (a.unlockedCount() != 0) {
        std::abort();
    }
    in.rewind();
    a.readBlock(in);
    return 0;
}
