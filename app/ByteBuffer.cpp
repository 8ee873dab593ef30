// Fixed-capacity byte buffer: bounds-checked pushes and reads.
#include "app/ByteBuffer.h"

#include <cstring>

// A negative capacity becomes 0, and at least one zeroed byte is still allocated, so data() is
// never null.
ByteBuffer::ByteBuffer(int capacity)
    : cap(capacity > 0 ? capacity : 0), bytes(new uint8_t[cap > 0 ? cap : 1]()) {}

void ByteBuffer::pushByte(int v) {
    // Set even when the push is dropped, so a serialise that overflowed still marks the buffer for
    // writing.
    written = true;
    if (len >= cap) {
        bad = true;
        return;
    }
    bytes[len++] = static_cast<uint8_t>(v & 0xff);
}

void ByteBuffer::pushInt(int32_t v) {
    written = true;
    // Nothing is pushed unless all four bytes fit, so an integer is never stored half.
    if (cap - len < 4) {
        bad = true;
        return;
    }
    uint32_t u = static_cast<uint32_t>(v);
    // Least significant byte first: 0x01020304 is stored as 04 03 02 01.
    for (int i = 0; i < 4; ++i)
        bytes[len++] = static_cast<uint8_t>(u >> (8 * i));
}

void ByteBuffer::pushBytes(const uint8_t* src, int n) {
    written = true;
    if (n <= 0)
        return;
    if (src == nullptr || n > cap - len) {
        bad = true;
        return;
    }
    std::memcpy(bytes.get() + len, src, static_cast<size_t>(n));
    len += n;
}

int ByteBuffer::readByte() {
    if (readPos < 0 || readPos >= len) {
        bad = true;
        return 0;
    }
    return bytes[readPos++];
}

int32_t ByteBuffer::readInt() {
    if (readPos < 0 || len - readPos < 4) {
        bad = true;
        // Unlike readByte, a failed readInt jumps to the end, so every later read also fails.
        readPos = len;
        return 0;
    }
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= static_cast<uint32_t>(bytes[readPos++]) << (8 * i);
    return static_cast<int32_t>(u);
}

int ByteBuffer::readBytes(uint8_t* dst, int n) {
    if (n <= 0 || readPos < 0)
        return 0;
    // readPos is public and may lie past len; a negative remainder counts as nothing left.
    int left = remaining() > 0 ? remaining() : 0;
    int k = left < n ? left : n;
    if (k < n)
        bad = true;
    if (k > 0)
        std::memcpy(dst, bytes.get() + readPos, static_cast<size_t>(k));
    readPos += k;
    return k;
}

void ByteBuffer::reset() {
    len = 0;
    readPos = 0;
    bad = false;
}
