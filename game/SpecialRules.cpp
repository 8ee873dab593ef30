// Pure rules of the special monsters: schedule, kind roll, new enemy values
// and the end-of-turn actions.
#include "game/SpecialRules.h"

#include <climits>

#include "game/AchievementIds.h"
#include "game/RandomStreams.h"
#include "game/SpecialData.h"
#include "gfx/MathUtil.h"
#include "gfx/SoundIds.h"
#include "progression/ClassRecord.h"

namespace specialrules {

namespace {

// Stream numbers passed to RandomStreams::randomInt: rollSpecialKind and specialKillReward draw on
// 1, and every choice made by an end-of-turn action draws on 5.
constexpr int kStreamBoard = 1;  // tile kinds, enemy values and special kinds
constexpr int kStreamCombat = 5; // combat rolls and the special monsters' choices

// Turns between specials outside Rudazad Ireroz; startingCountdown gives 49 instead when specials
// come a turn earlier.
constexpr int kNormalCountdown = 50;
// rollSpecialKind upgrades when the chance is at least a draw of 1..200, so 10 passes for draws 1
// to 10 (10 in 200), and the perk's 5 gives 5 in 200, 2.5%.
constexpr int kMortalChance = 10;    // out of 200: 5 %
constexpr int kHalfMortalChance = 5; // out of 200 with the perk
constexpr int kMortalChanceOutOf = 200;
// The countdown a Devourer restarts at after each bite; the table starts it at 5 as well.
constexpr int kDevourerCountdown = 5;
// Row 0 is on top, so the bottom row has the highest index.
constexpr int kBottomRow = kBoard - 1;
// Slots the Devourer draws from, matching the five entries of positiveItemStats.
constexpr int kItemSlotsCount = 5;
// specialKillReward draws the total units c from this range, bounds included.
constexpr int kKillUnitsLow = 15; // reward units of a special kill
constexpr int kKillUnitsHigh = 25;

// Saturates the long long products of enemyValues to the int range instead of letting them wrap.
int clampToInt(long long v) {
    return v > INT_MAX ? INT_MAX : (v < INT_MIN ? INT_MIN : static_cast<int>(v));
}

// specialAction uses this to reject a self outside the kBoard by kBoard grid.
bool onBoard(Cell c) {
    return c.column >= 0 && c.column < kBoard && c.row >= 0 && c.row < kBoard;
}

// A set of cells in the order they were added; picks leave the set.
struct CellSet {
    // Room for every cell; add drops anything past that, which the row and column scans never
    // reach since each visits a cell once.
    Cell cells[kBoard * kBoard];
    int count = 0;

    void add(Cell c) {
        if (count < kBoard * kBoard)
            cells[count++] = c;
    }
    bool empty() const { return count == 0; }
    // One index drawn as random int 0..count - 1 on the combat stream; the cell leaves the set.
    Cell take() {
        // Precondition: the set is not empty, and every caller checks this first, since with count
        // 0 the range would be 0..-1. The clamp keeps the index in range whatever the draw
        // returns.
        int i = RandomStreams::randomInt(0, count - 1, kStreamCombat);
        i = i < 0 ? 0 : (i >= count ? count - 1 : i);
        const Cell c = cells[i];
        // Shifting instead of swapping with the last cell keeps the rest in scan order, so the
        // next draw maps onto the same ordering.
        for (int k = i + 1; k < count; ++k)
            cells[k - 1] = cells[k];
        --count;
        return c;
    }
};

// Every cell row by row (row 0 first, columns left to right) that passes `keep`.
template <class Keep> CellSet rowOrder(const SpecialBoard& b, Keep keep) {
    // Scan order fixes which cell a given draw selects: index 0 is the leftmost passing cell of
    // the topmost row.
    CellSet s;
    for (int r = 0; r < kBoard; ++r)
        for (int c = 0; c < kBoard; ++c)
            if (keep(b.cell[r][c], Cell{c, r}))
                s.add(Cell{c, r});
    return s;
}

// Every cell column by column (columns left to right, rows top to bottom) that passes `keep`.
template <class Keep> CellSet columnOrder(const SpecialBoard& b, Keep keep) {
    // Used by Acidic and Overseer; the same draw here picks a different cell than a row scan
    // would.
    CellSet s;
    for (int c = 0; c < kBoard; ++c)
        for (int r = 0; r < kBoard; ++r)
            if (keep(b.cell[r][c], Cell{c, r}))
                s.add(Cell{c, r});
    return s;
}

// Builds an outcome while keeping a private copy of the board up to date, so
// that a second pick of the same action sees what the first one changed.
class Action {
  public:
    // Copies the board, so an action can update b freely while the caller's board stays as it was;
    // every step that changes b also records a Change for the game.
    Action(const SpecialBoard& board, Cell self) : b(board), self_(self) {}

    SpecialBoard b;
    SpecialOutcome out;

    Cell self() const { return self_; }
    const CellFacts& me() const { return b.at(self_); }
    int myAttack() const { return effectiveAttack(me(), b.race); }

    void change(ChangeKind kind, Cell at, Cell to = {}, int value = 0, int extra = 0) {
        out.push(Change{kind, at, to, value, extra});
    }
    void sound(SoundId id) { change(ChangeKind::Sound, self_, {}, id); }
    // Only a popup marks the outcome as acted (besides the Alchemist's own flag); sound and
    // countdown changes alone leave acted false, so a Golden that merely ticks reports no action.
    void popup(int value = 0) {
        change(ChangeKind::Popup, self_, {}, value);
        out.acted = true;
    }
    // Writes the copy too, so me().countdown reads the new value later in the same action.
    void setCountdown(int value) {
        b.at(self_).countdown = value;
        change(ChangeKind::SetCountdown, self_, {}, value);
    }
    // Marking the copy collected keeps later scans in the same action from picking this cell.
    void remove(Cell at) {
        b.at(at).collected = true;
        change(ChangeKind::Remove, at);
    }
    // Exchanges the copy's contents so later reads of either cell see what moved there.
    void swap(Cell a, Cell c) {
        const CellFacts t = b.at(a);
        b.at(a) = b.at(c);
        b.at(c) = t;
        change(ChangeKind::Swap, a, c);
    }

  private:
    Cell self_;
};

// The countdown of a Golden, Kamikaze or Unstable ticks; true when it ran out.
bool countdownRunsOut(Action& a) {
    // Example: a Golden spawned at 5 reads 4 after its first end of turn and runs out on its
    // fifth, when next reaches 0; a countdown already at 0 or below runs out at once.
    const int next = a.me().countdown - 1;
    a.setCountdown(next);
    return next <= 0;
}

// Runs away once its countdown ends: it removes itself without reward and asks for a refill, which
// also clears isNew on every tile. Until then only the countdown change is emitted.
void golden(Action& a) {
    if (!countdownRunsOut(a))
        return;
    a.popup();
    a.remove(a.self());
    a.sound(kSoundJump);
    a.change(ChangeKind::Refill, a.self());
}

// Heals up to two damaged enemies to full, drawn at random; only when none is damaged does it
// bless up to two other enemies with +1 attack. With one candidate it acts on that one alone, and
// with no other enemy it does nothing.
void healer(Action& a) {
    const Cell me = a.self();
    // A phylactery is neither healed nor blessed: healing it to its full 1 health does nothing, and
    // a blessing would give a harmless phylactery an attack, turning it into an attacker.
    auto otherEnemy = [me](const CellFacts& t, Cell at) {
        return !(at == me) && t.skull() && !t.collected && !t.phylactery();
    };
    CellSet damaged = rowOrder(
        a.b, [&](const CellFacts& t, Cell at) { return otherEnemy(t, at) && t.health < t.maxHealth; });
    if (!damaged.empty()) {
        a.popup();
        for (int i = 0; i < 2 && !damaged.empty(); ++i) {
            const Cell c = damaged.take();
            a.b.at(c).health = a.b.at(c).maxHealth;
            a.change(ChangeKind::HealFull, c);
        }
        a.sound(kSoundBless);
        return;
    }
    CellSet others = rowOrder(a.b, otherEnemy);
    if (others.empty())
        return;
    a.popup();
    for (int i = 0; i < 2 && !others.empty(); ++i) {
        const Cell c = others.take();
        a.b.at(c).attack += 1;
        a.change(ChangeKind::AddAttack, c, {}, 1);
    }
    a.sound(kSoundBless);
}

// Turns one random plain potion into acid per turn, chosen in column order; mana, acid and
// explosive potions are never candidates.
void acidic(Action& a) {
    CellSet potions =
        columnOrder(a.b, [](const CellFacts& t, Cell) { return !t.collected && t.plainPotion(); });
    if (potions.empty())
        return;
    a.popup();
    const Cell c = potions.take();
    a.b.at(c).acidPotion = true;
    a.change(ChangeKind::MakeAcid, c);
    a.sound(kSoundExplosive);
}

// Ignites every uncollected neighbour in its 3 x 3 block except other Flaming skulls, thawing it,
// with its effective attack as the damage; in a corner only 3 neighbours exist. The popup shows
// the damage once, and only if at least one tile ignites.
void flaming(Action& a) {
    const int damage = a.myAttack();
    bool any = false;
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
            const Cell c{a.self().column + dc, a.self().row + dr};
            if ((dc == 0 && dr == 0) || !onBoard(c))
                continue;
            CellFacts& t = a.b.at(c);
            if (t.collected || (t.skull() && t.special == SpecialFlaming))
                continue;
            if (!any)
                a.popup(damage);
            any = true;
            t.burning = true;
            t.frozen = false;
            a.change(ChangeKind::Ignite, c, {}, damage);
        }
}

void freezing(Action& a) {
    bool any = false;
    // Rescans each pass, so the tile frozen first, already frozen in the copy, cannot be chosen
    // again; special skulls are never frozen, and freezing clears burning.
    for (int i = 0; i < 2; ++i) {
        CellSet candidates = rowOrder(
            a.b, [](const CellFacts& t, Cell) { return !t.collected && !t.specialSkull() && !t.frozen; });
        if (candidates.empty())
            break;
        if (!any)
            a.popup();
        any = true;
        const Cell c = candidates.take();
        a.b.at(c).frozen = true;
        a.b.at(c).burning = false;
        a.change(ChangeKind::Freeze, c);
    }
    if (any)
        a.sound(kSoundFreeze);
}

void kamikaze(Action& a) {
    if (!countdownRunsOut(a))
        return;
    // Example: at 9 health the player is set to 4; at 1 health half is 0, and the floor keeps 1.
    const int health = a.b.playerHealth / 2;
    a.popup();
    a.remove(a.self());
    // The blast takes half the player's health but never the last point.
    a.change(ChangeKind::SetPlayerHealth, a.self(), {}, health > 1 ? health : 1);
}

// Resets the sword to a default CellFacts before making it a skull, so none of its flags or values
// carry over to the new skull.
void overseer(Action& a) {
    CellSet swords =
        columnOrder(a.b, [](const CellFacts& t, Cell) { return !t.collected && t.kind == Sword; });
    if (swords.empty())
        return;
    a.popup();
    const Cell c = swords.take();
    a.b.at(c) = CellFacts{};
    a.b.at(c).kind = Skull;
    a.change(ChangeKind::MakeSkull, c);
    a.sound(kSoundSkull);
}

// Steals up to two coin tiles first; only with no coin on the board does it take up to two units
// from the gold bar, stopping when the bar empties. For the race's mortal Thief each stolen unit
// also adds a DamagePlayer change of its effective attack, floored at 0; stealing coins never
// damages.
void thief(Action& a) {
    CellSet coins = rowOrder(a.b, [](const CellFacts& t, Cell) { return !t.collected && t.kind == Coin; });
    if (!coins.empty()) {
        a.popup();
        for (int i = 0; i < 2 && !coins.empty(); ++i) {
            const Cell c = coins.take();
            a.b.at(c).collected = true;
            a.change(ChangeKind::StealCoin, c, a.self());
        }
        return;
    }
    const bool mortal = a.b.mortalEnemy == SpecialThief;
    const int damage = a.myAttack() > 0 ? a.myAttack() : 0;
    for (int i = 0; i < 2 && a.b.goldBar > 0; ++i) {
        if (i == 0)
            a.popup();
        a.b.goldBar -= 1;
        a.change(ChangeKind::StealGold, a.self(), a.self());
        if (mortal)
            a.change(ChangeKind::DamagePlayer, a.self(), {}, damage);
    }
}

// Candidates exclude itself and every special skull, so it never lands on another special.
void chaotic(Action& a) {
    const Cell me = a.self();
    CellSet candidates = rowOrder(
        a.b, [me](const CellFacts& t, Cell at) { return !(at == me) && !t.collected && !t.specialSkull(); });
    if (candidates.empty())
        return;
    a.popup();
    const Cell c = candidates.take();
    a.swap(me, c);
    a.remove(me); // the picked tile now stands in the Chaotic's old cell
    a.sound(kSoundJump);
}

// In the bottom row it hits for twice its effective attack every turn. Elsewhere only the race's
// mortal Assassin acts: it removes the tile below unless that tile is collected or a special
// skull, so the column's refill brings it down a row. The cell below is always on the board,
// because this branch is never reached from the bottom row.
void assassin(Action& a) {
    const Cell me = a.self();
    if (me.row == kBottomRow) {
        a.popup(2 * a.myAttack());
        a.change(ChangeKind::DamagePlayer, me, {}, 2 * a.myAttack());
        a.sound(kSoundAttackHit);
        a.sound(kSoundDamage);
        return;
    }
    if (a.b.mortalEnemy != SpecialAssassin)
        return;
    const Cell below{me.column, me.row + 1};
    const CellFacts& t = a.b.at(below);
    if (t.collected || t.specialSkull())
        return;
    a.popup();
    a.remove(below);
}

// Copies the player's armour only when it differs, so unchanged armour gives no popup and no acted
// outcome.
void doppelganger(Action& a) {
    if (a.me().defence == a.b.playerArmour)
        return;
    a.popup(a.b.playerArmour);
    a.b.at(a.self()).defence = a.b.playerArmour;
    a.change(ChangeKind::SetDefence, a.self(), {}, a.b.playerArmour);
    a.sound(kSoundBoost);
}

// Regenerate is applied by the game and not modelled in the copy, so the first pick sets nextPass
// to 1 and the game calls again with fresh facts; the second pick plays the sound. acted is set
// directly because the second pass shows no popup. With no candidate on the first pass, no second
// pass is requested.
void alchemist(Action& a, int pass) {
    CellSet candidates =
        rowOrder(a.b, [](const CellFacts& t, Cell) { return !t.collected && !t.specialSkull(); });
    if (candidates.empty())
        return;
    if (pass == 0)
        a.popup();
    a.out.acted = true;
    a.change(ChangeKind::Regenerate, candidates.take());
    if (pass == 0)
        a.out.nextPass = 1; // the second pick sees what the first tile became
    else
        a.sound(kSoundExplosive);
}

// When its countdown ends it removes every uncollected tile, itself included, with blue sparks, in
// two sweeps. The coming refill then makes no skulls, and for the race's mortal Unstable no swords
// either, with an achievement.
void unstable(Action& a) {
    if (!countdownRunsOut(a))
        return;
    a.popup();
    // Kamikazes go last: collecting one explodes its block, and by then every
    // neighbour is gone, so the teleport gives no reward anywhere.
    for (int kamikazes = 0; kamikazes < 2; ++kamikazes)
        for (int r = 0; r < kBoard; ++r)
            for (int c = 0; c < kBoard; ++c) {
                const Cell at{c, r};
                const CellFacts& t = a.b.at(at);
                // A tile is taken only when its being a Kamikaze matches the sweep: sweep 0 takes
                // everything else, sweep 1 only Kamikazes.
                if (t.collected || (t.skull() && t.special == SpecialKamikaze) != (kamikazes == 1))
                    continue;
                a.change(ChangeKind::Sparks, at, {}, kSparksBlue);
                a.remove(at);
            }
    a.change(ChangeKind::NoSkulls, a.self());
    if (a.b.mortalEnemy == SpecialUnstable) {
        a.change(ChangeKind::NoSwords, a.self());
        a.change(ChangeKind::Achievement, a.self(), {},
                 static_cast<int>(AchievementId::UnforeseenConsequences));
    }
    a.sound(kSoundTeleport);
}

// Breaks one random sword or shield per turn; tiles already broken and arrows are never picked.
void trampling(Action& a) {
    CellSet candidates = rowOrder(a.b, [](const CellFacts& t, Cell) {
        return !t.collected && (t.kind == Sword || t.kind == Shield) && !t.broken && !t.arrow;
    });
    if (candidates.empty())
        return;
    a.popup();
    const Cell c = candidates.take();
    a.b.at(c).broken = true;
    a.change(ChangeKind::Break, c);
    a.sound(kSoundArmourBreak);
}

// For each column it scans upward from the second-lowest row and takes the first skull, other than
// itself, whose lower neighbour is an uncollected non-skull, then removes that neighbour. Example:
// a skull at row 3 above a coin at row 4 removes the coin.
void greasy(Action& a) {
    bool any = false;
    for (int c = 0; c < kBoard; ++c)
        for (int r = kBoard - 2; r >= 0; --r) {
            const Cell at{c, r};
            const CellFacts& t = a.b.at(at);
            const CellFacts& below = a.b.cell[r + 1][c];
            if (at == a.self() || !t.skull() || t.collected || below.collected || below.skull())
                continue;
            if (!any)
                a.popup();
            any = true;
            a.remove(Cell{c, r + 1}); // the refill moves the column down; one skull per column
            break;
        }
    if (any)
        a.sound(kSoundPotionStart);
}

// Alpha pulls skulls, Magnetic swords and shields, into its 3 x 3 block.
void gather(Action& a, bool skulls) {
    const Cell me = a.self();
    auto moved = [skulls](const CellFacts& t) {
        return skulls ? t.skull() : (t.kind == Sword || t.kind == Shield);
    };
    auto inBlock = [me](Cell at) { return pathrules::neighbours(at, me); };
    CellSet outside =
        rowOrder(a.b, [&](const CellFacts& t, Cell at) { return !t.collected && moved(t) && !inBlock(at); });
    CellSet inside = rowOrder(a.b, [&](const CellFacts& t, Cell at) {
        return !(at == me) && !t.collected && !moved(t) && inBlock(at);
    });
    bool any = false;
    while (!outside.empty() && !inside.empty()) {
        const Cell from = outside.take();
        const Cell to = inside.take();
        if (!any)
            a.popup();
        any = true;
        a.swap(from, to);
        if (skulls)
            a.change(ChangeKind::Sparks, to, {}, kSparksYellow);
    }
    if (any)
        a.sound(skulls ? kSoundSkull : kSoundBoost);
}

// Throws one random plain skull that did not arrive this turn; the Throw value is its health, and
// it is collected in the copy.
void brute(Action& a) {
    CellSet candidates = rowOrder(a.b, [](const CellFacts& t, Cell) {
        return t.skull() && t.special == SpecialNone && !t.collected && !t.isNew;
    });
    if (candidates.empty())
        return;
    a.popup();
    const Cell c = candidates.take();
    a.b.at(c).collected = true;
    a.change(ChangeKind::Throw, c, {}, a.b.at(c).health);
    a.sound(kSoundAttackMiss);
}

// Ticks down while above 1; at 1 or below it draws an item slot and, if that slot has stats above
// 0, one of them to lose a step, then restarts at 5. Starting at 5, it ticks to 1 over four turns
// and bites on the fifth. A slot with no positive stats devours nothing but still resets the
// countdown.
void devourer(Action& a) {
    if (a.me().countdown > 1) {
        a.setCountdown(a.me().countdown - 1);
        return;
    }
    a.popup();
    const int slot = RandomStreams::randomInt(0, kItemSlotsCount - 1, kStreamCombat);
    const int stats = slot >= 0 && slot < kItemSlotsCount ? a.b.positiveItemStats[slot] : 0;
    if (stats > 0) {
        int n = RandomStreams::randomInt(0, stats - 1, kStreamCombat);
        n = n < 0 ? 0 : (n >= stats ? stats - 1 : n);
        a.change(ChangeKind::Devour, a.self(), {}, slot, n);
        a.change(ChangeKind::Achievement, a.self(), {}, static_cast<int>(AchievementId::NomNom));
    }
    a.setCountdown(kDevourerCountdown);
    a.sound(kSoundShatter);
}

// Moves up one row per turn by swapping with the tile above; from row 0 it removes itself and
// leaves the board.
void fleeing(Action& a) {
    const Cell me = a.self();
    a.popup();
    if (me.row == 0)
        a.remove(me);
    else
        a.swap(me, Cell{me.column, me.row - 1});
    a.sound(kSoundJump);
}

// Acts only as a phylactery, a Lich skull at countdown 1. A fresh one just loses its flag; on the
// following turn it revives, and countdown 0 makes phylactery() false again.
void lich(Action& a) {
    if (!a.me().phylactery())
        return;
    if (a.me().phylacteryFresh) {
        // Formed this turn: it revives at the end of the next one.
        a.b.at(a.self()).phylacteryFresh = false;
        a.change(ChangeKind::ClearFresh, a.self());
        return;
    }
    a.popup();
    a.b.at(a.self()).countdown = 0;
    a.change(ChangeKind::Revive, a.self());
    a.sound(kSoundShatter);
    a.sound(kSoundSkull);
}

} // namespace

int startingCountdown(bool sprint, bool earlierSpecials) {
    if (sprint)
        return kSprintWaiting;
    return earlierSpecials ? kNormalCountdown - 1 : kNormalCountdown;
}

// Integer division tests whether turn - 4 is a multiple of 10 (turn - 3 of 9 with the perk): turn
// 14 gives 1 * 10 + 4 = 14, true; turn 15 gives 14 again, false. Turns below the first give 4 or 3
// and fail.
bool sprintTurn(int turn, bool earlierSpecials) {
    if (earlierSpecials)
        return turn == ((turn - 3) / 9) * 9 + 3;
    return turn == ((turn - 4) / 10) * 10 + 4;
}

// Outside Rudazad Ireroz, and whenever the countdown is already 0, due just means the countdown
// reached 0. In Rudazad Ireroz a sprint turn is due only once the countdown is no longer
// kSprintWaiting, and it then drops the countdown to 0.
ScheduleCheck specialDue(const ScheduleFacts& f) {
    ScheduleCheck r;
    r.countdown = f.countdown;
    if (!f.sprint || f.countdown == 0) {
        r.due = f.countdown == 0;
        return r;
    }
    if (f.countdown != kSprintWaiting && sprintTurn(f.turn, f.earlierSpecials)) {
        r.due = true;
        r.countdown = 0;
    }
    return r;
}

// Example with earlier specials: gap 5 gives 4, and gap 1 or 0 gives 1, so this never returns 0
// there; without the perk the gap is kept as it is.
int countdownAfterSpecial(int gap, bool sprint, bool earlierSpecials) {
    if (sprint)
        return kSprintWaiting;
    if (earlierSpecials)
        return gap - 1 < 1 ? 1 : gap - 1;
    return gap;
}

int countdownAtEndOfTurn(int countdown) {
    return countdown > 0 ? countdown - 1 : 0;
}

// The kind is drawn first; the upgrade draw on stream 1 happens only for a class other than the
// adventurer. A mortalEnemy of 0 turns the special into a normal enemy.
int rollSpecialKind(const KindFacts& f) {
    int special = RandomStreams::randomInt(1, kSpecialKinds - 1, kStreamBoard);
    if (!f.adventurer) {
        const int chance = f.halfMortalChance ? kHalfMortalChance : kMortalChance;
        if (chance >= RandomStreams::randomInt(1, kMortalChanceOutOf, kStreamBoard))
            special = f.mortalEnemy;
    }
    return special;
}

// Works in long long so large multipliers cannot overflow before the clamp. Example, Boss from
// attack 3, defence 0, health 5: attack 9, defence 1, health 30.
EnemyValues enemyValues(const ValueFacts& f) {
    EnemyValues v;
    long long attack = f.attack, defence = f.defence, health = f.health;
    if (f.special == SpecialNone) {
        if (f.extraHealth)
            health += 1;
    } else if (f.special > SpecialNone && f.special < kSpecialKinds) {
        if (f.specialsEnabled) {
            v.resetsSchedule = true;
            v.specialCountdown = countdownAfterSpecial(f.gap, f.sprint, f.earlierSpecials);
        }
        // Defence 0 becomes 1 before scaling, so every special except the Doppelganger, which
        // takes the player's armour, gets at least 1 defence.
        if (defence == 0)
            defence = 1;
        const SpecialScaling& s = specialInfo(f.special).scaling;
        attack = attack * s.attackMul / s.attackDiv;
        defence = s.defenceFromArmour ? f.playerArmour : defence * s.defenceMul;
        health = health * s.healthMul / s.healthDiv;
        v.countdown = s.countdown;
        if (f.tougherSpecials)
            health = toInt(static_cast<float>(clampToInt(health)) * 1.05f);
    }
    // Applies to normal and special enemies alike, after any scaling.
    if (f.invisibleGuard)
        defence *= 2;
    v.attack = clampToInt(attack);
    v.defence = clampToInt(defence);
    v.health = clampToInt(health);
    // A new enemy always starts at full health.
    v.maxHealth = v.health;
    return v;
}

// The trap gives every new enemy 1 health, but the premonition event only for a special. A Fleeing
// monster is sent to the bottom row unless it already stands there.
SpawnEffects spawnEffects(const SpawnFacts& f) {
    SpawnEffects e;
    e.healthOne = f.trapActive;
    e.premonition = f.trapActive && f.special != SpecialNone;
    e.armourToZero = f.special == SpecialCorrosive && f.mortalEnemy == SpecialCorrosive;
    e.moveToBottomRow = f.special == SpecialFleeing && f.row != kBottomRow;
    return e;
}

// Example: with c = 20 a Golden's reward is all gold, while a Healer puts 5 or 6 units (20 / 4 to
// 20 / 3) into potions and splits the rest between gold and experience.
KillReward specialKillReward(int special, int mortalEnemy, int race) {
    KillReward k;
    const int c = RandomStreams::randomInt(kKillUnitsLow, kKillUnitsHigh, kStreamBoard);
    switch (special) {
    case SpecialGolden:
        k.gold = c;
        break;
    case SpecialHealer:
    case SpecialArmoured: {
        const int e = RandomStreams::randomInt(c / 4, c / 3, kStreamBoard);
        (special == SpecialHealer ? k.potions : k.shields) = e;
        const int rest = c - e;
        k.gold = RandomStreams::randomInt(3 * rest / 4, rest / 4, kStreamBoard);
        k.experience = rest - k.gold;
        break;
    }
    case SpecialThief:
        k.gold = RandomStreams::randomInt(3 * c / 4, c / 2, kStreamBoard);
        k.experience = c - k.gold;
        break;
    default:
        k.gold = RandomStreams::randomInt(3 * c / 4, c / 3, kStreamBoard);
        k.experience = c - k.gold;
        break;
    }
    // At most three events are pushed: Bloodlust always, then at most one of CantTouchThis and
    // Jackpot, then TearsInTheRain, so kMaxEvents is never exceeded.
    auto event = [&k](AchievementId id) {
        if (k.eventCount < KillReward::kMaxEvents)
            k.events[k.eventCount++] = id;
    };
    event(AchievementId::Bloodlust);
    if (special == SpecialChaotic && mortalEnemy == SpecialChaotic)
        event(AchievementId::CantTouchThis);
    else if (special == SpecialGolden)
        event(AchievementId::Jackpot);
    if (race == kRaceChangeling) {
        event(AchievementId::TearsInTheRain);
        k.rechargeRandomSkill = true;
    }
    return k;
}

bool becomesPhylactery(int special, bool byPoison) {
    return special == SpecialLich && !byPoison;
}

// Example for elves: a poisoned enemy with attack 5 hits for 2; attack 1 stays 1 instead of
// halving to 0.
int effectiveAttack(const CellFacts& c, int race) {
    if (c.attack > 1 && c.poisoned && race == kRaceElf)
        return c.attack / 2;
    return c.attack;
}

// A second pass runs the Alchemist whatever kind stands at self and skips the acted and collected
// checks. A first pass on a cell that has acted, is collected or holds no special returns an empty
// outcome with acted false.
SpecialOutcome specialAction(const SpecialBoard& board, Cell self, int pass) {
    if (!onBoard(self))
        return {};
    const CellFacts& t = board.at(self);
    if (pass > 0) {
        // Only the Alchemist asks for a second pass; its pick does not depend on where it stands.
        Action a(board, self);
        alchemist(a, pass);
        return a.out;
    }
    if (t.actedThisTurn || t.collected || !t.specialSkull())
        return {};
    Action a(board, self);
    switch (t.special) {
    case SpecialGolden:
        golden(a);
        break;
    case SpecialHealer:
        healer(a);
        break;
    case SpecialAcidic:
        acidic(a);
        break;
    case SpecialFlaming:
        flaming(a);
        break;
    case SpecialFreezing:
        freezing(a);
        break;
    case SpecialKamikaze:
        kamikaze(a);
        break;
    case SpecialOverseer:
        overseer(a);
        break;
    case SpecialThief:
        thief(a);
        break;
    case SpecialChaotic:
        chaotic(a);
        break;
    case SpecialAssassin:
        assassin(a);
        break;
    case SpecialDoppelganger:
        doppelganger(a);
        break;
    case SpecialAlchemist:
        alchemist(a, 0);
        break;
    case SpecialUnstable:
        unstable(a);
        break;
    case SpecialTrampling:
        trampling(a);
        break;
    case SpecialGreasy:
        greasy(a);
        break;
    case SpecialAlpha:
        gather(a, true);
        break;
    case SpecialMagnetic:
        gather(a, false);
        break;
    case SpecialBrute:
        brute(a);
        break;
    case SpecialDevourer:
        devourer(a);
        break;
    case SpecialFleeing:
        fleeing(a);
        break;
    case SpecialLich:
        lich(a);
        break;
    default:
        break; // kinds without an action
    }
    return a.out;
}

// A negative attack deals nothing, and the health returned never drops below 0.
int healthAfterFleeingForcedDown(int health, int effectiveAttackValue) {
    const int damage = effectiveAttackValue > 0 ? effectiveAttackValue : 0;
    return health - damage < 0 ? 0 : health - damage;
}

} // namespace specialrules
