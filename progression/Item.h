// Item: one piece of equipment in a player slot, with its twenty stat values.
#pragma once

#include "progression/Skill.h"

// Equipment slots.
enum ItemSlot : int {
    kSlotWeapon = 0,
    kSlotHelmet,
    kSlotBodyArmour,
    kSlotShield,
    kSlotAccessory,
    kItemSlots
};

// Item stat kinds; each feeds one player value when the player recomputes from items.
enum ItemStat : int {
    kStatWeaponDamage = 0,
    kStatBaseDamage,
    kStatLifeLeech,
    kStatPoison,
    kStatArmourPiercing,
    kStatQuicken,
    kStatBoostXp,
    kStatBoostGold,
    kStatBoostStrength,
    kStatBoostLuck,
    kStatHealth, // 10
    kStatArmour,
    kStatSpikes,
    kStatBoostUp,
    kStatDurability,
    kStatBlunting,
    kStatRepair,
    kStatRegenerate,
    kStatBoostDexterity,
    kStatBoostVitality,
    kItemStatCount // 20
};

constexpr int kItemIcons = 400;

class Item : public Upgrade {
  public:
    int slot = 0;       // ItemSlot
    int icon = 0;       // picture 0..399; also decides the kind and so the noun list
    int tier = -1;      // rank reached in the adjective list; -1 for a starting item
    int adjective = -1; // adjective shown; -1 for "Novice"
    int noun = 0;       // index into the kind's noun list
    int stats[kItemStatCount] = {};
    char lines[2][96] = {};            // short stat texts
    int statLine[kItemStatCount] = {}; // line of each shown stat's text, -1 when not shown
    int statStart[kItemStatCount] = {};
    int statEnd[kItemStatCount] = {};
};

// First icon of each slot's range (each range is 80 icons wide).
int itemSlotFirstIcon(int slot);
// Row of the item kind table holding an icon; -1 for an icon outside 0..399.
int itemKindOfIcon(int icon);
// Number of nouns of the kind holding the icon (0 for a bad icon), and one of them ("" when out of range).
int itemNounCount(int icon);
const char* itemNoun(int icon, int noun);

// Fills item with the starting item of slot: icon then noun drawn on stream 2, "Novice" name, the slot's
// starting stats. rizeredEded: the accessory's health is left out; slim (flaw 6): body armour has 1 less.
void makeStartingItem(Item& item, int slot, bool rizeredEded, bool slim);
// Rewrites the item's name from its adjective and noun.
void rebuildItemName(Item& item);
// Rewrites the two short stat lines and where each stat's text sits in them.
void rebuildItemTexts(Item& item);
