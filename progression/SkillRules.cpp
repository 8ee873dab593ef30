// Skill rules without a board: conditions, offers, taking, charging, removal, flags, marks and tooltips.
#include "progression/SkillRules.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "progression/ClassRecord.h"
#include "progression/Player.h"

namespace {

constexpr int kRudazadCooldownCut = 4;
constexpr int kRudazadLevel = 5;
constexpr int kNoCooldownByte = 255;
// The four marks whose first joint completion SkillMarks::set reports; the Hack, Shock and Awe
// marks are not part of it.
constexpr std::uint8_t kQuartet = kMarkSlash | kMarkFireball | kMarkCharge | kMarkWish;

// Shortens a held skill's cooldown by one turn, cutting a charge above it. Single-use skills have no
// cooldown to shorten.
void shorten(Skill& s) {
    // A cooldown of 0 is left alone: decrementing it would give -1, which the rest of the code
    // reads as a single-use skill.
    if (s.cooldown <= 0)
        return;
    --s.cooldown;
    // Example: cooldown 10 with charge 10 becomes 9 and 9, so a ready skill stays ready; a charge
    // of 4 stays 4.
    s.charge = std::min(s.charge, s.cooldown);
}

} // namespace

bool skillCastable(int kind, const BoardFacts& b) {
    const SkillInfo* info = skillInfo(kind);
    if (!info)
        return false;
    switch (info->need) {
    case SkillNeed::Always:
        return true;
    case SkillNeed::Skull:
        return b.skulls > 0;
    case SkillNeed::PlainPotion:
        return b.plainPotions > 0;
    case SkillNeed::Shield:
        return b.shields > 0;
    case SkillNeed::NormalEnemy:
        return b.normalEnemies > 0;
    case SkillNeed::Sword:
        return b.swords > 0;
    case SkillNeed::SpecialMonster:
        return b.specialMonsters > 0;
    case SkillNeed::PlainSword:
        return b.plainSwords > 0;
    case SkillNeed::SkullAndArmour:
        return b.skulls > 0 && b.playerArmour > 0;
    case SkillNeed::NormalEnemyAndCoin:
        return b.normalEnemies > 0 && b.coins > 0;
    case SkillNeed::Coin:
        return b.coins > 0;
    }
    return false;
}

bool skillButtonCastable(const Skill& skill, const BoardFacts& board) {
    return skill.ready() && skillCastable(skill.kind, board);
}

void setUpSkillOffer(Skill& offer, int kind, const Skill* held, bool rudazadIreroz) {
    // Clearing first means an unknown kind leaves an empty offer with kind -1, and no text from an
    // earlier offer survives.
    offer.clear();
    const SkillInfo* info = skillInfo(kind);
    if (!info)
        return;
    offer.kind = kind;
    std::snprintf(offer.name, sizeof offer.name, "%s", info->name);
    if (held) {
        offer.cooldown = held->level >= kMaxSkillLevel ? held->cooldown : held->cooldown - 1;
    } else {
        offer.cooldown = info->baseCooldown;
    }
    if (rudazadIreroz) {
        offer.cooldown -= kRudazadCooldownCut;
        offer.level = kRudazadLevel;
    } else {
        offer.level = held ? std::min(held->level + 1, kMaxSkillLevel) : 1;
    }
    // Computed after the Rudazad cut, so a new skill arrives with charge equal to its final
    // cooldown. Example: held level 3, cooldown 15, charge 7 gives cooldown 14, level 4, charge 7
    // and the line "Cooldown: 15>>14"; a new Heal with rudazadIreroz gives cooldown 11, level 5,
    // charge 11.
    offer.charge = held ? std::min(held->charge, offer.cooldown) : offer.cooldown;
    const int cap = static_cast<int>(sizeof offer.lines[0]);
    // A negative cooldown leaves the line empty, though lineCount is still set to 1.
    if (offer.cooldown < 0)
        offer.lines[0][0] = '\0';
    else if (held)
        std::snprintf(offer.lines[0], static_cast<size_t>(cap), "Cooldown: %d>>%d", held->cooldown,
                      offer.cooldown);
    else
        std::snprintf(offer.lines[0], static_cast<size_t>(cap), "Cooldown: %d", offer.cooldown);
    offer.lineCount = 1;
}

bool restoreSkill(Skill& skill, int kind, int cooldownByte, int chargeByte, int levelByte) {
    skill.clear();
    const SkillInfo* info = skillInfo(kind);
    if (!info)
        return false;
    skill.kind = kind;
    std::snprintf(skill.name, sizeof skill.name, "%s", info->name);
    // 255 means no cooldown and becomes -1; other bytes are clamped to 0..254. Example: cooldown
    // byte 12 with charge byte 20 restores charge 12, ready.
    skill.cooldown = cooldownByte == kNoCooldownByte ? -1 : std::clamp(cooldownByte, 0, kNoCooldownByte - 1);
    // A single-use skill gets charge equal to its cooldown, which ready() accepts.
    skill.charge = skill.cooldown < 0 ? skill.cooldown : std::clamp(chargeByte, 0, skill.cooldown);
    skill.level = std::clamp(levelByte, 1, kMaxSkillLevel);
    return true;
}

int heldSkillSlot(const Player& p, int kind) {
    // Clamping keeps the scan inside the four slots even when skillCount holds an out-of-range
    // value.
    const int held = std::clamp(p.skillCount, 0, kHeldSkillSlots);
    for (int i = 0; i < held; ++i)
        if (p.skills[i].kind == kind)
            return i;
    return -1;
}

int takeSkillOffer(Player& p, Skill& offer) {
    if (!skillInfo(offer.kind))
        return -1;
    const int same = heldSkillSlot(p, offer.kind);
    // An upgrade is swapped in before the capacity check, so it succeeds with all four slots full,
    // and it is never shortened by Quicken or the perk.
    if (same >= 0) {
        std::swap(p.skills[same], offer);
        return same;
    }
    if (p.skillCount < 0 || p.skillCount >= kHeldSkillSlots)
        return -1;
    const int slot = p.skillCount++;
    std::swap(p.skills[slot], offer);
    Skill& taken = p.skills[slot];
    // Both shortenings can apply to the same new skill, taking two turns off its cooldown; the
    // perk's only when this take fills the fourth slot.
    if (p.quickenActive)
        shorten(taken);
    if (p.skillCount == kHeldSkillSlots && p.classRecord && p.classRecord->hasPerk(kPerkCunning))
        shorten(taken);
    return slot;
}

unsigned chargeSkills(Player& p, bool mageOnBoard) {
    unsigned becameReady = 0;
    const int held = std::clamp(p.skillCount, 0, kHeldSkillSlots);
    for (int i = 0; i < held; ++i) {
        Skill& s = p.skills[i];
        // With a Mage on the board charges stay frozen, but usedThisTurn is still cleared below.
        if (!mageOnBoard) {
            const bool wasReady = s.ready();
            // A single-use skill keeps charge -1, since min(0, -1) is -1, and never sets a bit.
            // Example: cooldown 5, charge 4 goes to 5, not ready before and ready after, so bit i
            // is set.
            s.charge = std::min(s.charge + 1, s.cooldown);
            if (!wasReady && s.ready())
                becameReady |= 1u << i;
        }
        s.usedThisTurn = false;
    }
    return becameReady;
}

void spendSkillCharge(Skill& skill) {
    if (skill.cooldown >= 0)
        skill.charge = 0;
}

bool removeSkillAt(Player& p, int slot) {
    const int held = std::clamp(p.skillCount, 0, kHeldSkillSlots);
    if (slot < 0 || slot >= held)
        return false;
    // Adjacent swaps walk the removed object to the last held slot. Example: four held, slot 1
    // removed: the skills of slots 2 and 3 move to 1 and 2, and the old slot-1 object ends in slot
    // 3, where it is cleared.
    for (int i = slot; i + 1 < held; ++i)
        std::swap(p.skills[i], p.skills[i + 1]);
    p.skills[held - 1].clear();
    p.skillCount = held - 1;
    return true;
}

bool SkillMarks::set(std::uint8_t m) {
    // Taken before the OR, so only the set that completes all four returns true; later sets return
    // false.
    const bool before = has(kQuartet);
    bits = static_cast<std::uint8_t>(bits | m);
    return !before && has(kQuartet);
}

void skillTooltip(const Skill& skill, SkillTooltip& out) {
    out = SkillTooltip{};
    const SkillInfo* info = skillInfo(skill.kind);
    if (!info)
        return;
    std::snprintf(out.title, sizeof out.title, "%s", info->name);
    std::snprintf(out.text, sizeof out.text, "%s", info->description);
    // Single-use skills and a cooldown of 0 get no cooldown line.
    if (skill.cooldown > 0)
        std::snprintf(out.cooldownLine, sizeof out.cooldownLine, "Cooldown: %d/%d", skill.charge,
                      skill.cooldown);
}

void scrollTooltip(int kind, SkillTooltip& out) {
    out = SkillTooltip{};
    const SkillInfo* info = skillInfo(kind);
    if (!info)
        return;
    std::snprintf(out.title, sizeof out.title, "Scroll of %s", info->name);
    // The scroll tooltip leaves cooldownLine empty.
    std::snprintf(out.text, sizeof out.text, "Instantly activates %s: %s", info->name, info->description);
}
