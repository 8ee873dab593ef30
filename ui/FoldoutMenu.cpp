// FoldoutMenu: pieces, slide, selection rules, text layout and the choice of the offer screens.
#include "ui/FoldoutMenu.h"

#include <cstdio>
#include <cstring>

#include "gfx/BitmapFont.h"
#include "gfx/GlShim.h"
#include "progression/SkillData.h"

// sizeof on a literal or an array counts the terminator, hence each minus one: the prefix's 10
// characters plus the longest name SkillInfo::name holds must fit the tooltip's title.
static_assert(sizeof("Scroll of ") - 1 + sizeof(SkillInfo::name) - 1 <= size_t(kScrollTooltipTitleChars),
              "every scroll's title fits the scroll tooltip's title");

namespace {

const uint32_t kTitleColour = rgba(255, 255, 255, 255);
const uint32_t kLineColour = rgba(200, 200, 200, 255);
const uint32_t kFourthTitleColour = rgba(170, 170, 170, 255);
const uint32_t kFourthLineColour = rgba(120, 120, 120, 255);
// colourSpans paints a stat's characters kHigher when its value beats the compared item's and
// kLower when it falls short.
const uint32_t kHigher = rgba(0, 255, 0, 255);
const uint32_t kLower = rgba(255, 0, 0, 255);

constexpr float kTitleSize = 0.11f;
constexpr float kSkillExtraSize = 0.072f;
constexpr float kSkillExtraRight = 0.9125f;
// Text begins 5 units right of the 53-unit offer frame placed at x 18, in the same 320-unit scale
// kIconSize uses.
constexpr float kTextX = (18.0f + 53.0f + 5.0f) / 320.0f;
constexpr float kUpgradeShift = 0.228125f;
constexpr float kScrollShift = 0.16875f;
constexpr float kIconSize = 49.0f / 320.0f;

// Pieces by number.
enum Piece : int {
    kTopLeft = 0,
    kTopEdge,
    kLeftEdge,
    kBottomLeft,
    kBottomEdge,
    kCentre,
    kConfirmTab,
    kConfirmButton,
    // Each band is three pieces: a 3-unit left cap, a 1-unit strip stretched across, and a right
    // cap; kBandA marks the first pick, kBandB the second.
    kBandA = 8,   // 8..10
    kBandB = 11,  // 11..13
    kFrame0 = 14, // 14..17
    kTitle = 18,
    kSubtitle,
    kFourthBand = 20,   // 20..22
    kSecondFrame0 = 23, // 23..26
    kArrow0 = 27,       // 27..30
    kRightColumn = 31,  // 31..33
};

// Every mode other than Shop and ItemUpgrade plays the level-up sound.
SoundId modeSound(FoldoutMode m) {
    return m == FoldoutMode::Shop          ? kSoundShop
           : m == FoldoutMode::ItemUpgrade ? kSoundUpgrade
                                           : kSoundLevelUp;
}

// snprintf truncates to cap - 1 characters and always terminates; a null src gives an empty
// string.
void copyText(char* dst, size_t cap, const char* src) {
    std::snprintf(dst, cap, "%s", src ? src : "");
}

// Gives (lineHeight - base) / lineHeight, used as the line step per unit of text size; e.g.
// lineHeight 32 and base 24 give 0.25. Without a font or with a non-positive line height it falls
// back to 0.5 so lines still step apart.
float descentFraction(const BitmapFont* f) {
    if (!f || f->lineHeight <= 0)
        return 0.5f;
    return float(f->lineHeight - f->base) / float(f->lineHeight);
}

// Resets the quad first so nothing from an earlier offer carries over, then takes the cell's
// texture rectangle at the icon size.
void placeIcon(Quad& q, atlas::CellId cell, Vec2 centre) {
    const atlas::TexRect t = atlas::texRect(cell);
    q = Quad();
    q.setTexRect(t.u0, t.v0, t.u1, t.v1);
    q.setSize(kIconSize, kIconSize);
    q.position = centre;
}

} // namespace

// Pressing a selected offer deselects it, promoting the second pick; Shop and ItemUpgrade keep one
// pick that a new press replaces; LevelUp fills first, then second, and ignores a third offer.
// E.g. LevelUp {1, 2}: pressing 1 gives {2, -1}, pressing 0 leaves {1, 2}. Out-of-range offers
// change nothing.
OfferSelection pressOffer(FoldoutMode mode, OfferSelection sel, int offer) {
    if (offer < 0 || offer >= kMaxOffers)
        return sel;
    if (sel.first == offer) {
        // The second selection, if any, becomes the only one.
        sel.first = sel.second;
        sel.second = -1;
        return sel;
    }
    if (sel.second == offer) {
        sel.second = -1;
        return sel;
    }
    if (mode != FoldoutMode::LevelUp) {
        sel.first = offer;
        sel.second = -1;
        return sel;
    }
    if (sel.first < 0)
        sel.first = offer;
    else if (sel.second < 0)
        sel.second = offer;
    return sel;
}

// LevelUp needs both picks before it may confirm; the other modes need one.
bool confirmAllowed(FoldoutMode mode, OfferSelection sel) {
    if (mode == FoldoutMode::LevelUp)
        return sel.first >= 0 && sel.second >= 0;
    return sel.first >= 0;
}

// Pieces are laid out once here; open only retextures, moves, and shows or hides them.
FoldoutMenu::FoldoutMenu(BitmapFont* mainFont) : Menu(kPieces), scrollTooltip(mainFont) {
    setFont(mainFont);
    setUpDarkOverlay(overlay);
    layoutPieces();
}

// Each offer line and each replaced-item line takes the font and a spaceScale of 2.
void FoldoutMenu::setFont(BitmapFont* mainFont) {
    font = mainFont;
    scrollTooltip.setFont(mainFont);
    for (auto& row : labels)
        for (int k = 0; k < row.kLines; ++k) {
            row[k].font = mainFont;
            row[k].spaceScale = 2.0f;
        }
    for (int k = 0; k < fourth.kLines; ++k) {
        fourth[k].font = mainFont;
        fourth[k].spaceScale = 2.0f;
    }
}

// The frame is a nine-slice built from framePiece cells 0, 1, 3, 4, 6 and 7; edges and centre take
// a 1-unit strip of the sheet stretched by the trailing factors, so 284 across fills 13..297,
// where the right column starts.
void FoldoutMenu::layoutPieces() {
    using atlas::framePiece;
    const atlas::CellId fr = atlas::kFramePanel;
    auto sheet = [&](int p) {
        const atlas::Rect r = framePiece(fr, p);
        return Vec2{float(r.x), float(r.y)};
    };
    setPiece(kTopLeft, {0, 0}, sheet(0), {13, 13});
    setPiece(kTopEdge, {13, 0}, sheet(1), {1, 13}, 284, 1);
    setPiece(kLeftEdge, {0, 13}, sheet(3), {13, 1}, 1, 249);
    setPiece(kBottomLeft, {0, 262}, sheet(6), {13, 15});
    setPiece(kBottomEdge, {13, 262}, sheet(7), {1, 15}, 284, 1);
    setPiece(kCentre, {13, 13}, sheet(4), {1, 1}, 284, 249);
    // The right column mirrors the left one.
    setPiece(kRightColumn, {297, 0}, {sheet(0).x + 13, sheet(0).y}, {-13, 13}, -1, 1);
    setPiece(kRightColumn + 1, {297, 13}, {sheet(3).x + 13, sheet(3).y}, {-13, 1}, -1, 249);
    setPiece(kRightColumn + 2, {297, 262}, {sheet(6).x + 13, sheet(6).y}, {-13, 15}, -1, 1);
    setPieceCell(kConfirmTab, {0, 262}, atlas::kConfirmTab);
    setPieceCell(kConfirmButton, {18, 261}, atlas::kConfirmButton);
    const atlas::Rect band = atlas::cell(atlas::kSelectBand).rect;
    for (int b = 0; b < 2; ++b) {
        const int first = b == 0 ? kBandA : kBandB;
        setPiece(first, {17, 32}, {float(band.x), float(band.y)}, {3, 55});
        setPiece(first + 1, {20, 32}, {float(band.x + 3), float(band.y)}, {1, 55}, 270, 1);
        setPiece(first + 2, {291, 32}, {float(band.x + 4), float(band.y)}, {3, 55});
    }
    const atlas::Rect fourthBand = atlas::cell(atlas::kFourthBand).rect;
    setPiece(kFourthBand, {18, 204}, {float(fourthBand.x), float(fourthBand.y)}, {3, 53});
    setPiece(kFourthBand + 1, {21, 204}, {float(fourthBand.x + 3), float(fourthBand.y)}, {1, 53}, 269, 1);
    setPiece(kFourthBand + 2, {290, 204}, {float(fourthBand.x + 4), float(fourthBand.y)}, {3, 53});
    // Every row has its frame at x 18, a second frame at x 91 and an arrow at x 71, 16 below the
    // row's top; open decides which of them show.
    for (int j = 0; j < kMaxOffers; ++j) {
        setPieceCell(kFrame0 + j, {18, kOfferY[j]}, atlas::kOfferFrame);
        setPieceCell(kSecondFrame0 + j, {91, kOfferY[j]}, atlas::kOfferFrame);
        setPieceCell(kArrow0 + j, {71, kOfferY[j] + 16}, atlas::kOfferArrow);
    }
}

SoundList FoldoutMenu::open(const OfferView& view) {
    SoundList sounds;
    // Hiding before opening restarts the slide from nothing, where open alone would only turn a
    // closing slide back.
    slide.hide();
    slide.open();
    shownMode = view.mode;
    horizontal = view.horizontal;
    x = 1.0f;
    picked = {};
    confirmEnabled = false;
    confirmPressed = false;
    scrollTooltip.hide();
    edge = PressEdge{};
    // Shop shows at most three offers, because its fourth row holds the item a pick would replace.
    offerCount = clampi(view.offerCount, 0, shownMode == FoldoutMode::Shop ? 3 : kMaxOffers);
    setPieceColour(kConfirmButton, 255, 255, 255, 255);

    // Title pictures of the mode.
    const atlas::CellId titles[3] = {atlas::kTitleLevelUp, atlas::kTitleShop, atlas::kTitleUpgrade};
    const atlas::CellId subtitles[3] = {atlas::kSubtitleLevelUp, atlas::kSubtitleShop,
                                        atlas::kSubtitleUpgrade};
    // These arrays are indexed by int(shownMode), so its value must be 0..2.
    const float subtitleX[3] = {137, 161, 139};
    setPieceCell(kTitle, {15, 3}, titles[int(shownMode)]);
    setPieceCell(kSubtitle, {subtitleX[int(shownMode)], 15}, subtitles[int(shownMode)]);

    // Pieces shown by mode.
    for (int i = 0; i < kPieces; ++i)
        shown[i] = true;
    for (int i = kRightColumn; i < kRightColumn + 3; ++i)
        shown[i] = horizontal;
    // In Shop the fourth row is the replaced item's band, so frame 3 is hidden.
    shown[kFrame0 + 3] = shownMode != FoldoutMode::Shop;
    for (int i = kFourthBand; i < kFourthBand + 3; ++i)
        shown[i] = shownMode == FoldoutMode::Shop;
    for (int j = 0; j < kMaxOffers; ++j) {
        shown[kSecondFrame0 + j] = shownMode == FoldoutMode::ItemUpgrade && j < offerCount;
        shown[kArrow0 + j] = shownMode == FoldoutMode::ItemUpgrade && j < offerCount;
        // Shop keeps its first three frames even past offerCount; the other modes show only frames
        // that hold an offer.
        shown[kFrame0 + j] = shown[kFrame0 + j] && (j < offerCount || shownMode == FoldoutMode::Shop);
    }

    // Only the first shop offer carrying a scroll gets one: kSecondFrame0 moves beside it at x 72
    // with the scroll's icon, and the scroll's name and description are kept for the tooltip; -1
    // means no scroll.
    scrollOffer = -1;
    for (int j = 0; j < offerCount; ++j) {
        const OfferRowView& o = view.offers[j];
        const Vec2 frameCentre{design(18 + 26.5f), design(kOfferY[j] + 26.5f)};
        iconSlots[j] = o.iconSlot;
        // Clamping keeps later heldItems lookups in range; outside Shop the slot is -1 and is
        // never read.
        offerItemSlot[j] = shownMode == FoldoutMode::Shop ? clampi(o.itemSlot, 0, kItemSlotCount - 1) : -1;
        // ItemUpgrade shows the held item's icon in the left frame and the offered one in the
        // second frame at x 91.
        if (shownMode == FoldoutMode::ItemUpgrade) {
            placeIcon(icons[j], o.heldIcon, frameCentre);
            placeIcon(secondIcons[j], o.icon, {design(91 + 26.5f), frameCentre.y});
        } else {
            placeIcon(icons[j], o.icon, frameCentre);
        }
        if (shownMode == FoldoutMode::Shop) {
            ItemCopy& c = offerItems[j];
            c.icon = o.icon;
            c.spanCount = clampi(o.spanCount, 0, kMaxStatSpans);
            for (int s = 0; s < c.spanCount; ++s)
                c.spans[s] = o.spans[s];
            if (o.scroll && scrollOffer < 0) {
                scrollOffer = j;
                setPieceCell(kSecondFrame0, {72, kOfferY[j]}, atlas::kOfferFrame);
                shown[kSecondFrame0] = true;
                placeIcon(secondIcons[j], o.scrollIcon, {design(72 + 26.5f), frameCentre.y});
                copyText(scrollName, sizeof scrollName, o.scrollName);
                copyText(scrollDescription, sizeof scrollDescription, o.scrollDescription);
            }
        }
    }
    // Otherwise kSecondFrame0 goes back to its usual place, since an earlier Shop open may have
    // moved it.
    if (shownMode != FoldoutMode::Shop || scrollOffer < 0)
        setPieceCell(kSecondFrame0, {91, kOfferY[0]}, atlas::kOfferFrame);
    // The held items are copied so layoutFourthRow can build the replaced row later, on a press,
    // without the view.
    if (shownMode == FoldoutMode::Shop) {
        for (int s = 0; s < kItemSlotCount; ++s) {
            const HeldItemView& h = view.held[s];
            ItemCopy& c = heldItems[s];
            c.icon = h.icon;
            copyText(c.name, sizeof c.name, h.name);
            copyText(c.lines[0], sizeof c.lines[0], h.lines[0]);
            copyText(c.lines[1], sizeof c.lines[1], h.lines[1]);
            c.spanCount = clampi(h.spanCount, 0, kMaxStatSpans);
            for (int k = 0; k < c.spanCount; ++k)
                c.spans[k] = h.spans[k];
        }
    }
    // layoutTexts needs scrollOffer and heldItems filled above; markSelection runs after it with
    // no pick made. The overlay starts clear and darkens with the slide.
    layoutTexts(view);
    markSelection();
    setAlphaAll(255);
    setOverlayAlpha(0.0f);
    sounds.add(modeSound(shownMode));
    return sounds;
}

void FoldoutMenu::colourSpans(TextLabelBase& line1, TextLabelBase& line2, const StatSpan* own, int ownCount,
                              const StatSpan* other, int otherCount) {
    for (int s = 0; s < ownCount; ++s) {
        const StatSpan& sp = own[s];
        if (sp.line < 1 || sp.line > 2)
            continue;
        int theirs = 0;
        for (int k = 0; k < otherCount; ++k)
            if (other[k].stat == sp.stat)
                theirs = other[k].value;
        if (sp.value == theirs)
            continue;
        (sp.line == 1 ? line1 : line2).setRangeColour(sp.start, sp.end, sp.value > theirs ? kHigher : kLower);
    }
}

void FoldoutMenu::layoutTexts(const OfferView& view) {
    const float d = descentFraction(font);
    for (int j = 0; j < kMaxOffers; ++j)
        lineCounts[j] = 0;
    for (int j = 0; j < offerCount; ++j) {
        const OfferRowView& o = view.offers[j];
        const int n = clampi(o.lineCount, 0, kMaxOfferLines);
        lineCounts[j] = n;
        const float top = design(kOfferY[j]);
        float x0 = kTextX;
        if (shownMode == FoldoutMode::ItemUpgrade)
            x0 += kUpgradeShift;
        const bool scroll = shownMode == FoldoutMode::Shop && j == scrollOffer;
        if (scroll)
            x0 += kScrollShift;
        // The scroll's description lines share one size at which the widest of them fits.
        float shrink = kOfferLineSize;
        for (int k = 0; k < n; ++k) {
            TextLabelBase& l = labels[j][k];
            l.setText(o.lines[k] ? o.lines[k] : "");
            if (scroll && k > 0 && l.width > 0.0f) {
                const float room = 0.984375f - (kTextX + kScrollShift) - 0.071875f;
                if (room / l.width < shrink)
                    shrink = room / l.width;
            }
        }
        float columnWidth = 0.0f;
        for (int k = 0; k < n; ++k) {
            TextLabelBase& l = labels[j][k];
            float size = k == 0 ? kTitleSize : scroll ? shrink : o.lineSize;
            l.setColour(k == 0 ? kTitleColour : kLineColour);
            // A skill offer's last line (its cooldown) sits small on the title row, right-aligned to
            // the column's end, and smaller still where a long title leaves it too little room; its
            // description lines above it stay in one column.
            const bool skillRow = shownMode == FoldoutMode::LevelUp && o.skill;
            // Room runs from the title's right edge to kSkillExtraRight, less half a step; a line
            // that overflows shrinks to fit, unless room is not positive, in which case it keeps
            // kSkillExtraSize.
            if (skillRow && k == n - 1 && k > 0) {
                const float titleRight = x0 + labels[j][0].width * kTitleSize;
                const float room = kSkillExtraRight - titleRight - d * kSkillExtraSize * 0.5f;
                size = kSkillExtraSize;
                if (l.width * size > room && room > 0.0f)
                    size = room / l.width;
                l.scale = {size, size};
                l.position = {kSkillExtraRight - l.width * size, top + d * kTitleSize};
                continue;
            }
            l.scale = {size, size};
            // Skill rows keep every line in the first column; columnWidth is the widest scaled
            // line after the title in that column.
            if (k <= 2 || skillRow) {
                l.position = {x0, top + d * kTitleSize + float(k) * d * size};
                if (k >= 1 && l.width * size > columnWidth)
                    columnWidth = l.width * size;
            } else {
                const int row = k - 2;
                l.position = {x0 + columnWidth + d * size * 0.5f,
                              top + d * kTitleSize + float(row) * d * size};
            }
        }
        if (shownMode == FoldoutMode::Shop && n >= 3) {
            const ItemCopy& held = heldItems[offerItemSlot[j]];
            colourSpans(labels[j][1], labels[j][2], offerItems[j].spans, offerItems[j].spanCount, held.spans,
                        held.spanCount);
        }
    }
}

// Runs only in Shop with a first pick in range. The replaced item's row is greyer, and its spans
// are compared the other way round, so a held stat that beats the offer shows kHigher. The title
// truncates at 79 characters.
void FoldoutMenu::layoutFourthRow() {
    if (shownMode != FoldoutMode::Shop || picked.first < 0 || picked.first >= offerCount)
        return;
    const int j = picked.first;
    const ItemCopy& held = heldItems[offerItemSlot[j]];
    const float d = descentFraction(font);
    const float top = design(kOfferY[3]);
    char title[80];
    std::snprintf(title, sizeof title, "Replaces: %s", held.name);
    fourth[0].setText(title);
    fourth[1].setText(held.lines[0]);
    fourth[2].setText(held.lines[1]);
    for (int k = 0; k < 3; ++k) {
        const float size = k == 0 ? kTitleSize : kOfferLineSize;
        fourth[k].scale = {size, size};
        fourth[k].setColour(k == 0 ? kFourthTitleColour : kFourthLineColour);
        fourth[k].position = {kTextX, top + d * kTitleSize + float(k) * d * size};
    }
    colourSpans(fourth[1], fourth[2], held.spans, held.spanCount, offerItems[j].spans,
                offerItems[j].spanCount);
    placeIcon(fourthIcon, held.icon, {design(18 + 26.5f), design(kOfferY[3] + 26.5f)});
}

// Frames of picked rows take the lit texture at (55, 382) and the others the plain one at (1,
// 382); band A sits under the first pick and band B under the second, 1 unit above the row. The
// confirm button's visibility and the fourth row then follow the picks.
void FoldoutMenu::markSelection() {
    const Vec2 plain{1, 382}, lit{55, 382};
    for (int j = 0; j < kMaxOffers; ++j) {
        const bool on = j == picked.first || j == picked.second;
        setPieceTexture(kFrame0 + j, on ? lit : plain, {53, 53});
        // A second frame takes its offer's picture.
        if (shownMode == FoldoutMode::ItemUpgrade)
            setPieceTexture(kSecondFrame0 + j, on ? lit : plain, {53, 53});
        else if (shownMode == FoldoutMode::Shop && j == scrollOffer)
            setPieceTexture(kSecondFrame0, on ? lit : plain, {53, 53});
    }
    const int bands[2] = {kBandA, kBandB};
    const int picks[2] = {picked.first, picked.second};
    for (int b = 0; b < 2; ++b) {
        for (int k = 0; k < 3; ++k)
            shown[bands[b] + k] = picks[b] >= 0;
        if (picks[b] < 0)
            continue;
        const float y = kOfferY[picks[b]] - 1.0f;
        movePiece(bands[b], 17, y);
        movePiece(bands[b] + 1, 20, y);
        movePiece(bands[b] + 2, 291, y);
    }
    confirmEnabled = confirmAllowed(shownMode, picked);
    shown[kConfirmTab] = shown[kConfirmButton] = confirmEnabled;
    layoutFourthRow();
}

// Callers pass alpha times kOverlayAlpha; the value is clamped to 0..255 before toInt turns it
// into a byte.
void FoldoutMenu::setOverlayAlpha(float a) {
    overlay.setAlpha(uint8_t(toInt(clampf(a, 0.0f, 255.0f))));
}

// Only the left bound is checked, at the frame's current x, so anything right of it within the
// row's height counts; the Shop's fourth row is never hit.
int FoldoutMenu::hitOffer(Vec2 p) const {
    // A row counts from its frame's left edge to the right, so the text beside the icon counts.
    const int rows = shownMode == FoldoutMode::Shop ? 3 : kMaxOffers;
    for (int j = 0; j < rows && j < offerCount; ++j) {
        const float top = offerFrameTop(j);
        if (p.x > x + design(18) && p.y > top && p.y < top + design(53))
            return j;
    }
    return -1;
}

// The centre of the offer's frame at the rest position; an out-of-range offer clamps to
// 0..kMaxOffers - 1.
Vec2 FoldoutMenu::offerTapPoint(int offer) const {
    const int j = clampi(offer, 0, kMaxOffers - 1);
    return {restX() + design(18 + 26.5f), offerFrameTop(j) + design(26.5f)};
}

Vec2 FoldoutMenu::confirmTapPoint() const {
    return {restX() + design(18 + 26.5f), kTop + design(261 + 17.5f)};
}

void FoldoutMenu::hide() {
    slide.hide();
    scrollTooltip.hide();
}

// The tooltip advances every frame while the menu is visible, sliding or not.
ScreenAction FoldoutMenu::update(const FrameInput& in, float dt) {
    ScreenAction action;
    if (!slide.visible())
        return action;
    const TouchInput& touch = in.touch;
    scrollTooltip.update(dt);
    if (slide.moving()) {
        // Sliding: input waits until the menu rests.
        edge.began(touch.phase);
        const bool opening = !slide.closing();
        const bool ended = slide.advance(dt);
        const float a = slide.progress();
        const float rest = restX();
        // E.g. opening with rest 0.1 at progress 0.5 puts x at 0.55; closing runs the same path
        // the other way.
        if (opening)
            x = 1.0f + (rest - 1.0f) * a;
        else
            x = rest + (1.0f - rest) * a;
        setOverlayAlpha(slide.alpha() * kOverlayAlpha);
        // Only a closing slide that ended leaves the menu hidden; the picks go out then, with
        // second -1 in the one-pick modes.
        if (ended && !slide.visible())
            action = ScreenAction::choose(picked.first, picked.second);
        return action;
    }

    // The tooltip stays only while a touch is held.
    if (touch.phase == PressPhase::None)
        scrollTooltip.close();
    const Vec2 origin{x, kTop};
    // A new press tries the confirm button first, then the offers. Shop and ItemUpgrade play a
    // sound on every offer press, LevelUp only when the selection changes.
    if (edge.began(touch.phase)) {
        if (confirmEnabled && pieceContains(kConfirmButton, touch.pos, origin)) {
            confirmPressed = true;
            action.sounds.add(kSoundClick);
            setPieceColour(kConfirmButton, 200, 200, 200, 255); // kConfirmTint
            return action;
        }
        const int j = hitOffer(touch.pos);
        if (j < 0)
            return action;
        const OfferSelection next = pressOffer(shownMode, picked, j);
        const bool changed = !(next == picked);
        if (shownMode == FoldoutMode::Shop)
            action.sounds.add(kSoundCoinStart);
        else if (shownMode == FoldoutMode::ItemUpgrade)
            action.sounds.add(kSoundUp);
        else if (changed)
            action.sounds.add(kSoundXp);
        if (changed) {
            picked = next;
            markSelection();
        }
        // Pressing the scroll offer shows its tooltip right of the frame, even when the press
        // deselects it.
        if (shownMode == FoldoutMode::Shop && j == scrollOffer) {
            scrollTooltip.showScroll(scrollName, scrollDescription,
                                     {x + design(18 + 54), offerFrameTop(j) + design(26)});
        }
        return action;
    }
    // Confirm acts on release: Up or Cancel restores the tint, and only an Up still over the
    // enabled button closes the slide; the choice goes out when the slide ends.
    if (confirmPressed && (touch.phase == PressPhase::Up || touch.phase == PressPhase::Cancel)) {
        confirmPressed = false;
        setPieceColour(kConfirmButton, 255, 255, 255, 255);
        if (touch.phase == PressPhase::Up && confirmEnabled &&
            pieceContains(kConfirmButton, touch.pos, origin)) {
            slide.close();
            scrollTooltip.close();
            action.sounds.add(modeSound(shownMode));
        }
    }
    return action;
}

// The overlay is drawn untextured before the translation, and the pieces follow at x, kTop. Frames
// are drawn after bands and second frames so they sit above them. The tooltip comes last, outside
// the translation.
void FoldoutMenu::draw() {
    if (!slide.visible())
        return;
    glDisable(GL_TEXTURE_2D);
    overlay.draw();
    glEnable(GL_TEXTURE_2D);
    glPushMatrix();
    glTranslatef(x, kTop, 0.0f);
    glBindTexture(GL_TEXTURE_2D, atlas::kSlotTiles);
    drawPieces(kTopLeft, kCentre + 1);
    drawPieces(kRightColumn, kRightColumn + 3);
    drawPieces(kFourthBand, kFourthBand + 3);
    drawPieces(kConfirmTab, kConfirmButton + 1);
    drawPieces(kBandA, kBandB + 3);
    drawPieces(kSecondFrame0, kArrow0 + kMaxOffers);
    drawPieces(kFrame0, kFrame0 + kMaxOffers);
    drawPieces(kTitle, kSubtitle + 1);

    // Icons by mode.
    if (shownMode == FoldoutMode::ItemUpgrade) {
        // Held items' icons come from kSlotIcons and the offered upgrades from kSlotTiles.
        glBindTexture(GL_TEXTURE_2D, atlas::kSlotIcons);
        for (int j = 0; j < offerCount; ++j)
            icons[j].draw();
        glBindTexture(GL_TEXTURE_2D, atlas::kSlotTiles);
        for (int j = 0; j < offerCount; ++j)
            secondIcons[j].draw();
    } else {
        for (int j = 0; j < offerCount; ++j) {
            // Each offer binds its own iconSlot texture.
            glBindTexture(GL_TEXTURE_2D, iconSlots[j]);
            icons[j].draw();
        }
        if (shownMode == FoldoutMode::Shop) {
            if (picked.first >= 0) {
                glBindTexture(GL_TEXTURE_2D, atlas::kSlotIcons);
                fourthIcon.draw();
            }
            if (scrollOffer >= 0) {
                glBindTexture(GL_TEXTURE_2D, atlas::kSlotTiles);
                secondIcons[scrollOffer].draw();
            }
        }
    }
    for (int j = 0; j < offerCount; ++j)
        for (int k = 0; k < lineCounts[j]; ++k)
            labels[j][k].draw();
    // The replaced item's row is drawn only once there is a first pick.
    if (shownMode == FoldoutMode::Shop && picked.first >= 0)
        for (int k = 0; k < fourth.kLines; ++k)
            fourth[k].draw();
    glPopMatrix();
    scrollTooltip.draw();
}
