// FoldoutMenu: the screen that slides in from the right over the darkened board to offer a choice:
// two of four level-up offers, one of three shop items (one may carry a scroll), or one of four item
// upgrades. It is fed an OfferView of plain texts and pictures and hands back Choose with the offers
// taken once it has slid out again.
#pragma once

#include <cstdint>

#include "gfx/Atlas.h"
#include "gfx/Quad.h"
#include "gfx/TextLabel.h"
#include "ui/Fade.h"
#include "ui/Menu.h"
#include "ui/Screen.h"
#include "ui/Tooltip.h"

class BitmapFont;

enum class FoldoutMode : uint8_t { LevelUp, Shop, ItemUpgrade };

constexpr int kMaxOffers = 4;
constexpr int kMaxOfferLines = 6;
constexpr int kMaxStatSpans = 8;
constexpr int kItemSlotCount = 5;
// The size of an offer row's lines under its title, unless the row asks for a smaller one.
constexpr float kOfferLineSize = 0.09f;
// The longest texts an offer row's labels are given: a title is a skill's, stat choice's or item's
// name; lines 1 and 2 hold an item's stat texts or a wrapped description (up to a full TextLabel);
// the lines after them only a level-up offer's effect or cooldown lines.
constexpr int kOfferTitleChars = 31;
constexpr int kOfferExtraLineChars = 63;
// The shop's fourth row: "Replaces: " and the held item's name (as the screen keeps it).
constexpr int kReplacesPrefixChars = 10;
constexpr int kHeldNameChars = 47;

// Where one stat's value is written in an item's text lines (line 1 or 2 of its offer row), so
// the shop can colour it by comparison with the other item.
struct StatSpan {
    int8_t stat = -1; // item stat kind
    int8_t line = 1;  // offer line (1 or 2)
    uint8_t start = 0, end = 0;
    int value = 0;
};

struct OfferRowView {
    atlas::CellId icon = atlas::kSkillIcon0;
    uint8_t iconSlot = atlas::kSlotTiles;   // sheet of the icon: items on "icons", the rest on "tiles"
    const char* lines[kMaxOfferLines] = {}; // line 0 is the title
    int lineCount = 0;
    bool skill = false; // level-up skill offer: its last line (the cooldown) sits small on the title row
    // Size of the lines under the title: a skill offer's description is set smaller where the full
    // size would need a third line.
    float lineSize = kOfferLineSize;
    // Shop: the item slot the offer replaces and its stats' places in lines 1 and 2.
    int itemSlot = -1;
    StatSpan spans[kMaxStatSpans];
    int spanCount = 0;
    // Shop: a scroll offered with the item.
    bool scroll = false;
    atlas::CellId scrollIcon = atlas::kSkillIcon0;
    const char* scrollName = "";
    const char* scrollDescription = "";
    // Item upgrade: the held item the upgrade applies to, drawn before the upgrade's own icon.
    atlas::CellId heldIcon = atlas::kItemIcon0;
};

// A held item as the shop's "Replaces: " row shows it.
struct HeldItemView {
    atlas::CellId icon = atlas::kItemIcon0;
    const char* name = "";
    const char* lines[2] = {"", ""};
    StatSpan spans[kMaxStatSpans];
    int spanCount = 0;
};

struct OfferView {
    FoldoutMode mode = FoldoutMode::LevelUp;
    OfferRowView offers[kMaxOffers];
    int offerCount = 0;
    HeldItemView held[kItemSlotCount]; // shop: the held item of each slot
    bool horizontal = false;           // horizontal panel layout: rests further left, right column drawn
};

// The selection of an offer screen: offer indices 0..3, -1 for none.
struct OfferSelection {
    int first = -1;
    int second = -1;
    bool operator==(const OfferSelection&) const = default;
};

// A press on offer `offer`: a selected offer is deselected; shop and upgrade keep one selection that
// moves; level-up keeps two and ignores further offers while two are selected.
OfferSelection pressOffer(FoldoutMode mode, OfferSelection sel, int offer);
// Confirm is enabled with one selection (shop, upgrade) or two (level-up).
bool confirmAllowed(FoldoutMode mode, OfferSelection sel);

// The shop's scroll tooltip: "Scroll of " and a skill's name (17 characters at most, a
// static_assert in FoldoutMenu.cpp), and the wrapped "Instantly activates" text, at most three lines
// in the game's font (TooltipFitTest shows every skill's scroll).
constexpr int kScrollTooltipTitleChars = 10 + 17;
using ScrollTooltip = SizedTooltip<kScrollTooltipTitleChars, 3>;

class FoldoutMenu : public Menu {
  public:
    static constexpr int kPieces = 34;
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kRestX = 0.071875f;
    static constexpr float kRestXHorizontal = 0.03125f;
    static constexpr float kTop = 0.28125f;
    static constexpr float kOverlayAlpha = 180.0f;
    static constexpr float kOfferY[kMaxOffers] = {33, 90, 147, 204}; // design units
    static constexpr int kFirstFrame = 14;
    static constexpr int kConfirmPiece = 7;

    explicit FoldoutMenu(BitmapFont* mainFont = nullptr);
    void setFont(BitmapFont* mainFont);

    // Opens in the view's mode with its offers; returns the opening sound.
    SoundList open(const OfferView& view);
    // Gone at once (a new game starts under it).
    void hide();
    // Presses select offers and confirm; once the confirmed screen has slid out it hands back Choose
    // with the selection (first, then a level-up's second).
    ScreenAction update(const FrameInput& in, float dt);
    void draw();

    bool visible() const { return slide.visible(); }
    bool atRest() const { return slide.atRest(); }
    FoldoutMode mode() const { return shownMode; }
    OfferSelection selection() const { return picked; }
    bool confirmOn() const { return confirmEnabled; }
    bool confirmHeld() const { return confirmPressed; }
    // The left edge's x, logical units (1 off screen, restX() at rest).
    float left() const { return x; }
    // Logical centre of an offer row's icon frame and of the confirm button (where a player or the
    // simulator taps), with the menu at rest.
    Vec2 offerTapPoint(int offer) const;
    Vec2 confirmTapPoint() const;
    // Line k of offer j's row, the lines that row uses, and line k of the shop's fourth row
    // ("Replaces: ").
    const TextLabelBase& offerLine(int j, int k) { return labels[j][k]; }
    int offerLineCount(int j) const { return j >= 0 && j < kMaxOffers ? lineCounts[j] : 0; }
    const TextLabelBase& replacesLine(int k) { return fourth[k]; }
    const Tooltip& scrollTip() const { return scrollTooltip; }

    // A title and two lines, each label sized for the texts it is given; row[k] is line k.
    template <int TitleChars> struct TitledLabels {
        static constexpr int kLines = 3;
        SizedTextLabel<TitleChars> title;
        TextLabel stats[2]; // lines 1 and 2
        TextLabelBase& operator[](int k) {
            return k == 0 ? static_cast<TextLabelBase&>(title) : stats[k - 1];
        }
    };
    // An offer row's labels: the title and two lines, then a level-up offer's later lines.
    struct OfferLabels : TitledLabels<kOfferTitleChars> {
        static constexpr int kLines = kMaxOfferLines;
        SizedTextLabel<kOfferExtraLineChars> extra[kMaxOfferLines - 3];
        TextLabelBase& operator[](int k) { return k < 3 ? TitledLabels::operator[](k) : extra[k - 3]; }
    };

  private:
    struct ItemCopy {
        atlas::CellId icon = atlas::kItemIcon0;
        char name[kHeldNameChars + 1] = {};
        char lines[2][TextLabel::kMaxChars + 1] = {};
        StatSpan spans[kMaxStatSpans];
        int spanCount = 0;
    };

    float restX() const { return horizontal ? kRestXHorizontal : kRestX; }
    float offerFrameTop(int offer) const { return kTop + design(kOfferY[offer]); }
    void layoutPieces();
    void layoutTexts(const OfferView& view);
    void layoutFourthRow();
    void markSelection();
    void setOverlayAlpha(float a);
    int hitOffer(Vec2 p) const;
    static void colourSpans(TextLabelBase& line1, TextLabelBase& line2, const StatSpan* own, int ownCount,
                            const StatSpan* other, int otherCount);

    Fade slide{kSlideSeconds};
    FoldoutMode shownMode = FoldoutMode::LevelUp;
    float x = 1.0f;
    bool confirmEnabled = false;
    bool confirmPressed = false;
    OfferSelection picked;
    int offerCount = 0;
    int scrollOffer = -1;
    ScrollTooltip scrollTooltip;
    // Text labels: lines of each offer, then the shop's fourth row.
    OfferLabels labels[kMaxOffers];
    int lineCounts[kMaxOffers] = {};
    TitledLabels<kReplacesPrefixChars + kHeldNameChars> fourth;
    BitmapFont* font = nullptr;
    bool horizontal = false;
    PressEdge edge;
    Quad overlay;
    Quad icons[kMaxOffers], secondIcons[kMaxOffers], fourthIcon;
    uint8_t iconSlots[kMaxOffers] = {};
    int offerItemSlot[kMaxOffers] = {-1, -1, -1, -1};
    ItemCopy offerItems[kMaxOffers];
    ItemCopy heldItems[kItemSlotCount];
    char scrollName[48] = {};
    char scrollDescription[192] = {};
};
