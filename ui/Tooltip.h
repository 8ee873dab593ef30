// Tooltip: the framed explanation box of skills, scrolls and special monsters, placed at an anchor
// and kept on screen; it fades in and out by itself.
#pragma once

#include <cstdint>
#include <string_view>

#include "gfx/MathUtil.h"
#include "gfx/TextLabel.h"
#include "ui/Menu.h"

class BitmapFont;

// Where a tooltip may lie, in the units it is drawn in.
struct TooltipBounds {
    float left = 0.0f, top = 0.0f, right = 1.0f, bottom = 1.5f;
};

// How points of the strip or the board map into the units a tooltip is drawn in: the identity in the
// portrait layouts; in the horizontal layout, where the strip and the board sit in their own parts of
// the window while the tooltip is drawn over the whole window, p -> (p + shift) x scale + origin, with
// one shift for the skill row (y up to 1) and one for the status strip below it.
struct TooltipSpace {
    float scale = 1.0f;
    Vec2 upperShift{0.0f, 0.0f}, lowerShift{0.0f, 0.0f};
    Vec2 origin{0.0f, 0.0f};
    TooltipBounds bounds;
    Vec2 map(Vec2 p) const {
        const Vec2 s = p.y <= 1.0f ? upperShift : lowerShift;
        return {(p.x + s.x) * scale + origin.x, (p.y + s.y) * scale + origin.y};
    }
};

// Which side of its anchor a tooltip opens on: by the anchor's height (below it in the upper part of
// the screen, y at most 1; above it otherwise), or always below or above.
enum class TooltipSide : uint8_t { ByAnchor, Below, Above };

// The tooltip's content, layout and fade, over the labels a SizedTooltip holds: each tooltip carries
// room for the longest texts it shows and no more.
class Tooltip : public Menu {
  public:
    static constexpr int kPieces = 9;
    static constexpr int kMaxLines = 12; // the most body lines any tooltip holds
    // The most glyphs a wrapped body line holds in the game's font at kBodySize within kWrapWidth
    // (a test wraps every text a tooltip shows and checks it).
    static constexpr int kLineChars = 48;
    static constexpr float kTitleSize = 0.11f;
    static constexpr float kBodySize = 0.09f;
    static constexpr float kWrapWidth = 0.85f;
    static constexpr float kFadePerSecond = 2040.0f;
    static constexpr float kMaxAlpha = 240.0f;
    static constexpr float kMonsterOffset = 25.0f; // design units between anchor and box

    // The labels point into the derived object, so a tooltip is never copied.
    Tooltip(const Tooltip&) = delete;
    Tooltip& operator=(const Tooltip&) = delete;

    void setFont(BitmapFont* mainFont);
    // With a title, the title shows it in yellow and the body is emptied; the text is wrapped into
    // body lines in colour. An empty title keeps the current title and body.
    void setContent(std::string_view title, std::string_view text, uint32_t colour);
    // Adds a body line; lines beyond the tooltip's room are dropped.
    void addLine(std::string_view text, uint32_t colour);
    // Lays the box out at the anchor on the side asked (below it when the anchor is in the upper part
    // of the screen, y at most 1, above it otherwise), moved left and up or down to stay within bounds.
    void show(Vec2 anchor, float offsetUnits, TooltipSide side = TooltipSide::ByAnchor);
    // Name and description of a skill, with its charge when it has a cooldown.
    void showSkill(std::string_view name, std::string_view description, int cooldown, int charge,
                   Vec2 anchor);
    // A scroll in the shop: the skill it casts at once.
    void showScroll(std::string_view skillName, std::string_view description, Vec2 anchor);
    // A special monster; a mortal enemy of the player's race is marked in red with the race's text.
    void showMonster(std::string_view name, std::string_view description, bool mortalEnemy,
                     std::string_view mortalEnemyText, Vec2 anchor);
    void close(); // starts fading out when visible
    void hide();  // invisible at once

    void update(float dt);
    void draw();
    // Hidden, or shown at full strength: no fade in or out is under way.
    bool settled() const { return !visible || (!closing && alpha >= kMaxAlpha); }

    const TextLabelBase& titleLabel() const { return *headLabel; }
    const TextLabelBase& line(int k) const { return *bodyLabels[k]; }
    int lineCapacity() const { return lineSlots; }

    bool visible = false;
    bool closing = false;
    TooltipBounds bounds;     // the box stays inside these (the screen the tooltip is drawn over)
    Vec2 box{0.0f, 0.0f};     // top-left corner, logical units
    Vec2 boxSize{0.0f, 0.0f}; // width and height, logical units
    float alpha = 0.0f;
    int lineCount = 0;

  protected:
    Tooltip();
    ~Tooltip() = default;
    // The derived tooltip hands over its labels once, before anything is shown.
    void attachLabels(TextLabelBase* title, TextLabelBase* const* lines, int lineRoom);

  private:
    void applyAlpha();
    float lineStep() const; // e: the step between text lines

    TextLabelBase* headLabel = nullptr;
    TextLabelBase* bodyLabels[kMaxLines] = {};
    int lineSlots = 0;
    BitmapFont* font = nullptr;
};

// A tooltip with room for a title of TitleChars glyphs and Lines body lines of LineChars glyphs.
template <int TitleChars, int Lines, int LineChars = Tooltip::kLineChars>
class SizedTooltip : public Tooltip {
  public:
    static_assert(Lines > 0 && Lines <= kMaxLines, "a tooltip holds 1 to kMaxLines body lines");
    static constexpr int kTitleChars = TitleChars;
    static constexpr int kLines = Lines;

    explicit SizedTooltip(BitmapFont* mainFont = nullptr) {
        TextLabelBase* slots[Lines];
        for (int k = 0; k < Lines; ++k)
            slots[k] = &lines[k];
        attachLabels(&title, slots, Lines);
        setFont(mainFont);
    }

    SizedTextLabel<TitleChars> title;
    SizedTextLabel<LineChars> lines[Lines];
};
