// murkholt-sim as a program: the same arguments print the same games, and a mistyped
// argument is refused before any game is played.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "FileTestUtil.h"

namespace {

const std::string kSim = std::string(MURKHOLT_BINARY_DIR) + "/murkholt-sim";

struct SimRun {
    int exitCode = -1;
    std::string output;
};

class SimTool : public filetest::ProgramTest {
  protected:
    SimRun runSim(const std::string& args) {
        SimRun r;
        r.exitCode = run(kSim, args, r.output);
        return r;
    }
};

// The output without its timing line, which is the only part allowed to differ.
std::string withoutTiming(const std::string& text) {
    std::istringstream in(text);
    std::string line, kept;
    while (std::getline(in, line))
        if (line.rfind("timing ", 0) != 0)
            kept += line + "\n";
    return kept;
}

TEST_F(SimTool, SameArgumentsPrintTheSameGames) {
    for (const char* args :
         {"--seed 1 --games 4", "--seed 9 --games 2 --mode 1 --difficulty 3 --max-turns 60"}) {
        const SimRun first = runSim(args);
        const SimRun second = runSim(args);
        ASSERT_EQ(first.exitCode, 0) << args << "\n" << first.output;
        EXPECT_EQ(second.exitCode, 0) << args;
        EXPECT_NE(first.output.find("summary games"), std::string::npos) << first.output;
        EXPECT_NE(first.output.find("timing "), std::string::npos) << first.output;
        EXPECT_EQ(withoutTiming(first.output), withoutTiming(second.output)) << args;
    }
}

// Only the per-game lines.
std::string gameLines(const std::string& text) {
    std::istringstream in(text);
    std::string line, kept;
    while (std::getline(in, line))
        if (line.rfind("game ", 0) == 0)
            kept += line + "\n";
    return kept;
}

// The save check restarts a second copy of each game from its saved game after every turn; it
// passes, and the games it reports are the ones a plain run plays.
TEST_F(SimTool, CheckSavesPassesAndReportsThePlainGames) {
    for (const char* args : {"--seed 1 --games 2 --max-turns 50", "--seed 4 --games 1 --mode 0",
                             "--seed 2 --games 1 --mode 1 --max-turns 60"}) {
        SCOPED_TRACE(args);
        const SimRun plain = runSim(args);
        const SimRun checked = runSim(std::string(args) + " --check-saves");
        ASSERT_EQ(plain.exitCode, 0) << plain.output;
        ASSERT_EQ(checked.exitCode, 0) << checked.output;
        EXPECT_FALSE(gameLines(plain.output).empty());
        EXPECT_EQ(gameLines(checked.output), gameLines(plain.output));
        long long resumes = -1;
        const size_t at = checked.output.find("event 7 saved-game resume count=");
        ASSERT_NE(at, std::string::npos) << checked.output;
        std::sscanf(checked.output.c_str() + at, "event 7 saved-game resume count=%lld", &resumes);
        EXPECT_GT(resumes, 10);
        EXPECT_EQ(plain.output.find("event 7"), std::string::npos) << "only the check counts resumes";
    }
}

// The bot's mean line is the mean of the per-game lines' turns and scores.
TEST_F(SimTool, BotMeanLineAveragesTheGames) {
    const SimRun r = runSim("--seed 3 --games 3 --max-turns 40");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::istringstream in(r.output);
    std::string line;
    long long turns = 0, score = 0;
    int games = 0;
    double meanTurns = -1.0, meanScore = -1.0;
    while (std::getline(in, line)) {
        int index = 0, gameTurns = 0;
        unsigned seed = 0;
        long long gameScore = 0;
        if (std::sscanf(line.c_str(), "game %d seed %u turns %d score %lld", &index, &seed, &gameTurns,
                        &gameScore) == 4) {
            turns += gameTurns;
            score += gameScore;
            ++games;
        }
        std::sscanf(line.c_str(), "bot mean turns=%lf score=%lf", &meanTurns, &meanScore);
    }
    ASSERT_EQ(games, 3);
    EXPECT_GT(score, 0);
    EXPECT_NEAR(meanTurns, static_cast<double>(turns) / 3.0, 0.001);
    EXPECT_NEAR(meanScore, static_cast<double>(score) / 3.0, 0.001);
}

TEST_F(SimTool, DifferentSeedsPlayDifferentGames) {
    const SimRun a = runSim("--seed 1 --games 1");
    const SimRun b = runSim("--seed 2 --games 1");
    ASSERT_EQ(a.exitCode, 0);
    ASSERT_EQ(b.exitCode, 0);
    EXPECT_NE(withoutTiming(a.output), withoutTiming(b.output));
}

// The coverage line of skill k: its cast and effect counts; false when the line is missing.
bool skillLine(const std::string& text, int k, long long& cast, long long& effect) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        int n = -1;
        char name[40] = {};
        if (std::sscanf(line.c_str(), "skill %d %39s cast=%lld effect=%lld", &n, name, &cast, &effect) == 4 &&
            n == k)
            return true;
    }
    return false;
}

// Forced skills are held from the start and cast by the bot; every skill has its coverage line, and a
// skill list that is not one to four distinct numbers 0..41 is refused.
TEST_F(SimTool, ForcedSkillsAreCastAndEverySkillHasItsLine) {
    const SimRun r = runSim("--seed 1 --games 2 --max-turns 40 --skills 3,11,26,28");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    for (int k = 0; k < 42; ++k) {
        long long cast = -1, effect = -1;
        ASSERT_TRUE(skillLine(r.output, k, cast, effect)) << "skill " << k << "\n" << r.output;
        EXPECT_LE(effect, cast) << "skill " << k;
        if (k == 3 || k == 11 || k == 26 || k == 28) {
            EXPECT_GT(cast, 0) << "held skill " << k;
            EXPECT_GT(effect, 0) << "held skill " << k;
        }
    }
    EXPECT_NE(r.output.find("skill 26 earthquake cast="), std::string::npos)
        << "names as one lower-case word";
    EXPECT_NE(r.output.find("skill 33 wish cast="), std::string::npos);

    // Under --skills all, game i holds skills 4i .. 4i+3: two games cast 0 .. 7.
    const SimRun all = runSim("--seed 1 --games 2 --max-turns 30 --skills all");
    ASSERT_EQ(all.exitCode, 0) << all.output;
    for (int k = 0; k < 8; ++k) {
        long long cast = -1, effect = -1;
        ASSERT_TRUE(skillLine(all.output, k, cast, effect)) << k;
        EXPECT_GT(cast, 0) << "skill " << k;
    }

    for (const char* list : {"42", "-1", "3,3", "1,2,3,4,5", "1,", ",1", "x", "1;2", ""}) {
        SCOPED_TRACE(list);
        const SimRun bad = runSim(std::string("--seed 1 --games 1 --skills \"") + list + "\"");
        EXPECT_EQ(bad.exitCode, 2);
        EXPECT_NE(bad.output.find("usage:"), std::string::npos);
        EXPECT_EQ(bad.output.find("game 0"), std::string::npos);
    }
}

TEST_F(SimTool, ModeNamesAndNumbersPlayTheSameGames) {
    const struct {
        const char* name;
        const char* number; // nullptr: Classic has only its name
    } modes[] = {{"classic", nullptr}, {"rudazad-ireroz", "0"}, {"rizered-eded", "1"}};
    std::string games[3];
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(modes[i].name);
        const std::string base = "--seed 3 --games 1 --max-turns 25 --mode ";
        const SimRun named = runSim(base + modes[i].name);
        ASSERT_EQ(named.exitCode, 0) << named.output;
        games[i] = gameLines(named.output);
        EXPECT_FALSE(games[i].empty());
        if (modes[i].number) {
            EXPECT_EQ(gameLines(runSim(base + modes[i].number).output), games[i]);
        }
    }
    EXPECT_NE(games[0], games[1]);
    EXPECT_NE(games[1], games[2]);
    EXPECT_EQ(gameLines(runSim("--seed 3 --games 1 --max-turns 25").output), games[0])
        << "Classic by default";

    const SimRun help = runSim("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("rudazad-ireroz or 0, rizered-eded or 1"), std::string::npos) << help.output;
}

TEST_F(SimTool, BadArgumentsAreRefusedWithUsage) {
    for (const char* args : {"--seed x --games 1", "--seed 1 --games -1", "--bogus",
                             "--seed 1 --games 1 --mode 5", "--seed 1 --games 1 --mode 2",
                             "--seed 1 --games 1 --mode Classic", "--seed 1 --games 1 --difficulty 4"}) {
        const SimRun r = runSim(args);
        EXPECT_EQ(r.exitCode, 2) << args;
        EXPECT_NE(r.output.find("usage:"), std::string::npos) << args;
        EXPECT_EQ(r.output.find("game 0"), std::string::npos) << args;
    }
}

} // namespace
