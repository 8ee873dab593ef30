// Applying achievement events, stamping unlocks and ordering the list.
#include "meta/AchievementRules.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "meta/AchievementTable.h"

namespace achievementrules {

namespace {

constexpr float kCompleted = 100.0f;
constexpr int64_t kFirstStamp = 1;

} // namespace

float clampAmount(float amount) {
    if (!(amount > kMinAmount))
        return kMinAmount;
    return amount > kMaxAmount ? kMaxAmount : amount;
}

int32_t unlockStamp(int64_t now) {
    return static_cast<int32_t>(std::clamp<int64_t>(now, kFirstStamp, INT32_MAX));
}

void bannerText(AchievementId id, char (&out)[kBannerBytes]) {
    std::snprintf(out, sizeof out, "Achievement unlocked: %s", achievementInfo(id).name);
}

EventResult applyEvent(AchievementState& state, int number, float amount, int64_t now) {
    if (number < 1 || number > kAchievementCount || state.isUnlocked(number))
        return EventResult::Ignored;
    state.changed = true;
    float& progress = state.progress[number];
    // A stored progress is never negative or NaN, but one set from outside is mended here.
    progress = (progress > 0.0f ? progress : 0.0f) + clampAmount(amount);
    if (progress < kCompleted)
        return EventResult::Progressed;
    progress = kCompleted;
    state.unlockTime[number] = unlockStamp(now);
    return EventResult::Unlocked;
}

void listOrder(const AchievementState& state, int (&order)[kAchievementCount]) {
    // An insertion sort: stable, and unlike std::stable_sort it never asks for a buffer.
    const auto before = [&](int a, int b) {
        const bool ua = state.isUnlocked(a), ub = state.isUnlocked(b);
        if (ua != ub)
            return ua;
        return ua && state.unlockTime[a] > state.unlockTime[b];
    };
    for (int i = 0; i < kAchievementCount; ++i) {
        const int n = i + 1;
        int j = i;
        for (; j > 0 && before(n, order[j - 1]); --j)
            order[j] = order[j - 1];
        order[j] = n;
    }
}

} // namespace achievementrules
