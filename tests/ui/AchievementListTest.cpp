// The achievements list: the offset's clamps, the wheel, a drag, a fling that only a finger starts,
// its decay and stop, the scroll bar taken along the track by a mouse and only near the thumb by a
// finger, the close button and Back, and the rows' text sizes and colours.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "gfx/Quad.h"
#include "tests/ui/UiTestUtil.h"
#include "ui/AchievementList.h"

namespace {

// One frame at 60 Hz, the step most frames advance by.
constexpr float kDt = 1.0f / 60.0f;
using L = AchievementList;

// Every row gets short texts, then four rows differ: row 0 is unlocked with a right-hand text, row
// 1 has its own right-hand text, row 2 a name too long for its row and row 3 a description too
// long for one line, for the size and colour checks at the end.
AchievementListView sampleView() {
    AchievementListView v;
    for (int k = 0; k < kListedAchievements; ++k) {
        v.rows[k].number = k + 1;
        v.rows[k].name = "Name";
        v.rows[k].description = "Short";
    }
    v.rows[0].unlocked = true;
    std::strcpy(v.rows[0].right, "17.12.26");
    std::strcpy(v.rows[1].right, "99%");
    v.rows[2].name = "A very long achievement name that never fits one row of the list";
    v.rows[3].description = "Using Rune, trace a path that collects more tiles inside it than along it, "
                            "and then again, and once more for the sake of a description this long";
    v.unlocked = 1;
    return v;
}

struct Fixture {
    // The list takes two font pointers; the tests pass the same font for both.
    std::unique_ptr<L> list = std::make_unique<L>(&testFont(), &testFont());
    Fixture() {
        list->open(sampleView());
        list->update({}, 1.0f); // the fade in has ended
    }
    // Wraps one touch state into a whole frame's input through the shared test helper.
    ScreenAction frame(TouchInput t, float dt = kDt) { return list->update(input(t), dt); }
    // Sends a frame whose only input is wheel movement, counted in steps.
    ScreenAction wheel(float steps) {
        FrameInput in;
        in.wheel = steps;
        return list->update(in, kDt);
    }
    // A press at y0, moving to y1 over `frames` frames, then released there.
    void drag(float y0, float y1, int frames, bool mouse) {
        // Press and release both carry fromMouse, since only a finger's release flings; the path
        // moves in equal steps, e.g. 1.2 to 0.6 over 6 frames moves 0.1 a frame.
        TouchInput t = down(0.5f, y0);
        t.fromMouse = mouse;
        frame(t);
        for (int i = 1; i <= frames; ++i) {
            t.pos.y = y0 + (y1 - y0) * float(i) / float(frames);
            frame(t);
        }
        TouchInput r = up(0.5f, y1);
        r.fromMouse = mouse;
        frame(r);
    }
};

TEST(AchievementList, OffsetIsClampedToTheContent) {
    Fixture f;
    // The content is 14.255 tall, so the offset runs from 0 to that height less the visible part.
    const float maxOffset = 14.255f - L::kVisibleHeight;
    EXPECT_FLOAT_EQ(L::maxOffset(), maxOffset);
    const struct {
        float to, expected;
    } cases[] = {{-1.0f, 0.0f}, {2.5f, 2.5f}, {100.0f, maxOffset}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const auto& c : cases) {
        f.list->scrollTo(c.to);
        EXPECT_FLOAT_EQ(f.list->offset(), c.expected) << c.to;
    }
}

TEST(AchievementList, WheelMovesARowPerStepWithinTheEnds) {
    Fixture f;
    f.wheel(3.0f);
    // One step scrolls 0.185, a row's height, so three steps give 0.555.
    EXPECT_NEAR(f.list->offset(), 3 * 0.185f, 1e-5f);
    f.wheel(-10.0f);
    EXPECT_FLOAT_EQ(f.list->offset(), 0.0f);
    f.wheel(1000.0f);
    EXPECT_FLOAT_EQ(f.list->offset(), L::maxOffset());
    // Not while the list is dragged.
    f.list->scrollTo(1.0f);
    // Holding a press puts the list in a drag, and a wheel step in the same frame then leaves the
    // offset at 1.0.
    f.frame(down(0.5f, 1.0f));
    FrameInput held = input(down(0.5f, 1.0f));
    held.wheel = 5.0f;
    f.list->update(held, kDt);
    EXPECT_FLOAT_EQ(f.list->offset(), 1.0f);
}

TEST(AchievementList, OnlyAFingersFlickCarriesOnAndItSlowsToAStop) {
    for (bool mouse : {true, false}) {
        SCOPED_TRACE(mouse ? "mouse" : "finger");
        Fixture f;
        f.list->scrollTo(3.0f);
        // Six frames of kDt take a tenth of a second; moving the finger up by 0.6 moves the offset
        // by 0.6, from 3.0 to 3.6.
        f.drag(1.2f, 0.6f, 6, mouse); // 0.6 up in a tenth of a second: fast
        const float released = f.list->offset();
        EXPECT_NEAR(released, 3.6f, 1e-4f) << "the list followed the finger";
        if (mouse) {
            EXPECT_FLOAT_EQ(f.list->velocity(), 0.0f);
            f.frame(noTouch());
            EXPECT_FLOAT_EQ(f.list->offset(), released);
            EXPECT_TRUE(f.list->settled());
            continue;
        }
        const float v = f.list->velocity();
        EXPECT_GE(v, L::kFlingFrom);
        f.frame(noTouch(), 0.1f);
        // Over one 0.1 s frame the offset moves by the velocity the frame began with, and the
        // velocity decays by exp(-3 * dt), here exp(-0.3), about 0.74.
        EXPECT_NEAR(f.list->offset(), released + v * 0.1f, 1e-4f);
        EXPECT_NEAR(f.list->velocity(), v * std::exp(-0.3f), 1e-3f);
        EXPECT_FALSE(f.list->settled());
        // 600 frames are ten seconds, a bound so a list that never settles fails instead of
        // looping.
        for (int i = 0; i < 600 && !f.list->settled(); ++i)
            f.frame(noTouch());
        EXPECT_TRUE(f.list->settled());
        EXPECT_FLOAT_EQ(f.list->velocity(), 0.0f);
    }
}

TEST(AchievementList, ASlowDragStopsAndAFlingStopsAtTheEnd) {
    Fixture f;
    f.list->scrollTo(3.0f);
    // 0.01 in a second stays below kFlingFrom, so the release leaves no velocity.
    f.drag(1.0f, 0.99f, 60, false); // 0.01 in a second
    EXPECT_FLOAT_EQ(f.list->velocity(), 0.0f);
    f.list->scrollTo(L::maxOffset() - 0.05f);
    // A 0.2 drag in three frames, starting 0.05 short of the end, reaches past it; one frame later
    // the offset sits at the end and the list has settled.
    f.drag(1.2f, 1.0f, 3, false);
    f.frame(noTouch());
    EXPECT_FLOAT_EQ(f.list->offset(), L::maxOffset());
    EXPECT_TRUE(f.list->settled());
}

TEST(AchievementList, ScrollBarTakesAMouseAnywhereOnTheTrackAndAFingerNearTheThumb) {
    const float barX = (L::kBarLeft + L::kBarRight) / 2;
    const float trackMiddle = (L::kBandTop + L::kBandBottom) / 2;
    {
        // A mouse press half-way down the track centres the thumb there, then the offset follows.
        Fixture f;
        TouchInput t = down(barX, trackMiddle);
        t.fromMouse = true;
        f.frame(t);
        // A mouse press anywhere on the track centres the thumb on it; half-way down gives half
        // the maximum offset.
        EXPECT_NEAR(f.list->thumbTop() + f.list->thumbLength() / 2, trackMiddle, 1e-4f);
        EXPECT_NEAR(f.list->offset(), L::maxOffset() / 2, 1e-3f);
        t.pos.y = L::kBandBottom; // far past the end
        f.frame(t);
        EXPECT_FLOAT_EQ(f.list->offset(), L::maxOffset());
    }
    {
        // A finger away from the thumb leaves the bar alone; one near it (0.03 left of the bar) drags.
        Fixture f;
        // At offset 0 the thumb sits at the top, so this finger press half-way down the track is
        // away from it, and the 0.1 move leaves the offset at 0.
        f.frame(down(barX, trackMiddle));
        f.frame(down(barX, trackMiddle + 0.1f));
        EXPECT_FLOAT_EQ(f.list->offset(), 0.0f);
        f.frame(up(barX, trackMiddle + 0.1f));
        const float centre = f.list->thumbTop() + f.list->thumbLength() / 2;
        f.frame(down(L::kBarLeft - 0.03f, centre));
        f.frame(down(L::kBarLeft - 0.03f, centre + 0.1f));
        // The thumb travels the visible height less its own length, and that travel maps linearly
        // onto 0..maxOffset, so a 0.1 move gives 0.1 / travel of the maximum.
        const float travel = L::kVisibleHeight - f.list->thumbLength();
        EXPECT_NEAR(f.list->offset(), 0.1f / travel * L::maxOffset(), 1e-3f);
    }
}

TEST(AchievementList, CloseButtonAndBackFadeItOut) {
    // The button's centre is read once from a throw-away list and reused in each case.
    const Vec2 c = Fixture().list->closeButtonCentre();
    {
        Fixture f;
        EXPECT_TRUE(f.frame(down(c.x, c.y)).sounds.has(kSoundClick));
        // A press on the button and a release elsewhere cancel it, so no Close comes even a full
        // second later.
        f.frame(up(0.5f, 0.5f)); // released outside: nothing
        EXPECT_EQ(f.frame(noTouch(), 1.0f).kind, ActionKind::None);
        f.frame(down(c.x, c.y));
        f.frame(up(c.x, c.y));
        // After a release on the button the list fades out: a zero-length frame returns nothing
        // yet, and Close comes once a frame covers the fade.
        EXPECT_EQ(f.frame(noTouch(), 0.0f).kind, ActionKind::None);
        EXPECT_EQ(f.frame(noTouch(), 1.0f).kind, ActionKind::Close);
        EXPECT_FALSE(f.list->visible());
    }
    {
        Fixture f;
        // Back starts the same fade, so it too returns nothing at once.
        EXPECT_EQ(f.list->update(backKey(), kDt).kind, ActionKind::None);
        EXPECT_EQ(f.frame(noTouch(), 1.0f).kind, ActionKind::Close);
    }
    {
        // A tap during the fade in does nothing.
        auto list = std::make_unique<L>(&testFont(), &testFont());
        list->open(sampleView());
        TouchInput tap = up(c.x, c.y);
        tap.tap = true;
        // This list skipped the fixture's one-second update, so at dt 0 it is still fading in when
        // the tap arrives.
        list->update(input(tap), 0.0f);
        EXPECT_EQ(list->update(input(noTouch()), 1.0f).kind, ActionKind::None);
        EXPECT_TRUE(list->visible());
    }
}

TEST(AchievementList, RowsShrinkTheirTextsAndTakeTheirColours) {
    Fixture f;
    // The count of 1 comes from the view's unlocked field.
    EXPECT_STREQ(f.list->summary(), "1 / 77 unlocked");
    EXPECT_FLOAT_EQ(f.list->rowNameSize(0), L::kNameSize);
    EXPECT_LT(f.list->rowNameSize(2), L::kNameSize) << "a long name shrinks to the row";
    EXPECT_FLOAT_EQ(f.list->rowDescriptionSize(0), L::kDescriptionSize);
    EXPECT_EQ(f.list->rowDescriptionLines(0), 1);
    EXPECT_LT(f.list->rowDescriptionSize(3), L::kDescriptionSize);
    // Row 3's description shrinks, but not below kDescriptionMin (a small tolerance allows for
    // float error), and wraps to at most kDescriptionLines lines.
    EXPECT_GE(f.list->rowDescriptionSize(3), L::kDescriptionMin - 1e-5f);
    EXPECT_LE(f.list->rowDescriptionLines(3), L::kDescriptionLines);
    EXPECT_STREQ(f.list->rowRight(0), "17.12.26");
    EXPECT_STREQ(f.list->rowRight(1), "99%");
    // Unlocked row 0 takes the bright name and description colours and locked row 1 the grey ones;
    // row 1's right-hand text has a colour of its own.
    EXPECT_EQ(f.list->rowNameColour(0), rgba(255, 255, 255, 255));
    EXPECT_EQ(f.list->rowNameColour(1), rgba(180, 180, 200, 255));
    EXPECT_EQ(f.list->rowDescriptionColour(0), rgba(220, 220, 240, 255));
    EXPECT_EQ(f.list->rowDescriptionColour(1), rgba(180, 180, 200, 255));
    EXPECT_EQ(f.list->rowRightColour(1), rgba(255, 232, 176, 255));
}

} // namespace
