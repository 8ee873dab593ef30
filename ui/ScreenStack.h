// ScreenStack: the screens open over (or instead of) the board, bottom first, and the screens waiting to
// open once the stack is empty again (offers behind an offer screen, the unlock message, the game-over
// screen). Fixed capacity: a push past it is refused and nothing is overwritten. It only keeps the
// order; opening and closing the screens themselves is the front end's (Shell::apply).
#pragma once

#include "ui/Screen.h"

class ScreenStack {
  public:
    // The deepest real cases: game menu -> settings -> confirmation, and title -> setup -> class
    // screen -> tutorial bubble.
    static constexpr int kCapacity = 4;
    static constexpr int kWaitingCapacity = 8;

    // Puts a screen on top; false (nothing changes) when the stack is full or kind is None.
    bool push(ScreenKind kind);
    // Takes the top screen off and returns it; None when the stack is empty.
    ScreenKind pop();
    // The top screen becomes kind; false (nothing changes) when the stack is empty or kind is None.
    bool replace(ScreenKind kind);
    void clear();

    // The screen on top; None while the board is in front.
    ScreenKind top() const { return depth > 0 ? entries[depth - 1] : ScreenKind::None; }
    const ScreenRow& topRow() const { return screenRow(top()); }
    bool empty() const { return depth == 0; }
    int size() const { return depth; }
    // The screen at place i, 0 the bottom; None outside the stack.
    ScreenKind at(int i) const { return i >= 0 && i < depth ? entries[i] : ScreenKind::None; }
    bool contains(ScreenKind kind) const;

    // A screen on the stack stops the board (its turn, animations and info panel). Asked several
    // times a frame, mostly of an empty stack.
    bool boardWaits() const { return depth > 0 && anyRow(&ScreenRow::boardWaits); }
    // A screen on the stack fills the window, so the board is not drawn.
    bool replacesBoard() const { return depth > 0 && anyLayer(ScreenLayer::ReplacesBoard); }
    // How touches map now: by the top screen's row, and the whole window while a screen beneath
    // fills it.
    TouchSpace touchSpace() const;

    // Queues a screen to open once the stack is empty; false when the queue is full or kind is None.
    bool wait(ScreenKind kind);
    // Takes the oldest waiting screen off the queue; None when nothing waits.
    ScreenKind takeWaiting();
    int waitingCount() const { return waitingLength; }
    ScreenKind waiting(int i) const { return i >= 0 && i < waitingLength ? queue[i] : ScreenKind::None; }
    void clearWaiting() { waitingLength = 0; }
    // Takes the play session's screens (ScreenHome::Play) off the stack and out of the queue, keeping
    // the others in order: a new game starts.
    void dropPlayScreens();

  private:
    bool anyRow(bool ScreenRow::*flag) const;
    bool anyLayer(ScreenLayer layer) const;

    ScreenKind entries[kCapacity] = {};
    int depth = 0;
    ScreenKind queue[kWaitingCapacity] = {};
    int waitingLength = 0;
};
