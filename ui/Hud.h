// Hud: the status strip with the player's bars and counters, the four skill buttons, the game-menu
// and statistics buttons, the clock, and in the challenge modes the score and turn lines. It reads
// a HudView of plain numbers each frame and returns what the player asked for as a HudAction.
#pragma once

#include <cstdint>

#include "gfx/Atlas.h"
#include "gfx/Quad.h"
#include "gfx/TextLabel.h"
#include "ui/Heartbeat.h"
#include "ui/HudLayout.h"
#include "ui/ScoreLine.h"
#include "ui/Tooltip.h"
#include "ui/UiInput.h"

class BitmapFont;

// A counter's tooltip: shown when the mouse pointer rests on the counter.
struct HudCounterTip {
    HudAnchor anchor;
    const char* title;
    const char* text;
};
extern const HudCounterTip kHudCounterTips[];
extern const int kHudCounterTipCount;

// The strip's tooltip: a skill's name (17 characters at most) with its wrapped description and
// charge, or a counter's title and text (titles checked by static_asserts in Hud.cpp); at most three
// lines in the game's font (TooltipFitTest shows every skill and counter).
constexpr int kHudTooltipTitleChars = 17;
using HudTooltip = SizedTooltip<kHudTooltipTitleChars, 3>;

struct HudSkillView {
    bool held = false;
    atlas::CellId icon = atlas::kSkillIcon0;
    int cooldown = -1;           // -1: no cooldown
    int charge = 0;              // charged when equal to the cooldown
    bool activeThisTurn = false; // keeps the highlight lit
    bool castable = true;        // the skill's own conditions allow a cast now
    const char* name = "";
    const char* description = "";
    bool charged() const { return cooldown < 0 || charge >= cooldown; }
};

struct HudView {
    int health = 0, maxHealth = 0; // maximum including item bonuses
    int armour = 0, maxArmour = 0;
    int experience = 0, upgradePoints = 0, gold = 0; // bars 0..100
    int baseDamage = 0, weaponDamage = 0;
    int poison = 0;
    // Forecast gains of the traced path; 0 or less hides the ghost fill.
    int previewHealth = 0, previewExperience = 0, previewUpgrade = 0, previewGold = 0;
    HudSkillView skills[kHudSkillSlots];
    ScoreMode mode = ScoreMode::Classic;
    int score = 0, pathBonus = 0, pendingBonus = 0; // pendingBonus: bonus points or overlap tier
    int turn = 0;
    bool clockVisible = false;
    const char* clockText = "";
    bool inputAllowed = true; // false while a screen over the board takes the input
    bool hoverValid = false;  // a mouse pointer rests in the window (no touch screen)
    Vec2 hover{0.0f, 0.0f};
    TooltipSpace tooltipSpace; // where the strip's points lie in the units its tooltip is drawn in
};

enum class HudActionKind : uint8_t { None, CastSkill, OpenGameMenu, OpenStats };

struct HudAction {
    HudActionKind kind = HudActionKind::None;
    int slot = -1; // the skill slot cast
    SoundList sounds;
    bool lowHealth = false;    // health is low: the low-health bubble may be offered
    bool tooltipShown = false; // a tooltip opened this frame
};

class Hud {
  public:
    static constexpr float kHoverDelay = 0.5f; // seconds a resting pointer waits for a tooltip
    static constexpr float kHighlightPerSecond = 1275.0f;
    static constexpr int kMaxCoins = 100;

    Hud(BitmapFont* mainFont = nullptr, BitmapFont* scoreFont = nullptr);
    void setFonts(BitmapFont* mainFont, BitmapFont* scoreFont);
    void reset(); // a new game: no press, score line at 0, heartbeat stopped, tints reset

    // Takes the view's values (re-laying out only what changed), handles the touch when input may
    // reach the strip, and runs the highlight fades, the heartbeat and the score line.
    HudAction update(const HudView& view, const TouchInput& touch, float dt);
    // Nothing on the strip changes from frame to frame: no press held, no tooltip due or fading, no
    // highlight fading, no heartbeat, no score counting.
    bool settled() const;
    void draw();
    // The strip's tooltip, drawn after everything else of the frame so no tile covers it.
    void drawTooltip();

    // Where a reward unit of kind (0 potion, 1 experience, 2 gold, 3 shield) flies.
    static Vec2 unitDestination(int unitKind);

    // Value setters; each re-lays out its text or fill only when the value differs.
    void setHealth(int health, int maxHealth);
    void setArmour(int armour, int maxArmour);
    void setExperience(int v);
    void setUpgradePoints(int v);
    void setGold(int v);
    void setBaseDamage(int v);
    void setWeaponDamage(int v);
    void setPoison(int v);
    void setPreviews(int health, int experience, int upgrade, int gold);
    void setClockVisible(bool v) { clockVisible = v; }
    void setClockText(const char* text);

    // Shown values (read by tests and the simulator).
    int shownHealth = -1, shownMaxHealth = -1, shownArmour = -1, shownMaxArmour = -1;
    int shownExperience = -1, shownUpgrade = -1, shownGold = -1, shownBase = -1, shownWeapon = -1;
    int shownPoison = -1;
    int previewHealthTo = -1, previewExperienceTo = -1, previewUpgradeTo = -1, previewGoldTo = -1;
    int layouts = 0; // counter texts laid out since construction: changes only with the values
    int pressedSlot = -1;
    bool menuPressed = false, statsPressed = false;
    ScoreLine scoreLine;
    Heartbeat heartbeat;
    HudTooltip tooltip;
    bool clockVisible = false;
    float highlightAlpha[kHudSkillSlots] = {};
    float highlightRed[kHudSkillSlots] = {255, 255, 255, 255};

    // Counters hold "%d/%d", "+%d" or "%d poison"; the turn line "Turn %d"; the clock App's text.
    using CounterLabel = SizedTextLabel<24>;
    CounterLabel baseLabel, armourLabel, weaponLabel, healthLabel, poisonLabel, turnLabel;
    SizedTextLabel<32> clockLabel;
    TextLabel scoreLabel;

  private:
    void handleTouch(const HudView& view, const TouchInput& touch, HudAction& action);
    void handleHover(const HudView& view, float dt, HudAction& action);
    void showSkillTooltip(const HudView& view, int slot);
    void layoutCounter(TextLabelBase& label, HudAnchor anchor, const char* text, Quad* icon = nullptr);
    void layoutBar(Quad& fill, HudAnchor anchor, int value);
    void layoutVial(Quad& fill, int health, int maxHealth);
    void refreshSkills(const HudView& view);
    void refreshCoins();

    BitmapFont* font = nullptr;
    BitmapFont* scoreFont = nullptr;
    PressEdge edge;
    ScoreMode mode = ScoreMode::Classic;
    int turnShown = -1;
    bool poisoned = false;

    // Hover: which target the pointer rests on and for how long.
    int hoverTarget = -1;
    float hoverTime = 0.0f;
    bool hoverTooltip = false;
    bool pressTooltip = false;

    Quad strip, vialGlass, vialFill, vialGhost;
    Quad upgradeFrame, experienceFrame, upgradeFill, experienceFill, upgradeGhost, experienceGhost;
    Quad armourIcon, weaponIcon, baseIcon;
    static constexpr int kCoinStride = 6; // strip vertices per coin
    QuadVertex coinStrip[kMaxCoins * kCoinStride] = {};
    Quad skillGround[kHudSkillSlots], skillIcon[kHudSkillSlots], skillHighlight[kHudSkillSlots];
    Quad skillCooldown[kHudSkillSlots];
    bool skillHeld[kHudSkillSlots] = {};
    Quad menuButton, statsButton;
};
