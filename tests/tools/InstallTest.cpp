// Installing the game into a temporary DESTDIR: the program lands in bin, every
// generated asset lands unchanged in the data folder the program falls back to, the
// desktop entry names the program and an icon that is installed with it, the desktop
// metadata names that entry and passes the AppStream validator, and the manual page and
// the package's documents come along.
#include <gtest/gtest.h>

#include "FileTestUtil.h"
#include <stb/stb_image.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace fs = std::filesystem;

using filetest::filesUnder;
using filetest::readAll;

namespace {

// Each test gets its own temporary folder and a fresh install of the whole build into it, so the
// tests share nothing and can run in any order.
class Install : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp creates the folder and writes its unique name over the six trailing X's in
        // place, which is why the template is a writable char array and not a string literal.
        char tmpl[] = "/tmp/murkholt-install-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        destDir = tmpl;
        const std::string log = destDir + "/install.log";
        // DESTDIR makes the install put each absolute install path under destDir/root instead of
        // the real system. The single quotes keep paths with spaces as one shell word. All output
        // goes to a log, which the assertion prints if the install fails.
        const std::string cmd = "DESTDIR='" + destDir + "/root' '" MURKHOLT_CMAKE_COMMAND "' --install '" +
                                MURKHOLT_BINARY_DIR + "' > '" + log + "' 2>&1";
        // std::system returns the shell's wait status, and 0 means the install exited normally
        // with status 0.
        ASSERT_EQ(std::system(cmd.c_str()), 0) << readAll(log);
        // root is set only after a successful install. A failed ASSERT returns from SetUp early,
        // and the test body is then skipped.
        root = destDir + "/root";
    }
    void TearDown() override {
        std::error_code ec;
        // destDir stays empty if mkdtemp failed, so nothing is removed. The error_code overload
        // keeps a failed cleanup from throwing.
        if (!destDir.empty())
            fs::remove_all(destDir, ec);
    }
    // Joins the paths as strings rather than with operator/, because / with an absolute right side
    // would drop root. For example, root "/tmp/x/root" and "/usr/bin" give "/tmp/x/root/usr/bin".
    fs::path under(const char* absolute) const { return fs::path(root.string() + absolute); }

    std::string destDir;
    fs::path root;
};

TEST_F(Install, ProgramAndEveryAssetLandWhereTheProgramLooks) {
    const fs::path exe = under(MURKHOLT_INSTALL_BINDIR) / "murkholt";
    ASSERT_TRUE(fs::is_regular_file(exe)) << exe;
    // X_OK checks the execute permission that the install set on the file.
    EXPECT_EQ(access(exe.c_str(), X_OK), 0) << exe << " is not executable";

    // The folder the program falls back to when no assets sit beside it.
    const fs::path data = under(MURKHOLT_INSTALLED_ASSETS);
    const fs::path built = fs::path(MURKHOLT_BINARY_DIR) / "assets";
    const std::set<std::string> builtFiles = filesUnder(built);
    // The lower bound is 6 + 3 + 38 = 47 files, so a build that generated almost nothing fails
    // here instead of passing the set comparison with two empty sets.
    ASSERT_GE(builtFiles.size(), 6u + 3u + 38u) << "six sheets, three fonts and a sound per id at least";
    // Equal sets of relative names mean nothing is missing and nothing extra was installed. The
    // loop below then compares each file's bytes.
    EXPECT_EQ(filesUnder(data), builtFiles);
    for (const std::string& name : builtFiles)
        EXPECT_EQ(readAll(data / name), readAll(built / name)) << name << " changed on the way";
    for (const char* sheet : {"tiles", "font", "icons", "menus", "font_menu", "font_score"})
        EXPECT_EQ(builtFiles.count(std::string("textures/") + sheet + ".png"), 1u) << sheet;
    for (const char* font : {"font", "font_menu", "font_score"})
        EXPECT_EQ(builtFiles.count(std::string("fonts/") + font + ".fnt"), 1u) << font;
}

TEST_F(Install, DesktopEntryStartsTheProgramWithItsIcon) {
    const fs::path desktop = under(MURKHOLT_INSTALL_DATADIR) / "applications" / "murkholt.desktop";
    const std::string entry = readAll(desktop);
    ASSERT_FALSE(entry.empty()) << desktop;
    // rfind from position 0 is a prefix test. It returns 0 only when the entry starts with the
    // group header.
    EXPECT_EQ(entry.rfind("[Desktop Entry]\n", 0), 0u);
    // Each key is searched with a newline on both sides, so it matches a whole line and not part
    // of another value.
    for (const char* line : {"\nType=Application\n", "\nName=Murkholt\n", "\nExec=murkholt\n",
                             "\nIcon=murkholt\n", "\nTerminal=false\n"})
        EXPECT_NE(entry.find(line), std::string::npos) << line;

    const fs::path icon = under(MURKHOLT_INSTALL_DATADIR) / "icons/hicolor/256x256/apps/murkholt.png";
    int w = 0, h = 0, n = 0;
    // Asking for 4 channels makes px RGBA whatever the PNG stores, so byte 3 of each pixel is its
    // alpha.
    unsigned char* px = stbi_load(icon.c_str(), &w, &h, &n, 4);
    ASSERT_NE(px, nullptr) << icon;
    EXPECT_EQ(w, 256);
    EXPECT_EQ(h, 256);
    // Opaque in the middle, transparent in the corners outside the rounded plate.
    EXPECT_EQ(px[(128 * 256 + 128) * 4 + 3], 255);
    // px[3] is the alpha of pixel (0, 0), the top-left corner.
    EXPECT_EQ(px[3], 0);
    stbi_image_free(px);
}

TEST_F(Install, DesktopMetadataNamesTheEntryAndValidates) {
    const fs::path dir = under(MURKHOLT_INSTALL_DATADIR) / "metainfo";
    const std::set<std::string> files = filesUnder(dir);
    // Requiring exactly one file lets the test learn the metainfo name without knowing the id in
    // advance.
    ASSERT_EQ(files.size(), 1u) << "one metainfo file in " << dir;
    const std::string name = *files.begin();
    // If the suffix is absent, find gives npos and substr keeps the whole name. The next assertion
    // then fails, as it also does when the suffix is not at the end.
    const std::string id = name.substr(0, name.find(".metainfo.xml"));
    ASSERT_EQ(id + ".metainfo.xml", name);
    const std::string xml = readAll(dir / name);
    EXPECT_NE(xml.find("<id>" + id + "</id>"), std::string::npos) << "the file is named by its id";
    EXPECT_NE(xml.find("<launchable type=\"desktop-id\">murkholt.desktop</launchable>"), std::string::npos);
    for (const char* part :
         {"<content_rating type=\"oars-1.1\">", "<screenshot type=\"default\">", "<keyword>"})
        EXPECT_NE(xml.find(part), std::string::npos) << part;
    // Any '@' anywhere in the file fails this check.
    EXPECT_EQ(xml.find('@'), std::string::npos) << "a placeholder left unfilled";

    // The validator is installed with the build's packages; no address is looked up.
    const std::string log = destDir + "/validate.log";
    // --no-net keeps the validator from looking anything up over the network.
    const std::string cmd =
        "appstreamcli validate --no-net --pedantic '" + (dir / name).string() + "' > '" + log + "' 2>&1";
    const int status = std::system(cmd.c_str());
    // If the shell was ended by a signal, WEXITSTATUS would mean nothing, so that case is stopped
    // here.
    ASSERT_TRUE(WIFEXITED(status)) << cmd;
    // The shell exits with 127 when it cannot find the command. This separates a missing tool from
    // a failed validation.
    ASSERT_NE(WEXITSTATUS(status), 127) << "appstreamcli is missing: install the appstream package";
    EXPECT_EQ(WEXITSTATUS(status), 0) << readAll(log);
}

TEST_F(Install, ManualPageAndPackageDocumentsAreInstalledCompressed) {
    for (const fs::path& p : {under(MURKHOLT_INSTALL_MANDIR) / "man6/murkholt.6.gz",
                              under(MURKHOLT_INSTALL_DATADIR) / "doc/murkholt/changelog.gz"}) {
        const std::string bytes = readAll(p);
        // 10 bytes is the size of a gzip header. This length also keeps the substr calls below in
        // range.
        ASSERT_GE(bytes.size(), 10u) << p;
        // A gzip stream always starts with these two magic bytes.
        EXPECT_EQ(bytes.substr(0, 2), "\x1f\x8b") << p << " is gzip";
        // Bytes 4 to 7 of a gzip header hold the modification time. All zeros means no time is
        // stored, so two builds of the same sources give identical files.
        EXPECT_EQ(bytes.substr(4, 4), std::string(4, '\0')) << p << " carries no time stamp";
    }
    const std::string copyright = readAll(under(MURKHOLT_INSTALL_DATADIR) / "doc/murkholt/copyright");
    EXPECT_EQ(
        copyright.rfind("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n", 0),
        0u);
}

} // namespace
