// The intro stories: the table's texts are whole, plain and distinct, every story fits above the
// Begin label when laid out in the game's own font, the line placement follows the font's metrics,
// and the story told is drawn from the cosmetic stream alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "UiTestUtil.h"
#include "game/RandomStreams.h"
#include "gfx/BitmapFont.h"
#include "ui/StoryData.h"
#include "ui/StoryLayout.h"

namespace {

// The lines joined again with the one space each break dropped.
std::string joined(const TextLines& lines) {
    std::string out;
    for (int k = 0; k < lines.count; ++k) {
        if (k > 0)
            out += ' ';
        out += lines.line(k);
    }
    return out;
}

TEST(StoryTable, EveryStoryIsWholePlainAsciiAndWithinItsLimits) {
    for (int n = 0; n < kStoryCount; ++n) {
        SCOPED_TRACE(n);
        const std::string s = storyText(n);
        EXPECT_GE(s.size(), size_t(kStoryMinChars));
        EXPECT_LE(s.size(), size_t(kStoryMaxChars));
        for (const char c : s)
            EXPECT_TRUE(c >= 32 && c <= 126) << "character code " << int(static_cast<unsigned char>(c));
        // A space at either end or two in a row would leave a space at a line's edge, which shifts the
        // centred line; a row cut short would not end a sentence.
        EXPECT_NE(s.front(), ' ');
        EXPECT_EQ(s.find("  "), std::string::npos);
        EXPECT_NE(std::string(".!?").find(s.back()), std::string::npos) << "ends with '" << s.back() << "'";
    }
}

TEST(StoryTable, StoriesAreDistinctFromTheirFirstWordsAndTheFirstWakesInTheDankChamber) {
    EXPECT_EQ(std::string(storyText(0)).rfind("You awaken in a dank chamber", 0), 0u) << storyText(0);
    std::set<std::string> texts, openings;
    for (int n = 0; n < kStoryCount; ++n) {
        const std::string s = storyText(n);
        EXPECT_TRUE(texts.insert(s).second) << "story " << n << " repeats an earlier one";
        EXPECT_TRUE(openings.insert(s.substr(0, 24)).second) << "story " << n << " opens like an earlier one";
    }
    // Numbers outside the table tell the first story rather than reading past the table.
    for (int n : {-1, kStoryCount, INT_MAX, INT_MIN})
        EXPECT_STREQ(storyText(n), storyText(0)) << n;
}

// Every story laid out exactly as the intro screen lays it out, in the font the build generated.
TEST(StoryFit, EveryStoryFitsAboveBeginInTheGeneratedMainFont) {
    const std::string path = std::string(MURKHOLT_BINARY_DIR) + "/assets/fonts/" + kFontSetups[0].fileName;
    ASSERT_TRUE(std::filesystem::exists(path))
        << "no generated main font at " << path << " (build the assets target)";
    BitmapFont font;
    ASSERT_TRUE(font.load(path.c_str(), kFontSetups[0]));
    ASSERT_GT(font.lineHeight, font.base) << "the baseline formula needs room below the base";

    auto layout = std::make_unique<StoryLayout>();
    int mostLines = 0;
    for (int n = 0; n < kStoryCount; ++n) {
        SCOPED_TRACE(n);
        layoutStory(font, storyText(n), *layout);
        const TextLines& lines = layout->lines;
        EXPECT_FALSE(lines.truncated);
        EXPECT_TRUE(layout->fits());
        ASSERT_GE(lines.count, 1);
        EXPECT_LE(layout->lastBaseline, kStoryLowestBaseline) << lines.count << " lines";
        EXPECT_FLOAT_EQ(layout->lastBaseline, layout->baselines[lines.count - 1]);
        // Words are never cut and nothing is lost: the lines give back the story.
        EXPECT_EQ(joined(lines), storyText(n));
        for (int k = 0; k < lines.count; ++k) {
            EXPECT_GT(lines.lengths[k], 0) << "line " << k << " is empty";
            // As drawn: labels count a space twice its advance, as the wrap does.
            EXPECT_LE(font.textWidth(lines.line(k), 2.0f) * kStoryTextSize, kStoryWrapWidth + 1e-5f)
                << "line " << k << ": " << lines.line(k);
        }
        mostLines = std::max(mostLines, lines.count);
    }
    // The font really wraps: a story of 200 characters or more never fits one line at 0.95.
    EXPECT_GT(mostLines, 5);
}

// A uniform font with another base: every letter 0.4 line heights wide, a space 0.2, so at text size
// 0.12 (a limit of 7.92 line heights) three five-letter words make a line.
BitmapFont uniformFontWithBase(int base) {
    std::string text = uniformFontText();
    const std::string from = "base=80";
    text.replace(text.find(from), from.size(), "base=" + std::to_string(base));
    BitmapFont font;
    EXPECT_TRUE(font.load(writeFontFile("story-base" + std::to_string(base) + ".fnt", text).c_str(), 2));
    return font;
}

// words copies of "abcde", one space apart.
std::string fiveLetterWords(int words) {
    std::string s;
    for (int i = 0; i < words; ++i)
        s += i ? " abcde" : "abcde";
    return s;
}

TEST(StoryLayout, LineStepFollowsTheFontsLineHeightAndBase) {
    struct Case {
        int lineHeight, base;
        float step; // 1.1 x 0.12 x (lineHeight - base) / lineHeight
    };
    const Case cases[] = {
        {100, 80, 0.0264f}, {100, 20, 0.1056f}, {88, 42, 0.069f},
        {64, 64, 0.0f},     {0, 0, 0.0f}, // an empty font: no division by its zero line height
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lineHeight) + "/" + std::to_string(c.base));
        BitmapFont font;
        font.lineHeight = c.lineHeight;
        font.base = c.base;
        EXPECT_NEAR(storyLineStep(font), c.step, 1e-6f);
    }
}

TEST(StoryLayout, LineKSitsKPlusOneStepsBelowTheTopAndTheLastDecidesTheFit) {
    // Base 20: a step of 0.1056, so ten lines end at 1.276 and eleven at 1.3816, below the limit.
    const BitmapFont font = uniformFontWithBase(20);
    auto layout = std::make_unique<StoryLayout>();
    struct Case {
        int words, lines;
        bool fits;
    };
    const Case cases[] = {{1, 1, true}, {7, 3, true}, {30, 10, true}, {31, 11, false}, {33, 11, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        layoutStory(font, fiveLetterWords(c.words), *layout);
        ASSERT_EQ(layout->lines.count, c.lines);
        EXPECT_STREQ(layout->lines.line(0), c.words >= 3 ? "abcde abcde abcde" : "abcde");
        for (int k = 0; k < c.lines; ++k)
            EXPECT_NEAR(layout->baselines[k], 0.22f + float(k + 1) * 0.1056f, 1e-5f) << "line " << k;
        EXPECT_NEAR(layout->lastBaseline, 0.22f + float(c.lines) * 0.1056f, 1e-5f);
        EXPECT_EQ(layout->fits(), c.fits);
    }
}

TEST(StoryLayout, ATextWithMoreLinesThanAreKeptNeverFits) {
    // Base 80: a step of 0.0264 keeps even 32 lines above the limit, so only the dropped lines tell.
    const BitmapFont font = uniformFontWithBase(80);
    auto layout = std::make_unique<StoryLayout>();
    layoutStory(font, fiveLetterWords(3 * TextLines::kMaxLines), *layout);
    EXPECT_FALSE(layout->lines.truncated);
    EXPECT_TRUE(layout->fits());
    layoutStory(font, fiveLetterWords(3 * TextLines::kMaxLines + 1), *layout);
    EXPECT_TRUE(layout->lines.truncated);
    EXPECT_LE(layout->lastBaseline, kStoryLowestBaseline);
    EXPECT_FALSE(layout->fits());
}

TEST(StoryDraw, EveryStoryCanBeToldAndOnlyTheCosmeticStreamMoves) {
    RandomStreams::seedWith(20240611u);
    uint32_t rules[RandomStreams::kStreams];
    for (int s = 0; s < RandomStreams::kStreams; ++s)
        rules[s] = RandomStreams::getState(s);
    bool told[kStoryCount] = {};
    for (int i = 0; i < 3000; ++i) {
        const int n = drawStoryNumber();
        ASSERT_GE(n, 0);
        ASSERT_LT(n, kStoryCount);
        told[n] = true;
    }
    for (int n = 0; n < kStoryCount; ++n)
        EXPECT_TRUE(told[n]) << "story " << n << " was never drawn";
    EXPECT_NE(RandomStreams::getState(0), rules[0]);
    for (int s = 1; s < RandomStreams::kStreams; ++s)
        EXPECT_EQ(RandomStreams::getState(s), rules[s]) << "stream " << s;
}

} // namespace
