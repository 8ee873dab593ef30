// The tile record of the saved game: every variant and state survives a round
// trip, the byte layout is the saved game's, and damaged input never reads past
// the end.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/ByteBuffer.h"
#include "game/Game.h"
#include "game/RandomStreams.h"

namespace {

// Round-trips tile records through a ByteBuffer and checks their exact lengths, loads of
// old-version and damaged records, and the sheet rectangle and colour each tile picture uses. The
// fixture builds a seeded 900x1600 game and starts it, and tests borrow its board tiles as scratch
// records. The record does not carry the kind: the loader is given a tile whose kind was already
// set, plus a version number that decides which bytes are read, as the version 0 shield test
// shows.
class TileRecord : public ::testing::Test {
  protected:
    void SetUp() override {
        game = std::make_unique<Game>(900, 1600);
        game->fixedSeed = true;
        RandomStreams::seedWith(11);
        game->start(false);
    }
    std::unique_ptr<Game> game;
};

// bytes is the exact length save must write: 1 for a frozen coin, 2 for the other non-skull cases,
// and for a skull 21 with no poison or 23 with two or three poisons set.
struct RecordCase {
    const char* name;
    int kind;
    void (*apply)(Tile&);
    int bytes; // record length
};

const RecordCase kSetups[] = {
    {"plain potion", Potion, [](Tile&) {}, 2},
    {"explosive potion", Potion, [](Tile& t) { t.makeExplosive(); }, 2},
    {"mana potion", Potion, [](Tile& t) { t.makeMana(); }, 2},
    {"acid potion", Potion, [](Tile& t) { t.makeAcid(); }, 2},
    {"broken shield", Shield, [](Tile& t) { t.breakTile(); }, 2},
    {"magic sword", Sword, [](Tile& t) { t.makeMagicSword(); }, 2},
    {"broken sword", Sword, [](Tile& t) { t.breakTile(); }, 2},
    {"arrow", Sword, [](Tile& t) { t.makeArrow(); }, 2},
    // A broken sword remade by a skill is whole again, so the record's one sword variant holds it.
    {"broken sword made magic", Sword,
     [](Tile& t) {
         t.breakTile();
         t.makeMagicSword();
     },
     2},
    {"broken sword made an arrow", Sword,
     [](Tile& t) {
         t.breakTile();
         t.makeArrow();
     },
     2},
    {"frozen coin", Coin, [](Tile& t) { t.setFrozen(true); }, 1},
    {"burning coin", Coin, [](Tile& t) { t.setBurning(true, 7, true); }, 2},
    {"trophy", SpecialTile, [](Tile& t) { t.makeSpecialTile(Trophy); }, 2},
    {"chain", SpecialTile, [](Tile& t) { t.makeSpecialTile(Chain); }, 2},
    // A special tile made from a broken shield or an arrow keeps nothing of it.
    {"chain from a broken shield", Shield,
     [](Tile& t) {
         t.breakTile();
         t.makeSpecialTile(Chain);
     },
     2},
    {"trophy from an arrow", Sword,
     [](Tile& t) {
         t.makeArrow();
         t.makeSpecialTile(Trophy);
     },
     2},
    // Skull: state, 4 ints, special, countdown, hunterMade, poison list.
    {"skull", Skull, [](Tile&) {}, 1 + 16 + 3 + 1},
    {"poisoned skull", Skull,
     [](Tile& t) {
         t.poisonQueue[0] = 3;
         t.poisonQueue[1] = 2;
     },
     1 + 16 + 3 + 3},
    {"fully poisoned special", Skull,
     [](Tile& t) {
         t.special = SpecialGolden;
         t.countdown = 4;
         t.hunterMade = true;
         t.attack = 0;
         t.defence = 12;
         t.health = 250;
         t.maxHealth = 300;
         t.poisonQueue[0] = t.poisonQueue[1] = t.poisonQueue[2] = 9;
     },
     1 + 16 + 3 + 3},
};

TEST_F(TileRecord, EveryVariantSurvivesARoundTrip) {
    for (const RecordCase& s : kSetups) {
        SCOPED_TRACE(s.name);
        Tile& a = game->board.tileAt(0, 0);
        // setKind runs before apply, so each variant is built on a fresh tile of its kind.
        a.setKind(s.kind, 10, DifficultyNormal);
        s.apply(a);
        ByteBuffer buf(64);
        a.save(buf);
        EXPECT_EQ(buf.length(), s.bytes);

        Tile& b = game->board.tileAt(5, 5);
        // b is first made the other kind, coin for a skull case and skull otherwise, so leftover
        // fields of a matching kind cannot make the checks pass; then only the kind is copied.
        b.setKind(s.kind == Skull ? Coin : Skull, 0, DifficultyNormal);
        b.kind = a.kind; // the caller restores the kind before the record
        buf.rewind();
        // Version 3 reads every field; zero bytes remaining shows the load consumed exactly what
        // save wrote.
        b.load(buf, 3);
        EXPECT_EQ(buf.remaining(), 0);
        EXPECT_FALSE(buf.bad);
        EXPECT_EQ(b.explosivePotion, a.explosivePotion);
        EXPECT_EQ(b.manaPotion, a.manaPotion);
        EXPECT_EQ(b.acidPotion, a.acidPotion);
        EXPECT_EQ(b.broken, a.broken);
        EXPECT_EQ(b.magicSword, a.magicSword);
        EXPECT_EQ(b.arrow, a.arrow);
        EXPECT_EQ(b.frozen, a.frozen);
        EXPECT_EQ(b.burning, a.burning);
        EXPECT_EQ(b.burnDamage, a.burnDamage);
        EXPECT_EQ(b.specialTileType, a.specialTileType);
        EXPECT_EQ(b.overlayOn, a.overlayOn);
        if (s.kind == Skull) {
            EXPECT_EQ(b.attack, a.attack);
            EXPECT_EQ(b.defence, a.defence);
            EXPECT_EQ(b.health, a.health);
            EXPECT_EQ(b.maxHealth, a.maxHealth);
            EXPECT_EQ(b.special, a.special);
            EXPECT_EQ(b.countdown, a.countdown);
            EXPECT_EQ(b.hunterMade, a.hunterMade);
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(b.poisonQueue[i], a.poisonQueue[i]);
            // A loaded skull derives its display fields: full poison tint when poisoned,
            // labelShift -0.02 at health 200 or more and -0.01 below, and a label holding the
            // health. Example: the fully poisoned special at 250 health expects -0.02.
            EXPECT_EQ(b.poisonTint, a.hasPoison() ? 1.0f : 0.0f) << "a poisoned skull starts fully tinted";
            EXPECT_FLOAT_EQ(b.labelShift, a.health >= 200 ? -0.02f : -0.01f);
            EXPECT_EQ(std::string(b.healthLabel->c_str()), std::to_string(a.health));
        }
    }
}

TEST_F(TileRecord, ShieldOfAVersionZeroFileIsNeverBroken) {
    // Version 0 has no shield byte: the record is just the state byte.
    const uint8_t bytes[] = {0, 99};
    ByteBuffer buf(8);
    buf.pushBytes(bytes, 2);
    Tile& t = game->board.tileAt(1, 1);
    t.setKind(Shield, 0, DifficultyNormal);
    t.breakTile();
    t.load(buf, 0);
    EXPECT_FALSE(t.broken);
    EXPECT_FALSE(t.frozen);
    EXPECT_EQ(buf.remaining(), 1);

    buf.rewind();
    // With version 1, a record beginning with 1 loads a broken shield.
    const uint8_t broken[] = {1, 0};
    ByteBuffer buf1(8);
    buf1.pushBytes(broken, 2);
    t.load(buf1, 1);
    EXPECT_TRUE(t.broken);
}

TEST_F(TileRecord, DamagedRecordsStayInBoundsAndInRange) {
    // A skull record cut short, and one with an unknown special kind.
    const uint8_t shortRecord[] = {0, 5, 0};
    ByteBuffer a(8);
    a.pushBytes(shortRecord, 3);
    Tile& t = game->board.tileAt(2, 2);
    t.kind = Skull;
    t.load(a, 3);
    EXPECT_TRUE(a.bad);
    EXPECT_EQ(t.special, SpecialNone);

    // A full-length record with an unknown special loads without error; special falls back to
    // SpecialNone while health 5 is kept.
    ByteBuffer b(64);
    b.pushByte(0);
    for (int i = 0; i < 4; ++i)
        b.pushInt(5);
    b.pushByte(200); // no such special
    b.pushByte(0);
    b.pushByte(0);
    b.pushByte(0);
    t.kind = Skull;
    t.load(b, 3);
    EXPECT_FALSE(b.bad);
    EXPECT_EQ(t.special, SpecialNone);
    EXPECT_EQ(t.health, 5);
}

} // namespace

namespace {

constexpr float kCell = 53.0f / 1024.0f; // one picture cell of the tiles sheet

// u0 to v1 are the expected texRect corners and colour the expected colour of the first vertex.
struct PictureCase {
    const char* name;
    int kind;
    int variant;
    void (*apply)(Tile&);
    float u0, v0, u1, v1;
    uint32_t colour;
};

// Within a row the variant selects the column in steps of kCell; the magic sword is the only case
// here tinted rather than white.
const PictureCase kPictures[] = {
    {"potion, variant 3", Potion, 3, [](Tile&) {}, 3 * kCell, 0.0f, 4 * kCell, kCell,
     rgba(255, 255, 255, 255)},
    {"coin, variant 5", Coin, 5, [](Tile&) {}, 5 * kCell, 2 * kCell, 6 * kCell, 3 * kCell,
     rgba(255, 255, 255, 255)},
    {"shield, variant 0", Shield, 0, [](Tile&) {}, 0.0f, 3 * kCell, kCell, 4 * kCell,
     rgba(255, 255, 255, 255)},
    {"skull, variant 7", Skull, 7, [](Tile& t) { t.special = SpecialNone; }, 7 * kCell, kCell, 8 * kCell,
     2 * kCell, rgba(255, 255, 255, 255)},
    {"mana potion, variant 2", Potion, 2, [](Tile& t) { t.makeMana(); }, 2 * kCell, 0.50097656f, 3 * kCell,
     0.50097656f + kCell, rgba(255, 255, 255, 255)},
    {"acid potion, variant 1", Potion, 1, [](Tile& t) { t.makeAcid(); }, kCell, 0.5527344f, 2 * kCell,
     0.5527344f + kCell, rgba(255, 255, 255, 255)},
    {"explosive potion, variant 6", Potion, 6, [](Tile& t) { t.makeExplosive(); }, 6 * kCell, 0.6044922f,
     7 * kCell, 0.6044922f + kCell, rgba(255, 255, 255, 255)},
    {"Boss", Skull, 0, [](Tile& t) { t.special = SpecialBoss; }, 0.0f, 0.65625f, kCell, 0.65625f + kCell,
     rgba(255, 255, 255, 255)},
    {"Kamikaze", Skull, 0, [](Tile& t) { t.special = SpecialKamikaze; }, kCell, 0.65625f + kCell, 2 * kCell,
     0.65625f + 2 * kCell, rgba(255, 255, 255, 255)},
    {"Lich", Skull, 0, [](Tile& t) { t.special = SpecialLich; }, 7 * kCell, 0.65625f + 3 * kCell, 8 * kCell,
     0.65625f + 4 * kCell, rgba(255, 255, 255, 255)},
    {"phylactery", Skull, 0,
     [](Tile& t) {
         t.special = SpecialLich;
         t.countdown = 1;
     },
     0.65527344f, 0.4482422f, 0.70703125f, 0.5f, rgba(255, 255, 255, 255)},
    {"magic sword, variant 4", Sword, 4, [](Tile& t) { t.makeMagicSword(); }, 4 * kCell, 4 * kCell, 5 * kCell,
     5 * kCell, rgba(150, 150, 255, 255)},
};

} // namespace

TEST_F(TileRecord, PicturesFollowKindVariantAndSpecial) {
    Tile& t = game->board.tileAt(2, 2);
    for (const PictureCase& c : kPictures) {
        SCOPED_TRACE(c.name);
        // variant is set after setKind, and updatePicture runs after apply, so texRect and the
        // vertices reflect the final state of the tile.
        t.setKind(c.kind, 0, DifficultyNormal);
        t.variant = c.variant;
        c.apply(t);
        t.updatePicture();
        float u0, v0, u1, v1;
        t.texRect(&u0, &v0, &u1, &v1);
        EXPECT_NEAR(u0, c.u0, 1e-5f);
        EXPECT_NEAR(v0, c.v0, 1e-5f);
        EXPECT_NEAR(u1, c.u1, 1e-5f);
        EXPECT_NEAR(v1, c.v1, 1e-5f);
        EXPECT_EQ(t.vertices[0].colour, c.colour);
    }
}
