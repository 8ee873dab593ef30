// The player's mode rates of a special mode (-1 Classic), taken from the mode table as the game does.
#pragma once

#include "game/ModeRules.h"
#include "progression/Player.h"

inline Player::ModeRates modeRatesFor(int specialMode) {
    const moderules::ModeRules& r = moderules::modeRules(moderules::playMode(specialMode >= 0, specialMode));
    return {r.rewardRate, r.startMaxHealth, r.itemsAddMaxHealth};
}
