// The statistics screen: row texts and colours, slot selection, the growing frame, closing.
#include <gtest/gtest.h>

#include <cstring>

#include <memory>
#include <string>

#include "tests/ui/UiTestUtil.h"
#include "ui/StatsMenu.h"

namespace {

// One 60 Hz frame, so six steps make 0.1 s.
constexpr float kDt = 1.0f / 60.0f;

TEST(StatsRows, EveryNameFitsItsLabel) {
    for (int r = 0; r < kStatRows; ++r)
        EXPECT_LE(std::strlen(statRowName(static_cast<StatRow>(r))), size_t(kStatNameChars)) << r;
}

TEST(StatsRows, ValuesAndGreenRule) {
    struct Case {
        StatRow row;
        int value, bonus;
        const char* text;
        bool green;
    };
    // The shown number is value plus bonus, and percentage rows stop at 100. 3 + 2 shows 5 in
    // green, and 98 + 5 shows 100% in green, but 100 + 5 is not green because the shown value
    // cannot rise. Weapon damage shows 7 and ignores the bonus of 3. Armour durability shows 100
    // minus the value, held between 0% and 100%: 30 shows 70% and -20 shows 100%.
    const Case cases[] = {
        {StatRow::Strength, 3, 0, "3", false},
        {StatRow::Strength, 3, 2, "5", true},
        {StatRow::BonusXpChance, 20, 5, "25%", true},
        {StatRow::BonusXpChance, 98, 5, "100%", true},
        {StatRow::BonusXpChance, 100, 5, "100%", false}, // already full: items add nothing visible
        {StatRow::WeaponDamage, 7, 3, "7", false},
        {StatRow::ArmourPiercing, 50, 0, "50%", false},
        {StatRow::ArmourPiercing, 130, 0, "100%", true},
        {StatRow::ArmourDurability, 30, 0, "70%", true},
        {StatRow::ArmourDurability, 50, 0, "50%", false},
        {StatRow::ArmourDurability, 140, 0, "0%", false},
        {StatRow::ArmourDurability, -20, 0, "100%", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << statRowName(c.row) << " " << c.value << "+" << c.bonus);
        const StatRowText t = formatStatRow(c.row, c.value, c.bonus);
        EXPECT_STREQ(t.text, c.text);
        EXPECT_EQ(t.green, c.green);
    }
    EXPECT_STREQ(statRowName(StatRow::ArmourDurability), "Armour durability");
    EXPECT_TRUE(statRowDerived(StatRow::MaxHealth));
    EXPECT_FALSE(statRowDerived(StatRow::Luck));
}

// Each row's value is one more than its index. Every item's description holds three lines
// separated by newlines, and the class slot gets a race, a class, a description and two traits.
StatsView sampleView() {
    StatsView v;
    for (int r = 0; r < kStatRows; ++r)
        v.value[r] = r + 1;
    v.modeLine = "Normal difficulty";
    v.score = 1234;
    for (auto& item : v.items)
        item.description = "Sword of Tests\nDamage +5\nArmour +1";
    v.raceName = "Human";
    v.className = "Knight";
    v.classDescription = "A sturdy fighter who shrugs off blows and keeps going.";
    v.traits[0] = "Perk: Tough";
    v.traits[1] = "Flaw: Slow";
    return v;
}

struct StatsFixture : testing::Test {
    std::unique_ptr<StatsMenu> menu = std::make_unique<StatsMenu>(&testFont());
    // One frame with the given touch, returning that frame's action.
    ScreenAction step(TouchInput t) { return menu->update(input(t), kDt); }
    void settle() {
        // Runs at most 30 frames, stopping as soon as the fade is no longer moving.
        for (int f = 0; f < 30 && menu->fading(); ++f)
            step(noTouch());
    }
    // A free frame, then a press, then a release. The returned action comes from the press frame,
    // where click sounds are reported.
    ScreenAction tap(Vec2 p) {
        step(noTouch());
        ScreenAction a = step(down(p.x, p.y));
        step(up(p.x, p.y));
        return a;
    }
};

TEST_F(StatsFixture, RowsAreLaidOutOnTheirBaselines) {
    menu->open(sampleView());
    EXPECT_STREQ(menu->scoreText().c_str(), "Score: 1234");
    // The first row's baseline is 63 units down, less 0.002, plus one 0.038 step. The first gap is
    // 0.038 and the next 0.034.
    EXPECT_NEAR(menu->nameLabel(0).position.y, 63.0f / 320.0f - 0.002f + 0.038f, 1e-6f);
    EXPECT_NEAR(menu->nameLabel(1).position.y - menu->nameLabel(0).position.y, 0.038f, 1e-6f);
    EXPECT_NEAR(menu->nameLabel(2).position.y - menu->nameLabel(1).position.y, 0.034f, 1e-6f);
    EXPECT_NEAR(menu->nameLabel(2).position.x, 0.43125f + 0.03125f, 1e-6f);
    for (int r = 0; r < kStatRows; ++r)
        EXPECT_NEAR(menu->valueLabel(r).position.x + menu->valueLabel(r).width * menu->valueLabel(r).scale.x, 0.928125f,
                    1e-5f);
    EXPECT_LT(menu->nameLabel(kStatRows - 1).position.y, 261.0f / 320.0f) << "rows end above the description box";
}

TEST_F(StatsFixture, InputWaitsForTheFadeThenSlotsSelect) {
    menu->open(sampleView());
    const Vec2 cls = menu->slotTapPoint(StatsMenu::kClassSlot);
    // While the screen fades in, a tap neither clicks nor selects.
    EXPECT_EQ(tap(cls).sounds.count, 0) << "fading in";
    EXPECT_EQ(menu->selectedSlot(), -1);
    settle();
    EXPECT_TRUE(tap(cls).sounds.has(kSoundClick));
    EXPECT_EQ(menu->selectedSlot(), StatsMenu::kClassSlot);
    EXPECT_STREQ(menu->descriptionLine(0).c_str(), "Human Knight");
    EXPECT_STREQ(menu->descriptionLine(menu->descriptionLines() - 1).c_str(), "Flaw: Slow");
    const int n = menu->descriptionLines();
    // The inner height grows 16 units for each description line after the first. For example, five
    // lines give int(64 + 24.2 + 208) = 296.
    EXPECT_EQ(menu->innerHeight(), int(16.0f * float(n - 1) + 24.2f + 208.0f));
    EXPECT_EQ(tap(cls).sounds.count, 0) << "the selected slot again changes nothing";

    tap(menu->slotTapPoint(StatsMenu::kFirstSlot));
    // An item's description is split at its newlines into three lines.
    EXPECT_EQ(menu->descriptionLines(), 3);
    EXPECT_STREQ(menu->descriptionLine(1).c_str(), "Damage +5");
}

TEST_F(StatsFixture, PressOutsideTheFrameCloses) {
    menu->open(sampleView());
    settle();
    // A press inside the frame but on no slot does nothing. A press above the frame clicks and
    // starts the close, and the Close action arrives when the fade-out ends.
    EXPECT_EQ(tap({0.5f, 0.5f}).sounds.count, 0) << "inside the frame, on no slot";
    EXPECT_TRUE(tap({0.5f, 0.1f}).sounds.has(kSoundClick));
    bool closed = false;
    for (int f = 0; f < 30 && !closed; ++f)
        closed = step(noTouch()).kind == ActionKind::Close;
    EXPECT_TRUE(closed);
    EXPECT_FALSE(menu->visible());
}

TEST_F(StatsFixture, BackFadesOutFromWhereTheFadeStoodAndOnlyOnce) {
    // Back on a closed screen neither opens it nor clicks.
    menu->update(backKey(), kDt);
    EXPECT_FALSE(menu->visible()) << "Back on a closed screen opens nothing";
    menu->open(sampleView());
    for (int i = 0; i < 6; ++i) // 0.1 s: half faded in
        step(noTouch());
    const int half = menu->pieceAlpha(0);
    ASSERT_GT(half, 100);
    ASSERT_LT(half, 155);
    // Back clicks and turns the fade around from its current alpha. One frame later the alpha is
    // just below where it stood, not restarting from full.
    EXPECT_TRUE(menu->update(backKey(), kDt).sounds.has(kSoundClick));
    EXPECT_LT(menu->pieceAlpha(0), half) << "fades out from where it stood, no jump to full";
    EXPECT_GT(menu->pieceAlpha(0), half - 40);
    // A second Back during the fade-out is ignored, with no click.
    EXPECT_EQ(menu->update(backKey(), kDt).sounds.count, 0) << "a second Back while closing";
    bool closed = false;
    // Counting starts at 2 for the two Back frames already run. Closing within 7 frames shows that
    // only the remaining fade was played.
    int frames = 2;
    for (; frames < 20 && !closed; ++frames)
        closed = step(noTouch()).kind == ActionKind::Close;
    EXPECT_TRUE(closed);
    EXPECT_LE(frames, 7) << "the rest of the fade, not a whole one";
    EXPECT_FALSE(menu->visible());
}

} // namespace
