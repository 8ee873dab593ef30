// The end-of-turn actions of the special monsters on hand-set boards: which
// cells they pick and in what order, their countdowns, the Lich's revival, and
// that impossible states do nothing and nothing leaves the 6 x 6 board.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "BoardFacts.h"
#include "game/SpecialData.h"
#include "gfx/SoundIds.h"

using namespace boardfacts;
using specialrules::Change;
using specialrules::ChangeKind;
using specialrules::specialAction;
using specialrules::SpecialOutcome;

namespace {

// Index of the random stream the tests watch: they compare its state before and after an action to
// detect draws, and use peekInt or randomInt on it to predict which candidate an action will pick.
constexpr int kCombat = 5;

// Keeps the outcome's changes of one kind in the order the action emitted them, reading only the
// first count entries, so tests can assert order with back() or index 0; returns an empty vector
// when none match.
std::vector<Change> changesOf(const SpecialOutcome& o, ChangeKind kind) {
    std::vector<Change> v;
    for (int i = 0; i < o.count; ++i)
        if (o.changes[i].kind == kind)
            v.push_back(o.changes[i]);
    return v;
}

// A sound is a Sound change whose value holds the sound id; this returns true on the first match,
// so a sound emitted twice still counts once.
bool hasSound(const SpecialOutcome& o, int id) {
    for (const Change& c : changesOf(o, ChangeKind::Sound))
        if (c.value == id)
            return true;
    return false;
}

// Turns changes into a set of (column, row) pairs, dropping order and duplicates, so tests can
// compare picked cells without depending on the order the action found them in.
std::set<std::pair<int, int>> cellsOf(const std::vector<Change>& v) {
    std::set<std::pair<int, int>> s;
    for (const Change& c : v)
        s.insert({c.at.column, c.at.row});
    return s;
}

// A busy board where each string is a row, top to bottom, and each character a column; tests use
// it when they need many tiles present but do not care which.
const char* const kMixed[6] = {
    "pcshkp", //
    "hkpcsc", //
    "sphkcp", //
    "kcsphk", //
    "pskcph", //
    "chpsks", //
};

// Reseeding before every test makes the random picks repeat from run to run; tests that loop over
// seeds reseed again inside the loop.
class SpecialAction : public ::testing::Test {
  protected:
    void SetUp() override { RandomStreams::seedWith(12345u); }
};

} // namespace

// ---- impossible states ----

struct NothingCase {
    // Label shown by SCOPED_TRACE so a failure names the case.
    const char* what;
    // The board picture, one string per row, turned into tiles by picture().
    const char* rows[6];
    // Special kind placed at the cell below, over whatever the picture put there.
    int special;
    Cell at;
    // Countdown passed to place(); only the Golden case gives a nonzero value, to show an
    // unexpired countdown only ticks.
    int countdown;
    int goldBar;
    // Kind that counts as the mortal enemy; the Thief case sets it to the Thief so that even its
    // mortal-enemy branch has no coins or gold to take.
    int mortalEnemy;
};

// Each case is a board where the kind has no legal target, or no action at all; the action must
// report not acted, make no draw from the combat stream, and emit at most SetCountdown changes.
TEST_F(SpecialAction, ImpossibleStatesDoNothingAndDrawNothing) {
    const NothingCase cases[] = {
        {"Overseer without a sword",
         {"pppppp", "pppppp", "pppppp", "pppppp", "pppppp", "pppppp"},
         SpecialOverseer,
         {2, 2},
         0,
         0,
         0},
        {"Overseer with only collected swords",
         {"xxxxxx", "pppppp", "pppppp", "pppppp", "pppppp", "pppppp"},
         SpecialOverseer,
         {2, 2},
         0,
         0,
         0},
        {"Acidic without a plain potion",
         {"aammee", "cccccc", "hhhhhh", "ssssss", "kkkkkk", "cccccc"},
         SpecialAcidic,
         {0, 1},
         0,
         0,
         0},
        {"Thief without coins and with an empty gold bar",
         {"pppppp", "pppppp", "pppppp", "pppppp", "pppppp", "xxxxxx"},
         SpecialThief,
         {0, 0},
         0,
         0,
         SpecialThief},
        {"Trampling with only broken swords, shields and arrows",
         {"SHrSHr", "pppppp", "cccccc", "pppppp", "cccccc", "pppppp"},
         SpecialTrampling,
         {0, 5},
         0,
         0,
         0},
        {"Brute with no normal enemy",
         {"pppppp", "pppppp", "pppppp", "pppppp", "pppppp", "pppppp"},
         SpecialBrute,
         {0, 0},
         0,
         0,
         0},
        {"Healer alone",
         {"pppppp", "pppppp", "pppppp", "pppppp", "pppppp", "pppppp"},
         SpecialHealer,
         {3, 3},
         0,
         0,
         0},
        {"Greasy with every skull on a skull or on the bottom row",
         {"pppppp", "pppppp", "pppppp", "pppppk", "pppppk", "kkkkkk"},
         SpecialGreasy,
         {0, 0},
         0,
         0,
         0},
        {"Alpha with no skull outside its block",
         {"pppppp", "pkpppp", "pppppp", "pppppp", "pppppp", "pppppp"},
         SpecialAlpha,
         {1, 1},
         0,
         0,
         0},
        {"Magnetic with only swords and shields around it",
         {"shsppp", "hpsppp", "shsppp", "pppppp", "pppppp", "ppppps"},
         SpecialMagnetic,
         {1, 1},
         0,
         0,
         0},
        {"Assassin above the bottom row, not the mortal enemy",
         {"pppppp", "pppppp", "pppppp", "pppppp", "pppppp", "pppppp"},
         SpecialAssassin,
         {2, 2},
         0,
         0,
         0},
        {"Lich that is no phylactery",
         {"pppppp", "pppppp", "pppppp", "pppppp", "pppppp", "pppppp"},
         SpecialLich,
         {2, 2},
         0,
         0,
         0},
        {"Golden whose countdown has not run out",
         {"pppppp", "pppppp", "pppppp", "pppppp", "pppppp", "pppppp"},
         SpecialGolden,
         {2, 2},
         3,
         0,
         0},
        {"Boss has no action",
         {"pppppp", "pppppp", "pppppp", "pppppp", "pppppp", "pppppp"},
         SpecialBoss,
         {2, 2},
         0,
         0,
         0},
    };
    for (const NothingCase& c : cases) {
        SCOPED_TRACE(c.what);
        SpecialBoard b = picture(c.rows);
        // The fourth argument of place() is the attack (4 here), the fifth the countdown.
        place(b, c.at, c.special, 4, c.countdown);
        b.goldBar = c.goldBar;
        b.mortalEnemy = c.mortalEnemy;
        b.playerHealth = 30;
        // Any draw advances the stream, so an unchanged state proves the action never picked among
        // candidates.
        const uint32_t before = RandomStreams::getState(kCombat);
        const SpecialOutcome o = specialAction(b, c.at);
        EXPECT_FALSE(o.acted);
        EXPECT_EQ(RandomStreams::getState(kCombat), before) << "no candidate, no draw";
        // A countdown is the one change allowed without acting, as in the Golden case where 3
        // ticks down without firing.
        for (int i = 0; i < o.count; ++i)
            EXPECT_EQ(o.changes[i].kind, ChangeKind::SetCountdown) << "only a countdown may tick";
    }
}

// A special that already acted, a collected special, a normal skull, a sword and cells off the
// board must all produce no changes at all, not even a countdown tick.
TEST_F(SpecialAction, ActedCollectedAndNormalTilesDoNothing) {
    SpecialBoard b = picture(kMixed);
    place(b, {0, 0}, SpecialFreezing).actedThisTurn = true;
    place(b, {1, 0}, SpecialFreezing).collected = true;
    for (Cell at : {Cell{0, 0}, Cell{1, 0}, Cell{4, 0} /* a normal skull */, Cell{2, 0} /* a sword */}) {
        SCOPED_TRACE(cellName(at));
        EXPECT_EQ(specialAction(b, at).count, 0);
    }
    // Column 6 is one past the last index 5, so the action has to check bounds before it reads the
    // cell.
    EXPECT_EQ(specialAction(b, {6, 0}).count, 0) << "a cell off the board";
    EXPECT_EQ(specialAction(b, {0, -1}).count, 0) << "a cell off the board";
}

// Every kind, at every cell of many random boards: every change names cells on
// the board, an action that changed something says so, and the list never
// overflows.
TEST_F(SpecialAction, EveryActionStaysOnTheBoard) {
    // A local linear congruential generator fills the boards, so the sweep is repeatable and never
    // touches the game's RandomStreams, whose draws the actions themselves make.
    uint32_t noise = 99u;
    // Each call advances the state and returns bits 16 and above modulo n, a value in [0, n).
    auto next = [&noise](int n) {
        noise = noise * 1103515245u + 12345u;
        return static_cast<int>((noise >> 16) % static_cast<uint32_t>(n));
    };
    // Counts, per special kind, how many placements acted; index 0 is left unused because kinds
    // start at 1.
    int acted[kSpecialKinds] = {};
    // Sixty random boards; each is then tried with every kind at every one of the 36 cells.
    for (int round = 0; round < 60; ++round) {
        SpecialBoard b;
        for (auto& row : b.cell)
            for (CellFacts& t : row) {
                const int kinds[] = {Potion, Skull, Coin, Shield, Sword};
                t.kind = kinds[next(5)];
                // About one tile in eight is collected, one in six new or frozen, so actions meet
                // tiles they must skip.
                t.collected = next(8) == 0;
                t.isNew = next(6) == 0;
                t.frozen = next(6) == 0;
                // Only swords and shields can be broken and only potions acidic, matching what
                // those flags mean for other kinds.
                t.broken = (t.kind == Sword || t.kind == Shield) && next(5) == 0;
                t.acidPotion = t.kind == Potion && next(5) == 0;
                if (t.kind == Skull) {
                    // One skull in three is special, with a kind from 1 to 32; the rest stay
                    // normal skulls.
                    t.special = next(3) == 0 ? 1 + next(32) : 0;
                    t.attack = next(9);
                    t.health = 1 + next(30);
                    // maxHealth is at least health, so some skulls are damaged and some whole, as
                    // the Healer needs.
                    t.maxHealth = t.health + next(5);
                    t.countdown = next(3);
                    t.phylacteryFresh = next(2) == 0;
                }
            }
        b.goldBar = next(4);
        b.playerHealth = 1 + next(50);
        b.playerArmour = next(6);
        b.mortalEnemy = 1 + next(32);
        for (int s = 0; s < 5; ++s)
            b.positiveItemStats[s] = next(4);
        for (int special = 1; special < kSpecialKinds; ++special)
            for (int r = 0; r < 6; ++r)
                for (int c = 0; c < 6; ++c) {
                    // A fresh copy per placement keeps one action's placement from leaking into
                    // the next cell or kind.
                    SpecialBoard board = b;
                    // Attack 0 to 8 and countdown 1 or 2, so countdown kinds both fire and merely
                    // tick across the sweep; freshness is random for Lich phylacteries.
                    place(board, {c, r}, special, next(9), 1 + next(2)).phylacteryFresh = next(2) == 0;
                    // At most two passes; the pass index goes to the action, and a nonzero
                    // nextPass asks for the second.
                    for (int pass = 0; pass < 2; ++pass) {
                        const SpecialOutcome o = specialAction(board, {c, r}, pass);
                        // Strictly below kMaxChanges: a full list fails, since the action might
                        // have wanted to emit more than fits.
                        ASSERT_LT(o.count, SpecialOutcome::kMaxChanges) << specialName(special);
                        for (int i = 0; i < o.count; ++i) {
                            const Change& ch = o.changes[i];
                            // Both ends of every change are checked, so even changes that only use
                            // at must keep to on the board.
                            ASSERT_TRUE(ch.at.column >= 0 && ch.at.column < 6 && ch.at.row >= 0 &&
                                        ch.at.row < 6)
                                << specialName(special) << " at " << cellName(ch.at);
                            ASSERT_TRUE(ch.to.column >= 0 && ch.to.column < 6 && ch.to.row >= 0 &&
                                        ch.to.row < 6)
                                << specialName(special) << " to " << cellName(ch.to);
                        }
                        if (o.acted)
                            ++acted[special];
                        if (o.nextPass == 0)
                            break;
                        // Any second pass from a kind other than the Alchemist fails here.
                        ASSERT_EQ(special, SpecialAlchemist) << "only the Alchemist asks for a second pass";
                    }
                }
    }
    // Over all boards a kind must act at least once exactly when specialInfo says it has an
    // action, so kinds like the Boss never act and no kind with an action is left unreachable.
    for (int special = 1; special < kSpecialKinds; ++special) {
        SCOPED_TRACE(specialName(special));
        EXPECT_EQ(acted[special] > 0, specialInfo(special).hasAction)
            << "a kind acts exactly when the table says it has an action";
    }
}

// ---- picks and their order ----

TEST_F(SpecialAction, AcidicAndOverseerCountTheirTargetsColumnByColumn) {
    // Plain potions and swords at (3,0), (0,2), (1,1), (0,4): column order is
    // (0,2), (0,4), (1,1), (3,0); row order would put (3,0) first.
    const char* const rows[6] = {"cccpcc", "cpcccc", "pccccc", "cccccc", "pccccc", "cccccc"};
    // The four targets listed column by column; the draw indexes into this array, so draw 0 is
    // (0,2) and draw 3 is (3,0).
    const Cell columnOrder[] = {{0, 2}, {0, 4}, {1, 1}, {3, 0}};
    for (int kind : {SpecialAcidic, SpecialOverseer}) {
        SCOPED_TRACE(specialName(kind));
        // Twelve seeds give draws across all four indices, so every position of the order gets
        // checked.
        for (uint32_t seed = 1; seed <= 12; ++seed) {
            RandomStreams::seedWith(seed);
            SpecialBoard b = picture(rows);
            // For the Overseer the same four cells become swords, so both kinds face the same
            // positions.
            if (kind == SpecialOverseer)
                for (Cell c : columnOrder)
                    b.at(c).kind = Sword;
            place(b, {5, 5}, kind);
            // Peeks the next draw in 0..3 without consuming it; for example n = 2 predicts (1,1).
            const int n = peekInt(0, 3, kCombat);
            const SpecialOutcome o = specialAction(b, {5, 5});
            const auto hits =
                changesOf(o, kind == SpecialAcidic ? ChangeKind::MakeAcid : ChangeKind::MakeSkull);
            // Exactly one target per action, whatever the draw.
            ASSERT_EQ(hits.size(), 1u);
            EXPECT_EQ(hits[0].at, columnOrder[n]) << "draw " << n;
            EXPECT_TRUE(hasSound(o, kind == SpecialAcidic ? kSoundExplosive : kSoundSkull));
        }
    }
}

// Only (2,2) and (4,4) can be picked, so every seed must freeze exactly those two; a repeated pick
// would show as a single cell in the set.
TEST_F(SpecialAction, FreezingPicksTwoDifferentTilesAndSparesSpecials) {
    // Two candidates only: both freeze, whatever the draws; the special skull,
    // the frozen and the collected tiles are never picked.
    const char* const rows[6] = {"xxxxxx", "xxxxxx", "xxpxxx", "xxxxxx", "xxxxkx", "xxxxxx"};
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        RandomStreams::seedWith(seed);
        SpecialBoard b = picture(rows);
        place(b, {0, 0}, SpecialFreezing);
        place(b, {5, 5}, SpecialBoss);
        const SpecialOutcome o = specialAction(b, {0, 0});
        const auto frozen = cellsOf(changesOf(o, ChangeKind::Freeze));
        EXPECT_EQ(frozen, (std::set<std::pair<int, int>>{{2, 2}, {4, 4}}));
        EXPECT_TRUE(hasSound(o, kSoundFreeze));
    }
    // With (4,4) already frozen only (2,2) remains, and the action freezes it once instead of
    // picking it twice.
    SpecialBoard one = picture(rows);
    one.at({4, 4}).frozen = true;
    place(one, {0, 0}, SpecialFreezing);
    EXPECT_EQ(changesOf(specialAction(one, {0, 0}), ChangeKind::Freeze).size(), 1u)
        << "one candidate, one freeze";
}

// Three damaged skulls offer more patients than needed, so two distinct ones must be healed and
// none blessed; sound is checked in the heal branch.
TEST_F(SpecialAction, HealerHealsTwoDamagedEnemiesElseBlessesTwo) {
    const char* const rows[6] = {"kpkppp", "pppppp", "ppkppp", "pppppp", "pppppp", "pppppp"};
    SpecialBoard b = picture(rows);
    place(b, {5, 5}, SpecialHealer).health = 3; // itself damaged: never its own patient
    // Health 2 is taken as damage for these picture skulls, giving three patients.
    for (Cell c : {Cell{0, 0}, Cell{2, 0}, Cell{2, 2}})
        b.at(c).health = 2;
    SpecialOutcome o = specialAction(b, {5, 5});
    const auto healed = changesOf(o, ChangeKind::HealFull);
    ASSERT_EQ(healed.size(), 2u);
    EXPECT_FALSE(healed[0].at == healed[1].at);
    EXPECT_TRUE(changesOf(o, ChangeKind::AddAttack).empty());
    EXPECT_TRUE(hasSound(o, kSoundBless));

    // With no one damaged the Healer falls back to blessing: two distinct skulls get +1 attack,
    // never the Healer itself.
    SpecialBoard whole = picture(rows);
    place(whole, {5, 5}, SpecialHealer);
    o = specialAction(whole, {5, 5});
    const auto blessed = changesOf(o, ChangeKind::AddAttack);
    ASSERT_EQ(blessed.size(), 2u);
    EXPECT_FALSE(blessed[0].at == blessed[1].at);
    for (const Change& c : blessed) {
        EXPECT_EQ(c.value, 1);
        EXPECT_FALSE(c.at == (Cell{5, 5}));
    }

    // A phylactery is never a patient: not healed when damaged, not blessed into an attacker.
    const char* const none[6] = {"pppppp", "pppppp", "pppppp", "pppppp", "pppppp", "pppppp"};
    // The only other skull is a Lich phylactery (attack 0, countdown 1), so an empty result shows
    // phylacteries are excluded rather than simply unpicked.
    SpecialBoard lone = picture(none);
    place(lone, {5, 5}, SpecialHealer);
    CellFacts& phylactery = place(lone, {1, 1}, SpecialLich, 0, 1);
    phylactery.health = 1;
    EXPECT_EQ(specialAction(lone, {5, 5}).count, 0) << "a whole phylactery";
    // Raising maxHealth to 30 makes health 1 a damaged state, yet it still must not be healed.
    phylactery.maxHealth = 30;
    EXPECT_EQ(specialAction(lone, {5, 5}).count, 0) << "a phylactery below a Lich's health";
}

TEST_F(SpecialAction, FlamingIgnitesItsNeighboursWithItsAttack) {
    const char* const rows[6] = {"pppppp", "pppppp", "pppppp", "pppppp", "ppppxp", "pppppp"};
    SpecialBoard b = picture(rows);
    // Attack 6 is what each ignited neighbour should carry.
    place(b, {5, 5}, SpecialFlaming, 6);
    place(b, {5, 4}, SpecialFlaming);
    SpecialOutcome o = specialAction(b, {5, 5});
    // Corner: neighbours (4,4) collected, (5,4) another Flaming, so only (4,5).
    auto fires = changesOf(o, ChangeKind::Ignite);
    // Of the corner's three neighbours, one is collected and one another Flaming, leaving a single
    // target.
    ASSERT_EQ(fires.size(), 1u);
    EXPECT_EQ(fires[0].at, (Cell{4, 5}));
    EXPECT_EQ(fires[0].value, 6);

    SpecialBoard mid = picture(rows);
    // Poisoned with race 1 the attack 6 halves to 3, and every one of the eight potion neighbours
    // of (2,2) must burn for 3.
    place(mid, {2, 2}, SpecialFlaming, 6).poisoned = true;
    mid.race = 1; // poisoned enemies do half damage for this race
    o = specialAction(mid, {2, 2});
    fires = changesOf(o, ChangeKind::Ignite);
    EXPECT_EQ(fires.size(), 8u);
    for (const Change& f : fires)
        EXPECT_EQ(f.value, 3) << "the effective attack burns";
}

// Three coins are on the board; two distinct ones are stolen, each moved onto the Thief's cell,
// and no gold is taken while coins exist.
TEST_F(SpecialAction, ThiefStealsCoinsElseGold) {
    const char* const coins[6] = {"cppppp", "pppppp", "ppcppp", "pppppp", "pppppc", "pppppp"};
    SpecialBoard b = picture(coins);
    place(b, {3, 3}, SpecialThief);
    SpecialOutcome o = specialAction(b, {3, 3});
    const auto stolen = changesOf(o, ChangeKind::StealCoin);
    ASSERT_EQ(stolen.size(), 2u);
    EXPECT_FALSE(stolen[0].at == stolen[1].at);
    for (const Change& c : stolen) {
        EXPECT_EQ(b.at(c.at).kind, Coin);
        EXPECT_EQ(c.to, (Cell{3, 3}));
    }
    EXPECT_TRUE(changesOf(o, ChangeKind::StealGold).empty());

    // units is the expected number of StealGold changes, hits the expected DamagePlayer changes.
    struct GoldCase {
        int goldBar;
        bool mortal;
        size_t units;
        size_t hits;
    };
    const char* const none[6] = {"pppppp", "pppppp", "pppppp", "pppppp", "pppppp", "pppppp"};
    // A bar of 5 loses 2 units, a bar of 1 only its 1; as the mortal enemy the Thief also lands
    // two hits of its attack 7.
    for (const GoldCase& g : {GoldCase{5, false, 2, 0}, GoldCase{1, false, 1, 0}, GoldCase{5, true, 2, 2}}) {
        SCOPED_TRACE(g.goldBar);
        SpecialBoard e = picture(none);
        place(e, {3, 3}, SpecialThief, 7);
        e.goldBar = g.goldBar;
        e.mortalEnemy = g.mortal ? SpecialThief : SpecialNone;
        o = specialAction(e, {3, 3});
        EXPECT_EQ(changesOf(o, ChangeKind::StealGold).size(), g.units);
        const auto hits = changesOf(o, ChangeKind::DamagePlayer);
        EXPECT_EQ(hits.size(), g.hits);
        for (const Change& h : hits)
            EXPECT_EQ(h.value, 7);
    }
}

// Every other tile is collected and the Boss is special, so the coin at (3,3) is the only target:
// the Chaotic swaps with it, then the coin, now at (0,0), is removed.
TEST_F(SpecialAction, ChaoticJumpsOntoATileAndConsumesIt) {
    const char* const rows[6] = {"xxxxxx", "xxxxxx", "xxxxxx", "xxxcxx", "xxxxxx", "xxxxxx"};
    SpecialBoard b = picture(rows);
    place(b, {0, 0}, SpecialChaotic);
    place(b, {5, 5}, SpecialBoss); // specials are never picked
    const SpecialOutcome o = specialAction(b, {0, 0});
    const auto swaps = changesOf(o, ChangeKind::Swap);
    const auto removed = changesOf(o, ChangeKind::Remove);
    ASSERT_EQ(swaps.size(), 1u);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(swaps[0].at, (Cell{0, 0}));
    EXPECT_EQ(swaps[0].to, (Cell{3, 3}));
    EXPECT_EQ(removed[0].at, (Cell{0, 0})) << "the picked tile now stands in the old cell";
    EXPECT_TRUE(hasSound(o, kSoundJump));
}

// Attack 9 poisoned with race 1 gives 4 (halved, rounding down), doubled to 8 from the bottom row,
// with both hit and damage sounds.
TEST_F(SpecialAction, AssassinStrikesFromTheBottomRowOrDigsAsMortalEnemy) {
    const char* const rows[6] = {"pppppp", "pppppp", "pppppp", "pppppp", "pppppp", "pppppp"};
    SpecialBoard bottom = picture(rows);
    place(bottom, {2, 5}, SpecialAssassin, 9).poisoned = true;
    bottom.race = 1;
    SpecialOutcome o = specialAction(bottom, {2, 5});
    auto hits = changesOf(o, ChangeKind::DamagePlayer);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].value, 8) << "twice the effective attack (9 halved by poison)";
    EXPECT_TRUE(hasSound(o, kSoundAttackHit) && hasSound(o, kSoundDamage));

    // As the mortal enemy away from the bottom row it removes the tile directly below, row 3 for a
    // skull at row 2.
    SpecialBoard mortal = picture(rows);
    mortal.mortalEnemy = SpecialAssassin;
    place(mortal, {2, 2}, SpecialAssassin);
    o = specialAction(mortal, {2, 2});
    const auto removed = changesOf(o, ChangeKind::Remove);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].at, (Cell{2, 3}));

    // Putting a special in that cell leaves nothing to dig, so the action does not act.
    place(mortal, {2, 3}, SpecialBoss);
    EXPECT_FALSE(specialAction(mortal, {2, 2}).acted) << "a special below is spared";
}

TEST_F(SpecialAction, GreasyRemovesAtMostOneTilePerColumnUnderTheLowestSkull) {
    // Column 0: skulls at rows 1 and 3 stand on potions: only the lowest (row 3)
    //   moves, so row 4 is removed.
    // Column 1: the skull at row 5 stands on nothing; the one at row 2 stands
    //   on a skull: nothing.
    // Column 2: the Greasy itself at row 4 on a potion is skipped; the skull
    //   at row 1 on a coin moves: row 2 is removed.
    // Column 3: a skull over a hole: nothing to remove.
    // Column 4: a skull at row 0 on a potion: row 1.
    const char* const rows[6] = {
        "pppppp", //
        "kpkkpp", //
        "pkcxpp", //
        "kkpppp", //
        "pkpppp", //
        "pkpppp", //
    };
    SpecialBoard b = picture(rows);
    // Row 0 of the picture is all potions, so the skull is copied in from (0,1) to put one on top
    // of column 4.
    b.at({4, 0}) = b.at({0, 1}); // a skull at (4, 0)
    place(b, {2, 4}, SpecialGreasy);
    const SpecialOutcome o = specialAction(b, {2, 4});
    // Compared as a set, since the test fixes which cells go but not the column order they are
    // emitted in.
    EXPECT_EQ(cellsOf(changesOf(o, ChangeKind::Remove)),
              (std::set<std::pair<int, int>>{{0, 4}, {2, 2}, {4, 1}}));
    EXPECT_TRUE(hasSound(o, kSoundPotionStart));
}

// Each case puts the kind at (1,1) and counts swaps from outside its 3 by 3 block into it; swaps
// are limited by whichever is fewer, targets outside or free cells inside.
TEST_F(SpecialAction, AlphaAndMagneticGatherIntoTheirBlock) {
    struct Case {
        int kind;
        const char* rows[6];
        size_t swaps;
    };
    const Case cases[] = {
        // Three skulls outside, eight non-skulls inside: three swaps.
        {SpecialAlpha, {"pppppk", "pppppp", "pppppp", "pppppp", "pppppp", "kppppk"}, 3},
        // Four swords and shields outside, two other tiles inside (the rest are shields).
        {SpecialMagnetic, {"hppppp", "hphpps", "hhhppp", "pppppp", "ppppph", "sppppp"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(specialName(c.kind));
        SpecialBoard b = picture(c.rows);
        place(b, {1, 1}, c.kind);
        const SpecialOutcome o = specialAction(b, {1, 1});
        const auto swaps = changesOf(o, ChangeKind::Swap);
        ASSERT_EQ(swaps.size(), c.swaps);
        std::set<std::pair<int, int>> used;
        for (const Change& s : swaps) {
            // Outside means not adjacent to (1,1); inside means adjacent and not the centre, which
            // the gatherer itself occupies.
            const bool outside = !pathrules::neighbours(s.at, {1, 1});
            const bool inside = pathrules::neighbours(s.to, {1, 1}) && !(s.to == Cell{1, 1});
            EXPECT_TRUE(outside && inside) << cellName(s.at) << " -> " << cellName(s.to);
            const CellFacts& moved = b.at(s.at);
            EXPECT_TRUE(c.kind == SpecialAlpha ? moved.kind == Skull
                                               : (moved.kind == Sword || moved.kind == Shield));
            // No cell may be used twice, neither as a source nor as a destination.
            EXPECT_TRUE(used.insert({s.at.column, s.at.row}).second);
            EXPECT_TRUE(used.insert({s.to.column, s.to.row}).second);
        }
        EXPECT_TRUE(hasSound(o, c.kind == SpecialAlpha ? kSoundSkull : kSoundBoost));
    }
}

// Of the two normal skulls, (0,0) is new and (2,2) is now the Boss, so only (5,5) can be thrown,
// and its health 13 becomes the throw's value.
TEST_F(SpecialAction, BruteThrowsANormalEnemyThatIsNotNew) {
    const char* const rows[6] = {"kppppp", "pppppp", "pppppp", "pppppp", "pppppp", "pppppk"};
    SpecialBoard b = picture(rows);
    b.at({0, 0}).isNew = true;
    b.at({5, 5}).health = 13;
    place(b, {3, 3}, SpecialBrute);
    place(b, {2, 2}, SpecialBoss);
    const SpecialOutcome o = specialAction(b, {3, 3});
    const auto thrown = changesOf(o, ChangeKind::Throw);
    ASSERT_EQ(thrown.size(), 1u);
    EXPECT_EQ(thrown[0].at, (Cell{5, 5}));
    EXPECT_EQ(thrown[0].value, 13) << "worth its health";
    EXPECT_TRUE(hasSound(o, kSoundAttackMiss));
}

// The top row holds broken gear and the shield at (4,2) is the only whole sword or shield, so it
// must be the one broken.
TEST_F(SpecialAction, TramplingBreaksAWholeSwordOrShield) {
    const char* const rows[6] = {"SHrppp", "pppppp", "pppphp", "pppppp", "pppppp", "pppppp"};
    SpecialBoard b = picture(rows);
    place(b, {0, 5}, SpecialTrampling);
    const SpecialOutcome o = specialAction(b, {0, 5});
    const auto broken = changesOf(o, ChangeKind::Break);
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(broken[0].at, (Cell{4, 2}));
    EXPECT_TRUE(hasSound(o, kSoundArmourBreak));
}

// Defence 2 against armour 7 sets defence to 7; once equal there is nothing to change and the
// action does not act.
TEST_F(SpecialAction, DoppelgangerMatchesTheArmour) {
    SpecialBoard b = picture(kMixed);
    place(b, {0, 0}, SpecialDoppelganger).defence = 2;
    b.playerArmour = 7;
    SpecialOutcome o = specialAction(b, {0, 0});
    const auto set = changesOf(o, ChangeKind::SetDefence);
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(set[0].value, 7);
    EXPECT_TRUE(hasSound(o, kSoundBoost));
    b.at({0, 0}).defence = 7;
    EXPECT_FALSE(specialAction(b, {0, 0}).acted);
}

// The first pass regenerates one tile other than itself and asks for pass 1; the second pass
// regenerates again and ends with nextPass 0.
TEST_F(SpecialAction, AlchemistRegeneratesTwiceInTwoPasses) {
    SpecialBoard b = picture(kMixed);
    place(b, {0, 0}, SpecialAlchemist);
    const SpecialOutcome first = specialAction(b, {0, 0});
    EXPECT_EQ(first.nextPass, 1);
    const auto regenerated = changesOf(first, ChangeKind::Regenerate);
    ASSERT_EQ(regenerated.size(), 1u);
    EXPECT_FALSE(regenerated[0].at == (Cell{0, 0})) << "never itself";
    // The second pass must still run although the special is marked as having acted, as the game
    // does between passes.
    b.at({0, 0}).actedThisTurn = true; // the game marks it before applying
    const SpecialOutcome second = specialAction(b, {0, 0}, first.nextPass);
    EXPECT_EQ(second.nextPass, 0);
    EXPECT_EQ(changesOf(second, ChangeKind::Regenerate).size(), 1u);
    EXPECT_TRUE(hasSound(second, kSoundExplosive));
}

// Below the top row the Fleeing swaps with the tile above, (2,3) to (2,2); on row 0 it is removed
// instead.
TEST_F(SpecialAction, FleeingClimbsAndLeavesFromTheTop) {
    SpecialBoard b = picture(kMixed);
    place(b, {2, 3}, SpecialFleeing);
    SpecialOutcome o = specialAction(b, {2, 3});
    auto swaps = changesOf(o, ChangeKind::Swap);
    ASSERT_EQ(swaps.size(), 1u);
    EXPECT_EQ(swaps[0].at, (Cell{2, 3}));
    EXPECT_EQ(swaps[0].to, (Cell{2, 2}));

    place(b, {4, 0}, SpecialFleeing);
    o = specialAction(b, {4, 0});
    const auto removed = changesOf(o, ChangeKind::Remove);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].at, (Cell{4, 0}));
    EXPECT_TRUE(hasSound(o, kSoundJump));

    // Health drops by the second argument and stops at 0: 10 minus 4 is 6, 3 minus 4 clamps to 0,
    // and a negative amount leaves 3 unchanged.
    EXPECT_EQ(specialrules::healthAfterFleeingForcedDown(10, 4), 6);
    EXPECT_EQ(specialrules::healthAfterFleeingForcedDown(3, 4), 0);
    EXPECT_EQ(specialrules::healthAfterFleeingForcedDown(3, -2), 3);
}

// ---- countdowns ----

TEST_F(SpecialAction, CountdownKindsFireWhenTheirCountdownRunsOut) {
    struct Case {
        int kind;
        int countdown;
        bool fires;
        int countdownAfter;
    };
    const Case cases[] = {
        {SpecialGolden, 2, false, 1},   {SpecialGolden, 1, true, 0},    {SpecialKamikaze, 5, false, 4},
        {SpecialKamikaze, 1, true, 0},  {SpecialUnstable, 2, false, 1}, {SpecialUnstable, 1, true, 0},
        {SpecialDevourer, 3, false, 2}, {SpecialDevourer, 1, true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(specialName(c.kind)) + " at " + std::to_string(c.countdown));
        SpecialBoard b = picture(kMixed);
        b.playerHealth = 30;
        // Every item stat is 2 so the Devourer always has something to eat when it fires.
        b.positiveItemStats[0] = b.positiveItemStats[1] = b.positiveItemStats[2] = b.positiveItemStats[3] =
            b.positiveItemStats[4] = 2;
        place(b, {1, 1}, c.kind, 4, c.countdown);
        const SpecialOutcome o = specialAction(b, {1, 1});
        EXPECT_EQ(o.acted, c.fires);
        const auto counts = changesOf(o, ChangeKind::SetCountdown);
        ASSERT_FALSE(counts.empty());
        // The last SetCountdown is the final value; an action may emit earlier ones.
        EXPECT_EQ(counts.back().value, c.countdownAfter);
    }
}

// An expiring Golden leaves the board with one removal and one refill; once collected it emits
// nothing, not even a countdown tick.
TEST_F(SpecialAction, GoldenRunsAwayWithARefillOnlyWhileOnTheBoard) {
    SpecialBoard b = picture(kMixed);
    place(b, {1, 1}, SpecialGolden, 0, 1);
    SpecialOutcome o = specialAction(b, {1, 1});
    EXPECT_EQ(changesOf(o, ChangeKind::Remove).size(), 1u);
    EXPECT_EQ(changesOf(o, ChangeKind::Refill).size(), 1u);
    EXPECT_TRUE(hasSound(o, kSoundJump));
    // Matched in the same turn its countdown would end: the path collected it
    // first, and the end of the turn finds nothing to run away.
    b.at({1, 1}).collected = true;
    o = specialAction(b, {1, 1});
    EXPECT_EQ(o.count, 0);
}

// Player health is halved rounding down but never below 1: 40 and 41 give 20, 3 gives 1, and 2 and
// 1 stay at 1.
TEST_F(SpecialAction, KamikazeLeavesHalfTheHealthButNeverKills) {
    const int cases[][2] = {{40, 20}, {41, 20}, {3, 1}, {2, 1}, {1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        SpecialBoard b = picture(kMixed);
        b.playerHealth = c[0];
        place(b, {1, 1}, SpecialKamikaze, 4, 1);
        const SpecialOutcome o = specialAction(b, {1, 1});
        const auto set = changesOf(o, ChangeKind::SetPlayerHealth);
        ASSERT_EQ(set.size(), 1u);
        EXPECT_EQ(set[0].value, c[1]);
        const auto removed = changesOf(o, ChangeKind::Remove);
        ASSERT_EQ(removed.size(), 1u) << "removed without reward; collecting a Kamikaze explodes its block";
        EXPECT_EQ(removed[0].at, (Cell{1, 1}));
    }
}

// With (0,0) collected, 35 tiles remain and each is removed, the Kamikaze last; the mortal enemy
// adds NoSwords and one Achievement.
TEST_F(SpecialAction, UnstableTeleportsEveryTileAwayKamikazesLast) {
    for (bool mortal : {false, true}) {
        SCOPED_TRACE(mortal ? "mortal enemy" : "plain");
        SpecialBoard b = picture(kMixed);
        b.cell[0][0].collected = true;
        b.mortalEnemy = mortal ? SpecialUnstable : SpecialNone;
        place(b, {1, 1}, SpecialUnstable, 4, 1);
        place(b, {0, 1}, SpecialKamikaze, 4, 3);
        const SpecialOutcome o = specialAction(b, {1, 1});
        const auto removed = changesOf(o, ChangeKind::Remove);
        ASSERT_EQ(removed.size(), 35u) << "every tile still on the board";
        EXPECT_EQ(removed.back().at, (Cell{0, 1})) << "the Kamikaze's blast finds no neighbour left";
        EXPECT_EQ(changesOf(o, ChangeKind::NoSkulls).size(), 1u);
        EXPECT_EQ(changesOf(o, ChangeKind::NoSwords).size(), mortal ? 1u : 0u);
        const auto events = changesOf(o, ChangeKind::Achievement);
        EXPECT_EQ(events.size(), mortal ? 1u : 0u);
        EXPECT_TRUE(hasSound(o, kSoundTeleport));
    }
}

TEST_F(SpecialAction, DevourerEatsTheDrawnStatOfTheDrawnItem) {
    // Twenty seeds cover slots whose stat is zero as well as nonzero ones.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        RandomStreams::seedWith(seed);
        SpecialBoard b = picture(kMixed);
        const int stats[5] = {3, 0, 1, 2, 4};
        for (int i = 0; i < 5; ++i)
            b.positiveItemStats[i] = stats[i];
        place(b, {1, 1}, SpecialDevourer, 4, 1);
        // Saves the stream, makes the same two draws the action will make, then restores it so the
        // action sees identical values.
        const uint32_t saved = RandomStreams::getState(kCombat);
        const int slot = RandomStreams::randomInt(0, 4, kCombat);
        // Slot 0..4, then a stat index below that slot's count; for slot 3 (count 2) the index is
        // 0 or 1, while slot 1 (count 0) eats nothing.
        const int n = stats[slot] > 0 ? RandomStreams::randomInt(0, stats[slot] - 1, kCombat) : -1;
        RandomStreams::setState(kCombat, saved);
        const SpecialOutcome o = specialAction(b, {1, 1});
        const auto eaten = changesOf(o, ChangeKind::Devour);
        if (n < 0) {
            EXPECT_TRUE(eaten.empty()) << "an item without stats loses nothing";
        } else {
            ASSERT_EQ(eaten.size(), 1u);
            EXPECT_EQ(eaten[0].value, slot);
            EXPECT_EQ(eaten[0].extra, n);
        }
        EXPECT_TRUE(hasSound(o, kSoundShatter));
    }
}

// ---- the Lich ----

TEST_F(SpecialAction, PhylacteryRevivesAtTheEndOfTheTurnAfterItFormed) {
    // A Lich with attack 0 and countdown 1 is a phylactery; while fresh, its end of turn only
    // clears freshness.
    SpecialBoard b = picture(kMixed);
    CellFacts& lich = place(b, {2, 2}, SpecialLich, 0, 1); // a phylactery
    lich.phylacteryFresh = true;
    // End of the turn in which it formed: it only stops being fresh.
    SpecialOutcome o = specialAction(b, {2, 2});
    EXPECT_EQ(changesOf(o, ChangeKind::ClearFresh).size(), 1u);
    EXPECT_TRUE(changesOf(o, ChangeKind::Revive).empty());
    // No longer fresh, the next end of turn revives it in place with shatter and skull sounds.
    lich.phylacteryFresh = false;
    // Left alone for the next turn: it revives in place.
    o = specialAction(b, {2, 2});
    const auto revived = changesOf(o, ChangeKind::Revive);
    ASSERT_EQ(revived.size(), 1u);
    EXPECT_EQ(revived[0].at, (Cell{2, 2}));
    EXPECT_TRUE(hasSound(o, kSoundShatter) && hasSound(o, kSoundSkull));
    // Matched with coins before that: collected, nothing revives.
    lich.collected = true;
    EXPECT_EQ(specialAction(b, {2, 2}).count, 0);
}
