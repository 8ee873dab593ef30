// Level-up offers: the skill pool, the draws on stream 3, and the stat choices' texts and amounts.
#include "progression/LevelUp.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "game/RandomStreams.h"
#include "progression/ClassRules.h"
#include "progression/Player.h"
#include "progression/SkillRules.h"

namespace {

// A bonus chance is a percentage, and no chance line shows a value above this.
constexpr int kMaxChance = 100;
// Each stat choice that raises a chance raises it by this much, unless the chance is already at
// the maximum.
constexpr int kChanceStep = 5;

// Amounts per stat choice, in StatAmount order: max health, potion health, shield armour, base damage,
// coin, potion, experience and shield chance.
// clang-format off
const int kAmounts[][8] = {
    {0, 0, 0, 1, 0, 0, 5, 0},   // 0 + Strength
    {0, 0, 1, 0, 0, 0, 0, 5},   // 1 + Dexterity
    {5, 0, 0, 0, 0, 5, 0, 0},   // 2 + Vitality
    {0, 1, 0, 0, 5, 0, 0, 0},   // 3 + Luck
    {0, 0, 0, 2, 0, 0, 0, 0},   // 4 + Damage
    {0, 0, 2, 0, 0, 0, 0, 0},   // 5 + Defence
    {10, 0, 0, 0, 0, 0, 0, 0},  // 6 + Health
    {0, 0, 0, 0, 5, 5, 5, 5},   // 7 + Charisma
};
// clang-format on
static_assert(std::size(kAmounts) == kStatChoiceCount, "one row of amounts per stat choice");

// Indexed by stat choice, in the same order as the rows of kAmounts.
const char* const kChoiceNames[] = {
    "+ Strength", "+ Dexterity", "+ Vitality", "+ Luck", "+ Damage", "+ Defence", "+ Health", "+ Charisma",
};
static_assert(std::size(kChoiceNames) == kStatChoiceCount, "one name per stat choice");

// A sorted set of small ints kept in a fixed array.
struct KindSet {
    // Only the first count entries are meaningful, and they are kept in ascending order so that
    // draws by index depend only on which kinds are present.
    int items[kSkillPoolCapacity] = {};
    int count = 0;

    // Searches only the used part, so stale values beyond count are never matched.
    bool contains(int k) const { return std::find(items, items + count, k) != items + count; }
    // Values outside 0..kSkillCount-1, duplicates and additions to a full set are silently
    // ignored. The stat-choice set relies on the same bounds.
    void add(int k) {
        if (k < 0 || k >= kSkillCount || contains(k) || count >= kSkillPoolCapacity)
            return;
        // Insertion step that keeps the order. For example, adding 4 to {2,5,9} shifts 9 and then
        // 5 right and stores 4 at index 1, giving {2,4,5,9}.
        int at = count++;
        while (at > 0 && items[at - 1] > k) {
            items[at] = items[at - 1];
            --at;
        }
        items[at] = k;
    }
    // Removing a value that is absent does nothing. Otherwise the later entries shift left by one,
    // so the set stays sorted.
    void remove(int k) {
        int* end = items + count;
        int* at = std::find(items, end, k);
        if (at == end)
            return;
        std::copy(at + 1, end, at);
        --count;
    }
};

// A chance line: from c to c + 5 (at most 100), or already at 100. Returns the amount the choice adds.
int chanceLine(char* out, int capacity, const char* prefix, int c) {
    // Chances of 99 or less print "c% >> next", with the next value capped at 100. For example,
    // c=97 prints "97% >> 100%" but still returns the full step of 5. A chance of 100 or more
    // prints "100%" and returns 0, so the choice adds nothing to it.
    if (c <= 99) {
        std::snprintf(out, static_cast<size_t>(capacity), "%s%d%% >> %d%%", prefix, c,
                      std::min(c + kChanceStep, kMaxChance));
        return kChanceStep;
    }
    std::snprintf(out, static_cast<size_t>(capacity), "%s100%%", prefix);
    return 0;
}

} // namespace

// Returns a row of eight amounts in StatAmount order, or null for a choice outside the table.
const int* statChoiceAmounts(int choice) {
    return (choice >= 0 && choice < kStatChoiceCount) ? kAmounts[choice] : nullptr;
}

// The Adventurer, an out-of-range class and missing class records all take the pool of every skill
// that skillAvailable accepts. Any other class takes its own skill list, where a replacement
// stands in for an entry except at index 0, so the list's first skill is always kept. The KindSet
// sorts the kinds and drops duplicates, and the returned count is how many were copied to out.
int levelUpPool(int c, const ClassRecord classes[kClassCount], int out[kSkillPoolCapacity]) {
    KindSet pool;
    if (c <= kClassAdventurer || c >= kClassCount || !classes) {
        for (int k = 0; k < kSkillCount; ++k)
            if (skillAvailable(k, classes))
                pool.add(k);
    } else {
        const ClassRecord& r = classes[c];
        for (int i = 0; i < kClassSkillListSize; ++i) {
            const int replacement = r.replacements[i];
            pool.add(i > 0 && replacement != kEmptySlot ? replacement : r.skillList[i]);
        }
    }
    std::copy(pool.items, pool.items + pool.count, out);
    return pool.count;
}

LevelUpOffers drawLevelUpOffers(const Player& p, const ClassRecord classes[kClassCount], int currentClass) {
    LevelUpOffers offers;
    // The odd mode names are used as they stand: mode 0 removes every held skill from the pool,
    // and mode 1 removes two skills and the Health choice.
    const bool sprint = p.specialMode == 0;
    const bool rizered = p.specialMode == 1;
    // Clamping keeps a damaged skill count from indexing past the held skills.
    const int held = std::clamp(p.skillCount, 0, kHeldSkillSlots);

    KindSet pool;
    // With every held slot filled, no new skill can be taken, so the pool holds only the held
    // kinds as upgrade candidates.
    if (held == kHeldSkillSlots) {
        for (int i = 0; i < held; ++i)
            pool.add(p.skills[i].kind);
    } else {
        int kinds[kSkillPoolCapacity];
        const int n = levelUpPool(currentClass, classes, kinds);
        for (int i = 0; i < n; ++i)
            pool.add(kinds[i]);
    }
    // A held skill at level 10 or above, every held skill in mode 0, and a held Wish all leave the
    // pool. upgradable ends up true only when some other held skill can still gain a level.
    bool upgradable = false;
    for (int i = 0; i < held; ++i) {
        const Skill& s = p.skills[i];
        if (sprint || s.level > 9)
            pool.remove(s.kind);
        else if (s.kind == kSkillWish)
            pool.remove(kSkillWish);
        else
            upgradable = true;
    }
    if (sprint)
        pool.remove(kSkillTrap);
    if (rizered) {
        pool.remove(kSkillTreasureChamber);
        pool.remove(kSkillTeleport);
    }

    KindSet stats;
    // Each chance counts its base and its bonus together. Charisma is offered only while at least
    // one of the four totals is below 100.
    const bool anyChanceBelowMax = p.bonusCoinChance + p.bonusCoinChanceBonus < kMaxChance ||
                                   p.bonusPotionChance + p.bonusPotionChanceBonus < kMaxChance ||
                                   p.bonusXpChance + p.bonusXpChanceBonus < kMaxChance ||
                                   p.bonusShieldChance + p.bonusShieldChanceBonus < kMaxChance;
    for (int s = 0; s < kStatChoiceCount; ++s) {
        if (s == kChoiceCharisma && !anyChanceBelowMax)
            continue;
        if (s == kChoiceHealth && rizered)
            continue;
        stats.add(s);
    }

    // With three skills held and none upgradable, only one skill offer is made: a new skill for
    // the last free slot. Otherwise up to two are made, and fewer if the pool is smaller.
    const int wanted = (held == 3 && !upgradable) ? std::min(pool.count, 1) : std::min(pool.count, 2);
    // At level 2 a real class forces its first class skill into the first offer. In mode 0, a Wish
    // class skill is not forced.
    const bool classSkillFirst =
        p.level == 2 && currentClass > kClassAdventurer && currentClass < kClassCount;
    for (int i = 0; i < wanted && pool.count > 0; ++i) {
        // The draw happens even when the class skill then replaces it, so the number of values
        // taken from stream 3 does not depend on that override.
        const int n = RandomStreams::randomInt(0, pool.count - 1, RandomStream::LevelUp);
        int kind = pool.items[n];
        if (i == 0 && classSkillFirst) {
            const int classSkill = kClassTable[currentClass].skills[0];
            if (!(sprint && classSkill == kSkillWish))
                kind = classSkill;
        }
        bool isHeld = false;
        for (int h = 0; h < held; ++h)
            isHeld |= p.skills[h].kind == kind;
        // Taking the last free slot with a new skill means the second offer must upgrade a held
        // skill, so the pool is rebuilt from those below level 10 other than Wish. In mode 0 the
        // pool is left empty, and the second place goes to a stat choice.
        if (i == 0 && held == 3 && !isHeld) {
            // The last free slot goes to a new skill: the second offer can only upgrade a held one.
            pool.count = 0;
            if (!sprint)
                for (int h = 0; h < held; ++h)
                    if (p.skills[h].level < 10 && p.skills[h].kind != kSkillWish)
                        pool.add(p.skills[h].kind);
        } else {
            // Removing the offered kind keeps the second skill offer different from the first. A
            // forced class skill that was never in the pool makes this a no-op.
            pool.remove(kind);
        }
        offers.kinds[offers.skillOffers++] = kind;
    }
    // A pool emptied before the second skill offer leaves the place to a stat choice.
    for (int i = offers.skillOffers; i < kLevelUpOffers && stats.count > 0; ++i) {
        // Stat choices fill every place left after the skill offers, each drawn without repeats
        // from the set built above, on the same stream.
        const int n = RandomStreams::randomInt(0, stats.count - 1, RandomStream::LevelUp);
        const int choice = stats.items[n];
        stats.remove(choice);
        offers.kinds[i] = kStatChoiceBase + choice;
    }
    return offers;
}

void setUpStatChoice(Skill& offer, const Player& p, int choice) {
    // Clearing first means an invalid choice returns an empty offer rather than stale contents.
    offer.clear();
    if (choice < 0 || choice >= kStatChoiceCount)
        return;
    offer.kind = kStatChoiceBase + choice;
    offer.level = 1;
    std::snprintf(offer.name, sizeof offer.name, "%s", kChoiceNames[choice]);
    // The table amounts are copied first, and for the choices that raise a chance, the matching
    // chance entry is then overwritten with chanceLine's result. That entry becomes 0 when the
    // chance is already at 100.
    for (int i = 0; i < 8; ++i)
        offer.statAmounts[i] = kAmounts[choice][i];
    char(*lines)[64] = offer.lines;
    const int cap = static_cast<int>(sizeof offer.lines[0]);
    int n = 0;
    switch (choice) {
    case kChoiceStrength:
        std::snprintf(lines[n++], cap, "Base dmg: %d >> %d", p.baseDamage, p.baseDamage + 1);
        offer.statAmounts[kAmountXpChance] =
            chanceLine(lines[n++], cap, "Chance of bonus XP: ", p.bonusXpChance);
        break;
    case kChoiceDexterity:
        std::snprintf(lines[n++], cap, "Armour per shield: %d >> %d", p.shieldArmour, p.shieldArmour + 1);
        offer.statAmounts[kAmountShieldChance] =
            chanceLine(lines[n++], cap, "Chance of bonus shield: ", p.bonusShieldChance);
        break;
    case kChoiceVitality:
        // In Rizered Eded, vitality gives no health, so the first line is left blank and the
        // chance text stays on the second line.
        if (p.rizeredEded())
            lines[n++][0] = '\0';
        else
            std::snprintf(lines[n++], cap, "Max health: %d >> %d", p.maxHealth, p.maxHealth + 5);
        offer.statAmounts[kAmountPotionChance] =
            chanceLine(lines[n++], cap, "Chance of bonus potion: ", p.bonusPotionChance);
        break;
    case kChoiceLuck:
        std::snprintf(lines[n++], cap, "Health per potion: %d >> %d", p.potionHealth, p.potionHealth + 1);
        offer.statAmounts[kAmountCoinChance] =
            chanceLine(lines[n++], cap, "Chance of bonus coin: ", p.bonusCoinChance);
        break;
    case kChoiceDamage:
        std::snprintf(lines[n++], cap, "Base dmg: %d >> %d", p.baseDamage, p.baseDamage + 2);
        break;
    case kChoiceDefence:
        std::snprintf(lines[n++], cap, "Armour per shield: %d >> %d", p.shieldArmour, p.shieldArmour + 2);
        break;
    case kChoiceHealth:
        std::snprintf(lines[n++], cap, "Max health: %d >> %d", p.maxHealth, p.maxHealth + 10);
        break;
    default: // Charisma
        // Each of the four chances gets its own line and its own amount, 5 or 0. For example, with
        // the coin chance at 100 and the others lower, the coin amount becomes 0 while the other
        // three stay at 5.
        offer.statAmounts[kAmountCoinChance] = chanceLine(lines[n++], cap, "Coin ", p.bonusCoinChance);
        offer.statAmounts[kAmountXpChance] = chanceLine(lines[n++], cap, "XP ", p.bonusXpChance);
        offer.statAmounts[kAmountShieldChance] = chanceLine(lines[n++], cap, "Shield ", p.bonusShieldChance);
        offer.statAmounts[kAmountPotionChance] = chanceLine(lines[n++], cap, "Potion ", p.bonusPotionChance);
        break;
    }
    // Tells the caller how many of the lines were written: one to four depending on the choice.
    offer.lineCount = n;
}

// The first skillOffers places become skill offers, built on the held skill when the kind is
// already held and from nothing when it is new. Later places within the stat-choice range become
// stat choices, and anything else is cleared. The returned count includes only the places that
// were set up.
int setUpLevelUpOffers(Skill offers[kLevelUpOffers], const LevelUpOffers& drawn, const Player& p) {
    int count = 0;
    for (int i = 0; i < kLevelUpOffers; ++i) {
        const int kind = drawn.kinds[i];
        if (i < drawn.skillOffers) {
            const int slot = heldSkillSlot(p, kind);
            setUpSkillOffer(offers[i], kind, slot >= 0 ? &p.skills[slot] : nullptr, p.specialMode == 0);
        } else if (kind >= kStatChoiceBase && kind < int(kStatChoiceBase) + int(kStatChoiceCount)) {
            setUpStatChoice(offers[i], p, kind - kStatChoiceBase);
        } else {
            offers[i].clear();
            continue;
        }
        ++count;
    }
    return count;
}
