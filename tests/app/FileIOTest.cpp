// Bounded whole-file reads and atomic writes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/ByteBuffer.h"
#include "app/FileIO.h"

namespace fs = std::filesystem;

namespace {
std::string makeTempDir() {
    char tmpl[] = "/tmp/murkholt-fileio-XXXXXX";
    return mkdtemp(tmpl);
}
} // namespace

TEST(FileIO, ReadRespectsTheLimit) {
    std::string dir = makeTempDir();
    std::string path = fileio::joinPath(dir, "f");
    uint8_t buf[8] = {};
    EXPECT_EQ(fileio::readFile(path, buf, 8), fileio::kCannotOpen);
    struct Case {
        int size;
        int want;
    } cases[] = {{0, 0}, {7, 7}, {8, fileio::kTooLarge}, {9, fileio::kTooLarge}};
    for (const Case& c : cases) {
        std::ofstream(path, std::ios::binary) << std::string(static_cast<size_t>(c.size), 'x');
        uint8_t guard[16];
        std::fill(guard, guard + 16, 0xAB);
        EXPECT_EQ(fileio::readFile(path, guard, 8), c.want) << c.size;
        for (int i = 8; i < 16; ++i)
            EXPECT_EQ(guard[i], 0xAB) << "wrote past the limit";
    }
    EXPECT_EQ(fileio::readFile(dir, buf, 8), fileio::kCannotOpen) << "a folder is not a file";
    fs::remove_all(dir);
}

TEST(FileIO, AtomicWriteReplacesOrKeepsTheOldFile) {
    std::string dir = makeTempDir();
    std::string path = fileio::joinPath(dir, "save");
    const uint8_t a[] = {1, 2, 3};
    ASSERT_TRUE(fileio::writeFileAtomic(path, a, 3));
    EXPECT_EQ(fs::file_size(path), 3u);
    EXPECT_FALSE(fs::exists(path + ".tmp"));

    // A rename onto a non-empty folder fails: the error text is reported, the temporary
    // file is cleaned up and what was there stays.
    std::string blocked = fileio::joinPath(dir, "blocked");
    fs::create_directories(blocked + "/inside");
    std::string err;
    EXPECT_FALSE(fileio::writeFileAtomic(blocked, a, 3, &err));
    EXPECT_FALSE(err.empty());
    EXPECT_TRUE(fs::is_directory(blocked + "/inside"));
    EXPECT_FALSE(fs::exists(blocked + ".tmp"));

    // A missing folder: the temporary file can not be created; no rename error text.
    EXPECT_FALSE(fileio::writeFileAtomic(fileio::joinPath(dir, "no/such"), a, 3, &err));
    EXPECT_TRUE(err.empty());

    EXPECT_TRUE(fileio::removeFile(path));
    EXPECT_TRUE(fileio::removeFile(path)) << "a missing file counts as removed";
    EXPECT_EQ(fileio::joinPath("/a/", "b"), "/a/b");
    EXPECT_EQ(fileio::joinPath("/a", "b"), "/a/b");
    fs::remove_all(dir);
}

TEST(ByteBuffer, IntsAreLittleEndianTwosComplement) {
    ByteBuffer b(16);
    EXPECT_FALSE(b.written);
    b.pushInt(0x01020304);
    b.pushInt(-2);
    b.pushByte(0x1FF); // only the low byte is kept
    EXPECT_TRUE(b.written);
    ASSERT_EQ(b.length(), 9);
    const uint8_t want[] = {4, 3, 2, 1, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(b.data()[i], want[i]) << i;
    EXPECT_EQ(b.readInt(), 0x01020304);
    EXPECT_EQ(b.readInt(), -2);
    EXPECT_EQ(b.readByte(), 255);
    EXPECT_FALSE(b.bad);
}

TEST(ByteBuffer, NeverReadsOrWritesPastItsBounds) {
    ByteBuffer b(6);
    b.pushInt(7);
    b.pushInt(8); // does not fit: dropped whole
    EXPECT_TRUE(b.bad);
    EXPECT_EQ(b.length(), 4);
    b.pushByte(1);
    b.pushByte(2);
    b.pushByte(3); // full
    EXPECT_EQ(b.length(), 6);
    const uint8_t many[8] = {};
    b.pushBytes(many, 8);
    EXPECT_EQ(b.length(), 6);

    b.rewind();
    EXPECT_FALSE(b.bad);
    EXPECT_EQ(b.readInt(), 7);
    EXPECT_EQ(b.readInt(), 0) << "only two bytes left";
    EXPECT_TRUE(b.bad);
    EXPECT_EQ(b.readByte(), 0);
    EXPECT_EQ(b.remaining(), 0);

    b.rewind();
    uint8_t out[10];
    EXPECT_EQ(b.readBytes(out, 10), 6);
    EXPECT_TRUE(b.bad);

    // A caller that corrupts the read position still gets nothing out of bounds.
    b.readPos = 100;
    EXPECT_EQ(b.readByte(), 0);
    EXPECT_EQ(b.readBytes(out, 3), 0);
    b.readPos = -5;
    EXPECT_EQ(b.readInt(), 0);

    b.reset();
    EXPECT_EQ(b.length(), 0);
    EXPECT_TRUE(b.empty());
    EXPECT_TRUE(b.written) << "reset leaves the written mark to its owner";
}
