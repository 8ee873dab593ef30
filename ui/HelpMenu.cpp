// The tutorial bubble: placement, the armed bubbles and the free-text queue, fading, dismissal and
// drawing.
#include "ui/HelpMenu.h"

#include <cstring>

#include "gfx/BitmapFont.h"
#include "gfx/GlShim.h"
#include "ui/TutorialBubbleData.h"

namespace {

constexpr float kBelowUnder = 0.75f;  // targets higher on the screen than this get the box below them
constexpr float kTargetGap = 0.0625f; // between the target and the near side of the box
constexpr float kLineX = 0.06f;       // text lines inside the box
constexpr float kFirstBaseline = 0.1f;
constexpr float kLineStep = 0.05f;
constexpr float kHeightAboveLines = 0.13f; // box height beyond kLineStep per line
constexpr float kPointerMinX = 0.1f, kPointerMaxX = 0.9f;

// The bubble frame's rim as the sheet paints it: the top edge's rows above the fill, and the bottom
// edge's rows of fill above the rim. The pointer's base joins the fill there, and the rim leaves
// open the pointer's width where the pointer crosses the rim's outer line.
constexpr float kTopRimRows = 6.0f;
constexpr float kBottomFillRows = 7.0f;
constexpr float kRimGap = 13.0f;
constexpr float kSeatOverlap = 1.0f;

const uint32_t kWhite = rgba(255, 255, 255, 255);

float toGrid(float v) {
    return float(toInt(v * kDesignUnits)) / kDesignUnits;
}

const BitmapFont& measureFont(const BitmapFont* font) {
    static const BitmapFont kNoFont;
    return font != nullptr ? *font : kNoFont;
}

} // namespace

BubblePlacement placeBubble(Vec2 target, float offsetAbove, float offsetBelow, int lines) {
    BubblePlacement p;
    p.width = HelpMenu::kBoxWidth;
    p.height = kLineStep * float(lines > 0 ? lines : 1) + kHeightAboveLines;
    p.below = target.y < kBelowUnder;
    const float top =
        p.below ? target.y + kTargetGap + offsetBelow : target.y - kTargetGap - offsetAbove - p.height;
    p.left = toGrid((1.0f - HelpMenu::kBoxWidth) * 0.5f);
    p.top = toGrid(top);
    p.pointerX = clampf(target.x, kPointerMinX, kPointerMaxX);
    return p;
}

HelpMenu::HelpMenu(BitmapFont* mainFont) : Menu(kPieces) {
    setFont(mainFont);
    setAlphaAll(0);
}

void HelpMenu::setFont(BitmapFont* mainFont) {
    font = mainFont;
    for (TextLabelBase& l : labels) {
        l.font = mainFont;
        l.scale = {kTextSize, kTextSize};
        l.spaceScale = 2.0f; // as the wrapping measures spaces
        l.setColour(kWhite);
    }
}

// ---- the armed bubbles and the queue ----

bool HelpMenu::armed(TutorialBubble bubble) const {
    const int n = int(bubble);
    return n >= 0 && n < kTutorialBubbleCount && (armedBits & tutorialBubbleBit(bubble)) != 0;
}

void HelpMenu::armAll() {
    armedBits = kAllTutorialBubbles;
}

void HelpMenu::clearAll() {
    armedBits = 0;
}

void HelpMenu::setArmedMask(uint32_t mask) {
    armedBits = mask & kAllTutorialBubbles;
}

void HelpMenu::followHelpPages(bool on) {
    if (!on)
        clearAll();
    else if (armedBits == 0)
        armAll();
}

BubbleOffer HelpMenu::offer(TutorialBubble bubble, Vec2 target) {
    if (isVisible || !armed(bubble))
        return BubbleOffer::Refused;
    armedBits &= ~tutorialBubbleBit(bubble);
    const TutorialBubbleRow& row = tutorialBubbleRow(bubble);
    show(row.text, target, row.offsetAbove, row.offsetBelow);
    shownBubble = int(bubble);
    return armedBits == 0 ? BubbleOffer::ShownLast : BubbleOffer::Shown;
}

bool HelpMenu::say(std::string_view text, Vec2 target, float offset) {
    if (text.size() > size_t(kSayChars))
        text = text.substr(0, size_t(kSayChars));
    if (!isVisible) {
        show(text, target, offset, offset);
        shownBubble = kFreeTextBubble;
        return true;
    }
    if (queueCount >= kQueueSize)
        return false;
    Pending& p = queue[(queueHead + queueCount) % kQueueSize];
    std::memcpy(p.text, text.data(), text.size());
    p.text[text.size()] = '\0';
    p.length = int(text.size());
    p.target = target;
    p.offset = offset;
    ++queueCount;
    return true;
}

void HelpMenu::dismiss() {
    if (isVisible)
        isClosing = true;
}

void HelpMenu::dismissAll() {
    dismiss();
    queueCount = 0;
    clearAll();
}

// ---- showing and fading ----

void HelpMenu::show(std::string_view text, Vec2 target, float offsetAbove, float offsetBelow) {
    wrapText(measureFont(font), text, kTextSize, kWrapWidth, wrapped);
    linesUsed = wrapped.count < kMaxLines ? wrapped.count : kMaxLines;
    place = placeBubble(target, offsetAbove, offsetBelow, linesUsed);
    for (int k = 0; k < linesUsed; ++k) {
        labels[k].setText(std::string_view(wrapped.lines[k], size_t(wrapped.lengths[k])));
        labels[k].position = {place.left + kLineX, place.top + kFirstBaseline + kLineStep * float(k)};
    }
    layoutPieces();
    isVisible = true;
    isClosing = false;
    fade = 0.0f;
    applyAlpha();
}

void HelpMenu::hide() {
    isVisible = false;
    isClosing = false;
    fade = 0.0f;
    shownBubble = kNoBubble;
    applyAlpha();
}

float HelpMenu::alpha() const {
    return isVisible ? fade / kFadeSeconds * kMaxAlpha : 0.0f;
}

void HelpMenu::applyAlpha() {
    const uint8_t a = uint8_t(toInt(alpha()));
    setAlphaAll(a);
    for (int k = 0; k < linesUsed; ++k)
        setLabelAlpha(labels[k], a);
}

bool HelpMenu::pressInside(Vec2 p) const {
    return p.x > place.left && p.x < place.left + place.width && p.y > place.top &&
           p.y < place.top + place.height;
}

bool HelpMenu::update(float dt, const TouchInput& input) {
    if (dt < 0.0f)
        dt = 0.0f;
    // A tap (pressed and released within the frame) is a press that starts here as well.
    const bool pressStarts = press.began(input.phase) || (input.phase == PressPhase::Up && input.tap);
    if (!isVisible)
        return false;
    if (!isClosing && pressStarts && pressInside(input.pos))
        dismiss();
    if (isClosing) {
        fade -= dt;
        if (fade <= 0.0f) {
            hide();
            if (queueCount > 0) {
                const Pending& next = queue[queueHead];
                queueHead = (queueHead + 1) % kQueueSize;
                --queueCount;
                show(std::string_view(next.text, size_t(next.length)), next.target, next.offset, next.offset);
                shownBubble = kFreeTextBubble;
            }
            return isVisible;
        }
    } else {
        fade += dt;
        if (fade > kFadeSeconds)
            fade = kFadeSeconds;
    }
    applyAlpha();
    return true;
}

// ---- pieces and drawing ----

void HelpMenu::layoutPieces() {
    // Design units, relative to the box's top-left corner.
    const float w = place.width * kDesignUnits;
    const float h = place.height * kDesignUnits;
    const float innerW = w - float(atlas::kFrameLeft + atlas::kFrameRight);
    const float innerH = h - float(atlas::kFrameTop + atlas::kFrameBottom);
    setFrame(0, atlas::kFrameBubble, 0.0f, 0.0f, innerW, innerH);

    const atlas::Rect tip = atlas::cell(atlas::kBubblePointer).rect;
    const float edgeLeft = float(atlas::kFrameLeft);
    const float edgeRight = edgeLeft + innerW;
    const float bottomY = float(atlas::kFrameTop) + innerH;
    const float px = (place.pointerX - place.left) * kDesignUnits;
    const float tipLeft = px - float(tip.w) * 0.5f;
    const float gapLeft = px - kRimGap * 0.5f;
    const float gapRight = px + kRimGap * 0.5f;

    // The edge on the pointer's side is two pieces with the gap between them; the other edge is one
    // piece, its second piece hidden. (A strip stretched from one texel can lose its last pixel
    // column on a software renderer where it ends at a pixel border, so an edge is not cut where
    // nothing needs it, and the seat reaches a unit under the edge pieces beside it.)
    const atlas::Rect topEdge = atlas::framePiece(atlas::kFrameBubble, kTopEdge);
    const atlas::Rect bottomEdge = atlas::framePiece(atlas::kFrameBubble, kBottomEdge);
    const int gapEdge = place.below ? kTopEdge : kBottomEdge;
    const int gapRest = place.below ? kTopEdgeRest : kBottomEdgeRest;
    const int wholeEdge = place.below ? kBottomEdge : kTopEdge;
    const int hiddenRest = place.below ? kBottomEdgeRest : kTopEdgeRest;
    const float gapY = place.below ? 0.0f : bottomY;
    const float gapH = float(place.below ? atlas::kFrameTop : atlas::kFrameBottom);
    const atlas::Rect& gapStrip = place.below ? topEdge : bottomEdge;
    placePiece(gapEdge, edgeLeft, gapY, gapLeft - edgeLeft, gapH);
    placePiece(gapRest, gapRight, gapY, edgeRight - gapRight, gapH);
    setPieceTexture(gapRest, {float(gapStrip.x), float(gapStrip.y)}, {float(gapStrip.w), float(gapStrip.h)});
    shown[gapRest] = true;
    placePiece(wholeEdge, edgeLeft, place.below ? bottomY : 0.0f, innerW,
               float(place.below ? atlas::kFrameBottom : atlas::kFrameTop));
    placePiece(hiddenRest, 0.0f, 0.0f, 0.0f, 0.0f);
    shown[hiddenRest] = false;

    const float seatLeft = gapLeft - kSeatOverlap, seatW = kRimGap + 2.0f * kSeatOverlap;
    if (place.below) {
        // Pointing up from the top edge: the fill rows of the top edge fill the gap below the rim,
        // and the pointer, its picture turned upside down, stands on them.
        placePiece(kSeat, seatLeft, kTopRimRows, seatW, float(atlas::kFrameTop) - kTopRimRows);
        setPieceTexture(kSeat, {float(topEdge.x), float(topEdge.y) + kTopRimRows},
                        {float(topEdge.w), float(atlas::kFrameTop) - kTopRimRows});
        placePiece(kPointer, tipLeft, kTopRimRows - float(tip.h), float(tip.w), float(tip.h));
        setPieceTexture(kPointer, {float(tip.x), float(tip.y + tip.h)}, {float(tip.w), -float(tip.h)});
    } else {
        // Pointing down from the bottom edge: the fill rows of the bottom edge, then the pointer.
        placePiece(kSeat, seatLeft, bottomY, seatW, kBottomFillRows);
        setPieceTexture(kSeat, {float(bottomEdge.x), float(bottomEdge.y)},
                        {float(bottomEdge.w), kBottomFillRows});
        placePiece(kPointer, tipLeft, bottomY + kBottomFillRows, float(tip.w), float(tip.h));
        setPieceTexture(kPointer, {float(tip.x), float(tip.y)}, {float(tip.w), float(tip.h)});
    }
}

void HelpMenu::draw() {
    if (!isVisible || alpha() <= 0.0f)
        return;
    glBindTexture(GL_TEXTURE_2D, atlas::kSlotTiles);
    glPushMatrix();
    glTranslatef(place.left, place.top, 0.0f);
    drawPieces(0, kPieces);
    glPopMatrix();
    for (int k = 0; k < linesUsed; ++k)
        labels[k].draw();
}
