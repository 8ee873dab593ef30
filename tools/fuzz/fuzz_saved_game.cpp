// Fuzzes the saved game's reader; what it accepts must write back to bytes that read back the same.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "app/ByteBuffer.h"
#include "game/SavedGame.h"

namespace {
constexpr int kReadLimit = 2048; // the game ignores larger files unread
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size >= kReadLimit)
        return 0;
    static ByteBuffer in(kReadLimit), out(kReadLimit), again(kReadLimit), out2(kReadLimit);
    in.reset();
    in.pushBytes(data, static_cast<int>(size));
    static SavedGameRecord rec, second;
    if (!readSavedGame(in, rec))
        return 0;
    out.reset();
    if (!writeSavedGame(rec, out))
        std::abort();
    again.reset();
    again.pushBytes(out.data(), out.length());
    if (!readSavedGame(again, second))
        std::abort();
    out2.reset();
    writeSavedGame(second, out2);
    if (out2.length() != out.length() ||
        std::memcmp(out.data(), out2.data(), static_cast<size_t>(out.length())) != 0)
        std::abort();
    return 0;
}
