// Geometry of the trail ribbon.
#include "game/TraceRibbon.h"

#include <cmath>

namespace {

// Drawn points closer than this on both axes merge into one, so unit never divides by a zero
// length.
constexpr float kSame = 1e-6f;     // points closer than this are one point
constexpr float kStraight = 1e-4f; // |cross| below this: no bend
constexpr float kMaxMitre = 4.0f;  // the inner corner reaches at most this many half-widths

// Callers pass two kept points, which differ, so l is not zero here.
Vec2 unit(Vec2 a, Vec2 b) {
    float dx = b.x - a.x, dy = b.y - a.y;
    float l = std::sqrt(dx * dx + dy * dy);
    return {dx / l, dy / l};
}

// Appends left/right vertex pairs to the strip and refuses any pair that would pass capacity, so
// the count stays even.
struct Writer {
    QuadVertex* out;
    int capacity;
    int count = 0;
    uint32_t colour = 0;
    bool pair(Vec2 left, Vec2 right) {
        if (count + 2 > capacity)
            return false;
        out[count++] = QuadVertex{left.x, left.y, colour, 0.0f, 0.0f};
        out[count++] = QuadVertex{right.x, right.y, colour, 0.0f, 0.0f};
        return true;
    }
};

} // namespace

// Rises from 100 at the first tile toward 200 at the end; for example, tile 5 of 10 gives 150. A
// length of zero or less gives 100, and the result is clamped to 0..255.
uint8_t ribbonAlpha(int i, int length) {
    if (length <= 0)
        return 100;
    int a = 100 + 100 * i / length;
    return static_cast<uint8_t>(a > 255 ? 255 : (a < 0 ? 0 : a));
}

int buildRibbon(const Vec2* points, const uint8_t* alphas, int count, float halfWidth, uint8_t r, uint8_t g,
                uint8_t b, QuadVertex* out, int capacity) {
    // A strip needs at least two pairs, so a capacity under 4 writes nothing.
    if (!points || !alphas || !out || count < 2 || capacity < 4)
        return 0;
    // Indices of the distinct points, in order (a path has at most 37 with the pointer).
    constexpr int kMaxPoints = 64;
    int keep[kMaxPoints];
    int n = 0;
    // Drops non-finite points and points equal to the last kept one, keeping indices so alphas
    // still line up. Points past 64 kept are ignored.
    for (int i = 0; i < count && n < kMaxPoints; ++i) {
        if (!std::isfinite(points[i].x) || !std::isfinite(points[i].y))
            continue;
        if (n > 0) {
            const Vec2& q = points[keep[n - 1]];
            if (std::fabs(points[i].x - q.x) < kSame && std::fabs(points[i].y - q.y) < kSame)
                continue;
        }
        keep[n++] = i;
    }
    if (n < 2)
        return 0;

    // Rounds an odd capacity down so a pair is never split.
    Writer w{out, capacity & ~1};
    const float hw = halfWidth;
    for (int k = 0; k < n; ++k) {
        const Vec2 p = points[keep[k]];
        w.colour = rgba(r, g, b, alphas[keep[k]]);
        // The end points borrow their one neighbouring direction for the missing side, so the
        // ribbon ends square.
        Vec2 dIn = k > 0 ? unit(points[keep[k - 1]], p) : unit(p, points[keep[k + 1]]);
        Vec2 dOut = k + 1 < n ? unit(p, points[keep[k + 1]]) : dIn;
        Vec2 nIn{-dIn.y, dIn.x};
        Vec2 nOut{-dOut.y, dOut.x};
        float cross = dIn.x * dOut.y - dIn.y * dOut.x;
        float dot = dIn.x * dOut.x + dIn.y * dOut.y;
        bool ok;
        // A straight continuation needs only one pair across the point.
        if (std::fabs(cross) < kStraight && dot > 0.0f) {
            ok = w.pair({p.x + nIn.x * hw, p.y + nIn.y * hw}, {p.x - nIn.x * hw, p.y - nIn.y * hw});
        } else if (std::fabs(cross) < kStraight) {
            // The line turns back on itself: end one way, start the other.
            ok = w.pair({p.x + nIn.x * hw, p.y + nIn.y * hw}, {p.x - nIn.x * hw, p.y - nIn.y * hw}) &&
                 w.pair({p.x + nOut.x * hw, p.y + nOut.y * hw}, {p.x - nOut.x * hw, p.y - nOut.y * hw});
        } else {
            // Mitre on the inner side, a bevel (two outer points) on the outer side.
            Vec2 m{nIn.x + nOut.x, nIn.y + nOut.y};
            // m bisects the two normals, and cosHalf is the cosine of half the turn. hw / cosHalf
            // puts the inner point where the two offset edges meet; for a right-angle turn,
            // cosHalf is about 0.707 and reach is about 1.41 half-widths. Turns sharp enough that
            // cosHalf falls to 0.25 or below are capped at 4 half-widths.
            float ml = std::sqrt(m.x * m.x + m.y * m.y);
            m = {m.x / ml, m.y / ml};
            float cosHalf = m.x * nIn.x + m.y * nIn.y;
            float reach = cosHalf > 1.0f / kMaxMitre ? hw / cosHalf : hw * kMaxMitre;
            // With cross above zero the path bends toward the +normal side, so that side is the
            // inner one. Both pairs share the inner point and differ on the outer side, leaving a
            // bevel.
            if (cross > 0.0f) {
                Vec2 inner{p.x + m.x * reach, p.y + m.y * reach};
                ok = w.pair(inner, {p.x - nIn.x * hw, p.y - nIn.y * hw}) &&
                     w.pair(inner, {p.x - nOut.x * hw, p.y - nOut.y * hw});
            } else {
                Vec2 inner{p.x - m.x * reach, p.y - m.y * reach};
                ok = w.pair({p.x + nIn.x * hw, p.y + nIn.y * hw}, inner) &&
                     w.pair({p.x + nOut.x * hw, p.y + nOut.y * hw}, inner);
            }
        }
        // A full buffer ends the strip early, and what was written so far is returned.
        if (!ok)
            break;
    }
    return w.count;
}
