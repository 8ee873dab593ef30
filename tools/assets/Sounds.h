// Synthesises the game's sound effects from recipes and writes them as Ogg Vorbis.
#pragma once

#include <string>

// Writes assetDir + "/sounds/<name><n>.ogg" for every sound id and each of its
// variants (n from 1). Output is byte-for-byte reproducible. Prints the reason
// to standard error and returns false on any failure.
bool writeSounds(const std::string& assetDir);
