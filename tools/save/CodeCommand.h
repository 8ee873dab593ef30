// murkholt-save code: the progress code of a preferences folder, read, made and imported as the
// game does it.
#pragma once

// argv[0] is "code"; returns the exit code (0, 1 for a refused code or a failed write, 2 for usage).
int codeCommand(int argc, char** argv);
