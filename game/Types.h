// Shared enumerations of the game rules: tile kinds, special monsters, modes,
// difficulties and where the info panel sits.
#pragma once

// What lies in a board cell. Value 5 is never used; kinds 0..4 are the ones
// drawn at random.
enum TileKind : int {
    Potion = 0,
    Skull = 1,
    Coin = 2,
    Shield = 3,
    Sword = 4,
    SpecialTile = 6,
};
constexpr int kOrdinaryKinds = 5;

// The picture of a kind-6 tile; every other tile carries SpecialTileNone.
enum SpecialTileType : int {
    Chain = 0,
    Trophy = 1,
    SpecialTileNone = 3,
};

// Special monsters; 0 is a normal enemy.
enum SpecialKind : int {
    SpecialNone = 0,
    SpecialBoss = 1,
    SpecialSpiky = 2,
    SpecialGolden = 3,
    SpecialHealer = 4,
    SpecialInvisible = 5,
    SpecialAcidic = 6,
    SpecialFlaming = 7,
    SpecialFreezing = 8,
    SpecialPoisonous = 9,
    SpecialKamikaze = 10,
    SpecialOverseer = 11,
    SpecialCorrosive = 12,
    SpecialThief = 13,
    SpecialChaotic = 14,
    SpecialMage = 15,
    SpecialAssassin = 16,
    SpecialDoppelganger = 17,
    SpecialAlchemist = 18,
    SpecialUnstable = 19,
    SpecialVampire = 20,
    SpecialVengeful = 21,
    SpecialTrampling = 22,
    SpecialGreasy = 23,
    SpecialAlpha = 24,
    SpecialMagnetic = 25,
    SpecialBrute = 26,
    SpecialArmoured = 27,
    SpecialDevourer = 28,
    SpecialDefiler = 29,
    SpecialMeatShield = 30,
    SpecialFleeing = 31,
    SpecialLich = 32,
};
constexpr int kSpecialKinds = 33; // including SpecialNone

// Game difficulty, 0 Easy to 3 Harder.
enum Difficulty : int {
    DifficultyEasy = 0,
    DifficultyNormal = 1,
    DifficultyHard = 2,
    DifficultyHarder = 3,
};

// The special mode of a game; a Classic game has no special mode active.
enum GameMode : int {
    ModeRudazadIreroz = 0, // 100-turn sprint
    ModeRizeredEded = 1,
};

// Where the info panel sits; this also decides the window's shape.
enum PanelMode : int {
    PanelNone = 0,
    PanelTop = 1,
    PanelBottom = 2,
    PanelHorizontal = 3,
};
