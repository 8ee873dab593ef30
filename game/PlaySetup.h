// Who plays what: the class record of this game with its race, perks and flaws, and the mode with
// what it changes. A view the game builds from its settings and class records when asked; it
// holds nothing of its own, so it never goes stale.
#pragma once

#include "game/ModeRules.h"
#include "game/Types.h"
#include "progression/ClassRecord.h"
#include "progression/Player.h"

struct PlaySetup {
    const ClassRecord& record; // the current class's record
    bool modeActive;           // a special mode is played (Classic otherwise)
    int mode;                  // the special mode chosen, ModeRudazadIreroz or ModeRizeredEded

    const ClassRecord& currentClassRecord() const { return record; }
    int race() const { return record.race; }
    bool hasPerk(int p) const { return record.hasPerk(p); }
    bool hasFlaw(int f) const { return record.hasFlaw(f); }
    // The race shows (and takes) a poisoned enemy's attack halved.
    bool halvesPoisonedAttack() const { return race() == kRaceElf; }
    // The special kind the race's mortal enemy is; SpecialNone when it has none.
    int mortalEnemy() const {
        const int r = race();
        return r >= 0 && r < kRaceCount ? kRaceTable[r].mortalEnemy : SpecialNone;
    }
    bool sprintMode() const { return modeActive && mode == ModeRudazadIreroz; }
    bool rizeredMode() const { return modeActive && mode == ModeRizeredEded; }
    moderules::PlayMode playMode() const { return moderules::playMode(modeActive, mode); }
    // What the mode changes: board offset, enemy values, rates, health, the end.
    const moderules::ModeRules& modeTable() const { return moderules::modeRules(playMode()); }
    // The player's experience level L used for enemy values.
    int experienceLevel(const Player& p) const {
        const int total = p.xpBanked + p.xpBar;
        const int perLevel = modeTable().experiencePerLevel;
        return perLevel > 0 ? total / perLevel : 0;
    }
};
