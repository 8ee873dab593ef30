// Heartbeat: beat and pause lengths from the health fraction, and the pulse curve.
#include "ui/Heartbeat.h"

#include <cmath>
#include <numbers>

#include "gfx/MathUtil.h"

float Heartbeat::fraction(int health, int maxHealth) {
    if (maxHealth <= 0)
        return 1.0f;
    return float(health) / float(maxHealth);
}

// The pulse rises as a square to 1 over the first fifth of the beat, then falls back to 0 along a
// half cosine by p = 1.
float Heartbeat::pulseAt(float p) {
    if (p < 0.2f)
        return square(p / 0.2f);
    return (cosf((p - 0.2f) / 0.8f * std::numbers::pi_v<float>) + 1.0f) * 0.5f;
}

bool Heartbeat::advance(int health, int maxHealth, float dt) {
    const float f = fraction(health, maxHealth);
    // w runs from 0 at 15 % health up to 1 at 35 %. Example: f = 0.25 gives w = 0.5, so the beat
    // lasts 0.4 s and the pause after it 1.05 s.
    const float w = clampf((f - 0.15f) / 0.2f, 0.0f, 1.0f);
    if (beatRemaining > 0.0f) {
        beatRemaining -= dt;
        if (beatRemaining <= 0.0f) {
            beatRemaining = 0.0f;
            pulse = 0.0f;
            pauseRemaining = 0.1f + 1.9f * w;
        } else {
            // Progress runs from 0 to 1 over the beat's length.
            pulse = pulseAt(1.0f - beatRemaining / beatLength);
        }
        return false;
    }
    if (pauseRemaining > 0.0f) {
        pauseRemaining -= dt;
        if (pauseRemaining > 0.0f)
            return false;
        pauseRemaining = 0.0f;
    }
    // Once the pause is over, a new beat starts only while health is low. A maximum of 0 counts as
    // full health, so it never beats.
    if (f > kThreshold)
        return false;
    beatLength = 0.3f + 0.2f * w;
    beatRemaining = beatLength;
    pulse = 0.0f;
    return true;
}
