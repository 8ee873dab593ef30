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
    "usage: murkholt-shot [--size WxH] [--frames N] [--seed N] [--mode M] [--panel N]\n"
    "                     [--prefs DIR] OUTPUT.png [SCRIPT]\n"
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
    "  --prefs DIR   start from the preferences folder DIR (made when missing) and leave\n"
    "                what the program writes there, instead of a throw-away folder\n"
    "  -h, --help    show this text\n"
    "\n"
    "Script lines (logical coordinates: x in viewport widths, y in viewport widths\n"
    "from the top of the viewport):\n"
    "  press X Y     button down\n"
    "  move X Y      move with the button held\n"
    "  release       button up\n"
    "  hover X Y     move with no button\n"
    "  back          the Escape key (as key escape)\n"
    "  key NAME      a key: escape, enter, backspace, f11, ctrl+s or ctrl+a\n"
    "  type TEXT     the text typed, the rest of the line after one blank ('#' included)\n"
    "  wheel V       the mouse wheel turned V steps, positive towards the end of a list\n"
    "  offer KIND    a full bar's offer screen opens: levelup, shop or upgrade\n"
    "  achievement N [AMOUNT]  the rules report achievement N (1..77) with AMOUNT (0..100;\n"
    "                by default its own amount), applied at the frame's end as in play\n"
    "  open SCREEN   a screen the title screen opens: achievements\n"
    "  wait N        run N frames\n"
    "Keys, text and the wheel reach the game through the host, as the real ones do, and\n"
    "land in the next frame's input record. A '#' starts a comment.\n";

struct Options {
    int width = 540, height = 960;
    int frames = 30; // frames run after the script; the last one is saved
    std::string output;
    std::string script;  // empty: no script
    bool seeded = false; // --seed given: the game restarts from seed
    unsigned seed = 0;
    int panel = -1;                  // --panel: the panel layout stored before start-up, -1 none stored
    int mode = modeoption::kClassic; // --mode: Classic, else the GameMode
    std::string prefs;               // --prefs: the preferences folder kept after the run; empty: a throw-away one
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
        if (a == "--size" || a == "--frames" || a == "--seed" || a == "--panel" || a == "--mode" ||
            a == "--prefs") {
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
            } else if (a == "--prefs") {
                if (v.empty()) {
                    error = "--prefs needs a folder";
                    return Parsed::Error;
                }
                out.prefs = v;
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

// The keys a script can press.
enum class Key { Escape, Enter, Backspace, F11, CtrlS, CtrlA };

struct Step {
    enum Op { Press, Move, Release, Hover, Wait, Offer, KeyDown, Type, Wheel, Achievement, Open } op = Wait;
    float x = 0, y = 0;
    int frames = 0;         // for Wait
    int offer = 0;          // for Offer: 0 level-up, 1 shop, 2 item upgrade
    Key key = Key::Escape;  // for KeyDown
    std::string text;       // for Type
    float wheel = 0.0f;     // for Wheel
    int achievement = 0;    // for Achievement: its number
    float amount = -1.0f;   // for Achievement: the amount, or -1 for the achievement's own
    std::string screen;     // for Open: the screen's name
};

// A key's name in a script; false for a name it does not know.
inline bool keyNamed(const std::string& name, Key& key) {
    const struct {
        const char* name;
        Key key;
    } names[] = {{"escape", Key::Escape}, {"enter", Key::Enter}, {"backspace", Key::Backspace},
                 {"f11", Key::F11},       {"ctrl+s", Key::CtrlS}, {"ctrl+a", Key::CtrlA}};
    for (const auto& n : names)
        if (name == n.name) {
            key = n.key;
            return true;
        }
    return false;
}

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
            s.op = Step::KeyDown;
            s.key = Key::Escape;
        } else if (word == "key") {
            s.op = Step::KeyDown;
            std::string name;
            ok = static_cast<bool>(ls >> name) && keyNamed(name, s.key);
        } else if (word == "type") {
            // The rest of the line after one blank, trailing blanks cut; a '#' is text here.
            s.op = Step::Type;
            const size_t at = line.find("type") + 4;
            s.text = at < line.size() ? line.substr(at + 1) : std::string();
            const size_t end = s.text.find_last_not_of(" \t\r");
            s.text = end == std::string::npos ? std::string() : s.text.substr(0, end + 1);
            ok = !s.text.empty() && (line[at] == ' ' || line[at] == '\t');
            if (ok) {
                steps.push_back(s);
                continue;
            }
        } else if (word == "wheel") {
            s.op = Step::Wheel;
            ok = static_cast<bool>(ls >> s.wheel);
        } else if (word == "achievement") {
            s.op = Step::Achievement;
            std::string n;
            ok = static_cast<bool>(ls >> n) && readCount(n, 1, 77, s.achievement);
            std::string amount;
            if (ok && ls >> amount && amount[0] != '#') {
                char* end = nullptr;
                s.amount = std::strtof(amount.c_str(), &end);
                ok = end && *end == '\0' && s.amount >= 0.0f && s.amount <= 100.0f;
            }
        } else if (word == "open") {
            s.op = Step::Open;
            ok = static_cast<bool>(ls >> s.screen) && s.screen == "achievements";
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
