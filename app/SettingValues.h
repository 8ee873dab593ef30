// SettingValues: the stored options as the program holds them while it runs, each with the flag
// raised when it changes. The settings table (app/SettingsTable.h) names a row's value and flag here;
// the front end owns the one record and the play session reads the options it plays with.
#pragma once

struct SettingValues {
    static constexpr int kNameBytes = 16; // player name, without the terminating zero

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
};
