// GameMenu: the in-game pause menu over the darkened board, with its resume, settings, debug and
// title buttons. It fades in and out, takes presses only while still, and hands the chosen button
// back as a ScreenAction: Resume and Back start its fade out, after which it hands back Close.
#pragma once

#include <cstdint>

#include "gfx/Quad.h"
#include "ui/Fade.h"
#include "ui/Menu.h"
#include "ui/Screen.h"

enum class GameMenuButton : uint8_t { Resume, Settings, Debug, Title, Count };
constexpr int kGameMenuButtons = int(GameMenuButton::Count);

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
    // Gone at once (a new game starts under it).
    void hide();
    // Back (in.back) starts the fade out; a menu still fading in fades out from where it is.
    ScreenAction update(const FrameInput& in, float dt);
    void draw();

    bool visible() const { return fade.visible(); }
    bool fading() const { return fade.moving(); }
    bool closing() const { return fade.closing(); }
    bool buttonShown(GameMenuButton b) const;
    // Logical centre of a button, where a tap presses it.
    Vec2 buttonTapPoint(GameMenuButton b) const;
    // The button piece held down, -1 none.
    int pressedPiece() const { return pressed; }

  private:
    int buttonPiece(GameMenuButton b) const { return kFirstButton + int(b); }
    float buttonY(GameMenuButton b) const;
    void applyAlpha(float t);
    void close();

    Fade fade{kFadeSeconds};
    bool debugShown = false;
    int pressed = -1; // button piece held down, -1 none
    PressEdge edge;
    Quad overlay;
};
