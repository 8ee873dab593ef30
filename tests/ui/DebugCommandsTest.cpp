// Debug mode's commands: the entries and keys, and when each command runs, is refused with its
// message, or is ignored.
#include <gtest/gtest.h>

#include "ui/DebugCommands.h"

namespace {

TEST(DebugCommands, EntriesAndKeysNameTheirActions) {
    // Expected labels and actions, index by index in the order of kDebugEntries.
    const char* const labels[] = {"Add skill",      "Add special monster", "Level up",  "Shop",
                                  "Armour upgrade", "Add achievement",     "Unlock all"};
    const DebugAction actions[] = {
        DebugAction::AddSkill,      DebugAction::AddSpecialMonster, DebugAction::LevelUp,  DebugAction::Shop,
        DebugAction::ArmourUpgrade, DebugAction::AddAchievement,    DebugAction::UnlockAll};
    for (int i = 0; i < kDebugEntryCount; ++i) {
        EXPECT_STREQ(kDebugEntries[i].label, labels[i]) << i;
        EXPECT_EQ(kDebugEntries[i].action, actions[i]) << i;
    }
    // a starts at an action neither key maps to, so a hit visibly overwrites it; the misses return
    // false for a letter without a command and for a digit.
    DebugAction a = DebugAction::UnlockAll;
    ASSERT_TRUE(debugKeyAction('s', a));
    EXPECT_EQ(a, DebugAction::AddSkill);
    ASSERT_TRUE(debugKeyAction('A', a)) << "the shifted letter is the same key";
    EXPECT_EQ(a, DebugAction::IdleAnimation);
    EXPECT_FALSE(debugKeyAction('d', a));
    EXPECT_FALSE(debugKeyAction('1', a));
}

TEST(DebugCommands, TheBoardIsIdleOnlyBetweenTurnsWithNothingOverIt) {
    // A default DebugFacts with only debugOn set must count as idle, so the defaults describe the
    // board between turns with nothing open.
    DebugFacts idle;
    idle.debugOn = true;
    EXPECT_TRUE(boardIdleForDebug(idle));
    // Pointers to members let one loop set each busy flag alone on a copy of the idle facts; any
    // one of them makes the board not idle.
    bool DebugFacts::*const busy[] = {&DebugFacts::frontScreenOpen,   &DebugFacts::gameMenuOpen,
                                      &DebugFacts::otherMenuOpen,     &DebugFacts::pathTraced,
                                      &DebugFacts::tilesFalling,      &DebugFacts::tokensFlying,
                                      &DebugFacts::enemyAttackRunning};
    for (bool DebugFacts::*field : busy) {
        DebugFacts f = idle;
        f.*field = true;
        EXPECT_FALSE(boardIdleForDebug(f));
    }
    // With debug off the board never counts as idle for debug, even with nothing else set.
    DebugFacts off = idle;
    off.debugOn = false;
    EXPECT_FALSE(boardIdleForDebug(off));
}

TEST(DebugCommands, RefusalsFollowTheBoardAndTheScreensOverIt) {
    enum Situation {
        Idle,
        GameMenu,
        TilesFalling,
        TilesFallingUnderMenu,
        PathTraced,
        Attack,
        Offer,
        Title,
        Dead,
        Off
    };
    // Each situation sets only its own flag, except TilesFallingUnderMenu, which sets both the
    // menu and the falling tiles; Dead clears playerAlive and Off clears debugOn.
    auto facts = [](Situation s) {
        DebugFacts f;
        f.debugOn = s != Off;
        f.gameMenuOpen = s == GameMenu || s == TilesFallingUnderMenu;
        f.tilesFalling = s == TilesFalling || s == TilesFallingUnderMenu;
        f.pathTraced = s == PathTraced;
        f.enemyAttackRunning = s == Attack;
        f.otherMenuOpen = s == Offer;
        f.frontScreenOpen = s == Title;
        f.playerAlive = s != Dead;
        return f;
    };
    using A = DebugAction;
    using T = DebugTrigger;
    // Run executes the command, NotNow refuses it with the message checked at the end, Nothing
    // ignores it silently.
    constexpr DebugVerdict Run = DebugVerdict::Run, NotNow = DebugVerdict::NotNow,
                           Nothing = DebugVerdict::Nothing;
    // One row per check: the action, how it was triggered, the situation built by facts and the
    // verdict expected; AddAchievement and UnlockAll run even with tiles falling under the menu,
    // unlike the other entries.
    struct Case {
        A action;
        T trigger;
        Situation situation;
        DebugVerdict verdict;
    } cases[] = {
        // Entries are pressed over the game menu: the board under it decides.
        {A::LevelUp, T::Entry, GameMenu, Run},
        {A::LevelUp, T::Entry, TilesFallingUnderMenu, NotNow},
        {A::Shop, T::Entry, TilesFallingUnderMenu, NotNow},
        {A::ArmourUpgrade, T::Entry, GameMenu, Run},
        {A::AddSpecialMonster, T::Entry, TilesFallingUnderMenu, NotNow},
        {A::AddSpecialMonster, T::Entry, GameMenu, Run},
        {A::AddSkill, T::Entry, GameMenu, Run},
        {A::AddSkill, T::Entry, TilesFallingUnderMenu, NotNow},
        {A::AddAchievement, T::Entry, TilesFallingUnderMenu, Run},
        {A::UnlockAll, T::Entry, TilesFallingUnderMenu, Run},
        // Ctrl+S: refused mid-turn, ignored under a screen.
        {A::AddSkill, T::Key, Idle, Run},
        {A::AddSkill, T::Key, PathTraced, NotNow},
        {A::AddSkill, T::Key, Attack, NotNow},
        {A::AddSkill, T::Key, TilesFalling, NotNow},
        {A::AddSkill, T::Key, GameMenu, Nothing},
        {A::AddSkill, T::Key, Offer, Nothing},
        {A::AddSkill, T::Key, Title, Nothing},
        // Ctrl+A: also needs the player alive.
        {A::IdleAnimation, T::Key, Idle, Run},
        {A::IdleAnimation, T::Key, Dead, NotNow},
        {A::IdleAnimation, T::Key, Attack, NotNow},
        {A::IdleAnimation, T::Key, GameMenu, Nothing},
        {A::IdleAnimation, T::Key, Title, Nothing},
        // Debug off: nothing at all.
        {A::AddSkill, T::Key, Off, Nothing},
        {A::IdleAnimation, T::Key, Off, Nothing},
        {A::LevelUp, T::Entry, Off, Nothing},
        {A::AddAchievement, T::Entry, Off, Nothing},
    };
    for (const Case& c : cases) {
        // The enums have no printers, so the trace shows them as numbers.
        SCOPED_TRACE(testing::Message() << "action " << int(c.action) << " trigger " << int(c.trigger)
                                        << " situation " << int(c.situation));
        EXPECT_EQ(debugVerdict(c.action, c.trigger, facts(c.situation)), c.verdict);
    }
    // What a refusal shows, word for word.
    EXPECT_STREQ(kDebugNotNow, "Debug: not now (only on the board, between turns)");
}

} // namespace
