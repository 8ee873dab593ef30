// InfoPanel: the strip of short coloured lines above, below or beside the board that explains what
// the player is doing: the forecast of the path being traced, the tile, enemy or skill pressed or
// hovered, or else the enemies, the turn, the next special monster and the next trophy. It reads
// an InfoPanelView and the frame's PanelInput, keeps which target a press or tap chose, builds its
// lines at the largest text size they fit and draws them; it never changes the game.
#pragma once

#include <cstdint>

#include "gfx/Quad.h"
#include "gfx/TextLabel.h"
#include "ui/InfoLine.h"
#include "ui/InfoPanelView.h"

class BitmapFont;

// What a press or hover points at. A tile target remembers the kind it pointed at, so a tile that
// changed since shows nothing rather than a stranger's description.
enum class PanelTargetKind : uint8_t { Nothing, Tile, Skill };

struct PanelTarget {
    PanelTargetKind kind = PanelTargetKind::Nothing;
    int column = 0, row = 0;
    int slot = -1;
    PanelTileKind tileKind = PanelTileKind::Empty;
};

// Which content the last build showed.
enum class PanelContent : uint8_t { Summary, Forecast, Tile, Skill };

class InfoPanel {
  public:
    explicit InfoPanel(BitmapFont* mainFont = nullptr);
    void setFont(BitmapFont* mainFont);

    // Once per frame before building: follows the press (what it began on, how long the path grew)
    // and keeps a tapped tile or an uncast skill as the remembered target until the next press or
    // turn.
    void trackInput(const InfoPanelView& view, const PanelInput& input);
    // Chooses the content and fits it: the largest text size whose lines fit, cut to its line
    // limit at the smallest. The result is `lines`.
    const InfoLines& buildLines(const InfoPanelView& view, const PanelInput& input);
    // Draws the band of `place` with its frame and, when showLines, the built lines (laid out again
    // only when they, the text size or the band changed). Nothing for PanelPlace::None.
    void draw(PanelPlace place, bool showLines);

    // The last build (read by the game, the simulator and tests).
    InfoLines lines;
    float textSize = kPanelTextSteps[0].size;
    int lineLimit = kPanelTextSteps[0].lineLimit;
    bool overflow = false; // some content did not fit at the text size chosen
    PanelContent content = PanelContent::Summary;
    int layouts = 0; // times the drawn labels were laid out since construction

  private:
    // The content builders add to `lines` at textSize and lineLimit; false when they added nothing.
    void chooseContent(const InfoPanelView& view, const PanelInput& input);
    bool showTarget(const InfoPanelView& view, const PanelTarget& target);
    bool addForecast(const InfoPanelView& view);
    bool addTileInfo(const InfoPanelView& view, PanelCell cell);
    void addEnemyInfo(const PanelTileFacts& t);
    bool addSkillInfo(const InfoPanelView& view, int slot);
    void addBoardSummary(const InfoPanelView& view);
    void addAttackPreview(const InfoPanelView& view, const char* prefix, int attack);
    void addTurnLines(const InfoPanelView& view);
    // Adds one line; null when the list is full (and then the content overflows).
    InfoLine* newLine();
    // Skill slot whose button holds p among the held skills, -1 for none.
    static int skillAt(const InfoPanelView& view, Vec2 p);
    PanelTarget targetAt(const InfoPanelView& view, Vec2 p, PanelCell cell) const;
    void endPress(const InfoPanelView& view);
    void layoutLabels(PanelPlace place);

    // The font lines are measured in; an empty one (every width 0) while none is set.
    const BitmapFont& measure() const;

    BitmapFont* font = nullptr;

    // Press tracking.
    PanelTarget pressTarget;
    PanelTarget remembered;
    int pressCharge = 0;      // the pressed skill's charge at press time
    int largestSelection = 0; // the longest path seen during the press
    PanelCell pressCell;      // the cell under the press position
    Vec2 pressPosition{0.0f, 0.0f};
    bool wasHeld = false;
    bool pressVoid = false; // the layout changed under the press: it points at nothing
    PanelPlace pressPlace = PanelPlace::None;
    int turnSeen = -1;

    // Drawing.
    Quad background;
    Quad sideLine; // the side band's line along its top
    Quad frame[4]; // the portrait bands' frame: top, bottom, left, right
    TextLabel labels[kPanelMaxShownLines];
    InfoLines laidOut;
    float laidOutSize = -1.0f;
    float laidOutTop = 0.0f;
    bool layoutValid = false;
};
