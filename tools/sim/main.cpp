// murkholt-sim: plays whole games headlessly with a bot that traces paths through the game's touch entry
// points, checks the rules' invariants after every turn and prints what happened.
#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/FileIO.h"
#include "app/SaveFiles.h"
#include "app/Settings.h"
#include "app/SettingsTable.h"
#include "game/SpecialData.h"
#include "gfx/BitmapFont.h"
#include "headless/Headless.h"
#include "headless/SaveCheck.h"
#include "progression/ClassFile.h"
#include "meta/AchievementTable.h"
#include "progression/SkillData.h"
#include "tools/ModeOption.h"
#include "ui/StoryData.h"
#include "ui/StoryLayout.h"

namespace {

// The parsed command line; each field's default is what a run without that option uses: seed 1,
// one game, classic mode, normal difficulty and 300 turns. parseOptions fills it, and main and
// applyClassOptions read it for every game.
struct Options {
    uint32_t seed = 1;
    int games = 1;
    int mode = modeoption::kClassic; // else the GameMode
    int difficulty = DifficultyNormal;
    int maxTurns = 300;
    bool turnHashes = false;
    bool checkSaves = false;
    // main gives the game favouredPercent only when this is non-zero and gives it 0 otherwise, so
    // --favour-percent alone changes nothing in the plain game.
    int favouredSpecial = 0; // 0: none
    int favouredPercent = 25;
    // Only the first skillCount entries are meaningful; parseSkillList resets the count before it
    // reads.
    int skills[kHeldSkillSlots] = {}; // --skills: the held skills of every game
    int skillCount = 0;
    bool allSkills = false;         // --skills all: four-skill sets rotating over the games
    bool stories = false;           // --stories: list the intro stories and exit
    const char* assetDir = nullptr; // --assets; default: "assets" beside the program
    // applyClassOptions checks allClasses first, so once "--class all" is given, a number given
    // with --class is not used.
    int playClass = -1;             // --class N: the class asked for every game; -1 the stored one
    bool allClasses = false;        // --class all: game i asks for class i mod 10
    int race = -1;                  // --race N: the race every game is played with (a test override)
    int grind = -1;                 // --grind: the trophy rate; -1 the stored one
    // --perks and --flaws: the perk and flaw slots every game is played with (a test override);
    // kEmptySlot leaves a slot as the class has it.
    int perks[kClassSlots] = {kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot};
    // parseSlotList fills slots from 0 and needs at least one number, so slot 0 not being
    // kEmptySlot tells whether a list was given.
    int flaws[kClassSlots] = {kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot};
    // A later list clears the flag and a later `all` sets it again, so the last --perks or --flaws
    // option decides.
    bool allPerks = false, allFlaws = false; // `all`: four numbers rotating over the games
    const char* prefs = nullptr;             // --prefs DIR: start from this preferences folder
};

// The four perk or flaw numbers of game i under `all`: consecutive numbers moving on by four each
// game, so every five games hold each number 0..9.
void rotatingSlots(int game, int out[kClassSlots]) {
    // With four slots and ten numbers, game 2 gets 8, 9, 0, 1 and game 3 gets 2, 3, 4, 5.
    for (int j = 0; j < kClassSlots; ++j)
        out[j] = (game * kClassSlots + j) % kPerkCount;
}

// "3,7": one to four distinct numbers 0..9; false for anything else.
bool parseSlotList(const char* text, int out[kClassSlots]) {
    // The numbers go into a local array first and are copied into out only on success, so a
    // rejected list leaves the earlier slots as they were.
    int n = 0;
    int read[kClassSlots];
    const char* p = text;
    while (*p) {
        char* end = nullptr;
        const long v = std::strtol(p, &end, 10);
        // Rejects text that holds no digits, numbers out of range, and a fifth number, which is
        // refused before it is stored. strtol also lets leading spaces and a plus sign through.
        if (end == p || v < 0 || v >= kPerkCount || n == kClassSlots)
            return false;
        // A repeated number, as in "3,3", fails the whole list.
        for (int i = 0; i < n; ++i)
            if (read[i] == v)
                return false;
        read[n++] = static_cast<int>(v);
        // Only a comma followed by more text, or the end of the text, may follow a number. "3,"
        // and "3;7" both fail.
        if (*end == ',' && end[1] != '\0')
            p = end + 1;
        else if (*end == '\0')
            p = end;
        else
            return false;
    }
    // An empty text never enters the loop and ends here as a failure.
    if (n == 0)
        return false;
    // Slots past the numbers read become kEmptySlot. "3,7" gives {3, 7, empty, empty}, so
    // applyClassOptions leaves the last two slots as the class has them.
    for (int j = 0; j < kClassSlots; ++j)
        out[j] = j < n ? read[j] : kEmptySlot;
    return true;
}

// The skill set of game i under --skills all: four consecutive skill numbers, moving on by four each
// game, so every 21 games hold every skill 0..41.
void rotatingSkills(int game, int out[kHeldSkillSlots]) {
    // With four slots and 42 skills, game 1 holds 4..7 and game 10 holds 40, 41, 0, 1.
    for (int j = 0; j < kHeldSkillSlots; ++j)
        out[j] = (game * kHeldSkillSlots + j) % kSkillCount;
}

// "3,17,22,40": one to four distinct skill numbers 0..41; false for anything else.
bool parseSkillList(const char* text, Options& o) {
    // Writes straight into o. A failure makes parseOptions reject the whole command line, so a
    // half-read list is never played.
    o.skillCount = 0;
    const char* p = text;
    while (*p) {
        char* end = nullptr;
        const long v = std::strtol(p, &end, 10);
        // The same checks as parseSlotList, against the skill range and the held-slot count.
        if (end == p || v < 0 || v >= kSkillCount || o.skillCount == kHeldSkillSlots)
            return false;
        for (int i = 0; i < o.skillCount; ++i)
            if (o.skills[i] == v)
                return false;
        o.skills[o.skillCount++] = static_cast<int>(v);
        if (*end == ',' && end[1] != '\0')
            p = end + 1;
        else if (*end == '\0')
            p = end;
        else
            return false;
    }
    // An empty text leaves the count at 0 and fails here.
    return o.skillCount > 0;
}

// A name as one word for the coverage lines: lower case, spaces as '-'.
void printWord(const char* name) {
    // Only ASCII A-Z is lowered and other bytes pass through unchanged. "Big Game Hunter" prints
    // as "big-game-hunter".
    for (const char* c = name; *c; ++c)
        std::putchar(*c == ' ' ? '-' : (*c >= 'A' && *c <= 'Z' ? *c - 'A' + 'a' : *c));
}

// Printed to stdout for -h or --help, and to stderr before exit code 2 when the options do not
// parse. modeoption::kHelp fills the one %s.
void usage(std::FILE* out) {
    std::fprintf(
        out,
        "usage: murkholt-sim --seed S --games N [--mode M] [--difficulty 0..3] "
        "[--max-turns T] [--turn-hashes] [--favour-special K] [--favour-percent P] [--check-saves]\n"
        "                    [--skills N,N,.. | --skills all] [--class N|all] [--race N] [--grind 0..2]\n"
        "                    [--perks N,N,..|all] [--flaws N,N,..|all] [--prefs DIR]\n"
        "       murkholt-sim --stories [--assets DIR]\n"
        "       murkholt-sim -h | --help   (this text)\n"
        "  --mode M            %s\n"
        "  --favour-special K  a new special monster becomes kind K (1..32) with P percent chance\n"
        "                      (default 25), for coverage of kinds the bot rarely kills; the draw\n"
        "                      uses the board stream, so the games differ from plain runs\n"
        "  --check-saves       a second copy of each game is saved and restarted from its files at\n"
        "                      every end of turn; fails naming seed and turn when the copies differ\n"
        "  --skills N,N,..     every game starts holding these one to four skills (0..41), ready\n"
        "  --skills all        game i holds skills 4i..4i+3 (mod 42), so 21 games hold every skill\n"
        "  --class N|all       every game asks for class N (0..9), or game i for class i mod 10; a\n"
        "                      locked class plays as the Adventurer, as the game does. The classes and\n"
        "                      the trophy countdown carry over from game to game\n"
        "  --race N            test override: every game is played with race N (0..9)\n"
        "  --perks N,N,..|all  test override: the current class's perk slots 0.. hold these (0..9);\n"
        "  --flaws N,N,..|all  `all` fills the four slots with 4i..4i+3 (mod 10) in game i, so five\n"
        "                      games hold every perk and flaw. A perk stays only beside a flaw in its\n"
        "                      slot (the class data is normalised whenever it is written); the class's\n"
        "                      own setup comes back after each game\n"
        "  --grind 0..2        the trophy rate (\"grind\" setting)\n"
        "  --prefs DIR         start from the settings and the class data of a preferences folder and\n"
        "                      write them back at the end as the game would (\"cla\", settings.ini)\n"
        "The class lines count the games played with each class and race, the classes unlocked and\n"
        "levelled by trophies, and how often each perk, flaw and racial bonus acted (a start value\n"
        "set, a tile made, a roll changed, an effect carried out; Human has no bonus).\n"
        "The bot uses a trophy (a release on it alone) whenever one lies on the board.\n"
        "  --stories           prints every intro story as the intro screen lays it out with the main\n"
        "                      font (DIR/fonts/font.fnt; DIR is the assets folder beside the program\n"
        "                      unless --assets names one): 'story <n> chars=<c> lines=<l>\n"
        "                      last-baseline=<y>', then its lines, then a closing 'stories' line; exits\n"
        "                      with 1 when a story breaks its length limits or does not fit above Begin\n"
        "The bot casts every held skill that can be cast before each path by tapping its button on\n"
        "the status strip. Offers are taken at once by a fixed preference: a new skill, then\n"
        "+ Health, + Vitality, + Damage, + Strength, then a skill upgrade, then + Defence,\n"
        "+ Dexterity, + Luck, + Charisma; in the shop the scroll, else the item gaining the most\n"
        "stat points; as an item upgrade Weapon Damage, Armour, Health, Base Damage, Regenerate,\n"
        "Life Leech, Repair, then the others.\n"
        "In Rudazad Ireroz, won by lasting to turn 100, the bot plays for survival: it\n"
        "never casts Big Game Hunter, Masochism or Golden Touch; Heal, Boost Health and Berserk wait\n"
        "until health is below two thirds, Repair and Boost Armour until armour is missing, Skill\n"
        "Elixir until health is full; Freeze, Counterattack, Teleport and Wish wait until this\n"
        "turn's attack past the armour is a third of the health, Last Stand until it would kill;\n"
        "Shatter, Disarm and Explosive Armour until then or until the enemies' attack on the board\n"
        "is 8; other skills are cast when ready. Level-up: a new skill, + Health, + Damage, + Luck,\n"
        "+ Defence, + Vitality, + Strength, a skill upgrade, + Dexterity, + Charisma; shop: the item\n"
        "gaining the most weighted points (blunting, regeneration, weapon damage, armour first;\n"
        "experience, gold and upgrade boosts count nothing), the scroll only when no item gains and\n"
        "never one of the three skills above; item upgrade: Armour, Health, Regenerate, Blunting,\n"
        "Weapon Damage, Base Damage, Repair, Spikes, Life Leech, then the others. Its paths avoid\n"
        "one after which this turn's attack would kill and weigh coins and shields more.\n"
        "The games of a run share one achievement state, as one player's games do; after the run\n"
        "an 'achievement' line per achievement gives its progress, whether it unlocked and how\n"
        "many events the games raised for it, and an 'achievements' line sums them up. The\n"
        "'banner' line counts the notification banners shown, those that replaced one still\n"
        "shown, those still waiting at the end and those dropped.\n",
        modeoption::kHelp);
}

// Parses a whole decimal number in [lo, hi]; false for anything else.
bool parseNumber(const char* text, long long lo, long long hi, long long& out) {
    // A null or empty text is rejected here, because strtoll would otherwise read it as 0.
    if (!text || !*text)
        return false;
    char* end = nullptr;
    long long v = std::strtoll(text, &end, 10);
    // Trailing characters, as in "12x", fail. An overflowing value is clamped by strtoll to the
    // extreme of long long and then fails the range for every bound used here. out is untouched on
    // failure.
    if (*end != '\0' || v < lo || v > hi)
        return false;
    out = v;
    return true;
}

// Three flags take no value and every other option takes the next argument. An unknown option, a
// missing value or a value that does not parse makes the whole line fail. A repeated option
// overwrites the earlier one.
bool parseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
        long long n = 0;
        if (!std::strcmp(a, "--turn-hashes")) {
            o.turnHashes = true;
            continue;
        }
        if (!std::strcmp(a, "--check-saves")) {
            o.checkSaves = true;
            continue;
        }
        if (!std::strcmp(a, "--stories")) {
            o.stories = true;
            continue;
        }
        // A value-taking option given as the last argument fails here.
        if (!v)
            return false;
        ++i;
        // "all" is tested before the number, so it never reaches parseNumber.
        if (!std::strcmp(a, "--class") && !std::strcmp(v, "all"))
            o.allClasses = true;
        else if (!std::strcmp(a, "--class") && parseNumber(v, 0, kClassCount - 1, n))
            o.playClass = static_cast<int>(n);
        else if (!std::strcmp(a, "--race") && parseNumber(v, 0, kRaceCount - 1, n))
            o.race = static_cast<int>(n);
        else if (!std::strcmp(a, "--grind") && parseNumber(v, 0, 2, n))
            o.grind = static_cast<int>(n);
        else if (!std::strcmp(a, "--perks") && !std::strcmp(v, "all"))
            o.allPerks = true;
        else if (!std::strcmp(a, "--perks") && parseSlotList(v, o.perks))
            o.allPerks = false;
        else if (!std::strcmp(a, "--flaws") && !std::strcmp(v, "all"))
            o.allFlaws = true;
        else if (!std::strcmp(a, "--flaws") && parseSlotList(v, o.flaws))
            o.allFlaws = false;
        else if (!std::strcmp(a, "--prefs") && *v)
            o.prefs = v;
        else if (!std::strcmp(a, "--seed") && parseNumber(v, 0, 0xffffffffll, n))
            o.seed = static_cast<uint32_t>(n);
        else if (!std::strcmp(a, "--games") && parseNumber(v, 1, 1000000, n))
            o.games = static_cast<int>(n);
        else if (!std::strcmp(a, "--mode") && modeoption::parse(v, o.mode))
            continue;
        else if (!std::strcmp(a, "--difficulty") && parseNumber(v, 0, 3, n))
            o.difficulty = static_cast<int>(n);
        else if (!std::strcmp(a, "--favour-special") && parseNumber(v, 1, 32, n))
            o.favouredSpecial = static_cast<int>(n);
        else if (!std::strcmp(a, "--favour-percent") && parseNumber(v, 0, 100, n))
            o.favouredPercent = static_cast<int>(n);
        else if (!std::strcmp(a, "--skills") && !std::strcmp(v, "all"))
            o.allSkills = true;
        else if (!std::strcmp(a, "--skills") && parseSkillList(v, o))
            o.allSkills = false;
        else if (!std::strcmp(a, "--max-turns") && parseNumber(v, 1, 100000000, n))
            o.maxTurns = static_cast<int>(n);
        else if (!std::strcmp(a, "--assets") && *v)
            o.assetDir = v;
        else
            return false;
    }
    // The overrides change one copy's class record for its game; a save check's restarted copy
    // reads the class data as stored.
    const bool overrides =
        o.race >= 0 || o.allPerks || o.allFlaws || o.perks[0] != kEmptySlot || o.flaws[0] != kEmptySlot;
    // Overrides together with --check-saves are refused, so main prints the usage and exits with
    // 2.
    return !(overrides && o.checkSaves);
}

// The class options of one game: the class asked for, the test overrides, and what to restore.
struct ClassSetup {
    // The class actually played once playableClass has been applied. restoreClassOptions restores
    // this record.
    int classNumber = kClassAdventurer;
    ClassRecord saved; // the record as the class had it before the overrides
    bool overridden = false;
};

// Makes the game ask for its class (a locked one plays as the Adventurer) and applies the test
// overrides to that class's record.
ClassSetup applyClassOptions(const Options& o, int game, Shell& g) {
    ClassSetup cs;
    if (o.allClasses || o.playClass >= 0) {
        // Under "--class all", game 12 asks for class 2.
        const int asked = o.allClasses ? game % kClassCount : o.playClass;
        g.settings.currentClass = playableClass(g.classes, asked);
        g.settings.currentClassChanged = true;
    }
    if (o.grind >= 0) {
        g.settings.grind = o.grind;
        g.settings.grindChanged = true;
    }
    // Worked out even without --class, so the overrides reach the class the stored settings
    // choose.
    cs.classNumber = playableClass(g.classes, g.settings.currentClass);
    ClassRecord& r = g.classes[cs.classNumber];
    // The copy is taken before any slot or race changes; it is the only record of the class's own
    // setup.
    cs.saved = r;
    int perks[kClassSlots], flaws[kClassSlots];
    std::copy(o.perks, o.perks + kClassSlots, perks);
    std::copy(o.flaws, o.flaws + kClassSlots, flaws);
    // Under `all` the rotation replaces the whole copied list, so a list given in the same option
    // is ignored.
    if (o.allPerks)
        rotatingSlots(game, perks);
    if (o.allFlaws)
        rotatingSlots(game, flaws);
    // Only slots that hold a number are written. "--perks 3" changes slot 0 and keeps the class's
    // other perks.
    for (int j = 0; j < kClassSlots; ++j) {
        if (perks[j] != kEmptySlot) {
            r.perks[j] = perks[j];
            cs.overridden = true;
        }
        if (flaws[j] != kEmptySlot) {
            r.flaws[j] = flaws[j];
            cs.overridden = true;
        }
    }
    if (o.race >= 0) {
        r.race = o.race;
        cs.overridden = true;
    }
    return cs;
}

// The class's own setup comes back; what the game changed in its progress stays.
void restoreClassOptions(const ClassSetup& cs, Shell& g) {
    // Under --check-saves no override is allowed, so overridden is false there and nothing is
    // restored.
    if (!cs.overridden)
        return;
    ClassRecord& r = g.classes[cs.classNumber];
    // Only race, perks and flaws are put back. Unlocks, levels and the other fields of the record
    // keep what the game made of them.
    r.race = cs.saved.race;
    std::copy(cs.saved.perks, cs.saved.perks + kClassSlots, r.perks);
    std::copy(cs.saved.flaws, cs.saved.flaws + kClassSlots, r.flaws);
}

// A game loaded from a preferences folder as App loads it: the stored settings and the class data.
bool loadPrefs(const char* dir, Settings& store, Shell& loaded) {
    // Always returns true. A missing class file just leaves classBuffer unread.
    readSettings(store, loaded.settings, false);
    if (savefiles::loadBytes(dir, kClassFile, loaded.classBuffer, kClassFileReadLimit)) {
        // A scratch set of fresh records used only to test that the file parses; loaded.classes is
        // not filled here.
        static ClassRecord check[kClassCount];
        for (int c = 0; c < kClassCount; ++c)
            check[c].initNew(c);
        // Rewound before the test read and again after it, so whatever reads the buffer next
        // starts at its first byte.
        loaded.classBuffer.rewind();
        if (!readClassFile(loaded.classBuffer, check)) {
            std::fprintf(stderr, kDamagedClassesMessage, kClassFile);
            // A damaged file is reported and dropped, so what follows starts from no class data
            // rather than from a broken file.
            loaded.classBuffer.reset();
        }
        loaded.classBuffer.rewind();
    }
    return true;
}

// Writes the class data and the changed settings back as App does at the end of a frame.
bool writePrefs(const char* dir, Settings& store, Shell& g) {
    // The records are serialised into classBuffer first, and that buffer is what reaches the file.
    writeClassBuffer(g.classes, g.classBuffer);
    bool ok = fileio::writePrefFile(dir, kClassFile, g.classBuffer.data(),
                                    static_cast<size_t>(g.classBuffer.length()));
    g.classBuffer.written = false;
    // Both storage groups are copied into the settings file, so everything changed during the run
    // is written by the one save below.
    storeChangedSettings(store, g.settings, SettingStore::EveryFrame);
    storeChangedSettings(store, g.settings, SettingStore::WithGameFiles);
    // store.save() comes first so the settings are saved even when the class file failed. ok stays
    // false if either write failed.
    ok = store.save() && ok;
    return ok;
}

// The "assets" folder beside this program, where the build writes the generated fonts.
std::string assetsBesideProgram(const char* argv0) {
    // /proc/self/exe gives the real program path on Linux.
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Elsewhere the path falls back to argv[0] made absolute against the current folder:
    // "./build/murkholt-sim" run from /src gives /src/build/assets.
    if (ec)
        exe = std::filesystem::absolute(argv0, ec);
    return (exe.parent_path() / "assets").string();
}

// --stories: every intro story laid out with the main font, as the intro screen shows it. Returns the
// exit code: 1 when the font can not be read (no layout could be trusted) or a story breaks a limit.
int printStories(const Options& o, const char* argv0) {
    // Only the main font setup, kFontSetups[0], is loaded, from DIR/fonts.
    const std::string dir = o.assetDir ? std::string(o.assetDir) : assetsBesideProgram(argv0);
    const std::string path = dir + "/fonts/" + kFontSetups[0].fileName;
    static BitmapFont font;
    if (!font.load(path.c_str(), kFontSetups[0]) || font.lineHeight <= 0) {
        std::fprintf(stderr, "murkholt-sim: can not read the main font %s\n", path.c_str());
        return 1;
    }
    static StoryLayout layout;
    int fitting = 0;
    // Each minimum starts one above its largest allowed value, so the first story sets all four.
    // With no stories they would print as these starting values.
    int minChars = kStoryMaxChars + 1, maxChars = 0, minLines = TextLines::kMaxLines + 1, maxLines = 0;
    float maxBaseline = 0.0f;
    for (int n = 0; n < kStoryCount; ++n) {
        const char* text = storyText(n);
        const int chars = static_cast<int>(std::strlen(text));
        // The same layout object is reused for every story.
        layoutStory(font, text, layout);
        const int lines = layout.lines.count;
        std::printf("story %d chars=%d lines=%d last-baseline=%.4f\n", n, chars, lines, layout.lastBaseline);
        for (int k = 0; k < lines; ++k)
            std::printf("    %s\n", layout.lines.line(k));
        // A story fits only if its layout fits and its length lies within [kStoryMinChars,
        // kStoryMaxChars]. Every story is printed either way, so one failure does not hide the
        // others.
        if (layout.fits() && chars >= kStoryMinChars && chars <= kStoryMaxChars)
            ++fitting;
        else
            std::fprintf(stderr, "murkholt-sim: story %d does not fit\n", n);
        minChars = chars < minChars ? chars : minChars;
        maxChars = chars > maxChars ? chars : maxChars;
        minLines = lines < minLines ? lines : minLines;
        maxLines = lines > maxLines ? lines : maxLines;
        maxBaseline = layout.lastBaseline > maxBaseline ? layout.lastBaseline : maxBaseline;
    }
    std::printf("stories count=%d fitting=%d chars=%d..%d lines=%d..%d last-baseline-max=%.4f limit=%.2f\n",
                kStoryCount, fitting, minChars, maxChars, minLines, maxLines, maxBaseline,
                kStoryLowestBaseline);
    // Exit code 1 if even one story failed.
    return fitting == kStoryCount ? 0 : 1;
}

// The game's own score where the game provides one, else the three totals summed.
template <class G> long long scoreOf(const G& g) {
    // A C++20 requires-expression picks the branch at compile time, so a G without score() still
    // compiles.
    if constexpr (requires { g.score(); })
        return g.score();
    else
        return g.player.totalXp() + g.player.totalGold() + g.player.totalUpgrades();
}

} // namespace

// -h or --help anywhere wins, even next to options that would not parse.
int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (!std::strcmp(argv[i], "-h") || !std::strcmp(argv[i], "--help")) {
            usage(stdout);
            return 0;
        }
    Options o;
    if (!parseOptions(argc, argv, o)) {
        usage(stderr);
        return 2;
    }
    // Returns before any game object is touched, so --stories ignores every game option.
    if (o.stories)
        return printStories(o, argv[0]);
    // With --check-saves the uninterrupted copy of the save check is the game reported on.
    static SaveCheck check;
    static Headless plain;
    Headless& h = o.checkSaves ? check.uninterrupted() : plain;
    // Set only with --prefs. writePrefs writes through it at the end.
    static Settings* store = nullptr;
    if (o.prefs) {
        static Settings loadedStore(fileio::joinPath(o.prefs, "settings.ini"));
        store = &loadedStore;
        // The folder's settings and class data are read into this shell. Both copies of a save
        // check restart from the same one, so they start equal.
        static Shell loaded(720, 1080);
        loadPrefs(o.prefs, *store, loaded);
        h.restartFrom(loaded);
        if (o.checkSaves)
            check.resumed().restartFrom(loaded);
    }
    // Every game is read through this one reference, so per-game values such as g.turn must be
    // read before the next game starts.
    Game& g = h.game();
    g.favouredSpecial = o.favouredSpecial;
    g.favouredPercent = o.favouredSpecial ? o.favouredPercent : 0;
    // The save check gets the favour settings as given, with the percent not zeroed.
    check.favouredSpecial = o.favouredSpecial;
    check.favouredPercent = o.favouredPercent;
    // Filled only in the save-check branch. Their line is printed only with --check-saves.
    long long resumes = 0, flagTurns = 0;
    static const char* const kKindNames[kOrdinaryKinds] = {"potion", "skull", "coin", "shield", "sword"};
    long long totalTurns = 0;
    long long totalScore = 0;
    // How games ended: "died", "survived", or the bot's reason when the game itself did not end.
    static const char* const kEndNames[] = {"died", "survived", "max-turns", "offer-screen", "no-move"};
    constexpr int kEndKinds = sizeof kEndNames / sizeof kEndNames[0];
    long long endCounts[kEndKinds] = {};
    // Indexed by endCause, and only for games whose verdict is Died. The printout starts at cause
    // 1.
    long long deathCounts[attackrules::kDeathCauses] = {};
    // Games played with each class, race, perk and flaw.
    long long classGames[kClassCount] = {}, raceGames[kRaceCount] = {};
    long long perkGames[kPerkCount] = {}, flawGames[kPerkCount] = {};
    const auto started = std::chrono::steady_clock::now();

    // Prints every turn's state hash when asked.
    struct HashPrinter : BotTurnHook {
        // Updated before each game so the hash lines carry the game's own seed. The printer is
        // handed over only with --turn-hashes and never in the save-check branch.
        uint32_t seed = 0;
        void turnPlayed(int turn, uint64_t hash) override {
            std::printf("turnhash %" PRIu32 " %d %016" PRIx64 "\n", seed, turn, hash);
        }
    } printer;

    for (int i = 0; i < o.games; ++i) {
        // Game i plays seed S + i, wrapping past 2^32-1: seed 4294967295 with two games plays
        // 4294967295 and then 0.
        const uint32_t seed = o.seed + static_cast<uint32_t>(i);
        printer.seed = seed;
        // Both copies of a save check start with the same skills.
        for (Headless* copy : {&h, &check.resumed()}) {
            if (o.allSkills) {
                rotatingSkills(i, copy->startSkills);
                copy->startSkillCount = kHeldSkillSlots;
            } else {
                for (int j = 0; j < o.skillCount; ++j)
                    copy->startSkills[j] = o.skills[j];
                copy->startSkillCount = o.skillCount;
            }
        }
        ClassSetup cs = applyClassOptions(o, i, h.shell());
        if (o.checkSaves)
            applyClassOptions(o, i, check.resumed().shell());
        ++classGames[cs.classNumber];
        // Class, race, perks and flaws are counted from the setup after the overrides, so a --race
        // game counts under the forced race. The race index is clamped so a value outside
        // 0..kRaceCount-1 cannot index past the array.
        ++raceGames[std::clamp(g.setup().race(), 0, kRaceCount - 1)];
        for (int k = 0; k < kPerkCount; ++k) {
            perkGames[k] += g.setup().hasPerk(k);
            flawGames[k] += g.setup().hasFlaw(k);
        }
        // Only playBotGame writes this reason. In the save-check branch it stays empty.
        char why[160] = {};
        BotEnd end;
        if (o.checkSaves) {
            const SaveCheckResult r = check.play(seed, o.mode, o.difficulty, o.maxTurns);
            if (!r.ok) {
                // stdout is flushed first so the game lines already printed appear before the
                // error.
                std::fflush(stdout);
                std::fprintf(stderr, "save check failed: seed %" PRIu32 " turn %d: %s\n", seed, r.turn,
                             r.why);
                return 1;
            }
            resumes += r.resumes;
            flagTurns += r.flagTurns;
            end = r.end;
        } else {
            end = h.playBotGame(seed, o.mode, o.difficulty, o.maxTurns, o.turnHashes ? &printer : nullptr,
                                why, sizeof why);
        }
        // Restored before the result is checked, so the class's setup comes back even for the last
        // game.
        restoreClassOptions(cs, h.shell());
        if (end == BotEnd::Invariant) {
            std::fflush(stdout);
            // An invariant breach stops the run with code 1 and skips the summary.
            std::fprintf(stderr, "invariant violated: seed %" PRIu32 " turn %d: %s\n", seed, g.turn, why);
            return 1;
        }
        totalTurns += g.turn;
        totalScore += scoreOf(g);
        // A game that ended by itself is named by its verdict; otherwise the bot's reason for
        // stopping is used.
        const char* endName = g.gameOver ? attackrules::endName(g.endVerdict) : botEndName(end);
        for (int k = 0; k < kEndKinds; ++k)
            if (!std::strcmp(endName, kEndNames[k]))
                ++endCounts[k];
        if (g.gameOver && g.endVerdict == attackrules::DeathVerdict::Died)
            ++deathCounts[static_cast<int>(g.endCause)];
        // The per-game line gives the bot's end even when the game's verdict named it otherwise.
        std::printf("game %d seed %" PRIu32 " turns %d score %lld level %d kills %d end %s hash %016" PRIx64
                    "\n",
                    i, seed, g.turn, scoreOf(g), g.player.level, g.gameKills, botEndName(end), h.stateHash());
    }

    // Covers every game since `started`, including the save check's restarts and the per-game
    // printing.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const PlayCounters& c = h.counters;
    std::printf("summary games %d turns %lld frames %lld\n", o.games, totalTurns, c.frames);
    for (int k = 0; k < kOrdinaryKinds; ++k) {
        // Swords launch no units. The other four kinds map to unitsLaunched 0..3 in the order
        // potion, skull, coin, shield.
        if (k == Sword)
            std::printf("tile %d %s collected=%lld\n", k, kKindNames[k], c.collected[k]);
        else
            std::printf("tile %d %s collected=%lld units=%lld\n", k, kKindNames[k], c.collected[k],
                        c.unitsLaunched[k == Potion  ? 0
                                        : k == Skull ? 1
                                        : k == Coin  ? 2
                                                     : 3]);
    }
    std::printf("event 0 bonus units=%lld\n", c.bonusUnits);
    std::printf("event 1 explosion count=%lld\n", g.progressTally.explosions);
    std::printf("event 2 kill count=%lld\n", c.kills);
    std::printf("event 3 level-up count=%lld\n", c.levelUps);
    std::printf("event 4 refused-path count=%lld\n", c.refusedPaths);
    std::printf("event 5 refill tiles=%lld\n", c.tilesRefilled);
    std::printf("event 6 special-on-board turns=%lld\n", c.specialTurns);
    if (o.checkSaves)
        std::printf("event 7 saved-game resume count=%lld skipped-flag-turns=%lld\n", resumes, flagTurns);
    std::printf("frames 0 tracing count=%lld\n", c.framesTracing);
    std::printf("frames 1 flying count=%lld\n", c.framesFlying);
    std::printf("frames 2 falling count=%lld\n", c.framesFalling);
    std::printf("frames 3 enemy-attack count=%lld\n", c.framesEnemyAttack);
    // games is at least 1 after parsing, so these means never divide by zero.
    std::printf("bot mean turns=%.3f score=%.3f\n", static_cast<double>(totalTurns) / o.games,
                static_cast<double>(totalScore) / o.games);
    // Kind 0 is skipped, which matches favouredSpecial's 0 meaning none.
    for (int k = 1; k < kSpecialKinds; ++k)
        std::printf("special %d %s spawned=%lld acted=%lld killed=%lld\n", k, specialName(k),
                    g.specialTally.spawned[k], g.specialTally.acted[k], g.specialTally.killed[k]);
    // Indexes 0..2 of opened and confirmed, in this order of screens.
    static const char* const kScreenNames[3] = {"level-up", "shop", "item-upgrade"};
    for (int k = 0; k < 3; ++k)
        std::printf("screen %d %s opened=%lld confirmed=%lld\n", k, kScreenNames[k], g.screens.opened[k],
                    g.screens.confirmed[k]);
    const Game::ProgressTally& pt = g.progressTally;
    for (int k = 0; k < kSkillCount; ++k) {
        std::printf("skill %d ", k);
        printWord(skillInfo(k)->name);
        std::printf(" cast=%lld effect=%lld\n", pt.cast[k], pt.effect[k]);
    }
    static const char* const kStatNames[kStatChoiceCount] = {"strength", "dexterity", "vitality", "luck",
                                                             "damage",   "defence",   "health",   "charisma"};
    for (int k = 0; k < kStatChoiceCount; ++k)
        std::printf("stat %d %s offered=%lld taken=%lld\n", k, kStatNames[k], pt.statOffered[k],
                    pt.statTaken[k]);
    static const char* const kSlotNames[kItemSlots] = {"weapon", "helmet", "armour", "shield", "accessory"};
    for (int s = 0; s < kItemSlots; ++s)
        std::printf("item %d %s improved=%lld broken=%lld\n", s, kSlotNames[s], pt.itemImproved[s],
                    pt.itemBroken[s]);
    // Every end kind is printed, also those at 0, so runs can be compared line by line.
    for (int k = 0; k < kEndKinds; ++k)
        std::printf("end %s count=%lld\n", kEndNames[k], endCounts[k]);
    // What took the last health of the games that died (every cause printed, also at 0).
    for (int k = 1; k < attackrules::kDeathCauses; ++k)
        std::printf("death %s count=%lld\n",
                    attackrules::deathCauseName(static_cast<attackrules::DeathCause>(k)), deathCounts[k]);
    const Game::ClassTally& ct = g.classTally;
    // Run-wide sums over all classes for the trophy line below.
    long long unlockedAll = 0, levelledAll = 0;
    for (int k = 0; k < kClassCount; ++k) {
        std::printf("class %d ", k);
        printWord(kClassTable[k].name);
        std::printf(" games=%lld unlocked=%lld levelups=%lld\n", classGames[k], ct.unlocked[k],
                    ct.levelUps[k]);
        unlockedAll += ct.unlocked[k];
        levelledAll += ct.levelUps[k];
    }
    for (int r = 0; r < kRaceCount; ++r) {
        std::printf("race %d ", r);
        printWord(kRaceTable[r].name);
        std::printf(" games=%lld bonus=%lld\n", raceGames[r], ct.raceActed[r]);
    }
    for (int k = 0; k < kPerkCount; ++k) {
        std::printf("perk %d ", k);
        printWord(kPerkNames[k]);
        std::printf(" games=%lld acted=%lld\n", perkGames[k], ct.perkActed[k]);
    }
    for (int k = 0; k < kPerkCount; ++k) {
        std::printf("flaw %d ", k);
        printWord(kFlawNames[k]);
        std::printf(" games=%lld acted=%lld\n", flawGames[k], ct.flawActed[k]);
    }
    std::printf("trophy dropped=%lld used=%lld unlocked=%lld levelled=%lld\n", ct.trophiesDropped,
                ct.trophiesUsed, unlockedAll, levelledAll);
    // The preferences are written after the game summary and before the achievement lines. A
    // failed write exits with 1 and skips those lines.
    if (o.prefs && !writePrefs(o.prefs, *store, h.shell())) {
        std::fprintf(stderr, "cannot write the preferences in %s\n", o.prefs);
        return 1;
    }
    // The achievements after the whole run: its games share one achievement state, as a player's
    // games do.
    int unlockedCount = 0, progressedCount = 0;
    long long eventTotal = 0;
    // The bounds are inclusive. A game's events for each achievement are counted in c even after
    // it has unlocked.
    for (int n = kFirstAchievement; n <= kLastAchievement; ++n) {
        const bool unlocked = h.shell().achievements.isUnlocked(n);
        const int progress = static_cast<int>(h.shell().achievements.progress[n]);
        std::printf("achievement %d ", n);
        printWord(achievementInfo(static_cast<AchievementId>(n)).name);
        std::printf(" progress=%d unlocked=%d events=%lld\n", progress, unlocked ? 1 : 0,
                    c.achievementEvents[n]);
        unlockedCount += unlocked;
        // An achievement counts as progressed only if it is still locked but has some progress.
        // untouched is what is left of kAchievementCount.
        progressedCount += !unlocked && progress > 0;
        eventTotal += c.achievementEvents[n];
    }
    std::printf("achievements unlocked=%d progressed=%d untouched=%d events=%lld\n", unlockedCount,
                progressedCount, kAchievementCount - unlockedCount - progressedCount, eventTotal);
    // The banner: texts put up over the run, those that replaced one still shown, and those still
    // waiting their turn when the run ended.
    const Notifier& banner = h.shell().notifier;
    std::printf("banner shown=%lld replaced=%lld waiting=%d dropped=%lld\n", banner.shownTotal(),
                banner.replacedTotal(), banner.waiting(), banner.droppedTotal());
    // A run too short to measure prints 0 turns per second rather than dividing by zero.
    std::printf("timing seconds=%.3f turns-per-second=%.1f\n", seconds,
                seconds > 0.0 ? static_cast<double>(totalTurns) / seconds : 0.0);
    return 0;
}
