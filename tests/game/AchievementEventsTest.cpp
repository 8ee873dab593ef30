// Achievement events raised where their rules run, carried into the achievements at the frame's end:
// the families the headless bot does not reach on its own (deaths with a mortal enemy, the races'
// counts, paths longer or more tangled than the bot traces, Rune, the levels on Harder, specials of a
// given kind, the spikes, an item of eight stats, Wish, a refill of enemies only).
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "TraceInput.h"
#include "game/RandomStreams.h"
#include "headless/Headless.h"
#include "meta/AchievementTable.h"
#include "progression/Item.h"
#include "progression/SkillRules.h"

namespace {

constexpr int64_t kStamp = Headless::kAchievementClock;

// A board without skulls: potions, shields and coins in stripes, a column of swords.
constexpr const char* kCalm = "P S C P S W\n"
                              "S C P S C W\n"
                              "C P S C P W\n"
                              "P S C P S W\n"
                              "S C P S C W\n"
                              "C P S C P W\n";

constexpr const char* kCoins = "C C C C C C\n"
                               "C C C C C C\n"
                               "C C C C C C\n"
                               "C C C C C C\n"
                               "C C C C C C\n"
                               "C C C C C C\n";

int number(AchievementId id) {
    return static_cast<int>(id);
}

class AchievementEvents : public ::testing::Test {
  protected:
    void SetUp() override { start(DifficultyNormal); }
    void start(int difficulty, int race = kRaceHuman) {
        h.newGame(2024, -1, difficulty);
        g().setPanelLayout(PanelNone);
        h.shell().achievements.clear();
        g().classes[g().settings.currentClass].race = race;
    }
    Game& g() { return h.game(); }
    void board(const char* picture) { ASSERT_TRUE(h.setBoard(picture)); }
    float progress(AchievementId id) { return h.shell().achievements.progress[number(id)]; }
    bool unlocked(AchievementId id) { return h.shell().achievements.isUnlocked(number(id)); }
    // What App does first at the end of every frame.
    void endFrame() { h.shell().applyAchievementEvents(kStamp); }
    Headless h;
};

// Every cell in reading order, each row walked away from the last: a path through the whole board.
Cells wholeBoard() {
    Cells cells;
    for (int r = 0; r < 6; ++r)
        for (int k = 0; k < 6; ++k)
            cells.push_back({r % 2 == 0 ? k : 5 - k, r});
    return cells;
}

Cells border() {
    Cells cells;
    for (int c = 0; c < 6; ++c)
        cells.push_back({c, 0});
    for (int r = 1; r < 6; ++r)
        cells.push_back({5, r});
    for (int c = 4; c >= 0; --c)
        cells.push_back({c, 5});
    for (int r = 4; r >= 1; --r)
        cells.push_back({0, r});
    return cells;
}

} // namespace

// The poison takes the last health while the race's mortal enemy lives: three unlocks in one frame,
// all stamped. On Easy only the finished game counts.
TEST_F(AchievementEvents, ADeathUnlocksItsAchievementsTogetherAndEasyKeepsOnlyTheFinishedGame) {
    for (int difficulty : {DifficultyEasy, DifficultyNormal}) {
        SCOPED_TRACE(difficulty);
        start(difficulty, kRaceElf); // the Elf's mortal enemy is the Poisonous monster
        const std::string picture =
            "K5a1d0@" + std::to_string(SpecialPoisonous) +
            " S C P S W\nS C P S C W\nC P S C P W\nP S C P S W\nS C P S C W\nC P S C P W\n";
        board(picture.c_str());
        g().player.health = 2;
        g().poisonOnPlayer = 5;
        g().runEndTurnStep(attackrules::EndTurnStep::PlayerPoison);
        ASSERT_TRUE(g().checkDeath(attackrules::DeathCause::Poison));
        endFrame();
        EXPECT_TRUE(unlocked(AchievementId::MissionAccomplished));
        EXPECT_EQ(h.shell().achievements.unlockTime[number(AchievementId::MissionAccomplished)], kStamp);
        const bool counts = difficulty != DifficultyEasy;
        EXPECT_EQ(unlocked(AchievementId::Poisoned), counts);
        EXPECT_EQ(unlocked(AchievementId::Nemesis), counts);
        EXPECT_EQ(h.shell().achievements.unlockedCount(), counts ? 3 : 1);
        EXPECT_EQ(g().achievementQueue.count, 0);
    }
}

// Each unlock is announced in the banner in the order raised, one after the other; progress short of
// 100 is not; a message shown meanwhile replaces the banner and the waiting unlock follows it.
TEST_F(AchievementEvents, UnlocksWaitTheirTurnInTheBanner) {
    Notifier& banner = h.shell().notifier;
    g().achievementQueue.raise(AchievementId::Curious, DifficultyNormal);
    g().achievementQueue.raise(AchievementId::Bloodlust, DifficultyNormal); // 1 of 100
    g().achievementQueue.raise(AchievementId::Skilled, DifficultyNormal);
    endFrame();
    ASSERT_TRUE(banner.visible());
    EXPECT_STREQ(banner.text(), "Achievement unlocked: Curious");
    EXPECT_EQ(banner.waiting(), 1);
    banner.show("Progress copied to the clipboard");
    for (int i = 0; i < 146; ++i) // 2.4 s of frames and one more
        h.frame(1.0f / 60.0f);
    EXPECT_STREQ(banner.text(), "Achievement unlocked: Skilled");
    EXPECT_EQ(banner.waiting(), 0);
}

// The races' counted achievements at the end of the turn: each kill adds the achievement's share,
// and only for its race.
TEST_F(AchievementEvents, RacesCountTheirEndOfTurnKills) {
    using attackrules::EndTurnStep;
    enum Setup { PoisonedSkull, WeakSkull, BurningSkull, BurningLich };
    const struct Case {
        const char* what;
        int race;
        Setup setup;
        EndTurnStep step;
        AchievementId id;
        float expected;
    } cases[] = {
        {"an Elf's poison kill", kRaceElf, PoisonedSkull, EndTurnStep::EnemyPoison,
         AchievementId::JustAFleshWound, 2.0f},
        {"poison kills for a Human", kRaceHuman, PoisonedSkull, EndTurnStep::EnemyPoison,
         AchievementId::JustAFleshWound, 0.0f},
        {"a Werewolf's cull", kRaceWerewolf, WeakSkull, EndTurnStep::CullWeakEnemies,
         AchievementId::AnotherOneBitesTheDust, 2.0f},
        {"a Dragonkin's burn kill", kRaceDragonkin, BurningSkull, EndTurnStep::ThawAndBurn,
         AchievementId::Burninator, 2.0f},
        {"a burn kill for an Orc", kRaceOrc, BurningSkull, EndTurnStep::ThawAndBurn,
         AchievementId::Burninator, 0.0f},
        {"a burnt Lich rises instead of dying", kRaceDragonkin, BurningLich, EndTurnStep::ThawAndBurn,
         AchievementId::Burninator, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(DifficultyNormal, c.race);
        board(kCalm);
        Tile& t = g().board.tileAt(0, 0);
        t.setKind(Skull, 0, DifficultyNormal);
        t.special = c.setup == BurningLich ? SpecialLich : SpecialNone;
        t.health = 3;
        t.defence = c.setup == WeakSkull ? 5 : 0;
        if (c.setup == PoisonedSkull)
            t.poisonQueue[0] = 4;
        if (c.setup == BurningSkull || c.setup == BurningLich)
            t.setBurning(true, 4, true);
        g().runEndTurnStep(c.step);
        endFrame();
        EXPECT_FLOAT_EQ(progress(c.id), c.expected);
    }
}

// Paths longer than the bot ever traces, and an arrow's shot past a coin.
TEST_F(AchievementEvents, PathShapes) {
    std::string chained = kCoins;
    chained[2 * 12 + 2 * 3] = 'X'; // a chain tile at (3, 2)
    const std::string sniper = "W Wr C K1@" + std::to_string(SpecialBoss) +
                               " P S\nS C P S C W\nC P S C P W\nP S C P S W\nS C P S C W\nC P S C P W\n";
    const struct Case {
        const char* what;
        std::string picture;
        Cells path;
        AchievementId id;
    } cases[] = {
        {"the border", kCoins, border(), AchievementId::AroundTheWorld},
        {"a board of coins", kCoins, wholeBoard(), AchievementId::GoldDigger},
        {"the whole board through a chain tile", chained, wholeBoard(), AchievementId::Necklace},
        {"an arrow past a coin kills a special",
         sniper,
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
         AchievementId::Sniper},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(DifficultyNormal);
        board(c.picture.c_str());
        traceAndRelease(h, c.path); // its last frame ends with the events applied
        for (AchievementId shape : {AchievementId::AroundTheWorld, AchievementId::GoldDigger,
                                    AchievementId::Necklace, AchievementId::Sniper})
            EXPECT_EQ(unlocked(shape), shape == c.id) << achievementInfo(shape).name;
    }
}

// Level 5 on Harder without a skill held; the same level on Normal only counts as level 5.
TEST_F(AchievementEvents, LevelsOnHarder) {
    for (int difficulty : {DifficultyNormal, DifficultyHarder}) {
        SCOPED_TRACE(difficulty);
        start(difficulty);
        Player& p = g().player;
        ASSERT_EQ(p.skillCount, 0);
        p.level = 4;
        p.xpBar = 99;
        ASSERT_EQ(p.creditExperience(), kMenuLevelUp);
        endFrame();
        EXPECT_TRUE(unlocked(AchievementId::Curious));
        EXPECT_EQ(unlocked(AchievementId::PieceOfCake), difficulty == DifficultyHarder);
        EXPECT_EQ(p.eventCount, 0);
    }
}

// A special's kill: every one counts towards Bloodlust, the Golden and the mortal Chaotic unlock
// their own, and a Changeling's shapeshift counts twice as fast.
TEST_F(AchievementEvents, SpecialKills) {
    const struct Case {
        const char* what;
        int race;
        int special;
        AchievementId id;
        float expected;
    } cases[] = {
        {"a Golden", kRaceHuman, SpecialGolden, AchievementId::Jackpot, 100.0f},
        {"the Dwarf's mortal Chaotic", kRaceDwarf, SpecialChaotic, AchievementId::CantTouchThis, 100.0f},
        {"a Chaotic for a Human", kRaceHuman, SpecialChaotic, AchievementId::CantTouchThis, 0.0f},
        {"a Changeling's kill", kRaceChangeling, SpecialBoss, AchievementId::TearsInTheRain, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(DifficultyHard, c.race);
        board(kCalm);
        Tile& t = g().board.tileAt(0, 0);
        t.setKind(Skull, 0, DifficultyHard);
        t.special = c.special;
        g().specialKilled(t);
        endFrame();
        EXPECT_FLOAT_EQ(progress(c.id), c.expected);
        EXPECT_FLOAT_EQ(progress(AchievementId::Bloodlust), 1.0f);
    }
}

// The races' counts that come from a path: the Dwarf's uppercut kill, the Halfling's fifteen kills
// in one path (and with them, in a Masochism turn, the masochist's own achievement).
TEST_F(AchievementEvents, RacesCountWhatOnePathKills) {
    // Rows 0 to 2 hold fifteen weak skulls in a snake; a sword column stands under a weak skull.
    const char* skulls = "K1 K1 K1 K1 K1 K1\n"
                         "K1 K1 K1 K1 K1 K1\n"
                         "K1 K1 K1 P S C\n"
                         "P S C P S C\n"
                         "W S C P S C\n"
                         "K1 S C P S C\n";
    Cells snake;
    for (int i = 0; i < 15; ++i)
        snake.push_back({i / 6 == 1 ? 5 - i % 6 : i % 6, i / 6});
    const Cells fourteen(snake.begin(), snake.end() - 1);
    const char* upward = "W S C P S C\nK1 S C P S C\nW S C P S C\nP S C P S C\nS P S P S P\nP S P S P S\n";
    const Cells up{{0, 2}, {0, 1}, {0, 0}};
    const Cells down{{0, 0}, {0, 1}, {0, 2}};
    const struct Case {
        const char* what;
        int race;
        const char* picture;
        Cells path;
        bool masochism;
        float kisser, bigger, masochist;
    } cases[] = {
        {"a Dwarf's uppercut", kRaceDwarf, upward, up, false, 2.0f, 0.0f, 0.0f},
        {"a Dwarf's downward swipe", kRaceDwarf, upward, down, false, 0.0f, 0.0f, 0.0f},
        {"an upward swipe for a Human", kRaceHuman, upward, up, false, 0.0f, 0.0f, 0.0f},
        {"fifteen kills by a Halfling", kRaceHalfling, skulls, snake, false, 0.0f, 10.0f, 0.0f},
        {"fourteen kills by a Halfling", kRaceHalfling, skulls, fourteen, false, 0.0f, 0.0f, 0.0f},
        {"fifteen kills after Masochism", kRaceHalfling, skulls, snake, true, 0.0f, 10.0f, 100.0f},
        {"fifteen kills by a Human", kRaceHuman, skulls, snake, true, 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(DifficultyNormal, c.race);
        board(c.picture);
        if (c.masochism)
            g().tileConversionTurn = g().turn;
        traceAndRelease(h, c.path);
        EXPECT_FLOAT_EQ(progress(AchievementId::RightInTheKisser), c.kisser);
        EXPECT_FLOAT_EQ(progress(AchievementId::TheBiggerTheyAre), c.bigger);
        EXPECT_FLOAT_EQ(progress(AchievementId::WhatDoesntKillYou), c.masochist);
    }
}

// The Orc's stun is drawn for every enemy a path hurts without killing; each freeze counts once.
TEST_F(AchievementEvents, AnOrcsStunCountsEveryFreeze) {
    const char* tough =
        "W K40 K40 K40 W S\nS C P S C P\nC P S C P S\nP S C P S C\nS C P S C P\nC P S C P S\n";
    int froze = 0;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        h.newGame(seed);
        h.shell().achievements.clear();
        g().classes[g().settings.currentClass].race = kRaceOrc;
        board(tough);
        traceAndRelease(h, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
        int frozen = 0;
        for (int c = 1; c <= 3; ++c)
            frozen += g().board.tileAt(c, 0).frozen;
        EXPECT_FLOAT_EQ(progress(AchievementId::HammerTime), 2.0f * static_cast<float>(frozen));
        froze += frozen;
    }
    EXPECT_GT(froze, 0) << "no seed froze an enemy: the test shows nothing";
}

// The shop's scroll, bought by a Sauren, counts towards the fifty scrolls.
TEST_F(AchievementEvents, ASaurensBoughtScrollCounts) {
    for (int race : {kRaceSauren, kRaceHuman}) {
        SCOPED_TRACE(race);
        start(DifficultyNormal, race);
        board(kCalm);
        OfferSet& o = g().offerSet;
        o.close();
        o.kind = kMenuShop;
        o.count = kShopOffers;
        for (int i = 0; i < kShopOffers; ++i)
            makeImprovedItem(o.shop[i], g().player.items[i], g().player);
        setUpSkillOffer(o.scroll, kSkillTreasure, nullptr, false);
        o.scrollOffer = 1;
        g().applyOffer(kMenuShop, 0);
        endFrame();
        EXPECT_FLOAT_EQ(progress(AchievementId::StayAWhile), 0.0f) << "not the scroll's offer";
        o.kind = kMenuShop;
        o.count = kShopOffers;
        o.scrollOffer = 1;
        g().applyOffer(kMenuShop, 1);
        endFrame();
        EXPECT_FLOAT_EQ(progress(AchievementId::StayAWhile), race == kRaceSauren ? 2.0f : 0.0f);
    }
}

// Rune around the border: arrows shoot past every other tile, so the path counts ten tiles and
// encloses the sixteen inside it.
TEST_F(AchievementEvents, ARuneRingEnclosingMoreThanItCountsIsARunemastersPath) {
    const char* ring = "Wr C Wr C Wr C\n"
                       "C P P P P Wr\n"
                       "Wr P P P P C\n"
                       "C P P P P Wr\n"
                       "Wr P P P P C\n"
                       "C Wr C Wr C Wr\n";
    for (bool rune : {false, true}) {
        SCOPED_TRACE(rune);
        start(DifficultyNormal);
        board(ring);
        g().skillFlags.active[SkillFlag::Rune] = rune;
        traceAndRelease(h, border());
        EXPECT_EQ(unlocked(AchievementId::Runemaster), rune);
    }
}

// Rizered Eded overlaps: two rows crossed block by block give five, a sixth crossing in the next
// rows passes the first mark, and all three row pairs crossed give fifteen.
TEST_F(AchievementEvents, PretzelPaths) {
    Cells full;
    for (int pair = 0; pair < 3; ++pair) {
        const int top = 2 * pair;
        for (int c = 0; c < 6; ++c) // top-left to the right, zigzagging down and up
            full.push_back({c, top + c % 2});
        for (int c = 5; c >= 0; --c) // and back along the other zigzag
            full.push_back({c, top + 1 - c % 2});
    }
    Cells six(full.begin(), full.begin() + 12);
    six.insert(six.end(), {{0, 2}, {1, 3}, {1, 2}, {0, 3}});
    const Cells five(full.begin(), full.begin() + 12);
    const struct Case {
        const char* what;
        Cells path;
        int overlaps;
        bool pretzels, legend;
    } cases[] = {
        {"five overlaps", five, 5, false, false},
        {"six overlaps", six, 6, true, false},
        {"fifteen overlaps", full, 15, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.newGame(2024, ModeRizeredEded, DifficultyNormal);
        h.shell().achievements.clear();
        board(kCoins);
        traceAndRelease(h, c.path);
        EXPECT_EQ(g().overlapRecord, c.overlaps);
        EXPECT_EQ(unlocked(AchievementId::Pretzels), c.pretzels);
        EXPECT_EQ(unlocked(AchievementId::PretzelLegend), c.legend);
    }
}

// The player's spikes kill a Spiky special while the attack reaches the armour.
TEST_F(AchievementEvents, SpikesKillingASpikyEnemy) {
    for (int special : {SpecialSpiky, SpecialBoss}) {
        SCOPED_TRACE(special);
        start(DifficultyNormal);
        const std::string picture = "K1@" + std::to_string(special) +
                                    " S C P S W\nS C P S C W\nC P S C P W\nP S C P S W\nS C P S C W\n" +
                                    "C P S C P W\n";
        board(picture.c_str());
        g().player.spikes = 3;
        g().player.armour = 5;
        g().turnState.attackTotal = 2;
        g().absorbAttack();
        endFrame();
        EXPECT_FLOAT_EQ(progress(AchievementId::Bloodlust), 1.0f) << "the spikes killed the special";
        EXPECT_EQ(unlocked(AchievementId::Touche), special == SpecialSpiky);
    }
}

// An item with eight stats counts when the game is saved; a Wish among twenty enemies when cast.
TEST_F(AchievementEvents, AnItemOfEightStatsAndAWishAmongTwentyEnemies) {
    board(kCalm);
    Item& weapon = g().player.items[kSlotWeapon];
    for (int stats : {7, 8}) {
        for (int s = 0; s < kItemStatCount; ++s)
            weapon.stats[s] = s < stats ? 1 : 0;
        g().writeSavedGame();
        endFrame();
        EXPECT_EQ(unlocked(AchievementId::ArmedAndDangerous), stats == 8) << stats << " stats";
    }

    const char* crowd = "K9 K9 K9 K9 K9 K9\nK9 K9 K9 K9 K9 K9\nK9 K9 K9 K9 K9 K9\nK9 K9 P S C W\n"
                        "S C P S C W\nC P S C P W\n";
    board(crowd);
    setUpSkillOffer(g().player.skills[0], kSkillWish, nullptr, false);
    g().player.skillCount = 1;
    ASSERT_TRUE(g().castSkill(0));
    endFrame();
    EXPECT_TRUE(unlocked(AchievementId::WishUponAStar));
}

// Ten coins collected, and the ten tiles that replace them all enemies. The board stream's state
// 1857768 is one whose next ten new tiles here are skulls (found by trying states in order with
// this board and path); should the board's draws change, the first assertion says so.
TEST_F(AchievementEvents, TenCoinsReplacedByTenEnemies) {
    const char* picture = "C C C C C C\n"
                          "P S C C C C\n"
                          "S P S P S P\n"
                          "P S P S P S\n"
                          "S P S P S P\n"
                          "P S P S P S\n";
    const Cells path{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {5, 1}, {4, 1}, {3, 1}, {2, 1}};
    for (uint32_t state : {1857768u, 1857769u}) {
        SCOPED_TRACE(state);
        start(DifficultyNormal);
        board(picture);
        float x, y;
        h.cellToTouch(path[0].first, path[0].second, &x, &y);
        g().touchBegan(x, y, false);
        h.frame();
        for (size_t i = 1; i < path.size(); ++i) {
            h.cellToTouch(path[i].first, path[i].second, &x, &y);
            g().touchMoved(x, y);
            h.frame();
        }
        ASSERT_EQ(g().trace.path.count, 10);
        RandomStreams::setState(static_cast<int>(RandomStream::Board), state);
        g().touchEnded();
        h.frame();
        const bool allSkulls = g().turnState.skullsSpawnedThisTurn == 10;
        ASSERT_EQ(g().turnState.tilesSpawnedThisTurn, 10);
        ASSERT_EQ(allSkulls, state == 1857768u) << "the board stream's draws changed: find a new state";
        EXPECT_EQ(unlocked(AchievementId::JustMessingWithYou), allSkulls);
    }
}
