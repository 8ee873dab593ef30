// The board: cell layout, generation of new tiles, the refill with gravity,
// falling tiles and swaps.
#include "game/Game.h"
#include "game/PathRules.h"
#include "game/RandomStreams.h"

namespace {

// Each race's mortal enemy (a special kind; 0 none).
constexpr int kMortalEnemy[kRaceCount] = {
    SpecialNone,      // 0 Human
    SpecialPoisonous, // 1
    SpecialChaotic,   // 2
    SpecialThief,     // 3
    SpecialAssassin,  // 4
    SpecialCorrosive, // 5
    SpecialInvisible, // 6
    SpecialVampire,   // 7
    SpecialFreezing,  // 8
    SpecialUnstable,  // 9
};

constexpr float kFallAccelPerRow = 0.8f; // acceleration per row of the target, board units / s^2

} // namespace

float Game::cellX(int column) const {
    return pathrules::cellCentreX(column);
}

float Game::cellY(int row) const {
    return pathrules::cellCentreY(row, boardOffsetY);
}

void Game::layoutCells() {
    tileSize = kTileSize;
    stepThreshold = kStepThreshold;
    boardOffsetY = modeTable().boardOffsetY;
    for (int r = 0; r < kBoardSize; ++r)
        for (int c = 0; c < kBoardSize; ++c) {
            Tile& t = board[r][c];
            cellCentre[r][c] = {cellX(c), cellY(r)};
            t.column = c;
            t.row = r;
            t.tileSize = kTileSize;
            t.halfSize = kTileSize * 0.5f;
            t.setSize(kTileSize, kTileSize);
            t.position = cellCentre[r][c];
            t.fallTarget = cellCentre[r][c];
            t.falling = false;
            t.fallSpeed = 1.0f;
        }
    fallingTiles.clear();
}

bool Game::cellAt(float px, float py, int* column, int* row) const {
    pathrules::Cell cell;
    if (!pathrules::cellAt(px, py, boardOffsetY, cell))
        return false;
    if (column)
        *column = cell.column;
    if (row)
        *row = cell.row;
    return true;
}

const ClassRecord& Game::currentClassRecord() const {
    const int c = currentClass >= 0 && currentClass < kClassCount ? currentClass : kClassAdventurer;
    return classes[c];
}

int Game::mortalEnemy() const {
    const int r = race();
    return r >= 0 && r < kRaceCount ? kMortalEnemy[r] : SpecialNone;
}

int Game::experienceLevel() const {
    const int total = player.xpBanked + player.xpBar;
    const int perLevel = modeTable().experiencePerLevel;
    return perLevel > 0 ? total / perLevel : 0;
}

int Game::effectiveAttack(const Tile& t) const {
    if (t.attack > 1 && t.isPoisoned() && race() == kRaceElf)
        return t.attack / 2;
    return t.attack;
}

bool Game::skullCanAttack(const Tile& t) const {
    return t.kind == Skull && !t.collected && !t.isNew && !t.frozen && !t.isPhylactery() &&
           effectiveAttack(t) > 0;
}

bool Game::anySkullCanAttack() const {
    for (const auto& row : board)
        for (const Tile& t : row)
            if (skullCanAttack(t))
                return true;
    return false;
}

int Game::specialsOnBoard() const {
    int n = 0;
    for (const auto& row : board)
        for (const Tile& t : row)
            n += t.kind == Skull && !t.collected && t.special != SpecialNone;
    return n;
}

TileFacts Game::tileFacts(const Tile& tile) const {
    TileFacts f;
    f.turn = turn;
    const moderules::ModeRules& rules = modeTable();
    f.difficulty = moderules::enemyDifficulty(playMode(), difficulty);
    f.level = experienceLevel();
    f.sprintValues = rules.sprintValues;
    f.normalColumn = !rules.difficultyAsChosen;
    f.sprintSchedule = rules.sprintSchedule;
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

bool Game::specialOnBoard(int kindOfSpecial) const {
    for (const auto& row : board)
        for (const Tile& t : row)
            if (t.kind == Skull && !t.collected && t.special == kindOfSpecial)
                return true;
    return false;
}

bool Game::specialDue() {
    specialrules::ScheduleFacts f;
    f.sprint = modeTable().sprintSchedule;
    f.countdown = specialCountdown;
    f.turn = turn;
    f.earlierSpecials = hasFlaw(kFlawZealous);
    const specialrules::ScheduleCheck check = specialrules::specialDue(f);
    specialCountdown = check.countdown;
    return check.due;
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
    if (tile.kind == Skull && tile.special != SpecialNone && specialsOnBoard() > 2)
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
    // On the special turns the first new tile is the special skull.
    if (modeTable().sprintSchedule && specialDue())
        k = Skull;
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
    case Skull: {
        specialrules::SpawnFacts spawn;
        spawn.special = tile.special;
        spawn.mortalEnemy = mortalEnemy();
        spawn.row = tile.row;
        spawn.trapActive = skillFlags.active[SkillFlag::Trap];
        const specialrules::SpawnEffects e = specialrules::spawnEffects(spawn);
        if (e.healthOne) {
            tile.health = 1;
            tile.refreshLabels(halvesPoisonedAttack());
        }
        if (e.premonition)
            queueAchievement(AchievementId::Premonition, 1);
        if (e.armourToZero) {
            player.armour = 0;
            effects.armourBreakProgress = 0.0f;
            playSound(kSoundArmourBreak);
        }
        if (e.moveToBottomRow)
            swapCells(tile, board[kBoardSize - 1][tile.column]);
        break;
    }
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

void Game::startFalling(Tile& t, float accel) {
    t.fallTarget = cellCentre[t.row][t.column];
    t.fallAccel = accel;
    t.fallSpeed = 1.0f;
    t.falling = true;
    if (!fallingTiles.contains(&t))
        fallingTiles.push(&t);
}

void Game::refill() {
    Tile* fled[kCells];
    int fledCount = 0;
    for (int c = 0; c < kBoardSize; ++c) {
        int above = 0;
        for (int r = kBoardSize - 1; r >= 0; --r) {
            Tile& hole = board[r][c];
            if (!hole.collected)
                continue;
            const float g = static_cast<float>(r + 1) * kFallAccelPerRow;
            int b = r - 1;
            while (b >= 0 && board[b][c].collected)
                --b;
            if (b < 0) {
                --above;
                hole.position = {cellX(c),
                                 (static_cast<float>(above) + 0.5f) * kTileSize + kBoardTop + boardOffsetY};
                hole.collected = false;
                hole.isNew = true;
                startFalling(hole, g);
                generateTile(hole);
            } else {
                Tile& mover = board[b][c];
                hole.swapContents(mover); // the hole moves up to row b
                mover.falling = false;
                startFalling(hole, g);
                if (hole.kind == Skull && hole.special == SpecialFleeing)
                    fled[fledCount++] = &hole;
            }
        }
    }
    for (int i = 0; i < fledCount; ++i)
        fleeingForcedDown(*fled[i]);
}

void Game::swapCells(Tile& a, Tile& b) {
    if (&a == &b)
        return;
    a.swapContents(b);
    startFalling(a, static_cast<float>(a.row + 1) * kFallAccelPerRow);
    startFalling(b, static_cast<float>(b.row + 1) * kFallAccelPerRow);
}

void Game::advanceFalling(float dt) {
    for (int i = 0; i < fallingTiles.count;) {
        Tile& t = *fallingTiles[i];
        t.fallSpeed += t.fallAccel * dt;
        const float step = t.fallSpeed * dt;
        const float dx = t.fallTarget.x - t.position.x;
        const float dy = t.fallTarget.y - t.position.y;
        const float dist = std::sqrt(dx * dx + dy * dy);
        if (step >= dist) {
            t.position = t.fallTarget;
            t.fallSpeed = 1.0f;
            t.falling = false;
            fallingTiles.removeAt(i);
            continue;
        }
        // Straight down in the refill; a swap may also move sideways or up.
        t.position.x += dx / dist * step;
        t.position.y += dy / dist * step;
        ++i;
    }
}
