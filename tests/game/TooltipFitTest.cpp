// Every text a tooltip can show fits the labels that tooltip carries: with the game's own font, each
// skill (on the strip and as a shop scroll), each counter of the strip and each special monster, as a
// plain monster and as the mortal enemy of every race, shows its whole title and every wrapped line
// of its text, none cut and none dropped.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/Screens.h"
#include "game/SpecialData.h"
#include "gfx/BitmapFont.h"
#include "gfx/TextWrap.h"
#include "progression/ClassRecord.h"
#include "progression/SkillData.h"

namespace {

const std::string kFontPath = std::string(MURKHOLT_BINARY_DIR) + "/assets/fonts/" + kFontSetups[0].fileName;

class TooltipFit : public testing::Test {
  protected:
    void SetUp() override {
        if (!std::filesystem::exists(kFontPath))
            GTEST_SKIP() << "no generated font at " << kFontPath;
        ASSERT_TRUE(font.load(kFontPath.c_str(), kFontSetups[0]));
    }

    // The body lines the tooltip should hold: each text wrapped as the tooltip wraps it.
    std::vector<std::string> wrapped(const std::vector<std::string>& texts) const {
        std::vector<std::string> out;
        for (const std::string& t : texts) {
            const TextLines w = wrapText(font, t, Tooltip::kBodySize, Tooltip::kWrapWidth);
            EXPECT_FALSE(w.truncated) << t;
            for (int i = 0; i < w.count; ++i)
                out.emplace_back(w.lines[i], size_t(w.lengths[i]));
        }
        return out;
    }

    // The tooltip shows the title and the lines whole.
    static void expectShown(const Tooltip& tip, const std::string& title,
                            const std::vector<std::string>& body) {
        EXPECT_EQ(tip.titleLabel().c_str(), title);
        ASSERT_EQ(tip.lineCount(), int(body.size())) << title << ": body lines dropped";
        for (int k = 0; k < tip.lineCount(); ++k)
            EXPECT_EQ(tip.line(k).c_str(), body[size_t(k)]) << title << " line " << k;
    }

    BitmapFont font;
};

TEST_F(TooltipFit, EverySkillShowsWholeOnTheStripAndAsAScroll) {
    auto strip = std::make_unique<HudTooltip>(&font);
    auto scroll = std::make_unique<ScrollTooltip>(&font);
    for (int k = 0; k < kSkillCount; ++k) {
        const SkillInfo* s = skillInfo(k);
        ASSERT_NE(s, nullptr);
        SCOPED_TRACE(s->name);
        // The widest charge line a cooldown can give.
        strip->showSkill(s->name, s->description, 99, 99, {0.1f, 0.2f});
        std::vector<std::string> body = wrapped({s->description});
        body.push_back("Cooldown: 99/99");
        expectShown(*strip, s->name, body);

        scroll->showScroll(s->name, s->description, {0.1f, 0.2f});
        expectShown(*scroll, std::string("Scroll of ") + s->name,
                    wrapped({std::string("Instantly activates ") + s->name + ": " + s->description}));
    }
}

TEST_F(TooltipFit, EveryCounterOfTheStripShowsWhole) {
    auto tip = std::make_unique<HudTooltip>(&font);
    for (int i = 0; i < kHudCounterTipCount; ++i) {
        const HudCounterTip& c = kHudCounterTips[i];
        tip->setContent(c.title, c.text, 0xffffffffu);
        tip->show({0.5f, 1.3f}, 0.0f);
        expectShown(*tip, c.title, wrapped({c.text}));
    }
}

TEST_F(TooltipFit, EverySpecialMonsterShowsWholeAlsoAsEveryRacesMortalEnemy) {
    auto tip = std::make_unique<MonsterTooltip>(&font);
    for (int kind = 1; kind < kSpecialKinds; ++kind) {
        const SpecialInfo& info = specialInfo(kind);
        SCOPED_TRACE(info.name);
        tip->showMonster(info.name, info.description, false, "", {0.5f, 0.5f});
        expectShown(*tip, info.name, wrapped({info.description}));
    }
    int mortal = 0;
    for (int race = 0; race < kRaceCount; ++race) {
        const MortalEnemyInfo& m = mortalEnemyOf(race);
        if (m.special <= 0 || m.special >= kSpecialKinds)
            continue;
        ++mortal;
        const SpecialInfo& info = specialInfo(m.special);
        SCOPED_TRACE(race);
        tip->showMonster(info.name, info.description, true, m.ability, {0.5f, 0.5f});
        expectShown(*tip, std::string(info.name) + " (Mortal Enemy)", wrapped({info.description, m.ability}));
    }
    EXPECT_GT(mortal, 0) << "some race has a mortal enemy";
}

} // namespace
