// High-score tables: recording order and ties, skills, the table files and the older combined file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SaveBytes.h"
#include "app/ByteBuffer.h"
#include "meta/HighScoreTables.h"

using savetest::Bytes;

namespace {

// Record names in table order, separated by single spaces.
std::string names(const HighScoreTables& h, int t) {
    std::string out;
    for (int i = 0; i < h.tables[t].count; ++i)
        out += std::string(i ? " " : "") + h.tables[t].records[i].name;
    return out;
}

// A table with ten records scored 100, 90, ..., 10 named a..j.
void fillTen(HighScoreTables& h, int t) {
    for (int i = 0; i < 10; ++i) {
        char n[2] = {static_cast<char>('a' + i), 0};
        h.record(n, 1, 0, 0, 0, 100 - 10 * i, t, 0);
    }
}

// The two-table sample of the committed files: table 2 with three games, the second one
// the most recent, and skills on two of them.
HighScoreTables sampleTables() {
    HighScoreTables h;
    // Cy ties Ada's 9001 and goes after the older Ada, at index 1. Each setSkills call applies to
    // the record just added: s1 to Brannoc, s2 to Cy.
    h.record("Ada", 57, 1234, 456, 78, 9001, kTableHard, 1700000000);
    h.record("Brannoc the Grey", 12, 10, 20, 30, 40, kTableHard, 1700000100);
    int s1[4] = {3, 41, -1, 0};
    h.setSkills(s1);
    h.record("Cy", 80, -5, 0, 7, 9001, kTableHard, 1700000200);
    int s2[4] = {11, -1, -1, -1};
    h.setSkills(s2);
    h.recentIndex = 1; // keep Cy (at 1, after the equal score) as the most recent
    return h;
}

std::vector<uint8_t> serialised(const HighScoreTables& h, int t) {
    // kScoreFileReadLimit bytes of room; the contents give exactly what was written.
    ByteBuffer out(kScoreFileReadLimit);
    h.serialise(t, out);
    return savetest::contents(out);
}

} // namespace

// Each row records the given scores in order, then checks the table order and the index where the
// last game landed. An equal score goes after the earlier equal game. In "between", 70, 50, 30,
// 60, 40 orders as A D B E C, and E lands at index 3.
TEST(HighScoreTables, RecordPlacesGamesByScoreWithTiesAfterTheOlderGame) {
    struct Case {
        const char* what;
        std::vector<int> scores; // recorded in this order, named A, B, C, ...
        const char* order;
        int recent;
    } cases[] = {
        {"first game", {50}, "A", 0},
        {"higher goes first", {50, 70}, "B A", 0},
        {"lower goes last", {50, 30}, "A B", 1},
        {"equal goes after the equal one", {50, 50}, "A B", 1},
        {"equal to the first of three", {70, 50, 30, 70}, "A D B C", 1},
        {"between", {70, 50, 30, 60, 40}, "A D B E C", 3},
        {"negative scores", {-5, -1, -9}, "B A C", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HighScoreTables h;
        for (size_t i = 0; i < c.scores.size(); ++i) {
            char n[2] = {static_cast<char>('A' + i), 0};
            h.record(n, 1, 0, 0, 0, c.scores[i], kTableNormal, 0);
        }
        EXPECT_EQ(names(h, kTableNormal), c.order);
        EXPECT_EQ(h.recentTable, kTableNormal);
        EXPECT_EQ(h.recentIndex, c.recent);
    }
}

// Starting from a full table of 100..10, a new game is always kept. A score of 5, or 10 (which
// ties j and goes after it), takes the tenth slot and drops j. A new record carries its date but
// no skills until setSkills is called.
TEST(HighScoreTables, AFullTableDropsItsLastRecord) {
    struct Case {
        int score;
        const char* order;
        int recent;
    } cases[] = {
        {5, "a b c d e f g h i N", 9},  // below all ten: replaces the tenth
        {10, "a b c d e f g h i N", 9}, // equal to the tenth: after it, so it replaces it
        {55, "a b c d e N f g h i", 5}, // j drops out
        {200, "N a b c d e f g h i", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        HighScoreTables h;
        fillTen(h, kTableEasy);
        h.record("N", 1, 0, 0, 0, c.score, kTableEasy, 77);
        EXPECT_EQ(h.tables[kTableEasy].count, 10);
        EXPECT_EQ(names(h, kTableEasy), c.order);
        EXPECT_EQ(h.recentIndex, c.recent);
        EXPECT_EQ(h.tables[kTableEasy].records[c.recent].date, 77);
        EXPECT_EQ(h.tables[kTableEasy].records[c.recent].skills[0], kScoreSkillNone);
    }
}

// takeChanged returns one marked table per call and -1 once none remain.
TEST(HighScoreTables, RecordingMarksTheTableAndTheOneThatLosesTheHighlight) {
    HighScoreTables h;
    EXPECT_FALSE(h.hasGames());
    EXPECT_EQ(h.takeChanged(), -1);
    h.record("A", 1, 0, 0, 0, 10, kTableHarder, 0);
    EXPECT_TRUE(h.hasGames());
    EXPECT_EQ(h.takeChanged(), kTableHarder);
    EXPECT_EQ(h.takeChanged(), -1);
    // Recording into another table also marks the previously highlighted table, whose most-recent
    // mark has moved away.
    h.record("B", 1, 0, 0, 0, 10, kTableRizeredEded, 0);
    EXPECT_EQ(h.takeChanged(), kTableHarder) << "its highlight moved away";
    EXPECT_EQ(h.takeChanged(), kTableRizeredEded);
    EXPECT_EQ(h.takeChanged(), -1);
    // Table numbers 6 and -1 are ignored: nothing is marked and the most-recent table stays as it
    // was.
    h.record("C", 1, 0, 0, 0, 10, 6, 0); // no such table
    h.record("C", 1, 0, 0, 0, 10, -1, 0);
    EXPECT_EQ(h.takeChanged(), -1);
    EXPECT_EQ(h.recentTable, kTableRizeredEded);

    // A long name keeps 16 characters.
    h.record("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 1, 0, 0, 0, 99, kTableEasy, 0);
    EXPECT_STREQ(h.tables[kTableEasy].records[0].name, "ABCDEFGHIJKLMNOP");

    // Skill values up to 41 are kept and -1 means none. 42 is not a skill type and is stored as
    // -1.
    int skills[4] = {4, -1, 41, 42};
    h.setSkills(skills);
    const ScoreRecord& r = h.tables[kTableEasy].records[0];
    EXPECT_EQ(r.skills[0], 4);
    EXPECT_EQ(r.skills[1], -1);
    EXPECT_EQ(r.skills[2], 41);
    EXPECT_EQ(r.skills[3], -1) << "not a skill type";

    // clear empties every table, drops the most-recent mark, and marks all tables changed in order
    // 0..5.
    h.clear();
    EXPECT_FALSE(h.hasGames());
    EXPECT_EQ(h.recentTable, -1);
    for (int t = 0; t < kScoreTableCount; ++t)
        EXPECT_EQ(h.takeChanged(), t) << "a reset writes every table";
}

TEST(HighScoreTables, TableFileLayoutAndRoundTrip) {
    HighScoreTables h = sampleTables();
    // Layout: a count byte, then the most-recent index byte. Each record is five 4-byte ints
    // (turns, three values, score), four skill bytes with 255 for none, and the name. Records are
    // in score order. After them comes "DT" and one 4-byte date per record, in the same order.
    std::vector<uint8_t> want = Bytes{}
                                    .b(3)
                                    .b(1) // count, most recent
                                    .i(57)
                                    .i(1234)
                                    .i(456)
                                    .i(78)
                                    .i(9001)
                                    .b(255)
                                    .b(255)
                                    .b(255)
                                    .b(255)
                                    .s("Ada")
                                    .i(80)
                                    .i(-5)
                                    .i(0)
                                    .i(7)
                                    .i(9001)
                                    .b(11)
                                    .b(255)
                                    .b(255)
                                    .b(255)
                                    .s("Cy")
                                    .i(12)
                                    .i(10)
                                    .i(20)
                                    .i(30)
                                    .i(40)
                                    .b(3)
                                    .b(41)
                                    .b(255)
                                    .b(0)
                                    .s("Brannoc the Grey")
                                    .b('D')
                                    .b('T')
                                    .i(1700000000)
                                    .i(1700000200)
                                    .i(1700000100)
                                    .v;
    EXPECT_EQ(serialised(h, kTableHard), want);
    // An empty table is its count 0, 255 for no most-recent record, and "DT" with no dates.
    EXPECT_EQ(serialised(h, kTableEasy), (Bytes{}.b(0).b(255).b('D').b('T').v));

    HighScoreTables back;
    ByteBuffer in(kScoreFileReadLimit);
    savetest::load(in, want);
    // Preset as changed to show that a successful read clears the mark. Index 1 in the file makes
    // this table the most recent.
    back.changed[kTableHard] = true;
    ASSERT_TRUE(back.read(kTableHard, in));
    EXPECT_FALSE(back.changed[kTableHard]);
    EXPECT_EQ(back.recentTable, kTableHard);
    EXPECT_EQ(back.recentIndex, 1);
    EXPECT_EQ(serialised(back, kTableHard), want);
    EXPECT_EQ(names(back, kTableHard), "Ada Cy Brannoc the Grey");
    EXPECT_EQ(back.tables[kTableHard].records[2].skills[1], 41);
    EXPECT_EQ(back.tables[kTableHard].records[1].date, 1700000200);

    // The largest table the writer can make stays within its stated size.
    HighScoreTables full;
    for (int i = 0; i < 10; ++i)
        full.record("ABCDEFGHIJKLMNOP", 1, 2, 3, 4, 5, kTableNormal, 6);
    EXPECT_EQ(serialised(full, kTableNormal).size(), static_cast<size_t>(kScoreTableMaxBytes));
}

// Without a "DT" block the file still reads, with every date 0. Its most-recent byte of 255 clears
// the mark preset on this table to -1. An empty name is accepted.
TEST(HighScoreTables, TableFileWithoutDatesReadsWithEveryDateZero) {
    std::vector<uint8_t> v = Bytes{}
                                 .b(2)
                                 .b(255)
                                 .i(1)
                                 .i(2)
                                 .i(3)
                                 .i(4)
                                 .i(50)
                                 .b(255)
                                 .b(255)
                                 .b(255)
                                 .b(255)
                                 .s("x")
                                 .i(1)
                                 .i(2)
                                 .i(3)
                                 .i(4)
                                 .i(20)
                                 .b(1)
                                 .b(2)
                                 .b(3)
                                 .b(4)
                                 .s("")
                                 .v;
    HighScoreTables h;
    h.recentTable = kTableEasy;
    h.recentIndex = 0;
    ByteBuffer in(kScoreFileReadLimit);
    savetest::load(in, v);
    ASSERT_TRUE(h.read(kTableEasy, in));
    EXPECT_EQ(h.tables[kTableEasy].count, 2);
    EXPECT_EQ(h.tables[kTableEasy].records[0].date, 0);
    EXPECT_EQ(h.tables[kTableEasy].records[1].date, 0);
    EXPECT_STREQ(h.tables[kTableEasy].records[1].name, "");
    EXPECT_EQ(h.recentTable, -1) << "the file says no record of it is the most recent";
}

namespace {
// One table record: turns 1, values 2-4, the score, skills 0, 1, 2 and none, and the name.
void tableRecord(Bytes& b, int score, const char* name) {
    // Each record is 24 fixed bytes before its name, which is where the offsets 2 + 16 (score) and
    // 2 + 22 (third skill) below come from.
    b.i(1).i(2).i(3).i(4).i(score).b(0).b(1).b(2).b(255).s(name);
}
} // namespace

// Each case must fail with a reason and without reading past the data. The table, the most-recent
// mark and the changed flag are all cleared.
TEST(HighScoreTables, DamagedTableFilesAreRejectedWhole) {
    // Only a file that ends before its records do is rejected; the rest is clamped (below).
    Bytes good;
    good.b(2).b(0);
    tableRecord(good, 9, "one");
    tableRecord(good, 8, "two");
    good.b('D').b('T').i(5).i(6);
    // Cutting the file down to firstName + 2 bytes leaves the first record's fixed part and two
    // name characters without an end.
    const size_t firstName = 2 + 24; // offset of the first record's name
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"header only half", {0}},
        {"count above 10 without records", Bytes{}.b(11).b(255).b('D').b('T').v},
        {"count 255", Bytes{}.b(255).b(255).v},
        {"name running to the end",
         Bytes{}.b(1).b(255).i(1).i(2).i(3).i(4).i(5).b(0).b(0).b(0).b(0).bs('x', 5).v},
        {"second record cut short",
         Bytes{}.b(2).b(255).i(1).i(2).i(3).i(4).i(5).b(0).b(0).b(0).b(0).s("a").i(1).v},
        {"name stops at the end of the data", Bytes(good).cut(good.v.size() - firstName - 2).v},
        {"more records counted than stored", Bytes(good).set(0, 3).v},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HighScoreTables h;
        h.record("old", 1, 1, 1, 1, 1, kTableNormal, 0); // a fault must not leave this behind
        // The data sits at the end of a buffer of exactly its size, so a read past it is caught.
        ByteBuffer in(static_cast<int>(c.bytes.size()));
        savetest::load(in, c.bytes);
        const char* why = nullptr;
        EXPECT_FALSE(h.read(kTableNormal, in, &why));
        EXPECT_NE(why, nullptr);
        EXPECT_FALSE(in.bad) << "read past the data";
        EXPECT_EQ(h.tables[kTableNormal].count, 0);
        EXPECT_EQ(h.recentTable, -1);
        EXPECT_FALSE(h.changed[kTableNormal]) << "the damaged file is not overwritten by itself";
    }
    // The same good file in a larger buffer reads, so the failures above come from the damage
    // alone.
    ByteBuffer in(1024);
    savetest::load(in, good.v);
    HighScoreTables h;
    EXPECT_TRUE(h.read(kTableNormal, in)) << "the unchanged file is sound";
}

// Each row gives the expected count, the most-recent index, the first record's third skill, a date
// and the first name. Damage after the records is clamped rather than rejected.
TEST(HighScoreTables, TableFilesAreClampedAsTheyAreRead) {
    Bytes good;
    good.b(2).b(0);
    tableRecord(good, 9, "one");
    tableRecord(good, 8, "two");
    good.b('D').b('T').i(5).i(6);
    Bytes eleven; // eleven records stored, "DT" and eleven dates
    eleven.b(11).b(255);
    for (int i = 0; i < 11; ++i)
        tableRecord(eleven, 100 - i, "r");
    eleven.b('D').b('T');
    for (int i = 0; i < 11; ++i)
        eleven.i(1000 + i);
    Bytes longName; // a name of 17 bytes without its zero, then the dates block
    longName.b(1).b(255).i(1).i(2).i(3).i(4).i(5).b(0).b(1).b(2).b(255).bs('x', 17).b('D').b('T').i(77);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        int count;
        int recent; // index of the most recent record in this table, -1 none
        int skill2; // the first record's third skill
        int date1;  // the second record's date (the first's for a table of one)
        const char* name0;
    } cases[] = {
        {"as written", good.v, 2, 0, 2, 6, "one"},
        {"recent index past the count", Bytes(good).set(1, 2).v, 2, -1, 2, 6, "one"},
        {"recent index 254", Bytes(good).set(1, 254).v, 2, -1, 2, 6, "one"},
        {"skill byte 42 reads as 41", Bytes(good).set(2 + 22, 42).v, 2, 0, 41, 6, "one"},
        {"skill byte 254 reads as 41", Bytes(good).set(2 + 22, 254).v, 2, 0, 41, 6, "one"},
        {"records out of order", Bytes(good).set(2 + 16, 7).v, 2, 0, 2, 6, "one"},
        {"dates block cut short", Bytes(good).cut(1).v, 2, 0, 2, 0, "one"},
        {"one date missing", Bytes(good).cut(4).v, 2, 0, 2, 0, "one"},
        {"dates block without DT", Bytes(good).set(good.v.size() - 10, 'X').v, 2, 0, 2, 0, "one"},
        {"bytes after the dates", Bytes(good).b(0).b(1).b(2).v, 2, 0, 2, 6, "one"},
        {"count above 10 reads ten records, without their dates", eleven.v, 10, -1, 2, 0, "r"},
        {"a name of 17 bytes keeps 16", longName.v, 1, -1, 2, 77, "xxxxxxxxxxxxxxxx"},
        {"a lone D after no records", Bytes{}.b(0).b(255).b('D').v, 0, -1, -1, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HighScoreTables h;
        // A most-recent mark on this table is preset so each case shows whether the file's index
        // replaces it.
        h.recentTable = kTableNormal;
        h.recentIndex = 1;
        ByteBuffer in(static_cast<int>(c.bytes.size()));
        savetest::load(in, c.bytes);
        ASSERT_TRUE(h.read(kTableNormal, in));
        EXPECT_FALSE(in.bad) << "read past the data";
        const ScoreTableRows& rows = h.tables[kTableNormal];
        ASSERT_EQ(rows.count, c.count);
        EXPECT_EQ(h.recentTable, c.recent < 0 ? -1 : kTableNormal);
        EXPECT_EQ(h.recentIndex, c.recent);
        if (c.count == 0)
            continue;
        EXPECT_EQ(rows.records[0].skills[2], c.skill2);
        EXPECT_EQ(rows.records[0].skills[3], kScoreSkillNone);
        // The second record's date, or the only record's date when the table holds one.
        EXPECT_EQ(rows.records[c.count > 1 ? 1 : 0].date, c.date1);
        EXPECT_STREQ(rows.records[0].name, c.name0);
    }
}

namespace {
// One record of the older combined file.
void olderRecord(Bytes& b, int score, int table, const char* name, int skill0 = 255) {
    // An older record: five 4-byte ints, five filler bytes, four skill bytes, a table number, one
    // filler byte, then the name. Fillers are 0xEE. Offsets 2 + 25 (first skill) and 2 + 29 (table
    // number) below follow from this.
    b.i(10).i(20).i(30).i(40).i(score).bs(0xEE, 5).b(skill0).b(255).b(255).b(255).b(table).b(0xEE).s(name);
}
} // namespace

TEST(HighScoreTables, OlderCombinedFileIsRecordedIntoTheTables) {
    Bytes b;
    // Recent position 1 points at hard-50. After hard-60 is recorded above it, hard-50 sits at
    // index 2 of the Hard table.
    b.b(5).b(1); // five records, the second one the most recent
    olderRecord(b, 100, kTableHard, "hard-100", 7);
    olderRecord(b, 50, kTableHard, "hard-50");
    olderRecord(b, 60, kTableHard, "hard-60");                    // pushes the recent one down to index 2
    olderRecord(b, 10, kTableRizeredEded, "ABCDEFGHIJKLMNOPQRS"); // 19 characters: 16 kept
    olderRecord(b, 70, kTableEasy, "easy-70");
    HighScoreTables h;
    ByteBuffer in(static_cast<int>(b.v.size()));
    savetest::load(in, b.v);
    ASSERT_TRUE(h.readOlder(in));
    EXPECT_EQ(names(h, kTableHard), "hard-100 hard-60 hard-50");
    EXPECT_EQ(names(h, kTableRizeredEded), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(names(h, kTableEasy), "easy-70");
    EXPECT_EQ(h.recentTable, kTableHard);
    EXPECT_EQ(h.recentIndex, 2);
    const ScoreRecord& r = h.tables[kTableHard].records[0];
    // Every field is taken over as stored (turns 10, value3 40, skill 7). Every date is 0 because
    // this format stores none.
    EXPECT_EQ(r.turns, 10);
    EXPECT_EQ(r.value3, 40);
    EXPECT_EQ(r.skills[0], 7);
    EXPECT_EQ(r.skills[1], -1);
    for (int t = 0; t < kScoreTableCount; ++t)
        for (int i = 0; i < h.tables[t].count; ++i)
            EXPECT_EQ(h.tables[t].records[i].date, 0);
    // Taken over into the six files at the next write.
    EXPECT_TRUE(h.changed[kTableHard] && h.changed[kTableEasy] && h.changed[kTableRizeredEded]);
}

// Any fault rejects the whole file with a reason. No table receives records and none is marked
// changed.
TEST(HighScoreTables, DamagedOlderFilesChangeNothing) {
    Bytes good;
    good.b(2).b(0);
    olderRecord(good, 5, 0, "a");
    olderRecord(good, 6, 1, "b");
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"more records than data", Bytes(good).set(0, 3).v},
        {"count 255", Bytes(good).set(0, 255).v},
        {"table number 6", Bytes(good).set(2 + 29, 6).v},
        {"cut inside the last name", Bytes(good).cut(1).v},
        {"name over 20 bytes",
         Bytes{}.b(1).b(0).i(1).i(1).i(1).i(1).i(1).bs(0, 5).bs(255, 4).b(0).b(0).bs('n', 20).b(0).v},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HighScoreTables h;
        ByteBuffer in(static_cast<int>(c.bytes.size()));
        savetest::load(in, c.bytes);
        const char* why = nullptr;
        EXPECT_FALSE(h.readOlder(in, &why));
        EXPECT_NE(why, nullptr);
        EXPECT_FALSE(in.bad);
        EXPECT_FALSE(h.hasGames());
        EXPECT_EQ(h.takeChanged(), -1);
    }
}

// The older file is read as far as its records go, with the table file's clamps.
TEST(HighScoreTables, OlderFilesAreClampedAsTheyAreRead) {
    // Each older record lands in its own table as that table's first record.
    Bytes good;
    good.b(2).b(0);
    olderRecord(good, 5, kTableEasy, "a", 3);
    olderRecord(good, 6, kTableNormal, "b");
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        int recentTable; // where the most recent record is, -1 none
        int skill0;      // the first record's first skill
    } cases[] = {
        {"as stored", good.v, kTableEasy, 3},
        {"recent position past the records", Bytes(good).set(1, 2).v, -1, 3},
        {"recent position 255", Bytes(good).set(1, 255).v, -1, 3},
        {"skill 42 reads as 41", Bytes(good).set(2 + 25, 42).v, kTableEasy, 41},
        {"skill 254 reads as 41", Bytes(good).set(2 + 25, 254).v, kTableEasy, 41},
        {"bytes after the last record", Bytes(good).b(1).bs(0xEE, 40).v, kTableEasy, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HighScoreTables h;
        ByteBuffer in(static_cast<int>(c.bytes.size()));
        savetest::load(in, c.bytes);
        ASSERT_TRUE(h.readOlder(in));
        EXPECT_FALSE(in.bad) << "read past the data";
        EXPECT_EQ(names(h, kTableEasy), "a");
        EXPECT_EQ(names(h, kTableNormal), "b");
        EXPECT_EQ(h.tables[kTableEasy].records[0].skills[0], c.skill0);
        EXPECT_EQ(h.recentTable, c.recentTable);
        // Every table here holds one record, so a kept mark is always index 0.
        EXPECT_EQ(h.recentIndex, c.recentTable < 0 ? -1 : 0);
    }
}

// When samples are being written, "scha" is regenerated from the sample Hard table first. The
// committed bytes must match the writer's output and read back unchanged.
TEST(HighScoreTables, CommittedSamplesReadAndWriteBackIdentical) {
    HighScoreTables made = sampleTables();
    if (savetest::writingSamples())
        savetest::writeSample("scha", serialised(made, kTableHard));
    std::vector<uint8_t> file = savetest::readSample("scha");
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(file, serialised(made, kTableHard)) << "the sample is what our writer makes";
    HighScoreTables h;
    ByteBuffer in(kScoreFileReadLimit);
    savetest::load(in, file);
    ASSERT_TRUE(h.read(kTableHard, in));
    EXPECT_EQ(serialised(h, kTableHard), file);

    // The older combined file has no writer in the game; its sample is made here.
    Bytes older;
    // Recent position 2 is "Newest", whose 400 outscores 300 and so sits at index 0 of the Normal
    // table.
    older.b(3).b(2);
    olderRecord(older, 300, kTableNormal, "Old Normal", 5);
    olderRecord(older, 200, kTableRudazadIreroz, "Old Mode");
    olderRecord(older, 400, kTableNormal, "Newest");
    if (savetest::writingSamples())
        savetest::writeSample("scores2", older.v);
    EXPECT_EQ(savetest::readSample("scores2"), older.v);
    HighScoreTables o;
    // The same kScoreFileReadLimit buffer is reloaded with the older sample.
    savetest::load(in, older.v);
    ASSERT_TRUE(o.readOlder(in));
    EXPECT_EQ(names(o, kTableNormal), "Newest Old Normal");
    EXPECT_EQ(o.recentIndex, 0);
}
