// The banner: show replaces at once, queue waits its turn, the fade's timing, the ground sized to the
// text and a text too wide for the screen shrunk to fit.
#include <gtest/gtest.h>

#include <string>

#include "meta/Notifier.h"
#include "tests/ui/UiTestUtil.h"

namespace {

TEST(Notifier, FadesInStandsAndFadesOutOverItsTimes) {
    Notifier n(&testFont());
    EXPECT_FLOAT_EQ(n.alphaFactor(), 0.0f);
    n.show("Progress reset");
    ASSERT_TRUE(n.visible());
    struct Case {
        float at;
        float factor;
    };
    const Case cases[] = {{0.0f, 0.0f}, {0.1f, 0.5f}, {0.2f, 1.0f}, {1.9f, 1.0f}, {2.0f, 1.0f}, {2.2f, 0.5f}};
    float t = 0.0f;
    for (const Case& c : cases) {
        n.update(c.at - t);
        t = c.at;
        EXPECT_NEAR(n.alphaFactor(), c.factor, 1e-4f) << "at " << c.at;
        EXPECT_TRUE(n.visible());
    }
    n.update(0.19f);
    EXPECT_TRUE(n.visible());
    n.update(0.02f); // 2.41 s
    EXPECT_FALSE(n.visible());
    EXPECT_FLOAT_EQ(n.alphaFactor(), 0.0f);
    n.update(5.0f); // nothing waits: it stays hidden
    EXPECT_FALSE(n.visible());
}

// Two unlocks in one frame show one after the other, 2.4 s each; a message shown meanwhile replaces
// the visible banner at once and the waiting one follows after it.
TEST(Notifier, QueueWaitsAndShowReplacesWithoutLosingTheQueue) {
    Notifier n(&testFont());
    EXPECT_TRUE(n.queue("Achievement unlocked: Curious"));
    EXPECT_TRUE(n.queue("Achievement unlocked: Skilled"));
    EXPECT_STREQ(n.text(), "Achievement unlocked: Curious");
    EXPECT_EQ(n.waiting(), 1);
    EXPECT_STREQ(n.waitingText(0), "Achievement unlocked: Skilled");
    n.update(1.0f);
    n.show("Progress copied to the clipboard");
    EXPECT_STREQ(n.text(), "Progress copied to the clipboard");
    EXPECT_FLOAT_EQ(n.elapsed(), 0.0f); // the clock starts again
    EXPECT_EQ(n.waiting(), 1);
    n.update(2.39f);
    EXPECT_STREQ(n.text(), "Progress copied to the clipboard");
    n.update(0.01f);
    ASSERT_TRUE(n.visible());
    EXPECT_STREQ(n.text(), "Achievement unlocked: Skilled");
    EXPECT_FLOAT_EQ(n.elapsed(), 0.0f);
    EXPECT_EQ(n.waiting(), 0);
    n.update(2.4f);
    EXPECT_FALSE(n.visible());
    EXPECT_EQ(n.shownTotal(), 3);
    EXPECT_EQ(n.replacedTotal(), 1);
}

TEST(Notifier, HoldsEveryUnlockAndTheOtherMessagesThenRefusesWithoutOverwriting) {
    Notifier n(&testFont());
    n.show("first");
    for (int i = 0; i < Notifier::kQueueCapacity; ++i)
        ASSERT_TRUE(n.queue("waiting " + std::to_string(i)));
    EXPECT_GE(Notifier::kQueueCapacity, 77 + 10);
    EXPECT_FALSE(n.queue("one too many"));
    EXPECT_EQ(n.droppedTotal(), 1);
    for (int i = 0; i < Notifier::kQueueCapacity; ++i) {
        n.update(Notifier::kHideAt);
        ASSERT_EQ(std::string(n.text()), "waiting " + std::to_string(i));
    }
    n.update(Notifier::kHideAt);
    EXPECT_FALSE(n.visible());
}

TEST(Notifier, GroundFitsTheTextAndAWideTextShrinksToTheScreen) {
    BitmapFont& f = testFont();
    Notifier n(&f);
    const char* shortText = "Progress reset";
    n.show(shortText);
    const float w = f.textWidth(shortText, 1.0f);
    ASSERT_GT(w * 0.09f + 0.08f, 0.08f);
    ASSERT_LT(w * 0.09f + 0.08f, 1.0f);
    EXPECT_FLOAT_EQ(n.textSize(), 0.09f);
    EXPECT_NEAR(n.bannerWidth(), w * 0.09f + 0.08f, 1e-5f);

    // The longest achievement banner is wider than the screen at 0.09 in this font.
    const char* longText = "Achievement unlocked: These Pretzels are Making Me Thirsty?!";
    const float lw = f.textWidth(longText, 1.0f);
    ASSERT_GT(lw * 0.09f + 0.08f, 1.0f);
    n.show(longText);
    EXPECT_NEAR(n.bannerWidth(), 1.0f, 1e-5f);
    EXPECT_NEAR(n.textSize(), 0.92f / lw, 1e-6f);
    EXPECT_LT(n.textSize(), 0.09f);
}

// A banner put up before the font loaded is sized once it has.
TEST(Notifier, TextShownBeforeTheFontLoadedIsSizedOnTheNextFrame) {
    BitmapFont empty;
    Notifier n(&empty);
    n.show("Progress reset");
    EXPECT_NEAR(n.bannerWidth(), 0.08f, 1e-6f);
    n.setFont(&testFont());
    n.update(0.0f);
    EXPECT_NEAR(n.bannerWidth(), testFont().textWidth("Progress reset", 1.0f) * 0.09f + 0.08f, 1e-5f);
}

} // namespace
