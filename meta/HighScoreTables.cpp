// HighScoreTables: recording games, and the table files.
//
// One table file: count (byte, 0..10); index of the most recent record when it lies in
// this table, else 255 (byte); per record turns, value1, value2, value3, score (int each),
// the four skill types (byte each, 255 for an empty slot) and the name's bytes up to and
// including its zero (at most 17); then "D", "T" and per record its date (int). Files
// from before the dates block end after the records; their dates read as 0. The reader
// clamps what it can (count, skills, recent index) and rejects only a file that ends early.
//
// The older combined file: record count n (byte), position of the most recent record
// among them (byte), then n records of turns, value1, value2, value3, score (int each),
// 5 unused bytes, 4 skill types (byte), the table number (byte), 1 unused byte and the
// name's bytes up to its zero (at most 20).
#include "meta/HighScoreTables.h"

#include <algorithm>
#include <cstring>

#include "app/ByteBuffer.h"

const char* const kScoreTableFileNames[kScoreTableCount] = {"scea", "scno", "scha", "schr", "scds", "scph"};

namespace {

constexpr int kNoRecent = 255;
constexpr int kEmptySkillByte = 255;
constexpr int kTableNameBytes = 17; // up to 16 characters and the zero
constexpr int kOlderNameBytes = 20;
constexpr int kOlderUnusedAfterScore = 5;

bool fail(const char** why, const char* text) {
    if (why)
        *why = text;
    return false;
}

// Copies at most 16 characters of a name and terminates it.
void setName(char (&dst)[kScoreNameBytes], const char* src) {
    std::memset(dst, 0, sizeof dst);
    for (int i = 0; src && i < kScoreNameMaxChars && src[i]; ++i)
        dst[i] = src[i];
}

// A name stored as bytes up to its zero, at most `limit` bytes with the zero. False when
// no zero comes within the limit or the data ends first.
bool readName(ByteBuffer& in, int limit, char (&dst)[kScoreNameBytes]) {
    char text[kOlderNameBytes + 1] = {};
    for (int i = 0; i < limit; ++i) {
        if (in.remaining() < 1)
            return false;
        int b = in.readByte();
        if (b == 0) {
            setName(dst, text);
            return true;
        }
        text[i] = static_cast<char>(b);
    }
    return false;
}

// A table record's name: bytes up to its zero, at most 17 read; without a zero within them
// the first 16 are kept. False when the data ends first.
bool readTableName(ByteBuffer& in, char (&dst)[kScoreNameBytes]) {
    char text[kTableNameBytes + 1] = {};
    for (int i = 0; i < kTableNameBytes; ++i) {
        if (in.remaining() < 1)
            return false;
        const int b = in.readByte();
        if (b == 0)
            break;
        text[i] = static_cast<char>(b);
    }
    setName(dst, text);
    return true;
}

// A skill byte: 255 for an empty slot, else a skill type, clamped to 0..41.
int skillOfByte(int b) {
    return b == kEmptySkillByte ? kScoreSkillNone : std::min(b, kScoreSkillMax);
}

} // namespace

void HighScoreTables::record(const char* name, int turns, int value1, int value2, int value3, int score,
                             int t, int32_t date) {
    if (t < 0 || t >= kScoreTableCount)
        return;
    ScoreTableRows& table = tables[t];
    int p = 0;
    if (table.count > 0 && table.records[0].score >= score) {
        p = table.count;
        for (int i = 1; i < table.count; ++i)
            if (table.records[i].score < score) {
                p = i;
                break;
            }
    }
    if (p == kScoreTableRows)
        p = kScoreTableRows - 1;
    int last = (table.count < kScoreTableRows - 1 ? table.count : kScoreTableRows - 1) - 1;
    for (int i = last; i >= p; --i)
        table.records[i + 1] = table.records[i];
    ScoreRecord& r = table.records[p];
    r = ScoreRecord{};
    setName(r.name, name);
    r.turns = turns;
    r.value1 = value1;
    r.value2 = value2;
    r.value3 = value3;
    r.score = score;
    r.date = date;
    if (table.count < kScoreTableRows)
        ++table.count;
    changed[t] = true;
    if (recentTable >= 0 && recentTable != t)
        changed[recentTable] = true;
    recentTable = t;
    recentIndex = p;
}

void HighScoreTables::setSkills(const int skills[kScoreSkillSlots]) {
    if (recentTable < 0 || recentIndex < 0 || recentIndex >= tables[recentTable].count)
        return;
    ScoreRecord& r = tables[recentTable].records[recentIndex];
    for (int i = 0; i < kScoreSkillSlots; ++i)
        r.skills[i] = skills[i] >= 0 && skills[i] <= kScoreSkillMax ? skills[i] : kScoreSkillNone;
    changed[recentTable] = true;
}

bool HighScoreTables::hasGames() const {
    for (const ScoreTableRows& table : tables)
        if (table.count > 0)
            return true;
    return false;
}

void HighScoreTables::clear() {
    for (int t = 0; t < kScoreTableCount; ++t) {
        tables[t] = ScoreTableRows{};
        changed[t] = true;
    }
    recentTable = recentIndex = -1;
}

int HighScoreTables::takeChanged() {
    for (int t = 0; t < kScoreTableCount; ++t)
        if (changed[t]) {
            changed[t] = false;
            return t;
        }
    return -1;
}

void HighScoreTables::serialise(int t, ByteBuffer& out) const {
    if (t < 0 || t >= kScoreTableCount)
        return;
    const ScoreTableRows& table = tables[t];
    int count = table.count < 0 ? 0 : table.count > kScoreTableRows ? kScoreTableRows : table.count;
    out.pushByte(count);
    out.pushByte(recentTable == t && recentIndex >= 0 && recentIndex < count ? recentIndex : kNoRecent);
    for (int i = 0; i < count; ++i) {
        const ScoreRecord& r = table.records[i];
        out.pushInt(r.turns);
        out.pushInt(r.value1);
        out.pushInt(r.value2);
        out.pushInt(r.value3);
        out.pushInt(r.score);
        for (int s : r.skills)
            out.pushByte(s >= 0 && s <= kScoreSkillMax ? s : kEmptySkillByte);
        int n = 0;
        while (n < kScoreNameMaxChars && r.name[n])
            out.pushByte(static_cast<uint8_t>(r.name[n++]));
        out.pushByte(0);
    }
    out.pushByte('D');
    out.pushByte('T');
    for (int i = 0; i < count; ++i)
        out.pushInt(table.records[i].date);
}

bool HighScoreTables::read(int t, ByteBuffer& in, const char** why) {
    if (t < 0 || t >= kScoreTableCount)
        return fail(why, "no such table");
    // Read into a copy and take it only when the whole file is sound.
    ScoreTableRows rows;
    int recent = kNoRecent;
    bool ok = [&] {
        if (in.remaining() < 2)
            return fail(why, "shorter than its header");
        rows.count = std::min(in.readByte(), kScoreTableRows);
        recent = in.readByte();
        for (int i = 0; i < rows.count; ++i) {
            ScoreRecord& r = rows.records[i];
            if (in.remaining() < 5 * 4 + kScoreSkillSlots)
                return fail(why, "a record runs past the end");
            r.turns = in.readInt();
            r.value1 = in.readInt();
            r.value2 = in.readInt();
            r.value3 = in.readInt();
            r.score = in.readInt();
            for (int& s : r.skills)
                s = skillOfByte(in.readByte());
            if (!readTableName(in, r.name))
                return fail(why, "a name runs past the end");
        }
        // The dates, when the "DT" block follows with a date for every record; files from
        // before the block existed, or with anything else there, have no dates. Whatever
        // follows is not read.
        if (in.remaining() >= 2 + 4 * rows.count && in.data()[in.readPos] == 'D' &&
            in.data()[in.readPos + 1] == 'T') {
            in.readPos += 2;
            for (int i = 0; i < rows.count; ++i)
                rows.records[i].date = in.readInt();
        }
        return true;
    }();
    tables[t] = ok ? rows : ScoreTableRows{};
    changed[t] = false;
    if (ok && recent < rows.count) {
        recentTable = t;
        recentIndex = recent;
    } else if (recentTable == t) {
        recentTable = recentIndex = -1;
    }
    return ok;
}

namespace {

struct OlderRecord {
    ScoreRecord r;
    int table = 0;
};

bool readOlderRecord(ByteBuffer& in, OlderRecord& o, const char** why) {
    if (in.remaining() < 5 * 4 + kOlderUnusedAfterScore + kScoreSkillSlots + 2)
        return fail(why, "a record runs past the end");
    o.r.turns = in.readInt();
    o.r.value1 = in.readInt();
    o.r.value2 = in.readInt();
    o.r.value3 = in.readInt();
    o.r.score = in.readInt();
    in.readPos += kOlderUnusedAfterScore;
    for (int& s : o.r.skills)
        s = skillOfByte(in.readByte());
    o.table = in.readByte();
    if (o.table >= kScoreTableCount)
        return fail(why, "a table number above 5");
    in.readPos += 1;
    if (!readName(in, kOlderNameBytes, o.r.name))
        return fail(why, "a name without its end within 20 bytes");
    return true;
}

} // namespace

bool HighScoreTables::readOlder(ByteBuffer& in, const char** why) {
    if (in.remaining() < 2)
        return fail(why, "shorter than its header");
    const int start = in.readPos;
    int n = in.readByte();
    int recent = in.readByte(); // past the records: none of them is the most recent
    // First check every record, then record them: a fault changes nothing.
    OlderRecord o;
    for (int i = 0; i < n; ++i)
        if (!readOlderRecord(in, o, why))
            return false;
    // Whatever follows the last record is not read.
    in.readPos = start + 2;
    int keepTable = -1, keepIndex = -1; // where the stored recent record is now
    for (int i = 0; i < n; ++i) {
        readOlderRecord(in, o, nullptr);
        record(o.r.name, o.r.turns, o.r.value1, o.r.value2, o.r.value3, o.r.score, o.table, 0);
        setSkills(o.r.skills);
        if (i == recent) {
            keepTable = recentTable;
            keepIndex = recentIndex;
        } else if (recentTable == keepTable && recentIndex <= keepIndex) {
            ++keepIndex; // a later game with a higher score pushed it down
            if (keepIndex >= kScoreTableRows)
                keepTable = keepIndex = -1;
        }
    }
    recentTable = keepTable;
    recentIndex = keepIndex;
    for (ScoreTableRows& table : tables)
        for (ScoreRecord& r : table.records)
            r.date = 0;
    return true;
}
