// The sound-effect table: one row per sound id.
#include "gfx/SoundIds.h"

// Row i belongs to SoundId i: the name forms the file names and the count says how many numbered
// variants exist.
constexpr SoundInfo kSoundTable[] = {
    {"click", 1},        // 0
    {"coinstart", 3},    // 1
    {"coin", 3},         // 2
    {"swordstart", 3},   // 3
    {"potion", 3},       // 4
    {"potionstart", 3},  // 5
    {"shield", 3},       // 6
    {"shieldstart", 3},  // 7
    {"up", 3},           // 8
    {"xp", 3},           // 9
    {"abilityready", 1}, // 10
    {"shop", 1},         // 11
    {"levelup", 1},      // 12
    {"upgrade", 1},      // 13
    {"skull", 3},        // 14
    {"armour", 2},       // 15
    {"armourbreak", 1},  // 16
    {"damage", 1},       // 17
    {"start", 1},        // 18
    {"ability", 1},      // 19
    {"freeze", 1},       // 20
    {"teleport", 1},     // 21
    {"shatter", 1},      // 22
    {"boost", 1},        // 23
    {"explosive", 1},    // 24
    {"slash", 1},        // 25
    {"attackmiss", 1},   // 26
    {"attackhit", 3},    // 27
    {"explosion", 3},    // 28
    {"poison", 3},       // 29
    {"blunt", 3},        // 30
    {"help", 1},         // 31
    {"heartbeat", 4},    // 32
    {"lose", 1},         // 33
    {"doorcreak", 1},    // 34
    {"jump", 1},         // 35
    {"bless", 1},        // 36
    {"quake", 1},        // 37
};
// The table's length must equal kSoundCount, so an id added to the enum without a row, or a row
// without an id, stops the build.
static_assert(sizeof kSoundTable / sizeof kSoundTable[0] == kSoundCount, "one row per sound id");

namespace {

// Every id names its files and records between one and kMaxSoundVariants variants, so the
// variant lists sized by kMaxSoundVariants hold all of them.
constexpr bool everyRowNamesItsVariants() {
    // Runs at compile time through the static_assert below; a row fails on a null or empty name or
    // a variant count outside 1..kMaxSoundVariants.
    for (const SoundInfo& row : kSoundTable)
        if (row.name == nullptr || row.name[0] == 0 || row.variants < 1 || row.variants > kMaxSoundVariants)
            return false;
    return true;
}
static_assert(everyRowNamesItsVariants(), "a sound row without a name or with too many variants");

} // namespace

// Any id outside 0..kSoundCount-1, negatives included, gives null instead of reading past the
// table.
const char* soundName(int id) {
    return id >= 0 && id < kSoundCount ? kSoundTable[id].name : nullptr;
}

// Returns 0 for an out-of-range id, so a loop over variants runs no times.
int soundVariants(int id) {
    return id >= 0 && id < kSoundCount ? kSoundTable[id].variants : 0;
}
