// Shared pieces of the screen tests: a loaded test font, touch helpers and the input records built
// from them.
#pragma once

#include "gfx/BitmapFont.h"
#include "tests/gfx/FontTestUtil.h"
#include "ui/UiInput.h"

// The uniform test font (line height 100, base 80), loaded once per process.
inline BitmapFont& testFont() {
    static BitmapFont font = [] {
        BitmapFont f;
        EXPECT_TRUE(f.load(writeFontFile("ui-uniform.fnt", uniformFontText()).c_str(), 2));
        return f;
    }();
    return font;
}

inline TouchInput down(float x, float y) {
    return {PressPhase::Down, {x, y}};
}
inline TouchInput up(float x, float y) {
    return {PressPhase::Up, {x, y}};
}
inline TouchInput cancelAt(float x, float y) {
    return {PressPhase::Cancel, {x, y}};
}
inline TouchInput noTouch() {
    return {};
}

// A frame's input record holding only a touch.
inline FrameInput input(TouchInput t) {
    FrameInput in;
    in.touch = t;
    return in;
}
// A frame's input record with Back (Escape) pressed and no touch.
inline FrameInput backKey() {
    FrameInput in;
    in.back = true;
    return in;
}
