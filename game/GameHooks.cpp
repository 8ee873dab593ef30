// The places where screens, the status strip, achievements and files meet the
// game. Each does the least that keeps a game playable until its screen or file
// exists.
#include "game/Game.h"
#include "game/SaveConvert.h"
#include "game/SavedGame.h"

// ---- App's requests ----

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

void Game::openSettingsScreen(bool) {}

// ---- persistent data ----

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
        achievementQueue.raise(AchievementId::ArmedAndDangerous, difficulty);
}
