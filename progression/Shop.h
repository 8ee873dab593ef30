// The shop's and the item-upgrade screen's offers: which slots are offered, the improved items with an
// optional scroll (stream 2), the single-stat upgrades (stream 4), and buying.
#pragma once

#include "progression/ClassRecord.h"
#include "progression/Item.h"
#include "progression/SkillRules.h"

class Player;

constexpr int kShopOffers = 3;
constexpr int kItemUpgradeOffers = 4;

struct ShopOffers {
    int scrollOffer = -1; // which of the three items carries the scroll, -1 for none
    int scrollKind = -1;  // the scroll's skill
};

// Whether a skill stays a scroll candidate under the shop's extra filter: a skill the player already holds
// is left out, since its button casts it anyway.
bool scrollFilterKeeps(const Player& p, int kind);

// The shop scroll's candidates, ascending: every available skill but Wish (and Treasure Chamber in
// Rizered Eded) that can be cast on the board now, and under the filter only those it keeps. Returns the
// count.
int scrollCandidates(const Player& p, const ClassRecord classes[kClassCount], const BoardFacts& board,
                     bool filtered, int out[kSkillCount]);

// Fills the three shop offers with improvements of three different held items and perhaps sets up the
// scroll; all draws on stream 2 (an accessory's extra kinds on stream 4).
ShopOffers drawShopOffers(const Player& p, const ClassRecord classes[kClassCount], const BoardFacts& board,
                          Item offers[kShopOffers], Skill& scroll);

// Buying: the offer becomes the equipped item of its slot and the old item goes back into offer (objects
// are swapped, none is made); the player recomputes. The caller casts an attached scroll.
void buyShopOffer(Player& p, Item& offer);

// Fills the four item-upgrade offers for four different items, drawn on stream 4.
void drawItemUpgradeOffers(const Player& p, ItemUpgrade offers[kItemUpgradeOffers]);
