// Board generation rules, the refill with gravity and falling, and swaps, on
// hand-set boards.
#include <gtest/gtest.h>

#include <memory>

#include "app/Shell.h"
#include "game/Game.h"
#include "game/RandomStreams.h"
#include "game/SpecialRules.h"

namespace {

class Board : public ::testing::Test {
  protected:
    // The order matters: the fixed seed, the fixed frame time and stream seed 2024 are set before
    // start(), so the board start() builds is the same in every test.
    void SetUp() override {
        shell = std::make_unique<Shell>(900, 1600);
        game = &shell->game();
        game->fixedSeed = true;
        shell->useFixedFrameTime = true;
        RandomStreams::seedWith(2024);
        shell->start();
    }

    // Sets a cell's contents directly (a skull gets the turn-0 values).
    void put(int column, int row, int kind) {
        // Writes through the reference tileAt returns, so the board cell itself changes; clearing
        // collected and isNew makes refill and gravity treat it as an ordinary settled tile.
        Tile& t = game->board.tileAt(column, row);
        t.setKind(kind, 0, DifficultyNormal);
        t.collected = false;
        t.isNew = false;
    }

    // Steps the falling at 60 frames a second for at most 2000 frames (about 33 seconds of game
    // time), so a tile that never lands ends in a failed assertion instead of an endless loop.
    void settle() {
        for (int i = 0; i < 2000 && game->board.anythingFalling(); ++i)
            game->board.advanceFalling(1.0f / 60.0f);
        ASSERT_FALSE(game->board.anythingFalling());
    }

    // Owns the whole program under test; game points into it and is valid only while shell lives.
    std::unique_ptr<Shell> shell;
    Game* game = nullptr; // shell's game
};

// Sixty seeds, each giving a fresh newGame, so one lucky seed cannot hide a skull on a first
// board.
TEST_F(Board, FirstBoardHasNoSkullsAndEveryTileSitsInItsCell) {
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        RandomStreams::seedWith(seed);
        game->newGame();
        for (int r = 0; r < Game::kBoardSize; ++r)
            for (int c = 0; c < Game::kBoardSize; ++c) {
                const Tile& t = game->board.tileAt(c, r);
                ASSERT_NE(t.kind, Skull) << "seed " << seed;
                // Together with the check above, every kind must lie from Potion to Sword and
                // still never be Skull.
                ASSERT_GE(t.kind, Potion);
                ASSERT_LE(t.kind, Sword);
                EXPECT_FALSE(t.collected);
                // Each tile rests on its cell centre rather than starting above the board and
                // falling in.
                EXPECT_FLOAT_EQ(t.position.x, game->board.cellCentre[r][c].x);
                EXPECT_FLOAT_EQ(t.position.y, game->board.cellCentre[r][c].y);
            }
        // Once the first board is made the no-skulls restriction is off again, the board is idle
        // and no turn has passed.
        EXPECT_FALSE(game->turnState.newTilesNoSkulls);
        EXPECT_TRUE(game->turnState.boardIdle);
        EXPECT_EQ(game->turn, 0);
    }
}

// Classic starts the countdown at 50, or 49 with the Zealous flaw in class 0's first flaw slot;
// the sprint mode starts at 200 with or without the flaw.
TEST_F(Board, SpecialScheduleStartsByModeAndFlaw) {
    struct Case {
        bool sprint, flaw;
        int countdown;
    } cases[] = {{false, false, 50}, {false, true, 49}, {true, false, 200}, {true, true, 200}};
    for (const Case& c : cases) {
        game->classes[0].flaws[0] = c.flaw ? kFlawZealous : kEmptySlot;
        game->modeActive = c.sprint;
        game->settings.mode = ModeRudazadIreroz;
        // The same game is reused for every case, so each field newGame reads is written before
        // the call.
        game->newGame();
        EXPECT_EQ(game->specialCountdown, c.countdown) << "sprint " << c.sprint << " flaw " << c.flaw;
        EXPECT_FLOAT_EQ(game->board.offsetY, c.sprint ? Game::kModeOffsetY : 0.0f);
    }
}

// What each mode changes reaches a new game: the board's offset, the starting health, how much an
// experience unit counts, and the enemy column (Rizered Eded rolls Normal values at any difficulty).
TEST_F(Board, ANewGameTakesItsModesValues) {
    struct Case {
        const char* what;
        bool modeActive;
        int mode;
        float offset;
        int maxHealth, fullHealth;
        int xpPerUnit;
        int enemyDifficulty;
    } cases[] = {
        {"Classic", false, ModeRudazadIreroz, 0.0f, 40, 50, 2, DifficultyHarder},
        {"Rudazad Ireroz", true, ModeRudazadIreroz, Game::kModeOffsetY, 40, 50, 4, DifficultyHarder},
        {"Rizered Eded", true, ModeRizeredEded, Game::kModeOffsetY, 100, 100, 2, DifficultyNormal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game->modeActive = c.modeActive;
        game->settings.mode = c.mode;
        // Every case plays Harder, so the Rizered Eded row can show its enemies rolled from the
        // Normal column anyway.
        game->settings.difficulty = DifficultyHarder;
        game->newGame();
        EXPECT_FLOAT_EQ(game->board.offsetY, c.offset);
        EXPECT_EQ(game->player.maxHealth, c.maxHealth);
        // The health newGame reports can exceed maxHealth: 40 gives 50 in Classic and Rudazad
        // Ireroz, while 100 stays 100 in Rizered Eded.
        EXPECT_EQ(game->player.effectiveMaxHealth(), c.fullHealth);
        // Clearing the bar first makes one creditExperience show the worth of a single unit: 2, or
        // 4 in Rudazad Ireroz.
        game->player.xpBar = 0;
        game->player.creditExperience();
        EXPECT_EQ(game->player.xpBar, c.xpPerUnit);
        EXPECT_EQ(game->tileFacts(game->board.tileAt(0, 0)).difficulty, c.enemyDifficulty);
    }
}

// With only skulls banned, swords must still appear; with both flags set the test expects swords
// banned and skulls back.
TEST_F(Board, RestrictedDrawsNeverGiveTheBannedKind) {
    struct Case {
        bool noSkulls, noSwords;
        int banned, allowed;
    } cases[] = {{true, false, Skull, Sword}, {true, true, Sword, Skull}};
    for (const Case& c : cases) {
        game->turnState.newTilesNoSkulls = c.noSkulls;
        game->turnState.newTilesNoSwords = c.noSwords;
        bool sawAllowed = false;
        Tile& t = game->board.tileAt(3, 3);
        // All 300 draws go into the same cell; sawAllowed makes sure the ban is not kept by
        // dropping the other kind as well.
        for (int i = 0; i < 300; ++i) {
            game->generateTile(t);
            ASSERT_NE(t.kind, c.banned);
            sawAllowed |= t.kind == c.allowed;
        }
        EXPECT_TRUE(sawAllowed);
    }
}

// Treasure Chamber turns every new tile into a Coin without moving stream 1; once skulls are
// banned for the turn, other kinds come back.
TEST_F(Board, TreasureChamberMakesCoinsUnlessSkullsAreBanned) {
    game->skillFlags.active[SkillFlag::TreasureChamber] = true;
    Tile& t = game->board.tileAt(1, 1);
    // Stream 1 is recorded here so the check after the loop can show the 50 coins left its state
    // unchanged.
    const uint32_t before = RandomStreams::getState(1);
    for (int i = 0; i < 50; ++i) {
        game->generateTile(t);
        ASSERT_EQ(t.kind, Coin);
    }
    EXPECT_EQ(RandomStreams::getState(1), before) << "a coin of the treasure chamber takes no draw";

    game->turnState.newTilesNoSkulls = true;
    bool sawOther = false;
    for (int i = 0; i < 50; ++i) {
        game->generateTile(t);
        sawOther |= t.kind != Coin;
    }
    EXPECT_TRUE(sawOther);
}

// Without the flaw, turns 4, 14 and 24 are due and 0, 3 and 13 are not; with Zealous, 3, 12 and 21
// are due and 4 and 22 are not.
TEST_F(Board, SprintTurnsMakeTheFirstTileASpecialSkull) {
    struct Case {
        int turn;
        bool flaw;
        bool due;
    } cases[] = {
        {0, false, false}, {3, false, false}, {4, false, true},  {13, false, false},
        {14, false, true}, {24, false, true}, {3, true, true},   {4, true, false},
        {12, true, true},  {21, true, true},  {22, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "turn " << c.turn << " flaw " << c.flaw);
        game->classes[0].flaws[0] = c.flaw ? kFlawZealous : kEmptySlot;
        game->modeActive = true;
        game->settings.mode = ModeRudazadIreroz;
        game->newGame();
        game->turn = c.turn;
        // Turn 14, for example, sets 185, far from both 0 and 200, so only the sprint rule can
        // make a special and a reset to 200 shows.
        game->specialCountdown = 200 - c.turn - 1; // counted down, never 200 again before the special
        Tile& first = game->board.tileAt(0, 0);
        // Checks the table against specialrules::sprintTurn first, so a wrong row fails here
        // rather than later in the generated tile.
        ASSERT_EQ(specialrules::sprintTurn(c.turn, c.flaw), c.due);
        game->generateTile(first);
        if (c.due) {
            // A Fleeing monster is moved to the bottom row of its column at once.
            const Tile& made = first.kind == Skull ? first : game->board.tileAt(0, Game::kBoardSize - 1);
            EXPECT_EQ(made.kind, Skull);
            EXPECT_NE(made.special, SpecialNone);
            // Only when the skull left cell (0, 0) must its special be Fleeing.
            if (&made != &first) {
                EXPECT_EQ(made.special, SpecialFleeing);
            }
            EXPECT_EQ(game->specialCountdown, 200);
            // The rest of the turn follows the normal draw: no further special.
            for (int i = 0; i < 60; ++i) {
                // i % 5 cycles through columns 1 to 5 of row 1, so none of the 60 draws lands on
                // the first tile.
                Tile& next = game->board.tileAt(1 + i % 5, 1);
                game->generateTile(next);
                ASSERT_EQ(next.special, SpecialNone);
            }
        } else {
            EXPECT_EQ(first.special, SpecialNone);
            // A turn that is not due leaves the countdown alone, for example 186 at turn 13.
            EXPECT_EQ(game->specialCountdown, 200 - c.turn - 1);
        }
    }
}

// Turn 14 is a sprint turn without the flaw, and a countdown of 150 keeps the ordinary schedule
// from being due.
TEST_F(Board, TreasureChamberGivesWayToASprintSkull) {
    game->modeActive = true;
    game->settings.mode = ModeRudazadIreroz;
    game->newGame();
    game->skillFlags.active[SkillFlag::TreasureChamber] = true;
    game->turn = 14;
    game->specialCountdown = 150;
    Tile& t = game->board.tileAt(2, 2);
    game->generateTile(t);
    EXPECT_EQ(t.kind, Skull);
    EXPECT_NE(t.special, SpecialNone);
    // A second draw in the same turn is no longer the first tile, so the chamber's coin comes
    // back.
    game->generateTile(t);
    EXPECT_EQ(t.kind, Coin);
}

// Column 2 holds Skull, Coin, Potion, Shield, Sword and Potion from the top; rows 2 and 4 are
// collected, so four tiles survive and two new ones are needed.
TEST_F(Board, RefillMovesTilesDownKeepingOrderAndLabels) {
    const int kinds[6] = {Skull, Coin, Potion, Shield, Sword, Potion};
    for (int r = 0; r < 6; ++r)
        put(2, r, kinds[r]);
    // The label's address is kept to show the skull's label object moves with it, not only its
    // kind.
    TextLabelBase* skullLabel = game->board.tileAt(2, 0).attackLabel;
    const Vec2 oldTop = game->board.tileAt(2, 0).position;
    game->board.tileAt(2, 2).collected = true;
    game->board.tileAt(2, 4).collected = true;

    game->refill();

    struct Expect {
        int row, kind;
        int fromRow; // where it starts falling; 99 for a new tile
        bool isNew;
    } rows[] = {
        {5, Potion, 5, false}, {4, Shield, 3, false}, {3, Coin, 1, false},
        {2, Skull, 0, false},  {1, -1, -1, true},     {0, -1, -2, true},
    };
    for (const Expect& e : rows) {
        SCOPED_TRACE(testing::Message() << "row " << e.row);
        const Tile& t = game->board.tileAt(2, e.row);
        EXPECT_FALSE(t.collected);
        EXPECT_EQ(t.isNew, e.isNew);
        EXPECT_EQ(t.row, e.row);
        EXPECT_EQ(t.column, 2);
        if (e.kind >= 0) {
            EXPECT_EQ(t.kind, e.kind);
        }
        // The centre is (fromRow + 0.5) tile sizes below the board top; fromRow -1, for example,
        // centres a new tile half a tile above the board.
        const float startY = (static_cast<float>(e.fromRow) + 0.5f) * Game::kTileSize + Game::kBoardTop;
        EXPECT_FLOAT_EQ(t.position.y, startY);
        // Only the Potion in row 5 is already in its cell, so it alone is not falling.
        EXPECT_EQ(t.falling, e.row != 5);
        if (e.row != 5) {
            // A deeper target accelerates harder: row 4 gets 4.0 and row 0 gets 0.8.
            EXPECT_FLOAT_EQ(t.fallAccel, static_cast<float>(e.row + 1) * 0.8f);
            EXPECT_FLOAT_EQ(t.fallTarget.y, game->board.cellCentre[e.row][2].y);
        }
    }
    // Three moved survivors plus two new tiles; the Potion in row 5 does not count.
    EXPECT_EQ(game->board.fallingTiles.count, 5);
    EXPECT_EQ(game->board.tileAt(2, 2).attackLabel, skullLabel) << "the labels travel with the skull";
    EXPECT_FLOAT_EQ(game->board.tileAt(2, 2).position.y, oldTop.y);

    // One frame: the speed grows first, then the position moves by it.
    const float y0 = game->board.tileAt(2, 4).position.y;
    game->board.advanceFalling(0.01f);
    // The Shield starts at speed 1 with acceleration 4.0, so one 0.01 step raises the speed to
    // 1.04 and moves it 1.04 times 0.01, which is 0.0104.
    EXPECT_FLOAT_EQ(game->board.tileAt(2, 4).position.y, y0 + (1.0f + 4.0f * 0.01f) * 0.01f);

    settle();
    for (int r = 0; r < 6; ++r) {
        const Tile& t = game->board.tileAt(2, r);
        EXPECT_FLOAT_EQ(t.position.y, game->board.cellCentre[r][2].y);
        EXPECT_FLOAT_EQ(t.position.x, game->board.cellCentre[r][2].x);
        EXPECT_FALSE(t.falling);
        // Landing resets the speed to 1, ready for the next fall.
        EXPECT_FLOAT_EQ(t.fallSpeed, 1.0f);
    }
}

// All six cells of column 0 are collected, so refill stacks six new tiles above the board, from
// row -1 for row 5 up to row -6 for row 0.
TEST_F(Board, AFullyCollectedColumnGetsSixNewTilesStackedAbove) {
    for (int r = 0; r < 6; ++r)
        game->board.tileAt(0, r).collected = true;
    // Measured as a difference, so tiles made while the game started do not count.
    const int spawnedBefore = game->turnState.tilesSpawnedThisTurn;
    game->refill();
    EXPECT_EQ(game->board.fallingTiles.count, 6);
    EXPECT_EQ(game->turnState.tilesSpawnedThisTurn - spawnedBefore, 6);
    for (int r = 0; r < 6; ++r) {
        const Tile& t = game->board.tileAt(0, r);
        const int startRow = r - 6; // row 5 starts at -1, row 0 at -6
        EXPECT_FLOAT_EQ(t.position.y,
                        (static_cast<float>(startRow) + 0.5f) * Game::kTileSize + Game::kBoardTop)
            << "row " << r;
        EXPECT_TRUE(t.isNew);
        EXPECT_FALSE(t.collected);
    }
    // The other columns did not move.
    for (int c = 1; c < 6; ++c)
        for (int r = 0; r < 6; ++r)
            EXPECT_FALSE(game->board.tileAt(c, r).falling);
    settle();
    for (int r = 0; r < 6; ++r)
        EXPECT_FLOAT_EQ(game->board.tileAt(0, r).position.y, game->board.cellCentre[r][0].y);
}

// The cells (1, 1) and (4, 3) are not neighbours; swapCells exchanges contents but each cell keeps
// its column and row, and each tile then falls from the other's old place to its own centre.
TEST_F(Board, SwapExchangesContentsAndBothFallToTheirNewCells) {
    put(1, 1, Skull);
    put(4, 3, Coin);
    Tile& a = game->board.tileAt(1, 1);
    Tile& b = game->board.tileAt(4, 3);
    const int health = a.health;
    TextLabelBase* label = a.healthLabel;
    const Vec2 posA = a.position, posB = b.position;

    game->board.swapCells(a, b);

    EXPECT_EQ(a.kind, Coin);
    EXPECT_EQ(b.kind, Skull);
    // The skull's health and its label object go with it to the other cell.
    EXPECT_EQ(b.health, health);
    EXPECT_EQ(b.healthLabel, label);
    EXPECT_EQ(a.column, 1);
    EXPECT_EQ(a.row, 1);
    EXPECT_EQ(b.column, 4);
    EXPECT_EQ(b.row, 3);
    EXPECT_FLOAT_EQ(b.position.y, posA.y); // starts where the skull stood
    EXPECT_FLOAT_EQ(a.position.x, posB.x);
    settle();
    EXPECT_FLOAT_EQ(a.position.x, game->board.cellCentre[1][1].x);
    EXPECT_FLOAT_EQ(a.position.y, game->board.cellCentre[1][1].y);
    EXPECT_FLOAT_EQ(b.position.x, game->board.cellCentre[3][4].x);
    EXPECT_FLOAT_EQ(b.position.y, game->board.cellCentre[3][4].y);
}

// Each rule is tried with and without it over 3000 draws; without it the variant never appears,
// with it the count falls strictly between a hundredth and a tenth of that kind, for example
// between 5 and 50 among 500 swords.
TEST_F(Board, GeneratedVariantsFollowPerksAndFlaws) {
    struct Case {
        int perk, flaw;
        int kind;
        // A plain function pointer, so each lambda in the table must capture nothing.
        bool (*has)(const Tile&);
    } cases[] = {
        {kPerkAgile, kEmptySlot, Sword, [](const Tile& t) { return t.arrow; }},
        {kPerkGifted, kEmptySlot, Potion, [](const Tile& t) { return t.manaPotion; }},
        {kEmptySlot, kFlawClumsy, Shield, [](const Tile& t) { return t.broken; }},
    };
    for (const Case& c : cases) {
        for (int withRule = 0; withRule < 2; ++withRule) {
            // Only class 0's first perk and flaw slots are set, and the other of the two is
            // emptied, so one rule acts at a time.
            game->classes[0].perks[0] = withRule ? c.perk : kEmptySlot;
            game->classes[0].flaws[0] = withRule ? c.flaw : kEmptySlot;
            int seen = 0, ofKind = 0;
            Tile& t = game->board.tileAt(5, 5);
            for (int i = 0; i < 3000; ++i) {
                game->generateTile(t);
                if (t.kind != c.kind)
                    continue;
                ++ofKind;
                seen += c.has(t) ? 1 : 0;
            }
            if (withRule) {
                // About 5 % (3 % for broken shields) of that kind.
                EXPECT_GT(seen, ofKind / 100) << "kind " << c.kind;
                EXPECT_LT(seen, ofKind / 10) << "kind " << c.kind;
            } else {
                EXPECT_EQ(seen, 0) << "kind " << c.kind;
            }
        }
    }
}

} // namespace

namespace {

// The gravity alone: every uncollected tile moves down over the collected ones, and the cells left
// open at the top are reported column by column, bottom up, still collected (the rules that make
// their new tiles count what is on the board, so a stale tile there must not count).
TEST(BoardGravity, OpenCellsAreReportedBottomUpAndStayCollected) {
    ::Board board;
    // ::Board names the game's board type; a plain Board in this namespace would name the test
    // fixture above.
    board.layoutCells(0.0f);
    // Every cell starts as an uncollected Coin, so only the five listed cells are open.
    for (auto& row : board)
        for (Tile& t : row) {
            t.setKind(Coin, 0, DifficultyNormal);
            t.collected = false;
        }
    // Column 1: rows 2 and 4 collected; column 4: rows 0, 1 and 5 collected.
    const int collectedCells[][2] = {{1, 2}, {1, 4}, {4, 0}, {4, 1}, {4, 5}};
    for (const auto& cell : collectedCells)
        board.tileAt(cell[0], cell[1]).collected = true;
    // A Sword in column 1 marks a tile whose fall can be checked.
    board.tileAt(1, 3).setKind(Sword, 0, DifficultyNormal);

    ::Board::Gravity g;
    // settle only moves tiles down and writes the open cells into g; it fills none of them.
    board.settle(g);
    struct Open {
        int column, row, above;
    } expected[] = {{1, 1, -1}, {1, 0, -2}, {4, 2, -1}, {4, 1, -2}, {4, 0, -3}};
    ASSERT_EQ(g.openCount, 5);
    EXPECT_EQ(g.fledCount, 0);
    for (int i = 0; i < g.openCount; ++i) {
        SCOPED_TRACE(i);
        const Tile& t = *g.open[i].tile;
        EXPECT_EQ(t.column, expected[i].column);
        EXPECT_EQ(t.row, expected[i].row);
        EXPECT_EQ(g.open[i].above, expected[i].above);
        EXPECT_FLOAT_EQ(g.open[i].accel, static_cast<float>(t.row + 1) * ::Board::kFallAccelPerRow);
        EXPECT_TRUE(t.collected);
    }
    EXPECT_EQ(board.tileAt(1, 4).kind, Sword) << "the sword fell from row 3 to row 4";
    for (int r = 2; r < 6; ++r)
        EXPECT_FALSE(board.tileAt(1, r).collected);
    for (int r = 3; r < 6; ++r)
        EXPECT_FALSE(board.tileAt(4, r).collected);

    // open[1] is column 1 row 0 with above -2, so the new tile is centred at -1.5 cells, as the
    // last check expects.
    board.dropIn(g.open[1]);
    const Tile& top = board.tileAt(1, 0);
    EXPECT_FALSE(top.collected);
    EXPECT_TRUE(top.isNew);
    EXPECT_TRUE(top.falling);
    EXPECT_FLOAT_EQ(top.position.y, -1.5f * board::kCellSize + board::kTop);
}

} // namespace
