// The offer screen: selection rules per mode, the slide, confirm, the shop's rows and texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/ui/UiTestUtil.h"
#include "ui/FoldoutMenu.h"

namespace {

// One frame at 60 Hz.
constexpr float kDt = 1.0f / 60.0f;

TEST(OfferSelection, RulesPerMode) {
    using M = FoldoutMode;
    struct Case {
        const char* what;
        M mode;
        OfferSelection before;
        int offer;
        OfferSelection after;
    };
    // Level-up keeps two picks and ignores a third; pressing the first pick again drops it and
    // moves the second up, {0, 2} becoming {2, -1}; shop and upgrade keep one pick that moves or
    // toggles off; indices outside the rows change nothing.
    const Case cases[] = {
        {"level-up: first press", M::LevelUp, {-1, -1}, 0, {0, -1}},
        {"level-up: second offer", M::LevelUp, {0, -1}, 2, {0, 2}},
        {"level-up: a third offer while two are chosen", M::LevelUp, {0, 2}, 1, {0, 2}},
        {"level-up: first again deselects it", M::LevelUp, {0, 2}, 0, {2, -1}},
        {"level-up: second again deselects it", M::LevelUp, {0, 2}, 2, {0, -1}},
        {"shop: selection moves", M::Shop, {1, -1}, 2, {2, -1}},
        {"shop: selected again deselects", M::Shop, {1, -1}, 1, {-1, -1}},
        {"upgrade: selection moves", M::ItemUpgrade, {3, -1}, 0, {0, -1}},
        {"upgrade: selected again deselects", M::ItemUpgrade, {3, -1}, 3, {-1, -1}},
        {"an offer outside the rows", M::LevelUp, {0, -1}, 4, {0, -1}},
        {"a negative offer", M::Shop, {0, -1}, -1, {0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const OfferSelection got = pressOffer(c.mode, c.before, c.offer);
        EXPECT_EQ(got.first, c.after.first);
        EXPECT_EQ(got.second, c.after.second);
    }
    // Level-up needs both picks, the shop one, and upgrade refuses an empty selection.
    EXPECT_FALSE(confirmAllowed(M::LevelUp, {1, -1}));
    EXPECT_TRUE(confirmAllowed(M::LevelUp, {1, 3}));
    EXPECT_TRUE(confirmAllowed(M::Shop, {2, -1}));
    EXPECT_FALSE(confirmAllowed(M::ItemUpgrade, {-1, -1}));
}

// Four level-up offers of three lines each; the first two are flagged as skills.
OfferView levelUpView() {
    OfferView v;
    v.mode = FoldoutMode::LevelUp;
    v.offerCount = 4;
    static const char* titles[4] = {"Fireball", "Heal", "Strength", "Luck"};
    for (int j = 0; j < 4; ++j) {
        v.offers[j].lines[0] = titles[j];
        v.offers[j].lines[1] = "A line of text";
        v.offers[j].lines[2] = j < 2 ? "Level 1" : "+1 damage";
        v.offers[j].lineCount = 3;
        v.offers[j].skill = j < 2;
    }
    return v;
}

// Three shop offers, each for the item slot of its own index, with two spans on its stat lines;
// offer 2 is a scroll, and every held slot gets an item with opposing stats so the comparison
// colours can be checked.
OfferView shopView() {
    OfferView v;
    v.mode = FoldoutMode::Shop;
    v.offerCount = 3;
    static const char* names[3] = {"Iron Sword", "Leather Cap", "Ring"};
    for (int j = 0; j < 3; ++j) {
        OfferRowView& o = v.offers[j];
        o.icon = atlas::kItemIcon0;
        o.iconSlot = atlas::kSlotIcons;
        o.lines[0] = names[j];
        o.lines[1] = "Damage +5";
        o.lines[2] = "Armour +2";
        o.lineCount = 3;
        o.itemSlot = j;
        o.spans[0] = {0, 1, 7, 9, 5};
        o.spans[1] = {11, 2, 7, 9, 2};
        o.spanCount = 2;
    }
    v.offers[2].scroll = true;
    v.offers[2].scrollName = "Freeze";
    v.offers[2].scrollDescription = "Freezes every enemy";
    for (int s = 0; s < kItemSlotCount; ++s) {
        v.held[s].name = "Old Thing";
        v.held[s].lines[0] = "Damage +3";
        v.held[s].lines[1] = "Armour +4";
        v.held[s].spans[0] = {0, 1, 7, 9, 3};
        v.held[s].spans[1] = {11, 2, 7, 9, 4};
        v.held[s].spanCount = 2;
    }
    return v;
}

struct FoldoutFixture : testing::Test {
    std::unique_ptr<FoldoutMenu> menu = std::make_unique<FoldoutMenu>(&testFont());
    // The menu takes a bare TouchInput, not a whole frame's input.
    FoldoutAction step(TouchInput t, float dt = kDt) { return menu->update(t, dt); }
    // At most 30 frames, half a second, for the slide to come to rest.
    void settle() {
        for (int f = 0; f < 30 && !menu->atRest(); ++f)
            step(noTouch());
    }
    // The leading empty frame makes the press a fresh one; the press's and release's sounds are
    // merged, and the release's action wins when it has one.
    FoldoutAction tap(Vec2 p) {
        step(noTouch());
        FoldoutAction a = step(down(p.x, p.y));
        FoldoutAction b = step(up(p.x, p.y));
        for (int i = 0; i < b.sounds.count; ++i)
            a.sounds.add(b.sounds.ids[i]);
        if (b.kind != FoldoutActionKind::None)
            a.kind = b.kind;
        return a;
    }
};

TEST_F(FoldoutFixture, LevelUpNeedsTwoChoicesAndAppliesThemWhenTheSlideOutEnds) {
    const SoundList opened = menu->open(levelUpView());
    EXPECT_TRUE(opened.has(kSoundLevelUp));
    // Presses while sliding in are ignored.
    step(down(menu->offerTapPoint(0).x - 0.03f, menu->offerTapPoint(0).y));
    step(up(menu->offerTapPoint(0).x, menu->offerTapPoint(0).y));
    settle();
    EXPECT_EQ(menu->selection.first, -1);
    EXPECT_FLOAT_EQ(menu->x, FoldoutMenu::kRestX);

    // The first pick plays the XP sound, and one pick isn't enough to confirm a level-up.
    EXPECT_TRUE(tap(menu->offerTapPoint(0)).sounds.has(kSoundXp));
    EXPECT_FALSE(menu->confirmEnabled);
    tap(menu->offerTapPoint(2));
    EXPECT_TRUE(menu->confirmEnabled);
    // With two picks held, a third is ignored by the selection rules, and no change means no
    // sound.
    const FoldoutAction ignored = tap(menu->offerTapPoint(1));
    EXPECT_FALSE(ignored.sounds.has(kSoundXp)) << "no change, no sound";
    EXPECT_EQ(menu->selection.first, 0);
    EXPECT_EQ(menu->selection.second, 2);

    const Vec2 c = menu->confirmTapPoint();
    // An empty frame first, so the press on confirm counts as a new one.
    step(noTouch());
    EXPECT_TRUE(step(down(c.x, c.y)).sounds.has(kSoundClick));
    EXPECT_TRUE(step(up(c.x, c.y)).sounds.has(kSoundLevelUp));
    // The choice waits for the slide-out: 0.3 s.
    int frames = 0;
    FoldoutAction a;
    // Counts frames until an action arrives, at most 60, with confirm held down all the while.
    while (a.kind == FoldoutActionKind::None && frames < 60) {
        a = step(down(c.x, c.y)); // presses during the slide change nothing
        ++frames;
    }
    EXPECT_EQ(a.kind, FoldoutActionKind::Chosen);
    // 0.3 s at 60 frames a second is 18 frames, allowing one either way.
    EXPECT_NEAR(frames, 18, 1);
    EXPECT_EQ(a.choice.first, 0);
    EXPECT_EQ(a.choice.second, 2);
    EXPECT_FALSE(menu->visible);
}

TEST_F(FoldoutFixture, ConfirmReleasedOutsideKeepsTheScreenAndSelection) {
    menu->open(shopView());
    settle();
    tap(menu->offerTapPoint(1));
    const Vec2 c = menu->confirmTapPoint();
    step(noTouch());
    step(down(c.x, c.y));
    // Released far from the button: no sound now and, over the next 40 frames, no action.
    const FoldoutAction a = step(up(0.9f, 0.3f));
    EXPECT_EQ(a.sounds.count, 0);
    for (int f = 0; f < 40; ++f)
        EXPECT_EQ(step(noTouch()).kind, FoldoutActionKind::None);
    EXPECT_TRUE(menu->atRest());
    EXPECT_EQ(menu->selection.first, 1);
    // The pressed state clears while the selection and the resting menu stay.
    EXPECT_FALSE(menu->confirmPressed);
}

TEST_F(FoldoutFixture, ShopRowsTextsAndTheReplacesRow) {
    menu->open(shopView());
    settle();
    // The fourth row never reacts.
    const Vec2 fourth = menu->offerTapPoint(3);
    EXPECT_EQ(tap(fourth).sounds.count, 0);
    EXPECT_EQ(menu->selection.first, -1);
    // A press on the text right of the icon selects the row.
    const FoldoutAction a = tap({menu->offerTapPoint(0).x + 0.5f, menu->offerTapPoint(0).y});
    EXPECT_TRUE(a.sounds.has(kSoundCoinStart));
    EXPECT_EQ(menu->selection.first, 0);
    // Offer 0 is for item slot 0, so the fourth row names the item held there.
    EXPECT_EQ(std::string(menu->fourth[0].c_str()), "Replaces: Old Thing");
    // Offer row: damage 5 beats the held 3 (green), armour 2 loses to 4 (red); fourth row the reverse.
    auto rgb = [](const TextLabelBase& l, int i) {
        const uint32_t colour = l.charColour(i);
        const uint8_t* c = reinterpret_cast<const uint8_t*>(&colour);
        return (c[0] << 16) | (c[1] << 8) | c[2];
    };
    // Character 7 of the damage line lies in its coloured span while character 0 keeps the line's
    // plain colour; character 8 of the armour line is red.
    EXPECT_EQ(rgb(menu->labels[0][1], 7), 0x00ff00);
    EXPECT_EQ(rgb(menu->labels[0][1], 0), 0xc8c8c8);
    EXPECT_EQ(rgb(menu->labels[0][2], 8), 0xff0000);
    // The fourth row compares the other way, held damage losing and held armour winning; its name
    // and stat lines each have their own plain colour.
    EXPECT_EQ(rgb(menu->fourth[1], 7), 0xff0000);
    EXPECT_EQ(rgb(menu->fourth[2], 7), 0x00ff00);
    EXPECT_EQ(rgb(menu->fourth[0], 0), 0xaaaaaa);
    EXPECT_EQ(rgb(menu->fourth[1], 0), 0x787878);

    // The scroll offer opens its tooltip and is reported with the choice.
    tap(menu->offerTapPoint(2));
    EXPECT_TRUE(menu->scrollTooltip.visible);
    EXPECT_EQ(std::string(menu->scrollTooltip.title.c_str()), "Scroll of Freeze");
    const Vec2 c = menu->confirmTapPoint();
    tap(c);
    FoldoutAction done;
    // Waits up to 40 frames for the slide-out to deliver the choice.
    for (int f = 0; f < 40 && done.kind == FoldoutActionKind::None; ++f)
        done = step(noTouch());
    EXPECT_EQ(done.kind, FoldoutActionKind::Chosen);
    EXPECT_EQ(done.choice.first, 2);
    EXPECT_TRUE(done.castScroll);
}

TEST_F(FoldoutFixture, ScrollDescriptionShrinksToFit) {
    OfferView v = shopView();
    v.offers[2].lines[1] = "A very long description line that would run past the frame's edge";
    menu->open(v);
    const TextLabelBase& l = menu->labels[2][1];
    // The label shrinks below 0.09 and its right edge, position plus width times scale, stays
    // inside the bound; the next description line takes the same scale.
    EXPECT_LT(l.scale.x, 0.09f);
    EXPECT_LE(l.position.x + l.width * l.scale.x, 0.984375f - 0.071875f + 1e-4f);
    EXPECT_FLOAT_EQ(menu->labels[2][2].scale.x, l.scale.x) << "one size for all description lines";
}

TEST_F(FoldoutFixture, HorizontalLayoutRestsFurtherLeftWithItsRightColumn) {
    OfferView v = levelUpView();
    v.horizontal = true;
    menu->open(v);
    settle();
    // The horizontal layout rests at its own x and shows label slot 31, its right column;
    // reopening with a vertical view hides that slot again, so open resets it for each view.
    EXPECT_FLOAT_EQ(menu->x, FoldoutMenu::kRestXHorizontal);
    EXPECT_TRUE(menu->shown[31]);
    menu->open(levelUpView());
    EXPECT_FALSE(menu->shown[31]);
}

TEST_F(FoldoutFixture, UpgradeModeShiftsTextsAndPlaysItsSounds) {
    OfferView v = levelUpView();
    v.mode = FoldoutMode::ItemUpgrade;
    EXPECT_TRUE(menu->open(v).has(kSoundUpgrade));
    // In upgrade mode the first line starts 0.228125 right of 76/320.
    EXPECT_NEAR(menu->labels[0][0].position.x, 76.0f / 320.0f + 0.228125f, 1e-6f);
    settle();
    // Tapping row 3 plays the up sound, and a single pick enables confirm in this mode.
    EXPECT_TRUE(tap(menu->offerTapPoint(3)).sounds.has(kSoundUp));
    EXPECT_TRUE(menu->confirmEnabled);
}

TEST_F(FoldoutFixture, FewerOffersThanRowsLeaveTheEmptyRowsDead) {
    OfferView v = levelUpView();
    // With two offers, rows 2 and 3 have nothing to select; row 3 is tapped.
    v.offerCount = 2;
    menu->open(v);
    settle();
    EXPECT_EQ(tap(menu->offerTapPoint(3)).sounds.count, 0);
    EXPECT_EQ(menu->selection.first, -1);
}

// Each label takes whole the longest text its line can be given: a title of kOfferTitleChars, lines
// 1 and 2 of a full TextLabel, the lines after them of kOfferExtraLineChars, and the shop's fourth
// row with the longest held name the screen keeps.
TEST_F(FoldoutFixture, LabelsHoldTheLongestTextsTheirLinesAreGiven) {
    // Each string is exactly as long as its line may be; the labels must hold them whole, not one
    // character cut.
    const std::string title(kOfferTitleChars, 'W'), line(TextLabel::kMaxChars, 'x'),
        extra(kOfferExtraLineChars, 'y'), held(kHeldNameChars, 'n');
    OfferView v = levelUpView();
    for (OfferRowView& o : v.offers) {
        o.skill = false;
        o.lineCount = kMaxOfferLines;
        for (int k = 0; k < kMaxOfferLines; ++k)
            o.lines[k] = (k == 0 ? title : k <= 2 ? line : extra).c_str();
    }
    menu->open(v);
    for (int j = 0; j < kMaxOffers; ++j)
        for (int k = 0; k < kMaxOfferLines; ++k)
            EXPECT_EQ(std::string(menu->labels[j][k].c_str()), v.offers[j].lines[k]) << j << ' ' << k;

    OfferView s = shopView();
    for (HeldItemView& h : s.held) {
        h.name = held.c_str();
        h.lines[0] = h.lines[1] = line.c_str();
    }
    // A fresh menu for the shop view; swap puts it in the fixture and leaves the level-up menu in
    // shop, destroyed when the test ends.
    auto shop = std::make_unique<FoldoutMenu>(&testFont());
    menu.swap(shop);
    menu->open(s);
    settle();
    // Selecting offer 0 fills the fourth row from held slot 0.
    tap(menu->offerTapPoint(0));
    ASSERT_EQ(menu->selection.first, 0);
    EXPECT_EQ(std::string(menu->fourth[0].c_str()), "Replaces: " + held);
    EXPECT_EQ(std::string(menu->fourth[1].c_str()), line);
    EXPECT_EQ(std::string(menu->fourth[2].c_str()), line);
}

} // namespace
