// The tutorial bubbles' texts and the gaps their boxes keep from the target, one row per bubble.
#include "ui/TutorialBubbleData.h"

#include <iterator>
#include <string_view>

namespace {

// Used on both sides by every bubble that points at a board tile: rows 2 to 6, 15, 21 and 22.
constexpr float kTileGap = 0.0828125f;  // half a board cell: the box clears the tile it explains
// Used on both sides by the two skill bubbles, rows 19 and 20.
constexpr float kSkillGap = 0.0953125f; // clears a skill button

// Rows are indexed by the numeric value of TutorialBubble, so they must stay in the order of the
// trailing numbers; the two floats are offsetAbove and offsetBelow, and a zero adds no extra gap
// on that side.
constexpr TutorialBubbleRow kRows[] = {
    {"Trace a path through 3 or more tiles of the same type to collect them. Tap this bubble to continue",
     0.0f, 0.0f}, // 0 TracePath
    {"Each tile matched after the first 3 gives a chance at double tile bonus. Match more tiles for more "
     "chances to get bonus tiles",
     0.04f, 0.0f},                                           // 1 BonusTiles
    {"Collecting coins gives you gold", kTileGap, kTileGap}, // 2 Coins
    {"Collecting potions replenishes your health, or does nothing if your health is full", kTileGap,
     kTileGap}, // 3 Potions
    {"Collecting swords on their own gives you nothing. Match swords with skulls to damage enemies", kTileGap,
     kTileGap},                                                                             // 4 SwordsAlone
    {"Collecting shields repairs your armour and adds upgrade points", kTileGap, kTileGap}, // 5 Shields
    {"Killing enemies gives you experience points", kTileGap, kTileGap},                    // 6 Kills
    {"Collecting gold fills up the gold box. Fill it up completely to buy new items", 0.0f,
     0.0f}, // 7 GoldBox
    {"Match skulls and swords to damage enemies. The damage is equal to the base damage plus weapon damage "
     "per matched sword",
     0.05f, 0.0f}, // 8 DamagePreview
    {"This number shows your base damage value. This is the minimum damage you will do to all matched skulls",
     0.0f, 0.0f}, // 9 BaseDamage
    {"This number shows your weapon damage. Each sword you match will add this much damage to each skull",
     0.0f, 0.0f}, // 10 WeaponDamage
    {"Collecting shields while your armour is damaged repairs it. Repair armour to deflect some or all of "
     "the enemies' damage",
     0.0f, 0.0f}, // 11 ArmourRepair
    {"Collecting shields when your armour is fully repaired fills up the upgrade bar. Fill it up completely "
     "to upgrade your items",
     0.0f, 0.0f}, // 12 UpgradeBar
    {"Collecting experience points fills up the experience bar. Fill it up completely to level up and "
     "improve your stats and skills",
     0.0f, 0.0f}, // 13 ExperienceBar
    {"Your health is low! Collect potions to refill your health, or kill skulls and repair your armour to "
     "buy yourself some time",
     0.0f, 0.0f}, // 14 LowHealth
    {"This skull is an enemy. Its white, blue and red numbers show its attack, defence and health. Match "
     "enemies with swords to damage them",
     kTileGap, kTileGap},                                                                // 15 Enemies
    {"Enemies attack you each turn for the sum of all their attack values", 0.0f, 0.0f}, // 16 EnemyAttack
    {"Enemy damage is reduced by your current armour. The left and right numbers show your current and "
     "maximum armour. Collecting shields repairs your armour up to its maximum",
     0.0f, 0.1f}, // 17 Armour
    {"Damage not blocked by your armour is subtracted from your health. The game ends when your health "
     "reaches 0",
     0.0f, 0.0f}, // 18 HealthDamage
    {"A skill is ready to activate. Tap and hold it to see its description, release to activate it",
     kSkillGap, kSkillGap}, // 19 SkillReady
    {"This skill is now active and will provide its effects until the end of the current turn", kSkillGap,
     kSkillGap}, // 20 SkillActive
    {"This is a special enemy. Most skills do not affect special enemies. Tap it to see its special "
     "abilities and effects",
     kTileGap, kTileGap}, // 21 SpecialEnemies
    {"Killing special enemies nets you a lot of gold and XP, and in some cases potions", kTileGap,
     kTileGap}, // 22 SpecialKill
};
// Adding a bubble to the enumeration without a row here, or a row without a bubble, stops the
// build.
static_assert(std::size(kRows) == kTutorialBubbleCount, "one row per tutorial bubble");

// Evaluated at compile time: one text that is empty or longer than kTutorialTextMaxChars makes
// this false and fails the assertion below.
constexpr bool textsFitTheirRecords() {
    for (const TutorialBubbleRow& r : kRows) {
        // Building a string_view from a pointer measures the literal up to its zero, and this
        // works in a constant expression.
        const size_t n = std::string_view(r.text).size();
        // A zero length is rejected as well, so every bubble has some text to show.
        if (n == 0 || n > size_t(kTutorialTextMaxChars))
            return false;
    }
    return true;
}
static_assert(textsFitTheirRecords(), "every bubble has a text of at most kTutorialTextMaxChars characters");

} // namespace

// Any value outside 0..kTutorialBubbleCount - 1, which is 0..22 for these 23 rows, maps to the
// TracePath row; for example, a bubble holding 23 gets the first text with both gaps zero.
const TutorialBubbleRow& tutorialBubbleRow(TutorialBubble bubble) {
    const int n = int(bubble);
    // The range check comes before the index, so kRows is never read outside its 23 entries.
    return kRows[n >= 0 && n < kTutorialBubbleCount ? n : 0];
}
