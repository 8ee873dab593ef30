// SkillFlags: the per-turn flags of the flag skills, each with its carry-over into the next turn, and how
// the end of the turn moves them on. One type for the rules, the game and the tests.
#pragma once

#include <cstdint>

// The per-turn flag a flag skill switches on; None for skills that act on the board at once.
enum class SkillFlag : std::uint8_t {
    None,
    Steal,
    Counterattack, // the only flag without a carry-over to the next turn
    BoostDamage,
    BoostGold,
    BoostHealth,
    BoostArmour,
    Trap,
    TreasureChamber,
    Berserk,
    Rune,
    LastStand,
};

// The end of a turn moves the flags on in three steps, so that each is still set where the end of the
// turn reads it.
enum class FlagStep : int {
    AfterCharge, // Steal, the boosts, Berserk and Rune move on; Counterattack ends
    LastStand,   // Last Stand moves on, keeping the value it had as the previous-turn copy
    AfterRefill, // Trap and Treasure Chamber move on (the end-of-turn refill still saw them)
};

struct SkillFlags {
    static constexpr int kCount = static_cast<int>(SkillFlag::LastStand) + 1;

    // One flag per skill, indexed by name.
    struct Set {
        bool flags[kCount] = {};
        bool& operator[](SkillFlag f) { return flags[static_cast<int>(f)]; }
        bool operator[](SkillFlag f) const { return flags[static_cast<int>(f)]; }
        const bool* begin() const { return flags; }
        const bool* end() const { return flags + kCount; }
    };

    Set active;                     // acting during this turn
    Set next;                       // carry-over: acting in the next turn as well
    bool lastStandPrevious = false; // Last Stand of the turn before (a thrown enemy arriving late)

    bool on(SkillFlag f) const { return valid(f) && active[f]; }
    // A flag skill cast: the flag on for this turn; cast after the move was released (moveCommitted) it
    // also covers the next turn. Counterattack never carries over; None and unknown flags do nothing.
    void set(SkillFlag f, bool moveCommitted);
    // One step of the end of the turn: the step's flags take their carry-overs, which are cleared.
    void shift(FlagStep step);
    // The three steps in order (a whole end of turn at once).
    void endTurn();
    // Whether a death now is turned into a full heal: Last Stand of this turn, or of the turn before for a
    // thrown enemy that arrives in the next turn.
    bool lastStandSaves(bool thrownEnemy) const;
    // Every flag off (a new game).
    void clear() { *this = SkillFlags{}; }

    static bool valid(SkillFlag f) { return f != SkillFlag::None && static_cast<int>(f) < kCount; }
    // The end-of-turn step at which flag f moves on.
    static FlagStep stepOf(SkillFlag f);
};
