// Skills cast in play and the offers of the level-up, shop and item-upgrade screens taken. The choices are
// made by the pure rules (skillrules for a cast, the progression rules for offers); this file gathers their
// facts and carries their results out on the tiles and the player.
#include <algorithm>

#include "game/Game.h"
#include "game/RandomStreams.h"
#include "progression/SkillRules.h"

namespace {

constexpr int kPopupSkill = 0;
constexpr int kMaxPasses = 4; // a cast asks for at most one more pass; the guard keeps a loop finite

bool onBoard(skillrules::Cell c) {
    return c.column >= 0 && c.column < Game::kBoardSize && c.row >= 0 && c.row < Game::kBoardSize;
}

// The collect reason of Game::collectTile for a skill's reward.
int reasonOf(skillrules::Reward r) {
    switch (r) {
    case skillrules::Reward::OwnKind:
        return kReasonOwnKind;
    case skillrules::Reward::Potion:
        return kUnitPotion;
    case skillrules::Reward::Experience:
        return kUnitExperience;
    case skillrules::Reward::Coin:
        return kUnitGold;
    case skillrules::Reward::Shield:
        return kUnitShield;
    case skillrules::Reward::None:
        break;
    }
    return kReasonNothing;
}

uint32_t sparkColour() {
    return rgba(180, 220, 255, 255);
}

} // namespace

void Game::gatherSkillBoard(skillrules::SkillBoard& b) const {
    gatherSpecialBoard(b.facts);
    for (int r = 0; r < kBoardSize; ++r)
        for (int c = 0; c < kBoardSize; ++c)
            b.magicSword[r][c] = board.tiles[r][c].kind == Sword && board.tiles[r][c].magicSword;
}

BoardFacts Game::boardFacts() const {
    BoardFacts f;
    for (const auto& row : board.tiles)
        for (const Tile& t : row) {
            if (t.collected)
                continue;
            switch (t.kind) {
            case Skull:
                ++f.skulls;
                ++(t.special == SpecialNone ? f.normalEnemies : f.specialMonsters);
                break;
            case Potion:
                f.plainPotions += !t.manaPotion && !t.acidPotion && !t.explosivePotion;
                break;
            case Shield:
                ++f.shields;
                break;
            case Sword:
                ++f.swords;
                f.plainSwords += !t.magicSword && !t.arrow;
                break;
            case Coin:
                ++f.coins;
                break;
            default:
                break;
            }
        }
    f.playerArmour = player.armour;
    return f;
}

bool Game::castSkill(int slot, bool stripPress) {
    if (slot < 0 || slot >= std::clamp(player.skillCount, 0, kHeldSkillSlots))
        return false;
    return castSkillKind(player.skills[slot].kind, slot, stripPress);
}

bool Game::castScroll(int kind) {
    return castSkillKind(kind, -1);
}

bool Game::castSkillKind(int kind, int slot, bool stripPress) {
    using namespace skillrules;
    // The scratch holds the change list being applied; nothing a change does casts again, and should
    // that ever change, the inner cast is refused rather than overwriting the list.
    if (skillScratch.casting)
        return false;
    const bool fromScroll = slot < 0;
    SkillContext& ctx = skillScratch.context;
    ctx = SkillContext{};
    ctx.kind = kind;
    CastState& s = ctx.state;
    s.fromScroll = fromScroll;
    if (!fromScroll) {
        const Skill& skill = player.skills[slot];
        ctx.level = skill.level;
        s.charge = skill.charge;
        s.cooldown = skill.cooldown;
        // A scroll is cast as part of buying it: the shop is still open and the turn may be resolving.
        s.tilesFalling = board.anythingFalling();
        // The skill button's own release is a press in progress too, but no path: only another press
        // (one that may start a path) or a traced path holds the board.
        s.pathHeld = !trace.path.empty() || (turnState.touchPhase != TouchPhase::None && !stripPress);
        s.screenOpen = modal != ModalScreen::None;
        s.enemyAttack = turnState.enemyPhase != EnemyPhase::Idle;
    }
    s.gameOver = gameOver || player.health <= 0;
    gatherSkillBoard(ctx.board);
    ctx.armour = player.armour;
    ctx.moveCommitted = turnState.moveCommitted;
    ctx.marks = skillMarks;
    const CastCheck check = canCast(ctx);
    if (!check.ok()) {
        if (check.sound >= 0 && check.sound < kSoundCount)
            playSound(static_cast<SoundId>(check.sound));
        return false;
    }

    skillScratch.casting = true;
    bool effect = false;
    skillScratch.restoreNoSkulls = false;
    for (int pass = 0, guard = 0; guard < kMaxPasses; ++guard) {
        ctx.pass = pass;
        skillScratch.outcome = castEffect(ctx);
        const SkillOutcome& out = skillScratch.outcome;
        for (int i = 0; i < out.count; ++i)
            applySkillChange(out.changes[i], slot);
        effect = effect || out.effect;
        pass = out.nextPass;
        if (pass <= 0)
            break;
        // The next pass reads the board as this one left it.
        ctx.passCell = out.passCell;
        gatherSkillBoard(ctx.board);
        ctx.armour = player.armour;
        ctx.marks = skillMarks;
    }

    // The charge is spent once the effect is done, so nothing the cast brings (a mana potion it collects,
    // a Changeling's refill after a kill) can pick the skill being cast or leave it ready. A Wish has
    // left the slots by now, and a skill without cooldown keeps its charge anyway.
    if (!fromScroll && slot < std::clamp(player.skillCount, 0, kHeldSkillSlots) &&
        player.skills[slot].kind == kind)
        spendSkillCharge(player.skills[slot]);

    if (!fromScroll && setup().race() == kRaceDragonkin) {
        gatherSkillBoard(ctx.board);
        skillScratch.outcome = dragonkinBonus(ctx.board, player.baseDamage);
        for (int i = 0; i < skillScratch.outcome.count; ++i)
            applySkillChange(skillScratch.outcome.changes[i], slot);
        classTally.raceActed[kRaceDragonkin] += skillScratch.outcome.count > 0;
    }
    skillScratch.casting = false;
    if (kind >= 0 && kind < kSkillCount) {
        ++progressTally.cast[kind];
        progressTally.effect[kind] += effect ? 1 : 0;
    }
    return true;
}

void Game::applySkillChange(const skillrules::Change& ch, int slot) {
    using skillrules::ChangeKind;
    const bool cellChange = ch.kind == ChangeKind::Collect || ch.kind == ChangeKind::SetKind ||
                            ch.kind == ChangeKind::Freeze || ch.kind == ChangeKind::SetDefence ||
                            ch.kind == ChangeKind::SetAttack || ch.kind == ChangeKind::HitFlash ||
                            ch.kind == ChangeKind::DamageEnemy || ch.kind == ChangeKind::MakeNormal ||
                            ch.kind == ChangeKind::MakeSpecial || ch.kind == ChangeKind::MakeMagicSword ||
                            ch.kind == ChangeKind::MakeArrow || ch.kind == ChangeKind::MakeMana ||
                            ch.kind == ChangeKind::MakeExplosive || ch.kind == ChangeKind::MakeChain ||
                            ch.kind == ChangeKind::Swap || ch.kind == ChangeKind::Ignite;
    if (cellChange && !onBoard(ch.at))
        return;
    Tile& t =
        board.tiles[std::clamp(ch.at.row, 0, kBoardSize - 1)][std::clamp(ch.at.column, 0, kBoardSize - 1)];
    const Vec2 at = board.cellCentre[t.row][t.column];
    const bool halve = setup().halvesPoisonedAttack();
    const bool held = slot >= 0 && slot < std::clamp(player.skillCount, 0, kHeldSkillSlots);
    switch (ch.kind) {
    case ChangeKind::Sound:
        if (ch.value >= 0 && ch.value < kSoundCount)
            playSound(static_cast<SoundId>(ch.value));
        break;
    case ChangeKind::ResetCollected:
        for (int& n : turnState.collectedThisTurn)
            n = 0;
        break;
    case ChangeKind::RearmExplosion:
        explosionSoundTurn = -1;
        break;
    case ChangeKind::CollectAllOn:
        turnState.collectAllRefill = true;
        break;
    case ChangeKind::CollectAllOff:
        turnState.collectAllRefill = false;
        break;
    case ChangeKind::Collect: {
        if (t.collected)
            break;
        // A skull a skill collects is not a kill: only damage counts toward the game's kills.
        const int reason = reasonOf(static_cast<skillrules::Reward>(ch.value));
        effects.addSpark(at, sparkColour());
        collectTile(t, reason);
        break;
    }
    case ChangeKind::SetKind:
        // Trap covers the skulls the turn generates, not a conversion's (Masochism's skulls keep
        // their rolled health).
        makeTile(t, ch.value);
        effects.addSpark(at, sparkColour());
        break;
    case ChangeKind::Freeze:
        t.setFrozen(true);
        break;
    case ChangeKind::SetDefence:
        t.defence = ch.value;
        t.refreshLabels(halve);
        break;
    case ChangeKind::SetAttack:
        t.attack = ch.value;
        t.refreshLabels(halve);
        break;
    case ChangeKind::HitFlash:
        effects.addHitFlash(at);
        break;
    case ChangeKind::DamageEnemy:
        effects.addPopup(at, -ch.value, rgba(255, 90, 90, 255), kPopupSkill);
        damageEnemy(t, ch.value, ch.extra == 1);
        break;
    case ChangeKind::MakeNormal:
        t.special = SpecialNone;
        t.countdown = 0;
        t.auraOn = false;
        t.hunterMade = false;
        t.updatePicture();
        t.refreshLabels(halve);
        break;
    case ChangeKind::MakeSpecial:
        // The special-monster schedule is not restarted by a hunter-made special.
        t.makeSpecial(tileFacts(t), true);
        if (t.special > SpecialNone && t.special < kSpecialKinds)
            ++specialTally.spawned[t.special];
        break;
    case ChangeKind::MakeMagicSword:
        t.makeMagicSword();
        effects.addSpark(at, sparkColour());
        break;
    case ChangeKind::MakeArrow:
        t.makeArrow();
        effects.addSpark(at, sparkColour());
        break;
    case ChangeKind::MakeMana:
        t.makeMana();
        effects.addSpark(at, sparkColour());
        break;
    case ChangeKind::MakeExplosive:
        t.makeExplosive();
        effects.addSpark(at, sparkColour());
        break;
    case ChangeKind::MakeChain:
        t.makeSpecialTile(Chain);
        effects.addSpark(at, sparkColour());
        break;
    case ChangeKind::Swap:
        if (onBoard(ch.to))
            board.swapCells(t, board.tiles[ch.to.row][ch.to.column]);
        break;
    case ChangeKind::Ignite:
        t.setBurning(true, ch.value, true);
        break;
    case ChangeKind::NoSkulls:
        if (!skillScratch.restoreNoSkulls)
            skillScratch.noSkullsBefore = turnState.newTilesNoSkulls;
        skillScratch.restoreNoSkulls = true;
        turnState.newTilesNoSkulls = true;
        break;
    case ChangeKind::Refill:
        refill();
        if (skillScratch.restoreNoSkulls) {
            turnState.newTilesNoSkulls = skillScratch.noSkullsBefore;
            skillScratch.restoreNoSkulls = false;
        }
        break;
    case ChangeKind::ClearNew:
        for (auto& row : board.tiles)
            for (Tile& x : row)
                x.isNew = false;
        break;
    case ChangeKind::SetFlag:
        skillFlags.set(static_cast<SkillFlag>(ch.value), ch.extra == 1);
        break;
    case ChangeKind::UsedThisTurn:
        if (held)
            player.skills[slot].usedThisTurn = true;
        break;
    case ChangeKind::SetMark:
    case ChangeKind::ClearMark:
        skillrules::applyMark(skillMarks, ch);
        break;
    case ChangeKind::RemoveSkill:
        if (held)
            removeSkillAt(player, slot);
        break;
    case ChangeKind::OpenItemUpgrade:
        raiseOffer(kMenuItemUpgrade);
        break;
    case ChangeKind::MasochismTurn:
        tileConversionTurn = turn;
        break;
    case ChangeKind::Achievement:
        achievementQueue.raise(static_cast<AchievementId>(ch.value), difficulty);
        break;
    }
}

// ---- offers ----

void Game::buildOffers(MenuRequest kind) {
    switch (kind) {
    case kMenuLevelUp:
        buildLevelUpOffers(offerSet, player, classes, currentClass);
        for (int i = 0; i < offerSet.count; ++i) {
            const int choice = offerSet.levelUp[i].kind - kStatChoiceBase;
            if (choice >= 0 && choice < kStatChoiceCount)
                ++progressTally.statOffered[choice];
        }
        break;
    case kMenuShop:
        buildShopOffers(offerSet, player, classes, boardFacts());
        // The Sauren search doubles the scroll's chance.
        classTally.raceActed[kRaceSauren] += setup().race() == kRaceSauren && offerSet.scrollOffer >= 0;
        break;
    case kMenuItemUpgrade:
        buildItemUpgradeOffers(offerSet, player);
        break;
    case kMenuNone:
        offerSet.close();
        break;
    }
}

void Game::applyOffer(MenuRequest kind, int choice) {
    if (kind == kMenuNone || offerSet.kind != kind)
        return;
    if (choice < 0) {
        offerSet.close();
        return;
    }
    if (!offerSet.open(choice))
        return;
    offerSet.taken[choice] = true;
    ++offerSet.takenCount;
    const int regenerateBefore = player.regenerate;
    switch (kind) {
    case kMenuLevelUp: {
        Skill& offer = offerSet.levelUp[choice];
        const int stat = offer.kind - kStatChoiceBase;
        if (stat >= 0 && stat < kStatChoiceCount) {
            ++progressTally.statTaken[stat];
            player.applyChoice(offer);
        } else {
            const int heldBefore = player.skillCount;
            takeSkillOffer(player, offer);
            classTally.perkActed[kPerkCunning] += setup().hasPerk(kPerkCunning) &&
                                                  heldBefore == kHeldSkillSlots - 1 &&
                                                  player.skillCount == kHeldSkillSlots;
        }
        bool more = false;
        for (int i = 0; i < offerSet.count; ++i)
            more = more || offerSet.open(i);
        if (offerSet.takenCount >= offerSet.choices() || !more)
            offerSet.close();
        break;
    }
    case kMenuShop: {
        Item& offer = offerSet.shop[choice];
        const int slot = std::clamp(offer.slot, 0, kItemSlots - 1);
        const int scrollKind = choice == offerSet.scrollOffer ? offerSet.scroll.kind : -1;
        buyShopOffer(player, offer);
        ++progressTally.itemImproved[slot];
        // Closed before the scroll acts: an Enchant scroll opens the item-upgrade offers.
        offerSet.close();
        if (scrollKind >= 0) {
            castScroll(scrollKind);
            if (setup().race() == kRaceSauren)
                achievementQueue.raise(AchievementId::StayAWhile, difficulty);
        }
        break;
    }
    case kMenuItemUpgrade:
        applyItemUpgrade(player, offerSet.upgrades[choice]);
        offerSet.close();
        break;
    case kMenuNone:
        break;
    }
    // The regeneration a purchase or an upgrade brought counts double with the Faithful perk.
    classTally.perkActed[kPerkFaithful] +=
        setup().hasPerk(kPerkFaithful) && player.regenerate > regenerateBefore;
}
