// Draws each screen widget with the real picture sheets and fonts through SDL's software renderer
// and writes one PNG per scene, to look at: the folder is MURKHOLT_UI_SHOTS when set, else a
// temporary folder of the test. The checks here only catch a widget that draws nothing.
#include <gtest/gtest.h>

#include <SDL.h>
#include <stb/stb_image_write.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "gfx/Atlas.h"
#include "gfx/BitmapFont.h"
#include "gfx/GlShim.h"
#include "gfx/Quad.h"
#include "gfx/sdl/GlShimSdl.h"
#include "host/Image.h"
#include "ui/FoldoutMenu.h"
#include "ui/Hud.h"
#include "ui/StatsMenu.h"

namespace {

// Renders the game's status strip, statistics screen and offer screens into an offscreen 540 by
// 810 surface through SDL's software renderer, bound as the drawing layer after six picture sheets
// are loaded into texture slots 1 to 6 and three fonts are loaded. Each test fills a view, steps
// the widget's update for some frames, draws a tiled board with begin(), draws the widget, then
// save() reads the pixels back, writes a PNG and keeps them in last. Checks measure last in
// logical coordinates, where one unit is kW pixels, so y runs from 0 to 1.5, or compare it against
// a capture taken before the widget drew.
constexpr int kW = 540, kH = 810; // the 1 x 1.5 logical screen at 540 pixels across
// One frame at 60 frames per second, passed as the time step to every update call.
constexpr float kDt = 1.0f / 60.0f;
// MURKHOLT_BINARY_DIR must be defined at build time; SetUp skips each test when tiles.png is
// absent beneath this folder.
const std::string kAssets = std::string(MURKHOLT_BINARY_DIR) + "/assets";

class UiShot : public testing::Test {
  protected:
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    BitmapFont fonts[3];
    std::string folder;

    void SetUp() override {
        // GoogleTest still calls TearDown after a skip, so TearDown checks renderer and surface
        // for null before freeing them.
        if (!std::filesystem::exists(kAssets + "/textures/tiles.png"))
            GTEST_SKIP() << "no generated assets in " << kAssets;
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        // capture reads pixels back in this same ABGR8888 format, four bytes per pixel, which it
        // then passes unchanged to stbi_write_png.
        surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ABGR8888);
        ASSERT_NE(surface, nullptr);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
        // Clearing the shim before binding keeps textures or state from an earlier test out of
        // this one.
        glShimReset();
        ASSERT_TRUE(glShimBindSdl(renderer));
        // Entry 0 is null because slot 0 is not loaded; the loop runs over slots 1 to 6, and each
        // name is indexed by its slot number.
        const char* sheets[7] = {nullptr, "tiles", "font", "icons", "menus", "font_menu", "font_score"};
        for (int slot = 1; slot <= 6; ++slot)
            ASSERT_TRUE(loadTexture(slot, kAssets + "/textures/" + sheets[slot] + ".png")) << sheets[slot];
        for (int f = 0; f < 3; ++f)
            ASSERT_TRUE(
                fonts[f].load((kAssets + "/fonts/" + kFontSetups[f].fileName).c_str(), kFontSetups[f]));
        const char* env = std::getenv("MURKHOLT_UI_SHOTS");
        // An empty MURKHOLT_UI_SHOTS value counts as unset.
        folder = env && *env ? env : testing::TempDir() + "murkholt-ui-shots";
        std::filesystem::create_directories(folder);
    }

    void TearDown() override {
        glShimUnbindSdl();
        glShimReset();
        if (renderer)
            SDL_DestroyRenderer(renderer);
        if (surface)
            SDL_FreeSurface(surface);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // The frame state every drawing of the game starts from, and a board of tiles behind the widgets.
    void begin() {
        glViewport(0, 0, kW, kH);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // Left 0, right 1, bottom 1.5, top 0: x spans the screen width and y grows downward to
        // 1.5, so logical units match kW pixels on both axes.
        glOrthof(0, 1, 1.5f, 0, -10, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glBindTexture(GL_TEXTURE_2D, atlas::kSlotTiles);
        // A 6 by 6 board of cells 0.165625 wide; with the half-cell offset, cell (0,0) sits at x
        // 0.0828125 and row 5 at y 0.246875 + 0.0828125 + 5 × 0.165625 = 1.1578125. The picture
        // varies by cell, for example r 1, c 2 gives tilePicture(13 % 5 = 3, 3 % 8 = 3).
        for (int r = 0; r < 6; ++r) {
            for (int c = 0; c < 6; ++c) {
                Quad q;
                const atlas::TexRect t = atlas::texRect(atlas::tilePicture((r * 7 + c * 3) % 5, (r + c) % 8));
                q.setTexRect(t.u0, t.v0, t.u1, t.v1);
                q.setSize(0.165625f, 0.165625f);
                q.position = {0.0828125f + 0.165625f * float(c),
                              0.246875f + 0.0828125f + 0.165625f * float(r)};
                q.draw();
            }
        }
    }

    // The pixels drawn so far, opaque.
    std::vector<uint8_t> capture() {
        // Queued draw commands are flushed so the read-back sees everything drawn so far.
        SDL_RenderFlush(renderer);
        std::vector<uint8_t> px(size_t(kW) * kH * 4);
        // A failed read leaves px empty; save asserts on that, and changedShare returns 0 for a
        // capture whose size does not match.
        if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, px.data(), kW * 4) != 0)
            px.clear();
        // Alpha is forced to 255 so the written PNG is opaque whatever blending left in that byte.
        for (size_t i = 3; i < px.size(); i += 4)
            px[i] = 255;
        return px;
    }

    // Writes the surface and keeps it as the last picture.
    void save(const std::string& name) {
        // Each save replaces last, which brightness and changedShare both read.
        last = capture();
        ASSERT_FALSE(last.empty()) << SDL_GetError();
        const std::string path = folder + "/" + name + ".png";
        ASSERT_TRUE(stbi_write_png(path.c_str(), kW, kH, 4, last.data(), kW * 4)) << path;
        std::printf("wrote %s\n", path.c_str());
    }

    // Average brightness of a logical rectangle of the last saved picture.
    float brightness(float x0, float y0, float x1, float y1) const {
        double sum = 0;
        int n = 0;
        // Both axes scale by kW: y 1.26 to 1.49 maps to rows 680 to 804, and the bounds clip to
        // the surface. Only byte 1 of each pixel, green in this byte order, is summed.
        for (int y = int(y0 * kW); y < int(y1 * kW) && y < kH; ++y)
            for (int x = int(x0 * kW); x < int(x1 * kW) && x < kW; ++x, ++n)
                sum += last[(size_t(y) * kW + x) * 4 + 1];
        // An empty rectangle yields 0, which fails any greater-than check.
        return n ? float(sum / n) : 0.0f;
    }

    // The share of a logical rectangle's pixels where the last saved picture differs clearly from
    // an earlier capture: what a widget drew over the scene behind it.
    float changedShare(const std::vector<uint8_t>& behind, float x0, float y0, float x1, float y1) const {
        // Differing sizes, as after a failed capture, give 0 instead of reading past either
        // buffer.
        if (behind.size() != last.size())
            return 0.0f;
        int changed = 0, n = 0;
        for (int y = int(y0 * kW); y < int(y1 * kW) && y < kH; ++y) {
            for (int x = int(x0 * kW); x < int(x1 * kW) && x < kW; ++x, ++n) {
                const size_t i = (size_t(y) * kW + x) * 4;
                for (int ch = 0; ch < 3; ++ch) {
                    // A pixel counts once if any of its three colour bytes moved by more than 24;
                    // the break stops a second channel counting it again.
                    if (std::abs(int(last[i + ch]) - int(behind[i + ch])) > 24) {
                        ++changed;
                        break;
                    }
                }
            }
        }
        return n ? float(changed) / float(n) : 0.0f;
    }

    std::vector<uint8_t> last;
};

// Fixed values for every strip counter, preview, skill and score field, so each shot shows
// populated widgets.
HudView sampleHud() {
    HudView v;
    v.health = 27, v.maxHealth = 40, v.armour = 3, v.maxArmour = 5;
    v.experience = 62, v.upgradePoints = 35, v.gold = 47;
    v.baseDamage = 2, v.weaponDamage = 6, v.poison = 3;
    v.previewHealth = 6, v.previewExperience = 15, v.previewGold = 9;
    const int icons[3] = {28, 2, 1};
    for (int s = 0; s < 3; ++s) {
        v.skills[s].held = true;
        v.skills[s].icon = atlas::skillIcon(icons[s]);
        v.skills[s].cooldown = 6;
        v.skills[s].charge = s == 1 ? 2 : 6;
        v.skills[s].name = s == 0 ? "Fireball" : s == 1 ? "Heal" : "Freeze";
        v.skills[s].description = "Hurls a ball of fire at one enemy, which keeps burning for a few turns.";
    }
    v.mode = ScoreMode::RudazadIreroz;
    v.score = 420, v.pathBonus = 36, v.pendingBonus = 8, v.turn = 17;
    v.clockVisible = true;
    v.clockText = "20:41";
    return v;
}

TEST_F(UiShot, StatusStripAndTooltips) {
    auto hud = std::make_unique<Hud>(&fonts[0], &fonts[2]);
    HudView v = sampleHud();
    for (int f = 0; f < 10; ++f)
        hud->update(v, {}, kDt);
    begin();
    hud->draw();
    hud->drawTooltip();
    save("hud");
    EXPECT_GT(brightness(0.0f, 1.26f, 1.0f, 1.49f), 10.0f) << "the strip is drawn";
    const std::vector<uint8_t> noTooltip = last;

    v.hoverValid = true;
    // Hovering the first skill's anchor point for 60 frames, one second at kDt, before drawing.
    v.hover = hudBox(HudAnchor::Skill1).point;
    for (int f = 0; f < 60; ++f)
        hud->update(v, {}, kDt);
    begin();
    hud->draw();
    hud->drawTooltip();
    save("hud-skill-tooltip");
    // The skill's tooltip hangs below the skill buttons, over the top rows of the board.
    EXPECT_GT(changedShare(noTooltip, 0.04f, 0.25f, 0.92f, 0.54f), 0.5f) << "the skill's tooltip is drawn";

    // The hover moves to the armour counter's centre; the tooltip's visible flag is then checked
    // as well as its pixels.
    v.hover = hudCentre(HudAnchor::Armour);
    for (int f = 0; f < 60; ++f)
        hud->update(v, {}, kDt);
    begin();
    hud->draw();
    hud->drawTooltip();
    save("hud-counter-tooltip");
    EXPECT_TRUE(hud->tooltip.visible);
    // A counter's tooltip stands above the strip, over the bottom row of the board.
    EXPECT_GT(changedShare(noTooltip, 0.04f, 1.04f, 0.96f, 1.27f), 0.5f) << "the counter's tooltip is drawn";
}

TEST_F(UiShot, StatisticsScreen) {
    auto menu = std::make_unique<StatsMenu>(&fonts[0]);
    StatsView v;
    // There are 17 initialisers; a larger kStatRows leaves the rest zero, while a smaller one
    // fails to compile.
    const int values[kStatRows] = {4, 3, 2, 10, 2, 1, 5, 3, 40, 5, 1, 10, 5, 6, 30, 5, 25};
    for (int r = 0; r < kStatRows; ++r)
        v.value[r] = values[r];
    v.bonus[int(StatRow::Strength)] = 1;
    v.bonus[int(StatRow::MaxHealth)] = 5;
    v.modeLine = "Normal difficulty";
    v.score = 1234;
    for (int s = 0; s < 5; ++s) {
        v.items[s].icon = atlas::itemIcon(s * 80 + 3);
        v.items[s].description = "Novice Sword\nDamage +2\nArmour piercing +5%";
    }
    v.portrait = atlas::classPortrait(2);
    v.raceName = "Human";
    v.className = "Knight";
    v.classDescription = "A sturdy fighter in heavy armour who shrugs off blows that would fell others.";
    v.traits[0] = "Perk: Iron Skin";
    v.traits[1] = "Flaw: Slow";
    menu->open(v);
    for (int f = 0; f < 20; ++f)
        menu->update({}, kDt);
    // A Down then Up at the class slot's tap point makes a tap on it before drawing.
    const Vec2 p = menu->slotTapPoint(StatsMenu::kClassSlot);
    menu->update({PressPhase::Down, p}, kDt);
    menu->update({PressPhase::Up, p}, kDt);
    begin();
    // The board is captured before the menu draws, so changedShare counts only what the menu
    // covered.
    const std::vector<uint8_t> board = capture();
    menu->draw();
    save("stats");
    // Inside the screen's frame almost nothing of the board shows through.
    EXPECT_GT(changedShare(board, 0.05f, 0.16f, 0.95f, 1.12f), 0.5f);
}

OfferView offers(FoldoutMode mode) {
    OfferView v;
    v.mode = mode;
    // Shop offers three rows and the other modes four; itemNames has three entries, hence j % 3 in
    // the upgrade branch.
    v.offerCount = mode == FoldoutMode::Shop ? 3 : 4;
    static const char* skillNames[4] = {"Fireball", "Heal", "Strength", "Luck"};
    static const char* itemNames[3] = {"Sturdy Longsword", "Iron Helmet", "Silver Ring"};
    for (int j = 0; j < v.offerCount; ++j) {
        OfferRowView& o = v.offers[j];
        if (mode == FoldoutMode::LevelUp) {
            o.icon = j < 2 ? atlas::skillIcon(j == 0 ? 28 : 2) : atlas::statIcon(j);
            o.lines[0] = skillNames[j];
            o.lines[1] = j < 2 ? "Deals 8 damage to an enemy" : "+1 Strength";
            o.lines[2] = j < 2 ? "Level 1" : "+1 base damage";
            o.lineCount = 3;
            o.skill = j < 2;
        } else if (mode == FoldoutMode::Shop) {
            o.icon = atlas::itemIcon(j * 80 + 7);
            o.iconSlot = atlas::kSlotIcons;
            o.lines[0] = itemNames[j];
            o.lines[1] = "Damage +5  Poison +1";
            o.lines[2] = "Armour +2";
            o.lineCount = 3;
            o.itemSlot = j;
            o.spans[0] = {0, 1, 7, 9, 5};
            o.spans[1] = {3, 1, 18, 20, 1};
            o.spans[2] = {11, 2, 7, 9, 2};
            o.spanCount = 3;
        } else {
            o.heldIcon = atlas::itemIcon(j * 80 + 1);
            o.icon = atlas::upgradeIcon(j * 3);
            o.lines[0] = itemNames[j % 3];
            o.lines[1] = "Damage +1";
            o.lineCount = 2;
        }
    }
    // In the shop, offer 2 becomes a scroll and its spans are dropped; every held item slot gets
    // the same item.
    if (mode == FoldoutMode::Shop) {
        v.offers[2].scroll = true;
        v.offers[2].scrollIcon = atlas::skillIcon(1);
        v.offers[2].scrollName = "Freeze";
        v.offers[2].scrollDescription = "Freezes every enemy on the board for two turns.";
        v.offers[2].lines[1] = "Accessory with a scroll of Freeze";
        v.offers[2].spanCount = 0;
        for (int s = 0; s < kItemSlotCount; ++s) {
            v.held[s].icon = atlas::itemIcon(s * 80 + 2);
            v.held[s].name = "Novice Blade";
            v.held[s].lines[0] = "Damage +3  Poison +1";
            v.held[s].lines[1] = "Armour +4";
            v.held[s].spans[0] = {0, 1, 7, 9, 3};
            v.held[s].spans[1] = {3, 1, 18, 20, 1};
            v.held[s].spans[2] = {11, 2, 7, 9, 4};
            v.held[s].spanCount = 3;
        }
    }
    return v;
}

TEST_F(UiShot, OfferScreens) {
    const struct {
        FoldoutMode mode;
        const char* name;
        // Up to two offers are pressed in order; -1 skips a pick.
        int picks[2];
    } scenes[] = {{FoldoutMode::LevelUp, "offer-levelup", {0, 2}},
                  {FoldoutMode::Shop, "offer-shop", {0, -1}},
                  {FoldoutMode::Shop, "offer-shop-scroll", {2, -1}},
                  {FoldoutMode::ItemUpgrade, "offer-upgrade", {1, -1}}};
    auto hud = std::make_unique<Hud>(&fonts[0], &fonts[2]);
    // One hud, updated once, is drawn behind every scene.
    hud->update(sampleHud(), {}, kDt);
    for (const auto& s : scenes) {
        auto menu = std::make_unique<FoldoutMenu>(&fonts[0]);
        menu->open(offers(s.mode));
        for (int f = 0; f < 30; ++f)
            menu->update({}, kDt);
        for (int pick : s.picks) {
            if (pick < 0)
                continue;
            const Vec2 p = menu->offerTapPoint(pick);
            // An empty update, then two Down updates at the offer's point; the scroll tooltip is
            // stepped 20 frames on its own afterwards.
            menu->update({}, kDt);
            menu->update({PressPhase::Down, p}, kDt);
            menu->update({PressPhase::Down, p}, kDt);
            for (int f = 0; f < 20; ++f)
                menu->scrollTooltip.update(kDt);
        }
        begin();
        hud->draw();
        hud->drawTooltip();
        // Captured after the hud and its tooltip, so the check measures only the menu drawn over
        // them.
        const std::vector<uint8_t> behind = capture();
        menu->draw();
        save(s.name);
        // The offer list covers the middle of the board; its rows and their texts differ from
        // the board and strip behind it.
        EXPECT_GT(changedShare(behind, 0.15f, 0.4f, 0.95f, 1.05f), 0.5f) << s.name;
    }
}

} // namespace
