// Menu: piece layout on the layout grid, hit tests and the one-pass piece drawing.
#include "ui/Menu.h"

#include <cassert>

#include "gfx/GlShim.h"
#include "gfx/TextLabel.h"

Menu::Menu(int pieceCount) : count(pieceCount) {
    // Asserts vanish in release builds; the clamps still hold count to 0..kMaxPieces, which
    // valid() relies on to keep every index inside the arrays.
    assert(pieceCount >= 0 && pieceCount <= kMaxPieces && "piece count out of range");
    if (count < 0)
        count = 0;
    if (count > kMaxPieces)
        count = kMaxPieces;
    // Opaque white until a menu colours its pieces, so a placed piece shows its picture as drawn.
    const uint32_t white = rgba(255, 255, 255, 255);
    // Pieces past count stay hidden, with the zeroed vertices of the member initialisers.
    for (int i = 0; i < count; ++i) {
        shown[i] = true;
        for (int k = 0; k < 4; ++k)
            pieces[i * 4 + k].colour = white;
    }
}

void Menu::setPiece(int i, Vec2 position, Vec2 sheetPos, Vec2 size, float stretchX, float stretchY) {
    if (!valid(i))
        return;
    // Stretch scales only the placed size: size {13, 13} at stretch 0.5 places a 6.5-unit square
    // that still samples 13 x 13 sheet pixels.
    placePiece(i, position.x, position.y, size.x * stretchX, size.y * stretchY);
    setPieceTexture(i, sheetPos, size);
}

void Menu::setPieceAtOrigin(int i, Vec2 sheetPos, Vec2 size) {
    setPiece(i, {0.0f, 0.0f}, sheetPos, size);
}

void Menu::setPieceCell(int i, Vec2 position, atlas::CellId cell, float stretchX, float stretchY) {
    const atlas::Rect r = atlas::cell(cell).rect;
    setPiece(i, position, {float(r.x), float(r.y)}, {float(r.w), float(r.h)}, stretchX, stretchY);
}

void Menu::placePiece(int i, float x, float y, float w, float h) {
    if (!valid(i))
        return;
    QuadVertex* v = &pieces[i * 4];
    // Divides by 320: x 160 with w 80 gives x0 0.5 and x1 0.75. A negative w puts x1 left of x0,
    // which mirrors the picture.
    const float x0 = design(x), y0 = design(y), x1 = design(x + w), y1 = design(y + h);
    v[0].x = x0, v[0].y = y0;
    v[1].x = x1, v[1].y = y0;
    v[2].x = x1, v[2].y = y1;
    v[3].x = x0, v[3].y = y1;
}

void Menu::movePiece(int i, float x, float y) {
    if (!valid(i))
        return;
    const QuadVertex* v = &pieces[i * 4];
    // Reads the size back from opposite corners and turns it back into design units with its sign
    // kept, so a mirrored piece stays mirrored: 0.5 to 0.75 gives w 80.
    const float w = (v[2].x - v[0].x) * kDesignUnits, h = (v[2].y - v[0].y) * kDesignUnits;
    placePiece(i, x, y, w, h);
}

void Menu::setPieceTexture(int i, Vec2 sheetPos, Vec2 size) {
    if (!valid(i))
        return;
    QuadVertex* v = &pieces[i * 4];
    // Divides by 1024: sheetPos.x 512 with size.x 64 gives u0 0.5 and u1 0.5625.
    const float u0 = sheetPos.x / kSheetPixels, v0 = sheetPos.y / kSheetPixels;
    const float u1 = (sheetPos.x + size.x) / kSheetPixels, v1 = (sheetPos.y + size.y) / kSheetPixels;
    v[0].u = u0, v[0].v = v0;
    v[1].u = u1, v[1].v = v0;
    v[2].u = u1, v[2].v = v1;
    v[3].u = u0, v[3].v = v1;
}

void Menu::setPieceTextureCell(int i, atlas::CellId cell) {
    const atlas::Rect r = atlas::cell(cell).rect;
    setPieceTexture(i, {float(r.x), float(r.y)}, {float(r.w), float(r.h)});
}

void Menu::setPieceColour(int i, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (!valid(i))
        return;
    const uint32_t c = rgba(r, g, b, a);
    for (int k = 0; k < 4; ++k)
        pieces[i * 4 + k].colour = c;
}

void Menu::setPieceAlpha(int i, uint8_t a) {
    if (!valid(i))
        return;
    // Changes only the fourth byte in memory of each packed colour, so a tint set earlier survives
    // a fade.
    for (int k = 0; k < 4; ++k)
        reinterpret_cast<uint8_t*>(&pieces[i * 4 + k].colour)[3] = a;
}

void Menu::setAlphaAll(uint8_t a) {
    for (int i = 0; i < count; ++i)
        setPieceAlpha(i, a);
}

uint8_t Menu::pieceAlpha(int i) const {
    if (!valid(i))
        return 0;
    // Reads the first vertex only; setPieceAlpha keeps all four equal. An invalid index reads 0.
    return reinterpret_cast<const uint8_t*>(&pieces[i * 4].colour)[3];
}

void Menu::pieceRect(int i, float& left, float& top, float& right, float& bottom) const {
    left = top = right = bottom = 0.0f;
    if (!valid(i))
        return;
    const QuadVertex* v = &pieces[i * 4];
    // Min and max of opposite corners keep left at or below right even for a mirrored piece; an
    // invalid index has already left all four at 0.
    left = v[0].x < v[2].x ? v[0].x : v[2].x;
    right = v[0].x < v[2].x ? v[2].x : v[0].x;
    top = v[0].y < v[2].y ? v[0].y : v[2].y;
    bottom = v[0].y < v[2].y ? v[2].y : v[0].y;
}

bool Menu::pieceContains(int i, Vec2 p, Vec2 offset) const {
    if (!valid(i))
        return false;
    float l, t, r, b;
    pieceRect(i, l, t, r, b);
    // Strict comparisons, so a point exactly on an edge is outside. The offset shifts every edge:
    // x 0.5..0.75 with offset.x 0.1 tests 0.6..0.85.
    return offset.x + l < p.x && p.x < offset.x + r && offset.y + t < p.y && p.y < offset.y + b;
}

void Menu::setFrame(int first, atlas::CellId frame, float x, float y, float innerW, float innerH) {
    const float xs[3] = {x, x + atlas::kFrameLeft, x + atlas::kFrameLeft + innerW};
    const float ys[3] = {y, y + atlas::kFrameTop, y + atlas::kFrameTop + innerH};
    const float ws[3] = {float(atlas::kFrameLeft), innerW, float(atlas::kFrameRight)};
    const float hs[3] = {float(atlas::kFrameTop), innerH, float(atlas::kFrameBottom)};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // piece runs 0..8 row by row and lands at first + piece; an index past count is
            // skipped by placePiece and setPieceTexture.
            const int piece = row * 3 + col;
            const atlas::Rect r = atlas::framePiece(frame, piece);
            const int i = first + piece;
            // The bottom-right corner is 15 x 13: the top rows of its picture, without the shadow
            // row under it.
            const float h = piece == kBottomRightPiece ? float(kBottomRightHigh) : hs[row];
            placePiece(i, xs[col], ys[row], ws[col], h);
            // The sheet height is cut to the same h, so the corner's picture is cropped to its top
            // rows rather than squeezed into the shorter quad.
            setPieceTexture(i, {float(r.x), float(r.y)}, {float(r.w), piece == kBottomRightPiece ? h : float(r.h)});
        }
    }
}

void Menu::drawPieces(int first, int last) const {
    // Clamped to 0..count, so drawPiece on an invalid index draws nothing.
    if (first < 0)
        first = 0;
    if (last > count)
        last = count;
    if (first >= last)
        return;
    // One set of pointers spans the whole array with a QuadVertex stride, so piece i is drawn from
    // vertex 4 * i without re-pointing.
    glVertexPointer(2, GL_FLOAT, sizeof(QuadVertex), &pieces[0].x);
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(QuadVertex), &pieces[0].colour);
    glTexCoordPointer(2, GL_FLOAT, sizeof(QuadVertex), &pieces[0].u);
    for (int i = first; i < last; ++i)
        if (shown[i])
            glDrawArrays(GL_TRIANGLE_FAN, 4 * i, 4);
}

void setLabelAlpha(TextLabelBase& label, uint8_t a) {
    label.setAlpha(a);
}

// Starts fully transparent; a screen later raises its alpha, as StatsMenu::applyAlpha does up to
// 180.
void setUpDarkOverlay(Quad& overlay) {
    overlay.useTexCoords = false;
    overlay.setSize(4.0f, 4.0f);
    overlay.position = {0.5f, 0.75f};
    overlay.setColour(rgba(0, 0, 0, 0));
}
