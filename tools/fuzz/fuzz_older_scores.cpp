// Fuzzes the reader of the older combined score file.
#include <cstdint>
#include <cstdlib>

#include "app/ByteBuffer.h"
#include "meta/HighScoreTables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size >= kScoreFileReadLimit)
        return 0;
    ByteBuffer in(kScoreFileReadLimit);
    in.pushBytes(data, static_cast<int>(size));
    static HighScoreTables h;
    // The table is static, so it is reset on each input; a previous input's games would otherwise
    // still be there and trip the check that a rejected file changes nothing.
    h = HighScoreTables{};
    bool ok = h.readOlder(in);
    if (!ok && h.hasGames())
        std::abort(); // a rejected file changes nothing
    for (int t = 0; t < kScoreTableCount; ++t) {
        ByteBuffer out(kScoreFileReadLimit);
        h.serialise(t, out);
        if (out.bad)
            std::abort();
    }
    // When a recent table is marked, its recent index must point inside that table's filled rows.
    if (h.recentTable >= 0 && (h.recentIndex < 0 || h.recentIndex >= h.tables[h.recentTable].count))
        std::abort();
    return 0;
}
