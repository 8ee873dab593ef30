// Debug mode's commands: the entries of the settings screen's debug variant and the two keys, each
// naming what it does, the messages they show, and when the board lets them run. Whether a
// command may run is a pure question over facts the game gathers; the game carries it out.
#pragma once

#include <cstdint>

enum class DebugAction : uint8_t {
    AddSkill,
    AddSpecialMonster,
    LevelUp,
    Shop,
    ArmourUpgrade,
    AddAchievement,
    UnlockAll,
    IdleAnimation, // starts the board's idle animation at once
};

// An entry of the debug settings screen, in listing order.
struct DebugEntryRow {
    const char* label;
    DebugAction action;
};
inline constexpr int kDebugEntryCount = 7;
extern const DebugEntryRow kDebugEntries[kDebugEntryCount];

// A key held with Ctrl; a key repeat never triggers it.
struct DebugKeyRow {
    char key; // lower case
    DebugAction action;
};
inline constexpr int kDebugKeyCount = 2;
extern const DebugKeyRow kDebugKeys[kDebugKeyCount];

// The key's action; false for a key that is not a debug key.
bool debugKeyAction(char key, DebugAction& action);

// The messages, shown in the notification banner.
inline constexpr const char* kDebugNotNow = "Debug: not now (only on the board, between turns)";
inline constexpr const char* kDebugAddedSkill = "Debug: added skill "; // + the skill's name
inline constexpr const char* kDebugSkillSlotsFull = "All 4 skill slots are full";
inline constexpr const char* kDebugAddedSpecial = "Debug: added "; // + the special monster's name
inline constexpr const char* kDebugAllAchievements = "All achievements are unlocked";
inline constexpr const char* kDebugAllClasses = "Debug: all classes at level 10";

// How a command came: from the debug settings screen (opened through the game menu) or a key.
enum class DebugTrigger : uint8_t { Entry, Key };

struct DebugFacts {
    bool debugOn = false;
    bool frontScreenOpen = false; // the title, setup, class, high-score, game-over or intro screen
    // The game menu, or the settings screen opened from it. The debug entries are pressed there, so
    // for them it is the way in and does not count as a screen over the board.
    bool gameMenuOpen = false;
    bool otherMenuOpen = false; // the statistics, level-up, shop or item-upgrade screen
    bool pathTraced = false;
    bool tilesFalling = false;
    bool tokensFlying = false;
    bool enemyAttackRunning = false;
    bool playerAlive = true;
};

// On the board, between turns: debug on, no screen or menu over the board, no traced path, nothing
// falling or flying, the enemies' attack not running.
bool boardIdleForDebug(const DebugFacts& f);

enum class DebugVerdict : uint8_t {
    Run,     // carry the command out
    NotNow,  // refuse with kDebugNotNow
    Nothing, // ignore it without a word (debug off, or a screen is open for a key)
};

// Whether the command runs, is refused with kDebugNotNow, or is ignored.
DebugVerdict debugVerdict(DebugAction action, DebugTrigger trigger, const DebugFacts& f);
