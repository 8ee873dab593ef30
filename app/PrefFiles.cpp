// The table of preferences files and their texts.
#include "app/PrefFiles.h"

#include "app/Settings.h"
#include "meta/AchievementState.h"
#include "progression/ClassFile.h"
#include "meta/HighScoreTables.h"

namespace {

// Rows are in PrefFile order, since prefFileInfo indexes this array by the enum's value; each row
// holds the bare name, the cannot-write text and the set-aside text.
const PrefFileInfo kPrefFiles[] = {
    {kSettingsFile, "Cannot write the settings", "Damaged settings were kept as settings.ini.damaged"}, // Settings
    {"save", "Cannot write the saved game", "A damaged saved game was kept as save.damaged"}, // SavedGame
    {kClassFile, "Cannot write the class data", "Damaged class data was kept as cla.damaged"}, // Classes
    {kAchievementFile, "Cannot write the achievements", "Damaged achievements were kept as ach.damaged"}, // Achievements
    {"scea", "Cannot write the Easy high scores", "Damaged Easy high scores were kept as scea.damaged"}, // ScoresEasy
    {"scno", "Cannot write the Normal high scores",
     "Damaged Normal high scores were kept as scno.damaged"}, // ScoresNormal
    {"scha", "Cannot write the Hard high scores", "Damaged Hard high scores were kept as scha.damaged"}, // ScoresHard
    {"schr", "Cannot write the Harder high scores",
     "Damaged Harder high scores were kept as schr.damaged"}, // ScoresHarder
    {"scds", "Cannot write the Rudazad Ireroz high scores",
     "Damaged Rudazad Ireroz high scores were kept as scds.damaged"}, // ScoresRudazadIreroz
    {"scph", "Cannot write the Rizered Eded high scores",
     "Damaged Rizered Eded high scores were kept as scph.damaged"}, // ScoresRizeredEded
    {kOlderScoresFile, "Cannot move the older high scores into their tables",
     "Damaged older high scores were kept as scores2.damaged"}, // OlderScores
};
// This stops the build when a PrefFile member is added or removed without a matching row.
static_assert(sizeof kPrefFiles / sizeof kPrefFiles[0] == kPrefFileCount, "one row per preferences file");

} // namespace

// The names are copied from the table by index; a row added there needs its own entry here, since
// entries left out would be null pointers.
const char* const kPrefFileNames[kPrefFileCount] = {
    kPrefFiles[0].name, kPrefFiles[1].name, kPrefFiles[2].name, kPrefFiles[3].name,
    kPrefFiles[4].name, kPrefFiles[5].name, kPrefFiles[6].name, kPrefFiles[7].name,
    kPrefFiles[8].name, kPrefFiles[9].name, kPrefFiles[10].name,
};

const PrefFileInfo& prefFileInfo(PrefFile f) {
    const int i = static_cast<int>(f);
    // An out-of-range value, such as PrefFile::Count (11), falls back to row 0, the settings file.
    return kPrefFiles[i >= 0 && i < kPrefFileCount ? i : 0];
}

PrefFile scoreTableFile(int t) {
    // The six score members are consecutive, so t = 2 gives ScoresEasy + 2, which is ScoresHard; a
    // t outside 0..5 gives ScoresEasy.
    return static_cast<PrefFile>(static_cast<int>(PrefFile::ScoresEasy) + (t >= 0 && t < kScoreTableCount ? t : 0));
}
