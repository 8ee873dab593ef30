// The play part of a frame: the board step with its turn phases, animations, the preview numbers'
// flight and the idle animation; the end of the frame once the screens have run; and whether the
// picture stands still.
#include "game/Game.h"
#include "game/LayoutGeometry.h"

namespace {

// Each frame a flying preview number gains 10 × dt of speed before its progress moves by that
// speed × dt, so the flight starts slowly and speeds up. At dt 0.1 from rest, the speed becomes
// 1.0 and the progress moves 0.1.
constexpr float kPreviewAccel = 10.0f; // speed gained per second

// The frame has seen the release: it is consumed, and a press that waited behind it starts now.
void finishTouchFrame(Game& g) {
    // Only when consumeRelease reports a release does the waiting press's position and source
    // replace the current touch. Otherwise the current touch is left as it was.
    if (!g.turnState.consumeRelease())
        return;
    g.touchX = g.turnState.waitingPress.x;
    g.touchY = g.turnState.waitingPress.y;
    g.touchFromMouse = g.turnState.waitingPress.fromMouse;
}

// The board waits for the player's path: no turn, enemy phase, press or path, no screen over it.
bool boardWaiting(const Game& g) {
    return g.turnState.boardIdle && g.turnState.enemyPhase == EnemyPhase::Idle &&
           g.turnState.touchPhase == TouchPhase::None && g.trace.path.empty() && g.stack.empty();
}

// The idle effect runs while the board waits for the player and nothing else moves.
bool idleWaiting(const Game& g) {
    // Any single preview number still in flight is enough to hold the idle effect back.
    bool numbersFlying = false;
    for (const PreviewNumber& p : g.effects.previews)
        numbersFlying = numbersFlying || p.flying;
    return boardWaiting(g) && !g.board.anythingFalling() && !g.effects.tokensLive() &&
           !g.effects.sparksLive() && !numbersFlying && g.player.health > 0 && !g.gameOver;
}

void updateIdle(Game& g, float dt) {
    // A tile returned by idle.update gets its selection sound played this frame. A null result
    // plays nothing.
    if (const Tile* wobbling = g.idle.update(dt, idleWaiting(g), g.board))
        g.playSound(selectionSound(*wobbling));
}

} // namespace

Stillness Game::still() const {
    StillFacts f;
    f.boardWaiting = boardWaiting(*this);
    f.boardSettled = board.settled();
    f.effectsSettled = effects.settled();
    f.stripSettled = screens.hud.settled() && screens.monsterTooltip.settled();
    // Nothing is pending when no menu is queued, no rule event is counted and the screen stack
    // holds no waiting screen.
    f.nothingPending = pendingMenu == kMenuNone && ruleEvents.count == 0 && stack.waitingCount() == 0;
    f.idleEffectRuns = idle.effect != IdleEffect::None;
    // The due flag and the seconds until the idle effect starts let stillness() weigh a still
    // picture against an idle animation that is about to begin.
    f.idleEffectDue = idleWaiting(*this);
    f.idleStartsIn = idle.secondsUntilStart();
    return stillness(f);
}

void Game::resumeAfterStill(float seconds) {
    // The time the picture stood still is handed to the idle timer through idle.waited.
    idle.waited(seconds);
}

// Returns false when a step ended the frame early: boardStep, advanceTokens or advancePreviews
// returned true. Returns true otherwise, including frames where a screen holds the board and only
// the idle update ran.
bool Game::updatePlay(float dt) {
    updateIdle(*this, dt);

    // A queued menu is raised only once no screen makes the board wait. It is cleared before
    // raiseOffer, so it is raised once.
    if (pendingMenu != kMenuNone && !stack.boardWaits()) {
        const MenuRequest request = pendingMenu;
        pendingMenu = kMenuNone;
        // A level-up request raises the player's level at the moment its offer is raised, not when
        // it was queued.
        if (request == kMenuLevelUp)
            ++player.level;
        raiseOffer(request);
    }

    if (!stack.boardWaits()) {
        // When boardStep returns true, the tiles, falling, tokens, effects, previews and enemy
        // attack do not advance this frame.
        if (boardStep())
            return false;
        if (effects.armourBreakProgress < 1.0f) {
            // The armour-break animation gains 2 per second and is clamped at 1, so it completes
            // in half a second. At dt 0.3 from 0.5 it would reach 1.1 and is held at 1.0.
            effects.armourBreakProgress += 2.0f * dt;
            if (effects.armourBreakProgress > 1.0f)
                effects.armourBreakProgress = 1.0f;
        }
        const bool mouseHeld = turnState.touchPhase == TouchPhase::Held && touchFromMouse;
        const bool halve = setup().halvesPoisonedAttack();
        for (auto& row : board)
            for (Tile& t : row)
                t.update(dt, mouseHeld, halve);
        board.advanceFalling(dt);
        if (!board.anythingFalling() && trace.path.empty() && pathBonusShown)
            pathBonusShown = false;
        if (advanceTokens(dt))
            return false;
        // A save deferred by the end of the turn because reward tokens were live is written here,
        // on the first frame with none live. A save is never written once the game is over.
        if (turnState.saveDue && !effects.tokensLive()) {
            turnState.saveDue = false;
            if (!gameOver)
                writeSavedGame();
        }
        effects.advance(dt);
        if (advancePreviews(dt))
            return false;
        // The enemy attack is stepped after the board step, so the Darken phase set there starts
        // running in the same frame.
        enemyAttackStep(dt);
    }
    return true;
}

void Game::finishFrame(float dt) {
    screens.monsterTooltip.update(dt);
    // The monster tooltip closes on every frame in which the touch is not held.
    if (turnState.touchPhase != TouchPhase::Held)
        screens.monsterTooltip.close();
    // The screens have read this press.
    if (turnState.touchPhase == TouchPhase::Held)
        turnState.pressUnseen = false;
    // Runs after the screens, so the release is consumed only once they have read it.
    finishTouchFrame(*this);
}

// Returns true only when a screen now holds the board, either after the end of the turn or after a
// release, or when resolvePath says so. Every other outcome returns false, so updatePlay keeps
// advancing the frame.
bool Game::boardStep() {
    // No turn logic runs while tiles fall or tokens or sparks are live, so each step sees a
    // settled board.
    if (board.anythingFalling() || effects.tokensLive() || effects.sparksLive())
        return false;
    if (gameOver) {
        // Until the game-over screen exists, a release after a game ended starts the next one.
        if (turnState.touchPhase == TouchPhase::Released)
            newClassicGame();
        return false;
    }

    // A turn is in progress: the board is not idle, or an enemy phase is active.
    if (!turnState.boardIdle || turnState.enemyPhase != EnemyPhase::Idle) {
        if (enemyAttackRunning(turnState.enemyPhase))
            return false;
        if (turnState.enemyPhase == EnemyPhase::Idle) {
            // The enemy attack is skipped when no skull can attack, or during turns 1 to 4 under
            // the Unexpected perk. The perk is counted as acting only when it actually prevented
            // an attack.
            const bool canAttack = board.anySkullCanAttack(setup().halvesPoisonedAttack());
            const bool unexpected = turn <= 4 && setup().hasPerk(kPerkUnexpected);
            if (unexpected || !canAttack) {
                if (unexpected && canAttack)
                    ++classTally.perkActed[kPerkUnexpected];
                turnState.enemyPhase = EnemyPhase::EndOfTurn;
            } else {
                // Returning false here lets updatePlay reach enemyAttackStep in this same frame.
                turnState.enemyPhase = EnemyPhase::Darken;
                return false;
            }
        }
        // Reached once the attack is no longer running, or when it was skipped. endTurn runs every
        // step and death check of the end of the turn.
        endTurn();
        if (gameOver)
            return false;
        // A screen raised during the end of the turn keeps the board from going idle until it
        // closes.
        if (stack.boardWaits())
            return true;
    }

    // Marks the board idle and the enemy phase finished, ready for the next path.
    turnState.enemyPhase = EnemyPhase::Idle;
    turnState.boardIdle = true;

    // With no touch, or a touch taken by a HUD skill button, the board does nothing more.
    if (turnState.touchPhase == TouchPhase::None || hudSkillPressed())
        return false;

    if (turnState.touchPhase == TouchPhase::Released || turnState.touchPhase == TouchPhase::Cancelled) {
        for (auto& row : board)
            for (Tile& t : row)
                t.dimmed = false;
        if (turnState.touchPhase == TouchPhase::Cancelled) {
            // Cancelling restores each path tile's scale and drops every damage preview and
            // forecast. The path itself is cleared below, as after a release.
            for (Tile* t : trace.path)
                t->scale = {1.0f, 1.0f};
            trace.damagePreview = trace.leechPreview = trace.burnPreview = trace.spikyPreview = 0;
            trace.clearForecasts();
        } else {
            // A true result from resolvePath skips the clean-up below.
            if (resolvePath())
                return true;
        }
        for (auto& row : board)
            for (Tile& t : row) {
                t.selected = false;
                t.lethalOn = false;
            }
        trace.path.clear();
        trace.passedOver.clear();
        effects.markers.clear();
        trace.damagePreview = 0;
        // The burn and spiky previews stay set while their numbers fly, because advancePreviews
        // clears them on landing.
        if (!effects.previews[kPreviewBurn].flying)
            trace.burnPreview = 0;
        if (!effects.previews[kPreviewSpiky].flying)
            trace.spikyPreview = 0;
        recomputeMarkers();
        // The release may have raised a screen; its waiting state is the result.
        return stack.boardWaits();
    }

    // While a path is held, a touch still on its last cell only refreshes the markers. A move to
    // any other position tries to extend the path and redo the forecast.
    if (!trace.path.empty()) {
        int c = -1, r = -1;
        const Tile* last = trace.path[trace.path.count - 1];
        if (board.cellAt(touchX, touchY, &c, &r) && c == last->column && r == last->row) {
            recomputeMarkers();
        } else {
            extendPath();
            recomputeForecast();
        }
        return false;
    }

    int c = 0, r = 0;
    // A press that lands on no cell starts no path.
    if (board.cellAt(touchX, touchY, &c, &r))
        startPath(c, r);
    return false;
}

Vec2 Game::previewPosition(int slot) const {
    // The offsets put each preview slot higher above the touch: slot 0 sits 0.14 above it, slot 3
    // sits 0.02 above. The slot must be below kPreviewCount.
    static constexpr float kAbove[kPreviewCount] = {0.14f, 0.1f, 0.06f, 0.02f};
    return {touchX, touchY - kAbove[slot]};
}

// Only slots from kPreviewLeech upward fly. Returns true as soon as a landing number's death check
// reports the game over, and the remaining slots wait for a later frame.
bool Game::advancePreviews(float dt) {
    for (int i = kPreviewLeech; i < kPreviewCount; ++i) {
        PreviewNumber& p = effects.previews[i];
        if (!p.flying)
            continue;
        p.speed += kPreviewAccel * dt;
        p.progress += p.speed * dt;
        if (p.progress > 1.0f)
            p.progress = 1.0f;
        const float t = p.progress;
        // The lift 0.25 − (0.5 − t)² is 0 at both ends and 0.25 at t = 0.5, scaled by
        // heightFactor. With factor 1, the number arcs 0.25 above the straight line at mid-flight.
        const float lift = (0.25f - (0.5f - t) * (0.5f - t)) * p.heightFactor;
        p.position = mix2(p.start, layout::kHealthDisplay, t);
        p.position.y -= lift;
        const float t5 = t * t * t * t * t;
        // The scale grows as t⁵ from 0.1 to 1, so the number stays small for most of the flight:
        // at t = 0.5 the scale is about 0.128.
        p.scale = 0.1f + (1.0f - 0.1f) * t5;
        if (t < 1.0f)
            continue;

        p.flying = false;
        const int value = p.value;
        p.value = 0;
        if (i == kPreviewLeech) {
            const int cap = player.effectiveMaxHealth();
            // Leech heals up to the effective maximum but never lowers health already above it.
            // Health 8, cap 10 and value 5 give 10; health 12 with cap 10 stays 12.
            player.health = player.health + value > cap ? (player.health > cap ? player.health : cap)
                                                        : player.health + value;
            playSound(kSoundPotion);
            continue;
        }
        if (i == kPreviewBurn)
            trace.burnPreview = 0;
        else
            trace.spikyPreview = 0;
        // Burn or spike damage beyond the remaining health raises the matching achievement and
        // sets health to 0. For example, health 3 with damage 5 gives 0.
        if (player.health - value < 0) {
            achievementQueue.raise(i == kPreviewBurn ? AchievementId::Toasted : AchievementId::Impaled,
                                   settings.difficulty);
            player.health = 0;
        } else {
            player.health -= value;
        }
        if (checkDeath(i == kPreviewBurn ? attackrules::DeathCause::BurningPath
                                         : attackrules::DeathCause::SpikyPath))
            return true;
    }
    return false;
}
