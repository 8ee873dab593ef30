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

// A press that came while a release still waited for its frame. It starts once that release has
// been consumed, so the path traced before it resolves first.
struct WaitingPress {
    bool waiting = false;
    float x = 0.0f, y = 0.0f; // board coordinates
    bool fromMouse = false;
    TouchPhase end = TouchPhase::Held; // Released or Cancelled when its own release came as well
};

struct TurnState {
    TouchPhase touchPhase = TouchPhase::None;
    WaitingPress waitingPress;
    // The current press began after the screens last read the touch: a release before they read it
    // is a press and its release within one frame (a trackpad's tap), which the screens take as both.
    bool pressUnseen = false;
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
    // The turn has ended but reward units it sent out still fly: the saved game is written when
    // the last one has been credited.
    bool saveDue = false;

    // A release or cancel not yet consumed by a frame.
    bool releaseWaiting() const {
        return touchPhase == TouchPhase::Released || touchPhase == TouchPhase::Cancelled;
    }
    // The end of a frame: a release or cancel is consumed and a press that waited behind it takes
    // its place. True when that press starts; its position is in waitingPress.
    bool consumeRelease() {
        if (!releaseWaiting())
            return false;
        touchPhase = TouchPhase::None;
        pressUnseen = false;
        if (!waitingPress.waiting)
            return false;
        waitingPress.waiting = false;
        touchPhase = waitingPress.end;
        pressUnseen = true;
        return true;
    }
};
