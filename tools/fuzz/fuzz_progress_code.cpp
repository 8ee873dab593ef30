// Fuzzes the progress-code decoder with clipboard text, and with the same bytes sealed as a block
// so that the value checks behind the checksum are reached as well.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "meta/AchievementState.h"
#include "meta/ProgressCode.h"
#include "meta/ProgressSnapshot.h"
#include "progression/ClassRecord.h"
#include "progression/Skill.h"

namespace {

// Perk, flaw and skill-replacement slots pass when empty or when the index falls inside a table of
// count entries.
bool slotOk(int v, int count) {
    return v == kEmptySlot || (v >= 0 && v < count);
}

// An accepted code exports again to a code with the same snapshot, and applying it leaves every
// record's values inside the tables they index.
void checkAccepted(const ProgressImport& r) {
    // A refused code has nothing further to check.
    if (r.error != ProgressCodeError::None)
        return;
    char code[kProgressCodeBytes];
    r.snapshot.encode(code);
    // Re-encoding and decoding the snapshot must reproduce both blocks and the trophy countdown
    // exactly.
    const ProgressImport again = decodeProgressCode(code);
    if (again.error != ProgressCodeError::None ||
        std::memcmp(again.snapshot.classBlock, r.snapshot.classBlock, sizeof r.snapshot.classBlock) != 0 ||
        std::memcmp(again.snapshot.achievementBlock, r.snapshot.achievementBlock,
                    sizeof r.snapshot.achievementBlock) != 0 ||
        again.snapshot.trophyCountdown != r.snapshot.trophyCountdown)
        std::abort();

    // Each record is reset with initNew before applying, so no earlier input's records carry over.
    static ClassRecord records[kClassCount];
    for (int c = 0; c < kClassCount; ++c)
        records[c].initNew(c);
    AchievementState achievements;
    int trophyCountdown = 0, currentClass = kClassMage;
    if (!applyProgress(r.snapshot, records, trophyCountdown, currentClass, achievements).applied)
        std::abort();
    // After applying, the current class must be unlocked (nonzero level), the countdown within
    // range, and the Adventurer must stay at level 1.
    if (currentClass < 0 || currentClass >= kClassCount || records[currentClass].level == 0 ||
        trophyCountdown < 0 || trophyCountdown > kMaxTrophyCountdown || records[kClassAdventurer].level != 1)
        std::abort();
    for (const ClassRecord& rec : records) {
        if (rec.level > 10 || rec.race < 0 || rec.race >= kRaceCount || rec.gamesPlayed < 0 ||
            rec.enemiesKilled < 0)
            std::abort();
        for (int k = 0; k < 4; ++k)
            if (!slotOk(rec.perks[k], kPerkCount) || !slotOk(rec.flaws[k], kPerkCount))
                std::abort();
        for (int i = 0; i < kClassSkillListSize; ++i)
            if (!slotOk(rec.replacements[i], kSkillCount))
                std::abort();
    }
    // The achievements unlocked after applying must match the count the snapshot reports.
    if (achievements.unlockedCount() != r.snapshot.unlockedAchievements)
        std::abort();
    // A snapshot compared with its own round-tripped copy must give only plain rows.
    ImportRow rows[kImportRowCount];
    importRows(r.snapshot, again.snapshot, rows);
    for (const ImportRow& row : rows)
        if (row.tone != ImportRowTone::Plain)
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    checkAccepted(decodeProgressCode(std::string_view(reinterpret_cast<const char*>(data), size)));

    // The input's first bytes fill the block, zero-padded when short; sealing gives it a valid
    // checksum so decoding reaches the value checks behind it.
    ProgressBlock block = {};
    std::memcpy(block, data, std::min(size, sizeof block));
    sealProgressBlock(block);
    char code[kProgressCodeBytes];
    encodeProgressBlock(block, code);
    checkAccepted(decodeProgressCode(code));
    return 0;
}
