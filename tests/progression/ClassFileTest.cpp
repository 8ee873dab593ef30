// The class data file "cla", the short class record and the repairs made to loaded records.
#include <gtest/gtest.h>

#include <vector>

#include "SaveBytes.h"
#include "app/ByteBuffer.h"
#include "progression/ClassFile.h"
#include "progression/ClassRecord.h"
#include "progression/Skill.h"

using savetest::Bytes;

namespace {

// Each record starts from initNew with its own class number, which is the state the
// DamagedFilesChangeNothing cases expect a failed read to leave behind.
struct Classes {
    ClassRecord r[kClassCount];
    Classes() {
        for (int c = 0; c < kClassCount; ++c)
            r[c].initNew(c);
    }
};

// Progress worth keeping: the Ranger at level 6 with an extra perk/flaw pair, a chosen race
// and replacements; the Priest unlocked; statistics everywhere.
Classes sampleClasses() {
    Classes k;
    ClassRecord& ranger = k.r[1];
    ranger.level = 6;
    ranger.race = kRaceDwarf;
    ranger.perks[1] = kPerkTough;
    ranger.flaws[1] = kFlawNoisy;
    ranger.flaws[2] = kFlawFrail; // a flaw may stand alone
    ranger.replacements[3] = kSkillHaste;
    // Position 19 holds skill 0 rather than the empty marker, so the last byte of the short record
    // is 0 and stands apart from the 255 bytes of empty positions.
    ranger.replacements[19] = 0;
    ranger.gamesPlayed = 12;
    ranger.enemiesKilled = 3456;
    ranger.bestScores[0] = 100;
    // -1 and the largest 32-bit int check that a score keeps its sign and full width through the
    // four bytes each statistic takes in the file.
    ranger.bestScores[1] = -1;
    ranger.bestScores[2] = 2147483647;
    k.r[3].level = 1;
    k.r[0].gamesPlayed = 7;
    return k;
}

// The buffer is sized to kClassFileReadLimit, but only the bytes written come back, so two results
// compare as whole files.
std::vector<uint8_t> fileOf(Classes& k) {
    ByteBuffer out(kClassFileReadLimit);
    writeClassFile(k.r, out);
    return savetest::contents(out);
}

// Two header bytes come first, then fixed-size records in class order; class 1 starts at 2 +
// kClassFileRecordBytes.
size_t recordAt(int c) {
    return 2 + static_cast<size_t>(c) * kClassFileRecordBytes;
}

} // namespace

// A short record is 26 bytes: the race, then the perk and flaw of slots 1 to 3 in turn, then
// replacement positions 1 to 19, with 255 for an empty entry; slot 0 and position 0 are not
// stored.
TEST(ClassFile, ShortRecordLayout) {
    Classes k = sampleClasses();
    ByteBuffer out(64);
    writeShortClassRecord(k.r[1], out);
    // Tough and Noisy fill slot 1, slot 2 holds only the flaw Frail, slot 3 is empty, and Haste is
    // the third replacement byte.
    std::vector<uint8_t> want = Bytes{}
                                    .b(kRaceDwarf)
                                    .b(kPerkTough)
                                    .b(kFlawNoisy)
                                    .b(255)
                                    .b(kFlawFrail)
                                    .b(255)
                                    .b(255)
                                    .b(255)
                                    .b(255)
                                    .b(kSkillHaste)
                                    .bs(255, 15)
                                    .b(0)
                                    .v;
    EXPECT_EQ(savetest::contents(out), want);

    // Slot 0 is not in the bytes, so back must start from initNew for the same class to hold the
    // class's own perk.
    ClassRecord back;
    back.initNew(1);
    ByteBuffer in(64);
    savetest::load(in, want);
    ASSERT_TRUE(readShortClassRecord(in, back));
    EXPECT_EQ(back.race, kRaceDwarf);
    EXPECT_EQ(back.perks[0], kClassTable[1].perk) << "slot 0 is the class's own";
    EXPECT_EQ(back.perks[1], kPerkTough);
    EXPECT_EQ(back.flaws[2], kFlawFrail);
    EXPECT_EQ(back.replacements[3], kSkillHaste);
    EXPECT_EQ(back.replacements[19], 0);
    // The reader takes exactly the 26 bytes the writer gave.
    EXPECT_EQ(in.remaining(), 0);
}

TEST(ClassFile, FileLayoutAndRoundTrip) {
    Classes k = sampleClasses();
    std::vector<uint8_t> f = fileOf(k);
    ASSERT_EQ(f.size(), static_cast<size_t>(kClassFileBytes));
    // The header is the byte 0 followed by 10; a file whose second byte differs is refused.
    EXPECT_EQ(f[0], 0);
    EXPECT_EQ(f[1], 10);
    size_t r1 = recordAt(1);
    // Within a record the level follows the 26 short-record bytes, and the 20 bytes after it hold
    // games, kills and the three best scores in that order.
    EXPECT_EQ(f[r1 + 26], 6) << "level";
    EXPECT_EQ((std::vector<uint8_t>(f.begin() + r1 + 27, f.begin() + r1 + 47)),
              Bytes{}.i(12).i(3456).i(100).i(-1).i(2147483647).v);

    Classes back;
    ByteBuffer in(kClassFileReadLimit);
    savetest::load(in, f);
    ASSERT_TRUE(readClassFile(in, back.r));
    // Writing the read records again gives the same bytes, so none of the load repairs touch this
    // sample.
    EXPECT_EQ(fileOf(back), f);
    EXPECT_EQ(back.r[1].level, 6);
    EXPECT_EQ(back.r[1].race, kRaceDwarf);
    EXPECT_EQ(back.r[1].enemiesKilled, 3456);
    EXPECT_EQ(back.r[3].level, 1);
    EXPECT_EQ(back.r[0].gamesPlayed, 7);
}

TEST(ClassFile, LoadedRecordsAreRepaired) {
    // Raw values a file may hold that the classes do not allow; the file itself is sound.
    Classes k;
    ClassRecord& priest = k.r[3];
    priest.level = 4; // too low for another race, allows four replacements
    priest.race = kRaceElf;
    priest.perks[1] = kPerkGifted;
    priest.flaws[1] = kFlawFrail;
    priest.perks[2] = kPerkGifted; // repeats slot 1
    priest.flaws[2] = kFlawClumsy;
    priest.perks[3] = kPerkTough; // no flaw beside it
    // Positions 1 to 6 are filled, two more than level 4 allows, so the load must drop some.
    for (int i = 1; i <= 6; ++i)
        priest.replacements[i] = 20 + i;
    ByteBuffer out(kClassFileReadLimit);
    out.pushByte(0);
    out.pushByte(10);
    for (const ClassRecord& r : k.r) { // written without the repairs writeClassFile makes
        writeShortClassRecord(r, out);
        out.pushByte(&r == &k.r[0] ? 0 : r.level); // the Adventurer stored as locked
        for (int n = 0; n < 5; ++n)
            out.pushInt(0);
    }
    Classes back;
    out.rewind();
    ASSERT_TRUE(readClassFile(out, back.r));
    const ClassRecord& p = back.r[3];
    // Level 4 is below the 5 a chosen race needs, so the Elf gives way to the native race.
    EXPECT_EQ(p.race, p.nativeRace);
    EXPECT_EQ(p.perks[1], kPerkGifted);
    EXPECT_EQ(p.perks[2], kEmptySlot) << "a repeated perk";
    // Slot 2 loses only its repeated perk; its flaw stays, since a flaw may stand alone.
    EXPECT_EQ(p.flaws[2], kFlawClumsy);
    EXPECT_EQ(p.perks[3], kEmptySlot) << "a perk without its flaw";
    int kept = 0;
    for (int i = 1; i < kClassSkillListSize; ++i)
        kept += p.replacements[i] != kEmptySlot;
    // Of the six, the four lowest positions, holding 21 to 24, stay.
    EXPECT_EQ(kept, 4);
    EXPECT_EQ(p.replacements[4], 24);
    EXPECT_EQ(p.replacements[5], kEmptySlot) << "beyond the allowance, in position order";
    EXPECT_EQ(back.r[0].level, 1) << "the Adventurer is always unlocked";

    struct Allowance {
        int level, want;
    } allowances[] = {{0, 0}, {1, 0}, {2, 2}, {3, 2}, {4, 4}, {5, 4}, {8, 8}, {9, 8}, {10, 10}};
    for (const Allowance& a : allowances)
        EXPECT_EQ(replacementAllowance(a.level), a.want) << a.level;

    // From level 5 another race stays.
    ClassRecord r;
    r.initNew(2);
    r.level = 5;
    r.race = kRaceOrc;
    normaliseClassRecord(r);
    EXPECT_EQ(r.race, kRaceOrc);
}

TEST(ClassFile, LevelsAreClampedAndBytesAfterTheRecordsIgnored) {
    Classes k = sampleClasses();
    Bytes good{fileOf(k)};
    const size_t r9 = recordAt(9);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        int level9; // class 9's level as read
    } cases[] = {
        {"as written", good.v, k.r[9].level},
        {"level 11 reads as 10", Bytes(good).set(r9 + 26, 11).v, 10},
        {"level 255 reads as 10", Bytes(good).set(r9 + 26, 255).v, 10},
        {"the Adventurer stored at 200", Bytes(good).set(recordAt(0) + 26, 200).v, k.r[9].level},
        {"one byte over", Bytes(good).b(0).v, k.r[9].level},
        {"500 bytes of junk after the records", Bytes(good).bs(0xEE, 500).v, k.r[9].level},
    };
    // Each buffer is exactly the size of its bytes, so reading beyond them would set in.bad; bytes
    // after the last record are left unread without failing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Classes now;
        ByteBuffer in(static_cast<int>(c.bytes.size()));
        savetest::load(in, c.bytes);
        ASSERT_TRUE(readClassFile(in, now.r));
        EXPECT_FALSE(in.bad);
        EXPECT_EQ(now.r[9].level, c.level9);
        EXPECT_EQ(now.r[0].level, 1) << "the Adventurer is always at level 1";
        EXPECT_EQ(now.r[1].enemiesKilled, k.r[1].enemiesKilled) << "the other fields are read as stored";
    }
}

TEST(ClassFile, DamagedFilesChangeNothing) {
    Classes k = sampleClasses();
    Bytes good{fileOf(k)};
    // Offsets in class 9's record: +0 race, +1 first perk, +6 third flaw, +25 last replacement,
    // +30 and +34 the last bytes of the games and kills counts, which the case names take as
    // making those counts negative.
    const size_t r9 = recordAt(9);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"header only", Bytes{}.b(0).b(10).v},
        {"one byte short", Bytes(good).cut(1).v},
        {"second byte not 10", Bytes(good).set(1, 9).v},
        {"race 10", Bytes(good).set(r9, 10).v},
        {"perk 10", Bytes(good).set(r9 + 1, 10).v},
        {"flaw 254", Bytes(good).set(r9 + 6, 254).v},
        {"replacement 42", Bytes(good).set(r9 + 25, 42).v},
        {"negative games", Bytes(good).set(r9 + 30, 0x80).v},
        {"negative kills", Bytes(good).set(r9 + 34, 0xFF).v},
    };
    // A damaged file must fail with a reason, stay within its bytes and leave every record as
    // initNew made it, so nothing of a bad file is applied in part.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Classes now;
        ByteBuffer in(static_cast<int>(c.bytes.size()));
        savetest::load(in, c.bytes);
        const char* why = nullptr;
        EXPECT_FALSE(readClassFile(in, now.r, &why));
        EXPECT_NE(why, nullptr);
        EXPECT_FALSE(in.bad) << "read past the data";
        Classes fresh;
        EXPECT_EQ(fileOf(now), fileOf(fresh)) << "the classes keep their starting values";
    }
    // A short record cut off, or with a value out of range, leaves the record as it was.
    ClassRecord r;
    // Twenty-five bytes are one short of a short record, and the first byte 255 is no race; the
    // race must stay the table's.
    r.initNew(4);
    ByteBuffer in(25);
    savetest::load(in, Bytes{}.bs(255, 25).v);
    EXPECT_FALSE(readShortClassRecord(in, r));
    EXPECT_EQ(r.race, kClassTable[4].race);
    EXPECT_FALSE(in.bad);
}

TEST(ClassFile, LevelsAboveTenCountAsTen) {
    Classes k = sampleClasses();
    Bytes file{fileOf(k)};
    file.set(recordAt(1) + 26, 11).set(recordAt(3) + 26, 255).set(recordAt(0) + 26, 200);
    Classes back;
    ByteBuffer in(kClassFileReadLimit);
    savetest::load(in, file.v);
    ASSERT_TRUE(readClassFile(in, back.r));
    EXPECT_EQ(back.r[1].level, 10);
    EXPECT_EQ(back.r[3].level, 10);
    EXPECT_EQ(back.r[0].level, 1) << "the Adventurer is always level 1";
    EXPECT_EQ(back.r[1].race, kRaceDwarf) << "the rest of the record is read";
}

TEST(ClassFile, CommittedSampleReadsAndWritesBackIdentical) {
    Classes k = sampleClasses();
    std::vector<uint8_t> made = fileOf(k);
    // With sample writing on, the committed "cla" file is regenerated first; otherwise it must
    // match the writer byte for byte, so any change to the layout shows here.
    if (savetest::writingSamples())
        savetest::writeSample("cla", made);
    std::vector<uint8_t> file = savetest::readSample("cla");
    EXPECT_EQ(file, made) << "the sample is what our writer makes";
    Classes back;
    ByteBuffer in(kClassFileReadLimit);
    savetest::load(in, file);
    ASSERT_TRUE(readClassFile(in, back.r));
    EXPECT_EQ(fileOf(back), file);
}
