// The bot of headless play: the legal paths of the board, scored by what the player lacks and what
// threatens, best first.
#include "headless/Headless.h"

#include <cmath>
#include <cstring>

#include "game/PathRules.h"

namespace {

// What the bot's scoring reads of one cell, packed so the search does not walk the full tiles.
struct BotCell {
    int kind = 0;
    int attack = 0, defence = 0, health = 0;
    bool broken = false, magicSword = false, phylactery = false, attacksThisTurn = false;
};

BotCell botCellOf(const Tile& t) {
    BotCell b;
    b.kind = t.kind;
    b.attack = t.attack;
    b.defence = t.defence;
    b.health = t.health;
    b.broken = t.broken;
    b.magicSword = t.magicSword;
    b.phylactery = t.isPhylactery();
    b.attacksThisTurn = !t.isNew && !t.frozen;
    return b;
}

using BotBoard = BotCell[Game::kBoardSize][Game::kBoardSize];

void botBoardOf(const Game& g, BotBoard& out) {
    for (int r = 0; r < Game::kBoardSize; ++r)
        for (int c = 0; c < Game::kBoardSize; ++c)
            out[r][c] = botCellOf(g.tileAt(c, r));
}

// What a path holds so far, kept as running sums while the search grows and shrinks it.
struct PathTotals {
    int kinds[kOrdinaryKinds] = {};
    int swordDamage = 0;
    int skulls[Game::kCells] = {}; // cell index (row x 6 + column) of each skull that can be hurt
    int skullCount = 0;

    void add(const Game& g, const BotCell& t, int column, int row) {
        if (t.kind >= 0 && t.kind < kOrdinaryKinds && !t.broken)
            ++kinds[t.kind];
        if (t.kind == Sword && !t.broken)
            swordDamage += g.player.weaponDamage * (t.magicSword ? 5 : 1) *
                           (g.skillFlags.active[SkillFlag::BoostDamage] ? 2 : 1);
        if (t.kind == Skull && !t.phylactery)
            skulls[skullCount++] = row * Game::kBoardSize + column;
    }
    // Takes back the last add of the same cell.
    void remove(const Game& g, const BotCell& t) {
        if (t.kind >= 0 && t.kind < kOrdinaryKinds && !t.broken)
            --kinds[t.kind];
        if (t.kind == Sword && !t.broken)
            swordDamage -= g.player.weaponDamage * (t.magicSword ? 5 : 1) *
                           (g.skillFlags.active[SkillFlag::BoostDamage] ? 2 : 1);
        if (t.kind == Skull && !t.phylactery)
            --skullCount;
    }
};

// The bot's score of one path (higher is better): kills when enemies threaten, otherwise what the player
// lacks.
float scoreTotals(const Game& g, const BotBoard& board, const PathTotals& path, int count, int threat) {
    const Player& p = g.player;
    const int* kinds = path.kinds;
    const int damage = (path.skullCount > 0 ? p.effectiveBaseDamage() : 0) + path.swordDamage;

    // What the path does to the enemies that would attack at the end of this turn.
    int kills = 0, killedAttack = 0, hurt = 0;
    for (int i = 0; i < path.skullCount; ++i) {
        const BotCell& t = board[path.skulls[i] / Game::kBoardSize][path.skulls[i] % Game::kBoardSize];
        const int d = damage - t.defence;
        if (d >= t.health) {
            ++kills;
            if (t.attacksThisTurn)
                killedAttack += t.attack;
        } else if (d > 0) {
            hurt += d;
        }
    }

    const int maxHealth = p.effectiveMaxHealth();
    const int missingHealth = maxHealth - p.health;
    const int missingArmour = p.maxArmour - p.armour;
    const int heal = kinds[Potion] * p.effectivePotionHealth();
    const int repair = kinds[Shield] * p.effectiveShieldArmour();
    const float danger = (threat > 0 && p.health + p.armour <= 2 * threat + 5) ? 3.0f : 1.0f;

    float score = 0.0f;
    score += 6.0f * static_cast<float>(kills) +
             (threat > 0 ? 4.0f * danger : 1.0f) * static_cast<float>(killedAttack);
    score += 0.3f * static_cast<float>(hurt);
    score += (p.health * 2 < maxHealth ? 3.0f : 1.5f) *
             static_cast<float>(heal < missingHealth ? heal : missingHealth);
    score += 0.3f * static_cast<float>(kinds[Potion]);
    score += 2.0f * static_cast<float>(repair < missingArmour ? repair : missingArmour);
    score += 0.8f * static_cast<float>(kinds[Shield]);
    score += 1.2f * static_cast<float>(kinds[Coin]);
    score += 0.2f * static_cast<float>(count);
    return score;
}

pathrules::JoinTile joinTileOf(const Tile& t) {
    pathrules::JoinTile j;
    j.kind = t.kind;
    j.specialTileType = t.specialTileType;
    j.frozen = t.frozen;
    j.arrow = t.arrow;
    j.phylactery = t.isPhylactery();
    return j;
}

// Depth-first search over legal paths with a node budget; keeps the best few, first found first on ties.
struct PathSearch {
    const Headless& headless;
    BotPath* best;
    int maxBest;
    int threat = 0; // attack of the enemies that would attack this turn
    int found = 0;
    int nodes = 0;
    int cells[Game::kCells][2] = {};
    bool inPath[Game::kBoardSize][Game::kBoardSize] = {};
    pathrules::JoinTile join[Game::kBoardSize][Game::kBoardSize] = {};
    BotBoard board = {};

    PathTotals totals = {};

    void offer(int count) {
        const float score = scoreTotals(headless.game(), board, totals, count, threat);
        int at = found;
        while (at > 0 && best[at - 1].score < score)
            --at;
        if (at >= maxBest)
            return;
        const int last = found < maxBest ? found : maxBest - 1;
        for (int i = last; i > at; --i)
            best[i] = best[i - 1];
        BotPath& b = best[at];
        b.count = count;
        b.score = score;
        for (int i = 0; i < count; ++i) {
            b.cells[i][0] = cells[i][0];
            b.cells[i][1] = cells[i][1];
        }
        if (found < maxBest)
            ++found;
    }

    void extend(int count) {
        if (count >= 3)
            offer(count);
        if (count >= Headless::kBotMaxLength || nodes >= Headless::kBotNodeBudget)
            return;
        const int lc = cells[count - 1][0], lr = cells[count - 1][1];
        const pathrules::JoinTile* last = &join[lr][lc];
        const pathrules::JoinTile* before =
            count >= 2 ? &join[cells[count - 2][1]][cells[count - 2][0]] : nullptr;
        for (int dr = -1; dr <= 1; ++dr) {
            for (int dc = -1; dc <= 1; ++dc) {
                const int c = lc + dc, r = lr + dr;
                if ((dc == 0 && dr == 0) || c < 0 || r < 0 || c >= Game::kBoardSize || r >= Game::kBoardSize)
                    continue;
                if (inPath[r][c] || !pathrules::canJoin(join[r][c], last, before, true))
                    continue;
                if (join[r][c].kind == SpecialTile)
                    continue; // chains and trophies are left for a player to use on purpose
                ++nodes;
                inPath[r][c] = true;
                cells[count][0] = c;
                cells[count][1] = r;
                totals.add(headless.game(), board[r][c], c, r);
                extend(count + 1);
                totals.remove(headless.game(), board[r][c]);
                inPath[r][c] = false;
                if (nodes >= Headless::kBotNodeBudget)
                    return;
            }
        }
    }
};

} // namespace

int Headless::enemyThreat() const {
    const Game& g = *game_;
    int threat = 0;
    for (int r = 0; r < Game::kBoardSize; ++r)
        for (int c = 0; c < Game::kBoardSize; ++c)
            if (g.tileAt(c, r).kind == Skull && !g.tileAt(c, r).isNew && !g.tileAt(c, r).frozen)
                threat += g.tileAt(c, r).attack;
    return threat;
}

float Headless::scorePath(const int (*cells)[2], int count) const {
    return scoreWithThreat(cells, count, enemyThreat());
}

float Headless::scoreWithThreat(const int (*cells)[2], int count, int threat) const {
    BotBoard board;
    botBoardOf(*game_, board);
    PathTotals totals = {};
    for (int i = 0; i < count; ++i)
        totals.add(*game_, board[cells[i][1]][cells[i][0]], cells[i][0], cells[i][1]);
    return scoreTotals(*game_, board, totals, count, threat);
}

int Headless::findPaths(BotPath* out, int maxPaths) const {
    if (!out || maxPaths < 1)
        return 0;
    PathSearch search{*this, out, maxPaths};
    search.threat = enemyThreat();
    botBoardOf(*game_, search.board);
    for (int r = 0; r < Game::kBoardSize; ++r)
        for (int c = 0; c < Game::kBoardSize; ++c)
            search.join[r][c] = joinTileOf(game_->tileAt(c, r));
    for (int r = 0; r < Game::kBoardSize && search.nodes < kBotNodeBudget; ++r) {
        for (int c = 0; c < Game::kBoardSize && search.nodes < kBotNodeBudget; ++c) {
            const pathrules::JoinTile& j = search.join[r][c];
            if (j.kind == SpecialTile || !pathrules::canJoin(j, nullptr, nullptr, true))
                continue;
            search.inPath[r][c] = true;
            search.cells[0][0] = c;
            search.cells[0][1] = r;
            search.totals.add(*game_, search.board[r][c], c, r);
            search.extend(1);
            search.totals.remove(*game_, search.board[r][c]);
            search.inPath[r][c] = false;
        }
    }
    return search.found;
}

bool Headless::specialOnBoard() const {
    for (int r = 0; r < Game::kBoardSize; ++r)
        for (int c = 0; c < Game::kBoardSize; ++c)
            if (game_->tileAt(c, r).kind == Skull && game_->tileAt(c, r).special != SpecialNone)
                return true;
    return false;
}

int Headless::explosivesOnBoard() const {
    int n = 0;
    for (int r = 0; r < Game::kBoardSize; ++r)
        for (int c = 0; c < Game::kBoardSize; ++c)
            n += game_->tileAt(c, r).kind == Potion && game_->tileAt(c, r).explosivePotion;
    return n;
}

bool Headless::playBotTurn(float dt) {
    Game& g = *game_;
    if (g.gameOver)
        return false; // a release now would start a new game
    if (!idle())
        advanceUntilIdle(dt);
    if (!idle())
        return false;
    BotPath candidates[kBotCandidates];
    const int n = findPaths(candidates, kBotCandidates);
    for (int i = 0; i < n; ++i) {
        const int turnBefore = g.turn;
        const int killsBefore = g.gameKills;
        const int levelBefore = g.player.level;
        const int explosivesBefore = explosivesOnBoard();
        const long long launchedBefore = counters.unitsLaunched[0] + counters.unitsLaunched[1] +
                                         counters.unitsLaunched[2] + counters.unitsLaunched[3];
        for (int& seen : turnCollected_)
            seen = 0;
        turnSpawned_ = 0;
        // Only the path the bot chose is released; a path the game held differently is cancelled.
        const bool same = pressPath(candidates[i].cells, candidates[i].count, dt);
        if (same)
            g.touchEnded();
        else
            g.touchCancelled();
        frame(dt);
        advanceUntilIdle(dt);
        if (!same || (g.turn == turnBefore && g.turnState.boardIdle && g.player.health > 0 && !g.gameOver)) {
            ++counters.refusedPaths;
            continue;
        }
        long long unitTiles = 0;
        for (int k = 0; k < kOrdinaryKinds; ++k) {
            counters.collected[k] += turnCollected_[k];
            if (k != Sword)
                unitTiles += turnCollected_[k];
        }
        const long long launched = counters.unitsLaunched[0] + counters.unitsLaunched[1] +
                                   counters.unitsLaunched[2] + counters.unitsLaunched[3] - launchedBefore;
        if (launched > unitTiles)
            counters.bonusUnits += launched - unitTiles;
        const int explosivesAfter = explosivesOnBoard();
        if (explosivesBefore > explosivesAfter)
            counters.explosions += explosivesBefore - explosivesAfter;
        counters.tilesRefilled += turnSpawned_;
        counters.specialTurns += specialOnBoard() ? 1 : 0;
        counters.kills += g.gameKills - killsBefore;
        counters.levelUps += g.player.level - levelBefore;
        counters.turns += g.turn - turnBefore;
        return true;
    }
    return false;
}
