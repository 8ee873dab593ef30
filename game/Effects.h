// Effects: what a turn shows but never decides. Reward tokens in flight, hit flashes, popups,
// path markers, sparks, the preview numbers, the armour-break halves and the attack overlays.
// Nothing here feeds back into the rules except through the callers' own checks (a turn waits
// while tokens fly or sparks live).
#pragma once

#include <cstdint>

#include "game/ReuseList.h"
#include "gfx/Quad.h"

// A short flash over a tile that was hit.
struct HitFlash {
    bool active = false;
    Quad quad;
    float time = 0.0f;     // seconds since the flash started
    float duration = 0.0f; // seconds
};

// A floating number or label over the board: popups and path markers.
struct NumberEffect {
    bool active = false;
    int kind = 0; // what it shows (the user decides the meaning)
    int value = 0;
    Vec2 position{0.0f, 0.0f};
    Vec2 velocity{0.0f, 0.0f};
    float time = 0.0f;
    float duration = 0.0f;
    float scale = 0.1f;
    uint32_t colour = 0xffffffffu;
    Quad picture; // optional picture beside or instead of the number
    bool hasPicture = false;
};

// A small rotating flash in a colour.
struct Spark {
    bool active = false;
    Quad quad;
    float time = 0.0f;
    float duration = 0.0f;
    float spin = 0.0f;   // degrees per second
    float growth = 0.0f; // scale per second
    float alpha = 1.0f;
};

// One of the damage, leech, burn and spiky preview numbers.
struct PreviewNumber {
    int value = 0;
    bool flying = false;
    Vec2 start{0.0f, 0.0f};
    Vec2 position{0.0f, 0.0f};
    float progress = 0.0f;
    float speed = 1.0f;
    float heightFactor = 0.0f;
    float scale = 0.1f;
};

enum PreviewSlot : int { kPreviewDamage = 0, kPreviewLeech, kPreviewBurn, kPreviewSpiky, kPreviewCount };

struct Effects {
    static constexpr int kMaxTokens = 256;
    static constexpr int kMaxFlashes = 64;
    static constexpr int kMaxPopups = 64;
    static constexpr int kMaxMarkers = 64;
    static constexpr int kMaxSparks = 128;
    static constexpr float kPopupTime = 0.8f; // seconds a popup floats

    // A flash over the tile whose cell is centred at `at`.
    void addHitFlash(Vec2 at);
    void addSpark(Vec2 at, uint32_t colour);
    // The new popup, or null when every place is taken.
    NumberEffect* addPopup(Vec2 at, int value, uint32_t colour, int kind);
    // The popup a special monster shows when it acts (or, a Fleeing one, when it appears): the
    // value when the action has one, else a small copy of the monster's own picture.
    void addSpecialPopup(Vec2 at, int value, int special);
    // Sends preview number `slot` off from `start` towards the health display; a number still on
    // its way takes the new value along.
    // evenAtZero: the number flies at 0 too (the leech number of a path that holds a skull).
    void launchPreviewFlight(int slot, int value, Vec2 start, bool evenAtZero = false);
    // Flashes, popups and sparks age; the spent ones leave their lists.
    void advance(float dt);
    bool tokensLive() const;
    bool sparksLive() const;
    // Nothing here moves or fades: no token, flash, popup, spark, flying preview number, armour
    // break or attack overlay. Markers stand still and do not count.
    bool settled() const;

    ReuseList<Token, kMaxTokens> tokens;
    ReuseList<HitFlash, kMaxFlashes> hitFlashes;
    ReuseList<NumberEffect, kMaxPopups> popups;
    ReuseList<NumberEffect, kMaxMarkers> markers;
    ReuseList<Spark, kMaxSparks> sparks;
    PreviewNumber previews[kPreviewCount];
    float armourBreakProgress = 1.0f; // the two halves fly apart until 1
    Quad armourBreakHalves[2];
    Quad darkOverlay; // black, alpha 120 at rest, during the enemy attack
    Quad redFlash;
    Quad yellowFlash;
    float darkAlpha = 0.0f;
};
