// Level-up offers: the skill pool, which offers are drawn on stream 3 and in what order, and the texts and
// amounts of the stat choices.
#include <gtest/gtest.h>

#include "tests/progression/ModeRatesFor.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "game/RandomStreams.h"
#include "progression/ClassRecord.h"
#include "progression/ClassRules.h"
#include "progression/LevelUp.h"
#include "progression/Player.h"
#include "progression/SkillRules.h"

namespace {

// The same mode numbers as the item tests use. 300 seeds are enough for every offer shape to
// appear.
constexpr int kClassic = -1, kSprint = 0, kRizered = 1;
constexpr int kSeeds = 300;
// Offers share one kind number. Skills use kinds below kStatChoiceBase, and a stat choice c is
// kStatChoiceBase+c, so kStatKindEnd is one past the last stat choice.
constexpr int kCharismaKind = kStatChoiceBase + int(kChoiceCharisma);
constexpr int kStatKindEnd = kStatChoiceBase + int(kStatChoiceCount);

// The ten class records as a new program start holds them.
struct Classes {
    ClassRecord r[kClassCount];
    Classes() {
        // initNew fills each record as a new start holds it, with class levels at their starting
        // values, so only the Adventurer's base skills are open.
        for (int c = 0; c < kClassCount; ++c)
            r[c].initNew(c);
    }
};

// A player who has just reached level 2 (the first level-up) in the given mode, holding no skills.
Player levelledPlayer(int mode, const ClassRecord* cls = nullptr, int level = 2) {
    // Streams are reseeded before reset. The level is set afterwards, so it replaces the level 1
    // that reset gives.
    RandomStreams::seedWith(777);
    Player p;
    p.reset(cls, mode, 1, modeRatesFor(mode));
    p.level = level;
    return p;
}

void hold(Player& p, int slot, int kind, int level) {
    // The slot is cleared first so no earlier skill's fields remain. Cooldown 5 gives the held
    // skill a value that upgrade offers are built against.
    p.skills[slot].clear();
    p.skills[slot].kind = kind;
    p.skills[slot].level = level;
    p.skills[slot].cooldown = 5;
    // skillCount only grows to cover the slot, so slots may be filled in any order without
    // lowering the count.
    p.skillCount = std::max(p.skillCount, slot + 1);
}

bool isStat(int kind) {
    return kind >= kStatChoiceBase;
}

// Common shape of every draw: skills first, no offer twice, stat choices in range.
void expectWellFormed(const LevelUpOffers& o) {
    // Skill offers come first, at most two of them, and every remaining slot holds a stat choice.
    // A repeated kind would offer the same choice twice.
    ASSERT_GE(o.skillOffers, 0);
    ASSERT_LE(o.skillOffers, 2);
    for (int i = 0; i < kLevelUpOffers; ++i) {
        if (i < o.skillOffers) {
            EXPECT_GE(o.kinds[i], 0);
            EXPECT_LT(o.kinds[i], kSkillCount);
        } else {
            EXPECT_TRUE(isStat(o.kinds[i]));
            EXPECT_LT(o.kinds[i], kStatKindEnd);
        }
        for (int j = 0; j < i; ++j)
            EXPECT_NE(o.kinds[i], o.kinds[j]) << "offer " << i << " repeats offer " << j;
    }
}

// Draws for many seeds and hands each result to check.
template <class Check> void forSeeds(const Player& p, const Classes& cls, int currentClass, Check check) {
    for (int s = 1; s <= kSeeds; ++s) {
        // Each seed reseeds all streams, so a failure can be reproduced from the seed number in
        // the trace.
        RandomStreams::seedWith(static_cast<uint32_t>(s));
        const LevelUpOffers o = drawLevelUpOffers(p, cls.r, currentClass);
        SCOPED_TRACE(testing::Message() << "seed " << s);
        expectWellFormed(o);
        check(o);
    }
}

TEST(LevelUpPool, AdventurerDrawsFromEveryAvailableSkill) {
    Classes cls;
    int pool[kSkillPoolCapacity];
    int n = levelUpPool(kClassAdventurer, cls.r, pool);
    // Fresh records open skills 0..30 to the Adventurer, listed in kind order.
    ASSERT_EQ(n, 31) << "skills 0..30 are always available";
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(pool[i], i);

    // A class record at level 10 opens that class's skill to everyone, and it is appended at the
    // end of the pool.
    cls.r[3].level = 10; // the Priest's class skill, Wish, opens to everyone
    // Level 9 is one short, which shows the opening level is exactly 10.
    cls.r[9].level = 9;  // one level short: Haste stays closed
    n = levelUpPool(kClassAdventurer, cls.r, pool);
    ASSERT_EQ(n, 32);
    EXPECT_EQ(pool[31], kSkillWish);
    EXPECT_TRUE(skillAvailable(kSkillWish, cls.r));
    EXPECT_FALSE(skillAvailable(kSkillHaste, cls.r));
    // Skills that belong to no class never open, and kinds outside 0..kSkillCount-1 are rejected.
    EXPECT_FALSE(skillAvailable(kSkillShock, cls.r)) << "no class's skill: never available";
    EXPECT_FALSE(skillAvailable(kSkillAwe, cls.r));
    EXPECT_FALSE(skillAvailable(-1, cls.r));
    EXPECT_FALSE(skillAvailable(kSkillCount, cls.r));
}

TEST(LevelUpPool, ClassDrawsFromItsListWithReplacementsButNeverLosesItsClassSkill) {
    Classes cls;
    ClassRecord& ranger = cls.r[1];
    // A replacement at position 3 puts Greed in place of Counterattack. A replacement at position
    // 0 is ignored, so the class skill Volley stays and Haste is not added.
    ranger.replacements[3] = kSkillGreed; // position 3 (Counterattack) replaced
    ranger.replacements[0] = kSkillHaste; // position 0 is never replaced
    int pool[kSkillPoolCapacity];
    const int n = levelUpPool(1, cls.r, pool);
    ASSERT_EQ(n, kClassSkillListSize);
    // The pool comes back sorted, so draws by index depend only on which kinds it holds.
    EXPECT_TRUE(std::is_sorted(pool, pool + n));
    auto has = [&](int k) { return std::find(pool, pool + n, k) != pool + n; };
    EXPECT_TRUE(has(kSkillVolley));
    EXPECT_TRUE(has(kSkillGreed));
    EXPECT_FALSE(has(kSkillCounterattack));
    EXPECT_FALSE(has(kSkillHaste));
    EXPECT_FALSE(has(kSkillSteal)) << "not in the Ranger's list";
}

TEST(LevelUpOffers, AnAdventurerWithNoSkillsGetsTwoSkillsAndTwoStatChoices) {
    Classes cls;
    const Player p = levelledPlayer(kClassic);
    forSeeds(p, cls, kClassAdventurer, [](const LevelUpOffers& o) {
        // With no skills held there is room for two new skills, and nothing beyond kind 30 is open
        // with fresh records.
        EXPECT_EQ(o.skillOffers, 2);
        EXPECT_LE(o.kinds[0], 30);
        EXPECT_LE(o.kinds[1], 30);
    });
}

// How many skill offers each shape of held skills leaves room for.
TEST(LevelUpOffers, HeldSkillsDecideHowManySkillOffersThereAre) {
    struct Held {
        int kind, level;
    };
    struct Case {
        const char* what;
        int mode;
        Held held[4];
        int heldCount;
        int skillOffers;
    };
    // A held skill at level 10 cannot be offered. With four held, only upgrades remain, so the
    // offer count is the number of upgradable skills, up to 2. Rudazad Ireroz never upgrades a
    // held skill. Three held with none upgradable leaves one offer, the new skill for the last
    // slot.
    const Case cases[] = {
        {"four held skills at level 10",
         kClassic,
         {{kSkillHeal, 10}, {kSkillRepair, 10}, {kSkillSlash, 10}, {kSkillFreeze, 10}},
         4,
         0},
        {"four held, two upgradable",
         kClassic,
         {{kSkillHeal, 10}, {kSkillRepair, 3}, {kSkillSlash, 10}, {kSkillFreeze, 1}},
         4,
         2},
        {"four held, one upgradable",
         kClassic,
         {{kSkillHeal, 10}, {kSkillRepair, 3}, {kSkillSlash, 10}, {kSkillFreeze, 10}},
         4,
         1},
        {"four held in Rudazad Ireroz: none upgradable there",
         kSprint,
         {{kSkillHeal, 1}, {kSkillRepair, 3}, {kSkillSlash, 2}, {kSkillFreeze, 1}},
         4,
         0},
        {"three held, none upgradable",
         kClassic,
         {{kSkillHeal, 10}, {kSkillRepair, 10}, {kSkillSlash, 10}},
         3,
         1},
        {"three held in Rudazad Ireroz",
         kSprint,
         {{kSkillHeal, 1}, {kSkillRepair, 1}, {kSkillSlash, 1}},
         3,
         1},
        {"one held", kClassic, {{kSkillHeal, 4}}, 1, 2},
    };
    Classes cls;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Level 7 keeps these cases away from the first level-up, where the class-skill rule would
        // change offer 0.
        Player p = levelledPlayer(c.mode, nullptr, 7);
        for (int i = 0; i < c.heldCount; ++i)
            hold(p, i, c.held[i].kind, c.held[i].level);
        forSeeds(p, cls, kClassAdventurer, [&](const LevelUpOffers& o) {
            EXPECT_EQ(o.skillOffers, c.skillOffers);
            for (int i = 0; i < o.skillOffers; ++i)
                for (int h = 0; h < c.heldCount; ++h)
                    if (o.kinds[i] == c.held[h].kind) {
                        EXPECT_LT(c.held[h].level, 10) << "a held skill at level 10 is never offered";
                        EXPECT_NE(c.mode, kSprint) << "no upgrades in Rudazad Ireroz";
                    }
        });
    }
}

// With three held skills, a new skill for the last slot leaves only upgrades for the second offer.
TEST(LevelUpOffers, AfterANewSkillForTheLastSlotTheSecondOfferIsAnUpgrade) {
    Classes cls;
    Player p = levelledPlayer(kClassic, nullptr, 7);
    // Repair at 10 cannot rise and Wish is never offered as an upgrade, so Heal is the only held
    // skill that can still be offered.
    hold(p, 0, kSkillHeal, 2);
    hold(p, 1, kSkillRepair, 10);
    hold(p, 2, kSkillWish, 1);
    int newFirst = 0, heldFirst = 0;
    forSeeds(p, cls, kClassAdventurer, [&](const LevelUpOffers& o) {
        ASSERT_EQ(o.skillOffers, 2);
        EXPECT_NE(o.kinds[0], kSkillRepair);
        EXPECT_NE(o.kinds[1], kSkillRepair);
        EXPECT_NE(o.kinds[0], kSkillWish);
        if (o.kinds[0] == kSkillHeal) {
            ++heldFirst; // an upgrade first: the second may be any other skill
        } else {
            ++newFirst;
            // A new skill would take the last free slot, so nothing new may follow it and the
            // second offer must be the Heal upgrade.
            EXPECT_EQ(o.kinds[1], kSkillHeal) << "the only held skill that can still rise";
        }
    });
    // Both orders must appear over 300 seeds, so the test covers both branches of the last-slot
    // rule.
    EXPECT_GT(newFirst, 0);
    EXPECT_GT(heldFirst, 0);
}

TEST(LevelUpOffers, InRudazadIrerozANewLastSkillLeavesNoSecondSkillOffer) {
    Classes cls;
    Player p = levelledPlayer(kSprint, nullptr, 7);
    // Three held skills in Rudazad Ireroz allow no upgrades, so the one offer is a new skill for
    // the fourth slot. It is never Heal, which is held, and never Trap, which this mode removes.
    hold(p, 0, kSkillHeal, 2);
    hold(p, 1, kSkillRepair, 1);
    hold(p, 2, kSkillSlash, 1);
    forSeeds(p, cls, kClassAdventurer, [](const LevelUpOffers& o) {
        EXPECT_EQ(o.skillOffers, 1);
        EXPECT_NE(o.kinds[0], kSkillHeal);
        EXPECT_NE(o.kinds[0], kSkillTrap);
    });
}

TEST(LevelUpOffers, ModesRemoveTheirSkillsAndStatChoices) {
    Classes cls;
    struct Case {
        int mode;
        int neverSkill[2];
        int neverStat; // -1 none
    };
    // Rudazad Ireroz removes Trap, listed twice to fill both entries, and no stat choice. Rizered
    // Eded removes Treasure Chamber, Teleport and the Health stat choice.
    const Case cases[] = {
        {kSprint, {kSkillTrap, kSkillTrap}, -1},
        {kRizered, {kSkillTreasureChamber, kSkillTeleport}, kChoiceHealth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const Player p = levelledPlayer(c.mode, nullptr, 3);
        bool sawAllStats[kStatChoiceCount] = {};
        forSeeds(p, cls, kClassAdventurer, [&](const LevelUpOffers& o) {
            for (int i = 0; i < kLevelUpOffers; ++i) {
                EXPECT_NE(o.kinds[i], c.neverSkill[0]);
                EXPECT_NE(o.kinds[i], c.neverSkill[1]);
                if (isStat(o.kinds[i]))
                    sawAllStats[o.kinds[i] - kStatChoiceBase] = true;
            }
        });
        // Every stat choice the mode keeps must appear at least once in 300 seeds, and the removed
        // one must never appear.
        for (int s = 0; s < kStatChoiceCount; ++s)
            EXPECT_EQ(sawAllStats[s], s != c.neverStat) << "stat choice " << s;
    }
}

TEST(LevelUpOffers, CharismaOnlyWhileAChanceIsBelow100) {
    Classes cls;
    struct Case {
        // These are base chances. The item bonus fields stay at their reset values, so the
        // effective chance is the base plus that bonus.
        int coin, potion, xp, shield; // effective chances, through the base values
        bool charisma;
    };
    const Case cases[] = {
        {100, 100, 100, 100, false},
        {100, 100, 99, 100, true},
        {95, 100, 100, 100, true},
    };
    for (const Case& c : cases) {
        Player p = levelledPlayer(kClassic, nullptr, 5);
        // Four held skills at level 10 leave no skill offers, so all four offers are stat choices
        // and Charisma gets the most chances to appear.
        hold(p, 0, kSkillHeal, 10);
        hold(p, 1, kSkillRepair, 10);
        hold(p, 2, kSkillSlash, 10);
        hold(p, 3, kSkillFreeze, 10); // four stat choices every time
        p.bonusCoinChance = c.coin;
        p.bonusPotionChance = c.potion;
        p.bonusXpChance = c.xp;
        p.bonusShieldChance = c.shield;
        bool seen = false;
        forSeeds(p, cls, kClassAdventurer, [&](const LevelUpOffers& o) {
            for (int kind : o.kinds)
                seen |= kind == kCharismaKind;
        });
        EXPECT_EQ(seen, c.charisma) << c.coin << " " << c.potion << " " << c.xp << " " << c.shield;
    }
    // Item bonuses count toward the effective chance.
    Player p = levelledPlayer(kClassic, nullptr, 5);
    for (int i = 0; i < 4; ++i)
        hold(p, i, kSkillHeal + i, 10);
    // A base of 90 plus an item bonus of 10 puts every effective chance at 100, so no chance is
    // left to raise and Charisma drops out.
    p.bonusCoinChance = p.bonusPotionChance = p.bonusXpChance = p.bonusShieldChance = 90;
    p.bonusCoinChanceBonus = p.bonusPotionChanceBonus = p.bonusXpChanceBonus = p.bonusShieldChanceBonus = 10;
    forSeeds(p, cls, kClassAdventurer, [](const LevelUpOffers& o) {
        for (int kind : o.kinds)
            EXPECT_NE(kind, kCharismaKind);
    });
}

// The first level-up of a class other than the Adventurer offers its class skill first.
TEST(LevelUpOffers, FirstLevelUpOffersTheClassSkill) {
    Classes cls;
    struct Case {
        int cls, mode, level;
        int firstSkill; // -1: not fixed
    };
    // The first level-up of a class puts its class skill first: Volley for class 1, Berserk for 4
    // and Wish for 3. It does not apply in Rudazad Ireroz for Wish, at level 3, or for the
    // Adventurer.
    const Case cases[] = {
        {1, kClassic, 2, kSkillVolley}, {4, kClassic, 2, kSkillBerserk},
        {3, kClassic, 2, kSkillWish},   {3, kSprint, 2, -1}, // Wish is not handed out in Rudazad Ireroz
        {1, kClassic, 3, -1},                                // only the first level-up
        {0, kClassic, 2, -1},                                // the Adventurer has no class skill
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "class " << c.cls << " mode " << c.mode << " level " << c.level);
        // The player is built on the class's own record at the case's level.
        const Player p = levelledPlayer(c.mode, &cls.r[c.cls], c.level);
        int firstSeen[kSkillCount] = {};
        forSeeds(p, cls, c.cls, [&](const LevelUpOffers& o) {
            ASSERT_GT(o.skillOffers, 0);
            ++firstSeen[o.kinds[0]];
            if (c.firstSkill >= 0) {
                EXPECT_EQ(o.kinds[0], c.firstSkill);
            }
        });
        if (c.firstSkill < 0) {
            // Where the first offer is not fixed, no skill may lead in a quarter or more of the
            // 300 seeds, which is 75.
            EXPECT_LT(*std::max_element(firstSeen, firstSeen + kSkillCount), kSeeds / 4)
                << "first offer varies";
        }
    }
}

TEST(LevelUpOffers, DrawOnlyOnStreamThreeAndRepeatForTheSameSeed) {
    Classes cls;
    const Player p = levelledPlayer(kClassic, nullptr, 4);
    RandomStreams::seedWith(99);
    uint32_t before[RandomStreams::kStreams];
    // This takes a snapshot of every stream so the test can show that only the LevelUp stream, 3,
    // moves.
    for (int s = 0; s < RandomStreams::kStreams; ++s)
        before[s] = RandomStreams::getState(s);
    const LevelUpOffers a = drawLevelUpOffers(p, cls.r, kClassAdventurer);
    for (int s = 0; s < RandomStreams::kStreams; ++s) {
        if (s == 3) {
            EXPECT_NE(RandomStreams::getState(s), before[s]);
        } else {
            EXPECT_EQ(RandomStreams::getState(s), before[s]) << "stream " << s;
        }
    }
    RandomStreams::seedWith(99);
    // Reseeding with the same seed must give the same offers, which also shows the draw reads
    // nothing besides the streams and its inputs.
    const LevelUpOffers b = drawLevelUpOffers(p, cls.r, kClassAdventurer);
    EXPECT_EQ(a.skillOffers, b.skillOffers);
    for (int i = 0; i < kLevelUpOffers; ++i)
        EXPECT_EQ(a.kinds[i], b.kinds[i]);
}

// Each stat choice's text shows base values (without item bonus) before and after, and its amounts.
// The level-up draw written out step by step from the rules, on the same stream: the pool S and the stat
// pool T with their removals, the number of skill offers R, the skill draws (the class skill on the first
// level-up, the last free slot's rule), then the stat draws.
LevelUpOffers expectedLevelUp(const Player& p, const Classes& cls, int currentClass) {
    // specialMode 0 is Rudazad Ireroz (ds) and 1 is Rizered Eded (re).
    const bool ds = p.specialMode == 0, re = p.specialMode == 1;
    std::vector<int> S;
    // With four held skills only upgrades remain, so the skill pool S is the held kinds, sorted.
    // Otherwise S is the class pool.
    if (p.skillCount == 4) {
        for (int i = 0; i < 4; ++i)
            S.push_back(p.skills[i].kind);
        std::sort(S.begin(), S.end());
    } else {
        int pool[kSkillPoolCapacity];
        S.assign(pool, pool + levelUpPool(currentClass, cls.r, pool));
    }
    // Removes every copy of k from v, and does nothing when k is absent.
    auto drop = [](std::vector<int>& v, int k) { v.erase(std::remove(v.begin(), v.end(), k), v.end()); };
    bool U = false;
    // Each held skill at level 10 or above, and every held skill in Rudazad Ireroz, leaves S. A
    // held Wish also leaves S without counting as upgradable. Any other held skill stays in S as
    // an upgrade candidate and sets U.
    for (int i = 0; i < p.skillCount; ++i) {
        const Skill& h = p.skills[i];
        if (ds || h.level > 9)
            drop(S, h.kind);
        else if (h.kind == kSkillWish)
            drop(S, kSkillWish);
        else
            U = true;
    }
    if (ds)
        drop(S, kSkillTrap);
    if (re) {
        drop(S, kSkillTreasureChamber);
        drop(S, kSkillTeleport);
    }
    std::vector<int> T;
    // A chance is effective at base plus item bonus. Charisma stays available while any of the
    // four is below 100.
    const bool chanceLeft = p.bonusCoinChance + p.bonusCoinChanceBonus < 100 ||
                            p.bonusPotionChance + p.bonusPotionChanceBonus < 100 ||
                            p.bonusXpChance + p.bonusXpChanceBonus < 100 ||
                            p.bonusShieldChance + p.bonusShieldChanceBonus < 100;
    // The stat pool T keeps index order: Charisma needs a chance left, and Health is dropped in
    // Rizered Eded.
    for (int t = 0; t < kStatChoiceCount; ++t)
        if ((t != kChoiceCharisma || chanceLeft) && !(t == kChoiceHealth && re))
            T.push_back(t);
    const int size = static_cast<int>(S.size());
    // Three held with nothing upgradable allows one skill offer, otherwise two, and both are
    // capped by the pool size. For example, four held skills all at 10 empty S, so R is 0 and all
    // four offers are stat choices.
    const int R = (p.skillCount == 3 && !U) ? std::min(size, 1) : std::min(size, 2);

    LevelUpOffers o;
    for (int i = 0; i < R; ++i) {
        // The index is drawn before any class-skill override, so the stream advances the same
        // whether or not the override happens.
        const int n = RandomStreams::randomInt(0, static_cast<int>(S.size()) - 1, RandomStream::LevelUp);
        int kind = S[static_cast<size_t>(n)];
        // On the first level-up of a class other than the Adventurer, offer 0 becomes the class's
        // first skill. The exception is Wish in Rudazad Ireroz, which keeps the drawn kind.
        if (i == 0 && p.level == 2 && currentClass != kClassAdventurer) {
            const int classSkill = kClassTable[currentClass].skills[0];
            if (!(ds && classSkill == kSkillWish))
                kind = classSkill;
        }
        // With three held, a first offer that is not held would fill the last slot. S is then
        // rebuilt from the held skills that can still rise, excluding Wish and anything in Rudazad
        // Ireroz, and sorted so later index draws line up.
        if (i == 0 && p.skillCount == 3 && heldSkillSlot(p, kind) < 0) {
            S.clear();
            if (!ds)
                for (int h = 0; h < 3; ++h)
                    if (p.skills[h].level < 10 && p.skills[h].kind != kSkillWish)
                        S.push_back(p.skills[h].kind);
            std::sort(S.begin(), S.end());
        } else {
            // Otherwise the drawn kind leaves S so it cannot be offered twice.
            drop(S, kind);
        }
        o.kinds[o.skillOffers++] = kind;
    }
    // The remaining offers are stat choices, drawn without replacement from T. Erasing shifts
    // later entries down, which is why the order of T matters.
    for (int i = R; i < kLevelUpOffers; ++i) {
        const int n = RandomStreams::randomInt(0, static_cast<int>(T.size()) - 1, RandomStream::LevelUp);
        o.kinds[i] = kStatChoiceBase + T[static_cast<size_t>(n)];
        T.erase(T.begin() + n);
    }
    return o;
}

TEST(LevelUpOffers, MatchTheRulesDrawForDrawOnFixedStreams) {
    Classes cls;
    // A Ranger record at level 10 adds its class skill to the Adventurer's pool, so the pool is no
    // longer just 0..30.
    cls.r[kClassRanger].level = 10; // its class skill joins the Adventurer's pool
    struct Held {
        int kind, level;
    };
    struct Case {
        const char* what;
        int mode, currentClass, level;
        std::vector<Held> held;
        bool chancesFull;
    };
    const Case cases[] = {
        {"Adventurer, first level-up", kClassic, kClassAdventurer, 2, {}, false},
        {"Priest, first level-up: the class skill first", kClassic, kClassPriest, 2, {}, false},
        {"Priest in Rudazad Ireroz: no Wish first", kSprint, kClassPriest, 2, {}, false},
        {"Barbarian, later level-up", kClassic, kClassBarbarian, 5, {{kSkillHeal, 3}}, false},
        {"three held, one upgradable",
         kClassic,
         kClassAdventurer,
         6,
         {{kSkillHeal, 2}, {kSkillRepair, 10}, {kSkillWish, 1}},
         false},
        {"three held, none upgradable",
         kClassic,
         kClassAdventurer,
         6,
         {{kSkillHeal, 10}, {kSkillRepair, 10}, {kSkillWish, 1}},
         false},
        {"three held in Rudazad Ireroz",
         kSprint,
         kClassAdventurer,
         6,
         {{kSkillHeal, 5}, {kSkillRepair, 5}, {kSkillSlash, 5}},
         false},
        {"four held",
         kClassic,
         kClassAdventurer,
         9,
         {{kSkillHeal, 2}, {kSkillRepair, 10}, {kSkillSlash, 4}, {kSkillFreeze, 1}},
         false},
        {"Rizered Eded, chances at 100", kRizered, kClassAdventurer, 3, {{kSkillTrap, 1}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClassRecord record;
        record.initNew(c.currentClass);
        // The player holds the current class's record, which the first-level-up rule reads.
        Player p = levelledPlayer(c.mode, &record, c.level);
        for (size_t i = 0; i < c.held.size(); ++i)
            hold(p, static_cast<int>(i), c.held[i].kind, c.held[i].level);
        // Setting all four chances to 100 removes Charisma from the stat pool.
        if (c.chancesFull)
            p.bonusCoinChance = p.bonusPotionChance = p.bonusXpChance = p.bonusShieldChance = 100;
        for (uint32_t seed = 1; seed <= 300; ++seed) {
            RandomStreams::seedWith(seed);
            const LevelUpOffers want = expectedLevelUp(p, cls, c.currentClass);
            // The real draw must leave stream 3 in the same state as the model did. That shows it
            // takes exactly as many numbers, not just the same results.
            const uint32_t after = RandomStreams::getState(3);
            RandomStreams::seedWith(seed);
            const LevelUpOffers got = drawLevelUpOffers(p, cls.r, c.currentClass);
            ASSERT_EQ(RandomStreams::getState(3), after) << "seed " << seed;
            ASSERT_EQ(got.skillOffers, want.skillOffers) << "seed " << seed;
            for (int i = 0; i < kLevelUpOffers; ++i)
                ASSERT_EQ(got.kinds[i], want.kinds[i]) << "seed " << seed << " offer " << i;
        }
    }
}

TEST(LevelUpStatChoice, TextsAndAmounts) {
    struct Case {
        int mode;
        int choice;
        const char* name;
        int lineCount;
        const char* lines[4];
    };
    // The lines show base values before and after. Strength adds 1 base damage and 5% XP chance,
    // and Damage adds 2, so 3 becomes 5. Defence goes 1 to 3, Health 40 to 50, Vitality 40 to 45
    // and Luck potion health 1 to 2. In Rizered Eded the Vitality health line is empty.
    const Case cases[] = {
        {kClassic, kChoiceStrength, "+ Strength", 2, {"Base dmg: 3 >> 4", "Chance of bonus XP: 20% >> 25%"}},
        {kClassic,
         kChoiceDexterity,
         "+ Dexterity",
         2,
         {"Armour per shield: 1 >> 2", "Chance of bonus shield: 20% >> 25%"}},
        {kClassic,
         kChoiceVitality,
         "+ Vitality",
         2,
         {"Max health: 40 >> 45", "Chance of bonus potion: 20% >> 25%"}},
        {kRizered, kChoiceVitality, "+ Vitality", 2, {"", "Chance of bonus potion: 20% >> 25%"}},
        {kClassic,
         kChoiceLuck,
         "+ Luck",
         2,
         {"Health per potion: 1 >> 2", "Chance of bonus coin: 20% >> 25%"}},
        {kClassic, kChoiceDamage, "+ Damage", 1, {"Base dmg: 3 >> 5"}},
        {kClassic, kChoiceDefence, "+ Defence", 1, {"Armour per shield: 1 >> 3"}},
        {kClassic, kChoiceHealth, "+ Health", 1, {"Max health: 40 >> 50"}},
        {kClassic,
         kChoiceCharisma,
         "+ Charisma",
         4,
         {"Coin 20% >> 25%", "XP 20% >> 25%", "Shield 20% >> 25%", "Potion 20% >> 25%"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player p = levelledPlayer(c.mode);
        // After recomputing, base damage includes the item's 7, yet the lines still show 3, so
        // item bonuses are left out of the text.
        p.items[kSlotWeapon].stats[kStatBaseDamage] = 7; // item bonuses are not shown
        p.recomputeFromItems();
        Skill offer;
        setUpStatChoice(offer, p, c.choice);
        EXPECT_TRUE(offer.isStatChoice());
        EXPECT_EQ(offer.kind, kStatChoiceBase + c.choice);
        EXPECT_STREQ(offer.name, c.name);
        ASSERT_EQ(offer.lineCount, c.lineCount);
        for (int i = 0; i < c.lineCount; ++i)
            EXPECT_STREQ(offer.lines[i], c.lines[i]);
    }
}

// A chance at 96..99 shows its cap; a chance at 100 shows it alone and the choice adds nothing to it.
TEST(LevelUpStatChoice, ChanceLinesNearAndAtTheCap) {
    struct Case {
        int chance;
        const char* line;
        int amount;
    };
    // At 97 the line shows the cap of 100%, yet the stored amount stays 5. At 100 and above the
    // line shows 100% alone and the amount is 0.
    const Case cases[] = {
        {97, "Chance of bonus XP: 97% >> 100%", 5},
        {99, "Chance of bonus XP: 99% >> 100%", 5},
        {100, "Chance of bonus XP: 100%", 0},
        {105, "Chance of bonus XP: 100%", 0},
    };
    for (const Case& c : cases) {
        Player p = levelledPlayer(kClassic);
        p.bonusXpChance = c.chance;
        Skill offer;
        setUpStatChoice(offer, p, kChoiceStrength);
        EXPECT_STREQ(offer.lines[1], c.line);
        EXPECT_EQ(offer.statAmounts[kAmountXpChance], c.amount);
        const int before = p.bonusXpChance;
        EXPECT_TRUE(p.applyChoice(offer));
        // Applying the choice always clamps to 100. With 105 and an amount of 0, min(105, 100)
        // means the chance is cut down to 100.
        EXPECT_EQ(p.bonusXpChance, std::min(before + c.amount, 100)) << "every chance stops at 100";
        // The Strength choice is applied in every case, even when it adds no chance, so strength
        // and base damage still rise by 1.
        EXPECT_EQ(p.strength, 2);
        EXPECT_EQ(p.baseDamage, 4);
    }
}

TEST(LevelUpStatChoice, ApplyingAnOfferMatchesApplyingTheChoiceAndSkillOffersAreLeftToTheSlots) {
    for (int choice = 0; choice < kStatChoiceCount; ++choice) {
        for (int mode : {kClassic, kRizered}) {
            SCOPED_TRACE(testing::Message() << "choice " << choice << " mode " << mode);
            Player a = levelledPlayer(mode);
            Player b = levelledPlayer(mode);
            Skill offer;
            setUpStatChoice(offer, a, choice);
            EXPECT_TRUE(a.applyChoice(offer));
            // b takes the choice directly, so every derived field of a and b must match field for
            // field.
            b.applyStatChoice(choice);
            EXPECT_EQ(a.maxHealth, b.maxHealth);
            EXPECT_EQ(a.health, b.health);
            EXPECT_EQ(a.baseDamage, b.baseDamage);
            EXPECT_EQ(a.shieldArmour, b.shieldArmour);
            EXPECT_EQ(a.potionHealth, b.potionHealth);
            EXPECT_EQ(a.bonusCoinChance, b.bonusCoinChance);
            EXPECT_EQ(a.bonusPotionChance, b.bonusPotionChance);
            EXPECT_EQ(a.bonusXpChance, b.bonusXpChance);
            EXPECT_EQ(a.bonusShieldChance, b.bonusShieldChance);
            // Choices 0..3 each raise one of the four attributes, taking their sum from 4 to 5.
            // Later choices leave it at 4.
            EXPECT_EQ(a.strength + a.dexterity + a.vitality + a.luck, choice < 4 ? 5 : 4);
        }
    }
    Player p = levelledPlayer(kClassic);
    Skill skillOffer;
    skillOffer.kind = kSkillHeal;
    // applyChoice refuses an offer that is a skill and returns false, which leaves skills to
    // takeSkillOffer.
    EXPECT_FALSE(p.applyChoice(skillOffer));
    Skill bad;
    // A choice one past the last leaves the offer's kind at -1, and statChoiceAmounts returns null
    // outside 0..kStatChoiceCount-1.
    setUpStatChoice(bad, p, kStatChoiceCount);
    EXPECT_EQ(bad.kind, -1) << "no such stat choice";
    EXPECT_EQ(statChoiceAmounts(-1), nullptr);
    EXPECT_EQ(statChoiceAmounts(kStatChoiceCount), nullptr);
}

// The drawn kinds become offer objects: an upgrade of a held kind, a new skill, stat choices; taking them
// fills the slots.
TEST(LevelUpOfferObjects, SkillsAreSetUpAgainstTheHeldSkillAndStatChoicesWithTheirLines) {
    struct Case {
        const char* what;
        int mode;
        int heldLevel;
        int offer0Cooldown, offer0Level;
        const char* offer0Line;
        int offer1Cooldown, offer1Level;
    };
    // In Classic, a held Heal at level 3 with cooldown 13 is offered at level 4 with cooldown 12,
    // and a new Slash starts at level 1 with cooldown 12. At level 10 the upgrade keeps level 10
    // and cooldown 13. In Rudazad Ireroz both offers come at level 5 with cooldown 8.
    const Case cases[] = {
        {"Classic", kClassic, 3, 12, 4, "Cooldown: 13>>12", 12, 1},
        {"held at level 10", kClassic, 10, 13, 10, "Cooldown: 13>>13", 12, 1},
        {"Rudazad Ireroz", kSprint, 3, 8, 5, "Cooldown: 13>>8", 8, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player p = levelledPlayer(c.mode);
        hold(p, 0, kSkillHeal, c.heldLevel);
        p.skills[0].cooldown = 13;
        // The charge equals the cooldown, so the held skill is fully charged. The offer must keep
        // it full at the new cooldown.
        p.skills[0].charge = 13;
        LevelUpOffers drawn;
        // The drawn kinds are written by hand, so setup is tested apart from the draw: one
        // upgrade, one new skill, Luck and Charisma.
        drawn.skillOffers = 2;
        drawn.kinds[0] = kSkillHeal;
        drawn.kinds[1] = kSkillSlash;
        drawn.kinds[2] = int(kStatChoiceBase) + int(kChoiceLuck);
        drawn.kinds[3] = kCharismaKind;
        Skill offers[kLevelUpOffers];
        ASSERT_EQ(setUpLevelUpOffers(offers, drawn, p), 4);
        EXPECT_EQ(offers[0].cooldown, c.offer0Cooldown);
        EXPECT_EQ(offers[0].level, c.offer0Level);
        EXPECT_EQ(offers[0].charge, c.offer0Cooldown) << "a full charge stays full";
        EXPECT_STREQ(offers[0].lines[0], c.offer0Line);
        EXPECT_EQ(offers[1].cooldown, c.offer1Cooldown);
        EXPECT_EQ(offers[1].level, c.offer1Level);
        EXPECT_TRUE(offers[1].ready()) << "a new skill is ready at once";
        EXPECT_STREQ(offers[2].name, "+ Luck");
        EXPECT_STREQ(offers[2].lines[0], "Health per potion: 1 >> 2");
        EXPECT_STREQ(offers[3].name, "+ Charisma");
        EXPECT_EQ(offers[3].lineCount, 4);

        // takeSkillOffer returns the slot it filled. An upgrade goes into the held skill's slot 0
        // and a new skill into the next free slot, 1.
        EXPECT_EQ(takeSkillOffer(p, offers[0]), 0);
        EXPECT_EQ(takeSkillOffer(p, offers[1]), 1);
        EXPECT_EQ(p.skillCount, 2);
        EXPECT_EQ(p.skills[0].level, c.offer0Level);
        EXPECT_EQ(p.skills[1].kind, kSkillSlash);
        EXPECT_TRUE(p.applyChoice(offers[2]));
        // Applying the Luck offer raises potion health from 1 to 2, as its line promised.
        EXPECT_EQ(p.potionHealth, 2);
    }
}

TEST(LevelUpOfferObjects, EveryDrawnOfferBecomesAnObject) {
    Classes cls;
    Player p = levelledPlayer(kClassic);
    hold(p, 0, kSkillFreeze, 2);
    forSeeds(p, cls, kClassAdventurer, [&](const LevelUpOffers& o) {
        Skill offers[kLevelUpOffers];
        // Every drawn offer, skill or stat choice, becomes an object with the same kind and a
        // non-empty name.
        ASSERT_EQ(setUpLevelUpOffers(offers, o, p), kLevelUpOffers);
        for (int i = 0; i < kLevelUpOffers; ++i) {
            EXPECT_EQ(offers[i].kind, o.kinds[i]);
            EXPECT_GT(std::strlen(offers[i].name), 0u);
        }
    });
}

} // namespace
