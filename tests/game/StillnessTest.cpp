// When the game's picture stands still, so the host may stop drawing: the parts' answers combined,
// a waiting board with everything that keeps it moving, and the way a frame goes on after a pause.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "game/Stillness.h"
#include "headless/Headless.h"

namespace {

// Checks when the picture stands still so a host may stop drawing: first stillness() on hand-built
// StillFacts, then Game::still() on a headless game, then how the shell resumes after a pause. A
// still result needs every rest fact true and no idle effect running or due now; changesIn then
// gives the seconds until the idle effect, or kNever. The GameStillness fixture starts a seeded
// game, loads a fixed board and runs 30 frames before any check.
constexpr float kDt = 1.0f / 60.0f;
constexpr float kIdleDelay = 8.0f; // seconds of waiting before an idle effect

// Each case changes one fact from a fully resting set. Example: an idle effect due in 3 s stays
// still with changesIn 3, while one due in 0 s is not still.
TEST(Stillness, EveryPartMustBeAtRestAndTheIdleEffectSaysWhenItChanges) {
    StillFacts rest;
    rest.boardWaiting = rest.boardSettled = rest.effectsSettled = rest.stripSettled = rest.nothingPending =
        true;
    struct Case {
        const char* what;
        void (*change)(StillFacts&);
        bool still;
        float changesIn;
    };
    const Case cases[] = {
        {"all at rest, the board waits for nothing", [](StillFacts&) {}, true, Stillness::kNever},
        {"the idle effect is due in 3 s",
         [](StillFacts& f) {
             f.idleEffectDue = true;
             f.idleStartsIn = 3.0f;
         },
         true, 3.0f},
        {"the idle effect is due now",
         [](StillFacts& f) {
             f.idleEffectDue = true;
             f.idleStartsIn = 0.0f;
         },
         false, Stillness::kNever},
        {"an idle effect runs", [](StillFacts& f) { f.idleEffectRuns = true; }, false, Stillness::kNever},
        {"a turn or a press", [](StillFacts& f) { f.boardWaiting = false; }, false, Stillness::kNever},
        {"a tile moves", [](StillFacts& f) { f.boardSettled = false; }, false, Stillness::kNever},
        {"an effect moves", [](StillFacts& f) { f.effectsSettled = false; }, false, Stillness::kNever},
        {"the strip moves", [](StillFacts& f) { f.stripSettled = false; }, false, Stillness::kNever},
        {"something waits for the next frame", [](StillFacts& f) { f.nothingPending = false; }, false,
         Stillness::kNever},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StillFacts f = rest;
        c.change(f);
        const Stillness s = stillness(f);
        EXPECT_EQ(s.still, c.still);
        // changesIn is compared only for still results; the cases that are not still still list
        // kNever.
        if (s.still) {
            EXPECT_FLOAT_EQ(s.changesIn, c.changesIn);
        }
    }
}

// Public: the case tables reach the game through the fixture.
class GameStillness : public ::testing::Test {
  public:
    void SetUp() override {
        h.newGame(4242);
        ASSERT_TRUE(h.setBoard("P S C P S W\nS C P S C W\nC P S C P W\n"
                               "P S C P S W\nS C P S C K9a2\nC P S C P W\n"));
        // Thirty frames of kDt are half a second, which also counts toward the idle timer.
        settle();
    }
    Game& g() { return h.game(); }
    // Frames until the strip's fades and the first frames' work are done.
    void settle() {
        for (int i = 0; i < 30; ++i)
            h.frame(kDt);
    }
    Headless h;
};

TEST_F(GameStillness, AWaitingBoardStandsStillUntilItsIdleEffect) {
    const Stillness s = g().still();
    ASSERT_TRUE(s.still);
    // changesIn is the idle delay minus the time already waited in settle.
    EXPECT_NEAR(s.changesIn, kIdleDelay - g().idle.timer, 1e-4f);
    EXPECT_GT(g().idle.timer, 0.0f) << "the frames so far counted toward the idle effect";

    // Frames up to the effect: it starts, and while it runs the picture moves.
    g().idle.timer = kIdleDelay - 2.0f * kDt;
    int frames = 0;
    while (g().still().still && frames < 10) {
        h.frame(kDt);
        ++frames;
    }
    // The timer starts two frames short of the delay, so stillness must end within three frames.
    EXPECT_LE(frames, 3);
    EXPECT_NE(g().idle.effect, IdleEffect::None);
    // Up to 600 frames, ten seconds, for the effect to finish.
    for (int i = 0; i < 600 && g().idle.effect != IdleEffect::None; ++i)
        h.frame(kDt);
    EXPECT_TRUE(g().still().still) << "still again once the effect ended";
}

TEST_F(GameStillness, WhatKeepsThePictureMoving) {
    struct Case {
        const char* what;
        void (*make)(GameStillness&);
    };
    const Case cases[] = {
        {"a reward unit flies",
         [](GameStillness& t) {
             t.g().launchUnit(t.g().board.tileAt(0, 0), kUnitGold, false, {0.5f, 0.5f});
         }},
        {"a popup floats",
         [](GameStillness& t) {
             t.g().effects.addSpecialPopup({0.5f, 0.5f}, 3, SpecialBoss);
         }},
        {"a spark turns",
         [](GameStillness& t) {
             t.g().effects.addSpark({0.5f, 0.5f}, 0xffffffffu);
         }},
        {"a hit flashes",
         [](GameStillness& t) {
             t.g().effects.addHitFlash({0.5f, 0.5f});
         }},
        {"the armour breaks apart", [](GameStillness& t) { t.g().effects.armourBreakProgress = 0.5f; }},
        {"a tile falls",
         [](GameStillness& t) { t.g().board.swapCells(t.g().board.tileAt(0, 0), t.g().board.tileAt(0, 1)); }},
        {"a selected tile pops", [](GameStillness& t) { t.g().board.tileAt(2, 2).startPop(); }},
        {"a mortal enemy's aura turns", [](GameStillness& t) { t.g().board.tileAt(5, 4).auraOn = true; }},
        {"a poisoned enemy's tint comes",
         [](GameStillness& t) { t.g().board.tileAt(5, 4).poisonQueue[0] = 2; }},
        {"the enemies attack", [](GameStillness& t) { t.g().turnState.enemyPhase = EnemyPhase::Darken; }},
        {"the turn resolves", [](GameStillness& t) { t.g().turnState.boardIdle = false; }},
        {"a press is held", [](GameStillness& t) { t.g().turnState.touchPhase = TouchPhase::Held; }},
        {"a screen is open", [](GameStillness& t) { t.h.shell().stack().push(ScreenKind::GameMenu); }},
        {"an offer waits for the next frame", [](GameStillness& t) { t.g().raiseOffer(kMenuShop); }},
        {"the heart beats at low health",
         [](GameStillness& t) {
             // Low health, a new skill and a due idle effect each need one frame before the motion
             // they cause begins.
             t.g().player.health = 1;
             t.h.frame(kDt);
         }},
        {"a skill's highlight fades in",
         [](GameStillness& t) {
             Player& p = t.g().player;
             setUpSkillOffer(p.skills[0], kSkillRepair, nullptr, false);
             p.skillCount = 1;
             t.h.frame(kDt);
         }},
        {"an idle effect runs",
         [](GameStillness& t) {
             t.g().idle.timer = kIdleDelay;
             t.h.frame(kDt);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp is rerun so each case starts from a freshly settled board, and the ASSERT confirms
        // it rests before the change.
        SetUp();
        ASSERT_TRUE(g().still().still);
        c.make(*this);
        EXPECT_FALSE(g().still().still);
    }
}

TEST_F(GameStillness, AnEndedGameStandsStillWithNothingDue) {
    g().gameOver = true;
    g().player.health = 20; // no heartbeat: what stands still is the board
    settle();
    const Stillness s = g().still();
    EXPECT_TRUE(s.still);
    EXPECT_EQ(s.changesIn, Stillness::kNever) << "no idle effect on an ended game";
}

TEST_F(GameStillness, AfterAPauseTheIdleWaitGoesOnAndTheNextFrameIsOneFrameLong) {
    // Real frame times are used so the sleep is measured; the first frameTime call marks where
    // measuring starts.
    h.shell().useFixedFrameTime = false;
    h.shell().frameTime();
    // The real pause: longer than a frame, which is all the next frame may count.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const float timer = g().idle.timer;
    // resumeAfterStill adds the 5 s pause to the idle timer, and the next frameTime is about one
    // frame long (at least 1/60 s, under 0.09 s) rather than the 100 ms slept.
    h.shell().resumeAfterStill(5.0f);
    EXPECT_FLOAT_EQ(g().idle.timer, timer + 5.0f);
    const float dt = h.shell().frameTime();
    EXPECT_GE(dt, 1.0f / 60.0f - 1e-4f);
    EXPECT_LT(dt, 0.09f) << "not the pause";

    // A pause while an effect runs leaves it alone.
    g().idle.effect = IdleEffect::Wobble;
    g().idle.timer = 0.0f;
    h.shell().resumeAfterStill(5.0f);
    EXPECT_EQ(g().idle.timer, 0.0f);
}

} // namespace
