// The presentation-only effects: starting them and letting them age.
#include "game/Effects.h"

#include "game/BoardGeometry.h"
#include "game/RandomStreams.h"
#include "game/Types.h"
#include "gfx/Atlas.h"

namespace {

// Seconds a hit flash lasts.
constexpr float kFlashTime = 0.25f;
// Seconds a spark lives; over it the spark turns 126 degrees and grows 0.28 in scale.
constexpr float kSparkTime = 0.35f;
constexpr int kPopupSpecial = 0; // the popup kind of a special monster's action

} // namespace

void Effects::addHitFlash(Vec2 at) {
    // When no free place is left, the flash is dropped. The quad is reset so nothing from an
    // earlier use carries over.
    HitFlash* f = takeFree(hitFlashes);
    if (!f)
        return;
    f->active = true;
    f->time = 0.0f;
    f->duration = kFlashTime;
    f->quad = Quad{};
    f->quad.setSize(board::kCellSize, board::kCellSize);
    atlas::setPicture(f->quad, atlas::kHitFlash);
    f->quad.position = at;
    f->quad.setAlpha(200);
}

void Effects::addSpark(Vec2 at, uint32_t colour) {
    Spark* s = takeFree(sparks);
    if (!s)
        return;
    s->active = true;
    s->time = 0.0f;
    s->duration = kSparkTime;
    s->spin = 360.0f;
    s->growth = 0.8f;
    s->alpha = 1.0f;
    s->quad = Quad{};
    s->quad.setSize(0.08f, 0.08f);
    atlas::setPicture(s->quad, atlas::kSpark);
    s->quad.setColour(colour);
    s->quad.position = at;
}

// The picture replaces the number only when the value is 0 and the kind lies in
// SpecialBoss..kSpecialKinds-1. A nonzero value, or a kind outside that range, shows the number.
void Effects::addSpecialPopup(Vec2 at, int value, int special) {
    NumberEffect* p = addPopup(at, value, rgba(255, 90, 90, 255), kPopupSpecial);
    if (!p || value != 0 || special < SpecialBoss || special >= kSpecialKinds)
        return;
    // Most actions have no number to show: a floating "0" would read as a value.
    p->picture = Quad{};
    p->picture.setSize(0.07f, 0.07f);
    atlas::setPicture(p->picture, atlas::specialPicture(special));
    p->hasPicture = true;
}

NumberEffect* Effects::addPopup(Vec2 at, int value, uint32_t colour, int kind) {
    NumberEffect* p = takeFree(popups);
    if (!p)
        return nullptr;
    *p = NumberEffect{};
    p->active = true;
    p->kind = kind;
    p->value = value;
    p->position = at;
    // A popup drifts up 0.08 units per second, 0.064 over its 0.8 seconds.
    p->velocity = {0.0f, -0.08f};
    p->duration = kPopupTime;
    p->scale = 0.07f;
    p->colour = colour;
    return p;
}

void Effects::launchPreviewFlight(int slot, int value, Vec2 start, bool evenAtZero) {
    // The range starts at kPreviewLeech, so the damage number never flies. Negative values never
    // fly, and 0 flies only with evenAtZero.
    if (slot < kPreviewLeech || slot >= kPreviewCount || value < 0 || (value == 0 && !evenAtZero))
        return;
    PreviewNumber& p = previews[slot];
    // A number already in flight only adds the new value; its position and progress are kept.
    if (p.flying) {
        p.value += value;
        return;
    }
    p.value = value;
    p.flying = true;
    p.start = start;
    p.position = p.start;
    p.progress = 0.0f;
    p.speed = 1.0f;
    p.scale = 0.1f;
    // The arc height is drawn from the Cosmetic stream, so the Board stream's sequence is not
    // disturbed.
    p.heightFactor = RandomStreams::randomFloat(0.4f, 0.8f, RandomStream::Cosmetic);
}

// Tokens and markers are not aged here.
void Effects::advance(float dt) {
    for (HitFlash& f : hitFlashes) {
        if (!f.active)
            continue;
        f.time += dt;
        if (f.time >= f.duration)
            f.active = false;
    }
    trimInactive(hitFlashes);
    for (NumberEffect& e : popups) {
        if (!e.active)
            continue;
        e.time += dt;
        e.position.x += e.velocity.x * dt;
        e.position.y += e.velocity.y * dt;
        if (e.time >= e.duration)
            e.active = false;
    }
    trimInactive(popups);
    for (Spark& s : sparks) {
        if (!s.active)
            continue;
        s.time += dt;
        s.quad.rotation += s.spin * dt;
        s.quad.scale.x += s.growth * dt;
        s.quad.scale.y += s.growth * dt;
        // A spark with a duration of 0 never expires by time.
        if (s.duration > 0.0f && s.time >= s.duration)
            s.active = false;
    }
    trimInactive(sparks);
}

bool Effects::tokensLive() const {
    for (const Token& t : tokens)
        if (t.active)
            return true;
    return false;
}

bool Effects::settled() const {
    // Markers are not checked, so they never hold the game back.
    if (tokensLive() || sparksLive() || armourBreakProgress < 1.0f || darkAlpha > 0.0f)
        return false;
    for (const HitFlash& f : hitFlashes)
        if (f.active)
            return false;
    for (const NumberEffect& e : popups)
        if (e.active)
            return false;
    for (const PreviewNumber& p : previews)
        if (p.flying)
            return false;
    return true;
}

bool Effects::sparksLive() const {
    for (const Spark& s : sparks)
        if (s.active)
            return true;
    return false;
}
