// Pure rules of tracing a path over the 6 x 6 board: which tile may follow
// which, how a press point picks the next cell, the damage class of a skull in
// a path, the closed-path (Rune) enclosure, the overlap count and the status
// strip forecasts. No Game and no drawing here, so every rule is testable alone.
#pragma once

#include "game/BoardGeometry.h"

namespace pathrules {

constexpr int kBoardCells = board::kSize;
constexpr float kCellSize = board::kCellSize;
constexpr float kHalfCell = board::kHalfCell; // offset that selects a neighbour
constexpr float kBoardLeft = board::kLeft;
constexpr float kBoardTop = board::kTop;   // without the mode offset
constexpr float kMaxStep = 0.19875f;       // 1.2 cells: a press farther away is pulled in
constexpr float kSnapRadius = 0.06625f;    // 0.8 half cells around the candidate's centre
constexpr float kCancelAbove = 0.146875f;  // a press above this y cancels the path
constexpr float kCancelBelow = 1.3468751f; // a press below this y cancels the path

struct Cell {
    int column = 0;
    int row = 0;
};

inline bool operator==(Cell a, Cell b) {
    return a.column == b.column && a.row == b.row;
}

// Column and row each differ by at most one (a cell is its own neighbour here).
inline bool neighbours(Cell a, Cell b) {
    int dc = a.column - b.column;
    int dr = a.row - b.row;
    return dc >= -1 && dc <= 1 && dr >= -1 && dr <= 1;
}

// What the join rule needs to know about one tile.
struct JoinTile {
    int kind = 0;            // TileKind
    int specialTileType = 3; // 0 chain, 1 trophy, 3 not a special tile
    bool frozen = false;
    bool arrow = false;      // an arrow sword
    bool phylactery = false; // a Lich turned phylactery
};

// May `tile` be appended to a path whose last tile is `last` and whose tile
// before that is `beforeLast`? Either may be null (empty or one-tile path).
// `strict` drops the arrow's leniency; it is used only to dim the board.
bool canJoin(const JoinTile& tile, const JoinTile* last, const JoinTile* beforeLast, bool strict);

// Centre of a cell in board coordinates; `offsetY` is the special-mode lowering.
float cellCentreX(int column);
float cellCentreY(int row, float offsetY);

// The cell under a board point, false when the point is off the board.
bool cellAt(float x, float y, float offsetY, Cell& out);

// One step of following the press from the path's last cell. Returns the
// neighbouring cell the press selects, or false when the press selects none.
bool stepToward(Cell last, float pressX, float pressY, float offsetY, Cell& out);

// A press this far above or below the board cancels the whole path.
inline bool pressCancels(float y) {
    return y < kCancelAbove || y > kCancelBelow;
}

// Damage class of a skull in a path: 0 no enemy, 1 blocked, 2 normal,
// 3 uppercut (normal plus weapon damage).
enum DamageClass { kNoEnemy = 0, kBlocked = 1, kNormal = 2, kUppercut = 3 };

struct DamageClassFacts {
    bool enemy = false;             // a skull that is not a phylactery
    int special = 0;                // SpecialKind of the skull
    Cell cell;                      // where the skull is
    const Cell* previous = nullptr; // the path tile before it, if any
    const Cell* next = nullptr;     // the path tile after it, if any
    bool confusedEarly = false;     // the "can't damage the first 5 turns" flaw is in force
    int race = 0;
    int mortalEnemy = 0; // the race's mortal enemy (SpecialKind, 0 none)
    bool meatShieldOnBoard = false;
};

int damageClass(const DamageClassFacts& f);

// The Rune test. `cells` is the path in order. When the path has more than
// three tiles and its ends are neighbours, the cells it encloses (rows 1 to 4,
// columns 0 to 4, never a path cell) are written to `enclosed` in row order and
// their number returned; otherwise 0.
int closedPathCells(const Cell* cells, int count, Cell* enclosed, int capacity);

// Crossings of a path's diagonal steps: every diagonal through a 2 x 2 block
// that an earlier diagonal of the path already used counts one overlap.
int countOverlaps(const Cell* cells, int count);

// Inputs of the status strip forecasts over the counted path tiles.
struct ForecastInput {
    int plainPotions = 0;
    int lethalSkulls = 0;
    int shields = 0; // not broken
    int coins = 0;
    bool sprint = false;       // Rudazad Ireroz: the path's points are forecast too
    int factor = 1;            // the mode's forecast factor (2 in Rudazad Ireroz)
    bool cockyNothing = false; // a three-tile path under the Cocky flaw
    int potionHealth = 0;      // base + bonus
    int shieldArmour = 0;      // base + bonus
    int armour = 0;
    int maxArmour = 0;
    float xpBoost = 0.0f;
    float goldBoost = 0.0f;
    float upgradeBoost = 0.0f;
    bool boostHealth = false;
    bool boostArmour = false;
    bool boostGold = false;
};

struct Forecast {
    int health = 0;
    int experience = 0;
    int upgrade = 0;
    int gold = 0;
    int pathBonus = 0; // Rudazad Ireroz points of the path
};

Forecast forecast(const ForecastInput& in);

// Shields needed to fill armour up from `armour` to `maxArmour` at `perShield`.
int shieldsToFillArmour(int armour, int maxArmour, int perShield);

} // namespace pathrules
