// Window size rules, free of SDL so they can be checked directly.
#include "host/WindowFit.h"

#include <algorithm>

namespace host {

void initialWindowSize(bool haveUsableBounds, int usableHeight, int& width, int& height) {
    // Integer arithmetic: 85 % of 1040 is exactly 884, which floating point could miss.
    height = haveUsableBounds && usableHeight > 0
                 ? static_cast<int>(static_cast<long long>(usableHeight) * 85 / 100)
                 : 960;
    // The width follows from the height: with no usable bounds, or a height of 0 or less, 960
    // gives 960 * 9 / 16 = 540, and a usable height of 1040 gives 884 and then 884 * 9 / 16 = 497
    // after truncation.
    width = height * 9 / 16;
}

WindowFitResult fitWindow(const WindowFitInput& in) {
    WindowFitResult out;
    // The result is not applied, so the caller tries again on a later frame.
    if (in.fullscreenOrMaximised) {
        out.applied = false;
        return out;
    }
    const Rect& win = in.window;
    // A box with no area leaves the window as it is. The result still counts as applied, so there
    // is no retry.
    if (in.oldBoxW <= 0 || in.oldBoxH <= 0 || in.boxW <= 0 || in.boxH <= 0)
        return out;
    // The smaller ratio makes the old box fit the window. For example, a 540 x 960 window for a 9
    // x 16 box gives s = 60, so a new 10 x 16 box becomes 600 x 960.
    float s = std::min(win.w / in.oldBoxW, win.h / in.oldBoxH);
    int nw = static_cast<int>(in.boxW * s + 0.5f);
    int nh = static_cast<int>(in.boxH * s + 0.5f);
    // The window shrinks only when it passes 95 % of the usable width or height. The factor t
    // takes the tighter axis, so both sides end within 95 % and the new aspect is kept.
    if (in.haveUsable && nw > 0 && nh > 0 && (nw > in.usable.w * 95 / 100 || nh > in.usable.h * 95 / 100)) {
        float t = std::min(0.95f * in.usable.h / nh, 0.95f * in.usable.w / nw);
        nw = static_cast<int>(nw * t);
        nh = static_cast<int>(nh * t);
    }
    // An unchanged size gives no move, even where the window lies partly off the display.
    if (nw == win.w && nh == win.h)
        return out;
    // Half of the size change goes to each side, so the centre stays put: widening from 540 to 600
    // moves x left by 30.
    int nx = win.x + (win.w - nw) / 2;
    int ny = win.y + (win.h - nh) / 2;
    if (in.haveUsable) {
        const Rect& u = in.usable;
        // The right and bottom edges are pulled in first and the left and top edges last, so a
        // window larger than the usable area keeps its top-left corner on the display.
        if (nx + nw > u.x + u.w)
            nx = u.x + u.w - nw;
        if (ny + nh > u.y + u.h)
            ny = u.y + u.h - nh;
        nx = std::max(nx, u.x);
        ny = std::max(ny, u.y);
    }
    out.resize = true;
    out.window = Rect{nx, ny, nw, nh};
    return out;
}

} // namespace host
