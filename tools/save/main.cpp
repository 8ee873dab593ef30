// murkholt-save: shows what the game's files hold and whether the game would accept them.
//
//   murkholt-save dump FILE    one name=value line per field, with the code's field names
//   murkholt-save check FILE   exit 0 when the game would accept the file, 1 with the rule that
//                              rejects it (the game then sets it aside as FILE.damaged)
//   murkholt-save crash DIR [N] [SEED]
//                              replaces DIR/save N times (1000) in child processes killed at
//                              random moments and checks every result is the old or new file
//   murkholt-save code decode [FILE]
//                              the progress code in FILE (or standard input) as the game reads
//                              it: the class and achievement lines of dump, tro and
//                              achievements.unlocked, or "error <n>: <message>" and exit 1
//   murkholt-save code encode DIR
//                              the progress code the game would export from the folder DIR
//   murkholt-save code apply DIR [FILE]
//                              imports the code into DIR as the game's Import does: classes, tro,
//                              ccla when the current class is locked, achievements; the score
//                              tables, the saved game and the name stay as they are
//
// The kind of file comes from its name: save, cla, ach, scea/scno/scha/schr/scds/scph, scores2.
// Files are read with the very readers and size limits the game uses.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/ByteBuffer.h"
#include "app/FileIO.h"
#include "app/SaveFiles.h"
#include "game/SavedGame.h"
#include "meta/AchievementState.h"
#include "progression/ClassFile.h"
#include "progression/ClassRecord.h"
#include "tools/save/CodeCommand.h"
#include "tools/save/CrashSafety.h"
#include "tools/save/Dump.h"
#include "meta/HighScoreTables.h"

namespace {

constexpr int kExitBadFile = 1;
constexpr int kExitUsage = 2;

int usage() {
    std::fprintf(stderr, "usage: murkholt-save dump FILE\n"
                         "       murkholt-save check FILE\n"
                         "       murkholt-save crash DIR [WRITES] [SEED]\n"
                         "       murkholt-save code decode [FILE]\n"
                         "       murkholt-save code encode DIR\n"
                         "       murkholt-save code apply DIR [FILE]\n");
    return kExitUsage;
}

const char* baseName(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

// A name as text: printable ASCII as is, everything else (and the backslash) as \xNN.
std::string quoted(const char* name) {
    std::string out;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name); *p; ++p) {
        if (*p >= 32 && *p < 127 && *p != '\\') {
            out += static_cast<char>(*p);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", *p);
            out += hex;
        }
    }
    return out;
}

void dumpTable(const HighScoreTables& h, int t, const char* prefix) {
    const ScoreTableRows& rows = h.tables[t];
    std::printf("%scount=%d\n", prefix, rows.count);
    std::printf("%srecent=%d\n", prefix, h.recentTable == t ? h.recentIndex : -1);
    for (int i = 0; i < rows.count; ++i) {
        const ScoreRecord& r = rows.records[i];
        std::printf("%srecord.%d.name=%s\n", prefix, i, quoted(r.name).c_str());
        std::printf("%srecord.%d.turns=%d\n", prefix, i, r.turns);
        std::printf("%srecord.%d.value1=%d\n", prefix, i, r.value1);
        std::printf("%srecord.%d.value2=%d\n", prefix, i, r.value2);
        std::printf("%srecord.%d.value3=%d\n", prefix, i, r.value3);
        std::printf("%srecord.%d.score=%d\n", prefix, i, r.score);
        for (int k = 0; k < kScoreSkillSlots; ++k)
            std::printf("%srecord.%d.skills.%d=%d\n", prefix, i, k, r.skills[k]);
        std::printf("%srecord.%d.date=%d\n", prefix, i, static_cast<int>(r.date));
    }
}

void dumpSavedGame(const SavedGameRecord& r) {
    std::printf("version=%d\n", r.version);
    std::printf("modeActive=%d\nmode=%d\n", r.modeActive ? 1 : 0, r.mode);
    std::printf("pretzelScore=%d\noverlapPaths=%d\noverlapAverage=%d\noverlapRecord=%d\n",
                static_cast<int>(r.pretzelScore), static_cast<int>(r.overlapPaths), r.overlapAverage,
                r.overlapRecord);
    std::printf("currentClass=%d\n", r.currentClass);
    if (r.hasClassPart()) {
        std::printf("class.race=%d\n", r.classPart.race);
        for (int k = 0; k < 3; ++k)
            std::printf("class.perks.%d=%d\nclass.flaws.%d=%d\n", k + 1, r.classPart.perks[k], k + 1,
                        r.classPart.flaws[k]);
        for (int i = 0; i < 19; ++i)
            std::printf("class.replacements.%d=%d\n", i + 1, r.classPart.replacements[i]);
    }
    std::printf("trophiesDropped=%d\n", r.trophiesDropped);
    for (int cell = 0; cell < kSavedCells; ++cell) {
        const SavedTile& t = r.tiles[cell];
        const int col = cell % kSavedBoardSize, row = cell / kSavedBoardSize;
        std::printf("tile.%d.%d.kind=%d\n", col, row, t.kind);
        std::printf("tile.%d.%d.variant=%d\n", col, row, t.variant);
        std::printf("tile.%d.%d.state=%d\n", col, row, t.state);
        if (t.state == 2)
            std::printf("tile.%d.%d.burnDamage=%d\n", col, row, t.burnDamage);
        if (t.kind != 1)
            continue;
        std::printf(
            "tile.%d.%d.attack=%d\ntile.%d.%d.defence=%d\ntile.%d.%d.health=%d\ntile.%d.%d.maxHealth=%d\n",
            col, row, t.attack, col, row, t.defence, col, row, t.health, col, row, t.maxHealth);
        std::printf("tile.%d.%d.special=%d\ntile.%d.%d.countdown=%d\ntile.%d.%d.hunterMade=%d\n", col, row,
                    t.special, col, row, t.countdown, col, row, t.hunterMade ? 1 : 0);
        for (int i = 0; i < 3; ++i)
            std::printf("tile.%d.%d.poison.%d=%d\n", col, row, i, t.poison[i]);
    }
    const struct {
        const char* name;
        int32_t value;
    } fields[] = {
        {"turn", r.turn},
        {"gameKills", r.gameKills},
        {"bonusCoinChance", r.bonusChances[0]},
        {"bonusPotionChance", r.bonusChances[1]},
        {"bonusXpChance", r.bonusChances[2]},
        {"bonusShieldChance", r.bonusChances[3]},
        {"poisonOnPlayer", r.poisonOnPlayer},
        {"specialCountdown", r.hasSpecialCountdown() ? r.specialCountdown : -1},
        {"strength", r.strength},
        {"dexterity", r.dexterity},
        {"vitality", r.vitality},
        {"luck", r.luck},
        {"baseDamage", r.baseDamage},
        {"shieldArmour", r.shieldArmour},
        {"potionHealth", r.potionHealth},
        {"maxHealth", r.maxHealth},
        {"health", r.health},
        {"xpTotal", r.xpTotal},
        {"upgradeTotal", r.upgradeTotal},
        {"goldTotal", r.goldTotal},
        {"armour", r.armour},
    };
    for (const auto& f : fields)
        std::printf("%s=%d\n", f.name, static_cast<int>(f.value));
    for (int s = 0; s < kSavedItems; ++s) {
        const SavedItem& item = r.items[s];
        std::printf("item.%d.iconOffset=%d\nitem.%d.tier=%d\nitem.%d.adjective=%d\nitem.%d.noun=%d\n", s,
                    item.iconOffset, s, item.tier, s, item.adjective, s, item.noun);
        for (int k = 0; k < kSavedItemStats; ++k)
            if (item.stats[k] != 0)
                std::printf("item.%d.stats.%d=%d\n", s, k, item.stats[k]);
    }
    std::printf("skillCount=%d\n", r.skillCount);
    for (int i = 0; i < r.skillCount; ++i)
        std::printf("skill.%d.kind=%d\nskill.%d.cooldown=%d\nskill.%d.charge=%d\nskill.%d.level=%d\n", i,
                    r.skills[i].kind, i, r.skills[i].cooldown, i, r.skills[i].charge, i, r.skills[i].level);
    std::printf("name=%s\n", quoted(r.name).c_str());
    for (int k = 0; k < kSavedStreams; ++k)
        std::printf("streams.%d=%u\n", k + 1, static_cast<unsigned>(r.streams[k]));
    std::printf("helpFlags=%d\ndifficulty=%d\n", static_cast<int>(r.helpFlags), r.difficulty);
}

// Reads FILE as the game would and, with `dump`, prints it. Returns the exit code.
int inspect(const char* path, bool dump) {
    int table = -1;
    const char* name = baseName(path);
    savefiles::Kind kind = savefiles::kindOfFile(name, &table);
    if (kind == savefiles::Kind::Unknown) {
        std::fprintf(stderr, "%s: not a file of the game (save, cla, ach, sc**, scores2)\n", name);
        return kExitUsage;
    }
    const int limit = savefiles::readLimit(kind);
    ByteBuffer buf(limit);
    uint8_t bytes[savefiles::kSavedGameReadLimit];
    int n = fileio::readFile(path, bytes, limit);
    // What the game would do with the file follows the same rules: anything it can not use
    // is set aside at its next start.
    if (n == fileio::kMissing) {
        std::fprintf(stderr, "%s: cannot be read: no such file\n", path);
        return kExitBadFile;
    }
    if (n == fileio::kCannotOpen) {
        std::printf("rejected: %s cannot be read; the game sets it aside\n", name);
        return kExitBadFile;
    }
    if (n == fileio::kNotAFile) {
        std::printf("rejected: %s is not a regular file; the game sets it aside\n", name);
        return kExitBadFile;
    }
    if (n == fileio::kTooLarge) {
        std::printf("rejected: %s is %d bytes or more; the game sets it aside\n", name, limit);
        return kExitBadFile;
    }
    buf.pushBytes(bytes, n);

    const char* why = nullptr;
    bool ok = false;
    static HighScoreTables tables;
    static AchievementState achievements;
    static ClassRecord classes[kClassCount];
    static SavedGameRecord saved;
    switch (kind) {
    case savefiles::Kind::SavedGame:
        ok = readSavedGame(buf, saved, &why);
        break;
    case savefiles::Kind::ClassData:
        for (int c = 0; c < kClassCount; ++c)
            classes[c].initNew(c);
        ok = readClassFile(buf, classes, &why);
        break;
    case savefiles::Kind::Achievements:
        ok = achievements.readFile(buf, &why);
        break;
    case savefiles::Kind::ScoreTable:
        ok = tables.read(table, buf, &why);
        break;
    case savefiles::Kind::OlderScores:
        ok = tables.readOlder(buf, &why);
        break;
    default:
        break;
    }
    if (!ok) {
        std::printf("rejected: %s: %s (at byte %d of %d); the game sets it aside\n", name, why ? why : "damaged",
                    buf.readPos, n);
        return kExitBadFile;
    }
    if (!dump) {
        std::printf("ok: %s (%d bytes)\n", name, n);
        return 0;
    }
    std::printf("file=%s\n", name);
    switch (kind) {
    case savefiles::Kind::SavedGame:
        dumpSavedGame(saved);
        break;
    case savefiles::Kind::ClassData:
        dumpClasses(classes);
        break;
    case savefiles::Kind::Achievements:
        dumpAchievements(achievements);
        break;
    case savefiles::Kind::ScoreTable:
        std::printf("table=%d\n", table);
        dumpTable(tables, table, "");
        break;
    case savefiles::Kind::OlderScores:
        for (int t = 0; t < kScoreTableCount; ++t) {
            std::string prefix = "table." + std::to_string(t) + ".";
            dumpTable(tables, t, prefix.c_str());
        }
        break;
    default:
        break;
    }
    return 0;
}

int crash(int argc, char** argv) {
    if (argc < 3)
        return usage();
    int writes = argc > 3 ? std::atoi(argv[3]) : 1000;
    unsigned seed = argc > 4 ? static_cast<unsigned>(std::strtoul(argv[4], nullptr, 10)) : 1u;
    if (writes <= 0)
        return usage();
    crashsafety::Result r = crashsafety::run(argv[2], "save", writes, seed);
    std::printf("writes=%d\nkilledBeforeReplace=%d\nkilledAfterReplace=%d\ntorn=%d\nstaleTemps=%d\n"
                "meanWriteMicros=%.0f\n",
                r.writes, r.sawOld, r.sawNew, r.torn, r.staleTemps, r.meanWriteMicros);
    if (!r.firstFault.empty())
        std::printf("fault=%s\n", r.firstFault.c_str());
    return r.torn == 0 && r.writes == writes ? 0 : kExitBadFile;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return usage();
    if (std::strcmp(argv[1], "crash") == 0)
        return crash(argc, argv);
    if (std::strcmp(argv[1], "code") == 0)
        return codeCommand(argc - 1, argv + 1);
    if (argc != 3)
        return usage();
    if (std::strcmp(argv[1], "dump") == 0)
        return inspect(argv[2], true);
    if (std::strcmp(argv[1], "check") == 0)
        return inspect(argv[2], false);
    return usage();
}
