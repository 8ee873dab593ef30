// The classes in play: a special kill leaving a trophy, a trophy released alone, the estimate the
// info panel reads, the class statistics at every game over and the class events of a new game.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "TraceInput.h"
#include "app/ByteBuffer.h"
#include "headless/Headless.h"
#include "progression/ClassFile.h"
#include "progression/Trophies.h"

namespace {

// A Boss with 1 health between two swords in row 0; no other skull.
constexpr const char* kSpecialRow = "W K1d0@1 W P S P\nP S P S P S\nS P S P S P\nP S P S P S\nS P S P S P\n"
                                    "P S P S P S\n";
// A trophy at (2, 2) among potions and shields.
constexpr const char* kTrophyBoard = "P S P S P S\nS P S P S P\nP S T S P S\nS P S P S P\nP S P S P S\n"
                                     "S P S P S P\n";

// Each test starts a Headless game with seed 2024, turns the info panel off and takes a copy of
// the achievement counters, which queued() then compares against.
class ClassGame : public ::testing::Test {
  protected:
    void SetUp() override { start(DifficultyNormal); }
    void start(int difficulty) {
        h.newGame(2024, -1, difficulty);
        g().setPanelLayout(PanelNone);
        std::copy(std::begin(h.counters.achievementEvents), std::end(h.counters.achievementEvents), eventsAtStart);
    }
    Game& g() { return h.game(); }
    // Whether the achievement was raised since the start: by a finished frame (headless hands each
    // frame's events on at its end and counts them) or by a rule called directly (still queued).
    bool queued(AchievementId id) const {
        const int n = static_cast<int>(id);
        const AchievementQueue& q = h.game().achievementQueue;
        // Counts either way an achievement can be raised: in a finished frame's counters, or still
        // waiting in the game's queue.
        return h.counters.achievementEvents[n] > eventsAtStart[n] ||
               std::any_of(q.events, q.events + q.count, [id](const auto& e) { return e.id == id; });
    }
    long long eventsAtStart[kAchievementCount + 1] = {};
    // Counts classes 1 and up whose level is above 0; class 0 is never counted.
    int unlockedClasses() const {
        int n = 0;
        for (int c = 1; c < kClassCount; ++c)
            n += h.game().classes[c].level > 0;
        return n;
    }
    Headless h;
};

} // namespace

// A Boss with 1 health is killed between two swords; whether a trophy drops depends on difficulty,
// the countdown and whether Big Game Hunter made the monster.
TEST_F(ClassGame, AKilledSpecialLeavesATrophyOnTheSchedule) {
    struct Case {
        const char* what;
        int difficulty;
        int countdown;
        bool hunterMade;
        bool trophy;
        int countdownAfter; // -1: a new countdown of grind 0, 20..30
    } cases[] = {
        {"a fresh install on Normal", DifficultyNormal, 0, false, true, -1},
        {"Easy never drops one", DifficultyEasy, 0, false, false, 0},
        {"counting down on Hard", DifficultyHard, 6, false, false, 5},
        {"made by Big Game Hunter", DifficultyNormal, 1, true, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(c.difficulty);
        g().trophyCountdown = c.countdown;
        // Cleared so the test sees whether this kill marks the countdown to be stored.
        g().trophyCountdownChanged = false;
        g().achievementQueue.count = 0;
        ASSERT_TRUE(h.setBoard(kSpecialRow));
        g().board.tileAt(1, 0).hunterMade = c.hunterMade;
        // Read as a difference, since the class tally is not cleared by start().
        const long long dropped = g().classTally.trophiesDropped;
        traceAndRelease(h, {{0, 0}, {1, 0}, {2, 0}});
        // Runs frames until the board waits again; a negative result means it never did.
        ASSERT_GE(h.advanceUntilIdle(), 0);
        const Tile& cell = g().board.tileAt(1, 0);
        // Counts only an uncollected Trophy special tile in the Boss's old cell.
        const bool trophy = cell.kind == SpecialTile && cell.specialTileType == Trophy && !cell.collected;
        EXPECT_EQ(trophy, c.trophy) << "the killed special's cell";
        EXPECT_EQ(g().trophiesDropped, c.trophy ? 1 : 0);
        EXPECT_EQ(g().classTally.trophiesDropped - dropped, c.trophy ? 1 : 0);
        if (c.countdownAfter < 0) {
            EXPECT_GE(g().trophyCountdown, 20);
            EXPECT_LE(g().trophyCountdown, 30);
        } else {
            // Easy leaves the countdown at 0, and on Hard a kill counts it down by one, from 6 to
            // 5.
            EXPECT_EQ(g().trophyCountdown, c.countdownAfter);
        }
        EXPECT_EQ(g().trophyCountdownChanged, c.difficulty != DifficultyEasy) << "\"tro\" is stored";
        EXPECT_EQ(queued(AchievementId::Safari), c.hunterMade && c.difficulty != DifficultyEasy);
        if (c.trophy) {
            EXPECT_FALSE(cell.frozen || cell.burning || cell.auraOn) << "nothing of the monster is left";
            EXPECT_EQ(cell.special, SpecialNone);
        }
    }
}

// Releasing on the trophy alone uses it at once: one class unlocks, the turn stays, and both the
// save and the class data are written.
TEST_F(ClassGame, ATrophyReleasedAloneRewardsAClassWithoutATurn) {
    ASSERT_TRUE(h.setBoard(kTrophyBoard));
    // Both flags are cleared so the checks below show this release is what wrote them.
    g().saveBuffer.written = g().classBuffer.written = false;
    g().ruleEvents.clear();
    const int turn = g().turn;
    // Press and release on the trophy; the release frame's rule events are read before they are
    // handed to the screens.
    traceAndRelease(h, {{2, 2}});
    ASSERT_EQ(g().classTally.trophiesUsed, 1);
    EXPECT_EQ(g().turn, turn) << "no turn passes";
    EXPECT_EQ(unlockedClasses(), 1) << "the Adventurer's trophy unlocks a class";
    const Tile& cell = g().board.tileAt(2, 2);
    EXPECT_FALSE(cell.kind == SpecialTile && cell.specialTileType == Trophy) << "the trophy is gone";
    EXPECT_TRUE(g().saveBuffer.written);
    ASSERT_TRUE(g().classBuffer.written);
    // Each record starts from its new-class defaults, then readClassFile fills in what was stored.
    ClassRecord stored[kClassCount];
    for (int c = 0; c < kClassCount; ++c)
        stored[c].initNew(c);
    // The buffer is read again from its start, after the game wrote it.
    g().classBuffer.rewind();
    ASSERT_TRUE(readClassFile(g().classBuffer, stored));
    int storedUnlocked = 0;
    for (int c = 1; c < kClassCount; ++c)
        storedUnlocked += stored[c].level == 1;
    EXPECT_EQ(storedUnlocked, 1) << "the class data holds the unlocked class";
    ASSERT_GE(h.advanceUntilIdle(), 0);
    EXPECT_TRUE(h.idle()) << "the board waits again";
}

// The Adventurer unlocks a class, a Rogue at level 3 with nothing locked rises to 4, and a Rogue
// at level 10 gains nothing but still uses the trophy.
TEST_F(ClassGame, UsingATrophyRaisesTheUnlockMessage) {
    struct Case {
        const char* what;
        int current, level;
        bool othersLocked;
        TrophyRewardKind kind;
        const char* title; // nullptr: any unlocked class's title
    } cases[] = {
        {"the Adventurer unlocks", kClassAdventurer, 1, true, TrophyRewardKind::Unlocked, nullptr},
        {"a class levels when nothing is locked", kClassRogue, 3, false, TrophyRewardKind::LevelledUp,
         "Rogue level up!"},
        {"nothing is left to gain", kClassRogue, 10, false, TrophyRewardKind::None, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(DifficultyNormal);
        // Level 2 for every other class leaves nothing locked, so the trophy has to level the
        // current class instead.
        if (!c.othersLocked)
            for (int k = 1; k < kClassCount; ++k)
                g().classes[k].level = 2;
        g().currentClass = c.current;
        g().classes[c.current].level = static_cast<std::uint8_t>(c.level);
        ASSERT_TRUE(h.setBoard(kTrophyBoard));
        g().ruleEvents.clear();
        g().achievementQueue.count = 0;
        const long long used = g().classTally.trophiesUsed;
        float x, y;
        // The touch is driven by hand so the release frame's rule events can be read before
        // applyRuleEvents hands them on.
        h.cellToTouch(2, 2, &x, &y);
        g().touchBegan(x, y, false);
        h.frame();
        g().touchEnded();
        g().updateFrame(1.0f / 60.0f); // the release, before its events reach the screens
        const RuleEvent* message = nullptr;
        // The last ClassReward event is kept.
        for (const RuleEvent& e : g().ruleEvents)
            if (e.kind == RuleEventKind::ClassReward)
                message = &e;
        if (c.kind == TrophyRewardKind::None) {
            EXPECT_EQ(message, nullptr) << "a trophy that changes nothing announces nothing";
            EXPECT_EQ(g().classTally.trophiesUsed, used + 1) << "it is still used up";
            continue;
        }
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->reward, c.kind);
        // The reward is rebuilt from the event's fields, so the check covers the text a message
        // screen would show.
        TrophyReward reward;
        reward.kind = message->reward;
        reward.classNumber = message->classNumber;
        reward.level = message->classLevel;
        EXPECT_EQ(g().classes[reward.classNumber].level, reward.level);
        ClassMessage m;
        ASSERT_TRUE(classRewardMessage(reward, m));
        if (c.title) {
            EXPECT_STREQ(m.title, c.title);
        }
        if (c.kind == TrophyRewardKind::LevelledUp) {
            EXPECT_STREQ(m.body,
                         "The Rogue class has been upgraded to level 4! New customisation options unlocked.");
        } else {
            EXPECT_STREQ(m.body, kClassUnlockTexts[reward.classNumber]);
        }
        // The achievement checked here is the one whose id equals the rewarded class number.
        EXPECT_TRUE(queued(static_cast<AchievementId>(reward.classNumber))) << "the class's unlock event";
        g().applyRuleEvents();
        EXPECT_EQ(g().ruleEvents.count, 0);
        EXPECT_EQ(g().modal, ModalScreen::None) << "the board goes on while no message screen exists";
    }
}

// The estimate is read from difficulty, grind, countdown and trophies dropped so far; Easy gives
// -1 to hide it.
TEST_F(ClassGame, TheEstimateFollowsTheSchedule) {
    struct Case {
        const char* what;
        int difficulty, grind, countdown, dropped;
        bool sprint;
        int estimate;
    } cases[] = {
        {"Easy hides it", DifficultyEasy, 0, 12, 0, false, -1},
        {"grind 2 shows 25 as 8", DifficultyNormal, 2, 25, 0, false, 8},
        {"a fresh install", DifficultyNormal, 0, 0, 0, false, 1},
        {"after the game's third trophy", DifficultyHard, 0, 14, 3, false, 0},
        {"Rudazad Ireroz counts the same kills", DifficultyNormal, 1, 9, 2, true, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A mode of -1 starts Classic.
        h.newGame(7, c.sprint ? ModeRudazadIreroz : -1, c.difficulty);
        g().grind = c.grind;
        g().trophyCountdown = c.countdown;
        g().trophiesDropped = c.dropped;
        EXPECT_EQ(g().trophyEstimate(), c.estimate);
    }
    // With the Adventurer and every class unlocked no trophy can drop.
    h.newGame(7);
    for (int k = 1; k < kClassCount; ++k)
        g().classes[k].level = 1;
    g().trophyCountdown = 12;
    EXPECT_EQ(g().trophyEstimate(), 0);
    g().currentClass = kClassMage;
    EXPECT_EQ(g().trophyEstimate(), 12);
}

// The played class's games and kills grow on each game over: 4 becomes 5 and 100 plus 23 kills
// becomes 123. The best score goes only into the slot of the game's difficulty, and only where
// best scores are kept.
TEST_F(ClassGame, EveryGameOverCountsTheClassStatistics) {
    struct Case {
        const char* what;
        int difficulty;
        int specialMode; // -1 Classic
        bool bestScore;
    } cases[] = {
        {"Classic on Normal", DifficultyNormal, -1, true},
        {"Classic on Harder", DifficultyHarder, -1, true},
        {"Classic on Easy keeps no best score", DifficultyEasy, -1, false},
        {"Rizered Eded keeps no best score", DifficultyNormal, ModeRizeredEded, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.newGame(11, c.specialMode, c.difficulty);
        g().currentClass = kClassWarrior;
        ClassRecord& warrior = g().classes[kClassWarrior];
        warrior.level = 2;
        warrior.gamesPlayed = 4;
        warrior.enemiesKilled = 100;
        for (int& b : warrior.bestScores)
            b = 0;
        g().gameKills = 23;
        g().player.xpBanked = 500;
        g().pretzelScore = 300;
        g().classBuffer.written = false;
        g().player.health = 0;
        // Health 0 makes checkDeath end the game.
        ASSERT_TRUE(g().checkDeath());
        EXPECT_EQ(warrior.gamesPlayed, 5);
        EXPECT_EQ(warrior.enemiesKilled, 123);
        const int score = g().score();
        ASSERT_GT(score, 0);
        // Slots run from Normal at index 0 up to Harder, indexed by d minus DifficultyNormal.
        for (int d = DifficultyNormal; d <= DifficultyHarder; ++d)
            EXPECT_EQ(warrior.bestScores[d - DifficultyNormal], c.bestScore && d == c.difficulty ? score : 0)
                << "best score of difficulty " << d;
        EXPECT_TRUE(g().classBuffer.written) << "the class data is written";
        EXPECT_EQ(g().classes[kClassAdventurer].gamesPlayed, 0) << "only the class played counts";
    }
    // A lower score leaves the best one.
    h.newGame(11);
    g().currentClass = kClassWarrior;
    g().classes[kClassWarrior].level = 2;
    g().classes[kClassWarrior].bestScores[0] = 1000000;
    g().player.health = 0;
    ASSERT_TRUE(g().checkDeath());
    EXPECT_EQ(g().classes[kClassWarrior].bestScores[0], 1000000);
}

// Each new game queues the unlocked classes' events again, the Priest's two before the Assassin's
// one; Easy queues none.
TEST_F(ClassGame, EveryNewGameReportsTheUnlockedClassesAgain) {
    g().classes[kClassPriest].level = 5; // a Faun: events 3 and 13
    g().classes[kClassAssassin].level = 1;
    for (int difficulty : {DifficultyNormal, DifficultyEasy}) {
        SCOPED_TRACE(difficulty);
        g().achievementQueue.count = 0;
        g().difficulty = difficulty;
        g().newGame();
        std::vector<int> ids;
        for (int i = 0; i < g().achievementQueue.count; ++i)
            ids.push_back(static_cast<int>(g().achievementQueue.events[i].id));
        if (difficulty == DifficultyEasy)
            EXPECT_TRUE(ids.empty()) << "Easy queues no class event";
        else
            EXPECT_EQ(ids, (std::vector<int>{3, 13, 9}));
    }
}

// Restarting from stored data: a class that is locked or outside the class range falls back to the
// Adventurer, and setup() then points at that class's record.
TEST_F(ClassGame, AStoredClassThatIsLockedOrUnknownPlaysAsTheAdventurer) {
    struct Case {
        const char* what;
        int stored;
        bool rogueUnlocked;
        int current;
    } cases[] = {
        {"an unlocked class", kClassRogue, true, kClassRogue},
        {"a locked class", kClassRogue, false, kClassAdventurer},
        {"class 99", 99, true, kClassAdventurer},
        {"class -3", -3, true, kClassAdventurer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Headless from;
        from.game().classes[kClassRogue].level = c.rogueUnlocked ? 3 : 0;
        // The class data holds the Rogue's level, so a locked Rogue reads back at level 0 in the
        // restarted game.
        writeClassBuffer(from.game().classes, from.game().classBuffer);
        from.game().currentClass = c.stored;
        from.game().saveBuffer.reset();
        Headless fresh;
        fresh.restartFrom(from.game());
        EXPECT_EQ(fresh.game().currentClass, c.current);
        EXPECT_EQ(&fresh.game().setup().currentClassRecord(), &fresh.game().classes[c.current]);
    }
}
