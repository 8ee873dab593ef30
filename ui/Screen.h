// What every modal screen shares: which screen is on top, and the action a screen hands back.
// A screen reads a view the game fills in and returns an action; the game applies it, so the
// screens never change game state themselves.
#pragma once

// The screen on top of the board, or None while the board has the frame.
enum class ModalScreen : int {
    None,
    // Over the board.
    LevelUp,
    Shop,
    ItemUpgrade,
    GameMenu,
    Stats,
    Settings,
    Achievements,
    GameOver,
    // Covering the whole window.
    Title,
    Setup,
    HighScores,
    Intro,
    // The class screen, reached from the title screen.
    ClassScreen,
};

// An offer, game menu or statistics screen over the board.
constexpr bool isInGameMenu(ModalScreen s) {
    return s >= ModalScreen::LevelUp && s <= ModalScreen::Stats;
}
// A level-up, shop or item-upgrade offer.
constexpr bool isOfferScreen(ModalScreen s) {
    return s >= ModalScreen::LevelUp && s <= ModalScreen::ItemUpgrade;
}
// Settings, achievements or game over, drawn over whatever lies below.
constexpr bool isOverlayScreen(ModalScreen s) {
    return s >= ModalScreen::Settings && s <= ModalScreen::GameOver;
}
// Title, setup, high scores or intro: the board is not drawn.
constexpr bool isFullScreen(ModalScreen s) {
    return s >= ModalScreen::Title && s <= ModalScreen::Intro;
}

enum class ScreenActionKind : int {
    None,    // nothing to do
    Open,    // put the screen on top
    Close,   // take the screen off the top
    Choose,  // take choice `index` (an offer, a menu entry)
    Dismiss, // close the tooltip shown over the board, nothing else
};

struct ScreenAction {
    ScreenActionKind kind = ScreenActionKind::None;
    int index = 0;
};
