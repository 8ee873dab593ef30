// Runs the real game program without a display or sound card and checks what a user
// would see of a first start: a clean exit on SIGTERM and the first-run settings file.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/Version.h"

namespace fs = std::filesystem;

namespace {

const std::string kGame = MURKHOLT_BINARY_DIR "/murkholt";
const std::string kTiles = MURKHOLT_BINARY_DIR "/assets/textures/tiles.png";

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct RunResult {
    int exitCode = -1; // -1: did not exit normally
    std::string out;   // standard output
    std::string err;   // standard error and SDL's log
};

// Starts `program` with the arguments `args`, the given environment additions and
// XDG_DATA_HOME = dataHome, in the working folder `cwd` when one is given, its standard output
// and error going to outPath and errPath; returns its process id.
pid_t spawnGame(const std::string& program, const std::string& dataHome, const std::vector<std::string>& env,
                const std::vector<std::string>& args, const std::string& outPath, const std::string& errPath,
                const std::string& cwd = "") {
    pid_t pid = fork();
    if (pid == 0) {
        FILE* f = freopen(errPath.c_str(), "w", stderr);
        f = freopen(outPath.c_str(), "w", stdout);
        (void)f;
        if (!cwd.empty() && chdir(cwd.c_str()) != 0)
            _exit(126);
        setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        for (const std::string& kv : env)
            putenv(const_cast<char*>(kv.c_str()));
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    return pid;
}

// Starts `program` as spawnGame does. Once `ready` holds, sends SIGTERM (without `ready` the
// program must end by itself); then waits for the exit. The deadline only guards against a hang.
RunResult runGame(const std::string& program, const std::string& dataHome,
                  const std::vector<std::string>& env, const std::function<bool()>& ready,
                  const std::vector<std::string>& args = {}, const std::string& cwd = "") {
    RunResult run;
    std::string outPath = dataHome + "/stdout.txt";
    std::string errPath = dataHome + "/stderr.txt";
    pid_t pid = spawnGame(program, dataHome, env, args, outPath, errPath, cwd);
    if (pid < 0)
        return run;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int status = 0;
    bool exited = false;
    bool signalled = !ready;
    while (std::chrono::steady_clock::now() < deadline) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            exited = true;
            break;
        }
        if (!signalled && ready()) {
            // Let a few more frames run, then ask the program to end as a desktop would.
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            kill(pid, SIGTERM);
            signalled = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!exited) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    } else if (WIFEXITED(status)) {
        run.exitCode = WEXITSTATUS(status);
    }
    run.out = readAll(outPath);
    run.err = readAll(errPath);
    return run;
}

class E2E : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!fs::exists(kTiles))
            GTEST_SKIP() << "the generated assets are missing: build the 'assets' target";
        char tmpl[] = "/tmp/murkholt-e2e-XXXXXX";
        home = mkdtemp(tmpl);
        prefDir = home + "/Murkholt";
    }
    void TearDown() override {
        std::error_code ec;
        if (!home.empty())
            fs::remove_all(home, ec);
    }
    std::string home, prefDir;
};

} // namespace

std::function<bool()> fileHolds(const std::string& path, const std::string& part) {
    return [path, part] { return readAll(path).find(part) != std::string::npos; };
}

TEST_F(E2E, FirstRunWritesOnlyTheCurrentClassAndQuitsCleanlyOnSigterm) {
    RunResult run = runGame(kGame, home, {}, fileHolds(prefDir + "/settings.ini", "ccla"));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(readAll(prefDir + "/settings.ini"), "ccla=0\n") << run.err;
    EXPECT_NE(run.err.find("renderer: "), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(prefDir + "/settings.ini.tmp"));
}

TEST_F(E2E, RunsSilentWithoutAnAudioDevice) {
    RunResult run =
        runGame(kGame, home, {"SDL_AUDIODRIVER=nonexistent"}, fileHolds(prefDir + "/settings.ini", "ccla"));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("no audio: "), std::string::npos) << run.err;
    EXPECT_EQ(readAll(prefDir + "/settings.ini"), "ccla=0\n");
}

TEST_F(E2E, StoredSettingsAreKeptAndRewrittenInKeyOrder) {
    fs::create_directories(prefDir);
    std::ofstream(prefDir + "/settings.ini", std::ios::binary) << "zz=keep me\r\nvolume=30\r\n=x\r\n";
    RunResult run = runGame(kGame, home, {}, fileHolds(prefDir + "/settings.ini", "ccla"));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Entries in key order; the line that is not an entry is kept, after the last entry.
    EXPECT_EQ(readAll(prefDir + "/settings.ini"), "ccla=0\nvolume=30\nzz=keep me\n=x\n") << run.err;
}

// One copy of the game per preferences folder: a second one says so and ends with exit code 1
// without touching a file, while the first plays on.
TEST_F(E2E, ASecondCopyOnTheSameFolderEndsAndTheFirstPlaysOn) {
    const std::string firstErr = home + "/first.txt";
    pid_t first = spawnGame(kGame, home, {}, {}, home + "/first-out.txt", firstErr);
    ASSERT_GT(first, 0);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (readAll(prefDir + "/settings.ini").find("ccla") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The folder as the first copy left it, with a file the second must not touch.
    std::ofstream(prefDir + "/save", std::ios::binary) << "not a saved game";
    struct stat before;
    ASSERT_EQ(stat((prefDir + "/save").c_str(), &before), 0);
    const std::string settings = readAll(prefDir + "/settings.ini");

    RunResult second = runGame(kGame, home, {}, nullptr);
    EXPECT_EQ(second.exitCode, 1) << second.err;
    EXPECT_NE(second.err.find("Murkholt is already running."), std::string::npos) << second.err;
    struct stat after;
    ASSERT_EQ(stat((prefDir + "/save").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "not replaced";
    EXPECT_EQ(readAll(prefDir + "/save"), "not a saved game");
    EXPECT_FALSE(std::filesystem::exists(prefDir + "/save.damaged")) << "nothing was read or set aside";
    EXPECT_EQ(readAll(prefDir + "/settings.ini"), settings);

    int status = 0;
    EXPECT_EQ(waitpid(first, &status, WNOHANG), 0) << "the first copy still runs";
    kill(first, SIGTERM);
    waitpid(first, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << readAll(firstErr);
}

// No preferences folder can be made (the data folder is a plain file): the game runs and says
// so, and writes nothing into the folder it was started from.
TEST_F(E2E, WithoutAPreferencesFolderTheGameRunsAndWritesNothing) {
    const std::string blocked = home + "/data";
    std::ofstream(blocked) << "a file, not a folder";
    const std::string cwd = home + "/cwd";
    fs::create_directories(cwd);
    const std::string xdg = "XDG_DATA_HOME=" + blocked;
    RunResult run =
        runGame(kGame, home, {xdg}, fileHolds(home + "/stderr.txt", "nothing will be saved"), {}, cwd);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("cannot make the preferences folder: nothing will be saved\n"), std::string::npos)
        << run.err;
    EXPECT_TRUE(fs::is_empty(cwd)) << "nothing written where the game was started";
}


TEST_F(E2E, MissingAssetsEndTheProgramWithoutWritingSettings) {
    // A copy of the program in a folder without assets falls back to the installed
    // folder, which does not exist in the build tree.
    std::string copy = home + "/bin/murkholt";
    fs::create_directories(home + "/bin");
    fs::copy_file(kGame, copy);
    RunResult run = runGame(copy, home, {}, nullptr);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("cannot load texture"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Cannot load the game's files from "), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(prefDir + "/settings.ini"));
}

TEST_F(E2E, AnInstalledTreeMovedToAnotherPrefixFindsItsData) {
    // As a package lays the game out under /usr from a build configured for /usr/local: the
    // program in <prefix>/bin, its data in <prefix>/share/murkholt.
    const fs::path bin = home + "/usr/bin";
    const fs::path data = (bin / MURKHOLT_ASSETS_FROM_BINDIR).lexically_normal();
    fs::create_directories(bin);
    fs::create_directories(data.parent_path());
    fs::copy_file(kGame, bin / "murkholt");
    fs::create_directory_symlink(MURKHOLT_BINARY_DIR "/assets", data);
    RunResult run =
        runGame((bin / "murkholt").string(), home, {}, fileHolds(prefDir + "/settings.ini", "ccla"));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("Cannot load"), std::string::npos) << run.err;
    EXPECT_EQ(readAll(prefDir + "/settings.ini"), "ccla=0\n") << run.err;
}

TEST_F(E2E, NoVideoDriverEndsWithExitCodeOne) {
    RunResult run = runGame(kGame, home, {"SDL_VIDEODRIVER=nonexistent"}, nullptr);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("Cannot initialise SDL.\n"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(prefDir + "/settings.ini"));
}

TEST_F(E2E, HelpVersionAndUsageErrorsAnswerWithoutADisplay) {
    // No display and a video driver that does not exist: any attempt to start SDL would end
    // with "Cannot initialise SDL." and exit code 1.
    const std::vector<std::string> noDisplay = {"SDL_VIDEODRIVER=nonexistent",
                                                "DISPLAY=", "WAYLAND_DISPLAY="};
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string outStart; // the start of standard output
        std::string errStart; // the start of standard error
    } cases[] = {
        {{"--help"}, 0, "Usage: murkholt ", ""},
        {{"-h", "--bogus"}, 0, "Usage: murkholt ", ""},
        {{"--version"}, 0, std::string("Murkholt ") + kGameVersion + "\n", ""},
        {{"--bogus"}, 2, "", "murkholt: unknown option '--bogus'\nUsage: murkholt "},
        {{"--windowed", "extra"}, 2, "", "murkholt: unexpected argument 'extra'\nUsage: murkholt "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        RunResult run = runGame(kGame, home, noDisplay, nullptr, c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_EQ(run.out.rfind(c.outStart, 0), 0u) << run.out;
        EXPECT_EQ(run.err.rfind(c.errStart, 0), 0u) << run.err;
        if (c.outStart.empty()) {
            EXPECT_EQ(run.out, "");
        }
        if (c.errStart.empty()) {
            EXPECT_EQ(run.err, "");
        }
        EXPECT_FALSE(fs::exists(prefDir)) << "nothing is written";
    }
}
