// AttackAnimation: what the enemies' attack shows while it plays (presentation only).
#pragma once

#include "gfx/MathUtil.h"

// A number that flies along an arc from where it appeared to a display of the status strip.
struct FlyingNumber {
    bool shown = false;
    Vec2 start{0.0f, 0.0f};
    Vec2 target{0.0f, 0.0f};
    Vec2 position{0.0f, 0.0f};
    float progress = 0.0f; // 0 at the start, 1 at the target
    float speed = 1.0f;    // grows while it flies
    float arc = 0.0f;      // how far the arc bends
    bool bendX = false;    // the flight to the armour bends sideways
    float startScale = 0.1f, targetScale = 0.1f, scale = 0.1f;
};

struct AttackAnimation {
    float sparkFade = 0.0f;   // the attackers' sparks: 1 when they appear, gone below 0
    float redFlash = 0.0f;    // 0..1
    float yellowFlash = 0.0f; // 0..1
    float numbersAlpha = 0.0f;
    FlyingNumber attack; // shows attackTotal
    FlyingNumber poison; // shows poisonAttack, beside the attack number
};
