// What the info panel reads each frame: plain facts the game copies from its board, traced path,
// player, skills and turn, and the frame's touch and hover. The panel never reads the game itself,
// and the numbers the game already works out (the path's forecast, effective attacks, the trophy
// estimate, monster and skill texts) arrive here worked out.
#pragma once

#include <cstdint>

#include "ui/InfoLine.h"
#include "ui/UiInput.h"

constexpr int kPanelBoardSize = 6;
constexpr int kPanelBoardCells = kPanelBoardSize * kPanelBoardSize;
constexpr int kPanelSkillSlots = 4;

// A board cell; column and row -1 when there is none.
struct PanelCell {
    int column = -1;
    int row = -1;
    bool valid() const {
        return column >= 0 && column < kPanelBoardSize && row >= 0 && row < kPanelBoardSize;
    }
};

// What a cell holds, as the panel tells it apart. Empty: collected, nothing to describe.
enum class PanelTileKind : uint8_t { Empty, Potion, Enemy, Coin, Shield, Sword, SpecialTile };

struct PanelTileFacts {
    PanelTileKind kind = PanelTileKind::Empty;
    bool mana = false, acid = false, explosive = false; // potion kinds
    bool broken = false;                                // a broken shield or sword
    bool magic = false, arrow = false;                  // sword kinds
    bool trophy = false;                                // a special tile in its trophy state
    bool frozen = false;
    bool burning = false;
    int burnDamage = 0;
    // An enemy.
    int attack = 0; // effective: halved for a poisoned enemy when the race sees it so
    int defence = 0, health = 0, maxHealth = 0;
    int countdown = 0;
    bool isNew = false;                // came this turn: does not attack yet
    bool poisonous = false;            // a "Poisonous" special monster
    bool lethal = false;               // carries the lethal mark of the traced path
    const char* specialName = nullptr; // a special monster's name; null for a normal enemy
    const char* specialDescription = "";
};

struct PanelPathFacts {
    int count = 0; // tiles in the traced path, the ones an arrow shot past included
    PanelCell cells[kPanelBoardCells];
    bool passedOver[kPanelBoardCells] = {}; // an arrow shot past it: in the path, not counted
    int damagePreview = 0;                  // what each enemy of the path takes
    // The game's forecast of the path, as the status strip shows it.
    int forecastHealth = 0, forecastXp = 0, forecastUpgrade = 0, forecastGold = 0;
};

struct PanelPlayerFacts {
    int health = 0, maxHealth = 0; // the maximum with its bonus
    int armour = 0, maxArmour = 0;
    int potionHealth = 0; // with its bonus
    int shieldArmour = 0; // with its bonus
    int weaponDamage = 0;
    int xpBar = 0, upgradeBar = 0, goldBar = 0;
    bool boostHealth = false, boostArmour = false, boostDamage = false; // this turn's boost skills
};

struct PanelSkillFacts {
    bool held = false;
    int level = 1;
    int cooldown = -1; // negative: no cooldown
    int charge = 0;
    const char* name = "";
    const char* description = "";
};

struct InfoPanelView {
    PanelPlace place = PanelPlace::None;
    // A menu, tooltip or the level-up, shop or game menu is open over the board.
    bool boardCovered = false;
    bool sprint = false; // Rudazad Ireroz is played
    int turn = 0;        // 0-based
    int specialCountdown = 0;
    int trophyEstimate = -1; // special kills until a trophy may drop; 0 none left; -1 never (Easy)
    bool cocky = false, unexpected = false, zealous = false; // the class's flaws and perk
    PanelTileFacts tiles[kPanelBoardSize][kPanelBoardSize];  // [row][column]
    PanelPathFacts path;
    PanelPlayerFacts player;
    PanelSkillFacts skills[kPanelSkillSlots];

    const PanelTileFacts& tile(PanelCell c) const { return tiles[c.row][c.column]; }
};

// The frame's input as the panel reads it.
struct PanelInput {
    TouchInput touch;         // the game's touch phase and press position (logical units)
    PanelCell touchCell;      // the board cell under the press position, if any
    bool hoverActive = false; // a mouse pointer rests in the window with no button held
    Vec2 hover{0.0f, 0.0f};
    PanelCell hoverCell; // the board cell under the pointer, if any
};
