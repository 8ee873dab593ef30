// The places where screens, the status strip, achievements and files meet the
// game. Each does the least that keeps a game playable until its screen or file
// exists.
#include "game/Game.h"
#include "game/SaveConvert.h"
#include "game/SavedGame.h"
#include "progression/ClassFile.h"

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

void Game::importProgress(const char*) {}

void Game::setClockText(const char* text) {
    int i = 0;
    for (; text && text[i] && i < static_cast<int>(sizeof clockText) - 1; ++i)
        clockText[i] = text[i];
    clockText[i] = '\0';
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

bool Game::updateModalScreens(float) {
    return false;
}

void Game::raiseOffer(MenuRequest request) {
    RuleEvent e;
    e.kind = RuleEventKind::OfferReady;
    e.offer = request;
    ruleEvents.push(e);
}

void Game::raiseTutorial(TutorialBubble bubble, Vec2 target) {
    RuleEvent e;
    e.kind = RuleEventKind::TutorialSituation;
    e.bubble = bubble;
    e.target = target;
    ruleEvents.push(e);
}

void Game::openSetupScreen(bool) {}

void Game::armTutorialBubbles(bool) {}

bool Game::tutorialBubbleArmed(TutorialBubble) const {
    return false;
}

void Game::back() {}

void Game::drawInfoPanel() {}
void Game::openSettingsScreen(bool) {}

// ---- persistent data ----

void Game::readClassData() {
    // App hands over only class data its reader accepts; a fault here still changes nothing.
    if (classBuffer.empty())
        return;
    classBuffer.rewind();
    readClassFile(classBuffer, classes);
    classBuffer.rewind();
}

void Game::writeClassData() {
    classBuffer.reset();
    writeClassFile(classes, classBuffer);
    classBuffer.written = true;
}

void Game::resetClassesForGame() {}

bool Game::readSavedGame() {
    static SavedGameRecord rec; // large; resuming is never re-entered
    saveBuffer.rewind();
    const bool ok = ::readSavedGame(saveBuffer, rec);
    saveBuffer.rewind();
    if (!ok)
        return false;
    // The game's setting comes first, so the reset starts the board, the player and the special
    // schedule for this mode, difficulty and class; the stored state then replaces what it holds.
    modeActive = rec.modeActive;
    if (rec.modeActive)
        mode = rec.mode; // a Classic game leaves the chosen special mode alone
    if (difficulty != rec.difficulty) {
        difficulty = rec.difficulty;
        difficultyChanged = true;
    }
    if (rec.hasClassPart()) {
        if (currentClass != rec.currentClass) {
            currentClass = rec.currentClass;
            currentClassChanged = true;
        }
        saveconvert::savedToClass(rec.classPart, classes[currentClass]);
    } else if (currentClass != kClassAdventurer) {
        currentClass = kClassAdventurer; // files before classes existed were the Adventurer's
        currentClassChanged = true;
    }
    newGame();
    return saveconvert::savedToGame(rec, *this);
}

void Game::writeSavedGame() {
    static SavedGameRecord rec; // large; filled in place at every end of turn
    rec = SavedGameRecord();
    saveconvert::gameToSaved(*this, rec);
    saveBuffer.reset();
    if (!::writeSavedGame(rec, saveBuffer)) {
        // Never hand App a cut record: the file keeps the last whole one.
        saveBuffer.written = false;
        return;
    }
    saveBuffer.written = true;
    for (int n = itemsWithManyStats(rec); n > 0; --n)
        queueAchievement(AchievementId::ArmedAndDangerous, 100);
}
