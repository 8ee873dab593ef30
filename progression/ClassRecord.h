// ClassRecord: one character class as the game uses it: race, perks, flaws, skill list and progress.
#pragma once

#include <cstdint>

#include "game/Types.h"

enum ClassNumber : int {
    kClassAdventurer = 0,
    kClassRanger,
    kClassRaider,
    kClassPriest,
    kClassBarbarian,
    kClassMage,
    kClassRogue,
    kClassPaladin,
    kClassWarrior,
    kClassAssassin,
};
constexpr int kClassCount = kClassAssassin + 1;
constexpr int kClassSkillListSize = 20;
constexpr int kEmptySlot = 255;     // an empty perk, flaw or replacement slot
constexpr int kClassSlots = 4;      // perk and flaw slots; slot 0 holds the class's own
constexpr int kMaxClassLevel = 10;  // level 0 is locked
constexpr int kRaceChoiceLevel = 5; // from this level a class may be played with another race

enum Race : int {
    kRaceHuman = 0,
    kRaceElf,
    kRaceDwarf,
    kRaceSauren,
    kRaceFaun,
    kRaceOrc,
    kRaceHalfling,
    kRaceWerewolf,
    kRaceDragonkin,
    kRaceChangeling,
};
constexpr int kRaceCount = kRaceChangeling + 1;

// Perk and flaw numbers; a class's own perk and flaw carry the same number.
enum PerkNumber : int {
    kPerkUnexpected = 0,
    kPerkGifted,
    kPerkDaring,
    kPerkCunning,
    kPerkStrong, // +1 base damage
    kPerkFaithful,
    kPerkAgile,
    kPerkFrugal, // +10% bonus gold chance
    kPerkIntimidating,
    kPerkTough, // +10 max health
};
constexpr int kPerkCount = kPerkTough + 1;
enum FlawNumber : int {
    kFlawConfused = 0,
    kFlawFrail, // -10 max health
    kFlawCocky,
    kFlawSneaky,
    kFlawReckless, // -10% bonus shield chance
    kFlawCautious, // -20% armour piercing
    kFlawSlim,     // -1 armour on the starting body armour
    kFlawClumsy,
    kFlawZealous,
    kFlawNoisy,
};

// One row of the class table: native race, own perk and flaw, and the skill list (class skill first).
struct ClassInfo {
    char name[32];
    int race;
    int perk; // kEmptySlot for the Adventurer
    int flaw;
    int skills[kClassSkillListSize];
};

// Everything a race brings into a game: its bonus, and the special monster it is weak against.
struct RaceInfo {
    char name[32];
    char bonusName[128];
    char bonus[256];         // what the racial bonus does
    SpecialKind mortalEnemy; // SpecialNone: no mortal enemy
    char mortalEnemyAbility[256];
};

// One row per class, race, perk and flaw, by number.
extern const ClassInfo kClassTable[];
extern const RaceInfo kRaceTable[];
extern const char kPerkNames[][32];
extern const char kFlawNames[][32];
extern const char kPerkDescriptions[][128];
extern const char kFlawDescriptions[][128];
// The body of the unlock message per class; the Adventurer's is empty (it is never unlocked).
extern const char kClassUnlockTexts[][256];

// What the reward text of a level names besides fixed words.
enum class RewardNames : int {
    None,
    PerkAndFlaw, // the class's own perk and flaw
    Race,        // the class's native race
    ClassSkill,  // the class's own skill
};
// One row per class level 1..10: what reaching it gives a class other than the Adventurer.
struct LevelRewardRow {
    char text[128]; // a format naming `names`
    RewardNames names;
};
extern const LevelRewardRow kLevelRewardTable[];

// The heading and text shown for level n of class c (the class screen's level buttons): "Level n"
// with the level's reward, the Adventurer's own texts, or empty texts for a level outside 1..10.
struct LevelReward {
    char heading[32];
    char text[256];
};
LevelReward levelReward(int c, int level);

struct ClassRecord {
    int classNumber = 0; // 0..9, 0 the Adventurer
    int race = 0;        // chosen race
    int nativeRace = 0;
    int perks[4] = {kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot};
    int flaws[4] = {kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot};
    int skillList[kClassSkillListSize] = {};
    int otherSkills[42] = {}; // every skill not in skillList, ascending
    int otherSkillCount = 0;
    int replacements[kClassSkillListSize] = {}; // per skill-list position, kEmptySlot for none
    std::uint8_t level = 0;                     // 0 locked, 1..10
    int gamesPlayed = 0;
    int enemiesKilled = 0;
    int bestScores[3] = {};    // best Classic score at Normal, Hard, Harder
    char rewardText[256] = {}; // scratch for the class screen's level-reward text
    int levelUpPool[42] = {};  // ascending, rebuilt when asked for
    int levelUpPoolCount = 0;

    // The record a new program start holds for class c (0..9; out of range gives the Adventurer).
    void initNew(int c);
    // A game with this class ended: one game more, its kills added, and for a Classic game at
    // Normal, Hard or Harder the best score of that difficulty raised to the game's score.
    void countFinishedGame(int kills, bool classic, int gameDifficulty, int score);
    bool hasPerk(int p) const;
    bool hasFlaw(int f) const;
    int perkCount() const;
    int flawCount() const;
};
