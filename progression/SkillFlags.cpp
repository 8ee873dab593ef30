// The flag skills' per-turn flags and their carry-over into the next turn.
#include "progression/SkillFlags.h"

// Carry-overs are OR-ed, so a later cast before the move is released cannot take back the
// next-turn copy that a committed cast set; Counterattack's next stays false.
void SkillFlags::set(SkillFlag f, bool moveCommitted) {
    if (!valid(f))
        return;
    active[f] = true;
    if (f != SkillFlag::Counterattack)
        next[f] = next[f] || moveCommitted;
}

FlagStep SkillFlags::stepOf(SkillFlag f) {
    switch (f) {
    case SkillFlag::LastStand:
        return FlagStep::LastStand;
    case SkillFlag::Trap:
    case SkillFlag::TreasureChamber:
        return FlagStep::AfterRefill;
    default:
        return FlagStep::AfterCharge;
    }
}

void SkillFlags::shift(FlagStep step) {
    // Copied before the loop overwrites active, so the ending turn's Last Stand still counts for a
    // thrown enemy arriving next turn.
    if (step == FlagStep::LastStand)
        lastStandPrevious = active[SkillFlag::LastStand];
    // Starts at 1 to skip None.
    for (int i = 1; i < kCount; ++i) {
        const auto f = static_cast<SkillFlag>(i);
        if (stepOf(f) != step)
            continue;
        active[f] = f == SkillFlag::Counterattack ? false : next[f];
        next[f] = false;
    }
}

void SkillFlags::endTurn() {
    shift(FlagStep::AfterCharge);
    shift(FlagStep::LastStand);
    shift(FlagStep::AfterRefill);
}

bool SkillFlags::lastStandSaves(bool thrownEnemy) const {
    return active[SkillFlag::LastStand] || (thrownEnemy && lastStandPrevious);
}
