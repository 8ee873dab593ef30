// The special monsters on the board: their once-per-turn actions at the end of the turn, the
// rewards of a killed one, and the coverage the simulator reports. The choices are made by the
// pure rules over a snapshot of the board; this file carries their change lists out on the tiles.
#include <algorithm>

#include "game/Game.h"
#include "game/RandomStreams.h"
#include "game/SpecialRules.h"
#include "progression/Item.h"
#include "progression/Trophies.h"
#include "ui/HudLayout.h"

namespace {

// Passed as the sub-kind argument of launchUnit for the experience unit a Throw change sends out,
// together with the change's value.
constexpr int kSubThrown = 3;

// What the trophy schedule and the estimate read of the game.
TrophyFacts trophyFacts(const Game& g) {
    // Gathers the settings, the mode table's drop chance, the running drop count and whether the
    // current class can be rewarded into one value, so trophyAfterSpecialKill and trophyEstimate
    // read the same facts.
    TrophyFacts f;
    f.grind = g.settings.grind;
    f.difficulty = g.settings.difficulty;
    f.countdownDropOutOf101 = g.setup().modeTable().trophyDropOutOf101;
    f.countdown = g.settings.trophyCountdown;
    f.dropped = g.trophiesDropped;
    f.canReward = trophyCanReward(g.classes, g.settings.currentClass);
    return f;
}

// A killed special's cell keeps a trophy tile instead of a hole.
void leaveTrophy(Tile& t) {
    // Every lingering status of the dead monster is cleared before the cell becomes a trophy:
    // frozen, burning, queued poison, auras, countdown, the fresh and hunter flags. Collected is
    // reset after makeSpecialTile so the cell stays a live tile on the board rather than a hole
    // for the refill.
    t.setFrozen(false);
    t.setBurning(false, 0, false);
    for (int& p : t.poisonQueue)
        p = 0;
    t.showMortalAura(false);
    t.lethalOn = false;
    t.countdown = 0;
    t.phylacteryFresh = false;
    t.hunterMade = false;
    t.makeSpecialTile(Trophy);
    t.collected = false;
}

// Copies the tile into the plain snapshot the special rules read; poisoned comes from isPoisoned()
// rather than a stored field.
specialrules::CellFacts cellFacts(const Tile& t) {
    specialrules::CellFacts c;
    c.kind = t.kind;
    c.special = t.special;
    c.collected = t.collected;
    c.isNew = t.isNew;
    c.frozen = t.frozen;
    c.burning = t.burning;
    c.broken = t.broken;
    c.arrow = t.arrow;
    c.manaPotion = t.manaPotion;
    c.acidPotion = t.acidPotion;
    c.explosivePotion = t.explosivePotion;
    c.poisoned = t.isPoisoned();
    c.attack = t.attack;
    c.defence = t.defence;
    c.health = t.health;
    c.maxHealth = t.maxHealth;
    c.countdown = t.countdown;
    c.phylacteryFresh = t.phylacteryFresh;
    c.actedThisTurn = t.actedThisTurn;
    return c;
}

// Both ends of a special change are checked with this before indexing the board.
bool onBoard(specialrules::Cell c) {
    return c.column >= 0 && c.column < Game::kBoardSize && c.row >= 0 && c.row < Game::kBoardSize;
}

} // namespace

// The snapshot is rebuilt in full on each call, so one taken after a change list has been applied
// sees that list's effects; runSpecialActions relies on this between passes.
void Game::gatherSpecialBoard(specialrules::SpecialBoard& b) const {
    for (int r = 0; r < kBoardSize; ++r)
        for (int c = 0; c < kBoardSize; ++c)
            b.cell[r][c] = cellFacts(board[r][c]);
    b.race = setup().race();
    b.mortalEnemy = setup().mortalEnemy();
    b.playerArmour = player.armour;
    b.playerHealth = player.health;
    b.goldBar = player.goldBar;
    // Counts, per item slot, the stats above zero; a Devour change picks among these same positive
    // stats by their order, so this count bounds its index.
    for (int s = 0; s < kItemSlots && s < 5; ++s) {
        int n = 0;
        for (int k = 0; k < kItemStatCount; ++k)
            n += player.items[s].stats[k] > 0;
        b.positiveItemStats[s] = n;
    }
}

void Game::applySpecialChange(const specialrules::Change& ch) {
    using specialrules::ChangeKind;
    // A change whose cell is off the board is dropped whole, even a kind such as Sound or
    // DamagePlayer that does not use its cell.
    if (!onBoard(ch.at))
        return;
    Tile& t = board[ch.at.row][ch.at.column];
    // The cell centre is where sparks, popups and launched units start.
    const Vec2 at = board.cellCentre[ch.at.row][ch.at.column];
    const bool halve = setup().halvesPoisonedAttack();
    switch (ch.kind) {
    case ChangeKind::Remove:
        // Collected with the no-reward reason, the same one a skill's Reward::None maps to.
        collectTile(t, kReasonNothing);
        break;
    case ChangeKind::Swap:
        if (onBoard(ch.to))
            board.swapCells(t, board[ch.to.row][ch.to.column]);
        break;
    case ChangeKind::HealFull:
        t.health = t.maxHealth;
        t.refreshLabels(halve);
        break;
    case ChangeKind::AddAttack:
        t.attack += ch.value;
        t.refreshLabels(halve);
        break;
    case ChangeKind::MakeAcid:
        t.makeAcid();
        break;
    case ChangeKind::Ignite:
        t.setBurning(true, ch.value, false);
        break;
    case ChangeKind::Freeze:
        t.setFrozen(true);
        break;
    case ChangeKind::SetCountdown:
        t.countdown = ch.value;
        t.updatePicture();
        t.refreshLabels(halve);
        break;
    case ChangeKind::SetDefence:
        t.defence = ch.value;
        t.refreshLabels(halve);
        break;
    case ChangeKind::MakeSkull:
        // Under an active Trap flag a skull made by a special starts at one health and one maximum
        // health, and its labels are redrawn for the new values.
        makeTile(t, Skull);
        if (skillFlags.active[SkillFlag::Trap]) {
            t.health = t.maxHealth = 1;
            t.refreshLabels(halve);
        }
        break;
    case ChangeKind::StealCoin:
        // The coin leaves the board without reward; its gold is launched from the coin's cell with
        // the tile at ch.to as the target.
        collectTile(t, kReasonNothing);
        if (onBoard(ch.to))
            launchUnit(t, kUnitGold, false, at, 0, 0, &board[ch.to.row][ch.to.column]);
        break;
    case ChangeKind::StealGold:
        if (player.goldBar > 0) {
            // The top coin of the gold display flies to the Thief.
            const Vec2 from = goldCoinPoint(std::clamp(player.goldBar - 1, 0, 99));
            player.goldBar -= 1;
            if (onBoard(ch.to)) {
                Tile& thief = board[ch.to.row][ch.to.column];
                // The coin starts at the gold display and has the Thief's tile as both owner and
                // target.
                launchUnit(thief, kUnitGold, false, from, 0, 0, &thief);
            }
        }
        break;
    case ChangeKind::Regenerate:
        generateTile(t);
        break;
    case ChangeKind::Break:
        t.breakTile();
        break;
    case ChangeKind::Throw:
        collectTile(t, kReasonNothing);
        // The tile is removed without reward, then an experience unit is launched from its cell
        // with the thrown sub-kind and the change's value.
        launchUnit(t, kUnitExperience, false, at, kSubThrown, ch.value);
        break;
    case ChangeKind::DamagePlayer:
        // A negative value counts as zero and health never drops below zero: health 3 hit for 5
        // becomes 0.
        player.health = std::max(0, player.health - std::max(0, ch.value));
        break;
    case ChangeKind::SetPlayerHealth:
        player.health = std::max(0, ch.value);
        break;
    case ChangeKind::Devour: {
        // ch.value is the item slot and ch.extra the index among that item's positive stats in
        // stat order: stats {0,2,0,1} with extra 1 reach stat 3. An index past the last positive
        // stat changes nothing.
        if (ch.value < 0 || ch.value >= kItemSlots)
            break;
        Item& item = player.items[ch.value];
        int seen = 0;
        for (int k = 0; k < kItemStatCount; ++k) {
            if (item.stats[k] <= 0)
                continue;
            if (seen++ == ch.extra) {
                loseItemStatStep(item, k, player);
                // Recomputed at once so the player's totals follow the lowered stat.
                player.recomputeFromItems();
                ++progressTally.itemBroken[ch.value];
                break;
            }
        }
        break;
    }
    case ChangeKind::Revive: {
        // The facts are read before the countdown and fresh flag are cleared; the tile keeps its
        // cell and is rolled again as an enemy.
        TileFacts facts = tileFacts(t);
        t.countdown = 0;
        t.phylacteryFresh = false;
        // Rolled again as a new Lich, which restarts the special schedule from the new gap (the
        // action's own sounds include the new special's).
        const TileOutcome rolled = t.rollEnemy(facts);
        if (rolled.scheduledSpecial)
            specialCountdown = rolled.nextSpecialIn;
        t.updatePicture();
        t.refreshLabels(halve);
        break;
    }
    case ChangeKind::ClearFresh:
        t.phylacteryFresh = false;
        break;
    case ChangeKind::Refill:
        // Tiles refilled here have isNew cleared straight away, where a skill's refill leaves that
        // to a separate ClearNew change.
        refill();
        for (auto& row : board)
            for (Tile& x : row)
                x.isNew = false;
        break;
    case ChangeKind::NoSkulls:
        turnState.newTilesNoSkulls = true;
        break;
    case ChangeKind::NoSwords:
        // No swords implies no skulls as well.
        turnState.newTilesNoSkulls = true;
        turnState.newTilesNoSwords = true;
        break;
    case ChangeKind::Sparks:
        // Any value other than kSparksYellow gives the cyan sparks.
        effects.addSpark(at, ch.value == specialrules::kSparksYellow ? rgba(255, 230, 120, 255)
                                                                     : rgba(100, 230, 255, 255));
        break;
    case ChangeKind::Popup:
        effects.addSpecialPopup(at, ch.value, t.special);
        break;
    case ChangeKind::Sound:
        // Sound ids outside the sound table are ignored.
        if (ch.value >= 0 && ch.value < kSoundCount)
            playSound(static_cast<SoundId>(ch.value));
        break;
    case ChangeKind::Achievement:
        achievementQueue.raise(static_cast<AchievementId>(ch.value), settings.difficulty);
        break;
    }
}

// Scans column by column. Each special acts at most once per turn: actedThisTurn is set before it
// acts, so a special that swaps itself into a cell scanned later is skipped there.
void Game::runSpecialActions() {
    // The outcome and the board snapshot are large; they live in the game and are reused.
    for (int c = 0; c < kBoardSize; ++c)
        for (int r = 0; r < kBoardSize; ++r) {
            Tile& t = board[r][c];
            if (t.kind != Skull || t.collected || t.special == SpecialNone || t.actedThisTurn)
                continue;
            const int kindOfSpecial = t.special;
            t.actedThisTurn = true;
            bool acted = false;
            int pass = 0;
            // Up to four passes per special; another pass runs only while the outcome's nextPass
            // is above zero, and each pass gathers the board again so it sees the previous pass's
            // changes.
            for (int guard = 0; guard < 4; ++guard) {
                gatherSpecialBoard(specialScratch.board);
                // The acting tile is marked before it acts (a special that moves acts once); the
                // rules read it as not yet acted.
                specialScratch.board.cell[r][c].actedThisTurn = false;
                specialScratch.outcome = specialrules::specialAction(specialScratch.board, {c, r}, pass);
                // A change may move the acting tile; the snapshot's list already names every cell.
                const int count = specialScratch.outcome.count;
                for (int i = 0; i < count; ++i)
                    applySpecialChange(specialScratch.outcome.changes[i]);
                acted = acted || specialScratch.outcome.acted;
                pass = specialScratch.outcome.nextPass;
                if (pass <= 0)
                    break;
            }
            // Tallied once per special if any pass acted, and only for kinds from 1 up to
            // kSpecialKinds - 1.
            if (acted && kindOfSpecial >= 1 && kindOfSpecial < kSpecialKinds)
                ++specialTally.acted[kindOfSpecial];
        }
}

void Game::specialKilled(Tile& t) {
    // Kind and hunterMade are read first because leaveTrophy later clears hunterMade and remakes
    // the tile.
    const int kindOfSpecial = t.special;
    const bool hunterMade = t.hunterMade;
    if (kindOfSpecial >= 1 && kindOfSpecial < kSpecialKinds)
        ++specialTally.killed[kindOfSpecial];
    const specialrules::KillReward k =
        specialrules::specialKillReward(kindOfSpecial, setup().mortalEnemy(), setup().race());
    const Vec2 at = board.cellCentre[t.row][t.column];
    // Each unit is launched on its own from the cell centre.
    for (int i = 0; i < k.gold; ++i)
        launchUnit(t, kUnitGold, false, at);
    for (int i = 0; i < k.experience; ++i)
        launchUnit(t, kUnitExperience, false, at);
    for (int i = 0; i < k.potions; ++i)
        launchUnit(t, kUnitPotion, false, at);
    for (int i = 0; i < k.shields; ++i)
        launchUnit(t, kUnitShield, false, at);
    // The trophy schedule counts the kill between the rewards and the events.
    const TrophyStep trophy = trophyAfterSpecialKill(trophyFacts(*this));
    // The countdown is stored, and flagged as changed, only when the trophy step counted this
    // kill.
    if (trophy.counted) {
        settings.trophyCountdown = trophy.countdown;
        settings.trophyCountdownChanged = true;
    }
    if (trophy.drop) {
        ++trophiesDropped;
        ++classTally.trophiesDropped;
        leaveTrophy(t);
        if (hunterMade)
            achievementQueue.raise(AchievementId::Safari, settings.difficulty);
    }
    for (int i = 0; i < k.eventCount; ++i)
        achievementQueue.raise(k.events[i], settings.difficulty);
    // One held slot is picked at random from the Rules stream, between 0 and held - 1. A skill
    // with a negative cooldown keeps its charge, yet the Changeling tally still counts; with no
    // held skills nothing happens.
    if (k.rechargeRandomSkill) {
        const int held = std::clamp(player.skillCount, 0, kHeldSkillSlots);
        if (held > 0) {
            Skill& s = player.skills[RandomStreams::randomInt(0, held - 1, RandomStream::Rules)];
            if (s.cooldown >= 0)
                s.charge = s.cooldown;
            ++classTally.raceActed[kRaceChangeling];
        }
    }
}

int Game::trophyEstimate() const {
    // Delegates to the free function over the same facts the kill uses.
    return ::trophyEstimate(trophyFacts(*this));
}
