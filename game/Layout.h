// The window's layout: where the game's viewport sits in the drawable area for each panel
// layout, which logical units each part of it shows, and how a touch maps back to board
// coordinates. It only answers; the drawing calls that apply its boxes stay with the drawing.
#pragma once

#include "gfx/MathUtil.h"
#include "ui/Screen.h"

// A rectangle in drawable pixels, y counted from the top of the window.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// The logical units a viewport shows: x from left to right, y from top to bottom.
struct ViewBox {
    float left = 0.0f, right = 1.0f, top = 0.0f, bottom = 1.5f;
};

class Layout {
  public:
    // The window changed size; the viewport follows for panel layout `panel` (a PanelMode).
    void resize(int width, int height, int panel);
    // The panel layout changed; the flags and the viewport follow.
    void setPanel(int panel);
    // Width over height of the viewport a panel layout needs.
    static float wantedAspect(int panel);
    // The largest viewport of the wanted aspect, centred in the drawable area; empty when the
    // drawable area is.
    void computeViewport(int panel);
    // Maps a position from App (x in viewport widths, y x 1.5 in viewport widths) to the coordinates
    // of the screen on top: the board's, a portrait screen's over the board, or the whole window's.
    Vec2 mapTouch(float x, float y, int panel, TouchSpace space) const;
    // The view of the whole viewport: sets viewTop and viewBottom (the portrait layouts) and
    // returns the logical box it shows.
    ViewBox wholeView(int panel, bool fullScreen);
    // The whole viewport in drawable pixels.
    PixelRect viewport() const { return {viewportX, viewportY, viewportWidth, viewportHeight}; }
    // A box of the horizontal layout, given in its 2.175 x 1.103125 logical units, in pixels.
    PixelRect horizontalBox(float left, float top, float width, float height) const;
    // The same rectangle with y counted from the bottom of the drawable area, as GL counts it.
    PixelRect fromBottom(PixelRect r) const {
        return {r.x, drawableHeight - r.y - r.height, r.width, r.height};
    }

    int drawableWidth = 0, drawableHeight = 0;
    int viewportX = 0, viewportY = 0, viewportWidth = 0, viewportHeight = 0;
    bool panelOnTop = false, panelAtBottom = false, horizontalLayout = false;
    float viewTop = 0.0f, viewBottom = 1.5f; // logical y range of the portrait view
};
