// GameMenu: the in-game pause menu over the darkened board, with its resume, settings, debug and
// title buttons. It fades in and out, takes presses only while still, and hands the chosen button
// back as a GameMenuAction for the game to carry out.
#pragma once

#include <cstdint>

#include "gfx/Quad.h"
#include "ui/Menu.h"
#include "ui/UiInput.h"

enum class GameMenuButton : uint8_t { Resume, Settings, Debug, Title, Count };
constexpr int kGameMenuButtons = int(GameMenuButton::Count);

enum class GameMenuActionKind : uint8_t {
    None,
    Resume,   // the closing fade started
    Closed,   // the closing fade ended: the menu is gone
    Settings, // open the settings screen
    Debug,    // open the settings screen in its debug variant
    Title,    // go to the title screen
};

struct GameMenuAction {
    GameMenuActionKind kind = GameMenuActionKind::None;
    SoundList sounds;
};

class GameMenu : public Menu {
  public:
    static constexpr int kPieces = 22;
    static constexpr int kFirstButton = 9; // pieces 0..8 are the frame
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kOverlayAlpha = 180.0f;
    static constexpr uint8_t kPressedAlpha = 150;

    GameMenu();

    // Opens with the debug button when debug mode is on.
    void open(bool debugButton);
    // Starts the closing fade (the back key); a menu still fading in fades out from where it is.
    void close();
    GameMenuAction update(const TouchInput& touch, float dt);
    void draw();

    bool fading() const { return fadeTimer >= 0.0f; }
    bool buttonShown(GameMenuButton b) const;
    // Logical centre of a button, where a tap presses it.
    Vec2 buttonTapPoint(GameMenuButton b) const;

    bool visible = false;
    bool closing = false;
    bool debugShown = false;
    int pressed = -1; // button piece held down, -1 none
    float fadeTimer = -1.0f;

  private:
    int buttonPiece(GameMenuButton b) const { return kFirstButton + int(b); }
    float buttonY(GameMenuButton b) const;
    void applyAlpha(float t);

    PressEdge edge;
    Quad overlay;
};
