// Tile: the contents of one board cell, its pictures, labels and animations.
#include "game/Tile.h"

#include <cstdio>
#include <utility>

#include "app/ByteBuffer.h"
#include "game/RandomStreams.h"
#include "game/SpecialRules.h"
#include "gfx/Atlas.h"
#include "gfx/GlShim.h"
#include "gfx/TextLabel.h"

namespace {

// Text scales for the enemy's stacked numbers and for its countdown. drawLabels multiplies each
// label's width by these to place it.
constexpr float kLabelSize = 0.08f;
constexpr float kCountdownSize = 0.13f;
// At 3 per second the tint crosses from 0 to 1 in a third of a second; at dt 1/60 each step is
// 0.05, so it takes 20 frames.
constexpr float kTintSpeed = 3.0f; // poison tint, fraction per second
// Degrees per second of the mortal aura's spin. showMortalAura draws a speed between these from
// the cosmetic stream.
constexpr float kMortalMinSpin = 30.0f, kMortalMaxSpin = 45.0f;

const uint32_t kWhite = rgba(255, 255, 255, 255);

// Blends a toward b and rounds to nearest by adding 0.5 before truncating. For example, 255 to 169
// at t 0.5 gives 212.5, which becomes 212.
uint8_t lerpByte(uint8_t a, uint8_t b, float t) {
    return static_cast<uint8_t>(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t +
                                0.5f);
}

// A null label is skipped, so a tile with no labels attached refreshes without effect. 16 bytes
// hold the decimal form of any int, and a negative snprintf result gives empty text.
void writeNumber(TextLabelBase* label, int value) {
    if (!label)
        return;
    char buf[16];
    const int n = std::snprintf(buf, sizeof buf, "%d", value);
    label->setText(std::string_view(buf, n > 0 ? static_cast<size_t>(n) : 0));
}

} // namespace

// Explosive and acid potions share the explosive sound, while a mana potion keeps the ordinary
// potion sound. Every kind not listed, special tiles among them, falls to kSoundUp.
SoundId selectionSound(const Tile& t) {
    switch (t.kind) {
    case Potion:
        return (t.explosivePotion || t.acidPotion) ? kSoundExplosive : kSoundPotionStart;
    case Skull:
        return kSoundSkull;
    case Coin:
        return kSoundCoinStart;
    case Shield:
        return kSoundShieldStart;
    case Sword:
        return kSoundSwordStart;
    default:
        return kSoundUp;
    }
}

Tile::Tile() {
    setSize(kSize, kSize);
    // The aura is 1.3 times the cell, so it shows around the tile's edges.
    aura.setSize(kSize * 1.3f, kSize * 1.3f);
    overlay.setSize(kSize, kSize);
    lethalMark.setSize(kSize, kSize);
}

// All facts except turn and difficulty stay at their defaults, so no special is due here and the
// outcome is dropped.
void Tile::setKind(int newKind, int turn, int difficulty) {
    TileFacts alone;
    alone.turn = turn;
    alone.difficulty = difficulty;
    setKind(newKind, alone);
}

TileOutcome Tile::setKind(int newKind, const TileFacts& f) {
    kind = newKind;
    special = SpecialNone;
    specialTileType = SpecialTileNone;
    // The variant comes from the cosmetic stream, not the Board stream that enemy rolls and the
    // favoured-special chance use.
    variant = RandomStreams::randomInt(0, 7, RandomStream::Cosmetic);
    magicSword = arrow = manaPotion = acidPotion = explosivePotion = false;
    frozen = burning = burnIsPlayers = broken = hunterMade = selected = false;
    wasSelected = false;
    burnDamage = 0;
    countdown = 0;
    auraOn = false;
    phylacteryFresh = false;
    overlayOn = false;
    lethalOn = false;
    poisonTint = 0.0f;
    poisonTintTarget = false;
    popTimer = 0.0f;
    setColour(kWhite);
    // This runs before any enemy values exist. For a skull, rollEnemy or makeSpecial writes the
    // labels afterwards.
    updatePicture();
    // A poisoned enemy turned into another kind leaves its poison behind with its values.
    poisonQueue[0] = poisonQueue[1] = poisonQueue[2] = 0;
    // A non-skull carries no enemy values and schedules nothing, so it returns an empty outcome.
    if (kind != Skull) {
        attack = defence = health = maxHealth = 0;
        return {};
    }
    // The special path also takes its values through rollEnemy, after choosing the kind.
    if (f.specialDue)
        return makeSpecial(f, false);
    return rollEnemy(f);
}

// The base roll is passed through specialrules::enemyValues together with the tile's current
// special. From setKind that special is still SpecialNone; from makeSpecial it is the kind just
// rolled.
TileOutcome Tile::rollEnemy(const TileFacts& f) {
    const EnemyRoll roll = rollEnemyValues(f.turn, f.difficulty, f.level, f.sprintValues, f.normalColumn);
    specialrules::ValueFacts v;
    v.special = special;
    v.attack = roll.attack;
    v.defence = roll.defence;
    v.health = roll.health;
    v.gap = roll.gap;
    v.playerArmour = f.playerArmour;
    v.extraHealth = f.sneaky;
    v.tougherSpecials = f.noisy;
    v.earlierSpecials = f.zealous;
    v.sprint = f.sprintSchedule;
    v.specialsEnabled = f.specialsEnabled;
    // The guard applies only when the race's mortal enemy is the Invisible kind and one already
    // stands on another cell.
    v.invisibleGuard = f.mortalEnemy == SpecialInvisible && f.invisibleElsewhere;
    const specialrules::EnemyValues values = specialrules::enemyValues(v);
    attack = values.attack;
    defence = values.defence;
    health = values.health;
    maxHealth = values.maxHealth;
    // A normal enemy keeps the countdown of 0 that its caller set before this call.
    if (special != SpecialNone)
        countdown = values.countdown;
    refreshLabels(f.halvePoisonedAttack);
    TileOutcome outcome;
    // The caller has to act on this outcome: it says whether the schedule restarts and in how many
    // turns the next special comes.
    outcome.scheduledSpecial = values.resetsSchedule;
    outcome.nextSpecialIn = values.specialCountdown;
    return outcome;
}

TileOutcome Tile::makeSpecial(const TileFacts& f, bool hunterMadeFlag) {
    specialrules::KindFacts roll;
    roll.adventurer = !f.mortalChance;
    roll.halfMortalChance = f.intimidating;
    roll.mortalEnemy = f.mortalEnemy;
    special = specialrules::rollSpecialKind(roll);
    // The Board-stream draw happens only when a valid kind and a positive percent are set, so
    // play's sequence of draws is unchanged. With 30 percent, draws of 1 to 30 out of 100 force
    // the favoured kind.
    if (f.favouredSpecial > SpecialNone && f.favouredSpecial < kSpecialKinds && f.favouredPercent > 0 &&
        RandomStreams::randomInt(1, 100, RandomStream::Board) <= f.favouredPercent)
        special = f.favouredSpecial;
    // Cleared so that the special's countdown comes only from rollEnemy.
    countdown = 0;
    const TileOutcome outcome = rollEnemy(f);
    // The SpecialNone test keeps a plain skull from matching a mortalEnemy of SpecialNone.
    showMortalAura(special != SpecialNone && special == f.mortalEnemy);
    updatePicture();
    refreshLabels(f.halvePoisonedAttack);
    hunterMade = hunterMadeFlag;
    return outcome;
}

// Only the kind, the type and the flags and values below change. Variant, countdown, overlays and
// the poison queue stay as they were.
void Tile::makeSpecialTile(int type) {
    kind = SpecialTile;
    specialTileType = type;
    special = SpecialNone;
    // Nothing of the tile it was made from: the saved game keeps no variant for a special tile.
    magicSword = arrow = manaPotion = acidPotion = explosivePotion = broken = false;
    attack = defence = health = maxHealth = 0;
    updatePicture();
}

// Only swords and shields break. Clearing magicSword matters because save checks magicSword before
// broken, so a broken sword left magic would be stored as magic.
void Tile::breakTile() {
    if (kind != Sword && kind != Shield)
        return;
    broken = true;
    magicSword = false;
    arrow = false;
    updatePicture();
}

// A sword remade as an arrow or a magic sword is whole again: it strikes as its new kind, and a
// sword is stored as one of plain, magic, broken or arrow.
void Tile::makeArrow() {
    arrow = true;
    broken = false;
    updatePicture();
}

void Tile::makeMagicSword() {
    magicSword = true;
    broken = false;
    updatePicture();
}

// The three potion kinds exclude each other, which matches save's single potion byte.
void Tile::makeMana() {
    manaPotion = true;
    acidPotion = explosivePotion = false;
    updatePicture();
}

void Tile::makeAcid() {
    acidPotion = true;
    manaPotion = explosivePotion = false;
    updatePicture();
}

void Tile::makeExplosive() {
    explosivePotion = true;
    manaPotion = acidPotion = false;
    updatePicture();
}

void Tile::updatePicture() {
    uint32_t colour = kWhite;
    if (kind == Potion) {
        if (manaPotion)
            atlas::setPicture(*this, atlas::manaPotionPicture(variant));
        else if (acidPotion)
            atlas::setPicture(*this, atlas::acidPotionPicture(variant));
        else if (explosivePotion)
            atlas::setPicture(*this, atlas::explosivePotionPicture(variant));
        else
            atlas::setPicture(*this, atlas::tilePicture(kind, variant));
    } else if (kind == Skull) {
        // A phylactery is a Lich whose countdown is 1. It takes its own picture before the special
        // test, which would otherwise show the Lich picture.
        if (isPhylactery()) {
            atlas::setPicture(*this, atlas::kPhylactery);
        } else if (special >= 1 && special <= 32) {
            atlas::setPicture(*this, atlas::specialPicture(special));
        } else {
            atlas::setPicture(*this, atlas::tilePicture(kind, variant));
        }
    } else if (kind == Sword) {
        if (broken)
            atlas::setPicture(*this, atlas::kBrokenSword);
        else if (arrow)
            atlas::setPicture(*this, atlas::kArrow);
        else
            atlas::setPicture(*this, atlas::tilePicture(kind, variant));
        // The blue tint shows only on a whole sword that is not an arrow.
        if (magicSword && !broken && !arrow)
            colour = rgba(150, 150, 255, 255);
    } else if (kind == Shield) {
        if (broken)
            atlas::setPicture(*this, atlas::kBrokenShield);
        else
            atlas::setPicture(*this, atlas::tilePicture(kind, variant));
    } else if (kind == SpecialTile) {
        atlas::setPicture(*this, specialTileType == Trophy ? atlas::kTrophy : atlas::kChain);
    } else if (kind >= 0 && kind < kOrdinaryKinds) {
        atlas::setPicture(*this, atlas::tilePicture(kind, variant));
    }
    // The poison tint replaces any earlier colour for a skull, blending white toward 169, 76, 202.
    // At a tint of 1 the colour is exactly that.
    if (kind == Skull && poisonTint > 0.0f) {
        colour = rgba(lerpByte(255, 169, poisonTint), lerpByte(255, 76, poisonTint),
                      lerpByte(255, 202, poisonTint), 255);
    }
    setColour(colour);
    // The aura picture is set only while the aura is on.
    if (auraOn)
        atlas::setPicture(aura, atlas::kMortalAura);
    // The lethal mark's picture is always set; drawOverlays shows it only when lethalOn.
    atlas::setPicture(lethalMark, atlas::kLethalMark);
}

// Freezing puts out any burn and shows the frozen overlay at full alpha. Thawing hides the overlay
// only if the tile is not burning.
void Tile::setFrozen(bool on) {
    frozen = on;
    if (on) {
        burning = false;
        burnIsPlayers = false;
        burnDamage = 0;
        overlayOn = true;
        atlas::setPicture(overlay, atlas::kFrozenOverlay);
        overlay.setAlpha(255);
    } else if (!burning) {
        overlayOn = false;
    }
}

void Tile::showMortalAura(bool on) {
    auraOn = on;
    if (on) {
        auraSpeed = RandomStreams::randomFloat(kMortalMinSpin, kMortalMaxSpin, RandomStream::Cosmetic);
        aura.rotation = 0.0f;
    }
}

void Tile::setBurning(bool on, int damage, bool byPlayer) {
    if (on) {
        // Burns stack: a 3-damage burn on a tile already burning for 2 gives 5. A fresh burn
        // ignores any old burnDamage, and the latest burn's owner replaces the earlier one.
        burnDamage = damage + (burning ? burnDamage : 0);
        burning = true;
        burnIsPlayers = byPlayer;
        // Burning thaws the tile, and the overlay becomes the burning picture at alpha 200.
        frozen = false;
        overlayOn = true;
        atlas::setPicture(overlay, atlas::kBurningOverlay);
        overlay.setAlpha(200);
    } else {
        burning = false;
        burnDamage = 0;
        burnIsPlayers = false;
        if (!frozen)
            overlayOn = false;
    }
}

void Tile::refreshLabels(int attackValue, int defenceValue, int healthValue, bool halvePoisonedAttack) {
    if (kind != Skull)
        return;
    // The shift comes from the tile's stored values, not the values passed in. An attack of 12 or
    // a health of 200 shifts by -0.02; otherwise the shift is -0.01.
    labelShift = (attack > 9 || defence > 9 || health >= 200) ? -0.02f : -0.01f;
    int shown = attackValue;
    // Integer halving: an attack of 7 shows 3, and an attack of 1 stays 1.
    if (halvePoisonedAttack && isPoisoned() && shown > 1)
        shown /= 2;
    writeNumber(attackLabel, shown);
    writeNumber(defenceLabel, defenceValue);
    writeNumber(healthLabel, healthValue);
    // The countdown is written even when it is 0; drawLabels hides the label unless the countdown
    // is above 0.
    writeNumber(countdownLabel, countdown);
    if (countdownLabel) {
        const bool yellow = special == SpecialDevourer || special == SpecialKamikaze;
        countdownLabel->setColour(yellow ? rgba(255, 255, 0, 255) : rgba(0, 0, 0, 255));
    }
}

void Tile::update(float dt, bool mouseHeld, bool halvePoisonedAttack) {
    // The pop starts only on the frame the tile becomes selected while the mouse is held.
    // wasSelected keeps the pop from restarting on every later frame.
    if (selected && !wasSelected && mouseHeld)
        popTimer = kPopTime;
    wasSelected = selected;
    if (popTimer > 0.0f) {
        popTimer -= dt;
        if (popTimer < 0.0f)
            popTimer = 0.0f;
    }
    if (auraOn) {
        // One subtraction keeps the angle below 360 as long as a frame turns the aura by less than
        // a full turn.
        aura.rotation += auraSpeed * dt;
        if (aura.rotation >= 360.0f)
            aura.rotation -= 360.0f;
    }
    // The target is recomputed every frame from the poison queue, so the tint follows poison as it
    // is added or runs out.
    poisonTintTarget = kind == Skull && hasPoison();
    const float target = poisonTintTarget ? 1.0f : 0.0f;
    if (poisonTint != target) {
        // Each step is clamped so the tint lands on its target exactly. With dt 0.1 the step is
        // 0.3, and from 0.9 rising it stops at 1.0.
        const float step = kTintSpeed * dt;
        if (poisonTint < target)
            poisonTint = poisonTint + step >= target ? target : poisonTint + step;
        else
            poisonTint = poisonTint - step <= target ? target : poisonTint - step;
        updatePicture();
        // The labels are rewritten once, when the tint arrives, and not on every frame of the
        // fade.
        if (poisonTint == target)
            refreshLabels(halvePoisonedAttack);
    }
}

void Tile::draw() {
    if (collected)
        return;
    glPushMatrix();
    glTranslatef(idleOffsetX, idleOffsetY, 0.0f);
    // A phylactery is drawn as a plain picture, with no shift and no aura.
    const bool enemy = kind == Skull && !isPhylactery();
    const uint8_t alpha = dimmed ? 150 : 255;
    if (enemy) {
        // The shift moves the whole enemy inside the pushed matrix, the aura included.
        glTranslatef(labelShift, 0.0f, 0.0f);
        if (auraOn) {
            aura.position = position;
            aura.setAlpha(alpha);
            aura.draw();
        }
    }
    setAlpha(alpha);
    if (popTimer > 0.0f) {
        // t runs from 1 down to 0 over the pop. The picture grows by 1 + 0.25t², which is 1.25 at
        // the start and 1.0625 halfway through.
        const float t = popTimer / kPopTime;
        const Vec2 oldScale = scale;
        const float grow = 1.0f + 0.25f * t * t;
        scale = {oldScale.x * grow, oldScale.y * grow};
        Quad::draw();
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        // The second, additive pass brightens the tile. At the start it uses 60 percent of the
        // alpha, which is 153 when the tile is undimmed.
        setAlpha(static_cast<uint8_t>(static_cast<float>(alpha) * 0.6f * t));
        Quad::draw();
        // Normal blending is restored before any other drawing. Without this, every later quad
        // would draw additively.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        setAlpha(alpha);
        // The scale is put back so the pop's growth does not build up from frame to frame.
        scale = oldScale;
    } else {
        Quad::draw();
    }
    glPopMatrix();
}

void Tile::drawLabels() {
    // Only enemies show numbers, and a phylactery shows none.
    if (collected || kind != Skull || isPhylactery())
        return;
    const uint32_t alphaMask = dimmed ? 150u : 255u;
    const float right = position.x + idleOffsetX + kHalfSize - 0.006f;
    const float top = position.y + idleOffsetY - kHalfSize;
    TextLabelBase* stack[3] = {attackLabel, defenceLabel, healthLabel};
    for (int i = 0; i < 3; ++i) {
        TextLabelBase* l = stack[i];
        if (!l)
            continue;
        l->scale = {kLabelSize, kLabelSize};
        // The labels are right-aligned to the cell's edge: attack, then defence, then health, each
        // placed 0.05 further along y.
        l->position = {right - l->width * kLabelSize,
                       top + kLabelSize * 0.85f + static_cast<float>(i) * 0.05f};
        uint32_t c = l->colour;
        // Sets the colour's byte at offset 3 to 150 or 255 and keeps the other three bytes.
        reinterpret_cast<uint8_t*>(&c)[3] = static_cast<uint8_t>(alphaMask);
        l->setColour(c);
        l->draw();
    }
    if (countdown > 0 && countdownLabel) {
        TextLabelBase* l = countdownLabel;
        uint32_t c = l->colour;
        reinterpret_cast<uint8_t*>(&c)[3] = static_cast<uint8_t>(alphaMask);
        l->setColour(c);
        l->scale = {kCountdownSize, kCountdownSize};
        // The countdown is centred on the tile by subtracting half its scaled width and follows
        // the enemy's label shift.
        l->position = {position.x + idleOffsetX + labelShift - l->width * kCountdownSize * 0.5f,
                       position.y + idleOffsetY + kCountdownSize * 0.35f};
        l->draw();
    }
}

void Tile::drawOverlays() {
    if (collected)
        return;
    if (overlayOn) {
        // A dimmed tile's overlay shows at the dimmed tile's alpha, frozen or burning.
        overlay.position = {position.x + idleOffsetX, position.y + idleOffsetY};
        overlay.scale = scale; // shrinks with the tile while it is in the path
        overlay.setAlpha(dimmed ? 150 : (burning ? 200 : 255));
        overlay.draw();
    }
    // The lethal mark is drawn at its own alpha, whatever the dimming.
    if (lethalOn) {
        lethalMark.position = {position.x + idleOffsetX, position.y + idleOffsetY};
        lethalMark.draw();
    }
}

void Tile::swapContents(Tile& other) {
    // Swapping a tile with itself would copy it over itself for nothing, so it returns early.
    if (&other == this)
        return;
    // The whole tile is copied through a temporary, label pointers included. Afterwards only the
    // cell coordinates are swapped back.
    Tile mine = *this;
    *this = other;
    other = mine;
    // The cell stays; everything else, the position and the labels included,
    // travels with the contents.
    std::swap(column, other.column);
    std::swap(row, other.row);
    // Both idle offsets are cleared, so neither tile carries the other's wobble.
    idleOffsetX = idleOffsetY = other.idleOffsetX = other.idleOffsetY = 0.0f;
}

void Tile::save(ByteBuffer& buffer) const {
    switch (kind) {
    case Potion:
        // One byte per kind. A sword checks magic before broken before arrow, so at most one state
        // is stored.
        buffer.pushByte(explosivePotion ? 1 : manaPotion ? 2 : acidPotion ? 3 : 0);
        break;
    case Shield:
        buffer.pushByte(broken ? 1 : 0);
        break;
    case Sword:
        buffer.pushByte(magicSword ? 1 : broken ? 2 : arrow ? 3 : 0);
        break;
    case SpecialTile:
        buffer.pushByte(specialTileType);
        break;
    default:
        break;
    }
    // The state byte is 2 followed by the damage for a burn, otherwise 1 for frozen or 0. The
    // burn's owner is not stored.
    if (burning) {
        buffer.pushByte(2);
        buffer.pushByte(burnDamage);
    } else {
        buffer.pushByte(frozen ? 1 : 0);
    }
    if (kind != Skull)
        return;
    buffer.pushInt(attack);
    buffer.pushInt(defence);
    buffer.pushInt(health);
    buffer.pushInt(maxHealth);
    buffer.pushByte(special);
    buffer.pushByte(countdown);
    buffer.pushByte(hunterMade ? 1 : 0);
    // The poison queue is written up to and including its first zero. {4,0,0} writes 4 and 0,
    // while {4,2,1} writes three bytes with no zero. load stops at the same point.
    for (int i = 0; i < 3; ++i) {
        buffer.pushByte(poisonQueue[i]);
        if (poisonQueue[i] == 0)
            break;
    }
}

void Tile::load(ByteBuffer& buffer, int version, int mortalEnemy, bool halvePoisonedAttack) {
    // Every state the record can set is cleared first, so nothing from the tile's previous
    // contents survives the load.
    magicSword = arrow = manaPotion = acidPotion = explosivePotion = broken = false;
    frozen = burning = burnIsPlayers = false;
    burnDamage = 0;
    overlayOn = lethalOn = false;
    special = SpecialNone;
    specialTileType = SpecialTileNone;
    countdown = 0;
    hunterMade = phylacteryFresh = false;
    auraOn = false;
    poisonQueue[0] = poisonQueue[1] = poisonQueue[2] = 0;
    poisonTint = 0.0f;

    switch (kind) {
    case Potion:
        switch (buffer.readByte()) {
        case 1:
            explosivePotion = true;
            break;
        case 2:
            manaPotion = true;
            break;
        case 3:
            acidPotion = true;
            break;
        default:
            break;
        }
        break;
    case Shield:
        // Files of version 0 hold no shield byte, so nothing is read for a shield there.
        if (version >= 1)
            broken = buffer.readByte() == 1;
        break;
    case Sword:
        switch (buffer.readByte()) {
        case 1:
            magicSword = true;
            break;
        case 2:
            broken = true;
            break;
        case 3:
            arrow = true;
            break;
        default:
            break;
        }
        break;
    case SpecialTile: {
        const int type = buffer.readByte();
        // Any type other than Trophy loads as Chain.
        specialTileType = type == Trophy ? Trophy : Chain;
        break;
    }
    default:
        break;
    }

    const int state = buffer.readByte();
    if (state == 2) {
        // The burn comes back as not the player's, since save keeps no owner. The tile was just
        // cleared, so the read damage becomes burnDamage unchanged.
        setBurning(true, buffer.readByte(), false);
    } else if (state == 1) {
        setFrozen(true);
    }

    if (kind == Skull) {
        attack = buffer.readInt();
        defence = buffer.readInt();
        health = buffer.readInt();
        maxHealth = buffer.readInt();
        const int s = buffer.readByte();
        // Values past SpecialLich load as a plain skull.
        special = s <= SpecialLich ? s : SpecialNone;
        countdown = buffer.readByte();
        hunterMade = buffer.readByte() == 1;
        for (int i = 0; i < 3; ++i) {
            poisonQueue[i] = buffer.readByte();
            if (poisonQueue[i] == 0)
                break;
        }
        // A loaded poisoned enemy starts fully tinted instead of fading in, so still() holds at
        // once.
        if (hasPoison())
            poisonTint = 1.0f;
        showMortalAura(special != SpecialNone && special == mortalEnemy);
    } else {
        attack = defence = health = maxHealth = 0;
    }
    // The picture and labels are rebuilt last, after special, countdown, tint and aura are all in
    // place.
    updatePicture();
    refreshLabels(halvePoisonedAttack);
}
