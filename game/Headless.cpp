// Headless play: drives a Game through its touch entry points and frame update, with no display.
#include "game/Headless.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "game/PathRules.h"
#include "game/RandomStreams.h"

namespace {

// The window size the headless Game is built with.
constexpr int kHeadlessWidth = 720;
constexpr int kHeadlessHeight = 1080;
constexpr float kPortraitYScale = 1.5f; // App hands y such that y x 1.5 is in viewport widths

// One parsed cell of a board picture.
struct CellSpec {
    // The defaults read as a plain potion. Health, attack and defence are applied only when the
    // cell is a skull.
    int kind = Potion;
    int specialTileType = SpecialTileNone;
    int health = 1, attack = 1, defence = 0;
    int special = SpecialNone;
    bool mana = false, acid = false, explosive = false, arrow = false, magic = false;
    bool frozen = false, broken = false, isNew = false;
};

// Reads a non-negative number at *p; false when there is no digit.
bool readNumber(const char*& p, int& out) {
    // Leaves p after the last digit read. On failure p may be partway through the number, but
    // every caller then rejects the whole cell.
    if (!std::isdigit(static_cast<unsigned char>(*p)))
        return false;
    long v = 0;
    while (std::isdigit(static_cast<unsigned char>(*p))) {
        v = v * 10 + (*p - '0');
        // The cap keeps v inside int. "1234567" fails at its seventh digit.
        if (v > 1000000)
            return false;
        ++p;
    }
    out = static_cast<int>(v);
    return true;
}

// Grammar: a kind letter, then a health number allowed only for skulls, then modifier letters up
// to whitespace. "K5a3d1@2" is a skull with health 5, attack 3, defence 1 and special 2. A
// repeated modifier overwrites the earlier one.
bool parseCell(const char*& p, CellSpec& c) {
    switch (*p) {
    case 'P':
        c.kind = Potion;
        break;
    case 'K':
        c.kind = Skull;
        break;
    case 'C':
        c.kind = Coin;
        break;
    case 'S':
        c.kind = Shield;
        break;
    case 'W':
        c.kind = Sword;
        break;
    case 'T':
        c.kind = SpecialTile;
        c.specialTileType = Trophy;
        break;
    case 'X':
        c.kind = SpecialTile;
        c.specialTileType = Chain;
        break;
    default:
        return false;
    }
    ++p;
    if (std::isdigit(static_cast<unsigned char>(*p))) {
        // Digits straight after a letter are health. A potion written "P3", or a skull with health
        // 0, is rejected.
        if (c.kind != Skull || !readNumber(p, c.health) || c.health < 1)
            return false;
    }
    while (*p && !std::isspace(static_cast<unsigned char>(*p))) {
        const char m = *p++;
        switch (m) {
        case 'a':
            if (!readNumber(p, c.attack))
                return false;
            break;
        case 'd':
            if (!readNumber(p, c.defence))
                return false;
            break;
        case '@':
            // readNumber reads only digits, so the special is never negative; only the upper bound
            // needs a check.
            if (!readNumber(p, c.special) || c.special >= kSpecialKinds)
                return false;
            break;
        case 'm':
            c.mana = true;
            break;
        case 'x':
            c.acid = true;
            break;
        case 'e':
            c.explosive = true;
            break;
        case 'r':
            c.arrow = true;
            break;
        case 'g':
            c.magic = true;
            break;
        case 'f':
            c.frozen = true;
            break;
        case 'b':
            c.broken = true;
            break;
        case 'n':
            c.isNew = true;
            break;
        default:
            return false;
        }
    }
    // Mana, acid and explosive marks fit only potions, arrow and magic marks only swords, the
    // broken mark only shields, and a special only skulls. Attack or defence written on a
    // non-skull is accepted and then dropped by applyCell.
    const bool potionOnly = c.mana || c.acid || c.explosive;
    const bool swordOnly = c.arrow || c.magic;
    if ((potionOnly && c.kind != Potion) || (swordOnly && c.kind != Sword) || (c.broken && c.kind != Shield))
        return false;
    if (c.kind != Skull && c.special != SpecialNone)
        return false;
    return true;
}

// Puts a cell's contents into a tile, leaving its cell, owner, position and labels alone.
void applyCell(Tile& t, const CellSpec& c) {
    // Clears every flag, timer and effect a tile may carry from play, so only the parsed cell
    // decides what the tile holds.
    t.collected = false;
    t.selected = false;
    t.isNew = c.isNew;
    t.falling = false;
    t.kind = c.kind;
    t.specialTileType = c.specialTileType;
    const bool skull = c.kind == Skull;
    t.attack = skull ? c.attack : 0;
    t.defence = skull ? c.defence : 0;
    t.health = skull ? c.health : 0;
    // maxHealth copies the parsed health, so a placed skull starts at full health.
    t.maxHealth = t.health;
    t.magicSword = c.magic;
    t.arrow = c.arrow;
    t.manaPotion = c.mana;
    t.acidPotion = c.acid;
    t.explosivePotion = c.explosive;
    for (int& q : t.poisonQueue)
        q = 0;
    t.poisonTintOn = t.poisonTintTarget = false;
    t.poisonTint = 0.0f;
    t.special = c.special;
    t.countdown = 0;
    t.actedThisTurn = false;
    t.frozen = false;
    t.overlayOn = false;
    t.auraOn = false;
    t.burning = false;
    t.burnIsPlayers = false;
    t.burnDamage = 0;
    t.broken = c.broken;
    t.hunterMade = false;
    t.phylacteryFresh = false;
    t.highlight = false;
    t.lethalOn = false;
    t.dimmed = false;
    t.popTimer = 0.0f;
    t.wasSelected = false;
    t.idleOffsetX = t.idleOffsetY = 0.0f;
    t.scale = Vec2{1.0f, 1.0f};
    // Set through setFrozen after frozen was cleared above, so the frozen picture appears.
    if (c.frozen)
        t.setFrozen(true); // shows the frozen picture over the tile
    t.updatePicture();
    // Labels are refreshed only on tiles that already have an attack label.
    if (t.attackLabel)
        t.refreshLabels();
}

// Appends formatted text; false when it does not fit.
bool appendText(char* out, int capacity, int& len, const char* text) {
    const int n = static_cast<int>(std::strlen(text));
    // The text must fit together with its terminating null. With capacity 10 and length 5, "abcd"
    // fits exactly: 5 + 4 + 1 = 10. On failure nothing is written, so out stays terminated.
    if (len + n + 1 > capacity)
        return false;
    std::memcpy(out + len, text, static_cast<size_t>(n) + 1);
    len += n;
    return true;
}

// FNV-1a over the bytes of each value fed in.
struct Hasher {
    // These are the standard 64-bit FNV offset basis and prime.
    uint64_t h = 1469598103934665603ull;
    void bytes(const void* p, size_t n) {
        const unsigned char* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) {
            h ^= b[i];
            h *= 1099511628211ull;
        }
    }
    // Values are hashed as their in-memory bytes, so a hash depends on int size and byte order. A
    // bool is hashed as the int 1 or 0.
    void i(int v) { bytes(&v, sizeof v); }
    void u(uint32_t v) { bytes(&v, sizeof v); }
    void f(float v) { bytes(&v, sizeof v); } // exact bits: any drift shows
    void b(bool v) { i(v ? 1 : 0); }
};

} // namespace

// Every headless Game is started with seed 1 and a fixed frame time, so the start is the same each
// time, before newGame reseeds it.
Headless::Headless() : game_(new Game(kHeadlessWidth, kHeadlessHeight)) {
    game_->fixedSeed = true;
    game_->useFixedFrameTime = true;
    RandomStreams::seedWith(1);
    game_->start(false);
    // The portrait layout without the info panel: board coordinates are the press coordinates scaled.
    game_->setPanelLayout(PanelNone);
    // Clears the flag left set by setPanelLayout.
    game_->panelLayoutChanged = false;
}

Headless::~Headless() {
    // Headless owns game_ and deletes it with itself.
    delete game_;
}

// A negative specialMode turns mode play off and sets mode to ModeRudazadIreroz. The difficulty is
// clamped to 0..3, so 7 becomes 3 and −2 becomes 0. The streams are seeded before newGame draws
// from them.
void Headless::newGame(uint32_t seed, int specialMode, int difficulty) {
    Game& g = *game_;
    g.fixedSeed = true;
    g.useFixedFrameTime = true;
    g.modeActive = specialMode >= 0;
    g.mode = specialMode >= 0 ? specialMode : ModeRudazadIreroz;
    g.difficulty = difficulty < 0 ? 0 : (difficulty > 3 ? 3 : difficulty);
    RandomStreams::seedWith(seed);
    g.newGame();
    // Zero is the no-touch phase that idle() expects.
    g.touchPhase = 0;
}

// Parses every cell before changing the board, so a malformed picture leaves the board untouched.
// Cells run row by row: index i is column i % 6 and row i / 6. Any whitespace, including newlines,
// separates cells.
bool Headless::setBoard(const char* picture) {
    if (!picture)
        return false;
    CellSpec cells[Game::kCells];
    const char* p = picture;
    for (int i = 0; i < Game::kCells; ++i) {
        while (std::isspace(static_cast<unsigned char>(*p)))
            ++p;
        if (!*p || !parseCell(p, cells[i]))
            return false;
    }
    while (std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    // Anything left after the last cell makes the whole picture invalid.
    if (*p)
        return false; // more than 36 cells
    for (int i = 0; i < Game::kCells; ++i)
        applyCell(game_->tileAt(i % Game::kBoardSize, i / Game::kBoardSize), cells[i]);
    return true;
}

// Writes the format setBoard reads: cells separated by spaces, each row ending in a newline, a
// skull always as health, a and d, such as "K5a2d0@3". Returns false when out is too small,
// leaving the rows written so far terminated.
bool Headless::boardPicture(char* out, int capacity) const {
    if (!out || capacity < 1)
        return false;
    int len = 0;
    out[0] = '\0';
    for (int r = 0; r < Game::kBoardSize; ++r) {
        for (int c = 0; c < Game::kBoardSize; ++c) {
            const Tile& t = game_->tileAt(c, r);
            char cell[64];
            int n = 0;
            char letter = '?';
            switch (t.kind) {
            case Potion:
                letter = 'P';
                break;
            case Skull:
                letter = 'K';
                break;
            case Coin:
                letter = 'C';
                break;
            case Shield:
                letter = 'S';
                break;
            case Sword:
                letter = 'W';
                break;
            case SpecialTile:
                // Any special tile that is not a trophy is written as a chain.
                letter = t.specialTileType == Trophy ? 'T' : 'X';
                break;
            default:
                break;
            }
            n += std::snprintf(cell + n, sizeof cell - static_cast<size_t>(n), "%s%c", c ? " " : "", letter);
            if (t.kind == Skull) {
                n += std::snprintf(cell + n, sizeof cell - static_cast<size_t>(n), "%da%dd%d", t.health,
                                   t.attack, t.defence);
                if (t.special != SpecialNone)
                    n += std::snprintf(cell + n, sizeof cell - static_cast<size_t>(n), "@%d", t.special);
            }
            const struct {
                bool on;
                const char* mark;
            } flags[] = {{t.manaPotion, "m"}, {t.acidPotion, "x"}, {t.explosivePotion, "e"}, {t.arrow, "r"},
                         {t.magicSword, "g"}, {t.frozen, "f"},     {t.broken, "b"},          {t.isNew, "n"}};
            for (const auto& fl : flags)
                if (fl.on && n < static_cast<int>(sizeof cell) - 2)
                    n += std::snprintf(cell + n, sizeof cell - static_cast<size_t>(n), "%s", fl.mark);
            if (!appendText(out, capacity, len, cell))
                return false;
        }
        if (!appendText(out, capacity, len, "\n"))
            return false;
    }
    return true;
}

void Headless::cellToTouch(int column, int row, float* x, float* y) const {
    *x = game_->cellX(column);
    *y = game_->cellY(row) / kPortraitYScale;
}

void Headless::frame(float dt) {
    Game& g = *game_;
    // The active state of each token is recorded before the update, so launches during this frame
    // can be told apart from tokens already in flight.
    const int tokensBefore = g.tokens.count;
    for (int i = 0; i < tokensBefore; ++i)
        tokenWasActive_[i] = g.tokens[i].active;
    g.fixedFrameTime = dt;
    g.update();
    if (drawing)
        g.draw();
    ++counters.frames;
    // The game's per-turn counts only grow until the end of the turn clears them; keep the highest.
    for (int k = 0; k < kOrdinaryKinds; ++k)
        if (g.turnState.collectedThisTurn[k] > turnCollected_[k])
            turnCollected_[k] = g.turnState.collectedThisTurn[k];
    if (g.turnState.tilesSpawnedThisTurn > turnSpawned_)
        turnSpawned_ = g.turnState.tilesSpawnedThisTurn;
    // A record that turned active during the frame is a newly launched reward unit.
    bool flying = false;
    for (int i = 0; i < g.tokens.count; ++i) {
        const Token& t = g.tokens[i];
        flying |= t.active;
        const bool wasActive = i < tokensBefore && tokenWasActive_[i];
        // Only unit kinds 0 to 3 are counted; any other kind is ignored.
        if (t.active && !wasActive && t.unitKind >= 0 && t.unitKind < 4)
            ++counters.unitsLaunched[t.unitKind];
    }
    counters.framesTracing += g.touchPhase == 1 && g.path.count > 0;
    counters.framesFlying += flying;
    counters.framesFalling += g.anythingFalling();
    counters.framesEnemyAttack += enemyAttackRunning(g.turnState.enemyPhase);
}

bool Headless::idle() const {
    const Game& g = *game_;
    // Stricter than the board's own wait test about motion, since active tokens and sparks also
    // count, but it does not look at the path or at screens.
    if (!g.turnState.boardIdle || g.turnState.enemyPhase != EnemyPhase::Idle || g.touchPhase != 0 ||
        g.anythingFalling())
        return false;
    for (const Token& t : g.tokens)
        if (t.active)
            return false;
    for (const Spark& s : g.sparks)
        if (s.active)
            return false;
    return true;
}

// Returns the number of frames run before stopping. A modal screen, zero health or game over stop
// it even when not idle. Running out of frames gives maxFrames if the last frame left the game
// idle, otherwise −1.
int Headless::advanceUntilIdle(float dt, int maxFrames) {
    for (int n = 0; n < maxFrames; ++n) {
        if (idle() || game_->modal != ModalScreen::None || game_->player.health <= 0 || game_->gameOver)
            return n;
        frame(dt);
    }
    return idle() ? maxFrames : -1;
}

bool Headless::pressPath(const int (*cells)[2], int count, float dt) {
    // Every cell is checked before any touch is sent, so a bad request changes nothing.
    if (!cells || count < 1 || count > Game::kCells || !idle())
        return false;
    for (int i = 0; i < count; ++i)
        if (cells[i][0] < 0 || cells[i][0] >= Game::kBoardSize || cells[i][1] < 0 ||
            cells[i][1] >= Game::kBoardSize)
            return false;
    float x, y;
    cellToTouch(cells[0][0], cells[0][1], &x, &y);
    game_->touchBegan(x, y, true);
    frame(dt);
    // One frame runs after each move, so the board can try to extend the path before the next
    // cell.
    for (int i = 1; i < count; ++i) {
        cellToTouch(cells[i][0], cells[i][1], &x, &y);
        game_->touchMoved(x, y);
        frame(dt);
    }
    // The path the game holds must be exactly the cells asked for.
    bool same = game_->path.count == count;
    for (int i = 0; same && i < count; ++i) {
        const Tile* t = game_->path[i];
        same = t->column == cells[i][0] && t->row == cells[i][1];
    }
    return same;
}

bool Headless::trace(const int (*cells)[2], int count, float dt) {
    if (!idle())
        return false;
    // The release is sent even when the held path differs from the one asked for; the result only
    // reports whether it matched.
    const bool same = pressPath(cells, count, dt);
    game_->touchPhase = 2; // the release, as App sets it
    frame(dt);
    advanceUntilIdle(dt);
    return same;
}

bool Headless::traceAndCancel(const int (*cells)[2], int count, float dt) {
    if (!idle())
        return false;
    const bool same = pressPath(cells, count, dt);
    // Only one frame runs after the cancel; the caller waits for idle if it needs to.
    game_->touchPhase = 3;
    frame(dt);
    return same;
}

// Hashes, in a fixed order, what decides play: tile contents row by row, player stats, bars,
// fractions, items, skills, game counters and random stream states. Tile positions, scales and
// other display state are left out. Reordering any of these changes every hash.
uint64_t Headless::stateHash() const {
    const Game& g = *game_;
    Hasher h;
    for (int r = 0; r < Game::kBoardSize; ++r) {
        for (int c = 0; c < Game::kBoardSize; ++c) {
            const Tile& t = g.tileAt(c, r);
            h.i(t.kind);
            h.i(t.specialTileType);
            h.i(t.attack);
            h.i(t.defence);
            h.i(t.health);
            h.i(t.maxHealth);
            h.i(t.special);
            h.i(t.countdown);
            h.i(t.burnDamage);
            for (int q : t.poisonQueue)
                h.i(q);
            const bool flags[] = {t.collected,  t.isNew,      t.magicSword,      t.arrow,
                                  t.manaPotion, t.acidPotion, t.explosivePotion, t.frozen,
                                  t.burning,    t.broken,     t.hunterMade};
            for (bool f : flags)
                h.b(f);
        }
    }
    const Player& p = g.player;
    const int ints[] = {p.health,
                        p.maxHealth,
                        p.maxHealthBonus,
                        p.armour,
                        p.maxArmour,
                        p.weaponDamage,
                        p.baseDamage,
                        p.baseDamageBonus,
                        p.armourBreakChance,
                        p.armourPiercing,
                        p.poisonDamage,
                        p.lifeLeech,
                        p.spikes,
                        p.blunting,
                        p.regenerate,
                        p.strength,
                        p.dexterity,
                        p.vitality,
                        p.luck,
                        p.potionHealth,
                        p.shieldArmour,
                        p.bonusCoinChance,
                        p.bonusPotionChance,
                        p.bonusXpChance,
                        p.bonusShieldChance,
                        p.xpBar,
                        p.upgradeBar,
                        p.goldBar,
                        p.xpBanked,
                        p.upgradesBanked,
                        p.goldBanked,
                        p.level,
                        p.skillCount};
    for (int v : ints)
        h.i(v);
    h.f(p.xpFraction);
    h.f(p.upgradeFraction);
    h.f(p.goldFraction);
    for (const Item& it : p.items) {
        h.i(it.icon);
        h.i(it.tier);
        h.i(it.adjective);
        h.i(it.noun);
        for (int s : it.stats)
            h.i(s);
    }
    for (int i = 0; i < p.skillCount && i < kHeldSkillSlots; ++i) {
        h.i(p.skills[i].kind);
        h.i(p.skills[i].level);
        h.i(p.skills[i].cooldown);
        h.i(p.skills[i].charge);
    }
    h.i(g.turn);
    h.i(g.poisonOnPlayer);
    h.i(g.gameKills);
    h.i(g.specialCountdown);
    h.i(g.trophiesDropped);
    h.i(g.pretzelScore);
    h.i(g.pathBonus);
    // Stream 0 is cosmetic and left out, so a change to a picture choice does not move the hashes.
    for (int s = 1; s < RandomStreams::kStreams; ++s)
        h.u(RandomStreams::getState(s));
    return h.h;
}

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
    // New and frozen skulls are treated as not attacking this turn, matching enemyThreat.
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

    // Broken tiles count neither as a kind nor as sword damage. A magic sword deals five times the
    // weapon damage and BoostDamage doubles it: weapon damage 3 with both gives 30. Phylactery
    // skulls are not listed, so they never score as kills.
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
        // The skull list only shrinks from its end, so removals must mirror the adds in reverse
        // order, as the search's recursion does.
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
    // Base damage joins in only when the path holds a skull. The whole total then hits every
    // listed skull alike.
    const int damage = (path.skullCount > 0 ? p.effectiveBaseDamage() : 0) + path.swordDamage;

    // What the path does to the enemies that would attack at the end of this turn.
    int kills = 0, killedAttack = 0, hurt = 0;
    for (int i = 0; i < path.skullCount; ++i) {
        const BotCell& t = board[path.skulls[i] / Game::kBoardSize][path.skulls[i] % Game::kBoardSize];
        // Defence is subtracted per skull. Damage 7 against defence 2 and health 5 gives d = 5, a
        // kill; against health 6 it adds 5 to the damage dealt without a kill.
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
    // The weight on killed attack triples when health plus armour is no more than twice the threat
    // plus 5. With threat 4, health 8 and armour 3, 11 ≤ 13, so each point of attack killed scores
    // 12 instead of 4.
    const float danger = (threat > 0 && p.health + p.armour <= 2 * threat + 5) ? 3.0f : 1.0f;

    float score = 0.0f;
    score += 6.0f * static_cast<float>(kills) +
             (threat > 0 ? 4.0f * danger : 1.0f) * static_cast<float>(killedAttack);
    score += 0.3f * static_cast<float>(hurt);
    // Healing counts only up to the missing health, weighted 3 below half health and 1.5
    // otherwise. Armour repair is likewise capped at the missing armour.
    score += (p.health * 2 < maxHealth ? 3.0f : 1.5f) *
             static_cast<float>(heal < missingHealth ? heal : missingHealth);
    score += 0.3f * static_cast<float>(kinds[Potion]);
    score += 2.0f * static_cast<float>(repair < missingArmour ? repair : missingArmour);
    score += 0.8f * static_cast<float>(kinds[Shield]);
    score += 1.2f * static_cast<float>(kinds[Coin]);
    // Each extra tile adds a little, so among otherwise equal paths the longer one ranks higher.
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
    // The number of filled entries in best, never above maxBest.
    int found = 0;
    // Counts every cell tried across the whole search, from every start cell, against
    // kBotNodeBudget.
    int nodes = 0;
    int cells[Game::kCells][2] = {};
    bool inPath[Game::kBoardSize][Game::kBoardSize] = {};
    pathrules::JoinTile join[Game::kBoardSize][Game::kBoardSize] = {};
    BotBoard board = {};

    PathTotals totals = {};

    // Inserts into best, kept highest first. The strict comparison leaves a new path behind
    // earlier ones with an equal score. With maxBest 3 and scores 9, 5, 4, a new 5 lands at slot 2
    // and the 4 drops out; a new 4 finds no slot and is discarded.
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
        // Paths of three or more tiles are offered; shorter ones are only grown.
        if (count >= 3)
            offer(count);
        if (count >= Headless::kBotMaxLength || nodes >= Headless::kBotNodeBudget)
            return;
        const int lc = cells[count - 1][0], lr = cells[count - 1][1];
        const pathrules::JoinTile* last = &join[lr][lc];
        const pathrules::JoinTile* before =
            count >= 2 ? &join[cells[count - 2][1]][cells[count - 2][0]] : nullptr;
        // All eight neighbours of the last cell are tried. canJoin judges each one against the
        // last two tiles of the path.
        for (int dr = -1; dr <= 1; ++dr) {
            for (int dc = -1; dc <= 1; ++dc) {
                const int c = lc + dc, r = lr + dr;
                if ((dc == 0 && dr == 0) || c < 0 || r < 0 || c >= Game::kBoardSize || r >= Game::kBoardSize)
                    continue;
                if (inPath[r][c] || !pathrules::canJoin(join[r][c], last, before, true))
                    continue;
                if (join[r][c].kind == SpecialTile)
                    continue; // chains and trophies are left for a player to use on purpose
                // Each step marks the cell, adds it to the totals and recurses, then undoes both
                // in reverse, so every sibling starts from the same totals.
                ++nodes;
                inPath[r][c] = true;
                cells[count][0] = c;
                cells[count][1] = r;
                totals.add(headless.game(), board[r][c], c, r);
                extend(count + 1);
                totals.remove(headless.game(), board[r][c]);
                inPath[r][c] = false;
                // Checked after returning from the recursion, so the whole search unwinds once the
                // budget is spent.
                if (nodes >= Headless::kBotNodeBudget)
                    return;
            }
        }
    }
};

} // namespace

// Sums the attack of every skull that is neither new nor frozen, ignoring specials, health and the
// player's armour.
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
    // The cells are used as board indexes as given, so each must lie inside the board.
    for (int i = 0; i < count; ++i)
        totals.add(*game_, board[cells[i][1]][cells[i][0]], cells[i][0], cells[i][1]);
    return scoreTotals(*game_, board, totals, count, threat);
}

// Each tile that canJoin accepts as a path start, other than a special tile, seeds a depth-first
// search. Returns how many paths were kept, at most maxPaths, best first; out must hold maxPaths
// entries.
int Headless::findPaths(BotPath* out, int maxPaths) const {
    if (!out || maxPaths < 1)
        return 0;
    PathSearch search{*this, out, maxPaths};
    search.threat = enemyThreat();
    botBoardOf(*game_, search.board);
    for (int r = 0; r < Game::kBoardSize; ++r)
        for (int c = 0; c < Game::kBoardSize; ++c)
            search.join[r][c] = joinTileOf(game_->tileAt(c, r));
    // Start cells after the budget runs out are never tried, so with a large board only the early
    // rows may be searched.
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

// Tries the candidates best first and counts the first one that actually ends a turn. Returns
// false when the game is over, the board never becomes idle, or every candidate is refused.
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
        // Touch phase 2 releases the matching path; 3 cancels a mismatched one, so no other path
        // is ever played.
        g.touchPhase = same ? 2 : 3;
        frame(dt);
        advanceUntilIdle(dt);
        // A path counts as refused when it was not held as asked, or when the turn did not advance
        // and the board went back to idle with the player alive and the game running.
        if (!same || (g.turn == turnBefore && g.turnState.boardIdle && g.player.health > 0 && !g.gameOver)) {
            ++counters.refusedPaths;
            continue;
        }
        // Collected tiles other than swords each launch one unit, and any launch beyond them
        // counts as a bonus unit. Five coins and potions with seven launches add 2 bonus units.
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
        // Explosions are inferred from how many explosive potions left the board during the turn.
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

bool Headless::checkInvariants(char* why, int capacity) const {
    // Formats the first failure into why, truncated to its capacity, and returns false, so
    // checking stops at the first broken rule.
    auto fail = [why, capacity](const char* fmt, int a, int b) {
        if (why && capacity > 0)
            std::snprintf(why, static_cast<size_t>(capacity), fmt, a, b);
        return false;
    };
    const Game& g = *game_;
    for (int r = 0; r < Game::kBoardSize; ++r) {
        for (int c = 0; c < Game::kBoardSize; ++c) {
            const Tile& t = g.tileAt(c, r);
            const bool ordinary = t.kind >= 0 && t.kind < kOrdinaryKinds;
            const bool special =
                t.kind == SpecialTile && (t.specialTileType == Chain || t.specialTileType == Trophy);
            if (!ordinary && !special)
                return fail("tile (%d, %d) has no valid kind", c, r);
            if (t.collected)
                return fail("tile (%d, %d) is still collected after the refill", c, r);
            if (t.column != c || t.row != r)
                return fail("tile (%d, %d) believes it is elsewhere", c, r);
            if (std::isnan(t.position.x) || std::isnan(t.position.y) || std::isnan(t.scale.x) ||
                std::isnan(t.scale.y))
                return fail("tile (%d, %d) has a NaN position or scale", c, r);
            if (t.kind == Skull && !t.isPhylactery() && t.health <= 0)
                return fail("skull at (%d, %d) lives with no health", c, r);
        }
    }
    const Player& p = g.player;
    if (p.health < 0 || p.health > p.effectiveMaxHealth())
        return fail("health %d outside 0..%d", p.health, p.effectiveMaxHealth());
    if (p.armour < 0 || p.armour > p.maxArmour)
        return fail("armour %d outside 0..%d", p.armour, p.maxArmour);
    const int bars[] = {p.xpBar, p.goldBar, p.upgradeBar};
    for (int i = 0; i < 3; ++i)
        if (bars[i] < 0 || bars[i] > 99)
            return fail("bar %d holds %d", i, bars[i]);
    const float floats[] = {p.xpFraction, p.goldFraction, p.upgradeFraction,
                            p.xpBoost,    p.goldBoost,    p.upgradeBoost};
    for (int i = 0; i < 6; ++i)
        if (std::isnan(floats[i]))
            return fail("player value %d is NaN", i, 0); // the second value is unused
    const float fractions[] = {p.xpFraction, p.goldFraction, p.upgradeFraction};
    for (int i = 0; i < 3; ++i)
        if (fractions[i] < 0.0f || fractions[i] >= 1.0f)
            return fail("fraction %d outside [0, 1) (x1000: %d)", i,
                        static_cast<int>(fractions[i] * 1000.0f));
    return true;
}

const char* botEndName(BotEnd end) {
    switch (end) {
    case BotEnd::MaxTurns:
        return "max-turns";
    case BotEnd::Died:
        return "died";
    case BotEnd::Survived:
        return "survived";
    case BotEnd::OfferScreen:
        return "offer-screen";
    case BotEnd::NoMove:
        return "no-move";
    case BotEnd::Invariant:
        return "invariant";
    }
    // Reached only for a value outside the named ends.
    return "?";
}

BotEnd Headless::playBotGame(uint32_t seed, int specialMode, int difficulty, int maxTurns, BotTurnHook* hook,
                             char* why, int whyCapacity) {
    Game& g = *game_;
    newGame(seed, specialMode, difficulty);
    if (!checkInvariants(why, whyCapacity))
        return BotEnd::Invariant;
    // A survived sprint is checked before death, so it reports Survived even when the game is
    // over. An offer screen stops the game, because the bot only plays paths.
    while (g.turn < maxTurns) {
        if (g.sprintSurvived)
            return BotEnd::Survived;
        if (g.player.health <= 0 || g.gameOver)
            return BotEnd::Died;
        if (isOfferScreen(g.modal))
            return BotEnd::OfferScreen;
        if (!playBotTurn())
            return g.player.health <= 0 || g.gameOver ? BotEnd::Died : BotEnd::NoMove;
        // Checked on the last turn too: a death leaves health at 0, never below, and the board refilled.
        if (!checkInvariants(why, whyCapacity))
            return BotEnd::Invariant;
        if (hook)
            hook->turnPlayed(g.turn, stateHash());
    }
    if (g.sprintSurvived)
        return BotEnd::Survived;
    return g.player.health <= 0 || g.gameOver ? BotEnd::Died : BotEnd::MaxTurns;
}
