// Pure rules of the enemies' attack and the end of the turn: who attacks and
// for how much, what the armour absorbs and breaks, blunting, spikes and the
// counterattack targets, the hit on health with poison and Vampires, the
// per-turn ticks, the order of the end of the turn with its death checks, and
// the death check itself with Last Stand.
#pragma once

#include "game/AchievementIds.h"

#include "game/SpecialRules.h"
#include "gfx/SoundIds.h"

namespace attackrules {

using specialrules::Cell;
using specialrules::CellFacts;
using specialrules::SpecialBoard;

// ---- who attacks ----

// A skull that is on the board, not new, not frozen, not a phylactery and
// whose effective attack is above 0.
bool canAttack(const CellFacts& c, int race);

struct AttackSum {
    int total = 0;  // attackTotal
    int poison = 0; // poisonAttack: the part from Poisonous attackers
    int attackers = 0;
};

AttackSum sumAttack(const SpecialBoard& board);

// The attack sequence is skipped (straight to the end of the turn) in the
// first five turns with "Enemies don't attack the first 5 turns", or when no
// skull can attack.
bool attackSkipped(bool noEarlyAttacksPerk, int turn, bool anyAttacker);

// ---- the attack reaches the armour ----

struct AbsorbFacts {
    int attackTotal = 0;
    int poisonAttack = 0;
    int armour = 0;            // at least 1 when the attack flies to the armour
    int armourBreakChance = 0; // percent
    bool defilerOnBoard = false;
};

struct AbsorbResult {
    int blocked = 0;    // min(attack, armour), shown as a negative popup
    int attackLeft = 0; // what flies on to health; at most 0 when fully absorbed
    bool fullyAbsorbed = false;
    int poisonDropped = 0; // a fully absorbed attack shows its poison once and drops it
    int poisonAttack = 0;  // the poison still pending for the health hit
    int brokenPoints = 0;
    int armour = 0;               // after the broken points
    SoundId sound = kSoundArmour; // "armourbreak" when any point broke
};

// Every blocked point breaks with a Defiler on the board, else when a random
// int 0..100 (stream 5) is below the break chance. Blunting and spikes follow
// in the game (they need at least 1 armour at arrival, as this call does).
AbsorbResult absorbAttack(const AbsorbFacts& f);

// A blunted enemy's attack; only skulls that are not new and have attack > 1
// are blunted.
int bluntedAttack(int attack, int blunting);
bool bluntable(const CellFacts& c);

// Skulls struck by spikes (each for the spikes value) or by a counterattack
// (each for its own effective attack): every skull on the board that is not
// new, in row order. The game deals each hit with its damageEnemy (not direct).
struct Strike {
    Cell at;
    int amount = 0;
};

struct StrikeList {
    Strike strikes[specialrules::kBoard * specialrules::kBoard];
    int count = 0;
};

StrikeList spikeStrikes(const SpecialBoard& board, int spikes);
StrikeList counterattackStrikes(const SpecialBoard& board);

// ---- the attack reaches health ----

struct HealthHitFacts {
    int attackTotal = 0;
    int poisonAttack = 0;
    int poisonOnPlayer = 0;
    int health = 0;
};

struct HealthHit {
    int health = 0;
    int poisonOnPlayer = 0;
    int poisonShown = 0; // the poison popup's value, 0 for none
};

HealthHit attackReachesHealth(const HealthHitFacts& f);

// A Vampire's healing when the attack reaches health (also when it is new or
// frozen). The race whose mortal enemy it is lets it grow past its maximum.
struct VampireHeal {
    int health = 0;
    int maxHealth = 0;
    bool healed = false;
};

VampireHeal vampireHeal(int health, int maxHealth, int effectiveAttack, bool mortalEnemy);

// ---- per-turn ticks ----

// Regeneration toward full health (maximum plus bonus).
int regenerated(int health, int fullHealth, int regenerate);

struct PoisonTick {
    int health = 0;
    bool overkill = false; // the poison would have taken health below 0 (an achievement)
};

PoisonTick poisonPlayer(int health, int poison);

// An enemy's poison of this turn: the first queue entry; the queue moves up.
int tickEnemyPoison(int queue[3]);

// ---- the end of the turn ----

// The steps in the order the game runs them.
enum class EndTurnStep : int {
    AdvanceTurn = 1,       // turn + 1
    ChargeSkills,          // charges rise (not with a Mage on the board); per-turn skill state reset
    ShiftSkillFlags,       // berserk, boosts, steal take their next-turn copies; counterattack off; rune
    ThawAndBurn,           // frozen tiles thaw, burning tiles burn (skulls lose burnDamage) and go out
    Regenerate,            // the player regenerates
    PlayerPoison,          // the player's poison
    EnemyPoison,           // every skull's poison queue ticks; a skull at 0 dies
    ClearActed,            // every tile's actedThisTurn cleared
    CullWeakEnemies,       // race 7: normal skulls with health below defence die
    SpecialActions,        // every special acts, column by column, top to bottom
    ShiftLastStand,        // the Last Stand flags move on
    CheckAfterSpecials,    // the death check after the specials
    RefillBoard,           // refill, then clear isNew on every tile
    ShiftTrapAndTreasure,  // trap and treasure chamber take their next-turn copies
    TickSpecialCountdown,  // specialCountdown - 1, not below 0
    ClearTileRestrictions, // newTilesNoSkulls and newTilesNoSwords off
    ClearMoveAndSprint,    // moveCommitted off; sprintSurvived = Rudazad Ireroz at turn 100
    SaveGame,              // the state is written to the save buffer
};
constexpr int kEndTurnSteps = 18;

struct EndTurnStepInfo {
    EndTurnStep step;
    char name[24];
    bool checkBefore; // the death check runs before the step; the turn stops if the game ended
    bool checkAfter;  // the death check runs after the step; the turn stops if the game ended
};

const EndTurnStepInfo& endTurnStep(int index); // 0..17

// What the game provides to run the end of the turn.
class EndTurnHost {
  public:
    virtual ~EndTurnHost() = default;
    virtual void runStep(EndTurnStep step) = 0;
    // The death check; true when the game has ended.
    virtual bool checkDeath() = 0;
};

// Runs the steps in order with their death checks and stops as soon as the
// game has ended. Returns true when it ended.
bool runEndTurn(EndTurnHost& host);

// ---- the death check ----

struct DeathFacts {
    bool alreadyOver = false; // the game-over screen is showing
    bool sprint = false;      // a Rudazad Ireroz game
    bool sprintSurvived = false;
    int health = 0;
    int fullHealth = 0; // maximum health plus its bonus
    bool mortalEnemyOnBoard = false;
    bool lastStandActive = false;
    bool lastStandPrevious = false; // Last Stand was active in the previous turn
    bool byThrownEnemy = false;     // the death comes from a thrown enemy arriving
};

enum class DeathVerdict : int {
    Alive,       // nothing happens
    LastStand,   // health refilled; the game goes on
    Died,        // game over
    Survived,    // game over, the Rudazad Ireroz turn 100 reached
    AlreadyOver, // game over before this check
};

struct DeathResult {
    DeathVerdict verdict = DeathVerdict::Alive;
    int health = 0; // health afterwards
    static constexpr int kMaxEvents = 3;
    AchievementId events[kMaxEvents] = {}; // achievement events, in order, each with its own amount
    int eventCount = 0;

    bool ended() const {
        return verdict == DeathVerdict::Died || verdict == DeathVerdict::Survived ||
               verdict == DeathVerdict::AlreadyOver;
    }
};

DeathResult checkDeath(const DeathFacts& f);

// How a game ended, as the sim names it: "died" or "survived" ("" otherwise).
const char* endName(DeathVerdict v);

// What took the player's last health, as the caller of the death check knows it.
enum class DeathCause : int {
    None,          // no death (or the game was survived)
    Attack,        // the enemies' attack
    Poison,        // the player's poison at the end of the turn
    SpecialAction, // a special monster's action (an Assassin, a mortal Thief ...)
    ThrownEnemy,   // an enemy thrown by a Brute
    FleeingMoved,  // a Fleeing monster forced down by the refill
    AcidPotion,    // an acid potion
    BurningPath,   // the fire of burning tiles in the path
    SpikyPath,     // a path through a Spiky monster
    Other,         // any other loss of health
};
constexpr int kDeathCauses = 10;

// "attack", "poison", "special-action" ...; "" for an unknown value.
const char* deathCauseName(DeathCause c);

} // namespace attackrules
