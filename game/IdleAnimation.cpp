// The idle effect: a wobbling cell or a shaking row or column after the board has waited.
#include "game/IdleAnimation.h"

#include "game/Board.h"

namespace {

// Board dimensions read from Board, so the cell index (0..kCells-1) and the line index split into
// row and column the same way Board indexes them.
constexpr int kBoardSize = Board::kSize;
constexpr int kCells = Board::kCells;
constexpr float kIdleDelay = 8.0f;  // seconds of waiting before an idle effect
constexpr float kWobbleKey = 0.15f; // seconds per key of the wobble curve
constexpr float kShakeStep = 0.05f; // seconds per shake step
constexpr int kShakeSteps = 8;
constexpr float kShakeSize = 0.012f; // largest shake offset, board units
// Five keys bound four wobble segments: segment `step` (0..3) runs from key `step` to key `step +
// 1`, and the last key is 0, so the tile ends where it started.
constexpr float kWobbleKeys[5] = {0.0f, 0.014f, -0.012f, 0.006f, 0.0f};

// Cubic ease 3t² − 2t³: 0 at t = 0, 1 at t = 1, flat at both ends, and 0.5 at t = 0.5, so each
// segment starts and stops smoothly.
float smoothStep(float t) {
    return t * t * (3.0f - 2.0f * t);
}

} // namespace

void IdleAnimation::stop(Board& board) {
    timer = 0.0f;
    // Both effects zero the offsets they set when they finish, so with no effect running there is
    // nothing to reset.
    if (effect != IdleEffect::None) {
        for (auto& row : board)
            for (Tile& t : row)
                t.idleOffsetX = t.idleOffsetY = 0.0f;
    }
    effect = IdleEffect::None;
}

float IdleAnimation::secondsUntilStart() const {
    if (effect != IdleEffect::None)
        return 0.0f;
    // Example: timer 5 gives 3 seconds left; once the timer reaches 8, or while an effect runs,
    // the answer is 0.
    return timer < kIdleDelay ? kIdleDelay - timer : 0.0f;
}

void IdleAnimation::waited(float seconds) {
    // Ignored while an effect runs, so a gap without frames can only bring the next start forward,
    // never lengthen an effect.
    if (effect == IdleEffect::None && seconds > 0.0f)
        timer += seconds;
}

const Tile* IdleAnimation::update(float dt, bool waiting, Board& board) {
    const Tile* started = nullptr;
    // Any frame that is not waiting resets the timer and the effect, so the 8 seconds must pass
    // without interruption.
    if (!waiting) {
        stop(board);
        return nullptr;
    }
    if (effect == IdleEffect::None) {
        timer += dt;
        // The frame that crosses the delay starts the effect and also spends its whole dt on it
        // below: timer 7.9 and dt 0.2 give stepTime 0.2, so a wobble enters step 1 with 0.05 left.
        if (timer < kIdleDelay)
            return started;
        step = 0;
        stepTime = 0.0f;
        // The low bit of one draw chooses wobble or shake, each about half the time.
        if ((random.next() & 1u) == 0) {
            effect = IdleEffect::Wobble;
            cell = static_cast<int>(random.next() % kCells);
            // Only the wobble's first frame returns a tile; later frames and the shake return
            // null.
            started = &board[cell / kBoardSize][cell % kBoardSize];
        } else {
            effect = IdleEffect::Shake;
            line = static_cast<int>(random.next() % 12);
        }
    }

    stepTime += dt;
    if (effect == IdleEffect::Wobble) {
        Tile& t = board[cell / kBoardSize][cell % kBoardSize];
        // Catches up several keys after a long frame; the cap of 4 keeps `kWobbleKeys[step + 1]`
        // within the table.
        while (stepTime >= kWobbleKey && step < 4) {
            stepTime -= kWobbleKey;
            ++step;
        }
        // After four keys (0.6 s) the wobble ends and the timer restarts, so the next effect needs
        // another full delay.
        if (step >= 4) {
            t.idleOffsetX = 0.0f;
            effect = IdleEffect::None;
            timer = 0.0f;
            return started;
        }
        const float f = smoothStep(stepTime / kWobbleKey);
        // Example: step 1 with stepTime 0.075 gives f = 0.5 and an offset of 0.014 − 0.026 × 0.5 =
        // 0.001.
        t.idleOffsetX = kWobbleKeys[step] + (kWobbleKeys[step + 1] - kWobbleKeys[step]) * f;
        return started;
    }

    // A row (line 0..5) or a column (6..11) shakes.
    bool newStep = step == 0 && stepTime <= dt;
    // newStep is true when the step advanced this frame, or on the effect's first frame (step 0
    // with stepTime no larger than dt), so the tiles get offsets at once.
    while (stepTime >= kShakeStep) {
        stepTime -= kShakeStep;
        ++step;
        newStep = true;
    }
    for (int i = 0; i < kBoardSize; ++i) {
        Tile& t = line < kBoardSize ? board[line][i] : board[i][line - kBoardSize];
        if (step >= kShakeSteps) {
            t.idleOffsetX = t.idleOffsetY = 0.0f;
            continue;
        }
        // Offsets change only when a step begins and are held for the step's 0.05 s.
        if (!newStep)
            continue;
        // The range shrinks linearly with the step: 0.012 at step 0, 0.006 at step 4, 0.0015 at
        // step 7.
        const float size = kShakeSize * (1.0f - 0.125f * static_cast<float>(step));
        // 2001 values from −1 to 1 in steps of 0.001.
        const float rx = static_cast<float>(random.next() % 2001) / 1000.0f - 1.0f;
        const float ry = static_cast<float>(random.next() % 2001) / 1000.0f - 1.0f;
        t.idleOffsetX = rx * size;
        t.idleOffsetY = ry * size;
    }
    // The loop above has already zeroed every tile of the line, so the shake ends after 8 steps
    // (0.4 s).
    if (step >= kShakeSteps) {
        effect = IdleEffect::None;
        timer = 0.0f;
    }
    return started;
}
