// Whether the game's picture stands still: nothing animates, fades or waits for the next frame, so
// another frame would draw the same picture. The parts answer for themselves; this combines their
// answers with the one thing still counting down (the idle effect's wait) into when the picture
// changes next without input. The host stops drawing while it holds.
#pragma once

struct StillFacts {
    bool boardWaiting = false;   // idle for a path: no turn, enemy phase, press, path or screen
    bool boardSettled = false;   // Board::settled: nothing falls, pops, turns or tints
    bool effectsSettled = false; // Effects::settled: nothing flies, flashes, floats or fades
    bool stripSettled = false;   // Hud::settled and the monster tooltip at rest
    bool nothingPending = false; // no offer, rule event or tutorial bubble waits for the next frame
    bool idleEffectRuns = false; // an idle wobble or shake is under way
    bool idleEffectDue = false;  // the board waits in a way that starts an idle effect
    float idleStartsIn = 0.0f;   // seconds until then
};

struct Stillness {
    static constexpr float kNever = -1.0f;
    bool still = false;
    // Seconds until the picture changes by itself (the idle effect starts); kNever when only input
    // changes it. Meaningless unless still.
    float changesIn = kNever;
};

Stillness stillness(const StillFacts& f);
