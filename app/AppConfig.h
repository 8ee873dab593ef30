// What the host hands to the application at creation.
#pragma once

#include <string>

// The window mode a run starts in: the stored "fullscreen" setting, or one chosen for this run
// alone (the stored setting is left as it was).
enum class StartWindow { Stored, Fullscreen, Windowed };

struct AppConfig {
    std::string assetDir;      // UTF-8, no trailing separator needed
    std::string prefDir;       // UTF-8 preferences folder
    bool noMenuOnBack = false; // Escape never opens the game menu
    bool hasMouse = false;
    bool desktopWindow = false; // a resizable desktop window (no on-screen keyboard)
    bool backQuits = true;      // an unconsumed Escape/Back ends the program
    StartWindow startWindow = StartWindow::Stored;
};
