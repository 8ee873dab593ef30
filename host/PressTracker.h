// Tracks the one active press (mouse button or finger), including presses that stay
// active after the button went up when the game asks for sticky selection.
#pragma once

#include <cstdint>

namespace host {

// What the tracker drives: the application's input calls plus mouse capture.
class PressSink {
  public:
    virtual ~PressSink() = default;
    virtual void touchBegan(float x, float y, bool fromMouse) = 0;
    virtual void touchMoved(float x, float y) = 0;
    virtual void touchEnded() = 0;
    virtual void touchCancelled() = 0;
    virtual void hoverMoved(float x, float y) = 0;
    virtual bool stickySelection() = 0; // a click starts a path, the next click ends it
    virtual int keepPress() = 0;        // tiles on the traced path; 1 keeps the press alive
    virtual void captureMouse(bool on) = 0;
};

// Positions are in drawable pixels. Mouse events synthesised from touch must be filtered
// out by the caller before they get here.
struct PressTracker {
    static constexpr int kButtonLeft = 1;
    static constexpr int kButtonRight = 3;

    bool touchActive = false;    // a press is being tracked
    int64_t touchFinger = 0;     // the tracked finger; 0 means the mouse
    bool releasePending = false; // left button went up under sticky selection; decided after the frame
    bool stickyPress = false;    // the press continues with the button up until the next left click

    void cancel(PressSink& sink);
    void mouseMotion(PressSink& sink, float x, float y);
    void mouseDown(PressSink& sink, int button, float x, float y);
    void mouseUp(PressSink& sink, int button);
    void fingerDown(PressSink& sink, int64_t finger, float x, float y);
    void fingerMotion(PressSink& sink, int64_t finger, float x, float y);
    void fingerUp(PressSink& sink, int64_t finger);
    void fingerCancelled(PressSink& sink, int64_t finger);
    // After the frame has run: turns a pending release into a sticky press or an end.
    void afterFrame(PressSink& sink);

  private:
    bool mousePress() const { return touchActive && touchFinger == 0; }
};

} // namespace host
