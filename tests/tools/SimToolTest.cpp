// murkholt-sim as a program: the same arguments print the same games, a mistyped argument is
// refused before any game is played, and the coverage lines add up.
#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "FileTestUtil.h"
#include "game/AchievementIds.h"
#include "game/Types.h"
#include "meta/AchievementState.h"

namespace {

// MURKHOLT_BINARY_DIR comes from the build and points at the folder holding the built tools.
const std::string kSim = std::string(MURKHOLT_BINARY_DIR) + "/murkholt-sim";

struct SimRun {
    int exitCode = -1;
    std::string output;
};

class SimTool : public filetest::ProgramTest {
  protected:
    // Bundles the exit code that run returns with the output it fills, so each test keeps both
    // from one call.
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
    // rfind at position 0 tests the prefix, and only lines starting with "timing " are removed.
    // Each kept line gets its newline back, so text without a final newline still compares equal.
    while (std::getline(in, line))
        if (line.rfind("timing ", 0) != 0)
            kept += line + "\n";
    return kept;
}

// Each argument set is run twice. Both runs must succeed and print a summary and a timing line,
// and the two must match once timing is removed. The second set also fixes the mode, difficulty
// and turn limit.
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
    // Keeps only lines starting with "game ", so the save check's extra event line does not affect
    // the comparison.
    while (std::getline(in, line))
        if (line.rfind("game ", 0) == 0)
            kept += line + "\n";
    return kept;
}

// The save check restarts a second copy of each game from its saved game after every turn; it
// passes, and the games it reports are the ones a plain run plays.
TEST_F(SimTool, CheckSavesPassesAndReportsThePlainGames) {
    // For each set, the plain run and the --check-saves run must print the same game lines. Only
    // the checked run reports an "event 7" resume count, and that count is above 10.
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
        // Reading starts where the prefix was found. If the number cannot be read, resumes stays
        // at -1 and the next check fails.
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
        // A game line counts only when all four fields are read. Other lines add nothing to the
        // sums.
        if (std::sscanf(line.c_str(), "game %d seed %u turns %d score %lld", &index, &seed, &gameTurns,
                        &gameScore) == 4) {
            turns += gameTurns;
            score += gameScore;
            ++games;
        }
        // Tried on every line, but only the "bot mean" line writes the means; elsewhere they stay
        // -1. For example, turns of 20, 30 and 31 must give a mean of 27.0.
        std::sscanf(line.c_str(), "bot mean turns=%lf score=%lf", &meanTurns, &meanScore);
    }
    ASSERT_EQ(games, 3);
    EXPECT_GT(score, 0);
    EXPECT_NEAR(meanTurns, static_cast<double>(turns) / 3.0, 0.001);
    EXPECT_NEAR(meanScore, static_cast<double>(score) / 3.0, 0.001);
}

TEST_F(SimTool, DifferentSeedsPlayDifferentGames) {
    // Only the seed differs, so any difference in the output comes from the games played.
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
        // cast and effect are overwritten by every skill line that parses, so they hold skill k's
        // counts only when true is returned. %39s reads the name as one word into the 40-byte
        // buffer.
        if (std::sscanf(line.c_str(), "skill %d %39s cast=%lld effect=%lld", &n, name, &cast, &effect) == 4 &&
            n == k)
            return true;
    }
    return false;
}

// Forced skills are held from the start and cast by the bot; every skill has its coverage line, and a
// skill list that is not one to four distinct numbers 0..41 is refused.
TEST_F(SimTool, ForcedSkillsAreCastAndEverySkillHasItsLine) {
    // Four skills are forced. Each of them must be cast and have an effect, and every skill 0..41
    // must have a line whose effect count is not above its cast count.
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
    // Game 0 holds skills 0..3 and game 1 holds 4..7, so each of 0..7 must have been cast.
    for (int k = 0; k < 8; ++k) {
        long long cast = -1, effect = -1;
        ASSERT_TRUE(skillLine(all.output, k, cast, effect)) << k;
        EXPECT_GT(cast, 0) << "skill " << k;
    }

    // Refused lists: a number out of range, a repeat, five entries, an empty entry at either end,
    // a non-number, the wrong separator, and an empty list.
    for (const char* list : {"42", "-1", "3,3", "1,2,3,4,5", "1,", ",1", "x", "1;2", ""}) {
        SCOPED_TRACE(list);
        const SimRun bad = runSim(std::string("--seed 1 --games 1 --skills \"") + list + "\"");
        EXPECT_EQ(bad.exitCode, 2);
        EXPECT_NE(bad.output.find("usage:"), std::string::npos);
        // No "game 0" line shows the list was refused before any game started.
        EXPECT_EQ(bad.output.find("game 0"), std::string::npos);
    }
}

// The counts of the class, race, perk and flaw lines, by "kind number" ("perk 3"), and the trophy line.
struct ClassLines {
    // Keyed like "perk 3". The counts follow the line's field order: games, unlocked and levelups
    // for a class; games and bonus for a race; games and acted for a perk or flaw.
    std::map<std::string, std::vector<long long>> rows;
    // Trophy totals, left at -1 when no trophy line is read.
    long long dropped = -1, used = -1, unlocked = -1, levelled = -1;
};

ClassLines classLines(const std::string& text) {
    ClassLines out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        char kind[16] = {}, name[40] = {};
        int n = -1;
        long long a = -1, b = -1, c = -1;
        // Class and race are tried before the general pattern, and the else chain stores each line
        // once. Class and race lines lack "acted=", so the general pattern could not read their
        // last field.
        if (std::sscanf(line.c_str(), "class %d %39s games=%lld unlocked=%lld levelups=%lld", &n, name, &a,
                        &b, &c) == 5)
            out.rows["class " + std::to_string(n)] = {a, b, c};
        else if (std::sscanf(line.c_str(), "race %d %39s games=%lld bonus=%lld", &n, name, &a, &b) == 4)
            out.rows["race " + std::to_string(n)] = {a, b};
        else if (std::sscanf(line.c_str(), "%15s %d %39s games=%lld acted=%lld", kind, &n, name, &a, &b) == 5)
            out.rows[std::string(kind) + " " + std::to_string(n)] = {a, b};
        // Tried on every line; only the trophy line writes the totals.
        std::sscanf(line.c_str(), "trophy dropped=%lld used=%lld unlocked=%lld levelled=%lld", &out.dropped,
                    &out.used, &out.unlocked, &out.levelled);
    }
    return out;
}

// Classes rotate over the games, carry their progress from game to game, and every class, race,
// perk and flaw has its line; the trophy line sums what the trophies did.
TEST_F(SimTool, ClassLinesCountTheGamesAndTheTrophies) {
    // Twelve games rotate over all classes with grind 2, and each class's counts are summed over
    // the ten classes.
    const SimRun r = runSim("--seed 1 --games 12 --class all --grind 2 --max-turns 150");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const ClassLines lines = classLines(r.output);
    long long games = 0, unlocked = 0, levelled = 0;
    for (int k = 0; k < 10; ++k) {
        for (const char* kind : {"class ", "race ", "perk ", "flaw "})
            ASSERT_TRUE(lines.rows.count(kind + std::to_string(k))) << kind << k << "\n" << r.output;
        const std::vector<long long>& c = lines.rows.at("class " + std::to_string(k));
        games += c[0];
        unlocked += c[1];
        levelled += c[2];
    }
    EXPECT_EQ(games, 12) << "each game counts for the class it played";
    EXPECT_EQ(lines.rows.at("class 0")[1], 0) << "the Adventurer is never unlocked";
    EXPECT_GT(lines.dropped, 0);
    EXPECT_EQ(lines.used, lines.dropped) << "the bot uses every trophy";
    EXPECT_EQ(lines.unlocked, unlocked);
    EXPECT_EQ(lines.levelled, levelled);
    EXPECT_GT(unlocked, 0);
    // Unlocks and level-ups together may not outnumber the trophies used.
    EXPECT_LE(unlocked + levelled, lines.used);
    EXPECT_GT(games - lines.rows.at("class 0")[0], 0) << "unlocked classes are played in later games";

    // The overrides fill the slots, so five games hold every perk and flaw.
    const SimRun all = runSim("--seed 1 --games 5 --max-turns 40 --perks all --flaws all");
    ASSERT_EQ(all.exitCode, 0) << all.output;
    const ClassLines held = classLines(all.output);
    for (int k = 0; k < 10; ++k) {
        EXPECT_GT(held.rows.at("perk " + std::to_string(k))[0], 0) << "perk " << k;
        EXPECT_GT(held.rows.at("flaw " + std::to_string(k))[0], 0) << "flaw " << k;
    }
    const SimRun orc = runSim("--seed 1 --games 2 --max-turns 30 --race 5");
    ASSERT_EQ(orc.exitCode, 0) << orc.output;
    // Both games must count for race 5.
    EXPECT_EQ(classLines(orc.output).rows.at("race 5")[0], 2);

    // Refused: class or race 10, a non-number class, grind 3, perk 10, a repeated perk, five
    // flaws, and a race or perk override combined with --check-saves.
    for (const char* args : {"--class 10", "--class x", "--race 10", "--grind 3", "--perks 10", "--perks 1,1",
                             "--flaws 1,2,3,4,5", "--race 2 --check-saves", "--perks all --check-saves"}) {
        SCOPED_TRACE(args);
        const SimRun bad = runSim(std::string("--seed 1 --games 1 ") + args);
        EXPECT_EQ(bad.exitCode, 2);
        EXPECT_NE(bad.output.find("usage:"), std::string::npos);
    }
}

// A preferences folder: its class data and settings are where the games start, and they are written
// back as the game writes them.
TEST_F(SimTool, PrefsFolderIsReadAndWrittenBack) {
    constexpr int kRecord = 47;
    // Each class record is 47 bytes after a 2-byte start: 2 + 10 * 47 = 472 bytes.
    std::vector<uint8_t> cla(2 + 10 * kRecord, 0);
    cla[1] = 10;
    for (int c = 0; c < 10; ++c) {
        uint8_t* r = &cla[2 + static_cast<size_t>(c) * kRecord];
        // Bytes 1..25 of each record are set to 255 and byte 0 stays 0. Byte 26 is set on the next
        // line.
        for (int i = 1; i < 26; ++i)
            r[i] = 255;                        // empty perk, flaw and replacement slots
        r[26] = c == 0 ? 1 : (c == 6 ? 3 : 0); // the Rogue at level 3
    }
    const std::filesystem::path prefs = dir / "prefs";
    std::filesystem::create_directories(prefs);
    // Writes exactly the 472 bytes of the vector.
    std::ofstream(prefs / "cla", std::ios::binary).write(reinterpret_cast<const char*>(cla.data()), 472);
    std::ofstream(prefs / "settings.ini") << "ccla=6\ngrind=1\ntro=7\n";
    const SimRun r = runSim("--seed 3 --games 2 --difficulty 3 --max-turns 400 --prefs prefs");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // Both games must have been played as class 6, the class that settings.ini names.
    EXPECT_EQ(classLines(r.output).rows.at("class 6")[0], 2) << "the stored current class is played";

    std::ifstream in(prefs / "cla", std::ios::binary);
    const std::vector<uint8_t> back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The file is written back at the same 472-byte size.
    ASSERT_EQ(back.size(), 472u);
    // Record 6 starts at 2 + 6 * 47 = 284.
    const uint8_t* rogue = &back[2 + 6 * kRecord];
    EXPECT_GE(rogue[26], 3) << "the level stays or rises";
    // Bytes 27..30 are read as a little-endian 32-bit count; for example, 02 00 00 00 gives 2.
    const int gamesPlayed = rogue[27] | rogue[28] << 8 | rogue[29] << 16 | rogue[30] << 24;
    EXPECT_EQ(gamesPlayed, 2) << "the finished games are counted";
    std::ifstream settings(prefs / "settings.ini");
    std::stringstream text;
    text << settings.rdbuf();
    EXPECT_NE(text.str().find("ccla=6"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("grind=1"), std::string::npos) << text.str();
    // For tro, only the key's presence is checked, not its value.
    EXPECT_NE(text.str().find("tro="), std::string::npos) << text.str();
}

TEST_F(SimTool, ModeNamesAndNumbersPlayTheSameGames) {
    const struct {
        const char* name;
        const char* number; // nullptr: Classic has only its name
    } modes[] = {{"classic", nullptr}, {"rudazad-ireroz", "0"}, {"rizered-eded", "1"}};
    // Holds each mode's game lines so the modes can be compared after the loop.
    std::string games[3];
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(modes[i].name);
        const std::string base = "--seed 3 --games 1 --max-turns 25 --mode ";
        const SimRun named = runSim(base + modes[i].name);
        ASSERT_EQ(named.exitCode, 0) << named.output;
        games[i] = gameLines(named.output);
        EXPECT_FALSE(games[i].empty());
        if (modes[i].number) {
            // Where a number exists, it must play exactly the same game as the name.
            EXPECT_EQ(gameLines(runSim(base + modes[i].number).output), games[i]);
        }
    }
    // Only neighbouring modes are compared: classic against rudazad-ireroz, and rudazad-ireroz
    // against rizered-eded.
    EXPECT_NE(games[0], games[1]);
    EXPECT_NE(games[1], games[2]);
    EXPECT_EQ(gameLines(runSim("--seed 3 --games 1 --max-turns 25").output), games[0])
        << "Classic by default";

    const SimRun help = runSim("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("rudazad-ireroz or 0, rizered-eded or 1"), std::string::npos) << help.output;
}

TEST_F(SimTool, BadArgumentsAreRefusedWithUsage) {
    // Refused: a non-number seed, negative games, an unknown option, modes 5 and 2, a capitalised
    // mode name, and difficulty 4.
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

// The achievement lines after a run: one per achievement, each showing what its events added over
// all the run's games (the games share one state), and a summary that adds them up. On Easy only
// the finished games count.
TEST_F(SimTool, AchievementLinesCarryTheRunsGames) {
    for (int difficulty : {DifficultyEasy, DifficultyNormal}) {
        SCOPED_TRACE(difficulty);
        const SimRun r = runSim("--seed 5 --games 6 --difficulty " + std::to_string(difficulty));
        ASSERT_EQ(r.exitCode, 0) << r.output;
        std::istringstream in(r.output);
        std::string line;
        // The arrays are indexed by achievement number from 1; index 0 is unused. The in-order
        // check and the count assertion below make sure every slot from 1 to kAchievementCount is
        // written before it is read.
        int progress[kAchievementCount + 1], unlocked[kAchievementCount + 1];
        long long events[kAchievementCount + 1];
        int lines = 0, sumUnlocked = -1, sumProgressed = -1, sumUntouched = -1;
        long long ended = 0, n = 0, sumEvents = -1;
        long long bannersShown = -1, bannersReplaced = -1, bannersDropped = -1;
        int bannersWaiting = -1;
        while (std::getline(in, line)) {
            int number = 0, p = 0, u = 0;
            long long k = 0;
            char name[64];
            if (std::sscanf(line.c_str(), "achievement %d %63s progress=%d unlocked=%d events=%lld", &number,
                            name, &p, &u, &k) == 5) {
                // The numbers must run 1, 2, 3 without a gap or repeat, which is why each slot is
                // filled once.
                ASSERT_EQ(number, lines + 1) << "in number order";
                progress[number] = p;
                unlocked[number] = u;
                events[number] = k;
                ++lines;
            }
            // Died and survived games are added together into ended.
            if (std::sscanf(line.c_str(), "end died count=%lld", &n) == 1 ||
                std::sscanf(line.c_str(), "end survived count=%lld", &n) == 1)
                ended += n;
            // The summary and banner lines are each tried on every line; only the matching line
            // writes its values.
            std::sscanf(line.c_str(), "achievements unlocked=%d progressed=%d untouched=%d events=%lld",
                        &sumUnlocked, &sumProgressed, &sumUntouched, &sumEvents);
            std::sscanf(line.c_str(), "banner shown=%lld replaced=%lld waiting=%d dropped=%lld", &bannersShown,
                        &bannersReplaced, &bannersWaiting, &bannersDropped);
        }
        ASSERT_EQ(lines, kAchievementCount);
        const int finished = static_cast<int>(AchievementId::MissionAccomplished);
        const int bloodlust = static_cast<int>(AchievementId::Bloodlust); // one kill adds 1
        EXPECT_NE(r.output.find("achievement 67 mission-accomplished progress="), std::string::npos);
        ASSERT_GT(ended, 1);
        // Every ended game adds one event to this achievement on both difficulties.
        EXPECT_EQ(events[finished], ended) << "every finished game, on every difficulty";
        EXPECT_EQ(unlocked[finished], 1);
        // Progress is the event count capped at 100; for example, 130 events give 100.
        EXPECT_EQ(progress[bloodlust], static_cast<int>(std::min(100LL, events[bloodlust])));
        // Every unlock of the run was announced, or still waits its turn; nothing else spoke.
        EXPECT_EQ(bannersShown + bannersWaiting, sumUnlocked);
        EXPECT_EQ(bannersReplaced, 0);
        EXPECT_EQ(bannersDropped, 0);
        int countUnlocked = 0, countProgressed = 0;
        long long countEvents = 0;
        for (int a = 1; a <= kAchievementCount; ++a) {
            SCOPED_TRACE(a);
            // An achievement is unlocked exactly when its progress reaches 100.
            EXPECT_EQ(unlocked[a], progress[a] == 100 ? 1 : 0);
            EXPECT_EQ(events[a] > 0, progress[a] > 0) << "an applied event always adds progress";
            // On Easy, every achievement except the finished-game one has no events.
            if (difficulty == DifficultyEasy && a != finished) {
                EXPECT_EQ(events[a], 0);
            }
            countUnlocked += unlocked[a];
            // Progressed counts only achievements with some progress that are not unlocked.
            countProgressed += !unlocked[a] && progress[a] > 0;
            countEvents += events[a];
        }
        if (difficulty == DifficultyNormal) {
            EXPECT_GT(events[bloodlust], 1) << "the run shows a count grow over its games";
        }
        EXPECT_EQ(sumUnlocked, countUnlocked);
        EXPECT_EQ(sumProgressed, countProgressed);
        // Untouched is whatever remains after the unlocked and progressed achievements.
        EXPECT_EQ(sumUntouched, kAchievementCount - countUnlocked - countProgressed);
        EXPECT_EQ(sumEvents, countEvents);
    }
}
