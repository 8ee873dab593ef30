// GameMenuScreen: whether the menu key opens or closes the in-game menu (and the statistics page
// reached from the strip), from what is on top and whether the board waits.
#pragma once

#include "ui/Screen.h"

// What the menu needs to know about the game.
struct GameMenuView {
    ModalScreen top = ModalScreen::None; // the screen on top now
    bool boardWaiting = false;           // the board waits for a press: no turn running, no press held
};

class GameMenuScreen {
  public:
    static constexpr unsigned char kShadeAlpha = 160;

    // The menu key: closes the menu when it is on top, opens it over a waiting board, and does
    // nothing while an offer is on top or a turn is running.
    static ScreenAction toggle(const GameMenuView& view);
    // Whether the menu (or its statistics page) is the screen on top.
    static bool showing(const GameMenuView& view) {
        return view.top == ModalScreen::GameMenu || view.top == ModalScreen::Stats;
    }
};
