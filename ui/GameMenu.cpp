// GameMenu: layout, fade and button presses of the in-game pause menu.
#include "ui/GameMenu.h"

#include "gfx/GlShim.h"

namespace {

// Design units. Each button's top is kFirstButtonY + kButtonStep × place, so the places give 123,
// 157, 191 and 225.
constexpr float kFrameLeft = 98.0f, kFrameRight = 225.0f, kFrameTop = 105.0f;
constexpr float kInnerHeight = 104.0f, kInnerHeightDebug = 138.0f;
constexpr float kButtonX = 116.0f, kButtonW = 89.0f, kButtonH = 26.0f;
constexpr float kFirstButtonY = 123.0f, kButtonStep = 34.0f;

// Listed in GameMenuButton order, so button b is piece kFirstButton + b and gets cell
// kButtonCells[b].
constexpr atlas::CellId kButtonCells[kGameMenuButtons] = {atlas::kMenuResume, atlas::kMenuSettings,
                                                          atlas::kMenuDebug, atlas::kMenuTitle};

float clamp01(float t) {
    return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
}

} // namespace

// open(false) lays out the frame and the buttons once, and hide() then leaves the menu invisible
// at alpha 0 until the game opens it.
GameMenu::GameMenu() : Menu(kPieces) {
    setUpDarkOverlay(overlay);
    for (int b = 0; b < kGameMenuButtons; ++b)
        setPieceCell(kFirstButton + b, {kButtonX, kFirstButtonY}, kButtonCells[b]);
    open(false);
    hide();
}

// Example: without debug, Title takes place 2 and sits at y = 123 + 34 × 2 = 191, where Debug
// would be. With debug it keeps place 3, at 225.
float GameMenu::buttonY(GameMenuButton b) const {
    // The title button moves down one place when the debug button takes the third.
    const int place = b == GameMenuButton::Title && !debugShown ? 2 : int(b);
    return kFirstButtonY + kButtonStep * float(place);
}

bool GameMenu::buttonShown(GameMenuButton b) const {
    return b != GameMenuButton::Debug || debugShown;
}

Vec2 GameMenu::buttonTapPoint(GameMenuButton b) const {
    return {design(kButtonX + kButtonW * 0.5f), design(buttonY(b) + kButtonH * 0.5f)};
}

// The fade is hidden before it opens, and the held button and press edge are cleared, so nothing
// left from the last time the menu was shown carries into this one.
void GameMenu::open(bool debugButton) {
    fade.hide();
    fade.open();
    debugShown = debugButton;
    pressed = -1;
    edge = PressEdge{};
    setFrame(0, atlas::kFramePanel, kFrameLeft, kFrameTop, kFrameRight - kFrameLeft - 28.0f,
             debugButton ? kInnerHeightDebug : kInnerHeight);
    for (int b = 0; b < kGameMenuButtons; ++b) {
        const GameMenuButton button = GameMenuButton(b);
        movePiece(buttonPiece(button), kButtonX, buttonY(button));
        shown[buttonPiece(button)] = buttonShown(button);
    }
    // The menu starts fully transparent, and update raises the alpha as the fade advances.
    applyAlpha(0.0f);
}

void GameMenu::hide() {
    fade.hide();
    pressed = -1;
    applyAlpha(0.0f);
}

// Does nothing when the menu is hidden or already closing, so a second Back cannot restart a fade
// out.
void GameMenu::close() {
    if (!fade.visible() || fade.closing())
        return;
    pressed = -1;
    fade.close();
}

// Pieces reach 255 at t = 1, but the overlay stops at kOverlayAlpha (180), so the board still
// shows through. At t = 0.5 the overlay is 90.
void GameMenu::applyAlpha(float t) {
    const float a = clamp01(t);
    setAlphaAll(uint8_t(toInt(a * 255.0f)));
    overlay.setAlpha(uint8_t(toInt(a * kOverlayAlpha)));
}

ScreenAction GameMenu::update(const FrameInput& in, float dt) {
    ScreenAction action;
    if (!fade.visible())
        return action;
    const TouchInput& touch = in.touch;
    if (in.back && !fade.closing()) {
        close();
        action.sounds.add(kSoundClick);
    }
    // The press edge is still fed while fading, so a press begun during the fade never counts as a
    // new press once the menu is still. Close is handed back only when the fade ends with the menu
    // invisible, which means after a fade out.
    if (fade.moving()) {
        // Fading: presses wait until the menu is still.
        edge.began(touch.phase);
        const bool ended = fade.advance(dt);
        applyAlpha(fade.alpha());
        if (ended && !fade.visible())
            action.kind = ActionKind::Close;
        return action;
    }
    // The first shown button under the touch is held and dimmed. The hidden debug button is
    // skipped.
    if (edge.began(touch.phase)) {
        for (int b = 0; b < kGameMenuButtons; ++b) {
            const GameMenuButton button = GameMenuButton(b);
            if (buttonShown(button) && pieceContains(buttonPiece(button), touch.pos)) {
                pressed = buttonPiece(button);
                setPieceAlpha(pressed, kPressedAlpha);
                action.sounds.add(kSoundClick);
                break;
            }
        }
        return action;
    }
    // Only the release of a held button goes on.
    if (pressed < 0 || (touch.phase != PressPhase::Up && touch.phase != PressPhase::Cancel))
        return action;
    const int piece = pressed;
    pressed = -1;
    setPieceAlpha(piece, 255);
    // Sliding off the button before letting go cancels it.
    if (!pieceContains(piece, touch.pos))
        return action;
    // Resume only starts the fade out; Close comes later, from the fading branch. Count shares
    // Title's branch.
    switch (GameMenuButton(piece - kFirstButton)) {
    case GameMenuButton::Resume:
        fade.close();
        break;
    case GameMenuButton::Settings:
        action.kind = ActionKind::Open;
        action.screen = ScreenKind::Settings;
        break;
    case GameMenuButton::Debug:
        action.kind = ActionKind::Open;
        action.screen = ScreenKind::DebugMenu;
        break;
    case GameMenuButton::Title:
    case GameMenuButton::Count:
        action.kind = ActionKind::Command;
        action.command = Command::Title;
        break;
    }
    return action;
}

// The overlay is drawn untextured, then the frame and button pieces from the tiles sheet.
void GameMenu::draw() {
    if (!fade.visible())
        return;
    glDisable(GL_TEXTURE_2D);
    overlay.draw();
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, atlas::kSlotTiles);
    drawPieces(0, kFirstButton + kGameMenuButtons);
}
