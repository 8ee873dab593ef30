// Fuzzes the reader of one high-score table file.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "app/ByteBuffer.h"
#include "meta/HighScoreTables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size >= kScoreFileReadLimit)
        return 0;
    ByteBuffer in(kScoreFileReadLimit);
    in.pushBytes(data, static_cast<int>(size));
    static HighScoreTables h;
    h = HighScoreTables{};
    const int t = static_cast<int>(size % kScoreTableCount);
    if (h.read(t, in)) {
        // An accepted table writes back to a file the reader accepts again, unchanged.
        ByteBuffer out(kScoreFileReadLimit);
        h.serialise(t, out);
        if (out.bad || out.length() > kScoreTableMaxBytes)
            std::abort();
        static HighScoreTables back;
        back = HighScoreTables{};
        out.rewind();
        if (!back.read(t, out))
            std::abort();
        ByteBuffer out2(kScoreFileReadLimit);
        back.serialise(t, out2);
        if (out2.length() != out.length() || std::memcmp(out.data(), out2.data(), out.length()) != 0)
            std::abort();
        // Recording into a loaded table keeps it within ten rows, and ordered when it was.
        auto ordered = [](const ScoreTableRows& rows) {
            for (int i = 1; i < rows.count; ++i)
                if (rows.records[i].score > rows.records[i - 1].score)
                    return false;
            return true;
        };
        const bool wasOrdered = ordered(h.tables[t]);
        h.record("fuzz", 1, 2, 3, 4, static_cast<int>(size) - 500, t, 1);
        if (h.tables[t].count > kScoreTableRows || (wasOrdered && !ordered(h.tables[t])))
            std::abort();
    } else if (h.tables[t].count != 0) {
        std::abort();
    }
    return 0;
}
