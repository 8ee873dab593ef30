// The saved game through App across restarts: a game written by one App is resumed by the next
// one over the same preferences folder; an ended game leaves no saved game; a damaged saved
// game starts a new game and is kept aside as save.damaged.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/App.h"
#include "app/Shell.h"
#include "app/FileIO.h"
#include "game/Game.h"
#include "game/SavedGame.h"
#include "headless/StateHash.h"
#include "host/Platform.h"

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

class AppSavedGame : public ::testing::Test {
  protected:
    void SetUp() override {
        char tmpl[] = "/tmp/murkholt-resume-XXXXXX";
        dir = mkdtemp(tmpl);
    }
    void TearDown() override {
        app.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // A program start over the same preferences folder (the previous App ends first).
    Game& restart() {
        app.reset();
        AppConfig c;
        c.assetDir = "/assets";
        c.prefDir = dir;
        c.hasMouse = true;
        c.desktopWindow = true;
        app = std::make_unique<App>(&platform, c);
        EXPECT_TRUE(app->init(540, 960));
        return *app->game();
    }
    std::string path(const char* name) const { return fileio::joinPath(dir, name); }
    std::string readPref(const char* name) const {
        std::ifstream in(path(name), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    static uint64_t tileHash(const Tile& t) {
        StateHasher h;
        hashTile(h, t);
        return h.h;
    }
    static uint64_t playerHash(const Player& p) {
        StateHasher h;
        hashPlayer(h, p);
        return h.h;
    }

    std::string dir;
    QuietPlatform platform;
    std::unique_ptr<App> app;
};

} // namespace

TEST_F(AppSavedGame, AGameResumesAfterARestart) {
    Game& first = restart();
    EXPECT_FALSE(fs::exists(path("save"))) << "a first run has nothing to resume";
    EXPECT_EQ(first.turn, 0);
    // A game some turns in: the end of the turn hands its state to App.
    first.turn = 23;
    first.player.health = 17;
    first.player.goldBar = 45;
    first.board.tileAt(3, 4).setFrozen(true);
    first.specialCountdown = 8;
    first.settings.difficulty = DifficultyHard;
    std::strcpy(first.settings.playerName, "Ilse");
    first.writeSavedGame();
    const uint64_t state = rulesStateHash(first);
    uint64_t cells[Game::kCells];
    for (int i = 0; i < Game::kCells; ++i)
        cells[i] = tileHash(first.board.tileAt(i % 6, i / 6));
    const uint64_t player = playerHash(first.player);
    app->frame();
    ASSERT_TRUE(fs::exists(path("save")));
    const std::string written = readPref("save");

    Game& second = restart();
    for (int i = 0; i < Game::kCells; ++i)
        EXPECT_EQ(tileHash(second.board.tileAt(i % 6, i / 6)), cells[i]) << "cell " << i;
    EXPECT_EQ(playerHash(second.player), player);
    EXPECT_EQ(rulesStateHash(second), state) << "board, player, counters and streams 1..5";
    EXPECT_EQ(second.turn, 23);
    EXPECT_EQ(second.settings.difficulty, DifficultyHard);
    EXPECT_STREQ(second.settings.playerName, "Ilse");
    EXPECT_TRUE(second.board.tileAt(3, 4).frozen);
    EXPECT_FALSE(second.gameOver);
    // Resuming writes nothing back: the file is the one the first run wrote.
    app->frame();
    EXPECT_EQ(readPref("save"), written);

    // The third run resumes the same game again.
    Game& third = restart();
    EXPECT_EQ(rulesStateHash(third), state);
}

TEST_F(AppSavedGame, AnEndedGameLeavesNoSavedGame) {
    Game& g = restart();
    g.turn = 5;
    g.gameKills = 3;
    g.writeSavedGame();
    app->frame();
    ASSERT_TRUE(fs::exists(path("save")));

    g.player.health = 0;
    ASSERT_TRUE(g.checkDeath());
    app->frame();
    EXPECT_FALSE(fs::exists(path("save"))) << "game over removes the saved game";
    EXPECT_EQ(readPref("cla").size(), 472u) << "the class statistics are stored";

    Game& next = restart();
    EXPECT_EQ(next.turn, 0) << "nothing to resume: a new game";
    EXPECT_FALSE(next.gameOver);
    EXPECT_EQ(next.classes[0].gamesPlayed, 1);
    EXPECT_EQ(next.classes[0].enemiesKilled, 3);
}

TEST_F(AppSavedGame, ADamagedSavedGameStartsANewGameAndIsKeptAside) {
    // A saved game whose skill count is above four: rejected whole.
    Game& writer = restart();
    writer.turn = 40;
    writer.writeSavedGame();
    std::string damaged(reinterpret_cast<const char*>(writer.saveBuffer.data()), writer.saveBuffer.length());
    app.reset();
    SavedGameRecord rec;
    {
        ByteBuffer b(2048);
        b.pushBytes(reinterpret_cast<const uint8_t*>(damaged.data()), static_cast<int>(damaged.size()));
        ASSERT_TRUE(readSavedGame(b, rec));
    }
    // The skill count sits right after the five item records, which end where the name and the
    // fixed tail begin: name (1 byte, empty) + 5 streams + help word + difficulty = 26 bytes.
    const size_t skillCountAt = damaged.size() - 26 - 4 * static_cast<size_t>(rec.skillCount) - 1;
    ASSERT_EQ(static_cast<unsigned char>(damaged[skillCountAt]), rec.skillCount);
    damaged[skillCountAt] = 9;
    std::ofstream(path("save"), std::ios::binary) << damaged;

    testing::internal::CaptureStderr();
    Game& g = restart();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "damaged save: there is no game to resume\n");
    EXPECT_EQ(g.turn, 0) << "a new game instead";
    EXPECT_FALSE(g.gameOver);
    EXPECT_FALSE(fs::exists(path("save")));
    EXPECT_EQ(readPref("save.damaged"), damaged) << "kept whole beside the new game";

    // The new game's first end of turn writes a sound saved game; the damaged one stays aside.
    g.turn = 1;
    g.writeSavedGame();
    app->frame();
    const std::string own = readPref("save");
    EXPECT_EQ(readPref("save.damaged"), damaged);
    ByteBuffer b(2048);
    b.pushBytes(reinterpret_cast<const uint8_t*>(own.data()), static_cast<int>(own.size()));
    ASSERT_TRUE(readSavedGame(b, rec));
    EXPECT_EQ(rec.turn, 1);
}
