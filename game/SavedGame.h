// The saved game ("save") as a plain record and its byte layout: writing the current layout
// (version 3) and reading versions 0-3 and the oldest, unversioned layout. The reader treats
// the bytes as untrusted: any fault rejects the whole file and nothing is read past the data.
#pragma once

#include <cstdint>

class ByteBuffer;

constexpr int kSavedGameVersion = 3;
constexpr int kOldestLayout = -1; // files written before the version byte existed
constexpr int kSavedCells = 36;   // row 0 at the top, columns left to right: cell = row * 6 + column
constexpr int kSavedBoardSize = 6;
constexpr int kSavedItems = 5;
constexpr int kSavedSkills = 4;
constexpr int kSavedNameChars = 16;
constexpr int kSavedStreams = 5; // streams 1..5; the cosmetic stream 0 is not stored
constexpr int kSavedItemStats = 20;
constexpr const char* kDamagedSavedGameMessage = "damaged %s: there is no game to resume\n";

// One cell: its kind and the tile record that follows the packed kinds.
struct SavedTile {
    int kind = 0;    // TileKind: 0..4 or 6
    int variant = 0; // potion 0 plain, 1 explosive, 2 mana, 3 acid; shield 1 broken; sword 0 plain,
                     // 1 magic, 2 broken, 3 arrow; special tile its SpecialTileType (0, 1); else 0
    int state = 0;   // 0 neither, 1 frozen, 2 burning
    int burnDamage = 0;
    // Skulls only.
    int attack = 0, defence = 0, health = 0, maxHealth = 0;
    int special = 0; // SpecialKind 0..32
    int countdown = 0;
    bool hunterMade = false;
    int poison[3] = {}; // low bytes of the poison queue; the stored list ends at its first 0
};

struct SavedItem {
    int iconOffset = 0; // icon minus the slot's first icon, 0..79
    int tier = -1;      // -1..147
    int adjective = -1; // -1..147 (-1: "Novice")
    int noun = 0;       // within the icon kind's noun list
    int stats[kSavedItemStats] = {};
};

struct SavedSkill {
    int kind = 0;      // 0..41
    int cooldown = -1; // -1 none, else 0..254
    int charge = 0;    // 0..255 as stored
    int level = 1;     // 0..255 as stored
};

// The stored part of the current class's record.
struct SavedClassPart {
    int race = 0;
    int perks[3] = {255, 255, 255}; // perk and flaw slots 1..3, 255 empty
    int flaws[3] = {255, 255, 255};
    int replacements[19] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
                            255, 255, 255, 255, 255, 255, 255, 255, 255}; // positions 1..19
};

// Everything the file holds. A field a file's layout does not carry keeps the value given
// here, which is the new game's (see hasClassPart and hasSpecialCountdown for the two that
// must instead keep the game's own).
struct SavedGameRecord {
    int version = kSavedGameVersion; // as read: kOldestLayout or 0..3; written always as 3
    bool modeActive = false;         // stored as mode byte 255 when false
    int mode = 0;                    // 0..1
    int32_t pretzelScore = 0;
    int32_t overlapPaths = 0;
    int overlapAverage = 0; // average overlaps x 10, one byte
    int overlapRecord = 0;
    int currentClass = 0; // 0..9
    SavedClassPart classPart;
    int trophiesDropped = 0;
    SavedTile tiles[kSavedCells];
    int32_t turn = 0;
    int32_t gameKills = 0;
    int bonusChances[4] = {}; // coin, potion, experience, shield
    int poisonOnPlayer = 0;
    int specialCountdown = 0;
    int32_t strength = 0, dexterity = 0, vitality = 0, luck = 0;
    int32_t baseDamage = 0, shieldArmour = 0, potionHealth = 0, maxHealth = 0, health = 0;
    int32_t xpTotal = 0, upgradeTotal = 0, goldTotal = 0; // banked + bar
    int32_t armour = 0;
    SavedItem items[kSavedItems]; // by slot: weapon, helmet, body armour, shield, accessory
    int skillCount = 0;           // 0..4
    SavedSkill skills[kSavedSkills];
    char name[kSavedNameChars + 1] = {};
    uint32_t streams[kSavedStreams] = {}; // states of streams 1..5
    int32_t helpFlags = 0;
    int difficulty = 1; // 0..3

    // Versions 2 and 3 carry the current class's record; older files leave the class alone.
    bool hasClassPart() const { return version >= 2; }
    // The oldest layout has no special countdown; the new game's stays.
    bool hasSpecialCountdown() const { return version >= 0; }
};

// Writes the record in the current layout. Values are stored as the layout's bytes (a byte
// field keeps its low 8 bits, -1 becomes 255). False when the buffer overflowed.
bool writeSavedGame(const SavedGameRecord& rec, ByteBuffer& out);

// Items carrying more than seven non-zero stats (each counts for an achievement when saved).
int itemsWithManyStats(const SavedGameRecord& rec);

// Reads a saved game from the read position of `in`. Any fault (a record running past the
// end, a tile kind, variant, state, special kind, skill kind or count, item icon, rank, noun or
// stat, class value out of range, an unknown version, or values the game never writes: a
// negative turn, kill count or total, health or maximum health not positive) rejects the whole
// file: false, `out` unchanged and `why` naming the fault. The mode and the difficulty are
// clamped, a name without its zero within 17 bytes keeps 16 characters, and bytes after the
// last field are ignored.
bool readSavedGame(ByteBuffer& in, SavedGameRecord& out, const char** why = nullptr);
