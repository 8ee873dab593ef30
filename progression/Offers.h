// OfferSet: the offers of the level-up, shop or item-upgrade screen that is waiting, built from the
// progression rules in one place the screen reads, and the simple preference the simulator plays with.
#pragma once

#include "progression/LevelUp.h"
#include "progression/Player.h"
#include "progression/Shop.h"

// Offers a level-up takes (two of its four).
constexpr int kLevelUpChoices = 2;

struct OfferSet {
    MenuRequest kind = kMenuNone; // the screen the offers are for; kMenuNone when none waits
    int count = 0;                // offers set up for that screen
    bool taken[kLevelUpOffers] = {};
    int takenCount = 0;

    Skill levelUp[kLevelUpOffers]; // skills first, then stat choices
    Item shop[kShopOffers];
    Skill scroll;         // the shop's scroll skill, when scrollOffer >= 0
    int scrollOffer = -1; // the shop offer that carries the scroll
    ItemUpgrade upgrades[kItemUpgradeOffers];

    // The offers are used up (or left): nothing waits.
    void close() {
        kind = kMenuNone;
        count = 0;
        takenCount = 0;
        for (bool& t : taken)
            t = false;
        scrollOffer = -1;
    }
    // How many offers the screen takes before it closes.
    int choices() const { return kind == kMenuLevelUp ? kLevelUpChoices : 1; }
    // Whether offer i can still be taken.
    bool open(int i) const { return kind != kMenuNone && i >= 0 && i < count && !taken[i]; }
};

// The level-up's four offers for the player (level already raised), drawn on stream 3.
void buildLevelUpOffers(OfferSet& set, const Player& p, const ClassRecord classes[kClassCount],
                        int currentClass);
// The shop's three offers with the scroll perhaps attached, drawn on stream 2.
void buildShopOffers(OfferSet& set, const Player& p, const ClassRecord classes[kClassCount],
                     const BoardFacts& board);
// The item-upgrade screen's four offers, drawn on stream 4.
void buildItemUpgradeOffers(OfferSet& set, const Player& p);

// The offer the simulator takes (a documented, simple preference; -1 when none is open):
// - level-up: a new skill first, then + Health, + Vitality, + Damage, + Strength, then the upgrade of a
//   held skill, then + Defence, + Dexterity, + Luck, + Charisma;
// - shop: the offer that carries the scroll, else the item that gains the most stat points over the one
//   it replaces (the first on a tie);
// - item upgrade: the stat first in the order Weapon Damage, Armour, Health, Base Damage, Regenerate,
//   Life Leech, Repair, then any other, ascending.
// In Rudazad Ireroz, won by lasting to the last turn, it plays for survival instead:
// - level-up: a new skill, + Health, + Damage, + Luck, + Defence, + Vitality, + Strength, the upgrade
//   of a held skill, + Dexterity, + Charisma;
// - shop: the item that gains the most weighted points over the one it replaces (blunting,
//   regeneration, weapon damage and armour weigh most; experience, gold and upgrade boosts nothing);
//   the scroll only when no item gains and its skill does not hurt the player (hurtsSurvival);
// - item upgrade: Armour, Health, Regenerate, Blunting, Weapon Damage, Base Damage, Repair, Spikes,
//   Life Leech, then any other, ascending.
int preferredOffer(const OfferSet& set, const Player& p);

// Skills whose cast makes the board more dangerous for a player who has only to last (more skulls, a
// new special monster, swords turned into coins): the simulator never casts them in Rudazad Ireroz.
bool hurtsSurvival(int skillKind);
