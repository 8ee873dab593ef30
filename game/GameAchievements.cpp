// The frame's achievement events reach the long-term achievements; each unlock is announced.
#include "game/Game.h"
#include "meta/AchievementRules.h"

void Game::applyAchievementEvents(int64_t now) {
    AchievementUnlocks unlocked;
    achievementQueue.apply(player, achievements, now, unlocked);
    // Two unlocks in one frame are announced in the order they were raised.
    for (int i = 0; i < unlocked.count; ++i) {
        char text[achievementrules::kBannerBytes];
        achievementrules::bannerText(unlocked.ids[i], text);
        showNotification(text);
    }
}
