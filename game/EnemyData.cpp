// Enemy values: the per-difficulty table of normal enemy values and the
// Rudazad Ireroz column. The special multipliers live in the special table.
#include <climits>
#include <cmath>

#include "game/RandomStreams.h"
#include "game/Tile.h"
#include "game/Types.h"
#include "gfx/MathUtil.h"

namespace {

// One difficulty's column. A value range r(A / lo, A / hi) is drawn with the
// divisors in the order the table gives them; the result is at least `min`.
struct DifficultyRow {
    int growth; // turns per extra multiple of T after turn 500; 0: A = T
    int attackLo, attackHi, attackMin;
    int defenceLo, defenceHi, defenceMin;
    int healthLo, healthHi, healthMin;
    int gapLo, gapHi, gapExtra; // r(trunc(lo / h), trunc(hi / h)) + extra, h = sqrt(A)
};

constexpr DifficultyRow kDifficultyTable[] = {
    {0, 80, 70, 1, 70, 55, 0, 25, 20, 3, 200, 300, 5},   // 0 Easy
    {700, 65, 55, 1, 50, 40, 0, 20, 15, 4, 200, 300, 0}, // 1 Normal
    {750, 50, 40, 1, 40, 37, 0, 17, 12, 4, 150, 300, 0}, // 2 Hard
    {500, 40, 35, 1, 30, 35, 0, 15, 10, 4, 150, 300, 0}, // 3 Harder
};
static_assert(sizeof kDifficultyTable / sizeof kDifficultyTable[0] == DifficultyHarder + 1,
              "one row per difficulty");

// The Rudazad Ireroz values, rolled again from the same A.
constexpr DifficultyRow kSprintRow = {0, 20, 12, 1, 10, 6, 0, 8, 4, 4, 0, 0, 0};

// r(A / lo, A / hi) at least min, one draw from stream 1.
int rollRange(int a, int lo, int hi, int min) {
    const int v = RandomStreams::randomInt(a / lo, a / hi, RandomStream::Board);
    return v < min ? min : v;
}

} // namespace

EnemyRoll rollEnemyValues(int turn, int difficulty, int level, bool sprint, bool normalColumn) {
    if (normalColumn)
        difficulty = DifficultyNormal;
    if (difficulty < DifficultyEasy)
        difficulty = DifficultyEasy;
    if (difficulty > DifficultyHarder)
        difficulty = DifficultyHarder;
    const DifficultyRow& row = kDifficultyTable[difficulty];

    int a = turn;
    if (row.growth > 0) {
        float factor = static_cast<float>(turn - 500) / static_cast<float>(row.growth) + 1.0f;
        if (factor < 1.0f)
            factor = 1.0f;
        a = toInt(factor * static_cast<float>(turn));
        if (level > 40) {
            const float levelFactor = static_cast<float>(level - 40) / 60.0f + 1.0f;
            a = toInt(levelFactor * static_cast<float>(a));
        }
    }

    EnemyRoll roll{};
    roll.attack = rollRange(a, row.attackLo, row.attackHi, row.attackMin);
    roll.defence = rollRange(a, row.defenceLo, row.defenceHi, row.defenceMin);
    roll.health = rollRange(a, row.healthLo, row.healthHi, row.healthMin);
    // At A = 0 the divisions by h give infinity, which saturates; the sum
    // saturates too instead of overflowing.
    const float h = std::sqrt(static_cast<float>(a));
    const int gapLo = toInt(static_cast<float>(row.gapLo) / h);
    const int gapHi = toInt(static_cast<float>(row.gapHi) / h);
    roll.gap = saturatingAdd(RandomStreams::randomInt(gapLo, gapHi, RandomStream::Board), row.gapExtra);

    if (sprint) {
        roll.attack = rollRange(a, kSprintRow.attackLo, kSprintRow.attackHi, kSprintRow.attackMin);
        roll.defence = rollRange(a, kSprintRow.defenceLo, kSprintRow.defenceHi, kSprintRow.defenceMin);
        roll.health = rollRange(a, kSprintRow.healthLo, kSprintRow.healthHi, kSprintRow.healthMin);
    }
    return roll;
}
