// Pure rules of casting a skill: cast conditions, every skill's effect as a
// change list, the flag carry-over, the turn marks and charging.
#include "game/SkillEffects.h"

#include "game/RandomStreams.h"
#include "gfx/SoundIds.h"
#include "progression/Skill.h"

namespace skillrules {

namespace {

// The pure rules of skills, with no game state of their own. canCast refuses a cast for an unknown
// skill, one that is not charged, a busy board or a missing target. castEffect runs one pass of a
// skill on a Cast, which holds a private copy of the board and marks, and returns the effect as an
// ordered list of changes for the caller to apply. Pass 0 is the main effect; an outcome may name
// a follow-up pass (Big Game Hunter's flee, or Shock and Awe's chain), which the caller runs with
// the updated board. chargeTick, chargeAfterCast and applyMark keep charge and marks for the
// caller. All randomness comes from one stream, so the order of the draws fixes every result.
constexpr int kStreamCombat = 5; // combat rolls and skill effects
constexpr int kLastRow = kBoard - 1;
constexpr int kLastColumn = kBoard - 1;
constexpr int kTopHalfEnd = 2;      // Shock: rows 0..2
constexpr int kBottomHalfStart = 3; // Awe: rows 3..5
// Pass numbers for castEffect's ctx.pass, handed back through SkillOutcome::nextPass.
constexpr int kHunterPass = 1;      // Big Game Hunter looks at what its special became
constexpr int kHastePass = 2;       // Shock or Awe makes its chain tile on the refilled board

bool onBoard(Cell c) {
    return c.column >= 0 && c.column < kBoard && c.row >= 0 && c.row < kBoard;
}

// A collected cell is a hole until the refill. Every filter goes through this, so a cell collected
// earlier in the same cast is skipped by later steps.
bool present(const CellFacts& t) {
    return !t.collected;
}
bool normalEnemy(const CellFacts& t) {
    return present(t) && t.skull() && t.special == SpecialNone;
}
bool specialMonster(const CellFacts& t) {
    return present(t) && t.specialSkull();
}

// Cells in column-major order (column 0 top to bottom, then column 1 ...) or
// row by row (row 0 left to right, then row 1 ...).
struct CellList {
    // Room for every cell; each list builder visits a cell at most once, so add never drops one.
    Cell cells[kBoard * kBoard];
    int count = 0;

    void add(Cell c) {
        if (count < kBoard * kBoard)
            cells[count++] = c;
    }
    // One cell drawn uniformly as random int 0..count - 1 on the combat stream.
    bool pick(Cell& out) const {
        if (count == 0)
            return false;
        // The draw is clamped into 0..count - 1 before indexing, so the array is never indexed out
        // of bounds. With 4 cells, a draw of 0..3 picks directly.
        int i = RandomStreams::randomInt(0, count - 1, kStreamCombat);
        i = i < 0 ? 0 : (i >= count ? count - 1 : i);
        out = cells[i];
        return true;
    }
};

// The visiting order sets both the order of the outcome's changes and which cell a random index
// picks, so changing the order changes replayed results.
template <class Keep> CellList columnOrder(const SkillBoard& b, Keep keep) {
    CellList l;
    for (int c = 0; c < kBoard; ++c)
        for (int r = 0; r < kBoard; ++r)
            if (keep(b.at(Cell{c, r}), Cell{c, r}))
                l.add(Cell{c, r});
    return l;
}

template <class Keep> CellList rowOrder(const SkillBoard& b, Keep keep) {
    CellList l;
    for (int r = 0; r < kBoard; ++r)
        for (int c = 0; c < kBoard; ++c)
            if (keep(b.at(Cell{c, r}), Cell{c, r}))
                l.add(Cell{c, r});
    return l;
}

// Counts in row order; only the total is used, so the order does not matter here.
int countWhere(const SkillBoard& b, bool (*keep)(const CellFacts&)) {
    int n = 0;
    for (int r = 0; r < kBoard; ++r)
        for (int c = 0; c < kBoard; ++c)
            if (keep(b.at(Cell{c, r})))
                ++n;
    return n;
}

bool anyWhere(const SkillBoard& b, bool (*keep)(const CellFacts&)) {
    return countWhere(b, keep) > 0;
}

// Looks at the up to eight neighbours. Off-board ones are skipped, so a corner has three, and
// collected coins do not count.
bool coinNextTo(const SkillBoard& b, Cell at) {
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
            const Cell n{at.column + dc, at.row + dr};
            if ((dc == 0 && dr == 0) || !onBoard(n))
                continue;
            const CellFacts& t = b.at(n);
            if (present(t) && t.kind == Coin)
                return true;
        }
    return false;
}

// Builds an outcome while keeping a private copy of the board and the marks up
// to date, so that the steps of one cast see what the earlier steps changed.
class Cast {
  public:
    // ctx is held by reference and must outlive the Cast. The board and marks are held by value,
    // so the steps change only this copy and the caller's context stays untouched.
    explicit Cast(const SkillContext& c) : ctx(c), b(c.board), marks(c.marks) {}

    const SkillContext& ctx;
    SkillBoard b;
    TurnMarks marks;
    SkillOutcome out;

    // Appends to the outcome; the order of the calls is the order in which the caller applies the
    // changes.
    void change(ChangeKind kind, Cell at = {}, Cell to = {}, int value = 0, int extra = 0) {
        out.push(Change{kind, at, to, value, extra});
    }
    void sound(SoundId id) { change(ChangeKind::Sound, {}, {}, id); }
    void event(AchievementId id) { change(ChangeKind::Achievement, {}, {}, static_cast<int>(id)); }
    // Records that the cast did something visible to the board or player; every step that changes
    // a tile or sets a flag calls it.
    void touched() { out.effect = true; }

    // The start of every collecting skill; `rearm` for all but Banish,
    // Explosive Armour and Teleport.
    void beginCollecting(bool rearm) {
        change(ChangeKind::ResetCollected);
        if (rearm)
            change(ChangeKind::RearmExplosion);
    }
    // Marking the copy as collected is what lets present() exclude the cell from the rest of this
    // cast.
    void collect(Cell at, Reward reward) {
        b.at(at).collected = true;
        change(ChangeKind::Collect, at, {}, static_cast<int>(reward));
        touched();
    }
    // A collect of a tile as its own kind, an acid potion without reward.
    void collectOwn(Cell at) {
        const CellFacts& t = b.at(at);
        collect(at, t.kind == Potion && t.acidPotion ? Reward::None : Reward::OwnKind);
    }
    // Resets every fact of the cell and its magic-sword bit, so a converted tile carries nothing
    // over (frozen, special, variant) from what it was.
    void setKind(Cell at, int kind) {
        CellFacts& t = b.at(at);
        t = CellFacts{};
        t.kind = kind;
        b.magicSword[at.row][at.column] = false;
        change(ChangeKind::SetKind, at, {}, kind);
        touched();
    }
    // The refill that ends a collecting skill; the new-tile mark goes unless
    // the move was already released (or always, for Teleport).
    void endCollecting(bool alwaysClearNew = false) {
        change(ChangeKind::Refill);
        if (alwaysClearNew || !ctx.moveCommitted)
            change(ChangeKind::ClearNew);
    }
    // The change's extra value is 1 when the move is already committed, except for Counterattack,
    // which always gets 0. Every flag skill is also marked as used this turn.
    void flag(SkillFlag f) {
        change(ChangeKind::SetFlag, {}, {}, static_cast<int>(f),
               f != SkillFlag::Counterattack && ctx.moveCommitted ? 1 : 0);
        change(ChangeKind::UsedThisTurn);
        touched();
    }
    // Newly setting a mark from kMarkSlashCast through kMarkWishCast emits the Shock and Awe
    // achievement once every mark in that range is on. Re-setting a mark that is already on, or
    // setting one below kMarkSlashCast, never emits it.
    void setMark(SkillMark m) {
        const bool was = marks.on[m];
        marks.on[m] = true;
        change(ChangeKind::SetMark, {}, {}, m);
        if (was || m < kMarkSlashCast)
            return;
        for (int k = kMarkSlashCast; k <= kMarkWishCast; ++k)
            if (!marks.on[k])
                return;
        event(AchievementId::ShockAndAwe);
    }
    void clearMark(SkillMark m) {
        marks.on[m] = false;
        change(ChangeKind::ClearMark, {}, {}, m);
    }
    // Magic swords are kept in a separate grid, so their bit must be swapped along with the cell's
    // facts.
    void swap(Cell a, Cell c) {
        const CellFacts t = b.at(a);
        b.at(a) = b.at(c);
        b.at(c) = t;
        const bool m = b.magicSword[a.row][a.column];
        b.magicSword[a.row][a.column] = b.magicSword[c.row][c.column];
        b.magicSword[c.row][c.column] = m;
        change(ChangeKind::Swap, a, c);
        touched();
    }
};

// ---- shared pieces ----

// Collect every tile that passes `keep`, in column-major order, with `reward`.
template <class Keep> void collectAll(Cast& a, Reward reward, Keep keep) {
    // The whole list is built before the first collect, so collecting cannot change which cells
    // qualify.
    const CellList l =
        columnOrder(a.b, [&](const CellFacts& t, Cell at) { return present(t) && keep(t, at); });
    for (int i = 0; i < l.count; ++i)
        a.collect(l.cells[i], reward);
}

// A simple collecting skill: every tile that passes `keep`, then the refill.
template <class Keep> void collecting(Cast& a, SoundId s, Reward reward, Keep keep) {
    a.sound(s);
    a.beginCollecting(true);
    collectAll(a, reward, keep);
    a.endCollecting();
}

// Every tile except special monsters, as its own kind, under the collect-all
// mark that keeps Treasure Chamber away from the refill. Sets the Wish mark.
void wishCollectAll(Cast& a) {
    // The change order is reset, rearm, Wish mark, CollectAllOn, collects, refill, then
    // CollectAllOff. CollectAllOff comes after the refill so that the refill happens while the
    // collect-all mark is on.
    a.beginCollecting(true);
    a.setMark(kMarkWishCast);
    a.change(ChangeKind::CollectAllOn);
    const CellList l =
        columnOrder(a.b, [](const CellFacts& t, Cell) { return present(t) && !t.specialSkull(); });
    for (int i = 0; i < l.count; ++i)
        a.collect(l.cells[i], Reward::OwnKind);
    a.endCollecting();
    a.change(ChangeKind::CollectAllOff);
}

// Rewrites every tile that passes `keep`, row by row, as a fresh `kind`.
template <class Keep> void convertAll(Cast& a, int kind, Keep keep) {
    const CellList l = rowOrder(a.b, [&](const CellFacts& t, Cell at) { return present(t) && keep(t, at); });
    for (int i = 0; i < l.count; ++i)
        a.setKind(l.cells[i], kind);
}

// Up to ten tries of a random cell; the first that is not a special monster
// becomes a chain tile.
void hasteChain(Cast& a) {
    // Each try draws a column and then a row, up to twenty draws in all. If every try lands on a
    // hole or a special monster, no chain is made and the cast leaves no change.
    for (int i = 0; i < kHasteTries; ++i) {
        const int column = RandomStreams::randomInt(0, kLastColumn, kStreamCombat);
        const int row = RandomStreams::randomInt(0, kLastRow, kStreamCombat);
        const Cell at{column, row};
        // A hole left by a collect is no tile to turn into a chain.
        if (!onBoard(at) || !present(a.b.at(at)) || a.b.at(at).specialSkull())
            continue;
        CellFacts& t = a.b.at(at);
        t = CellFacts{};
        t.kind = SpecialTile;
        a.change(ChangeKind::MakeChain, at);
        a.touched();
        return;
    }
}

// ---- the skills ----

void freeze(Cast& a) {
    a.sound(kSoundFreeze);
    const CellList l = columnOrder(a.b, [](const CellFacts& t, Cell) { return present(t) && t.skull(); });
    // Every present skull, special monsters included, is frozen in column order.
    for (int i = 0; i < l.count; ++i) {
        a.b.at(l.cells[i]).frozen = true;
        a.change(ChangeKind::Freeze, l.cells[i]);
        a.touched();
    }
}

void shatter(Cast& a) {
    a.sound(kSoundShatter);
    const CellList l = columnOrder(a.b, [](const CellFacts& t, Cell) { return normalEnemy(t); });
    // Defence drops to 0 and attack to 1 only where they are higher. An enemy with attack 3 and
    // defence 0 gets only SetAttack plus the flash; one already at attack 1 and defence 0 gets no
    // change at all.
    for (int i = 0; i < l.count; ++i) {
        CellFacts& t = a.b.at(l.cells[i]);
        bool hit = false;
        if (t.defence > 0) {
            t.defence = 0;
            a.change(ChangeKind::SetDefence, l.cells[i], {}, 0);
            hit = true;
        }
        if (t.attack > 1) {
            t.attack = 1;
            a.change(ChangeKind::SetAttack, l.cells[i], {}, 1);
            hit = true;
        }
        if (hit) {
            a.change(ChangeKind::HitFlash, l.cells[i]);
            a.touched();
        }
    }
}

void teleport(Cast& a) {
    a.sound(kSoundTeleport);
    // Checked before the collect, because afterwards every cell is marked collected and no special
    // monster would be found.
    const bool special = anyWhere(a.b, specialMonster);
    a.beginCollecting(false);
    collectAll(a, Reward::None, [](const CellFacts&, Cell) { return true; });
    a.change(ChangeKind::NoSkulls);
    a.endCollecting(true);
    if (special)
        a.event(AchievementId::BraveSirRobin);
}

// Each potion or sword that passes `keep`, in column-major order, gets variant `kind`.
template <class Keep> void variantAll(Cast& a, SoundId s, ChangeKind kind, Keep keep) {
    a.sound(s);
    const CellList l =
        columnOrder(a.b, [&](const CellFacts& t, Cell at) { return present(t) && keep(t, at); });
    // The variant flag is also set on the copy, so later steps of this cast no longer see the tile
    // as a plain potion or plain sword.
    for (int i = 0; i < l.count; ++i) {
        CellFacts& t = a.b.at(l.cells[i]);
        if (kind == ChangeKind::MakeExplosive)
            t.explosivePotion = true;
        else if (kind == ChangeKind::MakeMana)
            t.manaPotion = true;
        else if (kind == ChangeKind::MakeArrow)
            t.arrow = true;
        a.change(kind, l.cells[i]);
        a.touched();
    }
}

// Clears the Hack and Slash marks, then collects everything as Wish does, which also sets the Wish
// mark.
void collectAllMark(Cast& a, SoundId s, SkillMark cleared1, SkillMark cleared2) {
    a.sound(s);
    a.clearMark(cleared1);
    a.clearMark(cleared2);
    wishCollectAll(a);
}

void slash(Cast& a) {
    // The Slash-cast mark is set first, before the Hack check, so it counts toward Shock and Awe
    // whichever path follows.
    a.setMark(kMarkSlashCast);
    if (a.marks.on[kMarkHack]) {
        collectAllMark(a, kSoundSlash, kMarkHack, kMarkSlash);
        return;
    }
    a.sound(kSoundSlash);
    a.setMark(kMarkSlash);
    // The normal enemies of the row are counted before anything is collected; Slasher needs every
    // cell of the row to hold one.
    const int row = RandomStreams::randomInt(0, kLastRow, kStreamCombat);
    int normal = 0;
    for (int c = 0; c < kBoard; ++c)
        if (normalEnemy(a.b.at(Cell{c, row})))
            ++normal;
    a.beginCollecting(true);
    for (int c = 0; c < kBoard; ++c) {
        const Cell at{c, row};
        if (present(a.b.at(at)) && !a.b.at(at).specialSkull())
            a.collectOwn(at);
    }
    a.endCollecting();
    if (normal == kBoard)
        a.event(AchievementId::Slasher);
}

// With the Slash mark on, Hack becomes the combined collect-all. Otherwise it sets the Hack mark
// and turns every present cell of a random column, except special monsters, into a sword.
void hack(Cast& a) {
    if (a.marks.on[kMarkSlash]) {
        collectAllMark(a, kSoundAttackHit, kMarkHack, kMarkSlash);
        return;
    }
    a.sound(kSoundAttackHit);
    a.setMark(kMarkHack);
    const int column = RandomStreams::randomInt(0, kLastColumn, kStreamCombat);
    for (int r = 0; r < kBoard; ++r) {
        const Cell at{column, r};
        if (present(a.b.at(at)) && !a.b.at(at).specialSkull())
            a.setKind(at, Sword);
    }
}

void wish(Cast& a) {
    a.sound(kSoundAbility);
    // Counted before the collect-all, which would otherwise have removed the enemies being
    // counted.
    if (countWhere(a.b, normalEnemy) >= kWishEnemies)
        a.event(AchievementId::WishUponAStar);
    wishCollectAll(a);
    // A cast from the held skill removes the skill; a cast from a scroll leaves it.
    if (!a.ctx.state.fromScroll) {
        a.change(ChangeKind::RemoveSkill);
        a.touched();
    }
}

void exorcise(Cast& a) {
    a.sound(kSoundAbility);
    Cell at;
    if (!columnOrder(a.b, [](const CellFacts& t, Cell) { return specialMonster(t); }).pick(at))
        return;
    // The countdown is cleared with the special, so no leftover countdown stays on what is now a
    // normal enemy.
    a.b.at(at).special = SpecialNone;
    a.b.at(at).countdown = 0;
    a.change(ChangeKind::MakeNormal, at);
    a.touched();
}

void banish(Cast& a) {
    a.sound(kSoundAttackMiss);
    Cell at;
    if (!columnOrder(a.b, [](const CellFacts& t, Cell) { return specialMonster(t); }).pick(at))
        return;
    // No explosion rearm for Banish; only the one special monster is collected, with no reward.
    a.beginCollecting(false);
    a.collect(at, Reward::None);
    a.endCollecting();
}

void bigGameHunter(Cast& a) {
    a.sound(kSoundSkull);
    Cell at;
    if (!columnOrder(a.b, [](const CellFacts& t, Cell) { return normalEnemy(t); }).pick(at))
        return;
    // The kind of special is rolled by the game. The outcome asks for pass 1 at the same cell so
    // the flee check can see the result.
    a.change(ChangeKind::MakeSpecial, at);
    a.touched();
    // The kind is rolled by the game; the next pass moves a Fleeing one down.
    a.out.nextPass = kHunterPass;
    a.out.passCell = at;
}

// Second pass: a Fleeing monster made outside the bottom row swaps with the
// bottom tile of its column.
void hunterFlees(Cast& a) {
    // passCell comes from the context of the follow-up pass; its board already carries the kind
    // the game rolled.
    const Cell at = a.ctx.passCell;
    if (!onBoard(at) || at.row == kLastRow)
        return;
    const CellFacts& t = a.b.at(at);
    if (present(t) && t.skull() && t.special == SpecialFleeing)
        a.swap(at, Cell{at.column, kLastRow});
}

void magicSword(Cast& a) {
    a.sound(kSoundAbility);
    Cell at;
    // The lambda captures the Cast so that it can ask the board's magic-sword grid, which
    // CellFacts does not hold.
    if (!columnOrder(a.b, [&a](const CellFacts& t, Cell c) {
             return present(t) && a.b.plainSword(c);
         }).pick(at))
        return;
    a.b.magicSword[at.row][at.column] = true;
    a.change(ChangeKind::MakeMagicSword, at);
    a.touched();
}

void earthquake(Cast& a) {
    a.sound(kSoundQuake);
    // For each of the cells in column order, the target is drawn as column then row, even when it
    // lands on the cell itself, which is then skipped. Later swaps see earlier ones, so a tile can
    // move more than once.
    for (int c = 0; c < kBoard; ++c)
        for (int r = 0; r < kBoard; ++r) {
            const int toColumn = RandomStreams::randomInt(0, kLastColumn, kStreamCombat);
            const int toRow = RandomStreams::randomInt(0, kLastRow, kStreamCombat);
            const Cell to{toColumn, toRow};
            if (onBoard(to) && !(to == Cell{c, r}))
                a.swap(Cell{c, r}, to);
        }
}

void explosiveArmour(Cast& a) {
    a.sound(kSoundExplosion);
    // Twice the player's armour goes to every present skull, special monsters included. With
    // armour 3, each skull gets a DamageEnemy of 6.
    const int damage = 2 * a.ctx.armour;
    a.beginCollecting(false);
    const CellList l = columnOrder(a.b, [](const CellFacts& t, Cell) { return present(t) && t.skull(); });
    for (int i = 0; i < l.count; ++i) {
        a.change(ChangeKind::DamageEnemy, l.cells[i], {}, damage, 0);
        a.touched();
    }
    a.endCollecting();
}

void fireball(Cast& a) {
    a.sound(kSoundExplosion);
    a.setMark(kMarkFireballCast);
    // Row is drawn before column, each from 1 to one below the last index, so the 3x3 square
    // around the centre always lies on the board. A centre at column 2, row 3 covers columns 1..3
    // and rows 2..4.
    const int row = RandomStreams::randomInt(1, kLastRow - 1, kStreamCombat);
    const int column = RandomStreams::randomInt(1, kLastColumn - 1, kStreamCombat);
    a.beginCollecting(true);
    for (int c = column - 1; c <= column + 1; ++c)
        for (int r = row - 1; r <= row + 1; ++r) {
            const Cell at{c, r};
            if (onBoard(at) && present(a.b.at(at)) && !a.b.at(at).specialSkull())
                a.collectOwn(at);
        }
    a.endCollecting();
}

void greed(Cast& a) {
    for (int i = 0; i < 3; ++i)
        a.sound(kSoundCoin);
    // Which enemies go is decided on the board before any of them is collected.
    const CellList l =
        columnOrder(a.b, [&a](const CellFacts& t, Cell at) { return normalEnemy(t) && coinNextTo(a.b, at); });
    // Collected with their own reward, in the column order of the list built above.
    a.beginCollecting(true);
    for (int i = 0; i < l.count; ++i)
        a.collect(l.cells[i], Reward::OwnKind);
    a.endCollecting();
}

void charge(Cast& a) {
    a.sound(kSoundAttackHit);
    a.setMark(kMarkChargeCast);
    a.beginCollecting(true);
    collectAll(a, Reward::OwnKind, [](const CellFacts& t, Cell at) {
        // A cell counts as edge when it is in the first or last row or column; special monsters
        // there stay.
        const bool edge = at.row == 0 || at.row == kLastRow || at.column == 0 || at.column == kLastColumn;
        return edge && !t.specialSkull();
    });
    a.endCollecting();
}

// Shock (top half, coins and shields) and Awe (bottom half, potions and shields).
void shockOrAwe(Cast& a, bool shock) {
    a.sound(kSoundExplosion);
    a.beginCollecting(true);
    collectAll(a, Reward::OwnKind, [shock](const CellFacts& t, Cell at) {
        if (shock)
            return at.row <= kTopHalfEnd && (t.kind == Coin || t.kind == Shield);
        return at.row >= kBottomHalfStart && (t.kind == Potion || t.kind == Shield);
    });
    a.endCollecting();
    // The mark is set after the refill change. If the other half's mark is already on, pass 2 is
    // requested to make the haste chain on the refilled board. Neither mark is cleared here.
    a.setMark(shock ? kMarkShock : kMarkAwe);
    if (a.marks.on[shock ? kMarkAwe : kMarkShock])
        a.out.nextPass = kHastePass;
}

void effect(Cast& a) {
    switch (a.ctx.kind) {
    case kSkillSteal:
        a.sound(kSoundAbility);
        a.flag(SkillFlag::Steal);
        break;
    case kSkillFreeze:
        freeze(a);
        break;
    case kSkillHeal:
        collecting(a, kSoundAbility, Reward::Potion,
                   [](const CellFacts& t, Cell) { return t.plainPotion(); });
        break;
    case kSkillRepair:
        collecting(a, kSoundAbility, Reward::Shield,
                   [](const CellFacts& t, Cell) { return t.kind == Shield; });
        break;
    case kSkillCounterattack:
        a.sound(kSoundAbility);
        a.flag(SkillFlag::Counterattack);
        break;
    case kSkillShatter:
        shatter(a);
        break;
    case kSkillGoldenTouch:
        a.sound(kSoundAbility);
        convertAll(a, Coin, [](const CellFacts& t, Cell) { return t.kind == Sword && !t.arrow; });
        break;
    case kSkillTeleport:
        teleport(a);
        break;
    case kSkillExplosivePotion:
        variantAll(a, kSoundExplosive, ChangeKind::MakeExplosive,
                   [](const CellFacts& t, Cell) { return t.plainPotion(); });
        break;
    case kSkillSkillElixir:
        collecting(a, kSoundAbility, Reward::Experience,
                   [](const CellFacts& t, Cell) { return t.plainPotion(); });
        break;
    case kSkillEnchant:
        a.sound(kSoundAbility);
        a.change(ChangeKind::OpenItemUpgrade);
        a.touched();
        break;
    case kSkillSlash:
        slash(a);
        break;
    case kSkillTreasure:
        collecting(a, kSoundAbility, Reward::Coin, [](const CellFacts& t, Cell) { return t.kind == Coin; });
        break;
    case kSkillScavenge:
        a.sound(kSoundAbility);
        convertAll(a, Shield, [](const CellFacts& t, Cell) { return t.kind == Sword && !t.arrow; });
        break;
    case kSkillDisarm:
        a.sound(kSoundAbility);
        convertAll(a, Sword, [](const CellFacts& t, Cell) { return normalEnemy(t); });
        break;
    case kSkillDazzle:
        a.sound(kSoundAbility);
        convertAll(a, Sword, [](const CellFacts& t, Cell) { return t.kind == Coin; });
        break;
    case kSkillBoostDamage:
        a.sound(kSoundBoost);
        a.flag(SkillFlag::BoostDamage);
        break;
    case kSkillBoostGold:
        a.sound(kSoundBoost);
        a.flag(SkillFlag::BoostGold);
        break;
    case kSkillBoostHealth:
        a.sound(kSoundBoost);
        a.flag(SkillFlag::BoostHealth);
        break;
    case kSkillBoostArmour:
        a.sound(kSoundBoost);
        a.flag(SkillFlag::BoostArmour);
        break;
    case kSkillExorcise:
        exorcise(a);
        break;
    case kSkillBanish:
        banish(a);
        break;
    case kSkillTrap:
        a.sound(kSoundAttackHit);
        a.flag(SkillFlag::Trap);
        break;
    case kSkillBigGameHunter:
        bigGameHunter(a);
        break;
    case kSkillTreasureChamber:
        a.sound(kSoundDoorCreak);
        a.flag(SkillFlag::TreasureChamber);
        break;
    case kSkillMagicSword:
        magicSword(a);
        break;
    case kSkillEarthquake:
        earthquake(a);
        break;
    case kSkillExplosiveArmour:
        explosiveArmour(a);
        break;
    case kSkillFireball:
        fireball(a);
        break;
    case kSkillManaPotion:
        variantAll(a, kSoundExplosive, ChangeKind::MakeMana,
                   [](const CellFacts& t, Cell) { return t.plainPotion(); });
        break;
    case kSkillHack:
        hack(a);
        break;
    case kSkillVolley:
        variantAll(a, kSoundAttackMiss, ChangeKind::MakeArrow,
                   [&a](const CellFacts&, Cell at) { return a.b.plainSword(at); });
        break;
    case kSkillMasochism:
        a.sound(kSoundSkull);
        convertAll(a, Skull, [](const CellFacts& t, Cell) { return t.kind == Coin; });
        a.change(ChangeKind::MasochismTurn);
        break;
    case kSkillWish:
        wish(a);
        break;
    case kSkillBerserk:
        a.sound(kSoundSkull);
        a.flag(SkillFlag::Berserk);
        break;
    case kSkillRune:
        a.sound(kSoundAbility);
        a.flag(SkillFlag::Rune);
        break;
    case kSkillGreed:
        greed(a);
        break;
    case kSkillLastStand:
        a.sound(kSoundAbility);
        a.flag(SkillFlag::LastStand);
        break;
    case kSkillCharge:
        charge(a);
        break;
    case kSkillHaste:
        a.sound(kSoundBoost);
        hasteChain(a);
        break;
    case kSkillShock:
        shockOrAwe(a, true);
        break;
    case kSkillAwe:
        shockOrAwe(a, false);
        break;
    // An unknown kind changes nothing, so the outcome stays empty and not marked as an effect.
    default:
        break;
    }
}

} // namespace

// A plain sword has neither the arrow variant nor the magic bit in the separate grid.
bool SkillBoard::plainSword(Cell c) const {
    const CellFacts& t = at(c);
    return t.kind == Sword && !t.arrow && !magicSword[c.row][c.column];
}

// Decides whether a cast would find anything to act on; only present cells count. Explosive Armour
// also needs armour above zero, and Greed needs both a normal enemy and a coin. Skills with no
// listed need return true for any known kind and false for an unknown one.
bool hasTarget(int kind, const SkillBoard& b, int armour) {
    auto plainPotion = [](const CellFacts& t) { return present(t) && t.plainPotion(); };
    auto skull = [](const CellFacts& t) { return present(t) && t.skull(); };
    auto kindOf = [&b](int k) {
        for (int r = 0; r < kBoard; ++r)
            for (int c = 0; c < kBoard; ++c)
                if (present(b.at(Cell{c, r})) && b.at(Cell{c, r}).kind == k)
                    return true;
        return false;
    };
    auto plainSword = [&b]() {
        for (int r = 0; r < kBoard; ++r)
            for (int c = 0; c < kBoard; ++c)
                if (present(b.at(Cell{c, r})) && b.plainSword(Cell{c, r}))
                    return true;
        return false;
    };
    switch (kind) {
    case kSkillSteal:
    case kSkillFreeze:
    case kSkillCounterattack:
    case kSkillBerserk:
        return anyWhere(b, skull);
    case kSkillHeal:
    case kSkillExplosivePotion:
    case kSkillSkillElixir:
    case kSkillManaPotion:
        return anyWhere(b, plainPotion);
    case kSkillRepair:
        return kindOf(Shield);
    case kSkillShatter:
    case kSkillDisarm:
    case kSkillBigGameHunter:
        return anyWhere(b, normalEnemy);
    case kSkillGoldenTouch:
    case kSkillScavenge:
        return kindOf(Sword);
    case kSkillExorcise:
    case kSkillBanish:
        return anyWhere(b, specialMonster);
    case kSkillMagicSword:
    case kSkillVolley:
        return plainSword();
    case kSkillExplosiveArmour:
        return anyWhere(b, skull) && armour > 0;
    case kSkillGreed:
        return anyWhere(b, normalEnemy) && kindOf(Coin);
    case kSkillTreasure:
    case kSkillDazzle:
    case kSkillMasochism:
        return kindOf(Coin);
    default:
        return kind >= 0 && kind < kSkillCount;
    }
}

// The checks run in a fixed order and the first refusal wins, so an unknown skill is never
// reported as not ready. A scroll skips the readiness check. A negative cooldown needs the charge
// to equal it exactly; otherwise the charge must reach the cooldown, so cooldown 4 with charge 3
// is refused as not ready.
CastCheck canCast(const SkillContext& ctx) {
    CastCheck check;
    const CastState& s = ctx.state;
    if (ctx.kind < 0 || ctx.kind >= kSkillCount)
        check.reason = CastRefusal::UnknownSkill;
    else if (!s.fromScroll && (s.cooldown < 0 ? s.charge != s.cooldown : s.charge < s.cooldown))
        check.reason = CastRefusal::NotReady;
    else if (s.tilesFalling || s.pathHeld || s.screenOpen || s.enemyAttack || s.gameOver)
        check.reason = CastRefusal::BoardBusy;
    else if (!hasTarget(ctx.kind, ctx.board, ctx.armour))
        check.reason = CastRefusal::NoTarget;
    return check;
}

SkillOutcome castEffect(const SkillContext& ctx) {
    Cast a(ctx);
    // Only the pass number and skill kind pairs listed here do anything; any other pair returns an
    // empty outcome.
    if (ctx.pass == kHunterPass && ctx.kind == kSkillBigGameHunter)
        hunterFlees(a);
    else if (ctx.pass == kHastePass && (ctx.kind == kSkillShock || ctx.kind == kSkillAwe))
        hasteChain(a);
    else if (ctx.pass == 0)
        effect(a);
    return a.out;
}

// Ignites one normal enemy drawn in column order with the given base damage. It emits no sound,
// and returns an empty outcome when there is no normal enemy.
SkillOutcome dragonkinBonus(const SkillBoard& board, int baseDamage) {
    SkillOutcome out;
    Cell at;
    if (!columnOrder(board, [](const CellFacts& t, Cell) { return normalEnemy(t); }).pick(at))
        return out;
    out.push(Change{ChangeKind::Ignite, at, {}, baseDamage, 0});
    out.effect = true;
    return out;
}

// No gain while a mage is present (the caller passes mageOnBoard), with a negative cooldown, or
// when already full. Charge 2 with cooldown 3 becomes 3 and reports becameReady; the next tick
// leaves it at 3.
ChargeStep chargeTick(int charge, int cooldown, bool mage) {
    ChargeStep step{charge, false};
    if (mage || cooldown < 0 || charge >= cooldown)
        return step;
    step.charge = charge + 1;
    step.becameReady = step.charge == cooldown;
    return step;
}

// Casting empties the charge unless the cooldown is negative, in which case the charge is kept.
int chargeAfterCast(int charge, int cooldown) {
    return cooldown < 0 ? charge : 0;
}

bool mageOnBoard(const SkillBoard& board) {
    for (int r = 0; r < kBoard; ++r)
        for (int c = 0; c < kBoard; ++c) {
            const CellFacts& t = board.at(Cell{c, r});
            if (present(t) && t.skull() && t.special == SpecialMage)
                return true;
        }
    return false;
}

// Lets the caller replay an outcome's mark changes onto its own marks; other change kinds and
// out-of-range mark values are ignored.
void applyMark(TurnMarks& m, const Change& c) {
    if (c.value < 0 || c.value >= kMarkCount)
        return;
    if (c.kind == ChangeKind::SetMark)
        m.on[c.value] = true;
    else if (c.kind == ChangeKind::ClearMark)
        m.on[c.value] = false;
}

} // namespace skillrules
