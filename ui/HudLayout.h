// Where every element of the status strip and the skill row sits: one table of anchors, read by
// the strip itself, by the game (reward units fly to these points) and by the simulator (which
// taps the buttons at their positions).
#pragma once

#include <cstdint>

#include "gfx/MathUtil.h"

enum class HudAnchor : uint8_t {
    Skill1,
    Skill2,
    Skill3,
    Skill4,
    MenuButton,
    StatsButton,
    Clock,
    ScoreLine,
    TurnLine,
    Strip,
    GoldBox,
    BaseDamage,
    Armour,
    WeaponDamage,
    UpgradeBar,
    ExperienceBar,
    Health,
    HealthVial,
    Poison,
    Count
};

constexpr int kHudAnchorCount = int(HudAnchor::Count);

// One element: its anchor point (a centre, a text baseline or a bar's left edge, as the element
// reads it) and its hit box (logical units, inclusive).
struct HudBox {
    HudAnchor id;
    Vec2 point;
    float left, top, right, bottom;
};

extern const HudBox kHudLayout[];
const HudBox& hudBox(HudAnchor a);
// Centre of an element's hit box.
Vec2 hudCentre(HudAnchor a);
inline bool hudHit(HudAnchor a, Vec2 p) {
    const HudBox& b = hudBox(a);
    return p.x >= b.left && p.x <= b.right && p.y >= b.top && p.y <= b.bottom;
}
inline HudAnchor skillAnchor(int slot) {
    return HudAnchor(int(HudAnchor::Skill1) + slot);
}

constexpr int kHudSkillSlots = 4;
constexpr float kSkillButtonSize = 0.165625f;
constexpr float kSkillHitHalf = 0.0828125f;
constexpr float kSkillTooltipTop = 0.228125f;
constexpr float kCounterTextSize = 0.09f;
constexpr float kBarLeft = 0.34375f;
constexpr float kBarWidth = 0.3125f;
constexpr float kBarHeight = 0.03125f;
constexpr float kGoldLeft = 0.015625f;
constexpr float kGoldBottom = 1.4875f;
constexpr float kGoldColumnWidth = 0.05f;
constexpr float kGoldCoinStep = 0.009375f;
constexpr int kGoldPerColumn = 20;
constexpr float kVialWidth = 0.221875f;
constexpr float kVialHeight = 0.2f;
constexpr float kVialBottom = 1.46875f;
constexpr float kClockTextSize = 0.1f;
constexpr float kScoreTextSize = 0.08f;
constexpr float kTurnRight = 0.975f;

// Where the coin with index `coin` (0 the bottom one) of the gold display sits, on the strip's
// coordinates: a gold unit credited with `coin` coins shown flies there, and a coin a Thief takes
// from the display leaves from there.
inline Vec2 goldCoinPoint(int coin) {
    const int c = coin < 0 ? 0 : coin;
    return {kGoldLeft + kGoldColumnWidth * (static_cast<float>(c / kGoldPerColumn) + 0.5f),
            kGoldBottom - kGoldCoinStep * static_cast<float>(c % kGoldPerColumn + 1)};
}
