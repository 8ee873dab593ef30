// Places where rules and screens that are built later plug into the spine:
// menus, screens, the status strip, achievements, files. Each does the least
// that keeps a game playable; the enemy attack and the end of the turn keep
// their order in compact form until their animated versions exist.
#include "game/Game.h"
#include "game/RandomStreams.h"
#include "gfx/GlShim.h"

// ---- App's requests ----

void Game::applyAchievementEvents() {
    // Rules report events during the frame; until the achievement list
    // exists they are dropped once per frame.
    achievementEventCount = 0;
    player.eventCount = 0;
}

void Game::queueAchievement(AchievementId id, int amount) {
    const int number = static_cast<int>(id);
    if (number < kFirstAchievement || number > kLastAchievement)
        return;
    // Easy games only count towards finishing a first game.
    if (difficulty == DifficultyEasy && id != AchievementId::MissionAccomplished)
        return;
    if (achievementEventCount >= kMaxAchievementEvents)
        return;
    achievementEvents[achievementEventCount++] = {id, amount};
}

void Game::serialiseAchievements() {}
void Game::importProgress(const char*) {}

void Game::setClockText(const char* text) {
    int i = 0;
    for (; text && text[i] && i < static_cast<int>(sizeof clockText) - 1; ++i)
        clockText[i] = text[i];
    clockText[i] = '\0';
}

bool Game::takeWaitingScoreTable() {
    scoreTablesWaiting = 0;
    return false;
}

void Game::debugKeyS() {}
void Game::debugKeyA() {}
void Game::scrollAchievements(float) {}
bool Game::wantsTextInput() const {
    return false;
}
void Game::confirmName() {}
void Game::deleteChar() {}
void Game::typeChar(char) {}
void Game::showNotification(const char*) {}
void Game::updateNotifier(float) {}

// ---- screens and menus ----

bool Game::fullScreenShowing() const {
    return titleShowing() || setupShowing() || highScoresShowing() || introShowing();
}

bool Game::inGameMenuOpen() const {
    return openMenu >= 0;
}

bool Game::overlayShowing() const {
    return settingsOpen() || achievementsOpen() || gameOverShowing();
}

bool Game::updateModalScreens(float) {
    return false;
}

void Game::openOfferScreen(int) {}

void Game::openSetupScreen(bool) {}

void Game::armTutorialBubbles(bool) {}

bool Game::tutorialBubbleArmed(TutorialBubble) const {
    return false;
}

void Game::offerTutorialBubble(TutorialBubble, int, int) {}

void Game::toggleGameMenu() {
    if (openMenu >= kMenuLevelUp && openMenu <= kMenuItemUpgrade)
        return;
    if (openMenu == kGameMenu || openMenu == kStatsMenu) {
        openMenu = -1;
        playSound(kSoundClick);
        return;
    }
    if (boardIdle && touchPhase == 0 && path.empty()) {
        openMenu = kGameMenu;
        playSound(kSoundClick);
    }
}

void Game::back() {}

bool Game::hudSkillPressed() const {
    return false;
}
void Game::hudUpdate(float, bool) {}
void Game::hudReset() {}
void Game::drawHud() {}
void Game::drawInfoPanel() {}
void Game::clearForecasts() {}

void Game::drawScreens() {
    if (openMenu == kGameMenu || openMenu == kStatsMenu) {
        // Until the game menu is drawn, the board dims while it is open.
        glDisable(GL_TEXTURE_2D);
        Quad shade = darkOverlay;
        shade.setAlpha(160);
        shade.draw();
        glEnable(GL_TEXTURE_2D);
    }
}

// ---- persistent data ----

void Game::readClassData() {}
void Game::resetClassesForGame() {}
bool Game::readSavedGame() {
    return false;
}
void Game::writeSavedGame() {}

// ---- rules of later parts ----

void Game::specialKilled(Tile&) {}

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
        if (lastStandActive) {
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
    switch (enemyPhase) {
    case 1:
        darkAlpha += 800.0f * dt;
        if (darkAlpha <= 200.0f)
            return;
        darkAlpha = 200.0f;
        playSound(kSoundSkull);
        attackTotal = poisonAttack = 0;
        for (auto& row : board)
            for (Tile& t : row)
                if (skullCanAttack(t)) {
                    const int a = effectiveAttack(t);
                    attackTotal += a;
                    if (t.special == SpecialPoisonous)
                        poisonAttack += a;
                }
        enemyPhase = 4;
        return;
    case 2:
    case 3:
    case 4:
    case 5:
    case 6: {
        // The attack reaches the armour, then the health.
        const int armour = player.armour;
        const int blocked = attackTotal < armour ? attackTotal : armour;
        if (blocked > 0) {
            int broken = 0;
            const bool defiler = specialOnBoard(SpecialDefiler);
            for (int i = 0; i < blocked; ++i)
                if (defiler ||
                    RandomStreams::randomInt(0, 100, RandomStream::Rules) < player.armourBreakChance)
                    ++broken;
            player.armour -= broken;
            if (broken > 0) {
                armourBreakProgress = 0.0f;
                playSound(kSoundArmourBreak);
            } else {
                playSound(kSoundArmour);
            }
        }
        attackTotal -= armour;
        if (attackTotal > 0) {
            playSound(kSoundDamage);
            if (poisonAttack > poisonOnPlayer)
                poisonOnPlayer = poisonAttack;
            player.health = player.health - attackTotal < 0 ? 0 : player.health - attackTotal;
        }
        poisonAttack = 0;
        enemyPhase = 7;
        return;
    }
    case 7:
        darkAlpha -= 900.0f * dt;
        if (darkAlpha < 0.0f) {
            darkAlpha = 0.0f;
            enemyPhase = 8;
        }
        return;
    default:
        return;
    }
}

void Game::drawEnemyAttack() {}

void Game::endTurn() {
    ++turn;
    if (checkDeath())
        return;

    stealActive = stealNext;
    boostDamageActive = boostDamageNext;
    boostArmourActive = boostArmourNext;
    boostHealthActive = boostHealthNext;
    boostGoldActive = boostGoldNext;
    berserkActive = berserkNext;
    stealNext = boostDamageNext = boostArmourNext = boostHealthNext = boostGoldNext = berserkNext = false;
    counterattackActive = false;
    runeActive = runeNext;
    runeNext = false;
    for (int& n : collectedThisTurn)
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

    lastStandActive = lastStandNext;
    lastStandNext = false;
    if (checkDeath())
        return;

    refill();
    for (auto& row : board)
        for (Tile& t : row)
            t.isNew = false;
    trapActive = trapNext;
    treasureChamberActive = treasureChamberNext;
    trapNext = treasureChamberNext = false;
    specialCountdown = specialCountdown > 0 ? specialCountdown - 1 : 0;
    newTilesNoSkulls = newTilesNoSwords = false;
    moveCommitted = false;
    sprintSurvived = sprintMode() && turn == 100;
    killsThisTurn = killHealth = 0;
    tilesSpawnedThisTurn = skullsSpawnedThisTurn = 0;
    if (checkDeath())
        return;
    writeSavedGame();
}
