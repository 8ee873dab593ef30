// Fixed-capacity byte buffer with little-endian 32-bit integers, used by every binary file.
#pragma once

#include <cstdint>
#include <memory>

// The storage is allocated once at construction and never grows. Pushes beyond the
// capacity are dropped and reads beyond the written length return 0; both set `bad`
// so a reader of an untrusted file can stop instead of running past the data.
class ByteBuffer {
  public:
    explicit ByteBuffer(int capacity);
    ByteBuffer(const ByteBuffer&) = delete;
    ByteBuffer& operator=(const ByteBuffer&) = delete;

    int capacity() const { return cap; }
    int length() const { return len; }
    const uint8_t* data() const { return bytes.get(); }
    bool empty() const { return len == 0; }
    int remaining() const { return len - readPos; } // bytes left to read

    void pushByte(int v);                      // low 8 bits of v
    void pushInt(int32_t v);                   // least significant byte first
    void pushBytes(const uint8_t* src, int n); // all or nothing: too long sets bad
    int readByte();                            // 0..255; 0 past the end
    int32_t readInt();                         // 0 when fewer than 4 bytes remain
    int readBytes(uint8_t* dst, int n);        // copies at most n bytes, returns the count

    void reset(); // length 0, read position 0, bad cleared (written unchanged)
    void rewind() {
        readPos = 0;
        bad = false;
    }

    bool written = false; // set by every push; App clears it after writing the file
    int readPos = 0;      // next byte to read
    bool bad = false;     // a push overflowed or a read ran past the end

  private:
    int cap;
    int len = 0;
    std::unique_ptr<uint8_t[]> bytes;
};
