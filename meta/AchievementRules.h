// The rules of the achievement state as pure functions: one event's effect, the unlock stamp,
// and the order the achievements list shows.
#pragma once

#include <cstdint>

#include "game/AchievementIds.h"
#include "meta/AchievementState.h"

namespace achievementrules {

constexpr float kMinAmount = 0.0f;
constexpr float kMaxAmount = 100.0f; // one event never adds more than a whole achievement

// What applying one event did.
enum class EventResult {
    Ignored,    // a number outside 1..77 or an achievement already unlocked: nothing changed
    Progressed, // progress grew and stays below 100
    Unlocked,   // progress reached 100 and the unlock time was stamped
};

// An event's amount as it is queued: clamped to 0..100 (a NaN counts as 0).
float clampAmount(float amount);

// The unlock stamp for a clock reading in seconds since 1970. Never 0, because a completed
// achievement with time 0 makes the whole stored block be rejected: a clock before 1971 (or one
// that failed, -1) gives 1, and a reading past the 32-bit range gives the largest stamp.
int32_t unlockStamp(int64_t now);

// The banner that announces an unlock: "Achievement unlocked: " and the achievement's name.
constexpr int kBannerBytes = 64; // the longest name's banner is 60 characters
void bannerText(AchievementId id, char (&out)[kBannerBytes]);

// Applies one event (number n, amount a) to the state: an unknown number or an unlocked
// achievement is ignored; otherwise progress grows by a (clamped as queued), reaching 100
// unlocks with the stamp of `now`, and the state's changed mark is set.
EventResult applyEvent(AchievementState& state, int number, float amount, int64_t now);

// The achievement numbers in the order the list shows them: the unlocked ones first, the most
// recently unlocked first (equal stamps by number), then the locked ones by number.
void listOrder(const AchievementState& state, int (&order)[kAchievementCount]);

} // namespace achievementrules
