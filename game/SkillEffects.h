// Pure rules of casting a skill: whether it may be cast, what its effect does
// to the board and the player, the per-turn flags with their carry-over, the
// marks a cast leaves for the rest of the turn, and charging. They read small
// fact structs and return an ordered change list; the game applies it to its
// tiles, so every effect is testable on a hand-set board.
#pragma once

#include "game/SpecialRules.h"
#include "progression/SkillFlags.h"

namespace skillrules {

using specialrules::Cell;
using specialrules::CellFacts;
constexpr int kBoard = specialrules::kBoard;

constexpr int kWishEnemies = 20; // normal enemies on the board for the Wish event
constexpr int kHasteTries = 10;
constexpr int kNoSound = -1; // a refusal plays nothing: the button simply stays charged

// ---- the board and the facts a cast reads ----

struct SkillBoard {
    specialrules::SpecialBoard facts;     // cells [row][column], row 0 on top
    bool magicSword[kBoard][kBoard] = {}; // [row][column]

    CellFacts& at(Cell c) { return facts.at(c); }
    const CellFacts& at(Cell c) const { return facts.at(c); }
    bool plainSword(Cell c) const;
};

// Marks a cast leaves for the rest of the turn; all are cleared at the end of
// every turn and at a new game. Hack/Slash and Shock/Awe combine with each
// other; the four Cast marks only count towards the one-turn achievement.
enum SkillMark : int {
    kMarkHack = 0,
    kMarkSlash,
    kMarkShock,
    kMarkAwe,
    kMarkSlashCast,
    kMarkFireballCast,
    kMarkChargeCast,
    kMarkWishCast,
    kMarkCount
};

struct TurnMarks {
    bool on[kMarkCount] = {};
};

// What the cast conditions look at besides the board.
struct CastState {
    bool fromScroll = false; // a shop scroll: no charge is involved
    int charge = 0, cooldown = 0;
    bool tilesFalling = false; // the board's tiles are still moving
    bool pathHeld = false;     // a path is being traced or its release waits for the board step
    bool screenOpen = false;   // an offer screen, a game menu or a tutorial bubble
    bool enemyAttack = false;  // the enemy-attack sequence or the end of turn is running
    bool gameOver = false;     // health reached 0
};

struct SkillContext {
    int kind = 0;  // SkillKind 0..41
    int level = 1; // 1..10; no effect reads it, the cooldown carries the level
    SkillBoard board;
    int armour = 0; // the player's armour (Explosive Armour)
    bool moveCommitted = false;
    TurnMarks marks;
    CastState state;
    int pass = 0;  // 0 on the first call; then the outcome's nextPass
    Cell passCell; // the outcome's passCell, for the next pass
};

// ---- cast conditions ----

enum class CastRefusal : int {
    None,      // castable
    NotReady,  // the charge has not reached the cooldown
    BoardBusy, // tiles fall, a path is held, a screen is open, the enemies attack or the game is over
    NoTarget,  // the board holds nothing the skill acts on
    UnknownSkill,
};

struct CastCheck {
    CastRefusal reason = CastRefusal::None;
    int sound = kNoSound; // what a refused cast plays
    bool ok() const { return reason == CastRefusal::None; }
};

// Whether the board holds a target for skill `kind` (the shop offers a scroll
// only when this holds).
bool hasTarget(int kind, const SkillBoard& board, int armour);
CastCheck canCast(const SkillContext& ctx);

// ---- what a cast asks the game to do ----

// The reward a collect grants.
enum class Reward : int { OwnKind, Potion, Experience, Coin, Shield, None };

enum class ChangeKind : int {
    Sound,           // play sound `value` (SoundId)
    ResetCollected,  // collectedThisTurn = 0 for all five kinds
    RearmExplosion,  // the next explosion this turn plays its sound again
    CollectAllOn,    // the collect-all mark: the coming refill makes no Treasure Chamber coins
    CollectAllOff,   // the collect-all mark ends
    Collect,         // collect `at` with reward `value` (Reward); shows a spark
    SetKind,         // `at` becomes a fresh tile of kind `value` (Tile::setKind); shows a spark
    Freeze,          // the skull at `at` freezes for the rest of the turn
    SetDefence,      // defence of `at` = value
    SetAttack,       // attack of `at` = value
    HitFlash,        // the hit effect on `at`
    DamageEnemy,     // `at` takes `value` damage, direct when `extra` is 1; a popup shows it
    MakeNormal,      // the special at `at` becomes a normal enemy, same values, countdown 0
    MakeSpecial,     // the normal enemy at `at` becomes a hunter-made special (kind rolled as for
                     // any new special); the special-monster countdown is not restarted
    MakeMagicSword,  // the sword at `at`
    MakeArrow,       // the sword at `at`
    MakeMana,        // the potion at `at`
    MakeExplosive,   // the potion at `at`
    MakeChain,       // `at` becomes a chain tile (Tile::makeSpecialTile 0)
    Swap,            // exchange the contents of `at` and `to`
    Ignite,          // `at` burns for the player with `value` damage
    NoSkulls,        // the coming refill (only that one) makes no skulls
    Refill,          // the gravity refill
    ClearNew,        // every tile loses its new-tile mark
    SetFlag,         // flag `value` (SkillFlag) on; cast after the release (`extra` 1) it carries over
    UsedThisTurn,    // the cast skill shows as active this turn
    SetMark,         // mark `value` (SkillMark) on
    ClearMark,       // mark `value` off
    RemoveSkill,     // the cast skill leaves the slots; the ones after it move up
    OpenItemUpgrade, // the item-upgrade screen opens now
    MasochismTurn,   // the turn's coins were turned into skulls (an achievement reads it)
    Achievement,     // achievement event `value`, with the achievement's own amount
};

struct Change {
    ChangeKind kind = ChangeKind::Sound;
    Cell at;
    Cell to;
    int value = 0;
    int extra = 0;
};

// The changes of one cast, in the order the game applies them. Every Collect,
// SetKind and Make... change also shows a small spark on its tile.
struct SkillOutcome {
    static constexpr int kMaxChanges = 160;
    Change changes[kMaxChanges];
    int count = 0;
    bool effect = false; // the cast changed the board or the player
    int nextPass = 0;    // > 0: apply these, gather the facts again, call again with this pass
    Cell passCell;       // the cell the next pass looks at

    void push(const Change& c) {
        if (count < kMaxChanges)
            changes[count++] = c;
    }
};

// The effect of skill ctx.kind, drawing its choices from stream 5. It does not
// check canCast; a skill without a target simply does nothing. No change
// ever names a cell off the board.
SkillOutcome castEffect(const SkillContext& ctx);

// The Dragonkin bonus after a cast from a button: one normal enemy, uniform on
// stream 5 in column-major order, burns for the player with `baseDamage`. Call
// it with the facts gathered after the cast's changes were applied.
SkillOutcome dragonkinBonus(const SkillBoard& board, int baseDamage);

// ---- charge ----

struct ChargeStep {
    int charge = 0;
    bool becameReady = false; // play "abilityready"
};

// End-of-turn charging of one held skill: none while a Mage lives.
ChargeStep chargeTick(int charge, int cooldown, bool mageOnBoard);
// The charge after a cast from a button: 0, or the negative cooldown of a
// single-use skill, which so stays ready.
int chargeAfterCast(int charge, int cooldown);
// Whether a Mage special monster is on the board.
bool mageOnBoard(const SkillBoard& board);

// ---- marks over the turn ----

// End of turn and a new game.
inline void clearMarks(TurnMarks& m) {
    m = TurnMarks{};
}
// Applies one SetMark/ClearMark change.
void applyMark(TurnMarks& m, const Change& c);

// Takes slot `slot` out of the first `count` slots: the slots after it move up
// one place by exchanging neighbours in place (fixed-size records, nothing is
// allocated), and the removed one ends last. Returns the new count; a slot outside the count changes nothing.
template <class T> int removeSlot(T* slots, int count, int slot) {
    if (slot < 0 || slot >= count)
        return count;
    for (int i = slot; i + 1 < count; ++i) {
        T tmp = static_cast<T&&>(slots[i]);
        slots[i] = static_cast<T&&>(slots[i + 1]);
        slots[i + 1] = static_cast<T&&>(tmp);
    }
    return count - 1;
}

} // namespace skillrules
