// The conversion between the running game's parts and the saved game's record.
#include "game/SaveConvert.h"

#include <algorithm>

#include "game/Game.h"
#include "game/RandomStreams.h"
#include "game/SavedGame.h"
#include "game/TutorialBubbles.h"
#include "progression/ClassRecord.h"
#include "progression/Item.h"
#include "progression/Player.h"

// From progression/SkillRules.h, whose skill-flag names clash with the game's own until the two
// sets are one.
bool restoreSkill(Skill& skill, int kind, int cooldownByte, int chargeByte, int levelByte);

namespace saveconvert {

namespace {

// Burning wins over frozen when a tile is both (see tileToSaved).
constexpr int kStateNone = 0, kStateFrozen = 1, kStateBurning = 2;
constexpr int kNoneByte = 255; // a skill without cooldown, an item without rank
constexpr int kClassSlots = 3; // perk and flaw slots 1..3 are stored; slot 0 is the class's own

// These numbers are what SavedTile.variant holds, so their order decides how a stored variant
// reads back.
enum PotionVariant : int {
    kPotionVariantPlain = 0,
    kPotionVariantExplosive,
    kPotionVariantMana,
    kPotionVariantAcid
};
enum SwordVariant : int {
    kSwordVariantPlain = 0,
    kSwordVariantMagic,
    kSwordVariantBroken,
    kSwordVariantArrow
};

// Copies up to `chars` characters and zero-fills the rest (to has chars + 1 bytes).
void copyName(char* to, const char* from, int chars) {
    int i = 0;
    // At most chars characters are copied, stopping at the first NUL. The zero-fill then always
    // writes through index chars. For example, chars 3 and "ab" gives 'a', 'b', 0, 0.
    for (; i < chars && from[i]; ++i)
        to[i] = from[i];
    for (; i <= chars; ++i)
        to[i] = '\0';
}

int byteOrNone(int v) {
    // Negative values become 255, so a cooldown of -1 reaches restoreSkill as 255.
    return v < 0 ? kNoneByte : v;
}

} // namespace

void tileToSaved(const Tile& t, SavedTile& out) {
    // Resetting first leaves every field this tile kind doesn't use at the record's defaults.
    out = SavedTile();
    out.kind = t.kind;
    switch (t.kind) {
    case Potion:
        // Only one variant survives: explosive beats mana beats acid, and for swords magic beats
        // broken beats arrow.
        out.variant = t.explosivePotion ? kPotionVariantExplosive
                      : t.manaPotion    ? kPotionVariantMana
                      : t.acidPotion    ? kPotionVariantAcid
                                        : kPotionVariantPlain;
        break;
    case Shield:
        out.variant = t.broken ? 1 : 0;
        break;
    case Sword:
        out.variant = t.magicSword ? kSwordVariantMagic
                      : t.broken   ? kSwordVariantBroken
                      : t.arrow    ? kSwordVariantArrow
                                   : kSwordVariantPlain;
        break;
    case SpecialTile:
        out.variant = t.specialTileType;
        break;
    default:
        break;
    }
    out.state = t.burning ? kStateBurning : t.frozen ? kStateFrozen : kStateNone;
    // The burn damage is kept only for a burning tile.
    out.burnDamage = t.burning ? t.burnDamage : 0;
    if (t.kind != Skull)
        return;
    out.attack = t.attack;
    out.defence = t.defence;
    out.health = t.health;
    out.maxHealth = t.maxHealth;
    out.special = t.special;
    out.countdown = t.countdown;
    out.hunterMade = t.hunterMade;
    for (int i = 0; i < 3; ++i)
        out.poison[i] = t.poisonQueue[i];
}

void savedToTile(const SavedTile& s, Tile& t, int mortalEnemy, bool halvePoisonedAttack) {
    t.kind = s.kind;
    // Every variant flag is cleared first, so a reused Tile keeps nothing from its previous kind.
    t.magicSword = t.arrow = t.manaPotion = t.acidPotion = t.explosivePotion = t.broken = false;
    t.specialTileType = SpecialTileNone;
    switch (s.kind) {
    case Potion:
        t.explosivePotion = s.variant == kPotionVariantExplosive;
        t.manaPotion = s.variant == kPotionVariantMana;
        t.acidPotion = s.variant == kPotionVariantAcid;
        break;
    case Shield:
        t.broken = s.variant == 1;
        break;
    case Sword:
        t.magicSword = s.variant == kSwordVariantMagic;
        t.broken = s.variant == kSwordVariantBroken;
        t.arrow = s.variant == kSwordVariantArrow;
        break;
    case SpecialTile:
        // Any special-tile variant other than Trophy comes back as a chain.
        t.specialTileType = s.variant == Trophy ? Trophy : Chain;
        break;
    default:
        break;
    }
    // A settled cell: nothing of a turn in progress survives a resume.
    t.collected = t.selected = t.wasSelected = t.isNew = t.falling = false;
    t.actedThisTurn = t.phylacteryFresh = t.dimmed = t.lethalOn = t.highlight = false;
    t.popTimer = 0.0f;
    t.idleOffsetX = t.idleOffsetY = 0.0f;
    t.frozen = t.burning = t.burnIsPlayers = false;
    t.burnDamage = 0;
    t.overlayOn = false;
    // The burn is restored with false for its last argument. The flags were cleared just above, so
    // setBurning and setFrozen start from a plain tile.
    if (s.state == kStateBurning)
        t.setBurning(true, s.burnDamage, false);
    else if (s.state == kStateFrozen)
        t.setFrozen(true);

    const bool skull = s.kind == Skull;
    // A non-skull always comes back with zero stats and no special, whatever the record holds.
    t.attack = skull ? s.attack : 0;
    t.defence = skull ? s.defence : 0;
    t.health = skull ? s.health : 0;
    t.maxHealth = skull ? s.maxHealth : 0;
    t.special = skull ? s.special : SpecialNone;
    t.countdown = skull ? s.countdown : 0;
    t.hunterMade = skull && s.hunterMade;
    for (int i = 0; i < 3; ++i)
        t.poisonQueue[i] = skull ? s.poison[i] : 0;
    // A queue ends at its first empty entry.
    for (int i = 0; i < 3; ++i)
        if (t.poisonQueue[i] == 0)
            for (int j = i + 1; j < 3; ++j)
                t.poisonQueue[j] = 0;
    // The tint is set fully on or off at once, from hasPoison() on the trimmed queue, rather than
    // fading in. For example, {3, 0, 2} has already become {3, 0, 0}.
    t.poisonTintTarget = t.poisonTintOn = t.hasPoison();
    t.poisonTint = t.hasPoison() ? 1.0f : 0.0f;
    // The aura shows only on a skull with a special equal to the race's mortal enemy.
    t.showMortalAura(skull && t.special != SpecialNone && t.special == mortalEnemy);
    t.updatePicture();
    t.refreshLabels(halvePoisonedAttack);
}

void classToSaved(const ClassRecord& r, SavedClassPart& out) {
    out.race = r.race;
    // Record slot k + 1 goes to saved slot k. Slot 0 and replacements[0] are not written, and
    // savedToClass leaves them as the caller's record has them.
    for (int k = 0; k < kClassSlots; ++k) {
        out.perks[k] = r.perks[k + 1];
        out.flaws[k] = r.flaws[k + 1];
    }
    for (int i = 1; i < kClassSkillListSize; ++i)
        out.replacements[i - 1] = r.replacements[i];
}

void savedToClass(const SavedClassPart& s, ClassRecord& r) {
    r.race = s.race;
    for (int k = 0; k < kClassSlots; ++k) {
        r.perks[k + 1] = s.perks[k];
        r.flaws[k + 1] = s.flaws[k];
    }
    for (int i = 1; i < kClassSkillListSize; ++i)
        r.replacements[i] = s.replacements[i - 1];
}

void playerToSaved(const Player& p, SavedGameRecord& rec) {
    rec.bonusChances[0] = p.bonusCoinChance;
    rec.bonusChances[1] = p.bonusPotionChance;
    rec.bonusChances[2] = p.bonusXpChance;
    rec.bonusChances[3] = p.bonusShieldChance;
    rec.strength = p.strength;
    rec.dexterity = p.dexterity;
    rec.vitality = p.vitality;
    rec.luck = p.luck;
    rec.baseDamage = p.baseDamage;
    rec.shieldArmour = p.shieldArmour;
    rec.potionHealth = p.potionHealth;
    rec.maxHealth = p.maxHealth;
    rec.health = p.health;
    rec.xpTotal = p.totalXp();
    rec.upgradeTotal = p.totalUpgrades();
    rec.goldTotal = p.totalGold();
    rec.armour = p.armour;
    for (int s = 0; s < kItemSlots; ++s) {
        const Item& item = p.items[s];
        SavedItem& out = rec.items[s];
        // The icon is stored relative to the slot's first icon.
        out.iconOffset = item.icon - itemSlotFirstIcon(s);
        out.tier = item.tier;
        out.adjective = item.adjective;
        out.noun = item.noun;
        std::copy(item.stats, item.stats + kItemStatCount, out.stats);
    }
    // Slots past the clamped count are written blank. A negative cooldown is saved as -1 with
    // charge 255.
    rec.skillCount = std::clamp(p.skillCount, 0, kHeldSkillSlots);
    for (int i = 0; i < kHeldSkillSlots; ++i) {
        SavedSkill& out = rec.skills[i];
        out = SavedSkill();
        if (i >= rec.skillCount)
            continue;
        const Skill& s = p.skills[i];
        out.kind = s.kind;
        out.cooldown = s.cooldown < 0 ? -1 : s.cooldown;
        out.charge = s.cooldown < 0 ? kNoneByte : s.charge;
        out.level = s.level;
    }
}

bool savedToPlayer(const SavedGameRecord& rec, Player& p) {
    p.bonusCoinChance = rec.bonusChances[0];
    p.bonusPotionChance = rec.bonusChances[1];
    p.bonusXpChance = rec.bonusChances[2];
    p.bonusShieldChance = rec.bonusChances[3];
    p.strength = rec.strength;
    p.dexterity = rec.dexterity;
    p.vitality = rec.vitality;
    p.luck = rec.luck;
    p.baseDamage = rec.baseDamage;
    p.shieldArmour = rec.shieldArmour;
    p.potionHealth = rec.potionHealth;
    p.maxHealth = rec.maxHealth;
    // The stats are copied first. The first item or skill that fails to restore returns false, and
    // everything already assigned stays assigned.
    for (int s = 0; s < kItemSlots; ++s) {
        const SavedItem& in = rec.items[s];
        if (!restoreItem(p.items[s], s, in.iconOffset, byteOrNone(in.tier), byteOrNone(in.adjective), in.noun,
                         in.stats))
            return false;
    }
    for (Skill& s : p.skills)
        s.clear();
    p.skillCount = 0;
    const int held = std::clamp(rec.skillCount, 0, kHeldSkillSlots);
    for (int i = 0; i < held; ++i) {
        const SavedSkill& in = rec.skills[i];
        if (!restoreSkill(p.skills[i], in.kind, byteOrNone(in.cooldown), in.charge, in.level))
            return false;
        // skillCount grows only as each skill restores, so on failure it counts the skills
        // restored so far.
        p.skillCount = i + 1;
    }
    // Totals, armour and health go through restoreFromTotals last.
    p.restoreFromTotals(rec.xpTotal, rec.upgradeTotal, rec.goldTotal, rec.armour, rec.health);
    return true;
}

int healthAfterLandings(const Game& g) {
    int health = g.player.health;
    for (int i = kPreviewLeech; i < kPreviewCount; ++i) {
        const PreviewNumber& p = g.effects.previews[i];
        if (!p.flying)
            continue;
        if (i == kPreviewLeech) {
            const int cap = g.player.effectiveMaxHealth();
            // Leech adds up to the cap but never lowers health already above it. With health 8 and
            // cap 10, a leech of 5 gives 10, while health 12 stays 12. Other previews subtract,
            // flooring at 0.
            health = health + p.value > cap ? std::max(health, cap) : health + p.value;
        } else {
            health = std::max(health - p.value, 0);
        }
    }
    return health;
}

void gameToSaved(const Game& g, SavedGameRecord& rec) {
    rec.version = kSavedGameVersion;
    rec.modeActive = g.modeActive;
    rec.mode = g.mode;
    rec.pretzelScore = g.pretzelScore;
    rec.overlapPaths = g.overlapPaths;
    rec.overlapAverage = g.overlapAverage;
    rec.overlapRecord = g.overlapRecord;
    // The same clamped index selects which class record is saved.
    rec.currentClass = std::clamp(g.currentClass, 0, kClassCount - 1);
    classToSaved(g.classes[rec.currentClass], rec.classPart);
    rec.trophiesDropped = g.trophiesDropped;
    for (int r = 0; r < Game::kBoardSize; ++r)
        for (int c = 0; c < Game::kBoardSize; ++c)
            tileToSaved(g.board.tileAt(c, r), rec.tiles[r * Game::kBoardSize + c]);
    rec.turn = g.turn;
    rec.gameKills = g.gameKills;
    rec.poisonOnPlayer = g.poisonOnPlayer;
    rec.specialCountdown = g.specialCountdown;
    playerToSaved(g.player, rec);
    // This overwrites the health playerToSaved stored, so previews still flying count as landed.
    rec.health = healthAfterLandings(g);
    copyName(rec.name, g.playerName, kSavedNameChars);
    for (int s = 0; s < kSavedStreams; ++s)
        rec.streams[s] = RandomStreams::getState(s + 1);
    // Until the game holds the bubbles still armed, help pages on stores them all armed.
    rec.helpFlags = g.helpPages ? int32_t(kAllTutorialBubbles) : 0;
    rec.difficulty = g.difficulty;
}

bool savedToGame(const SavedGameRecord& rec, Game& g) {
    // A field an older layout lacks holds the new game's value in the record.
    g.trophiesDropped = rec.trophiesDropped;
    g.pretzelScore = rec.pretzelScore;
    g.overlapPaths = rec.overlapPaths;
    g.overlapAverage = rec.overlapAverage;
    g.overlapRecord = rec.overlapRecord;
    // The mortal enemy and the poison halving come from g's current setup. This function never
    // sets the class or mode, so g must already hold them.
    const int mortal = g.setup().mortalEnemy();
    const bool halve = g.setup().halvesPoisonedAttack();
    for (int r = 0; r < Game::kBoardSize; ++r)
        for (int c = 0; c < Game::kBoardSize; ++c)
            savedToTile(rec.tiles[r * Game::kBoardSize + c], g.board.tileAt(c, r), mortal, halve);
    g.turn = rec.turn;
    g.gameKills = rec.gameKills;
    g.poisonOnPlayer = rec.poisonOnPlayer;
    // Without a stored countdown, g keeps the countdown it already had.
    if (rec.hasSpecialCountdown())
        g.specialCountdown = rec.specialCountdown;
    if (!savedToPlayer(rec, g.player))
        return false;
    copyName(g.playerName, rec.name, GameRequests::kNameBytes);
    for (int s = 0; s < kSavedStreams; ++s)
        RandomStreams::setState(s + 1, rec.streams[s]);
    // Only the bubbles' own bits count: a stray higher bit must not keep the help pages on.
    g.helpPages = (uint32_t(rec.helpFlags) & kAllTutorialBubbles) != 0;
    return true;
}

} // namespace saveconvert
