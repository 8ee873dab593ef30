// The running game to the saved game's record and back: a game written and resumed in a fresh
// game holds the same board, player, items, skills, name, streams and settings; the totals give
// the bars and level; numbers and units still in flight are in the saved game; a game over
// removes it and stores the class statistics.
#include <gtest/gtest.h>

#include <cstring>

#include "SaveBytes.h"
#include "app/ByteBuffer.h"
#include "game/AttackRules.h"
#include "game/RandomStreams.h"
#include "game/SaveConvert.h"
#include "game/SavedGame.h"
#include "headless/Headless.h"
#include "headless/StateHash.h"
#include "progression/ClassFile.h"
#include "progression/Item.h"

// From progression/SkillRules.h (its flag names clash with the game's own).
bool restoreSkill(Skill& skill, int kind, int cooldownByte, int chargeByte, int levelByte);

namespace {

// A board with every variant the tile record knows, and a player far from the start values.
void setUpRichGame(Headless& h) {
    ASSERT_TRUE(h.setBoard("P Pm Px Pe S Sb "
                           "W Wg Wr T X C "
                           "K5a2d1 K40a7d3@3 K9a1@26 K3f C C "
                           "P P P P P P "
                           "S S S S S S "
                           "C C C C C C"));
    Game& g = h.game();
    Tile& burning = g.board.tileAt(0, 2);
    burning.setBurning(true, 4, false);
    burning.poisonQueue[0] = 3;
    burning.poisonQueue[1] = 2;
    burning.hunterMade = true;
    burning.maxHealth = 12;
    g.board.tileAt(2, 2).countdown = 3;
    g.board.tileAt(2, 1).broken = true; // a broken sword
    g.board.tileAt(2, 1).arrow = false;

    Player& p = g.player;
    p.strength = 4;
    p.dexterity = 2;
    p.vitality = 3;
    p.luck = 5;
    p.baseDamage = 6;
    p.shieldArmour = 2;
    p.potionHealth = 3;
    p.maxHealth = 70;
    p.bonusCoinChance = 31;
    p.bonusShieldChance = 9;
    p.xpBanked = 1200;
    p.xpBar = 34;
    p.goldBanked = 300;
    p.goldBar = 7;
    p.upgradeBar = 99;
    p.items[kSlotWeapon].stats[kStatPoison] = 2;
    p.items[kSlotAccessory].stats[kStatRegenerate] = 1;
    p.recomputeFromItems();
    p.health = 55;
    p.armour = p.maxArmour > 0 ? p.maxArmour - 1 : 0;
    ASSERT_TRUE(restoreSkill(p.skills[0], kSkillFireball, 6, 2, 3));
    ASSERT_TRUE(restoreSkill(p.skills[1], kSkillWish, 255, 0, 1)); // no cooldown
    p.skillCount = 2;
    p.level = 13;

    g.turn = 41;
    g.gameKills = 77;
    g.poisonOnPlayer = 2;
    g.specialCountdown = 17;
    g.trophiesDropped = 2;
    std::strcpy(g.playerName, "Rowan Ashdown");
    g.helpPages = true;
}

} // namespace

TEST(SaveConvert, AResumedGameHoldsTheSameStateInEveryMode) {
    struct Case {
        const char* name;
        int specialMode;
        int difficulty;
    } cases[] = {{"Classic Hard", -1, DifficultyHard},
                 {"Rudazad Ireroz Easy", ModeRudazadIreroz, DifficultyEasy},
                 {"Rizered Eded Harder", ModeRizeredEded, DifficultyHarder}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Headless h;
        h.newGame(777, c.specialMode, c.difficulty);
        setUpRichGame(h);
        Game& g = h.game();
        g.pretzelScore = 4321;
        g.overlapPaths = 12;
        g.overlapAverage = 37;
        g.overlapRecord = 9;
        if (c.specialMode < 0)
            g.mode = ModeRizeredEded; // the special mode last chosen, a setting of its own
        g.writeSavedGame();
        ASSERT_FALSE(g.saveBuffer.empty());
        EXPECT_TRUE(g.saveBuffer.written);
        const uint64_t before = rulesStateHash(g);
        char picture[512], resumedPicture[512];
        ASSERT_TRUE(h.boardPicture(picture, sizeof picture));

        Headless fresh;
        RandomStreams::seedWith(99); // whatever the fresh start draws, the saved streams come back
        ASSERT_TRUE(fresh.restartFrom(g));
        const Game& r = fresh.game();
        ASSERT_TRUE(fresh.boardPicture(resumedPicture, sizeof resumedPicture));
        EXPECT_STREQ(resumedPicture, picture);
        for (int cell = 0; cell < Game::kCells; ++cell) {
            SCOPED_TRACE(cell);
            StateHasher a, b;
            hashTile(a, g.board.tileAt(cell % 6, cell / 6));
            hashTile(b, r.board.tileAt(cell % 6, cell / 6));
            EXPECT_EQ(a.h, b.h);
        }
        EXPECT_EQ(rulesStateHash(r), before) << "board, player, counters and streams 1..5";
        EXPECT_EQ(r.modeActive, c.specialMode >= 0);
        EXPECT_EQ(r.mode, c.specialMode >= 0 ? c.specialMode : ModeRizeredEded)
            << "a Classic game leaves the chosen special mode alone";
        EXPECT_EQ(r.difficulty, c.difficulty);
        EXPECT_EQ(r.board.offsetY, c.specialMode >= 0 ? Game::kModeOffsetY : 0.0f);
        EXPECT_EQ(r.player.level, 13);
        EXPECT_EQ(r.player.xpBar, 34);
        EXPECT_EQ(r.player.xpBanked, 1200);
        EXPECT_EQ(r.player.skills[1].cooldown, -1);
        EXPECT_TRUE(r.player.skills[1].ready());
        EXPECT_STREQ(r.player.skills[0].name, g.player.skills[0].name);
        EXPECT_STREQ(r.player.items[kSlotWeapon].name, g.player.items[kSlotWeapon].name);
        EXPECT_STREQ(r.playerName, "Rowan Ashdown");
        EXPECT_TRUE(r.helpPages);
        EXPECT_EQ(r.overlapAverage, 37);
        EXPECT_EQ(r.overlapRecord, 9);
        EXPECT_EQ(r.overlapPaths, 12);
        EXPECT_EQ(r.specialCountdown, 17);
        EXPECT_TRUE(r.board.tileAt(0, 2).burning);
        EXPECT_FALSE(r.board.tileAt(0, 2).burnIsPlayers) << "a stored fire is the monsters'";
        EXPECT_FALSE(r.turnState.saveDue);
        EXPECT_FALSE(r.saveBuffer.written) << "resuming writes nothing";
    }
}

// The help word of a saved game: only the bubbles' own bits count, so a word holding nothing but
// stray higher bits resumes with the help pages off (they could never turn off otherwise).
TEST(SaveConvert, OnlyTheBubblesBitsOfTheHelpWordKeepTheHelpPagesOn) {
    struct Case {
        int32_t word;
        bool helpPages;
    } cases[] = {
        {0, false},
        {1 << 23, false},
        {int32_t(0xff800000u), false}, // every bit above the last bubble, the sign included
        {1 << 22, true},
        {(1 << 22) | (1 << 30), true},
        {1, true},
        {-1, true},
    };
    static SavedGameRecord rec; // large
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        Headless h;
        h.newGame(31, -1, DifficultyNormal);
        Game& g = h.game();
        g.helpPages = !c.helpPages; // the resume must set it either way
        g.writeSavedGame();
        g.saveBuffer.rewind();
        ASSERT_TRUE(readSavedGame(g.saveBuffer, rec));
        rec.helpFlags = c.word;
        g.saveBuffer.reset();
        ASSERT_TRUE(writeSavedGame(rec, g.saveBuffer));

        Headless fresh;
        ASSERT_TRUE(fresh.restartFrom(g));
        EXPECT_EQ(fresh.game().helpPages, c.helpPages);
    }
}

TEST(SaveConvert, TheStoredClassPartGoesIntoItsClass) {
    Headless h;
    h.newGame(5);
    Game& g = h.game();
    g.currentClass = kClassPriest;
    g.classes[kClassPriest].level = 6;
    // The class data holds the Priest at level 6 as it starts; the saved game holds its setup.
    writeClassBuffer(g.classes, g.classBuffer);
    g.classes[kClassPriest].race = kRaceDwarf;
    g.classes[kClassPriest].perks[1] = 4;
    g.classes[kClassPriest].flaws[1] = 2;
    g.classes[kClassPriest].replacements[3] = 30;
    g.classes[kClassPriest].perks[2] = 4; // a repeated perk the reading repairs
    g.classes[kClassPriest].flaws[2] = 7;
    g.writeSavedGame();

    Headless fresh;
    ASSERT_TRUE(fresh.restartFrom(g));
    const Game& r = fresh.game();
    EXPECT_EQ(r.currentClass, kClassPriest);
    EXPECT_TRUE(r.currentClassChanged);
    const ClassRecord& c = r.classes[kClassPriest];
    EXPECT_EQ(c.race, kRaceDwarf);
    EXPECT_EQ(c.perks[1], 4);
    EXPECT_EQ(c.flaws[1], 2);
    EXPECT_EQ(c.replacements[3], 30);
    EXPECT_EQ(c.replacements[4], kEmptySlot);
    EXPECT_EQ(c.perks[2], kEmptySlot) << "the record read from the saved game is normalised";
    EXPECT_EQ(c.flaws[2], 7);
}

TEST(SaveConvert, NumbersStillFlyingAreSavedAsLanded) {
    struct Case {
        int health, leech, burn, spiky, saved;
    } cases[] = {
        {30, 5, 0, 0, 35},    // leech heals
        {38, 9, 0, 0, 40},    // up to the maximum
        {30, 0, 4, 3, 23},    // burn and spiky hurt
        {5, 0, 9, 0, 0},      // never below 0
        {39, 6, 6, 0, 34},    // the leech lands first, capped, then the burn
        {30, -1, -1, -1, 30}, // nothing flies
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.health << " " << c.leech << " " << c.burn << " " << c.spiky);
        Headless h;
        h.newGame(3);
        Game& g = h.game();
        g.player.maxHealth = 40 - g.player.maxHealthBonus;
        ASSERT_EQ(g.player.effectiveMaxHealth(), 40);
        g.player.health = c.health;
        const int values[] = {c.leech, c.burn, c.spiky};
        for (int i = 0; i < 3; ++i) {
            g.effects.previews[kPreviewLeech + i].flying = values[i] >= 0;
            g.effects.previews[kPreviewLeech + i].value = values[i] >= 0 ? values[i] : 0;
        }
        EXPECT_EQ(saveconvert::healthAfterLandings(g), c.saved);
        SavedGameRecord rec;
        saveconvert::gameToSaved(g, rec);
        EXPECT_EQ(rec.health, c.saved);
        EXPECT_EQ(g.player.health, c.health) << "saving changes nothing";
    }
}

TEST(SaveConvert, TheEndOfTurnSaveWaitsForUnitsInFlight) {
    Headless h;
    h.newGame(11);
    Game& g = h.game();
    ASSERT_TRUE(h.idle());
    const int xpBefore = g.player.totalXp();
    // An enemy killed during the end of the turn sends its experience off as the turn ends.
    ASSERT_NE(g.launchUnit(g.board.tileAt(0, 0), kUnitExperience, false, g.board.cellCentre[0][0]), nullptr);
    g.saveBuffer.reset();
    g.saveBuffer.written = false;
    g.runEndTurnStep(attackrules::EndTurnStep::SaveGame);
    EXPECT_FALSE(g.saveBuffer.written) << "not while the unit flies";
    EXPECT_TRUE(g.turnState.saveDue);
    ASSERT_GE(h.advanceUntilIdle(), 0);
    ASSERT_GT(g.player.totalXp(), xpBefore);
    ASSERT_TRUE(g.saveBuffer.written) << "written once it landed";
    EXPECT_FALSE(g.turnState.saveDue);
    SavedGameRecord rec;
    g.saveBuffer.rewind();
    ASSERT_TRUE(readSavedGame(g.saveBuffer, rec));
    EXPECT_EQ(rec.xpTotal, g.player.totalXp()) << "the saved game holds what the unit brought";

    // Without units in flight the end of the turn writes at once.
    g.saveBuffer.written = false;
    g.runEndTurnStep(attackrules::EndTurnStep::SaveGame);
    EXPECT_TRUE(g.saveBuffer.written);
}

TEST(SaveConvert, GameOverRemovesTheSavedGameAndStoresTheClassStatistics) {
    struct Case {
        const char* name;
        int specialMode;
        int difficulty;
        bool bestScoreRaised;
    } cases[] = {{"Classic Hard", -1, DifficultyHard, true},
                 {"Classic Easy", -1, DifficultyEasy, false},
                 {"Rizered Eded Hard", ModeRizeredEded, DifficultyHard, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Headless h;
        h.newGame(21, c.specialMode, c.difficulty);
        Game& g = h.game();
        g.classes[kClassAdventurer].gamesPlayed = 4;
        g.classes[kClassAdventurer].enemiesKilled = 100;
        g.turn = 30;
        g.gameKills = 25;
        g.pretzelScore = 50;
        g.writeSavedGame();
        ASSERT_FALSE(g.saveBuffer.empty());
        const int score = g.score();
        ASSERT_GT(score, 0);

        g.player.health = 0;
        EXPECT_TRUE(g.checkDeath());
        EXPECT_TRUE(g.gameOver);
        EXPECT_TRUE(g.saveBuffer.empty());
        EXPECT_TRUE(g.saveBuffer.written) << "an empty marked buffer removes the file";
        ASSERT_TRUE(g.classBuffer.written);
        ASSERT_EQ(g.classBuffer.length(), kClassFileBytes);

        static ClassRecord stored[kClassCount];
        for (int k = 0; k < kClassCount; ++k)
            stored[k].initNew(k);
        g.classBuffer.rewind();
        ASSERT_TRUE(readClassFile(g.classBuffer, stored));
        EXPECT_EQ(stored[kClassAdventurer].gamesPlayed, 5);
        EXPECT_EQ(stored[kClassAdventurer].enemiesKilled, 125);
        EXPECT_EQ(stored[kClassAdventurer].bestScores[DifficultyHard - DifficultyNormal],
                  c.bestScoreRaised ? score : 0);

        // The ended game's turn does not write a saved game back.
        g.saveBuffer.written = false;
        g.turnState.saveDue = true;
        g.updateWith(1.0f / 60.0f);
        EXPECT_TRUE(g.saveBuffer.empty());
    }
}

TEST(SaveConvert, ClassDataIsReadAtStart) {
    Headless writer;
    Game& w = writer.game();
    w.classes[kClassRanger].level = 3;
    w.classes[kClassRanger].gamesPlayed = 9;
    w.classes[kClassMage].bestScores[1] = 5000;
    writeClassBuffer(w.classes, w.classBuffer);
    ASSERT_EQ(w.classBuffer.length(), kClassFileBytes);

    Headless fresh;
    ASSERT_TRUE(!fresh.restartFrom(w)) << "class data alone: no saved game to resume";
    const Game& r = fresh.game();
    EXPECT_EQ(r.classes[kClassRanger].level, 3);
    EXPECT_EQ(r.classes[kClassRanger].gamesPlayed, 9);
    EXPECT_EQ(r.classes[kClassMage].bestScores[1], 5000);
    EXPECT_EQ(r.classes[kClassMage].level, 0) << "a class the data leaves locked stays locked";
    EXPECT_EQ(r.turn, 0);
}

TEST(SaveConvert, AnOldestLayoutGameResumesAsTheAdventurersWithTheNewGamesSchedule) {
    savetest::Bytes b;
    b.b(Skull << 4 | 5); // a skull, then an explosive potion
    b.bs(Coin << 4 | Sword, 17);
    b.b(9).b(3).b(25).b(2).b(2).b(0); // the skull: attack, defence, health, poison 2 2
    b.i(77);
    b.b(2).b(3).b(4).b(5).b(6).b(7).b(8).b(20).b(21).b(22).b(23).b(4);
    b.i(70).i(66).i(345).i(12).i(3); // max health, health, experience, upgrades, gold
    for (int s = 0; s < 5; ++s)
        b.b(0).b(255).b(255).b(1).i(0);
    b.b(0).s("").i(1).i(2).i(3).i(4).i(5).i(0).b(2);

    Headless before; // the last run: the Priest unlocked and chosen
    Game& g = before.game();
    g.classes[kClassPriest].level = 5;
    writeClassBuffer(g.classes, g.classBuffer);
    g.currentClass = kClassPriest;
    savetest::load(g.saveBuffer, b.v);

    Headless fresh;
    ASSERT_TRUE(fresh.restartFrom(g));
    const Game& r = fresh.game();
    EXPECT_EQ(r.currentClass, kClassAdventurer) << "files older than classes were the Adventurer's";
    EXPECT_EQ(r.turn, 77);
    EXPECT_EQ(r.specialCountdown, 50) << "the oldest layout has no countdown: the new game's stays";
    EXPECT_EQ(r.difficulty, DifficultyHard);
    EXPECT_FALSE(r.modeActive);
    EXPECT_EQ(r.board.tileAt(0, 0).kind, Skull);
    EXPECT_EQ(r.board.tileAt(0, 0).maxHealth, 25);
    EXPECT_EQ(r.board.tileAt(0, 0).poisonQueue[1], 2);
    EXPECT_TRUE(r.board.tileAt(1, 0).explosivePotion);
    EXPECT_EQ(r.player.health, 66);
    EXPECT_EQ(r.player.maxHealth, 70);
    EXPECT_EQ(r.player.xpBar, 45);
    EXPECT_EQ(r.player.xpBanked, 300);
    EXPECT_EQ(r.player.level, 4);
    EXPECT_EQ(r.player.totalGold(), 3);
    EXPECT_EQ(RandomStreams::getState(5), 5u);
}
