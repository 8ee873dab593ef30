// Pure rules of path tracing: joining, stepping, damage classes, the closed-path
// enclosure, overlaps and forecasts.
#include "game/PathRules.h"

#include <cmath>

#include "game/Types.h"
#include "progression/ClassRecord.h"

namespace pathrules {

namespace {

// Enemy means any skull that is not a phylactery, the same split DamageClassFacts::enemy uses.
bool isChain(const JoinTile& t) {
    return t.kind == SpecialTile && t.specialTileType == Chain;
}
bool isTrophy(const JoinTile& t) {
    return t.kind == SpecialTile && t.specialTileType == Trophy;
}
bool isArrow(const JoinTile& t) {
    return t.kind == Sword && t.arrow;
}
bool isPhylactery(const JoinTile& t) {
    return t.kind == Skull && t.phylactery;
}
bool isEnemy(const JoinTile& t) {
    return t.kind == Skull && !t.phylactery;
}

} // namespace

// The order of the checks is the rule. A frozen non-skull is refused even as the first tile, and
// an empty path takes anything else. A chain may follow anything. A trophy never joins a non-empty
// path, and that refusal comes before the arrow leniency can apply.
bool canJoin(const JoinTile& tile, const JoinTile* last, const JoinTile* beforeLast, bool strict) {
    if (tile.frozen && tile.kind != Skull)
        return false;
    if (!last)
        return true;
    if (isChain(tile))
        return true;
    if (isTrophy(tile))
        return false;
    // In lenient mode anything that got past the checks above may follow an arrow. Strict mode
    // falls through to the plain rules, so the dimmed board shows only the ordinary matches.
    if (!strict && isArrow(*last))
        return true;
    // A chain as the last tile accepts any next tile, and a trophy accepts none.
    if (isChain(*last))
        return true;
    if (isTrophy(*last))
        return false;
    // After the tile an arrow shot past, only something the arrow can hit.
    if (beforeLast && isArrow(*beforeLast))
        return tile.kind == Sword || isEnemy(tile);
    // A phylactery only goes with coins and other phylacteries.
    if (isPhylactery(tile))
        return last->kind == Coin || isPhylactery(*last);
    // These checks must precede the kind match, because a phylactery's kind is Skull. Without them
    // it would chain with skulls and swords.
    if (isPhylactery(*last))
        return tile.kind == Coin || isPhylactery(tile);
    // Same kind always joins. Otherwise only the sword/skull pair mixes, so Coin after Sword is
    // refused.
    if (tile.kind == last->kind)
        return true;
    return (tile.kind == Sword && last->kind == Skull) || (tile.kind == Skull && last->kind == Sword);
}

// Column 0's centre is half a cell right of kBoardLeft, and column 2's centre is 2.5 cells right.
float cellCentreX(int column) {
    return (static_cast<float>(column) + 0.5f) * kCellSize + kBoardLeft;
}

float cellCentreY(int row, float offsetY) {
    return (static_cast<float>(row) + 0.5f) * kCellSize + kBoardTop + offsetY;
}

bool cellAt(float x, float y, float offsetY, Cell& out) {
    float top = kBoardTop + offsetY;
    // The negated comparisons also reject NaN coordinates. This test only rejects points above,
    // below or left of the board. The bounds check below rejects points past the right edge or the
    // last row.
    if (!(y >= top && y < top + 1.0f) || !(x >= 0.0f))
        return false;
    int column = static_cast<int>(x / kCellSize);
    int row = static_cast<int>((y - top) / kCellSize);
    if (column >= kBoardCells || row >= kBoardCells)
        return false;
    out = Cell{column, row};
    return true;
}

bool stepToward(Cell last, float pressX, float pressY, float offsetY, Cell& out) {
    float cx = cellCentreX(last.column);
    float cy = cellCentreY(last.row, offsetY);
    float vx = pressX - cx;
    float vy = pressY - cy;
    // A non-finite press is refused here, before sqrt and the direction tests could propagate NaN.
    if (!std::isfinite(vx) || !std::isfinite(vy))
        return false;
    float length = std::sqrt(vx * vx + vy * vy);
    // A far press is pulled onto the circle of radius kMaxStep around the last centre, keeping its
    // direction. However far the drag goes, it moves at most one cell per step.
    if (length > kMaxStep) {
        vx = vx / length * kMaxStep;
        vy = vy / length * kMaxStep;
    }
    // Each axis moves only when the press is more than half a cell off the centre on that axis. A
    // diagonal needs both axes past that line.
    int dc = vx < -kHalfCell ? -1 : (vx > kHalfCell ? 1 : 0);
    int dr = vy < -kHalfCell ? -1 : (vy > kHalfCell ? 1 : 0);
    // A press that selects no direction selects no neighbour either; without
    // this the caller would keep "stepping" onto the last tile forever.
    if (dc == 0 && dr == 0)
        return false;
    Cell candidate{last.column + dc, last.row + dr};
    if (candidate.column < 0 || candidate.column >= kBoardCells || candidate.row < 0 ||
        candidate.row >= kBoardCells)
        return false;
    // q is the clamped press point measured from the candidate's centre. A press that crosses the
    // half-cell lines but lands near a corner, far from the candidate, selects nothing. The
    // negated test also refuses NaN.
    float qx = cx + vx - cellCentreX(candidate.column);
    float qy = cy + vy - cellCentreY(candidate.row, offsetY);
    if (!(std::sqrt(qx * qx + qy * qy) < kSnapRadius))
        return false;
    out = candidate;
    return true;
}

int damageClass(const DamageClassFacts& f) {
    if (!f.enemy)
        return kNoEnemy;
    if (f.confusedEarly)
        return kBlocked;
    // An armoured skull takes damage only when the next path cell lies on a smaller row. A skull
    // that ends the path is therefore blocked. This check runs before the uppercut, so an armoured
    // skull never gets one.
    if (f.special == SpecialArmoured)
        return (f.next && f.next->row < f.cell.row) ? kNormal : kBlocked;
    // For a dwarf, the uppercut needs the previous and next cells in the skull's own column, the
    // previous on a larger row and the next on a smaller one.
    if (f.race == kRaceDwarf && f.previous && f.next && f.previous->column == f.cell.column &&
        f.previous->row > f.cell.row && f.next->column == f.cell.column && f.next->row < f.cell.row)
        return kUppercut;
    if (f.special == SpecialChaotic && f.mortalEnemy == SpecialChaotic)
        return kBlocked;
    if (f.special == SpecialMeatShield)
        return kNormal;
    // The meat shield takes damage itself. Every other enemy is blocked while one is on the board.
    return f.meatShieldOnBoard ? kBlocked : kNormal;
}

int closedPathCells(const Cell* cells, int count, Cell* enclosed, int capacity) {
    // The ends must be neighbours, so cells[count - 1] and cells[0] close the loop. The
    // wrap-around indexing below relies on this.
    if (!cells || count <= 3 || !neighbours(cells[0], cells[count - 1]))
        return 0;
    // Position of each board cell in the path, -1 when not on it.
    int at[kBoardCells][kBoardCells];
    for (auto& row : at)
        for (int& v : row)
            v = -1;
    for (int i = 0; i < count; ++i) {
        Cell c = cells[i];
        if (c.column < 0 || c.column >= kBoardCells || c.row < 0 || c.row >= kBoardCells)
            return 0;
        // A revisited cell keeps its later index. A cell off the board aborts the whole test with
        // 0.
        at[c.row][c.column] = i;
    }
    int found = 0;
    // A row scan for inside/outside. A path cell flips inside only when its two path neighbours
    // lie on opposite sides of the row's top. A vertical pass flips it, while a U-turn with both
    // neighbours above does not.
    for (int row = 1; row <= 4; ++row) {
        bool inside = false;
        for (int column = 0; column <= 4; ++column) {
            int index = at[row][column];
            if (index >= 0) {
                Cell before = cells[(index + count - 1) % count];
                Cell after = cells[(index + 1) % count];
                if ((before.row < row) != (after.row < row))
                    inside = !inside;
                continue;
            }
            if (!inside)
                continue;
            bool pathToTheRight = false;
            for (int k = column + 1; k < kBoardCells; ++k)
                pathToTheRight = pathToTheRight || at[row][k] >= 0;
            // An inside cell with no path cell to its right is not enclosed, and it ends this
            // row's scan.
            if (!pathToTheRight)
                break;
            if (found < capacity && enclosed)
                enclosed[found] = Cell{column, row};
            // found keeps counting past capacity, but only capacity cells are written. The return
            // is clamped to capacity.
            ++found;
        }
    }
    return found < capacity ? found : capacity;
}

int countOverlaps(const Cell* cells, int count) {
    bool used[kBoardCells * kBoardCells] = {};
    int overlaps = 0;
    for (int i = 1; i < count; ++i) {
        Cell a = cells[i - 1];
        Cell b = cells[i];
        // Straight steps are ignored. A diagonal is keyed by the top-left corner of its 2 x 2
        // block, so a crossing diagonal and a retraced one both count. For example, (0,0)->(1,1)
        // and later (1,0)->(0,1) both use block (0,0), giving 1 overlap.
        if (a.column == b.column || a.row == b.row)
            continue;
        int column = a.column < b.column ? a.column : b.column;
        int row = a.row < b.row ? a.row : b.row;
        if (column < 0 || row < 0 || column >= kBoardCells || row >= kBoardCells)
            continue;
        int key = row * kBoardCells + column;
        if (used[key])
            ++overlaps;
        else
            used[key] = true;
    }
    return overlaps;
}

int shieldsToFillArmour(int armour, int maxArmour, int perShield) {
    int missing = maxArmour - armour;
    if (missing <= 0)
        return 0;
    if (perShield <= 0)
        return missing; // shields repair nothing: none of them is left over
    // Ceiling division: 7 missing at 3 per shield needs (7 + 2) / 3 = 3 shields.
    return (missing + perShield - 1) / perShield;
}

Forecast forecast(const ForecastInput& in) {
    Forecast out;
    const float c = static_cast<float>(in.factor);
    // The Cocky case zeroes potions, shields and coins, but lethal skulls still forecast
    // experience.
    int potions = in.cockyNothing ? 0 : in.plainPotions;
    int shields = in.cockyNothing ? 0 : in.shields;
    int coins = in.cockyNothing ? 0 : in.coins;
    float armourFactor = in.boostArmour ? 2.0f : 1.0f;
    float goldFactor = in.boostGold ? 2.0f : 1.0f;

    out.health = in.potionHealth * (in.boostHealth ? 2 : 1) * potions;
    out.experience = static_cast<int>(c * static_cast<float>(in.lethalSkulls) * (in.xpBoost + 2.0f));
    int perShield = in.shieldArmour * (in.boostArmour ? 2 : 1);
    // Shields first fill armour, and only the leftovers forecast upgrade. With armour 2 of 5, 2
    // per shield and 5 shields, 2 go to armour and 3 remain. At factor 1 and no boost, that gives
    // 3 * 2 = 6.
    int toArmour = shieldsToFillArmour(in.armour, in.maxArmour, perShield);
    int rest = shields > toArmour ? shields - toArmour : 0;
    out.upgrade = static_cast<int>(c * static_cast<float>(rest) * (in.upgradeBoost + 2.0f) * armourFactor);
    out.gold = static_cast<int>(c * static_cast<float>(coins) * (in.goldBoost + 2.0f) * goldFactor);
    if (in.sprint)
        out.pathBonus = static_cast<int>((in.upgradeBoost + 1.0f) * static_cast<float>(rest) * armourFactor +
                                         (in.xpBoost + 1.0f) * static_cast<float>(in.lethalSkulls) +
                                         (in.goldBoost + 1.0f) * static_cast<float>(coins) * goldFactor);
    return out;
}

} // namespace pathrules
