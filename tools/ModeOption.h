// The --mode option of every tool (murkholt-sim, murkholt-shot, the golden runs): a mode by its
// name or by the game's own number, read the same way everywhere.
#pragma once

#include <cstring>

#include "game/Types.h"

namespace modeoption {

constexpr int kClassic = -1; // a game with no special mode

// One line for a tool's --help.
constexpr const char* kHelp = "classic (the default), rudazad-ireroz or 0, rizered-eded or 1";

struct ModeName {
    const char* name;
    const char* number; // the game's GameMode number; none for Classic
    int mode;           // kClassic or the GameMode
};

constexpr ModeName kModeNames[] = {
    {"classic", nullptr, kClassic},
    {"rudazad-ireroz", "0", ModeRudazadIreroz},
    {"rizered-eded", "1", ModeRizeredEded},
};
static_assert(sizeof kModeNames / sizeof kModeNames[0] == 3, "Classic and the two special modes");

// Reads a mode name or number into kClassic or a GameMode; false (out unchanged) for anything else.
inline bool parse(const char* text, int& out) {
    if (!text)
        return false;
    for (const ModeName& m : kModeNames)
        if (!std::strcmp(text, m.name) || (m.number && !std::strcmp(text, m.number))) {
            out = m.mode;
            return true;
        }
    return false;
}

} // namespace modeoption
