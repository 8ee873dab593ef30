// The bot's casts in Rudazad Ireroz, through the strip's skill buttons: a skill that makes the board more
// dangerous is never cast, a heal waits for missing health, a turn-saving skill for a threatening attack,
// a revival for a lethal one; other skills and every Classic cast go off when ready.
#include <gtest/gtest.h>

#include "headless/Headless.h"

namespace {

constexpr int kClassic = -1, kSprint = 0;

// Three old skulls of attack 4 (an attack of 12 this turn) among potions, coins, shields and swords.
const char* const kBoard = "K9a4 K9a4 K9a4 P C S\n"
                           "P C S W P C\nS W P C S W\nP C S W P C\nS W P C S W\nP C S W P C\n";

// Whether the bot casts the single held skill with health h and no armour.
bool casts(int mode, int skill, int health) {
    Headless h;
    h.startSkills[0] = skill;
    h.startSkillCount = 1;
    h.newGame(77, mode, DifficultyEasy);
    if (!h.setBoard(kBoard))
        return false;
    Player& p = h.game().player;
    p.armour = 0;
    p.health = health;
    const long long before = h.game().progressTally.cast[skill];
    h.castReadySkills();
    return h.game().progressTally.cast[skill] > before;
}

TEST(SurvivalCasts, EachSkillWaitsForTheSituationItHelpsIn) {
    // Health 40 is full at the start (the attack of 12 is no danger), 20 is hurt and threatened (12 is
    // more than a third of it), 10 would die to this attack.
    struct Case {
        int mode, skill, health;
        bool cast;
    };
    const Case cases[] = {
        {kSprint, kSkillMasochism, 40, false},   {kSprint, kSkillMasochism, 10, false},
        {kSprint, kSkillGoldenTouch, 40, false}, {kClassic, kSkillMasochism, 40, true},
        {kSprint, kSkillHeal, 40, false},        {kSprint, kSkillHeal, 20, true},
        {kClassic, kSkillHeal, 40, true},        {kSprint, kSkillFreeze, 40, false},
        {kSprint, kSkillFreeze, 20, true},       {kSprint, kSkillLastStand, 20, false},
        {kSprint, kSkillLastStand, 10, true},    {kSprint, kSkillShatter, 40, true},
        {kSprint, kSkillSlash, 40, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << c.mode << " skill " << c.skill << " health " << c.health);
        EXPECT_EQ(casts(c.mode, c.skill, c.health), c.cast);
    }
}

} // namespace
