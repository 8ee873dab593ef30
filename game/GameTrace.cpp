// Path tracing: starting, extending and cutting back the path, the path's damage, the previews
// and forecasts, lethal marks and their markers, dimming and the closed-path test. The path itself
// is the Trace part; BoardPainter draws its trail.
#include <algorithm>

#include "game/Game.h"
#include "game/PathRules.h"

namespace {

constexpr float kPathScale = 0.9f;    // a path tile is drawn at this share of its size
constexpr int kMaxStepsPerFrame = 64; // more than any walk across the board needs
// Extra upward offset added to kMarkerLift for both marker kinds.
constexpr float kMarkerAbove = 0.0171875f;
// Leftward shift applied only to the blocked marker.
constexpr float kBlockedLeft = 0.0109375f;
constexpr float kMarkerLift = 0.05f; // markers sit over the upper part of the tile
constexpr float kMarkerSize = 0.07f;

// Marker kinds of the path marker list.
constexpr int kMarkerUppercut = 1;
// Stored in NumberEffect::kind of the markers markLethal places.
constexpr int kMarkerBlocked = 2;

// A null tile counts as no arrow sword.
bool isArrowSword(const Tile* t) {
    return t && t->kind == Sword && t->arrow;
}

void setPathScale(Tile& t, float s) {
    t.scale = {s, s};
}

} // namespace

// ---- the path's damage ----

PathDamageFacts Game::pathDamage() const {
    PathDamageFacts f;
    f.baseDamage = player.effectiveBaseDamage();
    // With Freezing as the mortal enemy and one on the board, base damage is halved by integer
    // division: 7 becomes 3.
    if (setup().mortalEnemy() == SpecialFreezing && board.specialOnBoard(SpecialFreezing))
        f.baseDamage /= 2;
    f.weaponDamage = player.weaponDamage;
    f.boosted = skillFlags.active[SkillFlag::BoostDamage];
    return f;
}

// ---- starting and extending ----

bool Game::startPath(int col, int row) {
    // The damage and spiky previews are reset first, so a refused start still leaves them at zero
    // and the forecast recomputed below.
    trace.damagePreview = 0;
    trace.pathHasSpiky = false;
    bool pathStarted = false;
    // Only an empty path can start, and only on a cell inside the board.
    if (trace.path.empty() && col >= 0 && col < kBoardSize && row >= 0 && row < kBoardSize) {
        Tile& t = board.tileAt(col, row);
        // A collected tile never starts a path; a frozen one only if it is a skull.
        if (!t.collected && !(t.frozen && t.kind != Skull)) {
            trace.pathHasSkull = false;
            // A phylactery skull previews no damage and does not mark the path as holding a skull.
            if (t.kind == Skull && !t.isPhylactery()) {
                trace.damagePreview = pathDamage().baseDamage;
                trace.pathHasSkull = true;
                if (t.special != SpecialNone)
                    showSpecialTooltip(t);
                if (t.special == SpecialSpiky)
                    trace.pathHasSpiky = true;
            } else if (t.kind == Sword && !t.broken) {
                trace.damagePreview = Trace::swordHit(t, pathDamage());
            }
            // Only a burn the player did not cause is previewed.
            if (t.burning && !t.burnIsPlayers)
                trace.burnPreview = t.burnDamage;
            setPathScale(t, kPathScale);
            t.selected = true;
            if (touchFromMouse)
                t.startPop();
            if (Tile** slot = trace.path.push())
                *slot = &t;
            // markLethal reads the damage preview just set, and dimTiles needs the tile selected
            // and in the path, so both come after.
            markLethal();
            dimTiles();
            playSound(selectionSound(t));
            pathStarted = true;
        }
    }
    updateForecast();
    // Integer percent of the damage preview: damage 7 with 30 leech gives 2.
    trace.leechPreview = trace.damagePreview * player.lifeLeech / 100;
    trace.spikyPreview = trace.pathHasSpiky ? trace.damagePreview : 0;
    return pathStarted;
}

// Clears every path flag and preview; recomputeMarkers runs last so it sees the empty path.
void Game::cancelPath() {
    for (Tile* t : trace.path) {
        setPathScale(*t, 1.0f);
        t->selected = false;
    }
    trace.path.clear();
    trace.passedOver.clear();
    trace.damagePreview = trace.leechPreview = trace.burnPreview = trace.spikyPreview = 0;
    trace.pathHasSkull = trace.pathHasSpiky = false;
    for (auto& r : board)
        for (Tile& t : r) {
            t.lethalOn = false;
            t.dimmed = false;
        }
    trace.clearForecasts();
    effects.markers.clear();
    recomputeMarkers();
}

void Game::extendPath() {
    // The path grows only while no turn is resolving.
    if (!turnState.boardIdle)
        return;
    // Each step moves one cell toward the touch, so a fast drag catches up within one frame.
    for (int step = 0; step < kMaxStepsPerFrame && !trace.path.empty(); ++step) {
        Tile* last = trace.path[trace.path.count - 1];
        int pc = -1, pr = -1;
        if (board.cellAt(touchX, touchY, &pc, &pr) && pc == last->column && pr == last->row)
            return;
        const float top = kBoardTop + board.offsetY;
        // The board spans one unit below its top; a touch outside that band stops extending, and
        // pressCancels decides whether it also drops the path.
        if (touchY < top || touchY > top + 1.0f) {
            if (pathrules::pressCancels(touchY))
                cancelPath();
            return;
        }
        pathrules::Cell next;
        // stepToward yields the neighbour cell toward the touch; when it yields none, extending
        // stops.
        if (!pathrules::stepToward({last->column, last->row}, touchX, touchY, board.offsetY, next))
            return;
        Tile& cand = board.tileAt(next.column, next.row);
        const int at = trace.pathIndexOf(&cand);
        const bool backtrack = at >= 0;
        // Stepping onto a cell already in the path trims every tile after it, with their
        // passed-over entries: going back to the second tile of a five-tile path leaves two.
        if (backtrack) {
            while (trace.path.count > at + 1) {
                Tile* gone = trace.path[trace.path.count - 1];
                setPathScale(*gone, 1.0f);
                gone->selected = false;
                gone->lethalOn = false;
                for (int i = 0; i < trace.passedOver.count; ++i)
                    if (trace.passedOver[i] == gone) {
                        trace.passedOver.removeAt(i);
                        break;
                    }
                --trace.path.count;
            }
        } else if (cand.collected || !trace.tileCanJoin(cand, false) || (cand.frozen && cand.kind != Skull)) {
            return;
        }

        // An arrow shoots past what it can not hit; that tile stays in the
        // path but is neither collected nor counted.
        const Tile* lastNow = trace.path[trace.path.count - 1];
        const bool arrowTarget = cand.kind == Sword || cand.kind == Skull;
        // A tile counts as passed only when extending from an arrow sword onto something other
        // than a sword or skull.
        const bool passed = !backtrack && isArrowSword(lastNow) && !arrowTarget;
        if (!passed)
            playSound(selectionSound(cand));

        if (!backtrack) {
            setPathScale(cand, kPathScale);
            cand.selected = true;
            if (touchFromMouse)
                cand.startPop();
            if (Tile** slot = trace.path.push())
                *slot = &cand;
            if (!passed)
                trace.addToPreview(cand, pathDamage());
            else if (Tile** slot = trace.passedOver.push())
                *slot = &cand;
        } else if (trace.damagePreview > 0 || trace.burnPreview > 0) {
            trace.damagePreview = trace.burnPreview = 0;
            trace.pathHasSkull = trace.pathHasSpiky = false;
            for (Tile* t : trace.path)
                if (!trace.isPassedOver(t))
                    trace.addToPreview(*t, pathDamage());
        }

        // Leech and spiky previews follow the damage preview after every step.
        trace.leechPreview = trace.damagePreview * player.lifeLeech / 100;
        trace.spikyPreview = trace.pathHasSpiky ? trace.damagePreview : 0;
        markLethal();
    }
}

// ---- previews, marks, forecasts ----

void Game::markLethal() {
    // Markers and lethal flags are cleared and rebuilt from the current path on every call.
    effects.markers.clear();
    for (auto& r : board)
        for (Tile& t : r)
            t.lethalOn = false;
    for (Tile* t : trace.path) {
        if (t->kind != Skull)
            continue;
        const int cls = damageClass(*t);
        const Vec2 c = board.cellCentre[t->row][t->column];
        // Lethal when damage minus defence, floored at zero, reaches health: damage 5, defence 2,
        // health 3 gives 3, which is lethal.
        if (cls == pathrules::kNormal) {
            t->lethalOn = std::max(0, trace.damagePreview - t->defence) >= t->health;
        } else if (cls == pathrules::kUppercut) {
            // An uppercut adds weapon damage and shows the total in a marker; a blocked skull gets
            // a marker but never a lethal flag.
            const int hit = trace.damagePreview + player.weaponDamage;
            t->lethalOn = std::max(0, hit - t->defence) >= t->health;
            // A marker is placed only when takeFree yields a free entry.
            if (NumberEffect* m = takeFree(effects.markers)) {
                *m = NumberEffect{};
                m->active = true;
                m->kind = kMarkerUppercut;
                m->value = hit;
                m->position = {c.x, c.y - kMarkerLift - kMarkerAbove};
                m->scale = kMarkerSize;
                m->colour = rgba(255, 220, 60, 255);
            }
        } else if (cls == pathrules::kBlocked) {
            if (NumberEffect* m = takeFree(effects.markers)) {
                *m = NumberEffect{};
                m->active = true;
                m->kind = kMarkerBlocked;
                m->value = 0;
                m->position = {c.x - kBlockedLeft, c.y - kMarkerLift - kMarkerAbove};
                m->scale = kMarkerSize;
                m->colour = rgba(173, 177, 255, 255);
            }
        }
    }
    // A Meat Shield elsewhere on the board takes the path's damage.
    for (auto& r : board)
        for (Tile& t : r)
            if (t.kind == Skull && !t.collected && t.special == SpecialMeatShield && !t.selected)
                t.lethalOn = std::max(0, trace.damagePreview - t.defence) >= t.health;
}

void Game::dimTiles() {
    for (auto& r : board)
        for (Tile& t : r)
            t.dimmed = !trace.path.empty() && !t.selected && !trace.tileCanJoin(t, true);
}

void Game::updateForecast() {
    pathrules::ForecastInput in;
    for (Tile* t : trace.path) {
        // Only tiles the path will collect count: passed-over and already collected tiles are
        // skipped, and skulls only when marked lethal.
        if (trace.isPassedOver(t) || t->collected)
            continue;
        switch (t->kind) {
        case Potion:
            if (!t->manaPotion && !t->acidPotion && !t->explosivePotion)
                ++in.plainPotions;
            break;
        case Skull:
            if (t->lethalOn)
                ++in.lethalSkulls;
            break;
        case Shield:
            if (!t->broken)
                ++in.shields;
            break;
        case Coin:
            ++in.coins;
            break;
        default:
            break;
        }
    }
    in.sprint = setup().sprintMode();
    in.factor = setup().modeTable().forecastFactor;
    // Cocky applies to paths of three tiles or fewer.
    in.cockyNothing = setup().hasFlaw(kFlawCocky) && trace.path.count <= 3;
    in.potionHealth = player.effectivePotionHealth();
    in.shieldArmour = player.effectiveShieldArmour();
    in.armour = player.armour;
    in.maxArmour = player.maxArmour;
    in.xpBoost = player.xpBoost;
    in.goldBoost = player.goldBoost;
    in.upgradeBoost = player.upgradeBoost;
    in.boostHealth = skillFlags.active[SkillFlag::BoostHealth];
    in.boostArmour = skillFlags.active[SkillFlag::BoostArmour];
    in.boostGold = skillFlags.active[SkillFlag::BoostGold];
    const pathrules::Forecast f = pathrules::forecast(in);
    trace.forecastHealth = f.health;
    trace.forecastXp = f.experience;
    trace.forecastUpgrade = f.upgrade;
    trace.forecastGold = f.gold;
    // In sprint mode the bonus is taken only while the board is idle, so a resolving turn keeps
    // its bonus.
    if (setup().sprintMode() && turnState.boardIdle)
        pathBonus = f.pathBonus;
}

void Game::recomputeForecast() {
    // Closed marks are rebuilt before the forecast and dimming run.
    trace.clearClosedMarks();
    closedPath(false);
    updateForecast();
    dimTiles();
    // In this mode the bonus and tier come from the number of path overlaps.
    if (setup().rizeredMode()) {
        const moderules::PathBonus b = moderules::overlapBonus(trace.countPathOverlaps());
        pathBonus = b.bonus;
        overlapTier = b.tier;
    }
}

// With a path, only the closed marks are rebuilt; with no path and an idle board, forecasts are
// cleared and, when modeActive is set, the bonus and tier are zeroed.
void Game::recomputeMarkers() {
    trace.clearClosedMarks();
    if (!trace.path.empty()) {
        closedPath(false);
        return;
    }
    if (turnState.boardIdle) {
        // Nothing is traced and no turn is resolving: no forecast is shown.
        trace.clearForecasts();
        if (modeActive) {
            pathBonus = 0;
            overlapTier = 0;
        }
    }
}

// ---- closed paths and overlaps ----

int Game::closedPath(bool collect) {
    // Needs the Rune flag and at least four path tiles.
    if (!skillFlags.active[SkillFlag::Rune] || trace.path.count <= 3)
        return 0;
    pathrules::Cell cells[kCells];
    for (int i = 0; i < trace.path.count; ++i)
        cells[i] = {trace.path[i]->column, trace.path[i]->row};
    pathrules::Cell inside[kCells];
    const int n = pathrules::closedPathCells(cells, trace.path.count, inside, kCells);
    int collected = 0;
    for (int i = 0; i < n; ++i) {
        Tile& t = board.tileAt(inside[i].column, inside[i].row);
        // Without collect, enclosed cells are only marked and their count is returned.
        if (!collect) {
            trace.closedMarks[t.row][t.column] = true;
            continue;
        }
        // Special skulls and tiles already collected are left in place.
        if (t.isSpecialSkull() || t.collected)
            continue;
        collectTile(t, 5);
        ++collected;
    }
    // Raised when the enclosed cells collected outnumber the path's counted length: 5 inside
    // against 4 counted.
    if (collect && collected > 0 && collected > trace.countedLength())
        achievementQueue.raise(AchievementId::Runemaster, difficulty);
    return collect ? collected : n;
}
