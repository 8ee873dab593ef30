// GameMenuScreen: opening, closing and drawing the in-game menu.
#include "ui/GameMenuScreen.h"

#include "gfx/GlShim.h"
#include "gfx/Quad.h"

ScreenAction GameMenuScreen::toggle(const GameMenuView& view) {
    if (isOfferScreen(view.top))
        return {};
    if (showing(view))
        return {ScreenActionKind::Close, 0};
    if (view.top == ModalScreen::None && view.boardWaiting)
        return {ScreenActionKind::Open, 0};
    return {};
}

void GameMenuScreen::draw(const GameMenuView& view) const {
    if (!showing(view) || !view.shade)
        return;
    glDisable(GL_TEXTURE_2D);
    Quad shade = *view.shade;
    shade.setAlpha(kShadeAlpha);
    shade.draw();
    glEnable(GL_TEXTURE_2D);
}
