// Item data: the kinds with their icon ranges and nouns, the adjectives by rank, and the stat table.
#include <algorithm>

#include "progression/Item.h"

namespace {

// Room for the longest noun list; the helm and armour kinds use all 17. Shorter rows leave their
// unused entries null, and itemNoun never reads past nounCount.
constexpr int kMaxNouns = 17;

// One row of the kind table: the icons it covers and its nouns in order.
struct ItemKindInfo {
    // Inclusive icon bounds, since itemKindOfIcon tests with <= on lastIcon. The thirteen rows are
    // contiguous and do not overlap, together covering icons 0..399 in ascending order.
    int firstIcon;
    int lastIcon;
    // How many leading entries of nouns are in use; itemNounCount returns it and itemNoun bounds
    // its index by it.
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
// Kind rows are reached only through itemKindOfIcon, so adding a kind also means keeping the icon
// ranges contiguous and updating this count.
static_assert(kItemKindCount == 13, "one row per item kind");

// Indexed by ItemSlot, not by icon order: body armour (slot 2) starts at 240 and shield (slot 3)
// at 160, matching kind rows 7 and 6. Each slot owns 80 icons, and weapons and accessories split
// theirs over five kinds each (rows 0..4 and 8..12).
const int kSlotFirstIcon[] = {0, 80, 240, 160, 320}; // by ItemSlot
// A new slot needs a first icon here, or lookups by that slot would read past the array.
static_assert(sizeof(kSlotFirstIcon) / sizeof(kSlotFirstIcon[0]) == kItemSlots, "one first icon per slot");

} // namespace

// clang-format off
const char* const kItemAdjectives[] = {
    "Broken", "Rotten", "Damaged", "Fragile", "Faded", "Rusty", "Dull", "Torpid", "Simple", "Awful", "Poor",
    "Languid", "Plain", "Dusty", "Frail", "Slow", "Tarnished", "Basic", "Pitiful", "Tame", "Old", "Docile",
    "Dim", "Tragic", "Drab", "Raw", "Sullen", "Bitter", "Painful", "Wild", "Anxious", "Greedy", "Heavy", "Cold",
    "Humble", "Clear", "Earnest", "Light", "Honest", "Troubled", "Fit", "Rebel", "Ready", "Polished", "Wicked",
    "Bright", "Malicious", "Hardened", "Fair", "Apt", "Cruel", "Dire", "Serious", "Angry", "Quick", "Bloodied",
    "Tainted", "Main", "Sinful", "Proud", "Enticing", "Confident", "Woeful", "Forged", "Radical", "Possessed",
    "Spiky", "Solid", "Adept", "Beautiful", "Keen", "Flashy", "Smashing", "Large", "High", "Just", "Vivid",
    "Vile", "Frantic", "Dreadful", "Shiny", "Risky", "Gifted", "Intense", "Strong", "Imposing", "Beaming",
    "Tireless", "Silver", "Fearsome", "Surreal", "Gleaming", "Silent", "Rapid", "Questing", "Stunning",
    "Brutal", "Ghostly", "Azure", "Famous", "Lofty", "Awesome", "Chaotic", "Lustrous", "Vicious", "Infamous",
    "Sage", "Killer", "Lawful", "Noble", "Monstrous", "Radiant", "Golden", "Fateful", "Flaring", "True",
    "Arcane", "Powerful", "Winning", "Destined", "Evil", "Superior", "Rare", "Magnificent", "Regal", "Demonic",
    "Grand", "Fantastic", "Superb", "Heroic", "Astonishing", "Extreme", "Supreme", "Runic", "Glorious", "Royal",
    "Imperial", "Sublime", "Tremendous", "Saintly", "Exalted", "Ancient", "Final", "Legendary", "Epic", "Godly",
    "Vorpal", "Ultimate",
};
// clang-format on
static_assert(sizeof(kItemAdjectives) / sizeof(kItemAdjectives[0]) == kItemAdjectiveCount, "148 adjectives");

// Columns: name, offer description, value-line label, value format. Boost Vitality's offer description
// differs in Rizered Eded, where vitality gives no health (see setUpItemUpgrade).
const ItemStatInfo kItemStatTable[] = {
    {"Weapon Damage", "+ Weapon damage", "Dmg", StatValueFormat::Plain},                 // 0
    {"Base Damage", "+ Base damage", "Dmg", StatValueFormat::Plain},                     // 1
    {"Life Leech", "Attacking gives health", "Leech", StatValueFormat::Percent},         // 2
    {"Poison", "Poison for 3 turns", "Poison dmg", StatValueFormat::Plain},              // 3
    {"Armour Piercing", "Damage enemy armour", "+ Pierce", StatValueFormat::Percent},    // 4
    {"Quicken", "Reduce all cooldowns", "- Cooldown", StatValueFormat::Plain},           // 5
    {"Boost XP", "+ Experience per skull", "+ XP", StatValueFormat::Quarter},            // 6
    {"Boost Gold", "+ Gold per coin", "+ GP", StatValueFormat::Quarter},                 // 7
    {"Boost Strength", "(+1 base dmg, +5% XP)", "+ STR", StatValueFormat::Plain},        // 8
    {"Boost Luck", "(+1 potion HP, +5% coin)", "+ LUK", StatValueFormat::Plain},         // 9
    {"Health", "+ Hit points", "+ HP", StatValueFormat::Plain},                          // 10
    {"Armour", "+ Defence", "Defence", StatValueFormat::Plain},                          // 11
    {"Spikes", "Damage attackers", "Spike dmg", StatValueFormat::Plain},                 // 12
    {"Boost UP", "+ Upgrade per shield", "+ UP", StatValueFormat::Quarter},              // 13
    {"Durability", "Less armour damage", "- Armour dmg", StatValueFormat::Percent},      // 14
    {"Blunting", "Reduce enemies' attack", "Attack dmg", StatValueFormat::Plain},        // 15
    {"Repair", "+ Defence per shield", "+ Repair", StatValueFormat::Plain},              // 16
    {"Regenerate", "Recover health each turn", "HP regenerate", StatValueFormat::Plain}, // 17
    {"Boost Dexterity", "(+1 repair, +5% shield)", "+ DEX", StatValueFormat::Plain},     // 18
    {"Boost Vitality", "(+5 HP, +5% potion)", "+ VIT", StatValueFormat::Plain},          // 19
};
// Lookups index this table by stat kind directly, so the rows must stay in ItemStat order.
static_assert(sizeof(kItemStatTable) / sizeof(kItemStatTable[0]) == kItemStatCount, "one row per stat kind");

// A slot outside 0..4 gives 0, the weapon's first icon, so a caller cannot tell it apart from a
// weapon by the result.
int itemSlotFirstIcon(int slot) {
    return (slot >= 0 && slot < kItemSlots) ? kSlotFirstIcon[slot] : 0;
}

// Linear scan over the kind rows, returning the first whose inclusive range holds the icon. For
// example, icon 45 falls in 40..49 and gives row 2 (maces). A negative icon or one of 400 or more
// matches no row and gives -1.
int itemKindOfIcon(int icon) {
    for (int k = 0; k < kItemKindCount; ++k)
        if (icon >= kItemKinds[k].firstIcon && icon <= kItemKinds[k].lastIcon)
            return k;
    return -1;
}

// A bad icon gives 0, so a caller drawing a noun in 0..count-1 must first check for an empty kind.
int itemNounCount(int icon) {
    const int k = itemKindOfIcon(icon);
    return k < 0 ? 0 : kItemKinds[k].nounCount;
}

// Both the kind and the noun index are checked. For example, icon 345 is in row 9 (340..359), and
// noun 4 there is "Signet". Any out-of-range input gives "" rather than a null pointer.
const char* itemNoun(int icon, int noun) {
    const int k = itemKindOfIcon(icon);
    if (k < 0 || noun < 0 || noun >= kItemKinds[k].nounCount)
        return "";
    return kItemKinds[k].nouns[noun];
}

// Rank -1 is a starting item's tier and adjective, so "Novice" is its shown name. Rank 0 is the
// weakest word and rank 147 the strongest.
const char* itemAdjective(int rank) {
    return (rank >= 0 && rank < kItemAdjectiveCount) ? kItemAdjectives[rank] : "Novice";
}
