// The class data file and the short class record: writing, checking and reading.
#include "progression/ClassFile.h"

#include <algorithm>

#include "app/ByteBuffer.h"
#include "progression/ClassRecord.h"
#include "progression/Skill.h"

namespace {

constexpr int kClassFileMarker = 10; // second byte of the file: the number of classes
constexpr int kStoredSlots = 3;      // perk and flaw slots 1..3; slot 0 is the class's own

// Stores the reason only when the caller passed somewhere to put it, and returns false so callers
// can write `return fail(...)`.
bool fail(const char** why, const char* text) {
    if (why)
        *why = text;
    return false;
}

// The stored fields of one short record, checked before they touch a class record.
struct ShortRecord {
    int race = 0;
    int perks[kStoredSlots] = {};
    int flaws[kStoredSlots] = {};
    // Index 0 is never read from input; parseShort sets it to kEmptySlot.
    int replacements[kClassSkillListSize] = {}; // positions 1..19 used
};

// Used for both perk and flaw bytes. This is valid because the flaw count equals kPerkCount.
bool slotByteOk(int b) {
    return b == kEmptySlot || (b >= 0 && b < kPerkCount);
}

// The length check comes first, so the reads that follow never run past the data. 26 bytes = race
// 1 + 3 slot pairs × 2 + 19 replacements.
bool parseShort(ByteBuffer& in, ShortRecord& s, const char** why) {
    if (in.remaining() < kShortClassRecordBytes)
        return fail(why, "a class record runs past the end");
    s.race = in.readByte();
    if (s.race >= kRaceCount)
        return fail(why, "a race above 9");
    for (int k = 0; k < kStoredSlots; ++k) {
        s.perks[k] = in.readByte();
        s.flaws[k] = in.readByte();
        if (!slotByteOk(s.perks[k]) || !slotByteOk(s.flaws[k]))
            return fail(why, "a perk or flaw above 9");
    }
    s.replacements[0] = kEmptySlot;
    for (int i = 1; i < kClassSkillListSize; ++i) {
        s.replacements[i] = in.readByte();
        if (s.replacements[i] != kEmptySlot && s.replacements[i] >= kSkillCount)
            return fail(why, "a replacement skill above 41");
    }
    return true;
}

// Stored slots 0..2 land in record slots 1..3. The record's slot 0, which holds the class's own
// perk and flaw, and replacements[0] are left as they were.
void applyShort(const ShortRecord& s, ClassRecord& r) {
    r.race = s.race;
    for (int k = 0; k < kStoredSlots; ++k) {
        r.perks[k + 1] = s.perks[k];
        r.flaws[k + 1] = s.flaws[k];
    }
    for (int i = 1; i < kClassSkillListSize; ++i)
        r.replacements[i] = s.replacements[i];
}

// Keeps every short-record field to one byte. A value outside 0..255, e.g. -1, is written as
// kEmptySlot.
int byteOr255(int v) {
    return v >= 0 && v <= 255 ? v : kEmptySlot;
}

} // namespace

void writeShortClassRecord(const ClassRecord& r, ByteBuffer& out) {
    out.pushByte(byteOr255(r.race));
    for (int k = 1; k <= kStoredSlots; ++k) {
        out.pushByte(byteOr255(r.perks[k]));
        out.pushByte(byteOr255(r.flaws[k]));
    }
    for (int i = 1; i < kClassSkillListSize; ++i)
        out.pushByte(byteOr255(r.replacements[i]));
}

bool readShortClassRecord(ByteBuffer& in, ClassRecord& r, const char** why) {
    ShortRecord s;
    if (!parseShort(in, s, why))
        return false;
    applyShort(s, r);
    return true;
}

// Normalises the caller's records in place before writing them. Each record takes 26 + 1 + 4 + 4 +
// 3 × 4 = 47 bytes, so the file is 2 + 10 × 47 = 472 bytes.
void writeClassFile(ClassRecord (&records)[10], ByteBuffer& out) {
    out.pushByte(0);
    out.pushByte(kClassFileMarker);
    for (ClassRecord& r : records) {
        normaliseClassRecord(r);
        writeShortClassRecord(r, out);
        out.pushByte(r.level);
        out.pushInt(r.gamesPlayed);
        out.pushInt(r.enemiesKilled);
        for (int s : r.bestScores)
            out.pushInt(s);
    }
}

// Works in two passes. All ten classes are parsed into `stored` first, and only then copied, so a
// fault in the last class leaves every record unchanged.
bool readClassFile(ByteBuffer& in, ClassRecord (&records)[10], const char** why) {
    struct Stored {
        ShortRecord s;
        int level = 0;
        int games = 0;
        int kills = 0;
        int best[3] = {};
    } stored[kClassCount];
    if (in.remaining() < kClassFileBytes)
        return fail(why, "fewer than 472 bytes");
    in.readByte(); // unused
    if (in.readByte() != kClassFileMarker)
        return fail(why, "the second byte is not 10");
    for (Stored& c : stored) {
        if (!parseShort(in, c.s, why))
            return false;
        // A stored level above kMaxClassLevel reads as kMaxClassLevel. A stored level of 0 is
        // kept.
        c.level = std::min(in.readByte(), kMaxClassLevel);
        c.games = in.readInt();
        c.kills = in.readInt();
        if (c.games < 0 || c.kills < 0)
            return fail(why, "a negative count of games or kills");
        for (int& b : c.best)
            b = in.readInt();
    }
    for (int i = 0; i < kClassCount; ++i) {
        ClassRecord& r = records[i];
        const Stored& c = stored[i];
        applyShort(c.s, r);
        r.level = static_cast<std::uint8_t>(i == kClassAdventurer ? 1 : c.level);
        r.gamesPlayed = c.games;
        r.enemiesKilled = c.kills;
        for (int k = 0; k < 3; ++k)
            r.bestScores[k] = c.best[k];
        normaliseClassRecord(r);
    }
    return true;
}

// Rewinds before and after reading, so the read position ends at the start whether or not the data
// was accepted. The read's result is not checked.
void readClassBuffer(ByteBuffer& buf, ClassRecord (&records)[10]) {
    if (buf.empty())
        return;
    buf.rewind();
    readClassFile(buf, records);
    buf.rewind();
}

void writeClassBuffer(ClassRecord (&records)[10], ByteBuffer& buf) {
    buf.reset();
    writeClassFile(records, buf);
    // Marks the buffer written once it holds fresh bytes.
    buf.written = true;
}
