// No heap allocation while the screens update and draw: counts operator new over many frames of
// a status strip with its tooltips, a shop with a selection and its scroll tooltip, and the statistics
// screen, after a warm-up that lets the drawing buffers reach their size.
#include <gtest/gtest.h>

#include <memory>

#include "gfx/GlShim.h"
#include "gfx/NullBackend.h"
#include "tests/AllocCounting.h"
#include "tests/ui/UiTestUtil.h"
#include "ui/FoldoutMenu.h"
#include "ui/Hud.h"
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

TEST(NoAllocUi, ScreensUpdateAndDrawWithoutAllocating) {
    NullBackend backend;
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

} // namespace
