// The saved game's layout: round trips, hand-made files of every older layout, and damaged files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "SaveBytes.h"
#include "app/ByteBuffer.h"
#include "game/SavedGame.h"
#include "game/Types.h"

using savetest::Bytes;

namespace {

// A record that uses every kind of tile record, full items, four skills and a long name.
SavedGameRecord sampleRecord() {
    SavedGameRecord r;
    r.modeActive = true;
    r.mode = ModeRizeredEded;
    r.pretzelScore = 1234;
    r.overlapPaths = 17;
    r.overlapAverage = 25;
    r.overlapRecord = 4;
    r.currentClass = 3;
    r.classPart.race = 2;
    r.classPart.perks[0] = 4;
    r.classPart.flaws[0] = 6;
    r.classPart.replacements[2] = 30;
    r.trophiesDropped = 2;
    // Cell i takes kinds[i % 6], so cells 1, 7, 13 and so on are skulls, and the checks on
    // tiles[1] and tiles[19] below land on skulls (19 % 6 == 1).
    const int kinds[] = {Potion, Skull, Coin, Shield, Sword, SpecialTile};
    for (int i = 0; i < kSavedCells; ++i) {
        SavedTile& t = r.tiles[i];
        t.kind = kinds[i % 6];
        // Potions and swords take variants 0 to 3 and shields and special tiles 0 or 1, so every
        // variant stays in the range the reader accepts; a potion variant of 4 is one of the
        // rejected cases.
        t.variant = t.kind == Potion || t.kind == Sword         ? i % 4
                    : t.kind == Shield || t.kind == SpecialTile ? i % 2
                                                                : 0;
        t.state = i % 3;
        // Only state 2 carries burn damage; the other states write it as 0.
        t.burnDamage = t.state == 2 ? 7 + i : 0;
        if (t.kind == Skull) {
            t.attack = 5 + i;
            t.defence = i;
            t.health = 300 + i;
            t.maxHealth = 310 + i;
            t.special = i % kSpecialKinds;
            t.countdown = i % 5;
            t.hunterMade = i % 2 == 1;
            // The queue depends on the row, i / 6 % 4: row 0 has no poison and row 3 is full. Cell
            // 19 is in row 3, so it gets {4, 4, 4}, which the round trip checks.
            const int q[][3] = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {4, 4, 4}};
            std::memcpy(t.poison, q[i / 6 % 4], sizeof t.poison);
        }
    }
    r.turn = 412;
    r.gameKills = 99;
    const int chances[] = {20, 21, 22, 23};
    std::memcpy(r.bonusChances, chances, sizeof chances);
    r.poisonOnPlayer = 3;
    r.specialCountdown = 17;
    r.strength = 5, r.dexterity = 6, r.vitality = 7, r.luck = 8;
    r.baseDamage = 4, r.shieldArmour = 2, r.potionHealth = 3, r.maxHealth = 90, r.health = 57;
    r.xpTotal = 1234, r.upgradeTotal = 560, r.goldTotal = 78, r.armour = 6;
    for (int s = 0; s < kSavedItems; ++s) {
        SavedItem& item = r.items[s];
        // Slot 0's icon offset is 79, the value the item test finds at the first item byte; 80 is
        // rejected there.
        item.iconOffset = 79 - s;
        // Slot 0 keeps -1 for tier and adjective so the round trip proves a negative byte field
        // comes back as -1.
        item.tier = s == 0 ? -1 : 140 + s;
        item.adjective = s == 0 ? -1 : 100 + s;
        item.noun = 0;
        // Slot 4 gets k + 1 in every stat, so stats[19] reads back as 20. Slot s otherwise has a
        // value only where k % (s + 2) == 0: every even stat in slot 0, every third in slot 1, and
        // so on.
        for (int k = 0; k < kSavedItemStats; ++k)
            item.stats[k] = s == 4 ? k + 1 : (k % (s + 2) == 0 ? 3 * k + 1 : 0);
    }
    r.skillCount = 4;
    r.skills[0] = {0, -1, 0, 1};
    r.skills[1] = {41, 12, 5, 10};
    r.skills[2] = {17, 254, 254, 3};
    r.skills[3] = {33, 0, 0, 2};
    // Sixteen characters fill the name, so the zero after them is the last name byte that the
    // trailing-bytes test overwrites.
    std::strcpy(r.name, "ABCDEFGHIJKLMNOP");
    // The streams include the all-ones and top-bit values so both extremes of an unsigned
    // four-byte field go through the writer and back.
    const uint32_t streams[] = {1u, 0xffffffffu, 123456789u, 42u, 0x80000000u};
    std::memcpy(r.streams, streams, sizeof streams);
    // A negative help word checks that the four bytes come back signed.
    r.helpFlags = -7;
    r.difficulty = 3;
    return r;
}

std::vector<uint8_t> bytesOf(const SavedGameRecord& r) {
    // 2048 bytes is the room the round trip expects a written record to stay under.
    ByteBuffer out(2048);
    EXPECT_TRUE(writeSavedGame(r, out));
    return savetest::contents(out);
}

bool readBytes(const std::vector<uint8_t>& v, SavedGameRecord& r, const char** why = nullptr) {
    // The input buffer is larger than any written record so inputs with extra bytes after the last
    // field still load whole.
    ByteBuffer in(4096);
    savetest::load(in, v);
    return readSavedGame(in, r, why);
}

// Field by field through the writer: two records are equal when they write the same bytes.
void expectSameRecord(const SavedGameRecord& a, const SavedGameRecord& b) {
    // Comparing written bytes covers every field the writer stores without naming each one, but a
    // field the writer skips is never compared.
    EXPECT_EQ(bytesOf(a), bytesOf(b));
}

} // namespace

TEST(SavedGame, RoundTripKeepsEveryField) {
    const SavedGameRecord r = sampleRecord();
    const std::vector<uint8_t> v = bytesOf(r);
    EXPECT_LT(v.size(), 2048u);
    SavedGameRecord back;
    const char* why = nullptr;
    ASSERT_TRUE(readBytes(v, back, &why)) << why;
    // The writer stamps version 3 whatever the record held; a version byte of 4 is rejected as a
    // future version.
    EXPECT_EQ(back.version, 3);
    EXPECT_TRUE(back.modeActive);
    EXPECT_EQ(back.mode, 1);
    EXPECT_STREQ(back.name, "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(back.streams[1], 0xffffffffu);
    EXPECT_EQ(back.helpFlags, -7);
    EXPECT_EQ(back.skills[0].cooldown, -1);
    EXPECT_EQ(back.items[0].tier, -1);
    EXPECT_EQ(back.items[4].stats[19], 20);
    EXPECT_EQ(back.tiles[1].health, 301);
    EXPECT_EQ(back.tiles[19].poison[0], 4);
    EXPECT_EQ(back.tiles[19].poison[2], 4);
    EXPECT_EQ(back.classPart.replacements[2], 30);
    expectSameRecord(r, back);
    EXPECT_EQ(itemsWithManyStats(r), 2) << "the accessory with 20 stats and the 10-stat helmet";
}

TEST(SavedGame, LargestGameFitsItsBuffer) {
    // 36 skulls with full records, five items with all twenty stats, four skills, 16 characters.
    SavedGameRecord r = sampleRecord();
    // Every tile becomes a burning skull with a full poison queue, the longest tile record, so
    // 1489 bytes is the largest file the game can produce.
    for (SavedTile& t : r.tiles) {
        t = SavedTile{};
        t.kind = Skull;
        t.state = 2;
        t.burnDamage = 9;
        t.poison[0] = t.poison[1] = t.poison[2] = 1;
    }
    for (SavedItem& item : r.items)
        for (int& s : item.stats)
            s = 1;
    EXPECT_EQ(bytesOf(r).size(), 1489u);
}

TEST(SavedGame, ModeAndDifficultyBytesAreClamped) {
    std::vector<uint8_t> v = bytesOf(sampleRecord());
    // Byte 2 holds the mode. A mode above the last one reads as the last mode, active, and 255
    // reads as no special mode; the final byte is the difficulty, clamped to 3.
    v[2] = 9;       // mode
    v.back() = 200; // difficulty
    SavedGameRecord r;
    ASSERT_TRUE(readBytes(v, r));
    EXPECT_TRUE(r.modeActive);
    EXPECT_EQ(r.mode, 1);
    EXPECT_EQ(r.difficulty, 3);
    v[2] = 255;
    ASSERT_TRUE(readBytes(v, r));
    EXPECT_FALSE(r.modeActive);
}

namespace {

// The part after the board shared by versions 0-2: turn, (kills), player, items, tail.
Bytes& playerAndTail(Bytes& b, int version) {
    b.i(40);
    // Kills were added in version 2, so earlier versions read gameKills as 0.
    if (version >= 2)
        b.i(12);                               // kills
    // The four bonus chances, the player's poison, a reserved byte and the special countdown.
    b.b(20).b(21).b(22).b(23).b(2).b(0).b(30); // chances, poison, reserved, countdown
    // Thirteen four-byte player fields; the tenth, 1234, is the experience total checked below.
    for (int v : {1, 2, 3, 4, 3, 1, 1, 60, 55, 1234, 250, 99, 5})
        b.i(v);
    for (int s = 0; s < 5; ++s) // "Novice" items with one stat each
        b.b(s).b(255).b(255).b(0).i(1 << 11).i(2);
    // Skill count 1, kind 5, and a cooldown byte of 255 that reads back as -1.
    b.b(1).b(5).b(255).b(0).b(2); // one skill without cooldown
    b.s("Old");
    // Streams 1000 to 5000, so streams[4] is 5000.
    for (int s = 1; s <= 5; ++s)
        b.i(s * 1000);
    // The help word, then difficulty 2.
    return b.i(1).b(2);
}

// A board of coins with one skull in cell 0 and one shield in cell 35.
Bytes& board(Bytes& b, int version) {
    // Kinds are packed two to a byte, high nibble first; these 18 bytes cover 36 cells, with a
    // skull in cell 0 and a shield in cell 35.
    b.b(Skull << 4 | Coin);
    b.bs(Coin << 4 | Coin, 16);
    b.b(Coin << 4 | Shield);
    // Skull: state byte, four ints whose last (40) is the maximum health, then five bytes with the
    // first poison entry, 3, in the fourth.
    b.b(0).i(7).i(2).i(30).i(40).b(0).b(0).b(0).b(3).b(0); // skull: state, values, poison 3
    for (int i = 1; i < 35; ++i)
        b.b(0); // coins: state only
    // Only from version 1 does the shield store its variant before its state; version 0 shields
    // read as variant 0.
    if (version >= 1)
        b.b(1); // broken shield
    return b.b(0);
}

} // namespace

TEST(SavedGame, OlderVersionsReadWithTheirMissingFields) {
    for (int version = 0; version <= 2; ++version) {
        SCOPED_TRACE(version);
        Bytes b;
        // The 255 mark, then the version byte.
        b.b(255).b(version);
        if (version == 2)
            b.b(7).b(1).b(4).b(6).bs(255, 4).bs(255, 19).b(3); // class 7, its record, 3 trophies
        board(b, version);
        playerAndTail(b, version);
        SavedGameRecord r;
        const char* why = nullptr;
        ASSERT_TRUE(readBytes(b.v, r, &why)) << why;
        EXPECT_EQ(r.version, version);
        EXPECT_FALSE(r.modeActive);
        EXPECT_EQ(r.pretzelScore, 0);
        EXPECT_EQ(r.hasClassPart(), version == 2);
        EXPECT_EQ(r.currentClass, version == 2 ? 7 : 0);
        EXPECT_EQ(r.classPart.race, version == 2 ? 1 : 0);
        EXPECT_EQ(r.trophiesDropped, version == 2 ? 3 : 0);
        EXPECT_EQ(r.gameKills, version == 2 ? 12 : 0);
        EXPECT_EQ(r.tiles[0].kind, Skull);
        EXPECT_EQ(r.tiles[0].maxHealth, 40);
        EXPECT_EQ(r.tiles[0].poison[0], 3);
        EXPECT_EQ(r.tiles[35].kind, Shield);
        EXPECT_EQ(r.tiles[35].variant, version >= 1 ? 1 : 0) << "a version 0 shield is never broken";
        EXPECT_EQ(r.xpTotal, 1234);
        EXPECT_EQ(r.items[3].stats[11], 2);
        EXPECT_EQ(r.skills[0].kind, 5);
        EXPECT_EQ(r.skills[0].cooldown, -1);
        EXPECT_STREQ(r.name, "Old");
        EXPECT_EQ(r.streams[4], 5000u);
        EXPECT_EQ(r.difficulty, 2);
    }
}

TEST(SavedGame, OldestLayoutReads) {
    Bytes b;
    // The oldest layout has no 255 mark and starts straight with the kinds. Kind nibble 5 reads as
    // an explosive potion.
    b.b(Skull << 4 | 5); // a skull, then an explosive potion
    b.bs(Coin << 4 | Sword, 17);
    // The skull record here has no state and no maximum health; the reader sets the maximum to the
    // health, 25.
    b.b(9).b(3).b(25).b(2).b(2).b(0); // the skull: attack, defence, health, poison 2 2
    b.i(77);
    b.b(2).b(3).b(4).b(5).b(6).b(7).b(8).b(20).b(21).b(22).b(23).b(4);
    b.i(70).i(66).i(345).i(12).i(3);
    for (int s = 0; s < 5; ++s)
        b.b(0).b(255).b(255).b(1).i(0);
    // The last byte is the difficulty, 1 here.
    b.b(0).s("").i(1).i(2).i(3).i(4).i(5).i(0).b(1);
    SavedGameRecord r;
    const char* why = nullptr;
    ASSERT_TRUE(readBytes(b.v, r, &why)) << why;
    EXPECT_EQ(r.version, kOldestLayout);
    EXPECT_FALSE(r.hasSpecialCountdown());
    EXPECT_EQ(r.tiles[0].kind, Skull);
    EXPECT_EQ(r.tiles[0].attack, 9);
    EXPECT_EQ(r.tiles[0].health, 25);
    EXPECT_EQ(r.tiles[0].maxHealth, 25);
    EXPECT_EQ(r.tiles[0].special, 0);
    EXPECT_EQ(r.tiles[0].poison[1], 2);
    EXPECT_EQ(r.tiles[1].kind, Potion);
    EXPECT_EQ(r.tiles[1].variant, 1) << "kind 5 is an explosive potion";
    EXPECT_EQ(r.tiles[3].kind, Sword);
    EXPECT_EQ(r.turn, 77);
    EXPECT_EQ(r.luck, 5);
    EXPECT_EQ(r.potionHealth, 8);
    EXPECT_EQ(r.bonusChances[3], 23);
    EXPECT_EQ(r.armour, 4);
    EXPECT_EQ(r.maxHealth, 70);
    EXPECT_EQ(r.health, 66);
    EXPECT_EQ(r.goldTotal, 3);
    EXPECT_EQ(r.items[2].noun, 1);
    EXPECT_EQ(r.skillCount, 0);
    EXPECT_STREQ(r.name, "");
    EXPECT_EQ(r.difficulty, 1);
}

TEST(SavedGame, DamagedFilesAreRejectedWhole) {
    const std::vector<uint8_t> good = bytesOf(sampleRecord());
    // Offsets into the sample: the header is 41 bytes, then the 18 bytes of kinds.
    constexpr size_t kKinds = 41;
    // Cell 0 of the sample is a potion, whose record is a variant byte then a state byte.
    constexpr size_t kFirstTile = kKinds + 18;                          // a potion: variant, state
    // From the end: difficulty (1), help word (4), five streams (20), the 17-byte name and four
    // skills of 4 bytes, and one more byte back is the skill count.
    const size_t tail = good.size() - (1 + 4 + 4 * 5 + 17 + 4 * 4 + 1); // the skill count
    // Where an int field starts: the first byte that changes when the field does.
    auto offsetOf = [&](int32_t SavedGameRecord::*field) {
        SavedGameRecord r = sampleRecord();
        r.*field ^= 0x01010101;
        const std::vector<uint8_t> v = bytesOf(r);
        return static_cast<size_t>(std::mismatch(good.begin(), good.end(), v.begin()).first - good.begin());
    };
    const size_t turn = offsetOf(&SavedGameRecord::turn);
    const size_t kills = offsetOf(&SavedGameRecord::gameKills);
    const size_t maxHealth = offsetOf(&SavedGameRecord::maxHealth);
    const size_t health = offsetOf(&SavedGameRecord::health);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    auto with = [&](size_t at, int value) {
        std::vector<uint8_t> v = good;
        v.at(at) = static_cast<uint8_t>(value);
        return v;
    };
    std::vector<Case> cases = {
        {"empty", {}},
        {"only the mark", {255}},
        {"a future version", with(1, 4)},
        {"a class above 9", with(13, 10)},
        {"a race above 9", with(14, 10)},
        {"tile kind 5", with(kKinds, 5 << 4 | 1)},
        {"tile kind 7", with(kKinds + 1, 7 << 4 | 1)},
        {"a potion variant of 4", with(kFirstTile, 4)},
        {"a state of 3", with(kFirstTile + 1, 3)},
        {"cut in the middle", std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2)},
        {"cut by one byte", std::vector<uint8_t>(good.begin(), good.end() - 1)},
        {"five skills", with(tail, 5)},
        {"a skill kind of 42", with(tail + 1, 42)},
        // Values the game never writes, each one flipped byte away from a sound file.
        {"maximum health -16777126", with(maxHealth + 3, 0xFF)},
        {"health 0", with(health, 0)},
        {"negative health", with(health + 3, 0x80)},
        {"negative kills", with(kills + 3, 0x80)},
        {"negative turn", with(turn + 3, 0x80)},
    };
    // Oldest layout: skull values, then a file ending inside the poison queue.
    Bytes oldest;
    // A skull followed by coins, then three skull values and only one byte of its poison queue
    // before the data ends.
    oldest.b(Skull << 4 | Coin).bs(Coin << 4 | Coin, 17).b(1).b(1).b(1).b(4);
    cases.push_back({"oldest layout cut in the poison queue", oldest.v});
    Bytes special;
    special.b(SpecialTile << 4 | Coin).bs(Coin << 4 | Coin, 17);
    cases.push_back({"oldest layout with a special tile", special.v});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedGameRecord r;
        // A sentinel turn; every rejected file must leave it as it was.
        r.turn = 4242;
        const char* why = nullptr;
        EXPECT_FALSE(readBytes(c.bytes, r, &why));
        EXPECT_NE(why, nullptr);
        EXPECT_EQ(r.turn, 4242) << "a rejected file changes nothing";
    }
}

TEST(SavedGame, BytesAfterTheLastFieldAndAName17BytesLongAreRead) {
    const SavedGameRecord sample = sampleRecord();
    const std::vector<uint8_t> good = bytesOf(sample);
    // Counting back past the difficulty, help word and five streams lands on the name's
    // terminating zero.
    const size_t nameZero = good.size() - (1 + 4 + 4 * 5) - 1; // before streams, help word, difficulty
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"one byte too many", Bytes{good}.b(0).v},
        {"a hundred bytes of junk after the difficulty", Bytes{good}.bs(0xA5, 100).v},
        {"the name's zero replaced: 17 bytes read, 16 kept", Bytes{good}.set(nameZero, 'Q').v},
    };
    ASSERT_EQ(good.at(nameZero), 0) << "the sample's 16-character name ends there";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedGameRecord r;
        // Extra bytes after the difficulty are ignored, and a 17th name byte is read but not kept,
        // so each case reads as the sample.
        ASSERT_TRUE(readBytes(c.bytes, r));
        EXPECT_STREQ(r.name, "ABCDEFGHIJKLMNOP");
        expectSameRecord(r, sample);
    }
}

TEST(SavedGame, ItemRecordFaults) {
    // The first item starts after the board and the player fields; each fault in it is named.
    SavedGameRecord base = sampleRecord();
    for (SavedTile& t : base.tiles)
        t = SavedTile{}; // potions: variant and state bytes only
    const std::vector<uint8_t> good = bytesOf(base);
    // Header 41, kinds 18 and 36 two-byte potion tiles, then 8 + 7 + 13 × 4 bytes of turn, kills
    // and player fields: 198 bytes before the first item.
    const size_t item = 41 + 18 + 36 * 2 + 8 + 7 + 13 * 4;
    ASSERT_EQ(good.at(item), 79) << "the weapon's icon offset";
    struct Case {
        const char* what;
        size_t at;
        int value;
    } cases[] = {
        {"icon offset 80", item, 80},
        {"tier 148", item + 1, 148},
        {"adjective 200", item + 2, 200},
        {"noun past the kind's list", item + 3, 40},
        {"a stat bit above 19", item + 7, 0x10},
    };
    SavedGameRecord r;
    // The unchanged bytes must read, so each rejection below comes from its one changed byte.
    ASSERT_TRUE(readBytes(good, r));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> v = good;
        v.at(c.at) = static_cast<uint8_t>(c.value);
        EXPECT_FALSE(readBytes(v, r));
    }
}

TEST(SavedGame, CommittedSampleReadsAndWritesBackIdentical) {
    // When samples are being written, the committed file is regenerated from the sample. Otherwise
    // the stored bytes must read and write back identically, so any change to the written layout
    // shows up here.
    if (savetest::writingSamples())
        savetest::writeSample("save", bytesOf(sampleRecord()));
    const std::vector<uint8_t> sample = savetest::readSample("save");
    SavedGameRecord r;
    const char* why = nullptr;
    ASSERT_TRUE(readBytes(sample, r, &why)) << why;
    EXPECT_EQ(bytesOf(r), sample);
}
