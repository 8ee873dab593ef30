// What a screen reads each frame (the touch state) and what it hands back (sounds to play).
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
};

// The two halves of a tap, each as a frame of its own would show it.
inline TouchInput tapPress(const TouchInput& t) {
    return {PressPhase::Down, t.pos, false};
}
inline TouchInput tapRelease(const TouchInput& t) {
    return {PressPhase::Up, t.pos, false};
}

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
