// The Rudazad Ireroz turn's reward units and the points they make.
#include "game/SprintTurn.h"

#include "game/Game.h"

// Sets every count, regular and bonus, back to zero.
void SprintTurn::clear() {
    for (auto& row : units)
        for (int& n : row)
            n = 0;
}

// Each call adds one unit to the regular row, or to the bonus row when bonus is set, and then
// rebuilds the facts from every count and from the current player and flags, so the points
// returned cover the whole turn so far. unitKind indexes the row directly.
moderules::SprintPoints SprintTurn::count(int unitKind, bool bonus, const Player& player,
                                          const SkillFlags& flags) {
    units[bonus ? 1 : 0][unitKind] += 1;
    moderules::SprintUnitFacts f;
    // Slot k of the facts reads the unit kind kUnitOf[k], which puts the turn's counts in the
    // order moderules expects.
    constexpr int kUnitOf[moderules::kSprintUnitKinds] = {kUnitPotion, kUnitExperience, kUnitGold,
                                                          kUnitShield};
    for (int k = 0; k < moderules::kSprintUnitKinds; ++k) {
        f.regular[k] = units[0][kUnitOf[k]];
        f.bonus[k] = units[1][kUnitOf[k]];
    }
    f.shieldsToFillArmour = shieldsNeeded;
    f.xpBoost = player.xpBoost;
    f.goldBoost = player.goldBoost;
    f.upgradeBoost = player.upgradeBoost;
    f.boostGold = flags.active[SkillFlag::BoostGold];
    f.boostArmour = flags.active[SkillFlag::BoostArmour];
    return moderules::sprintPoints(f);
}
