// GameMenuScreen: what the menu key (Escape, the platform's Back) does during play, from what is on
// top, whether a tooltip shows and whether the board waits: it dismisses a tooltip, closes the in-game
// menu or the statistics page, or opens the menu.
#pragma once

#include "ui/Screen.h"

// What the menu needs to know about the game.
struct GameMenuView {
    ModalScreen top = ModalScreen::None; // the screen on top now
    bool boardWaiting = false;           // the board waits for a press: no turn running, no press held
    bool tooltipShown = false;           // a strip or monster tooltip shows over the board (not fading out)
};

class GameMenuScreen {
  public:
    static constexpr unsigned char kShadeAlpha = 160;

    // The menu key: nothing while an offer is on top (it closes only through its confirm button);
    // closes the menu or the statistics page when one is on top; else dismisses a tooltip showing over
    // the board; else opens the menu over a waiting board, and does nothing while a turn runs.
    static ScreenAction toggle(const GameMenuView& view);
    // Whether the menu (or its statistics page) is the screen on top.
    static bool showing(const GameMenuView& view) {
        return view.top == ModalScreen::GameMenu || view.top == ModalScreen::Stats;
    }
};
