// When a debug command may run, and which key asks for which.
#include "ui/DebugCommands.h"

// Upper-case letters fold to lower case, so Ctrl with 'S' or 's' both find the AddSkill row; the
// first matching row of kDebugKeys wins, and action is left untouched when no row matches.
bool debugKeyAction(char key, DebugAction& action) {
    if (key >= 'A' && key <= 'Z')
        key = char(key - 'A' + 'a');
    for (const DebugKeyRow& row : kDebugKeys) {
        if (row.key == key) {
            action = row.action;
            return true;
        }
    }
    return false;
}

bool boardIdleForDebug(const DebugFacts& f) {
    return f.debugOn && !f.frontScreenOpen && !f.gameMenuOpen && !f.otherMenuOpen && !f.pathTraced &&
           !f.tilesFalling && !f.tokensFlying && !f.enemyAttackRunning;
}

DebugVerdict debugVerdict(DebugAction action, DebugTrigger trigger, const DebugFacts& facts) {
    if (!facts.debugOn)
        return DebugVerdict::Nothing;
    DebugFacts f = facts;
    // An entry is pressed on the settings screen over the game menu: the board under them decides.
    if (trigger == DebugTrigger::Entry)
        f.gameMenuOpen = false;
    const bool idle = boardIdleForDebug(f);
    const bool screenOpen = f.frontScreenOpen || f.gameMenuOpen || f.otherMenuOpen;
    // AddAchievement and UnlockAll run whenever debug is on, even under a screen; AddSkill and
    // IdleAnimation are ignored without a word while a screen covers the board and refused
    // otherwise; the other four are refused whenever the board is not idle, screen or not.
    switch (action) {
    case DebugAction::AddAchievement:
    case DebugAction::UnlockAll:
        return DebugVerdict::Run;
    case DebugAction::AddSkill:
        if (idle)
            return DebugVerdict::Run;
        return screenOpen ? DebugVerdict::Nothing : DebugVerdict::NotNow;
    case DebugAction::IdleAnimation:
        if (idle && f.playerAlive)
            return DebugVerdict::Run;
        return screenOpen ? DebugVerdict::Nothing : DebugVerdict::NotNow;
    case DebugAction::AddSpecialMonster:
    case DebugAction::LevelUp:
    case DebugAction::Shop:
    case DebugAction::ArmourUpgrade:
        return idle ? DebugVerdict::Run : DebugVerdict::NotNow;
    }
    // Reached only for a value outside the listed actions.
    return DebugVerdict::Nothing;
}
