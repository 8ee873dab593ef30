// The front end over every kind of screen: what Back does with it on top, the space a touch maps into,
// and whether the board's turn waits under it; and the screens of play leave the stack when a new game
// starts.
#include <gtest/gtest.h>

#include <ctime>
#include <utility>

#include "app/Shell.h"
#include "game/LayoutGeometry.h"
#include "headless/Headless.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

// What Back leaves on top once any fade it started has ended.
enum class AfterBack {
    OpensMenu, // the game menu
    Closes,    // the screen is gone
    Stays,     // the screen is still there (Back does nothing, or the screen is not built yet)
    Quits,     // Back is not taken: the host may end the program
};

// Puts a screen of that kind on top: the built ones open for real (and come to rest), the others are
// put on the stack to stand for the screens to come.
void putOnTop(Headless& h, ScreenKind kind) {
    if (kind == ScreenKind::None)
        return;
    if (screenRow(kind).home == ScreenHome::Play && h.game().openScreen(kind)) {
        h.shell().stack().push(kind);
        for (int i = 0; i < 30; ++i)
            h.frame(kDt);
    } else if (screenRow(kind).home == ScreenHome::Shell &&
               (h.shell().apply(ScreenKind::None, ScreenAction::open(kind)), h.shell().stack().top() == kind)) {
        for (int i = 0; i < 30; ++i)
            h.frame(kDt);
    } else {
        h.shell().stack().push(kind);
    }
    ASSERT_EQ(h.shell().stack().top(), kind);
}

TEST(ShellScreens, EveryKindTakesBackMapsTouchesAndStopsTheBoardAsItsRowSays) {
    struct Case {
        ScreenKind kind;
        AfterBack back;
        TouchSpace touch;
        bool boardWaits;
    } cases[] = {
        {ScreenKind::None, AfterBack::OpensMenu, TouchSpace::Board, false},
        {ScreenKind::LevelUp, AfterBack::Stays, TouchSpace::Screen, true},
        {ScreenKind::Shop, AfterBack::Stays, TouchSpace::Screen, true},
        {ScreenKind::ItemUpgrade, AfterBack::Stays, TouchSpace::Screen, true},
        {ScreenKind::GameMenu, AfterBack::Closes, TouchSpace::Screen, true},
        {ScreenKind::Stats, AfterBack::Closes, TouchSpace::Screen, true},
        // Back is handed to these; until they are built nothing takes it.
        {ScreenKind::TutorialBubble, AfterBack::Stays, TouchSpace::Screen, true},
        {ScreenKind::UnlockMessage, AfterBack::Stays, TouchSpace::Screen, true},
        {ScreenKind::GameOver, AfterBack::Stays, TouchSpace::Screen, true},
        {ScreenKind::Settings, AfterBack::Stays, TouchSpace::Screen, false},
        {ScreenKind::DebugMenu, AfterBack::Stays, TouchSpace::Screen, false},
        {ScreenKind::ConfirmDialog, AfterBack::Stays, TouchSpace::Screen, false},
        {ScreenKind::Achievements, AfterBack::Closes, TouchSpace::Screen, true},
        {ScreenKind::Title, AfterBack::Quits, TouchSpace::Window, true},
        {ScreenKind::Setup, AfterBack::Stays, TouchSpace::Window, true},
        {ScreenKind::ClassScreen, AfterBack::Stays, TouchSpace::Window, true},
        {ScreenKind::Intro, AfterBack::Stays, TouchSpace::Window, true},
        {ScreenKind::HighScores, AfterBack::Stays, TouchSpace::Window, true},
    };
    static_assert(sizeof(cases) / sizeof(cases[0]) == size_t(kScreenKinds), "a case for every screen kind");
    for (const Case& c : cases) {
        SCOPED_TRACE(screenRow(c.kind).name);

        // Back, with the board waiting beneath.
        {
            Headless h;
            h.newGame(4242);
            h.frame(kDt);
            putOnTop(h, c.kind);
            const bool taken = h.shell().back();
            EXPECT_EQ(taken, c.back != AfterBack::Quits);
            for (int i = 0; i < 30; ++i)
                h.frame(kDt);
            const ScreenKind top = h.shell().stack().top();
            switch (c.back) {
            case AfterBack::OpensMenu:
                EXPECT_EQ(top, ScreenKind::GameMenu);
                break;
            case AfterBack::Closes:
                EXPECT_TRUE(h.shell().stack().empty());
                break;
            case AfterBack::Stays:
            case AfterBack::Quits:
                EXPECT_EQ(top, c.kind);
                break;
            }
        }

        // A press in the horizontal layout, where the three spaces differ, and in the top-panel
        // layout, where only the whole window's half bands differ; the press lands where the row's
        // space puts it.
        for (int panel : {PanelHorizontal, PanelTop}) {
            Headless h;
            h.shell().desktopWindow = true;
            h.shell().setPanelLayout(panel);
            h.shell().resize(1280, 1280);
            putOnTop(h, c.kind);
            const float x = 0.6f, y = 0.12f;
            h.shell().touchBegan(x, y, true);
            const Vec2 want = h.game().layout.mapTouch(x, y, panel, c.touch);
            EXPECT_FLOAT_EQ(h.game().touchX, want.x) << panel;
            EXPECT_FLOAT_EQ(h.game().touchY, want.y) << panel;
        }

        // A path traced on the board: it starts only while no screen stops the board.
        {
            Headless h;
            h.newGame(4242);
            h.frame(kDt);
            putOnTop(h, c.kind);
            float x, y;
            h.cellToTouch(2, 3, &x, &y);
            h.shell().touchBegan(x, y, true);
            h.frame(kDt);
            EXPECT_EQ(h.game().trace.path.empty(), c.boardWaits);
        }
    }
}

TEST(ShellScreens, ANewGameTakesThePlayScreensOffAndKeepsTheFrontEndsOwn) {
    Headless h;
    h.shell().stack().push(ScreenKind::Title);
    h.shell().apply(ScreenKind::None, ScreenAction::open(ScreenKind::GameMenu));
    h.shell().stack().wait(ScreenKind::Shop);
    h.shell().stack().wait(ScreenKind::UnlockMessage);
    h.shell().stack().wait(ScreenKind::Achievements);
    ASSERT_EQ(h.shell().stack().size(), 2);
    h.newGame(4242);
    EXPECT_EQ(h.shell().stack().size(), 1);
    EXPECT_EQ(h.shell().stack().top(), ScreenKind::Title);
    ASSERT_EQ(h.shell().stack().waitingCount(), 1);
    EXPECT_EQ(h.shell().stack().waiting(0), ScreenKind::Achievements);
}

// A screen the front end cannot open yet is never put on the stack, so nothing waits for a screen that
// does not exist to close.
TEST(ShellScreens, OpeningAScreenNotBuiltYetLeavesTheStackAlone) {
    Headless h;
    h.frame(kDt);
    h.shell().apply(ScreenKind::None, ScreenAction::open(ScreenKind::GameMenu));
    ASSERT_EQ(h.shell().stack().top(), ScreenKind::GameMenu);
    for (ScreenKind k : {ScreenKind::Settings, ScreenKind::DebugMenu, ScreenKind::Title}) {
        h.shell().apply(ScreenKind::GameMenu, ScreenAction::open(k));
        EXPECT_EQ(h.shell().stack().top(), ScreenKind::GameMenu) << screenRow(k).name;
    }
    EXPECT_EQ(h.shell().stack().size(), 1);
}

// The list opens from the front end's achievements: unlocked ones newest first (equal stamps by number),
// then the locked ones by number; an unlocked row shows its date, a progressed one its truncated
// percent, an untouched one nothing. Opened again, it shows the unlocks since.
TEST(ShellScreens, AchievementListShowsTheAchievementsInItsOrder) {
    Headless h;
    h.frame(kDt);
    AchievementState& a = h.shell().achievements;
    a.clear();
    const int32_t day = 1700000000; // a day in November 2023
    for (auto [n, t] : {std::pair{5, day}, std::pair{3, day + 86400}, std::pair{7, day + 86400}}) {
        a.progress[n] = 100.0f;
        a.unlockTime[n] = t;
    }
    a.progress[46] = 99.9f;
    h.shell().apply(ScreenKind::None, ScreenAction::open(ScreenKind::Achievements));
    ASSERT_EQ(h.shell().stack().top(), ScreenKind::Achievements);
    const AchievementList& list = h.shell().achievementList();
    const int expected[] = {3, 7, 5, 1, 2, 4, 6, 8, 9};
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(list.rowNumber(k), expected[k]) << k;
    EXPECT_EQ(list.rowNumber(76), 77);
    EXPECT_STREQ(list.summary(), "3 / 77 unlocked");
    EXPECT_STREQ(list.rowName(0), "Priest");
    char date[16];
    const std::time_t t = day + 86400;
    std::tm local{};
    ASSERT_TRUE(localtime_r(&t, &local));
    std::strftime(date, sizeof date, "%d.%m.%y", &local);
    EXPECT_STREQ(list.rowRight(0), date);
    int bloodlust = -1;
    for (int k = 0; k < 77; ++k)
        if (list.rowNumber(k) == 46)
            bloodlust = k;
    ASSERT_GE(bloodlust, 0);
    EXPECT_STREQ(list.rowRight(bloodlust), "99%");
    EXPECT_STREQ(list.rowRight(3), "");

    // Back closes it; an unlock since shows at the top when it opens again.
    h.shell().back();
    for (int i = 0; i < 30; ++i)
        h.frame(kDt);
    ASSERT_TRUE(h.shell().stack().empty());
    a.progress[46] = 100.0f;
    a.unlockTime[46] = day + 2 * 86400;
    h.shell().apply(ScreenKind::None, ScreenAction::open(ScreenKind::Achievements));
    EXPECT_EQ(list.rowNumber(0), 46);
    EXPECT_STREQ(list.summary(), "4 / 77 unlocked");
}

} // namespace
