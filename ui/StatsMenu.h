// StatsMenu: the character statistics screen opened from the status strip: seventeen rows of the
// player's numbers, the difficulty or mode and the score, the five items and the class in
// selectable slots whose description fills the bottom of the frame.
#pragma once

#include <cstdint>

#include "gfx/Atlas.h"
#include "gfx/Quad.h"
#include "gfx/TextLabel.h"
#include "ui/Menu.h"
#include "ui/UiInput.h"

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

// The longest row name a row's label holds.
constexpr int kStatNameChars = 24;

// A row's value text and whether items raise it (drawn green).
struct StatRowText {
    char text[16];
    bool green;
};
StatRowText formatStatRow(StatRow row, int value, int bonus);
const char* statRowName(StatRow row);
bool statRowDerived(StatRow row); // indented under the row above it, in the smaller size

struct StatsAction {
    bool closed = false; // the closing fade ended this frame
    SoundList sounds;
};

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
    // Starts the closing fade (the back key); a screen still fading in fades out from where it is.
    void close();
    StatsAction update(const TouchInput& touch, float dt);
    void draw();

    bool fading() const { return fadeTimer >= 0.0f; }
    // Logical centre of a slot piece (10..15), where a tap selects it.
    Vec2 slotTapPoint(int piece) const;
    // The frame's inner height in design units (grows with the description).
    int innerHeight() const { return frameInner; }

    bool visible = false;
    bool closing = false;
    int selected = -1; // piece 10..15
    float fadeTimer = -1.0f;
    int descriptionCount = 0;
    // Row names are the table's short names; values are a StatRowText.
    SizedTextLabel<kStatNameChars> names[kStatRows];
    SizedTextLabel<sizeof(StatRowText::text) - 1> values[kStatRows];
    TextLabel description[kMaxDescriptionLines];
    TextLabel modeLabel, scoreLabel;

  private:
    void layoutFrame();
    void select(int piece);
    void addDescription(const char* text, int length);
    void applyAlpha(float t);

    BitmapFont* font = nullptr;
    PressEdge edge;
    Quad overlay;
    Quad slotIcons[6];
    int frameInner = 203;
    StatsView content;
};
