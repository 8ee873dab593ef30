// Item: one piece of equipment in a player slot, with its twenty stat values; ItemUpgrade, a single-stat
// improvement offered on the item-upgrade screen; and the item rules: starting and improved items, stat
// steps, the upgrade-stat draw, names, short texts and descriptions.
#pragma once

#include "progression/Skill.h"

class Player;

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
constexpr int kItemIconsPerSlot = 80;
constexpr int kItemAdjectiveCount = 148;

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

// One stat of one item made better by an item-upgrade offer.
class ItemUpgrade : public Upgrade {
  public:
    int slot = 0;              // the item it improves
    int statKind = 0;          // ItemStat
    int step = 0;              // added to the stat when taken
    char description[32] = {}; // the stat's offer description
    char valueLine[32] = {};   // current value and the value after the upgrade
};

// How an item-upgrade offer prints the stat's value.
enum class StatValueFormat : unsigned char {
    Plain,   // "%d"
    Percent, // "%d%%"
    Quarter, // the value / 4, with 0, 1 or 2 decimals
};

// One row of the stat table, in stat-kind order.
struct ItemStatInfo {
    char name[17];
    char offerDescription[32];
    const char* valueLabel; // label of an item-upgrade offer's value line
    StatValueFormat format;
};
extern const ItemStatInfo kItemStatTable[]; // kItemStatCount rows
extern const char* const kItemAdjectives[]; // kItemAdjectiveCount words, weakest first

// First icon of each slot's range (each range is 80 icons wide).
int itemSlotFirstIcon(int slot);
// Row of the item kind table holding an icon; -1 for an icon outside 0..399.
int itemKindOfIcon(int icon);
// Number of nouns of the kind holding the icon (0 for a bad icon), and one of them ("" when out of range).
int itemNounCount(int icon);
const char* itemNoun(int icon, int noun);
// Adjective of a rank, "Novice" for -1 and any other rank outside the list.
const char* itemAdjective(int rank);
// Decimals a quarter value x / 4 is printed with: none for a multiple of 4, two for an odd x, else one.
int quarterDecimals(int x);

// Fills item with the starting item of slot: icon then noun drawn on stream 2, "Novice" name, the slot's
// starting stats. rizeredEded: the accessory's health is left out; slim (flaw 6): body armour has 1 less.
void makeStartingItem(Item& item, int slot, bool rizeredEded, bool slim);
// Rebuilds an item from its saved fields (bytes as stored, 255 for -1): the icon within the slot's range,
// tier and adjective -1..147, a noun of the icon's kind, stats never below 0; then its name and texts.
// False for values outside those ranges (a damaged file), leaving item unchanged.
bool restoreItem(Item& item, int slot, int iconOffset, int tierByte, int adjectiveByte, int noun,
                 const int stats[kItemStatCount]);
// Rewrites the item's name from its adjective and noun.
void rebuildItemName(Item& item);
// Rewrites the two short stat lines and where each stat's text sits in them.
void rebuildItemTexts(Item& item);

// The step an improvement adds to stat kind k, and the step a trade-off or a lost step removes, from the
// player's values at this moment.
int itemStatStepUp(const Player& p, int kind);
int itemStatStepDown(const Player& p, int kind);

// Fills n with the shop's improvement of the held item h (same slot): icon, name and stats drawn on
// stream 2 (an accessory's extra kinds on stream 4).
void makeImprovedItem(Item& n, const Item& h, const Player& p);

// Draws the stat kind of an item-upgrade offer for slot on stream 4 (Blunting's own draw included).
int drawUpgradeStat(const Player& p, int slot, bool allowQuicken);

// Prepares offer as an upgrade of stat kind of the player's item in slot: step, name, description and
// value line.
void setUpItemUpgrade(ItemUpgrade& offer, const Player& p, int slot, int kind);
// Value line of an upgrade of a stat at value by step.
void formatUpgradeValueLine(char* out, int capacity, int kind, int value, int step);
// Takes an upgrade: the item's stat rises by the step, its texts are rebuilt and the player recomputes.
void applyItemUpgrade(Player& p, const ItemUpgrade& upgrade);
// The item's stat falls by its down step at this moment, at least to 0; its texts are rebuilt. The
// caller recomputes the player.
void loseItemStatStep(Item& item, int kind, const Player& p);

// The statistics screen's description of an item: its name, then one line per nonzero stat.
struct ItemDescription {
    static constexpr int kMaxLines = kItemStatCount + 1;
    char lines[kMaxLines][64] = {};
    int lineCount = 0;
};
void describeItem(const Item& item, ItemDescription& out);
