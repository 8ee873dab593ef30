// What the host hands to the application at creation.
#pragma once

#include <string>

struct AppConfig {
    std::string assetDir;      // UTF-8, no trailing separator needed
    std::string prefDir;       // UTF-8 preferences folder
    bool noMenuOnBack = false; // Escape never opens the game menu
    bool hasMouse = false;
    bool desktopWindow = false; // a resizable desktop window (no on-screen keyboard)
    bool backQuits = true;      // an unconsumed Escape/Back ends the program
};
