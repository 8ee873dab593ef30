// The in-game menu's answer to the menu key, from what is on top, whether a tooltip shows and whether
// the board waits.
#include <gtest/gtest.h>

#include "ui/GameMenuScreen.h"

namespace {

// Each row pairs the screen on top, whether the board waits and whether a tooltip shows with the
// action toggle must return. A shown tooltip over the bare board is dismissed even while a turn
// runs. The menu and its statistics page close whether or not the board waits. Level-up, shop,
// item-upgrade and settings screens ignore the key, even when a tooltip shows.
TEST(GameMenuScreen, MenuKeyOpensOnlyOverAWaitingBoardAndClosesItsOwnPages) {
    struct Case {
        const char* what;
        ModalScreen top;
        bool boardWaiting;
        ScreenActionKind expected;
        // Defaults to false, so the eight rows written with four values all describe a board with
        // no tooltip.
        bool tooltipShown = false;
    } cases[] = {
        {"a waiting board", ModalScreen::None, true, ScreenActionKind::Open},
        {"a turn running or a press held", ModalScreen::None, false, ScreenActionKind::None},
        {"the menu open", ModalScreen::GameMenu, true, ScreenActionKind::Close},
        {"the statistics page open", ModalScreen::Stats, false, ScreenActionKind::Close},
        {"a level-up offer", ModalScreen::LevelUp, true, ScreenActionKind::None},
        {"a shop offer", ModalScreen::Shop, true, ScreenActionKind::None},
        {"an item-upgrade offer", ModalScreen::ItemUpgrade, true, ScreenActionKind::None},
        {"the settings screen", ModalScreen::Settings, true, ScreenActionKind::None},
        {"a tooltip over a waiting board", ModalScreen::None, true, ScreenActionKind::Dismiss, true},
        {"a tooltip while a turn runs", ModalScreen::None, false, ScreenActionKind::Dismiss, true},
        {"the menu open over a fading tooltip", ModalScreen::GameMenu, true, ScreenActionKind::Close, true},
        {"a shop offer with its scroll tooltip", ModalScreen::Shop, true, ScreenActionKind::None, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh view for each row, so nothing set by one case carries into the next;
        // SCOPED_TRACE names the row that fails.
        GameMenuView v;
        v.top = c.top;
        v.boardWaiting = c.boardWaiting;
        v.tooltipShown = c.tooltipShown;
        EXPECT_EQ(GameMenuScreen::toggle(v).kind, c.expected);
    }
}

// Each group is probed with one or two members. The class screen is checked as falling outside the
// full-window group, while the intro falls inside it.
TEST(GameMenuScreen, ScreenKindsSortIntoTheirGroups) {
    EXPECT_TRUE(isInGameMenu(ModalScreen::Stats));
    EXPECT_FALSE(isInGameMenu(ModalScreen::None));
    EXPECT_FALSE(isInGameMenu(ModalScreen::Settings));
    EXPECT_TRUE(isOfferScreen(ModalScreen::ItemUpgrade));
    EXPECT_FALSE(isOfferScreen(ModalScreen::GameMenu));
    EXPECT_TRUE(isOverlayScreen(ModalScreen::GameOver));
    EXPECT_TRUE(isFullScreen(ModalScreen::Intro));
    EXPECT_FALSE(isFullScreen(ModalScreen::ClassScreen))
        << "the class screen is not one of the full-window screens";
}

} // namespace
