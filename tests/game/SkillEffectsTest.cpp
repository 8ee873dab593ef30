// Skill casts on hand-set boards: the cast conditions, the order in which each
// area skill visits its cells and draws on stream 5, the collecting frame
// (reset, re-arm, refill, new-tile marks), Hack with Slash, Shock with Awe,
// Wish leaving its slot, the flag carry-over, charging under a Mage, and that
// no cast ever names a cell off the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "BoardFacts.h"
#include "game/SkillEffects.h"
#include "gfx/SoundIds.h"
#include "progression/Skill.h"

using namespace boardfacts;
using namespace skillrules;

namespace {

constexpr int kCombat = 5;

// Six rows of six picture letters, kept by value so case tables can hold them.
struct Pic {
    // Each entry points at a string literal of at least six letters, and Pic keeps only the
    // pointers, so the literals must outlive the copy; in practice they are all literals with
    // static storage.
    const char* rows[6];
};

// A board from boardfacts' picture letters plus: g a magic sword, B a Boss, F a
// Fleeing monster, M a Mage (specials with attack 4, defence 2, health 20).
SkillBoard skillBoard(const char* const rows[6]) {
    // Each row buffer has room for six letters plus a terminator, and the zero initialiser
    // supplies that terminator; a 'g' is handed to picture() as a plain sword 's', and its magic
    // is restored below through magicSword.
    char plain[6][7] = {};
    const char* plainRows[6];
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 6; ++c) {
            const char ch = rows[r][c];
            plain[r][c] = (ch == 'g') ? 's' : ch;
        }
        // plainRows points into the local buffers, so picture() must read them before this
        // function returns, which it does on the next statement.
        plainRows[r] = plain[r];
    }
    SkillBoard b;
    b.facts = picture(plainRows);
    // The second pass runs after picture() has built the plain facts, so place() and the
    // magic-sword marks overwrite what the first pass produced rather than being overwritten by
    // it.
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c) {
            const char ch = rows[r][c];
            if (ch == 'g')
                b.magicSword[r][c] = true;
            else if (ch == 'B')
                place(b.facts, Cell{c, r}, SpecialBoss);
            else if (ch == 'F')
                place(b.facts, Cell{c, r}, SpecialFleeing);
            else if (ch == 'M')
                place(b.facts, Cell{c, r}, SpecialMage);
        }
    return b;
}

SkillBoard skillBoard(const Pic& p) {
    return skillBoard(p.rows);
}

// charge equal to cooldown (10 of 10) is the same state the cast-condition cases call ready, and
// armour 3 gives Explosive Armour its 6 damage; tests change any of these after the call when a
// case needs something else.
SkillContext context(int kind, const char* const rows[6]) {
    SkillContext ctx;
    ctx.kind = kind;
    ctx.board = skillBoard(rows);
    ctx.armour = 3;
    ctx.state.cooldown = 10;
    ctx.state.charge = 10;
    return ctx;
}

SkillContext context(int kind, const Pic& p) {
    return context(kind, p.rows);
}

// Only the first o.count entries are read, and the order in which the cast emitted them is kept,
// so tests can compare sequences.
std::vector<Change> changesOf(const SkillOutcome& o, ChangeKind kind) {
    std::vector<Change> v;
    for (int i = 0; i < o.count; ++i)
        if (o.changes[i].kind == kind)
            v.push_back(o.changes[i]);
    return v;
}

// The cells of the changes of one kind, in order, as "c,r c,r ...".
std::string cells(const SkillOutcome& o, ChangeKind kind) {
    // Column comes before row; for example the skulls of kMixed in column-major order read "0,3
    // 1,1 2,4 3,2 4,0 4,5 5,3", and an empty result means no change of that kind.
    std::string s;
    for (const Change& c : changesOf(o, kind))
        s += (s.empty() ? "" : " ") + std::to_string(c.at.column) + "," + std::to_string(c.at.row);
    return s;
}

// Returns the position of the first matching change, or -1 when there is none; a negative value
// matches any value, so this helper cannot search for a change whose value is itself negative.
// Tests compare two positions to check the order of emission.
int indexOf(const SkillOutcome& o, ChangeKind kind, int value = -1) {
    for (int i = 0; i < o.count; ++i)
        if (o.changes[i].kind == kind && (value < 0 || o.changes[i].value == value))
            return i;
    return -1;
}

bool hasEvent(const SkillOutcome& o, AchievementId id) {
    // An achievement is reported as a change of kind Achievement whose value is the id.
    return indexOf(o, ChangeKind::Achievement, static_cast<int>(id)) >= 0;
}

// The default board has no specials: seven coins, seven skulls, six shields, and swords and
// potions filling the rest. The order cases below list each group in the order a skill visits it.
const Pic kMixed = {{
    "pcshkp", //
    "hkpcsc", //
    "sphkcp", //
    "kcsphk", //
    "pskcph", //
    "chpsks", //
}};

class SkillEffects : public ::testing::Test {
  protected:
    // Reseeding before every test makes each cast's draws repeat from run to run; tests that
    // predict a draw reseed again themselves.
    void SetUp() override { RandomStreams::seedWith(4242u); }
};

} // namespace

// ---- cast conditions ----

struct ConditionCase {
    // Label shown by SCOPED_TRACE when a case fails.
    const char* what;
    int kind;
    Pic rows;
    // Overrides the armour of 3 set by context(); only Explosive Armour looks at it here.
    int armour;
    CastState state;
    // The refusal canCast must report; None means the cast is allowed.
    CastRefusal expected;
};

TEST_F(SkillEffects, CastConditionsNameTheirRefusal) {
    const Pic noSkulls = {{"pcshmp", "hapcsc", "sphecp", "ecsphr", "pseaph", "chpsrs"}};
    CastState ready;
    // Charge equal to cooldown is ready; charging below is one point short, and the "not charged"
    // case shows this is enough to refuse.
    ready.charge = ready.cooldown = 10;
    CastState charging = ready;
    charging.charge = 9;
    CastState scroll;
    scroll.fromScroll = true;
    CastState singleUse;
    // Charge and cooldown of -1 mark a single-use skill, which the cases expect to count as ready.
    singleUse.charge = singleUse.cooldown = -1;
    // Each busy state starts from a ready one, so BoardBusy can only come from the flag being
    // tested and not from missing charge.
    CastState falling = ready;
    falling.tilesFalling = true;
    CastState menu = ready;
    menu.screenOpen = true;
    CastState attack = ready;
    attack.enemyAttack = true;
    CastState over = ready;
    over.gameOver = true;
    // "charge is checked before the board" pairs a board without skulls with a short charge:
    // NotReady rather than NoTarget fixes the order of the checks. The Explosive Armour pair
    // differ only in armour, 0 against 1.
    const ConditionCase cases[] = {
        {"Steal needs a skull",
         kSkillSteal,
         {{"pcshmp", "hapcsc", "sphecp", "ecsphr", "pseaph", "chpsrs"}},
         3,
         ready,
         CastRefusal::NoTarget},
        {"Freeze with a special only",
         kSkillFreeze,
         {{"pcshmB", "hapcsc", "sphecp", "ecsphr", "pseaph", "chpsrs"}},
         3,
         ready,
         CastRefusal::None},
        {"Heal ignores mana, acid and explosive potions",
         kSkillHeal,
         {{"mcshmc", "hacccc", "sshecc", "ecsshr", "csecch", "chcsrs"}},
         3,
         ready,
         CastRefusal::NoTarget},
        {"Repair without a shield",
         kSkillRepair,
         {{"pcsmmp", "kapcsc", "spsecp", "ecspsr", "psekps", "cspsrs"}},
         3,
         ready,
         CastRefusal::NoTarget},
        {"Shatter needs a normal enemy",
         kSkillShatter,
         {{"pcsBmp", "hapcsc", "sphecp", "ecsphr", "pseaph", "chpsrs"}},
         3,
         ready,
         CastRefusal::NoTarget},
        {"Golden Touch takes an arrow as a sword",
         kSkillGoldenTouch,
         {{"pchhmp", "hapchc", "rphecp", "echphc", "pheaph", "chpchc"}},
         3,
         ready,
         CastRefusal::None},
        {"Magic Sword needs a plain sword",
         kSkillMagicSword,
         {{"pchhmp", "hapchc", "rphecp", "echphc", "pheaph", "chpchg"}},
         3,
         ready,
         CastRefusal::NoTarget},
        {"Exorcise without a special", kSkillExorcise, kMixed, 3, ready, CastRefusal::NoTarget},
        {"Banish with a Boss",
         kSkillBanish,
         {{"pcshkp", "hkpcsc", "sphkcp", "kcsBhk", "pskcph", "chpsks"}},
         3,
         ready,
         CastRefusal::None},
        {"Explosive Armour without armour", kSkillExplosiveArmour, kMixed, 0, ready, CastRefusal::NoTarget},
        {"Explosive Armour with armour", kSkillExplosiveArmour, kMixed, 1, ready, CastRefusal::None},
        {"Greed without a coin",
         kSkillGreed,
         {{"pkshkp", "hkpsss", "sphkhp", "khsphk", "pskpph", "shpsks"}},
         3,
         ready,
         CastRefusal::NoTarget},
        {"Masochism needs a coin",
         kSkillMasochism,
         {{"pkshkp", "hkpsss", "sphkhp", "khsphk", "pskpph", "shpsks"}},
         3,
         ready,
         CastRefusal::NoTarget},
        {"Earthquake always",
         kSkillEarthquake,
         {{"pcshmp", "hapcsc", "sphecp", "ecsphr", "pseaph", "chpsrs"}},
         0,
         ready,
         CastRefusal::None},
        {"a collected coin is no coin",
         kSkillTreasure,
         {{"xkshkp", "hkpsss", "sphkhp", "khsphk", "pskpph", "shpsks"}},
         3,
         ready,
         CastRefusal::NoTarget},
        {"not charged", kSkillEarthquake, kMixed, 3, charging, CastRefusal::NotReady},
        {"a scroll needs no charge", kSkillEarthquake, kMixed, 3, scroll, CastRefusal::None},
        {"a single-use skill stays ready", kSkillWish, kMixed, 3, singleUse, CastRefusal::None},
        {"tiles falling", kSkillWish, kMixed, 3, falling, CastRefusal::BoardBusy},
        {"a screen open", kSkillWish, kMixed, 3, menu, CastRefusal::BoardBusy},
        {"enemies attacking", kSkillWish, kMixed, 3, attack, CastRefusal::BoardBusy},
        {"game over", kSkillWish, kMixed, 3, over, CastRefusal::BoardBusy},
        {"charge is checked before the board", kSkillSteal, noSkulls, 3, charging, CastRefusal::NotReady},
        {"a stat choice is no skill", kStatChoiceBase, kMixed, 3, ready, CastRefusal::UnknownSkill},
    };
    for (const ConditionCase& k : cases) {
        SCOPED_TRACE(k.what);
        // A fresh context per case, so no case sees what an earlier cast did.
        SkillContext ctx = context(k.kind, k.rows);
        ctx.armour = k.armour;
        ctx.state = k.state;
        const CastCheck check = canCast(ctx);
        EXPECT_EQ(static_cast<int>(check.reason), static_cast<int>(k.expected));
        // ok() must agree with the reason in both directions: true exactly when the reason is
        // None.
        EXPECT_EQ(check.ok(), k.expected == CastRefusal::None);
        // No case, refused or not, asks canCast for a sound.
        EXPECT_EQ(check.sound, kNoSound);
    }
}

// ---- orders ----

struct OrderCase {
    const char* what;
    int kind;
    Pic rows;
    ChangeKind change;
    const char* cells;
};

// Cells within a skill follow one of two orders: column-major, where column 0 top to bottom comes
// before column 1, or row by row. Compare Volley "0,2 2,0" with Golden Touch "2,0 0,2" on the same
// board.
TEST_F(SkillEffects, AreaSkillsVisitTheirCellsInTheirOrder) {
    const OrderCase cases[] = {
        {"Heal: plain potions, column-major",
         kSkillHeal,
         {{"pcsmkp", "hkpcsc", "sahkcp", "kcspek", "pskcph", "chpsks"}},
         ChangeKind::Collect,
         "0,0 0,4 2,1 2,5 3,3 4,4 5,0 5,2"},
        {"Repair: shields", kSkillRepair, kMixed, ChangeKind::Collect, "0,1 1,5 2,2 3,0 4,3 5,4"},
        {"Treasure: coins", kSkillTreasure, kMixed, ChangeKind::Collect, "0,5 1,0 1,3 3,1 3,4 4,2 5,1"},
        {"Golden Touch: swords but arrows, row by row",
         kSkillGoldenTouch,
         {{"pcshkp", "hkpcrc", "sphkcp", "kcsphk", "pgkcph", "chpsks"}},
         ChangeKind::SetKind,
         "2,0 0,2 2,3 1,4 3,5 5,5"},
        {"Disarm: normal enemies row by row, specials stay",
         kSkillDisarm,
         {{"pcshkp", "hBpcsc", "sphkcp", "kcsphk", "pskcph", "chpsks"}},
         ChangeKind::SetKind,
         "4,0 3,2 0,3 5,3 2,4 4,5"},
        {"Dazzle: coins row by row", kSkillDazzle, kMixed, ChangeKind::SetKind,
         "1,0 3,1 5,1 4,2 1,3 3,4 0,5"},
        {"Masochism: coins row by row", kSkillMasochism, kMixed, ChangeKind::SetKind,
         "1,0 3,1 5,1 4,2 1,3 3,4 0,5"},
        {"Freeze: every skull, specials too",
         kSkillFreeze,
         {{"pcshkp", "hBpcsc", "sphkcp", "kcsphk", "pskcph", "chpsks"}},
         ChangeKind::Freeze,
         "0,3 1,1 2,4 3,2 4,0 4,5 5,3"},
        {"Explosive Potion: plain potions",
         kSkillExplosivePotion,
         {{"pcsmkp", "hkpcsc", "sahkcp", "kcspek", "pskcph", "chpsks"}},
         ChangeKind::MakeExplosive,
         "0,0 0,4 2,1 2,5 3,3 4,4 5,0 5,2"},
        {"Volley: plain swords",
         kSkillVolley,
         {{"pcshkp", "hkpcrc", "sphkcp", "kcsphk", "pgkcph", "chpsks"}},
         ChangeKind::MakeArrow,
         "0,2 2,0 2,3 3,5 5,5"},
        {"Charge: the edge, specials stay",
         kSkillCharge,
         {{"pcshkB", "hkpcsc", "sphkcp", "kcsphk", "pskcph", "chpsks"}},
         ChangeKind::Collect,
         "0,0 0,1 0,2 0,3 0,4 0,5 1,0 1,5 2,0 2,5 3,0 3,5 4,0 4,5 5,1 5,2 5,3 5,4 5,5"},
        {"Shock: coins and shields of rows 0..2", kSkillShock, kMixed, ChangeKind::Collect,
         "0,1 1,0 2,2 3,0 3,1 4,2 5,1"},
        {"Awe: potions of any kind and shields of rows 3..5",
         kSkillAwe,
         {{"pcshkp", "hkpcsc", "sphkcp", "kcsmhk", "pskcah", "chesks"}},
         ChangeKind::Collect,
         "0,4 1,5 2,5 3,3 4,3 4,4 5,4"},
        {"Greed: normal enemies beside a coin",
         kSkillGreed,
         {{"pcshkp", "hkpcsc", "sphBcp", "kcsphk", "psspph", "shpsks"}},
         ChangeKind::Collect,
         "0,3 1,1 4,0 5,3"},
        {"Explosive Armour: every skull",
         kSkillExplosiveArmour,
         {{"pcshkp", "hBpcsc", "sphkcp", "kcsphk", "pskcph", "chpsks"}},
         ChangeKind::DamageEnemy,
         "0,3 1,1 2,4 3,2 4,0 4,5 5,3"},
        {"Shatter: spares an enemy already at defence 0, attack 1", kSkillShatter, kMixed,
         ChangeKind::HitFlash, "0,3 2,4 3,2 4,0 4,5 5,3"},
    };
    for (const OrderCase& k : cases) {
        SCOPED_TRACE(k.what);
        SkillContext ctx = context(k.kind, k.rows);
        // Cell (1,1) is a skull in kMixed; at defence 0 and attack 1 both stats are already at
        // their floor, so Shatter flashes the other six skulls and skips it.
        if (k.kind == kSkillShatter) {
            CellFacts& spent = ctx.board.at(Cell{1, 1});
            spent.defence = 0;
            spent.attack = 1;
        }
        const uint32_t before = RandomStreams::getState(kCombat);
        const SkillOutcome o = castEffect(ctx);
        EXPECT_EQ(cells(o, k.change), k.cells);
        EXPECT_EQ(RandomStreams::getState(kCombat), before) << "an effect on every tile draws nothing";
        EXPECT_TRUE(o.effect);
    }
}

// Each skill's changes of one kind must all carry the same value, such as a reward or the tile
// kind to convert to; ASSERT_FALSE guards against passing with no changes at all.
TEST_F(SkillEffects, ConversionsAndRewardsCarryTheirValues) {
    struct Case {
        int kind;
        ChangeKind change;
        int value;
    };
    const Case cases[] = {
        {kSkillHeal, ChangeKind::Collect, static_cast<int>(Reward::Potion)},
        {kSkillSkillElixir, ChangeKind::Collect, static_cast<int>(Reward::Experience)},
        {kSkillTreasure, ChangeKind::Collect, static_cast<int>(Reward::Coin)},
        {kSkillRepair, ChangeKind::Collect, static_cast<int>(Reward::Shield)},
        {kSkillCharge, ChangeKind::Collect, static_cast<int>(Reward::OwnKind)},
        {kSkillGoldenTouch, ChangeKind::SetKind, Coin},
        {kSkillScavenge, ChangeKind::SetKind, Shield},
        {kSkillDisarm, ChangeKind::SetKind, Sword},
        {kSkillDazzle, ChangeKind::SetKind, Sword},
        {kSkillMasochism, ChangeKind::SetKind, Skull},
        {kSkillExplosiveArmour, ChangeKind::DamageEnemy, 6}, // 2 x armour 3
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kind);
        const SkillOutcome o = castEffect(context(k.kind, kMixed));
        const auto v = changesOf(o, k.change);
        ASSERT_FALSE(v.empty());
        for (const Change& c : v)
            EXPECT_EQ(c.value, k.value);
    }
    const auto damage =
        changesOf(castEffect(context(kSkillExplosiveArmour, kMixed)), ChangeKind::DamageEnemy);
    // extra is 0 on the damage, so Explosive Armour's hit is apart from the player's attack.
    EXPECT_EQ(damage[0].extra, 0) << "not the player's attack";
    EXPECT_GE(indexOf(castEffect(context(kSkillMasochism, kMixed)), ChangeKind::MasochismTurn), 0);
}

// Shatter lowers each stat separately and only while it is above its floor. (4,0) at defence 0
// still loses attack, and (0,3) at attack 1 still loses defence, so each is missing from exactly
// one of the two lists.
TEST_F(SkillEffects, ShatterChangesOnlyWhatIsAboveTheFloor) {
    SkillContext ctx = context(kSkillShatter, kMixed);
    ctx.board.at(Cell{4, 0}).defence = 0; // attack 2 still drops
    ctx.board.at(Cell{0, 3}).attack = 1;  // defence 1 still drops
    const SkillOutcome o = castEffect(ctx);
    EXPECT_EQ(cells(o, ChangeKind::SetDefence), "0,3 1,1 2,4 3,2 4,5 5,3");
    EXPECT_EQ(cells(o, ChangeKind::SetAttack), "1,1 2,4 3,2 4,0 4,5 5,3");
}

// ---- picks on stream 5 ----

TEST_F(SkillEffects, RandomPicksTakeTheDrawnCellInColumnMajorOrder) {
    // The Bosses sit at (5,0), (1,2) and (1,4), which in column-major order are (1,2), (1,4),
    // (5,0); that is the candidate list for Exorcise and Banish.
    const char* const specials[6] = {"pcshkB", "hkpcsc", "sBhkcp", "kcsphk", "pBkcph", "chpsks"};
    const char* const swords[6] = {"pcshkp", "hkpcrc", "sphkcp", "kcsphk", "pgkcph", "chpsks"};
    struct Case {
        const char* what;
        int kind;
        const char* const* rows;
        ChangeKind change;
        std::vector<Cell> candidates; // column-major
    };
    const Case cases[] = {
        {"Exorcise", kSkillExorcise, specials, ChangeKind::MakeNormal, {{1, 2}, {1, 4}, {5, 0}}},
        {"Banish", kSkillBanish, specials, ChangeKind::Collect, {{1, 2}, {1, 4}, {5, 0}}},
        {"Big Game Hunter",
         kSkillBigGameHunter,
         specials,
         ChangeKind::MakeSpecial,
         {{0, 3}, {1, 1}, {2, 4}, {3, 2}, {4, 0}, {4, 5}, {5, 3}}},
        {"Magic Sword",
         kSkillMagicSword,
         swords,
         ChangeKind::MakeMagicSword,
         {{0, 2}, {2, 0}, {2, 3}, {3, 5}, {5, 5}}},
    };
    for (const Case& k : cases) {
        // Thirty-nine seeds, so the drawn index covers every candidate and the check is not one
        // lucky seed.
        for (uint32_t seed = 1; seed < 40; ++seed) {
            SCOPED_TRACE(std::string(k.what) + " seed " + std::to_string(seed));
            RandomStreams::seedWith(seed);
            // peekInt gives the index that the cast's first draw on stream 5 should produce under
            // this seed; the candidate at that position in column-major order must be the single
            // cell changed.
            const int n = peekInt(0, static_cast<int>(k.candidates.size()) - 1, kCombat);
            const SkillOutcome o = castEffect(context(k.kind, k.rows));
            const auto v = changesOf(o, k.change);
            ASSERT_EQ(v.size(), 1u);
            EXPECT_EQ(cellName(v[0].at), cellName(k.candidates[n]));
        }
    }
    // A banished special is collected with Reward::None, so it gives nothing; the fixture seed is
    // used here.
    const SkillOutcome banish = castEffect(context(kSkillBanish, specials));
    EXPECT_EQ(changesOf(banish, ChangeKind::Collect)[0].value, static_cast<int>(Reward::None));
}

TEST_F(SkillEffects, RowAndBlockSkillsDrawTheirPlaceFirst) {
    // The Boss at (1,2) is skipped by every shape below, and the acid potions at (1,4) and (2,4)
    // are the cells that Slash collects with Reward::None.
    const char* const rows[6] = {"pcshkp", "hkpcsc", "sBhkcp", "kcsphk", "paacph", "chpsks"};
    for (uint32_t seed = 1; seed < 30; ++seed) {
        SCOPED_TRACE(seed);
        // The stream is reseeded before each of the three casts, so each cast's first draw is the
        // one peeked or drawn just before it.
        RandomStreams::seedWith(seed);
        const int row = peekInt(0, 5, kCombat);
        SkillOutcome o = castEffect(context(kSkillSlash, rows));
        std::string expected;
        for (int c = 0; c < 6; ++c)
            if (!(row == 2 && c == 1))
                expected += (expected.empty() ? "" : " ") + std::to_string(c) + "," + std::to_string(row);
        EXPECT_EQ(cells(o, ChangeKind::Collect), expected);
        for (const Change& c : changesOf(o, ChangeKind::Collect)) {
            const bool acid = c.at.row == 4 && (c.at.column == 1 || c.at.column == 2);
            EXPECT_EQ(c.value, static_cast<int>(acid ? Reward::None : Reward::OwnKind)) << cellName(c.at);
        }

        RandomStreams::seedWith(seed);
        const int column = peekInt(0, 5, kCombat);
        o = castEffect(context(kSkillHack, rows));
        expected.clear();
        for (int r = 0; r < 6; ++r)
            if (!(column == 1 && r == 2))
                expected += (expected.empty() ? "" : " ") + std::to_string(column) + "," + std::to_string(r);
        EXPECT_EQ(cells(o, ChangeKind::SetKind), expected);

        // Fireball: the centre row first, then the centre column.
        RandomStreams::seedWith(seed);
        // Fireball draws its centre from 1..4, row first then column, so the 3x3 block never
        // leaves the board. For example, centre row 1 and column 1 give columns 0..2 and rows
        // 0..2, which is nine cells less the Boss at (1,2), so eight collects in column-major
        // order.
        const int centreRow = RandomStreams::randomInt(1, 4, kCombat);
        const int centreColumn = RandomStreams::randomInt(1, 4, kCombat);
        RandomStreams::seedWith(seed);
        o = castEffect(context(kSkillFireball, rows));
        expected.clear();
        for (int c = centreColumn - 1; c <= centreColumn + 1; ++c)
            for (int r = centreRow - 1; r <= centreRow + 1; ++r)
                if (!(c == 1 && r == 2))
                    expected += (expected.empty() ? "" : " ") + std::to_string(c) + "," + std::to_string(r);
        EXPECT_EQ(cells(o, ChangeKind::Collect), expected);
    }
}

TEST_F(SkillEffects, SlashOfSixNormalEnemiesReportsItsEvent) {
    // Every row holds six normal skulls except row 5, whose last cell is a Boss, so Slasher must
    // fire for rows 0..4 and never for row 5.
    const char* const rows[6] = {"kkkkkk", "kkkkkk", "kkkkkk", "kkkkkk", "kkkkkk", "kkkkkB"};
    for (uint32_t seed = 1; seed < 20; ++seed) {
        RandomStreams::seedWith(seed);
        const int row = peekInt(0, 5, kCombat);
        const SkillOutcome o = castEffect(context(kSkillSlash, rows));
        EXPECT_EQ(hasEvent(o, AchievementId::Slasher), row != 5) << "row " << row;
    }
}

TEST_F(SkillEffects, EarthquakeSwapsEachCellWithADrawnCellColumnFirst) {
    // Replays the draws Earthquake should make: one pair per cell, column then row, 36 pairs in
    // all on stream 5.
    RandomStreams::seedWith(99u);
    std::vector<Cell> drawn;
    for (int i = 0; i < 36; ++i) {
        const int column = RandomStreams::randomInt(0, 5, kCombat);
        const int row = RandomStreams::randomInt(0, 5, kCombat);
        drawn.push_back(Cell{column, row});
    }
    RandomStreams::seedWith(99u);
    const SkillOutcome o = castEffect(context(kSkillEarthquake, kMixed));
    const auto swaps = changesOf(o, ChangeKind::Swap);
    size_t s = 0;
    for (int i = 0; i < 36; ++i) {
        // Cells are visited column-major: i = 7 is column 1, row 1.
        const Cell from{i / 6, i % 6};
        if (drawn[i] == from)
            continue; // a cell drawn onto itself stays
        ASSERT_LT(s, swaps.size());
        EXPECT_EQ(cellName(swaps[s].at), cellName(from));
        EXPECT_EQ(cellName(swaps[s].to), cellName(drawn[i]));
        ++s;
    }
    // No extra swaps beyond the ones predicted.
    EXPECT_EQ(s, swaps.size());
}

TEST_F(SkillEffects, HasteSkipsSpecialsForTenTriesThenGivesUp) {
    const char* const allSpecial[6] = {"BBBBBB", "BBBBBB", "BBBBBB", "BBBBBB", "BBBBBB", "BBBBBB"};
    // With every cell special, all kHasteTries draws miss, so no chain is made and the cast
    // reports no effect.
    SkillOutcome o = castEffect(context(kSkillHaste, allSpecial));
    EXPECT_EQ(cells(o, ChangeKind::MakeChain), "");
    EXPECT_FALSE(o.effect);

    // One plain cell among specials: the chain lands there exactly when a try hits it.
    const char* const oneFree[6] = {"BBBBBB", "BBBBBB", "BBBpBB", "BBBBBB", "BBBBBB", "BBBBBB"};
    int made = 0;
    for (uint32_t seed = 1; seed < 200; ++seed) {
        RandomStreams::seedWith(seed);
        bool hit = false;
        // Each try draws a column then a row, and the tries stop at the first hit, so a seed that
        // hits early leaves the rest of the tries undrawn.
        for (int i = 0; i < kHasteTries && !hit; ++i) {
            const int column = RandomStreams::randomInt(0, 5, kCombat);
            const int row = RandomStreams::randomInt(0, 5, kCombat);
            hit = column == 3 && row == 2;
        }
        RandomStreams::seedWith(seed);
        o = castEffect(context(kSkillHaste, oneFree));
        EXPECT_EQ(cells(o, ChangeKind::MakeChain), hit ? "3,2" : "") << "seed " << seed;
        made += hit ? 1 : 0;
    }
    // At least one of the 199 seeds must hit, so the check above is not met only by empty results.
    EXPECT_GT(made, 0);
}

// ---- the frame of a collecting skill ----

TEST_F(SkillEffects, CollectingSkillsResetCountsRefillAndClearNewTiles) {
    struct Case {
        int kind;
        bool rearm;
    };
    const Case cases[] = {
        {kSkillHeal, true},        {kSkillRepair, true},
        {kSkillSkillElixir, true}, {kSkillTreasure, true},
        {kSkillSlash, true},       {kSkillFireball, true},
        {kSkillWish, true},        {kSkillCharge, true},
        {kSkillGreed, true},       {kSkillShock, true},
        {kSkillAwe, true},         {kSkillBanish, false},
        {kSkillTeleport, false},   {kSkillExplosiveArmour, false},
    };
    const char* const rows[6] = {"pcshkp", "hkpcsc", "sphkcp", "kcsphk", "pskcph", "chpskB"};
    for (const Case& k : cases) {
        for (bool committed : {false, true}) {
            SCOPED_TRACE(std::to_string(k.kind) + (committed ? " after the move" : " before the move"));
            SkillContext ctx = context(k.kind, rows);
            ctx.moveCommitted = committed;
            const SkillOutcome o = castEffect(ctx);
            const int reset = indexOf(o, ChangeKind::ResetCollected);
            const int collect = indexOf(o, ChangeKind::Collect);
            const int damage = indexOf(o, ChangeKind::DamageEnemy);
            // Either index may be -1 because the kind is absent, so the earlier of the two that
            // exist is used; Explosive Armour only damages and never collects.
            const int firstHit = collect < 0 ? damage : (damage < 0 ? collect : std::min(collect, damage));
            ASSERT_GE(reset, 0);
            ASSERT_GE(firstHit, 0);
            // The reset comes before any hit, so a hit is never counted and then wiped.
            EXPECT_LT(reset, firstHit);
            EXPECT_EQ(indexOf(o, ChangeKind::RearmExplosion) >= 0, k.rearm);
            const int refill = indexOf(o, ChangeKind::Refill);
            ASSERT_GE(refill, 0);
            // After the refill nothing more may be collected, so new tiles are not taken by the
            // same cast.
            for (int i = refill + 1; i < o.count; ++i)
                EXPECT_NE(static_cast<int>(o.changes[i].kind), static_cast<int>(ChangeKind::Collect));
            const bool clears = k.kind == kSkillTeleport || !committed;
            // indexOf gives -1 when there is no ClearNew, so the comparison is false then and
            // expects that to happen exactly when clears is false.
            EXPECT_EQ(indexOf(o, ChangeKind::ClearNew) > refill, clears);
        }
    }
    // Teleport removes the specials too, without reward, and its refill has no skulls.
    const SkillOutcome t = castEffect(context(kSkillTeleport, rows));
    // All 36 cells, including the Boss at (5,5), count as collects.
    EXPECT_EQ(changesOf(t, ChangeKind::Collect).size(), 36u);
    EXPECT_LT(indexOf(t, ChangeKind::NoSkulls), indexOf(t, ChangeKind::Refill));
    EXPECT_TRUE(hasEvent(t, AchievementId::BraveSirRobin));
    // kMixed has no special, and without one Teleport does not earn BraveSirRobin.
    EXPECT_FALSE(hasEvent(castEffect(context(kSkillTeleport, kMixed)), AchievementId::BraveSirRobin));
}

// ---- marks ----

TEST_F(SkillEffects, HackAndSlashTogetherCollectAllWithoutARowDraw) {
    // The Boss at (3,2) is the only cell that the combined cast leaves standing.
    const char* const rows[6] = {"pcshkp", "hkpcsc", "sphBcp", "kcsphk", "pskcph", "chpsks"};
    for (int first : {kSkillHack, kSkillSlash}) {
        const int second = first == kSkillHack ? kSkillSlash : kSkillHack;
        SCOPED_TRACE(first == kSkillHack ? "Hack then Slash" : "Slash then Hack");
        SkillContext ctx = context(first, rows);
        const SkillOutcome o1 = castEffect(ctx);
        TurnMarks marks;
        // Marks come only from the cast's changes, through applyMark, as they would during a game.
        for (int i = 0; i < o1.count; ++i)
            applyMark(marks, o1.changes[i]);
        EXPECT_TRUE(marks.on[first == kSkillHack ? kMarkHack : kMarkSlash]);

        SkillContext ctx2 = context(second, rows);
        ctx2.marks = marks;
        // With the partner's mark set, the second cast draws no row or column from stream 5.
        const uint32_t before = RandomStreams::getState(kCombat);
        const SkillOutcome o2 = castEffect(ctx2);
        EXPECT_EQ(RandomStreams::getState(kCombat), before);
        EXPECT_EQ(changesOf(o2, ChangeKind::Collect).size(), 35u) << "all but the Boss";
        EXPECT_EQ(cells(o2, ChangeKind::Collect).find("3,2"), std::string::npos);
        // The combined cast collects like a Wish but removes no skill slot and does not count
        // towards WishUponAStar.
        EXPECT_EQ(indexOf(o2, ChangeKind::RemoveSkill), -1);
        EXPECT_FALSE(hasEvent(o2, AchievementId::WishUponAStar));
        // CollectAllOn comes before the first collect and CollectAllOff after the refill,
        // bracketing the whole collect-and-refill.
        EXPECT_LT(indexOf(o2, ChangeKind::CollectAllOn), indexOf(o2, ChangeKind::Collect));
        EXPECT_GT(indexOf(o2, ChangeKind::CollectAllOff), indexOf(o2, ChangeKind::Refill));
        for (int i = 0; i < o2.count; ++i)
            applyMark(marks, o2.changes[i]);
        // Both pending marks are used up, and the combination records a Wish cast and a Slash cast
        // towards the set that ShockAndAwe tracks.
        EXPECT_FALSE(marks.on[kMarkHack]);
        EXPECT_FALSE(marks.on[kMarkSlash]);
        EXPECT_TRUE(marks.on[kMarkWishCast]);
        EXPECT_TRUE(marks.on[kMarkSlashCast]);
    }
}

// ShockAndAwe is reported when a cast sets the last missing one of the four cast marks; a cast
// that completes nothing new, or that leaves one of the others missing, reports nothing.
TEST_F(SkillEffects, TheFourthOfSlashFireballChargeWishReportsOnce) {
    const int four[] = {kSkillSlash, kSkillFireball, kSkillCharge, kSkillWish};
    const int markOf[] = {kMarkSlashCast, kMarkFireballCast, kMarkChargeCast, kMarkWishCast};
    for (int last = 0; last < 4; ++last) {
        SCOPED_TRACE(last);
        SkillContext ctx = context(four[last], kMixed);
        for (int i = 0; i < 4; ++i)
            ctx.marks.on[markOf[i]] = i != last;
        EXPECT_TRUE(hasEvent(castEffect(ctx), AchievementId::ShockAndAwe));
        ctx.marks.on[markOf[last]] = true; // cast again: nothing new completed
        EXPECT_FALSE(hasEvent(castEffect(ctx), AchievementId::ShockAndAwe));
        // One other mark is cleared and the cast skill's mark is unset again, so the set stays one
        // short after the cast.
        ctx.marks.on[markOf[(last + 1) % 4]] = false; // one of the others missing
        ctx.marks.on[markOf[last]] = false;
        EXPECT_FALSE(hasEvent(castEffect(ctx), AchievementId::ShockAndAwe));
    }
}

TEST_F(SkillEffects, ShockWithAweMakesAChainOnTheRefilledBoard) {
    for (int kind : {kSkillShock, kSkillAwe}) {
        SCOPED_TRACE(kind);
        SkillContext ctx = context(kind, kMixed);
        // Without the partner's mark there is no second pass.
        EXPECT_EQ(castEffect(ctx).nextPass, 0);
        ctx.marks.on[kind == kSkillShock ? kMarkAwe : kMarkShock] = true;
        const SkillOutcome o = castEffect(ctx);
        EXPECT_EQ(cells(o, ChangeKind::MakeChain), "") << "the chain comes after the refill";
        ASSERT_GT(o.nextPass, 0);
        ctx.pass = o.nextPass;
        // Replays the second pass's draws, column then row from stream 5, which pick where the
        // chain goes on the refilled board.
        RandomStreams::seedWith(7u);
        const int column = RandomStreams::randomInt(0, 5, kCombat);
        const int row = RandomStreams::randomInt(0, 5, kCombat);
        RandomStreams::seedWith(7u);
        const SkillOutcome chain = castEffect(ctx);
        EXPECT_EQ(cells(chain, ChangeKind::MakeChain), std::to_string(column) + "," + std::to_string(row));
        EXPECT_EQ(indexOf(chain, ChangeKind::SetMark), -1) << "the second pass sets no mark again";
    }
}

TEST_F(SkillEffects, BigGameHunterMovesAFleeingMonsterDownInItsSecondPass) {
    const char* const rows[6] = {"pcshkp", "hkpcsc", "sphkcp", "kcsphk", "pskcph", "chpsks"};
    SkillContext ctx = context(kSkillBigGameHunter, rows);
    const SkillOutcome o = castEffect(ctx);
    ASSERT_EQ(o.nextPass, 1);
    struct Case {
        Cell made;
        int special;
        const char* swap;
    };
    const Case cases[] = {
        {{3, 2}, SpecialFleeing, "3,2"}, {{3, 5}, SpecialFleeing, ""}, {{3, 2}, SpecialBoss, ""}};
    for (const Case& k : cases) {
        SkillContext next = context(kSkillBigGameHunter, rows);
        // A fresh board with the special that the first pass would have made placed at passCell,
        // as the second pass expects to find it.
        place(next.board.facts, k.made, k.special);
        next.pass = o.nextPass;
        next.passCell = k.made;
        const SkillOutcome p = castEffect(next);
        EXPECT_EQ(cells(p, ChangeKind::Swap), k.swap);
        for (const Change& c : changesOf(p, ChangeKind::Swap))
            EXPECT_EQ(cellName(c.to), cellName(Cell{k.made.column, 5}));
    }
}

// ---- Wish ----

TEST_F(SkillEffects, WishCollectsAllButSpecialsAndLeavesItsSlot) {
    // Rows 0..2 hold 18 skulls and row 3 two more, which makes 20 normal enemies, plus a Boss at
    // (2,3) that Wish leaves, so 35 collects.
    const char* const rows[6] = {"kkkkkk", "kkkkkk", "kkkkkk", "kkBppp", "pppppp", "pppppp"};
    SkillContext ctx = context(kSkillWish, rows);
    SkillOutcome o = castEffect(ctx);
    EXPECT_EQ(changesOf(o, ChangeKind::Collect).size(), 35u);
    EXPECT_TRUE(hasEvent(o, AchievementId::WishUponAStar)) << "20 normal enemies";
    // The slot is removed only after the refill.
    EXPECT_GT(indexOf(o, ChangeKind::RemoveSkill), indexOf(o, ChangeKind::Refill));
    // Turning one skull into a Boss leaves 19 normal enemies, so the achievement needs at least
    // 20.
    ctx.board.at(Cell{0, 0}).special = SpecialBoss; // 19 normal enemies
    EXPECT_FALSE(hasEvent(castEffect(ctx), AchievementId::WishUponAStar));
    ctx.state.fromScroll = true;
    EXPECT_EQ(indexOf(castEffect(ctx), ChangeKind::RemoveSkill), -1) << "a scroll holds no slot";

    // The slots after the Wish move up one place.
    struct Case {
        int slots[4];
        int count, wishSlot;
        int after[4];
        int countAfter;
    };
    const Case cases[] = {
        {{kSkillWish, kSkillHeal, kSkillRune, -1}, 3, 0, {kSkillHeal, kSkillRune, kSkillWish, -1}, 2},
        {{kSkillHeal, kSkillWish, kSkillRune, kSkillHack},
         4,
         1,
         {kSkillHeal, kSkillRune, kSkillHack, kSkillWish},
         3},
        {{kSkillHeal, kSkillRune, kSkillWish, -1}, 3, 2, {kSkillHeal, kSkillRune, kSkillWish, -1}, 2},
        {{kSkillHeal, -1, -1, -1}, 1, 3, {kSkillHeal, -1, -1, -1}, 1},
    };
    for (const Case& k : cases) {
        int slots[4];
        // The case table is const, so removeSlot works on a copy.
        std::memcpy(slots, k.slots, sizeof slots);
        // removeSlot moves every later slot up one place, puts the removed id just past the new
        // count and returns the count less one. A slot that is already last, such as index 2 of 3,
        // leaves the array as it was. A slot at or beyond the count, such as 3 of 1, changes
        // nothing and keeps the count.
        EXPECT_EQ(removeSlot(slots, k.count, k.wishSlot), k.countAfter);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(slots[i], k.after[i]) << "slot " << i;
    }
}

// ---- flags ----

TEST_F(SkillEffects, FlagsCastAfterTheReleaseCoverTheNextTurn) {
    struct Case {
        int kind;
        SkillFlag flag;
        SoundId sound;
    };
    const Case cases[] = {
        {kSkillSteal, SkillFlag::Steal, kSoundAbility},
        {kSkillCounterattack, SkillFlag::Counterattack, kSoundAbility},
        {kSkillBoostDamage, SkillFlag::BoostDamage, kSoundBoost},
        {kSkillBoostGold, SkillFlag::BoostGold, kSoundBoost},
        {kSkillBoostHealth, SkillFlag::BoostHealth, kSoundBoost},
        {kSkillBoostArmour, SkillFlag::BoostArmour, kSoundBoost},
        {kSkillTrap, SkillFlag::Trap, kSoundAttackHit},
        {kSkillTreasureChamber, SkillFlag::TreasureChamber, kSoundDoorCreak},
        {kSkillBerserk, SkillFlag::Berserk, kSoundSkull},
        {kSkillRune, SkillFlag::Rune, kSoundAbility},
        {kSkillLastStand, SkillFlag::LastStand, kSoundAbility},
    };
    for (const Case& k : cases) {
        for (bool committed : {false, true}) {
            SCOPED_TRACE(std::to_string(k.kind) + (committed ? " after the release" : " before"));
            SkillContext ctx = context(k.kind, kMixed);
            ctx.moveCommitted = committed;
            const SkillOutcome o = castEffect(ctx);
            const auto set = changesOf(o, ChangeKind::SetFlag);
            ASSERT_EQ(set.size(), 1u);
            EXPECT_EQ(set[0].value, static_cast<int>(k.flag));
            // Only a flag set after the move carries over to the next turn, and Counterattack
            // never carries.
            const bool carries = committed && k.flag != SkillFlag::Counterattack;
            EXPECT_EQ(set[0].extra, carries ? 1 : 0);
            EXPECT_GE(indexOf(o, ChangeKind::UsedThisTurn), 0);
            EXPECT_GE(indexOf(o, ChangeKind::Sound, k.sound), 0);

            SkillFlags f;
            // SkillFlags applies the same carry rule itself, including for Counterattack, so the
            // runtime state matches the extra field above.
            f.set(k.flag, committed);
            EXPECT_TRUE(f.active[k.flag]);
            f.endTurn();
            EXPECT_EQ(f.active[k.flag], carries) << "the next turn";
            f.endTurn();
            EXPECT_FALSE(f.active[k.flag]) << "the turn after";
        }
    }
}

TEST_F(SkillEffects, FlagsMoveOnAtTheirStepOfTheEndOfTurn) {
    struct Case {
        SkillFlag flag;
        FlagStep step;
    };
    const Case cases[] = {
        {SkillFlag::Steal, FlagStep::AfterCharge},
        {SkillFlag::Counterattack, FlagStep::AfterCharge},
        {SkillFlag::BoostDamage, FlagStep::AfterCharge},
        {SkillFlag::BoostGold, FlagStep::AfterCharge},
        {SkillFlag::BoostHealth, FlagStep::AfterCharge},
        {SkillFlag::BoostArmour, FlagStep::AfterCharge},
        {SkillFlag::Berserk, FlagStep::AfterCharge},
        {SkillFlag::Rune, FlagStep::AfterCharge},
        {SkillFlag::LastStand, FlagStep::LastStand},
        {SkillFlag::Trap, FlagStep::AfterRefill},
        {SkillFlag::TreasureChamber, FlagStep::AfterRefill},
    };
    // End-of-turn steps in the order they run; the comparison below uses their enum values, so
    // those values must rise in this order.
    const FlagStep order[] = {FlagStep::AfterCharge, FlagStep::LastStand, FlagStep::AfterRefill};
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.flag));
        SkillFlags f;
        // Set before the move it lasts this turn only, so it is switched off at its own step and
        // at every step after it.
        f.set(k.flag, false); // before the move: this turn only
        EXPECT_EQ(SkillFlags::stepOf(k.flag), k.step);
        for (FlagStep step : order) {
            f.shift(step);
            const bool passed = static_cast<int>(step) >= static_cast<int>(k.step);
            EXPECT_EQ(f.active[k.flag], !passed) << "after step " << static_cast<int>(step);
        }
    }
    // Last Stand of the turn before still saves from a thrown enemy arriving now.
    SkillFlags f;
    f.set(SkillFlag::LastStand, false);
    // Last Stand set this turn saves from anything; after one endTurn it saves only from a thrown
    // enemy, and after a second it saves from nothing.
    EXPECT_TRUE(f.lastStandSaves(false));
    f.endTurn();
    EXPECT_FALSE(f.lastStandSaves(false));
    EXPECT_TRUE(f.lastStandSaves(true));
    f.endTurn();
    EXPECT_FALSE(f.lastStandSaves(true));
}

// ---- charge ----

TEST_F(SkillEffects, ChargeTicksUnlessAMageLives) {
    struct Case {
        int charge, cooldown;
        bool mage;
        int after;
        bool ready;
    };
    // charge rises by one per tick up to cooldown: 3 of 10 gives 4, and 9 of 10 gives 10 and
    // becomes ready. Already full does not become ready again, a living Mage stops the tick, and
    // -1/-1 and 0/0 stay as they are and never report ready.
    const Case cases[] = {
        {3, 10, false, 4, false}, {9, 10, false, 10, true},   {10, 10, false, 10, false},
        {9, 10, true, 9, false},  {-1, -1, false, -1, false}, {0, 0, false, 0, false},
    };
    for (const Case& k : cases) {
        const ChargeStep s = chargeTick(k.charge, k.cooldown, k.mage);
        EXPECT_EQ(s.charge, k.after) << k.charge << "/" << k.cooldown;
        EXPECT_EQ(s.becameReady, k.ready) << k.charge << "/" << k.cooldown;
    }
    // A cast empties the charge, except for a single-use skill.
    EXPECT_EQ(chargeAfterCast(14, 14), 0);
    EXPECT_EQ(chargeAfterCast(-1, -1), -1) << "a single-use skill stays ready";
    const char* const mage[6] = {"pcshkp", "hkpcsc", "sphkcp", "kcsMhk", "pskcph", "chpsks"};
    EXPECT_TRUE(mageOnBoard(skillBoard(mage)));
    EXPECT_FALSE(mageOnBoard(skillBoard(kMixed)));
    SkillBoard collected = skillBoard(mage);
    // A collected Mage no longer counts as being on the board.
    collected.at(Cell{3, 3}).collected = true;
    EXPECT_FALSE(mageOnBoard(collected));
}

TEST_F(SkillEffects, DragonkinBurnsADrawnNormalEnemy) {
    const char* const rows[6] = {"pcshkB", "hkpcsc", "sBhkcp", "kcsphk", "pBkcph", "chpsks"};
    // The normal skulls of this board in column-major order; the Bosses are left out.
    const Cell normals[] = {{0, 3}, {1, 1}, {2, 4}, {3, 2}, {4, 0}, {4, 5}, {5, 3}};
    for (uint32_t seed = 1; seed < 20; ++seed) {
        RandomStreams::seedWith(seed);
        // The index Dragonkin's draw should give under this seed, chosen among the seven normal
        // enemies.
        const int n = peekInt(0, 6, kCombat);
        const SkillOutcome o = dragonkinBonus(skillBoard(rows), 7);
        ASSERT_EQ(o.count, 1);
        EXPECT_EQ(static_cast<int>(o.changes[0].kind), static_cast<int>(ChangeKind::Ignite));
        EXPECT_EQ(cellName(o.changes[0].at), cellName(normals[n]));
        // The amount passed to dragonkinBonus is carried unchanged on the Ignite.
        EXPECT_EQ(o.changes[0].value, 7);
    }
    // With no normal enemies there is no target, and nothing is emitted.
    const char* const none[6] = {"pcshpB", "hppcsc", "sBhpcp", "pcsphp", "pBpcph", "chpsps"};
    EXPECT_EQ(dragonkinBonus(skillBoard(none), 7).count, 0);
}

// ---- every cast stays on the board ----

TEST_F(SkillEffects, EveryCastOnRandomBoardsStaysOnTheBoard) {
    // Three 'k's make skulls three times as likely as any other letter on the random boards.
    const char letters[] = "pamecchHsSrgkkkBFMx";
    // sizeof counts the terminating NUL, so one is taken off.
    const int kLetters = static_cast<int>(sizeof letters) - 1;
    RandomStreams::seedWith(2024u);
    for (int round = 0; round < 60; ++round) {
        char rowText[6][7] = {};
        const char* rows[6];
        for (int r = 0; r < 6; ++r) {
            for (int c = 0; c < 6; ++c)
                rowText[r][c] = letters[RandomStreams::randomInt(0, kLetters - 1, 0)];
            rows[r] = rowText[r];
        }
        for (int kind = 0; kind < kSkillCount; ++kind)
            for (int level = 1; level <= kMaxSkillLevel; ++level) {
                SkillContext ctx = context(kind, rows);
                ctx.level = level;
                ctx.armour = RandomStreams::randomInt(0, 5, 0);
                ctx.moveCommitted = RandomStreams::randomInt(0, 1, 0) == 1;
                for (bool& m : ctx.marks.on)
                    m = RandomStreams::randomInt(0, 3, 0) == 0;
                // Follows nextPass and passCell for up to three passes, so second passes such as
                // Big Game Hunter's and Shock with Awe's are covered too.
                for (int pass = 0; pass < 3; ++pass) {
                    const SkillOutcome o = castEffect(ctx);
                    // Strictly below the capacity, so a cast that fills the buffer to the last
                    // slot also fails.
                    ASSERT_LT(o.count, SkillOutcome::kMaxChanges) << "kind " << kind;
                    for (int i = 0; i < o.count; ++i) {
                        const Change& c = o.changes[i];
                        // Both cells are checked on every change, including those whose kind names
                        // no cell.
                        for (Cell at : {c.at, c.to}) {
                            ASSERT_TRUE(at.column >= 0 && at.column < 6 && at.row >= 0 && at.row < 6)
                                << "kind " << kind << " change " << i << " " << cellName(at);
                        }
                    }
                    if (o.nextPass == 0)
                        break;
                    ctx.pass = o.nextPass;
                    ctx.passCell = o.passCell;
                }
            }
    }
}

TEST_F(SkillEffects, UnknownIdsChangeNothing) {
    // One below the first id, the count itself, a stat choice and a far-off number.
    const int unknown[] = {-1, kSkillCount, kStatChoiceBase + 7, 1000};
    for (int kind : unknown) {
        const uint32_t before = RandomStreams::getState(kCombat);
        const SkillOutcome o = castEffect(context(kind, kMixed));
        EXPECT_EQ(o.count, 0) << kind;
        EXPECT_FALSE(o.effect) << kind;
        EXPECT_EQ(RandomStreams::getState(kCombat), before) << kind;
        EXPECT_FALSE(hasTarget(kind, skillBoard(kMixed), 3)) << kind;
    }
    TurnMarks marks;
    // Fields in order: kind, at, to, value, extra. A mark id one past the last, a negative one,
    // and a non-SetMark change carrying a valid mark id must all leave every mark off.
    applyMark(marks, Change{ChangeKind::SetMark, {}, {}, kMarkCount, 0});
    applyMark(marks, Change{ChangeKind::SetMark, {}, {}, -1, 0});
    applyMark(marks, Change{ChangeKind::Sound, {}, {}, kMarkHack, 0});
    for (bool m : marks.on)
        EXPECT_FALSE(m);
    SkillFlags flags;
    // A flag id equal to the count, 255, and None must set nothing in either this turn's or the
    // next turn's flags.
    flags.set(static_cast<SkillFlag>(SkillFlags::kCount), true);
    flags.set(static_cast<SkillFlag>(255), true);
    flags.set(SkillFlag::None, true);
    for (int i = 0; i < SkillFlags::kCount; ++i)
        EXPECT_FALSE(flags.active.flags[i] || flags.next.flags[i]) << i;
}
