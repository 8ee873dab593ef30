// The screen table read through the stack (what waits, how touches map, what fills the window), the
// stack's fixed capacity and its waiting queue, and the one fade every screen uses.
#include <gtest/gtest.h>

#include <cstring>

#include "ui/Fade.h"
#include "ui/ScreenStack.h"

namespace {

TEST(ScreenTable, OneRowPerKindInOrderWithItsOwnName) {
    for (int k = 0; k < kScreenKinds; ++k) {
        SCOPED_TRACE(k);
        // Rows are looked up by the kind's value, so each row must sit at its kind's index and
        // name itself. Names are compared against every earlier row, which makes each name unique.
        const ScreenRow& row = screenRow(ScreenKind(k));
        EXPECT_EQ(row.kind, ScreenKind(k)) << "a row out of its place";
        ASSERT_NE(row.name, nullptr);
        EXPECT_GT(std::strlen(row.name), 0u);
        for (int j = 0; j < k; ++j)
            EXPECT_STRNE(row.name, screenRow(ScreenKind(j)).name);
    }
    // A kind past the table falls back to the row of None, the bare board.
    EXPECT_EQ(screenRow(ScreenKind::Count).kind, ScreenKind::None) << "out of range reads the board's row";
}

// Each kind alone on the stack: whether the board waits under it, how a touch maps, whether the board
// is drawn at all, and whether Back quits. The kinds not listed here are checked by their layer.
TEST(ScreenTable, EachKindOnTheStackStopsTheBoardAndMapsTouchesAsItsRowSays) {
    // One expectation set per kind: whether the board waits, how touches map, whether the board is
    // still drawn, and what Back does.
    struct Case {
        ScreenKind kind;
        bool boardWaits;
        TouchSpace touch;
        bool boardDrawn;
        BackRule back;
    } cases[] = {
        {ScreenKind::None, false, TouchSpace::Board, true, BackRule::OpenGameMenu},
        {ScreenKind::LevelUp, true, TouchSpace::Screen, true, BackRule::Nothing},
        {ScreenKind::Shop, true, TouchSpace::Screen, true, BackRule::Nothing},
        {ScreenKind::ItemUpgrade, true, TouchSpace::Screen, true, BackRule::Nothing},
        {ScreenKind::GameMenu, true, TouchSpace::Screen, true, BackRule::Close},
        {ScreenKind::Stats, true, TouchSpace::Screen, true, BackRule::Close},
        {ScreenKind::TutorialBubble, true, TouchSpace::Screen, true, BackRule::Close},
        {ScreenKind::UnlockMessage, true, TouchSpace::Screen, true, BackRule::Close},
        {ScreenKind::GameOver, true, TouchSpace::Screen, true, BackRule::Close},
        {ScreenKind::Settings, false, TouchSpace::Screen, true, BackRule::Close},
        {ScreenKind::DebugMenu, false, TouchSpace::Screen, true, BackRule::Close},
        {ScreenKind::ConfirmDialog, false, TouchSpace::Screen, true, BackRule::Close},
        {ScreenKind::Achievements, true, TouchSpace::Screen, true, BackRule::Close},
        {ScreenKind::Title, true, TouchSpace::Window, false, BackRule::Quit},
        {ScreenKind::Setup, true, TouchSpace::Window, false, BackRule::Close},
        {ScreenKind::ClassScreen, true, TouchSpace::Window, false, BackRule::Close},
        {ScreenKind::Intro, true, TouchSpace::Window, false, BackRule::Nothing},
        {ScreenKind::HighScores, true, TouchSpace::Window, false, BackRule::Close},
    };
    // The case count must equal kScreenKinds, so adding a kind fails to compile until it gets a
    // case.
    static_assert(sizeof(cases) / sizeof(cases[0]) == size_t(kScreenKinds), "a case for every screen kind");
    for (const Case& c : cases) {
        SCOPED_TRACE(screenRow(c.kind).name);
        ScreenStack s;
        // None is never pushed, so an empty stack stands for the board alone.
        if (c.kind != ScreenKind::None) {
            ASSERT_TRUE(s.push(c.kind));
        }
        EXPECT_EQ(s.boardWaits(), c.boardWaits);
        EXPECT_EQ(s.touchSpace(), c.touch);
        // replacesBoard is the inverse of boardDrawn: true only for the kinds that fill the
        // window.
        EXPECT_EQ(s.replacesBoard(), !c.boardDrawn);
        EXPECT_EQ(s.topRow().back, c.back);
        EXPECT_EQ(s.topRow().takesText, c.kind == ScreenKind::Setup) << "only the name field takes typing";
    }
}

TEST(ScreenStack, AScreenOverOneThatFillsTheWindowTakesTouchesInTheWholeWindow) {
    ScreenStack s;
    // Settings alone neither stops the board nor maps touches to the window. Over the title,
    // though, it takes both from the title, so these answers depend on the screens beneath, not
    // just the top row.
    ASSERT_TRUE(s.push(ScreenKind::Title));
    ASSERT_TRUE(s.push(ScreenKind::Settings));
    EXPECT_EQ(s.touchSpace(), TouchSpace::Window);
    EXPECT_TRUE(s.boardWaits()) << "the title beneath still stops the board";
    s.clear();
    ASSERT_TRUE(s.push(ScreenKind::GameMenu));
    ASSERT_TRUE(s.push(ScreenKind::Settings));
    EXPECT_EQ(s.touchSpace(), TouchSpace::Screen);
    EXPECT_TRUE(s.boardWaits()) << "the game menu beneath stops the board";
}

TEST(ScreenStack, PushPastCapacityIsRefusedAndOverwritesNothing) {
    ScreenStack s;
    const ScreenKind deepest[] = {ScreenKind::Title, ScreenKind::Setup, ScreenKind::ClassScreen,
                                  ScreenKind::TutorialBubble};
    // The capacity is four, matching this array, so the fifth push must fail.
    static_assert(sizeof(deepest) / sizeof(deepest[0]) == size_t(ScreenStack::kCapacity));
    for (ScreenKind k : deepest)
        ASSERT_TRUE(s.push(k));
    // A refused push leaves the four entries in place, as the checks below confirm.
    EXPECT_FALSE(s.push(ScreenKind::ConfirmDialog));
    EXPECT_EQ(s.size(), ScreenStack::kCapacity);
    for (int i = 0; i < ScreenStack::kCapacity; ++i)
        EXPECT_EQ(s.at(i), deepest[i]);
    EXPECT_FALSE(s.push(ScreenKind::None)) << "the board is never pushed";
    EXPECT_EQ(s.pop(), ScreenKind::TutorialBubble);
    EXPECT_EQ(s.top(), ScreenKind::ClassScreen);
}

TEST(ScreenStack, PopAndReplaceOnAnEmptyStackChangeNothing) {
    // Popping an empty stack returns None, and replace refuses when there is no top to swap.
    ScreenStack s;
    EXPECT_EQ(s.pop(), ScreenKind::None);
    EXPECT_FALSE(s.replace(ScreenKind::Settings));
    EXPECT_TRUE(s.empty());
    EXPECT_EQ(s.top(), ScreenKind::None);
    ASSERT_TRUE(s.push(ScreenKind::GameMenu));
    // replace swaps the top in place, so the size stays 1. It refuses None just as push does.
    EXPECT_TRUE(s.replace(ScreenKind::Settings));
    EXPECT_EQ(s.size(), 1);
    EXPECT_EQ(s.top(), ScreenKind::Settings);
    EXPECT_FALSE(s.replace(ScreenKind::None));
    EXPECT_EQ(s.top(), ScreenKind::Settings);
}

TEST(ScreenStack, WaitingScreensComeOutOldestFirstAndAFullQueueRefuses) {
    ScreenStack s;
    const ScreenKind order[] = {ScreenKind::Shop, ScreenKind::ItemUpgrade, ScreenKind::LevelUp,
                                ScreenKind::UnlockMessage, ScreenKind::GameOver};
    // The waiting queue is separate from the stack: queued kinds are not open, and they come out
    // in the order they were added.
    for (ScreenKind k : order)
        ASSERT_TRUE(s.wait(k));
    EXPECT_EQ(s.waitingCount(), 5);
    EXPECT_TRUE(s.empty()) << "waiting is not open";
    for (ScreenKind k : order)
        EXPECT_EQ(s.takeWaiting(), k);
    // Taking from an empty queue returns None.
    EXPECT_EQ(s.takeWaiting(), ScreenKind::None);
    for (int i = 0; i < ScreenStack::kWaitingCapacity; ++i)
        ASSERT_TRUE(s.wait(ScreenKind::LevelUp));
    // A full queue refuses, and its last slot still holds the LevelUp queued before.
    EXPECT_FALSE(s.wait(ScreenKind::GameOver));
    EXPECT_EQ(s.waiting(ScreenStack::kWaitingCapacity - 1), ScreenKind::LevelUp);
}

TEST(Fade, ZeroTimeChangesNothingAndALongFrameEndsTheMove) {
    // The argument is the fade's length in seconds. advance returns true only on the call that
    // ends a move.
    Fade f(0.2f);
    EXPECT_FALSE(f.visible());
    EXPECT_FLOAT_EQ(f.alpha(), 0.0f);
    EXPECT_FALSE(f.advance(1.0f)) << "a hidden fade stays hidden";
    f.open();
    // A zero-length step leaves an opening fade at 0 and still moving.
    EXPECT_FALSE(f.advance(0.0f));
    EXPECT_FLOAT_EQ(f.alpha(), 0.0f);
    EXPECT_TRUE(f.moving());
    EXPECT_TRUE(f.advance(1.0f)) << "a one-second frame ends a 0.2 s fade at once";
    EXPECT_TRUE(f.atRest());
    EXPECT_FLOAT_EQ(f.alpha(), 1.0f);
    EXPECT_FLOAT_EQ(f.progress(), 1.0f);
    // Closing from full also waits for time, and a one-second step ends the 0.2 s close. progress
    // then reads 1 for the completed way out.
    f.close();
    EXPECT_FALSE(f.advance(0.0f));
    EXPECT_FLOAT_EQ(f.alpha(), 1.0f);
    EXPECT_TRUE(f.advance(1.0f));
    EXPECT_FALSE(f.visible());
    EXPECT_FLOAT_EQ(f.alpha(), 0.0f);
    EXPECT_FLOAT_EQ(f.progress(), 1.0f) << "a slide reads the end of its way out";
}

TEST(Fade, TurnsBackFromWhereItIs) {
    Fade f(0.2f);
    f.open();
    // 0.05 s of a 0.2 s fade gives 0.25. Closing keeps that value, and the next 0.04 s takes off
    // 0.2, leaving 0.05.
    f.advance(0.05f);
    EXPECT_NEAR(f.alpha(), 0.25f, 1e-6f);
    f.close();
    EXPECT_NEAR(f.alpha(), 0.25f, 1e-6f) << "no jump when it turns";
    EXPECT_FALSE(f.advance(0.04f));
    EXPECT_NEAR(f.alpha(), 0.05f, 1e-6f);
    f.open();
    EXPECT_NEAR(f.alpha(), 0.05f, 1e-6f);
    f.open();
    // From 0.05, another 0.15 s adds 0.75, giving 0.8. The second open did not reset the fade.
    f.advance(0.15f);
    EXPECT_NEAR(f.alpha(), 0.8f, 1e-6f) << "opening twice changes nothing";
    // hide makes the fade invisible at once, and a later close has nothing to move.
    f.hide();
    EXPECT_FALSE(f.visible());
    f.close();
    EXPECT_FALSE(f.moving()) << "closing a hidden fade starts nothing";

    // Turned back after two frames, two frames take it out again: it ends there, not a rounding
    // error later with an invisible frame more (the tooltip's fade, 240 alpha steps at 2040 a second).
    Fade tip(240.0f / 2040.0f);
    tip.open();
    tip.advance(1.0f / 60.0f);
    tip.advance(1.0f / 60.0f);
    tip.close();
    EXPECT_FALSE(tip.advance(1.0f / 60.0f));
    EXPECT_TRUE(tip.advance(1.0f / 60.0f));
    EXPECT_FALSE(tip.visible());
}

} // namespace
