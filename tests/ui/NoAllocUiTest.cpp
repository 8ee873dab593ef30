// No heap allocation while the screens update and draw: counts operator new over many frames of
// a status strip with its tooltips, a shop with a selection and its scroll tooltip, the statistics
// screen, and the info panel rebuilt (up to three fits) and drawn in every layout, after a warm-up
// that lets the drawing buffers reach their size; the tutorial bubble fading in and out; and the
// notification banner with texts shown, queued and replaced; the achievements list dragged, flung,
// wheeled and its bar dragged.
#include <gtest/gtest.h>

#include <memory>

#include "gfx/GlShim.h"
#include "gfx/NullBackend.h"
#include "meta/Notifier.h"
#include "tests/AllocCounting.h"
#include "tests/ui/UiTestUtil.h"
#include "ui/AchievementList.h"
#include "ui/FoldoutMenu.h"
#include "ui/HelpMenu.h"
#include "ui/Hud.h"
#include "ui/InfoPanel.h"
#include "ui/StatsMenu.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

// One frame of every screen: the touch cycles through presses on skills, buttons, offers and slots.
struct Screens {
    std::unique_ptr<Hud> hud = std::make_unique<Hud>(&testFont(), &testFont());
    std::unique_ptr<FoldoutMenu> shop = std::make_unique<FoldoutMenu>(&testFont());
    std::unique_ptr<StatsMenu> stats = std::make_unique<StatsMenu>(&testFont());
    HudView view;
    int frame = 0;

    Screens() {
        view.health = 12, view.maxHealth = 40, view.maxArmour = 5, view.poison = 2;
        view.mode = ScoreMode::RudazadIreroz;
        view.clockVisible = true;
        view.clockText = "12:00";
        for (int s = 0; s < 4; ++s) {
            view.skills[s].held = true;
            view.skills[s].cooldown = 3;
            view.skills[s].name = "Skill";
            view.skills[s].description = "Does a thing to every enemy on the board";
        }
        OfferView offers;
        offers.mode = FoldoutMode::Shop;
        offers.offerCount = 3;
        for (int j = 0; j < 3; ++j) {
            offers.offers[j].lines[0] = "Item";
            offers.offers[j].lines[1] = "Damage +5";
            offers.offers[j].lineCount = 2;
            offers.offers[j].itemSlot = j;
        }
        offers.offers[1].scroll = true;
        offers.offers[1].scrollName = "Freeze";
        offers.offers[1].scrollDescription = "Freezes every enemy";
        shop->open(offers);
        stats->open(StatsView{});
    }

    void run() {
        ++frame;
        view.gold = frame % 100;
        view.armour = frame % 6;
        view.score = frame * 3;
        view.pathBonus = (frame / 30) % 2 ? 7 : 0;
        view.turn = frame / 10;
        FrameInput in;
        in.hoverValid = true;
        in.hover = hudBox(HudAnchor(frame / 40 % 4)).point;
        for (int s = 0; s < 4; ++s)
            view.skills[s].charge = frame / 20 % 4;
        const int phase = frame % 4;
        const Vec2 points[4] = {hudBox(HudAnchor::Skill1).point, shop->offerTapPoint(frame / 4 % 3),
                                stats->slotTapPoint(10 + frame / 4 % 6), hudBox(HudAnchor::MenuButton).point};
        const Vec2 p = points[frame / 4 % 4];
        in.touch = {phase == 1 || phase == 2 ? PressPhase::Down
                    : phase == 3             ? PressPhase::Up
                                             : PressPhase::None,
                    p};
        hud->update(view, in, kDt);
        shop->update(in, kDt);
        stats->update(in, kDt);
        if (!stats->visible()) // closed by a press outside its frame: open it again
            stats->open(StatsView{});
        hud->draw();
        shop->draw();
        stats->draw();
        hud->drawTooltip();
    }
};

void setUpDrawing(NullBackend& backend) {
    glShimReset();
    glShimAttach(&backend);
    glViewport(0, 0, 720, 1080);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrthof(0, 1, 1.5f, 0, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    const uint8_t texel[4] = {255, 255, 255, 255};
    for (int slot = 1; slot <= 6; ++slot)
        ASSERT_TRUE(glShimUploadTexture(slot, 1, 1, texel));
}

TEST(NoAllocUi, ScreensUpdateAndDrawWithoutAllocating) {
    NullBackend backend;
    ASSERT_NO_FATAL_FAILURE(setUpDrawing(backend));
    Screens screens;
    for (int f = 0; f < 200; ++f)
        screens.run();
    long allocations = 0;
    {
        CountingWindow window;
        for (int f = 0; f < 600; ++f)
            screens.run();
        allocations = window.count();
    }
    glShimDetach();
    glShimReset();
    EXPECT_EQ(allocations, 0);
    EXPECT_GT(backend.vertices, 0) << "the screens drew";
    EXPECT_TRUE(screens.shop->visible());
}

// The panel in every layout, its content changing every few frames between a long forecast, a
// special monster with a description that overflows, a skill and the board summary.
TEST(NoAllocUi, InfoPanelBuildsAndDrawsWithoutAllocating) {
    NullBackend backend;
    ASSERT_NO_FATAL_FAILURE(setUpDrawing(backend));
    auto panel = std::make_unique<InfoPanel>(&testFont());
    auto view = std::make_unique<InfoPanelView>();
    InfoPanelView& v = *view;
    for (int r = 0; r < kPanelBoardSize; ++r)
        for (int c = 0; c < kPanelBoardSize; ++c) {
            PanelTileFacts& t = v.tiles[r][c];
            t.kind = (r + c) % 2 ? PanelTileKind::Enemy : PanelTileKind::Sword;
            t.attack = 3 + c, t.defence = r, t.health = 9, t.maxHealth = 12, t.countdown = c;
            t.frozen = r == 1, t.burning = r == 2, t.burnDamage = 2, t.isNew = r == 3;
            t.lethal = c < 3;
            t.specialName = c == 5 ? "Doppelganger" : nullptr;
            t.specialDescription =
                "Matches your defence value every turn, and then some more words so that the "
                "description runs past every line the band has";
        }
    for (int c = 0; c < kPanelBoardSize; ++c)
        v.path.cells[c] = {c, 0};
    v.player.health = 30, v.player.maxHealth = 40, v.player.armour = 4;
    v.skills[0].held = true;
    v.skills[0].cooldown = 12;
    v.skills[0].name = "Slash";
    v.skills[0].description = "Collect a random row of tiles";
    v.trophyEstimate = 2;
    int frame = 0;
    auto run = [&] {
        ++frame;
        v.place = PanelPlace(1 + frame / 7 % 3);
        v.turn = frame / 50;
        v.sprint = frame / 100 % 2;
        const int content = frame / 5 % 4;
        v.path.count = content == 0 ? 6 : 0;
        PanelInput in;
        if (content == 0) {
            in.touch = {PressPhase::Down, {0.5f, 0.2f}};
        } else {
            in.hoverActive = true;
            in.hover = content == 1 ? hudBox(HudAnchor::Skill1).point : Vec2{0.9f, 0.4f};
            in.hoverCell = content == 2 ? PanelCell{5, frame % 6} : PanelCell{};
        }
        panel->trackInput(v, in);
        panel->buildLines(v, in);
        panel->draw(v.place, frame % 11 != 0);
    };
    for (int f = 0; f < 300; ++f)
        run();
    long allocations = 0;
    {
        CountingWindow window;
        for (int f = 0; f < 600; ++f)
            run();
        allocations = window.count();
    }
    glShimDetach();
    glShimReset();
    EXPECT_EQ(allocations, 0);
    EXPECT_GT(panel->layouts, 10) << "the content changed and was laid out again";
}

// Tutorial bubbles offered in turn, fading in, dismissed by a press inside and fading out, with free
// text queued behind them and shown after; every frame updates and draws.
TEST(NoAllocUi, BubblesFadeWithoutAllocating) {
    NullBackend backend;
    ASSERT_NO_FATAL_FAILURE(setUpDrawing(backend));
    auto bubble = std::make_unique<HelpMenu>(&testFont());
    int frame = 0;
    int shown = 0;
    auto run = [&] {
        ++frame;
        if (!bubble->visible()) {
            if (bubble->armedMask() == 0)
                bubble->armAll();
            const int n = frame % kTutorialBubbleCount;
            const Vec2 target{float(frame % 10) / 9.0f, float(frame % 15) / 10.0f};
            if (bubble->offer(TutorialBubble(n), target) != BubbleOffer::Refused)
                ++shown;
            if (frame % 7 == 0)
                bubble->say("Tap these tabs to view or customise aspects of the selected class", target,
                            0.05f);
        }
        const BubblePlacement& p = bubble->placement();
        const Vec2 inside{0.5f, p.top + p.height * 0.5f};
        const bool pressNow = frame % 15 == 14;
        bubble->update(kDt, {pressNow ? PressPhase::Down : PressPhase::None, inside});
        bubble->draw();
    };
    for (int f = 0; f < 200; ++f)
        run();
    long allocations = 0;
    {
        CountingWindow window;
        for (int f = 0; f < 900; ++f)
            run();
        allocations = window.count();
    }
    glShimDetach();
    glShimReset();
    EXPECT_EQ(allocations, 0);
    EXPECT_GT(shown, kTutorialBubbleCount) << "bubbles showed, were dismissed and were armed again";
    EXPECT_GT(backend.vertices, 0);
}

// Banners queued, replaced at once and following each other, the long ones shrunk; every frame
// updates and draws.
TEST(NoAllocUi, BannersShowAndQueueWithoutAllocating) {
    NullBackend backend;
    ASSERT_NO_FATAL_FAILURE(setUpDrawing(backend));
    auto banner = std::make_unique<Notifier>(&testFont());
    int frame = 0;
    auto run = [&] {
        ++frame;
        if (frame % 40 == 0)
            banner->queue("Achievement unlocked: These Pretzels are Making Me Thirsty?!");
        if (frame % 90 == 0)
            banner->show("Progress copied to the clipboard");
        banner->update(kDt);
        banner->draw();
    };
    for (int f = 0; f < 200; ++f)
        run();
    long allocations = 0;
    {
        CountingWindow window;
        for (int f = 0; f < 900; ++f)
            run();
        allocations = window.count();
    }
    glShimDetach();
    glShimReset();
    EXPECT_EQ(allocations, 0);
    EXPECT_GT(banner->replacedTotal(), 0);
    EXPECT_GT(backend.vertices, 0);
}

// The achievements list scrolled every way while it draws its clipped rows.
TEST(NoAllocUi, AchievementListScrollsWithoutAllocating) {
    NullBackend backend;
    ASSERT_NO_FATAL_FAILURE(setUpDrawing(backend));
    auto view = std::make_unique<AchievementListView>();
    for (int k = 0; k < kListedAchievements; ++k) {
        view->rows[k].number = k + 1;
        view->rows[k].name = "Another One Bites the Dust";
        view->rows[k].description = "As a Werewolf, crippled 50 enemies";
    }
    auto list = std::make_unique<AchievementList>(&testFont(), &testFont());
    list->open(*view);
    int frame = 0;
    auto run = [&] {
        ++frame;
        FrameInput in;
        const int phase = frame % 60;
        const float barX = (AchievementList::kBarLeft + AchievementList::kBarRight) / 2;
        if (phase < 10) { // a finger's flick up the list
            in.touch = down(0.5f, 1.2f - 0.06f * float(phase));
        } else if (phase == 10) {
            in.touch = up(0.5f, 0.6f);
        } else if (phase >= 30 && phase < 40) { // the bar dragged by a mouse
            in.touch = down(barX, 0.4f + 0.08f * float(phase - 30));
            in.touch.fromMouse = true;
        } else if (phase == 40) {
            in.touch = up(barX, 1.2f);
        } else if (phase == 50) {
            in.wheel = frame % 120 < 60 ? -20.0f : 3.0f;
        }
        list->update(in, kDt);
        list->draw();
    };
    for (int f = 0; f < 200; ++f)
        run();
    long allocations = 0;
    {
        CountingWindow window;
        for (int f = 0; f < 900; ++f)
            run();
        allocations = window.count();
    }
    glShimDetach();
    glShimReset();
    EXPECT_EQ(allocations, 0);
    EXPECT_GT(backend.vertices, 0);
}

} // namespace
