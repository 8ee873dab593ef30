// The progress code: export, the decoder's answers to damaged and hostile text, applying an
// import, and the rows the import dialog compares.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include "SaveBytes.h"
#include "meta/AchievementState.h"
#include "meta/ProgressCode.h"
#include "meta/ProgressSnapshot.h"
#include "progression/ClassRecord.h"
#include "progression/Skill.h"

namespace {

// Everything the code carries, in the game's own records.
struct Progress {
    ClassRecord classes[kClassCount];
    int trophyCountdown = 0;
    AchievementState achievements;
};

// A fixed progress with unlocked, levelled and customised classes and partly done achievements.
const Progress& fixedProgress() {
    // The immediately invoked lambda builds the progress once; every later call returns the same
    // object, so repeated exports in one run encode identical records.
    static const Progress p = [] {
        Progress q;
        // Every class starts from its new-installation record, so classes not changed below stay
        // as a fresh install has them; the export test says that is only the Adventurer unlocked.
        for (int c = 0; c < kClassCount; ++c)
            q.classes[c].initNew(c);
        ClassRecord& adventurer = q.classes[kClassAdventurer];
        adventurer.gamesPlayed = 12;
        adventurer.enemiesKilled = 345;
        adventurer.bestScores[0] = 1000;
        ClassRecord& ranger = q.classes[kClassRanger];
        // Level 6 is what the dialog-row test later drops to locked, giving the "6 -> -" row.
        ranger.level = 6;
        ranger.race = kRaceDwarf;
        ranger.perks[1] = kPerkStrong;
        ranger.flaws[1] = kFlawFrail;
        ranger.replacements[3] = kSkillWish;
        ranger.gamesPlayed = 30;
        ranger.enemiesKilled = 2000;
        ranger.bestScores[0] = 5000;
        ranger.bestScores[1] = 7000;
        ranger.bestScores[2] = 9000;
        ClassRecord& priest = q.classes[kClassPriest];
        // Level 10 is the top of the accepted range, since the range test rejects 11 and reads 10.
        priest.level = 10;
        priest.perks[2] = kPerkTough;
        priest.flaws[2] = kFlawNoisy;
        priest.replacements[19] = kSkillRune;
        priest.gamesPlayed = 100;
        priest.enemiesKilled = 123456;
        priest.bestScores[0] = 40000;
        // Level 1 unlocks the Assassin, bringing the unlocked classes to four: Adventurer, Ranger,
        // Priest and Assassin. Games played then total 12 + 30 + 100 + 1 = 143.
        q.classes[kClassAssassin].level = 1;
        q.classes[kClassAssassin].gamesPlayed = 1;
        // 17 lies inside the accepted countdown range, which the range test puts at 30 or below.
        q.trophyCountdown = 17;
        // Progress 100 with a nonzero unlock time marks an unlock; achievements 1 and 67 make the
        // two unlocks the snapshot counts.
        q.achievements.progress[1] = 100.0f;
        q.achievements.unlockTime[1] = 1700000000;
        q.achievements.progress[67] = 100.0f;
        q.achievements.unlockTime[67] = 1700009999;
        // 99 with no unlock time stays locked; giving it a time is the "locked with a time"
        // invalid case.
        q.achievements.progress[46] = 99.0f;
        q.achievements.progress[73] = 42.5f; // stored as 42
        return q;
    }();
    return p;
}

// Built afresh on each call from the shared fixed progress, so callers may use or change their
// copy freely.
ProgressSnapshot fixedSnapshot() {
    const Progress& p = fixedProgress();
    return ProgressSnapshot::of(p.classes, p.trophyCountdown, p.achievements);
}

// encode writes NUL-terminated text into the kProgressCodeBytes buffer; the string stops at that
// terminator, and the export test checks it holds exactly kProgressCodeChars characters.
std::string fixedCode() {
    char text[kProgressCodeBytes];
    fixedSnapshot().encode(text);
    return text;
}

// Where the fields lie in the block.
constexpr int classAt(int c) {
    // The +2 skips the two bytes ahead of the class records, which the range test edits as the
    // first class byte and the class count. Offsets used inside a record: race at +0, level at
    // +26, games at +27, kills at +31, three best scores at +35, +39 and +43.
    return kProgressClassesAt + 2 + c * kClassFileRecordBytes;
}
constexpr int achievementAt(int n) {
    // One count byte comes first, then 5 bytes per achievement, numbered from 1: a progress byte
    // and a 4-byte unlock time. For example, achievementAt(1) is kProgressAchievementsAt + 1, and
    // achievementAt(67) is kProgressAchievementsAt + 331.
    return kProgressAchievementsAt + 1 + 5 * (n - 1);
}

// Writes little-endian: byte k holds bits 8k to 8k+7, so 0x80000000 becomes 00 00 00 80. The
// caller must keep at + 3 inside the block.
void setInt(ProgressBlock& b, int at, uint32_t v) {
    for (int k = 0; k < 4; ++k)
        b[at + k] = static_cast<uint8_t>(v >> (8 * k));
}

// The fixed progress's block changed by `change`, sealed with a correct CRC and encoded.
std::string craftedCode(const std::function<void(ProgressBlock&)>& change) {
    ProgressBlock b;
    fixedSnapshot().writeBlock(b);
    // The change is applied before sealing, so the CRC covers the changed bytes.
    change(b);
    // Resealing lets the decoder get past the checksum and reach the value checks under test;
    // without it every crafted case would fail as a checksum error.
    sealProgressBlock(b);
    char text[kProgressCodeBytes];
    encodeProgressBlock(b, text);
    return text;
}

std::string withLineBreaks(const std::string& code) {
    // Leading blanks, 76-character lines ended by CRLF plus a space, and a trailing newline all
    // mimic pasted text that the decoder must skip.
    std::string out = "  \t";
    for (size_t i = 0; i < code.size(); i += 76)
        out += code.substr(i, 76) + "\r\n ";
    return out + "\n";
}

void expectSameSnapshot(const ProgressSnapshot& a, const ProgressSnapshot& b) {
    // The raw blocks are compared byte for byte, and the derived counts and per-class fields are
    // checked after them.
    EXPECT_EQ(0, std::memcmp(a.classBlock, b.classBlock, sizeof a.classBlock));
    EXPECT_EQ(0, std::memcmp(a.achievementBlock, b.achievementBlock, sizeof a.achievementBlock));
    EXPECT_EQ(a.trophyCountdown, b.trophyCountdown);
    EXPECT_EQ(a.unlockedAchievements, b.unlockedAchievements);
    for (int c = 0; c < kClassCount; ++c) {
        EXPECT_EQ(a.classes[c].level, b.classes[c].level) << c;
        EXPECT_EQ(a.classes[c].gamesPlayed, b.classes[c].gamesPlayed) << c;
    }
}

} // namespace

TEST(ProgressCode, ExportOfAFixedProgressIsTheCommittedCode) {
    const std::string code = fixedCode();
    ASSERT_EQ(code.size(), static_cast<size_t>(kProgressCodeChars));
    EXPECT_EQ(code.substr(0, 4), "MK2-");
    // A second export in the same run must match the first before the committed sample is
    // consulted.
    EXPECT_EQ(code, fixedCode());
    const std::vector<uint8_t> made(code.begin(), code.end());
    // When samples are being written, the file is regenerated from this run; otherwise the
    // committed file is the reference.
    if (savetest::writingSamples())
        savetest::writeSample("progress-code.txt", made);
    EXPECT_EQ(savetest::readSample("progress-code.txt"), made)
        << "an export of the same progress must give the same text on every run and build";

    // A new installation's code: only the Adventurer, no countdown, no achievements.
    Progress fresh;
    for (int c = 0; c < kClassCount; ++c)
        fresh.classes[c].initNew(c);
    char text[kProgressCodeBytes];
    ProgressSnapshot::of(fresh.classes, fresh.trophyCountdown, fresh.achievements).encode(text);
    // Copies exactly kProgressCodeChars bytes, leaving out the terminator.
    const std::vector<uint8_t> newPlayer(text, text + kProgressCodeChars);
    if (savetest::writingSamples())
        savetest::writeSample("progress-code-new.txt", newPlayer);
    EXPECT_EQ(savetest::readSample("progress-code-new.txt"), newPlayer);
}

TEST(ProgressCode, DecodeAnswersEachDamagedOrForeignText) {
    const std::string good = fixedCode();
    const std::string body = good.substr(4);
    std::string changed = good;
    // Swapping between Q and R always changes the character while keeping it a Base64 letter, so
    // only the checksum can catch it.
    changed[600] = changed[600] == 'Q' ? 'R' : 'Q';
    std::string outside = good;
    // '*' is not in the Base64 alphabet, so this trips the bad-characters check instead.
    outside[600] = '*';
    // 3 << 20 is 3,145,728 'A' characters. That length is a multiple of 4 and every character is
    // valid, so appended to the prefix only the length test fails.
    const std::string mb(3 << 20, 'A');

    struct Case {
        const char* what;
        std::string text;
        int error;
        const char* message;
    } cases[] = {
        {"the export itself", good, 0, ""},
        {"line breaks, spaces and tabs", withLineBreaks(good), 0, ""},
        {"empty", "", 1, "The clipboard is empty"},
        {"only blanks", " \r\n\t \n", 1, "The clipboard is empty"},
        {"lower-case prefix", "mk2-" + body, 2, "The clipboard holds no progress code"},
        {"plain words", "hello, world", 2, "The clipboard holds no progress code"},
        {"shorter than the prefix", "MK2", 2, "The clipboard holds no progress code"},
        {"another version's prefix alone", "MK3-", 2, "The clipboard holds no progress code"},
        {"NUL inside the prefix", std::string("M\0K2-", 5) + body, 2, "The clipboard holds no progress code"},
        {"megabytes of other text", std::string(3 << 20, 'x'), 2, "The clipboard holds no progress code"},
        {"last character removed", good.substr(0, good.size() - 1), 3,
         "The progress code is damaged (bad characters)"},
        {"a character outside the alphabet", outside, 3, "The progress code is damaged (bad characters)"},
        {"\"=\" closing a group inside", good.substr(0, 303) + "=" + good.substr(304), 3,
         "The progress code is damaged (bad characters)"},
        {"\"=\" opening a group", "MK2-====", 3, "The progress code is damaged (bad characters)"},
        {"a letter after \"=\"", good.substr(0, good.size() - 4) + "AB=C", 3,
         "The progress code is damaged (bad characters)"},
        {"a NUL byte", good.substr(0, 500) + std::string(1, '\0') + good.substr(501), 3,
         "The progress code is damaged (bad characters)"},
        {"a byte that is not UTF-8", good.substr(0, 500) + "\xff" + good.substr(501), 3,
         "The progress code is damaged (bad characters)"},
        {"megabytes then one bad byte", "MK2-" + mb + "\xc3", 3,
         "The progress code is damaged (bad characters)"},
        {"last four removed", good.substr(0, good.size() - 4), 4, "The progress code is incomplete"},
        {"prefix alone", "MK2-", 4, "The progress code is incomplete"},
        {"padded short of 864 bytes", good.substr(0, good.size() - 4) + "AA==", 4,
         "The progress code is incomplete"},
        {"twice the code", good + body, 4, "The progress code is incomplete"},
        {"megabytes of Base64", "MK2-" + mb, 4, "The progress code is incomplete"},
        {"\"MK3-\"", "MK3-" + body, 5, "The progress code is from another version"},
        {"version byte 3 with a valid CRC", craftedCode([](ProgressBlock& b) { b[0] = 3; }), 5,
         "The progress code is from another version"},
        {"one changed character", changed, 6, "The progress code is damaged (checksum)"},
        {"time-0 unlock", craftedCode([](ProgressBlock& b) { setInt(b, achievementAt(67) + 1, 0); }), 7,
         "The progress code holds invalid values"},
    };
    // The cases run in the order of the error codes 0 to 7, and the trace names each one on
    // failure.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgressImport r = decodeProgressCode(c.text);
        EXPECT_EQ(static_cast<int>(r.error), c.error);
        EXPECT_STREQ(progressCodeMessage(r.error), c.message);
        // A failed decode must leave the snapshot empty, so nothing can be applied from it.
        if (c.error != 0) {
            EXPECT_EQ(r.snapshot.unlockedAchievements, 0) << "a failed decode hands nothing on";
        }
    }
}

TEST(ProgressCode, EveryRangeJustOutsideIsInvalidAndJustInsideIsRead) {
    // Both offsets are computed once and captured by value in the lambdas below.
    const int ranger = classAt(kClassRanger), priest = classAt(kClassPriest);
    struct Case {
        const char* what;
        std::function<void(ProgressBlock&)> change;
        bool valid;
    } cases[] = {
        {"first class byte 1", [](ProgressBlock& b) { b[kProgressClassesAt] = 1; }, false},
        {"class count 9", [](ProgressBlock& b) { b[kProgressClassesAt + 1] = 9; }, false},
        {"race 10", [=](ProgressBlock& b) { b[ranger] = 10; }, false},
        {"race 9", [=](ProgressBlock& b) { b[ranger] = 9; }, true},
        {"perk 10", [=](ProgressBlock& b) { b[ranger + 1] = 10; }, false},
        {"flaw 254", [=](ProgressBlock& b) { b[priest + 6] = 254; }, false},
        {"perk 9 and flaw 255", [=](ProgressBlock& b) { b[ranger + 5] = 9, b[ranger + 6] = 255; }, true},
        {"skill 40", [=](ProgressBlock& b) { b[ranger + 7] = 40; }, false},
        {"skill 39", [=](ProgressBlock& b) { b[priest + 25] = 39; }, true},
        {"level 11", [=](ProgressBlock& b) { b[ranger + 26] = 11; }, false},
        {"level 10", [=](ProgressBlock& b) { b[ranger + 26] = 10; }, true},
        {"games 2^31", [=](ProgressBlock& b) { setInt(b, ranger + 27, 0x80000000u); }, false},
        {"games 2^31 - 1", [=](ProgressBlock& b) { setInt(b, ranger + 27, 0x7fffffffu); }, true},
        {"kills -1", [=](ProgressBlock& b) { setInt(b, priest + 31, 0xffffffffu); }, false},
        {"best score -1", [=](ProgressBlock& b) { setInt(b, priest + 43, 0xffffffffu); }, true},
        {"trophy countdown 31", [](ProgressBlock& b) { b[kProgressTrophyAt] = 31; }, false},
        {"trophy countdown 30", [](ProgressBlock& b) { b[kProgressTrophyAt] = 30; }, true},
        {"achievement count 76", [](ProgressBlock& b) { b[kProgressAchievementsAt] = 76; }, false},
        {"achievement count 78", [](ProgressBlock& b) { b[kProgressAchievementsAt] = 78; }, false},
        {"progress 101", [](ProgressBlock& b) { b[achievementAt(20)] = 101; }, false},
        {"locked with a time", [](ProgressBlock& b) { setInt(b, achievementAt(46) + 1, 5); }, false},
        {"progress 100 with a time",
         [](ProgressBlock& b) { b[achievementAt(77)] = 100, b[achievementAt(77) + 1] = 1; }, true},
    };
    // Each block is sealed with a correct CRC, so the only possible outcomes are None or
    // InvalidValues from the range checks.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgressImport r = decodeProgressCode(craftedCode(c.change));
        EXPECT_EQ(r.error, c.valid ? ProgressCodeError::None : ProgressCodeError::InvalidValues);
    }
}

TEST(ProgressCode, DecodingWritesOnlyInsideTheBlock) {
    // 64 bytes on each side of the block are filled with 0xa5 before each decode; any byte changed
    // there means a write outside the block.
    struct Guarded {
        uint8_t before[64];
        ProgressBlock block;
        uint8_t after[64];
    } g;
    // The texts are 3 MiB of '/', which is valid Base64 but far too long, then the code plus one
    // extra group, then the exact code.
    const std::string texts[] = {"MK2-" + std::string(3 << 20, '/'), fixedCode() + "AAAA", fixedCode()};
    for (const std::string& text : texts) {
        std::memset(&g, 0xa5, sizeof g);
        decodeProgressBlock(text, g.block);
        for (int k = 0; k < 64; ++k)
            ASSERT_TRUE(g.before[k] == 0xa5 && g.after[k] == 0xa5) << "byte " << k << " beside the block";
    }
}

TEST(ProgressCode, ExportDecodeAndApplyGiveBackTheSameProgress) {
    const Progress& p = fixedProgress();
    const ProgressSnapshot exported = fixedSnapshot();
    // Four classes are unlocked. Games are 143 and kills 125,801, summed over all classes. The
    // best score is the highest of all best scores, the Priest's 40000 rather than the Ranger's
    // 9000.
    EXPECT_EQ(exported.classesUnlocked(), 4);
    EXPECT_EQ(exported.gamesPlayed(), 12 + 30 + 100 + 1);
    EXPECT_EQ(exported.enemiesKilled(), 345 + 2000 + 123456);
    EXPECT_EQ(exported.bestScore(), 40000);
    EXPECT_EQ(exported.unlockedAchievements, 2);

    // The import goes through the line-broken text, so the whitespace skipping is covered on the
    // round trip too.
    ProgressImport r = decodeProgressCode(withLineBreaks(fixedCode()));
    ASSERT_EQ(r.error, ProgressCodeError::None);
    expectSameSnapshot(r.snapshot, exported);

    // Exporting and importing on the same installation shows every row unchanged.
    ImportRow rows[kImportRowCount];
    // A snapshot compared with its own decode must show no Better or Worse row.
    importRows(exported, r.snapshot, rows);
    for (const ImportRow& row : rows)
        EXPECT_EQ(row.tone, ImportRowTone::Plain) << row.label << " " << row.text;

    // Applied over a fresh installation with the Ranger current, which the import keeps unlocked.
    Progress fresh;
    for (int c = 0; c < kClassCount; ++c)
        fresh.classes[c].initNew(c);
    // The Ranger is unlocked in the imported code, so the current class must survive the apply.
    int current = kClassRanger;
    ProgressApplied applied =
        applyProgress(r.snapshot, fresh.classes, fresh.trophyCountdown, current, fresh.achievements);
    ASSERT_TRUE(applied.applied);
    EXPECT_FALSE(applied.currentClassReset);
    EXPECT_EQ(current, kClassRanger);
    for (int c = 0; c < kClassCount; ++c) {
        SCOPED_TRACE(c);
        const ClassRecord &a = fresh.classes[c], &b = p.classes[c];
        EXPECT_EQ(a.race, b.race);
        EXPECT_EQ(a.level, b.level);
        EXPECT_EQ(a.gamesPlayed, b.gamesPlayed);
        EXPECT_EQ(a.enemiesKilled, b.enemiesKilled);
        for (int k = 0; k < 4; ++k)
            EXPECT_TRUE(a.perks[k] == b.perks[k] && a.flaws[k] == b.flaws[k]) << k;
        for (int i = 0; i < kClassSkillListSize; ++i)
            EXPECT_EQ(a.replacements[i], b.replacements[i]) << i;
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(a.bestScores[k], b.bestScores[k]);
    }
    EXPECT_EQ(fresh.trophyCountdown, 17);
    // Applying marks the achievements as changed, so a later save writes them.
    EXPECT_TRUE(fresh.achievements.changed);
    EXPECT_EQ(fresh.achievements.unlockTime[67], 1700009999);
    EXPECT_FLOAT_EQ(fresh.achievements.progress[46], 99.0f);
    // The 42.5 stored earlier comes back as 42, because the code keeps whole percents.
    EXPECT_FLOAT_EQ(fresh.achievements.progress[73], 42.0f);

    // The same progress exports the same code again.
    char again[kProgressCodeBytes];
    ProgressSnapshot::of(fresh.classes, fresh.trophyCountdown, fresh.achievements).encode(again);
    // Re-exporting matches because 42 encodes to the same byte that 42.5 did.
    EXPECT_EQ(std::string(again), fixedCode());
}

TEST(ProgressCode, ImportLocksTheCurrentClassAndKeepsTheAdventurerAtLevelOne) {
    // A code in which the Priest is locked and the Adventurer claims level 0.
    ProgressImport r = decodeProgressCode(craftedCode([](ProgressBlock& b) {
        // Level 0 marks a class as locked.
        b[classAt(kClassPriest) + 26] = 0;
        // An Adventurer at level 0 is not rejected; the decoder raises it to 1, as the next checks
        // show.
        b[classAt(kClassAdventurer) + 26] = 0;
    }));
    ASSERT_EQ(r.error, ProgressCodeError::None);
    EXPECT_EQ(r.snapshot.classes[kClassAdventurer].level, 1);
    // Losing the Priest drops the unlocked count from four to three.
    EXPECT_EQ(r.snapshot.classesUnlocked(), 3);

    const Progress& p = fixedProgress();
    Progress now = p;
    // The current class is locked by the import, so applyProgress moves it to the Adventurer and
    // reports the reset.
    int current = kClassPriest;
    ProgressApplied applied =
        applyProgress(r.snapshot, now.classes, now.trophyCountdown, current, now.achievements);
    ASSERT_TRUE(applied.applied);
    EXPECT_TRUE(applied.currentClassReset);
    EXPECT_EQ(current, kClassAdventurer);
    EXPECT_EQ(now.classes[kClassAdventurer].level, 1);
    EXPECT_EQ(now.classes[kClassPriest].level, 0);

    // A current class out of range is mended the same way.
    current = 42;
    applyProgress(r.snapshot, now.classes, now.trophyCountdown, current, now.achievements);
    EXPECT_EQ(current, kClassAdventurer);
}

TEST(ProgressCode, DialogRowsCompareOldAndNewSigned) {
    const ProgressSnapshot before = fixedSnapshot();
    ProgressImport r = decodeProgressCode(craftedCode([](ProgressBlock& b) {
        b[classAt(kClassRanger) + 26] = 0;                // 6 -> locked
        b[classAt(kClassRaider) + 26] = 3;                // locked -> 3
        // Games on a locked class still count toward the total: 143 + 2 × 2147483647 = 4294967437,
        // which only fits if the row adds in more than 32 bits.
        setInt(b, classAt(kClassMage) + 27, 0x7fffffffu); // games far beyond 32 bits in total
        setInt(b, classAt(kClassRogue) + 27, 0x7fffffffu);
        for (int c = 0; c < kClassCount; ++c) // every best score negative
            for (int k = 0; k < 3; ++k)
                setInt(b, classAt(c) + 35 + 4 * k, static_cast<uint32_t>(-5 - c - k));
        // Clearing both progress and time for achievement 1 keeps the block valid and leaves one
        // unlock.
        b[achievementAt(1)] = 0; // one unlock fewer
        setInt(b, achievementAt(1) + 1, 0);
    }));
    ASSERT_EQ(r.error, ProgressCodeError::None);
    ImportRow rows[kImportRowCount];
    importRows(before, r.snapshot, rows);
    struct Expected {
        const char* label;
        const char* text;
        ImportRowTone tone;
    } expected[kImportRowCount] = {
        {"Ranger", "6 -> -", ImportRowTone::Worse},
        {"Raider", "- -> 3", ImportRowTone::Better},
        {"Priest", "10 -> 10", ImportRowTone::Plain},
        {"Barbarian", "- -> -", ImportRowTone::Plain},
        {"Mage", "- -> -", ImportRowTone::Plain},
        {"Rogue", "- -> -", ImportRowTone::Plain},
        {"Paladin", "- -> -", ImportRowTone::Plain},
        {"Warrior", "- -> -", ImportRowTone::Plain},
        {"Assassin", "1 -> 1", ImportRowTone::Plain},
        {"Classes unlocked", "4 -> 4", ImportRowTone::Plain},
        {"Games played", "143 -> 4294967437", ImportRowTone::Better},
        {"Enemies killed", "125801 -> 125801", ImportRowTone::Plain},
        {"Best score", "40000 -> -5", ImportRowTone::Worse},
        {"Achievements", "2 -> 1", ImportRowTone::Worse},
    };
    // Rows come in a fixed order: the nine classes, then the four totals, then achievements. Class
    // rows show "-" for a locked class. The unlocked count stays 4 -> 4 because the Ranger was
    // lost and the Raider gained.
    for (int i = 0; i < kImportRowCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(rows[i].label, expected[i].label);
        EXPECT_STREQ(rows[i].text, expected[i].text);
        EXPECT_EQ(rows[i].tone, expected[i].tone);
    }
}
