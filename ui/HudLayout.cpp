// The status strip's table of anchors.
#include "ui/HudLayout.h"

namespace {
// Skill centres sit 0.184375 apart, and each hit box reaches kSkillHitHalf to either side, so a
// box is 0.165625 wide. That leaves a 0.01875 gap between neighbours, so a point never hits two
// skills.
constexpr float kSkillY = 0.1015625f;
constexpr float kSkillXs[4] = {0.1015625f, 0.2859375f, 0.4703125f, 0.6546875f};
constexpr float kH = kSkillHitHalf;
// Each button box is 0.1 wide. The menu box spans x 0.7625..0.8625 and the statistics box
// 0.875..0.975, which leaves a 0.0125 gap between them.
constexpr float kButtonY = 0.15f;    // menu and statistics buttons, under the clock
constexpr float kButtonHalf = 0.05f; // 32 design units across
} // namespace

// hudBox indexes this table by the anchor's value and never reads the id field, so the rows must
// stay in HudAnchor's order. The gold box holds five columns of kGoldPerColumn coins: x runs
// 0.015625..0.265625, and y runs 1.3..1.4875 (20 steps of 0.009375 up from the bottom).
const HudBox kHudLayout[] = {
    {HudAnchor::Skill1,
     {kSkillXs[0], kSkillY},
     kSkillXs[0] - kH,
     kSkillY - kH,
     kSkillXs[0] + kH,
     kSkillY + kH},
    {HudAnchor::Skill2,
     {kSkillXs[1], kSkillY},
     kSkillXs[1] - kH,
     kSkillY - kH,
     kSkillXs[1] + kH,
     kSkillY + kH},
    {HudAnchor::Skill3,
     {kSkillXs[2], kSkillY},
     kSkillXs[2] - kH,
     kSkillY - kH,
     kSkillXs[2] + kH,
     kSkillY + kH},
    {HudAnchor::Skill4,
     {kSkillXs[3], kSkillY},
     kSkillXs[3] - kH,
     kSkillY - kH,
     kSkillXs[3] + kH,
     kSkillY + kH},
    {HudAnchor::MenuButton,
     {0.8125f, kButtonY},
     0.8125f - kButtonHalf,
     kButtonY - kButtonHalf,
     0.8125f + kButtonHalf,
     kButtonY + kButtonHalf},
    {HudAnchor::StatsButton,
     {0.925f, kButtonY},
     0.925f - kButtonHalf,
     kButtonY - kButtonHalf,
     0.925f + kButtonHalf,
     kButtonY + kButtonHalf},
    {HudAnchor::Clock, {0.865625f, 0.075f}, 0.78f, 0.0f, 0.95f, 0.09f},
    {HudAnchor::ScoreLine, {0.025f, 0.23f}, 0.025f, 0.19f, 0.7f, 0.24f},
    {HudAnchor::TurnLine, {kTurnRight, 0.23f}, 0.75f, 0.19f, kTurnRight, 0.24f},
    {HudAnchor::Strip, {0.5f, 1.375f}, 0.0f, 1.25f, 1.0f, 1.5f},
    {HudAnchor::GoldBox,
     {kGoldLeft, kGoldBottom},
     kGoldLeft,
     kGoldBottom - kGoldCoinStep* kGoldPerColumn,
     kGoldLeft + 5 * kGoldColumnWidth,
     kGoldBottom},
    {HudAnchor::BaseDamage, {0.33125f, 1.365625f}, 0.27f, 1.32f, 0.39f, 1.375f},
    {HudAnchor::Armour, {0.496875f, 1.365625f}, 0.41f, 1.32f, 0.56f, 1.375f},
    {HudAnchor::WeaponDamage, {0.640625f, 1.365625f}, 0.58f, 1.32f, 0.70f, 1.375f},
    {HudAnchor::UpgradeBar,
     {kBarLeft, 1.390625f},
     kBarLeft,
     1.390625f - kBarHeight / 2,
     kBarLeft + kBarWidth,
     1.390625f + kBarHeight / 2},
    {HudAnchor::ExperienceBar,
     {kBarLeft, 1.446875f},
     kBarLeft,
     1.446875f - kBarHeight / 2,
     kBarLeft + kBarWidth,
     1.446875f + kBarHeight / 2},
    {HudAnchor::Health, {0.853125f, 1.446875f}, 0.79f, 1.41f, 0.97f, 1.46f},
    {HudAnchor::HealthVial,
     {0.746875f, kVialBottom - kVialHeight / 2},
     0.746875f - kVialWidth / 2,
     kVialBottom - kVialHeight,
     0.746875f + kVialWidth / 2,
     kVialBottom},
    {HudAnchor::Poison, {0.853125f, 1.384375f}, 0.79f, 1.345f, 0.97f, 1.395f},
};
// This checks only the row count against the enum.
static_assert(sizeof(kHudLayout) / sizeof(kHudLayout[0]) == kHudAnchorCount, "one layout row per anchor");

// An out-of-range anchor, such as HudAnchor::Count, reads the first row (Skill1) rather than
// reading past the end of the table.
const HudBox& hudBox(HudAnchor a) {
    int i = int(a);
    if (i < 0 || i >= kHudAnchorCount)
        i = 0;
    return kHudLayout[i];
}

// This is the centre of the hit box, which can differ from the anchor point. For the upgrade bar
// the point's x is the left edge 0.34375, while the centre's x is 0.5.
Vec2 hudCentre(HudAnchor a) {
    const HudBox& b = hudBox(a);
    return {(b.left + b.right) * 0.5f, (b.top + b.bottom) * 0.5f};
}
