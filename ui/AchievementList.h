// AchievementList: the scrolling list of every achievement, unlocked ones first (newest first), then
// the locked ones by number. Each row shows the achievement's picture, name and description, and at
// the right its unlock date or its progress. The list follows a drag, a touch's fling runs on after
// the release and slows down, the scroll bar at the right edge can be dragged, and the wheel moves it
// a row per step. The close button or Back fades it out.
#pragma once

#include <cstdint>

#include "gfx/Quad.h"
#include "gfx/TextLabel.h"
#include "ui/Fade.h"
#include "ui/Menu.h"
#include "ui/Screen.h"

class BitmapFont;

constexpr int kListedAchievements = 77;

// One row as the list shows it, in display order.
struct AchievementRowView {
    int number = 0;
    bool unlocked = false;
    const char* name = "";
    const char* description = "";
    char right[16] = {}; // the unlock date, the progress ("99%"), or empty
};

struct AchievementListView {
    AchievementRowView rows[kListedAchievements];
    int unlocked = 0;
};

class AchievementList : public Menu {
  public:
    // Layout in logical units (1 across, 1.5 down).
    static constexpr float kRowPitch = 0.185f;
    static constexpr float kRowHeight = 0.165f;
    static constexpr float kRowTopGap = 0.01f;
    static constexpr float kContentHeight = 14.255f; // 77 rows and the gap above the first
    static constexpr float kBandTop = 0.25f;
    static constexpr float kBandBottom = 1.43f;
    static constexpr float kVisibleHeight = kBandBottom - kBandTop;
    static constexpr float kRowLeft = 0.035f;
    static constexpr float kRowRight = 0.885f;
    static constexpr float kBarLeft = 0.905f;
    static constexpr float kBarRight = 0.945f;
    // How the list moves.
    static constexpr float kWheelStep = 0.185f;      // offset per wheel step
    static constexpr float kFlingFrom = 0.3f;        // a touch's release speed that continues
    static constexpr float kFlingStopBelow = 0.05f;  // a fling ends below this speed
    static constexpr float kFlingDecay = 3.0f;       // speed times e^(-3 dt) per frame
    static constexpr float kBarReachLeft = 0.036f;   // a press this far left of the bar takes it
    static constexpr float kBarReachRight = 0.03f;   // and this far right of it
    static constexpr float kThumbReach = 0.02f;      // a touch this far past the thumb's half length
    static constexpr float kMinThumb = 0.05f;
    // Texts.
    static constexpr float kTitleSize = 0.1f;
    static constexpr float kSummarySize = 0.08f;
    static constexpr float kNameSize = 0.085f;
    static constexpr float kRightSize = 0.06f;
    static constexpr float kDescriptionSize = 0.062f;
    static constexpr float kDescriptionMin = 0.048f;
    static constexpr float kDescriptionStep = 0.002f;
    static constexpr int kDescriptionLines = 3; // two, or three once shrunk to the smallest size

    explicit AchievementList(BitmapFont* mainFont = nullptr, BitmapFont* titleFont = nullptr);
    void setFonts(BitmapFont* mainFont, BitmapFont* titleFont);

    // Fades in at the top of the list with the rows of view.
    void open(const AchievementListView& view);
    ScreenAction update(const FrameInput& in, float dt);
    void draw();
    void hide();
    // The offset, clamped to 0..(content height - visible height).
    void scrollTo(float offset);

    bool visible() const { return fade.visible(); }
    // The fade, a drag or a fling still moves the picture.
    bool settled() const;
    float offset() const { return scroll; }
    float velocity() const { return speed; }
    static constexpr float maxOffset() { return kContentHeight - kVisibleHeight; }
    // What the list shows, for the tests.
    int rowNumber(int k) const { return k >= 0 && k < kListedAchievements ? rows[k].number : 0; }
    const char* rowName(int k) const { return rowLabels(k).name.c_str(); }
    const char* rowRight(int k) const { return rowLabels(k).right.c_str(); }
    float rowNameSize(int k) const { return rowLabels(k).name.scale.x; }
    float rowDescriptionSize(int k) const { return rows[clampRow(k)].descriptionSize; }
    int rowDescriptionLines(int k) const { return rows[clampRow(k)].descriptionLines; }
    uint32_t rowNameColour(int k) const { return rowLabels(k).name.colour; }
    uint32_t rowDescriptionColour(int k) const { return rowLabels(k).description[0].colour; }
    uint32_t rowRightColour(int k) const { return rowLabels(k).right.colour; }
    const char* summary() const { return summaryLabel.c_str(); }
    // Where things are, in logical units.
    Vec2 closeButtonCentre() const;
    // The thumb's top and length on the track.
    float thumbTop() const;
    float thumbLength() const;

  private:
    struct Row {
        int number = 0;
        bool unlocked = false;
        SizedTextLabel<40> name;
        SizedTextLabel<80> description[kDescriptionLines];
        SizedTextLabel<15> right;
        float descriptionSize = kDescriptionSize;
        int descriptionLines = 0;
    };
    static int clampRow(int k) { return k < 0 ? 0 : k >= kListedAchievements ? kListedAchievements - 1 : k; }
    const Row& rowLabels(int k) const { return rows[clampRow(k)]; }
    void layoutRow(Row& row, const AchievementRowView& view);
    void layoutFrame();
    void applyAlpha(uint8_t a);
    bool inBarReach(Vec2 p) const;
    // The offset that puts the thumb's centre at y.
    float offsetForThumbCentre(float y) const;

    BitmapFont* font = nullptr;
    BitmapFont* titleFontPtr = nullptr;
    Fade fade;
    Quad overlay;
    SizedTextLabel<16> title;
    SizedTextLabel<24> summaryLabel;
    Row rows[kListedAchievements];

    float scroll = 0.0f;
    float speed = 0.0f; // offset per second: the drag's smoothed speed, then the fling's
    bool draggingList = false;
    bool draggingBar = false;
    bool flinging = false;
    bool closePressed = false;
    bool pressFromMouse = false;
    float startOffset = 0.0f;
    float pressY = 0.0f;
    float lastOffset = 0.0f;
    PressEdge edge;
};
