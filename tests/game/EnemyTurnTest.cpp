// The enemies' side of the turn through the game: the animated attack with armour, Vampires and
// poison, the end of the turn with its death checks, the special monsters acting, the score of each
// mode, and the cosmetic stream left alone by the sound setting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ModeRules.h"
#include "game/RandomStreams.h"
#include "headless/Headless.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

class EnemyTurn : public ::testing::Test {
  protected:
    void SetUp() override { h.newGame(4242); }
    Game& g() { return h.game(); }
    void board(const char* picture) { ASSERT_TRUE(h.setBoard(picture)); }
    // The player's path has resolved: the board step starts the enemies' side next frame.
    void endPlayersTurn() {
        g().turnState.boardIdle = false;
        g().turnState.enemyPhase = EnemyPhase::Idle;
    }
    // Frames until the enemy phase is back to idle (or the game ended).
    void runUntilIdle() {
        for (int i = 0; i < 4000 && !g().gameOver; ++i) {
            h.frame(kDt);
            if (g().turnState.enemyPhase == EnemyPhase::Idle && g().turnState.boardIdle)
                return;
        }
    }
    Headless h;
};

// A board of potions and shields with the given skulls in row 0.
std::string topRow(const char* row0) {
    return std::string(row0) + "\nP S P S P S\nS P S P S P\nP S P S P S\nS P S P S P\nP S P S P S\n";
}

TEST_F(EnemyTurn, TheAttackMeetsArmourThenHealth) {
    struct Case {
        const char* what;
        const char* row0;
        int armour, breakChance, health;
        int poisonBefore;
        int healthAfter, armourAfter, poisonAfter;
        int vampireHealthAfter; // -1: no Vampire on the board
    } cases[] = {
        {"no armour: all of it reaches health", "K5a3 P S P S P", 0, 0, 20, 0, 17, 0, 0, -1},
        {"armour takes its share", "K5a3 K5a2 S P S P", 2, 0, 20, 0, 17, 2, 0, -1},
        {"fully absorbed: no poison takes hold", "K5a2@9 P S P S P", 5, 0, 20, 0, 20, 5, 0, -1},
        {"fully absorbed: no Vampire heal, armour breaks", "K9a2@20 P S P S P", 5, 101, 20, 0, 20, 3, 0, -1},
        {"poison after armour", "K5a4@9 P S P S P", 1, 0, 20, 0, 17, 1, 4, -1},
        {"a weaker poison keeps the stronger one", "K5a2@9 P S P S P", 0, 0, 20, 5, 18, 0, 5, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.newGame(4242);
        board(topRow(c.row0).c_str());
        g().player.armour = g().player.maxArmour = c.armour;
        g().player.armourBreakChance = c.breakChance;
        g().player.blunting = g().player.spikes = 0;
        g().player.health = c.health;
        g().player.maxHealth = 40;
        g().poisonOnPlayer = c.poisonBefore;
        // Wounded Vampires would show whether they drank.
        for (int col = 0; col < 6; ++col)
            if (g().board.tileAt(col, 0).special == SpecialVampire)
                g().board.tileAt(col, 0).health = 3;
        endPlayersTurn();
        h.frame(kDt);
        ASSERT_EQ(g().turnState.enemyPhase, EnemyPhase::Darken);
        // Stop before the end of the turn, which would apply the poison.
        for (int i = 0; i < 4000 && g().turnState.enemyPhase != EnemyPhase::EndOfTurn; ++i)
            g().enemyAttackStep(kDt);
        EXPECT_EQ(g().player.health, c.healthAfter);
        EXPECT_EQ(g().player.armour, c.armourAfter);
        EXPECT_EQ(g().poisonOnPlayer, c.poisonAfter);
        for (int col = 0; col < 6; ++col)
            if (g().board.tileAt(col, 0).special == SpecialVampire) {
                EXPECT_EQ(g().board.tileAt(col, 0).health, 3) << "a fully absorbed attack feeds no Vampire";
            }
    }
}

TEST_F(EnemyTurn, AVampireDrinksItsAttackWhenTheAttackReachesHealth) {
    // Also when new: only the attackers are limited to old skulls.
    board(topRow("K9a2@20 K9a3 S P S P").c_str());
    g().board.tileAt(0, 0).health = 4;
    g().player.armour = 0;
    g().player.health = 30;
    g().player.blunting = g().player.spikes = 0;
    endPlayersTurn();
    for (int i = 0; i < 4000 && g().turnState.enemyPhase != EnemyPhase::EndOfTurn; ++i)
        h.frame(kDt);
    EXPECT_EQ(g().player.health, 25);
    EXPECT_EQ(g().board.tileAt(0, 0).health, 6);
}

TEST_F(EnemyTurn, CounterattackHitsEverySkullAndSparesThePlayer) {
    board(topRow("K5a3 K2a2 S P S P").c_str());
    g().player.health = 20;
    g().skillFlags.active[SkillFlag::Counterattack] = true;
    endPlayersTurn();
    const int killsBefore = g().gameKills;
    for (int i = 0; i < 4000 && g().turnState.enemyPhase != EnemyPhase::EndOfTurn; ++i)
        h.frame(kDt);
    EXPECT_EQ(g().player.health, 20);
    EXPECT_EQ(g().gameKills, killsBefore + 1) << "the 2-health skull dies by its own attack of 2";
}

TEST_F(EnemyTurn, TheEndOfTurnChecksDeathAfterPoisonAndAfterTheSpecials) {
    struct Case {
        const char* what;
        const char* row0;
        int health, poison;
        bool lastStand;
        bool over;
        int turnAfter;
    } cases[] = {
        {"poison kills", "P S P S P S", 3, 3, false, true, 1},
        {"poison leaves 1", "P S P S P S", 4, 3, false, false, 1},
        {"Last Stand refills instead of dying", "P S P S P S", 2, 5, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.newGame(4242);
        board(topRow(c.row0).c_str());
        g().player.health = c.health;
        g().player.regenerate = 0;
        g().poisonOnPlayer = c.poison;
        g().skillFlags.active[SkillFlag::LastStand] = c.lastStand;
        g().endTurn();
        EXPECT_EQ(g().gameOver, c.over);
        EXPECT_EQ(g().turn, c.turnAfter);
        if (c.over) {
            EXPECT_EQ(g().endVerdict, attackrules::DeathVerdict::Died);
            EXPECT_EQ(g().specialCountdown, 50) << "the steps after the death check did not run";
        } else {
            EXPECT_GT(g().player.health, 0);
        }
        if (c.lastStand) {
            EXPECT_EQ(g().player.health, g().player.effectiveMaxHealth());
        }
    }
}

// A cell emptied in the end of the turn (a Thief's stolen coin, a skull burnt to death) and a death
// later in that end of turn (an Assassin's strike, the player's poison): the death check ends the game
// before the refill, so the cell stays empty, and the harness's invariants accept the ended board.
TEST_F(EnemyTurn, ADeathInTheEndOfTurnStopsBeforeTheRefill) {
    struct Case {
        const char* what;
        const char* picture;
        int poison;
        int emptyColumn, emptyRow;
        attackrules::DeathCause cause;
    } cases[] = {
        {"a coin stolen, then the Assassin strikes",
         "P C P S P S\nS P S P S P\nP S K9a1@13 S P S\nS P S P S P\nP S P S P S\nK9a5@16 P S P S P\n", 0, 1,
         0, attackrules::DeathCause::SpecialAction},
        {"a skull burnt to death, then the poison kills",
         "P S P S P S\nS K3a1 S P S P\nP S P S P S\nS P S P S P\nP S P S P S\nS P S P S P\n", 10, 1, 1,
         attackrules::DeathCause::Poison},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.newGame(4242);
        board(c.picture);
        if (c.poison == 0) {
            g().player.health = 10;
        } else {
            g().board.tileAt(1, 1).setBurning(true, 5, true);
            g().player.health = c.poison;
            g().poisonOnPlayer = c.poison;
        }
        g().player.regenerate = 0;
        g().endTurn();
        ASSERT_TRUE(g().gameOver);
        EXPECT_EQ(g().endCause, c.cause);
        EXPECT_TRUE(g().board.tileAt(c.emptyColumn, c.emptyRow).collected) << "the cell was not refilled";
        char why[160] = {};
        EXPECT_TRUE(h.checkInvariants(why, sizeof why)) << why;
    }
}

// A Golden whose countdown ends this turn but is killed by the path still gives its gold: its action
// (and with it the run away) only comes at the end of the turn.
TEST_F(EnemyTurn, AGoldenKilledInItsLastTurnStillGivesItsGold) {
    board(topRow("K1a0@3 W W P S P").c_str());
    g().board.tileAt(0, 0).countdown = 1;
    g().player.health = 30;
    const int goldBefore = g().player.totalGold();
    const long long killedBefore = g().specialTally.killed[SpecialGolden];
    const int cells[3][2] = {{0, 0}, {1, 0}, {2, 0}};
    ASSERT_TRUE(h.trace(cells, 3, kDt));
    EXPECT_EQ(g().specialTally.killed[SpecialGolden], killedBefore + 1);
    EXPECT_GE(g().player.totalGold(), goldBefore + 15) << "15 to 25 gold units from the Golden";
    EXPECT_EQ(g().turn, 1);
}

// Every way of dying is named by the check that finds it; a thrown enemy that arrives in the turn
// after Last Stand was active is still caught by it.
TEST_F(EnemyTurn, ADeathNamesWhatTookTheLastHealth) {
    using attackrules::DeathCause;
    struct Case {
        const char* what;
        const char* row0;
        const char* row5;
        int health, poison;
        bool lastStand;   // active in the turn that ends
        bool attackFirst; // the enemies attack before the end of the turn
        bool over;
        DeathCause cause;
    } cases[] = {
        {"the attack", "K5a6 P S P S P", "P S P S P S", 3, 0, false, true, true, DeathCause::Attack},
        {"poison", "P S P S P S", "P S P S P S", 3, 3, false, false, true, DeathCause::Poison},
        {"an Assassin in the bottom row", "P S P S P S", "K9a2@16 S P S P S", 3, 0, false, false, true,
         DeathCause::SpecialAction},
        {"an enemy thrown by a Brute", "K9a1@26 K7a1 P S P S", "P S P S P S", 5, 0, false, false, true,
         DeathCause::ThrownEnemy},
        {"a thrown enemy after Last Stand", "K9a1@26 K7a1 P S P S", "P S P S P S", 5, 0, true, false, false,
         DeathCause::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.newGame(4242);
        board((std::string(c.row0) + "\nP S P S P S\nS P S P S P\nP S P S P S\nS P S P S P\n" + c.row5 + "\n")
                  .c_str());
        g().player.armour = 0;
        g().player.health = c.health;
        g().player.regenerate = 0;
        g().poisonOnPlayer = c.poison;
        g().skillFlags.active[SkillFlag::LastStand] = c.lastStand;
        if (c.attackFirst) {
            endPlayersTurn();
            runUntilIdle();
        } else {
            g().endTurn();
        }
        // Thrown enemies fly to the health display after the end of the turn.
        for (int i = 0; i < 600 && !g().gameOver && g().effects.tokensLive(); ++i)
            h.frame(kDt);
        EXPECT_EQ(g().gameOver, c.over);
        EXPECT_EQ(g().endCause, c.cause) << attackrules::deathCauseName(g().endCause);
        if (!c.over) {
            EXPECT_EQ(g().player.health, g().player.effectiveMaxHealth()) << "Last Stand refilled health";
        }
    }
}

TEST_F(EnemyTurn, SpecialsActAtTheEndOfTheTurnInColumnOrder) {
    // A Healer heals the wounded skulls; a Golden counts down and runs away at 0.
    board(topRow("K9@4 K9a1 K9@3 P S P").c_str());
    g().board.tileAt(1, 0).health = 2;
    g().board.tileAt(2, 0).countdown = 1;
    const long long acted = g().specialTally.acted[SpecialHealer];
    g().endTurn();
    EXPECT_EQ(g().board.tileAt(1, 0).health, 9) << "the Healer healed its neighbour";
    EXPECT_EQ(g().specialTally.acted[SpecialHealer], acted + 1);
    bool golden = false;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            golden = golden || (g().board.tileAt(c, r).special == SpecialGolden &&
                                g().board.tileAt(c, r).kind == Skull);
    EXPECT_FALSE(golden) << "the Golden ran away when its countdown ran out";
}

TEST_F(EnemyTurn, BurningAndPoisonedEnemiesDieThroughTheirDefence) {
    board(topRow("K2d9 K2d9 S P S P").c_str());
    g().board.tileAt(0, 0).setBurning(true, 3, true);
    g().board.tileAt(1, 0).poisonQueue[0] = 2;
    const int kills = g().gameKills;
    g().endTurn();
    int survivors = 0;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            survivors += g().board.tileAt(c, r).kind == Skull && g().board.tileAt(c, r).defence == 9;
    EXPECT_EQ(survivors, 0) << "the fire and the poison killed both";
    EXPECT_EQ(g().gameKills, kills + 1) << "a fire kill is a kill by damage; a poison death is not";
}

TEST_F(EnemyTurn, ACollectedSkullInThePathStillTakesItsDamage) {
    // Two swords, a Kamikaze that dies and explodes, then the skull beside it, already collected by
    // the blast when the path's damage reaches it.
    struct Case {
        const char* what;
        const char* neighbour;
        int piercing;
        int kills;       // both die, or only the Kamikaze
        bool extraDraws; // the blocked points of the survivor draw piercing on stream 5
    } cases[] = {
        {"the neighbour dies and counts as a kill", "K1", 0, 2, false},
        {"the neighbour survives and its defence is pierced", "K30d3", 100, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int withDefence = 0; withDefence < 2; ++withDefence) {
            h.newGame(4242);
            const std::string row0 = std::string("W W K1@10 ") + (withDefence ? c.neighbour : "K30") + " S P";
            board(topRow(row0.c_str()).c_str());
            g().player.armourPiercing = c.piercing;
            const uint32_t before = RandomStreams::getState(5);
            const int cells[4][2] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
            float x, y;
            h.cellToTouch(0, 0, &x, &y);
            g().touchBegan(x, y, false);
            h.frame();
            for (int i = 1; i < 4; ++i) {
                h.cellToTouch(cells[i][0], cells[i][1], &x, &y);
                g().touchMoved(x, y);
                h.frame();
            }
            ASSERT_EQ(g().trace.path.count, 4);
            g().touchEnded();
            h.frame();
            if (withDefence) {
                EXPECT_EQ(g().gameKills, c.kills);
                if (c.extraDraws) {
                    EXPECT_NE(RandomStreams::getState(5), before);
                }
            } else {
                EXPECT_EQ(RandomStreams::getState(5), before) << "no blocked point, no draw";
            }
        }
    }
}

TEST_F(EnemyTurn, ScoreFollowsTheMode) {
    // Banked 250 XP, 120 gold, 30 upgrade points, one more of each on the bars, two skills at
    // levels 2 and 1, turn 40. Classic adds everything and 100 per skill level; Rizered Eded
    // scores its overlaps alone; Rudazad Ireroz divides each total by 4 on its own (62 + 30 + 7,
    // where the sum divided once would give 100) and doubles it when survived.
    struct Case {
        const char* what;
        int mode; // -1 Classic
        int pretzel;
        bool survived;
        int expected;
    } cases[] = {
        {"Classic", -1, 0, false, 251 + 121 + 31 + 40 + 300},
        {"Classic ignores the overlaps and survival", -1, 77, true, 251 + 121 + 31 + 40 + 300},
        {"Rizered Eded", ModeRizeredEded, 77, false, 77},
        {"Rudazad Ireroz", ModeRudazadIreroz, 77, false, 99},
        {"Rudazad Ireroz survived", ModeRudazadIreroz, 0, true, 198},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.newGame(4242, c.mode);
        Player& p = g().player;
        p.xpBanked = 250;
        p.xpBar = 1;
        p.goldBanked = 120;
        p.goldBar = 1;
        p.upgradesBanked = 30;
        p.upgradeBar = 1;
        p.skillCount = 2;
        p.skills[0].level = 2;
        p.skills[1].level = 1;
        g().pretzelScore = c.pretzel;
        g().turn = 40;
        g().sprintSurvived = c.survived;
        EXPECT_EQ(g().score(), c.expected);
    }
}

TEST_F(EnemyTurn, RudazadIrerozEndsSurvivedAtTurnOneHundred) {
    h.newGame(4242, ModeRudazadIreroz);
    board(topRow("P S P S P S").c_str());
    g().player.health = 50;
    g().turn = 99;
    g().endTurn();
    EXPECT_TRUE(g().gameOver);
    EXPECT_EQ(g().endVerdict, attackrules::DeathVerdict::Survived);
    EXPECT_EQ(g().turn, 100);
}

// Sounds are queued with sound off too, so what the cosmetic stream sees and the rules state are
// the same either way.
TEST_F(EnemyTurn, SoundOffAndOnGiveTheSameStateAndSounds) {
    struct Recorder : BotTurnHook {
        std::vector<uint64_t> hashes;
        void turnPlayed(int, uint64_t hash) override { hashes.push_back(hash); }
    };
    Recorder on, off;
    uint32_t cosmetic[2] = {};
    for (int sound = 0; sound < 2; ++sound) {
        Headless run;
        run.game().soundOn = sound == 1;
        run.playBotGame(11, -1, DifficultyNormal, 25, sound ? &on : &off);
        cosmetic[sound] = RandomStreams::getState(0);
    }
    ASSERT_FALSE(on.hashes.empty());
    EXPECT_EQ(on.hashes, off.hashes);
    EXPECT_EQ(cosmetic[0], cosmetic[1]);
}

// Runs the enemies' attack up to the end of the turn, which it leaves to the caller.
void attackUntilTheEndOfTurn(Headless& h) {
    Game& g = h.game();
    g.turnState.boardIdle = false;
    g.turnState.enemyPhase = EnemyPhase::Idle;
    h.frame(kDt);
    for (int i = 0; i < 4000 && g.turnState.enemyPhase != EnemyPhase::EndOfTurn; ++i)
        g.enemyAttackStep(kDt);
}

TEST_F(EnemyTurn, BluntingAndSpikesActOnlyWhenTheAttackMeetsArmour) {
    // An old skull attacks with 5; a new one beside it neither attacks nor is blunted or spiked.
    struct Case {
        const char* what;
        int armour;
        int oldAttack, oldHealth; // the old skull afterwards
    } cases[] = {
        {"no armour: the attack goes straight to health", 0, 5, 9},
        {"armour takes part of it", 3, 3, 6},
        {"armour takes all of it", 10, 3, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        board(topRow("K9a5 K9a5n S P S P").c_str());
        Player& p = g().player;
        p.armour = p.maxArmour = c.armour;
        p.armourBreakChance = 0;
        p.blunting = 2;
        p.spikes = 3;
        p.health = p.maxHealth = 40;
        attackUntilTheEndOfTurn(h);
        EXPECT_EQ(g().board.tileAt(0, 0).attack, c.oldAttack);
        EXPECT_EQ(g().board.tileAt(0, 0).health, c.oldHealth);
        EXPECT_EQ(g().board.tileAt(1, 0).attack, 5) << "the new skull";
        EXPECT_EQ(g().board.tileAt(1, 0).health, 9);
        EXPECT_EQ(p.health, 40 - std::max(0, 5 - c.armour));
    }
}

TEST_F(EnemyTurn, EveryVampireDrinksWhenTheAttackReachesHealth) {
    // A normal skull's attack of 3 reaches health; the Vampire at (0, 0) drinks its own attack of 2
    // whether it attacked or not.
    struct Case {
        const char* what;
        const char* vampire;
        int race;
        int healthBefore;
        int healthAfter, maxHealthAfter;
    } cases[] = {
        {"an attacking Vampire", "K9a2@20", kRaceHuman, 4, 6, 9},
        {"a new Vampire", "K9a2@20n", kRaceHuman, 4, 6, 9},
        {"a frozen Vampire", "K9a2@20f", kRaceHuman, 4, 6, 9},
        {"never above its starting health", "K9a2@20", kRaceHuman, 8, 9, 9},
        {"at full health it gains nothing", "K9a2@20", kRaceHuman, 9, 9, 9},
        {"as the mortal enemy it grows past it", "K9a2@20", kRaceWerewolf, 9, 11, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        g().classes[g().currentClass].race = c.race;
        board(topRow((std::string(c.vampire) + " K9a3 S P S P").c_str()).c_str());
        Tile& vampire = g().board.tileAt(0, 0);
        vampire.health = c.healthBefore;
        g().player.armour = 0;
        g().player.blunting = g().player.spikes = 0;
        g().player.health = g().player.maxHealth = 40;
        attackUntilTheEndOfTurn(h);
        EXPECT_EQ(vampire.health, c.healthAfter);
        EXPECT_EQ(vampire.maxHealth, c.maxHealthAfter);
        const bool attacked = !vampire.isNew && !vampire.frozen;
        EXPECT_EQ(g().player.health, 40 - 3 - (attacked ? 2 : 0));
    }
}

TEST_F(EnemyTurn, EndOfTurnDeathsReportTheirEventsExceptOnEasyAndOnlyDamageCountsAsAKill) {
    // Each case at Normal and at Easy: Easy games queue no event but the finished game's (67).
    struct Case {
        const char* what;
        int race;
        const char* row0;
        void (*prepare)(Game&);
        AchievementId event;
        int kills;
        bool dies; // the player
    } cases[] = {
        {"race 7 culls an enemy weaker than its defence", kRaceWerewolf, "K2d5 P S P S P", [](Game&) {},
         AchievementId::AnotherOneBitesTheDust, 0, false},
        {"race 8's fire kills", kRaceDragonkin, "K2d5 P S P S P",
         [](Game& g) { g.board.tileAt(0, 0).setBurning(true, 3, true); }, AchievementId::Burninator, 1,
         false},
        {"race 1's poison kills", kRaceElf, "K2d5 P S P S P",
         [](Game& g) { g.board.tileAt(0, 0).poisonQueue[0] = 3; }, AchievementId::JustAFleshWound, 0, false},
        {"poison takes the player's last health", kRaceHuman, "P S P S P S",
         [](Game& g) {
             g.player.health = 2;
             g.poisonOnPlayer = 5;
         },
         AchievementId::MissionAccomplished, 0, true},
        {"the same death's overkill", kRaceHuman, "P S P S P S",
         [](Game& g) {
             g.player.health = 2;
             g.poisonOnPlayer = 5;
         },
         AchievementId::Poisoned, 0, true},
    };
    for (const Case& c : cases)
        for (int difficulty : {DifficultyNormal, DifficultyEasy}) {
            SCOPED_TRACE(testing::Message()
                         << c.what << (difficulty == DifficultyEasy ? ", Easy" : ", Normal"));
            h.newGame(4242, -1, difficulty);
            g().classes[g().currentClass].race = c.race;
            board(topRow(c.row0).c_str());
            c.prepare(g());
            const int kills = g().gameKills;
            g().achievementQueue.count = 0;
            g().endTurn();
            EXPECT_EQ(g().gameOver, c.dies);
            bool queued = false;
            for (int i = 0; i < g().achievementQueue.count; ++i) {
                queued = queued || g().achievementQueue.events[i].id == c.event;
                if (difficulty == DifficultyEasy) {
                    EXPECT_EQ(g().achievementQueue.events[i].id, AchievementId::MissionAccomplished);
                }
            }
            EXPECT_EQ(queued, difficulty != DifficultyEasy || c.event == AchievementId::MissionAccomplished);
            EXPECT_EQ(g().gameKills - kills, c.kills);
            if (!c.dies) {
                int weak = 0;
                for (int r = 0; r < 6; ++r)
                    for (int col = 0; col < 6; ++col)
                        weak +=
                            g().board.tileAt(col, r).kind == Skull && g().board.tileAt(col, r).defence == 5;
                EXPECT_EQ(weak, 0) << "the enemy died";
            }
        }
}

} // namespace
