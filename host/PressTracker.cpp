// The press tracker's state machine: idle, pressing, sticky.
#include "host/PressTracker.h"

namespace host {

// Clears the sticky and pending-release flags even when no press is active. Mouse capture is
// released only for a mouse press (finger 0), and then the sink hears touchCancelled.
void PressTracker::cancel(PressSink& sink) {
    releasePending = false;
    stickyPress = false;
    if (!touchActive)
        return;
    touchActive = false;
    if (touchFinger == 0)
        sink.captureMouse(false);
    sink.touchCancelled();
}

void PressTracker::mouseMotion(PressSink& sink, float x, float y) {
    if (touchActive) {
        if (touchFinger == 0)
            sink.touchMoved(x, y);
        return;
    }
    sink.hoverMoved(x, y);
}

// The left button starts a press only when none is active; a left click while a finger is pressing
// is ignored.
void PressTracker::mouseDown(PressSink& sink, int button, float x, float y) {
    if (button == kButtonLeft) {
        if (!touchActive) {
            touchActive = true;
            touchFinger = 0;
            releasePending = false;
            stickyPress = false;
            sink.captureMouse(true);
            sink.touchBegan(x, y, true);
        } else if (mousePress() && stickyPress) {
            stickyPress = false;
            touchActive = false;
            sink.touchMoved(x, y);
            sink.touchEnded();
        }
        return;
    }
    // A right click cancels only a mouse press that is sticky, has a release pending, or runs
    // under sticky selection. Otherwise it does nothing.
    if (button == kButtonRight && mousePress() && (stickyPress || releasePending || sink.stickySelection()))
        cancel(sink);
}

void PressTracker::mouseUp(PressSink& sink, int button) {
    // A release is ignored for other buttons, finger presses, and presses already sticky or
    // pending, since their button is already up.
    if (button != kButtonLeft || !mousePress() || stickyPress || releasePending)
        return;
    sink.captureMouse(false);
    // Under sticky selection, capture is released now but the end is decided by afterFrame, once
    // the frame has traced the path.
    if (sink.stickySelection()) {
        releasePending = true;
        return;
    }
    touchActive = false;
    sink.touchEnded();
}

void PressTracker::fingerDown(PressSink& sink, int64_t finger, float x, float y) {
    // Finger id 0 is reserved for the mouse, so such a finger is ignored, and only one press is
    // tracked at a time.
    if (touchActive || finger == 0)
        return;
    touchActive = true;
    touchFinger = finger;
    sink.touchBegan(x, y, false);
}

void PressTracker::fingerMotion(PressSink& sink, int64_t finger, float x, float y) {
    if (touchActive && finger != 0 && finger == touchFinger)
        sink.touchMoved(x, y);
}

void PressTracker::fingerUp(PressSink& sink, int64_t finger) {
    if (!touchActive || finger == 0 || finger != touchFinger)
        return;
    touchActive = false;
    sink.touchEnded();
}

void PressTracker::fingerCancelled(PressSink& sink, int64_t finger) {
    if (finger == 0 || finger != touchFinger)
        return;
    releasePending = false;
    stickyPress = false;
    if (!touchActive)
        return;
    touchActive = false;
    sink.touchCancelled();
}

void PressTracker::afterFrame(PressSink& sink) {
    if (!releasePending)
        return;
    releasePending = false;
    if (!touchActive)
        return;
    // Exactly one tile on the path keeps the press alive with the button up. Zero or several tiles
    // end it.
    if (sink.keepPress() == 1) {
        stickyPress = true;
        return;
    }
    touchActive = false;
    sink.touchEnded();
}

} // namespace host
