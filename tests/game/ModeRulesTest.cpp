// The mode table, names, the score of each mode, the Rizered Eded path bonus
// and statistics, and the Rudazad Ireroz points of a turn's reward units.
#include <gtest/gtest.h>

#include "game/ModeRules.h"
#include "game/RandomStreams.h"
#include "game/Types.h"

using namespace moderules;

// Checks playMode's choice and the per-mode table. With the first argument false, the mode index
// is ignored and Classic is returned. The two other modes share a board offset, and only Rudazad
// Ireroz has a non-zero last turn (100).
TEST(ModeTable, WhatEachModeChanges) {
    EXPECT_EQ(playMode(false, ModeRudazadIreroz), PlayMode::Classic);
    EXPECT_EQ(playMode(true, ModeRudazadIreroz), PlayMode::RudazadIreroz);
    EXPECT_EQ(playMode(true, ModeRizeredEded), PlayMode::RizeredEded);

    const ModeRules& classic = modeRules(PlayMode::Classic);
    const ModeRules& sprint = modeRules(PlayMode::RudazadIreroz);
    const ModeRules& pretzel = modeRules(PlayMode::RizeredEded);
    EXPECT_EQ(classic.boardOffsetY, 0.0f);
    EXPECT_EQ(sprint.boardOffsetY, 0.015625f);
    EXPECT_EQ(pretzel.boardOffsetY, 0.015625f);
    EXPECT_EQ(sprint.rewardRate, 2);
    EXPECT_EQ(sprint.forecastFactor, 2);
    EXPECT_EQ(sprint.experiencePerLevel, 400);
    EXPECT_EQ(classic.experiencePerLevel, 100);
    EXPECT_EQ(pretzel.startMaxHealth, 100);
    EXPECT_FALSE(pretzel.itemsAddMaxHealth);
    EXPECT_EQ(sprint.lastTurn, 100);
    EXPECT_EQ(classic.lastTurn, 0);
    EXPECT_EQ(pretzel.lastTurn, 0);
    EXPECT_STREQ(pretzel.summaryRows[2], "Total Pretzels");
    EXPECT_EQ(sprint.summaryDivisor, 4);

    // Loops over every difficulty from Easy to Harder. Classic and Rudazad Ireroz pass the
    // difficulty through for enemies, while Rizered Eded always uses Normal. High scores use the
    // difficulty as the table index in Classic only; the other modes keep fixed tables 4 and 5
    // whatever the difficulty.
    for (int d = DifficultyEasy; d <= DifficultyHarder; ++d) {
        SCOPED_TRACE(d);
        EXPECT_EQ(enemyDifficulty(PlayMode::Classic, d), d);
        EXPECT_EQ(enemyDifficulty(PlayMode::RudazadIreroz, d), d);
        EXPECT_EQ(enemyDifficulty(PlayMode::RizeredEded, d), DifficultyNormal);
        EXPECT_EQ(highScoreTable(PlayMode::Classic, d), d);
        EXPECT_EQ(highScoreTable(PlayMode::RudazadIreroz, d), 4);
        EXPECT_EQ(highScoreTable(PlayMode::RizeredEded, d), 5);
    }
    // modeName maps indexes 0, 1 and 3. Index 2 and out-of-range indexes such as -1 give an empty
    // name, as does difficulty 4 past Harder.
    EXPECT_STREQ(modeName(0), "Rudazad Ireroz");
    EXPECT_STREQ(modeName(1), "Rizered Eded");
    EXPECT_STREQ(modeName(2), "");
    EXPECT_STREQ(modeName(3), "Classic");
    EXPECT_STREQ(modeName(-1), "");
    EXPECT_STREQ(difficultyName(3), "Harder");
    EXPECT_STREQ(difficultyName(4), "");
}

// Each case starts from default ScoreFacts and expects one total. Default facts score 0, and the
// turn alone adds one point per turn.
TEST(Score, PerMode) {
    struct Case {
        const char* what;
        ScoreFacts f;
        int score;
    };
    ScoreFacts fresh;
    ScoreFacts afterOneTurn;
    afterOneTurn.turn = 1;
    ScoreFacts classic;
    classic.xpBanked = 200;
    classic.xpBar = 7;
    classic.goldBanked = 100;
    classic.goldBar = 3;
    classic.upgradesBanked = 0;
    classic.upgradeBar = 9;
    classic.turn = 31;
    classic.skillLevels = 3;
    // The Sprint facts copy Classic's turn 31 and 3 skill levels yet expect 120, so Sprint scores
    // only the three quartered totals.
    ScoreFacts sprint = classic;
    sprint.mode = PlayMode::RudazadIreroz;
    sprint.xpBanked = 100; // 160 each: 40 + 40 + 40 after division
    sprint.xpBar = 60;
    sprint.goldBanked = 100;
    sprint.goldBar = 60;
    sprint.upgradesBanked = 100;
    sprint.upgradeBar = 60;
    // A survived Sprint doubles the quartered sum, so 120 becomes 240.
    ScoreFacts survived = sprint;
    survived.sprintSurvived = true;
    ScoreFacts small = sprint; // each total divided on its own: 3/4 three times is 0
    small.xpBanked = small.goldBanked = small.upgradesBanked = 0;
    small.xpBar = small.goldBar = small.upgradeBar = 3;
    ScoreFacts pretzel = classic;
    pretzel.mode = PlayMode::RizeredEded;
    pretzel.pretzelScore = 123;
    // The same flag on Classic facts leaves the sum of 650 unchanged.
    ScoreFacts classicSurvived = classic;
    classicSurvived.sprintSurvived = true;

    const Case cases[] = {
        {"a new Classic game", fresh, 0},
        {"after the first turn", afterOneTurn, 1},
        {"Classic adds everything and 100 per skill level", classic, 200 + 7 + 100 + 3 + 0 + 9 + 31 + 300},
        {"the survived flag doubles nothing in Classic", classicSurvived,
         200 + 7 + 100 + 3 + 0 + 9 + 31 + 300},
        {"Sprint: quarters of the three totals", sprint, 120},
        {"Sprint survived: doubled", survived, 240},
        {"Sprint truncates each quarter", small, 0},
        {"Rizered Eded is the pretzel score", pretzel, 123},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(score(c.f), c.score);
    }
}

// Rows read as bands. Under 5 overlaps the bonus equals the count (tier 0), 5 to 9 doubles it
// (tier 1), 10 to 14 triples it (tier 2), and 15 or more gives a flat 100 (tier 3). Negative
// counts give nothing.
TEST(RizeredEded, OverlapBonusTiers) {
    const int cases[][3] = {
        // overlaps, bonus, tier
        {-1, 0, 0}, {0, 0, 0},   {1, 1, 0},   {4, 4, 0},    {5, 10, 1},
        {9, 18, 1}, {10, 30, 2}, {14, 42, 2}, {15, 100, 3}, {40, 100, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        const PathBonus b = overlapBonus(c[0]);
        EXPECT_EQ(b.bonus, c[1]);
        EXPECT_EQ(b.tier, c[2]);
    }
}

// Statistics carry over because each result's stats are fed into the next call. average holds ten
// times the mean overlap count in integer steps: 40 after 4 overlaps, (40 + 50) / 2 = 45 after 5,
// then (90 + 150) / 3 = 80 after 15.
TEST(RizeredEded, PathsAddTheirBonusAndKeepTheStatistics) {
    PretzelStats s;
    // 4, 5 and 15 overlaps add 4, 10 and 100.
    PretzelPath p = scorePretzelPath(s, overlapBonus(4).bonus, 4);
    EXPECT_TRUE(p.scored);
    EXPECT_EQ(p.stats.score, 4);
    EXPECT_EQ(p.stats.average, 40);
    EXPECT_EQ(p.stats.paths, 1);
    EXPECT_EQ(p.popupTier, 0);
    p = scorePretzelPath(p.stats, overlapBonus(5).bonus, 5);
    EXPECT_EQ(p.stats.score, 14);
    EXPECT_EQ(p.stats.average, 45);
    // record keeps the largest overlap count seen so far.
    EXPECT_EQ(p.stats.record, 5);
    EXPECT_EQ(p.popupTier, 1);
    EXPECT_FALSE(p.legendary);
    p = scorePretzelPath(p.stats, overlapBonus(15).bonus, 15);
    EXPECT_EQ(p.stats.score, 114);
    EXPECT_EQ(p.stats.average, (45 * 2 + 150) / 3);
    EXPECT_EQ(p.stats.record, 15);
    EXPECT_EQ(p.stats.paths, 3);
    EXPECT_EQ(p.popupTier, 3);
    // Only the tier-3 path is flagged legendary.
    EXPECT_TRUE(p.legendary);
    // A path without a bonus changes nothing.
    const PretzelPath none = scorePretzelPath(p.stats, 0, 0);
    EXPECT_FALSE(none.scored);
    EXPECT_EQ(none.stats.paths, 3);
    EXPECT_EQ(none.stats.score, 114);
}

// Points are summed per unit type into regular and bonus totals, each truncated to an integer.
TEST(RudazadIreroz, PointsPerRewardUnit) {
    struct Case {
        const char* what;
        SprintUnitFacts f;
        int regular, bonus;
    };
    SprintUnitFacts plain;
    plain.regular[kSprintExperience] = 3;
    plain.regular[kSprintGold] = 2;
    plain.regular[kSprintPotion] = 5; // potions score nothing
    plain.bonus[kSprintGold] = 1;
    SprintUnitFacts boosted = plain;
    // The experience boost multiplies by 1.5 and the gold boost by 1.25, and boostGold doubles
    // gold again, as the case name's sum shows.
    boosted.xpBoost = 0.5f;
    boosted.goldBoost = 0.25f;
    boosted.boostGold = true;
    SprintUnitFacts shields;
    shields.regular[kSprintShield] = 3;
    shields.bonus[kSprintShield] = 2;
    shields.shieldsToFillArmour = 4; // all 3 regular and 1 bonus shield only fill armour
    // With no shields used up by armour, plain shields would score one point each, as the
    // left-over bonus shield in the case above does. Here only 1 regular shield fills armour, and
    // the other 2, plus both bonus shields, each score 1.25 x 2 = 2.5, giving 5 regular and 5
    // bonus.
    SprintUnitFacts doubledShields = shields;
    doubledShields.shieldsToFillArmour = 1;
    doubledShields.upgradeBoost = 0.25f;
    doubledShields.boostArmour = true;
    // In the boosted case, the bonus gold unit scores 1 x 1.25 x 2 = 2.5, truncated to 2, just as
    // the 9.5 regular points become 9.
    const Case cases[] = {
        {"one point per experience and gold unit", plain, 5, 1},
        {"boosts: 3 x 1.5 + 2 x 1.25 x 2 = 9.5", boosted, 9, 2},
        {"shields that fill armour score nothing", shields, 0, 1},
        {"spare shields x 1.25 x 2", doubledShields, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SprintPoints p = sprintPoints(c.f);
        EXPECT_EQ(p.regular, c.regular);
        EXPECT_EQ(p.bonus, c.bonus);
    }
}
