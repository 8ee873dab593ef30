// Every skill's level-up offer shows its whole description, in the game's own font: as a new skill
// and as an upgrade, the description lines put back together give the description (nothing cut or
// dropped), there are at most two of them, none runs past the offer's text column, and the small
// cooldown line on the title row stays clear of the title.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game/OfferContent.h"
#include "game/Screens.h"
#include "gfx/BitmapFont.h"
#include "gfx/TextWrap.h"
#include "progression/Player.h"
#include "progression/SkillData.h"
#include "progression/SkillRules.h"
#include "ui/FoldoutMenu.h"

namespace {

const std::string kFontPath = std::string(MURKHOLT_BINARY_DIR) + "/assets/fonts/" + kFontSetups[0].fileName;

constexpr float kColumnLeft = (18.0f + 53.0f + 5.0f) / 320.0f; // right of the icon frame
constexpr float kColumnWidth = 0.675f;
constexpr float kLineSize = 0.09f;
constexpr float kEps = 1e-4f;

float right(const TextLabelBase& l) {
    return l.position.x + l.width * l.scale.x;
}

TEST(OfferFit, EverySkillOfferShowsItsWholeDescriptionInTwoLinesWithinItsColumn) {
    // The build writes the fonts; a missing one is a fault, not a reason to check less.
    ASSERT_TRUE(std::filesystem::exists(kFontPath)) << "no generated font " << kFontPath;
    BitmapFont font;
    ASSERT_TRUE(font.load(kFontPath.c_str(), kFontSetups[0]));
    auto menu = std::make_unique<FoldoutMenu>(&font);
    auto offers = std::make_unique<OfferSet>();
    auto texts = std::make_unique<OfferTexts>();
    auto view = std::make_unique<OfferView>();
    Player player;
    int shrunk = 0;
    for (int kind = 0; kind < kSkillCount; ++kind) {
        const SkillInfo* info = skillInfo(kind);
        ASSERT_NE(info, nullptr);
        // A new skill, and an upgrade of one held at its first cooldown (the widest cooldown line).
        Skill held;
        setUpSkillOffer(held, kind, nullptr, false);
        const Skill* const upgrades[2] = {nullptr, &held};
        for (const Skill* h : upgrades) {
            SCOPED_TRACE(testing::Message() << info->name << (h ? " upgrade" : " new"));
            offers->close();
            offers->kind = kMenuLevelUp;
            offers->count = 1;
            setUpSkillOffer(offers->levelUp[0], kind, h, false);
            fillOfferView(*offers, *texts, player, &font, false, *view);
            menu->open(*view);

            const int n = menu->offerLineCount(0);
            ASSERT_GE(n, 3) << "title, description and cooldown line";
            const TextLabelBase& title = menu->offerLine(0, 0);
            const TextLabelBase& cooldown = menu->offerLine(0, n - 1);
            EXPECT_STREQ(title.c_str(), info->name);
            EXPECT_STREQ(cooldown.c_str(), offers->levelUp[0].lines[0]);

            // The description lines: one or two, then an empty line under a single one.
            std::string joined;
            int lines = 0;
            float size = 0.0f;
            for (int k = 1; k < n - 1; ++k) {
                const TextLabelBase& l = menu->offerLine(0, k);
                if (l.c_str()[0] == '\0')
                    continue;
                ++lines;
                joined += (joined.empty() ? "" : " ") + std::string(l.c_str());
                EXPECT_NEAR(l.position.x, kColumnLeft, kEps);
                EXPECT_LE(right(l), kColumnLeft + kColumnWidth + kEps) << "line " << k << " '" << l.c_str() << "'";
                EXPECT_LE(l.scale.x, kLineSize + kEps);
                if (size == 0.0f)
                    size = l.scale.x;
                EXPECT_FLOAT_EQ(l.scale.x, size) << "one size for the offer's description";
            }
            EXPECT_GE(lines, 1);
            EXPECT_LE(lines, 2);
            EXPECT_EQ(joined, info->description) << "the whole description, nothing cut";
            if (size < kLineSize - kEps) {
                ++shrunk;
                // Shrunk only because the full size would need a third line.
                EXPECT_GT(wrapText(font, info->description, kLineSize, kColumnWidth).count, 2);
            }

            // The cooldown line on the title row: within the column, clear of the title.
            if (cooldown.c_str()[0] != '\0') {
                EXPECT_LE(right(cooldown), kColumnLeft + kColumnWidth + kEps);
                EXPECT_GT(cooldown.position.x, right(title)) << "cooldown over the title";
                EXPECT_NEAR(cooldown.position.y, title.position.y, kEps) << "on the title row";
            }
        }
    }
    EXPECT_GT(shrunk, 0) << "some description needs a smaller size to fit two lines";
}

} // namespace
