// Fuzzes the class data reader and the short class record reader.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "app/ByteBuffer.h"
#include "progression/ClassFile.h"
#include "progression/ClassRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size >= kClassFileReadLimit)
        return 0; // the game ignores such files unread
    ByteBuffer in(kClassFileReadLimit);
    in.pushBytes(data, static_cast<int>(size));
    static ClassRecord records[kClassCount];
    for (int c = 0; c < kClassCount; ++c)
        records[c].initNew(c);
    if (readClassFile(in, records)) {
        // What was accepted writes back to a file that reads back to the same bytes.
        ByteBuffer out(kClassFileReadLimit);
        writeClassFile(records, out);
        ByteBuffer again(kClassFileReadLimit);
        again.pushBytes(out.data(), out.length());
        static ClassRecord second[kClassCount];
        for (int c = 0; c < kClassCount; ++c)
            second[c].initNew(c);
        if (!readClassFile(again, second))
            std::abort();
        ByteBuffer out2(kClassFileReadLimit);
        writeClassFile(second, out2);
        if (out2.length() != out.length() ||
            std::vector<uint8_t>(out.data(), out.data() + out.length()) !=
                std::vector<uint8_t>(out2.data(), out2.data() + out2.length()))
            std::abort();
    }
    in.rewind();
    ClassRecord r;
    r.initNew(static_cast<int>(size % kClassCount));
    readShortClassRecord(in, r);
    return 0;
}
