// Touches from App in board coordinates, and the window's size and panel layout handed to the
// layout.
#include "game/Game.h"

namespace {

// Where a position from App lands in board coordinates for the current layout and screen.
Vec2 touchPoint(const Game& g, float x, float y) {
    return g.layout.mapTouch(x, y, g.settings.panelLayout, g.stack.touchSpace());
}

} // namespace

void Game::touchBegan(float x, float y, bool fromMouse) {
    const Vec2 p = touchPoint(*this, x, y);
    idle.stop(board);
    if (turnState.releaseWaiting()) {
        // The release before it has not had its frame yet: resolving the old path comes first.
        turnState.waitingPress = {true, p.x, p.y, fromMouse, TouchPhase::Held};
        return;
    }
    touchFromMouse = fromMouse;
    turnState.touchPhase = TouchPhase::Held;
    turnState.pressUnseen = true;
    touchX = p.x;
    touchY = p.y;
}

void Game::touchMoved(float x, float y) {
    const Vec2 p = touchPoint(*this, x, y);
    idle.stop(board);
    if (turnState.waitingPress.waiting) {
        turnState.waitingPress.x = p.x;
        turnState.waitingPress.y = p.y;
        return;
    }
    touchX = p.x;
    touchY = p.y;
}

void Game::touchEnded() {
    if (turnState.waitingPress.waiting)
        turnState.waitingPress.end = TouchPhase::Released;
    else
        turnState.touchPhase = TouchPhase::Released;
}

void Game::touchCancelled() {
    if (turnState.waitingPress.waiting)
        turnState.waitingPress.end = TouchPhase::Cancelled;
    else
        turnState.touchPhase = TouchPhase::Cancelled;
}

void Game::hoverMoved(float x, float y) {
    idle.stop(board);
    hoverActive = true;
    const Vec2 p = touchPoint(*this, x, y);
    hoverX = p.x;
    hoverY = p.y;
}

void Game::resize(int width, int height) {
    layout.resize(width, height, settings.panelLayout);
    applyViewTransform();
}

void Game::setPanelLayout(int p) {
    layout.setPanel(p);
    applyViewTransform();
}
