// The 32 special monsters and the races' mortal enemies, one row per entry.
#include "game/SpecialData.h"

#include "progression/ClassRecord.h"

namespace {

using P = SpecialPassive;
using C = CountdownColour;

// The scaling most kinds share: attack x2, defence x2, health x4.
constexpr SpecialScaling kUsual = {2, 1, 2, false, 4, 1, 0};
// Multipliers and divisors of 1 with no countdown, so enemyValues keeps a roll as it is; only the
// None row uses it. No scaling may have a divisor of 0, because enemyValues divides by attackDiv
// and healthDiv. For comparison, Invisible turns attack 3, defence 1, health 5 into attack 6,
// defence 10, health 2, since health 5 * 1 / 2 truncates.
constexpr SpecialScaling kUnscaled = {1, 1, 1, false, 1, 1, 0};

// Indexed directly by special kind: row n is kind n, as the trailing numbers mark, so inserting or
// reordering a row shifts every kind after it. A name must fit 12 characters plus the terminator,
// which Doppelganger fills exactly, and a description must stay under 150 characters. Only Golden,
// Kamikaze, Unstable and Devourer start with a countdown (5), and they are the only rows with a
// countdown colour. Each passive belongs to exactly one kind, and no row has both a passive and an
// end-of-turn action.
constexpr SpecialInfo kSpecials[] = {
    {"None", "", kUnscaled, P::None, false, C::None},                                                  // 0
    {"Boss", "Much stronger than other monsters", {3, 1, 3, false, 6, 1, 0}, P::None, false, C::None}, // 1
    {"Spiky",
     "Attacking the spiky monster will damage you for the same amount as you damage it",
     {2, 1, 1, false, 3, 1, 0},
     P::SpikesPath,
     false,
     C::None}, // 2
    {"Golden",
     "Killing a golden monster before it runs away will net you a lot of gold",
     {0, 1, 6, false, 6, 1, 5},
     P::None,
     true,
     C::Black}, // 3
    {"Healer",
     "Heals two damaged monsters each turn, or if there's no damaged monsters blesses 2 monsters, boosting "
     "their attack",
     kUsual, P::None, true, C::None},                                                                    // 4
    {"Invisible", "Has a very high defence value", {2, 1, 10, false, 1, 2, 0}, P::None, false, C::None}, // 5
    {"Acidic", "Each turn converts a healing potion into acid, which damages you when collected", kUsual,
     P::None, true, C::None}, // 6
    {"Flaming",
     "Ignites all surrounding tiles. Matching burning tiles will damage you, and burning enemies are damaged "
     "each "
     "turn by this monster's attack value",
     kUsual, P::None, true, C::None}, // 7
    {"Freezing",
     "Freezes 2 random tiles each turn. Frozen tiles cannot be collected until they thaw, and frozen enemies "
     "cannot attack",
     kUsual, P::None, true, C::None}, // 8
    {"Poisonous",
     "Causes poison if enemy attack hits you. Poison damage is applied each turn until you collect a health "
     "potion",
     {1, 1, 2, false, 4, 1, 0},
     P::PoisonsPlayer,
     false,
     C::None}, // 9
    {"Kamikaze",
     "Explodes after time runs out, causing half your health in damage. Explodes nearby tiles when killed",
     {1, 1, 2, false, 6, 1, 5},
     P::None,
     true,
     C::Yellow},                                                                             // 10
    {"Overseer", "Each turn converts a sword into a skull", kUsual, P::None, true, C::None}, // 11
    {"Corrosive", "You cannot repair your armour while a corrosive monster is in play", kUsual,
     P::BlocksArmourRepair, false, C::None}, // 12
    {"Thief", "Steals 2 coin tiles each turn, or gold from your inventory if there's no coin tiles in play",
     kUsual, P::None, true, C::None}, // 13
    {"Chaotic", "Jumps to a random position every turn, consuming the tile it lands on", kUsual, P::None,
     true, C::None}, // 14
    {"Mage", "Skill cooldowns do not naturally recharge every turn while a mage is in play", kUsual,
     P::StopsSkillCharge, false, C::None}, // 15
    {"Assassin",
     "Damages your health each turn by 2x his attack value if he's in the bottom row",
     {3, 1, 2, false, 3, 1, 0},
     P::None,
     true,
     C::None}, // 16
    {"Doppelganger",
     "Matches your defence value every turn",
     {2, 1, 1, true, 4, 1, 0},
     P::None,
     true,
     C::None}, // 17
    {"Alchemist", "Converts 2 random tiles into something else each turn", kUsual, P::None, true,
     C::None}, // 18
    {"Unstable",
     "Casts teleport after the countdown runs out",
     {4, 1, 1, false, 5, 1, 5},
     P::None,
     true,
     C::Black}, // 19
    {"Vampire", "Heals itself by its attack value every time it attacks you", kUsual, P::HealsOnAttack, false,
     C::None}, // 20
    {"Vengeful", "Gains 1 attack each time you kill another enemy", kUsual, P::GainsAttackOnKills, false,
     C::None}, // 21
    {"Trampling", "Breaks a random sword or shield each turn. Broken tiles do nothing when collected", kUsual,
     P::None, true, C::None},                                                                     // 22
    {"Greasy", "Shifts all other skulls down one row each turn", kUsual, P::None, true, C::None}, // 23
    {"Alpha", "Moves other skulls to the tiles around himself each turn", kUsual, P::None, true,
     C::None}, // 24
    {"Magnetic", "Moves swords and shields to the tiles around himself each turn", kUsual, P::None, true,
     C::None}, // 25
    {"Brute", "Throws another enemy at you each turn, dealing you damage equal to its health but killing it",
     kUsual, P::None, true, C::None}, // 26
    {"Armoured",
     "Can only be damaged if you trace a path through this tile to one of the 3 tiles above it",
     {2, 1, 4, false, 3, 1, 0},
     P::ArmouredDamageRule,
     false,
     C::None}, // 27
    {"Devourer",
     "Destroys one random point of upgrade each time the countdown gets to 0",
     {2, 1, 2, false, 4, 1, 5},
     P::None,
     true,
     C::Yellow}, // 28
    {"Defiler",
     "You have 0 armour durability while a Defiler is in play (your armour breaks for each point of damage "
     "blocked)",
     kUsual, P::BreaksArmour, false, C::None}, // 29
    {"Meat Shield",
     "Your direct attacks do no damage to other enemies while there's a meat shield in play, instead the "
     "meat "
     "shield absorbs that damage",
     {1, 2, 1, false, 5, 1, 0},
     P::AbsorbsPathDamage,
     false,
     C::None}, // 30
    {"Fleeing",
     "Moves up 1 tile each turn until it leaves the board from the top. Damages you by its attack value "
     "every "
     "time it's forced to move down",
     kUsual, P::None, true, C::None}, // 31
    {"Lich",
     "When killed turns into a Phylactery. The Phylactery respawns into a Lich if not matched with coins the "
     "following turn",
     kUsual, P::None, true, C::None}, // 32
};
// Fails the build when a row is added or dropped and kSpecialKinds does not follow, which keeps
// specialInfo's bound check in step with the table; with rows 0 to 32 that count is 33.
static_assert(sizeof kSpecials / sizeof kSpecials[0] == kSpecialKinds, "one row per special kind");

// Indexed by race; each row names the kind rollSpecialKind may upgrade a special to, plus the
// ability text shown for that race. Race 0 has SpecialNone, so an upgrade for it yields kind 0 and
// leaves a normal enemy. Every listed kind appears once.
constexpr MortalEnemyInfo kMortalEnemies[] = {
    {SpecialNone, "Humans do not have a special weakness to any monster"},                        // 0
    {SpecialPoisonous, "Can't remove poison while this enemy's alive"},                           // 1
    {SpecialChaotic, "Can only be damaged by uppercuts"},                                         // 2
    {SpecialThief, "Damages you by 2x its attack value when it steals gold from your inventory"}, // 3
    {SpecialAssassin, "Automatically moves down 1 tile each turn"},                               // 4
    {SpecialCorrosive, "Reduces your armour to 0 when it first appears"},                         // 5
    {SpecialInvisible, "Other monsters appear with double armour while this one's alive"},        // 6
    {SpecialVampire, "Can gain health above its starting health"},                                // 7
    {SpecialFreezing, "Your base damage is halved while this enemy's alive"},                     // 8
    {SpecialUnstable, "Teleports you into a room with enemies and no swords"},                    // 9
};
// With ten rows, kRaceCount must be 10, matching the range 0..9 that mortalEnemyOf accepts.
static_assert(sizeof kMortalEnemies / sizeof kMortalEnemies[0] == kRaceCount, "one row per race");

} // namespace

// Declared outside the anonymous namespace so the header's extern declaration reaches it; its 5%
// matches the 10-in-200 chance rollSpecialKind uses without the halving perk.
const char kMortalEnemyText[] =
    "Mortal enemies are tougher versions of special enemies. 5% of the time a special "
    "enemy will be upgraded to your race's mortal enemy";

// Any kind below 0 or at or above kSpecialKinds falls back to row 0, which has no scaling, no
// passive and no action, so callers and specialName never read past the table.
const SpecialInfo& specialInfo(int special) {
    return special >= 0 && special < kSpecialKinds ? kSpecials[special] : kSpecials[SpecialNone];
}

// An out-of-range race gets row 0, whose special is SpecialNone, so the kind roll can never
// upgrade to an unknown kind.
const MortalEnemyInfo& mortalEnemyOf(int race) {
    return race >= 0 && race < kRaceCount ? kMortalEnemies[race] : kMortalEnemies[0];
}
