// ScoreLine: the counting score of the challenge modes. After a turn the pending path points (and
// in Rudazad Ireroz the bonus) are counted into the displayed score a growing step per frame.
#pragma once

#include <cstdint>

enum class ScoreMode : uint8_t { Classic, RudazadIreroz, RizeredEded };

struct ScoreLine {
    static constexpr float kDelay = 0.2f;      // seconds between the turn's end and the counting
    static constexpr float kStepGrowth = 1.5f; // the step's factor per frame
    static constexpr int kTextSize = 64;

    int shown = 0; // D: the displayed score
    int path = 0;  // P: pending path points
    int bonus = 0; // B: pending bonus (Rudazad Ireroz) or the overlap tier (Rizered Eded)
    bool counting = false;
    float delay = 0.0f;
    float step = 1.0f;

    void reset() { *this = ScoreLine{}; }
    // One frame: score is the game's score, pathBonus and pendingBonus what the current path or
    // turn adds (the overlap tier in Rizered Eded). Returns true when the text may have changed.
    bool advance(ScoreMode mode, int score, int pathBonus, int pendingBonus, float dt);
    // The line's text; empty in Classic.
    void format(ScoreMode mode, char (&out)[kTextSize]) const;
};
