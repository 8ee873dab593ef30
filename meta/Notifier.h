// Notifier: the one notification banner. Every short message of the game (an achievement unlocked,
// the files, the progress code, the settings, debug) is shown through it. `show` puts a text up at
// once, replacing whatever is shown; `queue` shows it at once when nothing is shown, else it waits
// its turn. A banner fades in over 0.2 s, stands until 2.0 s and fades out by 2.4 s; then the
// oldest waiting text follows.
#pragma once

#include <cstdint>
#include <string_view>

#include "gfx/Quad.h"
#include "gfx/TextLabel.h"

class BitmapFont;

class Notifier {
  public:
    static constexpr int kTextChars = 96;     // a longer text is cut
    static constexpr int kQueueCapacity = 96; // the 77 unlocks and the other messages of a frame
    static constexpr float kFadeInSeconds = 0.2f;
    static constexpr float kStandUntil = 2.0f;
    static constexpr float kHideAt = 2.4f;
    static constexpr float kTextSize = 0.09f;
    static constexpr float kBannerHeight = 0.09f;
    static constexpr float kPadding = 0.08f; // banner width = text width + this
    static constexpr float kCentreX = 0.5f;
    static constexpr float kCentreY = 1.25f;
    static constexpr float kBaseline = 1.2698f;
    static constexpr float kMaxWidth = 1.0f; // the banner never runs past the screen's edges

    explicit Notifier(BitmapFont* font = nullptr);

    void setFont(BitmapFont* font);
    // Shows text at once, replacing the banner shown; the clock starts again.
    void show(std::string_view text);
    // Shows text at once when no banner is shown, else appends it to the waiting texts. False when
    // the waiting texts are full (the text is dropped).
    bool queue(std::string_view text);
    // The clock moves on by dt; at 2.4 s the banner hides and the oldest waiting text is shown.
    void update(float dt);
    void draw();

    bool visible() const { return shown; }
    const char* text() const { return label.c_str(); }
    float elapsed() const { return clock; }
    int waiting() const { return waitCount; }
    // The i-th waiting text, oldest first; "" past the last.
    const char* waitingText(int i) const {
        return i >= 0 && i < waitCount ? waitingTexts[(waitHead + i) % kQueueCapacity] : "";
    }
    // 0..1: t / 0.2 coming in, 1 until 2.0, falling to 0 at 2.4; 0 while hidden.
    float alphaFactor() const;
    // The banner's ground and the text size, for the text now shown (the text shrinks so that the
    // banner fits the screen's width).
    float bannerWidth() const { return groundWidth; }
    float textSize() const { return size; }

    // Texts put up so far, and how many of them replaced a banner still shown (murkholt-sim).
    long long shownTotal() const { return shownCount; }
    long long replacedTotal() const { return replacedCount; }
    long long droppedTotal() const { return droppedCount; }

  private:
    void start(std::string_view text);
    // Sizes the banner to the label's laid-out width; run when the text is set and each frame, so
    // a text put up before the font loaded is sized once it has.
    void layout();

    SizedTextLabel<kTextChars> label;
    Quad ground[3]; // left cap, stretched middle, right cap
    bool shown = false;
    float clock = 0.0f;
    float size = kTextSize;
    float groundWidth = kPadding;
    char waitingTexts[kQueueCapacity][kTextChars + 1] = {};
    int waitHead = 0; // the oldest waiting text
    int waitCount = 0;
    long long shownCount = 0;
    long long replacedCount = 0;
    long long droppedCount = 0;
};
