// Settings store: tolerant reading, change tracking, atomic saving.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/FileIO.h"
#include "app/Settings.h"

namespace fs = std::filesystem;

namespace {

class TempDir {
  public:
    TempDir() {
        char tmpl[] = "/tmp/murkholt-settings-XXXXXX";
        dir = mkdtemp(tmpl);
    }
    ~TempDir() {
        std::error_code ec;
        fs::permissions(dir, fs::perms::owner_all, ec);
        fs::remove_all(dir, ec);
    }
    std::string file(const char* name) const { return fileio::joinPath(dir, name); }
    std::string dir;
};

void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

} // namespace

TEST(Settings, ReadsTolerantlyAndKeepsValuesVerbatim) {
    TempDir t;
    std::string path = t.file("settings.ini");
    // CRLF and LF lines, "=" inside a value, a line starting with "=", a line without "=",
    // an empty line, spaces kept, a later duplicate key wins, no final line feed.
    writeText(path, "sound=false\r\n"
                    "name=a=b =c\r\n"
                    "=orphan\n"
                    "no separator here\n"
                    "\n"
                    " key = spaced \n"
                    "diff=1\n"
                    "diff=2\r\n"
                    "volume=50");
    Settings s(path);
    ASSERT_NE(s.find("sound"), nullptr);
    EXPECT_EQ(*s.find("sound"), "false");
    EXPECT_EQ(*s.find("name"), "a=b =c");
    EXPECT_EQ(s.find(""), nullptr);
    EXPECT_EQ(s.find("no separator here"), nullptr);
    ASSERT_NE(s.find(" key "), nullptr);
    EXPECT_EQ(*s.find(" key "), " spaced ");
    EXPECT_EQ(s.getInt("diff", -1), 2);
    EXPECT_EQ(s.getInt("volume", -1), 50);
    EXPECT_FALSE(s.isDirty());
}

TEST(Settings, CrlfFileReadsTheSameAsLf) {
    TempDir t;
    writeText(t.file("a"), "clock=true\nname=Zed\nvolume=7\n");
    writeText(t.file("b"), "clock=true\r\nname=Zed\r\nvolume=7\r\n");
    Settings a(t.file("a")), b(t.file("b"));
    for (const char* key : {"clock", "name", "volume"}) {
        ASSERT_NE(a.find(key), nullptr) << key;
        ASSERT_NE(b.find(key), nullptr) << key;
        EXPECT_EQ(*a.find(key), *b.find(key)) << key;
    }
    EXPECT_TRUE(b.getBool("clock", false));
}

// Line ends as any editor writes them, and a byte-order mark before the first key: every
// variant reads the same three entries.
TEST(Settings, AnyLineEndAndAByteOrderMarkReadTheSame) {
    TempDir t;
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"line feeds", "clock=true\nname=Zed\nvolume=7\n"},
        {"carriage return and line feed", "clock=true\r\nname=Zed\r\nvolume=7\r\n"},
        {"carriage returns only", "clock=true\rname=Zed\rvolume=7\r"},
        {"mixed, no final line end", "clock=true\r\nname=Zed\rvolume=7"},
        {"byte-order mark", "\xEF\xBB\xBF" "clock=true\nname=Zed\nvolume=7\n"},
        {"byte-order mark and carriage returns", "\xEF\xBB\xBF" "clock=true\rname=Zed\rvolume=7\r"},
        {"blank lines between", "\r\n\nclock=true\r\r\nname=Zed\n\n\nvolume=7\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeText(t.file("s.ini"), c.text);
        Settings s(t.file("s.ini"));
        EXPECT_TRUE(s.getBool("clock", false));
        ASSERT_NE(s.find("name"), nullptr);
        EXPECT_EQ(*s.find("name"), "Zed");
        EXPECT_EQ(s.getInt("volume", -1), 7);
        EXPECT_FALSE(s.isDirty());
        EXPECT_FALSE(s.foundDamaged());
        // A rewrite has line feeds only (blank lines kept) and no mark.
        s.setInt("volume", 8);
        ASSERT_TRUE(s.save());
        std::string back = readText(t.file("s.ini"));
        EXPECT_EQ(back.find('\r'), std::string::npos) << back;
        for (size_t blank; (blank = back.find("\n\n")) != std::string::npos;)
            back.erase(blank, 1);
        EXPECT_EQ(back.front() == '\n' ? back.substr(1) : back, "clock=true\nname=Zed\nvolume=8\n");
    }
}

// Lines that are not entries (comments, blank lines, lines without a key) and keys the game
// does not know are kept by a rewrite: each comment before the entry it stood before.
TEST(Settings, CommentsAndUnknownKeysSurviveARewrite) {
    TempDir t;
    const std::string file = "# Murkholt\n"
                             "\n"
                             "; the old layout switch\n"
                             "horizontal=true\n"
                             "mod.colour=teal\n"
                             "=orphan\n"
                             "# sound\n"
                             "volume=30\n"
                             "# the end\n";
    writeText(t.file("settings.ini"), file);
    {
        Settings s(t.file("settings.ini"));
        s.setInt("volume", 30); // unchanged: no rewrite
        EXPECT_FALSE(s.isDirty());
        s.setInt("volume", 55);
        s.setInt("ccla", 2);
        ASSERT_TRUE(s.save());
    }
    EXPECT_EQ(readText(t.file("settings.ini")), "ccla=2\n"
                                                "# Murkholt\n"
                                                "\n"
                                                "; the old layout switch\n"
                                                "horizontal=true\n"
                                                "mod.colour=teal\n"
                                                "=orphan\n"
                                                "# sound\n"
                                                "volume=55\n"
                                                "# the end\n");
    // What was written reads back to the same entries and writes back to the same bytes.
    Settings again(t.file("settings.ini"));
    EXPECT_EQ(*again.find("mod.colour"), "teal");
    again.setString("name", "Q");
    ASSERT_TRUE(again.save());
    const std::string once = readText(t.file("settings.ini"));
    EXPECT_NE(once.find("mod.colour=teal\nname=Q\n=orphan\n# sound\nvolume=55\n"), std::string::npos)
        << "a new key goes in key order, before the lines that stood before the next entry:\n" << once;
    Settings third(t.file("settings.ini"));
    third.setString("name", "R");
    third.setString("name", "Q");
    ASSERT_TRUE(third.save());
    EXPECT_EQ(readText(t.file("settings.ini")), once);
}

// A file over the read limit keeps the entries of its complete lines within the limit; the whole
// file is kept as settings.ini.damaged before the first rewrite, which the store then owes.
TEST(Settings, AnOversizedFileKeepsItsCompleteLinesAndIsSetAsideFirst) {
    TempDir t;
    const std::string path = t.file("settings.ini");
    const std::string head = "diff=3\nname=Ola\nsound=false\n";
    const std::string big = head + "name=" + std::string(Settings::kReadLimitBytes, 'x') + "\nvolume=9\n";
    writeText(path, big);
    Settings s(path);
    EXPECT_TRUE(s.foundDamaged());
    EXPECT_TRUE(s.isDirty()) << "the kept entries are to be written";
    EXPECT_EQ(s.getInt("diff", 1), 3);
    EXPECT_EQ(*s.find("name"), "Ola") << "the line cut off by the limit is not read";
    EXPECT_FALSE(s.getBool("sound", true));
    EXPECT_EQ(s.find("volume"), nullptr) << "after the limit";
    ASSERT_TRUE(s.save());
    EXPECT_EQ(readText(path + ".damaged"), big);
    EXPECT_EQ(readText(path), "diff=3\nname=Ola\nsound=false\n");
    // Exactly at the limit is not over it.
    const std::string full = "a=" + std::string(Settings::kReadLimitBytes - 3, 'y') + "\n";
    writeText(t.file("full.ini"), full);
    Settings f(t.file("full.ini"));
    EXPECT_FALSE(f.foundDamaged());
    EXPECT_EQ(f.find("a")->size(), Settings::kReadLimitBytes - 3);
}

TEST(Settings, IntAndBoolParsing) {
    TempDir t;
    writeText(t.file("s"), "a= 42\nb=-17xyz\nc=abc\nd=\ne=99999999999\nf=+8\ng=2147483647\nh=-2147483648\n"
                           "t=true\nu=TRUE\nv=1\nw=false\n");
    Settings s(t.file("s"));
    struct Case {
        const char* key;
        int want;
    } cases[] = {{"a", 42},     {"b", -17}, {"c", 5},          {"d", 5},
                 {"e", 5},      {"f", 8},   {"g", 2147483647}, {"h", -2147483647 - 1},
                 {"missing", 5}};
    for (const Case& c : cases)
        EXPECT_EQ(s.getInt(c.key, 5), c.want) << c.key;
    EXPECT_TRUE(s.getBool("t", false));
    EXPECT_FALSE(s.getBool("u", true)); // only the exact text "true" is true
    EXPECT_FALSE(s.getBool("v", true));
    EXPECT_FALSE(s.getBool("w", true));
    EXPECT_TRUE(s.getBool("missing", true));
}

TEST(Settings, SavesInKeyOrderAndOnlyWhenChanged) {
    TempDir t;
    std::string path = t.file("settings.ini");
    Settings s(path);
    EXPECT_TRUE(s.save());
    EXPECT_FALSE(fs::exists(path)) << "nothing changed, nothing written";

    s.setInt("volume", 80);
    s.setBool("clock", true);
    s.setString("Name", "x");
    EXPECT_TRUE(s.isDirty());
    EXPECT_TRUE(s.save());
    EXPECT_FALSE(s.isDirty());
    EXPECT_EQ(readText(path), "Name=x\nclock=true\nvolume=80\n"); // byte-wise order
    EXPECT_FALSE(fs::exists(path + ".tmp"));

    // Storing the same values again does not mark the store, so the file is left alone.
    writeText(path, "sentinel\n");
    s.setInt("volume", 80);
    s.setBool("clock", true);
    s.setString("Name", "x");
    EXPECT_FALSE(s.isDirty());
    EXPECT_TRUE(s.save());
    EXPECT_EQ(readText(path), "sentinel\n");
}

TEST(Settings, LineBreaksInValuesBecomeBlanksAndRoundTrip) {
    TempDir t;
    std::string path = t.file("settings.ini");
    {
        Settings s(path);
        s.setString("name", "Ann\nSue\r!");
        EXPECT_EQ(*s.find("name"), "Ann Sue !");
        s.save();
        // The cleaned value counts as the same value.
        s.setString("name", "Ann\rSue\n!");
        EXPECT_FALSE(s.isDirty());
    }
    Settings again(path);
    ASSERT_NE(again.find("name"), nullptr);
    EXPECT_EQ(*again.find("name"), "Ann Sue !");
}

TEST(Settings, MissingOrUnreadableFileGivesDefaults) {
    TempDir t;
    Settings missing(t.file("nope.ini"));
    EXPECT_EQ(missing.getInt("volume", 100), 100);
    EXPECT_TRUE(missing.getBool("dim", true));

    // A folder where the file should be cannot be read as a file.
    fs::create_directory(t.file("dir.ini"));
    Settings folder(t.file("dir.ini"));
    EXPECT_EQ(folder.find("anything"), nullptr);

    // Binary junk with NUL bytes and no line feed does not crash and gives what it holds.
    writeText(t.file("junk.ini"), std::string("\0\xff=\x01\x02", 5));
    Settings junk(t.file("junk.ini"));
    EXPECT_EQ(junk.find("volume"), nullptr);
    const std::string* held = junk.find(std::string_view("\0\xff", 2));
    ASSERT_NE(held, nullptr) << "the key before the '=' keeps its NUL byte";
    EXPECT_EQ(*held, std::string("\x01\x02", 2));
}

TEST(Settings, FailedSaveKeepsDirtyAndRetriesLater) {
    TempDir t;
    // The folder does not exist yet (as when the preferences folder can not be written):
    // the save fails quietly, keeps the change and succeeds once the folder is there.
    std::string sub = t.file("prefs");
    std::string path = fileio::joinPath(sub, "settings.ini");
    Settings s(path);
    s.setInt("volume", 60);
    EXPECT_FALSE(s.save());
    EXPECT_TRUE(s.isDirty());
    EXPECT_FALSE(s.save());
    fs::create_directory(sub);
    EXPECT_TRUE(s.save());
    EXPECT_FALSE(s.isDirty());
    EXPECT_EQ(readText(path), "volume=60\n");

    // A failing rename keeps the previous file whole.
    fs::remove(path);
    fs::create_directories(path + "/occupied");
    s.setInt("volume", 61);
    EXPECT_FALSE(s.save());
    EXPECT_TRUE(s.isDirty());
    EXPECT_TRUE(fs::is_directory(path + "/occupied"));
}
