// ClassRecord: a class's starting record and the perk and flaw queries the rules make.
#include "progression/ClassRecord.h"

#include "gfx/MathUtil.h"
#include "progression/Skill.h"

// Builds and queries one class's record. initNew fills the record from the class's table row and
// lists every skill outside the class's skill list. countFinishedGame folds a finished game into
// the counters and best scores. The perk and flaw queries scan the four slots, where kEmptySlot
// marks a free one.
void ClassRecord::initNew(int c) {
    if (c < 0 || c >= kClassCount)
        c = kClassAdventurer;
    const ClassInfo& info = kClassTable[c];
    classNumber = c;
    for (int i = 0; i < 4; ++i)
        perks[i] = flaws[i] = kEmptySlot;
    // The Adventurer starts unlocked at level 1 as a Human with every slot empty; any other class
    // starts locked at level 0 with its own perk and flaw in slot 0.
    if (c == kClassAdventurer) {
        race = nativeRace = kRaceHuman;
        level = 1;
    } else {
        race = nativeRace = info.race;
        perks[0] = info.perk;
        flaws[0] = info.flaw;
        level = 0;
    }
    bool inList[kSkillCount] = {};
    for (int i = 0; i < kClassSkillListSize; ++i) {
        skillList[i] = info.skills[i];
        inList[info.skills[i]] = true;
        replacements[i] = kEmptySlot;
    }
    otherSkillCount = 0;
    // Scanning k upward keeps otherSkills in ascending order.
    for (int k = 0; k < kSkillCount; ++k)
        if (!inList[k])
            otherSkills[otherSkillCount++] = k;
    gamesPlayed = enemiesKilled = 0;
    for (int& s : bestScores)
        s = 0;
    rewardText[0] = '\0';
    levelUpPoolCount = 0;
}

void ClassRecord::countFinishedGame(int kills, bool classic, int gameDifficulty, int score) {
    // The counts stop at the largest int: a wrapped, negative count would make the class data
    // be rejected at the next start.
    gamesPlayed = saturatingAdd(gamesPlayed, 1);
    enemiesKilled = saturatingAdd(enemiesKilled, kills > 0 ? kills : 0);
    if (!classic || gameDifficulty < DifficultyNormal || gameDifficulty > DifficultyHarder)
        return;
    // The offset from Normal picks one of the three best scores, one each for Normal, Hard and
    // Harder.
    int& best = bestScores[gameDifficulty - DifficultyNormal];
    if (score > best)
        best = score;
}

bool ClassRecord::hasPerk(int p) const {
    if (p < 0 || p == kEmptySlot)
        return false;
    for (int s : perks)
        if (s == p)
            return true;
    return false;
}

bool ClassRecord::hasFlaw(int f) const {
    if (f < 0 || f == kEmptySlot)
        return false;
    for (int s : flaws)
        if (s == f)
            return true;
    return false;
}

int ClassRecord::perkCount() const {
    int n = 0;
    for (int s : perks)
        n += s != kEmptySlot;
    return n;
}

int ClassRecord::flawCount() const {
    int n = 0;
    for (int s : flaws)
        n += s != kEmptySlot;
    return n;
}
