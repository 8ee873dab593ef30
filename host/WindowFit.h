// Window size rules: the first window size and refitting the window to a new logical box.
#pragma once

namespace host {

// The smallest window the host lets the player resize to, in points.
constexpr int kMinWindowWidth = 240;
constexpr int kMinWindowHeight = 360;

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

// Portrait 9:16 at 85 % of the usable display height, or 540 x 960 without bounds.
void initialWindowSize(bool haveUsableBounds, int usableHeight, int& width, int& height);

struct WindowFitInput {
    float boxW = 1, boxH = 1;       // the new logical box
    float oldBoxW = 1, oldBoxH = 1; // the box the window was sized for
    bool fullscreenOrMaximised = false;
    Rect window; // position and size in points
    bool haveUsable = false;
    Rect usable; // usable bounds of the window's display
};

struct WindowFitResult {
    bool applied = true; // false: retry on a later frame (maximised or fullscreen)
    bool resize = false; // move and resize the window to `window`
    Rect window;
};

// Keeps the scale of the current window, shrinks to 95 % of the usable area when needed,
// keeps the centre and keeps the window on the display.
WindowFitResult fitWindow(const WindowFitInput& in);

} // namespace host
