// Path tracing: starting, extending and cutting back the path, the join rule,
// the previews and forecasts, lethal marks, dimming, the closed-path test, the
// overlap count and the trail with its markers.
#include <algorithm>
#include <cmath>

#include "game/Game.h"
#include "game/PathRules.h"
#include "game/TraceRibbon.h"
#include "gfx/GlShim.h"

namespace {

constexpr float kPathScale = 0.9f;    // a path tile is drawn at this share of its size
constexpr int kMaxStepsPerFrame = 64; // more than any walk across the board needs
constexpr float kTrailHalfWidth = 0.0140625f;
constexpr float kJointOuter = 0.0265f; // dark disc under each path tile's joint
constexpr float kJointInner = 0.0225f;
constexpr int kDiscSegments = 16;
constexpr float kMarkerAbove = 0.0171875f;
constexpr float kBlockedLeft = 0.0109375f;
constexpr float kMarkerLift = 0.05f; // markers sit over the upper part of the tile
constexpr float kMarkerSize = 0.07f;

// Marker kinds of the path marker list.
constexpr int kMarkerUppercut = 1;
constexpr int kMarkerBlocked = 2;

pathrules::JoinTile joinFacts(const Tile& t) {
    pathrules::JoinTile j;
    j.kind = t.kind;
    j.specialTileType = t.specialTileType;
    j.frozen = t.frozen;
    j.arrow = t.arrow;
    j.phylactery = t.isPhylactery();
    return j;
}

bool isArrowSword(const Tile* t) {
    return t && t->kind == Sword && t->arrow;
}

void setPathScale(Tile& t, float s) {
    t.scale = {s, s};
}

} // namespace

// ---- the join rule and path bookkeeping ----

bool Game::tileCanJoin(const Tile& t, bool strict) const {
    pathrules::JoinTile self = joinFacts(t);
    pathrules::JoinTile last, before;
    const pathrules::JoinTile* lastPtr = nullptr;
    const pathrules::JoinTile* beforePtr = nullptr;
    if (path.count >= 1) {
        last = joinFacts(*path[path.count - 1]);
        lastPtr = &last;
    }
    if (path.count >= 2) {
        before = joinFacts(*path[path.count - 2]);
        beforePtr = &before;
    }
    return pathrules::canJoin(self, lastPtr, beforePtr, strict);
}

int Game::pathIndexOf(const Tile* t) const {
    for (int i = 0; i < path.count; ++i)
        if (path[i] == t)
            return i;
    return -1;
}

bool Game::isPassedOver(const Tile* t) const {
    return passedOver.contains(const_cast<Tile*>(t));
}

int Game::countedLength() const {
    return path.count - passedOver.count;
}

int Game::pathBaseDamage() const {
    int d = player.effectiveBaseDamage();
    if (mortalEnemy() == SpecialFreezing && board.specialOnBoard(SpecialFreezing))
        d /= 2;
    return d;
}

int Game::swordDamage(const Tile& t) const {
    return player.weaponDamage * (t.magicSword ? 5 : 1) * (skillFlags.active[SkillFlag::BoostDamage] ? 2 : 1);
}

// ---- starting and extending ----

bool Game::startPath(int col, int row) {
    damagePreview = 0;
    pathHasSpiky = false;
    bool pathStarted = false;
    if (path.empty() && col >= 0 && col < kBoardSize && row >= 0 && row < kBoardSize) {
        Tile& t = board.tileAt(col, row);
        if (!t.collected && !(t.frozen && t.kind != Skull)) {
            pathHasSkull = false;
            if (t.kind == Skull && !t.isPhylactery()) {
                damagePreview = pathBaseDamage();
                pathHasSkull = true;
                if (t.special != SpecialNone)
                    showSpecialTooltip(t);
                if (t.special == SpecialSpiky)
                    pathHasSpiky = true;
            } else if (t.kind == Sword && !t.broken) {
                damagePreview = swordDamage(t);
            }
            if (t.burning && !t.burnIsPlayers)
                burnPreview = t.burnDamage;
            setPathScale(t, kPathScale);
            t.selected = true;
            if (touchFromMouse)
                t.startPop();
            if (Tile** slot = path.push())
                *slot = &t;
            markLethal();
            dimTiles();
            playSound(selectionSound(t));
            pathStarted = true;
        }
    }
    updateForecast();
    leechPreview = damagePreview * player.lifeLeech / 100;
    spikyPreview = pathHasSpiky ? damagePreview : 0;
    return pathStarted;
}

void Game::cancelPath() {
    for (Tile* t : path) {
        setPathScale(*t, 1.0f);
        t->selected = false;
    }
    path.clear();
    passedOver.clear();
    damagePreview = leechPreview = burnPreview = spikyPreview = 0;
    pathHasSkull = pathHasSpiky = false;
    for (auto& r : board)
        for (Tile& t : r) {
            t.lethalOn = false;
            t.dimmed = false;
        }
    clearForecasts();
    effects.markers.clear();
    recomputeMarkers();
}

void Game::extendPath() {
    if (!turnState.boardIdle)
        return;
    for (int step = 0; step < kMaxStepsPerFrame && !path.empty(); ++step) {
        Tile* last = path[path.count - 1];
        int pc = -1, pr = -1;
        if (board.cellAt(touchX, touchY, &pc, &pr) && pc == last->column && pr == last->row)
            return;
        const float top = kBoardTop + board.offsetY;
        if (touchY < top || touchY > top + 1.0f) {
            if (pathrules::pressCancels(touchY))
                cancelPath();
            return;
        }
        pathrules::Cell next;
        if (!pathrules::stepToward({last->column, last->row}, touchX, touchY, board.offsetY, next))
            return;
        Tile& cand = board.tileAt(next.column, next.row);
        const int at = pathIndexOf(&cand);
        const bool backtrack = at >= 0;
        if (backtrack) {
            while (path.count > at + 1) {
                Tile* gone = path[path.count - 1];
                setPathScale(*gone, 1.0f);
                gone->selected = false;
                gone->lethalOn = false;
                for (int i = 0; i < passedOver.count; ++i)
                    if (passedOver[i] == gone) {
                        passedOver.removeAt(i);
                        break;
                    }
                --path.count;
            }
        } else if (cand.collected || !tileCanJoin(cand, false) || (cand.frozen && cand.kind != Skull)) {
            return;
        }

        // An arrow shoots past what it can not hit; that tile stays in the
        // path but is neither collected nor counted.
        const Tile* lastNow = path[path.count - 1];
        const bool arrowTarget = cand.kind == Sword || cand.kind == Skull;
        const bool passed = !backtrack && isArrowSword(lastNow) && !arrowTarget;
        if (!passed)
            playSound(selectionSound(cand));

        if (!backtrack) {
            setPathScale(cand, kPathScale);
            cand.selected = true;
            if (touchFromMouse)
                cand.startPop();
            if (Tile** slot = path.push())
                *slot = &cand;
            if (!passed)
                addToPreview(cand);
            else if (Tile** slot = passedOver.push())
                *slot = &cand;
        } else if (damagePreview > 0 || burnPreview > 0) {
            damagePreview = burnPreview = 0;
            pathHasSkull = pathHasSpiky = false;
            for (Tile* t : path)
                if (!isPassedOver(t))
                    addToPreview(*t);
        }

        leechPreview = damagePreview * player.lifeLeech / 100;
        spikyPreview = pathHasSpiky ? damagePreview : 0;
        markLethal();
    }
}

// ---- previews, marks, forecasts ----

void Game::addToPreview(const Tile& t) {
    if (t.kind == Sword && !t.broken)
        damagePreview += swordDamage(t);
    if (t.kind == Skull && !t.isPhylactery()) {
        if (!pathHasSkull) {
            damagePreview += pathBaseDamage();
            pathHasSkull = true;
        }
        if (t.special == SpecialSpiky)
            pathHasSpiky = true;
    }
    if (t.burning && !t.burnIsPlayers)
        burnPreview += t.burnDamage;
}

void Game::markLethal() {
    effects.markers.clear();
    for (auto& r : board)
        for (Tile& t : r)
            t.lethalOn = false;
    for (Tile* t : path) {
        if (t->kind != Skull)
            continue;
        const int cls = damageClass(*t);
        const Vec2 c = board.cellCentre[t->row][t->column];
        if (cls == pathrules::kNormal) {
            t->lethalOn = std::max(0, damagePreview - t->defence) >= t->health;
        } else if (cls == pathrules::kUppercut) {
            const int hit = damagePreview + player.weaponDamage;
            t->lethalOn = std::max(0, hit - t->defence) >= t->health;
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
                t.lethalOn = std::max(0, damagePreview - t.defence) >= t.health;
}

void Game::dimTiles() {
    for (auto& r : board)
        for (Tile& t : r)
            t.dimmed = !path.empty() && !t.selected && !tileCanJoin(t, true);
}

void Game::updateForecast() {
    pathrules::ForecastInput in;
    for (Tile* t : path) {
        if (isPassedOver(t) || t->collected)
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
    in.sprint = sprintMode();
    in.factor = modeTable().forecastFactor;
    in.cockyNothing = hasFlaw(kFlawCocky) && path.count <= 3;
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
    forecastHealth = f.health;
    forecastXp = f.experience;
    forecastUpgrade = f.upgrade;
    forecastGold = f.gold;
    if (sprintMode() && turnState.boardIdle)
        pathBonus = f.pathBonus;
}

void Game::recomputeForecast() {
    for (auto& r : closedMarks)
        for (bool& m : r)
            m = false;
    closedPath(false);
    updateForecast();
    dimTiles();
    if (rizeredMode()) {
        const moderules::PathBonus b = moderules::overlapBonus(countPathOverlaps());
        pathBonus = b.bonus;
        overlapTier = b.tier;
    }
}

void Game::recomputeMarkers() {
    for (auto& r : closedMarks)
        for (bool& m : r)
            m = false;
    if (!path.empty()) {
        closedPath(false);
        return;
    }
    if (turnState.boardIdle) {
        // Nothing is traced and no turn is resolving: no forecast is shown.
        forecastHealth = forecastXp = forecastUpgrade = forecastGold = 0;
        if (modeActive) {
            pathBonus = 0;
            overlapTier = 0;
        }
    }
}

// ---- closed paths and overlaps ----

int Game::closedPath(bool collect) {
    if (!skillFlags.active[SkillFlag::Rune] || path.count <= 3)
        return 0;
    pathrules::Cell cells[kCells];
    for (int i = 0; i < path.count; ++i)
        cells[i] = {path[i]->column, path[i]->row};
    pathrules::Cell inside[kCells];
    const int n = pathrules::closedPathCells(cells, path.count, inside, kCells);
    int collected = 0;
    for (int i = 0; i < n; ++i) {
        Tile& t = board.tileAt(inside[i].column, inside[i].row);
        if (!collect) {
            closedMarks[t.row][t.column] = true;
            continue;
        }
        if (t.isSpecialSkull() || t.collected)
            continue;
        collectTile(t, 5);
        ++collected;
    }
    if (collect && collected > 0 && collected > countedLength())
        queueAchievement(AchievementId::Runemaster, 1);
    return collect ? collected : n;
}

int Game::countPathOverlaps() const {
    pathrules::Cell cells[kCells];
    for (int i = 0; i < path.count; ++i)
        cells[i] = {path[i]->column, path[i]->row};
    return pathrules::countOverlaps(cells, path.count);
}

// ---- drawing ----

namespace {

void drawDisc(Vec2 centre, float radius, uint32_t colour) {
    static QuadVertex fan[kDiscSegments + 2];
    static float unitX[kDiscSegments + 1], unitY[kDiscSegments + 1];
    static bool ready = false;
    if (!ready) {
        for (int i = 0; i <= kDiscSegments; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / kDiscSegments;
            unitX[i] = std::cos(a);
            unitY[i] = std::sin(a);
        }
        ready = true;
    }
    fan[0] = QuadVertex{centre.x, centre.y, colour, 0.0f, 0.0f};
    for (int i = 0; i <= kDiscSegments; ++i)
        fan[i + 1] =
            QuadVertex{centre.x + unitX[i] * radius, centre.y + unitY[i] * radius, colour, 0.0f, 0.0f};
    glVertexPointer(2, GL_FLOAT, sizeof(QuadVertex), &fan[0].x);
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(QuadVertex), &fan[0].colour);
    glDrawArrays(GL_TRIANGLE_FAN, 0, kDiscSegments + 2);
}

} // namespace

void Game::drawClosedMarks() {
    glDisable(GL_TEXTURE_2D);
    for (int row = 0; row < kBoardSize; ++row)
        for (int col = 0; col < kBoardSize; ++col) {
            if (!closedMarks[row][col])
                continue;
            Quad mark;
            mark.useTexCoords = false;
            mark.setSize(board.tileSize * 0.8f, board.tileSize * 0.8f);
            mark.position = board.cellCentre[row][col];
            mark.setColour(rgba(80, 130, 255, 90));
            mark.draw();
        }
    glEnable(GL_TEXTURE_2D);
}

void Game::drawTrail() {
    const bool rune = skillFlags.active[SkillFlag::Rune];
    const uint8_t r = rune ? 80 : 50, g = rune ? 130 : 255, b = rune ? 255 : 50;

    glDisable(GL_TEXTURE_2D);
    const bool pointer =
        touchFromMouse && turnState.boardIdle && turnState.touchPhase == TouchPhase::Held && !path.empty();
    if (path.count >= 2 || pointer) {
        Vec2 points[kCells + 1];
        uint8_t alphas[kCells + 1];
        int n = 0;
        for (int i = 0; i < path.count; ++i) {
            points[n] = board.cellCentre[path[i]->row][path[i]->column];
            alphas[n++] = ribbonAlpha(i, path.count);
        }
        if (pointer) {
            points[n] = {touchX, touchY};
            alphas[n++] = ribbonAlpha(path.count, path.count);
        }
        trailVertexCount =
            buildRibbon(points, alphas, n, kTrailHalfWidth, r, g, b, trailVertices, kTrailVertices);
        if (trailVertexCount >= 4) {
            glVertexPointer(2, GL_FLOAT, sizeof(QuadVertex), &trailVertices[0].x);
            glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(QuadVertex), &trailVertices[0].colour);
            glDrawArrays(GL_TRIANGLE_STRIP, 0, trailVertexCount);
        }
        for (int i = 0; i < path.count; ++i) {
            drawDisc(points[i], kJointOuter, rgba(0, 0, 0, 170));
            drawDisc(points[i], kJointInner, rgba(r, g, b, alphas[i]));
        }
    }
    glEnable(GL_TEXTURE_2D);
}

void Game::drawMarkers() {
    for (NumberEffect& m : effects.markers)
        if (m.active)
            drawNumber(m.value, m.position, m.scale, m.colour);
}
