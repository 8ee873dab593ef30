// What every screen shares: the screen kinds, the one table that says what each kind is (its layer,
// what Back does over it, how touches map, whether the board waits, whether it takes typed text), and
// the one action a screen hands back. A screen reads a view and the frame's input record and returns a
// ScreenAction; the front end applies it (Shell::apply), so no screen changes the game itself.
#pragma once

#include <cstdint>

#include "ui/UiInput.h"

// Every screen the game shows over or instead of the board. None is the board itself, in play with no
// screen open; it has a row of its own so Back and touches over the bare board read the table too.
enum class ScreenKind : uint8_t {
    None,
    // Over the board, held by the play session.
    LevelUp,
    Shop,
    ItemUpgrade,
    GameMenu,
    Stats,
    TutorialBubble,
    UnlockMessage,
    GameOver,
    // Held by the front end, opened in play or from the title.
    Settings,
    DebugMenu, // the settings screen's debug variant: the debug entries
    ConfirmDialog,
    Achievements,
    // Instead of the board.
    Title,
    Setup,
    ClassScreen,
    Intro,
    HighScores,
    Count
};
constexpr int kScreenKinds = int(ScreenKind::Count);

// Which object holds a screen of the kind.
enum class ScreenHome : uint8_t {
    Play,  // the play session (Game::screens); it goes when a new game starts
    Shell, // the front end, beside the play session
};

// Where a screen draws and what shows beneath it.
enum class ScreenLayer : uint8_t {
    Board,          // no screen: the board, the status strip and the info panel
    OverBoard,      // over the darkened board, in the board's part of the window
    OverEverything, // over whatever lies below, strip and panel included
    ReplacesBoard,  // fills the window: nothing beneath is drawn
};

// What Escape or the platform's Back does while the screen is on top.
enum class BackRule : uint8_t {
    OpenGameMenu, // the game menu key: dismisses a tooltip, else opens the game menu over a waiting board
    Close,        // handed to the screen (FrameInput::back), which closes or steps back within itself
    Nothing,      // taken, and nothing happens
    Quit,         // not taken: the host may end the program
};

// How a touch maps into the screen's coordinates.
enum class TouchSpace : uint8_t {
    Board,  // the board's layout: in the horizontal layout each part of the window maps to its own
    Screen, // a portrait screen centred over the board (the board's own units in the portrait layouts)
    Window, // the whole window, the portrait layouts' half bands included
};

struct ScreenRow {
    ScreenKind kind; // the row's own kind, checked against its place in the table
    const char* name;
    ScreenHome home;
    ScreenLayer layer;
    BackRule back;
    TouchSpace touch;
    bool boardWaits; // while it is anywhere on the stack the board's turn, animations and panel stop
    bool takesText;  // typed characters and Enter/Backspace reach it (the host starts text input)
};

extern const ScreenRow kScreenTable[];

// The row of a kind; None's row for a kind out of range.
const ScreenRow& screenRow(ScreenKind kind);

// The offer screens, which take the waiting level-up, shop or item-upgrade offers.
constexpr bool isOfferScreen(ScreenKind k) {
    return k == ScreenKind::LevelUp || k == ScreenKind::Shop || k == ScreenKind::ItemUpgrade;
}

// What a screen hands back.
enum class ActionKind : uint8_t {
    None,    // nothing to do (sounds may still play)
    Open,    // put `screen` on top of the stack
    Replace, // the screen's place on the stack goes to `screen`
    Close,   // the screen has closed (its fade has ended): take it off the stack
    Choose,  // take choice `index` (and `second`, a level-up's second offer); an offer screen has slid
             // out with it and leaves the stack
    Command, // carry out `command` with `index`
};

// The named commands a screen can ask for.
enum class Command : uint8_t {
    None,
    CastSkill,       // cast the held skill in slot `index`, as a press and release on its button
    DismissTooltips, // close the tooltips over the board, nothing else
    Title,           // leave the game for the title screen
};

struct ScreenAction {
    ActionKind kind = ActionKind::None;
    ScreenKind screen = ScreenKind::None; // Open, Replace
    Command command = Command::None;
    int index = -1;  // Choose: the choice; CastSkill: the slot
    int second = -1; // Choose: a second choice, -1 none
    SoundList sounds;

    static ScreenAction open(ScreenKind s) {
        ScreenAction a;
        a.kind = ActionKind::Open;
        a.screen = s;
        return a;
    }
    static ScreenAction close() {
        ScreenAction a;
        a.kind = ActionKind::Close;
        return a;
    }
    static ScreenAction choose(int first, int secondChoice = -1) {
        ScreenAction a;
        a.kind = ActionKind::Choose;
        a.index = first;
        a.second = secondChoice;
        return a;
    }
    static ScreenAction run(Command c, int index = -1) {
        ScreenAction a;
        a.kind = ActionKind::Command;
        a.command = c;
        a.index = index;
        return a;
    }
};
