// StatsMenu: the character statistics screen opened from the status strip: seventeen rows of the
// player's numbers, the difficulty or mode and the score, the five items and the class in
// selectable slots whose description fills the bottom of the frame.
#pragma once

#include <cstdint>

#include "gfx/Atlas.h"
#include "gfx/Quad.h"
#include "gfx/TextLabel.h"
#include "ui/Fade.h"
#include "ui/Menu.h"
#include "ui/Screen.h"

class BitmapFont;

enum class StatRow : uint8_t {
    Level,
    Strength,
    BaseDamage,
    BonusXpChance,
    Dexterity,
    DefencePerShield,
    BonusShieldChance,
    Vitality,
    MaxHealth,
    BonusPotionChance,
    Luck,
    HealthPerPotion,
    BonusCoinChance,
    WeaponDamage,
    ArmourPiercing,
    Defence,
    ArmourDurability,
    Count
};
constexpr int kStatRows = int(StatRow::Count);

// The player's numbers: each row's own value and what items add to it. ArmourDurability takes
// the armour break chance as its value.
struct StatsView {
    int value[kStatRows] = {};
    int bonus[kStatRows] = {};
    const char* modeLine = ""; // "Normal difficulty", or the special mode's name
    int score = 0;
    struct Item {
        atlas::CellId icon = atlas::kItemIcon0;
        const char* description = ""; // lines separated by '\n'
    } items[5];
    atlas::CellId portrait = atlas::kClassPortrait0;
    const char* raceName = "";
    const char* className = "";
    const char* classDescription = "";
    const char* traits[4] = {}; // perk and flaw names, one line each; null ends the list
};

// The longest row name a row's label holds, and the longest difficulty or mode line.
constexpr int kStatNameChars = 24;
constexpr int kModeLineChars = 47;

// A row's value text and whether items raise it (drawn green).
struct StatRowText {
    char text[16];
    bool green;
};
StatRowText formatStatRow(StatRow row, int value, int bonus);
const char* statRowName(StatRow row);
bool statRowDerived(StatRow row); // indented under the row above it, in the smaller size

class StatsMenu : public Menu {
  public:
    static constexpr int kPieces = 16;
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr int kMaxDescriptionLines = 15;
    static constexpr int kFirstSlot = 10;
    static constexpr int kClassSlot = 15;

    explicit StatsMenu(BitmapFont* mainFont = nullptr);
    void setFont(BitmapFont* mainFont);

    void open(const StatsView& view);
    // Gone at once (a new game starts under it).
    void hide();
    // A press outside the frame and Back (in.back) start the fade out, after which it hands back Close;
    // a screen still fading in fades out from where it is.
    ScreenAction update(const FrameInput& in, float dt);
    void draw();

    bool visible() const { return fade.visible(); }
    bool fading() const { return fade.moving(); }
    bool closing() const { return fade.closing(); }
    // Logical centre of a slot piece (10..15), where a tap selects it.
    Vec2 slotTapPoint(int piece) const;
    // The frame's inner height in design units (grows with the description).
    int innerHeight() const { return frameInner; }
    // The selected slot piece (10..15), -1 none.
    int selectedSlot() const { return selected; }
    // The texts shown: a row's name and value, the description's lines, the score line.
    const TextLabelBase& nameLabel(int row) const { return names[row]; }
    const TextLabelBase& valueLabel(int row) const { return values[row]; }
    int descriptionLines() const { return descriptionCount; }
    const TextLabelBase& descriptionLine(int k) const { return description[k]; }
    const TextLabelBase& scoreText() const { return scoreLabel; }

  private:
    void layoutFrame();
    void select(int piece);
    void addDescription(const char* text, int length);
    void applyAlpha(float t);
    void close();

    Fade fade{kFadeSeconds};
    int selected = -1; // piece 10..15
    int descriptionCount = 0;
    // Row names are the table's short names; values are a StatRowText.
    SizedTextLabel<kStatNameChars> names[kStatRows];
    SizedTextLabel<sizeof(StatRowText::text) - 1> values[kStatRows];
    TextLabel description[kMaxDescriptionLines];
    SizedTextLabel<kModeLineChars> modeLabel; // the difficulty or the mode
    SizedTextLabel<31> scoreLabel;            // "Score: " and the score
    BitmapFont* font = nullptr;
    PressEdge edge;
    Quad overlay;
    Quad slotIcons[6];
    int frameInner = 203;
    StatsView content;
};
