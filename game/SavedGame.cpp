// The saved game's byte layout: the current writer and the readers of every older layout.
#include "game/SavedGame.h"

#include <algorithm>

#include "app/ByteBuffer.h"
#include "game/Types.h"
#include "progression/ClassFile.h"
#include "progression/ClassRecord.h"
#include "progression/Item.h"
#include "progression/Skill.h"

// The saved game's byte layout in both directions. writeSavedGame always emits the current layout:
// a 255 mark, the version, then header, class part, packed kinds, per-tile records, player values,
// items, skills, name, streams, help flags and difficulty. readSavedGame uses the first byte to
// choose between readOldest (no mark) and readVersioned (mark plus version 0..3). Both fill a
// local record through the small read helpers, check every range, and end in readTail, whose
// fields every layout shares. Nothing reaches the caller's record unless the whole read succeeds.
static_assert(kSavedItemStats == kItemStatCount, "one stored value per item stat");
static_assert(kSavedItems == kItemSlots, "one stored item per slot");
static_assert(kSavedSkills == kHeldSkillSlots, "one stored skill per held slot");
static_assert(kSavedCells == kSavedBoardSize * kSavedBoardSize, "a square board");

namespace {

// A file in the oldest layout cannot begin with 255, because its first byte packs two kinds and a
// high nibble of 15 is rejected by kindOk.
constexpr int kVersionMark = 255; // first byte of a versioned file
// One byte value with three meanings, one per field: no active mode, no tier or adjective, or no
// skill cooldown.
constexpr int kNoneByte = 255;    // Classic mode, no rank, no cooldown
// The packed-kind value the oldest layout gives an explosive potion; readKinds turns it into a
// Potion with variant 1.
constexpr int kOldestExplosivePotion = 5;
constexpr int kPoisonBytes = 3;
constexpr int kMaxVariant = 3;
constexpr int kStateBurning = 2; // a tile state: 0 none, 1 frozen, 2 burning
constexpr int kMaxItemStatsWithoutAchievement = 7;

// Every read helper returns through this on a fault, so it can hand back false and record the
// reason in one statement; `why` may be null.
bool fail(const char** why, const char* text) {
    if (why)
        *why = text;
    return false;
}

// Masks a value to the low eight bits a byte field stores. For example, 300 becomes 44 and -1
// becomes 255.
int byteOf(int v) {
    return v & 0xff;
}

// Encodes an item rank. No rank (negative) becomes 255; rankOf turns 255 back into -1.
int rankByte(int rank) {
    return rank < 0 ? kNoneByte : byteOf(rank);
}

int rankOf(int b) {
    return b == kNoneByte ? -1 : b;
}

// Whether a tile's record starts with a variant byte. Potions, swords and special tiles always
// have one; shields have one only from version 1 on, so older shield records start at the state
// byte.
bool hasVariantByte(int kind, int version) {
    return kind == Potion || kind == Sword || kind == SpecialTile || (kind == Shield && version >= 1);
}

// Writes one tile's record in the current layout. Its kind is not written here, because the kinds
// go out packed before all tile records.
void writeTile(const SavedTile& t, ByteBuffer& out) {
    if (hasVariantByte(t.kind, kSavedGameVersion))
        out.pushByte(t.variant);
    out.pushByte(t.state);
    // Only a burning tile stores its burn damage, so a reader must read the state before it knows
    // the record's length.
    if (t.state == kStateBurning)
        out.pushByte(t.burnDamage);
    // Only skulls carry combat values, special data and poison; every other tile's record ends
    // after the state or burn byte.
    if (t.kind != Skull)
        return;
    out.pushInt(t.attack);
    out.pushInt(t.defence);
    out.pushInt(t.health);
    out.pushInt(t.maxHealth);
    out.pushByte(t.special);
    out.pushByte(t.countdown);
    out.pushByte(t.hunterMade ? 1 : 0);
    // The poison queue goes out up to and including its first zero byte, at most three bytes. For
    // example, {5, 2, 0} writes 5 2 0, while {5, 2, 7} writes three bytes with no zero, and
    // readPoison stops after three in the same way.
    for (int i = 0; i < kPoisonBytes; ++i) {
        const int b = byteOf(t.poison[i]);
        out.pushByte(b);
        if (b == 0)
            break;
    }
}

// The poison queue: bytes up to and including the first zero, at most three.
bool readPoison(ByteBuffer& in, SavedTile& t) {
    for (int i = 0; i < kPoisonBytes; ++i) {
        if (in.remaining() < 1)
            return false;
        t.poison[i] = in.readByte();
        if (t.poison[i] == 0)
            break;
    }
    return true;
}

bool kindOk(int kind) {
    return (kind >= Potion && kind <= Sword) || kind == SpecialTile;
}

// The tile's kind must already be set by readKinds, since both the presence of a variant byte and
// the skull fields depend on it. The end of the data is checked only once, at the end, through
// in.bad, except in readPoison, which checks before each byte.
bool readTile(ByteBuffer& in, SavedTile& t, int version, const char** why) {
    if (hasVariantByte(t.kind, version)) {
        t.variant = in.readByte();
        // The largest allowed variant: Trophy for special tiles, 1 (broken) for shields, and
        // kMaxVariant for potions and swords.
        const int most = t.kind == SpecialTile ? Trophy : t.kind == Shield ? 1 : kMaxVariant;
        if (t.variant > most)
            return fail(why, "a tile variant out of range");
    }
    t.state = in.readByte();
    if (t.state > kStateBurning)
        return fail(why, "a tile state out of range");
    if (t.state == kStateBurning)
        t.burnDamage = in.readByte();
    if (t.kind == Skull) {
        t.attack = in.readInt();
        t.defence = in.readInt();
        t.health = in.readInt();
        t.maxHealth = in.readInt();
        t.special = in.readByte();
        t.countdown = in.readByte();
        // The hunter byte is read before the checks so that every fixed-size field is consumed
        // first; only 0 and 1 are accepted.
        const int hunter = in.readByte();
        if (t.special >= kSpecialKinds)
            return fail(why, "a special kind out of range");
        if (hunter > 1)
            return fail(why, "a hunter mark other than 0 or 1");
        t.hunterMade = hunter == 1;
        if (!readPoison(in, t))
            return fail(why, "a tile record runs past the end");
    }
    if (in.bad)
        return fail(why, "a tile record runs past the end");
    return true;
}

// Writes one item: four bytes, a 32-bit mask with bit k set for each non-zero stat, then only
// those stats in order of k. For example, stats 0 and 3 non-zero give mask 9 followed by two ints.
// Zero stats cost nothing.
void writeItem(const SavedItem& item, ByteBuffer& out) {
    out.pushByte(item.iconOffset);
    out.pushByte(rankByte(item.tier));
    out.pushByte(rankByte(item.adjective));
    out.pushByte(item.noun);
    uint32_t mask = 0;
    for (int k = 0; k < kSavedItemStats; ++k)
        if (item.stats[k] != 0)
            mask |= 1u << k;
    out.pushInt(static_cast<int32_t>(mask));
    for (int k = 0; k < kSavedItemStats; ++k)
        if (item.stats[k] != 0)
            out.pushInt(item.stats[k]);
}

bool readItem(ByteBuffer& in, int slot, SavedItem& item, const char** why) {
    // The four single bytes and the 4-byte mask are the record's fixed part, hence eight.
    if (in.remaining() < 8)
        return fail(why, "an item record runs past the end");
    item.iconOffset = in.readByte();
    item.tier = rankOf(in.readByte());
    item.adjective = rankOf(in.readByte());
    item.noun = in.readByte();
    const uint32_t mask = static_cast<uint32_t>(in.readInt());
    if (item.iconOffset >= kItemIconsPerSlot)
        return fail(why, "an item icon out of range");
    if (item.tier >= kItemAdjectiveCount || item.adjective >= kItemAdjectiveCount)
        return fail(why, "an item rank out of range");
    // The range of the noun depends on the icon, so it is checked after the icon offset is known
    // to be in range.
    if (item.noun >= itemNounCount(itemSlotFirstIcon(slot) + item.iconOffset))
        return fail(why, "an item noun out of range");
    // A mask bit above the stored stat count would name a stat this layout does not have.
    if (mask >> kSavedItemStats != 0)
        return fail(why, "an item stat mask with unknown stats");
    for (int k = 0; k < kSavedItemStats; ++k) {
        // Stats absent from the mask are cleared. A present stat must be positive, because the
        // writer never stores a zero and a negative value is rejected as well.
        item.stats[k] = 0;
        if (mask & (1u << k)) {
            if (in.remaining() < 4)
                return fail(why, "an item record runs past the end");
            item.stats[k] = in.readInt();
            if (item.stats[k] <= 0)
                return fail(why, "an item stat that is not positive");
        }
    }
    return true;
}

// Copies the stored part into a full ClassRecord and writes that record through
// writeShortClassRecord. The record's perk and flaw slots 1..3 sit at indices 0..2 here, and its
// replacement position i sits at index i - 1.
void writeClassPart(const SavedClassPart& c, ByteBuffer& out) {
    ClassRecord r; // the short record's one writer keeps the layout in one place
    r.race = c.race;
    for (int k = 0; k < 3; ++k) {
        r.perks[k + 1] = c.perks[k];
        r.flaws[k + 1] = c.flaws[k];
    }
    for (int i = 1; i < kClassSkillListSize; ++i)
        r.replacements[i] = c.replacements[i - 1];
    writeShortClassRecord(r, out);
}

// The inverse of writeClassPart: reads a short class record and keeps only the stored slots, with
// the same index shift.
bool readClassPart(ByteBuffer& in, SavedClassPart& c, const char** why) {
    ClassRecord r;
    if (!readShortClassRecord(in, r, why))
        return false;
    c.race = r.race;
    for (int k = 0; k < 3; ++k) {
        c.perks[k] = r.perks[k + 1];
        c.flaws[k] = r.flaws[k + 1];
    }
    for (int i = 1; i < kClassSkillListSize; ++i)
        c.replacements[i - 1] = r.replacements[i];
    return true;
}

// The 36 kinds, two per byte, the first in the high four bits. The oldest layout marks an
// explosive potion with kind 5.
bool readKinds(ByteBuffer& in, SavedGameRecord& rec, const char** why) {
    // 36 cells at two per byte make 18 bytes, so the whole block is checked before the loop reads
    // it.
    if (in.remaining() < kSavedCells / 2)
        return fail(why, "the board runs past the end");
    for (int i = 0; i < kSavedCells; i += 2) {
        const int b = in.readByte();
        // A byte 0x24 gives kind 2 to the even cell and kind 4 to the odd cell after it.
        rec.tiles[i].kind = b >> 4;
        rec.tiles[i + 1].kind = b & 0x0f;
    }
    for (SavedTile& t : rec.tiles) {
        if (rec.version == kOldestLayout && t.kind == kOldestExplosivePotion) {
            t.kind = Potion;
            t.variant = 1;
        } else if (!kindOk(t.kind) || (rec.version == kOldestLayout && t.kind == SpecialTile)) {
            return fail(why, "a tile kind out of range");
        }
    }
    return true;
}

// Fields 24-29, the same in every layout.
bool readTail(ByteBuffer& in, SavedGameRecord& rec, const char** why) {
    // Skills are stored as a count followed by four bytes each: kind, cooldown (255 for none),
    // charge and level.
    rec.skillCount = in.readByte();
    if (in.bad)
        return fail(why, "the skills run past the end");
    if (rec.skillCount > kSavedSkills)
        return fail(why, "more than four skills");
    for (int i = 0; i < rec.skillCount; ++i) {
        SavedSkill& s = rec.skills[i];
        s.kind = in.readByte();
        const int cooldown = in.readByte();
        s.cooldown = cooldown == kNoneByte ? -1 : cooldown;
        s.charge = in.readByte();
        s.level = in.readByte();
        if (in.bad)
            return fail(why, "the skills run past the end");
        if (s.kind >= kSkillCount)
            return fail(why, "a skill kind above 41");
        // Each skill kind may appear only once; every new skill is compared with all the earlier
        // ones.
        for (int j = 0; j < i; ++j)
            if (rec.skills[j].kind == s.kind)
                return fail(why, "a skill held twice");
    }
    // The name: bytes up to its zero, at most 17 read; a name of 17 bytes without a zero keeps 16.
    int n = 0;
    // Reads at most 17 bytes, i = 0..16. "ab" then 0 uses three bytes. With 17 non-zero bytes the
    // 17th is consumed but dropped, which keeps the name within its 16 characters plus the
    // terminator. The writer always ends a name within 17 bytes.
    for (int i = 0; i <= kSavedNameChars; ++i) {
        if (in.remaining() < 1)
            return fail(why, "the name runs past the end");
        const int b = in.readByte();
        if (b == 0)
            break;
        if (n < kSavedNameChars)
            rec.name[n++] = static_cast<char>(b);
    }
    rec.name[n] = 0;
    for (uint32_t& s : rec.streams)
        s = static_cast<uint32_t>(in.readInt());
    rec.helpFlags = in.readInt();
    // An out-of-range difficulty is clamped instead of rejected, so any byte still gives a
    // playable difficulty.
    rec.difficulty = std::min(in.readByte(), static_cast<int>(DifficultyHarder));
    if (in.bad)
        return fail(why, "the file ends early");
    return true; // bytes after the last field are not read
}

// Values the game never writes: a living player has health, and the counters only grow from 0.
bool totalsOk(const SavedGameRecord& rec, const char** why) {
    // The turn, kill count and totals are only ever increased from 0 by the game, so a negative
    // value cannot come from the writer.
    if (rec.turn < 0 || rec.gameKills < 0 || rec.xpTotal < 0 || rec.upgradeTotal < 0 || rec.goldTotal < 0)
        return fail(why, "a negative turn, kill count or total");
    if (rec.health <= 0 || rec.maxHealth <= 0)
        return fail(why, "health or maximum health not positive");
    return true;
}

// The oldest layout: packed kinds, then byte-wide skull values with maximum health copied from
// health and no variant or state bytes, then byte-wide player values in a different order. Mode,
// class, kills, poison and the special countdown are absent and keep the record's defaults.
bool readOldest(ByteBuffer& in, SavedGameRecord& rec, const char** why) {
    if (!readKinds(in, rec, why))
        return false;
    for (SavedTile& t : rec.tiles) {
        if (t.kind != Skull)
            continue;
        t.attack = in.readByte();
        t.defence = in.readByte();
        t.health = in.readByte();
        t.maxHealth = t.health;
        if (!readPoison(in, t) || in.bad)
            return fail(why, "a tile record runs past the end");
    }
    rec.turn = in.readInt();
    rec.strength = in.readByte();
    rec.dexterity = in.readByte();
    rec.vitality = in.readByte();
    rec.luck = in.readByte();
    rec.baseDamage = in.readByte();
    rec.shieldArmour = in.readByte();
    rec.potionHealth = in.readByte();
    for (int& c : rec.bonusChances)
        c = in.readByte();
    rec.armour = in.readByte();
    rec.maxHealth = in.readInt();
    rec.health = in.readInt();
    rec.xpTotal = in.readInt();
    rec.upgradeTotal = in.readInt();
    rec.goldTotal = in.readInt();
    if (in.bad)
        return fail(why, "the player runs past the end");
    if (!totalsOk(rec, why))
        return false;
    for (int s = 0; s < kSavedItems; ++s)
        if (!readItem(in, s, rec.items[s], why))
            return false;
    return readTail(in, rec, why);
}

// Version gates: 3 adds the mode and Rizered Eded header, 2 adds the class part, trophy count and
// kill count, and 1 adds the shield variant byte inside readTile. Every version stores the
// player's values as 32-bit ints.
bool readVersioned(ByteBuffer& in, SavedGameRecord& rec, const char** why) {
    const int v = rec.version;
    if (v >= 3) {
        const int mode = in.readByte();
        rec.modeActive = mode != kNoneByte;
        // Mode 255 means no mode. Any other value is clamped to ModeRizeredEded and never
        // rejected.
        rec.mode = rec.modeActive ? std::min(mode, static_cast<int>(ModeRizeredEded)) : 0;
        rec.pretzelScore = in.readInt();
        rec.overlapPaths = in.readInt();
        rec.overlapAverage = in.readByte();
        rec.overlapRecord = in.readByte();
    }
    if (v >= 2) {
        rec.currentClass = in.readByte();
        if (in.bad)
            return fail(why, "the header runs past the end");
        if (rec.currentClass >= kClassCount)
            return fail(why, "a class above 9");
        if (!readClassPart(in, rec.classPart, why))
            return false;
        rec.trophiesDropped = in.readByte();
    }
    if (!readKinds(in, rec, why))
        return false;
    for (SavedTile& t : rec.tiles)
        if (!readTile(in, t, v, why))
            return false;
    rec.turn = in.readInt();
    if (v >= 2)
        rec.gameKills = in.readInt();
    for (int& c : rec.bonusChances)
        c = in.readByte();
    rec.poisonOnPlayer = in.readByte();
    // A reserved byte that is read only to keep the position in step; the writer always stores 0
    // there.
    in.readByte(); // reserved
    rec.specialCountdown = in.readByte();
    rec.strength = in.readInt();
    rec.dexterity = in.readInt();
    rec.vitality = in.readInt();
    rec.luck = in.readInt();
    rec.baseDamage = in.readInt();
    rec.shieldArmour = in.readInt();
    rec.potionHealth = in.readInt();
    rec.maxHealth = in.readInt();
    rec.health = in.readInt();
    rec.xpTotal = in.readInt();
    rec.upgradeTotal = in.readInt();
    rec.goldTotal = in.readInt();
    rec.armour = in.readInt();
    if (in.bad)
        return fail(why, "the player runs past the end");
    if (!totalsOk(rec, why))
        return false;
    for (int s = 0; s < kSavedItems; ++s)
        if (!readItem(in, s, rec.items[s], why))
            return false;
    return readTail(in, rec, why);
}

} // namespace

// The field order here must match readVersioned for the current version byte field by field; a
// field moved on only one side shifts every later read.
bool writeSavedGame(const SavedGameRecord& rec, ByteBuffer& out) {
    out.pushByte(kVersionMark);
    out.pushByte(kSavedGameVersion);
    out.pushByte(rec.modeActive ? rec.mode : kNoneByte);
    out.pushInt(rec.pretzelScore);
    out.pushInt(rec.overlapPaths);
    out.pushByte(rec.overlapAverage);
    out.pushByte(rec.overlapRecord);
    out.pushByte(rec.currentClass);
    writeClassPart(rec.classPart, out);
    out.pushByte(rec.trophiesDropped);
    for (int i = 0; i < kSavedCells; i += 2)
        out.pushByte((rec.tiles[i].kind & 0x0f) << 4 | (rec.tiles[i + 1].kind & 0x0f));
    for (const SavedTile& t : rec.tiles)
        writeTile(t, out);
    out.pushInt(rec.turn);
    out.pushInt(rec.gameKills);
    for (int c : rec.bonusChances)
        out.pushByte(c);
    out.pushByte(rec.poisonOnPlayer);
    out.pushByte(0); // reserved
    out.pushByte(rec.specialCountdown);
    for (int32_t v : {rec.strength, rec.dexterity, rec.vitality, rec.luck, rec.baseDamage, rec.shieldArmour,
                      rec.potionHealth, rec.maxHealth, rec.health, rec.xpTotal, rec.upgradeTotal,
                      rec.goldTotal, rec.armour})
        out.pushInt(v);
    for (const SavedItem& item : rec.items)
        writeItem(item, out);
    // The count is clamped to 0..4 so the loop never reads past the skills array; readTail rejects
    // counts above four.
    const int skills = std::clamp(rec.skillCount, 0, kSavedSkills);
    out.pushByte(skills);
    for (int i = 0; i < skills; ++i) {
        const SavedSkill& s = rec.skills[i];
        out.pushByte(s.kind);
        out.pushByte(s.cooldown < 0 ? kNoneByte : s.cooldown);
        out.pushByte(s.charge);
        out.pushByte(s.level);
    }
    // At most 16 characters, then always a zero, so readTail finds the end within its 17 bytes.
    for (int i = 0; i < kSavedNameChars && rec.name[i]; ++i)
        out.pushByte(static_cast<unsigned char>(rec.name[i]));
    out.pushByte(0);
    for (uint32_t s : rec.streams)
        out.pushInt(static_cast<int32_t>(s));
    out.pushInt(rec.helpFlags);
    out.pushByte(rec.difficulty);
    return !out.bad;
}

// Each comparison yields 0 or 1, so the sum counts the items with more than seven non-zero stats.
// An item with eight adds 1; an item with seven adds 0.
int itemsWithManyStats(const SavedGameRecord& rec) {
    int n = 0;
    for (const SavedItem& item : rec.items)
        n += std::count_if(item.stats, item.stats + kSavedItemStats, [](int v) { return v != 0; }) >
             kMaxItemStatsWithoutAchievement;
    return n;
}

bool readSavedGame(ByteBuffer& in, SavedGameRecord& out, const char** why) {
    // The file is parsed into this local record, so a fault part-way through leaves `out` as it
    // was.
    SavedGameRecord rec; // taken over only when the whole file is sound
    if (in.remaining() < 1)
        return fail(why, "an empty file");
    const int first = in.readByte();
    bool ok;
    if (first != kVersionMark) {
        // Steps back one byte, because in the oldest layout the byte just read is the first
        // packed-kind byte and readKinds must see it.
        in.readPos -= 1; // the oldest layout: that byte is its first board byte
        rec.version = kOldestLayout;
        ok = readOldest(in, rec, why);
    } else {
        rec.version = in.readByte();
        if (in.bad)
            return fail(why, "the header runs past the end");
        // Only versions 0..3 are accepted. A larger version byte means a layout this reader does
        // not know, so the file is rejected.
        if (rec.version > kSavedGameVersion)
            return fail(why, "a version above 3");
        ok = readVersioned(in, rec, why);
    }
    if (ok)
        out = rec;
    return ok;
}
