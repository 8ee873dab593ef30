// The traced path and what it shows while it is held: the tiles in order, the ones an arrow shot
// past, the preview numbers over the press, the cells a closed path would collect and the
// forecast of the rewards. Game starts, extends and resolves the path; the questions asked of
// the path alone are answered here.
#pragma once

#include "game/BoardGeometry.h"
#include "game/PathRules.h"
#include "game/ReuseList.h"

class Tile;

// The facts of a tile that the join rule reads.
pathrules::JoinTile joinFacts(const Tile& t);

// What the path's damage is made of, gathered by the game from the player, the skill flags and
// the board.
struct PathDamageFacts {
    int baseDamage = 0;   // added once, with the path's first skull
    int weaponDamage = 0; // added by every whole sword, five times by a magic one
    bool boosted = false; // Boost Damage doubles every sword
};

struct Trace {
    ReuseList<Tile*, board::kCells> path;
    ReuseList<Tile*, board::kCells> passedOver; // tiles an arrow shot past: in the path, not counted

    // The numbers shown above the press while the path is held.
    int damagePreview = 0;
    bool pathHasSkull = false; // the base damage is counted once, with the first skull
    int leechPreview = 0, burnPreview = 0, spikyPreview = 0;
    bool pathHasSpiky = false;

    bool closedMarks[board::kSize][board::kSize] = {}; // cells a closed path would collect
    int forecastHealth = 0, forecastXp = 0, forecastUpgrade = 0, forecastGold = 0;

    // The position of t in the path, -1 when it is not in it.
    int pathIndexOf(const Tile* t) const;
    bool isPassedOver(const Tile* t) const;
    // Counted length: path tiles that are not passed over.
    int countedLength() const;
    // Overlaps of the path's diagonal steps (Rizered Eded).
    int countPathOverlaps() const;
    // The join rule for appending t to the path; strict only dims.
    bool tileCanJoin(const Tile& t, bool strict) const;
    // What sword t adds to the path's damage.
    static int swordHit(const Tile& t, const PathDamageFacts& f);
    // Adds what t brings to the preview numbers: a whole sword's hit, the base damage with the
    // path's first skull, a burning enemy's burn.
    void addToPreview(const Tile& t, const PathDamageFacts& f);
    void clearForecasts() { forecastHealth = forecastXp = forecastUpgrade = forecastGold = 0; }
    void clearClosedMarks();
};
