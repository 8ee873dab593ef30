// GameMenuScreen: the in-game menu (and the statistics page reached from it) over the board.
// For now the board only dims while it is open.
#pragma once

#include "ui/Screen.h"

class Quad;

// What the menu needs to know about the game.
struct GameMenuView {
    ModalScreen top = ModalScreen::None; // the screen on top now
    bool boardWaiting = false;           // the board waits for a press: no turn running, no press held
    const Quad* shade = nullptr;         // the full-window dark quad the dimming is drawn with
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
    void draw(const GameMenuView& view) const;
};
