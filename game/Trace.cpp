// The questions asked of the traced path alone: positions, counted length, overlaps, the join
// rule and the preview numbers.
#include "game/Trace.h"

#include "game/PathRules.h"
#include "game/Tile.h"

// Copies only the tile facts the join rule reads (kind, special type, frozen, arrow, phylactery)
// into a JoinTile value for pathrules.
pathrules::JoinTile joinFacts(const Tile& t) {
    pathrules::JoinTile j;
    j.kind = t.kind;
    j.specialTileType = t.specialTileType;
    j.frozen = t.frozen;
    j.arrow = t.arrow;
    j.phylactery = t.isPhylactery();
    return j;
}

// A linear scan from the start, so a tile listed twice reports its earliest position.
int Trace::pathIndexOf(const Tile* t) const {
    for (int i = 0; i < path.count; ++i)
        if (path[i] == t)
            return i;
    return -1;
}

bool Trace::isPassedOver(const Tile* t) const {
    return passedOver.contains(const_cast<Tile*>(t));
}

// Passed-over tiles also sit in path, so the difference counts only the tiles that score; for
// example, 6 path tiles with 2 shot past count as 4.
int Trace::countedLength() const {
    return path.count - passedOver.count;
}

int Trace::countPathOverlaps() const {
    // Sized for a whole board, which is also the capacity of path, so every path cell fits.
    pathrules::Cell cells[board::kCells];
    for (int i = 0; i < path.count; ++i)
        cells[i] = {path[i]->column, path[i]->row};
    return pathrules::countOverlaps(cells, path.count);
}

// last and before are filled only when the path is that long. A null pointer tells canJoin there
// is no such tile: the first tile gets two nulls and the second tile gets a null before.
bool Trace::tileCanJoin(const Tile& t, bool strict) const {
    pathrules::JoinTile self = joinFacts(t);
    pathrules::JoinTile last, before;
    const pathrules::JoinTile* lastPtr = nullptr;
    const pathrules::JoinTile* beforePtr = nullptr;
    if (path.count >= 1) {
        last = joinFacts(*path[path.count - 1]);
        lastPtr = &last;
    }
    if (path.count >= 2) {
        before = joinFacts(*path[path.count - 2]);
        beforePtr = &before;
    }
    return pathrules::canJoin(self, lastPtr, beforePtr, strict);
}

// For example, weapon damage 3 on a magic sword with Boost Damage gives 3 * 5 * 2 = 30.
int Trace::swordHit(const Tile& t, const PathDamageFacts& f) {
    return f.weaponDamage * (t.magicSword ? 5 : 1) * (f.boosted ? 2 : 1);
}

// A broken sword adds nothing. A phylactery skull neither adds base damage nor sets pathHasSkull.
// Only burns that are not the player's count toward burnPreview.
void Trace::addToPreview(const Tile& t, const PathDamageFacts& f) {
    if (t.kind == Sword && !t.broken)
        damagePreview += swordHit(t, f);
    if (t.kind == Skull && !t.isPhylactery()) {
        if (!pathHasSkull) {
            damagePreview += f.baseDamage;
            pathHasSkull = true;
        }
        if (t.special == SpecialSpiky)
            pathHasSpiky = true;
    }
    if (t.burning && !t.burnIsPlayers)
        burnPreview += t.burnDamage;
}

void Trace::clearClosedMarks() {
    for (auto& r : closedMarks)
        for (bool& m : r)
            m = false;
}
