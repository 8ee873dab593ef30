// The status strip: presses on its buttons, hover tooltips, previews, counters, the heartbeat and
// the counting score line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "gfx/GlShim.h"
#include "tests/gfx/RecordingBackend.h"
#include "tests/ui/UiTestUtil.h"
#include "ui/Hud.h"

namespace {

// One frame at 60 frames per second.
constexpr float kDt = 1.0f / 60.0f;

HudView baseView() {
    // Health 30/40 and armour 3/5 leave room for the ghost gains in the preview test. Two skill
    // slots hold a cooldown of 5, and the third slot is empty.
    HudView v;
    v.health = 30, v.maxHealth = 40, v.armour = 3, v.maxArmour = 5;
    v.experience = 40, v.upgradePoints = 20, v.gold = 47;
    v.baseDamage = 1, v.weaponDamage = 4;
    for (int s = 0; s < 2; ++s) {
        v.skills[s].held = true;
        v.skills[s].cooldown = 5;
        v.skills[s].charge = 5;
        v.skills[s].name = "Heal";
        v.skills[s].description = "Restores some health";
    }
    v.skills[1].charge = 2; // slot 1 is still charging
    return v;
}

struct HudFixture : testing::Test {
    // The same test font serves both font arguments, so text widths follow that font.
    std::unique_ptr<Hud> hud = std::make_unique<Hud>(&testFont(), &testFont());
    HudView view = baseView();
    FrameInput in; // its hover stays from step to step
    // Only the touch is replaced each step; any hover set on in stays for the following steps.
    ScreenAction step(TouchInput t) {
        in.touch = t;
        return hud->update(view, in, kDt);
    }
};

TEST_F(HudFixture, ChargedSkillCastsOnlyOnReleaseInsideThePressedButton) {
    const Vec2 b = hudBox(HudAnchor::Skill1).point;
    step(noTouch());
    ScreenAction a = step(down(b.x, b.y));
    EXPECT_TRUE(a.sounds.has(kSoundClick));
    // The press also shows the skill's tooltip in the strip.
    EXPECT_TRUE(hud->stripTooltip().visible());
    EXPECT_EQ(hud->pressedSkill(), 0);
    a = step(down(b.x + 0.01f, b.y)); // held: not a second press
    EXPECT_EQ(a.sounds.count, 0);
    // The lift inside the pressed button casts the first slot's skill, index 0, and ends the
    // press.
    a = step(up(b.x, b.y));
    EXPECT_EQ(a.kind, ActionKind::Command);
    EXPECT_EQ(a.command, Command::CastSkill);
    EXPECT_EQ(a.index, 0);
    EXPECT_EQ(hud->pressedSkill(), -1);
}

TEST_F(HudFixture, PressesThatDoNothing) {
    const Vec2 s1 = hudBox(HudAnchor::Skill1).point;
    const Vec2 s2 = hudBox(HudAnchor::Skill2).point;
    const Vec2 s3 = hudBox(HudAnchor::Skill3).point;
    struct Case {
        const char* what;
        TouchInput press, release;
        bool castable = true;
        bool inputAllowed = true;
    };
    // Each row must end with no action and no pressed skill. The last two rows differ from a good
    // cast only by the view saying the skill cannot be cast, or that input belongs elsewhere.
    const Case cases[] = {
        {"moved off the button", down(s1.x, s1.y), up(s1.x, s1.y + 0.3f)},
        {"cancelled on the button", down(s1.x, s1.y), cancelAt(s1.x, s1.y)},
        {"release without a press", noTouch(), up(s1.x, s1.y)},
        {"skill not charged", down(s2.x, s2.y), up(s2.x, s2.y)},
        {"empty slot", down(s3.x, s3.y), up(s3.x, s3.y)},
        {"skill cannot be cast now", down(s1.x, s1.y), up(s1.x, s1.y), false},
        {"another screen has the input", down(s1.x, s1.y), up(s1.x, s1.y), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset and a fresh view for each row, so a press or view change from one row cannot reach
        // the next.
        hud->reset();
        view = baseView();
        view.skills[0].castable = c.castable;
        view.inputAllowed = c.inputAllowed;
        step(noTouch());
        step(c.press);
        const ScreenAction a = step(c.release);
        EXPECT_EQ(a.kind, ActionKind::None);
        EXPECT_EQ(hud->pressedSkill(), -1);
    }
}

TEST_F(HudFixture, UnchargedSkillShowsItsTooltipWithoutTintOrClick) {
    // Slot 1 holds 2 of 5 charge. Pressing it opens the tooltip, whose last line reads "Cooldown:
    // 2/5", but plays no click and leaves no pressed skill.
    const Vec2 b = hudBox(HudAnchor::Skill2).point;
    step(noTouch());
    const ScreenAction a = step(down(b.x, b.y));
    EXPECT_TRUE(hud->stripTooltip().visible());
    EXPECT_FALSE(a.sounds.has(kSoundClick));
    EXPECT_EQ(hud->pressedSkill(), -1);
    EXPECT_STREQ(hud->stripTooltip().lines[hud->stripTooltip().lineCount() - 1].c_str(), "Cooldown: 2/5");
    // The tooltip box starts at kSkillTooltipTop and at the button's left, each within one design
    // unit.
    EXPECT_NEAR(hud->stripTooltip().box().y, kSkillTooltipTop, 1.0f / 320.0f);
    EXPECT_NEAR(hud->stripTooltip().box().x, hudBox(HudAnchor::Skill2).left, 1.0f / 320.0f);
}

TEST_F(HudFixture, MenuAndStatisticsButtonsOpenTheirScreens) {
    for (HudAnchor anchor : {HudAnchor::MenuButton, HudAnchor::StatsButton}) {
        const Vec2 b = hudBox(anchor).point;
        step(noTouch());
        EXPECT_TRUE(step(down(b.x, b.y)).sounds.has(kSoundClick));
        // The release opens the game menu for the menu button and the statistics page for the
        // statistics button.
        const ScreenAction a = step(up(b.x, b.y));
        EXPECT_EQ(a.kind, ActionKind::Open);
        EXPECT_EQ(a.screen, anchor == HudAnchor::MenuButton ? ScreenKind::GameMenu : ScreenKind::Stats);
        EXPECT_FALSE(a.sounds.has(kSoundClick)) << "the press clicked; the release opens the screen silently";
        step(noTouch());
        step(down(b.x, b.y));
        // A press that ends off the button opens nothing.
        EXPECT_EQ(step(up(0.5f, 0.7f)).kind, ActionKind::None) << "released elsewhere";
    }
}

TEST_F(HudFixture, RestingMouseShowsTooltipsAfterADelay) {
    // The hover stays valid and rests on the armour counter. No touch is given, so only the
    // resting pointer can raise the tooltip.
    in.hoverValid = true;
    in.hover = hudCentre(HudAnchor::Armour);
    ScreenAction a = step(noTouch());
    EXPECT_FALSE(hud->stripTooltip().visible());
    int frames = 0;
    for (; frames < 40 && !hud->stripTooltip().visible(); ++frames)
        step(noTouch());
    // About 30 frames, half a second, pass before the tooltip appears.
    EXPECT_NEAR(frames, 30, 1) << "after half a second";
    EXPECT_STREQ(hud->stripTooltip().title.c_str(), "Armour");
    EXPECT_LT(hud->stripTooltip().box().y, hudBox(HudAnchor::Armour).top) << "opens above the strip";
    in.hover = hudBox(HudAnchor::Skill1).point;
    // Moving the hover to the first skill for 40 frames switches the tooltip to that skill's
    // title.
    for (int f = 0; f < 40; ++f)
        a = step(noTouch());
    EXPECT_STREQ(hud->stripTooltip().title.c_str(), "Heal");
    in.hoverValid = false;
    // Once the hover is invalid, 30 frames are enough to hide the tooltip.
    for (int f = 0; f < 30; ++f)
        step(noTouch());
    EXPECT_FALSE(hud->stripTooltip().visible());
}

TEST_F(HudFixture, CountersAreLaidOutOnlyWhenTheyChange) {
    step(noTouch());
    // Counted after one step, so only later changes are measured.
    const int before = hud->layoutCount();
    step(noTouch());
    step(noTouch());
    EXPECT_EQ(hud->layoutCount(), before);
    view.armour = 4;
    step(noTouch());
    // One changed counter, armour 3 to 4, costs exactly one more layout.
    EXPECT_EQ(hud->layoutCount(), before + 1);
    EXPECT_STREQ(hud->text(HudAnchor::Armour).c_str(), "4/5");
    EXPECT_STREQ(hud->text(HudAnchor::Health).c_str(), "30/40");
    EXPECT_STREQ(hud->text(HudAnchor::BaseDamage).c_str(), "+1");
}

TEST_F(HudFixture, GhostFillsShowOnlyForGainsAndStopAtTheMaximum) {
    struct Case {
        int health, experience, gold;
        int healthTo, experienceTo, goldTo;
    };
    // A gain of zero or less shows no ghost (-1). Gains add to the current value: health 30 + 5 =
    // 35, experience 40 + 30 = 70, gold 47 + 10 = 57. Large gains stop at a ceiling: health 30 +
    // 50 stops at the 40 maximum, experience 40 + 90 at 100, and gold 47 + 80 at 100.
    const Case cases[] = {
        {0, 0, 0, -1, -1, -1},
        {-3, -1, -5, -1, -1, -1},
        {5, 30, 10, 35, 70, 57},
        {50, 90, 80, 40, 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.health << " " << c.experience << " " << c.gold);
        view.previewHealth = c.health, view.previewExperience = c.experience, view.previewGold = c.gold;
        step(noTouch());
        EXPECT_EQ(hud->ghosts().health, c.healthTo);
        EXPECT_EQ(hud->ghosts().experience, c.experienceTo);
        EXPECT_EQ(hud->ghosts().gold, c.goldTo);
    }
}

// The logical box (left, top, right, bottom) of the first recorded draw that passes `match`; false
// when there is none. The view maps one logical unit to 320 pixels.
template <typename Match> bool drawnBox(const RecordingBackend& b, Match match, float box[4]) {
    for (const RecordedDraw& d : b.draws) {
        if (d.vertices.empty() || !match(d))
            continue;
        // The box starts at the first vertex and widens over all of them. Pixel x and y both
        // divide by 320, because the 480-pixel height spans 1.5 logical units.
        box[0] = box[2] = d.vertices[0].x / 320.0f;
        box[1] = box[3] = d.vertices[0].y / 320.0f;
        for (const ShimVertex& v : d.vertices) {
            box[0] = std::min(box[0], v.x / 320.0f), box[1] = std::min(box[1], v.y / 320.0f);
            box[2] = std::max(box[2], v.x / 320.0f), box[3] = std::max(box[3], v.y / 320.0f);
        }
        return true;
    }
    return false;
}

TEST_F(HudFixture, TheVialAndTheCooldownFillAreDrawnAtTheirSizes) {
    RecordingBackend backend;
    backend.outW = 320, backend.outH = 480;
    glShimAttach(&backend);
    const uint8_t pixel[4] = {255, 255, 255, 255};
    // A one-pixel white texture is uploaded into the tile slot before any drawing is recorded.
    ASSERT_TRUE(glShimUploadTexture(atlas::kSlotTiles, 1, 1, pixel));
    glViewport(0, 0, 320, 480);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Maps logical 0..1 across and 0..1.5 down onto the 320 × 480 viewport, with y growing
    // downward.
    glOrthof(0.0f, 1.0f, 1.5f, 0.0f, -10.0f, 10.0f);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_TEXTURE_2D);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    // A draw of a picture cut from inside an atlas cell.
    auto cutFrom = [](atlas::CellId cell) {
        const atlas::TexRect t = atlas::texRect(cell);
        return [t](const RecordedDraw& d) {
            // A draw matches only if every vertex's texture coordinate lies inside the cell's
            // rectangle, within 1e-6.
            for (const ShimVertex& v : d.vertices)
                if (v.u < t.u0 - 1e-6f || v.u > t.u1 + 1e-6f || v.v < t.v0 - 1e-6f || v.v > t.v1 + 1e-6f)
                    return false;
            return true;
        };
    };
    // The cooldown fill is recognised by its first vertex's colour, 120, 160, 255, within 1.5 per
    // channel.
    auto cooldownColour = [](const RecordedDraw& d) {
        const ShimVertex& v = d.vertices[0];
        return std::abs(v.r * 255 - 120) < 1.5f && std::abs(v.g * 255 - 160) < 1.5f &&
               std::abs(v.b * 255 - 255) < 1.5f;
    };
    const float vialX = 0.746875f, vialWidth = 0.221875f, vialBottom = 1.46875f;
    const float button = 0.165625f, buttonBottom = 0.1015625f + button / 2;
    struct Case {
        int health, maxHealth, charge, cooldown;
        float fillHigh, cooldownHigh;
    };
    // The vial fill is 0.2 × health / maxHealth, so 10/40 gives 0.05. The cooldown fill is the
    // button size × charge / cooldown, so 1/4 gives a quarter of the button. Health above the
    // maximum caps the fill at 0.2 while the cooldown follows its own 2/5.
    const Case cases[] = {
        {40, 40, 4, 5, 0.2f, button * 0.8f},
        {10, 40, 1, 4, 0.05f, button * 0.25f},
        {0, 40, 0, 5, 0.0f, 0.0f},
        {55, 40, 2, 5, 0.2f, button * 0.4f}, // health above the maximum fills the vial only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.health << "/" << c.maxHealth << ", " << c.charge << "/" << c.cooldown);
        view.health = c.health, view.maxHealth = c.maxHealth;
        view.skills[0].charge = c.charge, view.skills[0].cooldown = c.cooldown;
        step(noTouch());
        backend.draws.clear();
        // Drawn after a step, so the recorded geometry reflects this row's view.
        hud->draw();
        float glass[4], fill[4], cool[4];
        ASSERT_TRUE(drawnBox(backend, cutFrom(atlas::kHudVial), glass));
        EXPECT_NEAR(glass[2] - glass[0], vialWidth, 1e-4f);
        EXPECT_NEAR(glass[3] - glass[1], 0.2f, 1e-4f);
        EXPECT_NEAR((glass[0] + glass[2]) / 2, vialX, 1e-4f);
        EXPECT_NEAR(glass[3], vialBottom, 1e-4f);
        ASSERT_TRUE(drawnBox(backend, cutFrom(atlas::kHudVialFill), fill));
        EXPECT_NEAR(fill[2] - fill[0], vialWidth, 1e-4f);
        EXPECT_NEAR(fill[3] - fill[1], c.fillHigh, 1e-4f);
        EXPECT_NEAR((fill[0] + fill[2]) / 2, vialX, 1e-4f);
        EXPECT_NEAR(fill[3], vialBottom, 1e-4f) << "the liquid stands on the vial's bottom";
        ASSERT_TRUE(drawnBox(backend, cooldownColour, cool));
        EXPECT_NEAR(cool[3] - cool[1], c.cooldownHigh, 1e-4f);
        // A fill of zero height is checked only for its height; its width and bottom are compared
        // only when it has height.
        if (c.cooldownHigh > 0.0f) {
            EXPECT_NEAR(cool[2] - cool[0], button, 1e-4f);
            EXPECT_NEAR(cool[3], buttonBottom, 1e-4f) << "the fill rises from the button's bottom";
        }
    }
    // Detached so later tests draw without this recording backend.
    glShimDetach();
}

TEST(Heartbeat, ThresholdsAndARunningBeatFinishing) {
    struct Case {
        int health, maxHealth;
        bool beats;
    };
    // The rows show 14 of 40 beating and 15 of 40 not. No health beats, and a zero maximum never
    // beats.
    const Case cases[] = {{14, 40, true}, {15, 40, false}, {0, 40, true}, {40, 40, false}, {5, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.health << "/" << c.maxHealth);
        Heartbeat h;
        EXPECT_EQ(h.advance(c.health, c.maxHealth, kDt), c.beats);
    }
    // At 14 of 40 (w = 1) a beat lasts 0.5 s; healing to 15 mid-beat lets it finish, then no new one.
    Heartbeat h;
    // advance returns true on the frame a beat starts; at 14 of 40 that beat lasts 0.5 s.
    ASSERT_TRUE(h.advance(14, 40, kDt));
    EXPECT_FLOAT_EQ(h.beatLength, 0.5f);
    h.advance(15, 40, 0.05f);
    EXPECT_GT(h.pulse, 0.0f);
    EXPECT_GT(h.beatRemaining, 0.0f);
    int starts = 0;
    // After the started beat finishes, ten seconds at 15 of 40 start no new beat, and the pulse
    // settles at 0.
    for (int f = 0; f < 600; ++f)
        starts += h.advance(15, 40, kDt);
    EXPECT_EQ(starts, 0);
    EXPECT_FLOAT_EQ(h.pulse, 0.0f);
    // Lower health beats faster: at 6 of 40 (w = 0) beat 0.3 s and pause 0.1 s.
    Heartbeat low;
    ASSERT_TRUE(low.advance(6, 40, kDt));
    EXPECT_FLOAT_EQ(low.beatLength, 0.3f);
    // Within a beat, the pulse is 0.25 at 0.1 s, peaks at 1 at 0.2 s, and has fallen back to 0 by
    // 1 s.
    EXPECT_FLOAT_EQ(Heartbeat::pulseAt(0.1f), 0.25f);
    EXPECT_FLOAT_EQ(Heartbeat::pulseAt(0.2f), 1.0f);
    EXPECT_NEAR(Heartbeat::pulseAt(1.0f), 0.0f, 1e-6f);
}

TEST_F(HudFixture, HeartbeatPlaysItsSoundBelowTheLowHealthLine) {
    view.health = 14;
    const ScreenAction a = step(noTouch());
    // Health 14 of 40 plays the heartbeat sound on the first step.
    EXPECT_TRUE(a.sounds.has(kSoundHeartbeat));
    EXPECT_TRUE(Heartbeat::low(view.health, view.maxHealth));
    EXPECT_FALSE(Heartbeat::low(15, view.maxHealth));
}

std::string text(const ScoreLine& s, ScoreMode m) {
    // Formats into a buffer of the line's fixed size and returns it as a string.
    char buf[ScoreLine::kTextSize];
    s.format(m, buf);
    return buf;
}

TEST(ScoreLine, RudazadCountsTheBonusIntoThePathThenThePathIntoTheScore) {
    ScoreLine s;
    const ScoreMode m = ScoreMode::RudazadIreroz;
    s.advance(m, 100, 0, 0, kDt);
    s.advance(m, 100, 12, 4, kDt); // tracing: the path shows its points
    EXPECT_EQ(text(s, m), "Score 100 + 12 + 4 bonus");
    // The turn ends: the game's score already holds everything, the pending parts are 0.
    s.advance(m, 116, 0, 0, kDt);
    // On the frame the turn ends, counting starts but the line still shows the pre-turn split.
    EXPECT_TRUE(s.counting);
    EXPECT_EQ(text(s, m), "Score 100 + 12 + 4 bonus");
    int frames = 0;
    while (s.delay > 0.0f && frames < 100) {
        s.advance(m, 116, 0, 0, kDt);
        ++frames;
    }
    // About 12 frames, 0.2 s, pass before any number moves.
    EXPECT_NEAR(frames, 12, 1) << "0.2 s of delay";
    // The bonus moves by trunc(1), trunc(1.5), trunc(2.25) ...
    std::string seen;
    while (s.counting) {
        s.advance(m, 116, 0, 0, kDt);
        seen += text(s, m) + "|";
    }
    // The bonus moves by 1, 1, then 2, giving 16 + 0. The path then moves into the score by 1, 1,
    // 2, 3 and 5, with steps growing by half each frame and cut to whole numbers. The last step is
    // only the 4 that remain, ending on the game's 116.
    EXPECT_EQ(seen, "Score 100 + 13 + 3 bonus|Score 100 + 14 + 2 bonus|Score 100 + 16|"
                    "Score 101 + 15|Score 102 + 14|Score 104 + 12|Score 107 + 9|Score 112 + 4|Score 116|");
}

TEST(ScoreLine, RizeredShowsTheOverlapTierAsMarks) {
    const ScoreMode m = ScoreMode::RizeredEded;
    struct Case {
        int path, tier;
        const char* text;
    };
    // The tier adds one mark per level, capped at three, so tier 9 also shows "!!!". A path of 0
    // shows only the score, whatever the tier.
    const Case cases[] = {{0, 2, "Score 50"},       {7, 0, "Score 50 + 7"},    {7, 1, "Score 50 + 7!"},
                          {7, 2, "Score 50 + 7!!"}, {7, 3, "Score 50 + 7!!!"}, {7, 9, "Score 50 + 7!!!"}};
    for (const Case& c : cases) {
        ScoreLine s;
        s.advance(m, 50, 0, 0, kDt);
        s.advance(m, 50, c.path, c.tier, kDt);
        EXPECT_EQ(text(s, m), c.text);
    }
    // Counting never passes the game's score and ends on it.
    ScoreLine s;
    s.advance(m, 50, 0, 0, kDt);
    s.advance(m, 50, 30, 2, kDt);
    s.advance(m, 60, 0, 0, kDt); // only 10 of the 30 reached the score (say a penalty)
    for (int f = 0; f < 200 && s.counting; ++f) {
        s.advance(m, 60, 0, 0, kDt);
        // The line counts up only to the game's score of 60, even though the path promised 30.
        EXPECT_LE(s.shown, 60);
    }
    EXPECT_FALSE(s.counting);
    EXPECT_EQ(text(s, m), "Score 60");
    // Classic mode shows no score line.
    EXPECT_EQ(text(s, ScoreMode::Classic), "");
}

TEST_F(HudFixture, TurnLineStopsAtOneHundred) {
    view.mode = ScoreMode::RudazadIreroz;
    for (int turn : {0, 41, 99, 100, 250}) {
        view.turn = turn;
        step(noTouch());
        // The line shows turn + 1, capped at 100: turn 0 reads "Turn 1", and 99 and 250 both read
        // "Turn 100".
        const std::string expect = "Turn " + std::to_string(turn + 1 > 100 ? 100 : turn + 1);
        EXPECT_EQ(std::string(hud->text(HudAnchor::TurnLine).c_str()), expect);
        // The text's right end, position plus width times scale, stays on kTurnRight, so the line
        // is right-aligned.
        EXPECT_NEAR(hud->text(HudAnchor::TurnLine).position.x + hud->text(HudAnchor::TurnLine).width * hud->text(HudAnchor::TurnLine).scale.x, kTurnRight,
                    1e-5f);
    }
}

TEST(HudLayout, EveryAnchorHasItsRowAndSkillButtonsFitTheScreen) {
    for (int i = 0; i < kHudAnchorCount; ++i) {
        // The layout table is indexed by anchor id, so each row must sit at its own id's index.
        EXPECT_EQ(int(kHudLayout[i].id), i);
        const HudBox& b = kHudLayout[i];
        EXPECT_GE(b.left, 0.0f);
        EXPECT_LE(b.right, 1.0f);
        EXPECT_LE(b.bottom, 1.5f);
        EXPECT_LT(b.left, b.right);
    }
    EXPECT_FLOAT_EQ(hudBox(HudAnchor::Skill3).point.x, 0.4703125f);
    // The right edge lies 0.0828125 past the tap point, half the 0.165625 button size used in the
    // vial test, so the third skill button fits the screen.
    EXPECT_FLOAT_EQ(hudBox(HudAnchor::Skill3).right - hudBox(HudAnchor::Skill3).point.x, 0.0828125f);
}

} // namespace
