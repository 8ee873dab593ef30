// New tiles for the board: the facts a new tile is made from, the special schedule, and the
// refill that fills the cells the gravity left open.
#include "game/Game.h"
#include "game/PathRules.h"
#include "game/RandomStreams.h"

const ClassRecord& Game::currentClassRecord() const {
    const int c = currentClass >= 0 && currentClass < kClassCount ? currentClass : kClassAdventurer;
    return classes[c];
}

int Game::mortalEnemy() const {
    const int r = race();
    return r >= 0 && r < kRaceCount ? kRaceTable[r].mortalEnemy : SpecialNone;
}

int Game::experienceLevel() const {
    const int total = player.xpBanked + player.xpBar;
    return sprintMode() ? total / 400 : total / 100;
}

int Game::effectiveAttack(const Tile& t) const {
    return Board::effectiveAttack(t, halvesPoisonedAttack());
}

TileFacts Game::tileFacts(const Tile& tile) const {
    TileFacts f;
    f.turn = turn;
    f.difficulty = difficulty;
    f.level = experienceLevel();
    f.sprint = sprintMode();
    f.rizered = rizeredMode();
    f.specialsEnabled = specialsEnabled;
    f.sneaky = hasFlaw(kFlawSneaky);
    f.zealous = hasFlaw(kFlawZealous);
    f.noisy = hasFlaw(kFlawNoisy);
    f.intimidating = hasPerk(kPerkIntimidating);
    f.mortalChance = currentClass != kClassAdventurer;
    f.mortalEnemy = mortalEnemy();
    f.playerArmour = player.armour;
    for (const auto& row : board)
        for (const Tile& t : row)
            if (&t != &tile && t.kind == Skull && !t.collected && t.special == SpecialInvisible)
                f.invisibleElsewhere = true;
    f.halvePoisonedAttack = halvesPoisonedAttack();
    f.favouredSpecial = favouredSpecial;
    f.favouredPercent = favouredPercent;
    return f;
}

bool Game::sprintTurnDue() const {
    if (hasFlaw(kFlawZealous))
        return turn == ((turn - 3) / 9) * 9 + 3;
    return turn == ((turn - 4) / 10) * 10 + 4;
}

bool Game::specialDue() {
    if (!sprintMode())
        return specialCountdown == 0;
    if (specialCountdown == 0)
        return true;
    if (specialCountdown == 200)
        return false;
    if (sprintTurnDue()) {
        specialCountdown = 0;
        return true;
    }
    return false;
}

void Game::makeTile(Tile& tile, int kind) {
    TileFacts facts = tileFacts(tile);
    facts.specialDue = kind == Skull && specialDue();
    const TileOutcome made = tile.setKind(kind, facts);
    if (tile.kind == Skull && tile.special > SpecialNone && tile.special < kSpecialKinds && facts.specialDue)
        ++specialTally.spawned[tile.special];
    if (made.scheduledSpecial) {
        specialCountdown = made.nextSpecialIn;
        playSound(kSoundSkull);
    }
    if (tile.kind == Skull && tile.special != SpecialNone && board.specialsOnBoard() > 2)
        queueAchievement(AchievementId::GettingCrowded, 1);
}

void Game::generateTile(Tile& tile) {
    int k;
    if (skillFlags.active[SkillFlag::TreasureChamber] && !turnState.newTilesNoSkulls &&
        !turnState.collectAllRefill) {
        k = Coin;
    } else {
        k = RandomStreams::randomInt(0, 4, RandomStream::Board);
    }
    if (sprintMode()) {
        if (specialCountdown == 0) {
            k = Skull;
        } else if (specialCountdown != 200 && sprintTurnDue()) {
            specialCountdown = 0;
            k = Skull;
        }
    }
    if (turnState.newTilesNoSkulls) {
        const int banned = turnState.newTilesNoSwords ? Sword : Skull;
        while (k == banned)
            k = RandomStreams::randomInt(0, 4, RandomStream::Board);
    }
    makeTile(tile, k);
    ++turnState.tilesSpawnedThisTurn;
    if (k == Skull)
        ++turnState.skullsSpawnedThisTurn;

    switch (k) {
    case Skull:
        if (skillFlags.active[SkillFlag::Trap]) {
            tile.health = 1;
            tile.refreshLabels(halvesPoisonedAttack());
            if (tile.special != SpecialNone)
                queueAchievement(AchievementId::Premonition, 1);
        }
        if (tile.special == SpecialCorrosive && mortalEnemy() == SpecialCorrosive) {
            player.armour = 0;
            effects.armourBreakProgress = 0.0f;
            playSound(kSoundArmourBreak);
        }
        if (tile.special == SpecialFleeing && tile.row != kBoardSize - 1) {
            board.swapCells(tile, board[kBoardSize - 1][tile.column]);
        }
        break;
    case Shield:
        if (hasFlaw(kFlawClumsy) && RandomStreams::randomInt(1, 100, RandomStream::Board) < 4)
            tile.breakTile(); // 3% broken
        break;
    case Sword:
        if (hasPerk(kPerkAgile) && RandomStreams::randomInt(1, 100, RandomStream::Board) < 6)
            tile.makeArrow(); // 5% arrows
        break;
    case Potion:
        if (hasPerk(kPerkGifted) && RandomStreams::randomInt(1, 100, RandomStream::Board) < 6)
            tile.makeMana(); // 5% mana
        break;
    default:
        break;
    }
}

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
