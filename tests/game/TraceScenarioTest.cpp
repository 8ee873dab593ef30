// Tracing on hand-set boards through the real touch entry points: the join
// rule with arrows, chains and phylacteries, backtracking, the cancel band,
// previews, lethal marks, markers, dimming and the closed-path marks.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gfx/GlShim.h"
#include "gfx/RecordingBackend.h"
#include "headless/Headless.h"

namespace {

// Each test starts from a new headless game with seed 9001 and drives it only through touchBegan,
// touchMoved, touchEnded and touchCancelled, stepping one frame after each.
class TraceScenario : public ::testing::Test {
  protected:
    void SetUp() override {
        h.newGame(9001);
        h.shell().setPanelLayout(PanelNone); // board coordinates = App coordinates x 1.5
    }
    Game& g() { return h.game(); }

    void board(const char* picture) { ASSERT_TRUE(h.setBoard(picture)); }

    // Presses on the first cell and moves onto each next one, one frame each.
    void press(const std::vector<std::pair<int, int>>& cells) {
        float x, y;
        h.cellToTouch(cells[0].first, cells[0].second, &x, &y);
        g().touchBegan(x, y, false);
        h.frame();
        for (size_t i = 1; i < cells.size(); ++i)
            moveToCell(cells[i].first, cells[i].second);
    }
    void moveToCell(int c, int r) {
        float x, y;
        h.cellToTouch(c, r, &x, &y);
        g().touchMoved(x, y);
        h.frame();
    }
    // A move to a point in board coordinates.
    void moveTo(float bx, float by) {
        // Board y is divided by 1.5 to get the touch coordinate under PanelNone; x is the same in
        // both.
        g().touchMoved(bx, by / 1.5f);
        h.frame();
    }
    void release() {
        g().touchEnded();
        h.frame();
    }
    // Lists the path's tiles in path order as (column, row), so it compares directly with a Cells
    // literal.
    std::vector<std::pair<int, int>> pathCells() {
        std::vector<std::pair<int, int>> out;
        for (const Tile* t : g().trace.path)
            out.push_back({t->column, t->row});
        return out;
    }

    Headless h;
};

using Cells = std::vector<std::pair<int, int>>;

// Row 0 holds the tiles under test; the rest is a board without skulls.
std::string withTopRow(const char* row0) {
    // Adds five fixed rows after the given one, so every picture built here has six rows and only
    // row 0 changes between cases.
    return std::string(row0) + "\nP S P S P S\nS P S P S P\nP S P S P S\nS P S P S P\nP S P S P S\n";
}

} // namespace

TEST_F(TraceScenario, JoinRulesOnTheBoard) {
    struct Case {
        const char* what;
        const char* row0;
        int pressed;    // cells of row 0 pressed, left to right
        int joined;     // tiles the path holds
        int passedOver; // tiles an arrow shot past
    } cases[] = {
        {"sword, skull, sword, skull", "W K9 W K9 P S", 4, 4, 0},
        {"a coin never follows a sword", "W C C P S P", 3, 1, 0},
        {"a chain joins coin and shield", "C X S S P S", 4, 4, 0},
        {"arrow, coin, skull: the coin is passed over", "Wr C K9 P S P", 3, 3, 1},
        {"arrow, coin, coin: refused after the passed tile", "Wr C C P S P", 3, 2, 1},
        {"arrow, coin, sword", "Wr C W P S P", 3, 3, 1},
        {"coins and a phylactery", "C K1@32 C P S P", 3, 3, 0},
        {"a sword never joins a phylactery", "W K1@32 W P S P", 3, 1, 0},
        {"an arrow's shot counts a phylactery", "Wr K1@32 W P S P", 3, 3, 0},
        {"after an arrow and a phylactery, no coin", "Wr K1@32 C P S P", 3, 2, 0},
        {"a frozen coin refuses", "C Cf C P S P", 3, 1, 0},
        {"a frozen skull can be attacked", "W K9f W P S P", 3, 3, 0},
        {"a trophy never joins", "C T C P S P", 3, 1, 0},
    };
    // In the arrow cases the coin after the arrow is shot past and counted in passedOver, yet it
    // still joins the path; a second coin after it is refused, so only two tiles join.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        board(withTopRow(c.row0).c_str());
        // A phylactery is a Lich whose countdown is 1.
        for (int col = 0; col < 6; ++col)
            if (g().board.tileAt(col, 0).special == SpecialLich)
                g().board.tileAt(col, 0).countdown = 1;
        Cells cells;
        for (int i = 0; i < c.pressed; ++i)
            cells.push_back({i, 0});
        press(cells);
        EXPECT_EQ(g().trace.path.count, c.joined);
        EXPECT_EQ(g().trace.passedOver.count, c.passedOver);
        // Only the joined prefix of row 0 is checked as selected; refused cells are left
        // unchecked.
        for (int i = 0; i < c.joined; ++i)
            EXPECT_TRUE(g().board.tileAt(i, 0).selected);
        // Each case ends by cancelling, so the path is empty before the next board is set.
        g().touchCancelled();
        h.frame();
        EXPECT_EQ(g().trace.path.count, 0);
    }
}

// The arrow's passed-over coin does not count toward the path's length, so this three-tile path
// resolves as length 2: the skull keeps its 9 health and the coin stays on the board.
TEST_F(TraceScenario, PassedOverTileLeavesTooShortAPath) {
    board(withTopRow("Wr C K9 P S P").c_str());
    press({{0, 0}, {1, 0}, {2, 0}});
    ASSERT_EQ(g().trace.path.count, 3);
    release();
    h.advanceUntilIdle();
    EXPECT_EQ(g().turn, 0) << "counted length 2 takes no turn";
    EXPECT_EQ(g().board.tileAt(2, 0).health, 9);
    EXPECT_FALSE(g().board.tileAt(1, 0).collected);
}

TEST_F(TraceScenario, ArrowHitsASkullPastACoin) {
    board(withTopRow("W Wr C K9 P S").c_str());
    press({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    ASSERT_EQ(g().trace.path.count, 4);
    // Two swords (2 each) and the base damage 3.
    EXPECT_EQ(g().trace.damagePreview, 7);
    // The hit lands on the release frame while the turn counter is still 0; the turn only advances
    // after advanceUntilIdle lets the turn play out.
    release();
    EXPECT_EQ(g().turn, 0);
    EXPECT_EQ(g().board.tileAt(3, 0).health, 2) << "the skull was hit";
    // The passed-over coin stays on the board (nothing above it fell).
    EXPECT_EQ(g().board.tileAt(2, 0).kind, Coin);
    EXPECT_FALSE(g().board.tileAt(2, 0).isNew);
    h.advanceUntilIdle();
    EXPECT_EQ(g().turn, 1);
    // The passed-over coin is never collected, so the gold bar stays empty.
    EXPECT_EQ(g().player.goldBar, 0);
}

TEST_F(TraceScenario, BacktrackingCutsThePathAndRecomputesPreviews) {
    board(withTopRow("W W K9 W K9 P").c_str());
    press({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    ASSERT_EQ(g().trace.path.count, 5);
    // Three swords at 2 each plus the base damage 3, which comes in with the first skull; the
    // second skull adds no base.
    EXPECT_EQ(g().trace.damagePreview, 2 + 2 + 3 + 2);
    EXPECT_TRUE(g().trace.pathHasSkull);

    moveToCell(1, 0); // back onto the second tile
    EXPECT_EQ(pathCells(), (Cells{{0, 0}, {1, 0}}));
    // Only the two swords are left, so the preview drops to 4 and the base damage goes with the
    // skull.
    EXPECT_EQ(g().trace.damagePreview, 4);
    EXPECT_FALSE(g().trace.pathHasSkull);
    for (int c = 2; c < 5; ++c) {
        EXPECT_FALSE(g().board.tileAt(c, 0).selected);
        EXPECT_FLOAT_EQ(g().board.tileAt(c, 0).scale.x, 1.0f);
        EXPECT_FALSE(g().board.tileAt(c, 0).lethalOn);
    }

    moveToCell(0, 0); // back to the first tile of the path
    EXPECT_EQ(pathCells(), (Cells{{0, 0}}));
    EXPECT_EQ(g().trace.damagePreview, 2);
    // A selected tile is shrunk to 0.9, while the cut tiles above went back to 1.0.
    EXPECT_FLOAT_EQ(g().board.tileAt(0, 0).scale.x, 0.9f);

    moveToCell(1, 0);
    moveToCell(2, 0);
    EXPECT_EQ(g().trace.path.count, 3);
    // Re-extending onto the skull brings the base back: 2 + 2 + 3.
    EXPECT_EQ(g().trace.damagePreview, 7);
}

TEST_F(TraceScenario, AFarMoveWalksCellByCell) {
    board(withTopRow("C C C C C C").c_str());
    press({{0, 0}});
    // One move lands five cells away; every cell between is joined in turn, giving six tiles.
    moveToCell(5, 0); // one frame, five cells away
    EXPECT_EQ(g().trace.path.count, 6);
}

TEST_F(TraceScenario, CancelBand) {
    board(withTopRow("C C C P S P").c_str());
    press({{0, 0}, {1, 0}, {2, 0}});
    ASSERT_EQ(g().trace.path.count, 3);

    // The band reaches past the board's top and bottom edges; a move inside it keeps the path as
    // it is.
    moveTo(0.2f, 0.2f); // above the board, still inside the band: nothing happens
    EXPECT_EQ(g().trace.path.count, 3);
    moveTo(0.2f, 1.3f); // below the board, inside the band
    EXPECT_EQ(g().trace.path.count, 3);

    // A move past the band drops the whole path at once, clearing selection, scale, the
    // passed-over list and the gold forecast.
    moveTo(0.2f, 0.14f); // above the band: the whole path is dropped
    EXPECT_EQ(g().trace.path.count, 0);
    EXPECT_EQ(g().trace.passedOver.count, 0);
    for (int c = 0; c < 3; ++c) {
        EXPECT_FALSE(g().board.tileAt(c, 0).selected);
        EXPECT_FLOAT_EQ(g().board.tileAt(c, 0).scale.x, 1.0f);
    }
    EXPECT_EQ(g().trace.forecastGold, 0);
    // Releasing after the path was dropped takes no turn and collects nothing.
    release();
    h.advanceUntilIdle();
    EXPECT_EQ(g().turn, 0);
    EXPECT_EQ(g().player.goldBar, 0);
}

TEST_F(TraceScenario, PressOnAFrozenTileOrOffTheBoardStartsNothing) {
    board(withTopRow("Cf C C P S P").c_str());
    press({{0, 0}});
    EXPECT_EQ(g().trace.path.count, 0);
    // The cancel ends the refused press so the next touchBegan starts fresh.
    g().touchCancelled();
    h.frame();
    g().touchBegan(0.5f, 0.1f / 1.5f, false); // over the skill buttons
    h.frame();
    EXPECT_EQ(g().trace.path.count, 0);
}

TEST_F(TraceScenario, PreviewsLeechSpikyAndBurn) {
    board(withTopRow("W K20@2 W P S P").c_str());
    g().player.lifeLeech = 50;
    g().board.tileAt(0, 0).setBurning(true, 3, false);
    g().board.tileAt(2, 0).setBurning(true, 4, true); // the player's own fire costs nothing
    press({{0, 0}, {1, 0}, {2, 0}});
    // Two swords at 2 each plus the base 3 brought by the skull.
    EXPECT_EQ(g().trace.damagePreview, 7);
    EXPECT_EQ(g().trace.leechPreview, 3); // trunc(7 x 50 / 100)
    EXPECT_EQ(g().trace.spikyPreview, 7); // a Spiky skull is in the path
    // Only the enemy's burn of 3 on the first sword counts; the player's own burn of 4 on the
    // third sword is left out.
    EXPECT_EQ(g().trace.burnPreview, 3);
    moveToCell(1, 0);
    // Cutting back to the skull leaves 2 + 3; the Spiky preview follows the damage preview, and
    // the burn stays because the burning first tile is still in the path.
    EXPECT_EQ(g().trace.damagePreview, 5);
    EXPECT_EQ(g().trace.spikyPreview, 5);
    EXPECT_EQ(g().trace.burnPreview, 3);
    moveToCell(0, 0);
    // With the skull gone the Spiky preview is 0 and only the first sword's 2 remains.
    EXPECT_EQ(g().trace.spikyPreview, 0);
    EXPECT_EQ(g().trace.damagePreview, 2);
}

// The path is always sword, skull, sword, worth 7; the skull at (1, 0) is marked lethal only when
// that kills it, and a kill forecasts 2 experience.
TEST_F(TraceScenario, LethalMarksMarkersAndForecast) {
    struct Case {
        const char* what;
        const char* row0;
        int race;
        bool lethal; // the skull at (1, 0)
        int markers;
    } cases[] = {
        {"7 damage kills 7 health", "W K7 W P S P", 0, true, 0},
        {"7 damage leaves 8 health", "W K8 W P S P", 0, false, 0},
        {"defence counts", "W K5d3 W P S P", 0, false, 0},
        {"meat shield elsewhere blocks", "W K1 W K50@30 S P", 0, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        board(withTopRow(c.row0).c_str());
        // The race is set to 0 in every case.
        g().classes[g().settings.currentClass].race = c.race;
        press({{0, 0}, {1, 0}, {2, 0}});
        EXPECT_EQ(g().board.tileAt(1, 0).lethalOn, c.lethal);
        EXPECT_EQ(g().effects.markers.count, c.markers);
        EXPECT_EQ(g().trace.forecastXp, c.lethal ? 2 : 0);
        g().touchCancelled();
        h.frame();
    }
}

// With no skull in the path the base damage is left out, so three swords give 6, exactly the 6
// health of the meat shield at (3, 0), which is marked lethal though it is off the path.
TEST_F(TraceScenario, MeatShieldOffThePathIsMarkedWhenThePathWouldKillIt) {
    board(withTopRow("W W W K6@30 P S").c_str());
    press({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(g().trace.damagePreview, 6);
    EXPECT_TRUE(g().board.tileAt(3, 0).lethalOn);
}

TEST_F(TraceScenario, UppercutMarkerForTheDwarf) {
    // Column 0 from the bottom up: sword (row 2), skull (row 1), sword (row 0).
    board("W P S P S P\nK9 S P S P S\nW P S P S P\nP S P S P S\nS P S P S P\nP S P S P S\n");
    g().classes[g().settings.currentClass].race = kRaceDwarf;
    // The path runs upward through column 0: sword, skull, sword, worth 2 + 3 + 2 = 7.
    press({{0, 2}, {0, 1}, {0, 0}});
    ASSERT_EQ(g().trace.path.count, 3);
    EXPECT_EQ(g().effects.markers.count, 1);
    EXPECT_EQ(g().effects.markers[0].value, 9); // 7 and the weapon damage again
    // The marker's 9 matches the skull's 9 health, so it is marked lethal.
    EXPECT_TRUE(g().board.tileAt(0, 1).lethalOn);
}

// With a coin pressed, the other coin stays bright while the sword and the potion below are
// dimmed; the pressed tile itself is not dimmed, and cancelling clears all dimming.
TEST_F(TraceScenario, DimmingFollowsTheLastTile) {
    board(withTopRow("C C W K9 P S").c_str());
    press({{0, 0}});
    EXPECT_FALSE(g().board.tileAt(1, 0).dimmed);
    EXPECT_TRUE(g().board.tileAt(2, 0).dimmed);
    EXPECT_TRUE(g().board.tileAt(0, 1).dimmed);  // a potion
    EXPECT_FALSE(g().board.tileAt(0, 0).dimmed); // the path's own tile
    g().touchCancelled();
    h.frame();
    for (int c = 0; c < 6; ++c)
        EXPECT_FALSE(g().board.tileAt(c, 0).dimmed);
}

TEST_F(TraceScenario, ClosedPathMarksOnlyWithRune) {
    // A ring of coins around the potion at (1, 1).
    const char* ring = "C C C S P S\nC P C P S P\nC C C S P S\nP S P S P S\nS P S P S P\nP S P S P S\n";
    // The path's last cell (0, 1) neighbours its first (0, 0), which closes the loop.
    const Cells around{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};
    board(ring);
    press(around);
    ASSERT_EQ(g().trace.path.count, 8);
    EXPECT_FALSE(g().trace.closedMarks[1][1]) << "no Rune, no marks";
    g().touchCancelled();
    h.frame();

    // After the cancel, the same ring is traced again as a fresh path, this time with Rune active.
    g().skillFlags.active[SkillFlag::Rune] = true;
    press(around);
    EXPECT_TRUE(g().trace.closedMarks[1][1]);
    int marks = 0;
    for (auto& row : g().trace.closedMarks)
        for (bool m : row)
            marks += m;
    // Only the enclosed potion at (1, 1) is marked, not the ring's own cells.
    EXPECT_EQ(marks, 1);
    // Cutting back to (0, 2) leaves (0, 0) and (0, 2) as the ends; they are not neighbours, so the
    // mark is cleared.
    moveToCell(0, 2); // cut back: the ends are no longer neighbours
    EXPECT_FALSE(g().trace.closedMarks[1][1]);
}

TEST_F(TraceScenario, TrailFitsItsBudgetForTheLongestPath) {
    board("C C C C C C\nC C C C C C\nC C C C C C\nC C C C C C\nC C C C C C\nC C C C C C\n");
    // Even rows run left to right and odd rows right to left, so each step moves to a neighbour
    // and the path covers all 36 cells.
    Cells snake;
    for (int r = 0; r < 6; ++r)
        for (int i = 0; i < 6; ++i)
            snake.push_back({r % 2 ? 5 - i : i, r});
    press(snake);
    ASSERT_EQ(g().trace.path.count, 36);
    g().touchFromMouse = true;
    g().draw();
    // More than two vertices per point, since every row turn adds corner pieces, yet no more than
    // the painter's trail budget.
    EXPECT_GT(g().painter.trailVertexCount, 2 * 36);
    EXPECT_LE(g().painter.trailVertexCount, BoardPainter::kTrailVertices);
}

TEST_F(TraceScenario, SelectedTilesPopOnlyUnderAMousePress) {
    // The same press is done by touch and by mouse; only the mouse press makes the pressed tiles
    // pop.
    for (bool mouse : {false, true}) {
        SCOPED_TRACE(mouse ? "mouse" : "touch");
        board(withTopRow("C C C P S P").c_str());
        float x, y;
        h.cellToTouch(0, 0, &x, &y);
        g().touchBegan(x, y, mouse);
        h.frame();
        EXPECT_EQ(g().board.tileAt(0, 0).popTimer > 0.0f, mouse);
        moveToCell(1, 0);
        EXPECT_EQ(g().board.tileAt(1, 0).popTimer > 0.0f, mouse);
        for (int i = 0; i < 12; ++i)
            h.frame();
        EXPECT_FLOAT_EQ(g().board.tileAt(0, 0).popTimer, 0.0f) << "the pop lasts 0.15 s";
        // Cancelling clears the path so the next pass starts on a fresh board.
        g().touchCancelled();
        h.frame();
    }
}

namespace {

// Index of the first recorded draw whose first vertex has this colour (0..255 channels), or -1.
int firstDrawOfColour(const RecordingBackend& b, int r, int g, int bl, int a) {
    // Draws with no vertices are skipped; each float channel is scaled to 0..255 and allowed 1.5
    // of rounding.
    for (size_t i = 0; i < b.draws.size(); ++i) {
        if (b.draws[i].vertices.empty())
            continue;
        const ShimVertex& v = b.draws[i].vertices[0];
        auto near = [](float f, int c) { return std::abs(f * 255.0f - static_cast<float>(c)) < 1.5f; };
        if (near(v.r, r) && near(v.g, g) && near(v.b, bl) && near(v.a, a))
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace

TEST_F(TraceScenario, ClosedPathMarksLieBetweenTheTilesAndTheOverlays) {
    RecordingBackend backend;
    glShimAttach(&backend);
    const uint8_t pixel[4] = {255, 255, 255, 255};
    ASSERT_TRUE(glShimUploadTexture(1, 1, 1, pixel));

    board("C C C S P S\nC P C P S P\nC C C S P S\nP S P S P S\nS P S P S P\nP S P S P S\n");
    g().skillFlags.active[SkillFlag::Rune] = true;
    // A burning tile makes sure at least one overlay is drawn after the tiles.
    g().board.tileAt(5, 5).setBurning(true, 2, false); // its overlay is drawn in the overlay layer
    press({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}});
    ASSERT_TRUE(g().trace.closedMarks[1][1]);
    backend.draws.clear();
    g().draw();

    int lastTile = -1;
    int tiles = 0;
    // The first kCells textured draws are taken as the tiles, one per cell, and lastTile keeps the
    // index of the last one.
    for (size_t i = 0; i < backend.draws.size() && tiles < Game::kCells; ++i)
        if (backend.draws[i].texture != nullptr) {
            lastTile = static_cast<int>(i);
            ++tiles;
        }
    ASSERT_EQ(tiles, Game::kCells);
    const int mark = firstDrawOfColour(backend, 80, 130, 255, 90);
    const int joint = firstDrawOfColour(backend, 0, 0, 0, 170); // the trail's first joint
    ASSERT_GE(mark, 0);
    ASSERT_GE(joint, 0);
    int overlay = -1;
    // The first textured draw after the tiles is taken as the start of the overlay layer.
    for (size_t i = lastTile + 1; i < backend.draws.size() && overlay < 0; ++i)
        if (backend.draws[i].texture != nullptr)
            overlay = static_cast<int>(i);
    ASSERT_GE(overlay, 0);
    // The required order is tiles, then the mark, then the overlays, with the mark also drawn
    // before the trail's first joint.
    EXPECT_GT(mark, lastTile) << "the mark lies over the tiles";
    EXPECT_LT(mark, overlay) << "under the overlays";
    EXPECT_LT(mark, joint) << "and under the trail";
    glShimDetach();
}
