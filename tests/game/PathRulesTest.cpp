// The pure path rules: joining, stepping toward the press, damage classes,
// closed paths, overlaps and forecasts.
#include "game/PathRules.h"

#include <gtest/gtest.h>

#include <vector>

using namespace pathrules;

namespace {

// Checks the pure path rules with table-driven cases: whether a tile may join a path given its
// last two tiles, which board cell lies under a point, stepping one cell toward a press, when a
// press cancels, damage classes, cells enclosed by a closed path, crossing counts, turn forecasts
// and shields needed to fill armour. Small builders make tiles that differ from a plain one by a
// single field, and each table's loop feeds its fields to the rule and tags any failure with the
// case's description. The enum gives the kind numbers the builders pass.
enum { Potion = 0, Skull = 1, Coin = 2, Shield = 3, Sword = 4, Special = 6 };

// Every builder below starts from this and sets one more field, so each case differs from a plain
// tile of that kind only by that field.
JoinTile tile(int kind) {
    JoinTile t;
    t.kind = kind;
    return t;
}
// A sword with the arrow flag: the table expects it to let any tile follow unless the check is
// strict, and after it and a coin, only a skull or a sword may come.
JoinTile arrow() {
    JoinTile t = tile(Sword);
    t.arrow = true;
    return t;
}
// A special tile of type 0, which the table expects to join after anything and let anything
// follow.
JoinTile chain() {
    JoinTile t = tile(Special);
    t.specialTileType = 0;
    return t;
}
// A special tile of type 1: the table expects it neither to join a path nor to be followed.
JoinTile trophy() {
    JoinTile t = tile(Special);
    t.specialTileType = 1;
    return t;
}
// A skull with the phylactery flag: the table expects it next to coins and other phylacteries,
// never next to swords or skulls.
JoinTile phylactery() {
    JoinTile t = tile(Skull);
    t.phylactery = true;
    return t;
}
// A frozen coin can neither start nor join a path, yet a frozen skull can still follow a sword.
JoinTile frozen(int kind) {
    JoinTile t = tile(kind);
    t.frozen = true;
    return t;
}

// The expected result of canJoin for one candidate tile; strict is passed straight through.
struct JoinCase {
    const char* what;
    std::vector<JoinTile> path; // in order; the last two matter
    JoinTile candidate;
    bool strict;
    bool expected;
};

} // namespace

TEST(PathRules, JoinRuleTable) {
    const JoinCase cases[] = {
        {"anything starts a path", {}, tile(Coin), false, true},
        {"a frozen coin never joins", {tile(Coin)}, frozen(Coin), false, false},
        {"a frozen coin can not even start", {}, frozen(Coin), false, false},
        {"a frozen skull can be attacked", {tile(Sword)}, frozen(Skull), false, true},
        {"same kind", {tile(Potion)}, tile(Potion), false, true},
        {"sword after skull", {tile(Skull)}, tile(Sword), false, true},
        {"skull after sword", {tile(Sword)}, tile(Skull), false, true},
        {"coin never follows a sword", {tile(Sword)}, tile(Coin), false, false},
        {"shield never follows a coin", {tile(Coin)}, tile(Shield), false, false},
        {"chain joins anything", {tile(Coin)}, chain(), false, true},
        {"anything follows a chain", {tile(Coin), chain()}, tile(Shield), false, true},
        {"a trophy only goes alone", {tile(Coin)}, trophy(), false, false},
        {"nothing follows a trophy", {trophy()}, tile(Coin), false, false},
        {"an arrow lets anything follow", {tile(Sword), arrow()}, tile(Coin), false, true},
        {"strict ignores the arrow's reach", {tile(Sword), arrow()}, tile(Coin), true, false},
        {"after the passed tile a coin may not follow", {arrow(), tile(Coin)}, tile(Coin), false, false},
        {"after the passed tile a skull may follow", {arrow(), tile(Coin)}, tile(Skull), false, true},
        {"after the passed tile a sword may follow", {arrow(), tile(Coin)}, tile(Sword), false, true},
        {"after the passed tile not a phylactery", {arrow(), tile(Coin)}, phylactery(), false, false},
        {"phylactery after coin", {tile(Coin)}, phylactery(), false, true},
        {"coin after phylactery", {phylactery()}, tile(Coin), false, true},
        {"phylactery after phylactery", {phylactery()}, phylactery(), false, true},
        {"phylactery after sword", {tile(Sword)}, phylactery(), false, false},
        {"sword after phylactery", {phylactery()}, tile(Sword), false, false},
        {"skull after phylactery", {phylactery()}, tile(Skull), false, false},
        {"phylactery after skull", {tile(Skull)}, phylactery(), false, false},
    };
    // The path is reduced to its last two tiles: an empty path gives two nulls, and one tile gives
    // a null before, so "anything starts a path" passes no tiles at all.
    for (const JoinCase& c : cases) {
        const JoinTile* last = c.path.empty() ? nullptr : &c.path.back();
        const JoinTile* before = c.path.size() < 2 ? nullptr : &c.path[c.path.size() - 2];
        EXPECT_EQ(canJoin(c.candidate, last, before, c.strict), c.expected) << c.what;
    }
}

TEST(PathRules, CellUnderPointAtTheBorders) {
    struct Case {
        float x, y, offset;
        bool found;
        int column, row;
    } cases[] = {
        {0.0f, 0.246875f, 0.0f, true, 0, 0},
        {-0.001f, 0.3f, 0.0f, false, 0, 0},
        {0.5f, 0.2468f, 0.0f, false, 0, 0},
        {0.99f, 1.2f, 0.0f, true, 5, 5},
        {0.995f, 0.5f, 0.0f, false, 0, 0},             // past the sixth column
        {0.5f, 0.246875f + 0.995f, 0.0f, false, 0, 0}, // inside the band, below the sixth row
        {0.5f, 0.25f, 0.015625f, false, 0, 0},         // above the lowered board
        {0.17f, 0.27f, 0.015625f, true, 1, 0},
    };
    for (const Case& c : cases) {
        // Set to -1 so a cell that is found must have been written by cellAt.
        Cell cell{-1, -1};
        bool found = cellAt(c.x, c.y, c.offset, cell);
        EXPECT_EQ(found, c.found) << c.x << "," << c.y;
        // Column and row are compared only when both agree a cell was found; a mismatch in found
        // is already reported above.
        if (found && c.found) {
            EXPECT_EQ(cell.column, c.column) << c.x << "," << c.y;
            EXPECT_EQ(cell.row, c.row) << c.x << "," << c.y;
        }
    }
}

// From cell (2, 2) with no board offset: a point far away is pulled in to the adjacent cell in its
// direction, a point just past the cell's edge but still far from the next centre gives nothing,
// and so does a point on the cell itself or past the board's right or top edge.
TEST(PathRules, StepTowardThePress) {
    const Cell from{2, 2};
    const float cx = cellCentreX(2), cy = cellCentreY(2, 0.0f);
    struct Case {
        const char* what;
        Cell last;
        float x, y;
        bool found;
        Cell expected;
    } cases[] = {
        {"centre of the right neighbour", from, cellCentreX(3), cy, true, {3, 2}},
        {"centre of the upper-left neighbour", from, cellCentreX(1), cellCentreY(1, 0.0f), true, {1, 1}},
        {"far away to the right is pulled in", from, 5.0f, cy, true, {3, 2}},
        {"far away diagonally is pulled in", from, cx + 3.0f, cy + 3.0f, true, {3, 3}},
        {"just past the edge, too far from the next centre", from, cx + 0.09f, cy, false, {}},
        {"on the last cell itself", from, cx + 0.02f, cy - 0.02f, false, {}},
        {"right edge of the board", Cell{5, 3}, 2.0f, cellCentreY(3, 0.0f), false, {}},
        {"top edge of the board", Cell{3, 0}, cellCentreX(3), -1.0f, false, {}},
    };
    for (const Case& c : cases) {
        Cell out{-1, -1};
        bool found = stepToward(c.last, c.x, c.y, 0.0f, out);
        EXPECT_EQ(found, c.found) << c.what;
        if (found && c.found) {
            EXPECT_EQ(out.column, c.expected.column) << c.what;
            EXPECT_EQ(out.row, c.expected.row) << c.what;
        }
    }
}

// The band runs somewhere between 0.14 and 0.2 at the top and between 1.3 and 1.35 at the bottom;
// presses above the board but inside it still count.
TEST(PathRules, PressOutsideTheBandCancels) {
    EXPECT_TRUE(pressCancels(0.14f));
    EXPECT_FALSE(pressCancels(0.2f)); // above the board but still inside the band
    EXPECT_FALSE(pressCancels(1.3f));
    EXPECT_TRUE(pressCancels(1.35f));
}

// Rows grow downward, so below is row 3 and above is row 1; an upward swipe is previous below and
// next above.
TEST(PathRules, DamageClassTable) {
    const Cell below{2, 3}, at{2, 2}, above{2, 1}, beside{3, 2};
    struct Case {
        const char* what;
        bool enemy;
        int special;
        const Cell* previous;
        const Cell* next;
        bool confused;
        int race, mortal;
        bool meatShield;
        // Previous and next are the path's neighbours of the hit tile; a null pointer means there
        // is none, as for the last tile of a path.
        int expected;
    } cases[] = {
        {"not an enemy", false, 0, nullptr, nullptr, false, 0, 0, false, kNoEnemy},
        {"plain enemy", true, 0, &beside, nullptr, false, 0, 0, false, kNormal},
        {"confused in the first turns", true, 0, &below, &above, true, 2, 14, false, kBlocked},
        {"armoured with the next tile above", true, 27, &beside, &above, false, 0, 0, false, kNormal},
        {"armoured with the next tile beside", true, 27, &above, &beside, false, 0, 0, false, kBlocked},
        {"armoured as the last tile", true, 27, &below, nullptr, false, 0, 0, false, kBlocked},
        {"armoured ignores a meat shield", true, 27, nullptr, &above, false, 0, 0, true, kNormal},
        {"armoured never uppercut", true, 27, &below, &above, false, 2, 14, false, kNormal},
        {"uppercut swipe", true, 0, &below, &above, false, 2, 14, false, kUppercut},
        {"uppercut needs the race", true, 0, &below, &above, false, 1, 9, false, kNormal},
        {"downward swipe is no uppercut", true, 0, &above, &below, false, 2, 14, false, kNormal},
        {"mortal chaotic blocks plain hits", true, 14, &beside, &above, false, 2, 14, false, kBlocked},
        {"mortal chaotic takes uppercuts", true, 14, &below, &above, false, 2, 14, false, kUppercut},
        {"chaotic not mortal", true, 14, &beside, nullptr, false, 0, 0, false, kNormal},
        {"meat shield itself", true, 30, nullptr, nullptr, false, 0, 0, true, kNormal},
        {"another enemy behind a meat shield", true, 0, nullptr, nullptr, false, 0, 0, true, kBlocked},
        {"uppercut beats the meat shield", true, 0, &below, &above, false, 2, 14, true, kUppercut},
    };
    // Each case fills the facts damageClass reads; the cell is always (2, 2), so only the
    // neighbours and flags vary.
    for (const Case& c : cases) {
        DamageClassFacts f;
        f.enemy = c.enemy;
        f.special = c.special;
        f.cell = at;
        f.previous = c.previous;
        f.next = c.next;
        f.confusedEarly = c.confused;
        f.race = c.race;
        f.mortalEnemy = c.mortal;
        f.meatShieldOnBoard = c.meatShield;
        EXPECT_EQ(damageClass(f), c.expected) << c.what;
    }
}

namespace {

// A closed path on the six-by-six board encloses at most 36 cells, so this buffer holds any
// result; only the first n cells written are returned.
std::vector<Cell> enclosedBy(const std::vector<Cell>& path) {
    Cell out[36];
    int n = closedPathCells(path.data(), static_cast<int>(path.size()), out, 36);
    return std::vector<Cell>(out, out + n);
}

} // namespace

// Cases cover a ring, a diamond closed through diagonal steps, a flat edge along a row that must
// not flip the cells beside it, and a two-by-two square with no inside.
TEST(PathRules, ClosedPathEnclosure) {
    // A ring of eight around (2, 2).
    EXPECT_EQ(enclosedBy({{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {2, 3}, {1, 3}, {1, 2}}),
              (std::vector<Cell>{{2, 2}}));
    // A diamond of four closes through a diagonal step.
    EXPECT_EQ(enclosedBy({{2, 1}, {3, 2}, {2, 3}, {1, 2}}), (std::vector<Cell>{{2, 2}}));
    // A flat top edge running along a row flips nothing.
    EXPECT_EQ(enclosedBy({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {4, 3}, {3, 3}, {2, 3}, {1, 3}, {1, 2}}),
              (std::vector<Cell>{{2, 2}, {3, 2}}));
    // A square of four has no inside.
    EXPECT_TRUE(enclosedBy({{1, 1}, {2, 1}, {2, 2}, {1, 2}}).empty());
    // Open ends, or only three tiles: no closed path.
    EXPECT_TRUE(enclosedBy({{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {2, 3}, {1, 3}}).empty());
    // Three tiles, or a path whose ends do not meet, encloses nothing.
    EXPECT_TRUE(enclosedBy({{1, 1}, {2, 2}, {1, 2}}).empty());
}

// Walks the whole border once: six along the top, five down the right, five back along the bottom
// and four up the left, twenty cells ending beside the start.
TEST(PathRules, ClosedPathAroundTheWholeBorder) {
    std::vector<Cell> ring;
    for (int c = 0; c < 6; ++c)
        ring.push_back({c, 0});
    for (int r = 1; r < 6; ++r)
        ring.push_back({5, r});
    for (int c = 4; c >= 0; --c)
        ring.push_back({c, 5});
    for (int r = 4; r >= 1; --r)
        ring.push_back({0, r});
    std::vector<Cell> inside = enclosedBy(ring);
    // Inside a six-by-six border lie the four-by-four cells of rows and columns 1 to 4, sixteen in
    // all.
    ASSERT_EQ(inside.size(), 16u);
    for (const Cell& c : inside) {
        EXPECT_GE(c.row, 1);
        EXPECT_LE(c.row, 4);
        EXPECT_GE(c.column, 1);
        EXPECT_LE(c.column, 4);
    }
    // The capacity is honoured.
    Cell few[3];
    // With room for three cells, closedPathCells stops at three although sixteen are enclosed.
    EXPECT_EQ(closedPathCells(ring.data(), static_cast<int>(ring.size()), few, 3), 3);
}

// An overlap is two diagonal steps that cross inside the same two-by-two block, as (0,0) to (1,1)
// and (1,0) to (0,1); diagonals in different blocks do not count.
TEST(PathRules, OverlapCount) {
    struct Case {
        const char* what;
        std::vector<Cell> path;
        int expected;
    } cases[] = {
        {"straight line", {{0, 0}, {1, 0}, {2, 0}}, 0},
        {"one crossing inside a block", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, 1},
        {"diagonals in different blocks", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, 0},
        {"two crossings", {{0, 0}, {1, 1}, {1, 0}, {0, 1}, {0, 2}, {1, 3}, {1, 2}, {0, 3}}, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(countOverlaps(c.path.data(), static_cast<int>(c.path.size())), c.expected) << c.what;
}

TEST(PathRules, ForecastTable) {
    struct Case {
        const char* what;
        ForecastInput in;
        Forecast expected;
    };
    // Base values shared by every case: two health per potion, one armour per shield, armour at 0
    // of 3.
    auto base = [] {
        ForecastInput in;
        in.potionHealth = 2;
        in.shieldArmour = 1;
        in.armour = 0;
        in.maxArmour = 3;
        return in;
    };
    // Each block adds a case, changes one input and adds another, so each pair shows one input's
    // effect: boostHealth turns 6 health from three potions into 12.
    std::vector<Case> cases;
    {
        ForecastInput in = base();
        in.plainPotions = 3;
        cases.push_back({"potions heal", in, {6, 0, 0, 0, 0}});
        in.boostHealth = true;
        cases.push_back({"boosted potions heal twice", in, {12, 0, 0, 0, 0}});
    }
    {
        ForecastInput in = base();
        // With armour 0 of 3 and one armour per shield, three shields fill it and two are left
        // over, forecast as 4 upgrade.
        in.shields = 5; // three fill armour 0..3, two become upgrade points
        cases.push_back({"spare shields to upgrades", in, {0, 0, 4, 0, 0}});
        in.boostArmour = true; // two fill armour at 2 each, three are left, doubled
        cases.push_back({"boosted shields", in, {0, 0, 12, 0, 0}});
    }
    {
        ForecastInput in = base();
        in.coins = 4;
        in.goldBoost = 0.5f;
        cases.push_back({"coins with boost", in, {0, 0, 0, 10, 0}});
        in.boostGold = true;
        cases.push_back({"coins with boost gold", in, {0, 0, 0, 20, 0}});
    }
    {
        ForecastInput in = base();
        in.lethalSkulls = 2;
        in.xpBoost = 0.25f;
        cases.push_back({"lethal skulls", in, {0, 4, 0, 0, 0}});
        in.sprint = true;
        in.factor = 2;
        cases.push_back({"sprint doubles and counts points", in, {0, 9, 0, 0, 2}});
    }
    {
        ForecastInput in = base();
        in.plainPotions = 1;
        in.coins = 1;
        in.shields = 4;
        in.lethalSkulls = 1;
        // With cockyNothing, the potion, coin and shields give nothing; only the kill's experience
        // remains.
        in.cockyNothing = true;
        cases.push_back({"cocky: only the kill counts", in, {0, 2, 0, 0, 0}});
    }
    {
        ForecastInput in = base();
        in.sprint = true;
        in.factor = 2;
        in.shields = 4; // one left over
        in.coins = 2;
        in.lethalSkulls = 1;
        in.boostGold = true;
        // points: 1 spare shield + 1 kill + 2 coins x 2
        cases.push_back({"sprint points", in, {0, 4, 4, 16, 6}});
    }
    // The expected Forecast is written in field order: health, experience, upgrade, gold, then
    // path bonus.
    for (const Case& c : cases) {
        Forecast f = forecast(c.in);
        EXPECT_EQ(f.health, c.expected.health) << c.what;
        EXPECT_EQ(f.experience, c.expected.experience) << c.what;
        EXPECT_EQ(f.upgrade, c.expected.upgrade) << c.what;
        EXPECT_EQ(f.gold, c.expected.gold) << c.what;
        EXPECT_EQ(f.pathBonus, c.expected.pathBonus) << c.what;
    }
}

// The shields needed to raise armour from its current value to its maximum at a given armour per
// shield.
TEST(PathRules, ShieldsToFillArmour) {
    EXPECT_EQ(shieldsToFillArmour(0, 3, 1), 3);
    // Three missing armour at two per shield needs two shields, since one would leave it short.
    EXPECT_EQ(shieldsToFillArmour(0, 3, 2), 2); // rounded up
    EXPECT_EQ(shieldsToFillArmour(3, 3, 1), 0);
    EXPECT_EQ(shieldsToFillArmour(5, 3, 1), 0); // armour above its maximum
    // Zero armour per shield yields one shield per missing point rather than dividing by zero.
    EXPECT_EQ(shieldsToFillArmour(0, 3, 0), 3); // no division by zero
}
