// GameMenuScreen: the menu key's answer.
#include "ui/GameMenuScreen.h"

// The checks run in this order: an offer on top blocks all else, and closing the menu comes before
// dismissing a tooltip.
ScreenAction GameMenuScreen::toggle(const GameMenuView& view) {
    if (isOfferScreen(view.top))
        return {};
    if (showing(view))
        return {ScreenActionKind::Close, 0};
    if (view.top == ModalScreen::None && view.tooltipShown)
        return {ScreenActionKind::Dismiss, 0};
    if (view.top == ModalScreen::None && view.boardWaiting)
        return {ScreenActionKind::Open, 0};
    return {};
}
