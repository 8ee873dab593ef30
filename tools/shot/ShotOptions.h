// murkholt-shot's command line and input script, parsed without touching SDL so the
// parsing can be checked on its own.
#pragma once

#include <cstdlib>
#include <istream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/ModeOption.h"

namespace shot {

constexpr const char* kUsage =
    "usage: murkholt-shot [--size WxH] [--frames N] [--seed N] [--mode M] [--panel N] OUTPUT.png\n"
    "                     [SCRIPT]\n"
    "\n"
    "Runs the game on an offscreen renderer with a throw-away preferences folder,\n"
    "replays SCRIPT and writes the last frame to OUTPUT.png.\n"
    "\n"
    "  --size WxH    window size in pixels (default 540x960)\n"
    "  --frames N    frames to run after the script, the last one is saved (default 30)\n"
    "  --seed N      start a new game from seed N, so a script meets the same board\n"
    "  --mode M      with --seed, the game's mode: classic (the default), rudazad-ireroz or 0,\n"
    "                rizered-eded or 1\n"
    "  --panel N     the stored panel layout: 0 none, 1 top, 2 bottom, 3 horizontal\n"
    "  -h, --help    show this text\n"
    "\n"
    "Script lines (logical coordinates: x in viewport widths, y in viewport widths\n"
    "from the top of the viewport):\n"
    "  press X Y     button down\n"
    "  move X Y      move with the button held\n"
    "  release       button up\n"
    "  hover X Y     move with no button\n"
    "  back          the Escape key\n"
    "  offer KIND    a full bar's offer screen opens: levelup, shop or upgrade\n"
    "  wait N        run N frames\n"
    "A '#' starts a comment.\n";

struct Options {
    int width = 540, height = 960;
    int frames = 30; // frames run after the script; the last one is saved
    std::string output;
    std::string script;  // empty: no script
    bool seeded = false; // --seed given: the game restarts from seed
    unsigned seed = 0;
    int panel = -1;                  // --panel: the panel layout stored before start-up, -1 none stored
    int mode = modeoption::kClassic; // --mode: Classic, else the GameMode
};

enum class Parsed { Run, Help, Error };

// A whole decimal number in [lo, hi]; no sign, no trailing text.
inline bool readCount(const std::string& s, int lo, int hi, int& out) {
    if (s.empty() || s.size() > 9 || s.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const int v = std::atoi(s.c_str());
    if (v < lo || v > hi)
        return false;
    out = v;
    return true;
}

// Reads the command line. Anything that starts with '-' and is not a known option is
// an error, so a mistyped option never becomes an output file name.
inline Parsed parseArgs(int argc, const char* const* argv, Options& out, std::string& error) {
    std::vector<std::string> names;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "-h" || a == "--help")
            return Parsed::Help;
        if (a == "--size" || a == "--frames" || a == "--seed" || a == "--panel" || a == "--mode") {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return Parsed::Error;
            }
            const std::string v = argv[++i];
            if (a == "--size") {
                const size_t x = v.find('x');
                if (x == std::string::npos || !readCount(v.substr(0, x), 1, 8192, out.width) ||
                    !readCount(v.substr(x + 1), 1, 8192, out.height)) {
                    error = "bad --size \"" + v + "\" (want WxH, 1..8192 each)";
                    return Parsed::Error;
                }
            } else if (a == "--seed") {
                int seed = 0;
                if (!readCount(v, 0, 999999999, seed)) {
                    error = "bad --seed \"" + v + "\" (want 0..999999999)";
                    return Parsed::Error;
                }
                out.seeded = true;
                out.seed = static_cast<unsigned>(seed);
            } else if (a == "--mode") {
                if (!modeoption::parse(v.c_str(), out.mode)) {
                    error = "bad --mode \"" + v + "\" (want " + modeoption::kHelp + ")";
                    return Parsed::Error;
                }
            } else if (a == "--panel") {
                if (!readCount(v, 0, 3, out.panel)) {
                    error = "bad --panel \"" + v + "\" (want 0..3)";
                    return Parsed::Error;
                }
            } else if (!readCount(v, 1, 100000, out.frames)) {
                error = "bad --frames \"" + v + "\" (want 1..100000)";
                return Parsed::Error;
            }
            continue;
        }
        if (!a.empty() && a[0] == '-') {
            error = "unknown option " + a;
            return Parsed::Error;
        }
        names.push_back(a);
    }
    if (names.empty()) {
        error = "no output file given";
        return Parsed::Error;
    }
    if (names.size() > 2) {
        error = "too many arguments";
        return Parsed::Error;
    }
    out.output = names[0];
    out.script = names.size() == 2 ? names[1] : std::string();
    return Parsed::Run;
}

struct Step {
    enum Op { Press, Move, Release, Hover, Back, Wait, Offer } op = Wait;
    float x = 0, y = 0;
    int frames = 0; // for Wait
    int offer = 0;  // for Offer: 0 level-up, 1 shop, 2 item upgrade
};

// Reads a script; the first bad line stops the reading with its line number in error.
inline bool parseScript(std::istream& in, std::vector<Step>& steps, std::string& error) {
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::istringstream ls(line);
        std::string word;
        if (!(ls >> word) || word[0] == '#')
            continue;
        Step s;
        bool ok = true;
        if (word == "press" || word == "move" || word == "hover") {
            s.op = word == "press" ? Step::Press : word == "move" ? Step::Move : Step::Hover;
            ok = static_cast<bool>(ls >> s.x >> s.y);
        } else if (word == "wait") {
            std::string n;
            ok = static_cast<bool>(ls >> n) && readCount(n, 0, 100000, s.frames);
        } else if (word == "release") {
            s.op = Step::Release;
        } else if (word == "back") {
            s.op = Step::Back;
        } else if (word == "offer") {
            s.op = Step::Offer;
            std::string kind;
            ok = static_cast<bool>(ls >> kind);
            s.offer = kind == "levelup" ? 0 : kind == "shop" ? 1 : kind == "upgrade" ? 2 : -1;
            ok = ok && s.offer >= 0;
        } else {
            ok = false;
        }
        std::string rest;
        if (ok && ls >> rest && rest[0] != '#')
            ok = false;
        if (!ok) {
            error = std::to_string(number) + ": cannot read \"" + line + "\"";
            return false;
        }
        steps.push_back(s);
    }
    return true;
}

} // namespace shot
