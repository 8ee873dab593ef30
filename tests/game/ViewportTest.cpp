// The letterboxed viewport of each panel layout, the touch mapping of each
// layout, and the board cell under a point at the borders.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "game/Game.h"
#include "game/LayoutGeometry.h"
#include "host/WindowFit.h"
#include "tests/gfx/DrawnText.h"

namespace {

std::unique_ptr<Game> makeGame(int w, int h, bool desktop) {
    auto g = std::make_unique<Game>(w, h);
    g->desktopWindow = desktop;
    return g;
}

TEST(Viewport, EachLayoutLetterboxesToItsAspect) {
    struct Case {
        int layout, w, h;
        int x, y, vw, vh;
    } cases[] = {
        // Drawable wider than wanted: bars at the sides.
        {PanelNone, 1000, 1000, 167, 0, 666, 1000},
        {PanelBottom, 1200, 1000, 319, 0, 562, 1000},
        {PanelHorizontal, 2000, 800, 211, 0, 1577, 800},
        // Narrower than wanted: bars above and below.
        {PanelNone, 301, 1000, 0, 274, 301, 451},
        {PanelTop, 900, 1800, 0, 100, 900, 1600},
        {PanelHorizontal, 1000, 1000, 0, 246, 1000, 507},
        // Exactly the wanted aspect: no bars.
        {PanelTop, 900, 1600, 0, 0, 900, 1600},
    };
    for (const Case& c : cases) {
        auto g = makeGame(c.w, c.h, true);
        g->setPanelLayout(c.layout);
        SCOPED_TRACE(testing::Message() << "layout " << c.layout << " " << c.w << "x" << c.h);
        EXPECT_EQ(g->layout.viewportX, c.x);
        EXPECT_EQ(g->layout.viewportY, c.y);
        EXPECT_EQ(g->layout.viewportWidth, c.vw);
        EXPECT_EQ(g->layout.viewportHeight, c.vh);
    }
}

TEST(Viewport, ResizeRecomputesAndAnEmptyDrawableGivesAnEmptyViewport) {
    auto g = makeGame(1000, 1000, true);
    g->setPanelLayout(PanelNone);
    g->resize(1200, 1000);
    EXPECT_EQ(g->layout.viewportX, 267);
    EXPECT_EQ(g->layout.viewportWidth, 666);
    EXPECT_EQ(g->layout.viewportHeight, 1000);
    g->resize(0, 0);
    EXPECT_EQ(g->layout.viewportWidth, 0);
    EXPECT_EQ(g->layout.viewportHeight, 0);
}

TEST(Viewport, PanelLayoutIsClampedAndHorizontalNeedsADesktopWindow) {
    struct Case {
        bool desktop;
        int asked, got;
    } cases[] = {{true, -1, 0}, {true, 3, 3}, {true, 9, 3}, {false, 3, 2}, {false, 1, 1}};
    for (const Case& c : cases) {
        auto g = makeGame(900, 1600, c.desktop);
        g->setPanelLayout(c.asked);
        EXPECT_EQ(g->panelLayout, c.got) << "asked " << c.asked << " desktop " << c.desktop;
        EXPECT_EQ(g->layout.horizontalLayout, c.got == PanelHorizontal);
        EXPECT_EQ(g->layout.panelOnTop, c.got == PanelTop);
    }
}

TEST(TouchMapping, EachLayoutMapsToBoardCoordinates) {
    struct Case {
        const char* name;
        int layout;
        bool menuOpen;
        float x, y;
        float bx, by;
    } cases[] = {
        {"portrait", PanelNone, false, 0.5f, 0.5f, 0.5f, 0.75f},
        {"panel on top", PanelTop, false, 0.25f, 0.4f, 0.25f, 0.6f - 0.2777778f},
        {"panel at bottom", PanelBottom, false, 0.25f, 0.4f, 0.25f, 0.6f},
        {"horizontal board half", PanelHorizontal, false, 0.2f, 0.2f, 0.394375f, 0.85875f},
        {"horizontal top band", PanelHorizontal, false, 0.6f, 0.05f, 0.176875f, 0.1225f},
        {"horizontal status strip", PanelHorizontal, false, 0.6f, 0.12f, 0.176875f, 1.36025f},
        {"horizontal info panel", PanelHorizontal, false, 0.6f, 0.3f, 0.176875f, 1.86f},
        {"horizontal with a menu", PanelHorizontal, true, 0.5f, 0.5f, 0.5f, 2.2181305f},
        {"portrait with a menu", PanelNone, true, 0.5f, 0.5f, 0.5f, 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto g = makeGame(1000, 1000, true);
        g->setPanelLayout(c.layout);
        if (c.menuOpen)
            g->modal = ModalScreen::GameMenu;
        g->touchBegan(c.x, c.y, true);
        EXPECT_NEAR(g->touchX, c.bx, 1e-5f);
        EXPECT_NEAR(g->touchY, c.by, 1e-5f);
        EXPECT_EQ(g->turnState.touchPhase, TouchPhase::Held);
        EXPECT_TRUE(g->touchFromMouse);
        g->touchMoved(c.x, c.y);
        EXPECT_NEAR(g->touchY, c.by, 1e-5f);
        g->hoverMoved(c.x, c.y);
        EXPECT_TRUE(g->hoverActive);
        EXPECT_NEAR(g->hoverX, c.bx, 1e-5f);
        EXPECT_NEAR(g->hoverY, c.by, 1e-5f);
    }
}

TEST(CellUnderPoint, BordersOfTheBoard) {
    struct Case {
        bool modeOffset;
        float px, py;
        bool hit;
        int column, row;
    } cases[] = {
        {false, 0.0f, 0.246875f, true, 0, 0},   // top-left corner is inside
        {false, 0.5f, 0.2468749f, false, 0, 0}, // just above the board
        {false, 0.1656f, 0.3f, true, 0, 0},     // just left of the first column line
        {false, 0.165625f, 0.3f, true, 1, 0},   // on it: the next column
        {false, 0.99f, 1.24f, true, 5, 5},      // bottom-right cell
        {false, 0.5f, 1.2407f, false, 0, 0},    // below the sixth row, above top + 1: row 6
        {false, 0.5f, 1.246875f, false, 0, 0},  // the bottom edge is outside
        {false, 0.994f, 0.5f, false, 0, 0},     // column 6 does not exist
        {false, -0.01f, 0.5f, false, 0, 0},     // a negative x gives no cell
        {true, 0.1f, 0.25f, false, 0, 0},       // the lowered board starts lower
        {true, 0.1f, 0.2625f, true, 0, 0},      {true, 0.1f, 1.2625f, false, 0, 0},
    };
    for (const Case& c : cases) {
        auto g = makeGame(900, 1600, true);
        g->board.offsetY = c.modeOffset ? Game::kModeOffsetY : 0.0f;
        int col = -1, row = -1;
        const bool hit = g->board.cellAt(c.px, c.py, &col, &row);
        SCOPED_TRACE(testing::Message() << "(" << c.px << ", " << c.py << ") offset " << c.modeOffset);
        EXPECT_EQ(hit, c.hit);
        if (hit && c.hit) {
            EXPECT_EQ(col, c.column);
            EXPECT_EQ(row, c.row);
        }
    }
}

TEST(CellUnderPoint, EveryCellCentreMapsBackToItsCell) {
    auto g = makeGame(900, 1600, true);
    for (bool lowered : {false, true}) {
        g->modeActive = lowered;
        g->board.layoutCells(g->setup().modeTable().boardOffsetY);
        for (int r = 0; r < Game::kBoardSize; ++r)
            for (int c = 0; c < Game::kBoardSize; ++c) {
                int col = -1, row = -1;
                ASSERT_TRUE(
                    g->board.cellAt(g->board.cellCentre[r][c].x, g->board.cellCentre[r][c].y, &col, &row));
                EXPECT_EQ(col, c);
                EXPECT_EQ(row, r);
                EXPECT_FLOAT_EQ(g->board.tileAt(c, r).position.y, (static_cast<float>(r) + 0.5f) * 0.165625f +
                                                                      0.246875f +
                                                                      (lowered ? 0.015625f : 0.0f));
            }
    }
}

// A window at the smallest size the host allows still shows every control inside the viewport, in
// every layout: the strip's buttons and counters inside the part of the viewport that shows them, and
// the offer rows, the confirm button and the game menu's buttons inside the screen drawn over the board.
TEST(Viewport, TheSmallestWindowShowsEveryControlInEveryLayout) {
    using namespace layout;
    struct Box {
        float left, top, right, bottom;
        bool holds(const Box& b) const {
            const float e = 1e-4f;
            return b.left >= left - e && b.right <= right + e && b.top >= top - e && b.bottom <= bottom + e;
        }
    };
    const HudAnchor controls[] = {HudAnchor::Skill1,       HudAnchor::Skill2,     HudAnchor::Skill3,
                                  HudAnchor::Skill4,       HudAnchor::MenuButton, HudAnchor::StatsButton,
                                  HudAnchor::GoldBox,      HudAnchor::BaseDamage, HudAnchor::Armour,
                                  HudAnchor::WeaponDamage, HudAnchor::UpgradeBar, HudAnchor::ExperienceBar,
                                  HudAnchor::Health,       HudAnchor::HealthVial, HudAnchor::Poison,
                                  HudAnchor::ScoreLine,    HudAnchor::TurnLine};
    // The challenge modes' score and turn lines are checked as drawn, in the game's own fonts.
    const std::string fonts = std::string(MURKHOLT_BINARY_DIR) + "/assets/fonts/";
    // The build writes the assets; a missing font is a fault, not a reason to check less.
    for (const FontSetup& f : kFontSetups)
        ASSERT_TRUE(std::filesystem::exists(fonts + f.fileName))
            << "no generated font " << fonts << f.fileName;
    for (int panel : {PanelNone, PanelTop, PanelBottom, PanelHorizontal}) {
        SCOPED_TRACE(panel);
        auto g = makeGame(host::kMinWindowWidth, host::kMinWindowHeight, true);
        g->setPanelLayout(panel);
        g->resize(host::kMinWindowWidth, host::kMinWindowHeight);
        const PixelRect vp = g->layout.viewport();
        ASSERT_GT(vp.width, 0);
        ASSERT_GT(vp.height, 0);
        EXPECT_GE(vp.x, 0);
        EXPECT_GE(vp.y, 0);
        EXPECT_LE(vp.x + vp.width, host::kMinWindowWidth);
        EXPECT_LE(vp.y + vp.height, host::kMinWindowHeight);

        // The logical box each control is drawn in.
        const ViewBox whole = g->layout.wholeView(panel, false);
        const Box screen{whole.left, whole.top, whole.right, whole.bottom};
        const Box skillRow = panel == PanelHorizontal
                                 ? Box{-kHorizontalMargin, -kHorizontalMargin,
                                       kHorizontalHalf - kHorizontalMargin, kStripTop - kHorizontalMargin}
                                 : screen;
        const Box strip = panel == PanelHorizontal
                              ? Box{-kHorizontalMargin, kStripViewTop, kHorizontalHalf - kHorizontalMargin,
                                    kStripViewTop + kPanelTop - kStripTop}
                              : screen;
        for (HudAnchor a : controls) {
            SCOPED_TRACE(int(a));
            const HudBox& b = hudBox(a);
            const Box box{b.left, b.top, b.right, b.bottom};
            EXPECT_TRUE((b.bottom <= 1.0f ? skillRow : strip).holds(box));
        }
        ASSERT_TRUE(g->loadFonts((fonts + kFontSetups[0].fileName).c_str(),
                                 (fonts + kFontSetups[1].fileName).c_str(),
                                 (fonts + kFontSetups[2].fileName).c_str()));
        // Every glyph of a label, in the logical units it is drawn in.
        const auto drawn = [](const TextLabelBase& l) {
            Box b{1e9f, 1e9f, -1e9f, -1e9f};
            for (const DrawnGlyph& glyph : drawnText(l).glyphs)
                b = {std::min(b.left, glyph.left), std::min(b.top, glyph.top), std::max(b.right, glyph.right),
                     std::max(b.bottom, glyph.bottom)};
            return b;
        };
        for (int mode : {ModeRudazadIreroz, ModeRizeredEded}) {
            SCOPED_TRACE(mode == ModeRudazadIreroz ? "Rudazad Ireroz" : "Rizered Eded");
            g->modeActive = true;
            g->mode = mode;
            g->newGame();
            g->turn = 150; // the widest turn line, "Turn 100"
            for (int i = 0; i < 3; ++i)
                g->updateWith(1.0f / 60.0f);
            const Hud& hud = g->screens.hud;
            ASSERT_GT(hud.scoreLabel.length(), 0);
            EXPECT_TRUE(skillRow.holds(drawn(hud.scoreLabel))) << hud.scoreLabel.c_str();
            if (mode == ModeRudazadIreroz) {
                ASSERT_GT(hud.turnLabel.length(), 0);
                EXPECT_TRUE(skillRow.holds(drawn(hud.turnLabel))) << hud.turnLabel.c_str();
                EXPECT_LT(drawn(hud.scoreLabel).right, drawn(hud.turnLabel).left) << "the lines overlap";
            }
        }
        g->modeActive = false;
        g->newGame();

        // The screens over the board, in the part of the viewport the screen is drawn in.
        const float half = 26.5f / 320.0f;
        for (MenuRequest kind : {kMenuLevelUp, kMenuShop, kMenuItemUpgrade}) {
            SCOPED_TRACE(int(kind));
            g->hudReset();
            g->modal = ModalScreen::None;
            g->raiseOffer(kind);
            g->updateWith(0.0f);
            ASSERT_TRUE(isOfferScreen(g->modal));
            for (int i = 0; i < 60; ++i)
                g->updateWith(1.0f / 60.0f);
            const FoldoutMenu& f = g->screens.foldout;
            ASSERT_TRUE(f.atRest());
            for (int row = 0; row < (kind == kMenuShop ? 3 : 4); ++row) {
                const Vec2 c = f.offerTapPoint(row);
                // The row's icon frame and the text right of it, to the frame's right edge.
                EXPECT_TRUE(screen.holds({c.x - half, c.y - half, f.x + 297.0f / 320.0f, c.y + half})) << row;
            }
            const Vec2 ok = f.confirmTapPoint();
            EXPECT_TRUE(
                screen.holds({ok.x - half, ok.y - 17.5f / 320.0f, ok.x + half, ok.y + 17.5f / 320.0f}));
        }
        g->hudReset();
        g->modal = ModalScreen::None;
        g->screens.gameMenu.open(true);
        for (int b = 0; b < kGameMenuButtons; ++b) {
            const Vec2 c = g->screens.gameMenu.buttonTapPoint(GameMenuButton(b));
            const float hw = 44.5f / 320.0f, hh = 13.0f / 320.0f;
            EXPECT_TRUE(screen.holds({c.x - hw, c.y - hh, c.x + hw, c.y + hh})) << b;
        }
    }
}

} // namespace
