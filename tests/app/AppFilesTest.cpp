// The preferences files through App as a hostile user finds them: damaged, unreadable and oddly
// typed files at start, no folder at all, a move of the older score file cut short, writes that
// fail and recover, and counters at the int limit. Nothing the player had is lost or written over.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FileHooks.h"
#include "app/App.h"
#include "app/FileIO.h"
#include "app/PrefFiles.h"
#include "app/Shell.h"
#include "game/AttackRules.h"
#include "game/Game.h"
#include "host/Platform.h"
#include "meta/HighScoreTables.h"

namespace fs = std::filesystem;

namespace {

class QuietPlatform : public host::Platform {
  public:
    bool loadTexture(int, const std::string&) override { return true; }
    int loadSound(const std::string&) override { return 0; }
    void playSound(int) override {}
    void setVolume(float) override {}
    bool setClipboardText(const std::string&) override { return true; }
    std::string getClipboardText() override { return {}; }
};

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string sample(const char* name) {
    return readAll(fs::path(MURKHOLT_SOURCE_DIR) / "tests/data/saves" / name);
}

class AppFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        // In memory where there is such a folder: these tests flush hundreds of files.
        std::string tmpl = access("/dev/shm", W_OK) == 0 ? "/dev/shm/murkholt-appfiles-XXXXXX"
                                                           : "/tmp/murkholt-appfiles-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
    }
    void TearDown() override {
        app.reset();
        std::error_code ec;
        fs::permissions(dir, fs::perms::owner_all, ec);
        fs::remove_all(dir, ec);
    }
    fs::path at(const std::string& name) const { return fs::path(dir) / name; }
    void put(const std::string& name, const std::string& bytes) {
        std::ofstream(at(name), std::ios::binary) << bytes;
    }
    // A program start over the folder (the previous App ends first); stderr is kept in `err`.
    Game& start(const std::string& prefDir) {
        app.reset();
        AppConfig c;
        c.assetDir = "/assets";
        c.prefDir = prefDir;
        c.hasMouse = true;
        c.desktopWindow = true;
        app = std::make_unique<App>(&platform, c);
        testing::internal::CaptureStderr();
        const bool ok = app->init(540, 960);
        err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(ok);
        return *app->game();
    }
    Game& start() { return start(dir); }
    int timesTold(const char* text) const {
        int n = 0;
        for (int i = 0; i < app->toldCount(); ++i)
            n += app->told(i) != nullptr && std::strcmp(app->told(i), text) == 0;
        return n;
    }
    // Whether the banner shows text or has it waiting.
    bool bannerHolds(const char* text) const {
        const Notifier& n = app->shell()->notifier;
        bool held = n.visible() && std::strcmp(n.text(), text) == 0;
        for (int i = 0; i < n.waiting(); ++i)
            held = held || std::strcmp(n.waitingText(i), text) == 0;
        return held;
    }
    // Everything the game writes: a game over (class data, the saved game removed), a game in
    // every table, an achievement and a setting.
    void writeEverything(Game& g) {
        g.player.health = 0;
        EXPECT_TRUE(g.checkDeath());
        for (int t = 0; t < kScoreTableCount; ++t)
            app->shell()->scoreTables.record("New", 3, 1, 1, 1, 50 + t, t, 1700000000);
        app->shell()->achievements.progress[5] = 40.0f;
        app->shell()->achievements.changed = true;
        app->settingsStore().setInt("spg", 3);
        for (int i = 0; i < 3; ++i)
            app->frame();
    }

    std::string dir;
    std::string err;
    QuietPlatform platform;
    std::unique_ptr<App> app;
    filetest::HookedFiles hooks;
};

// What can stand under a file's name besides the file.
enum class Odd { CutShort, Folder, Fifo, LinkToDevZero, TenMegabytes, Content };

const char* oddName(Odd o) {
    switch (o) {
    case Odd::CutShort:
        return "cut short";
    case Odd::Folder:
        return "a folder";
    case Odd::Fifo:
        return "a FIFO";
    case Odd::LinkToDevZero:
        return "a link to /dev/zero";
    case Odd::TenMegabytes:
        return "10 MB";
    case Odd::Content:
        return "damaged content";
    }
    return "?";
}

// Puts the odd thing under path; returns a description of it to compare later.
std::string plant(Odd o, const fs::path& path, const std::string& bytes) {
    switch (o) {
    case Odd::Folder:
        fs::create_directories(path / "inside");
        return "folder";
    case Odd::Fifo:
        EXPECT_EQ(mkfifo(path.c_str(), 0644), 0);
        return "fifo";
    case Odd::LinkToDevZero:
        fs::create_symlink("/dev/zero", path);
        return "link";
    case Odd::TenMegabytes:
        std::ofstream(path, std::ios::binary).seekp((10 << 20) - 1) << 'x';
        return "10 MB";
    case Odd::CutShort:
    case Odd::Content:
        std::ofstream(path, std::ios::binary) << bytes;
        return bytes;
    }
    return {};
}

// What stands under path now, in plant's terms.
std::string found(const fs::path& path) {
    const fs::file_status s = fs::symlink_status(path);
    if (fs::is_symlink(s))
        return fs::read_symlink(path) == "/dev/zero" ? "link" : "other link";
    if (fs::is_directory(s))
        return fs::exists(path / "inside") ? "folder" : "other folder";
    if (fs::is_fifo(s))
        return "fifo";
    if (fs::is_regular_file(s) && fs::file_size(path) == (10u << 20))
        return "10 MB";
    if (fs::is_regular_file(s))
        return readAll(path);
    return "nothing";
}

} // namespace

// Every file of the folder, with every odd thing in its place: the game starts (nothing blocks
// on a FIFO or reads an endless device), the thing is kept whole as <name>.damaged, the player
// is told once, and a game over with every file written afterwards leaves it untouched.
TEST_F(AppFiles, DamagedFilesAreSetAsideAtStartAndNeverWrittenOver) {
    struct File {
        const char* name;
        PrefFile file;
        std::string cutShort;  // the file's own bytes cut short
        const char* damagedLine; // standard error at start; "" for none
    } files[] = {
        {"save", PrefFile::SavedGame, sample("save").substr(0, 300), "damaged save: there is no game to resume\n"},
        {"cla", PrefFile::Classes, sample("cla").substr(0, 100), "damaged cla: the classes start at their defaults\n"},
        {"ach", PrefFile::Achievements, sample("ach").substr(0, 389), "damaged ach: the achievements start empty\n"},
        {"scea", PrefFile::ScoresEasy, sample("scha").substr(0, 40), "damaged scea: the table starts empty\n"},
        {"scno", PrefFile::ScoresNormal, sample("scha").substr(0, 40), "damaged scno: the table starts empty\n"},
        {"scha", PrefFile::ScoresHard, sample("scha").substr(0, 40), "damaged scha: the table starts empty\n"},
        {"schr", PrefFile::ScoresHarder, sample("scha").substr(0, 40), "damaged schr: the table starts empty\n"},
        {"scds", PrefFile::ScoresRudazadIreroz, sample("scha").substr(0, 40),
         "damaged scds: the table starts empty\n"},
        {"scph", PrefFile::ScoresRizeredEded, sample("scha").substr(0, 40), "damaged scph: the table starts empty\n"},
        {"scores2", PrefFile::OlderScores, sample("scores2").substr(0, 30),
         "damaged scores2: the older scores are not taken over\n"},
        {"settings.ini", PrefFile::Settings, "", ""}, // a settings file cut short is read as far as it goes
    };
    for (const File& f : files) {
        for (Odd o : {Odd::CutShort, Odd::Folder, Odd::Fifo, Odd::LinkToDevZero, Odd::TenMegabytes}) {
            if (o == Odd::CutShort && f.file == PrefFile::Settings)
                continue; // below
            SCOPED_TRACE(std::string(f.name) + ", " + oddName(o));
            const std::string planted = plant(o, at(f.name), f.cutShort);
            Game& g = start();
            app->frame(); // the settings are set aside at their first write
            EXPECT_EQ(err, f.damagedLine);
            EXPECT_EQ(found(at(std::string(f.name) + ".damaged")), planted) << "kept whole";
            EXPECT_EQ(timesTold(prefFileInfo(f.file).setAside), 1);
            EXPECT_TRUE(bannerHolds(prefFileInfo(f.file).setAside)) << "the player sees it";
            EXPECT_EQ(g.turn, 0);
            EXPECT_FALSE(app->shell()->scoreTables.hasGames());
            EXPECT_EQ(app->shell()->achievements.unlockedCount(), 0);
            writeEverything(g);
            EXPECT_EQ(found(at(std::string(f.name) + ".damaged")), planted) << "not written over";
            if (f.file != PrefFile::SavedGame && f.file != PrefFile::OlderScores) {
                EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(at(f.name)))) << "the game's own file";
            }
            EXPECT_EQ(timesTold(prefFileInfo(f.file).setAside), 1) << "told once";
            EXPECT_EQ(timesTold(prefFileInfo(f.file).cannotWrite), 0);
            app.reset();
            fs::remove_all(dir);
            fs::create_directory(dir);
        }
    }

    // Files whose content the readers reject are set aside the same way.
    std::string badCla = sample("cla");
    badCla[1] = 9; // not ten classes
    std::string wrongVersionAch = sample("ach");
    wrongVersionAch[3] = 2;
    const struct {
        const char* name;
        PrefFile file;
        std::string bytes;
    } content[] = {
        {"save", PrefFile::SavedGame, std::string("\xff\x03\xff", 3)},
        {"ach", PrefFile::Achievements, wrongVersionAch},
        {"cla", PrefFile::Classes, badCla},
        {"scno", PrefFile::ScoresNormal, std::string("\x0b\xff", 2)},
        {"scores2", PrefFile::OlderScores, std::string("\x01\x00\x05", 3)},
    };
    for (const auto& c : content) {
        SCOPED_TRACE(std::string(c.name) + ", damaged content");
        put(c.name, c.bytes);
        Game& g = start();
        EXPECT_NE(err.find(std::string("damaged ") + c.name), std::string::npos) << err;
        EXPECT_TRUE(g.classBuffer.empty() || c.file != PrefFile::Classes) << "not handed to the game";
        EXPECT_TRUE(g.saveBuffer.empty());
        writeEverything(g);
        EXPECT_EQ(readAll(at(std::string(c.name) + ".damaged")), c.bytes);
        EXPECT_EQ(timesTold(prefFileInfo(c.file).setAside), 1);
        app.reset();
        fs::remove_all(dir);
        fs::create_directory(dir);
    }
}

// A file that can not be read (mode 000 for a user who is not root) is kept whole as
// <name>.damaged, whatever good data it holds, and nothing is written over it.
TEST_F(AppFiles, UnreadableFilesAreSetAsideToo) {
    if (geteuid() == 0)
        GTEST_SKIP() << "running as root, which reads a file of mode 000; the folder, FIFO and link rows of "
                        "DamagedFilesAreSetAsideAtStartAndNeverWrittenOver cover files that can not be read";
    const struct {
        const char* name;
        PrefFile file;
        std::string bytes;       // a sound file: unreadable is all that is wrong with it
        const char* damagedLine; // standard error at start; "" for none
    } files[] = {
        {"save", PrefFile::SavedGame, sample("save"), "damaged save: there is no game to resume\n"},
        {"cla", PrefFile::Classes, sample("cla"), "damaged cla: the classes start at their defaults\n"},
        {"ach", PrefFile::Achievements, sample("ach"), "damaged ach: the achievements start empty\n"},
        {"scea", PrefFile::ScoresEasy, sample("scha"), "damaged scea: the table starts empty\n"},
        {"scph", PrefFile::ScoresRizeredEded, sample("scha"), "damaged scph: the table starts empty\n"},
        {"scores2", PrefFile::OlderScores, sample("scores2"),
         "damaged scores2: the older scores are not taken over\n"},
        {"settings.ini", PrefFile::Settings, "diff=3\nname=Ola\n", ""},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        put(f.name, f.bytes);
        fs::permissions(at(f.name), fs::perms::none);
        Game& g = start();
        app->frame(); // the settings are set aside at their first write
        EXPECT_EQ(err, f.damagedLine);
        EXPECT_TRUE(fs::exists(at(std::string(f.name) + ".damaged")));
        EXPECT_EQ(timesTold(prefFileInfo(f.file).setAside), 1);
        writeEverything(g);
        fs::permissions(at(std::string(f.name) + ".damaged"), fs::perms::owner_read);
        EXPECT_EQ(readAll(at(std::string(f.name) + ".damaged")), f.bytes) << "what it held is still there";
        app.reset();
        fs::remove_all(dir);
        fs::create_directory(dir);
    }
}

// A damaged file that can not be moved aside (a folder is in the way of its ".damaged" name)
// stays where it is and is never written over; once the way is clear, writes go on.
TEST_F(AppFiles, AFileThatCannotBeSetAsideIsNeverWrittenOver) {
    const std::string damaged = sample("cla").substr(0, 100);
    put("cla", damaged);
    fs::create_directories(at("cla.damaged/occupied"));
    Game& g = start();
    EXPECT_EQ(timesTold(prefFileInfo(PrefFile::Classes).setAside), 0) << "nothing was set aside";
    writeEverything(g);
    EXPECT_EQ(readAll(at("cla")), damaged) << "not written over";
    EXPECT_EQ(timesTold(prefFileInfo(PrefFile::Classes).cannotWrite), 1);

    fs::remove_all(at("cla.damaged"));
    hooks.advance(5000);
    app->frame();
    EXPECT_EQ(readAll(at("cla.damaged")), damaged);
    EXPECT_EQ(readAll(at("cla")).size(), 472u) << "the game's class data";
    EXPECT_EQ(timesTold(prefFileInfo(PrefFile::Classes).setAside), 1);
}

// Settings that can not be used as they stand are kept as settings.ini.damaged before the
// first rewrite; an oversized file keeps what its complete lines say.
TEST_F(AppFiles, UnusableSettingsAreKeptBeforeTheFirstRewrite) {
    std::string big = "diff=3\r\nname=Ola\r\n# mine\r\nname=" + std::string(3 << 20, 'n') + "\r\nvolume=7\r\n";
    put("settings.ini", big);
    Game& g = start();
    EXPECT_EQ(g.settings.difficulty, 3);
    EXPECT_STREQ(g.settings.playerName, "Ola");
    EXPECT_EQ(g.settings.volume, 100) << "a key after the limit is not read";
    EXPECT_EQ(timesTold(prefFileInfo(PrefFile::Settings).setAside), 1);
    app->frame();
    EXPECT_EQ(readAll(at("settings.ini.damaged")), big) << "the whole file, kept";
    // The comment stood before the line that was cut off: it stays, after the last entry.
    EXPECT_EQ(readAll(at("settings.ini")), "ccla=0\ndiff=3\nname=Ola\n# mine\n");

    // Cut short: what is there is read; nothing is set aside.
    fs::remove(at("settings.ini.damaged"));
    put("settings.ini", "diff=2\nvolu");
    Game& again = start();
    EXPECT_EQ(again.settings.difficulty, 2);
    app->frame();
    EXPECT_FALSE(fs::exists(at("settings.ini.damaged")));
    EXPECT_EQ(timesTold(prefFileInfo(PrefFile::Settings).setAside), 0);
}

// No preferences folder: the game plays without reading or writing anything, never in the
// current directory, and says so once.
TEST_F(AppFiles, WithoutAPreferencesFolderNothingIsWrittenAnywhere) {
    const fs::path cwd = fs::current_path();
    fs::current_path(dir);
    Game& g = start("");
    for (int i = 0; i < 5; ++i)
        app->frame();
    g.turn = 4;
    g.writeSavedGame();
    writeEverything(g);
    hooks.advance(60000);
    app->frame();
    app.reset();
    fs::current_path(cwd);
    EXPECT_TRUE(fs::is_empty(dir)) << "nothing in the current directory";
    start();
    EXPECT_EQ(timesTold(kNoPrefFolderText), 0) << "a folder: nothing to say";
    start("");
    EXPECT_EQ(timesTold(kNoPrefFolderText), 1);
}

// Moving "scores2" into the six tables, interrupted at each of its steps (the marker, the six
// tables, the rename, the marker's removal) by a kill or a full disk: the move completes (at the
// next start, or after the hold-back in the same run) and every record is there.
TEST_F(AppFiles, OlderScoresMoveIsAllOrNothing) {
    const std::string older = sample("scores2");
    // The tables a clean move makes.
    put("scores2", older);
    start();
    app->frame();
    std::string clean[kScoreTableCount];
    for (int t = 0; t < kScoreTableCount; ++t)
        clean[t] = readAll(at(kScoreTableFileNames[t]));
    EXPECT_EQ(readAll(at("scores2.moved")), older);
    EXPECT_FALSE(fs::exists(at("scores2")));
    EXPECT_FALSE(fs::exists(at("scores2.moving")));

    const char* steps[] = {"marker", "scea", "scno", "scha", "schr", "scds", "scph", "rename", "marker removed"};
    for (int step = 1; step <= 9; ++step)
        for (bool kill : {true, false}) {
            SCOPED_TRACE(std::string(steps[step - 1]) + (kill ? ", killed" : ", disk full"));
            app.reset();
            fs::remove_all(dir);
            fs::create_directory(dir);
            put("scores2", older);
            start();
            // A kill: nothing after the step happens. A full disk: that one write fails.
            fileio::hooks::failOperations(step - 1, kill ? -1 : 1, ENOSPC);
            app->frame();
            fileio::hooks::clearFailures();
            if (kill) {
                app.reset(); // what the kill left, read by the next start
                start();
            } else {
                // The same run moves again once the hold-back has passed.
                EXPECT_EQ(timesTold(prefFileInfo(PrefFile::OlderScores).cannotWrite), step == 9 ? 0 : 1)
                    << "the move is done once scores2 is renamed";
                hooks.advance(5000);
            }
            app->frame();
            for (int t = 0; t < kScoreTableCount; ++t)
                EXPECT_EQ(readAll(at(kScoreTableFileNames[t])), clean[t]) << kScoreTableFileNames[t];
            EXPECT_EQ(readAll(at("scores2.moved")), older);
            EXPECT_FALSE(fs::exists(at("scores2")));
            // A marker the last step could not remove goes at the next start.
            start();
            app->frame();
            EXPECT_FALSE(fs::exists(at("scores2.moving")));
            for (int t = 0; t < kScoreTableCount; ++t)
                EXPECT_EQ(readAll(at(kScoreTableFileNames[t])), clean[t]) << kScoreTableFileNames[t];
        }

    // A game recorded while the disk was full, written by a retry that was then killed, is kept
    // when the next start makes the tables again from "scores2".
    app.reset();
    fs::remove_all(dir);
    fs::create_directory(dir);
    put("scores2", older);
    start();
    fileio::hooks::failOperations(1, 1, ENOSPC); // the first table
    app->frame();
    app->shell()->scoreTables.record("Late", 9, 9, 9, 9, 99999, kTableEasy, 1700000500);
    hooks.advance(5000);
    fileio::hooks::failOperations(2, -1, ENOSPC); // the marker and scea, then the kill
    app->frame();
    fileio::hooks::clearFailures();
    start();
    app->frame();
    EXPECT_STREQ(app->shell()->scoreTables.tables[kTableEasy].records[0].name, "Late");
    EXPECT_FALSE(fs::exists(at("scores2")));
    EXPECT_NE(readAll(at("scea")).find("Late"), std::string::npos);
}

// A file that can not be written: the player hears of it once, the game tries again only when
// the content changes or after 5 s (not every frame), and writes resume when space returns.
TEST_F(AppFiles, FailedWritesBackOffAreToldOnceAndRecover) {
    Game& g = start();
    app->frame();
    // The settings: a target that can not be replaced, so each attempt writes and flushes the
    // temporary file first. Ten seconds of frames at 60 per second.
    fileio::hooks::failOperations(0, -1, EPERM, true);
    app->settingsStore().setInt("spg", 4);
    const long fsyncsBefore = fileio::counters().fsyncs;
    for (int frame = 0; frame < 600; ++frame) {
        app->frame();
        hooks.advance(1000 / 60);
    }
    const long fsyncs = fileio::counters().fsyncs - fsyncsBefore;
    RecordProperty("fsyncs_in_10_s_with_a_failing_write", static_cast<int>(fsyncs));
    EXPECT_LE(fsyncs, 3) << "one attempt at once, then one every 5 s";
    EXPECT_GE(fsyncs, 2);
    EXPECT_EQ(timesTold(prefFileInfo(PrefFile::Settings).cannotWrite), 1);
    EXPECT_TRUE(app->settingsStore().isDirty());
    // A host that draws nothing while the picture stands still still wakes for the next try.
    EXPECT_LE(app->secondsUntilChange(), 5.0);

    // The saved game on a full disk: every end of turn tries (its content changed), the player
    // is told once, and the first write after space returns stores the latest turn.
    fileio::hooks::failOperations(0, -1, ENOSPC);
    for (int turn = 1; turn <= 5; ++turn) {
        g.turn = turn;
        g.writeSavedGame();
        app->frame();
    }
    EXPECT_FALSE(fs::exists(at("save")));
    EXPECT_EQ(timesTold(prefFileInfo(PrefFile::SavedGame).cannotWrite), 1);
    fileio::hooks::clearFailures();
    app->frame();
    EXPECT_FALSE(fs::exists(at("save"))) << "held back: nothing changed and 5 s have not passed";
    hooks.advance(5000);
    app->frame();
    ASSERT_TRUE(fs::exists(at("save")));
    EXPECT_NE(readAll(at("settings.ini")).find("spg=4\n"), std::string::npos);
    app.reset();
    Game& resumed = start();
    EXPECT_EQ(resumed.turn, 5);
    // A later failure is told again.
    fileio::hooks::failOperations(0, -1, ENOSPC);
    resumed.writeSavedGame();
    app->frame();
    EXPECT_EQ(timesTold(prefFileInfo(PrefFile::SavedGame).cannotWrite), 1);
}

// Counters at the int limit stay there, and the files written with them are read back.
TEST_F(AppFiles, CountersAtTheLimitAreWrittenAndReadBack) {
    Game& g = start();
    g.gameKills = INT_MAX;
    g.turn = INT_MAX;
    g.runEndTurnStep(attackrules::EndTurnStep::AdvanceTurn);
    EXPECT_EQ(g.turn, INT_MAX);
    g.writeSavedGame();
    app->frame();
    Game& resumed = start();
    EXPECT_EQ(err, "") << "the saved game is accepted";
    EXPECT_EQ(resumed.turn, INT_MAX);
    EXPECT_EQ(resumed.gameKills, INT_MAX);
    resumed.classes[0].gamesPlayed = INT_MAX;
    resumed.classes[0].enemiesKilled = INT_MAX - 1;
    resumed.player.health = 0;
    ASSERT_TRUE(resumed.checkDeath());
    app->frame();
    Game& next = start();
    EXPECT_EQ(err, "") << "the class data is accepted";
    EXPECT_EQ(next.classes[0].gamesPlayed, INT_MAX);
    EXPECT_EQ(next.classes[0].enemiesKilled, INT_MAX);
}

// Temporary files a killed writer left are removed at start; a link planted under a temporary
// name is removed, not written through.
TEST_F(AppFiles, StaleTemporaryFilesAreRemovedAtStart) {
    put("victim", "keep");
    fs::create_symlink(at("victim"), at("settings.ini.tmp"));
    put("save.4242-7.tmp", "half a save");
    put("cla.tmp", "half");
    put("notes.tmp", "not ours");
    start();
    app->frame();
    EXPECT_FALSE(fs::exists(fs::symlink_status(at("settings.ini.tmp"))));
    EXPECT_FALSE(fs::exists(at("save.4242-7.tmp")));
    EXPECT_FALSE(fs::exists(at("cla.tmp")));
    EXPECT_EQ(readAll(at("notes.tmp")), "not ours");
    EXPECT_EQ(readAll(at("victim")), "keep");
    EXPECT_EQ(readAll(at("settings.ini")), "ccla=0\n");
}
