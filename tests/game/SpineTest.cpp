// The per-frame driver: presses ignored while the turn's animations run, the
// turn phases after a resolved path, the preview numbers' flight, the game
// menu toggle and the idle animation.
#include <gtest/gtest.h>

#include <memory>

#include "game/Game.h"
#include "game/RandomStreams.h"
#include "gfx/GlShim.h"

namespace {

// Drives a seeded Game frame by frame with a fixed 1/60 s step, kDt. Each test sets turnState,
// effects, queues or board tiles directly, runs updateWith or a single entry point, and checks the
// resulting phase, turn counter, queues and touch state. Most tests loop over a case table and
// call newGame at the top of each case so cases do not leak into one another. The last test swaps
// a counting GlShim backend in for drawing and detaches it before returning.
constexpr float kDt = 1.0f / 60.0f;

class Spine : public ::testing::Test {
  protected:
    // The fixed-seed and fixed-frame-time flags and the layout are set before start, and
    // RandomStreams is seeded just before it, so each test begins from the same board; clearing
    // soundQueue afterwards drops anything start may have queued.
    void SetUp() override {
        game = std::make_unique<Game>(900, 1600);
        game->fixedSeed = true;
        game->useFixedFrameTime = true;
        game->fixedFrameTime = kDt;
        game->setPanelLayout(PanelNone);
        RandomStreams::seedWith(31337);
        game->start(true);
        game->soundQueue.clear();
    }

    // Presses the centre of a cell (App's units in the portrait layout).
    void pressCell(int column, int row) {
        // Only y is scaled; x comes from cellX unchanged, so this mapping holds for the portrait
        // layout the fixture sets.
        game->touchBegan(game->board.cellX(column), game->board.cellY(row) / 1.5f, true);
    }

    // setKind runs first, so the attack and isNew written after it override whatever setKind gave
    // the tile.
    void makeSkull(int column, int row, int attack, bool isNew) {
        Tile& t = game->board.tileAt(column, row);
        t.setKind(Skull, 0, DifficultyNormal);
        t.attack = attack;
        t.isNew = isNew;
    }

    // Turning every skull into a coin lets a test place one skull with makeSkull and know it is
    // the only skull on the board.
    void clearSkulls() {
        for (int r = 0; r < Game::kBoardSize; ++r)
            for (int c = 0; c < Game::kBoardSize; ++c)
                if (game->board.tileAt(c, r).kind == Skull)
                    game->board.tileAt(c, r).setKind(Coin, 0, DifficultyNormal);
    }

    std::unique_ptr<Game> game;
};

// Each case creates exactly one source of activity, then presses and releases; the press must stay
// Held yet start no path, and the release must clear the touch phase without advancing the turn.
TEST_F(Spine, PressesAreIgnoredWhileTilesFallOrTokensFlyOrSparksLive) {
    enum Busy { Falling, TokenFlying, SparkLive };
    for (Busy busy : {Falling, TokenFlying, SparkLive}) {
        SCOPED_TRACE(static_cast<int>(busy));
        game->newGame();
        game->effects.tokens.clear();
        game->effects.sparks.clear();
        if (busy == Falling) {
            // A collected tile leaves a gap that refill fills with falling tiles; the ASSERT
            // guards the premise of the case.
            game->board.tileAt(0, 0).collected = true;
            game->refill();
            ASSERT_TRUE(game->board.anythingFalling());
        } else if (busy == TokenFlying) {
            // The pushed slot is reset to a default Token before activation, so only the active
            // flag comes from this case.
            Token* t = game->effects.tokens.push();
            *t = Token();
            t->active = true;
        } else {
            Spark* s = game->effects.sparks.push();
            *s = Spark();
            s->active = true;
            s->duration = 0.0f; // lives until the test retires it
        }
        pressCell(2, 2);
        game->updateWith(kDt);
        EXPECT_TRUE(game->trace.path.empty()) << "no path may start while the turn's animations run";
        EXPECT_EQ(game->turnState.touchPhase, TouchPhase::Held);
        // A release while busy is dropped at the end of the frame.
        game->touchEnded();
        game->updateWith(kDt);
        EXPECT_EQ(game->turnState.touchPhase, TouchPhase::None);
        EXPECT_EQ(game->turn, 0);
        // The spark has no duration, so it is cleared here rather than left to the next case.
        game->effects.tokens.clear();
        game->effects.sparks.clear();
    }
}

// Each case leaves one skull at (3,3), marks the board not idle with the enemy phase Idle, and
// runs one frame. Darken means the enemy phase began and the turn is unchanged; Idle means the end
// of turn ran, so the turn rose by one and boardIdle is true. Example: with the perk at turn 4 the
// result is Idle and turn 5, but at turn 5 it is Darken and turn stays 5.
TEST_F(Spine, AfterAResolvedPathTheEnemyPhaseOrTheEndOfTurnFollows) {
    struct Case {
        const char* name;
        bool perk;
        int turn;
        int attack;
        bool skullNew;
        EnemyPhase phase; // after one frame; Idle means the end of turn already ran
    } cases[] = {
        {"an attacker", false, 0, 3, false, EnemyPhase::Darken},
        {"perk 0 at turn 4", true, 4, 3, false, EnemyPhase::Idle},
        {"perk 0 from turn 5 on", true, 5, 3, false, EnemyPhase::Darken},
        {"only a new skull", false, 0, 3, true, EnemyPhase::Idle},
        {"only attack 0", false, 0, 0, false, EnemyPhase::Idle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->newGame();
        // Sets the first class's first perk slot either to kPerkUnexpected or to empty.
        game->classes[0].perks[0] = c.perk ? kPerkUnexpected : kEmptySlot;
        clearSkulls();
        makeSkull(3, 3, c.attack, c.skullNew);
        game->turn = c.turn;
        // boardIdle false with enemyPhase Idle is the state the next frame treats as a freshly
        // resolved path.
        game->turnState.boardIdle = false;
        game->turnState.enemyPhase = EnemyPhase::Idle;
        game->updateWith(kDt);
        EXPECT_EQ(game->turnState.enemyPhase, c.phase);
        EXPECT_EQ(game->turn, c.phase == EnemyPhase::Idle ? c.turn + 1 : c.turn);
        EXPECT_EQ(game->turnState.boardIdle, c.phase == EnemyPhase::Idle);
    }
}

// Example from the table: 10 below the cap plus a leech of 5 ends 5 below; 2 below ends at the
// cap, not above it; 3 above the cap stays 3 above, so the heal never lowers health.
TEST_F(Spine, LeechPreviewFliesToHealthAndHealsUpToTheMaximum) {
    // Health before and after, relative to the maximum health plus its bonus.
    struct Case {
        int before, leech, after;
    } cases[] = {{-10, 5, -5}, {-2, 5, 0}, {0, 5, 0}, {3, 5, 3}};
    for (const Case& c : cases) {
        game->newGame();
        const int cap = game->player.effectiveMaxHealth();
        game->player.health = cap + c.before;
        game->touchX = 0.5f;
        game->touchY = 0.8f;
        game->effects.launchPreviewFlight(kPreviewLeech, c.leech, game->previewPosition(kPreviewLeech), true);
        ASSERT_TRUE(game->effects.previews[kPreviewLeech].flying);
        EXPECT_EQ(game->effects.previews[kPreviewLeech].value, c.leech);
        int frames = 0;
        // The 600-frame cap ends the loop if the flight never stops; a leech must never report
        // game over, and progress must rise on each frame the flight goes on.
        while (game->effects.previews[kPreviewLeech].flying && frames < 600) {
            const float before = game->effects.previews[kPreviewLeech].progress;
            ASSERT_FALSE(game->advancePreviews(kDt));
            if (game->effects.previews[kPreviewLeech].flying) {
                EXPECT_GT(game->effects.previews[kPreviewLeech].progress, before);
            }
            ++frames;
        }
        EXPECT_LT(frames, 60) << "the flight accelerates and ends within a second";
        EXPECT_EQ(game->player.health, cap + c.after) << "before " << c.before;
    }
}

// Worked cases: spiky 25 against health 10 clamps to 0 and raises Impaled; burn 25 against 25 ends
// the game with no event; burn 10 against 30 leaves 20.
TEST_F(Spine, BurnAndSpikyPreviewsHurtAndCanEndTheGame) {
    // Only damage that would take health below 0 raises the death event of its kind; an exact
    // kill ends the game without one.
    struct Case {
        int slot, health, damage, expected;
        AchievementId event; // the death event raised, None for neither
        bool ends;
    } cases[] = {
        {kPreviewBurn, 30, 10, 20, AchievementId::None, false},
        {kPreviewSpiky, 30, 30, 0, AchievementId::None, true},
        {kPreviewBurn, 25, 25, 0, AchievementId::None, true},
        {kPreviewSpiky, 10, 25, 0, AchievementId::Impaled, true},
        {kPreviewBurn, 10, 25, 0, AchievementId::Toasted, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.slot == kPreviewBurn ? "burn " : "spiky ") << c.damage << " against " << c.health);
        game->newGame();
        // Zeroing the count means only events raised by this case are seen below.
        game->achievementQueue.count = 0;
        game->player.health = c.health;
        // The trace preview matching the launched slot carries the damage and the other is zeroed,
        // so only one kind can hurt.
        game->trace.burnPreview = c.slot == kPreviewBurn ? c.damage : 0;
        game->trace.spikyPreview = c.slot == kPreviewSpiky ? c.damage : 0;
        game->effects.launchPreviewFlight(c.slot, c.damage, game->previewPosition(c.slot));
        bool ended = false;
        // Stops at the first frame advancePreviews reports the game ended, within 120 frames (two
        // seconds at kDt).
        for (int i = 0; i < 120 && !ended; ++i)
            ended = game->advancePreviews(kDt);
        EXPECT_EQ(ended, c.ends);
        EXPECT_EQ(game->player.health, c.expected);
        EXPECT_EQ(game->gameOver, c.ends);
        // Both death kinds are checked in every case, so raising the wrong one also fails.
        for (AchievementId death : {AchievementId::Impaled, AchievementId::Toasted}) {
            bool raised = false;
            for (int i = 0; i < game->achievementQueue.count; ++i)
                raised |= game->achievementQueue.events[i].id == death;
            EXPECT_EQ(raised, c.event == death) << "event " << static_cast<int>(death);
        }
    }
}

// Events sit in the order they were raised: the coins bubble from collectTile first, the shop
// offer second.
TEST_F(Spine, RulesQueueTheirEventsForTheScreensUntilTheFrameEnds) {
    // A collected coin asks for the coins bubble at its cell; a full bar asks for its offer.
    Tile& coin = game->board.tileAt(4, 2);
    coin.setKind(Coin, 0, DifficultyNormal);
    game->collectTile(coin, kUnitGold);
    game->raiseOffer(kMenuShop);
    ASSERT_EQ(game->ruleEvents.count, 2);
    const RuleEvent& bubble = game->ruleEvents[0];
    EXPECT_EQ(bubble.kind, RuleEventKind::TutorialSituation);
    EXPECT_EQ(bubble.bubble, TutorialBubble::Coins);
    EXPECT_FLOAT_EQ(bubble.target.x, game->board.cellX(4));
    EXPECT_FLOAT_EQ(bubble.target.y, game->board.cellY(2));
    EXPECT_EQ(game->ruleEvents[1].kind, RuleEventKind::OfferReady);
    EXPECT_EQ(game->ruleEvents[1].offer, kMenuShop);
    EXPECT_EQ(game->modal, ModalScreen::None) << "an event alone puts no screen on top";

    game->updateWith(kDt);
    EXPECT_TRUE(game->ruleEvents.empty()) << "the frame hands its events on and starts the next one empty";
}

// The first toggle is refused while a press is Held; after opening, the last queued sound must be
// id 0.
TEST_F(Spine, GameMenuOpensOnlyOnAnIdleBoardAndStopsTheBoard) {
    game->turnState.touchPhase = TouchPhase::Held;
    game->toggleGameMenu();
    EXPECT_FALSE(game->inGameMenuOpen()) << "not while a press is active";
    game->turnState.touchPhase = TouchPhase::None;
    game->toggleGameMenu();
    ASSERT_TRUE(game->inGameMenuOpen());
    EXPECT_EQ(game->soundQueue.ids[game->soundQueue.count - 1], 0);

    pressCell(1, 1);
    game->updateWith(kDt);
    EXPECT_TRUE(game->trace.path.empty()) << "the board step does not run under a menu";
    // The earlier press left a touch phase behind, and the first check shows a toggle is refused
    // while a press is active, so it is cleared before closing.
    game->turnState.touchPhase = TouchPhase::None;
    game->toggleGameMenu();
    EXPECT_TRUE(game->inGameMenuOpen()) << "the menu fades out first";
    // Twenty frames, a third of a second, give the fade-out time to finish.
    for (int i = 0; i < 20; ++i)
        game->updateWith(kDt);
    EXPECT_FALSE(game->inGameMenuOpen());
}

// In 0.1 s steps the effect must begin between frames 80 and 82, that is after 8.0 to 8.2 seconds
// of waiting.
TEST_F(Spine, IdleBoardStartsAnEffectAfterEightSecondsAndATouchStopsIt) {
    int frames = 0;
    while (game->idle.effect == IdleEffect::None && frames < 1000) {
        game->updateWith(0.1f);
        ++frames;
    }
    EXPECT_GE(frames, 80);
    EXPECT_LE(frames, 82);
    ASSERT_NE(game->idle.effect, IdleEffect::None);
    // A short frame lets the running effect act before the touch.
    game->updateWith(0.02f);
    // touchMoved alone, with no frame after it, must stop the effect, zero the timer and reset
    // every tile's idle offsets.
    game->touchMoved(0.5f, 0.5f);
    EXPECT_EQ(game->idle.effect, IdleEffect::None);
    EXPECT_EQ(game->idle.timer, 0.0f);
    for (int r = 0; r < Game::kBoardSize; ++r)
        for (int c = 0; c < Game::kBoardSize; ++c) {
            EXPECT_EQ(game->board.tileAt(c, r).idleOffsetX, 0.0f);
            EXPECT_EQ(game->board.tileAt(c, r).idleOffsetY, 0.0f);
        }
}

// Each case starts one thing moving after newGame; one 0.1 s frame must then leave the idle timer
// at zero, so no waiting accumulates. The lambdas capture nothing, so they convert to the plain
// function pointers in Case.
TEST_F(Spine, NothingIdlesWhileSomethingMoves) {
    struct Case {
        const char* what;
        void (*setUp)(Game&);
    } cases[] = {
        {"a preview number flies",
         [](Game& g) { g.effects.launchPreviewFlight(kPreviewBurn, 1, g.previewPosition(kPreviewBurn)); }},
        {"a spark lives",
         [](Game& g) {
             g.effects.addSpark({0.5f, 0.5f}, 0xffffffffu);
         }},
        {"a press is held", [](Game& g) { g.turnState.touchPhase = TouchPhase::Held; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game->newGame();
        c.setUp(*game);
        game->updateWith(0.1f);
        EXPECT_EQ(game->idle.timer, 0.0f);
    }
}

// One frame on a skull-free board runs the whole end of turn: the turn advances, specialCountdown
// drops from 10 to 9, the per-turn flags are cleared, and BoostGold moves from next to active.
TEST_F(Spine, ABoardWithNoSkullsCyclesThroughTheEndOfTurn) {
    clearSkulls();
    game->turnState.boardIdle = false;
    game->specialCountdown = 10;
    game->turnState.newTilesNoSkulls = true;
    game->turnState.moveCommitted = true;
    game->skillFlags.next[SkillFlag::BoostGold] = true;
    game->updateWith(kDt);
    EXPECT_EQ(game->turn, 1);
    EXPECT_TRUE(game->turnState.boardIdle);
    EXPECT_EQ(game->turnState.enemyPhase, EnemyPhase::Idle);
    EXPECT_EQ(game->specialCountdown, 9);
    EXPECT_FALSE(game->turnState.newTilesNoSkulls);
    EXPECT_FALSE(game->turnState.moveCommitted);
    EXPECT_TRUE(game->skillFlags.active[SkillFlag::BoostGold]);
    EXPECT_FALSE(game->skillFlags.next[SkillFlag::BoostGold]);
}

} // namespace

namespace {

// A renderer that only counts what reaches it.
class CountingBackend : public GlShimBackend {
  public:
    // Reports the same 900x1600 size the fixture gives the Game.
    bool outputSize(int& w, int& h) override {
        w = 900;
        h = 1600;
        return true;
    }
    // Keeps only the latest viewport, so after draw it holds the one the frame ended with.
    void setViewport(int x, int y, int w, int h) override {
        viewport[0] = x;
        viewport[1] = y;
        viewport[2] = w;
        viewport[3] = h;
    }
    void setClipRect(int, int, int, int) override {}
    void clearClipRect() override {}
    void clear(float, float, float, float) override { ++clears; }
    // Every created texture is the address of sheet, so drawGeometry counts draws from any texture
    // created through this backend.
    void* createTexture(int, int, const uint8_t*) override { return &sheet; }
    void destroyTexture(void*) override {}
    void drawGeometry(void* texture, const BlendRequest&, const ShimVertex*, int, const int*, int) override {
        if (texture == &sheet)
            ++sheetDraws;
    }
    int sheet = 0;
    int sheetDraws = 0;
    int clears = 0;
    int viewport[4] = {};
};

// A draw shows each uncollected cell's tile once from the sheet, plus the status strip, clears
// once, leaves both matrix stacks at one entry and ends in the layout's viewport.
TEST_F(Spine, DrawingShowsEveryTileOnceAndKeepsTheStacksBalanced) {
    CountingBackend backend;
    glShimAttach(&backend);
    const uint8_t pixel[4] = {255, 255, 255, 255};
    ASSERT_TRUE(glShimUploadTexture(1, 1, 1, pixel));

    struct Case {
        int layout;
        int collected; // cells taken off the board before drawing
    } cases[] = {{PanelNone, 0}, {PanelTop, 0}, {PanelBottom, 1}, {PanelHorizontal, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        game->desktopWindow = true;
        game->setPanelLayout(c.layout);
        game->newGame();
        // Each collected cell in row 2 removes one tile draw; with PanelHorizontal and 3 collected
        // the expectation is kCells minus 3 plus the strip draws.
        for (int i = 0; i < c.collected; ++i)
            game->board.tileAt(i, 2).collected = true;
        // The status strip's own draws from the sheet: drawn once, or in two bands side by side.
        backend.sheetDraws = 0;
        game->drawHud();
        // drawHud alone measures the strip's sheet draws; in the horizontal layout the full frame
        // draws the strip twice.
        const int stripDraws = backend.sheetDraws * (c.layout == PanelHorizontal ? 2 : 1);
        backend.sheetDraws = 0;
        backend.clears = 0;
        game->draw();
        EXPECT_EQ(backend.clears, 1);
        EXPECT_EQ(backend.sheetDraws, Game::kCells - c.collected + stripDraws);
        // One entry left on each stack means every push made during draw was popped.
        EXPECT_EQ(glShim().modelviewStack.size(), 1u);
        EXPECT_EQ(glShim().projectionStack.size(), 1u);
        // The frame ends in the letterboxed viewport (top-left origin).
        EXPECT_EQ(backend.viewport[0], game->layout.viewportX);
        EXPECT_EQ(backend.viewport[1], game->layout.viewportY);
        EXPECT_EQ(backend.viewport[2], game->layout.viewportWidth);
        EXPECT_EQ(backend.viewport[3], game->layout.viewportHeight);
    }
    // backend is local, so the shim must be detached before it goes out of scope.
    glShimDetach();
}

} // namespace
