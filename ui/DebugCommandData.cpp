// Debug mode's entries on the debug settings screen, in listing order, and its two keys.
#include <iterator>

#include "ui/DebugCommands.h"

const DebugEntryRow kDebugEntries[] = {
    {"Add skill", DebugAction::AddSkill},                    // action 3
    {"Add special monster", DebugAction::AddSpecialMonster}, // action 4
    {"Level up", DebugAction::LevelUp},                      // action 5
    {"Shop", DebugAction::Shop},                             // action 6
    {"Armour upgrade", DebugAction::ArmourUpgrade},          // action 7
    {"Add achievement", DebugAction::AddAchievement},        // action 8
    {"Unlock all", DebugAction::UnlockAll},                  // action 10
};
static_assert(std::size(kDebugEntries) == kDebugEntryCount, "one row per debug entry");

const DebugKeyRow kDebugKeys[] = {
    {'s', DebugAction::AddSkill},      // Ctrl+S
    {'a', DebugAction::IdleAnimation}, // Ctrl+A
};
static_assert(std::size(kDebugKeys) == kDebugKeyCount, "one row per debug key");
