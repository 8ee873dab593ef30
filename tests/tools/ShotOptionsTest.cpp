// murkholt-shot's command line and script reader: help and mistakes never become a
// picture file name, and scripts are read line by line with their numbers.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tools/shot/ShotOptions.h"

namespace {

// Puts the program name in front so the test arguments start at argv[1], as on a real command
// line. With {"--help"}, argc is passed as 2. The vector is a by-value copy, so args.data() stays
// valid for the whole call.
shot::Parsed parse(std::vector<const char*> args, shot::Options& opt, std::string& error) {
    args.insert(args.begin(), "murkholt-shot");
    return shot::parseArgs(static_cast<int>(args.size()), args.data(), opt, error);
}

// Help wins wherever it appears, even after an output name. An empty command line is an error
// because there is no picture to write. In every case the output name stays unset.
TEST(ShotOptions, HelpIsAskedForAndNeverAnOutputName) {
    const struct {
        std::vector<const char*> args;
        shot::Parsed expected;
    } cases[] = {
        {{"--help"}, shot::Parsed::Help},
        {{"-h"}, shot::Parsed::Help},
        {{"out.png", "--help"}, shot::Parsed::Help},
        {{}, shot::Parsed::Error}, // nothing to write
    };
    for (const auto& c : cases) {
        shot::Options opt;
        std::string error;
        // The argument count is shown on failure to help find the case. The two one-word help
        // spellings share a count of 1.
        EXPECT_EQ(parse(c.args, opt, error), c.expected) << c.args.size();
        // Checked for the Error case as well. For "out.png --help" it means the name read before
        // --help is not left in opt.
        EXPECT_TRUE(opt.output.empty());
    }
}

// Options and the two plain names are interleaved in one call. The first plain name becomes the
// output picture and the second the script, whatever options lie between them.
TEST(ShotOptions, ReadsSizesFramesOutputAndScript) {
    shot::Options opt;
    std::string error;
    // "720x1280" is split at the x into width 720 and height 1280. The mode is given by name here,
    // and --prefs takes a value containing a space as one argument.
    ASSERT_EQ(parse({"--size", "720x1280", "board.png", "--frames", "5", "trace.txt", "--seed", "42",
                     "--panel", "3", "--mode", "rizered-eded", "--prefs", "kept prefs"},
                    opt, error),
              shot::Parsed::Run)
        << error;
    EXPECT_EQ(opt.width, 720);
    EXPECT_EQ(opt.height, 1280);
    EXPECT_EQ(opt.frames, 5);
    EXPECT_EQ(opt.output, "board.png");
    EXPECT_EQ(opt.script, "trace.txt");
    // seeded records that --seed was given at all, apart from the seed value itself.
    EXPECT_TRUE(opt.seeded);
    EXPECT_EQ(opt.seed, 42u);
    EXPECT_EQ(opt.panel, 3);
    EXPECT_EQ(opt.mode, ModeRizeredEded);
    EXPECT_EQ(opt.prefs, "kept prefs");

    // With only an output name, every other field keeps the default the tool runs with. error is
    // reused from the call above; a Run result does not depend on it.
    shot::Options plain;
    ASSERT_EQ(parse({"board.png"}, plain, error), shot::Parsed::Run);
    EXPECT_EQ(plain.width, 540);
    EXPECT_EQ(plain.height, 960);
    EXPECT_EQ(plain.frames, 30);
    EXPECT_TRUE(plain.script.empty());
    EXPECT_FALSE(plain.seeded);
    EXPECT_EQ(plain.panel, -1) << "no layout stored";
    EXPECT_EQ(plain.mode, modeoption::kClassic);
    EXPECT_TRUE(plain.prefs.empty()) << "a throw-away preferences folder";
}

// Every case must fail and leave a message. The cases cover unknown or mistyped options, a lone
// dash, a missing or malformed value, an out-of-range number, a mode's spelling, an empty prefs
// folder, and a third plain name.
TEST(ShotOptions, RejectsUnknownOptionsBadValuesAndStrayArguments) {
    const std::vector<std::vector<const char*>> cases = {
        {"--hlep"},                   // mistyped option
        {"-o", "out.png"},            // option the tool does not have
        {"out.png", "-"},             // a lone dash is not a file here
        {"--size"},                   // value missing
        {"--size", "540", "out.png"}, // no height
        {"--size", "0x960", "out.png"},
        {"--size", "540x-5", "out.png"},
        {"--size", "540x960x2", "out.png"},
        {"--frames", "0", "out.png"}, // at least the saved frame runs
        {"--frames", "12abc", "out.png"},
        {"--frames"},
        {"--seed", "-1", "out.png"},
        {"--seed", "x", "out.png"},
        {"--panel", "4", "out.png"}, // layouts are 0..3
        {"--panel", "-1", "out.png"},
        {"--mode", "2", "out.png"}, // the game numbers only its two special modes
        {"--mode", "-1", "out.png"},
        {"--mode", "Classic", "out.png"}, // names are lower case
        {"--mode", "rudazad", "out.png"},
        {"--mode", "", "out.png"},
        {"--prefs", "", "out.png"}, // no folder
        {"out.png", "--prefs"},
        {"a.png", "b.txt", "c.txt"}, // too many names
    };
    for (const auto& args : cases) {
        shot::Options opt;
        std::string error;
        // joined rebuilds the arguments with spaces, so a failure shows which case broke.
        std::string joined;
        for (const char* a : args)
            joined += std::string(a) + " ";
        EXPECT_EQ(parse(args, opt, error), shot::Parsed::Error) << joined;
        // An Error always comes with a non-empty message, so the tool has something to print for
        // every refusal.
        EXPECT_FALSE(error.empty()) << joined;
    }
}

// Every tool reads --mode through the same table: each name and its number give the same mode.
TEST(ShotOptions, ModeNamesAndNumbersMeanTheSameModes) {
    // Each text is checked both through modeoption::parse and through parseArgs. This keeps the
    // tool's --mode in step with the shared table.
    const struct {
        const char* text;
        int mode;
    } cases[] = {
        {"classic", modeoption::kClassic},
        {"rudazad-ireroz", ModeRudazadIreroz},
        {"0", ModeRudazadIreroz},
        {"rizered-eded", ModeRizeredEded},
        {"1", ModeRizeredEded},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts at 99, a value no case expects, so a parse that left mode unchanged would fail
        // the comparison.
        int mode = 99;
        ASSERT_TRUE(modeoption::parse(c.text, mode));
        EXPECT_EQ(mode, c.mode);
        shot::Options opt;
        std::string error;
        // --seed 7 is given alongside each mode so that every mode is accepted together with a
        // seed.
        ASSERT_EQ(parse({"--seed", "7", "--mode", c.text, "out.png"}, opt, error), shot::Parsed::Run)
            << error;
        EXPECT_EQ(opt.mode, c.mode);
    }
    // The usage text must pair a name with its number, matching the table above.
    EXPECT_NE(std::string(shot::kUsage).find("rudazad-ireroz or 0"), std::string::npos)
        << "--help says which";
}

// Text after '#' is dropped on every step except type. Blank and comment-only lines make no step,
// so the 17 lines here give 15 steps.
TEST(ShotScript, ReadsEveryStepAndSkipsCommentsAndBlankLines) {
    std::istringstream in("# trace three tiles\n"
                          "\n"
                          "press 0.1 0.4\n"
                          "move 0.25 0.4   # second tile\n"
                          "hover 0.5 0.5\n"
                          "wait 12\n"
                          "release\n"
                          "back\n"
                          "offer shop\n"
                          "offer levelup\n"
                          "key ctrl+s\n"
                          "key f11 # fullscreen\n"
                          "type  Ann #1  \n"
                          "wheel -2.5\n"
                          "achievement 46 99 # Bloodlust, one kill short\n"
                          "achievement 77\n"
                          "open achievements\n");
    std::vector<shot::Step> steps;
    std::string error;
    ASSERT_TRUE(shot::parseScript(in, steps, error)) << error;
    ASSERT_EQ(steps.size(), 15u);
    EXPECT_EQ(steps[0].op, shot::Step::Press);
    EXPECT_FLOAT_EQ(steps[0].x, 0.1f);
    EXPECT_FLOAT_EQ(steps[0].y, 0.4f);
    EXPECT_EQ(steps[1].op, shot::Step::Move);
    EXPECT_FLOAT_EQ(steps[1].x, 0.25f);
    EXPECT_EQ(steps[2].op, shot::Step::Hover);
    EXPECT_EQ(steps[3].op, shot::Step::Wait);
    EXPECT_EQ(steps[3].frames, 12);
    EXPECT_EQ(steps[4].op, shot::Step::Release);
    // back has no op of its own; it is stored as a key press of Escape.
    EXPECT_EQ(steps[5].op, shot::Step::KeyDown) << "back is the Escape key";
    EXPECT_EQ(steps[5].key, shot::Key::Escape);
    EXPECT_EQ(steps[6].op, shot::Step::Offer);
    // "offer shop" is stored as 1 and "offer levelup" as 0.
    EXPECT_EQ(steps[6].offer, 1);
    EXPECT_EQ(steps[7].offer, 0);
    EXPECT_EQ(steps[8].op, shot::Step::KeyDown);
    EXPECT_EQ(steps[8].key, shot::Key::CtrlS);
    EXPECT_EQ(steps[9].key, shot::Key::F11);
    EXPECT_EQ(steps[10].op, shot::Step::Type);
    // From "type  Ann #1  ", one blank after the word is consumed. The second blank and the '#'
    // are kept, and the trailing blanks are dropped.
    EXPECT_EQ(steps[10].text, " Ann #1") << "the rest of the line after one blank, '#' included";
    EXPECT_EQ(steps[11].op, shot::Step::Wheel);
    EXPECT_FLOAT_EQ(steps[11].wheel, -2.5f);
    EXPECT_EQ(steps[12].op, shot::Step::Achievement);
    EXPECT_EQ(steps[12].achievement, 46);
    EXPECT_FLOAT_EQ(steps[12].amount, 99.0f);
    EXPECT_EQ(steps[13].achievement, 77);
    // With no amount given, amount is -1.
    EXPECT_FLOAT_EQ(steps[13].amount, -1.0f) << "the achievement's own amount";
    EXPECT_EQ(steps[14].op, shot::Step::Open);
    EXPECT_EQ(steps[14].screen, "achievements");
}

// Every error must start with the line number and a colon. Blank lines are still counted, so
// "release now" on the second line reports "2:".
TEST(ShotScript, BadLineIsReportedWithItsNumber) {
    const struct {
        const char* text;
        const char* where;
    } cases[] = {
        {"press 0.5\n", "1:"},               // y missing
        {"press 0.5 0.5\njump 1 2\n", "2:"}, // unknown step
        {"wait -3\n", "1:"},
        {"wait many\n", "1:"},
        {"\nrelease now\n", "2:"}, // trailing words
        {"offer\n", "1:"},         // no kind
        {"offer market\n", "1:"},  // unknown kind
        {"key\n", "1:"},           // no key
        {"key space\n", "1:"},     // a key the script does not know
        {"key enter twice\n", "1:"},
        {"type\n", "1:"},          // nothing typed
        {"type   \n", "1:"},
        {"wheel\n", "1:"},
        {"wheel up\n", "1:"},
        {"achievement\n", "1:"},
        {"achievement 0\n", "1:"}, // numbers run 1..77
        {"achievement 78\n", "1:"},
        {"achievement 5 101\n", "1:"},
        {"achievement 5 -1\n", "1:"},
        {"achievement 5 50x\n", "1:"},
        {"open\n", "1:"},
        {"open title\n", "1:"}, // not a screen it opens
    };
    for (const auto& c : cases) {
        std::istringstream in(c.text);
        std::vector<shot::Step> steps;
        std::string error;
        EXPECT_FALSE(shot::parseScript(in, steps, error)) << c.text;
        // rfind with position 0 only matches at the start, so this is a starts-with test.
        EXPECT_EQ(error.rfind(c.where, 0), 0u) << error;
    }
}

} // namespace
