// The info panel: press tracking, the choice of content, its lines and their fitting, and drawing.
#include "ui/InfoPanel.h"

#include "gfx/BitmapFont.h"
#include "gfx/GlShim.h"
#include "ui/HudLayout.h"

namespace {

using C = PanelColour;

// The comparison is turn <= kEarlyTurns on a 0-based turn, so it covers turns 0 through 4, five
// turns in all.
constexpr int kEarlyTurns = 4;  // "Unexpected": no enemy attack up to this 0-based turn
// A path shorter than this gets its heading and a hint, and the resource lines are left out.
constexpr int kMatchLength = 3; // a path needs this many tiles to be collected
constexpr int kCockyLength = 3; // "Cocky": paths up to this long give no resources
constexpr int kBarFull = 100;   // experience and upgrade bars
// Frame geometry: the horizontal lines span x 0.006..0.994. The vertical lines sit at x 0.008 and
// 0.992, and in the Top band (height 0.2777778) they are 0.2657778 long.
constexpr float kSideLineHeight = 0.004f;
constexpr float kFrameInset = 0.008f;  // the portrait frame's lines sit this far inside the band
constexpr float kFrameLength = 0.988f; // the frame's horizontal lines
constexpr float kFrameThickness = 0.004f;
constexpr float kFrameShorter = 0.012f; // the vertical lines are this much shorter than the band

// The Rudazad Ireroz schedule: a special comes on turn t when t >= first and (t - first) is a
// multiple of the period; "Zealous" brings every one a turn earlier. The game's own rule is
// specialrules::sprintTurn, which ui/ may not include; a test holds the two together.
int sprintFirstTurn(bool zealous) {
    // Example: without Zealous, specials come on turns 4, 14, 24 and so on; with Zealous, on turns
    // 3, 12, 21 and so on.
    return zealous ? 3 : 4;
}
int sprintPeriod(bool zealous) {
    return zealous ? 9 : 10;
}

// Enemy and Sword chains share the word "Attack". Every other kind, including SpecialTile and
// Empty, reads "Selection".
const char* kindWord(PanelTileKind k) {
    switch (k) {
    case PanelTileKind::Enemy:
    case PanelTileKind::Sword:
        return "Attack";
    case PanelTileKind::Potion:
        return "Potions";
    case PanelTileKind::Coin:
        return "Coins";
    case PanelTileKind::Shield:
        return "Shields";
    default:
        return "Selection";
    }
}

bool isAttack(PanelTileKind k) {
    return k == PanelTileKind::Enemy || k == PanelTileKind::Sword;
}

int minInt(int a, int b) {
    return a < b ? a : b;
}

} // namespace

// The background, side line and frame quads carry no texture coordinates and are drawn in flat
// colours. draw switches GL_TEXTURE_2D off around them.
InfoPanel::InfoPanel(BitmapFont* mainFont) {
    setFont(mainFont);
    background.useTexCoords = false;
    background.setColour(panelColour(C::Background));
    sideLine.useTexCoords = false;
    sideLine.setColour(panelColour(C::Frame));
    for (Quad& q : frame) {
        q.useTexCoords = false;
        q.setColour(panelColour(C::Frame));
    }
}

// Each label gets the same space scale that panelTextWidth measures with, so a line that fits when
// measured also fits when drawn. Clearing layoutValid makes the next draw lay the labels out again
// with the new font.
void InfoPanel::setFont(BitmapFont* mainFont) {
    font = mainFont;
    for (TextLabel& label : labels) {
        label.font = mainFont;
        label.spaceScale = kPanelSpaceScale;
    }
    layoutValid = false;
}

// The fitting code needs a font reference, so with no font set it measures against a
// default-constructed BitmapFont that lives for the whole program.
const BitmapFont& InfoPanel::measure() const {
    static const BitmapFont kNoFont;
    return font != nullptr ? *font : kNoFont;
}

// ---- press tracking ----

int InfoPanel::skillAt(const InfoPanelView& view, Vec2 p) {
    // Only slots holding a skill count. The hit boxes do not overlap, so at most one slot matches.
    for (int s = 0; s < kPanelSkillSlots; ++s)
        if (view.skills[s].held && hudHit(skillAnchor(s), p))
            return s;
    return -1;
}

// A skill button takes precedence over the board. An invalid cell or an empty tile gives the
// default target.
PanelTarget InfoPanel::targetAt(const InfoPanelView& view, Vec2 p, PanelCell cell) const {
    PanelTarget t;
    const int slot = skillAt(view, p);
    if (slot >= 0) {
        t.kind = PanelTargetKind::Skill;
        t.slot = slot;
    } else if (cell.valid() && view.tile(cell).kind != PanelTileKind::Empty) {
        t.kind = PanelTargetKind::Tile;
        t.column = cell.column;
        t.row = cell.row;
        t.tileKind = view.tile(cell).kind;
    }
    return t;
}

// The tracking state is turnSeen, wasHeld, the press fields and remembered. On each new turn the
// remembered target is forgotten, because it describes the old board.
void InfoPanel::trackInput(const InfoPanelView& view, const PanelInput& input) {
    if (view.turn != turnSeen) {
        turnSeen = view.turn;
        remembered = {};
    }
    // A tap that comes with no earlier Down frame is handled as a press that begins and ends on
    // this frame.
    const TouchInput& touch = input.touch;
    // A press and its release within one frame: the frame takes both halves.
    const bool tapNow = touch.phase == PressPhase::Up && touch.tap && !wasHeld;
    const bool held = touch.phase == PressPhase::Down || tapNow;
    // On the first frame of a press, the target under the touch, the skill's charge and the layout
    // are recorded. Any previously remembered target is dropped.
    if (held) {
        if (!wasHeld) {
            pressTarget = targetAt(view, touch.pos, input.touchCell);
            remembered = {};
            // endPress compares the skill's charge against this value to tell a press that cast
            // the skill from one that did not.
            pressCharge =
                pressTarget.kind == PanelTargetKind::Skill ? view.skills[pressTarget.slot].charge : 0;
            largestSelection = 0;
            pressPlace = view.place;
            pressVoid = false;
        }
        // If the panel's place changes while the press is held, the press is void. Its position no
        // longer points at the same element.
        if (view.place != pressPlace) {
            pressVoid = true;
            pressTarget = {};
        }
        // This records the longest path traced during the press. A finger that traced a path and
        // then shrank it back to one tile is therefore not remembered as a tile tap.
        if (view.path.count > largestSelection)
            largestSelection = view.path.count;
        pressPosition = touch.pos;
        pressCell = input.touchCell;
        wasHeld = true;
    }
    // For a one-frame tap, the press begins above and ends here on the same call.
    if (tapNow || (!held && wasHeld)) {
        endPress(view);
        wasHeld = false;
    }
}

// The result goes into remembered, which is shown when nothing is pressed or hovered. Every branch
// that keeps nothing leaves the default target.
void InfoPanel::endPress(const InfoPanelView& view) {
    PanelTarget keep;
    if (pressVoid) {
        // The layout changed under the press: its position means nothing now.
    } else if (pressTarget.kind == PanelTargetKind::Skill) {
        const int s = pressTarget.slot;
        // A skill that was cast lost its charge (or its slot): only an uncast one stays.
        if (s >= 0 && s < kPanelSkillSlots && view.skills[s].held && view.skills[s].charge >= pressCharge)
            keep = pressTarget;
    } else if (pressTarget.kind == PanelTargetKind::Tile && largestSelection <= 1) {
        // The tile is looked up again at the last position of the press. The remembered tile is
        // therefore the one under the release, and only if a tile is still there.
        const PanelTarget found = targetAt(view, pressPosition, pressCell);
        if (found.kind == PanelTargetKind::Tile)
            keep = found;
    }
    remembered = keep;
    pressTarget = {};
    pressVoid = false;
}

// ---- choosing and fitting ----

const InfoLines& InfoPanel::buildLines(const InfoPanelView& view, const PanelInput& input) {
    // Text sizes are tried from largest to smallest, and the content is rebuilt from scratch at
    // each one. The builders read textSize and lineLimit, since wrapped text gets only lineLimit
    // minus the lines already used, so both are set before chooseContent runs. The loop stops at
    // the first size where no builder overflowed, every line fits the width and the count is
    // within the limit.
    const BitmapFont& f = measure();
    for (int step = 0; step < kPanelTextStepCount; ++step) {
        textSize = kPanelTextSteps[step].size;
        lineLimit = panelLineLimit(step, view.place);
        overflow = false;
        lines.clear();
        chooseContent(view, input);
        // Every line is held to the width, not only wrapped text: a smaller size may fit it whole.
        for (int k = 0; k < lines.count && !overflow; ++k)
            if (!panelLineFits(f, lines[k].str(), textSize))
                overflow = true;
        if (!overflow && lines.count <= lineLimit)
            break;
    }
    // If even the smallest size fails, the smallest size's lines are kept. Extra lines are dropped
    // and each over-wide line is cut below.
    if (lines.count > lineLimit)
        lines.count = lineLimit;
    // A line still too wide at the smallest size is cut, so no text runs out of the band.
    for (int k = 0; k < lines.count; ++k) {
        InfoLine& line = lines.lines[k];
        if (panelLineFits(f, line.str(), textSize))
            continue;
        // The "..." takes the dim colour when the line ends in a dim span, and plain otherwise.
        const bool dimEnd =
            line.spanCount > 0 && line.spans[line.spanCount - 1].colour == panelColour(C::Dim);
        cutWithEllipsis(f, textSize, line, dimEnd ? C::Dim : C::Plain);
    }
    return lines;
}

// Content is chosen in this order. A covered board clears both the press and the remembered
// target. A held press shows, in turn, the skill pressed, a path of two or more tiles, the tile
// under the finger, or a single-tile path. With no hover, or while a touch is in progress, the
// remembered target is shown. A mouse resting outside the panel band shows the skill or tile under
// it, falling back to the remembered target. Anything else falls back to the board summary.
void InfoPanel::chooseContent(const InfoPanelView& view, const PanelInput& input) {
    content = PanelContent::Summary;
    bool added = false;
    const PressPhase phase = input.touch.phase;
    if (view.boardCovered) {
        pressTarget = {};
        remembered = {};
    } else if (phase == PressPhase::Down) {
        if (pressVoid) {
            // The layout changed under the press: the summary shows until it ends.
        } else if (pressTarget.kind == PanelTargetKind::Skill) {
            added = addSkillInfo(view, pressTarget.slot);
        } else if (view.path.count > 1) {
            added = addForecast(view);
        } else if (input.touchCell.valid()) {
            added = addTileInfo(view, input.touchCell);
        } else if (view.path.count == 1) {
            added = addForecast(view);
        }
    } else if (!input.hoverActive || phase != PressPhase::None) {
        added = showTarget(view, remembered);
    } else {
        const PanelBand band = panelBand(view.place);
        // The band is half-open, [top, top + height). A pointer resting on the panel itself adds
        // nothing, so the summary shows.
        const bool inPanel = view.place != PanelPlace::None && input.hover.y >= band.top &&
                             input.hover.y < band.top + band.height;
        if (!inPanel) {
            const int slot = skillAt(view, input.hover);
            if (slot >= 0)
                added = addSkillInfo(view, slot);
            else if (input.hoverCell.valid())
                added = addTileInfo(view, input.hoverCell);
            if (!added)
                added = showTarget(view, remembered);
        }
    }
    // Any lines already added are dropped, so the summary starts from an empty list.
    if (!added) {
        lines.clear();
        content = PanelContent::Summary;
        addBoardSummary(view);
    }
}

// A Nothing target adds no lines and returns false, which makes chooseContent fall back to the
// summary.
bool InfoPanel::showTarget(const InfoPanelView& view, const PanelTarget& target) {
    switch (target.kind) {
    case PanelTargetKind::Skill:
        return addSkillInfo(view, target.slot);
    case PanelTargetKind::Tile: {
        const PanelCell cell{target.column, target.row};
        // A tile that is gone or became another kind since it was chosen shows nothing.
        if (!cell.valid() || view.tile(cell).kind != target.tileKind)
            return false;
        return addTileInfo(view, cell);
    }
    case PanelTargetKind::Nothing:
        break;
    }
    return false;
}

// Once the list holds kMaxLines lines, each further request sets overflow, which pushes buildLines
// to a smaller size. Callers skip their text when they get null.
InfoLine* InfoPanel::newLine() {
    InfoLine* line = lines.add();
    if (line == nullptr)
        overflow = true;
    return line;
}

// ---- the selection forecast ----

bool InfoPanel::addForecast(const InfoPanelView& view) {
    // An empty path, an over-long path or an invalid first cell returns false, so the caller falls
    // back to other content.
    const PanelPathFacts& path = view.path;
    const int n = path.count;
    if (n <= 0 || n > kPanelBoardCells || !path.cells[0].valid())
        return false;
    const PanelTileFacts& first = view.tile(path.cells[0]);
    // The first tile's kind alone decides which resource the forecast describes.
    const PanelTileKind k = first.kind;
    content = PanelContent::Forecast;
    InfoLine* line = nullptr;

    if (n == 1 && k == PanelTileKind::SpecialTile && first.trophy) {
        if ((line = newLine()))
            line->put("Trophy", C::Heading);
        if ((line = newLine()))
            line->put("Release to unlock a class or level up this one", C::Good);
        return true;
    }

    const bool cocky = view.cocky && n <= kCockyLength;
    int enemies = 0, kills = 0, survivors = 0, shields = 0;
    // Both grids are indexed [row][column] and mark cells of this path. passed marks the cells the
    // path only passes over.
    bool inPath[kPanelBoardSize][kPanelBoardSize] = {};
    bool passed[kPanelBoardSize][kPanelBoardSize] = {};
    for (int i = 0; i < n; ++i) {
        const PanelCell c = path.cells[i];
        if (!c.valid())
            continue;
        inPath[c.row][c.column] = true;
        // A passed-over cell is not counted as a kill or a shield. In the attack sum below, a
        // lethal enemy that is only passed over still attacks.
        if (path.passedOver[i]) {
            passed[c.row][c.column] = true;
            continue;
        }
        const PanelTileFacts& t = view.tile(c);
        // Coins and potions are counted by the game's forecast, which the view carries.
        if (t.kind == PanelTileKind::Enemy) {
            ++enemies;
            if (t.lethal)
                ++kills;
            else
                ++survivors;
        } else if (t.kind == PanelTileKind::Shield && !cocky && !t.broken) {
            ++shields;
        }
    }

    // Example heading: "Attack: 4 tiles,  12 damage". Only attack chains carry the damage part.
    if ((line = newLine())) {
        line->put(kindWord(k), C::Heading).put(": ", C::Heading).put(n, C::Heading);
        line->put(n == 1 ? " tile" : " tiles", C::Heading);
        if (isAttack(k))
            line->put(",  ", C::Heading).put(path.damagePreview, C::Heading).put(" damage", C::Heading);
    }
    // A chain shorter than three tiles still returns true, so the heading and the hint replace the
    // summary.
    if (n < kMatchLength) {
        if ((line = newLine()))
            line->put("Select 3 or more to match", C::Dim);
        return true;
    }
    if (cocky && (line = newLine()))
        line->put("Cocky: chains of 3 give no resources", C::Dim);

    const PanelPlayerFacts& p = view.player;
    if (isAttack(k)) {
        if ((line = newLine())) {
            if (enemies > 0) {
                const PanelColour killColour = kills > 0 ? C::Good : C::Plain;
                line->put("Kills: ", killColour).put(kills, killColour);
                if (survivors > 0)
                    line->put("    Survive: ", C::Bad).put(survivors, C::Bad);
            } else {
                line->put("No enemies in the chain", C::Dim);
            }
        }
        if (kills > 0 && (line = newLine())) {
            const int gain = path.forecastXp;
            // The bar is not capped here: xpBar 80 with a gain of 30 reads "XP +30  (80 -> 110 /
            // 100)".
            line->put("XP +", C::Plain).put(gain, C::Plain).put("  (", C::Plain).put(p.xpBar, C::Plain);
            line->put(" -> ", C::Plain).put(p.xpBar + gain, C::Plain).put(" / ", C::Plain);
            line->put(kBarFull, C::Plain).put(")", C::Plain);
        }
        if (view.turn <= kEarlyTurns && view.unexpected) {
            if ((line = newLine()))
                line->put("No enemy attack this turn (Unexpected)", C::Good);
        } else {
            // The enemies still standing after this path: a marked enemy the path counts dies.
            int attack = 0;
            for (int r = 0; r < kPanelBoardSize; ++r)
                for (int c = 0; c < kPanelBoardSize; ++c) {
                    const PanelTileFacts& t = view.tiles[r][c];
                    if (t.kind != PanelTileKind::Enemy)
                        continue;
                    if (inPath[r][c] && t.lethal && !passed[r][c])
                        continue;
                    // New and frozen enemies are left out of the attack total, as they are in the
                    // board summary.
                    if (t.isNew || t.frozen)
                        continue;
                    attack += t.attack;
                }
            addAttackPreview(view, "Then their attack ", attack);
        }
    } else if (k == PanelTileKind::Shield) {
        // Example: armour 5, maxArmour 10, shieldArmour 2 with the boost and 2 shields gives 5 + 8
        // = 13, capped to 10, which reads "+5 (5 -> 10 / 10)". With armour 12 over a maximum of
        // 10, min gives 10, the floor below lifts it back to 12, and the gain reads +0.
        const int per = p.shieldArmour * (p.boostArmour ? 2 : 1);
        int armourAfter = minInt(p.armour + per * shields, p.maxArmour);
        if (armourAfter < p.armour)
            armourAfter = p.armour; // shields never take armour away
        if ((line = newLine())) {
            const PanelColour c = armourAfter > p.armour ? C::Good : C::Plain;
            line->put("Armour +", c).put(armourAfter - p.armour, c).put("  (", c).put(p.armour, c);
            line->put(" -> ", c).put(armourAfter, c).put(" / ", c).put(p.maxArmour, c).put(")", c);
        }
        if ((line = newLine())) {
            const int gain = path.forecastUpgrade;
            const PanelColour c = gain >= 1 ? C::Good : C::Dim;
            line->put("Upgrade +", c).put(gain, c).put("  (", c).put(p.upgradeBar, c).put(" -> ", c);
            line->put(p.upgradeBar + gain, c).put(" / ", c).put(kBarFull, c).put(")", c);
        }
    } else if (k == PanelTileKind::Coin) {
        if ((line = newLine())) {
            const int gain = path.forecastGold;
            const PanelColour c = gain >= 1 ? C::Good : C::Plain;
            // Gold has no maximum here, so the line shows no "/ 100".
            line->put("Gold +", c).put(gain, c).put("  (", c).put(p.goldBar, c).put(" -> ", c);
            line->put(p.goldBar + gain, c).put(")", c);
        }
    } else if (k == PanelTileKind::Potion) {
        if ((line = newLine())) {
            const int heal = path.forecastHealth;
            // The shown health is capped at the maximum, and the excess is reported in dim.
            // Example: health 8, heal 6, max 10 reads "Health +6  (8 -> 10 / 10)  4 over max".
            const int max = p.maxHealth;
            const PanelColour c = heal > 0 ? C::Good : C::Plain;
            line->put("Health +", c).put(heal, c).put("  (", c).put(p.health, c).put(" -> ", c);
            line->put(minInt(p.health + heal, max), c).put(" / ", c).put(max, c).put(")", c);
            if (p.health + heal > max)
                line->put("  ", C::Dim).put(p.health + heal - max, C::Dim).put(" over max", C::Dim);
        }
    }
    return true;
}

// Armour absorbs up to its value and health takes the rest. Example: attack 7, armour 3, health 4
// gives blocked 3 and hurt 4. Since 4 is not below health, the line reads LETHAL. The last branch
// covers hurt 0 with health 0 or less.
void InfoPanel::addAttackPreview(const InfoPanelView& view, const char* prefix, int attack) {
    InfoLine* line = newLine();
    if (line == nullptr)
        return;
    const PanelPlayerFacts& p = view.player;
    const int blocked = minInt(attack, p.armour);
    const int hurt = attack - blocked;
    line->put(prefix, C::Plain).put(attack, C::Plain);
    line->put(", armour blocks ", C::Plain).put(blocked, C::Plain).put(" -> ", C::Plain);
    if (hurt < p.health) {
        const PanelColour c = hurt > 0 ? C::Bad : C::Good;
        line->put(hurt, c).put(" damage", c).put(" to health", C::Plain);
    } else if (hurt > 0) {
        line->put(hurt, C::Bad).put(" damage: LETHAL", C::Bad);
    } else {
        line->put(0, C::Good).put(" damage", C::Good).put(" to health", C::Plain);
    }
}

// ---- the board summary and the turn ----

void InfoPanel::addBoardSummary(const InfoPanelView& view) {
    // Every enemy is counted on the board, but new and frozen enemies add nothing to the attack,
    // poison or attacker counts. "not attacking" therefore counts new enemies, frozen enemies and
    // enemies with zero attack.
    int enemies = 0, attackers = 0, attack = 0, poison = 0;
    for (const auto& row : view.tiles)
        for (const PanelTileFacts& t : row) {
            if (t.kind != PanelTileKind::Enemy)
                continue;
            ++enemies;
            if (t.isNew || t.frozen)
                continue;
            attack += t.attack;
            if (t.poisonous)
                poison += t.attack;
            if (t.attack > 0)
                ++attackers;
        }
    InfoLine* line = newLine();
    if (line)
        line->put("Enemies on the board: ", C::Heading).put(enemies, C::Heading);
    if (enemies > 0) {
        if (view.turn <= kEarlyTurns && view.unexpected) {
            if ((line = newLine()))
                line->put("No attack this turn (Unexpected)", C::Good);
        } else {
            if ((line = newLine())) {
                line->put("Their attack: ", C::Plain).put(attack, C::Plain);
                if (poison > 0)
                    line->put("  (poison ", C::Plain).put(poison, C::Plain).put(")", C::Plain);
                if (enemies > attackers)
                    line->put("  ", C::Dim).put(enemies - attackers, C::Dim).put(" not attacking", C::Dim);
            }
            addAttackPreview(view, "Next attack ", attack);
        }
    }
    // The turn lines follow the summary even when the board has no enemies.
    addTurnLines(view);
}

// Both parts are built apart from the list. They go on one line when joined they fit, and on two
// lines otherwise.
void InfoPanel::addTurnLines(const InfoPanelView& view) {
    InfoLine turnPart;
    turnPart.put("Turn ", C::Dim).put(view.turn + 1, C::Dim).put("   ", C::Dim);
    const int c = view.specialCountdown;
    int specialIn = -1; // turns until the next special; 1 reads "next turn"
    // In sprint mode the schedule is searched over the next period turns. Example without Zealous
    // at turn 5: the first match is t = 14 at i = 9, which reads "Special in 9 turns"; at turn 3,
    // t = 4 matches at i = 1, which reads "next turn".
    if (c != 0 && view.sprint) {
        const int first = sprintFirstTurn(view.zealous);
        const int period = sprintPeriod(view.zealous);
        for (int i = 1; i <= period && specialIn < 0; ++i) {
            const int t = view.turn + i;
            if (t >= first && (t - first) % period == 0)
                specialIn = i;
        }
    }
    if (c == 0) {
        turnPart.put(view.sprint ? "Special: next turn" : "Special: next skull", C::Dim);
    } else {
        // Outside sprint mode, or when the search finds nothing, the countdown is used: c = 2
        // reads "Special in 3 turns".
        if (specialIn < 0)
            specialIn = c + 1;
        if (specialIn == 1)
            turnPart.put("Special: next turn", C::Dim);
        else
            turnPart.put("Special in ", C::Dim).put(specialIn, C::Dim).put(" turns", C::Dim);
    }

    InfoLine trophyPart;
    const int k = view.trophyEstimate;
    // A negative estimate adds no trophy part. In sprint mode the count is doubled and marked as
    // approximate: k = 3 reads "Trophy in ~6 kills".
    if (k == 0) {
        trophyPart.put("No more trophies this game", C::Dim);
    } else if (k > 0 && view.sprint) {
        trophyPart.put("Trophy in ~", C::Dim).put(2 * k, C::Dim).put(" kills", C::Dim);
    } else if (k > 0) {
        trophyPart.put("Trophy in ", C::Dim).put(k, C::Dim).put(k == 1 ? " kill" : " kills", C::Dim);
    }

    InfoLine* line = newLine();
    if (line == nullptr)
        return;
    *line = turnPart;
    if (trophyPart.length == 0)
        return;
    InfoLine joined = turnPart;
    joined.put("   ", C::Dim).put(trophyPart.str(), C::Dim);
    // The length check catches a join that was cut at the 95-character capacity; the 3 is the "
    // " separator. A cut join counts as not fitting.
    if (joined.length == turnPart.length + 3 + trophyPart.length &&
        panelLineFits(measure(), joined.str(), textSize)) {
        *line = joined;
    } else if ((line = newLine())) {
        *line = trophyPart;
    }
}

// ---- tile and skill info ----

bool InfoPanel::addTileInfo(const InfoPanelView& view, PanelCell cell) {
    // An invalid cell or an empty tile returns false. Enemies get their own layout; every other
    // kind gets a heading, a detail line, and a shared line for frozen and burning.
    if (!cell.valid())
        return false;
    const PanelTileFacts& t = view.tile(cell);
    const PanelPlayerFacts& p = view.player;
    InfoLine* line = nullptr;
    auto title = [&](const char* text) {
        if ((line = newLine()))
            line->put(text, C::Heading);
    };
    switch (t.kind) {
    case PanelTileKind::Empty:
        return false;
    case PanelTileKind::Enemy:
        content = PanelContent::Tile;
        addEnemyInfo(t);
        return true;
    case PanelTileKind::Potion:
        // Mana, acid and explosive potions show only their title, with no health line.
        if (t.mana || t.acid || t.explosive) {
            title(t.mana ? "Mana potion" : t.acid ? "Acid potion" : "Explosive potion");
        } else {
            title("Potion");
            if ((line = newLine()))
                line->put("+", C::Plain)
                    .put(p.potionHealth * (p.boostHealth ? 2 : 1), C::Plain)
                    .put(" health each", C::Plain);
        }
        break;
    case PanelTileKind::Coin:
        title("Coin");
        if ((line = newLine()))
            line->put("Gold for item upgrades", C::Plain);
        break;
    case PanelTileKind::Shield:
        if (t.broken) {
            title("Broken shield");
            if ((line = newLine()))
                line->put("Gives no armour", C::Dim);
        } else {
            title("Shield");
            if ((line = newLine()))
                line->put("+", C::Plain)
                    .put(p.shieldArmour * (p.boostArmour ? 2 : 1), C::Plain)
                    .put(" armour each; beyond full armour: upgrade points", C::Plain);
        }
        break;
    case PanelTileKind::Sword:
        if (t.broken) {
            title("Broken sword");
            if ((line = newLine()))
                line->put("Adds no damage", C::Dim);
        } else if (t.magic) {
            title("Magic sword");
            if ((line = newLine()))
                line->put("+", C::Plain)
                    .put(p.weaponDamage * (p.boostDamage ? 10 : 5), C::Plain)
                    .put(" damage (5x weapon)", C::Plain);
        } else if (t.arrow) {
            title("Arrow");
            if ((line = newLine()))
                line->put("Shoots past other tiles in a chain", C::Plain);
        } else {
            title("Sword");
            if ((line = newLine()))
                line->put("+", C::Plain)
                    .put(p.weaponDamage * (p.boostDamage ? 2 : 1), C::Plain)
                    .put(" damage each", C::Plain);
        }
        break;
    case PanelTileKind::SpecialTile:
        if (t.trophy) {
            title("Trophy");
            if ((line = newLine()))
                line->put("Select it alone: unlock a class or level up", C::Good);
        } else {
            title("Special tile");
        }
        break;
    }
    content = PanelContent::Tile;
    // A tile that is both frozen and burning shows both notes on one line.
    if ((t.frozen || t.burning) && (line = newLine())) {
        if (t.frozen)
            line->put("Frozen: cannot be selected  ", C::Dim);
        if (t.burning)
            line->put("Burning: +", C::Dim).put(t.burnDamage, C::Dim).put(" damage in a chain", C::Dim);
    }
    return true;
}

// Three layouts are tried. First everything on one line. Then the title with the stats, and the
// status on a second line. Last the title alone, then the stats with the status.
void InfoPanel::addEnemyInfo(const PanelTileFacts& t) {
    const char* title = t.specialName != nullptr ? t.specialName : "Enemy";
    InfoLine stats;
    stats.put("   Attack ", C::Plain)
        .put(t.attack, C::Plain)
        .put("  Armour ", C::Plain)
        .put(t.defence, C::Plain);
    stats.put("  Health ", C::Plain).put(t.health, C::Plain).put("/", C::Plain).put(t.maxHealth, C::Plain);
    if (t.countdown > 0)
        stats.put("  Countdown ", C::Plain).put(t.countdown, C::Plain);
    InfoLine status;
    if (t.frozen)
        status.put("  frozen", C::Dim);
    if (t.isNew)
        status.put("  new: no attack yet", C::Dim);
    if (t.burning)
        status.put("  burning ", C::Dim).put(t.burnDamage, C::Dim);

    const BitmapFont& f = measure();
    InfoLine whole;
    whole.put(title, C::Heading).put(stats.str(), C::Plain).put(status.str(), C::Dim);
    InfoLine titled;
    titled.put(title, C::Heading).put(stats.str(), C::Plain);
    // A line cut at the capacity does not count as fitting.
    const int titleLength = static_cast<int>(std::string_view(title).size());
    InfoLine* line = nullptr;
    if (whole.length == titleLength + stats.length + status.length &&
        panelLineFits(f, whole.str(), textSize)) {
        if ((line = newLine()))
            *line = whole;
    } else if (panelLineFits(f, titled.str(), textSize)) {
        if ((line = newLine()))
            *line = titled;
        if (status.length > 0 && (line = newLine()))
            line->put(status.str().substr(2), C::Dim);
    } else {
        if ((line = newLine()))
            line->put(title, C::Heading);
        // The stats begin with "   Attack ", so dropping the first three characters starts the
        // line at the word.
        if ((line = newLine()))
            line->put(stats.str().substr(3), C::Plain).put(status.str(), C::Plain);
        // The third layout always counts as overflow, so buildLines goes on to a smaller size. At
        // the smallest size these lines stay.
        overflow = true;
    }
    // Only a named special enemy gets a description and the kill line.
    if (t.specialName == nullptr)
        return;
    // The description gets only the lines still free under the current limit.
    if (wrapPanelText(f, t.specialDescription != nullptr ? t.specialDescription : "", C::Plain, textSize,
                      lineLimit - lines.count, lines))
        overflow = true;
    if ((line = newLine()))
        line->put("Takes ", C::Dim).put(t.defence + t.health, C::Dim).put(" damage to kill", C::Dim);
}

bool InfoPanel::addSkillInfo(const InfoPanelView& view, int slot) {
    if (slot < 0 || slot >= kPanelSkillSlots || !view.skills[slot].held)
        return false;
    const PanelSkillFacts& s = view.skills[slot];
    content = PanelContent::Skill;
    InfoLine* line = nullptr;
    if ((line = newLine()))
        line->put(s.name != nullptr ? s.name : "", C::Heading)
            .put("  (level ", C::Heading)
            .put(s.level, C::Heading)
            .put(")", C::Heading);
    if ((line = newLine())) {
        // The three cases are no cooldown (a negative value), charging while below the cooldown,
        // and ready once the charge reaches it.
        if (s.cooldown < 0)
            line->put("No cooldown", C::Dim);
        else if (s.charge < s.cooldown)
            line->put("Charging ", C::Plain)
                .put(s.charge, C::Plain)
                .put(" / ", C::Plain)
                .put(s.cooldown, C::Plain);
        else
            line->put("Ready: release on the button to cast", C::Good);
    }
    if (wrapPanelText(measure(), s.description != nullptr ? s.description : "", C::Plain, textSize,
                      lineLimit - lines.count, lines))
        overflow = true;
    return true;
}

// ---- drawing ----

void InfoPanel::layoutLabels(PanelPlace place) {
    const float top = panelBand(place).top;
    // Labels are kept from the last layout when the size, band top and lines all match. Line
    // comparison includes each span's colours.
    if (layoutValid && laidOutSize == textSize && laidOutTop == top && laidOut == lines)
        return;
    // At most kPanelMaxShownLines labels are laid out; lines past that are not drawn.
    const int shown = minInt(lines.count, kPanelMaxShownLines);
    for (int k = 0; k < shown; ++k) {
        const InfoLine& line = lines[k];
        TextLabel& label = labels[k];
        label.setText(line.str());
        // Each label starts plain and the spans are painted over it, so characters outside every
        // span stay plain, as colourAt reports.
        label.setColour(panelColour(C::Plain));
        for (int s = 0; s < line.spanCount; ++s)
            label.setRangeColour(line.spans[s].first, line.spans[s].end, line.spans[s].colour);
        label.position = panelLinePosition(top, textSize, k);
        label.scale = {textSize, textSize};
    }
    laidOut = lines;
    laidOutSize = textSize;
    laidOutTop = top;
    layoutValid = true;
    ++layouts;
}

void InfoPanel::draw(PanelPlace place, bool showLines) {
    if (place == PanelPlace::None)
        return;
    // The background fills the band at full width. The side band gets a thin line along its top,
    // and the portrait bands get a four-line frame inset from their edges.
    const PanelBand band = panelBand(place);
    const float bottom = band.top + band.height;
    const float middle = band.top + band.height * 0.5f;
    background.setSize(1.0f, band.height);
    background.position = {0.5f, middle};
    glDisable(GL_TEXTURE_2D);
    background.draw();
    if (place == PanelPlace::Horizontal) {
        sideLine.setSize(1.0f, kSideLineHeight);
        sideLine.position = {0.5f, band.top + kSideLineHeight * 0.5f};
        sideLine.draw();
    } else {
        frame[0].setSize(kFrameLength, kFrameThickness);
        frame[0].position = {0.5f, band.top + kFrameInset};
        frame[1].setSize(kFrameLength, kFrameThickness);
        frame[1].position = {0.5f, bottom - kFrameInset};
        frame[2].setSize(kFrameThickness, band.height - kFrameShorter);
        frame[2].position = {kFrameInset, middle};
        frame[3].setSize(kFrameThickness, band.height - kFrameShorter);
        frame[3].position = {1.0f - kFrameInset, middle};
        for (Quad& q : frame)
            q.draw();
    }
    glEnable(GL_TEXTURE_2D);
    // With showLines false, only the background and frame are drawn.
    if (!showLines)
        return;
    layoutLabels(place);
    // The laid-out copy is what gets drawn, so labels and their count always agree.
    const int shown = minInt(laidOut.count, kPanelMaxShownLines);
    for (int k = 0; k < shown; ++k)
        labels[k].draw();
}
