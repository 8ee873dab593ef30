// murkholt-save code decode [FILE] | encode DIR | apply DIR [FILE]: the progress code through the
// game's own decoder, export and import, on the files of a preferences folder.
#include "tools/save/CodeCommand.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "app/ByteBuffer.h"
#include "app/FileIO.h"
#include "app/FolderLock.h"
#include "app/SaveFiles.h"
#include "app/Settings.h"
#include "app/SettingsTable.h"
#include "app/SettingValues.h"
#include "meta/AchievementState.h"
#include "meta/ProgressCode.h"
#include "meta/ProgressSnapshot.h"
#include "progression/ClassFile.h"
#include "progression/ClassRecord.h"
#include "tools/save/Dump.h"

namespace {

constexpr int kExitRefused = 1;
constexpr int kExitUsage = 2;

int usage() {
    std::fprintf(stderr, "usage: murkholt-save code decode [FILE]\n"
                         "       murkholt-save code encode DIR\n"
                         "       murkholt-save code apply DIR [FILE]\n");
    return kExitUsage;
}

// The whole text of FILE, or of standard input without one; false when it can not be read.
bool readText(const char* path, std::string& text) {
    std::FILE* f = path ? std::fopen(path, "rb") : stdin;
    if (f == nullptr)
        return false;
    char chunk[1 << 16];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0)
        text.append(chunk, got);
    const bool ok = std::ferror(f) == 0;
    if (path)
        std::fclose(f);
    return ok;
}

// The progress a preferences folder holds, read as the game reads it at start-up. Only a folder
// about to be written (`forWriting`, under its lock) has a damaged achievements file set aside,
// as the game's start would; reading alone changes nothing there.
struct FolderProgress {
    FolderProgress(const char* folder, bool forWriting)
        : dir(folder), store(fileio::joinPath(folder, kSettingsFile)) {
        ByteBuffer classBuffer(kClassFileReadLimit);
        for (int c = 0; c < kClassCount; ++c)
            classes[c].initNew(c);
        if (forWriting)
            stuck = savefiles::loadClasses(dir, classBuffer) == savefiles::Found::Stuck;
        else
            savefiles::loadBytes(dir, kClassFile, classBuffer, kClassFileReadLimit);
        readClassBuffer(classBuffer, classes);
        readSettings(store, game, false);
        for (int id = 0; id < kSettingCount; ++id)
            game.*kSettingsTable[id].changed = false; // only what the import changes is stored
        // As at the game's start, a locked or unknown current class becomes the Adventurer.
        if (game.currentClass < 0 || game.currentClass >= kClassCount ||
            classes[game.currentClass].level == 0) {
            game.currentClass = kClassAdventurer;
            game.currentClassChanged = true;
        }
        if (forWriting)
            stuck = savefiles::loadAchievements(dir, achievements) == savefiles::Found::Stuck || stuck;
        else
            savefiles::readAchievements(dir, achievements);
    }

    ProgressSnapshot snapshot() const {
        return ProgressSnapshot::of(classes, game.trophyCountdown, achievements);
    }

    // Writes what an import changes, atomically, in the order the game writes its files.
    bool write() {
        ByteBuffer achievementBuffer(kAchievementFileBytes);
        achievements.serialiseFile(achievementBuffer);
        bool ok = fileio::writePrefFile(dir, kAchievementFile, achievementBuffer.data(),
                                        static_cast<size_t>(achievementBuffer.length()));
        ByteBuffer classBuffer(kClassFileReadLimit);
        writeClassBuffer(classes, classBuffer);
        ok = fileio::writePrefFile(dir, kClassFile, classBuffer.data(),
                                   static_cast<size_t>(classBuffer.length())) &&
             ok;
        storeChangedSettings(store, game, SettingStore::EveryFrame);
        storeChangedSettings(store, game, SettingStore::WithGameFiles);
        return store.save() && ok;
    }

    const char* dir;
    Settings store;
    bool stuck = false; // a damaged file that could not be set aside would be written over
    SettingValues game;
    ClassRecord classes[kClassCount];
    AchievementState achievements;
};

// Decodes the text of FILE (or standard input); prints "error <n>: <message>" when it is refused.
bool decodeInput(const char* path, ProgressImport& result) {
    std::string text;
    if (!readText(path, text)) {
        std::fprintf(stderr, "%s: cannot be read\n", path ? path : "standard input");
        return false;
    }
    result = decodeProgressCode(text);
    if (result.error == ProgressCodeError::None)
        return true;
    std::printf("error %d: %s\n", static_cast<int>(result.error), progressCodeMessage(result.error));
    return false;
}

int decode(const char* path) {
    ProgressImport result;
    if (!decodeInput(path, result))
        return kExitRefused;
    // Shown as an import would leave the records: over fresh ones, normalised.
    ClassRecord classes[kClassCount];
    for (int c = 0; c < kClassCount; ++c)
        classes[c].initNew(c);
    AchievementState achievements;
    int trophyCountdown = 0, currentClass = kClassAdventurer;
    if (!applyProgress(result.snapshot, classes, trophyCountdown, currentClass, achievements).applied)
        return kExitRefused;
    dumpClasses(classes);
    std::printf("tro=%d\n", trophyCountdown);
    dumpAchievements(achievements);
    std::printf("achievements.unlocked=%d\n", achievements.unlockedCount());
    return 0;
}

int encode(const char* dir) {
    char text[kProgressCodeBytes];
    FolderProgress(dir, false).snapshot().encode(text);
    std::printf("%s\n", text);
    return 0;
}

int apply(const char* dir, const char* path) {
    ProgressImport result;
    if (!decodeInput(path, result))
        return kExitRefused;
    // The game holds the folder while it runs and writes its own state over whatever another
    // writer puts there: applying a code then would be lost.
    fileio::FolderLock lock;
    if (lock.acquire(dir) == fileio::FolderLock::Result::Busy) {
        std::fprintf(stderr, "%s: the game is running on this folder; end it first\n", dir);
        return kExitRefused;
    }
    FolderProgress f(dir, true);
    if (f.stuck) {
        std::fprintf(stderr, "%s: a damaged file can not be moved aside; nothing is imported\n", dir);
        return kExitRefused;
    }
    ProgressApplied applied = applyProgress(result.snapshot, f.classes, f.game.trophyCountdown,
                                            f.game.currentClass, f.achievements);
    if (!applied.applied)
        return kExitRefused;
    f.game.trophyCountdownChanged = true;
    f.game.currentClassChanged = f.game.currentClassChanged || applied.currentClassReset;
    if (!f.write())
        return kExitRefused;
    std::printf("Progress imported\n");
    if (applied.currentClassReset)
        std::printf("ccla=%d\n", f.game.currentClass);
    return 0;
}

} // namespace

int codeCommand(int argc, char** argv) {
    if (argc < 2)
        return usage();
    const char* what = argv[1];
    if (std::strcmp(what, "decode") == 0 && argc <= 3)
        return decode(argc == 3 ? argv[2] : nullptr);
    if (std::strcmp(what, "encode") == 0 && argc == 3)
        return encode(argv[2]);
    if (std::strcmp(what, "apply") == 0 && (argc == 3 || argc == 4))
        return apply(argv[2], argc == 4 ? argv[3] : nullptr);
    return usage();
}
