// What the three modes change (one table row each), the names of modes and
// difficulties, and the scoring rules: the score of each mode, the Rizered
// Eded path bonus with its overlap tiers and statistics, and the Rudazad
// Ireroz points of a turn's reward units. Pure functions over facts.
#pragma once

namespace moderules {

// The kind of game being played. Classic is a game with no special mode active.
enum class PlayMode : int { RudazadIreroz = 0, RizeredEded = 1, Classic = 2 };
constexpr int kPlayModes = 3;

PlayMode playMode(bool modeActive, int mode);

enum class ScoreFormula : int { Classic, Sprint, Pretzel };

struct ModeRules {
    char name[16];
    float boardOffsetY;      // the board is lowered by this
    bool difficultyAsChosen; // false: enemy values always from the Normal column
    bool sprintValues;       // enemy values rolled again from the Rudazad Ireroz column
    int experiencePerLevel;  // total experience per level L of the enemy values
    bool sprintSchedule;     // specials on the special turns instead of the countdown
    int rewardRate;          // every reward unit counts this many times
    int forecastFactor;      // the status strip's forecasts are multiplied by this
    int startMaxHealth;      // before perks and flaws
    bool itemsAddMaxHealth;  // items and Vitality add maximum health
    int trophyDropOutOf101;  // a special kill lowers the trophy countdown when random int 0..100
                             // on stream 0 is below this (101: always, with no draw)
    int lastTurn;            // the game ends survived when the turn reaches this; 0 never
    ScoreFormula score;
    int highScoreTable;      // -1: the table of the difficulty (0..3)
    int summaryDivisor;      // the game-over summary's rows 3 to 5 are divided by this
    char summaryRows[3][16]; // their labels
};

const ModeRules& modeRules(PlayMode m);

// "Rudazad Ireroz" (0), "Rizered Eded" (1), "Classic" (3); any other value "".
const char* modeName(int gameMode);
// "Easy" .. "Harder"; any other value "".
const char* difficultyName(int difficulty);

// The difficulty whose enemy values the mode uses.
int enemyDifficulty(PlayMode m, int difficulty);
// High-score table 0..5 of a finished game.
int highScoreTable(PlayMode m, int difficulty);

// ---- score ----

struct ScoreFacts {
    PlayMode mode = PlayMode::Classic;
    int xpBanked = 0, xpBar = 0;
    int goldBanked = 0, goldBar = 0;
    int upgradesBanked = 0, upgradeBar = 0;
    int turn = 0;
    int skillLevels = 0; // sum of the held skills' levels
    int pretzelScore = 0;
    bool sprintSurvived = false;
};

int score(const ScoreFacts& f);

// ---- Rizered Eded ----

struct PathBonus {
    int bonus = 0; // pathBonus
    int tier = 0;  // overlapTier 0..3
};

// The bonus of a path with n overlaps: n below 5, 2n below 10, 3n below 15, else 100.
PathBonus overlapBonus(int overlaps);

struct PretzelStats {
    int score = 0;   // pretzelScore
    int paths = 0;   // overlapPaths: paths that scored
    int average = 0; // overlapAverage: average overlaps x 10
    int record = 0;  // overlapRecord: most overlaps in one path
};

struct PretzelPath {
    PretzelStats stats;
    bool scored = false;    // the path had a bonus
    int popupTier = 0;      // 1..3 for 5, 10 and 15 or more overlaps; 0 no popup
    bool legendary = false; // 15 or more overlaps: an achievement
};

// A resolved path with `pathBonus` and `overlaps` counted again at collection.
PretzelPath scorePretzelPath(const PretzelStats& before, int pathBonus, int overlaps);

// ---- Rudazad Ireroz points ----

enum SprintUnit : int { kSprintPotion = 0, kSprintExperience, kSprintGold, kSprintShield, kSprintUnitKinds };

struct SprintUnitFacts {
    int regular[kSprintUnitKinds] = {}; // reward units of this turn without the bonus flag
    int bonus[kSprintUnitKinds] = {};   // bonus units of this turn
    int shieldsToFillArmour = 0;        // taken first from the regular shields, then the bonus ones
    float xpBoost = 0.0f, goldBoost = 0.0f, upgradeBoost = 0.0f;
    bool boostGold = false, boostArmour = false;
};

struct SprintPoints {
    int regular = 0; // shown as pathBonus
    int bonus = 0;   // shown as overlapTier
};

SprintPoints sprintPoints(const SprintUnitFacts& f);

} // namespace moderules
