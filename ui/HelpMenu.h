// HelpMenu: the tutorial bubble, a framed text box with a pointer shown next to the thing it
// explains. It keeps which of the one-time bubbles are still armed, queues free-text bubbles behind
// the one showing, fades in and out by itself and closes on a press inside its box. While a bubble
// shows the game waits; update says when.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/TutorialBubbles.h"
#include "gfx/MathUtil.h"
#include "gfx/TextLabel.h"
#include "gfx/TextWrap.h"
#include "ui/Menu.h"
#include "ui/UiInput.h"

class BitmapFont;

// Where a bubble lies: its box in logical units and its pointer.
struct BubblePlacement {
    float left = 0.0f, top = 0.0f, width = 0.0f, height = 0.0f;
    float pointerX = 0.5f; // the pointer's centre
    bool below = true;     // the box lies under its target and the pointer points up
};

// The box of a bubble of `lines` text lines pointing at target: under the target when it lies in
// the upper half of the portrait screen (y below 0.75), else above it, the offset on that side
// added to the gap; left and top truncated to the layout grid; the pointer at the target's x, kept
// where the frame can hold it.
BubblePlacement placeBubble(Vec2 target, float offsetAbove, float offsetBelow, int lines);

// What an offer did.
enum class BubbleOffer : uint8_t {
    Refused,   // a bubble shows already, or this one is not armed: nothing changed
    Shown,     // shown and disarmed
    ShownLast, // shown, and no bubble is armed any more: the help pages turn off
};

class HelpMenu : public Menu {
  public:
    // The pieces: the nine-slice frame (0..8); a second piece for the top and for the bottom edge,
    // of which the edge facing the target uses its own to leave a gap for the pointer (the other
    // edge is whole and its second piece hidden); the seat, the box's fill carried across the gap;
    // and the pointer.
    static constexpr int kPieces = 13;
    static constexpr int kTopEdge = 1, kBottomEdge = 7; // frame pieces
    static constexpr int kTopEdgeRest = 9;
    static constexpr int kBottomEdgeRest = 10;
    static constexpr int kSeat = 11;
    static constexpr int kPointer = 12;

    static constexpr float kBoxWidth = 0.98f;
    static constexpr float kTextSize = 0.1f;
    static constexpr float kWrapWidth = 0.88f;
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kMaxAlpha = 240.0f;
    // Lines beyond these are dropped or cut; every bubble text and help text fits (a test wraps them
    // in the game's font).
    static constexpr int kMaxLines = 10;
    static constexpr int kLineChars = 64;
    static constexpr int kQueueSize = 8;       // free-text bubbles waiting behind the one showing
    static constexpr int kSayChars = 255;      // a free text longer than this is cut
    static constexpr int kNoBubble = -1;       // showing(): nothing shows
    static constexpr int kFreeTextBubble = -2; // showing(): a free-text bubble

    explicit HelpMenu(BitmapFont* mainFont = nullptr);
    // The labels point into the menu itself.
    HelpMenu(const HelpMenu&) = delete;
    HelpMenu& operator=(const HelpMenu&) = delete;

    void setFont(BitmapFont* mainFont);

    // Shows the bubble pointing at target, with its own gaps, when no bubble is visible and it is
    // armed, and disarms it. Otherwise nothing changes and the bubble waits for its next occasion.
    BubbleOffer offer(TutorialBubble bubble, Vec2 target);
    // A free-text bubble, the offset on either side: shown at once when no bubble is visible, else
    // queued behind it. False when the queue is full (the text is dropped).
    bool say(std::string_view text, Vec2 target, float offset);
    void armAll();
    void clearAll();
    // The armed bubbles of a resumed game; bits above the last bubble are ignored.
    void setArmedMask(uint32_t mask);
    // Closing the game menu applies the "Help pages" switch: off disarms every bubble, on re-arms
    // them all when none is left.
    void followHelpPages(bool on);
    // Starts fading the visible bubble out.
    void dismiss();
    // Back, Escape or the game menu key while a bubble may show: the visible bubble fades out, the
    // queue empties and no bubble stays armed.
    void dismissAll();

    // Call every frame, hidden too, so that a press already held when a bubble appears is not taken
    // as a press on it. Fades, takes a press that starts inside the box as a dismissal, and shows the
    // next queued text when a fade-out ends. True while a bubble is visible: the game waits.
    bool update(float dt, const TouchInput& input);
    void draw();

    // Hidden, or shown at full strength: no fade is under way and the picture stands still.
    bool settled() const { return !isVisible || (!isClosing && fade >= kFadeSeconds); }
    bool visible() const { return isVisible; }
    bool closing() const { return isClosing; }
    // The tutorial bubble showing, kFreeTextBubble or kNoBubble.
    int showing() const { return shownBubble; }
    bool armed(TutorialBubble bubble) const;
    uint32_t armedMask() const { return armedBits; }
    int queued() const { return queueCount; }
    float alpha() const;
    const BubblePlacement& placement() const { return place; }
    int lineCount() const { return linesUsed; }
    const TextLabelBase& line(int k) const { return labels[k]; }

  private:
    struct Pending {
        char text[kSayChars + 1] = {};
        int length = 0;
        Vec2 target{0.0f, 0.0f};
        float offset = 0.0f;
    };

    void show(std::string_view text, Vec2 target, float offsetAbove, float offsetBelow);
    void hide();
    void layoutPieces();
    void applyAlpha();
    bool pressInside(Vec2 p) const;

    BitmapFont* font = nullptr;
    bool isVisible = false;
    bool isClosing = false;
    float fade = 0.0f; // seconds into the fade-in; runs back to 0 while closing
    BubblePlacement place;
    PressEdge press; // the press phase seen last frame
    TextLines wrapped;
    SizedTextLabel<kLineChars> labels[kMaxLines];
    int linesUsed = 0;
    int shownBubble = kNoBubble;
    // Free-text bubbles in order of arrival: a ring of kQueueSize entries from queueHead.
    Pending queue[kQueueSize];
    int queueHead = 0;
    int queueCount = 0;
    uint32_t armedBits = 0; // bit k set: bubble k has not been shown yet
};
