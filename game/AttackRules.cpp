// Pure rules of the enemies' attack, the end of the turn and the death check.
#include "game/AttackRules.h"

#include "game/AchievementEvents.h"
#include "game/RandomStreams.h"

namespace attackrules {

namespace {

// The random stream that absorbAttack draws its armour-break rolls from.
constexpr int kStreamCombat = 5;
// With the perk, attackSkipped skips every turn up to and including 4, so turns 0 through 4 (five
// turns) pass without an attack.
constexpr int kNoEarlyAttackTurns = 4; // turns 0..4 pass without an attack under the perk

// Rows run in this order in runEndTurn; the flags are checkBefore then checkAfter. Deaths are
// checked after advancing the turn, after the player's poison and after the specials, and before
// saving, so a game that has ended is never saved as running.
constexpr EndTurnStepInfo kEndTurn[] = {
    {EndTurnStep::AdvanceTurn, "advance turn", false, true},                       // 1
    {EndTurnStep::ChargeSkills, "charge skills", false, false},                    // 2
    {EndTurnStep::ShiftSkillFlags, "shift skill flags", false, false},             // 3
    {EndTurnStep::ThawAndBurn, "thaw and burn", false, false},                     // 4
    {EndTurnStep::Regenerate, "regenerate", false, false},                         // 5
    {EndTurnStep::PlayerPoison, "player poison", false, true},                     // 6
    {EndTurnStep::EnemyPoison, "enemy poison", false, false},                      // 7
    {EndTurnStep::ClearActed, "clear acted", false, false},                        // 8
    {EndTurnStep::CullWeakEnemies, "cull weak enemies", false, false},             // 9
    {EndTurnStep::SpecialActions, "special actions", false, false},                // 10
    {EndTurnStep::ShiftLastStand, "shift last stand", false, false},               // 11
    {EndTurnStep::CheckAfterSpecials, "check after specials", false, true},        // 12
    {EndTurnStep::RefillBoard, "refill board", false, false},                      // 13
    {EndTurnStep::ShiftTrapAndTreasure, "shift trap and treasure", false, false},  // 14
    {EndTurnStep::TickSpecialCountdown, "tick special countdown", false, false},   // 15
    {EndTurnStep::ClearTileRestrictions, "clear tile restrictions", false, false}, // 16
    {EndTurnStep::ClearMoveAndSprint, "clear move and sprint", false, false},      // 17
    {EndTurnStep::SaveGame, "save game", true, false},                             // 18
};
// Keeps the table's length tied to kEndTurnSteps, which endTurnStep uses as its bound.
static_assert(sizeof kEndTurn / sizeof kEndTurn[0] == kEndTurnSteps, "one row per end-of-turn step");

bool onBoardSkull(const CellFacts& c) {
    return c.skull() && !c.collected;
}

// Scans row by row, columns left to right within each row. With ownAttack each skull strikes back
// for its own effective attack (the counterattack); otherwise every hit is the fixed amount
// (spikes). At most kBoard*kBoard entries, the list's capacity.
StrikeList strikes(const SpecialBoard& board, bool ownAttack, int amount) {
    StrikeList list;
    for (int r = 0; r < specialrules::kBoard; ++r)
        for (int c = 0; c < specialrules::kBoard; ++c) {
            const CellFacts& t = board.cell[r][c];
            if (!onBoardSkull(t) || t.isNew)
                continue;
            list.strikes[list.count++] = {Cell{c, r},
                                          ownAttack ? specialrules::effectiveAttack(t, board.race) : amount};
        }
    return list;
}

} // namespace

bool canAttack(const CellFacts& c, int race) {
    return onBoardSkull(c) && !c.isNew && !c.frozen && !c.phylactery() &&
           specialrules::effectiveAttack(c, race) > 0;
}

// Poison is the share of the total from Poisonous attackers, not extra to it: attackers of 3 and a
// Poisonous 2 give total 5, poison 2, attackers 2.
AttackSum sumAttack(const SpecialBoard& board) {
    AttackSum sum;
    for (const auto& row : board.cell)
        for (const CellFacts& t : row) {
            if (!canAttack(t, board.race))
                continue;
            const int a = specialrules::effectiveAttack(t, board.race);
            sum.total += a;
            if (t.special == SpecialPoisonous)
                sum.poison += a;
            ++sum.attackers;
        }
    return sum;
}

bool attackSkipped(bool noEarlyAttacksPerk, int turn, bool anyAttacker) {
    return (noEarlyAttacksPerk && turn <= kNoEarlyAttackTurns) || !anyAttacker;
}

// Negative armour counts as 0. Example: attack 5, poison 2, armour 7 gives blocked 5, attackLeft
// -2, fully absorbed, poisonDropped 2, poisonAttack 0. The remaining armour is 7 less the broken
// points.
AbsorbResult absorbAttack(const AbsorbFacts& f) {
    AbsorbResult r;
    const int armour = f.armour > 0 ? f.armour : 0;
    r.blocked = f.attackTotal < armour ? f.attackTotal : armour;
    if (r.blocked < 0)
        r.blocked = 0;
    r.attackLeft = f.attackTotal - armour;
    r.poisonAttack = f.poisonAttack;
    if (r.attackLeft <= 0) {
        r.fullyAbsorbed = true;
        r.poisonDropped = f.poisonAttack;
        r.poisonAttack = 0;
    }
    // Each blocked point is judged on its own. With a Defiler the || stops before the roll, so no
    // numbers are drawn from stream 5.
    for (int i = 0; i < r.blocked; ++i)
        if (f.defilerOnBoard || RandomStreams::randomInt(0, 100, kStreamCombat) < f.armourBreakChance)
            ++r.brokenPoints;
    r.armour = armour - r.brokenPoints;
    r.sound = r.brokenPoints > 0 ? kSoundArmourBreak : kSoundArmour;
    return r;
}

// An attack of 1 or less is left as it is, and blunting never takes it below 1: attack 3 with
// blunting 5 gives 1.
int bluntedAttack(int attack, int blunting) {
    if (attack <= 1 || blunting <= 0)
        return attack;
    return attack - blunting < 1 ? 1 : attack - blunting;
}

bool bluntable(const CellFacts& c) {
    return onBoardSkull(c) && !c.isNew && c.attack > 1;
}

StrikeList spikeStrikes(const SpecialBoard& board, int spikes) {
    if (spikes <= 0)
        return {};
    return strikes(board, false, spikes);
}

StrikeList counterattackStrikes(const SpecialBoard& board) {
    return strikes(board, true, 0);
}

// The player's poison becomes the larger of the old and incoming values, not their sum: 3 on the
// player and 2 incoming stays 3. Health stops at 0.
HealthHit attackReachesHealth(const HealthHitFacts& f) {
    HealthHit h;
    h.poisonOnPlayer = f.poisonAttack > f.poisonOnPlayer ? f.poisonAttack : f.poisonOnPlayer;
    h.poisonShown = f.poisonAttack > 0 ? f.poisonAttack : 0;
    const int damage = f.attackTotal > 0 ? f.attackTotal : 0;
    h.health = f.health - damage < 0 ? 0 : f.health - damage;
    return h;
}

// Health 8, max 10, attack 5: a mortal enemy heals to 13 and raises the max to 13; otherwise
// health is capped at 10, and at full health nothing heals.
VampireHeal vampireHeal(int health, int maxHealth, int effectiveAttack, bool mortalEnemy) {
    VampireHeal v{health, maxHealth, false};
    if (effectiveAttack <= 0)
        return v;
    if (mortalEnemy) {
        v.health = health + effectiveAttack;
        if (v.health > v.maxHealth)
            v.maxHealth = v.health;
        v.healed = true;
    } else if (health < maxHealth) {
        v.health = health + effectiveAttack > maxHealth ? maxHealth : health + effectiveAttack;
        v.healed = true;
    }
    return v;
}

// Health already at or above full is returned unchanged, never lowered.
int regenerated(int health, int fullHealth, int regenerate) {
    if (regenerate <= 0 || health >= fullHealth)
        return health;
    return health + regenerate > fullHealth ? fullHealth : health + regenerate;
}

// Overkill only when poison exceeds health: health 3 with poison 3 ends at 0 without overkill,
// with poison 4 it is overkill.
PoisonTick poisonPlayer(int health, int poison) {
    PoisonTick t{health, false};
    if (poison <= 0)
        return t;
    t.overkill = health - poison < 0;
    t.health = t.overkill ? 0 : health - poison;
    return t;
}

// The three slots are this turn and the next two: {2,1,0} returns 2 and leaves {1,0,0}.
int tickEnemyPoison(int queue[3]) {
    const int now = queue[0];
    queue[0] = queue[1];
    queue[1] = queue[2];
    queue[2] = 0;
    return now;
}

// An index outside 0..17 falls back to the first row.
const EndTurnStepInfo& endTurnStep(int index) {
    return kEndTurn[index >= 0 && index < kEndTurnSteps ? index : 0];
}

// A death check runs only where a row's flag asks for it, and the first one that reports an ended
// game stops the remaining steps.
bool runEndTurn(EndTurnHost& host) {
    for (const EndTurnStepInfo& s : kEndTurn) {
        if (s.checkBefore && host.checkDeath())
            return true;
        host.runStep(s.step);
        if (s.checkAfter && host.checkDeath())
            return true;
    }
    return false;
}

// Order matters: a game already over wins, then a survived sprint wins even at 0 health, then
// health above 0 returns Alive with health unchanged. Nemesis is recorded before Last Stand is
// tried, so it is reported even when Last Stand saves the player.
DeathResult checkDeath(const DeathFacts& f) {
    DeathResult r;
    r.health = f.health;
    auto event = [&r](int id) {
        if (r.eventCount < DeathResult::kMaxEvents)
            r.events[r.eventCount++] = id;
    };
    if (f.alreadyOver) {
        r.verdict = DeathVerdict::AlreadyOver;
        return r;
    }
    if (f.sprint && f.sprintSurvived) {
        event(kEventSurvivor);
        event(kEventMissionAccomplished);
        r.verdict = DeathVerdict::Survived;
        return r;
    }
    if (f.health > 0)
        return r;
    if (f.mortalEnemyOnBoard)
        event(kEventNemesis);
    // Last Stand active this turn always saves; last turn's flag saves only a death from a thrown
    // enemy. Health refills to full health.
    if (f.lastStandActive || (f.byThrownEnemy && f.lastStandPrevious)) {
        r.health = f.fullHealth;
        event(kEventBackFromTheDead);
        r.verdict = DeathVerdict::LastStand;
        return r;
    }
    event(kEventMissionAccomplished);
    r.verdict = DeathVerdict::Died;
    return r;
}

// Alive, LastStand and AlreadyOver all give "".
const char* endName(DeathVerdict v) {
    switch (v) {
    case DeathVerdict::Died:
        return "died";
    case DeathVerdict::Survived:
        return "survived";
    default:
        return "";
    }
}

const char* deathCauseName(DeathCause c) {
    // Rows of 16 chars hold the longest name, "special-action", with its terminator.
    static constexpr char kNames[][16] = {
        "none",           // 0
        "attack",         // 1
        "poison",         // 2
        "special-action", // 3
        "thrown-enemy",   // 4
        "fleeing-moved",  // 5
        "acid-potion",    // 6
        "burning-path",   // 7
        "spiky-path",     // 8
        "other",          // 9
    };
    static_assert(sizeof kNames / sizeof kNames[0] == kDeathCauses, "one name per death cause");
    const int i = static_cast<int>(c);
    return i >= 0 && i < kDeathCauses ? kNames[i] : "";
}

} // namespace attackrules
