// The game's requests to the application and the settings it shares with it.
// Game derives from this struct; App reads and clears these fields at the end of each frame.
#pragma once

#include <cstdint>

#include "app/ByteBuffer.h"
#include "game/RandomStreams.h"
#include "gfx/SoundIds.h"
#include "meta/AchievementState.h"
#include "ui/HighScoreTables.h"

// Sound ids requested during one frame, in request order; never allocates.
struct SoundQueue {
    static constexpr int kCapacity = 64;
    uint8_t ids[kCapacity] = {};
    int count = 0;

    // Queues a sound id; ids outside the sound table and requests beyond the capacity are dropped.
    bool push(int id) {
        if (id < 0 || id >= kSoundCount || count >= kCapacity)
            return false;
        ids[count++] = static_cast<uint8_t>(id);
        return true;
    }
    void clear() { count = 0; }
};

// Which variant (0-based) of sound id plays: one draw from the cosmetic stream over the table's
// count, whatever loaded and whether the sound is on, so that the window and headless play draw
// the stream alike for the same sounds. -1, with no draw, for an id outside the table.
inline int drawSoundVariant(int id) {
    const int k = soundVariants(id);
    return k > 0 ? RandomStreams::randomInt(0, k - 1, RandomStream::Cosmetic) : -1;
}

// Every "changed" or "requested" flag is set by the game and cleared by App once handled.
struct GameRequests {
    static constexpr int kNameBytes = 16;         // player name, without the terminating zero
    static constexpr int kExportTextBytes = 1160; // "MK2-" + 1152 Base64 characters + zero
    static constexpr int kSaveBytes = 2048;
    static constexpr int kClassBytes = 1024;
    static constexpr int kScoreBytes = 1024;
    static constexpr int kAchievementBytes = 400; // the achievement file is 390 bytes

    // Options stored in the settings file.
    bool soundOn = true;
    bool soundChanged = false;
    int volume = 100; // 0..100 percent; the output gain is (volume / 100)^2
    bool volumeChanged = false;
    bool debugMode = false;
    bool debugChanged = false;
    bool altSelect = false; // click starts a path, motion extends it, next click ends it
    bool altSelectChanged = false;
    int grind = 0; // trophy rate 0..2
    bool grindChanged = false;
    int panelLayout = 1; // PanelMode: 0 None, 1 Top, 2 Bottom, 3 Horizontal
    bool panelLayoutChanged = false;
    bool fullscreen = false;
    bool fullscreenChanged = false;
    int difficulty = 1; // 0 Easy, 1 Normal, 2 Hard, 3 Harder
    bool difficultyChanged = false;
    int mode = 0; // special game mode: 0 or 1
    bool modeChanged = false;
    int scorePage = 0; // high-score page last shown, 0..5
    bool scorePageChanged = false;
    char playerName[kNameBytes + 1] = {}; // always zero-terminated
    bool nameChanged = false;
    bool clockOn = false;
    bool clockChanged = false;
    bool dimming = true; // dark overlay during the enemy attack
    bool dimmingChanged = false;
    int currentClass = 0; // 0..9
    bool currentClassChanged = false;
    int trophyCountdown = 0;
    bool trophyCountdownChanged = false;

    // Sounds to play at the end of the frame.
    SoundQueue soundQueue;

    // Clipboard transfers.
    char exportText[kExportTextBytes] = {}; // App empties it after copying
    bool exportRequested = false;
    bool importRequested = false;

    // Files. A buffer marked `written` is written (or, for an empty saved game, removed)
    // by App in the same frame, which then clears the mark.
    bool achievementsChanged = false;
    ByteBuffer achievementBuffer{kAchievementBytes}; // serialised achievements
    ByteBuffer scoreBuffer{kScoreBytes};
    int scoreBufferTable = -1; // table number of what scoreBuffer holds, 0..5
    ByteBuffer saveBuffer{kSaveBytes};
    ByteBuffer classBuffer{kClassBytes};

    bool quitRequested = false;

    // Copies of the host's facts, set by App::init.
    bool desktopWindow = false;
    bool backQuits = false;
    bool hasMouse = false;

    // The long-term records App reads at start-up and writes when they change: the
    // achievements ("ach", written when `achievements.changed` or achievementsChanged is
    // set) and the six high-score tables (each table whose changed flag is set).
    AchievementState achievements;
    HighScoreTables scoreTables;
};
