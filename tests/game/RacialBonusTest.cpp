// The racial bonuses that act in play on hand-set boards: the Orc's stun, the Halfling's guts, the
// Werewolf's cripple and the Changeling's refill; a Human never gets them.
#include <gtest/gtest.h>

#include <algorithm>

#include "TraceInput.h"
#include "game/RandomStreams.h"
#include "headless/Headless.h"
#include "progression/SkillRules.h"

namespace {

class RacialBonus : public ::testing::Test {
  protected:
    void start(int race, uint32_t seed = 31) {
        h.newGame(seed);
        g().setPanelLayout(PanelNone);
        g().trophyCountdown = 30; // a killed special leaves a hole
        // The Adventurer's record carries the race the test plays.
        g().classes[kClassAdventurer].race = race;
        g().achievementQueue.count = 0;
        std::copy(std::begin(h.counters.achievementEvents), std::end(h.counters.achievementEvents), eventsAtStart);
    }
    Game& g() { return h.game(); }
    Player& p() { return h.game().player; }
    // Whether the achievement was raised since the start: by a finished frame (headless hands each
    // frame's events on at its end and counts them) or by a rule called directly (still queued).
    bool queued(AchievementId id) const {
        const int n = static_cast<int>(id);
        const AchievementQueue& q = h.game().achievementQueue;
        return h.counters.achievementEvents[n] > eventsAtStart[n] ||
               std::any_of(q.events, q.events + q.count, [id](const auto& e) { return e.id == id; });
    }
    long long eventsAtStart[kAchievementCount + 1] = {};
    Headless h;
};

} // namespace

TEST_F(RacialBonus, AnOrcStunsASurvivingEnemyOnOneRollInTen) {
    // Two swords hit a skull that survives; the Orc's roll on stream 5 (random int 1..100 below 11)
    // is the only draw the hit makes (no defence to pierce, no poison).
    int stunned = 0, spared = 0;
    for (uint32_t seed = 1; seed <= 80; ++seed) {
        SCOPED_TRACE(seed);
        for (int race : {int(kRaceOrc), int(kRaceHuman)}) {
            start(race, seed);
            ASSERT_TRUE(h.setBoard("W K90d0 W P S P\nP S P S P S\nS P S P S P\nP S P S P S\nS P S P S P\n"
                                   "P S P S P S\n"));
            const uint32_t before = RandomStreams::getState(5);
            const bool roll = RandomStreams::randomInt(1, 100, RandomStream::Rules) < 11;
            RandomStreams::setState(5, before);
            traceAndRelease(h, {{0, 0}, {1, 0}, {2, 0}});
            const Tile& skull = g().board.tileAt(1, 0);
            ASSERT_EQ(skull.kind, Skull);
            if (race == kRaceHuman) {
                EXPECT_FALSE(skull.frozen);
                EXPECT_EQ(RandomStreams::getState(5), before) << "no roll without the Orc";
                continue;
            }
            EXPECT_EQ(skull.frozen, roll);
            EXPECT_EQ(queued(AchievementId::HammerTime), roll);
            (roll ? stunned : spared) += 1;
        }
    }
    EXPECT_GT(stunned, 0);
    EXPECT_GT(spared, stunned);
}

TEST_F(RacialBonus, AHalflingKillingFifteenInOnePathGainsArmour) {
    // Fifteen weak skulls traced in a snake through rows 0, 1 and the start of row 2.
    const char* board = "K1 K1 K1 K1 K1 K1\nK1 K1 K1 K1 K1 K1\nK1 K1 K1 P S P\nS P S P S P\nP S P S P S\n"
                        "S P S P S P\n";
    Cells snake;
    for (int c = 0; c < 6; ++c)
        snake.push_back({c, 0});
    for (int c = 5; c >= 0; --c)
        snake.push_back({c, 1});
    for (int c = 0; c < 3; ++c)
        snake.push_back({c, 2});
    for (int race : {int(kRaceHalfling), int(kRaceHuman)}) {
        SCOPED_TRACE(race);
        start(race);
        ASSERT_TRUE(h.setBoard(board));
        const int armourStat = p().items[kSlotBodyArmour].stats[kStatArmour];
        const int maxArmour = p().maxArmour;
        traceAndRelease(h, snake);
        ASSERT_EQ(g().turnState.killsThisTurn, 15);
        const bool guts = race == kRaceHalfling;
        EXPECT_EQ(p().items[kSlotBodyArmour].stats[kStatArmour], armourStat + (guts ? 1 : 0));
        EXPECT_EQ(p().maxArmour, maxArmour + (guts ? 1 : 0)) << "the player's values follow the item";
        EXPECT_EQ(queued(AchievementId::TheBiggerTheyAre), guts);
    }
    // Fourteen kills are not enough.
    start(kRaceHalfling);
    ASSERT_TRUE(h.setBoard(board));
    const int armourStat = p().items[kSlotBodyArmour].stats[kStatArmour];
    traceAndRelease(h, Cells(snake.begin(), snake.begin() + 14));
    EXPECT_EQ(p().items[kSlotBodyArmour].stats[kStatArmour], armourStat);
}

TEST_F(RacialBonus, AWerewolfCripplesNormalEnemiesWithLessHealthThanDefence) {
    // Coins make the turn; the skulls below stand out of reach and are new to nobody.
    const char* board = "C C C P S P\nK2d5a1 K5d5a1 K2d5a1@1 P S P\nS P S P S P\nP S P S P S\n"
                        "S P S P S P\nP S P S P S\n";
    for (int race : {int(kRaceWerewolf), int(kRaceHuman)}) {
        SCOPED_TRACE(race);
        start(race);
        ASSERT_TRUE(h.setBoard(board));
        p().armour = p().maxArmour = 50; // the attack costs nothing that matters
        traceAndRelease(h, {{0, 0}, {1, 0}, {2, 0}});
        ASSERT_GE(h.advanceUntilIdle(), 0);
        const bool cripple = race == kRaceWerewolf;
        EXPECT_EQ(queued(AchievementId::AnotherOneBitesTheDust), cripple);
        int specials = 0, fives = 0, weak = 0;
        for (int r = 0; r < Game::kBoardSize; ++r)
            for (int c = 0; c < Game::kBoardSize; ++c) {
                const Tile& t = g().board.tileAt(c, r);
                specials += t.kind == Skull && t.special == SpecialBoss;
                fives += t.kind == Skull && t.special == SpecialNone && t.health == 5 && t.defence == 5;
                weak += t.kind == Skull && t.special == SpecialNone && t.health == 2 && t.defence == 5;
            }
        EXPECT_EQ(weak, cripple ? 0 : 1) << "health 2 under defence 5";
        EXPECT_EQ(specials, 1) << "a special is never crippled";
        EXPECT_EQ(fives, 1) << "health equal to defence stays";
    }
}

TEST_F(RacialBonus, AChangelingKillingASpecialRefillsOneHeldSkill) {
    const char* board = "W K1d0@1 W P S P\nP S P S P S\nS P S P S P\nP S P S P S\nS P S P S P\nP S P S P S\n";
    int refilledSlot[2] = {};
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        for (int race : {int(kRaceChangeling), int(kRaceHuman)}) {
            start(race, seed);
            ASSERT_TRUE(h.setBoard(board));
            setUpSkillOffer(p().skills[0], kSkillHeal, nullptr, false);
            setUpSkillOffer(p().skills[1], kSkillRepair, nullptr, false);
            p().skillCount = 2;
            p().skills[0].charge = p().skills[1].charge = 0;
            traceAndRelease(h, {{0, 0}, {1, 0}, {2, 0}});
            int full = 0;
            for (int i = 0; i < 2; ++i)
                if (p().skills[i].charge == p().skills[i].cooldown) {
                    ++full;
                    if (race == kRaceChangeling)
                        ++refilledSlot[i];
                }
            EXPECT_EQ(full, race == kRaceChangeling ? 1 : 0);
            EXPECT_EQ(queued(AchievementId::TearsInTheRain), race == kRaceChangeling);
        }
    }
    EXPECT_GT(refilledSlot[0], 0) << "either held skill may be the one";
    EXPECT_GT(refilledSlot[1], 0);
}
