// The command line: a pure reading of the arguments, and the answers printed without a window.
#include "host/CommandLine.h"

#include <cstring>

#include "app/Version.h"

namespace host {

namespace {

// The usage text serves both Help, on standard output, and Error, on standard error after the
// message; it ends in a line feed, so nothing more is needed after it.
constexpr const char* kUsage = "Usage: murkholt [OPTION]...\n"
                               "Murkholt, a turn-based dungeon puzzle game.\n"
                               "\n"
                               "  --fullscreen   start in fullscreen for this run only\n"
                               "  --windowed     start in a window for this run only\n"
                               "  -h, --help     print this help and exit\n"
                               "      --version  print the version and exit\n"
                               "\n"
                               "Without --fullscreen or --windowed the game starts as it was left: F11 or\n"
                               "Alt+Return in the game toggles fullscreen, and that choice is kept.\n";

// Only an exact match counts: "--full" or "--fullscreen=1" is not an option and ends as an error.
bool is(const char* arg, const char* option) {
    return std::strcmp(arg, option) == 0;
}

} // namespace

CommandLine parseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    // The loop also stops at a null entry, even when argc counts further.
    for (int i = 1; i < argc && argv[i] != nullptr; ++i) {
        const char* arg = argv[i];
        // Answering at once means "--windowed --help" gives Help, but "--bogus --help" gives
        // Error, since the bad argument is met first.
        if (is(arg, "--help") || is(arg, "-h")) {
            line.action = CommandAction::Help;
            return line;
        }
        if (is(arg, "--version")) {
            line.action = CommandAction::Version;
            return line;
        }
        if (is(arg, "--fullscreen")) {
            line.startWindow = StartWindow::Fullscreen;
        } else if (is(arg, "--windowed")) {
            line.startWindow = StartWindow::Windowed;
        } else {
            line.action = CommandAction::Error;
            // A lone "-" or an empty argument has arg[1] or arg[0] equal to '\0', so it is
            // reported as an unexpected argument: "-x" gives unknown option '-x', "-" gives
            // unexpected argument '-'.
            line.error = arg[0] == '-' && arg[1] != '\0' ? std::string("unknown option '") + arg + "'"
                                                         : std::string("unexpected argument '") + arg + "'";
            return line;
        }
    }
    return line;
}

const char* usageText() {
    return kUsage;
}

int answerCommandLine(const CommandLine& line, std::FILE* out, std::FILE* err) {
    switch (line.action) {
    case CommandAction::Play:
        // -1 is no exit code; it tells the caller to go on and play.
        return -1;
    case CommandAction::Help:
        std::fputs(kUsage, out);
        return 0;
    case CommandAction::Version:
        std::fprintf(out, "%s %s\n", kGameName, kGameVersion);
        return 0;
    case CommandAction::Error:
        std::fprintf(err, "murkholt: %s\n%s", line.error.c_str(), kUsage);
        return kUsageErrorExit;
    }
    return -1;
}

} // namespace host
