// The enemies' attack, the per-turn ticks, the order of the end of the turn
// with its death checks, and the death check with Last Stand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardFacts.h"
#include "game/AchievementIds.h"
#include "game/AttackRules.h"

using namespace attackrules;
using boardfacts::picture;
using boardfacts::place;

namespace {
// Index of the random stream that absorbAttack draws its armour breaks from; the replay test below
// reads and compares this stream's state directly.
constexpr int kCombat = 5;
// Every cell is a plain potion, so the only enemies on these boards are the ones each test adds
// with place.
const char* const kPotions[6] = {"pppppp", "pppppp", "pppppp", "pppppp", "pppppp", "pppppp"};
} // namespace

// With race 1 the four counting cells give 3 + 5 + 3 + 1 = 12, because the poisoned 6 is halved to
// 3. Only the poisonous cell adds to the poison sum, giving 5. With race 0 the same board gives 3
// + 5 + 6 + 1 = 15.
TEST(EnemyAttack, AttackersAndTheirSum) {
    SpecialBoard b = picture(kPotions);
    // One row per cell: its setup and whether canAttack should count it. The lich row shows that a
    // cell with a countdown does not attack, even with attack 7.
    struct Cellset {
        Cell at;
        int attack;
        bool isNew, frozen, collected, poisoned;
        int special;
        int countdown;
        bool counts;
    };
    const Cellset cells[] = {
        {{0, 0}, 3, false, false, false, false, SpecialNone, 0, true},
        {{1, 0}, 4, true, false, false, false, SpecialNone, 0, false},      // new
        {{2, 0}, 4, false, true, false, false, SpecialNone, 0, false},      // frozen
        {{3, 0}, 4, false, false, true, false, SpecialNone, 0, false},      // collected
        {{4, 0}, 0, false, false, false, false, SpecialNone, 0, false},     // no attack
        {{5, 0}, 5, false, false, false, false, SpecialPoisonous, 0, true}, // poisonous
        {{0, 1}, 6, false, false, false, true, SpecialNone, 0, true},       // poisoned: halved for race 1
        {{1, 1}, 7, false, false, false, false, SpecialLich, 1, false},     // a phylactery
        {{2, 1}, 1, false, false, false, true, SpecialNone, 0, true},       // attack 1 is never halved
    };
    // The flags are set after place because place first resets the whole cell to default facts.
    for (const Cellset& c : cells) {
        CellFacts& t = place(b, c.at, c.special, c.attack, c.countdown);
        t.isNew = c.isNew;
        t.frozen = c.frozen;
        t.collected = c.collected;
        t.poisoned = c.poisoned;
    }
    // The race only changes the totals (halving of poisoned attackers); canAttack is expected to
    // give the same answer for each cell either way.
    b.race = 1;
    for (const Cellset& c : cells)
        EXPECT_EQ(canAttack(b.at(c.at), b.race), c.counts) << boardfacts::cellName(c.at);
    AttackSum sum = sumAttack(b);
    EXPECT_EQ(sum.total, 3 + 5 + 3 + 1);
    EXPECT_EQ(sum.poison, 5);
    EXPECT_EQ(sum.attackers, 4);
    b.race = 0;
    EXPECT_EQ(sumAttack(b).total, 3 + 5 + 6 + 1);

    // Turn 4 is skipped with the perk but turn 5 is not. Without the perk, turn 0 still attacks.
    // When the last argument is false, any turn is skipped.
    EXPECT_TRUE(attackSkipped(true, 4, true)) << "the perk spares turns 0 to 4";
    EXPECT_FALSE(attackSkipped(true, 5, true));
    EXPECT_FALSE(attackSkipped(false, 0, true));
    EXPECT_TRUE(attackSkipped(false, 9, false)) << "nobody can attack";
}

// Reading the rows, blocked is the smaller of the attack (first value) and the armour (third).
// What is left is attack minus armour, so it can be negative. A full absorb drops all the poison.
// A fourth value of 101 breaks every blocked point, so armour 8 loses 5 and ends at 3. The Defiler
// flag breaks all 4 blocked points even at a chance of 0, which leaves armour 0.
TEST(EnemyAttack, AbsorbTable) {
    struct Case {
        const char* what;
        AbsorbFacts f;
        int blocked, left;
        bool fully;
        int poisonDropped, poisonLeft, broken, armour;
        SoundId sound;
    };
    const Case cases[] = {
        {"fully absorbed, nothing breaks", {5, 3, 8, 0, false}, 5, -3, true, 3, 0, 0, 8, kSoundArmour},
        {"fully absorbed, the armour still breaks",
         {5, 3, 8, 101, false},
         5,
         -3,
         true,
         3,
         0,
         5,
         3,
         kSoundArmourBreak},
        {"exactly absorbed", {6, 0, 6, 0, false}, 6, 0, true, 0, 0, 0, 6, kSoundArmour},
        {"the Defiler breaks every blocked point",
         {10, 2, 4, 0, true},
         4,
         6,
         false,
         0,
         2,
         4,
         0,
         kSoundArmourBreak},
        {"a partial block keeps the poison pending",
         {10, 2, 4, 0, false},
         4,
         6,
         false,
         0,
         2,
         0,
         4,
         kSoundArmour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reseeding before each case means the break draws do not depend on how many draws earlier
        // cases used.
        RandomStreams::seedWith(5u);
        const AbsorbResult r = absorbAttack(c.f);
        EXPECT_EQ(r.blocked, c.blocked);
        EXPECT_EQ(r.attackLeft, c.left);
        EXPECT_EQ(r.fullyAbsorbed, c.fully);
        EXPECT_EQ(r.poisonDropped, c.poisonDropped);
        EXPECT_EQ(r.poisonAttack, c.poisonLeft);
        EXPECT_EQ(r.brokenPoints, c.broken);
        EXPECT_EQ(r.armour, c.armour);
        EXPECT_EQ(r.sound, c.sound);
    }
}

// Attack 7 against armour 9 blocks 7 points. The test first replays seven draws of randomInt(0,
// 100) < 40 by hand to get the expected break count, then requires the same count and the same
// final stream state, so there is exactly one draw per blocked point and no other draw on this
// stream.
TEST(EnemyAttack, EveryBlockedPointDrawsItsBreakOnStreamFive) {
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        RandomStreams::seedWith(seed);
        int expected = 0;
        for (int i = 0; i < 7; ++i)
            expected += RandomStreams::randomInt(0, 100, kCombat) < 40 ? 1 : 0;
        const uint32_t after = RandomStreams::getState(kCombat);
        RandomStreams::seedWith(seed);
        const AbsorbResult r = absorbAttack({7, 0, 9, 40, false});
        EXPECT_EQ(r.brokenPoints, expected);
        EXPECT_EQ(RandomStreams::getState(kCombat), after) << "one draw per blocked point";
    }
}

// A fully absorbed attack never reaches health: no poison takes hold, and the
// Vampires, which heal only when the attack reaches health, stay as they are.
// Health is only hit with what absorbAttack leaves over.
TEST(EnemyAttack, HealthHitPoisonAndVampires) {
    // Attack 4 with poison 4 against armour 9 is fully absorbed, and no poison is left to pass on.
    const AbsorbResult absorbed = absorbAttack({4, 4, 9, 0, false});
    ASSERT_TRUE(absorbed.fullyAbsorbed);
    EXPECT_EQ(absorbed.poisonAttack, 0);

    // Health 20 hit by 6 leaves 14. The player keeps the stronger of the new poison 2 and the
    // existing 3, while the shown poison is the attack's own 2. An attack of 30 clamps health at
    // 0.
    HealthHit h = attackReachesHealth({6, 2, 3, 20});
    EXPECT_EQ(h.health, 14);
    EXPECT_EQ(h.poisonOnPlayer, 3) << "the stronger poison stays";
    EXPECT_EQ(h.poisonShown, 2);
    h = attackReachesHealth({30, 5, 3, 20});
    EXPECT_EQ(h.health, 0);
    EXPECT_EQ(h.poisonOnPlayer, 5);

    // The Vampire heals by the attack amount, capped at its maximum. The mortal enemy instead
    // raises its maximum, so 12 + 5 gives 17/17.
    struct Case {
        const char* what;
        int health, maxHealth, attack;
        bool mortal;
        int healthAfter, maxAfter;
        bool healed;
    };
    const Case cases[] = {
        {"heals up to its maximum", 10, 12, 5, false, 12, 12, true},
        {"at its maximum it does not heal", 12, 12, 5, false, 12, 12, false},
        {"the mortal enemy grows past its maximum", 12, 12, 5, true, 17, 17, true},
        {"the mortal enemy below its maximum", 5, 12, 5, true, 10, 12, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const VampireHeal v = vampireHeal(c.health, c.maxHealth, c.attack, c.mortal);
        EXPECT_EQ(v.health, c.healthAfter);
        EXPECT_EQ(v.maxHealth, c.maxAfter);
        EXPECT_EQ(v.healed, c.healed);
    }
}

// The attack drops by the blunting amount but never below 1, so 5 − 9 gives 1 and an attack of 1
// stays 1.
TEST(EnemyAttack, BluntingSpikesAndCounterattack) {
    EXPECT_EQ(bluntedAttack(5, 2), 3);
    EXPECT_EQ(bluntedAttack(5, 9), 1);
    EXPECT_EQ(bluntedAttack(1, 3), 1);
    EXPECT_EQ(bluntedAttack(5, 0), 5);

    SpecialBoard b = picture(kPotions);
    place(b, {4, 0}, SpecialNone, 6);
    place(b, {1, 2}, SpecialNone, 3).isNew = true;
    place(b, {0, 5}, SpecialSpiky, 8).poisoned = true;
    place(b, {5, 5}, SpecialNone, 2).collected = true;
    // Race 1 halves the poisoned spiky enemy's 8 to 4, and that is the value the counterattack
    // uses.
    b.race = 1;
    EXPECT_TRUE(bluntable(b.at({4, 0})));
    EXPECT_FALSE(bluntable(b.at({1, 2}))) << "new";

    // The new enemy at (1,2) and the collected one at (5,5) give no strike, so only two cells
    // answer. They are listed row by row, and each strike carries the spike amount passed in.
    EXPECT_EQ(spikeStrikes(b, 0).count, 0) << "no spikes, no strikes";
    const StrikeList spikes = spikeStrikes(b, 3);
    ASSERT_EQ(spikes.count, 2);
    EXPECT_EQ(spikes.strikes[0].at, (Cell{4, 0})) << "row order";
    EXPECT_EQ(spikes.strikes[1].at, (Cell{0, 5}));
    EXPECT_EQ(spikes.strikes[0].amount, 3);

    // Counterattack strikes carry each striker's own effective attack, not a shared amount.
    const StrikeList counter = counterattackStrikes(b);
    ASSERT_EQ(counter.count, 2);
    EXPECT_EQ(counter.strikes[0].amount, 6);
    EXPECT_EQ(counter.strikes[1].amount, 4) << "its effective attack";
}

// Regeneration caps at the maximum but never lowers health that is already above it. Poison that
// would take health below 0 clamps it at 0 and sets overkill; an exact hit to 0 does not count as
// overkill.
TEST(EndOfTurnTicks, RegenerationPoisonAndEnemyPoison) {
    EXPECT_EQ(regenerated(30, 40, 4), 34);
    EXPECT_EQ(regenerated(38, 40, 4), 40);
    EXPECT_EQ(regenerated(40, 40, 4), 40);
    EXPECT_EQ(regenerated(45, 40, 4), 45) << "above the maximum it does not fall";
    EXPECT_EQ(regenerated(30, 40, 0), 30);

    EXPECT_EQ(poisonPlayer(10, 3).health, 7);
    EXPECT_FALSE(poisonPlayer(3, 3).overkill);
    EXPECT_EQ(poisonPlayer(3, 3).health, 0);
    EXPECT_TRUE(poisonPlayer(2, 3).overkill);
    EXPECT_EQ(poisonPlayer(2, 3).health, 0);
    EXPECT_EQ(poisonPlayer(9, 0).health, 9);

    // Each tick yields the next queued amount in order (4, 4, 2), then 0, and leaves every slot at
    // zero.
    int queue[3] = {4, 4, 2};
    EXPECT_EQ(tickEnemyPoison(queue), 4);
    EXPECT_EQ(tickEnemyPoison(queue), 4);
    EXPECT_EQ(tickEnemyPoison(queue), 2);
    EXPECT_EQ(tickEnemyPoison(queue), 0);
    EXPECT_EQ(queue[0] + queue[1] + queue[2], 0);
}

namespace {

// Records the steps run and ends the game at a chosen death check.
class Recorder : public EndTurnHost {
  public:
    // The host turns dead only after the chosen step has run, so runEndTurn sees the death at the
    // next checkDeath call, not during the step.
    explicit Recorder(EndTurnStep deadlyStep) : deadly(deadlyStep) {}
    void runStep(EndTurnStep step) override {
        steps.push_back(step);
        if (step == deadly)
            dead = true;
    }
    // Counts every check so the cases can require how many checks ran before the turn stopped.
    bool checkDeath() override {
        ++checks;
        return dead;
    }
    EndTurnStep deadly;
    bool dead = false;
    std::vector<EndTurnStep> steps;
    int checks = 0;
};

} // namespace

// Checks follow AdvanceTurn, PlayerPoison, CheckAfterSpecials and ClearMoveAndSprint, which makes
// four when nobody dies. A death in a step without its own check, such as ThawAndBurn, surfaces at
// the next one. A death at the fourth check skips SaveGame.
TEST(EndOfTurn, StepsRunInOrderAndStopAtTheFirstDeathCheckAfterADeath) {
    struct Case {
        const char* what;
        EndTurnStep deadly; // the step that takes the last health
        EndTurnStep lastRun;
        int checks;
        bool ended;
    };
    const Case cases[] = {
        {"no death: every step, four checks", static_cast<EndTurnStep>(0), EndTurnStep::SaveGame, 4, false},
        {"the turn counter ends a Sprint at once", EndTurnStep::AdvanceTurn, EndTurnStep::AdvanceTurn, 1,
         true},
        {"poison kills: no enemy poison afterwards", EndTurnStep::PlayerPoison, EndTurnStep::PlayerPoison, 2,
         true},
        {"a special kills: the check after the specials stops before the refill", EndTurnStep::SpecialActions,
         EndTurnStep::CheckAfterSpecials, 3, true},
        {"a step without its own check ends the turn at the next check", EndTurnStep::ThawAndBurn,
         EndTurnStep::PlayerPoison, 2, true},
        {"the Sprint end set late: no save", EndTurnStep::ClearMoveAndSprint, EndTurnStep::ClearMoveAndSprint,
         4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Recorder host(c.deadly);
        EXPECT_EQ(runEndTurn(host), c.ended);
        ASSERT_FALSE(host.steps.empty());
        EXPECT_EQ(host.steps.back(), c.lastRun);
        EXPECT_EQ(host.checks, c.checks);
        // Step values match their position plus one, so a cut-short turn is always an unbroken
        // prefix of steps 1 to 18.
        for (size_t i = 0; i < host.steps.size(); ++i)
            EXPECT_EQ(static_cast<int>(host.steps[i]), static_cast<int>(i) + 1) << "steps 1 to 18 in order";
    }
    EXPECT_EQ(std::string(endTurnStep(9).name), "special actions");
}

// Death at 0 health gives MissionAccomplished, with Nemesis before it when the mortal enemy is on
// the board. Last Stand restores health to the fifth value, 45, and gives BackFromTheDead instead
// of MissionAccomplished. Last turn's Last Stand covers only a thrown enemy. In the Sprint, the
// survived flag wins over Last Stand even at 0 health, but outside the Sprint it is ignored.
TEST(DeathCheck, Table) {
    struct Case {
        const char* what;
        DeathFacts f;
        DeathVerdict verdict;
        int health;
        std::vector<AchievementId> events;
    };
    const Case cases[] = {
        {"alive", {false, false, false, 5, 40, true, false, false, false}, DeathVerdict::Alive, 5, {}},
        {"already over",
         {true, false, false, 0, 40, false, false, false, false},
         DeathVerdict::AlreadyOver,
         0,
         {}},
        {"dead",
         {false, false, false, 0, 40, false, false, false, false},
         DeathVerdict::Died,
         0,
         {AchievementId::MissionAccomplished}},
        {"dead with the mortal enemy on the board",
         {false, false, false, 0, 40, true, false, false, false},
         DeathVerdict::Died,
         0,
         {AchievementId::Nemesis, AchievementId::MissionAccomplished}},
        {"Last Stand refills",
         {false, false, false, 0, 45, true, true, false, false},
         DeathVerdict::LastStand,
         45,
         {AchievementId::Nemesis, AchievementId::BackFromTheDead}},
        {"last turn's Last Stand covers a thrown enemy",
         {false, false, false, 0, 45, false, false, true, true},
         DeathVerdict::LastStand,
         45,
         {AchievementId::BackFromTheDead}},
        {"last turn's Last Stand does not cover other deaths",
         {false, false, false, 0, 45, false, false, true, false},
         DeathVerdict::Died,
         0,
         {AchievementId::MissionAccomplished}},
        {"Sprint survived, even at 0 health",
         {false, true, true, 0, 40, false, true, false, false},
         DeathVerdict::Survived,
         0,
         {AchievementId::Survivor, AchievementId::MissionAccomplished}},
        {"the survived flag means nothing outside the Sprint",
         {false, false, true, 3, 40, false, false, false, false},
         DeathVerdict::Alive,
         3,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DeathResult r = checkDeath(c.f);
        EXPECT_EQ(r.verdict, c.verdict);
        EXPECT_EQ(r.health, c.health);
        EXPECT_EQ(std::vector<AchievementId>(r.events, r.events + r.eventCount), c.events);
        // Last Stand and Alive both let the game go on; only Died, Survived and AlreadyOver end
        // it.
        EXPECT_EQ(r.ended(), c.verdict == DeathVerdict::Died || c.verdict == DeathVerdict::Survived ||
                                 c.verdict == DeathVerdict::AlreadyOver);
    }
    EXPECT_STREQ(endName(DeathVerdict::Died), "died");
    EXPECT_STREQ(endName(DeathVerdict::Survived), "survived");
    // Alive has no end name, so endName returns an empty string for it.
    EXPECT_STREQ(endName(DeathVerdict::Alive), "");
}
