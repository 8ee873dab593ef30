// Headless play: drives a Game through its touch entry points and frame update, with no display.
#include "headless/Headless.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "game/PathRules.h"
#include "game/RandomStreams.h"
#include "game/SavedGame.h"
#include "headless/StateHash.h"
#include "progression/SkillRules.h"

namespace {

// The shell is built at this size both here and in restartFrom, so cell and touch coordinates stay
// the same across restarts.
constexpr int kHeadlessWidth = 720;
constexpr int kHeadlessHeight = 1080;
constexpr float kPortraitYScale = 1.5f; // App hands y such that y x 1.5 is in viewport widths

// One parsed cell of a board picture.
struct CellSpec {
    // These defaults are what a bare letter gets: a lone 'K' is a skull with health 1, attack 1
    // and defence 0, while applyCell drops all three numbers for every other kind.
    int kind = Potion;
    int specialTileType = SpecialTileNone;
    int health = 1, attack = 1, defence = 0;
    int special = SpecialNone;
    bool mana = false, acid = false, explosive = false, arrow = false, magic = false;
    bool frozen = false, broken = false, isNew = false;
};

// Reads a non-negative number at *p; false when there is no digit.
bool readNumber(const char*& p, int& out) {
    if (!std::isdigit(static_cast<unsigned char>(*p)))
        return false;
    long v = 0;
    while (std::isdigit(static_cast<unsigned char>(*p))) {
        v = v * 10 + (*p - '0');
        if (v > 1000000)
            return false;
        ++p;
    }
    out = static_cast<int>(v);
    return true;
}

// Reads one cell word such as "K3a2d1@4f" (skull, health 3, attack 2, defence 1, special 4,
// frozen) and stops at whitespace or the end; false means the word is malformed, and c may then be
// partly filled.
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
    // Only a skull may carry a number straight after its letter, and that health must be at least
    // 1, so "P2" and "K0" are both rejected.
    if (std::isdigit(static_cast<unsigned char>(*p))) {
        if (c.kind != Skull || !readNumber(p, c.health) || c.health < 1)
            return false;
    }
    // Marks may come in any order; a repeated number mark keeps its last value, so "Ka1a5" has
    // attack 5.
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
            // readNumber never yields a negative, so this keeps special within 0 to kSpecialKinds
            // - 1.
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
    // Mana, acid and explosive belong only to potions, arrow and magic only to swords, and broken
    // only to shields; a mark on the wrong kind fails the whole cell.
    const bool potionOnly = c.mana || c.acid || c.explosive;
    const bool swordOnly = c.arrow || c.magic;
    if ((potionOnly && c.kind != Potion) || (swordOnly && c.kind != Sword) || (c.broken && c.kind != Shield))
        return false;
    // A special is only allowed on skulls, even "@0" when that is not SpecialNone.
    if (c.kind != Skull && c.special != SpecialNone)
        return false;
    return true;
}

// Puts a cell's contents into a tile, leaving its cell, owner, position and labels alone.
void applyCell(Tile& t, const CellSpec& c, bool halvePoisonedAttack) {
    t.collected = false;
    t.selected = false;
    t.isNew = c.isNew;
    t.falling = false;
    t.kind = c.kind;
    t.specialTileType = c.specialTileType;
    // Only skulls keep the parsed numbers; other kinds get zero attack, defence and health, and
    // maxHealth always starts equal to health.
    const bool skull = c.kind == Skull;
    t.attack = skull ? c.attack : 0;
    t.defence = skull ? c.defence : 0;
    t.health = skull ? c.health : 0;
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
    // Frozen is cleared first and then set only through setFrozen, so a frozen cell also gets its
    // frozen picture.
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
    if (c.frozen)
        t.setFrozen(true); // shows the frozen picture over the tile
    // Run after kind and flags are set so the picture matches the new contents; labels are
    // refreshed only on tiles that have an attack label.
    t.updatePicture();
    if (t.attackLabel)
        t.refreshLabels(halvePoisonedAttack);
}

// Appends formatted text; false when it does not fit.
bool appendText(char* out, int capacity, int& len, const char* text) {
    const int n = static_cast<int>(std::strlen(text));
    if (len + n + 1 > capacity)
        return false;
    std::memcpy(out + len, text, static_cast<size_t>(n) + 1);
    len += n;
    return true;
}

} // namespace

// The fixed seed, fixed frame time and stream seed 1 are set before start so that the start itself
// plays out the same on every run.
Headless::Headless() : shell_(std::make_unique<Shell>(kHeadlessWidth, kHeadlessHeight)), game_(&shell_->game()) {
    game_->fixedSeed = true;
    shell_->useFixedFrameTime = true;
    RandomStreams::seedWith(1);
    shell_->start();
    // The portrait layout without the info panel: board coordinates are the press coordinates scaled.
    shell_->setPanelLayout(PanelNone);
    // Cleared right after the layout is set, so the layout chosen here is not left marked as
    // changed.
    shell_->settings.panelLayoutChanged = false;
}

Headless::~Headless() = default;

namespace {

// The options settings.ini keeps between runs, as App would read them into a fresh game.
void copyStoredSettings(const SettingValues& from, SettingValues& to) {
    // Only these fields carry over; every other setting keeps the fresh shell's value.
    to.soundOn = from.soundOn;
    to.volume = from.volume;
    to.debugMode = from.debugMode;
    to.altSelect = from.altSelect;
    to.grind = from.grind;
    to.fullscreen = from.fullscreen;
    to.difficulty = from.difficulty;
    to.mode = from.mode;
    to.scorePage = from.scorePage;
    // The whole name array is copied byte for byte, terminator and any bytes after it included.
    std::memcpy(to.playerName, from.playerName, sizeof to.playerName);
    to.clockOn = from.clockOn;
    to.dimming = from.dimming;
    to.currentClass = from.currentClass;
    to.trophyCountdown = from.trophyCountdown;
}

// A file's bytes as App reads them at start-up.
void copyFileBytes(const ByteBuffer& from, ByteBuffer& to) {
    // After the copy the buffer is rewound so reading starts at its first byte, and marked as not
    // written.
    to.reset();
    to.pushBytes(from.data(), from.length());
    to.rewind();
    to.written = false;
}

} // namespace

// Builds a new shell from the old one's stored settings and file bytes, starts it, and swaps it
// in. It returns whether a saved game survived the reader's check, and it does not reseed the
// shared random streams.
bool Headless::restartFrom(const Shell& from) {
    auto fresh = std::make_unique<Shell>(kHeadlessWidth, kHeadlessHeight);
    fresh->game().fixedSeed = true;
    fresh->useFixedFrameTime = true;
    copyStoredSettings(from.settings, fresh->settings);
    copyFileBytes(from.saveBuffer, fresh->saveBuffer);
    copyFileBytes(from.classBuffer, fresh->classBuffer);
    // As App: a saved game its reader rejects is not handed to the game.
    static SavedGameRecord check;
    if (!fresh->saveBuffer.empty() && !readSavedGame(fresh->saveBuffer, check))
        fresh->saveBuffer.reset();
    // Rewound after the check's read so that the start reads the save from its beginning.
    fresh->saveBuffer.rewind();
    const bool hadSave = !fresh->saveBuffer.empty();
    fresh->start();
    fresh->setPanelLayout(PanelNone);
    fresh->settings.panelLayoutChanged = false;
    fresh->game().turnState.touchPhase = TouchPhase::None;
    // What the start itself queued is not heard: a real restart seeds the cosmetic stream anew, and
    // a copy that carries the stream on must not draw it for the start's sounds.
    fresh->sounds.clear();
    // The old shell is destroyed here, so game_ must be repointed at the new game straight after.
    shell_ = std::move(fresh);
    game_ = &shell_->game();
    // The token flags describe the old game's records and would mislabel the new game's tokens as
    // already active.
    for (bool& b : tokenWasActive_)
        b = false;
    return hadSave;
}

// A negative specialMode means no special mode (the mode setting falls back to ModeRudazadIreroz),
// and difficulty is clamped to 0..3, so 5 gives 3 and -2 gives 0. The streams are seeded before
// the game is built so its draws all come from seed.
void Headless::newGame(uint32_t seed, int specialMode, int difficulty) {
    Game& g = *game_;
    g.fixedSeed = true;
    shell_->useFixedFrameTime = true;
    g.modeActive = specialMode >= 0;
    g.settings.mode = specialMode >= 0 ? specialMode : ModeRudazadIreroz;
    g.settings.difficulty = difficulty < 0 ? 0 : (difficulty > 3 ? 3 : difficulty);
    RandomStreams::seedWith(seed);
    shell_->dropPlayScreens();
    g.newGame();
    g.turnState.touchPhase = TouchPhase::None;
    // Clamped to the held slots; with no start skills the skill count that newGame left is kept.
    const int n =
        startSkillCount < 0 ? 0 : (startSkillCount > kHeldSkillSlots ? kHeldSkillSlots : startSkillCount);
    for (int i = 0; i < n; ++i)
        setUpSkillOffer(g.player.skills[i], startSkills[i], nullptr, g.setup().sprintMode());
    if (n > 0)
        g.player.skillCount = n;
}

// Every one of the 36 words is parsed before any tile is touched, so a bad picture leaves the
// board unchanged and returns false.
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
    if (*p)
        return false; // more than 36 cells
    // Words are read row by row: word i goes to column i % kBoardSize and row i / kBoardSize.
    for (int i = 0; i < Game::kCells; ++i)
        applyCell(game_->board.tileAt(i % Game::kBoardSize, i / Game::kBoardSize), cells[i],
                  game_->setup().halvesPoisonedAttack());
    return true;
}

// Writes the board in the form setBoard reads, one line per row with words separated by a space; a
// skull always gets its three numbers, so a lone "K" comes back as "K1a1d0". False when it does
// not fit, and out then holds the text up to the cell that did not fit.
bool Headless::boardPicture(char* out, int capacity) const {
    if (!out || capacity < 1)
        return false;
    int len = 0;
    out[0] = '\0';
    for (int r = 0; r < Game::kBoardSize; ++r) {
        for (int c = 0; c < Game::kBoardSize; ++c) {
            const Tile& t = game_->board.tileAt(c, r);
            char cell[64];
            int n = 0;
            // A kind outside the known ones prints '?', which setBoard rejects.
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
                // Any special tile that is not a trophy prints as a chain.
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
            // Marks are written in the fixed order m x e r g f b n, each only while there is room
            // for it and the terminator.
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

// Touch y is board y divided by 1.5, so a cell at board y 600 is pressed at y 400; x passes
// through unchanged.
void Headless::cellToTouch(int column, int row, float* x, float* y) const {
    *x = game_->board.cellX(column);
    *y = game_->board.cellY(row) / kPortraitYScale;
}

void Headless::frame(float dt) {
    Game& g = *game_;
    // Active flags are recorded before the update so that tokens which become active during this
    // frame can be told apart.
    const int tokensBefore = g.effects.tokens.count;
    for (int i = 0; i < tokensBefore; ++i)
        tokenWasActive_[i] = g.effects.tokens[i].active;
    shell_->fixedFrameTime = dt;
    shell_->update();
    if (drawing)
        shell_->draw();
    // The achievement events reach the achievements at the frame's end, as App hands them on.
    g.achievementQueue.takePlayerEvents(g.player);
    // Counts each achievement event id by its raised amount, after the player's events have been
    // taken into the queue.
    for (int i = 0; i < g.achievementQueue.count; ++i)
        counters.achievementEvents[static_cast<int>(g.achievementQueue.events[i].id)] +=
            g.achievementQueue.events[i].raised;
    shell_->applyAchievementEvents(kAchievementClock);
    // The frame's sounds are played as App plays them: each draws its variant from the cosmetic
    // stream, which the trophy countdown shares.
    shell_->playSounds([this](int id, int) { soundsPlayed.push(id); });
    ++counters.frames;
    // The game's per-turn counts only grow until the end of the turn clears them; keep the highest.
    for (int k = 0; k < kOrdinaryKinds; ++k)
        if (g.turnState.collectedThisTurn[k] > turnCollected_[k])
            turnCollected_[k] = g.turnState.collectedThisTurn[k];
    if (g.turnState.tilesSpawnedThisTurn > turnSpawned_)
        turnSpawned_ = g.turnState.tilesSpawnedThisTurn;
    // A record that turned active during the frame is a newly launched reward unit.
    bool flying = false;
    // A record at an index past the earlier count counts as not active before, so a newly added
    // active token is counted as a launch; unit kinds outside 0..3 are not counted.
    for (int i = 0; i < g.effects.tokens.count; ++i) {
        const Token& t = g.effects.tokens[i];
        flying |= t.active;
        const bool wasActive = i < tokensBefore && tokenWasActive_[i];
        if (t.active && !wasActive && t.unitKind >= 0 && t.unitKind < 4)
            ++counters.unitsLaunched[t.unitKind];
    }
    // Each boolean adds 0 or 1, so these counters are frame counts.
    counters.framesTracing += g.turnState.touchPhase == TouchPhase::Held && g.trace.path.count > 0;
    counters.framesFlying += flying;
    counters.framesFalling += g.board.anythingFalling();
    counters.framesEnemyAttack += enemyAttackRunning(g.turnState.enemyPhase);
}

// True only when the board is idle, no enemy phase runs, no touch is in progress, nothing falls,
// and no token or spark is active.
bool boardWaitsForPath(const Game& g) {
    if (!g.turnState.boardIdle || g.turnState.enemyPhase != EnemyPhase::Idle ||
        g.turnState.touchPhase != TouchPhase::None || g.board.anythingFalling())
        return false;
    for (const Token& t : g.effects.tokens)
        if (t.active)
            return false;
    for (const Spark& s : g.effects.sparks)
        if (s.active)
            return false;
    return true;
}

// Returns how many frames it played before the board went idle, which is 0 when already idle. It
// also stops early without being idle when a screen is on the stack, health is 0 or below, or the
// game is over; -1 means maxFrames ran out short of idle.
int Headless::advanceUntilIdle(float dt, int maxFrames) {
    for (int n = 0; n < maxFrames; ++n) {
        if (idle() || !shell_->stack().empty() || game_->player.health <= 0 || game_->gameOver)
            return n;
        frame(dt);
    }
    return idle() ? maxFrames : -1;
}

// Plays frames while health is 0 or below and the game is not over; true once the game is over or
// health is back above 0, false when a screen appears or the frames run out first.
bool Headless::advanceToDeathCheck(float dt, int maxFrames) {
    Game& g = *game_;
    for (int n = 0; n < maxFrames; ++n) {
        if (g.gameOver || g.player.health > 0)
            return true;
        if (!shell_->stack().empty())
            return false;
        frame(dt);
    }
    return g.gameOver || g.player.health > 0;
}

// Presses the first cell and moves through the rest, one frame after each step, and leaves the
// touch held: the caller must end or cancel it. Invalid input sends no touch at all.
bool Headless::pressPath(const int (*cells)[2], int count, float dt) {
    if (!cells || count < 1 || count > Game::kCells || !idle())
        return false;
    for (int i = 0; i < count; ++i)
        if (cells[i][0] < 0 || cells[i][0] >= Game::kBoardSize || cells[i][1] < 0 ||
            cells[i][1] >= Game::kBoardSize)
            return false;
    float x, y;
    cellToTouch(cells[0][0], cells[0][1], &x, &y);
    shell_->touchBegan(x, y, true);
    frame(dt);
    for (int i = 1; i < count; ++i) {
        cellToTouch(cells[i][0], cells[i][1], &x, &y);
        shell_->touchMoved(x, y);
        frame(dt);
    }
    // The path the game holds must be exactly the cells asked for.
    bool same = game_->trace.path.count == count;
    for (int i = 0; same && i < count; ++i) {
        const Tile* t = game_->trace.path[i];
        same = t->column == cells[i][0] && t->row == cells[i][1];
    }
    return same;
}

// The release is sent even when the path differs from the request; the result reports only whether
// the path matched, not what the turn did.
bool Headless::trace(const int (*cells)[2], int count, float dt) {
    if (!idle())
        return false;
    const bool same = pressPath(cells, count, dt);
    shell_->touchEnded(); // the release, as App hands it on
    frame(dt);
    advanceUntilIdle(dt);
    return same;
}

bool Headless::traceAndCancel(const int (*cells)[2], int count, float dt) {
    if (!idle())
        return false;
    // After the cancel only one frame is played, so the board may not be idle yet on return.
    const bool same = pressPath(cells, count, dt);
    shell_->touchCancelled();
    frame(dt);
    return same;
}

uint64_t Headless::stateHash() const {
    return rulesStateHash(*game_);
}

// Stops at the first broken rule and formats it into why when a buffer is given; the checks cover
// every tile, then health and armour, the three bars in 0..99, NaN player values and the three
// fractions.
bool Headless::checkInvariants(char* why, int capacity) const {
    auto fail = [why, capacity](const char* fmt, int a, int b) {
        if (why && capacity > 0)
            std::snprintf(why, static_cast<size_t>(capacity), fmt, a, b);
        return false;
    };
    const Game& g = *game_;
    for (int r = 0; r < Game::kBoardSize; ++r) {
        for (int c = 0; c < Game::kBoardSize; ++c) {
            const Tile& t = g.board.tileAt(c, r);
            const bool ordinary = t.kind >= 0 && t.kind < kOrdinaryKinds;
            const bool special =
                t.kind == SpecialTile && (t.specialTileType == Chain || t.specialTileType == Trophy);
            if (!ordinary && !special)
                return fail("tile (%d, %d) has no valid kind", c, r);
            // A game that ended in its end of turn stopped before that turn's refill: the cells
            // its specials emptied (a Thief's stolen coin) stay empty.
            if (t.collected && !g.gameOver)
                return fail("tile (%d, %d) is still collected after the refill", c, r);
            if (t.column != c || t.row != r)
                return fail("tile (%d, %d) believes it is elsewhere", c, r);
            if (std::isnan(t.position.x) || std::isnan(t.position.y) || std::isnan(t.scale.x) ||
                std::isnan(t.scale.y))
                return fail("tile (%d, %d) has a NaN position or scale", c, r);
            // Phylactery skulls are exempt from the rule that a living skull needs health above 0.
            if (t.kind == Skull && !t.collected && !t.isPhylactery() && t.health <= 0)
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
    // Reached only for a value outside the named cases.
    return "?";
}

// Starts a fresh game and plays bot turns until maxTurns or an end. Each pass first plays an
// ending out to its death check, then checks survival before death, then an offer screen.
BotEnd Headless::playBotGame(uint32_t seed, int specialMode, int difficulty, int maxTurns, BotTurnHook* hook,
                             char* why, int whyCapacity) {
    Game& g = *game_;
    newGame(seed, specialMode, difficulty);
    if (!checkInvariants(why, whyCapacity))
        return BotEnd::Invariant;
    // Invariants are checked once on the new game and again after every played turn, before the
    // hook sees the turn and its hash.
    while (g.turn < maxTurns) {
        if (g.player.health <= 0)
            advanceToDeathCheck();
        if (g.sprintSurvived)
            return BotEnd::Survived;
        if (g.player.health <= 0 || g.gameOver)
            return BotEnd::Died;
        if (isOfferScreen(shell_->stack().top()))
            return BotEnd::OfferScreen;
        // A turn the bot could not play is a death when health is 0 or the game is over, and a
        // no-move end otherwise.
        if (!playBotTurn()) {
            if (g.player.health <= 0)
                advanceToDeathCheck();
            return g.player.health <= 0 || g.gameOver ? BotEnd::Died : BotEnd::NoMove;
        }
        // Checked on the last turn too: a death leaves health at 0, never below, and the board refilled.
        if (!checkInvariants(why, whyCapacity))
            return BotEnd::Invariant;
        if (hook)
            hook->turnPlayed(g.turn, stateHash());
    }
    if (g.player.health <= 0)
        advanceToDeathCheck();
    if (g.sprintSurvived)
        return BotEnd::Survived;
    // MaxTurns is reported only when the player is still alive after the last turn.
    return g.player.health <= 0 || g.gameOver ? BotEnd::Died : BotEnd::MaxTurns;
}

void Headless::tap(Vec2 logical, float dt) {
    // The y is scaled as in cellToTouch, and the press and the release each get a frame.
    shell_->touchBegan(logical.x, logical.y / kPortraitYScale, true);
    frame(dt);
    shell_->touchEnded();
    frame(dt);
}

// Plays the offer screen on top, when there is one, and returns true only when the screen's
// confirm count has grown within the frame limits.
bool Headless::playOfferScreen(float dt) {
    Game& g = *game_;
    if (!isOfferScreen(shell_->stack().top()))
        return false;
    const MenuRequest kind = g.offers().kind;
    if (kind == kMenuNone)
        return false;
    const long long confirmedBefore = g.screens.confirmed[kind];
    FoldoutMenu& menu = g.screens.foldout;
    constexpr int kMaxFrames = 600;
    for (int n = 0; n < kMaxFrames && !menu.atRest(); ++n)
        frame(dt);
    if (!menu.atRest())
        return false;
    // The bot taps the rows of the simulator's preference (preferredOffer): two on a level-up, the
    // second chosen as if the first were taken, one otherwise. The screen applies them on confirm.
    OfferSet& pick = pickScratch_;
    // A scratch copy is marked as taken, so the second choice sees the first as taken while the
    // game's own offer set stays untouched.
    pick = g.offers();
    const int first = preferredOffer(pick, g.player);
    if (first < 0)
        return false;
    tap(menu.offerTapPoint(first), dt);
    if (kind == kMenuLevelUp) {
        pick.taken[first] = true;
        ++pick.takenCount;
        const int second = preferredOffer(pick, g.player);
        if (second >= 0)
            tap(menu.offerTapPoint(second), dt);
    }
    tap(menu.confirmTapPoint(), dt);
    for (int n = 0; n < kMaxFrames && g.screens.confirmed[kind] == confirmedBefore; ++n)
        frame(dt);
    return g.screens.confirmed[kind] > confirmedBefore;
}

void Headless::settle(float dt) {
    // At most 16 rounds, each advancing to idle and then playing an offer screen; it returns as
    // soon as there is no offer screen or one cannot be played.
    for (int guard = 0; guard < 16; ++guard) {
        advanceUntilIdle(dt);
        if (!isOfferScreen(shell_->stack().top()) || !playOfferScreen(dt))
            return;
    }
}
