// The program's command line: the options it takes, what a run should do, and the answers that
// end a run before any window opens (the usage, the version, a usage error).
#pragma once

#include <cstdio>
#include <string>

#include "app/AppConfig.h"

namespace host {

enum class CommandAction {
    Play,    // open the window and play
    Help,    // print the usage on standard output and end with 0
    Version, // print the name and version on standard output and end with 0
    Error,   // print the error and the usage on standard error and end with kUsageErrorExit
};

struct CommandLine {
    CommandAction action = CommandAction::Play;
    StartWindow startWindow = StartWindow::Stored;
    std::string error; // for Error: what was wrong, naming the argument
};

constexpr int kUsageErrorExit = 2;

// Reads the arguments after the program name, left to right. --help (-h) and --version answer at
// once, whatever follows them; --fullscreen and --windowed choose this run's window mode, the
// last one given counting. Anything else is an error.
CommandLine parseCommandLine(int argc, const char* const* argv);

// The usage text, ending in a line feed.
const char* usageText();

// Prints the answer of a Help, Version or Error command line and returns the exit code; a Play
// command line prints nothing and returns -1.
int answerCommandLine(const CommandLine& line, std::FILE* out, std::FILE* err);

} // namespace host
