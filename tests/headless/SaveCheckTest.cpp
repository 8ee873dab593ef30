// The save check: a bot game restarted from its own saved game after every turn plays exactly as
// the same game played without a break, in every mode, up to its end.
#include <gtest/gtest.h>

#include "headless/SaveCheck.h"

TEST(SaveCheck, AGameRestartedEveryTurnPlaysAsTheUninterruptedOne) {
    struct Case {
        const char* name;
        uint32_t seed;
        int specialMode;
        int difficulty;
    } cases[] = {{"Classic", 4, -1, DifficultyNormal},
                 {"Classic Harder", 9, -1, DifficultyHarder},
                 {"Rudazad Ireroz", 2, ModeRudazadIreroz, DifficultyNormal},
                 {"Rizered Eded", 3, ModeRizeredEded, DifficultyHard}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        static SaveCheck check; // two games: too large for the stack
        const SaveCheckResult r = check.play(c.seed, c.specialMode, c.difficulty, 400);
        EXPECT_TRUE(r.ok) << "turn " << r.turn << ": " << r.why;
        EXPECT_GT(r.turn, 10);
        EXPECT_GE(r.resumes + r.flagTurns, r.turn - 1)
            << "restarted after every turn but the last and those handing a skill flag on";
        EXPECT_GT(r.resumes, r.flagTurns) << "most turns end without a flag for the next";
        EXPECT_TRUE(r.end == BotEnd::Died || r.end == BotEnd::Survived) << "played to the game's end";
        EXPECT_TRUE(check.resumed().game().saveBuffer.empty()) << "the ended game left no saved game";
    }
}

// Trophies drop on the cosmetic stream, which the saved game does not hold, and change the classes,
// which the class data does: games in a row with the fastest trophy rate still play alike.
TEST(SaveCheck, TrophiesAndClassesSurviveTheRestarts) {
    static SaveCheck check;
    for (Headless* copy : {&check.uninterrupted(), &check.resumed()})
        copy->game().grind = 2;
    for (uint32_t seed = 21; seed <= 23; ++seed) {
        SCOPED_TRACE(seed);
        const SaveCheckResult r = check.play(seed, -1, DifficultyNormal, 300);
        EXPECT_TRUE(r.ok) << "turn " << r.turn << ": " << r.why;
    }
    const Game& g = check.uninterrupted().game();
    EXPECT_GT(g.classTally.trophiesUsed, 0) << "trophies were used between the restarts";
    EXPECT_EQ(check.resumed().game().trophyCountdown, g.trophyCountdown);
    for (int c = 0; c < kClassCount; ++c)
        EXPECT_EQ(check.resumed().game().classes[c].level, g.classes[c].level) << "class " << c;
}
