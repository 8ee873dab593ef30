// The program's name and version: the window title, the preferences folder, --version, the
// package and its metadata all take them from here (the build reads the version line too).
#pragma once

constexpr const char* kGameName = "Murkholt";
constexpr const char* kGameVersion = "0.3rc2";
