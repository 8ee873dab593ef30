// Word wrapping: breaks at spaces, the last line, and words longer than a line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FontTestUtil.h"
#include "gfx/BitmapFont.h"
#include "gfx/TextWrap.h"

namespace {

std::vector<std::string> lines(const TextLines& t) {
    std::vector<std::string> out;
    for (int i = 0; i < t.count; ++i)
        out.emplace_back(t.line(i));
    return out;
}

// In the uniform font every letter counts 0.2 + 0.4 / 2 = 0.4 and a space 2 x 0.1 = 0.2, so
// a five-letter word is 2.0 wide and "abcde fghij" 4.2.
TEST(WrapText, BreaksAtSpacesAndKeepsEveryCharacterOfTheWords) {
    const BitmapFont font = loadUniformFont();
    struct Case {
        const char* text;
        float limit; // in line heights (scale 1)
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"abcde fghij", 3.0f, {"abcde", "fghij"}}, // one word fits, two do not
        {"abcde fghij", 4.25f, {"abcde fghij"}},   // both fit
        {"abcde fghij", 4.1f, {"abcde", "fghij"}},
        {"ab cd ef gh", 2.0f, {"ab cd", "ef gh"}},   // inner spaces stay, break spaces go
        {"", 3.0f, {""}},                            // an empty text is one empty line
        {"abcde  fghij", 2.5f, {"abcde ", "fghij"}}, // only the break space is dropped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + std::to_string(c.limit));
        EXPECT_EQ(lines(wrapText(font, c.text, 1.0f, c.limit)), c.expected);
    }
    // The limit is maxWidth / scale: the same break at text size 0.1 and width 0.3.
    EXPECT_EQ(lines(wrapText(font, "abcde fghij", 0.1f, 0.3f)), (std::vector<std::string>{"abcde", "fghij"}));
}

TEST(WrapText, WordLongerThanALineIsCutWithinTheWord) {
    const BitmapFont font = loadUniformFont();
    struct Case {
        const char* text;
        float limit;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // 1.0 holds two letters (0.8); the third overflows and starts the next line.
        {"abcdefg", 1.0f, {"ab", "cd", "ef", "g"}},
        // A short word, then one too long: the long word starts its own line and is cut there.
        {"ab cdefghij", 2.1f, {"ab", "cdefg", "hij"}},
        // Narrower than any single character: one character per line, never stuck.
        {"abc", 0.1f, {"a", "b", "c"}},
        {"ab", 0.0f, {"a", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + std::to_string(c.limit));
        const TextLines t = wrapText(font, c.text, 1.0f, c.limit);
        EXPECT_EQ(lines(t), c.expected);
        EXPECT_FALSE(t.truncated);
    }
}

TEST(WrapText, StopsAtItsCapacityInsteadOfOverrunning) {
    const BitmapFont font = loadUniformFont();
    const std::string many(200, 'a');
    const TextLines t = wrapText(font, many, 1.0f, 0.5f); // one letter per line
    EXPECT_EQ(t.count, TextLines::kMaxLines);
    EXPECT_TRUE(t.truncated);
    EXPECT_STREQ(t.line(TextLines::kMaxLines - 1), "a");

    const TextLines wide = wrapText(font, many, 1.0f, 1000.0f);
    EXPECT_EQ(wide.count, 1);
    EXPECT_EQ(wide.lengths[0], TextLines::kMaxLineChars);
    EXPECT_TRUE(wide.truncated);
}

TEST(WrapText, SmallCapitalsAndExtraSpacingNarrowTheLines) {
    BitmapFont font;
    ASSERT_TRUE(font.load(writeFontFile("wrapcaps.fnt", uniformFontText()).c_str(), kFontSetups[2]));
    // Lower-case letters count 0.75 x 0.4 - 0.05 = 0.25; the space 0.2 - 0.05 = 0.15.
    // "abcd efgh" = 1.0 + 0.15 + 1.0 = 2.15.
    EXPECT_EQ(lines(wrapText(font, "abcd efgh", 1.0f, 2.15f)), (std::vector<std::string>{"abcd efgh"}));
    EXPECT_EQ(lines(wrapText(font, "abcd efgh", 1.0f, 2.1f)), (std::vector<std::string>{"abcd", "efgh"}));
}

} // namespace
