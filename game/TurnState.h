// TurnState: where the current turn stands and what it has counted so far.
#pragma once

#include "game/Types.h"

// The enemies' side of a turn, advanced one frame at a time once the player's path has resolved.
enum class EnemyPhase : int {
    Idle = 0,      // the player's side of the turn
    Darken,        // the dark overlay fades in and the attack is summed
    Sparks,        // the attackers' sparks
    Counterattack, // the player's counterattack hits back instead
    RedFlash,      // the attack number shows
    ToArmour,      // the number flies to the armour display
    ToHealth,      // the number flies to the health display
    Lighten,       // the overlay fades out
    EndOfTurn,     // the end of the turn runs in the next board step
};

// True while the enemies' attack sequence is playing (between darkening and lightening).
constexpr bool enemyAttackRunning(EnemyPhase p) {
    return p >= EnemyPhase::Darken && p <= EnemyPhase::Lighten;
}

// Where the player's press stands. A release or cancel waits for the next board step, which
// consumes it at the end of the frame.
enum class TouchPhase : int {
    None = 0,  // no press
    Held,      // pressed or moving
    Released,  // lifted: the traced path resolves
    Cancelled, // taken away (the window lost the press): the traced path is dropped
};

struct TurnState {
    TouchPhase touchPhase = TouchPhase::None;
    EnemyPhase enemyPhase = EnemyPhase::Idle;
    bool boardIdle = true;      // the turn's animations have ended and the board waits for a path
    bool moveCommitted = false; // the player's path of this turn has resolved
    int attackTotal = 0;        // the enemies' attack of this turn, before armour
    int poisonAttack = 0;       // the part of attackTotal from Poisonous enemies
    int collectedThisTurn[kOrdinaryKinds] = {};
    int killsThisTurn = 0, killHealth = 0;
    int tilesSpawnedThisTurn = 0, skullsSpawnedThisTurn = 0;
    // Rules for the tiles generated next: no skulls (or, with noSwords, no swords instead).
    bool newTilesNoSkulls = false, newTilesNoSwords = false;
    bool collectAllRefill = false; // a collect-all skill's refill is in progress
};
