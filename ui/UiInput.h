// What a screen reads each frame (the one input record: touch, hover, Back, wheel, typed text and
// named keys) and the sounds it hands back with its action.
#pragma once

#include <cstdint>

#include "gfx/MathUtil.h"
#include "gfx/SoundIds.h"

// The game's touch state for one frame: none, pressed or moving, released, cancelled.
enum class PressPhase : uint8_t { None, Down, Up, Cancel };

struct TouchInput {
    PressPhase phase = PressPhase::None;
    Vec2 pos{0.0f, 0.0f}; // logical units
    // With Up: the press began within the same frame, so no frame showed it down. A screen takes it
    // as its press and then its release.
    bool tap = false;
    bool fromMouse = false; // the press came from a mouse button, not a finger
};

// The two halves of a tap, each as a frame of its own would show it.
inline TouchInput tapPress(const TouchInput& t) {
    return {PressPhase::Down, t.pos, false, t.fromMouse};
}
inline TouchInput tapRelease(const TouchInput& t) {
    return {PressPhase::Up, t.pos, false, t.fromMouse};
}

// Keys with a meaning of their own, as bits of FrameInput::keys.
enum class NamedKey : uint8_t { Enter, Backspace, CtrlS, CtrlA, F11, Count };

// Everything a frame's input holds, handed to the screen on top (and, with no screen open, read by the
// front end for the board). The touch and hover positions are in the coordinates of the screen on top
// (its row's TouchSpace); the rest is what arrived since the last frame.
struct FrameInput {
    static constexpr int kTypedBytes = 32; // typed text kept per frame; more is dropped

    TouchInput touch;
    bool hoverValid = false; // a mouse pointer rests in the window (no touch screen)
    Vec2 hover{0.0f, 0.0f};
    bool back = false;  // Escape or the platform's Back, handed on as the screen's row says
    float wheel = 0.0f; // wheel steps, positive towards the end of a list
    char typed[kTypedBytes + 1] = {}; // UTF-8 bytes typed, zero-terminated
    int typedCount = 0;
    uint8_t keys = 0; // NamedKey bits

    bool pressed(NamedKey k) const { return (keys & (1u << unsigned(k))) != 0; }
    void press(NamedKey k) { keys = uint8_t(keys | (1u << unsigned(k))); }
    // Appends typed bytes; bytes beyond the room are dropped.
    void type(const char* text) {
        for (const char* c = text; c && *c && typedCount < kTypedBytes; ++c)
            typed[typedCount++] = *c;
        typed[typedCount] = '\0';
    }
    // Forgets what the frame has handed on; the touch and hover stay as they are.
    void clearEvents() {
        back = false;
        wheel = 0.0f;
        typedCount = 0;
        typed[0] = '\0';
        keys = 0;
    }
};
static_assert(int(NamedKey::Count) <= 8, "the named keys fit FrameInput::keys");

// Sounds a screen asks for during one update; the game plays them (in order) afterwards.
struct SoundList {
    static constexpr int kMax = 4;
    SoundId ids[kMax] = {};
    int count = 0;
    void add(SoundId id) {
        if (count < kMax)
            ids[count++] = id;
    }
    bool has(SoundId id) const {
        for (int i = 0; i < count; ++i)
            if (ids[i] == id)
                return true;
        return false;
    }
};

// Edge detection on the touch phase: a press is taken only on the first frame of a press (phase
// Down after a frame without one), so a held or repeated Down never presses twice.
struct PressEdge {
    PressPhase last = PressPhase::None;
    // Feeds this frame's phase; true when a press starts now.
    bool began(PressPhase now) {
        const bool edge = now == PressPhase::Down && last != PressPhase::Down;
        last = now;
        return edge;
    }
};
