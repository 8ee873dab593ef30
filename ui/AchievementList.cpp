// AchievementList: the rows laid out once when the list opens, the drag, fling, scroll bar and wheel
// moving one offset, and only the rows inside the band drawn, clipped to it.
#include "ui/AchievementList.h"

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "gfx/BitmapFont.h"
#include "gfx/GlShim.h"
#include "gfx/MathUtil.h"
#include "gfx/TextWrap.h"

namespace {

// Indexes into the menu's pieces: each nine-piece frame takes nine consecutive slots, so the row
// frame starts at 9 and the close button at 18, and the drawPieces ranges in draw rely on these
// spans.
enum Piece : int {
    kFrame = 0,     // nine pieces
    kRowFrame = 9,  // nine pieces, drawn once per row
    kClose = 18,
    kTrack = 19,
    kThumb = 20,
    kIconUnlocked = 21,
    kIconLocked = 22,
    kPieces = 23,
};
static_assert(kPieces <= Menu::kMaxPieces, "the list's pieces fit a menu");

constexpr float kFrameLeft = 0.015625f, kFrameRight = 0.984375f, kFrameTop = 0.03f, kFrameBottom = 1.47f;
constexpr float kTitleBaseline = 0.125f;
constexpr float kSummaryBaseline = 0.212f;
constexpr Vec2 kCloseCentre{0.9f, 0.1f};
constexpr float kCloseSize = 0.09f;
constexpr float kIconSize = 0.13f;
constexpr float kIconLeft = AchievementList::kRowLeft + 0.015f;
constexpr float kTextLeft = kIconLeft + kIconSize + 0.03f;
constexpr float kTextRight = AchievementList::kRowRight - 0.02f;
constexpr float kNameBaseline = 0.052f;      // within the row
constexpr float kRightBaseline = 0.048f;     // within the row
constexpr float kFirstLineBelowName = 0.043f; // the description's first baseline under the name's
constexpr float kLinePitch = 0.74f;          // description lines apart, in text sizes

uint32_t colourOf(bool unlocked, uint32_t on, uint32_t off) {
    return unlocked ? on : off;
}

// Converts the logical coordinates used throughout (fractions of the list's width) into the menu's
// design units, in which pieces are placed.
float units(float logical) {
    return logical * kDesignUnits;
}

} // namespace

// The overlay is an untextured 1.0 by 1.5 quad centred at (0.5, 0.75), so it covers x 0 to 1 and y
// 0 to 1.5; it starts transparent and applyAlpha gives it its alpha each frame.
AchievementList::AchievementList(BitmapFont* mainFont, BitmapFont* titleFont) : Menu(kPieces) {
    overlay.useTexCoords = false;
    overlay.setSize(1.0f, 1.5f);
    overlay.position = {0.5f, 0.75f};
    overlay.setColour(rgba(0, 0, 0, 0));
    title.setText("Achievements");
    setFonts(mainFont, titleFont);
    layoutFrame();
}

void AchievementList::setFonts(BitmapFont* mainFont, BitmapFont* titleFont) {
    font = mainFont;
    // A null title font falls back to the main font, so the title always has a font when the main
    // one is set.
    titleFontPtr = titleFont ? titleFont : mainFont;
    title.font = titleFontPtr;
    summaryLabel.font = font;
    for (Row& r : rows) {
        r.name.font = r.right.font = font;
        for (auto& d : r.description)
            d.font = font;
    }
}

void AchievementList::layoutFrame() {
    setFrame(kFrame, atlas::kFrameMenu, units(kFrameLeft), units(kFrameTop),
             units(kFrameRight - kFrameLeft) - float(atlas::kFrameSize - 1),
             units(kFrameBottom - kFrameTop) - float(atlas::kFrameSize - 1));
    // The row's frame at the row's top; each row is drawn with it moved down to its place.
    setFrame(kRowFrame, atlas::kFrameRow, units(kRowLeft), 0.0f,
             units(kRowRight - kRowLeft) - float(atlas::kFrameSize - 1),
             units(kRowHeight) - float(atlas::kFrameSize - 1));
    // Returns an atlas cell's pixel size, so each scale below is target size over cell size; for
    // example, a 0.09-wide close button from a cell w pixels wide gets the scale units(0.09) / w.
    const auto cellSize = [](atlas::CellId c) {
        const atlas::Rect r = atlas::cell(c).rect;
        return Vec2{float(r.w), float(r.h)};
    };
    const Vec2 close = cellSize(atlas::kButtonClose);
    setPieceCell(kClose, {units(kCloseCentre.x - kCloseSize / 2), units(kCloseCentre.y - kCloseSize / 2)},
                 atlas::kButtonClose, units(kCloseSize) / close.x, units(kCloseSize) / close.y);
    const Vec2 track = cellSize(atlas::kScrollTrack);
    setPieceCell(kTrack, {units(kBarLeft), units(kBandTop)}, atlas::kScrollTrack,
                 units(kBarRight - kBarLeft) / track.x, units(kVisibleHeight) / track.y);
    // Placed unscaled here; draw moves and sizes the thumb every frame from the current offset.
    setPieceCell(kThumb, {units(kBarLeft), units(kBandTop)}, atlas::kScrollThumb);
    const Vec2 icon = cellSize(atlas::kAchievementUnlocked);
    // Centres the icon vertically within the row's height.
    const float iconTop = (kRowHeight - kIconSize) / 2;
    setPieceCell(kIconUnlocked, {units(kIconLeft), units(iconTop)}, atlas::kAchievementUnlocked,
                 units(kIconSize) / icon.x, units(kIconSize) / icon.y);
    setPieceCell(kIconLocked, {units(kIconLeft), units(iconTop)}, atlas::kAchievementLocked,
                 units(kIconSize) / icon.x, units(kIconSize) / icon.y);
    for (int i = 0; i < kPieces; ++i)
        shown[i] = true;
}

// Fills one row from its view, with every position relative to the row's own top, since draw
// translates each row down to its place; the date or progress is placed first because the name's
// room depends on where it starts.
void AchievementList::layoutRow(Row& row, const AchievementRowView& view) {
    row.number = view.number;
    row.unlocked = view.unlocked;
    const uint32_t white = rgba(255, 255, 255, 255), dim = rgba(180, 180, 200, 255);

    row.right.setText(view.right);
    row.right.scale = {kRightSize, kRightSize};
    // Right-aligns the label: its left edge is kTextRight less its measured width times its scale.
    row.right.position = {kTextRight - row.right.width * kRightSize, kRightBaseline};
    row.right.setColour(rgba(255, 232, 176, 255));

    // The name fits the row's width left of the date or progress.
    row.name.setText(view.name ? view.name : "");
    // With no date or progress, the name may use the whole text width up to kTextRight.
    const float rightLeft = row.right.length() > 0 ? row.right.position.x - 0.015f : kTextRight;
    const float room = rightLeft - kTextLeft;
    float nameSize = kNameSize;
    // Shrinks the name just enough to fit; for example, room 0.5 and width 20 at size 0.03 give
    // 0.6, so the size becomes 0.5 / 20 = 0.025; the width check avoids dividing by zero on an
    // empty name.
    if (row.name.width * nameSize > room && row.name.width > 0.0f)
        nameSize = room / row.name.width;
    row.name.scale = {nameSize, nameSize};
    row.name.position = {kTextLeft, kNameBaseline};
    row.name.setColour(colourOf(view.unlocked, white, dim));

    // The description wraps to the row's width, shrinking while it needs more than two lines.
    TextLines lines;
    float size = kDescriptionSize;
    const char* text = view.description ? view.description : "";
    if (font) {
        // Each pass rewraps at a smaller size; the loop stops at two lines or when another step
        // would go below kDescriptionMin, so at the minimum the text may still need more lines,
        // and only kDescriptionLines of them are kept. The 1e-6 allows for drift from repeated
        // float subtraction.
        for (;;) {
            wrapText(*font, text, size, kTextRight - kTextLeft, lines);
            if (lines.count <= 2 || size - kDescriptionStep < kDescriptionMin - 1e-6f)
                break;
            size -= kDescriptionStep;
        }
    } else {
        // Without a font there is no wrapping: the text becomes one line of at most kMaxLineChars
        // bytes.
        lines.count = 1;
        const size_t n = std::min<size_t>(std::strlen(text), TextLines::kMaxLineChars);
        std::memcpy(lines.lines[0], text, n);
        lines.lines[0][n] = '\0';
        lines.lengths[0] = int(n);
    }
    row.descriptionSize = size;
    row.descriptionLines = std::min(lines.count, kDescriptionLines);
    const float pitch = size * kLinePitch;
    // Every description label is reset, and the unused ones get empty text, so no text from a
    // previous open stays in them.
    for (int i = 0; i < kDescriptionLines; ++i) {
        auto& d = row.description[i];
        d.setText(i < row.descriptionLines ? std::string_view(lines.lines[i], size_t(lines.lengths[i]))
                                            : std::string_view());
        d.scale = {size, size};
        // Line i sits at the name's baseline plus the fixed gap plus i times size × kLinePitch, so
        // smaller text also packs its lines closer.
        d.position = {kTextLeft, kNameBaseline + kFirstLineBelowName + pitch * float(i)};
        d.setColour(colourOf(view.unlocked, rgba(220, 220, 240, 255), dim));
    }
}

// Rebuilds every row from the view on each open, then resets the offset and every gesture, so
// nothing from a previous showing carries over before the fade starts.
void AchievementList::open(const AchievementListView& view) {
    for (int k = 0; k < kListedAchievements; ++k)
        layoutRow(rows[k], view.rows[k]);
    char text[24];
    // snprintf truncates into the 24-byte buffer rather than overflowing it.
    std::snprintf(text, sizeof text, "%d / %d unlocked", view.unlocked, kListedAchievements);
    summaryLabel.setText(text);
    summaryLabel.scale = {kSummarySize, kSummarySize};
    // Centres the label: its left edge is half its scaled width left of 0.5.
    summaryLabel.position = {0.5f - summaryLabel.width * kSummarySize / 2, kSummaryBaseline};
    title.setText("Achievements");
    title.scale = {kTitleSize, kTitleSize};
    title.position = {0.5f - title.width * kTitleSize / 2, kTitleBaseline};
    scroll = 0.0f;
    speed = 0.0f;
    draggingList = draggingBar = flinging = closePressed = false;
    setPieceColour(kClose, 255, 255, 255, 255);
    edge.last = PressPhase::None;
    fade.open();
}

void AchievementList::hide() {
    fade.hide();
    draggingList = draggingBar = flinging = closePressed = false;
    speed = 0.0f;
}

void AchievementList::scrollTo(float offset) {
    // NaN is the only value unequal to itself; without this check a NaN would reach clampf and
    // could stick in the offset.
    if (!(offset == offset)) // NaN
        offset = 0.0f;
    scroll = clampf(offset, 0.0f, maxOffset());
}

bool AchievementList::settled() const {
    return !fade.moving() && !draggingList && !draggingBar && !flinging;
}

Vec2 AchievementList::closeButtonCentre() const {
    return kCloseCentre;
}

float AchievementList::thumbLength() const {
    // The thumb's share of the track matches the visible share of the content; for example,
    // visible 1 and content 4 give 0.25, floored at kMinThumb.
    return std::max(kVisibleHeight * kVisibleHeight / kContentHeight, kMinThumb);
}

float AchievementList::thumbTop() const {
    // Maps the offset from 0 to maxOffset onto a thumb top running from kBandTop to kBandTop plus
    // the track's spare travel.
    return kBandTop + (kVisibleHeight - thumbLength()) * scroll / maxOffset();
}

float AchievementList::offsetForThumbCentre(float y) const {
    // The inverse of thumbTop for a thumb centred on y; the result can fall outside the range, and
    // scrollTo clamps it.
    const float travel = kVisibleHeight - thumbLength();
    return (y - thumbLength() / 2 - kBandTop) / travel * maxOffset();
}

bool AchievementList::inBarReach(Vec2 p) const {
    // The reach extends past both sides of the bar, so a press slightly off it still takes the
    // bar.
    return p.x >= kBarLeft - kBarReachLeft && p.x <= kBarRight + kBarReachRight && p.y >= kBandTop &&
           p.y <= kBandBottom;
}

ScreenAction AchievementList::update(const FrameInput& in, float dt) {
    ScreenAction action;
    if (!fade.visible())
        return action;
    // advance reports the fade finishing; finishing while invisible is what asks the screen to
    // close.
    if (fade.advance(dt) && !fade.visible())
        return ScreenAction::close();
    // Back starts the fade out and drops any gesture in progress.
    if (in.back && !fade.closing()) {
        fade.close();
        draggingList = draggingBar = flinging = closePressed = false;
        return action;
    }
    const TouchInput& t = in.touch;
    // A tap is its press and its release in one frame.
    const bool began = edge.began(t.tap ? PressPhase::Down : t.phase);
    // Cancel ends gestures like Up, but only Up can trigger the close button below.
    const bool released = t.phase == PressPhase::Up || t.phase == PressPhase::Cancel;

    // Presses are taken only while the fade is at rest, so touches during fading in or out start
    // nothing.
    if (began && fade.atRest()) {
        pressFromMouse = t.fromMouse;
        const Vec2 c = kCloseCentre;
        // The close button is hit anywhere inside a square of side kCloseSize around its centre.
        if (std::fabs(t.pos.x - c.x) < kCloseSize / 2 && std::fabs(t.pos.y - c.y) < kCloseSize / 2) {
            closePressed = true;
            setPieceColour(kClose, 160, 160, 160, 255);
            action.sounds.add(kSoundClick);
        } else if (inBarReach(t.pos)) {
            const float centre = thumbTop() + thumbLength() / 2;
            const float half = thumbLength() / 2;
            // A mouse takes the bar anywhere along the track, a finger only near the thumb.
            if (t.fromMouse || std::fabs(t.pos.y - centre) <= half + kThumbReach) {
                draggingBar = true;
                flinging = false;
                speed = 0.0f;
                // A press on the track away from the thumb jumps so that the thumb centres under
                // it; the drag then runs relative to that new offset.
                if (std::fabs(t.pos.y - centre) > half)
                    scrollTo(offsetForThumbCentre(t.pos.y));
                startOffset = scroll;
                pressY = t.pos.y;
            }
        } else if (t.pos.x >= kFrameLeft && t.pos.x <= kFrameRight && t.pos.y >= kBandTop &&
                   t.pos.y <= kBandBottom) {
            draggingList = true;
            flinging = false;
            speed = 0.0f;
            startOffset = lastOffset = scroll;
            pressY = t.pos.y;
        }
    }

    if (draggingBar && !released) {
        const float travel = kVisibleHeight - thumbLength();
        // A pointer move is scaled by maxOffset over the thumb's travel; for example, travel 0.5
        // and maxOffset 2 turn a 0.1 move into 0.4 of offset.
        scrollTo(startOffset + (t.pos.y - pressY) / travel * maxOffset());
    }
    if (draggingList && !released) {
        // The content follows the finger, so dragging down by 0.1 lowers the offset by 0.1 and
        // shows earlier rows.
        scrollTo(startOffset - (t.pos.y - pressY));
        if (dt > 0.0f)
            speed = speed * 0.5f + (scroll - lastOffset) / dt * 0.5f;
        lastOffset = scroll;
    }
    if (released) {
        if (closePressed) {
            setPieceColour(kClose, 255, 255, 255, 255);
            const Vec2 c = kCloseCentre;
            if (t.phase == PressPhase::Up && std::fabs(t.pos.x - c.x) < kCloseSize / 2 &&
                std::fabs(t.pos.y - c.y) < kCloseSize / 2)
                fade.close();
            closePressed = false;
        }
        if (draggingList) {
            // Only a finger's flick carries on; a mouse's drag stops where it is let go.
            flinging = !pressFromMouse && std::fabs(speed) >= kFlingFrom;
            if (!flinging)
                speed = 0.0f;
        }
        draggingList = draggingBar = false;
    } else if (flinging && !draggingList) {
        // The offset keeps moving at the fling speed, which decays by exp(-kFlingDecay × dt), so
        // the slowdown does not depend on frame rate; the fling ends when slow or at either end.
        scrollTo(scroll + speed * dt);
        speed *= std::exp(-kFlingDecay * dt);
        if (std::fabs(speed) < kFlingStopBelow || scroll <= 0.0f || scroll >= maxOffset()) {
            flinging = false;
            speed = 0.0f;
        }
    }

    // The wheel is ignored during drags and stops any fling.
    if (in.wheel != 0.0f && !draggingList && !draggingBar) {
        flinging = false;
        speed = 0.0f;
        scrollTo(scroll + in.wheel * kWheelStep);
    }
    return action;
}

void AchievementList::applyAlpha(uint8_t a) {
    setAlphaAll(a);
    // The overlay peaks at 200 of 255 when the list is fully shown, so the screen behind stays
    // faintly visible.
    overlay.setAlpha(uint8_t(int(a) * 200 / 255));
    setLabelAlpha(title, a);
    setLabelAlpha(summaryLabel, a);
}

void AchievementList::draw() {
    if (!fade.visible())
        return;
    const uint8_t a = uint8_t(toInt(clampf(fade.alpha(), 0.0f, 1.0f) * 255.0f));
    applyAlpha(a);
    // The thumb is resized and moved each frame from the current offset.
    placePiece(kThumb, units(kBarLeft), units(thumbTop()), units(kBarRight - kBarLeft), units(thumbLength()));

    // The overlay is untextured, so texturing is off only while it draws.
    glDisable(GL_TEXTURE_2D);
    overlay.draw();
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, atlas::kSlotMenus);
    drawPieces(kFrame, kFrame + 9);
    // Draws the close button, track and thumb; the row frame and icons are left out here because
    // each row draws them.
    drawPieces(kClose, kThumb + 1);
    title.draw();
    summaryLabel.draw();

    // The rows inside the band, clipped to it.
    glShimSetClip(kFrameLeft, kBandTop, kBarLeft - 0.005f, kBandBottom);
    // Skips the rows wholly above the band; the loop still checks each row's top against both band
    // edges.
    const int first = std::max(0, int((scroll - kRowTopGap) / kRowPitch));
    for (int k = first; k < kListedAchievements; ++k) {
        // The row's top on screen: its place in the content, less the offset.
        const float top = kBandTop + kRowTopGap + float(k) * kRowPitch - scroll;
        if (top >= kBandBottom)
            break;
        if (top + kRowHeight <= kBandTop)
            continue;
        Row& row = rows[k];
        glPushMatrix();
        glTranslatef(0.0f, top, 0.0f);
        glBindTexture(GL_TEXTURE_2D, atlas::kSlotMenus);
        drawPieces(kRowFrame, kRowFrame + 9);
        drawPiece(row.unlocked ? kIconUnlocked : kIconLocked);
        // Row labels are not covered by applyAlpha, so each takes the fade's alpha here as it is
        // drawn.
        setLabelAlpha(row.name, a);
        row.name.draw();
        setLabelAlpha(row.right, a);
        row.right.draw();
        for (int i = 0; i < row.descriptionLines; ++i) {
            setLabelAlpha(row.description[i], a);
            row.description[i].draw();
        }
        glPopMatrix();
    }
    // Removes the band clip so later drawing is not cut to the band.
    glShimClearClip();
}
