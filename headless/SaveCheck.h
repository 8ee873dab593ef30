// The saved game's round trip under play: one copy of a bot game plays on uninterrupted while a
// second copy is saved at every end of turn and restarted from its own files, as a player who
// quits after every turn would. Both play on with the same bot, and their rules-state hashes
// must agree after every turn.
#pragma once

#include <cstdint>

#include "headless/Headless.h"

struct SaveCheckResult {
    bool ok = true;
    int turn = 0;      // the turn after which the copies differed, or the last turn played
    int resumes = 0;   // times the second copy was restarted from its saved game
    int flagTurns = 0; // turn ends that handed the next turn a skill flag: no restart there
    BotEnd end = BotEnd::MaxTurns;
    char why[160] = {}; // what differed
};

// Whether the game holds a skill flag for the coming turn (or Last Stand's previous-turn copy),
// which the saved game's layout has no field for.
bool holdsFlagsBeyondTheSave(const Game& g);

class SaveCheck {
  public:
    SaveCheck() = default;
    SaveCheck(const SaveCheck&) = delete;
    SaveCheck& operator=(const SaveCheck&) = delete;

    // Plays both copies from a new game with seed (specialMode -1 for Classic) until maxTurns
    // turns or the game ends. Compares the hashes after every turn; an ended game must leave no
    // saved game behind.
    SaveCheckResult play(uint32_t seed, int specialMode, int difficulty, int maxTurns);

    // The simulator's coverage aid, given to both copies (a fresh game starts without it).
    int favouredSpecial = 0;
    int favouredPercent = 0;

    Headless& uninterrupted() { return a_; }
    Headless& resumed() { return b_; }

  private:
    Headless a_, b_;
};
