// The info panel: its lines and spans, wrapping and fitting, the forecast, summary, turn, tile and
// skill contents (in the game's own font), which content a press, tap, drag or hover chooses, the
// Rudazad Ireroz countdown against the game's own schedule, targets that went stale, and drawing
// within the band.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "UiTestUtil.h"
#include "game/PathRules.h"
#include "game/SpecialRules.h"
#include "gfx/BitmapFont.h"
#include "gfx/GlShim.h"
#include "gfx/RecordingBackend.h"
#include "ui/HudLayout.h"
#include "ui/InfoPanel.h"

namespace {

using C = PanelColour;

// Tests the info panel from its parts up: coloured lines and spans, text wrapping and size
// fitting, the contents built for a view, the content that input chooses, and drawing. The frame
// helper runs InfoPanel::trackInput and then buildLines, and every panel test goes through it,
// because tracking updates the remembered targets (tap, press, hover) that building then chooses
// from. Views come from letter pictures (viewOf) edited per case, and inputs are built as press,
// release, tap and hover records. Content tests use the generated main font, which is loaded once
// and shared. Fitting tests use the uniform test font, whose fixed widths make line counts
// predictable. Drawing is checked through the GL shim attached to a recording backend.
const std::string kMainFontPath =
    std::string(MURKHOLT_BINARY_DIR) + "/assets/fonts/" + kFontSetups[0].fileName;

// The main font the build generated; a test that needs it fails when it is missing.
BitmapFont& mainFont() {
    // The lambda runs once, on the first call, so every test shares one loaded font. A failed load
    // only records a non-fatal expectation failure and still returns the font object. That is why
    // PanelContents::SetUp also asserts that the file exists and that lineHeight is positive.
    static BitmapFont font = [] {
        BitmapFont f;
        EXPECT_TRUE(f.load(kMainFontPath.c_str(), kFontSetups[0]))
            << "no generated main font at " << kMainFontPath << " (build the assets target)";
        return f;
    }();
    return font;
}

// ---- building views ----

// A board from a picture, one letter per cell and rows top down: p potion, e enemy (attack 2,
// armour 1, health 3 of 5), c coin, s shield, w sword, t trophy, x a special tile, '.' empty.
// The player has 30 of 40 health, no armour of 10, potions of 5, shields of 2 and a weapon of 3.
InfoPanelView viewOf(std::initializer_list<const char*> rows) {
    // These defaults are shared by every board. The bottom band and a special countdown of 20 show
    // as "Special in 21 turns" on turn 1 in the summaries below. The player's potion 5, shield 2
    // and weapon 3 become the "+5 health", "+2 armour" and "+3 damage" tile lines.
    InfoPanelView v;
    v.place = PanelPlace::Bottom;
    v.specialCountdown = 20;
    v.player.health = 30;
    v.player.maxHealth = 40;
    v.player.maxArmour = 10;
    v.player.potionHealth = 5;
    v.player.shieldArmour = 2;
    v.player.weaponDamage = 3;
    // r counts picture rows and is not bounded, so callers pass no more rows than tiles has. Cells
    // the picture leaves out keep their default facts.
    int r = 0;
    for (const char* row : rows) {
        // A short row stops at its terminator. A long row is cut at kPanelBoardSize columns.
        for (int c = 0; c < kPanelBoardSize && row[c] != '\0'; ++c) {
            // tiles is indexed [row][column], the reverse of PanelCell's (column, row) order.
            PanelTileFacts& t = v.tiles[r][c];
            switch (row[c]) {
            case 'p':
                t.kind = PanelTileKind::Potion;
                break;
            case 'e':
                t.kind = PanelTileKind::Enemy;
                // Every enemy gets the same stats, and the expected "Attack 2  Armour 1  Health
                // 3/5" lines and the "Takes 4 damage to kill" line (3 + 1) depend on them.
                t.attack = 2, t.defence = 1, t.health = 3, t.maxHealth = 5;
                break;
            case 'c':
                t.kind = PanelTileKind::Coin;
                break;
            case 's':
                t.kind = PanelTileKind::Shield;
                break;
            case 'w':
                t.kind = PanelTileKind::Sword;
                break;
            case 't':
                // 't' and 'x' both make special tiles; only the trophy flag tells them apart.
                t.kind = PanelTileKind::SpecialTile;
                t.trophy = true;
                break;
            case 'x':
                t.kind = PanelTileKind::SpecialTile;
                break;
            // '.' and any other letter leave the cell with its default facts.
            default:
                break;
            }
        }
        ++r;
    }
    return v;
}

// Takes (column, row) in the same order as PanelCell and swaps them to index the [row][column]
// array.
PanelTileFacts& at(InfoPanelView& v, int column, int row) {
    return v.tiles[row][column];
}

// The traced path through (column, row) cells in order.
void trace(InfoPanelView& v, std::initializer_list<PanelCell> cells) {
    // Resetting the count first makes a new trace replace the old one; trace(v, {}) clears the
    // path. Cells are appended without a bound check, so a trace must fit path.cells. passedOver,
    // damagePreview and the forecast fields are left as they were.
    v.path.count = 0;
    for (PanelCell c : cells)
        v.path.cells[v.path.count++] = c;
}

// The path's forecast as the game works it out (its pathrules::forecast over the counted tiles).
void gameForecast(InfoPanelView& v, bool cocky, int factor) {
    // Counts only the tiles the path does not pass over. A cell an arrow shot past adds no potion,
    // lethal skull, shield or coin even if it is marked.
    pathrules::ForecastInput in;
    for (int i = 0; i < v.path.count; ++i) {
        if (v.path.passedOver[i])
            continue;
        const PanelTileFacts& t = v.tile(v.path.cells[i]);
        // Mana, acid and explosive potions are not plain potions, and broken shields are not
        // counted, so three mana potions forecast Health +0.
        in.plainPotions += t.kind == PanelTileKind::Potion && !t.mana && !t.acid && !t.explosive;
        in.lethalSkulls += t.kind == PanelTileKind::Enemy && t.lethal;
        in.shields += t.kind == PanelTileKind::Shield && !t.broken;
        in.coins += t.kind == PanelTileKind::Coin;
    }
    // A factor of 2 also sets the sprint, which is how the Rudazad Ireroz cases double the gold
    // and XP. cockyNothing applies only to paths of three tiles or fewer, so three shields under
    // Cocky give +0 and four give +8.
    in.factor = factor;
    in.sprint = factor == 2;
    in.cockyNothing = cocky && v.path.count <= 3;
    in.potionHealth = v.player.potionHealth;
    in.shieldArmour = v.player.shieldArmour;
    in.armour = v.player.armour;
    in.maxArmour = v.player.maxArmour;
    in.boostHealth = v.player.boostHealth;
    in.boostArmour = v.player.boostArmour;
    // The panel's lines are compared against this forecast, the game's own, so the tests do not
    // restate the game's arithmetic.
    const pathrules::Forecast f = pathrules::forecast(in);
    v.path.forecastHealth = f.health;
    v.path.forecastXp = f.experience;
    v.path.forecastUpgrade = f.upgrade;
    v.path.forecastGold = f.gold;
}

// ---- input ----

Vec2 skillPoint(int slot) {
    // Uses the point of the HUD box anchored for the slot, so a press or hover lands where the HUD
    // places that skill button.
    return hudBox(skillAnchor(slot)).point;
}
// A board point: the panel takes the cell from the game, the point only for the skill buttons.
Vec2 cellPoint(PanelCell c) {
    // Cells are spaced 0.165625 apart from (0.08, 0.33); for example, cell (2, 0) is at (0.41125,
    // 0.33). The panel reads the cell from touchCell or hoverCell, so this point only has to lie
    // on the board.
    return {0.08f + 0.165625f * static_cast<float>(c.column), 0.33f + 0.165625f * static_cast<float>(c.row)};
}
PanelInput pressOn(PanelCell c) {
    // A board press carries both the point and the cell. Tests clear touchCell to model a press
    // that has moved off the board.
    PanelInput in;
    in.touch = {PressPhase::Down, cellPoint(c)};
    in.touchCell = c;
    return in;
}
PanelInput pressOnSkill(int slot) {
    // No touchCell is set, so the panel can find the skill only from the point.
    PanelInput in;
    in.touch = {PressPhase::Down, skillPoint(slot)};
    return in;
}
PanelInput releaseAt(const PanelInput& press) {
    // Copies the press so the release keeps its point and cell; only the phase changes to Up.
    PanelInput in = press;
    in.touch.phase = PressPhase::Up;
    return in;
}
PanelInput idle() {
    // A value-initialised input: the tests use it as a frame in which nothing is pressed or
    // hovered.
    return {};
}
PanelInput hoverAt(Vec2 p, PanelCell c = {}) {
    // hoverActive marks the pointer position as known. The cell defaults to an empty PanelCell for
    // points that are not over a board cell.
    PanelInput in;
    in.hoverActive = true;
    in.hover = p;
    in.hoverCell = c;
    return in;
}

std::vector<std::string> texts(const InfoLines& lines) {
    // Converts the first count lines to plain strings, so whole contents compare with EXPECT_EQ
    // and print readably when they differ.
    std::vector<std::string> out;
    for (int k = 0; k < lines.count; ++k)
        out.emplace_back(lines[k].str());
    return out;
}

// The colour the characters of `piece` are drawn in on a line holding it; 0 when the piece is not
// there or its characters differ in colour.
uint32_t colourOf(const InfoLines& lines, const std::string& piece) {
    // Only the first line that contains the piece is checked, so a piece should appear once in the
    // content.
    for (int k = 0; k < lines.count; ++k) {
        const std::string text(lines[k].str());
        const size_t at = text.find(piece);
        if (at == std::string::npos)
            continue;
        // Takes the colour of the piece's first character and requires every later character to
        // match it. A piece that straddles two colours gives 0.
        const uint32_t c = lines[k].colourAt(static_cast<int>(at));
        for (size_t i = at; i < at + piece.size(); ++i)
            if (lines[k].colourAt(static_cast<int>(i)) != c)
                return 0;
        return c;
    }
    return 0;
}

// One frame as the game will run it: tracking, then building.
const InfoLines& frame(InfoPanel& panel, const InfoPanelView& v, const PanelInput& in) {
    // trackInput must come first. It updates the remembered tap, press and hover targets and
    // notices stale ones, and buildLines then picks the content from them.
    panel.trackInput(v, in);
    return panel.buildLines(v, in);
}

std::string firstLine(const InfoPanel& panel) {
    // Returns an empty string when nothing was built, so the choice tests never index past count.
    return panel.lines.count > 0 ? std::string(panel.lines[0].str()) : std::string();
}

// ---- lines, bands and wrapping ----

TEST(InfoLine, PiecesMakeSpansNumbersStayInTheirBufferAndTheCapacityCuts) {
    // Consecutive pieces in one colour merge into one span. "Kills: " and 2 in Good make span
    // 0..8, and the two Bad pieces make one span from 8 to the end.
    InfoLine line;
    line.put("Kills: ", C::Good).put(2, C::Good).put("    Survive: ", C::Bad).put(1, C::Bad);
    EXPECT_EQ(line.str(), "Kills: 2    Survive: 1");
    ASSERT_EQ(line.spanCount, 2) << "pieces of one colour in a row share a span";
    EXPECT_EQ(line.spans[0].first, 0);
    EXPECT_EQ(line.spans[0].end, 8);
    EXPECT_EQ(line.spans[1].first, 8);
    EXPECT_EQ(line.spans[1].end, line.length);
    EXPECT_EQ(line.colourAt(0), panelColour(C::Good));
    EXPECT_EQ(line.colourAt(9), panelColour(C::Bad));
    EXPECT_EQ(line.colourAt(line.length), panelColour(C::Plain)) << "uncovered characters are plain";

    // Numbers are formatted into the line's own buffer, including both int extremes and zero.
    InfoLine numbers;
    numbers.put(INT_MIN, C::Dim).put(" ", C::Dim).put(INT_MAX, C::Dim).put(" ", C::Dim).put(0, C::Dim);
    EXPECT_EQ(numbers.str(), "-2147483648 2147483647 0");

    // Forty pieces of three characters ask for 120 characters in alternating colours. Both the
    // text and the span list must stop at their capacity, and the terminator must stay in place.
    InfoLine full;
    for (int i = 0; i < 40; ++i)
        full.put("abc", i % 2 ? C::Good : C::Bad);
    EXPECT_EQ(full.length, InfoLine::kMaxChars);
    EXPECT_EQ(full.text[InfoLine::kMaxChars], '\0');
    EXPECT_LE(full.spanCount, InfoLine::kMaxSpans);
    EXPECT_EQ(full.spans[full.spanCount - 1].end, InfoLine::kMaxChars) << "the last span takes the rest";

    // Cutting at 10 moves the second span's end back to 10. Cutting at 5 falls inside the first
    // span, so the second span is dropped.
    line.truncate(10);
    EXPECT_EQ(line.str(), "Kills: 2  ");
    ASSERT_EQ(line.spanCount, 2);
    EXPECT_EQ(line.spans[1].end, 10);
    line.truncate(5);
    EXPECT_EQ(line.spanCount, 1) << "a span wholly cut off goes";
}

TEST(InfoLine, PaletteBandsTextStepsAndPlacement) {
    // Each role maps to a fixed RGBA value. The Background red of 18 is also how the drawing test
    // recognises the background draw.
    const struct {
        PanelColour role;
        uint32_t rgba;
    } palette[] = {
        {C::Heading, rgba(255, 215, 110, 255)}, {C::Good, rgba(120, 255, 120, 255)},
        {C::Bad, rgba(255, 90, 90, 255)},       {C::Plain, rgba(232, 232, 240, 255)},
        {C::Dim, rgba(154, 154, 176, 255)},     {C::Background, rgba(18, 18, 32, 255)},
        {C::Frame, rgba(95, 95, 150, 255)},
    };
    for (const auto& p : palette)
        EXPECT_EQ(panelColour(p.role), p.rgba) << int(p.role);

    // Top starts a band height above 0, and Bottom starts at 1.5 with the same height. Horizontal
    // is taller and admits more lines. limits gives the line count for each text step, largest
    // size first.
    const struct {
        PanelPlace place;
        float top, height;
        int limits[3];
    } bands[] = {
        {PanelPlace::Top, -0.2777778f, 0.2777778f, {4, 5, 5}},
        {PanelPlace::Bottom, 1.5f, 0.2777778f, {4, 5, 5}},
        {PanelPlace::Horizontal, 1.5f, 0.48750007f, {7, 8, 9}},
    };
    for (const auto& b : bands) {
        SCOPED_TRACE(int(b.place));
        EXPECT_FLOAT_EQ(panelBand(b.place).top, b.top);
        EXPECT_FLOAT_EQ(panelBand(b.place).height, b.height);
        for (int step = 0; step < kPanelTextStepCount; ++step) {
            EXPECT_EQ(panelLineLimit(step, b.place), b.limits[step]) << "step " << step;
            // Every line the step admits has its baseline inside the band.
            const float size = kPanelTextSteps[step].size;
            const Vec2 last = panelLinePosition(b.top, size, b.limits[step] - 1);
            EXPECT_LT(last.y, b.top + b.height);
        }
    }
    EXPECT_FLOAT_EQ(kPanelTextSteps[0].size, 0.078f);
    EXPECT_FLOAT_EQ(kPanelTextSteps[1].size, 0.071f);
    EXPECT_FLOAT_EQ(kPanelTextSteps[2].size, 0.064f);
    // For line index 2 at size 0.078 from top 1.5, x is the fixed margin and y is the top plus
    // three steps of size times the shown factor.
    const Vec2 p = panelLinePosition(1.5f, 0.078f, 2);
    EXPECT_FLOAT_EQ(p.x, 0.03f);
    EXPECT_FLOAT_EQ(p.y, 1.5f + 0.078f * 0.7435897f * 3.0f);
}

// The uniform font: a letter is 0.4 line heights, a (wide) space 0.2. At size 0.078 the band holds
// 12.05 line heights: 30 letters.
TEST(InfoLineWrap, FillsGreedilyCutsLongWordsAndEndsInAnEllipsisWhenLinesRunOut) {
    const BitmapFont& font = testFont();
    constexpr float kSize = 0.078f;
    // Worked width at size 0.078 (12.05 line heights available): "aaaaaaaaaa bbbbbbbbbb" is 20
    // letters and a space, so 8.2. Adding " cccccccccc" would need 12.4, so the greedy fill breaks
    // there. The 70-letter word splits 30, 30, 10. With only two lines, the second line holds 27
    // letters and "...", which is 30 characters again.
    const struct {
        const char* name;
        std::string text;
        int freeLines;
        std::vector<std::string> lines;
        bool overflow;
    } cases[] = {
        {"one line", "abc def", 3, {"abc def"}, false},
        {"spaces and breaks collapse", "  abc \n\n def  ", 3, {"abc def"}, false},
        {"greedy",
         "aaaaaaaaaa bbbbbbbbbb cccccccccc dddd",
         3,
         {"aaaaaaaaaa bbbbbbbbbb", "cccccccccc dddd"},
         false},
        {"exactly the free lines",
         "aaaaaaaaaa bbbbbbbbbb cccccccccc",
         2,
         {"aaaaaaaaaa bbbbbbbbbb", "cccccccccc"},
         false},
        {"ellipsis",
         "aaaaaaaaaa bbbbbbbbbb cccccccccc dddddddddd eeeeeeeeee ffffffffff gggggggggg",
         2,
         {"aaaaaaaaaa bbbbbbbbbb", "cccccccccc dddddddddd..."},
         true},
        {"a word wider than the band",
         std::string(70, 'w'),
         5,
         {std::string(30, 'w'), std::string(30, 'w'), std::string(10, 'w')},
         false},
        {"a long word cut at the last line",
         std::string(70, 'w'),
         2,
         {std::string(30, 'w'), std::string(27, 'w') + "..."},
         true},
        {"no free line", "abc", 0, {}, false},
        {"empty", "", 3, {}, false},
    };
    // Each produced line must fit the width at the given size and be one span in the requested
    // colour that covers the whole line.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InfoLines out;
        const bool overflow = wrapPanelText(font, c.text, C::Plain, kSize, c.freeLines, out);
        EXPECT_EQ(texts(out), c.lines);
        EXPECT_EQ(overflow, c.overflow);
        for (int k = 0; k < out.count; ++k) {
            EXPECT_TRUE(panelLineFits(font, out[k].str(), kSize)) << out[k].str();
            ASSERT_EQ(out[k].spanCount, 1);
            EXPECT_EQ(out[k].spans[0].end, out[k].length);
        }
    }
    // A list with no room left takes nothing and reports the overflow rather than looping.
    InfoLines full;
    while (full.add() != nullptr) {
    }
    EXPECT_TRUE(wrapPanelText(font, "abc def", C::Plain, kSize, 4, full));
    EXPECT_EQ(full.count, InfoLines::kMaxLines);
    // Without a font every width is 0: lines fill to their capacity and still end.
    InfoLines unmeasured;
    const BitmapFont none;
    // With zero widths, 150 letters split into 95 and 55 characters, so the line's character
    // capacity ends each line. Two of the three free lines are used, so there is no overflow.
    EXPECT_FALSE(wrapPanelText(none, std::string(150, 'w'), C::Plain, kSize, 3, unmeasured));
    EXPECT_EQ(texts(unmeasured), (std::vector<std::string>{std::string(95, 'w'), std::string(55, 'w')}));
}

// ---- contents in the game's font ----

struct ContentCase {
    // One expected content. setUp edits or replaces a blank one-row view, lines is the whole
    // expected text, and colours pairs pieces with their roles. An empty colours list checks the
    // text only.
    const char* name;
    std::function<void(InfoPanelView&)> setUp;
    std::vector<std::string> lines;
    std::vector<std::pair<std::string, PanelColour>> colours; // a piece and the colour it is drawn in
};

class PanelContents : public testing::Test {
  protected:
    // Fails the test early when the generated font is absent, rather than comparing lines built
    // with an unusable font.
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(kMainFontPath))
            << "no generated main font at " << kMainFontPath << " (build the assets target)";
        ASSERT_GT(mainFont().lineHeight, 0);
    }
    // Each case gets a fresh panel, so no remembered tap or press carries over. Every expected
    // content must also build without overflow in the main font.
    void check(const ContentCase& c, const PanelInput& input) {
        SCOPED_TRACE(c.name);
        InfoPanelView v = viewOf({"......"});
        c.setUp(v);
        InfoPanel panel(&mainFont());
        const InfoLines& lines = frame(panel, v, input);
        EXPECT_EQ(texts(lines), c.lines);
        EXPECT_FALSE(panel.overflow);
        for (const auto& [piece, colour] : c.colours)
            EXPECT_EQ(colourOf(lines, piece), panelColour(colour)) << "'" << piece << "'";
    }
};

// A press held while the path is traced shows the forecast.
PanelInput tracing() {
    // A Down press with no touchCell, at a point above the board. With it, the traced path rather
    // than a tile or a skill decides the content.
    PanelInput in;
    in.touch = {PressPhase::Down, {0.5f, 0.2f}}; // above the board, clear of the buttons
    return in;
}

TEST_F(PanelContents, SelectionForecast) {
    const ContentCase cases[] = {
        {"two tiles",
         [](InfoPanelView& v) {
             // Two swords are below the three needed for a match. The heading shows the damage
             // preview, and a dim hint asks for more tiles.
             v = viewOf({"ww...."});
             trace(v, {{0, 0}, {1, 0}});
             v.path.damagePreview = 6;
         },
         {"Attack: 2 tiles,  6 damage", "Select 3 or more to match"},
         {{"Attack: 2 tiles,  6 damage", C::Heading}, {"Select 3 or more to match", C::Dim}}},
        {"one tile, the press off the board",
         [](InfoPanelView& v) {
             v = viewOf({"c....."});
             trace(v, {{0, 0}});
         },
         {"Coins: 1 tile", "Select 3 or more to match"},
         {}},
        {"a trophy tapped alone",
         [](InfoPanelView& v) {
             // A trophy traced alone is not a chain. It gets its own heading and the release hint
             // in Good.
             v = viewOf({"t....."});
             trace(v, {{0, 0}});
         },
         {"Trophy", "Release to unlock a class or level up this one"},
         {{"Trophy", C::Heading}, {"Release to unlock", C::Good}}},
        {"kills, survivors, XP and the attack that follows",
         [](InfoPanelView& v) {
             // Five traced tiles: three swords, a lethal enemy at (3,0) that dies, and an enemy at
             // (4,0) with attack 3 that survives. The untraced enemy at (0,1) has attack 4, so the
             // following attack is 3 + 4 = 7. Armour 2 blocks 2, and 5 damage reaches health. The
             // game's forecast gives XP +2 for the one lethal skull, taking the bar from 10 to 12.
             v = viewOf({"wwwee.", "e....."});
             at(v, 3, 0).lethal = true;
             at(v, 4, 0).attack = 3;
             at(v, 0, 1).attack = 4;
             v.player.armour = 2;
             v.player.xpBar = 10;
             trace(v, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
             v.path.damagePreview = 12;
             gameForecast(v, false, 1);
         },
         {"Attack: 5 tiles,  12 damage", "Kills: 1    Survive: 1", "XP +2  (10 -> 12 / 100)",
          "Then their attack 7, armour blocks 2 -> 5 damage to health"},
         {{"Kills: 1", C::Good},
          {"    Survive: 1", C::Bad},
          {"XP +2  (10 -> 12 / 100)", C::Plain},
          {"Then their attack 7, armour blocks 2 -> ", C::Plain},
          {"5 damage", C::Bad},
          {" to health", C::Plain}}},
        {"an enemy an arrow shot past is not counted but still attacks",
         [](InfoPanelView& v) {
             // The arrow passes (1,0), so that enemy's lethal mark is not counted and only (3,0)
             // is a kill. The passed enemy still attacks with 2. Armour 5 blocks the whole 2, so
             // the line shows "0 damage" in Good.
             v = viewOf({"wewe.."});
             at(v, 0, 0).arrow = true;
             at(v, 1, 0).lethal = true; // marked, but the arrow passes it
             at(v, 3, 0).lethal = true;
             v.player.armour = 5;
             trace(v, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
             v.path.passedOver[1] = true;
             v.path.damagePreview = 6;
             gameForecast(v, false, 1);
         },
         {"Attack: 4 tiles,  6 damage", "Kills: 1", "XP +2  (0 -> 2 / 100)",
          "Then their attack 2, armour blocks 2 -> 0 damage to health"},
         {{"0 damage", C::Good}}},
        {"no enemies, no kills",
         [](InfoPanelView& v) {
             // The traced swords hold no enemy, so the chain line reports none. The enemy at (0,1)
             // still attacks with 2 against no armour.
             v = viewOf({"www...", "e....."});
             trace(v, {{0, 0}, {1, 0}, {2, 0}});
             v.path.damagePreview = 9;
         },
         {"Attack: 3 tiles,  9 damage", "No enemies in the chain",
          "Then their attack 2, armour blocks 0 -> 2 damage to health"},
         {{"No enemies in the chain", C::Dim}}},
        {"a chain of survivors only",
         [](InfoPanelView& v) {
             // Three enemies, none marked lethal: "Kills: 0" is Plain, all three survive, and
             // their 2 + 2 + 2 = 6 attack follows. damagePreview is left at its default.
             v = viewOf({"eee..."});
             trace(v, {{0, 0}, {1, 0}, {2, 0}});
         },
         {"Attack: 3 tiles,  0 damage", "Kills: 0    Survive: 3",
          "Then their attack 6, armour blocks 0 -> 6 damage to health"},
         {{"Kills: 0", C::Plain}}},
        {"Unexpected in the first turns",
         [](InfoPanelView& v) {
             // Unexpected with turn 4 suppresses the following attack, so the last line announces
             // that instead of the damage. All three lethal skulls give XP +6.
             v = viewOf({"eee..."});
             for (int c = 0; c < 3; ++c)
                 at(v, c, 0).lethal = true;
             v.unexpected = true;
             v.turn = 4;
             trace(v, {{0, 0}, {1, 0}, {2, 0}});
             v.path.damagePreview = 5;
             gameForecast(v, false, 1);
         },
         {"Attack: 3 tiles,  5 damage", "Kills: 3", "XP +6  (0 -> 6 / 100)",
          "No enemy attack this turn (Unexpected)"},
         {{"No enemy attack this turn (Unexpected)", C::Good}}},
        {"Cocky: three shields give nothing",
         [](InfoPanelView& v) {
             // Under Cocky a three-tile chain forecasts nothing. Armour stays at 2, and upgrade +0
             // is dimmed while armour +0 is Plain.
             v = viewOf({"sss..."});
             v.cocky = true;
             v.player.armour = 2;
             v.player.upgradeBar = 40;
             trace(v, {{0, 0}, {1, 0}, {2, 0}});
             gameForecast(v, true, 1);
         },
         {"Shields: 3 tiles", "Cocky: chains of 3 give no resources", "Armour +0  (2 -> 2 / 10)",
          "Upgrade +0  (40 -> 40 / 100)"},
         {{"Cocky: chains of 3 give no resources", C::Dim},
          {"Armour +0  (2 -> 2 / 10)", C::Plain},
          {"Upgrade +0  (40 -> 40 / 100)", C::Dim}}},
        {"Cocky: four shields count",
         [](InfoPanelView& v) {
             // Four shields are past the Cocky limit. At 2 each they give +8, filling armour
             // exactly from 2 to 10 with nothing left for the upgrade bar.
             v = viewOf({"ssss.."});
             v.cocky = true;
             v.player.armour = 2;
             v.player.upgradeBar = 40;
             trace(v, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
             gameForecast(v, true, 1);
         },
         {"Shields: 4 tiles", "Armour +8  (2 -> 10 / 10)", "Upgrade +0  (40 -> 40 / 100)"},
         {{"Armour +8  (2 -> 10 / 10)", C::Good}}},
        {"shields past full armour, one broken",
         [](InfoPanelView& v) {
             // The broken fifth shield is not counted. Of the other four, one brings armour from 8
             // to full (+2 shown), and the three spare shields at 4 each add 12 upgrade points,
             // from 40 to 52.
             v = viewOf({"sssss."});
             at(v, 4, 0).broken = true;
             v.player.armour = 8;
             v.player.upgradeBar = 40;
             v.player.boostArmour = true; // 4 a shield: one of the four fills, three are spare
             trace(v, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
             gameForecast(v, false, 1);
         },
         {"Shields: 5 tiles", "Armour +2  (8 -> 10 / 10)", "Upgrade +12  (40 -> 52 / 100)"},
         {{"Upgrade +12  (40 -> 52 / 100)", C::Good}}},
        {"coins",
         [](InfoPanelView& v) {
             // Three coins forecast +6 gold, from 20 to 26. The gold line shows no maximum.
             v = viewOf({"ccc..."});
             v.player.goldBar = 20;
             trace(v, {{0, 0}, {1, 0}, {2, 0}});
             gameForecast(v, false, 1);
         },
         {"Coins: 3 tiles", "Gold +6  (20 -> 26)"},
         {{"Gold +6  (20 -> 26)", C::Good}}},
        {"Rudazad Ireroz doubles the gold",
         [](InfoPanelView& v) {
             // Factor 2 with the sprint doubles the coins to +12, from 20 to 32.
             v = viewOf({"ccc..."});
             v.sprint = true;
             v.player.goldBar = 20;
             trace(v, {{0, 0}, {1, 0}, {2, 0}});
             gameForecast(v, false, 2);
         },
         {"Coins: 3 tiles", "Gold +12  (20 -> 32)"},
         {}},
        {"Rudazad Ireroz doubles the XP",
         [](InfoPanelView& v) {
             // One lethal skull gives XP +2, doubled to +4 under the sprint. It is the only enemy,
             // so the attack that follows is 0.
             v = viewOf({"wwe...", "......"});
             at(v, 2, 0).lethal = true;
             v.sprint = true;
             v.player.xpBar = 50;
             trace(v, {{0, 0}, {1, 0}, {2, 0}});
             v.path.damagePreview = 9;
             gameForecast(v, false, 2);
         },
         {"Attack: 3 tiles,  9 damage", "Kills: 1", "XP +4  (50 -> 54 / 100)",
          "Then their attack 0, armour blocks 0 -> 0 damage to health"},
         {}},
        {"potions below the maximum",
         [](InfoPanelView& v) {
             // Three potions at 5 each heal 15, from 10 to 25 of 40.
             v = viewOf({"ppp..."});
             v.player.health = 10;
             trace(v, {{0, 0}, {1, 0}, {2, 0}});
             gameForecast(v, false, 1);
         },
         {"Potions: 3 tiles", "Health +15  (10 -> 25 / 40)"},
         {{"Health +15  (10 -> 25 / 40)", C::Good}}},
        {"potions over the maximum",
         [](InfoPanelView& v) {
             // From 38, fifteen would reach 53. Health stops at 40, and the 13 past the maximum
             // are shown dimmed after the Good part.
             v = viewOf({"ppp..."});
             v.player.health = 38;
             trace(v, {{0, 0}, {1, 0}, {2, 0}});
             gameForecast(v, false, 1);
         },
         {"Potions: 3 tiles", "Health +15  (38 -> 40 / 40)  13 over max"},
         {{"Health +15  (38 -> 40 / 40)", C::Good}, {"13 over max", C::Dim}}},
        {"mana potions heal nothing",
         [](InfoPanelView& v) {
             // Mana potions add nothing to the forecast, so the health line shows +0 in Plain.
             v = viewOf({"ppp..."});
             for (int c = 0; c < 3; ++c)
                 at(v, c, 0).mana = true;
             trace(v, {{0, 0}, {1, 0}, {2, 0}});
             gameForecast(v, false, 1);
         },
         {"Potions: 3 tiles", "Health +0  (30 -> 30 / 40)"},
         {{"Health +0  (30 -> 30 / 40)", C::Plain}}},
        {"special tiles add nothing more",
         [](InfoPanelView& v) {
             // Special tiles get only the generic heading, with no resource line.
             v = viewOf({"xxx..."});
             trace(v, {{0, 0}, {1, 0}, {2, 0}});
         },
         {"Selection: 3 tiles"},
         {}},
    };
    for (const ContentCase& c : cases)
        check(c, tracing());
}

TEST_F(PanelContents, BoardSummaryAttackPreviewAndTurnLine) {
    const ContentCase cases[] = {
        {"armour blocks everything",
         [](InfoPanelView& v) {
             // Turn and countdown are both shown plus one: turn 6 and countdown 2 read "Turn 7"
             // and "Special in 3 turns". Armour 5 blocks all of attack 5, so "0 damage" is Good.
             v = viewOf({"e....."});
             at(v, 0, 0).attack = 5;
             v.player.armour = 5;
             v.turn = 6;
             v.specialCountdown = 2;
             v.trophyEstimate = 3;
         },
         {"Enemies on the board: 1", "Their attack: 5",
          "Next attack 5, armour blocks 5 -> 0 damage to health",
          "Turn 7   Special in 3 turns   Trophy in 3 kills"},
         {{"Enemies on the board: 1", C::Heading},
          {"Next attack 5, armour blocks 5 -> ", C::Plain},
          {"0 damage", C::Good},
          {" to health", C::Plain},
          {"Turn 7   Special in 3 turns   Trophy in 3 kills", C::Dim}}},
        {"two attackers against armour 3",
         [](InfoPanelView& v) {
             // Attacks add up: 3 + 4 = 7. Armour 3 blocks 3, and 4 reaches health, shown in Bad.
             v = viewOf({"ee...."});
             at(v, 0, 0).attack = 3;
             at(v, 1, 0).attack = 4;
             v.player.armour = 3;
         },
         {"Enemies on the board: 2", "Their attack: 7",
          "Next attack 7, armour blocks 3 -> 4 damage to health", "Turn 1   Special in 21 turns"},
         {{"4 damage", C::Bad}}},
        {"lethal",
         [](InfoPanelView& v) {
             // 20 attack less 5 armour is 15, more than health 10, so the tail becomes "damage:
             // LETHAL". A trophy estimate of 1 takes the singular "kill".
             v = viewOf({"e....."});
             at(v, 0, 0).attack = 20;
             v.player.armour = 5;
             v.player.health = 10;
             v.trophyEstimate = 1;
         },
         {"Enemies on the board: 1", "Their attack: 20",
          "Next attack 20, armour blocks 5 -> 15 damage: LETHAL",
          "Turn 1   Special in 21 turns   Trophy in 1 kill"},
         {{"15 damage: LETHAL", C::Bad}}},
        {"poison and enemies that do not attack",
         [](InfoPanelView& v) {
             // Only the first two enemies attack, 4 + 3 = 7. The new one, the frozen one and the
             // one with attack 0 make the three not attacking. The poisonous enemy's 4 is shown as
             // poison, armour 10 blocks all 7, and an estimate of 0 reads as no more trophies.
             v = viewOf({"eeeee."});
             at(v, 0, 0).attack = 4;
             at(v, 0, 0).poisonous = true;
             at(v, 1, 0).attack = 3;
             at(v, 2, 0).isNew = true;
             at(v, 3, 0).frozen = true;
             at(v, 4, 0).attack = 0;
             v.player.armour = 10;
             v.trophyEstimate = 0;
         },
         {"Enemies on the board: 5", "Their attack: 7  (poison 4)  3 not attacking",
          "Next attack 7, armour blocks 7 -> 0 damage to health",
          "Turn 1   Special in 21 turns   No more trophies this game"},
         {{"Their attack: 7  (poison 4)", C::Plain}, {"3 not attacking", C::Dim}}},
        {"Unexpected",
         [](InfoPanelView& v) {
             // Unexpected on turn 2 replaces both the attack total and the next-attack line with
             // one Good line.
             v = viewOf({"e....."});
             v.unexpected = true;
             v.turn = 2;
         },
         {"Enemies on the board: 1", "No attack this turn (Unexpected)", "Turn 3   Special in 21 turns"},
         {{"No attack this turn (Unexpected)", C::Good}}},
        {"an empty board, a special next skull, Easy",
         [](InfoPanelView& v) {
             // Countdown 0 reads "Special: next skull", and an estimate of -1 leaves the trophy
             // part out entirely.
             v.specialCountdown = 0;
             v.trophyEstimate = -1;
         },
         {"Enemies on the board: 0", "Turn 1   Special: next skull"},
         {}},
        {"Rudazad Ireroz: the trophy estimate doubles and is approximate",
         [](InfoPanelView& v) {
             // Under the sprint, countdown 200 is not what is shown. Turn 7 gets "Special in 7
             // turns" from the sprint schedule (turn 14), and the estimate of 3 shows as "~6".
             v.sprint = true;
             v.specialCountdown = 200;
             v.turn = 7;
             v.trophyEstimate = 3;
         },
         {"Enemies on the board: 0", "Turn 8   Special in 7 turns   Trophy in ~6 kills"},
         {}},
    };
    for (const ContentCase& c : cases)
        check(c, idle());
}

TEST_F(PanelContents, TileInfoForEveryKind) {
    // Builds one tile case: a one-letter picture puts the tile at (0,0), then edit adjusts the
    // tile or the view.
    auto tileCase =
        [](const char* name, char letter, std::function<void(PanelTileFacts&, InfoPanelView&)> edit,
           std::vector<std::string> lines, std::vector<std::pair<std::string, PanelColour>> colours) {
            return ContentCase{name,
                               [letter, edit](InfoPanelView& v) {
                                   // The two-character array turns the letter into a terminated
                                   // row for viewOf.
                                   const char row[2] = {letter, '\0'};
                                   v = viewOf({row});
                                   edit(at(v, 0, 0), v);
                               },
                               std::move(lines), std::move(colours)};
        };
    auto none = [](PanelTileFacts&, InfoPanelView&) {};
    // Tile lines scale the player's defaults: potion 5, shield 2, weapon 3. A boost doubles the
    // value, and a magic sword shows five times the weapon. Broken outranks magic and arrow, and
    // magic outranks arrow. A lone frozen status keeps its two trailing spaces.
    const ContentCase cases[] = {
        tileCase("potion", 'p', none, {"Potion", "+5 health each"},
                 {{"Potion", C::Heading}, {"+5 health each", C::Plain}}),
        tileCase("potion, Boost Health", 'p',
                 [](PanelTileFacts&, InfoPanelView& v) { v.player.boostHealth = true; },
                 {"Potion", "+10 health each"}, {}),
        tileCase("mana potion", 'p', [](PanelTileFacts& t, InfoPanelView&) { t.mana = true; },
                 {"Mana potion"}, {}),
        tileCase("acid potion", 'p', [](PanelTileFacts& t, InfoPanelView&) { t.acid = true; },
                 {"Acid potion"}, {}),
        tileCase("explosive potion", 'p', [](PanelTileFacts& t, InfoPanelView&) { t.explosive = true; },
                 {"Explosive potion"}, {}),
        tileCase("coin", 'c', none, {"Coin", "Gold for item upgrades"}, {}),
        tileCase("shield, Boost Armour", 's',
                 [](PanelTileFacts&, InfoPanelView& v) { v.player.boostArmour = true; },
                 {"Shield", "+4 armour each; beyond full armour: upgrade points"}, {}),
        tileCase("shield", 's', none, {"Shield", "+2 armour each; beyond full armour: upgrade points"}, {}),
        tileCase("broken shield", 's', [](PanelTileFacts& t, InfoPanelView&) { t.broken = true; },
                 {"Broken shield", "Gives no armour"}, {{"Gives no armour", C::Dim}}),
        tileCase("sword", 'w', none, {"Sword", "+3 damage each"}, {}),
        tileCase("sword, Boost Damage", 'w',
                 [](PanelTileFacts&, InfoPanelView& v) { v.player.boostDamage = true; },
                 {"Sword", "+6 damage each"}, {}),
        tileCase("magic sword", 'w', [](PanelTileFacts& t, InfoPanelView&) { t.magic = true; },
                 {"Magic sword", "+15 damage (5x weapon)"}, {}),
        tileCase("magic sword, Boost Damage", 'w',
                 [](PanelTileFacts& t, InfoPanelView& v) {
                     t.magic = true;
                     v.player.boostDamage = true;
                 },
                 {"Magic sword", "+30 damage (5x weapon)"}, {}),
        tileCase("arrow", 'w', [](PanelTileFacts& t, InfoPanelView&) { t.arrow = true; },
                 {"Arrow", "Shoots past other tiles in a chain"}, {}),
        tileCase("broken comes before magic and arrow", 'w',
                 [](PanelTileFacts& t, InfoPanelView&) { t.broken = t.magic = t.arrow = true; },
                 {"Broken sword", "Adds no damage"}, {{"Adds no damage", C::Dim}}),
        tileCase("magic comes before arrow", 'w',
                 [](PanelTileFacts& t, InfoPanelView&) { t.magic = t.arrow = true; },
                 {"Magic sword", "+15 damage (5x weapon)"}, {}),
        tileCase("trophy", 't', none, {"Trophy", "Select it alone: unlock a class or level up"},
                 {{"Select it alone: unlock a class or level up", C::Good}}),
        tileCase("special tile", 'x', none, {"Special tile"}, {}),
        tileCase("frozen coin", 'c', [](PanelTileFacts& t, InfoPanelView&) { t.frozen = true; },
                 {"Coin", "Gold for item upgrades", "Frozen: cannot be selected  "},
                 {{"Frozen: cannot be selected", C::Dim}}),
        tileCase("frozen and burning special tile", 'x',
                 [](PanelTileFacts& t, InfoPanelView&) {
                     t.frozen = t.burning = true;
                     t.burnDamage = 2;
                 },
                 {"Special tile", "Frozen: cannot be selected  Burning: +2 damage in a chain"}, {}),
        tileCase("burning sword", 'w',
                 [](PanelTileFacts& t, InfoPanelView&) {
                     t.burning = true;
                     t.burnDamage = 4;
                 },
                 {"Sword", "+3 damage each", "Burning: +4 damage in a chain"}, {}),
        tileCase("enemy", 'e', none, {"Enemy   Attack 2  Armour 1  Health 3/5"},
                 {{"Enemy", C::Heading}, {"   Attack 2  Armour 1  Health 3/5", C::Plain}}),
        tileCase("enemy with a countdown, new", 'e',
                 [](PanelTileFacts& t, InfoPanelView&) {
                     t.countdown = 4;
                     t.isNew = true;
                 },
                 {"Enemy   Attack 2  Armour 1  Health 3/5  Countdown 4", "new: no attack yet"},
                 {{"new: no attack yet", C::Dim}}),
        tileCase("frozen burning enemy", 'e',
                 [](PanelTileFacts& t, InfoPanelView&) {
                     t.frozen = t.burning = true;
                     t.burnDamage = 3;
                 },
                 {"Enemy   Attack 2  Armour 1  Health 3/5", "frozen  burning 3"},
                 {{"frozen  burning 3", C::Dim}}),
    };
    // A tap on the tile, then frames with nothing pressed: the remembered target shows.
    for (const ContentCase& c : cases) {
        SCOPED_TRACE(c.name);
        // setUp replaces this view whole. Each case then runs a press, a release and an idle
        // frame, and the idle frame must still show the tapped tile as Tile content.
        InfoPanelView v;
        c.setUp(v);
        InfoPanel panel(&mainFont());
        frame(panel, v, pressOn({0, 0}));
        frame(panel, v, releaseAt(pressOn({0, 0})));
        const InfoLines& lines = frame(panel, v, idle());
        EXPECT_EQ(panel.content, PanelContent::Tile);
        EXPECT_EQ(texts(lines), c.lines);
        for (const auto& [piece, colour] : c.colours)
            EXPECT_EQ(colourOf(lines, piece), panelColour(colour)) << "'" << piece << "'";
    }
}

TEST_F(PanelContents, SpecialMonsterAndSkillDescriptionsWrapIntoTheFreeLines) {
    const char* kDescription = "Heals itself by its attack value every time it attacks you";
    InfoPanelView v = viewOf({"e....."});
    PanelTileFacts& t = at(v, 0, 0);
    t.specialName = "Vampire";
    t.specialDescription = kDescription;
    // Attack 4, armour 2, health 12 gives "Takes 14 damage to kill", health plus armour here, as 3
    // + 1 = 4 is for the default enemy.
    t.attack = 4, t.defence = 2, t.health = 12, t.maxHealth = 12;
    v.skills[1].held = true;
    v.skills[1].name = "Freeze";
    v.skills[1].level = 3;
    v.skills[1].cooldown = 16;
    v.skills[1].charge = 5;
    v.skills[1].description = "Enemies don't attack this turn";
    // The words of the wrapped lines, joined again, are the text.
    auto middle = [](const InfoLines& lines, int from, int to) {
        std::string out;
        for (int k = from; k < to; ++k)
            out += (k > from ? " " : "") + std::string(lines[k].str());
        return out;
    };

    InfoPanel panel(&mainFont());
    // A hover on the enemy's cell shows the special name in place of "Enemy", the wrapped
    // description, then the dim kill line.
    const InfoLines& monster = frame(panel, v, hoverAt(cellPoint({0, 0}), {0, 0}));
    ASSERT_GE(monster.count, 3);
    EXPECT_EQ(monster[0].str(), "Vampire   Attack 4  Armour 2  Health 12/12");
    EXPECT_EQ(middle(monster, 1, monster.count - 1), kDescription);
    EXPECT_EQ(monster[monster.count - 1].str(), "Takes 14 damage to kill");
    EXPECT_EQ(colourOf(monster, "Takes 14 damage to kill"), panelColour(C::Dim));
    EXPECT_FALSE(panel.overflow);

    // A charge below the cooldown shows progress. A full charge shows the ready line in Good, and
    // a cooldown of -1 reads as no cooldown, dimmed.
    const struct {
        int cooldown, charge;
        std::string line;
        PanelColour colour;
    } charges[] = {
        {16, 5, "Charging 5 / 16", C::Plain},
        {16, 16, "Ready: release on the button to cast", C::Good},
        {-1, 0, "No cooldown", C::Dim},
    };
    // The same panel is reused across charges. A hover on the slot's point, with no cell, is
    // enough to choose the skill.
    for (const auto& c : charges) {
        SCOPED_TRACE(c.line);
        v.skills[1].cooldown = c.cooldown;
        v.skills[1].charge = c.charge;
        const InfoLines& skill = frame(panel, v, hoverAt(skillPoint(1)));
        EXPECT_EQ(panel.content, PanelContent::Skill);
        ASSERT_EQ(skill.count, 3);
        EXPECT_EQ(skill[0].str(), "Freeze  (level 3)");
        EXPECT_EQ(colourOf(skill, "Freeze  (level 3)"), panelColour(C::Heading));
        EXPECT_EQ(skill[1].str(), c.line);
        EXPECT_EQ(colourOf(skill, c.line), panelColour(c.colour));
        EXPECT_EQ(skill[2].str(), "Enemies don't attack this turn");
    }
}

// ---- fitting ----

// More words than even the side band holds at the smallest size.
std::string longDescription() {
    // Eighty four-letter words, 400 characters in all.
    std::string out;
    for (int i = 0; i < 80; ++i)
        out += "word ";
    return out;
}

// In the uniform font: at size 0.078 a line holds 12.05 line heights, at 0.071 13.24 and at 0.064
// 14.69 (a letter 0.4, a space 0.2). The stats "   Attack 2  Armour 1  Health 3/5" take 11.2 and
// "  frozen" 2.8.
TEST(PanelFitting, TheEnemyLineSplitsInThreeStepsAndSmallerSizesAreTried) {
    // Worked widths at 0.078 (12.05 available): "E" plus stats is 0.4 + 11.2 = 11.6 and fits, but
    // adding "  frozen" makes 14.4, so frozen goes to its own line. "Enemy" plus stats is 2.0 +
    // 11.2 = 13.2, too wide at 0.078 but within 13.24 at 0.071.
    const struct {
        const char* name;
        bool frozen;
        float size;
        std::vector<std::string> lines;
        bool overflow;
        std::vector<std::pair<std::string, PanelColour>> colours;
    } cases[] = {
        {"E", false, 0.078f, {"E   Attack 2  Armour 1  Health 3/5", "Takes 4 damage to kill"}, false, {}},
        {"E",
         true,
         0.078f,
         {"E   Attack 2  Armour 1  Health 3/5", "frozen", "Takes 4 damage to kill"},
         false,
         {{"frozen", C::Dim}}},
        // 13.2 line heights: too wide at 0.078, so the title goes alone; the next size fits it whole.
        {"Enemy",
         false,
         0.071f,
         {"Enemy   Attack 2  Armour 1  Health 3/5", "Takes 4 damage to kill"},
         false,
         {}},
        {"Enemy",
         true,
         0.071f,
         {"Enemy   Attack 2  Armour 1  Health 3/5", "frozen", "Takes 4 damage to kill"},
         false,
         {}},
        // 16 line heights fit at no size: the title alone, the rest plain on the next line.
        {"Doppelganger",
         true,
         0.064f,
         {"Doppelganger", "Attack 2  Armour 1  Health 3/5  frozen", "Takes 4 damage to kill"},
         true,
         {{"Doppelganger", C::Heading}, {"Attack 2  Armour 1  Health 3/5  frozen", C::Plain}}},
    };
    // Each case uses a fresh panel with the test font, so textSize is the size this content alone
    // settled on.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.frozen ? " frozen" : ""));
        InfoPanelView v = viewOf({"e....."});
        at(v, 0, 0).specialName = c.name;
        at(v, 0, 0).frozen = c.frozen;
        InfoPanel panel(&testFont());
        const InfoLines& lines = frame(panel, v, hoverAt(cellPoint({0, 0}), {0, 0}));
        EXPECT_EQ(texts(lines), c.lines);
        EXPECT_FLOAT_EQ(panel.textSize, c.size);
        EXPECT_EQ(panel.overflow, c.overflow);
        for (const auto& [piece, colour] : c.colours)
            EXPECT_EQ(colourOf(lines, piece), panelColour(colour)) << "'" << piece << "'";
    }
}

// Even at the smallest size the 400 characters do not fit. Every line the band admits at 0.064 is
// used (5 for Top and Bottom, 9 for Horizontal, the step-2 limits), and the last line ends in
// "...".
TEST(PanelFitting, ALongDescriptionUsesEveryLineOfTheBandBeforeItsEllipsis) {
    const std::string description = longDescription();
    const struct {
        PanelPlace place;
        int lines;
    } cases[] = {{PanelPlace::Bottom, 5}, {PanelPlace::Top, 5}, {PanelPlace::Horizontal, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.place));
        InfoPanelView v = viewOf({"e....."});
        v.place = c.place;
        at(v, 0, 0).specialName = "E";
        at(v, 0, 0).specialDescription = description.c_str();
        InfoPanel panel(&testFont());
        const InfoLines& lines = frame(panel, v, hoverAt(cellPoint({0, 0}), {0, 0}));
        EXPECT_FLOAT_EQ(panel.textSize, 0.064f) << "every smaller size was tried";
        EXPECT_TRUE(panel.overflow);
        ASSERT_EQ(lines.count, c.lines);
        EXPECT_EQ(lines[0].str(), "E   Attack 2  Armour 1  Health 3/5");
        const std::string last(lines[c.lines - 1].str());
        EXPECT_EQ(last.substr(last.size() - 3), "...");
        for (int k = 0; k < lines.count; ++k)
            EXPECT_TRUE(panelLineFits(testFont(), lines[k].str(), panel.textSize)) << k;
    }
}

TEST(PanelFitting, FixedLinesTooWideTryTheSmallerSizesAndAreCutOnlyAtTheLast) {
    // "Turn 1   Special in 21 turns" is 9.6 line heights and "   Trophy in 2 kills" 6.8: together
    // (16.4) they fit at no size, so the turn line takes two lines at the largest size.
    InfoPanelView v = viewOf({"......"});
    // An estimate of 2 appends the trophy part. When it moves to its own line, its leading spaces
    // are dropped.
    v.trophyEstimate = 2;
    InfoPanel panel(&testFont());
    frame(panel, v, idle());
    EXPECT_EQ(texts(panel.lines),
              (std::vector<std::string>{"Enemies on the board: 0", "Turn 1   Special in 21 turns",
                                        "Trophy in 2 kills"}));
    EXPECT_FLOAT_EQ(panel.textSize, 0.078f);
    EXPECT_FALSE(panel.overflow);

    // "Next attack 2, armour blocks 0 -> 2 damage to health" (18.8) fits at no size: the smallest
    // is taken and the line cut with "..." within the width rather than run out of the band.
    InfoPanelView e = viewOf({"e....."});
    // The same panel takes a new view. One enemy adds the next-attack line, third after the
    // heading and the attack total, and it is the line that gets cut.
    frame(panel, e, idle());
    EXPECT_FLOAT_EQ(panel.textSize, 0.064f);
    EXPECT_TRUE(panel.overflow);
    ASSERT_GE(panel.lines.count, 3);
    const std::string cut(panel.lines[2].str());
    EXPECT_EQ(cut.rfind("Next attack 2, armour blocks 0 ->", 0), 0u) << cut;
    EXPECT_EQ(cut.substr(cut.size() - 3), "...");
    for (int k = 0; k < panel.lines.count; ++k)
        EXPECT_TRUE(panelLineFits(testFont(), panel.lines[k].str(), panel.textSize)) << k;
}

// ---- the turn line's countdown ----

std::string turnLine(const InfoPanelView& v) {
    // On an empty board the idle summary is "Enemies on the board: 0" and then the turn line. A
    // fresh panel for each call keeps remembered targets out.
    InfoPanel panel(&mainFont());
    frame(panel, v, idle());
    return panel.lines.count > 1 ? std::string(panel.lines[1].str()) : std::string();
}

TEST(PanelTurnLine, TheSprintCountdownFollowsTheSpecialTurnsWithAndWithoutZealous) {
    ASSERT_TRUE(std::filesystem::exists(kMainFontPath)) << "no generated main font at " << kMainFontPath;
    // turn is zero-based, so turn 3 ("Turn 4") is just before the sprint special of turn 4 and
    // reads "next turn". Outside the sprint the countdown is shown plus one, and 0 means the next
    // skull. Under the sprint, countdown 0 reads "next turn" even between scheduled turns.
    const struct {
        bool sprint, zealous;
        int turn, countdown;
        const char* line;
    } cases[] = {
        {true, false, 0, 200, "Turn 1   Special in 4 turns"}, // turns 4, 14, 24 ...
        {true, false, 3, 200, "Turn 4   Special: next turn"},
        {true, false, 4, 200, "Turn 5   Special in 10 turns"}, // the special of turn 4 came
        {true, false, 9, 200, "Turn 10   Special in 5 turns"},
        {true, false, 13, 7, "Turn 14   Special: next turn"},
        {true, true, 0, 200, "Turn 1   Special in 3 turns"}, // Zealous: turns 3, 12, 21 ...
        {true, true, 2, 200, "Turn 3   Special: next turn"},
        {true, true, 3, 200, "Turn 4   Special in 9 turns"},
        {true, true, 11, 200, "Turn 12   Special: next turn"},
        {true, false, 5, 0, "Turn 6   Special: next turn"}, // due now
        {false, false, 5, 0, "Turn 6   Special: next skull"},
        {false, false, 5, 7, "Turn 6   Special in 8 turns"},
        {false, true, 5, 7, "Turn 6   Special in 8 turns"}, // Zealous is in the countdown already
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        InfoPanelView v = viewOf({"......"});
        v.sprint = c.sprint;
        v.zealous = c.zealous;
        v.turn = c.turn;
        v.specialCountdown = c.countdown;
        EXPECT_EQ(turnLine(v), c.line);
    }
    // The countdown agrees with the turns on which the game makes a special, on every turn.
    for (bool zealous : {false, true})
        for (int turn = 0; turn <= 150; ++turn) {
            int expected = 1;
            while (!specialrules::sprintTurn(turn + expected, zealous))
                ++expected;
            InfoPanelView v = viewOf({"......"});
            v.sprint = true;
            v.zealous = zealous;
            v.turn = turn;
            v.specialCountdown = 200;
            const std::string want = "Turn " + std::to_string(turn + 1) + "   " +
                                     (expected == 1 ? std::string("Special: next turn")
                                                    : "Special in " + std::to_string(expected) + " turns");
            ASSERT_EQ(turnLine(v), want) << "turn " << turn << (zealous ? " zealous" : "");
        }
}

// ---- which content shows ----

class PanelChoice : public testing::Test {
  protected:
    void SetUp() override {
        // Rows: coin, sword, enemy / shield, shield, potion. Slot 0 holds Heal, fully charged.
        // Slot 2 holds Slash, still charging. Slot 1 stays empty for the hover test.
        v = viewOf({"cwe...", "ssp..."});
        v.skills[0].held = true;
        v.skills[0].name = "Heal";
        v.skills[0].cooldown = 15;
        v.skills[0].charge = 15;
        v.skills[0].description = "Collect all healing potions";
        v.skills[2].held = true;
        v.skills[2].name = "Slash";
        v.skills[2].cooldown = 12;
        v.skills[2].charge = 3;
    }
    // Runs one frame and returns the first line shown.
    std::string run(const PanelInput& in) {
        // Each call is one full frame on the shared panel, so remembered targets carry across
        // calls within a test.
        frame(panel, v, in);
        return firstLine(panel);
    }
    // A tap on a cell: a press frame and a release frame.
    void tap(PanelCell c) {
        // A press frame and then a release frame at the same cell, the two-frame form of a tap.
        run(pressOn(c));
        run(releaseAt(pressOn(c)));
    }

    InfoPanelView v;
    // One panel per test with the test font; its remembered state is what these tests observe.
    InfoPanel panel{&testFont()};
};

TEST_F(PanelChoice, APressedSkillThenATracedPathThenThePressedTile) {
    EXPECT_EQ(run(pressOnSkill(0)), "Heal  (level 1)");
    trace(v, {{0, 1}, {1, 1}}); // a path appearing under a skill press does not take its place
    EXPECT_EQ(run(pressOnSkill(0)), "Heal  (level 1)");
    // The path is cleared before the skill release so the board presses that follow start without
    // a trace.
    v.path.count = 0;
    run(releaseAt(pressOnSkill(0)));

    EXPECT_EQ(run(pressOn({0, 1})), "Shield") << "one tile under the press: the tile";
    trace(v, {{0, 1}, {1, 1}});
    EXPECT_EQ(run(pressOn({1, 1})), "Shields: 2 tiles") << "two traced: the forecast";
    trace(v, {{0, 1}});
    // With the press's cell cleared but one traced tile left, the forecast for that single tile
    // shows.
    PanelInput off = pressOn({0, 1});
    off.touchCell = {}; // the press moved off the board
    EXPECT_EQ(run(off), "Shields: 1 tile") << "one traced, no tile under the press";
    trace(v, {});
    // With no path and no cell under the press, only the summary is left to show.
    EXPECT_EQ(run(off), "Enemies on the board: 1");
}

TEST_F(PanelChoice, ATapIsKeptUntilTheNextTapDragOrTurn) {
    tap({0, 0});
    EXPECT_EQ(run(idle()), "Coin");
    EXPECT_EQ(run(idle()), "Coin") << "kept while nothing happens";
    tap({1, 0});
    EXPECT_EQ(run(idle()), "Sword") << "the next tap replaces it";

    // A drag (the path grew past one tile) keeps nothing.
    run(pressOn({0, 1}));
    // The path growing to two tiles under the held press makes this a drag. The release then keeps
    // no tile, even though the press began on one.
    trace(v, {{0, 1}, {1, 1}});
    run(pressOn({1, 1}));
    trace(v, {});
    run(releaseAt(pressOn({1, 1})));
    EXPECT_EQ(run(idle()), "Enemies on the board: 1");

    tap({2, 1});
    EXPECT_EQ(run(idle()), "Potion");
    // A turn change with no input drops the remembered tap.
    v.turn = 1;
    EXPECT_EQ(run(idle()), "Enemies on the board: 1") << "a new turn forgets it";

    // A press and its release within one frame is a tap as well.
    PanelInput quick = releaseAt(pressOn({0, 0}));
    // The flag is what marks the single-frame press and release as a tap, since no separate Down
    // frame is seen.
    quick.touch.tap = true;
    run(quick);
    EXPECT_EQ(run(idle()), "Coin");
}

TEST_F(PanelChoice, ASkillReleasedUncastIsKeptAndACastOneIsNot) {
    run(pressOnSkill(2));
    run(releaseAt(pressOnSkill(2)));
    EXPECT_EQ(run(idle()), "Slash  (level 1)") << "pressed and let go without a cast";

    // Heal starts full at 15. Its charge falling to 0 between press and release counts as a cast,
    // so nothing is kept after the release.
    run(pressOnSkill(0));
    v.skills[0].charge = 0; // cast: the charge starts again
    run(releaseAt(pressOnSkill(0)));
    EXPECT_EQ(run(idle()), "Enemies on the board: 1");

    run(pressOnSkill(2));
    v.skills[2].held = false; // a single-use skill leaves its slot when cast
    // Once the slot is no longer held, the press target is stale, and the summary shows even while
    // the press continues.
    EXPECT_EQ(run(pressOnSkill(2)), "Enemies on the board: 1");
    run(releaseAt(pressOnSkill(2)));
    EXPECT_EQ(run(idle()), "Enemies on the board: 1");
}

TEST_F(PanelChoice, AMouseHoverShowsWhatIsUnderItAndInsideThePanelOnlyTheSummary) {
    tap({0, 0});
    // Points from the band's top to just inside its bottom lie within the panel. There the hover
    // shows the summary, not the remembered tap.
    const PanelBand band = panelBand(v.place);
    EXPECT_EQ(run(hoverAt({0.5f, band.top + 0.01f})), "Enemies on the board: 1") << "inside the panel";
    EXPECT_EQ(run(hoverAt({0.5f, band.top + band.height - 0.001f})), "Enemies on the board: 1");
    EXPECT_EQ(run(hoverAt(cellPoint({2, 0}), {2, 0})), "Enemy   Attack 2  Armour 1  Health 3/5");
    EXPECT_EQ(run(hoverAt(skillPoint(2))), "Slash  (level 1)");
    EXPECT_EQ(run(hoverAt(skillPoint(1))), "Coin") << "an empty slot: the remembered tap";
    EXPECT_EQ(run(hoverAt(cellPoint({4, 4}), {4, 4})), "Coin") << "an empty cell: the remembered tap";
    EXPECT_EQ(run(hoverAt({0.5f, 1.45f})), "Coin") << "nothing under the pointer";
    EXPECT_EQ(run(idle()), "Coin") << "no hover known: the remembered tap";
}

TEST_F(PanelChoice, AMenuOverTheBoardShowsTheSummaryAndForgetsBothTargets) {
    tap({0, 0});
    v.boardCovered = true;
    EXPECT_EQ(run(idle()), "Enemies on the board: 1");
    v.boardCovered = false;
    EXPECT_EQ(run(idle()), "Enemies on the board: 1") << "the tapped tile is forgotten";

    EXPECT_EQ(run(pressOnSkill(0)), "Heal  (level 1)");
    v.boardCovered = true;
    EXPECT_EQ(run(pressOnSkill(0)), "Enemies on the board: 1");
    v.boardCovered = false;
    EXPECT_EQ(run(pressOnSkill(0)), "Enemies on the board: 1") << "the press target is gone";
    run(releaseAt(pressOnSkill(0)));
    EXPECT_EQ(run(idle()), "Enemies on the board: 1") << "and nothing is remembered";
}

TEST_F(PanelChoice, StaleTargetsShowTheSummary) {
    // A tapped tile that became another kind since, or was collected.
    tap({0, 0});
    // The tapped cell now holds a sword, so the remembered coin no longer matches and is dropped.
    // An emptied cell is dropped the same way.
    at(v, 0, 0).kind = PanelTileKind::Sword;
    EXPECT_EQ(run(idle()), "Enemies on the board: 1");
    tap({1, 0});
    at(v, 1, 0).kind = PanelTileKind::Empty;
    EXPECT_EQ(run(idle()), "Enemies on the board: 1");

    // Cells and paths out of range point at nothing.
    PanelInput outside = pressOn({0, 0});
    // A press cell out of range, like the hover cell (-1, 9) below, points at nothing and leaves
    // nothing to remember.
    outside.touchCell = {6, 2};
    run(outside);
    run(releaseAt(outside));
    EXPECT_EQ(run(idle()), "Enemies on the board: 1");
    EXPECT_EQ(run(hoverAt({0.5f, 0.5f}, {-1, 9})), "Enemies on the board: 1");
    // A path count larger than the board holds, or a first cell off the board, is treated as no
    // path.
    v.path.count = 99;
    EXPECT_EQ(run(pressOn({0, 0})), "Enemies on the board: 1") << "a path count past the board shows nothing";
    v.path.count = 3;
    v.path.cells[0] = {7, 0};
    EXPECT_EQ(run(pressOn({0, 0})), "Enemies on the board: 1")
        << "a path starting off the board shows nothing";
    v.path.count = 0;
    run(releaseAt(pressOn({0, 0})));

    // The layout changed under a press: the summary until it ends, and nothing kept.
    tap({0, 0});
    run(pressOn({1, 1}));
    // Changing the place while a press is held counts as a layout change. The summary shows until
    // the press ends, and the release keeps nothing.
    v.place = PanelPlace::Top;
    EXPECT_EQ(run(pressOn({1, 1})), "Enemies on the board: 1");
    run(releaseAt(pressOn({1, 1})));
    EXPECT_EQ(run(idle()), "Enemies on the board: 1");
}

// ---- drawing ----

TEST(PanelDrawing, BandAndFramePerLayoutTextInsideTheBandAndLayoutOnlyOnChange) {
    ASSERT_TRUE(std::filesystem::exists(kMainFontPath)) << "no generated main font at " << kMainFontPath;
    // The recording backend captures the draws at a 1000 by 1000 output. A 1x1 white texture is
    // uploaded before any textured drawing.
    RecordingBackend backend;
    backend.outW = 1000;
    backend.outH = 1000;
    glShimReset();
    glShimAttach(&backend);
    const uint8_t texel[4] = {255, 255, 255, 255};
    ASSERT_TRUE(glShimUploadTexture(2, 1, 1, texel));
    // y from -0.5 to 2.0 over the 1000 pixels: every band is on screen.
    glViewport(0, 0, 1000, 1000);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Bottom 2.0 and top -0.5 make recorded pixel rows grow downward. toY inverts this: pixel 0 is
    // -0.5 and pixel 1000 is 2.0, at 400 pixels per unit.
    glOrthof(0, 1, 2.0f, -0.5f, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_TEXTURE_2D);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    auto toY = [](float pixelY) { return pixelY / 400.0f - 0.5f; };

    const std::string description = longDescription();
    const struct {
        PanelPlace place;
        // The first draw is the background, so 5 means four frame lines for Top and Bottom, and 2
        // means one for Horizontal.
        int untextured; // background and frame lines
    } cases[] = {{PanelPlace::Top, 5}, {PanelPlace::Bottom, 5}, {PanelPlace::Horizontal, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.place));
        InfoPanelView v = viewOf({"e....."});
        v.place = c.place;
        at(v, 0, 0).specialName = "Vampire";
        at(v, 0, 0).specialDescription = description.c_str();
        InfoPanel panel(&mainFont());
        frame(panel, v, hoverAt(cellPoint({0, 0}), {0, 0}));
        // The long description fills every line the smallest step admits, so the text reaches as
        // low in the band as it can.
        ASSERT_EQ(panel.lines.count, panelLineLimit(kPanelTextStepCount - 1, c.place)) << "a full band";

        backend.draws.clear();
        panel.draw(c.place, true);
        const PanelBand band = panelBand(c.place);
        int untextured = 0, text = 0;
        for (const RecordedDraw& d : backend.draws) {
            // Every vertex, text included, must lie within the band to a tolerance of 0.001 units.
            for (const ShimVertex& p : d.vertices) {
                EXPECT_GE(toY(p.y), band.top - 1e-3f);
                EXPECT_LE(toY(p.y), band.top + band.height + 1e-3f);
            }
            if (d.texture == nullptr) {
                ++untextured;
            } else {
                ++text;
            }
        }
        EXPECT_EQ(untextured, c.untextured);
        EXPECT_GT(text, 0) << "the lines are drawn";
        ASSERT_FALSE(backend.draws.empty());
        const RecordedDraw& ground = backend.draws[0];
        ASSERT_EQ(ground.texture, nullptr);
        // The first draw's red, scaled back to 0..255, must be Background's 18.
        EXPECT_NEAR(ground.vertices[0].r * 255.0f, 18.0f, 1.0f) << "the background comes first";
        // layouts counts the text layouts. The first draw of new lines makes one.
        EXPECT_EQ(panel.layouts, 1);

        // Drawn again with the same lines: no new layout; the background alone draws no text.
        panel.draw(c.place, true);
        EXPECT_EQ(panel.layouts, 1);
        backend.draws.clear();
        // Passing false draws only untextured parts; no draw may carry a texture.
        panel.draw(c.place, false);
        for (const RecordedDraw& d : backend.draws)
            EXPECT_EQ(d.texture, nullptr);
        // Other content, or another band, lays out again.
        frame(panel, v, idle());
        panel.draw(c.place, true);
        EXPECT_EQ(panel.layouts, 2);
        // Drawing in another place lays out again even though the lines have not changed.
        panel.draw(c.place == PanelPlace::Top ? PanelPlace::Bottom : PanelPlace::Top, true);
        EXPECT_EQ(panel.layouts, 3);
    }
    backend.draws.clear();
    InfoPanel none(&mainFont());
    // PanelPlace::None has no band, so draw records nothing, even with text requested.
    none.draw(PanelPlace::None, true);
    EXPECT_TRUE(backend.draws.empty()) << "no band, nothing drawn";
    // Detaching and resetting leaves the shim with no backend for later tests.
    glShimDetach();
    glShimReset();
}

} // namespace
