// The command line as a table of argument lists, and what each answer prints and returns.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/Version.h"
#include "host/CommandLine.h"

using host::CommandAction;
using host::parseCommandLine;

namespace {

// The vector is taken by value so the program name can be put in front without touching the
// caller's table.
host::CommandLine parse(std::vector<const char*> args) {
    // The program name goes at index 0, as in main's argv. Case {} parses as Play with no error,
    // while "save" as a real argument is an unexpected argument, so index 0 is never read as an
    // option.
    args.insert(args.begin(), "murkholt");
    return parseCommandLine(static_cast<int>(args.size()), args.data());
}

// What answerCommandLine printed on each stream, and its result.
struct Answer {
    // Set by every call of answer: 0 after help or version, kUsageErrorExit after an error, -1
    // when the program goes on to play.
    int exitCode = 0;
    std::string out, err;
};

// Closes the file, so the pointer must not be used after this call.
std::string drain(std::FILE* f) {
    std::string s;
    // The writer left the position at the end; without the rewind, fgetc would meet EOF at once
    // and every answer would read as "".
    std::rewind(f);
    // c stays an int so EOF can be told apart from a 0xFF byte.
    for (int c; (c = std::fgetc(f)) != EOF;)
        s.push_back(static_cast<char>(c));
    std::fclose(f);
    return s;
}

Answer answer(const host::CommandLine& line) {
    // Anonymous temporary files catch each stream separately, so stdout and stderr text can be
    // compared on their own.
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    Answer a;
    a.exitCode = host::answerCommandLine(line, out, err);
    a.out = drain(out);
    a.err = drain(err);
    return a;
}

} // namespace

// Each case lists the arguments after the program name, the expected action, the window mode and
// the error text, where "" means no error.
TEST(CommandLine, ArgumentTable) {
    struct Case {
        std::vector<const char*> args;
        CommandAction action;
        StartWindow window;
        const char* error;
    } cases[] = {
        {{}, CommandAction::Play, StartWindow::Stored, ""},
        {{"--fullscreen"}, CommandAction::Play, StartWindow::Fullscreen, ""},
        {{"--windowed"}, CommandAction::Play, StartWindow::Windowed, ""},
        {{"--fullscreen", "--windowed"}, CommandAction::Play, StartWindow::Windowed, ""},
        {{"--windowed", "--fullscreen"}, CommandAction::Play, StartWindow::Fullscreen, ""},
        {{"--help"}, CommandAction::Help, StartWindow::Stored, ""},
        {{"-h"}, CommandAction::Help, StartWindow::Stored, ""},
        {{"--version"}, CommandAction::Version, StartWindow::Stored, ""},
        // The first answer counts; nothing after it is read.
        {{"--help", "--bogus"}, CommandAction::Help, StartWindow::Stored, ""},
        {{"--version", "--help"}, CommandAction::Version, StartWindow::Stored, ""},
        {{"--fullscreen", "--version", "junk"}, CommandAction::Version, StartWindow::Fullscreen, ""},
        {{"--bogus", "--help"}, CommandAction::Error, StartWindow::Stored, "unknown option '--bogus'"},
        {{"--windowed", "-x"}, CommandAction::Error, StartWindow::Windowed, "unknown option '-x'"},
        // Options are whole words: no values, no abbreviations, no other case.
        {{"--fullscreen=1"}, CommandAction::Error, StartWindow::Stored, "unknown option '--fullscreen=1'"},
        {{"--full"}, CommandAction::Error, StartWindow::Stored, "unknown option '--full'"},
        {{"--HELP"}, CommandAction::Error, StartWindow::Stored, "unknown option '--HELP'"},
        {{"-hv"}, CommandAction::Error, StartWindow::Stored, "unknown option '-hv'"},
        {{"save"}, CommandAction::Error, StartWindow::Stored, "unexpected argument 'save'"},
        {{"-"}, CommandAction::Error, StartWindow::Stored, "unexpected argument '-'"},
        {{""}, CommandAction::Error, StartWindow::Stored, "unexpected argument ''"},
    };
    for (const Case& c : cases) {
        std::string shown;
        // Brackets make an empty argument show as " []" in the trace.
        for (const char* a : c.args)
            shown += std::string(" [") + a + "]";
        SCOPED_TRACE(shown);
        const host::CommandLine line = parse(c.args);
        EXPECT_EQ(line.action, c.action);
        // For Help and Version the window column is not checked, so the Fullscreen listed for
        // "--fullscreen --version junk" is not tested. "--windowed -x" shows that options read
        // before an error still set the mode.
        if (c.action == CommandAction::Play || c.action == CommandAction::Error) {
            EXPECT_EQ(line.startWindow, c.window);
        }
        EXPECT_EQ(line.error, c.error);
    }
}

// argc 0 with a null argv must not be read at all.
TEST(CommandLine, NoArgumentVectorAtAllPlays) {
    // A program started with an empty argument vector (argc 0) or one cut short by a null entry.
    EXPECT_EQ(parseCommandLine(0, nullptr).action, CommandAction::Play);
    const char* cut[] = {"murkholt", nullptr, "--bogus"};
    // argc says 3, but the null at index 1 ends the list, so "--bogus" is never seen and the
    // result is Play.
    EXPECT_EQ(parseCommandLine(3, cut).action, CommandAction::Play);
}

TEST(CommandLine, AnswersPrintOnTheirStreamAndEndWithTheirCode) {
    const std::string usage = host::usageText();
    // rfind at position 0 tests for a prefix. ASSERT stops the test here so the later comparisons
    // never run on a wrong usage text.
    ASSERT_EQ(usage.rfind("Usage: murkholt ", 0), 0u);
    for (const char* option : {"--fullscreen", "--windowed", "--help", "--version"})
        EXPECT_NE(usage.find(option), std::string::npos) << option << " is missing from the usage";

    Answer help = answer(parse({"--help"}));
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out, usage);
    EXPECT_EQ(help.err, "");

    Answer version = answer(parse({"--version"}));
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, std::string("Murkholt ") + kGameVersion + "\n");
    EXPECT_EQ(version.err, "");

    Answer bad = answer(parse({"--bogus"}));
    EXPECT_EQ(bad.exitCode, host::kUsageErrorExit);
    // Checking the literal 2 as well means a change to kUsageErrorExit fails the test.
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_EQ(bad.out, "");
    // The message is prefixed with the program name and followed by the whole usage text, all on
    // err.
    EXPECT_EQ(bad.err, "murkholt: unknown option '--bogus'\n" + usage);

    Answer play = answer(parse({"--windowed"}));
    EXPECT_EQ(play.exitCode, -1);
    EXPECT_EQ(play.out + play.err, "");
}

TEST(CommandLine, TheManualPageDescribesEveryOptionOfTheUsage) {
    // If the page cannot be opened, ss stays empty and the ASSERT below fails.
    std::ifstream in(MURKHOLT_SOURCE_DIR "/tools/package/murkholt.6");
    std::stringstream ss;
    ss << in.rdbuf();
    // The words set in bold: the lines of the .B and .BR requests.
    std::vector<std::string> boldWords;
    for (std::string lineText; std::getline(ss, lineText);) {
        // The request name itself (".B" or ".BR") is also stored as a word; it matches no option.
        if (lineText.rfind(".B ", 0) != 0 && lineText.rfind(".BR ", 0) != 0)
            continue;
        std::istringstream words(lineText);
        for (std::string w; words >> w;)
            boldWords.push_back(w);
    }
    ASSERT_FALSE(boldWords.empty());
    const std::string usage = host::usageText();
    // Group 2 is an option: one or two hyphens, a lowercase letter, then letters and hyphens. It
    // must start the text or follow a space or comma, so hyphens inside words do not match. For
    // example, "-h, --help" yields "-h" and "--help".
    const std::regex option(R"((^|[ ,])(--?[a-z][a-z-]*))");
    int options = 0;
    for (auto it = std::sregex_iterator(usage.begin(), usage.end(), option); it != std::sregex_iterator();
         ++it) {
        std::string roff; // a hyphen in an option is written \- in the page
        for (char c : (*it)[2].str())
            roff += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_NE(std::find(boldWords.begin(), boldWords.end(), roff), boldWords.end())
            << (*it)[2] << " is not in the manual page";
        ++options;
    }
    // This guards against a regex that matches too little, which would pass trivially.
    EXPECT_GE(options, 5) << "--fullscreen, --windowed, -h, --help, --version";
}
