// SkillFlags: which skills act on the current turn and which were cast for the next one.
#pragma once

// Skills whose effect lasts a turn. A skill cast during a turn sets its `next` flag; the end of the
// turn moves `next` into `active` at the moment that skill's effect begins.
enum class SkillFlag : int {
    Steal,
    BoostDamage,
    BoostArmour,
    BoostHealth,
    BoostGold,
    Berserk,
    Rune,
    LastStand,
    Trap,
    TreasureChamber,
    Counterattack,
    Count
};

constexpr int kSkillFlagCount = static_cast<int>(SkillFlag::Count);

struct SkillFlags {
    // One flag per skill, indexed by name.
    struct Set {
        bool flags[kSkillFlagCount] = {};
        bool& operator[](SkillFlag f) { return flags[static_cast<int>(f)]; }
        bool operator[](SkillFlag f) const { return flags[static_cast<int>(f)]; }
    };

    Set active; // acting during this turn
    Set next;   // cast this turn, acting from the next one

    // Every flag off (a new game).
    void clear() {
        active = Set();
        next = Set();
    }
    // The skill's next-turn flag becomes its active one and is cleared.
    void shift(SkillFlag f) {
        active[f] = next[f];
        next[f] = false;
    }
};
