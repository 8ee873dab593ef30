// Menu: the base of every framed panel, a batch of textured, coloured pieces laid out on the
// 320-unit layout grid and cut from a 1024-pixel sheet, drawn in one transformed pass.
#pragma once

#include <cstdint>

#include "gfx/Atlas.h"
#include "gfx/MathUtil.h"
#include "gfx/Quad.h"

constexpr float kDesignUnits = 320.0f; // design units across the logical screen width of 1
constexpr float kSheetPixels = 1024.0f;

inline float design(float units) {
    return units / kDesignUnits;
}

class Menu {
  public:
    static constexpr int kMaxPieces = 40;

    explicit Menu(int pieceCount);
    virtual ~Menu() = default;

    int pieceCount() const { return count; }

    // Corners at position and position + size * stretch (design units); texture sheetPos ..
    // sheetPos + size (sheet pixels). A negative width with stretch -1 mirrors the piece.
    void setPiece(int i, Vec2 position, Vec2 sheetPos, Vec2 size, float stretchX = 1.0f,
                  float stretchY = 1.0f);
    void setPieceAtOrigin(int i, Vec2 sheetPos, Vec2 size);
    // The whole picture of an atlas cell at position, stretched.
    void setPieceCell(int i, Vec2 position, atlas::CellId cell, float stretchX = 1.0f, float stretchY = 1.0f);
    void placePiece(int i, float x, float y, float w, float h); // design units; texture unchanged
    void movePiece(int i, float x, float y);                    // keeps the size
    void setPieceTexture(int i, Vec2 sheetPos, Vec2 size);
    void setPieceTextureCell(int i, atlas::CellId cell);
    void setPieceColour(int i, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    void setPieceAlpha(int i, uint8_t a);
    void setAlphaAll(uint8_t a); // every piece
    uint8_t pieceAlpha(int i) const;
    // Strict inside test of a logical point against the piece moved by offset (logical units).
    bool pieceContains(int i, Vec2 point, Vec2 offset = {0.0f, 0.0f}) const;
    // Logical rectangle of a piece (left, top, right, bottom) without any offset.
    void pieceRect(int i, float& left, float& top, float& right, float& bottom) const;

    // A nine-slice frame in pieces first .. first + 8 (row by row: top-left, top edge, top-right,
    // left edge, centre, right edge, bottom-left, bottom edge, bottom-right): the top-left corner
    // 13 x 13, the top-right 15 x 13, the bottom-left 13 x 15 and the bottom-right 15 x 13; the
    // one-pixel strips stretch to the inner size. Position and sizes in design units.
    void setFrame(int first, atlas::CellId frame, float x, float y, float innerW, float innerH);
    static constexpr int kBottomRightPiece = 8;
    static constexpr int kBottomRightHigh = 13;

    // Draws pieces first .. last - 1 that are shown, with the sheet already bound; texturing and
    // blending are the caller's.
    void drawPieces(int first, int last) const;
    void drawPiece(int i) const { drawPieces(i, i + 1); }

    bool shown[kMaxPieces] = {}; // pieces left out of drawPieces while false

  protected:
    // Four vertices per piece in fan order: top-left, top-right, bottom-right, bottom-left.
    QuadVertex pieces[kMaxPieces * 4] = {};
    int count = 0;

  private:
    bool valid(int i) const { return i >= 0 && i < count; }
};

// Helpers for labels and quads that fade with a menu.
class TextLabelBase;
void setLabelAlpha(TextLabelBase& label, uint8_t a);
// The dark overlay a screen lays over the board: black, untextured, transparent until the screen
// fades it in, and large enough to cover the whole view of every layout around the 1 x 1.5 screen
// (the horizontal layout shows about three screen widths, the panel layouts a band above or below).
void setUpDarkOverlay(Quad& overlay);
