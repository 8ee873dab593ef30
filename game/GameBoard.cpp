// New tiles for the board: the facts a new tile is made from, the special schedule, and the
// refill that fills the cells the gravity left open.
#include "game/Game.h"
#include "game/PathRules.h"
#include "game/RandomStreams.h"

// Every attack figure the game shows or applies comes from Board::effectiveAttack, with the
// setup's rule for halving a poisoned enemy's attack.
int Game::effectiveAttack(const Tile& t) const {
    return Board::effectiveAttack(t, setup().halvesPoisonedAttack());
}

// Gathers the game state that Tile::setKind reads into one value. makeTile then adds specialDue,
// which is not set here because asking for it changes the schedule.
TileFacts Game::tileFacts(const Tile& tile) const {
    TileFacts f;
    f.turn = turn;
    const moderules::ModeRules& rules = setup().modeTable();
    f.difficulty = moderules::enemyDifficulty(setup().playMode(), settings.difficulty);
    f.level = setup().experienceLevel(player);
    f.sprintValues = rules.sprintValues;
    // The normal difficulty column is used whenever the mode table does not take the difficulty as
    // chosen.
    f.normalColumn = !rules.difficultyAsChosen;
    f.sprintSchedule = rules.sprintSchedule;
    f.specialsEnabled = specialsEnabled;
    f.sneaky = setup().hasFlaw(kFlawSneaky);
    f.zealous = setup().hasFlaw(kFlawZealous);
    f.noisy = setup().hasFlaw(kFlawNoisy);
    f.intimidating = setup().hasPerk(kPerkIntimidating);
    // Only the Adventurer class gets no mortal chance.
    f.mortalChance = settings.currentClass != kClassAdventurer;
    f.mortalEnemy = setup().mortalEnemy();
    f.playerArmour = player.armour;
    // The tile being remade is skipped by address, so an invisible skull it used to be does not
    // count. Only another uncollected invisible skull sets the flag.
    for (const auto& row : board)
        for (const Tile& t : row)
            if (&t != &tile && t.kind == Skull && !t.collected && t.special == SpecialInvisible)
                f.invisibleElsewhere = true;
    f.halvePoisonedAttack = setup().halvesPoisonedAttack();
    f.favouredSpecial = favouredSpecial;
    f.favouredPercent = favouredPercent;
    return f;
}

// Has a side effect: the countdown returned by specialrules::specialDue replaces specialCountdown.
// Each call can move the schedule, even when the result is not used.
bool Game::specialDue() {
    specialrules::ScheduleFacts f;
    f.sprint = setup().modeTable().sprintSchedule;
    f.countdown = specialCountdown;
    f.turn = turn;
    f.earlierSpecials = setup().hasFlaw(kFlawZealous);
    const specialrules::ScheduleCheck check = specialrules::specialDue(f);
    specialCountdown = check.countdown;
    return check.due;
}

void Game::makeTile(Tile& tile, int kind) {
    TileFacts facts = tileFacts(tile);
    // Because of the short circuit, the schedule is consulted, and its countdown updated, only
    // when a skull is being made.
    facts.specialDue = kind == Skull && specialDue();
    const TileOutcome made = tile.setKind(kind, facts);
    // Counts only specials whose index lies inside the tally's range, and only those made on a
    // turn the schedule marked as due.
    if (tile.kind == Skull && tile.special > SpecialNone && tile.special < kSpecialKinds && facts.specialDue)
        ++specialTally.spawned[tile.special];
    if (tile.kind == Skull) {
        // What the class's perks and flaws did to the new enemy.
        const bool special = tile.special != SpecialNone;
        // Each bool adds 0 or 1. Sneaky counts plain enemies, while Noisy and Zealous count
        // specials.
        classTally.flawActed[kFlawSneaky] += facts.sneaky && !special;
        classTally.flawActed[kFlawNoisy] += facts.noisy && special;
        classTally.flawActed[kFlawZealous] += facts.zealous && special;
        classTally.perkActed[kPerkIntimidating] +=
            facts.intimidating && special && facts.mortalChance && facts.mortalEnemy != SpecialNone;
    }
    // When the tile took the scheduled special, its outcome sets the countdown to the next one.
    // This overrides what specialDue wrote.
    if (made.scheduledSpecial) {
        specialCountdown = made.nextSpecialIn;
        playSound(kSoundSkull);
    }
    if (tile.kind == Skull && tile.special != SpecialNone && board.specialsOnBoard() > 2)
        achievementQueue.raise(AchievementId::GettingCrowded, settings.difficulty);
}

// Chooses the new tile's kind, lets makeTile build it, then applies the spawn rules of that kind.
void Game::generateTile(Tile& tile) {
    int k;
    // Treasure Chamber makes every new tile a coin, unless this turn bans skulls from new tiles or
    // the refill is a collect-all one.
    if (skillFlags.active[SkillFlag::TreasureChamber] && !turnState.newTilesNoSkulls &&
        !turnState.collectAllRefill) {
        k = Coin;
    } else {
        k = RandomStreams::randomInt(0, 4, RandomStream::Board);
    }
    // On the special turns the first new tile is the special skull.
    if (setup().modeTable().sprintSchedule && specialDue())
        k = Skull;
    // Redraws from the board stream until the kind differs from the banned one. With
    // newTilesNoSwords also set, only swords are banned. This loop runs after the sprint override,
    // so it can replace a forced skull.
    if (turnState.newTilesNoSkulls) {
        const int banned = turnState.newTilesNoSwords ? Sword : Skull;
        while (k == banned)
            k = RandomStreams::randomInt(0, 4, RandomStream::Board);
    }
    makeTile(tile, k);
    // resolvePath resets these counts before each collection. It raises JustMessingWithYou when
    // more than nine tiles spawned and all were skulls, for example 10 of 10.
    ++turnState.tilesSpawnedThisTurn;
    if (k == Skull)
        ++turnState.skullsSpawnedThisTurn;

    // Switches on the kind that was asked for, k.
    switch (k) {
    case Skull: {
        specialrules::SpawnFacts spawn;
        spawn.special = tile.special;
        spawn.mortalEnemy = setup().mortalEnemy();
        spawn.row = tile.row;
        spawn.trapActive = skillFlags.active[SkillFlag::Trap];
        const specialrules::SpawnEffects e = specialrules::spawnEffects(spawn);
        if (e.healthOne) {
            // refreshLabels keeps the shown numbers in step with the new health of 1.
            tile.health = 1;
            tile.refreshLabels(setup().halvesPoisonedAttack());
        }
        if (e.premonition)
            achievementQueue.raise(AchievementId::Premonition, settings.difficulty);
        if (e.armourToZero) {
            player.armour = 0;
            effects.armourBreakProgress = 0.0f;
            playSound(kSoundArmourBreak);
        }
        // The column and special are read before the swap, so the popup uses the moved skull's
        // values. The skull lands in the bottom row of its own column.
        if (e.moveToBottomRow) {
            // Without a sound; its popup shows where it went.
            const int column = tile.column;
            const int special = tile.special;
            board.swapCells(tile, board[kBoardSize - 1][column]);
            effects.addSpecialPopup(board.cellCentre[kBoardSize - 1][column], 0, special);
        }
        break;
    }
    case Shield:
        if (setup().hasFlaw(kFlawClumsy) && RandomStreams::randomInt(1, 100, RandomStream::Board) < 4) {
            tile.breakTile(); // 3% broken
            ++classTally.flawActed[kFlawClumsy];
        }
        break;
    case Sword:
        if (setup().hasPerk(kPerkAgile) && RandomStreams::randomInt(1, 100, RandomStream::Board) < 6) {
            tile.makeArrow(); // 5% arrows
            ++classTally.perkActed[kPerkAgile];
        }
        break;
    case Potion:
        if (setup().hasPerk(kPerkGifted) && RandomStreams::randomInt(1, 100, RandomStream::Board) < 6) {
            tile.makeMana(); // 5% mana
            ++classTally.perkActed[kPerkGifted];
        }
        break;
    default:
        break;
    }
}

// settle lets tiles fall and records the open cells. Each open cell is dropped in before its tile
// is generated, in the order settle recorded them. Fleeing tiles are handled only after every open
// cell has a tile.
void Game::refill() {
    Board::Gravity gravity;
    board.settle(gravity);
    // The new tiles are made column by column, bottom up, each after the one below it is made.
    for (int i = 0; i < gravity.openCount; ++i) {
        board.dropIn(gravity.open[i]);
        generateTile(*gravity.open[i].tile);
    }
    for (int i = 0; i < gravity.fledCount; ++i)
        fleeingForcedDown(*gravity.fled[i]);
}
