// Skill rules that need no board: cast conditions over counted board facts, setting up and taking an
// offer, charging, spending, removing a single-use skill, the per-turn flags and marks, and the tooltips.
#pragma once

#include <cstdint>

#include "progression/SkillData.h"

class Player;

// What the board holds, counted by the game before it asks whether a skill can be cast.
struct BoardFacts {
    int skulls = 0;        // enemies, special monsters included
    int normalEnemies = 0; // enemies that are not special monsters
    int specialMonsters = 0;
    int plainPotions = 0; // neither mana, acid nor explosive
    int shields = 0;
    int swords = 0;      // every sword, magic swords and arrows included
    int plainSwords = 0; // neither magic nor an arrow
    int coins = 0;
    int playerArmour = 0;
};

// The cast condition of skill k on a board; false for a number outside 0..41.
bool skillCastable(int kind, const BoardFacts& board);
// A held skill may be cast from its button: fully charged and its condition holds.
bool skillButtonCastable(const Skill& skill, const BoardFacts& board);

// Prepares offer as a new skill of kind k (held null) or as the upgrade of the held skill of that kind:
// cooldown, level, charge (a new skill arrives ready; an upgrade keeps its charge within the new
// cooldown), name and cooldown line. rudazadIreroz: 4 turns less cooldown and level 5.
void setUpSkillOffer(Skill& offer, int kind, const Skill* held, bool rudazadIreroz);

// Rebuilds a held skill from its saved bytes: kind 0..41, cooldown (255: none), charge, level. The charge
// is kept within 0..cooldown (a skill without cooldown is ready) and the level within 1..10. False, with
// skill cleared, for a kind outside the table.
bool restoreSkill(Skill& skill, int kind, int cooldownByte, int chargeByte, int levelByte);

// Slot of the held skill of kind k, or -1.
int heldSkillSlot(const Player& p, int kind);

// Puts an offered skill into the player's slots by swapping objects, so the replaced object goes back to
// the offer. An upgrade takes the slot of its kind; a new skill takes the next free slot and is shortened
// by Quicken and, as the fourth skill of a class with perk 3, by one more turn. Returns the slot taken,
// or -1 when all four slots hold other skills (nothing is taken).
int takeSkillOffer(Player& p, Skill& offer);

// End-of-turn charging of the held skills (nothing charges while a Mage special monster lives); clears
// every skill's usedThisTurn. Returns a mask of the slots that became ready, each of which plays the
// "abilityready" sound.
unsigned chargeSkills(Player& p, bool mageOnBoard);

// After a cast from a button: the charge goes back to 0; a skill without cooldown stays ready.
void spendSkillCharge(Skill& skill);

// Takes the skill in slot out of the slots: the ones after it move up one slot and skillCount drops by 1.
// The removed object is cleared and parked in the freed last slot. False for a slot not held.
bool removeSkillAt(Player& p, int slot);

// The marks casts leave for the rest of the turn (SkillMark bits).
struct SkillMarks {
    std::uint8_t bits = 0;

    bool has(std::uint8_t m) const { return (bits & m) == m; }
    // Sets marks; true when this completes Slash, Fireball, Charge and Wish in one turn for the first time.
    bool set(std::uint8_t m);
    void clear() { bits = 0; }
};

// Texts of the tooltip shown while a skill button is held, or for a shop scroll.
struct SkillTooltip {
    char title[48] = {};
    char text[192] = {};
    char cooldownLine[32] = {}; // empty when the skill has no cooldown line
};
void skillTooltip(const Skill& skill, SkillTooltip& out);
void scrollTooltip(int kind, SkillTooltip& out);
