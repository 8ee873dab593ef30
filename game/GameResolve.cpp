// Turn resolution: a released path is collected in order, enemies in it take
// damage, reward units fly to the status strip and are credited on arrival,
// bonus tiles, explosions, hit flashes, sparks and popups.
#include <algorithm>
#include <cmath>

#include "game/Game.h"
#include "game/LayoutGeometry.h"
#include "game/PathRules.h"
#include "game/RandomStreams.h"
#include "gfx/Atlas.h"
#include "gfx/MathUtil.h"
#include "progression/ClassFile.h"

namespace {

// Sub kinds of a reward unit. Mana units carry a held skill slot in value. Acid units hurt on
// arrival. Thrown experience units carry damage to the health display.
constexpr int kSubPlain = 0;
constexpr int kSubMana = 1;
constexpr int kSubAcid = 2;
constexpr int kSubThrown = 3;

// Where the units fly on the status strip (the bars and the gold box are placed by the strip's layout;
// the health and armour displays are in game/LayoutGeometry.h).
constexpr float kXpBarY = 1.446875f;
// Like kXpBarY, these are positions on the status strip in board units. The four x values are the
// held skill buttons, indexed by a mana unit's value.
constexpr float kUpgradeBarY = 1.390625f;
constexpr float kSkillButtonX[4] = {0.1015625f, 0.2859375f, 0.4703125f, 0.6546875f};
constexpr float kSkillButtonY = 0.1015625f;

constexpr float kUnitSize = 0.12f;

// Popup kinds.
constexpr int kPopupBonus = 1;
constexpr int kPopupTier = 2;
constexpr int kPopupDefence = 3;

// Maps a unit kind to the tile kind it comes from, so launchUnit can reuse the source tile's
// picture. Experience and every other kind map to Skull.
int tileKindOfUnit(int unitKind) {
    switch (unitKind) {
    case kUnitPotion:
        return Potion;
    case kUnitGold:
        return Coin;
    case kUnitShield:
        return Shield;
    default:
        return Skull;
    }
}

// 0 and 5 are the edges of a 6 by 6 board. That border has 6 × 4 − 4 = 20 cells, the path length
// AroundTheWorld checks.
bool onBorder(const Tile& t) {
    return t.column == 0 || t.column == 5 || t.row == 0 || t.row == 5;
}

} // namespace

// ---- the release ----

bool Game::resolvePath() {
    // Enclosed tiles go first, but only when the release takes a turn: a path
    // whose counted length is too short would leave their holes unfilled.
    if (trace.countedLength() >= 3)
        closedPath(true);

    // Any tile on the path counts here, passed-over ones included.
    bool hadSword = false, hadSkull = false;
    for (Tile* t : trace.path) {
        t->scale = {1.0f, 1.0f};
        hadSword = hadSword || t->kind == Sword;
        hadSkull = hadSkull || t->kind == Skull;
    }

    // A path counted shorter than 3 takes no turn. Only a single trophy tile acts, and gameOver is
    // returned unchanged.
    if (trace.countedLength() < 3) {
        trace.leechPreview = 0;
        if (trace.path.count == 1 && trace.path[0]->kind == SpecialTile &&
            trace.path[0]->specialTileType == Trophy)
            useTrophy(*trace.path[0]);
        return gameOver;
    }

    turnState.moveCommitted = true;
    // SwordsAlone is raised when every tile is a sword or is passed over by an arrow.
    if (hadSword && !hadSkull) {
        bool swordsOnly = true;
        for (const Tile* t : trace.path)
            swordsOnly = swordsOnly && (t->kind == Sword || trace.isPassedOver(t));
        if (swordsOnly)
            raiseTutorial(TutorialBubble::SwordsAlone,
                          board.cellCentre[trace.path[0]->row][trace.path[0]->column]);
    }
    if (hadSkull)
        playSound(kSoundAttackHit);
    else if (hadSword)
        playSound(kSoundAttackMiss);
    // These per-turn counts are reset before collectPath, because damageEnemy adds kills and the
    // refill's generateTile adds spawns.
    turnState.killsThisTurn = turnState.killHealth = 0;
    turnState.tilesSpawnedThisTurn = turnState.skullsSpawnedThisTurn = 0;
    if (setup().sprintMode()) {
        sprintTurn.clear();
        pathBonus = overlapTier = 0;
        // The number of shields needed to fill the armour. BoostArmour doubles the armour each
        // shield gives.
        sprintTurn.shieldsNeeded = pathrules::shieldsToFillArmour(
            player.armour, player.maxArmour,
            player.effectiveShieldArmour() * (skillFlags.active[SkillFlag::BoostArmour] ? 2 : 1));
    }

    // collectPath ends with the refill, so the spawn counts below already include this turn's new
    // tiles.
    collectPath();
    if (gameOver)
        return true;

    if (turnState.tilesSpawnedThisTurn > 9 &&
        turnState.skullsSpawnedThisTurn == turnState.tilesSpawnedThisTurn)
        achievementQueue.raise(AchievementId::JustMessingWithYou, settings.difficulty);

    // The fire and the spikes of the path cost health once their numbers
    // reach the health display; a release without a turn costs nothing.
    effects.launchPreviewFlight(kPreviewBurn, trace.burnPreview, previewPosition(kPreviewBurn));
    effects.launchPreviewFlight(kPreviewSpiky, trace.spikyPreview, previewPosition(kPreviewSpiky));

    // Each uncollected Vengeful skull gains one attack per kill. For example, 3 kills give +3,
    // with one sound per skull.
    if (turnState.killsThisTurn > 0) {
        for (auto& r : board)
            for (Tile& t : r)
                if (t.kind == Skull && !t.collected && t.special == SpecialVengeful) {
                    t.attack += turnState.killsThisTurn;
                    t.refreshLabels(setup().halvesPoisonedAttack());
                    playSound(kSoundSkull);
                }
        // A halfling killing at least 15 enemies in one turn gets a permanent +1 armour on the
        // body armour. The player's stats are then rebuilt from the items.
        if (turnState.killsThisTurn > 14 && setup().race() == kRaceHalfling) {
            Item& armour = player.items[kSlotBodyArmour];
            armour.stats[kStatArmour] += 1;
            rebuildItemTexts(armour);
            player.recomputeFromItems();
            ++classTally.raceActed[kRaceHalfling];
            achievementQueue.raise(AchievementId::TheBiggerTheyAre, settings.difficulty);
            if (tileConversionTurn == turn)
                achievementQueue.raise(AchievementId::WhatDoesntKillYou, settings.difficulty);
        }
    }

    // Berserk heals by the summed effective attack of this turn's kills, capped at the effective
    // maximum. For example, health 8, cap 10 and killHealth 5 give 10.
    if (skillFlags.active[SkillFlag::Berserk] && turnState.killHealth > 0) {
        const int cap = player.effectiveMaxHealth();
        player.health = std::min(cap, player.health + turnState.killHealth);
        playSound(kSoundPotion);
    }

    // The leech number flies whenever the path holds a skull, even at 0, so the cosmetic stream sees
    // the same arc draw whatever the path leeched.
    if (trace.pathHasSkull)
        effects.launchPreviewFlight(kPreviewLeech, trace.leechPreview, previewPosition(kPreviewLeech), true);
    // Cleared in every case, so the next path's preview starts from 0.
    trace.leechPreview = 0;
    return gameOver;
}

void Game::collectPath() {
    // Each counter in collectedThisTurn feeds collectTile's bonus rule for the fourth and later
    // tiles of a kind.
    turnState.boardIdle = false;
    for (int& n : turnState.collectedThisTurn)
        n = 0;

    // A Cocky class collects paths of up to 3 tiles with kReasonNothing. The tiles leave the board
    // but launch no units, although a Kamikaze still explodes.
    const int reason =
        (trace.path.count <= 3 && setup().hasFlaw(kFlawCocky)) ? kReasonNothing : kReasonOwnKind;
    classTally.flawActed[kFlawCocky] += reason == kReasonNothing;
    for (int i = 0; i < trace.path.count; ++i) {
        Tile& t = *trace.path[i];
        // Tiles an arrow passed over are neither collected nor damaged.
        if (trace.isPassedOver(&t))
            continue;
        // Non-enemies and phylacteries are collected directly. A Chain in a path covering the
        // whole board raises Necklace.
        if (t.kind != Skull || t.isPhylactery()) {
            if (t.kind == SpecialTile && t.specialTileType == Chain && trace.path.count == kCells)
                achievementQueue.raise(AchievementId::Necklace, settings.difficulty);
            collectTile(t, reason);
            continue;
        }
        // Worked example: a damage preview of 4 with an uppercut and weaponDamage 3 deals 7. A
        // class below kNormal deals 0, but damageEnemy still runs for the steal and the armour
        // piercing.
        int h = trace.damagePreview;
        const int cls = damageClass(t);
        if (cls < pathrules::kNormal)
            h = 0;
        else if (cls == pathrules::kUppercut)
            h += player.weaponDamage;
        // Counts every enemy the path reaches while turn is below 5, whether or not it dies.
        classTally.flawActed[kFlawConfused] += setup().hasFlaw(kFlawConfused) && turn < 5;
        classTally.raceActed[kRaceDwarf] += cls == pathrules::kUppercut;
        // Read before damageEnemy, which may collect the tile.
        const bool special = t.isSpecialSkull();
        // Only a kill goes on to the Kills tutorial and the achievements.
        if (!damageEnemy(t, h, true))
            continue;
        raiseTutorial(TutorialBubble::Kills, board.cellCentre[t.row][t.column]);
        if (cls == pathrules::kUppercut)
            achievementQueue.raise(AchievementId::RightInTheKisser, settings.difficulty);
        // A special shot by an arrow across a tile the arrow could not hit.
        if (special && i == trace.path.count - 1 && trace.path.count > 2 &&
            trace.isPassedOver(trace.path[i - 1]) && trace.path[i - 2]->kind == Sword &&
            trace.path[i - 2]->arrow &&
            !pathrules::neighbours({trace.path[i - 2]->column, trace.path[i - 2]->row}, {t.column, t.row}))
            achievementQueue.raise(AchievementId::Sniper, settings.difficulty);
    }

    // A Meat Shield elsewhere absorbs the path's damage, skull or not.
    for (auto& r : board)
        for (Tile& t : r)
            if (t.kind == Skull && !t.collected && t.special == SpecialMeatShield &&
                trace.pathIndexOf(&t) < 0)
                damageEnemy(t, trace.damagePreview, false);

    // In this mode, scorePretzelPath scores the path's overlap count against the running totals.
    // When it scores, the totals are copied back and pathBonus and overlapTier start again from 0.
    // More than 5 overlaps also raise Pretzels.
    if (setup().rizeredMode()) {
        const int b = trace.countPathOverlaps();
        if (b > 5)
            achievementQueue.raise(AchievementId::Pretzels, settings.difficulty);
        moderules::PretzelStats before;
        before.score = pretzelScore;
        before.paths = overlapPaths;
        before.average = overlapAverage;
        before.record = overlapRecord;
        const moderules::PretzelPath scored = moderules::scorePretzelPath(before, pathBonus, b);
        if (scored.scored) {
            if (scored.popupTier > 0) {
                const Tile& last = *trace.path[trace.path.count - 1];
                effects.addPopup(board.cellCentre[last.row][last.column], pathBonus, rgba(255, 220, 60, 255),
                                 kPopupTier);
            }
            if (scored.legendary)
                achievementQueue.raise(AchievementId::PretzelLegend, settings.difficulty);
            pretzelScore = scored.stats.score;
            overlapPaths = scored.stats.paths;
            overlapAverage = scored.stats.average;
            overlapRecord = scored.stats.record;
            pathBonus = 0;
            overlapTier = 0;
        }
    }

    if (trace.path.count == 20) {
        bool border = true;
        for (const Tile* t : trace.path)
            border = border && onBorder(*t);
        if (border)
            achievementQueue.raise(AchievementId::AroundTheWorld, settings.difficulty);
    }
    // Every one of the kCells tiles must be a coin.
    if (trace.path.count == kCells) {
        bool coins = true;
        for (const Tile* t : trace.path)
            coins = coins && t->kind == Coin;
        if (coins)
            achievementQueue.raise(AchievementId::GoldDigger, settings.difficulty);
    }

    // isNew is cleared before refill, so only tiles made by this refill are new.
    for (auto& r : board)
        for (Tile& t : r)
            t.isNew = false;
    refill();
}

// ---- damage ----

int Game::damageClass(const Tile& t) const {
    // Builds the facts pathrules::damageClass needs. previous and next point at locals that stay
    // valid for the call. They are set only when the tile has a path neighbour on that side; a
    // tile not on the path has neither.
    pathrules::DamageClassFacts f;
    f.enemy = t.kind == Skull && !t.isPhylactery();
    f.special = t.special;
    f.cell = {t.column, t.row};
    pathrules::Cell before, after;
    const int at = trace.pathIndexOf(&t);
    if (at > 0) {
        before = {trace.path[at - 1]->column, trace.path[at - 1]->row};
        f.previous = &before;
    }
    if (at >= 0 && at + 1 < trace.path.count) {
        after = {trace.path[at + 1]->column, trace.path[at + 1]->row};
        f.next = &after;
    }
    f.confusedEarly = setup().hasFlaw(kFlawConfused) && turn < 5;
    f.race = setup().race();
    f.mortalEnemy = setup().mortalEnemy();
    f.meatShieldOnBoard = board.specialOnBoard(SpecialMeatShield);
    return pathrules::damageClass(f);
}

bool Game::damageEnemy(Tile& t, int amount, bool direct) {
    // A skull an explosion already collected in this resolution still takes the path's damage (its
    // steal, piercing draws, poison and kill counts); collectTile pays its rewards only once.
    if (t.kind != Skull || t.isPhylactery())
        return false;
    const Vec2 at = board.cellCentre[t.row][t.column];
    // Steal launches one gold unit per direct hit on an enemy, even when the defence blocks all
    // the damage.
    if (skillFlags.active[SkillFlag::Steal] && direct) {
        launchUnit(t, kUnitGold, false, at);
        raiseTutorial(TutorialBubble::Coins, board.cellCentre[t.row][t.column]);
    }

    // Worked example: amount 5 against defence 2 gives d = 3. A skull with health 4 is left at 1
    // and survives.
    const int d = std::max(0, amount - t.defence);
    const int after = t.health - d;
    if (after > 0) {
        if (d > 0) {
            effects.addHitFlash(board.cellCentre[t.row][t.column]);
            t.health = after;
        }
        // Armour piercing: every point the defence blocked may break a point of it.
        const int blocked = amount > 0 ? std::min(amount, t.defence) : 0;
        int pierced = 0;
        for (int i = 0; i < blocked; ++i)
            if (RandomStreams::randomInt(0, 100, RandomStream::Rules) < player.armourPiercing)
                ++pierced;
        if (pierced > 0) {
            t.defence = std::max(0, t.defence - pierced);
            effects.addHitFlash(board.cellCentre[t.row][t.column]);
            effects.addPopup(at, -pierced, rgba(173, 177, 255, 255), kPopupDefence);
        }
        // Poison and the orc freeze need a direct hit. Poison adds poisonDamage to every queue
        // entry and plays its sound once per turn. Poisonous specials get none.
        if (direct) {
            if (player.poisonDamage > 0 && t.special != SpecialPoisonous) {
                for (int& p : t.poisonQueue)
                    p += player.poisonDamage;
                if (poisonSoundTurn != turn) {
                    poisonSoundTurn = turn;
                    playSound(kSoundPoison);
                }
            }
            // Draws 1 to 99 of 1..100, no more than 10.
            if (setup().race() == kRaceOrc && RandomStreams::randomInt(1, 100, RandomStream::Rules) < 11) {
                t.setFrozen(true);
                ++classTally.raceActed[kRaceOrc];
                achievementQueue.raise(AchievementId::HammerTime, settings.difficulty);
            }
        }
        t.refreshLabels(setup().halvesPoisonedAttack());
        // Surviving enemies always return false, even after being damaged.
        return false;
    }

    // Instead of dying, the Lich becomes a 1-health phylactery with no attack, defence or poison.
    // Because it is a phylactery, damageEnemy and collectPath then stop treating it as an enemy.
    if (t.special == SpecialLich) {
        // A Lich does not die: it turns into its phylactery.
        t.countdown = 1;
        t.health = 1;
        t.attack = 0;
        t.defence = 0;
        for (int& p : t.poisonQueue)
            p = 0;
        t.phylacteryFresh = true;
        t.lethalOn = false;
        t.updatePicture();
        t.refreshLabels(setup().halvesPoisonedAttack());
        effects.addHitFlash(board.cellCentre[t.row][t.column]);
        return false;
    }
    // The kill counter saturates instead of overflowing.
    gameKills = saturatingAdd(gameKills, 1);
    ++turnState.killsThisTurn;
    turnState.killHealth += effectiveAttack(t);
    collectTile(t, kReasonOwnKind);
    return true;
}

// ---- collecting ----

void Game::collectTile(Tile& t, int reason) {
    // Makes a repeat collection a no-op. Explosions and the path can both reach a tile, but its
    // rewards are paid only once.
    if (t.collected)
        return;
    if (reason == kReasonOwnKind)
        reason = t.kind;
    t.collected = true;
    t.lethalOn = false;
    // Only reasons that are ordinary kinds count towards the fourth-tile bonus.
    if (reason >= 0 && reason < kOrdinaryKinds)
        turnState.collectedThisTurn[reason] += 1;
    const Vec2 at = board.cellCentre[t.row][t.column];

    // A Kamikaze explodes on any collection. kReasonNothing stops it there; otherwise it goes on
    // to pay as a special skull.
    if (t.kind == Skull && t.special == SpecialKamikaze) {
        effects.addHitFlash(board.cellCentre[t.row][t.column]);
        explode(t, false);
        if (reason == kReasonNothing)
            return;
    } else {
        if (t.broken) {
            achievementQueue.raise(AchievementId::PackRat, settings.difficulty);
            return;
        }
        // Swords, special tiles and collections for no reason end here without a unit.
        if (reason == kReasonNothing || reason == Sword || t.kind == SpecialTile)
            return;
        if (t.kind == Skull)
            effects.addHitFlash(board.cellCentre[t.row][t.column]);
    }

    if (t.isSpecialSkull()) {
        specialKilled(t);
        return;
    }
    // The potion is already marked collected, so the explosion cannot collect it again and loop.
    if (t.kind == Potion && t.explosivePotion) {
        ++progressTally.explosions;
        explode(t, true);
        return;
    }
    // Only reasons in the unit kinds up to kUnitShield launch a unit.
    if (reason < 0 || reason > kUnitShield)
        return;

    if (reason == kUnitPotion && t.kind == Potion && (t.manaPotion || t.acidPotion)) {
        if (t.acidPotion) {
            launchUnit(t, kUnitPotion, false, at, kSubAcid);
            return;
        }
        // A mana potion charges a held skill that is not full (never the Mana Potion skill).
        int candidates[kHeldSkillSlots];
        int n = 0;
        // A candidate skill has a non-negative cooldown and is not yet charged to it. With no
        // candidate, the mana potion gives nothing.
        for (int i = 0; i < player.skillCount && i < kHeldSkillSlots; ++i) {
            const Skill& s = player.skills[i];
            if (s.kind != kSkillManaPotion && s.cooldown >= 0 && s.charge < s.cooldown)
                candidates[n++] = i;
        }
        if (n > 0)
            launchUnit(t, kUnitPotion, false, at, kSubMana,
                       candidates[RandomStreams::randomInt(0, n - 1, RandomStream::Rules)]);
        return;
    }

    launchUnit(t, reason, false, at);
    if (reason == kUnitGold)
        raiseTutorial(TutorialBubble::Coins, board.cellCentre[t.row][t.column]);
    else if (reason == kUnitPotion)
        raiseTutorial(TutorialBubble::Potions, board.cellCentre[t.row][t.column]);
    else if (reason == kUnitShield)
        raiseTutorial(TutorialBubble::Shields, board.cellCentre[t.row][t.column]);

    // The fourth and later tiles of a kind in a turn may give a bonus unit.
    const int n = turnState.collectedThisTurn[reason];
    if (n < 4)
        return;
    // Each kind's chance is its base plus its bonus. Shields and anything else take the default.
    int chance = 0;
    switch (reason) {
    case kUnitPotion:
        chance = player.bonusPotionChance + player.bonusPotionChanceBonus;
        break;
    case kUnitExperience:
        chance = player.bonusXpChance + player.bonusXpChanceBonus;
        break;
    case kUnitGold:
        chance = player.bonusCoinChance + player.bonusCoinChanceBonus;
        break;
    default:
        chance = player.bonusShieldChance + player.bonusShieldChanceBonus;
        break;
    }
    // Daring makes the tenth and later tiles of a kind certain. The tally counts only when this
    // actually raised the chance.
    if (setup().hasPerk(kPerkDaring) && n > 9) {
        classTally.perkActed[kPerkDaring] += chance < 100;
        chance = 100;
    }
    // A chance of 25 passes on 25 of the 100 draws; 100 or more always passes.
    if (chance >= RandomStreams::randomInt(1, 100, RandomStream::Rules)) {
        effects.addSpark(at, rgba(255, 230, 120, 255));
        Token* bonus = launchUnit(t, reason, true, at);
        raiseTutorial(TutorialBubble::BonusTiles, board.cellCentre[t.row][t.column]);
        if (NumberEffect* p = takeFree(effects.popups)) {
            *p = NumberEffect{};
            p->active = true;
            p->kind = kPopupBonus;
            p->value = 1;
            p->position = {at.x, at.y - 0.03f};
            p->velocity = {0.0f, -0.08f};
            p->duration = Effects::kPopupTime;
            p->scale = 0.07f;
            // When the pool had a token, the popup shows a small copy of the bonus unit's picture.
            if (bonus) {
                p->picture = *bonus;
                p->picture.setSize(0.07f, 0.07f);
                p->picture.scale = {1.0f, 1.0f};
                p->picture.rotation = 0.0f;
                p->hasPicture = true;
            }
        }
    }
}

// Collects the 3 by 3 block around the centre, clipped to the board. The centre is included only
// when asked. Already collected tiles and special skulls are skipped.
void Game::explode(Tile& centre, bool withCentre) {
    // Plays the explosion sound at most once per turn, however many explode.
    if (explosionSoundTurn != turn) {
        explosionSoundTurn = turn;
        playSound(kSoundExplosion);
    }
    effects.addSpark(board.cellCentre[centre.row][centre.column], rgba(255, 160, 60, 255));
    const int c0 = centre.column, r0 = centre.row;
    for (int c = c0 - 1; c <= c0 + 1; ++c)
        for (int r = r0 - 1; r <= r0 + 1; ++r) {
            if (c < 0 || c >= kBoardSize || r < 0 || r >= kBoardSize)
                continue;
            if (c == c0 && r == r0 && !withCentre)
                continue;
            Tile& t = board.tileAt(c, r);
            if (t.collected || t.isSpecialSkull())
                continue;
            effects.addSpark(board.cellCentre[r][c], rgba(255, 200, 80, 255));
            // This may chain into further explosions. That stops because each tile is marked
            // collected before it explodes.
            collectTile(t, kReasonOwnKind);
        }
}

// Grants the class reward, removes the trophy without a turn, refills, checks for death, then
// saves.
void Game::useTrophy(Tile& t) {
    ++classTally.trophiesUsed;
    const TrophyReward reward = useTrophyReward(classes, settings.currentClass, settings.difficulty);
    if (reward.kind != TrophyRewardKind::None) {
        const int c = reward.classNumber;
        if (reward.kind == TrophyRewardKind::Unlocked)
            ++classTally.unlocked[c];
        else
            ++classTally.levelUps[c];
        for (int i = 0; i < reward.events.count; ++i)
            achievementQueue.raise(static_cast<AchievementId>(reward.events.ids[i]), settings.difficulty);
        RuleEvent e;
        e.kind = RuleEventKind::ClassReward;
        e.reward = reward.kind;
        e.classNumber = c;
        e.classLevel = reward.level;
        ruleEvents.push(e);
    }
    // The trophy leaves the board without a turn.
    collectTile(t, kReasonNothing);
    refill();
    // Cleared after the refill, so the trophy's replacement tile is not marked new.
    for (auto& r : board)
        for (Tile& x : r)
            x.isNew = false;
    checkDeath();
    // The board and the classes changed without a turn: the saved game and the class data follow.
    if (!gameOver) {
        writeSavedGame();
        writeClassBuffer(classes, classBuffer);
    }
}

// ---- reward units ----

Token* Game::launchUnit(const Tile& t, int unitKind, bool bonus, Vec2 from, int subKind, int value,
                        Quad* destination) {
    // When the token pool is full, no unit flies and callers get nullptr.
    Token* u = takeFree(effects.tokens);
    if (!u)
        return nullptr;
    Token& k = *u;
    k = Token{};
    k.active = true;
    k.unitKind = unitKind;
    k.subKind = subKind;
    k.value = value;
    k.destination = destination;
    k.position = from;
    // The start direction is a random vector scaled to length 0.1. A zero draw falls back to
    // pointing right.
    float dx = RandomStreams::randomFloat(-0.1f, 0.1f, RandomStream::Cosmetic);
    float dy = RandomStreams::randomFloat(-0.1f, 0.1f, RandomStream::Cosmetic);
    float l = std::sqrt(dx * dx + dy * dy);
    k.direction = l > 0.0f ? Vec2{dx / l * 0.1f, dy / l * 0.1f} : Vec2{0.1f, 0.0f};
    k.speed = unitKind == kUnitExperience ? RandomStreams::randomFloat(4.0f, 6.0f, RandomStream::Cosmetic)
                                          : RandomStreams::randomFloat(6.0f, 7.0f, RandomStream::Cosmetic);
    k.acceleration = RandomStreams::randomFloat(1.0f, 1.35f, RandomStream::Cosmetic);
    k.progress = 0.0f;
    k.setSize(kUnitSize, kUnitSize);
    if (unitKind == kUnitExperience) {
        atlas::setPicture(k, atlas::kExperienceToken);
    } else if (tileKindOfUnit(unitKind) == t.kind) {
        float u0, v0, u1, v1;
        t.texRect(&u0, &v0, &u1, &v1);
        k.setTexRect(u0, v0, u1, v1);
        k.setColour(t.vertices[0].colour);
        k.setAlpha(255);
    } else {
        atlas::setPicture(k, atlas::tilePicture(tileKindOfUnit(unitKind),
                                                RandomStreams::randomInt(0, 7, RandomStream::Cosmetic)));
    }
    const Vec2 to = unitDestination(k);
    // Kept so advanceTokens can shrink the token as it nears its target.
    k.startDistance = std::sqrt((to.x - from.x) * (to.x - from.x) + (to.y - from.y) * (to.y - from.y));

    // In sprint mode, units launched towards the strip update the path's sprint points. This
    // excludes thrown units and units with an explicit destination.
    if (setup().sprintMode() && unitKind >= kUnitPotion && unitKind <= kUnitShield && subKind != kSubThrown &&
        !destination) {
        const moderules::SprintPoints p = sprintTurn.count(unitKind, bonus, player, skillFlags);
        pathBonus = p.regular;
        overlapTier = p.bonus;
    }
    return u;
}

// Mana goes to its skill button. Experience goes along the XP bar by percent: xpBar 50 puts it
// halfway across. Shields go to the armour display only while a repair is possible.
Vec2 Game::unitDestination(const Token& unit) const {
    if (unit.destination)
        return unit.destination->position;
    switch (unit.unitKind) {
    case kUnitPotion:
        if (unit.subKind == kSubMana && unit.value >= 0 && unit.value < 4)
            return {kSkillButtonX[unit.value], kSkillButtonY};
        return layout::kHealthDisplay;
    case kUnitExperience:
        if (unit.subKind == kSubThrown)
            return layout::kHealthDisplay;
        return {kBarLeft + kBarWidth * static_cast<float>(std::clamp(player.xpBar, 0, 100)) / 100.0f,
                kXpBarY};
    case kUnitGold:
        return goldCoinPoint(std::clamp(player.goldBar, 0, 99));
    default:
        if (player.armour < player.maxArmour && !board.specialOnBoard(SpecialCorrosive))
            return layout::kArmourDisplay;
        return {kBarLeft + kBarWidth * static_cast<float>(std::clamp(player.upgradeBar, 0, 100)) / 100.0f,
                kUpgradeBarY};
    }
}

bool Game::advanceTokens(float dt) {
    for (Token& k : effects.tokens) {
        if (!k.active)
            continue;
        // progress grows by dt times acceleration. Until it reaches 1, the heading blends from the
        // random start direction towards the target. After that the token flies straight at speed
        // × progress, so it keeps speeding up.
        k.progress += dt * k.acceleration;
        const Vec2 to = unitDestination(k);
        const float dx = to.x - k.position.x, dy = to.y - k.position.y;
        const float dist = std::sqrt(dx * dx + dy * dy);
        Vec2 move;
        float step;
        if (dist <= 0.0f || !std::isfinite(dist)) {
            step = 1.0f;
            move = {0.0f, 0.0f};
        } else if (k.progress > 1.0f) {
            step = k.speed * k.progress * dt;
            move = {dx / dist * step, dy / dist * step};
        } else {
            const float p = k.progress;
            const Vec2 blend{k.direction.x * (1.0f - p) + dx / dist * p,
                             k.direction.y * (1.0f - p) + dy / dist * p};
            move = {blend.x * k.speed * dt, blend.y * k.speed * dt};
            step = std::sqrt(move.x * move.x + move.y * move.y);
        }
        // The token arrives once the remaining distance is shorter than this frame's step. If its
        // arrival opens a screen or stops the board, the remaining tokens wait for later frames.
        if (dist < step || dist <= 0.0f || !std::isfinite(dist)) {
            k.position = to;
            k.active = false;
            if (unitArrived(k)) {
                trimInactive(effects.tokens);
                return true;
            }
            continue;
        }
        k.position.x += move.x;
        k.position.y += move.y;
        // The scale follows the remaining fraction of the start distance, floored at 0.2. Halfway
        // gives 0.5.
        const float s = k.startDistance > 0.0f ? std::clamp(dist / k.startDistance, 0.2f, 1.0f) : 0.2f;
        k.scale = {s, s};
    }
    trimInactive(effects.tokens);

    // Once the sprint turn has settled, with no tokens live and nothing falling, the sprint counts
    // start again.
    if (setup().sprintMode() && !turnState.boardIdle && !effects.tokensLive() && !board.anythingFalling()) {
        sprintTurn.clear();
        pathBonus = overlapTier = 0;
    }
    return false;
}

bool Game::unitArrived(Token& unit) {
    int request = kMenuNone;
    if (unit.destination) {
        playSound(kSoundCoin);
        return false;
    }
    switch (unit.unitKind) {
    case kUnitPotion: {
        // Potions are marked poison-locked while the mortal enemy is Poisonous and one is on the
        // board.
        const bool poisonLocked =
            setup().mortalEnemy() == SpecialPoisonous && board.specialOnBoard(SpecialPoisonous);
        if (unit.subKind == kSubAcid) {
            playSound(kSoundDamage);
            player.drinkPotion(kPotionAcid, -1, skillFlags.active[SkillFlag::BoostHealth], poisonLocked,
                               poisonOnPlayer);
            checkDeath(attackrules::DeathCause::AcidPotion);
        } else if (unit.subKind == kSubMana) {
            playSound(kSoundPotion);
            player.drinkPotion(kPotionMana, unit.value, skillFlags.active[SkillFlag::BoostHealth],
                               poisonLocked, poisonOnPlayer);
        } else {
            playSound(kSoundPotion);
            player.drinkPotion(kPotionPlain, -1, skillFlags.active[SkillFlag::BoostHealth], poisonLocked,
                               poisonOnPlayer);
        }
        break;
    }
    case kUnitExperience:
        if (unit.subKind == kSubThrown) {
            playSound(kSoundDamage);
            // A thrown unit takes its value from health, never below 0.
            player.health = std::max(0, player.health - std::max(0, unit.value));
            checkDeath(attackrules::DeathCause::ThrownEnemy);
        } else {
            playSound(kSoundXp);
            raiseTutorial(TutorialBubble::ExperienceBar, {0.5f, 1.446875f});
            const int healthBefore = player.health;
            request = player.creditExperience();
            // Only the Faun's rejuvenation changes health on a level-up.
            classTally.raceActed[kRaceFaun] += player.health > healthBefore;
        }
        break;
    case kUnitGold:
        playSound(kSoundCoin);
        raiseTutorial(TutorialBubble::GoldBox, {0.140625f, 1.296875f});
        request = player.creditGold(skillFlags.active[SkillFlag::BoostGold]);
        break;
    default: {
        const bool corrosive = board.specialOnBoard(SpecialCorrosive);
        // Same condition as unitDestination, so a shield repairs when it flew to the armour
        // display. Otherwise it fills the upgrade bar.
        const bool repairs = player.armour < player.maxArmour && !corrosive;
        playSound(repairs ? kSoundShield : kSoundUp);
        if (repairs)
            raiseTutorial(TutorialBubble::ArmourRepair, {0.496875f, 1.265625f});
        else
            raiseTutorial(TutorialBubble::UpgradeBar, {0.5f, 1.390625f});
        request = player.creditShield(skillFlags.active[SkillFlag::BoostArmour], corrosive);
        break;
    }
    }
    if (request != kMenuNone)
        raiseOffer(static_cast<MenuRequest>(request));
    // A full bar stops the frame's arrivals: its screen opens at the frame's end and the rest of the
    // turn's rewards arrive after it has closed.
    return request != kMenuNone || stack.boardWaits() || player.health <= 0 || gameOver;
}
