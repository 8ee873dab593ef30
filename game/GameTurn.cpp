// The end of the player's turn: the enemies' attack, death, and the end of the turn that advances
// what lasts from turn to turn. The attack runs in compact form, in the order its animated steps
// will keep.
#include "game/Game.h"
#include "game/RandomStreams.h"

void Game::fleeingForcedDown(Tile& t) {
    const int damage = effectiveAttack(t);
    player.health = player.health - damage < 0 ? 0 : player.health - (damage > 0 ? damage : 0);
    playSound(kSoundAttackHit);
    playSound(kSoundDamage);
    checkDeath();
}

bool Game::checkDeath() {
    if (gameOver)
        return true;
    if (sprintMode() && sprintSurvived) {
        queueAchievement(AchievementId::Survivor, 1);
    } else if (player.health > 0) {
        return false;
    } else {
        if (mortalEnemy() != SpecialNone && specialOnBoard(mortalEnemy()))
            queueAchievement(AchievementId::Nemesis, 1);
        if (skillFlags.active[SkillFlag::LastStand]) {
            player.health = player.effectiveMaxHealth();
            playSound(kSoundAbility);
            queueAchievement(AchievementId::BackFromTheDead, 1);
            return false;
        }
    }
    // Game over: until the game-over screen exists the board stops and the
    // next release starts a new game.
    gameOver = true;
    saveBuffer.reset();
    saveBuffer.written = true;
    queueAchievement(AchievementId::MissionAccomplished, 1);
    return true;
}

void Game::enemyAttackStep(float dt) {
    switch (turnState.enemyPhase) {
    case EnemyPhase::Darken:
        effects.darkAlpha += 800.0f * dt;
        if (effects.darkAlpha <= 200.0f)
            return;
        effects.darkAlpha = 200.0f;
        playSound(kSoundSkull);
        turnState.attackTotal = turnState.poisonAttack = 0;
        for (auto& row : board)
            for (Tile& t : row)
                if (skullCanAttack(t)) {
                    const int a = effectiveAttack(t);
                    turnState.attackTotal += a;
                    if (t.special == SpecialPoisonous)
                        turnState.poisonAttack += a;
                }
        turnState.enemyPhase = EnemyPhase::RedFlash;
        return;
    case EnemyPhase::Sparks:
    case EnemyPhase::Counterattack:
    case EnemyPhase::RedFlash:
    case EnemyPhase::ToArmour:
    case EnemyPhase::ToHealth: {
        // The attack reaches the armour, then the health.
        const int armour = player.armour;
        const int blocked = turnState.attackTotal < armour ? turnState.attackTotal : armour;
        if (blocked > 0) {
            int broken = 0;
            const bool defiler = specialOnBoard(SpecialDefiler);
            for (int i = 0; i < blocked; ++i)
                if (defiler ||
                    RandomStreams::randomInt(0, 100, RandomStream::Rules) < player.armourBreakChance)
                    ++broken;
            player.armour -= broken;
            if (broken > 0) {
                effects.armourBreakProgress = 0.0f;
                playSound(kSoundArmourBreak);
            } else {
                playSound(kSoundArmour);
            }
        }
        turnState.attackTotal -= armour;
        if (turnState.attackTotal > 0) {
            playSound(kSoundDamage);
            if (turnState.poisonAttack > poisonOnPlayer)
                poisonOnPlayer = turnState.poisonAttack;
            player.health =
                player.health - turnState.attackTotal < 0 ? 0 : player.health - turnState.attackTotal;
        }
        turnState.poisonAttack = 0;
        turnState.enemyPhase = EnemyPhase::Lighten;
        return;
    }
    case EnemyPhase::Lighten:
        effects.darkAlpha -= 900.0f * dt;
        if (effects.darkAlpha < 0.0f) {
            effects.darkAlpha = 0.0f;
            turnState.enemyPhase = EnemyPhase::EndOfTurn;
        }
        return;
    default:
        return;
    }
}

void Game::endTurn() {
    ++turn;
    if (checkDeath())
        return;

    for (SkillFlag f : {SkillFlag::Steal, SkillFlag::BoostDamage, SkillFlag::BoostArmour,
                        SkillFlag::BoostHealth, SkillFlag::BoostGold, SkillFlag::Berserk})
        skillFlags.shift(f);
    // Counterattack ends with the turn; a cast still waiting in `next` keeps waiting.
    skillFlags.active[SkillFlag::Counterattack] = false;
    skillFlags.shift(SkillFlag::Rune);
    for (int& n : turnState.collectedThisTurn)
        n = 0;

    for (int c = 0; c < kBoardSize; ++c)
        for (int r = 0; r < kBoardSize; ++r) {
            Tile& t = board[r][c];
            if (t.frozen)
                t.setFrozen(false);
            else if (t.burning)
                t.setBurning(false, 0, false);
        }

    if (poisonOnPlayer > 0) {
        playSound(kSoundPoison);
        player.health = player.health - poisonOnPlayer < 0 ? 0 : player.health - poisonOnPlayer;
        if (checkDeath())
            return;
    }

    for (auto& row : board)
        for (Tile& t : row)
            t.actedThisTurn = false;

    skillFlags.shift(SkillFlag::LastStand);
    if (checkDeath())
        return;

    refill();
    for (auto& row : board)
        for (Tile& t : row)
            t.isNew = false;
    skillFlags.shift(SkillFlag::Trap);
    skillFlags.shift(SkillFlag::TreasureChamber);
    specialCountdown = specialCountdown > 0 ? specialCountdown - 1 : 0;
    turnState.newTilesNoSkulls = turnState.newTilesNoSwords = false;
    turnState.moveCommitted = false;
    sprintSurvived = sprintMode() && turn == 100;
    turnState.killsThisTurn = turnState.killHealth = 0;
    turnState.tilesSpawnedThisTurn = turnState.skullsSpawnedThisTurn = 0;
    if (checkDeath())
        return;
    writeSavedGame();
}
