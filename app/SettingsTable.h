// The options the game keeps in "settings.ini": one row per key, naming where SettingValues holds
// the value and the flag it raises when the value changes. The rows drive both the start-up
// read and the end-of-frame write.
#pragma once

#include <climits>
#include <cstdint>

#include "app/SettingValues.h"

class Settings;

enum SettingId : int {
    kSettingSound,
    kSettingVolume,
    kSettingDebug,
    kSettingAltSelect,
    kSettingGrind,
    kSettingFullscreen,
    kSettingPanel,
    kSettingDifficulty,
    kSettingMode,
    kSettingScorePage,
    kSettingName,
    kSettingClock,
    kSettingDimming,
    kSettingTrophyCountdown,
    kSettingCurrentClass,
    kSettingCount
};

enum class SettingType : uint8_t {
    Bool,
    Int,
    Name, // the player name in playerName, at most kNameBytes bytes
};

// How a stored value reaches the game at start-up.
enum class SettingRead : uint8_t {
    Always,      // an absent or unparsable value gives the row's fallback
    WhenPresent, // an absent key leaves the running value; an unparsable one keeps it too
    DesktopOnly, // as Always in a desktop window; elsewhere always the fallback
    Volume,      // as Always, then it follows the sound switch read before it
    Panel,       // read by storedPanelLayout, which migrates the older layout switches
};

// What a stored integer outside the row's range turns into.
enum class SettingRange : uint8_t {
    Clamp, // the nearest end of the range
    Low,   // the low end (a class number the records do not have means the first class)
};

// When a raised changed flag is carried into the store.
enum class SettingStore : uint8_t {
    EveryFrame,
    WithGameFiles, // only once the saved game or the class data has been written
};

struct SettingRow {
    SettingId id; // the row's own id: rows stand in id order
    const char* key;
    SettingType type;
    bool SettingValues::*changed;
    bool SettingValues::*boolValue = nullptr;
    int SettingValues::*intValue = nullptr;
    SettingRead read = SettingRead::Always;
    int fallback = 0; // the value an absent key gives (not WhenPresent rows); 0 or 1 for a bool
    int low = INT_MIN, high = INT_MAX;
    SettingRange range = SettingRange::Clamp;
    bool readRaisesChanged = false; // a read that changes the running value raises its flag
    bool zeroKeepsStored = false;   // 0 is not stored: the volume 0 only means sound off
    SettingStore store = SettingStore::EveryFrame;
};

extern const SettingRow kSettingsTable[];

// Reads every row except the panel layout from the store into the values. Flags stay
// as they are unless a row raises its flag on a change.
void readSettings(const Settings& store, SettingValues& values, bool desktopWindow);

// The stored panel layout; when none is stored yet, the one the older switches describe.
int storedPanelLayout(const Settings& store, bool desktopWindow);

// Carries each value whose changed flag is raised (among the rows stored `when`) into the
// store and lowers the flag. Returns the rows handled as bits (1 << SettingId).
uint32_t storeChangedSettings(Settings& store, SettingValues& values, SettingStore when);

constexpr uint32_t settingBit(SettingId id) {
    return 1u << id;
}
