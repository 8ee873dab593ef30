// Item kinds and nouns, the starting items, and the item's name and short stat texts.
#include "progression/Item.h"

#include <cstdio>
#include <cstring>

#include "game/RandomStreams.h"

namespace {

constexpr int kMaxNouns = 17;

// One row of the kind table: the icons it covers and its nouns in order.
struct ItemKindInfo {
    int firstIcon;
    int lastIcon;
    int nounCount;
    const char* nouns[kMaxNouns];
};

// clang-format off
const ItemKindInfo kItemKinds[] = {
    {0, 19, 15, {"Sword", "Blade", "Cutter", "Stabber", "Claymore", "Longsword", "Broadsword", "Flamberge",
                 "Gladius", "Greatsword", "Zweihander", "Shortsword", "Broadsword", "Dagger", "Dirk"}}, // 0
    {20, 39, 12, {"Sword", "Blade", "Cutter", "Slasher", "Falchion", "Sabre", "Scimitar", "Katana", "Backsword",
                  "Cutlass", "Talwar", "Shamshir"}}, // 1
    {40, 49, 13, {"Mace", "Battlemace", "Morningstar", "Club", "Pernach", "Bulawa", "Goedendag", "Cudgel",
                  "Warclub", "Truncheon", "Beater", "Pounder", "Scepter"}}, // 2
    {50, 59, 12, {"Hammer", "Warhammer", "Battlehammer", "Maul", "Greatmaul", "Sledgehammer", "Warmaul",
                  "Bludgeon", "Buster", "Slammer", "Basher", "Smiter"}}, // 3
    {60, 79, 15, {"Axe", "Battleaxe", "Chopper", "Hewer", "Waraxe", "Cleaver", "Handaxe", "Halberd", "Poleaxe",
                  "Voulge", "Bardiche", "Hatchet", "Broadaxe", "Tomahawk", "Francisca"}}, // 4
    {80, 159, 17, {"Helm", "Helmet", "Cowl", "Warhelm", "Battlehelm", "Greathelm", "Mask", "Bascinet", "Sallet",
                   "Crown", "Hood", "Casque", "Skullcap", "Armet", "Barbute", "Spangenhelm", "Headgear"}}, // 5
    {160, 239, 16, {"Shield", "Buckler", "Crest", "Aegis", "Barrier", "Guard", "Deflector", "Escutcheon",
                    "Heater", "Pavise", "Targe", "Scutum", "Aspis", "Fender", "Defender", "Rondel"}}, // 6
    {240, 319, 17, {"Armour", "Platemail", "Breastplate", "Carapace", "Shell", "Cuirass", "Splintmail",
                    "Battleplate", "Halfplate", "Vest", "Mail", "Brigandine", "Coat", "Plate", "Guardplate",
                    "Mailcoat", "Shroud"}}, // 7
    {320, 339, 14, {"Amulet", "Necklace", "Talisman", "Medal", "Sacrament", "Scapular", "Necklace", "Choker",
                    "Collar", "Torc", "Pendant", "Carcanet", "Locket", "Medallion"}}, // 8
    {340, 359, 11, {"Ring", "Band", "Loop", "Ringlet", "Signet", "Keepsake", "Annulus", "Hoop", "Bracelet",
                    "Halo", "Circlet"}}, // 9
    {360, 369, 14, {"Charm", "Bauble", "Ornament", "Phylactery", "Trinket", "Idol", "Artifact", "Relic",
                    "Heirloom", "Antique", "Trophy", "Tribute", "Curio", "Remnant"}}, // 10
    {370, 379, 16, {"Rune", "Image", "Stone", "Tablet", "Symbol", "Sign", "Emblem", "Token", "Vestige", "Hex",
                    "Mark", "Brand", "Insignia", "Seal", "Fragment", "Stamp"}}, // 11
    {380, 399, 16, {"Potion", "Brew", "Poultice", "Salve", "Unguent", "Draught", "Elixir", "Mixture", "Tonic",
                    "Philter", "Ointment", "Concoction", "Drink", "Medicine", "Fluid", "Solution"}}, // 12
};
// clang-format on
constexpr int kItemKindCount = sizeof(kItemKinds) / sizeof(kItemKinds[0]);
static_assert(kItemKindCount == 13, "one row per item kind");

const int kSlotFirstIcon[kItemSlots] = {0, 80, 240, 160, 320};

// Prints a quarter value x / 4: no decimals for a multiple of 4, two for an odd x, else one.
int quarterDecimals(int x) {
    if (x % 4 == 0)
        return 0;
    return (x % 2 != 0) ? 2 : 1;
}

// Order and format of the short stat texts.
struct ShortText {
    int stat;
    const char* format;
    bool quarter;
};
const ShortText kShortTexts[] = {
    {kStatArmour, "%d def", false},
    {kStatWeaponDamage, "%d dmg", false},
    {kStatBaseDamage, "%d base dmg", false},
    {kStatHealth, "%d hp", false},
    {kStatBoostStrength, "%d str", false},
    {kStatBoostDexterity, "%d dex", false},
    {kStatBoostVitality, "%d vit", false},
    {kStatBoostLuck, "%d luk", false},
    {kStatLifeLeech, "%d%% leech", false},
    {kStatPoison, "%d poison", false},
    {kStatArmourPiercing, "%d%% pierce", false},
    {kStatQuicken, "quick", false},
    {kStatBoostXp, "%.*f xp", true},
    {kStatBoostGold, "%.*f gp", true},
    {kStatBoostUp, "%.*f up", true},
    {kStatSpikes, "%d spikes", false},
    {kStatDurability, "%d%% durable", false},
    {kStatBlunting, "%d blunt", false},
    {kStatRepair, "%d repair", false},
    {kStatRegenerate, "%d regen", false},
};
static_assert(sizeof(kShortTexts) / sizeof(kShortTexts[0]) == kItemStatCount, "one short text per stat");

} // namespace

int itemSlotFirstIcon(int slot) {
    return (slot >= 0 && slot < kItemSlots) ? kSlotFirstIcon[slot] : 0;
}

int itemKindOfIcon(int icon) {
    for (int k = 0; k < kItemKindCount; ++k)
        if (icon >= kItemKinds[k].firstIcon && icon <= kItemKinds[k].lastIcon)
            return k;
    return -1;
}

int itemNounCount(int icon) {
    int k = itemKindOfIcon(icon);
    return k < 0 ? 0 : kItemKinds[k].nounCount;
}

const char* itemNoun(int icon, int noun) {
    int k = itemKindOfIcon(icon);
    if (k < 0 || noun < 0 || noun >= kItemKinds[k].nounCount)
        return "";
    return kItemKinds[k].nouns[noun];
}

void rebuildItemName(Item& item) {
    // Adjectives come with the shop; until then every item shows the starting adjective.
    std::snprintf(item.name, sizeof item.name, "%s  %s", "Novice", itemNoun(item.icon, item.noun));
}

void rebuildItemTexts(Item& item) {
    int shown = 0;
    int length[2] = {0, 0};
    item.lines[0][0] = item.lines[1][0] = '\0';
    for (const ShortText& t : kShortTexts) {
        const int v = item.stats[t.stat];
        item.statLine[t.stat] = item.statStart[t.stat] = item.statEnd[t.stat] = -1;
        if (v == 0)
            continue;
        const int line = shown < 4 ? 0 : 1;
        char* out = item.lines[line];
        const int cap = static_cast<int>(sizeof item.lines[line]);
        int& len = length[line];
        if (len > 0 && len < cap)
            len += std::snprintf(out + len, static_cast<size_t>(cap - len), ", ");
        len = len < cap ? len : cap - 1;
        const int start = len;
        int n = t.quarter ? std::snprintf(out + len, static_cast<size_t>(cap - len), t.format,
                                          quarterDecimals(v), static_cast<double>(v) / 4.0)
                          : std::snprintf(out + len, static_cast<size_t>(cap - len), t.format, v);
        len += n;
        len = len < cap ? len : cap - 1;
        item.statLine[t.stat] = line;
        item.statStart[t.stat] = start;
        item.statEnd[t.stat] = len;
        ++shown;
    }
}

void makeStartingItem(Item& item, int slot, bool rizeredEded, bool slim) {
    if (slot < 0 || slot >= kItemSlots)
        slot = kSlotWeapon;
    const int lo = kSlotFirstIcon[slot];
    item.slot = slot;
    item.icon = RandomStreams::randomInt(lo, lo + 79, RandomStream::Items);
    item.noun = RandomStreams::randomInt(0, itemNounCount(item.icon) - 1, RandomStream::Items);
    item.tier = -1;
    item.adjective = -1;
    for (int& s : item.stats)
        s = 0;
    switch (slot) {
    case kSlotWeapon:
        item.stats[kStatWeaponDamage] = 2;
        break;
    case kSlotHelmet:
        item.stats[kStatArmour] = 1;
        break;
    case kSlotBodyArmour:
        item.stats[kStatArmour] = slim ? 1 : 2;
        break;
    case kSlotShield:
        item.stats[kStatArmour] = 1;
        break;
    default:
        if (!rizeredEded)
            item.stats[kStatHealth] = 10;
        break;
    }
    rebuildItemName(item);
    rebuildItemTexts(item);
}
