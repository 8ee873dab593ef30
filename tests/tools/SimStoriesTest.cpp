// murkholt-sim --stories: every intro story listed with its length, line count and last baseline,
// followed by its wrapped lines; refused without the main font rather than measured with none.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "FileTestUtil.h"

namespace {

const std::string kSim = std::string(MURKHOLT_BINARY_DIR) + "/murkholt-sim";

class SimStories : public filetest::ProgramTest {};

TEST_F(SimStories, ListsEveryStoryWithItsWrappedLinesAndAllFit) {
    std::string out;
    ASSERT_EQ(run(kSim, "--stories", out), 0) << out;
    std::istringstream in(out);
    std::string line;
    int stories = 0, expectLines = 0, seenLines = 0;
    size_t expectChars = 0, seenChars = 0;
    bool closed = false;
    // The wrapped lines of the story above, joined with the spaces the breaks dropped, are its text.
    auto endStory = [&] {
        if (stories == 0)
            return;
        EXPECT_EQ(seenLines, expectLines) << "story " << stories - 1;
        EXPECT_EQ(seenChars + size_t(seenLines > 0 ? seenLines - 1 : 0), expectChars)
            << "story " << stories - 1;
    };
    while (std::getline(in, line)) {
        int n = -1, chars = 0, lines = 0, fitting = -1, count = -1;
        float last = 0.0f;
        if (std::sscanf(line.c_str(), "story %d chars=%d lines=%d last-baseline=%f", &n, &chars, &lines,
                        &last) == 4) {
            endStory();
            SCOPED_TRACE(line);
            EXPECT_EQ(n, stories) << "stories listed in order";
            EXPECT_GE(chars, 91);
            EXPECT_LE(chars, 548);
            EXPECT_GE(lines, 1);
            EXPECT_GT(last, 0.22f);
            EXPECT_LE(last, 1.30f);
            ++stories;
            expectLines = lines;
            expectChars = size_t(chars);
            seenLines = 0;
            seenChars = 0;
        } else if (line.rfind("    ", 0) == 0) {
            ++seenLines;
            seenChars += line.size() - 4;
        } else if (std::sscanf(line.c_str(), "stories count=%d fitting=%d", &count, &fitting) == 2) {
            endStory();
            EXPECT_EQ(count, 61);
            EXPECT_EQ(fitting, 61);
            closed = true;
        } else {
            ADD_FAILURE() << "unexpected line: " << line;
        }
    }
    EXPECT_EQ(stories, 61);
    EXPECT_TRUE(closed) << "no closing stories line";
}

TEST_F(SimStories, WithoutTheMainFontNothingIsListed) {
    struct Case {
        const char* args;
        int exitCode;
    };
    const Case cases[] = {
        {"--stories --assets .", 1},                // a folder without fonts/font.fnt
        {"--stories --assets /nonexistent/dir", 1}, // no folder at all
        {"--stories --assets", 2},                  // the folder is missing from the arguments
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        std::string out;
        EXPECT_EQ(run(kSim, c.args, out), c.exitCode) << out;
        EXPECT_EQ(out.find("story 0 "), std::string::npos) << out;
        if (c.exitCode == 1) {
            EXPECT_NE(out.find("font.fnt"), std::string::npos) << "the message names the font: " << out;
        }
    }
}

} // namespace
