// The in-game pause menu: its fades, the button rules (act on release inside the pressed button),
// and the debug button's place.
#include <gtest/gtest.h>

#include <memory>

#include "tests/ui/UiTestUtil.h"
#include "ui/GameMenu.h"

namespace {

// One frame at 60 frames per second. The Back test finds the fade-in about half done after six
// such frames, about 0.1 s.
constexpr float kDt = 1.0f / 60.0f;

// A menu opened and run until its fade-in has ended.
std::unique_ptr<GameMenu> openMenu(bool debug) {
    auto m = std::make_unique<GameMenu>();
    m->open(debug);
    // Twenty frames without a touch, about 0.33 s, run well past the fade-in, and the check below
    // requires that no fade is left.
    for (int i = 0; i < 20; ++i)
        m->update(input(noTouch()), kDt);
    EXPECT_FALSE(m->fading());
    return m;
}

// Three frames: a press at one point, the press held and moved to the release point, then the lift
// there. Only the lift frame's action is returned, because buttons are expected to act on release.
ScreenAction pressAndRelease(GameMenu& m, Vec2 press, Vec2 release) {
    m.update(input(down(press.x, press.y)), kDt);
    m.update(input(down(release.x, release.y)), kDt);
    return m.update(input(up(release.x, release.y)), kDt);
}

// Settings and Debug return an Open action naming their screen, and Title returns the Title
// command. Resume returns no action at once and only starts the closing fade. The two debug rows
// check that adding the Debug button leaves Title working.
TEST(GameMenu, EachButtonActsOnAReleaseInsideIt) {
    const struct {
        GameMenuButton button;
        bool debug;
        ActionKind kind;
        ScreenKind screen;
        Command command;
        bool closing; // Resume: the menu fades out, then closes
    } cases[] = {
        {GameMenuButton::Resume, false, ActionKind::None, ScreenKind::None, Command::None, true},
        {GameMenuButton::Settings, false, ActionKind::Open, ScreenKind::Settings, Command::None, false},
        {GameMenuButton::Title, false, ActionKind::Command, ScreenKind::None, Command::Title, false},
        {GameMenuButton::Debug, true, ActionKind::Open, ScreenKind::DebugMenu, Command::None, false},
        {GameMenuButton::Title, true, ActionKind::Command, ScreenKind::None, Command::Title, false},
    };
    for (const auto& c : cases) {
        // Traces the button's enum value times ten plus the debug flag, so a button of value 3
        // with debug on shows as 31.
        SCOPED_TRACE(int(c.button) * 10 + c.debug);
        auto m = openMenu(c.debug);
        const Vec2 p = m->buttonTapPoint(c.button);
        const ScreenAction a = pressAndRelease(*m, p, p);
        EXPECT_EQ(a.kind, c.kind);
        EXPECT_EQ(a.screen, c.screen);
        EXPECT_EQ(a.command, c.command);
        EXPECT_EQ(m->closing(), c.closing);
    }
}

TEST(GameMenu, APressMovedOffItsButtonDoesNothingAndRestoresTheButton) {
    auto m = openMenu(false);
    const Vec2 p = m->buttonTapPoint(GameMenuButton::Settings);
    const ScreenAction pressed = m->update(input(down(p.x, p.y)), kDt);
    EXPECT_TRUE(pressed.sounds.has(kSoundClick)) << "a press clicks";
    EXPECT_EQ(m->pieceAlpha(m->pressedPiece()), GameMenu::kPressedAlpha) << "the pressed button dims";
    // Saved before the release because pressedPiece() reads -1 once the press has ended.
    const int piece = m->pressedPiece();
    // The lift at (0.5, 1.3) is away from the Settings button, so nothing opens. The dimmed piece
    // must be back at full alpha 255 and the menu still open.
    EXPECT_EQ(m->update(input(up(0.5f, 1.3f)), kDt).kind, ActionKind::None);
    EXPECT_EQ(m->pieceAlpha(piece), 255);
    EXPECT_EQ(m->pressedPiece(), -1);
    EXPECT_TRUE(m->visible());
}

TEST(GameMenu, PressesDuringTheFadesAreIgnored) {
    GameMenu m;
    m.open(false);
    const Vec2 p = m.buttonTapPoint(GameMenuButton::Title);
    // A full tap on Title during the fade-in is dropped and leaves no piece marked as pressed.
    EXPECT_EQ(pressAndRelease(m, p, p).kind, ActionKind::None) << "while fading in";
    EXPECT_EQ(m.pressedPiece(), -1);

    auto open = openMenu(false);
    const Vec2 r = open->buttonTapPoint(GameMenuButton::Resume);
    // Resume starts the fade-out, and the Title tap that follows is dropped just as the one during
    // the fade-in was.
    ASSERT_EQ(pressAndRelease(*open, r, r).kind, ActionKind::None);
    EXPECT_TRUE(open->fading());
    EXPECT_EQ(pressAndRelease(*open, p, p).kind, ActionKind::None) << "while fading out";
    ActionKind last = ActionKind::None;
    // The loop stops as soon as the menu is hidden, so last holds the action of the frame that
    // closed it.
    for (int i = 0; i < 20 && open->visible(); ++i)
        last = open->update(input(noTouch()), kDt).kind;
    EXPECT_EQ(last, ActionKind::Close);
    EXPECT_FALSE(open->visible());
}

// A lift with no recorded press does nothing. A press held down through the whole opening, then
// lifted over a button, is not taken as a press on that button.
TEST(GameMenu, AHeldPressDoesNotPressAgainAndAReleaseWithoutAPressDoesNothing) {
    auto m = openMenu(false);
    const Vec2 p = m->buttonTapPoint(GameMenuButton::Settings);
    EXPECT_EQ(m->update(input(up(p.x, p.y)), kDt).kind, ActionKind::None) << "no press before it";
    // A press held since before the menu was still starts nothing.
    auto held = std::make_unique<GameMenu>();
    held->open(false);
    for (int i = 0; i < 20; ++i)
        held->update(input(down(p.x, p.y)), kDt);
    EXPECT_EQ(held->update(input(up(p.x, p.y)), kDt).kind, ActionKind::None);
}

TEST(GameMenu, BackFadesOutFromWhereTheFadeStoodAndOnlyOnce) {
    GameMenu m;
    // Back on a menu that was never opened plays no sound and leaves it hidden.
    EXPECT_EQ(m.update(backKey(), kDt).sounds.count, 0);
    EXPECT_FALSE(m.visible()) << "Back on a closed menu opens nothing";
    m.open(false);
    for (int i = 0; i < 6; ++i) // 0.1 s: half faded in
        m.update(input(noTouch()), kDt);
    const int half = m.pieceAlpha(0);
    // After six frames piece 0's alpha must lie between 100 and 155, roughly half of 255.
    ASSERT_GT(half, 100);
    ASSERT_LT(half, 155);
    EXPECT_TRUE(m.update(backKey(), kDt).sounds.has(kSoundClick));
    // Back must lower the alpha from the half value by less than 40, which a jump to full opacity
    // followed by a fade would break.
    EXPECT_LT(m.pieceAlpha(0), half) << "fades out from where it stood, no jump to full";
    EXPECT_GT(m.pieceAlpha(0), half - 40);
    // A second Back while closing changes nothing and clicks no more.
    EXPECT_EQ(m.update(backKey(), kDt).sounds.count, 0);
    ActionKind last = ActionKind::None;
    // Starts at 2 to count the two Back frames already run. A bound of 7 means only the rest of
    // the fade is left, not a whole fade from full opacity.
    int frames = 2;
    for (; frames < 20 && m.visible(); ++frames)
        last = m.update(input(noTouch()), kDt).kind;
    EXPECT_EQ(last, ActionKind::Close);
    EXPECT_LE(frames, 7) << "the rest of the fade, not a whole one";

    auto open = openMenu(false);
    const Vec2 p = open->buttonTapPoint(GameMenuButton::Settings);
    // The Settings press is still held when Back arrives. Lifting it on the button during the
    // fade-out must never open Settings.
    open->update(input(down(p.x, p.y)), kDt);
    open->update(backKey(), kDt);
    for (int i = 0; i < 20 && open->visible(); ++i)
        EXPECT_NE(open->update(input(up(p.x, p.y)), kDt).kind, ActionKind::Open) << "the held button never acts";
    EXPECT_FALSE(open->visible());
}

TEST(GameMenu, TheDebugButtonTakesTheThirdPlaceAndTheFrameGrows) {
    auto plain = openMenu(false);
    auto debug = openMenu(true);
    EXPECT_FALSE(plain->buttonShown(GameMenuButton::Debug));
    EXPECT_TRUE(debug->buttonShown(GameMenuButton::Debug));
    // One button pitch of 34 design units, with 320 units across the logical width of 1.
    const float step = 34.0f / 320.0f;
    // Without Debug, Title sits at 191 + 13 units. With Debug shown, Debug takes that place and
    // Title moves down one pitch.
    EXPECT_NEAR(plain->buttonTapPoint(GameMenuButton::Title).y, (191.0f + 13.0f) / 320.0f, 1e-5f);
    EXPECT_NEAR(debug->buttonTapPoint(GameMenuButton::Debug).y, (191.0f + 13.0f) / 320.0f, 1e-5f);
    EXPECT_NEAR(debug->buttonTapPoint(GameMenuButton::Title).y, (191.0f + 13.0f) / 320.0f + step, 1e-5f);
    float l, t, r, bottomPlain, bottomDebug;
    plain->pieceRect(7, l, t, r, bottomPlain); // the bottom edge of the frame
    debug->pieceRect(7, l, t, r, bottomDebug);
    // The frame grows by exactly one button pitch when the debug button is added.
    EXPECT_NEAR(bottomDebug - bottomPlain, step, 1e-5f);
    // Every shown button lies inside the frame.
    for (const auto* m : {plain.get(), debug.get()}) {
        float fl, ft, fr, fb;
        m->pieceRect(0, fl, ft, fr, fb);
        float bl, bt, br, bb;
        m->pieceRect(8, bl, bt, br, bb);
        // Each shown tap point must lie right of piece 0's left edge and below its top, and left
        // of piece 8's right edge and above its top.
        for (int b = 0; b < kGameMenuButtons; ++b) {
            if (!m->buttonShown(GameMenuButton(b)))
                continue;
            const Vec2 p = m->buttonTapPoint(GameMenuButton(b));
            EXPECT_GT(p.x, fl);
            EXPECT_LT(p.x, br);
            EXPECT_GT(p.y, ft);
            EXPECT_LT(p.y, bt);
        }
    }
}

} // namespace
