// The idle effect shown after the board has waited a while: one cell wobbles, or a row or a column
// shakes. Presentation only; it draws from its own generator, outside the six streams.
#pragma once

#include <cstdint>

class Board;
class Tile;

// The xorshift generator of the idle animation (cosmetic, outside the six streams).
struct IdleRandom {
    uint32_t state = 2463534242u;
    uint32_t next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
};

enum class IdleEffect : int {
    None,
    Wobble, // one cell wobbles
    Shake,  // a row or a column shakes
};

// The idle effect shown after the board has waited a while.
struct IdleAnimation {
    float timer = 0.0f; // seconds the board has been idle
    IdleEffect effect = IdleEffect::None;
    int cell = 0; // wobbling cell 0..35
    int line = 0; // 0..5 a row, 6..11 a column
    int step = 0; // key or shake step
    float stepTime = 0.0f;
    float offsets[6] = {}; // shake offsets of the line's tiles
    IdleRandom random;

    // Advances the effect while the board waits; any other frame stops it. Returns the tile whose
    // wobble starts this frame (its selection sound plays), or null.
    const Tile* update(float dt, bool waiting, Board& board);
    // Ends the effect and puts every tile back in its place.
    void stop(Board& board);
    // Seconds the board still has to wait before the next effect starts; 0 while one runs.
    float secondsUntilStart() const;
    // The board waited that long without frames (nothing else moved): the wait counts toward the
    // next effect as the frames would have.
    void waited(float seconds);
};
