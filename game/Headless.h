// Headless play: a Game without a display, seeded with a chosen value, boards set from a short text picture,
// paths traced by cells through the same touch entry points a player's press uses, and frames advanced until
// the board waits again. Used by tests, the simulator and the benchmarks.
#pragma once

#include <cstdint>

#include "game/Game.h"

// A path the bot considered: cells as (column, row) pairs, and how much it wants it.
struct BotPath {
    int cells[Game::kCells][2] = {};
    int count = 0;
    float score = 0.0f;
};

// What happened during headless play, summed over frames and turns.
struct PlayCounters {
    long long collected[kOrdinaryKinds] = {}; // tiles collected per kind
    long long unitsLaunched[4] = {};          // reward units per unit kind: potion, experience, gold, shield
    long long bonusUnits = 0;                 // units beyond one per collected tile
    long long explosions = 0;                 // explosive potions that went off
    long long kills = 0;
    long long levelUps = 0;
    long long turns = 0;
    long long frames = 0;
    long long refusedPaths = 0; // bot paths the game did not take as a turn
};

// How a bot game ended.
enum class BotEnd { MaxTurns, Died, Survived, OfferScreen, NoMove, Invariant };
const char* botEndName(BotEnd end);

// Told after every turn of a bot game.
class BotTurnHook {
  public:
    virtual ~BotTurnHook() = default;
    virtual void turnPlayed(int turn, uint64_t stateHash) = 0;
};

class Headless {
  public:
    static constexpr int kBotCandidates = 8;
    static constexpr int kBotMaxLength = 12;
    static constexpr int kBotNodeBudget = 40000;

    static constexpr int kDefaultMaxFrames = 20000;

    Headless();
    ~Headless();
    Headless(const Headless&) = delete;
    Headless& operator=(const Headless&) = delete;

    Game& game() { return *game_; }
    const Game& game() const { return *game_; }

    // Starts a new game with every random stream seeded from seed. specialMode -1 for Classic, else the
    // GameMode; difficulty 0..3.
    void newGame(uint32_t seed, int specialMode = -1, int difficulty = DifficultyNormal);

    // Rewrites the board from a picture of 36 whitespace-separated cells, row 0 first. A cell is a kind
    // letter followed by optional modifiers:
    //   P potion, K skull, C coin, S shield, W sword, T trophy tile, X chain tile;
    //   digits right after the letter: a skull's health (and maximum health);
    //   aN attack, dN defence, @N special monster kind, m mana, x acid, e explosive, r arrow,
    //   g magic sword, f frozen, b broken, n new this turn.
    // Example: "K5a2d1" is a skull with 5 health, attack 2 and defence 1. A skull without values gets
    // health 1, attack 1, defence 0. False (board unchanged) when the picture is malformed.
    bool setBoard(const char* picture);
    // Writes the board in the same notation, one row per line; false when it does not fit.
    bool boardPicture(char* out, int capacity) const;

    // Traces cells (column, row pairs) with a press on the first, a move onto each next one and a release,
    // one frame each with dt; then advances until the board waits again. Returns false when the board was
    // not waiting, a cell is off the board, or the path the game holds before the release differs from
    // the cells asked for (a tile refused to join).
    bool trace(const int (*cells)[2], int count, float dt = 1.0f / 60.0f);
    // Presses, moves and then cancels instead of releasing (no turn).
    bool traceAndCancel(const int (*cells)[2], int count, float dt = 1.0f / 60.0f);

    // One frame of update with dt, followed by the frame's drawing when drawing is on (the caller attaches
    // a renderer to the drawing layer first).
    void frame(float dt = 1.0f / 60.0f);
    bool drawing = false;
    // True when the board waits for a path: idle, no enemy phase, nothing falling or flying.
    bool idle() const;
    // Advances frames until idle, an offer screen opens, or health reaches 0; frames taken, or -1 when
    // maxFrames passed first.
    int advanceUntilIdle(float dt = 1.0f / 60.0f, int maxFrames = kDefaultMaxFrames);

    // The bot: legal paths of three or more tiles, best first (kills when enemies threaten, otherwise what
    // the player lacks). Writes up to maxPaths and returns how many. Deterministic for a given state.
    int findPaths(BotPath* out, int maxPaths) const;
    // Plays one turn with the bot's best path the game accepts. False when no candidate took a turn.
    bool playBotTurn(float dt = 1.0f / 60.0f);
    // A score for one path (higher is better); exposed for tests of the bot.
    float scorePath(const int (*cells)[2], int count) const;
    // The same with the enemies' attack of this turn already summed (the search sums it once).
    float scoreWithThreat(const int (*cells)[2], int count, int threat) const;
    // Attack of the skulls that would attack at the end of this turn.
    int enemyThreat() const;

    // A whole game with the bot from a new game with seed until maxTurns turns or the game ends. Checks the
    // invariants before the first and after every turn; on a violation returns BotEnd::Invariant with the
    // reason in why. hook (optional) hears every turn's state hash.
    BotEnd playBotGame(uint32_t seed, int specialMode, int difficulty, int maxTurns,
                       BotTurnHook* hook = nullptr, char* why = nullptr, int whyCapacity = 0);

    PlayCounters counters;

    // Rules invariants after a turn: 36 valid, uncollected tiles; 0 <= health <= the effective maximum;
    // 0 <= armour <= maxArmour; bars 0..99; no NaN in the player's fractions and boosts or the tiles'
    // positions. False with a short reason in why (when given) on the first violation.
    bool checkInvariants(char* why = nullptr, int capacity = 0) const;

    // A 64-bit hash of the rules state: board contents, player, turn counters and random streams 1 to 5.
    uint64_t stateHash() const;

    // Press position in App's units for the centre of a cell (the inverse of the portrait touch mapping).
    void cellToTouch(int column, int row, float* x, float* y) const;

  private:
    bool pressPath(const int (*cells)[2], int count, float dt);
    int explosivesOnBoard() const;
    Game* game_;
    bool tokenWasActive_[Game::kMaxTokens] = {};
    int turnCollected_[kOrdinaryKinds] = {}; // most seen in the game's per-turn counts since the last reset
};
