// The bot of headless play: the legal paths of the board, scored by what the player lacks and what
// threatens, best first.
#include "headless/Headless.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "game/PathRules.h"
#include "progression/Offers.h"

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

// Everything of the player and the turn the score reads, taken once per search so scoring a path is
// a few additions over its running sums.
struct ScoreFacts {
    int baseDamage = 0;    // added once when the path holds a skull that can be hurt
    int swordDamage = 0;   // of one ordinary sword; a magic sword does five times this
    int missingHealth = 0; // health a potion can still restore
    int missingArmour = 0;
    int potionHealth = 0;
    int shieldArmour = 0;
    float killedAttackWeight = 1.0f; // per point of attack of a killed enemy that would attack
    float healWeight = 1.5f;         // per point of health restored
    // Rudazad Ireroz is won by lasting to its last turn: a path after which this turn's attack would
    // take the last health is avoided, and coins and shields, which buy and upgrade the items the
    // later turns need, weigh more.
    bool survival = false;
    int health = 0, armour = 0, maxArmour = 0;
    int attackThisTurn = 0;
    bool armourRepairs = true; // no Corrosive on the board

    ScoreFacts() = default;
    ScoreFacts(const Game& g, int threat) {
        const Player& p = g.player;
        baseDamage = p.effectiveBaseDamage();
        swordDamage = p.weaponDamage * (g.skillFlags.active[SkillFlag::BoostDamage] ? 2 : 1);
        const int maxHealth = p.effectiveMaxHealth();
        missingHealth = maxHealth - p.health;
        missingArmour = p.maxArmour - p.armour;
        potionHealth = p.effectivePotionHealth();
        shieldArmour = p.effectiveShieldArmour();
        const float danger = (threat > 0 && p.health + p.armour <= 2 * threat + 5) ? 3.0f : 1.0f;
        killedAttackWeight = threat > 0 ? 4.0f * danger : 1.0f;
        healWeight = p.health * 2 < maxHealth ? 3.0f : 1.5f;
        survival = g.setup().sprintMode();
        health = p.health;
        armour = p.armour;
        maxArmour = p.maxArmour;
        attackThisTurn = threat;
        armourRepairs = !g.board.specialOnBoard(SpecialCorrosive);
    }
};

// What a path holds so far, kept as running sums while the search grows and shrinks it.
struct PathTotals {
    int kinds[kOrdinaryKinds] = {};
    int swordDamage = 0;
    int skulls[Game::kCells] = {}; // cell index (row x 6 + column) of each skull that can be hurt
    int skullCount = 0;

    void add(const ScoreFacts& f, const BotCell& t, int cell) {
        if (t.kind >= 0 && t.kind < kOrdinaryKinds && !t.broken)
            ++kinds[t.kind];
        if (t.kind == Sword && !t.broken)
            swordDamage += f.swordDamage * (t.magicSword ? 5 : 1);
        if (t.kind == Skull && !t.phylactery)
            skulls[skullCount++] = cell;
    }
    // Takes back the last add of the same cell.
    void remove(const ScoreFacts& f, const BotCell& t) {
        if (t.kind >= 0 && t.kind < kOrdinaryKinds && !t.broken)
            --kinds[t.kind];
        if (t.kind == Sword && !t.broken)
            swordDamage -= f.swordDamage * (t.magicSword ? 5 : 1);
        if (t.kind == Skull && !t.phylactery)
            --skullCount;
    }
};

// Weights of the Rudazad Ireroz games only (Classic games keep theirs, and with them the golden hashes).
constexpr float kLethalPathCost = 1000.0f; // this turn's attack would take the last health
constexpr float kSurvivalCoinWeight = 4.0f;
constexpr float kSurvivalShieldWeight = 4.0f;

// What a Rudazad Ireroz game adds to a path's score: the health left after this turn's attack (the
// path's potions and shields arrive before it, its kills take their attack out of it) and the
// economy of coins and shields.
float survivalScore(const ScoreFacts& f, const PathTotals& path, int killedAttack) {
    const int* kinds = path.kinds;
    const int heal = kinds[Potion] * f.potionHealth;
    const int repair = f.armourRepairs ? kinds[Shield] * f.shieldArmour : 0;
    const int armourAfter = std::min(f.maxArmour, f.armour + repair);
    const int healthBefore = std::min(f.health + f.missingHealth, f.health + heal);
    const int reaching = std::max(0, f.attackThisTurn - killedAttack - armourAfter);
    float score = 0.0f;
    if (healthBefore - reaching <= 0)
        score -= kLethalPathCost;
    score += kSurvivalCoinWeight * static_cast<float>(kinds[Coin]);
    score += kSurvivalShieldWeight * static_cast<float>(kinds[Shield]);
    return score;
}

// The bot's score of one path (higher is better): kills when enemies threaten, otherwise what the player
// lacks. cells is the board as cell index (row x 6 + column).
float scoreTotals(const ScoreFacts& f, const BotCell* cells, const PathTotals& path, int count) {
    const int* kinds = path.kinds;
    const int damage = (path.skullCount > 0 ? f.baseDamage : 0) + path.swordDamage;

    // What the path does to the enemies that would attack at the end of this turn.
    int kills = 0, killedAttack = 0, hurt = 0;
    for (int i = 0; i < path.skullCount; ++i) {
        const BotCell& t = cells[path.skulls[i]];
        const int d = damage - t.defence;
        if (d >= t.health) {
            ++kills;
            if (t.attacksThisTurn)
                killedAttack += t.attack;
        } else if (d > 0) {
            hurt += d;
        }
    }

    const int heal = kinds[Potion] * f.potionHealth;
    const int repair = kinds[Shield] * f.shieldArmour;

    float score = 0.0f;
    score += 6.0f * static_cast<float>(kills) + f.killedAttackWeight * static_cast<float>(killedAttack);
    score += 0.3f * static_cast<float>(hurt);
    score += f.healWeight * static_cast<float>(heal < f.missingHealth ? heal : f.missingHealth);
    score += 0.3f * static_cast<float>(kinds[Potion]);
    // Armour restored and length weigh more than they once did: with every distinct path state
    // searched, lighter weights let short greedy paths win, and the bot survived fewer turns.
    score += 3.0f * static_cast<float>(repair < f.missingArmour ? repair : f.missingArmour);
    score += 0.8f * static_cast<float>(kinds[Shield]);
    score += 1.2f * static_cast<float>(kinds[Coin]);
    score += 0.6f * static_cast<float>(count);
    if (f.survival)
        score += survivalScore(f, path, killedAttack);
    return score;
}

// Attack on the board at which the bot casts a skill that weakens every enemy for good.
constexpr int kLastingCastAttack = 8;

// Attack of every enemy on the board, new ones included.
int boardAttack(const Game& g) {
    int attack = 0;
    for (int i = 0; i < Game::kCells; ++i) {
        const Tile& t = g.board.tileAt(i % Game::kBoardSize, i / Game::kBoardSize);
        if (t.kind == Skull)
            attack += t.attack;
    }
    return attack;
}

// Whether the bot casts a ready skill now in a Rudazad Ireroz game, where the game is won by lasting:
// a skill that makes the board more dangerous is never cast (more skulls, a special monster, fewer
// swords, potions spent as experience); one that heals or repairs waits until health or armour is
// missing; one that saves a turn (no attack, no skulls, a revival) waits until this turn's attack
// threatens (a third of the health past the armour). Every other skill is cast when ready, as in the other
// modes.
bool sprintWantsCast(const Game& g, int kind, int threat) {
    const Player& p = g.player;
    const int maxHealth = p.effectiveMaxHealth();
    const bool hurt = p.health * 3 < maxHealth * 2;
    const int reaching = threat - p.armour;
    const bool danger = reaching > 0 && reaching * 3 >= p.health;
    const bool lethal = reaching >= p.health;
    if (hurtsSurvival(kind))
        return false;
    switch (kind) {
    case kSkillSkillElixir:
        return p.health >= maxHealth;
    case kSkillHeal:
    case kSkillBoostHealth:
    case kSkillBerserk:
        return hurt;
    case kSkillRepair:
    case kSkillBoostArmour:
        return p.armour < p.maxArmour;
    case kSkillDisarm:
    case kSkillShatter:
    case kSkillExplosiveArmour:
        // Lasting: the enemies they weaken stay weak, so they wait only for enough enemies to matter.
        return danger || boardAttack(g) >= kLastingCastAttack;
    case kSkillFreeze:
    case kSkillCounterattack:
    case kSkillTeleport:
    case kSkillWish:
        return danger;
    case kSkillLastStand:
        return lethal;
    default:
        return true;
    }
}

using CellMask = uint64_t; // one bit per cell index

constexpr CellMask cellBit(int cell) {
    return CellMask{1} << cell;
}

CellMask cellsOf(const BotPath& p) {
    CellMask m = 0;
    for (int i = 0; i < p.count; ++i)
        m |= cellBit(p.cells[i][1] * Game::kBoardSize + p.cells[i][0]);
    return m;
}

// Search states already expanded: the cells of the path, its last cell and whether an arrow sword comes
// before that. Two paths that reach the same state score the same and have the same continuations, so
// only the first one found is expanded. Open addressing over exact keys in a table that starts small and
// doubles when three quarters full: most searches visit a few thousand states, and clearing a table
// sized for the whole budget would cost more than the search.
class StateSet {
  public:
    static constexpr int kFirstSlots = 1 << 12;
    static constexpr int kMaxSlots = 1 << 14;
    static_assert(Headless::kBotNodeBudget <= kMaxSlots * 3 / 4, "the state table must stay sparse");

    StateSet() { clearSlots(); }
    StateSet(const StateSet&) = delete;
    StateSet& operator=(const StateSet&) = delete;

    // True when the state is new (and now recorded); false when it was seen or the budget is spent.
    bool insert(CellMask cells, int last, bool arrowBefore) {
        // Bit 63 marks a used slot, so no key is 0.
        const uint64_t key = cells | static_cast<uint64_t>(last) << 36 |
                             static_cast<uint64_t>(arrowBefore) << 42 | uint64_t{1} << 63;
        if (count_ >= Headless::kBotNodeBudget)
            return false;
        uint64_t* slot = find(key);
        if (*slot == key)
            return false;
        if ((count_ + 1) * 4 > slotCount_ * 3) {
            slotCount_ *= 2;
            clearSlots();
            for (int i = 0; i < count_; ++i)
                *find(keys_[i]) = keys_[i];
            slot = find(key);
        }
        *slot = key;
        keys_[count_++] = key;
        return true;
    }
    int size() const { return count_; }

  private:
    // The slot holding key, or the empty slot where it belongs.
    uint64_t* find(uint64_t key) {
        const uint32_t mask = static_cast<uint32_t>(slotCount_ - 1);
        uint32_t at = static_cast<uint32_t>((key * 0x9e3779b97f4a7c15ull) >> 32) & mask;
        while (slots_[at] != 0 && slots_[at] != key)
            at = (at + 1) & mask;
        return &slots_[at];
    }
    void clearSlots() {
        for (int i = 0; i < slotCount_; ++i)
            slots_[i] = 0;
    }

    int slotCount_ = kFirstSlots;
    int count_ = 0;
    uint64_t slots_[kMaxSlots];               // the first slotCount_ are in use
    uint64_t keys_[Headless::kBotNodeBudget]; // every recorded key, in order
};

// Depth-first search over legal paths with a budget of distinct states; keeps the best few distinct cell
// sets, first found first on ties.
struct PathSearch {
    BotPath* best;
    int maxBest;
    ScoreFacts facts;
    int found = 0;
    int cells[Game::kCells] = {}; // the path as cell indexes
    CellMask inPath = 0;
    BotCell board[Game::kCells] = {};
    CellMask next[Game::kCells] = {};           // cells that may follow each cell
    CellMask nextAfterArrow[Game::kCells] = {}; // the same when an arrow sword comes before it
    bool arrow[Game::kCells] = {};
    PathTotals totals = {};
    StateSet states;
    int limit = Headless::kBotNodeBudget; // states this start cell may bring the search to

    PathSearch(const Game& g, BotPath* out, int maxOut, int threat)
        : best(out), maxBest(maxOut), facts(g, threat) {
        pathrules::JoinTile join[Game::kCells];
        for (int i = 0; i < Game::kCells; ++i) {
            const Tile& t = g.board.tileAt(i % Game::kBoardSize, i / Game::kBoardSize);
            board[i] = botCellOf(t);
            join[i] = joinFacts(t);
            arrow[i] = join[i].kind == Sword && join[i].arrow;
        }
        pathrules::JoinTile arrowSword;
        arrowSword.kind = Sword;
        arrowSword.arrow = true;
        for (int i = 0; i < Game::kCells; ++i) {
            const int c = i % Game::kBoardSize, r = i / Game::kBoardSize;
            for (int dr = -1; dr <= 1; ++dr) {
                for (int dc = -1; dc <= 1; ++dc) {
                    const int nc = c + dc, nr = r + dr;
                    if ((dc == 0 && dr == 0) || nc < 0 || nr < 0 || nc >= Game::kBoardSize ||
                        nr >= Game::kBoardSize)
                        continue;
                    const int n = nr * Game::kBoardSize + nc;
                    if (join[n].kind == SpecialTile)
                        continue; // chains and trophies are left for a player to use on purpose
                    if (pathrules::canJoin(join[n], &join[i], nullptr, true))
                        next[i] |= cellBit(n);
                    if (pathrules::canJoin(join[n], &join[i], &arrowSword, true))
                        nextAfterArrow[i] |= cellBit(n);
                }
            }
        }
    }

    bool canStart(const Game& g, int cell) const {
        const pathrules::JoinTile j =
            joinFacts(g.board.tileAt(cell % Game::kBoardSize, cell / Game::kBoardSize));
        return j.kind != SpecialTile && pathrules::canJoin(j, nullptr, nullptr, true);
    }

    void offer(int count) {
        const float score = scoreTotals(facts, board, totals, count);
        if (found == maxBest && !(best[maxBest - 1].score < score))
            return;
        int at = found;
        while (at > 0 && best[at - 1].score < score)
            --at;
        // The same cells in another order: already kept with this score.
        for (int i = at - 1; i >= 0 && best[i].score == score; --i)
            if (cellsOf(best[i]) == inPath)
                return;
        const int last = found < maxBest ? found : maxBest - 1;
        for (int i = last; i > at; --i)
            best[i] = best[i - 1];
        BotPath& b = best[at];
        b.count = count;
        b.score = score;
        for (int i = 0; i < count; ++i) {
            b.cells[i][0] = cells[i] % Game::kBoardSize;
            b.cells[i][1] = cells[i] / Game::kBoardSize;
        }
        if (found < maxBest)
            ++found;
    }

    // Grows the path of count cells whose last cell is last; arrowBefore when the cell before it is an
    // arrow sword.
    void extend(int count, bool arrowBefore) {
        if (count >= 3)
            offer(count);
        if (count >= Headless::kBotMaxLength)
            return;
        const int last = cells[count - 1];
        CellMask options = (arrowBefore ? nextAfterArrow[last] : next[last]) & ~inPath;
        while (options != 0) {
            const int n = std::countr_zero(options);
            options &= options - 1;
            if (states.size() >= limit)
                return;
            if (!states.insert(inPath | cellBit(n), n, arrow[last]))
                continue;
            inPath |= cellBit(n);
            cells[count] = n;
            totals.add(facts, board[n], n);
            extend(count + 1, arrow[last]);
            totals.remove(facts, board[n]);
            inPath &= ~cellBit(n);
        }
    }

    // A start cell may use at most half of the budget its predecessors left, so a large region early in the
    // board cannot use up the search before the cells after it are tried.
    void run(const Game& g) {
        for (int i = 0; i < Game::kCells; ++i) {
            if (!canStart(g, i))
                continue;
            limit = states.size() + (Headless::kBotNodeBudget - states.size()) / 2;
            inPath = cellBit(i);
            cells[0] = i;
            totals.add(facts, board[i], i);
            extend(1, false);
            totals.remove(facts, board[i]);
            inPath = 0;
        }
    }
};

} // namespace

int Headless::enemyThreat() const {
    const Game& g = *game_;
    int threat = 0;
    for (int r = 0; r < Game::kBoardSize; ++r)
        for (int c = 0; c < Game::kBoardSize; ++c)
            if (g.board.tileAt(c, r).kind == Skull && !g.board.tileAt(c, r).isNew &&
                !g.board.tileAt(c, r).frozen)
                threat += g.board.tileAt(c, r).attack;
    return threat;
}

float Headless::scorePath(const int (*cells)[2], int count) const {
    return scoreWithThreat(cells, count, enemyThreat());
}

float Headless::scoreWithThreat(const int (*cells)[2], int count, int threat) const {
    const ScoreFacts facts(*game_, threat);
    BotCell board[Game::kCells];
    for (int i = 0; i < Game::kCells; ++i)
        board[i] = botCellOf(game_->board.tileAt(i % Game::kBoardSize, i / Game::kBoardSize));
    PathTotals totals = {};
    for (int i = 0; i < count; ++i) {
        const int cell = cells[i][1] * Game::kBoardSize + cells[i][0];
        totals.add(facts, board[cell], cell);
    }
    return scoreTotals(facts, board, totals, count);
}

int Headless::findPaths(BotPath* out, int maxPaths) const {
    if (!out || maxPaths < 1)
        return 0;
    PathSearch search(*game_, out, maxPaths, enemyThreat());
    search.run(*game_);
    return search.found;
}

bool Headless::specialOnBoard() const {
    for (int r = 0; r < Game::kBoardSize; ++r)
        for (int c = 0; c < Game::kBoardSize; ++c)
            if (game_->board.tileAt(c, r).kind == Skull && game_->board.tileAt(c, r).special != SpecialNone)
                return true;
    return false;
}

int Headless::explosivesOnBoard() const {
    int n = 0;
    for (int r = 0; r < Game::kBoardSize; ++r)
        for (int c = 0; c < Game::kBoardSize; ++c)
            n += game_->board.tileAt(c, r).kind == Potion && game_->board.tileAt(c, r).explosivePotion;
    return n;
}

int Headless::useTrophies(float dt) {
    Game& g = *game_;
    int used = 0;
    for (int guard = 0; guard < Game::kCells && idle() && !g.gameOver; ++guard) {
        int cell[1][2] = {{-1, -1}};
        for (int r = 0; r < Game::kBoardSize && cell[0][0] < 0; ++r)
            for (int c = 0; c < Game::kBoardSize && cell[0][0] < 0; ++c) {
                const Tile& t = g.board.tileAt(c, r);
                if (t.kind == SpecialTile && t.specialTileType == Trophy && !t.collected) {
                    cell[0][0] = c;
                    cell[0][1] = r;
                }
            }
        if (cell[0][0] < 0)
            break;
        const long long before = g.classTally.trophiesUsed;
        trace(cell, 1, dt);
        if (g.classTally.trophiesUsed == before)
            break; // the game did not take it
        ++used;
    }
    return used;
}

int Headless::castReadySkills(float dt) {
    Game& g = *game_;
    const auto castsSoFar = [&g] {
        long long n = 0;
        for (const long long c : g.progressTally.cast)
            n += c;
        return n;
    };
    // The strip takes presses once the board waits and no preview number still flies to the health
    // display (its landing is a frame the strip does not see).
    const auto stripWaits = [this, &g] {
        if (!idle())
            return false;
        for (const PreviewNumber& p : g.effects.previews)
            if (p.flying)
                return false;
        return true;
    };
    int cast = 0;
    // A cast spends its charge (a Wish leaves the slots), so each pass over the slots casts at most once
    // per held skill; the guard keeps the loop finite whatever happens.
    for (int guard = 0; guard < 2 * kHeldSkillSlots; ++guard) {
        for (int n = 0; n < kDefaultMaxFrames && !stripWaits() && g.modal == ModalScreen::None; ++n)
            frame(dt);
        if (!stripWaits() || g.modal != ModalScreen::None)
            break;
        // One frame with the board waiting, so the view the strip shows is this board's.
        frame(dt);
        bool any = false;
        for (int slot = 0; slot < kHudSkillSlots && !any; ++slot) {
            // The strip's own view says which buttons can cast now; the tap lands on the button's
            // centre from the strip's layout, as a player's press would.
            if (!g.screens.hudView.skills[slot].held || !g.screens.hudView.skills[slot].castable)
                continue;
            if (g.setup().sprintMode() && !sprintWantsCast(g, g.player.skills[slot].kind, enemyThreat()))
                continue;
            const long long before = castsSoFar();
            tap(hudCentre(skillAnchor(slot)), dt);
            any = castsSoFar() > before;
        }
        if (!any)
            break;
        ++cast;
        // A cast may fill a bar or enchant: the offer screens it opens are played like a turn's.
        settle(dt);
        if (!idle() || g.gameOver || g.player.health <= 0)
            break;
    }
    return cast;
}

bool Headless::playBotTurn(float dt) {
    Game& g = *game_;
    if (g.gameOver)
        return false; // a release now would start a new game
    settle(dt);
    if (botCasts && idle())
        castReadySkills(dt);
    if (idle())
        useTrophies(dt);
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
        settle(dt);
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
