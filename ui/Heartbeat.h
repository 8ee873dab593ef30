// Heartbeat: the low-health pulse of the health vial. Beats run while health is at most 35 % of
// the maximum, faster and shorter the lower it is; a running beat always finishes.
#pragma once

struct Heartbeat {
    static constexpr float kThreshold = 0.35f;

    float beatRemaining = 0.0f;
    float beatLength = 0.0f;
    float pauseRemaining = 0.0f;
    float pulse = 0.0f; // 0..1, the tint strength of the health icon

    void reset() { *this = Heartbeat{}; }
    // Health fraction of the maximum (maximum 0 counts as full health).
    static float fraction(int health, int maxHealth);
    // True while the health is low enough for beats (and for the low-health bubble).
    static bool low(int health, int maxHealth) { return fraction(health, maxHealth) <= kThreshold; }
    // One frame; returns true when a beat starts (its sound plays then).
    bool advance(int health, int maxHealth, float dt);
    // A beat is running, or health is low enough for the next one.
    bool running(int health, int maxHealth) const { return beatRemaining > 0.0f || low(health, maxHealth); }
    // Pulse of a beat at progress p (0..1).
    static float pulseAt(float p);
    // One colour channel of the tinted health icon.
    static float tint(float pulse, float base) { return pulse * 100.0f + (1.0f - pulse) * base; }
};
