// The traced path's preview sums, tile by tile: the base damage comes once, with the first skull the
// path can hurt; every whole sword adds its hit (five times for a magic one, all doubled under Boost
// Damage); a tile an enemy set burning adds its burn (what the player takes for collecting it), one
// the player set burning does not; a Spiky skull marks the path.
#include <gtest/gtest.h>

#include <vector>

#include "game/Tile.h"
#include "game/Trace.h"

namespace {

// One tile per letter: S sword, M magic sword, B broken sword, K skull, P phylactery, F burning
// skull (burn 3), f skull burning by the player's hand (burn 5), Y Spiky skull, C coin.
std::vector<Tile> tiles(const char* letters) {
    std::vector<Tile> out;
    for (const char* c = letters; *c; ++c) {
        Tile t;
        t.kind = *c == 'C' ? Coin : (*c == 'S' || *c == 'M' || *c == 'B') ? Sword : Skull;
        t.magicSword = *c == 'M';
        t.broken = *c == 'B';
        if (*c == 'P') {
            t.special = SpecialLich;
            t.countdown = 1;
        }
        if (*c == 'F' || *c == 'f') {
            t.burning = true;
            t.burnIsPlayers = *c == 'f';
            t.burnDamage = *c == 'F' ? 3 : 5;
        }
        if (*c == 'Y')
            t.special = SpecialSpiky;
        out.push_back(t);
    }
    return out;
}

TEST(TracePreview, SumsWhatEachTileBrings) {
    struct Case {
        const char* what;
        const char* path;
        bool boosted;
        int damage, burn;
        bool skull, spiky;
    };
    // Base damage 4, weapon damage 2.
    const Case cases[] = {
        {"a sword alone", "S", false, 2, 0, false, false},
        {"two skulls count the base damage once", "KK", false, 4, 0, true, false},
        {"swords and skulls", "SKSK", false, 8, 0, true, false},
        {"a magic sword hits five times", "MK", false, 14, 0, true, false},
        {"Boost Damage doubles the swords, not the base", "SKM", true, 28, 0, true, false},
        {"a broken sword adds nothing", "BK", false, 4, 0, true, false},
        {"a phylactery takes no damage and brings no base", "PS", false, 2, 0, false, false},
        {"a skull after a phylactery brings the base", "PK", false, 4, 0, true, false},
        {"an enemy's burn counts, the player's own does not", "Ff", false, 4, 3, true, false},
        {"a Spiky skull marks the path", "SY", false, 6, 0, true, true},
        {"coins bring nothing", "CC", false, 0, 0, false, false},
    };
    PathDamageFacts facts;
    facts.baseDamage = 4;
    facts.weaponDamage = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        facts.boosted = c.boosted;
        Trace trace;
        for (const Tile& t : tiles(c.path))
            trace.addToPreview(t, facts);
        EXPECT_EQ(trace.damagePreview, c.damage);
        EXPECT_EQ(trace.burnPreview, c.burn);
        EXPECT_EQ(trace.pathHasSkull, c.skull);
        EXPECT_EQ(trace.pathHasSpiky, c.spiky);
    }
}

} // namespace
