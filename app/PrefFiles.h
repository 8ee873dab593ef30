// The files of the preferences folder by name, and what the player is told about them. Every
// text the player sees about the files is here, in one place.
#pragma once

// Each file the game keeps in the preferences folder.
enum class PrefFile : int {
    Settings,
    SavedGame,
    Classes,
    Achievements,
    ScoresEasy, // the six high-score tables in table order
    ScoresNormal,
    ScoresHard,
    ScoresHarder,
    ScoresRudazadIreroz,
    ScoresRizeredEded,
    OlderScores, // read once and moved into the six tables; never written
    Count,
};
constexpr int kPrefFileCount = static_cast<int>(PrefFile::Count);

struct PrefFileInfo {
    const char* name;        // the bare file name
    const char* cannotWrite; // told once when a write of it fails
    const char* setAside;    // told when a damaged copy was moved to name + ".damaged"
};

const PrefFileInfo& prefFileInfo(PrefFile f);
// The file of high-score table t (0..5).
PrefFile scoreTableFile(int t);
// Every file name, in PrefFile order.
extern const char* const kPrefFileNames[kPrefFileCount];

// Moving "scores2" into the six table files: the marker stands while a move is under way; the
// older file is renamed to kMovedOlderScoresFile once all six tables are on disk.
constexpr const char* kMovingOlderScoresMarker = "scores2.moving";
constexpr const char* kMovedOlderScoresFile = "scores2.moved";
// The file a running game holds its lock on, so that one copy at a time uses the folder.
constexpr const char* kLockFile = "lock";

// What the player is told about the folder itself.
constexpr const char* kAlreadyRunningText = "Murkholt is already running.";
constexpr const char* kNoPrefFolderText = "Cannot make the preferences folder: nothing will be saved";
// Standard error when the preferences folder can not be made (the game then saves nothing).
constexpr const char* kNoPrefFolderMessage = "cannot make the preferences folder: nothing will be saved\n";
