// ScreenStack: the open screens and the waiting queue.
#include "ui/ScreenStack.h"

bool ScreenStack::push(ScreenKind kind) {
    // None is refused, so top() returning None means the stack is empty.
    if (kind == ScreenKind::None || depth >= kCapacity)
        return false;
    entries[depth++] = kind;
    return true;
}

ScreenKind ScreenStack::pop() {
    if (depth == 0)
        return ScreenKind::None;
    // Pre-decrement returns the top entry; its slot keeps the old value but lies beyond depth.
    return entries[--depth];
}

bool ScreenStack::replace(ScreenKind kind) {
    if (kind == ScreenKind::None || depth == 0)
        return false;
    // Only the top entry changes; depth stays the same.
    entries[depth - 1] = kind;
    return true;
}

void ScreenStack::clear() {
    depth = 0;
}

bool ScreenStack::contains(ScreenKind kind) const {
    for (int i = 0; i < depth; ++i)
        if (entries[i] == kind)
            return true;
    return false;
}

// flag points at one of ScreenRow's bool fields, so this loop can test boardWaits or takesText
// alike.
bool ScreenStack::anyRow(bool ScreenRow::*flag) const {
    for (int i = 0; i < depth; ++i)
        if (screenRow(entries[i]).*flag)
            return true;
    return false;
}

bool ScreenStack::anyLayer(ScreenLayer layer) const {
    for (int i = 0; i < depth; ++i)
        if (screenRow(entries[i]).layer == layer)
            return true;
    return false;
}

TouchSpace ScreenStack::touchSpace() const {
    const TouchSpace t = topRow().touch;
    // A tutorial bubble, which maps in Screen space, over the class screen, which fills the
    // window, maps touches in Window space.
    return t == TouchSpace::Screen && replacesBoard() ? TouchSpace::Window : t;
}

bool ScreenStack::wait(ScreenKind kind) {
    if (kind == ScreenKind::None || waitingLength >= kWaitingCapacity)
        return false;
    queue[waitingLength++] = kind;
    return true;
}

ScreenKind ScreenStack::takeWaiting() {
    if (waitingLength == 0)
        return ScreenKind::None;
    const ScreenKind first = queue[0];
    // Shifts the rest down one place, so the queue stays first in, first out.
    for (int i = 1; i < waitingLength; ++i)
        queue[i - 1] = queue[i];
    --waitingLength;
    return first;
}

void ScreenStack::dropPlayScreens() {
    // Stable in-place compaction: game menu, settings, confirmation becomes settings,
    // confirmation; the queue is filtered the same way.
    const auto keep = [](ScreenKind k) { return screenRow(k).home != ScreenHome::Play; };
    int n = 0;
    for (int i = 0; i < depth; ++i)
        if (keep(entries[i]))
            entries[n++] = entries[i];
    depth = n;
    n = 0;
    for (int i = 0; i < waitingLength; ++i)
        if (keep(queue[i]))
            queue[n++] = queue[i];
    waitingLength = n;
}
