// Pure rules of the special monsters: the schedule that decides when the next
// skull becomes special, the kind roll with the race's mortal enemy, the values
// a new enemy gets, and the end-of-turn action of every kind. They read small
// fact structs and return what should happen; the game applies the result to
// its tiles, so every rule is testable on a hand-set board.
#pragma once

#include "game/AchievementIds.h"

#include "game/PathRules.h"
#include "game/Types.h"

namespace specialrules {

using pathrules::Cell;
constexpr int kBoard = pathrules::kBoardCells;

// Rudazad Ireroz keeps the countdown here between its special turns.
constexpr int kSprintWaiting = 200;

// ---- schedule ----

// Countdown of a new game: 200 in Rudazad Ireroz, else 50 (49 when specials
// come a turn earlier).
int startingCountdown(bool sprint, bool earlierSpecials);

// Rudazad Ireroz special turns: 4, 14, 24 ... (3, 12, 21 ... earlier).
bool sprintTurn(int turn, bool earlierSpecials);

struct ScheduleFacts {
    bool sprint = false; // a Rudazad Ireroz game
    int countdown = 0;   // specialCountdown
    int turn = 0;
    bool earlierSpecials = false; // "Special monsters appear 1 turn earlier"
};

struct ScheduleCheck {
    bool due = false;
    int countdown = 0; // the countdown afterwards (a sprint turn sets it to 0)
};

// Whether the next skull becomes special. In Rudazad Ireroz this is also the
// rule that forces the first tile of a special turn to be a skull.
ScheduleCheck specialDue(const ScheduleFacts& f);

// The countdown after a special was created with gap d (specialsEnabled set).
int countdownAfterSpecial(int gap, bool sprint, bool earlierSpecials);

// The countdown after an end of turn: one less, not below 0.
int countdownAtEndOfTurn(int countdown);

// ---- kind roll ----

struct KindFacts {
    bool adventurer = true;        // the current class is class 0: no mortal upgrade roll
    bool halfMortalChance = false; // "Mortal enemy only appears half the time"
    int mortalEnemy = SpecialNone; // the race's mortal enemy
};

// The kind of a new special: 1..32, upgraded 5 % of the time (2.5 % with the
// perk) to the race's mortal enemy, which is 0 for a race without one and
// leaves a normal enemy. Draws stream 1.
int rollSpecialKind(const KindFacts& f);

// ---- values of a new enemy ----

struct ValueFacts {
    int special = SpecialNone;                        // the kind it becomes, 0 for a normal enemy
    int attack = 0, defence = 0, health = 0, gap = 0; // the roll before any rule
    int playerArmour = 0;                             // the Doppelganger's defence
    bool extraHealth = false;                         // "All enemies have +1 health" (normal enemies)
    bool tougherSpecials = false;                     // "Special monsters have +5% health"
    bool earlierSpecials = false;                     // "Special monsters appear 1 turn earlier"
    bool sprint = false;
    bool specialsEnabled = true;
    bool invisibleGuard = false; // the mortal enemy is Invisible and another Invisible lives
};

struct EnemyValues {
    int attack = 0, defence = 0, health = 0, maxHealth = 0;
    int countdown = 0;
    bool resetsSchedule = false; // set specialCountdown and play "skull"
    int specialCountdown = 0;    // the new countdown when resetsSchedule
};

EnemyValues enemyValues(const ValueFacts& f);

// ---- a new enemy on the board ----

struct SpawnFacts {
    int special = SpecialNone;
    int mortalEnemy = SpecialNone;
    int row = 0; // where the new skull stands
    bool trapActive = false;
};

struct SpawnEffects {
    bool healthOne = false;       // Trap: the new enemy has 1 health
    bool premonition = false;     // ... and it is a special (an achievement)
    bool armourToZero = false;    // the race's mortal Corrosive: armour 0, its picture and "armourbreak"
    bool moveToBottomRow = false; // a Fleeing monster swaps with the bottom cell of its column, with a popup
};

// What the game does right after generating a skull (in this order).
SpawnEffects spawnEffects(const SpawnFacts& f);

// ---- a special killed ----

struct KillReward {
    int gold = 0, experience = 0, potions = 0, shields = 0; // reward units from its cell
    static constexpr int kMaxEvents = 3;
    AchievementId events[kMaxEvents] = {}; // achievement events, in order, each with its own amount
    int eventCount = 0;
    bool rechargeRandomSkill = false; // race 9: one held skill, drawn on stream 5, is fully recharged
};

// The reward units of a special collected with its rewards: c = 15..25 units,
// split by kind (stream 1), and its achievement events.
KillReward specialKillReward(int special, int mortalEnemy, int race);

// Damage that would kill a Lich turns it into its phylactery instead, except
// poison, which collects it directly.
bool becomesPhylactery(int special, bool byPoison);

// ---- the board an action reads ----

struct CellFacts {
    int kind = Potion;
    int special = SpecialNone;
    bool collected = false;
    bool isNew = false;
    bool frozen = false;
    bool burning = false;
    bool broken = false;
    bool arrow = false;
    bool manaPotion = false, acidPotion = false, explosivePotion = false;
    bool poisoned = false; // this turn's poison queue entry is above 0
    int attack = 0, defence = 0, health = 0, maxHealth = 0;
    int countdown = 0;
    bool phylacteryFresh = false;
    bool actedThisTurn = false;

    bool skull() const { return kind == Skull; }
    bool phylactery() const { return kind == Skull && special == SpecialLich && countdown == 1; }
    bool specialSkull() const { return kind == Skull && special != SpecialNone; }
    bool plainPotion() const { return kind == Potion && !manaPotion && !acidPotion && !explosivePotion; }
};

struct SpecialBoard {
    CellFacts cell[kBoard][kBoard]; // [row][column], row 0 on top
    int race = 0;
    int mortalEnemy = SpecialNone;
    int playerArmour = 0;
    int playerHealth = 0;
    int goldBar = 0;
    int positiveItemStats[5] = {}; // per item slot, stats with a value above 0

    CellFacts& at(Cell c) { return cell[c.row][c.column]; }
    const CellFacts& at(Cell c) const { return cell[c.row][c.column]; }
};

// An enemy's attack as it counts: halved (for attack > 1) when it is poisoned
// and the race makes poisoned enemies do half damage.
int effectiveAttack(const CellFacts& c, int race);

// ---- what an action asks the game to do ----

enum class ChangeKind : int {
    Remove,          // collect `at` without reward (reason 7); a Kamikaze explodes as collecting does
    Swap,            // exchange the contents of `at` and `to`; both fall to their new cell
    HealFull,        // health of `at` = its maxHealth
    AddAttack,       // attack of `at` += value
    MakeAcid,        // the potion at `at` becomes acid
    Ignite,          // `at` starts burning with `value` damage added, not the player's fire
    Freeze,          // `at` freezes
    SetCountdown,    // countdown of `at` = value
    SetDefence,      // defence of `at` = value
    MakeSkull,       // `at` becomes a new skull (setKind; health 1 under the trap)
    StealCoin,       // collect `at` without reward; its gold unit flies to the Thief at `to`
    StealGold,       // one gold unit flies from the gold display to the Thief at `to`; goldBar - 1
    Regenerate,      // `at` is generated anew (generateTile)
    Break,           // the sword or shield at `at` breaks
    Throw,           // collect `at` without reward; a thrown enemy worth `value` flies at the player
    DamagePlayer,    // health -= value, at least 0
    SetPlayerHealth, // health = value
    Devour,          // item slot `value` loses one step of its `extra`-th stat above 0; recompute
    Revive,          // the phylactery at `at` is a Lich again: countdown 0, values rolled as a Lich
    ClearFresh,      // `at` loses phylacteryFresh
    Refill,          // refill the board, then clear isNew on every tile
    NoSkulls,        // the coming refill makes no skulls
    NoSwords,        // the coming refill makes no swords instead
    Sparks,          // sparks of colour `value` (SparkColour) at `at`
    Popup,           // the acting special's popup at `at`, showing `value`
    Sound,           // play sound `value` (SoundId)
    Achievement,     // achievement event `value`, with the achievement's own amount
};

enum SparkColour : int { kSparksBlue = 0, kSparksYellow = 1 };

struct Change {
    ChangeKind kind = ChangeKind::Sound;
    Cell at;
    Cell to;
    int value = 0;
    int extra = 0;
};

// The changes of one action, in the order the game applies them.
struct SpecialOutcome {
    static constexpr int kMaxChanges = 96;
    Change changes[kMaxChanges];
    int count = 0;
    bool acted = false; // the action changed something
    int nextPass = 0;   // > 0: apply these, gather the facts again, call again with this pass

    void push(const Change& c) {
        if (count < kMaxChanges)
            changes[count++] = c;
    }
};

// The once-per-turn action of the special at `self`, drawing its choices from
// stream 5. A tile that has acted this turn, is collected or is no special
// does nothing; no change ever names a cell outside the board. `pass` is 0 on
// the first call; the Alchemist asks for a second pass because its second pick
// depends on what the first regenerated tile became.
SpecialOutcome specialAction(const SpecialBoard& board, Cell self, int pass = 0);

// Health the player keeps when the refill forces a Fleeing monster down.
int healthAfterFleeingForcedDown(int health, int effectiveAttack);

} // namespace specialrules
