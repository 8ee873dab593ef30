// The mode table, names, scores and the two special modes' counters.
#include "game/ModeRules.h"

#include <climits>

#include "game/Types.h"
#include "gfx/MathUtil.h"

namespace moderules {

namespace {

constexpr float kModeOffsetY = 0.015625f;
constexpr int kSprintDivisor = 4;
constexpr int kSkillLevelPoints = 100;
// Classic's row is index 2 of the table, but mode number 3 elsewhere; modeName maps 3 to it.
constexpr int kClassicModeNumber = 3; // the number Classic goes by where a mode number is stored

// Indexed by PlayMode, with fields in the order ModeRules declares them. Rudazad Ireroz and
// Rizered Eded score into tables 4 and 5; Classic's -1 falls back to the difficulty's table.
constexpr ModeRules kModes[] = {
    // 0 Rudazad Ireroz
    {"Rudazad Ireroz",
     kModeOffsetY,
     true,
     true,
     400,
     true,
     2,
     2,
     40,
     true,
     50,
     100,
     ScoreFormula::Sprint,
     4,
     kSprintDivisor,
     {"Experience", "Gold", "Upgrades"}},
    // 1 Rizered Eded
    {"Rizered Eded",
     kModeOffsetY,
     false,
     false,
     100,
     false,
     1,
     1,
     100,
     false,
     101,
     0,
     ScoreFormula::Pretzel,
     5,
     1,
     {"Average Length", "Max Length", "Total Pretzels"}},
    // 2 Classic
    {"Classic",
     0.0f,
     true,
     false,
     100,
     false,
     1,
     1,
     40,
     true,
     101,
     0,
     ScoreFormula::Classic,
     -1,
     1,
     {"Experience", "Gold", "Upgrades"}},
};
static_assert(sizeof kModes / sizeof kModes[0] == kPlayModes, "one row per play mode");

// Eight chars hold the longest name, "Harder", with its terminator.
constexpr char kDifficultyNames[][8] = {"Easy", "Normal", "Hard", "Harder"};
static_assert(sizeof kDifficultyNames / sizeof kDifficultyNames[0] == DifficultyHarder + 1,
              "one name per difficulty");

// One tier of the Rizered Eded path bonus: from `fromOverlaps` on, the bonus
// is overlaps x perOverlap, or `fixed` when that is above 0.
struct OverlapTier {
    int fromOverlaps;
    int perOverlap;
    int fixed;
};

// Thresholds must rise with the index, because tierOf keeps the last tier reached.
constexpr OverlapTier kOverlapTiers[] = {
    {0, 1, 0},    // 0: 0 to 4
    {5, 2, 0},    // 1: 5 to 9
    {10, 3, 0},   // 2: 10 to 14
    {15, 0, 100}, // 3: 15 or more
};
constexpr int kTiers = sizeof kOverlapTiers / sizeof kOverlapTiers[0];
static_assert(kTiers == 4, "overlap tiers 0..3");

// Clamps wide sums to the int range so a huge total saturates instead of wrapping.
int clampToInt(long long v) {
    return v > INT_MAX ? INT_MAX : (v < INT_MIN ? INT_MIN : static_cast<int>(v));
}

// The last tier whose threshold the count reaches: 12 gives tier 2, and any count below 5
// (negative included) gives tier 0.
int tierOf(int overlaps) {
    int tier = 0;
    for (int i = 0; i < kTiers; ++i)
        if (overlaps >= kOverlapTiers[i].fromOverlaps)
            tier = i;
    return tier;
}

} // namespace

PlayMode playMode(bool modeActive, int mode) {
    if (!modeActive)
        return PlayMode::Classic;
    // While a mode is active, any value other than ModeRizeredEded plays as Rudazad Ireroz.
    return mode == ModeRizeredEded ? PlayMode::RizeredEded : PlayMode::RudazadIreroz;
}

const ModeRules& modeRules(PlayMode m) {
    const int i = static_cast<int>(m);
    // A value outside the table falls back to the Classic row.
    return kModes[i >= 0 && i < kPlayModes ? i : static_cast<int>(PlayMode::Classic)];
}

const char* modeName(int gameMode) {
    switch (gameMode) {
    case ModeRudazadIreroz:
        return kModes[static_cast<int>(PlayMode::RudazadIreroz)].name;
    case ModeRizeredEded:
        return kModes[static_cast<int>(PlayMode::RizeredEded)].name;
    case kClassicModeNumber:
        return kModes[static_cast<int>(PlayMode::Classic)].name;
    default:
        return "";
    }
}

const char* difficultyName(int difficulty) {
    return difficulty >= DifficultyEasy && difficulty <= DifficultyHarder ? kDifficultyNames[difficulty] : "";
}

int enemyDifficulty(PlayMode m, int difficulty) {
    // Only Rizered Eded's row has difficultyAsChosen false, so it always uses Normal's values.
    return modeRules(m).difficultyAsChosen ? difficulty : DifficultyNormal;
}

int highScoreTable(PlayMode m, int difficulty) {
    const int table = modeRules(m).highScoreTable;
    if (table >= 0)
        return table;
    // Classic uses the difficulty clamped to 0..3: difficulty 7 gives table 3, and -2 gives table
    // 0.
    return difficulty < DifficultyEasy ? DifficultyEasy
                                       : (difficulty > DifficultyHarder ? DifficultyHarder : difficulty);
}

int score(const ScoreFacts& f) {
    switch (modeRules(f.mode).score) {
    case ScoreFormula::Pretzel:
        return f.pretzelScore;
    case ScoreFormula::Sprint: {
        // Each total is divided on its own before the sum.
        const long long upgrades = (static_cast<long long>(f.upgradeBar) + f.upgradesBanked) / kSprintDivisor;
        const long long gold = (static_cast<long long>(f.goldBanked) + f.goldBar) / kSprintDivisor;
        const long long xp = (static_cast<long long>(f.xpBanked) + f.xpBar) / kSprintDivisor;
        const long long sum = upgrades + gold + xp;
        // Example: xp 7, gold 6 and upgrades 5 give 1 + 1 + 1 = 3 (not 18 / 4 = 4), doubled to 6
        // if the sprint was survived.
        return clampToInt(f.sprintSurvived ? 2 * sum : sum);
    }
    case ScoreFormula::Classic:
    default:
        // Example: xp 50, gold 20, turn 30 and skill levels 2 give 50 + 20 + 30 + 200 = 300.
        return clampToInt(static_cast<long long>(f.xpBanked) + f.xpBar + f.goldBanked + f.goldBar +
                          f.upgradesBanked + f.upgradeBar + f.turn +
                          static_cast<long long>(kSkillLevelPoints) * f.skillLevels);
    }
}

PathBonus overlapBonus(int overlaps) {
    // No overlaps, or a negative count, give bonus 0 in tier 0.
    if (overlaps <= 0)
        return {};
    const int tier = tierOf(overlaps);
    const OverlapTier& t = kOverlapTiers[tier];
    // Example: 7 overlaps fall in tier 1 and give 14; 15 or more give the fixed 100.
    return {t.fixed > 0 ? t.fixed : clampToInt(static_cast<long long>(overlaps) * t.perOverlap), tier};
}

PretzelPath scorePretzelPath(const PretzelStats& before, int pathBonus, int overlaps) {
    PretzelPath p;
    p.stats = before;
    // Without a bonus the statistics are returned unchanged and `scored` stays false.
    if (pathBonus <= 0)
        return p;
    p.scored = true;
    const int k = before.paths;
    p.stats.record = overlaps > before.record ? overlaps : before.record;
    // A running average kept in tenths: an average of 50 over 2 paths, plus a path of 8 overlaps,
    // gives (100 + 80) / 3 = 60.
    p.stats.average = clampToInt((static_cast<long long>(before.average) * k + 10LL * overlaps) / (k + 1LL));
    p.stats.paths = saturatingAdd(k, 1);
    // Tier-0 paths (below 5 overlaps) show no popup.
    p.popupTier = overlaps >= kOverlapTiers[1].fromOverlaps ? tierOf(overlaps) : 0;
    p.legendary = overlaps >= kOverlapTiers[kTiers - 1].fromOverlaps;
    p.stats.score = clampToInt(static_cast<long long>(before.score) + pathBonus);
    return p;
}

SprintPoints sprintPoints(const SprintUnitFacts& f) {
    // Each unit is worth its boost + 1; gold and shields double when their flag is set, and
    // potions score nothing.
    const float xpPoint = f.xpBoost + 1.0f;
    const float goldPoint = (f.goldBoost + 1.0f) * (f.boostGold ? 2.0f : 1.0f);
    const float shieldPoint = (f.upgradeBoost + 1.0f) * (f.boostArmour ? 2.0f : 1.0f);
    // A negative need counts as 0.
    const int needed = f.shieldsToFillArmour > 0 ? f.shieldsToFillArmour : 0;
    const int regularShields = f.regular[kSprintShield];
    const int bonusShields = f.bonus[kSprintShield];
    const int spareRegular = regularShields > needed ? regularShields - needed : 0;
    const int neededFromBonus = needed > regularShields ? needed - regularShields : 0;
    // Armour is filled first from the regular shields, then from the bonus ones, and only shields
    // left over score. Example: need 3, regular 2, bonus 4 gives spareRegular 0, neededFromBonus
    // 1, spareBonus 3.
    const int spareBonus = bonusShields > neededFromBonus ? bonusShields - neededFromBonus : 0;
    SprintPoints p;
    // Each sum is formed in float and converted once through toInt.
    p.regular = toInt(static_cast<float>(f.regular[kSprintExperience]) * xpPoint +
                      static_cast<float>(f.regular[kSprintGold]) * goldPoint +
                      static_cast<float>(spareRegular) * shieldPoint);
    p.bonus = toInt(static_cast<float>(f.bonus[kSprintExperience]) * xpPoint +
                    static_cast<float>(f.bonus[kSprintGold]) * goldPoint +
                    static_cast<float>(spareBonus) * shieldPoint);
    return p;
}

} // namespace moderules
