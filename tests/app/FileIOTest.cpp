// Bounded whole-file reads and atomic writes.
#include <gtest/gtest.h>

#include <sys/stat.h>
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
    EXPECT_EQ(fileio::readFile(path, buf, 8), fileio::kMissing);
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
    EXPECT_EQ(fileio::readFile(dir, buf, 8), fileio::kNotAFile) << "a folder is not a file";
    fs::remove_all(dir);
}

// Whatever stands under a file's name, a read returns at once and only a regular file is read:
// a FIFO without a writer, a link to an endless device or a huge file never hold up start-up.
TEST(FileIO, OnlyRegularFilesAreReadAndNothingWaits) {
    std::string dir = makeTempDir();
    auto at = [&](const char* name) { return fileio::joinPath(dir, name); };
    ASSERT_EQ(mkfifo(at("fifo").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", at("zero"));
    fs::create_symlink(at("nowhere"), at("dangling"));
    fs::create_directory(at("folder"));
    std::ofstream(at("huge"), std::ios::binary).seekp((10 << 20) - 1) << 'x'; // 10 MB, mostly a hole
    std::ofstream(at("small"), std::ios::binary) << "abc";
    fs::create_symlink(at("small"), at("link"));
    struct Case {
        const char* name;
        int want;
    } cases[] = {
        {"fifo", fileio::kNotAFile},   {"zero", fileio::kNotAFile},     {"folder", fileio::kNotAFile},
        {"huge", fileio::kTooLarge},   {"dangling", fileio::kMissing},  {"absent", fileio::kMissing},
        {"small", 3},                  {"link", 3}, // a link to a regular file is read through
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uint8_t buf[2048];
        EXPECT_EQ(fileio::readFile(at(c.name), buf, sizeof buf), c.want);
        std::string text;
        bool cut = true;
        EXPECT_EQ(fileio::readText(at(c.name), text, 1 << 20, cut), c.want == fileio::kTooLarge ? 1 << 20 : c.want);
        EXPECT_EQ(cut, c.want == fileio::kTooLarge);
    }
    EXPECT_EQ(fileio::readFile("", reinterpret_cast<uint8_t*>(&cases), 4), fileio::kMissing) << "no path";
    fs::remove_all(dir);
}

TEST(FileIO, UnreadableFileIsToldFromAMissingOne) {
    if (geteuid() == 0)
        GTEST_SKIP() << "running as root, which reads a file of mode 000; the folder, FIFO and link cases "
                        "cover what can not be read";
    std::string dir = makeTempDir();
    std::string path = fileio::joinPath(dir, "locked");
    std::ofstream(path) << "secret";
    fs::permissions(path, fs::perms::none);
    uint8_t buf[16];
    EXPECT_EQ(fileio::readFile(path, buf, 16), fileio::kCannotOpen);
    fs::remove_all(dir);
}

// Temporary files get names no one else uses, are created only where nothing stands (a link
// planted under the old fixed name is never written through) and are recognised at start.
TEST(FileIO, TemporaryFilesAreUniqueNeverFollowLinksAndStaleOnesGo) {
    std::string dir = makeTempDir();
    auto at = [&](const std::string& name) { return fileio::joinPath(dir, name.c_str()); };
    std::ofstream(at("victim")) << "keep";
    fs::create_symlink(at("victim"), at("settings.ini.tmp"));
    const uint8_t data[] = {'n', 'e', 'w'};
    ASSERT_TRUE(fileio::writeFileAtomic(at("settings.ini"), data, 3));
    std::ifstream victim(at("victim"));
    std::string kept;
    victim >> kept;
    EXPECT_EQ(kept, "keep") << "the link was not followed";
    EXPECT_TRUE(fs::is_regular_file(at("settings.ini")));

    struct Case {
        const char* entry;
        const char* name;
        bool ours;
    } cases[] = {
        {"save.tmp", "save", true},          {"save.123-4.tmp", "save", true},
        {"save.1-1.tmp", "save", true},      {"save.x-4.tmp", "save", false},
        {"save.123.tmp", "save", false},     {"save-1-2.tmp", "save", false},
        {"savegame.1-2.tmp", "save", false}, {"scores2.moving.tmp", "scores2", false},
        {"scores2.moving.tmp", "scores2.moving", true},
        {"save.1-2.tmp.bak", "save", false}, {"save", "save", false},
        {".tmp", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fileio::isTempOf(c.entry, c.name), c.ours) << c.entry << " of " << c.name;

    // Stale files of ours go; other files, folders, and temporaries of other names stay.
    for (const char* f : {"save.1-1.tmp", "cla.tmp", "notes.1-1.tmp", "save"})
        std::ofstream(at(f)) << "x";
    fs::create_directory(at("cla.9-9.tmp"));
    const char* names[] = {"save", "cla", "settings.ini"};
    EXPECT_EQ(fileio::removeStaleTemps(dir.c_str(), names, 3), 3); // with the planted link
    for (const char* gone : {"save.1-1.tmp", "cla.tmp", "settings.ini.tmp"})
        EXPECT_FALSE(fs::exists(fs::symlink_status(at(gone)))) << gone;
    for (const char* stays : {"notes.1-1.tmp", "save", "cla.9-9.tmp", "victim"})
        EXPECT_TRUE(fs::exists(at(stays))) << stays;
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
    // No folder at all is never the current directory.
    EXPECT_FALSE(fileio::writeFileAtomic("", a, 3, &err));
    EXPECT_EQ(fileio::joinPath("", "save"), "");
    char out[64];
    EXPECT_FALSE(fileio::joinPath(out, sizeof out, "", "save"));

    // Setting a damaged file aside keeps it whole under its name + ".damaged", replacing an
    // older damaged copy; a folder moves the same way.
    std::ofstream(fileio::joinPath(dir, "cla"), std::ios::binary) << "first";
    ASSERT_TRUE(fileio::setAside(dir.c_str(), "cla"));
    std::ofstream(fileio::joinPath(dir, "cla"), std::ios::binary) << "second";
    ASSERT_TRUE(fileio::setAside(dir.c_str(), "cla"));
    EXPECT_FALSE(fs::exists(fileio::joinPath(dir, "cla")));
    EXPECT_EQ(fs::file_size(fileio::joinPath(dir, "cla.damaged")), 6u) << "the newest damaged copy wins";
    fs::create_directories(fileio::joinPath(dir, "ach/inside"));
    EXPECT_TRUE(fileio::setAside(dir.c_str(), "ach"));
    EXPECT_TRUE(fs::is_directory(fileio::joinPath(dir, "ach.damaged/inside")));
    EXPECT_FALSE(fileio::setAside(dir.c_str(), "ach")) << "nothing there to move";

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
