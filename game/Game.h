// Game: the one object of the running game. It owns the board, the player,
// the class records, every screen and the turn machinery, and asks App for
// sounds, files and settings through the fields of GameRequests.
#pragma once

#include <cstdint>

#include "game/AchievementIds.h"
#include "game/AchievementQueue.h"
#include "game/AttackAnimation.h"
#include "game/AttackRules.h"
#include "game/Board.h"
#include "game/BoardPainter.h"
#include "game/Effects.h"
#include "game/GameRequests.h"
#include "game/IdleAnimation.h"
#include "game/Layout.h"
#include "game/ModeRules.h"
#include "game/PlaySetup.h"
#include "game/ReuseList.h"
#include "game/RuleEvents.h"
#include "game/Screens.h"
#include "game/SkillEffects.h"
#include "game/SpecialRules.h"
#include "game/SprintTurn.h"
#include "game/Stillness.h"
#include "game/Tile.h"
#include "game/Trace.h"
#include "game/TurnState.h"
#include "game/TutorialBubbles.h"
#include "game/Types.h"
#include "gfx/BitmapFont.h"
#include "gfx/Quad.h"
#include "gfx/TextLabel.h"
#include "progression/ClassRecord.h"
#include "progression/Offers.h"
#include "progression/Player.h"
#include "progression/SkillFlags.h"
#include "ui/GameMenuScreen.h"

// The kinds of reward unit that fly from a collected tile to the status strip.
enum RewardUnit : int { kUnitPotion = 0, kUnitExperience = 1, kUnitGold = 2, kUnitShield = 3 };
// The reason Game::collectTile is given besides a reward unit or Sword (a sword's cut): the tile
// pays its own kind's reward, or it is removed with no reward at all.
constexpr int kReasonOwnKind = 5;
constexpr int kReasonNothing = 7;

class Game : public GameRequests {
  public:
    static constexpr int kBoardSize = board::kSize;
    static constexpr int kCells = board::kCells;
    static constexpr float kTileSize = board::kCellSize;
    static constexpr float kStepThreshold = board::kHalfCell;
    static constexpr float kBoardLeft = board::kLeft;
    static constexpr float kBoardTop = board::kTop;
    static constexpr float kModeOffsetY = board::kModeOffsetY;
    static constexpr int kMaxRuleEvents = 32;

    Game(int width, int height);
    ~Game() = default;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // ---- operations App calls ----
    void start(bool soundOnAtStart);
    void update();
    // One frame of logic with a given frame time (headless play, tests).
    void updateWith(float dt);
    // The frame's logic before the rule events are handed on.
    void updateFrame(float dt);
    void draw();
    void touchBegan(float x, float y, bool fromMouse);
    void touchMoved(float x, float y);
    // The press was lifted (the path resolves) or taken away (the path is dropped).
    void touchEnded();
    void touchCancelled();
    void hoverMoved(float x, float y);
    void resize(int width, int height);
    void setPanelLayout(int p);
    void toggleGameMenu();
    void back();
    // Loads the three fonts; false when one is missing (the game still runs).
    bool loadFonts(const char* mainPath, const char* menuPath, const char* scorePath);

    // Applies the frame's achievement events to the achievements, unlocks stamped with `now`
    // (seconds since 1970), and announces each unlock. App runs it first at the frame's end.
    void applyAchievementEvents(int64_t now);
    // Requests App passes on to the achievements, scores, progress code and text entry.
    void importProgress(const char* text);
    void setClockText(const char* text);
    void debugKeyS();
    void debugKeyA();
    void scrollAchievements(float amount);
    bool wantsTextInput() const;
    void confirmName();
    void deleteChar();
    void typeChar(char c);
    void showNotification(const char* text);
    // A screen that covers the whole window (title, setup, high scores, intro).
    bool fullScreenShowing() const { return isFullScreen(modal); }
    // A game menu, statistics screen or offer screen is open over the board.
    bool inGameMenuOpen() const { return isInGameMenu(modal); }
    // The settings screen, achievements list or game-over screen shows.
    bool overlayShowing() const { return isOverlayScreen(modal); }
    // The board is what the player sees and touches.
    bool boardShowing() const;
    // Runs the first open modal screen; true when one took the frame.
    bool updateModalScreens(float dt);
    void updateNotifier(float dt);
    // Rules report what a screen should show; the events wait in ruleEvents until the frame's end.
    void raiseOffer(MenuRequest request);
    void raiseTutorial(TutorialBubble bubble, Vec2 target);
    // Hands the frame's rule events to the screens that show them.
    void applyRuleEvents();
    // Applies what a screen handed back.
    void applyScreenAction(ModalScreen screen, ScreenAction action);
    GameMenuView gameMenuView() const;
    // Draws the offers of a level-up, shop or item upgrade into offerSet and slides the offer screen
    // in; the choices are taken through applyOffer when it slides out.
    void openOfferScreen(MenuRequest kind);
    // The settings screen, in its debug variant or not (the settings screen fills it).
    void openSettingsScreen(bool debugVariant);
    void openSetupScreen(bool specialModeFlag);
    void armTutorialBubbles(bool on);
    bool hudSkillPressed() const;

    // ---- game lifecycle ----
    void newClassicGame();
    void newSpecialGame();
    void newTutorialGame();
    // Resumes the game in saveBuffer: its mode, difficulty and class first, so the reset starts
    // them, then the stored state. False when there is none or the record is refused.
    bool resumeGame();
    // The common reset of every start.
    void newGame();
    void enterPlay(bool specialModeFlag, bool tutorial);
    // Fills saveBuffer with this game's saved record for App to write (a record that does not fit
    // leaves the buffer unmarked, so the file keeps the last whole one).
    void writeSavedGame();
    // The game has ended; the board waits for the next start.
    bool gameOver = false;
    // Skips the clock seeding of the next starts: the streams keep what the
    // caller seeded (headless play, tests).
    bool fixedSeed = false;

    // ---- board (generation, refill, gravity, swaps) ----
    void generateTile(Tile& tile);
    // Makes the tile a fresh one of that kind with this game's facts, and carries out what that
    // did: a new special schedules the next one, a crowd of specials counts for an achievement.
    void makeTile(Tile& tile, int kind);
    // Whether a special monster is due for the next skull (may set specialCountdown 0).
    bool specialDue();
    // Gravity and new tiles for every collected cell.
    void refill();
    // Effective attack of a skull (a poisoned enemy's attack is halved for race 1).
    int effectiveAttack(const Tile& t) const;
    // What a tile made in the cell of `tile` needs to know (all but whether a special is due).
    TileFacts tileFacts(const Tile& tile) const;
    // Who plays what: the current class's record (the Adventurer's for a class number out of
    // range), its race, perks and flaws, and the mode with its table.
    PlaySetup setup() const {
        const int c = currentClass >= 0 && currentClass < kClassCount ? currentClass : kClassAdventurer;
        return {classes[c], modeActive, mode};
    }
    // Sounds are queued whatever the volume: with sound off they play silently, so the cosmetic
    // stream sees the same variant draws either way.
    void playSound(SoundId id) { soundQueue.push(id); }

    // ---- the per-frame driver ----
    // The board step; true when it opened a menu.
    bool boardStep();
    // Advances the preview numbers; true when the game ended.
    bool advancePreviews(float dt);
    // Where preview number `slot` shows above the press.
    Vec2 previewPosition(int slot) const;
    // Seconds of the frame; 1/60 s for the frames of headless play.
    float frameTime();
    // Whether the picture stands still, and when it changes next without input (game/Stillness.h).
    Stillness still() const;
    // The host drew nothing for `seconds` while the picture stood still: the idle effect's wait goes
    // on by that much, and the next frame counts one frame period rather than the pause.
    void resumeAfterStill(float seconds);
    static constexpr double kResumeFrameSeconds = 1.0 / 60.0;
    bool useFixedFrameTime = false;
    float fixedFrameTime = 1.0f / 60.0f;

    // The enemies' attack and the end of the turn (GameTurn.cpp), then the status strip, info
    // panel and screens, which draw little or nothing until they exist.
    void endTurn();
    void enemyAttackStep(float dt);
    // The death check; the cause names what took the last health when it ends the game.
    bool checkDeath(attackrules::DeathCause cause = attackrules::DeathCause::Other);
    void specialKilled(Tile& t);
    void fleeingForcedDown(Tile& t);
    void hudUpdate(float dt, bool boardIdleNow);
    void hudReset();
    void drawHud();
    void drawScreens();
    bool tutorialBubbleArmed(TutorialBubble bubble) const;

    // ---- viewport ----
    // Applies the whole viewport and its view to the drawing state.
    void applyViewTransform();

    // ---- board and path ----
    Board board; // the tiles, their cell centres and the falling tiles
    Trace trace; // the traced path, its preview numbers, closed-path marks and forecast

    // ---- turn state ----
    int turn = 0;
    float touchX = 0.0f, touchY = 0.0f;
    bool touchFromMouse = false;
    bool hoverActive = false;
    float hoverX = 0.0f, hoverY = 0.0f;
    TurnState turnState;
    int poisonOnPlayer = 0;
    int gameKills = 0;
    MenuRequest pendingMenu = kMenuNone;   // an offer asked for from the debug keys, opened next frame
    ModalScreen modal = ModalScreen::None; // the screen on top of the board
    Screens screens;                       // the status strip and the screens over the board
    ReuseList<RuleEvent, kMaxRuleEvents> ruleEvents;

    // ---- mode, difficulty and specials (difficulty and mode live in GameRequests) ----
    bool modeActive = false;
    int specialCountdown = 50;
    bool specialsEnabled = true;
    int trophiesDropped = 0;
    bool sprintSurvived = false;
    int pretzelScore = 0, pathBonus = 0, overlapTier = 0, overlapRecord = 0, overlapAverage = 0,
        overlapPaths = 0;

    // ---- player, classes and skills ----
    Player player;
    ClassRecord classes[kClassCount];
    SkillFlags skillFlags;
    bool helpPages = false;

    // ---- presentation only: tokens, flashes, popups, markers, sparks, previews, overlays ----
    Effects effects;
    IdleAnimation idle;
    bool pathBonusShown = false;

    // Achievement events raised during the frame; App applies them at the frame's end.
    AchievementQueue achievementQueue;

    // ---- fonts and labels ----
    BitmapFont mainFont, menuFont, scoreFont;
    bool fontsLoaded = false;
    NumberLabel enemyLabels[kCells][4]; // owned here; tiles point at their set
    char clockText[32] = {};

    // ---- presentation ----
    Layout layout;        // the viewport of the panel layout and the touch mapping
    BoardPainter painter; // draws the board layers from this game's state
    Quad fullScreenQuads[2];
    double lastFrameSeconds = -1.0;
    bool started = false;

    // tracing and resolution: begin
    // ---- tracing ----
    void extendPath();
    bool startPath(int col, int row);
    // After the path changed: closed-path marks, forecasts, dimming and, in
    // Rizered Eded, the overlaps.
    void recomputeForecast();
    // The closed-path marks; with an empty, idle path also clears the forecasts.
    void recomputeMarkers();
    void updateForecast();
    void markLethal();
    void dimTiles();
    // The Rune test; with collect the enclosed tiles are collected. Returns the
    // number of enclosed tiles marked or collected.
    int closedPath(bool collect);
    // Drops the whole path without a turn (the press left the board band).
    void cancelPath();
    // What the path's damage is made of now: the base damage a skull adds (halved under the
    // Freezing rule), the weapon damage and Boost Damage.
    PathDamageFacts pathDamage() const;

    // ---- resolution ----
    // The release step; true when the game ended.
    bool resolvePath();
    void collectPath();
    void collectTile(Tile& t, int reason);
    void explode(Tile& t, bool withCentre);
    int damageClass(const Tile& t) const;
    bool damageEnemy(Tile& t, int amount, bool direct);
    // A reward unit of kind 0 potion, 1 experience, 2 gold, 3 shield from t.
    // subKind and value as in Token; destination a Thief's tile or null.
    Token* launchUnit(const Tile& t, int unitKind, bool bonus, Vec2 from, int subKind = 0, int value = 0,
                      Quad* destination = nullptr);
    // Credits an arrived unit; true when it opened a menu or ended the game.
    bool unitArrived(Token& unit);
    // Where a unit of that kind flies (the status-strip element of its kind).
    Vec2 unitDestination(const Token& unit) const;
    // The single trophy tile released: a class is unlocked or levelled (the unlock message is raised),
    // the tile leaves without a turn, and the saved game and the class data are written.
    void useTrophy(Tile& t);
    // Special kills until the next trophy may drop (the info panel's turn line): -1 on Easy, 0 when
    // no more can drop this game.
    int trophyEstimate() const;
    // The special monster's tooltip at its tile (the info panel shows it later).
    void showSpecialTooltip(const Tile& t);

    // Flying tokens advance; arrivals apply their reward. True when an arrival
    // opened a menu or health fell to 0 (the update ends there).
    bool advanceTokens(float dt);
    int explosionSoundTurn = -1; // turn whose first explosion has played its sound
    int poisonSoundTurn = -1;    // turn whose first poisoning has played its sound
    int tileConversionTurn = -1; // turn in which a tile-conversion skill last ran
    // Reward units of this turn in Rudazad Ireroz; their points show in pathBonus and overlapTier.
    SprintTurn sprintTurn;
    // tracing and resolution: end

    // ---- special monsters, the end of the turn and the game's end (GameSpecials.cpp, GameTurn.cpp) ----
    // A snapshot of the board as the special monsters' rules read it.
    void gatherSpecialBoard(specialrules::SpecialBoard& b) const;
    // Carries out one change a special's action asked for; a cell off the board changes nothing.
    void applySpecialChange(const specialrules::Change& ch);
    // Every special on the board acts once, column by column, top to bottom.
    void runSpecialActions();
    // One step of the end of the turn (the order and the death checks come from runEndTurn).
    void runEndTurnStep(attackrules::EndTurnStep step);
    // The board snapshot and the action's change list, reused for every special (no allocation).
    struct SpecialScratch {
        specialrules::SpecialBoard board;
        specialrules::SpecialOutcome outcome;
    };
    SpecialScratch specialScratch;
    // Per special kind: created, actions that changed something, killed with their rewards.
    struct SpecialTally {
        long long spawned[kSpecialKinds] = {}, acted[kSpecialKinds] = {}, killed[kSpecialKinds] = {};
    };
    SpecialTally specialTally;
    // The simulator's coverage of the classes, summed over games: the times each perk, flaw and racial
    // bonus acted, the trophies dropped and used, and the classes they unlocked or levelled.
    struct ClassTally {
        long long perkActed[kPerkCount] = {}, flawActed[kPerkCount] = {}, raceActed[kRaceCount] = {};
        long long trophiesDropped = 0, trophiesUsed = 0;
        long long unlocked[kClassCount] = {}, levelUps[kClassCount] = {};
    };
    ClassTally classTally;
    // How the last game ended (Died or Survived), Alive while it runs.
    attackrules::DeathVerdict endVerdict = attackrules::DeathVerdict::Alive;
    // What ended the last game when it died (None while it runs or when it was survived).
    attackrules::DeathCause endCause = attackrules::DeathCause::None;

    // ---- the enemies' attack (GameAttack.cpp) ----
    // The attack number reached the armour display.
    void absorbAttack();
    // The attack number reached the health display.
    void attackReachesHealth();
    // Starts the attack number's flight to the armour or the health display.
    void flyAttackNumber(bool toArmour, Vec2 from, float fromScale);
    AttackAnimation attackAnim;

    // The simulator's coverage aid (see TileFacts): never set in play.
    int favouredSpecial = SpecialNone;
    int favouredPercent = 0;

    // The score of the game so far, by the mode's formula.
    int score() const;

    // ---- skills and offers (GameSkills.cpp) ----
    // Casts the held skill in slot, as a press and release on its button does: fully charged, the board
    // waiting (no tile falling, no path held, no screen open, no enemy attack, the game not over) and its
    // target on the board; then the charge is spent and the Dragonkin bonus burns an enemy. False when the
    // cast is refused, which changes nothing. stripPress: the press in progress is the one on the skill
    // button itself (its release casts), not a path's.
    bool castSkill(int slot, bool stripPress = false);
    // A shop scroll of skill kind: only the effect (no charge, no Dragonkin bonus). False without a target.
    bool castScroll(int kind);
    // Takes offer `choice` of the waiting `kind` of offers (level-up, shop or item upgrade); -1 leaves
    // without taking. A level-up takes two offers, one call each; the shop and the item-upgrade screen
    // take one. A choice that is not open, or a kind that is not waiting, does nothing.
    void applyOffer(MenuRequest kind, int choice);
    // The offers of the screen that waits (kind kMenuNone when none does).
    const OfferSet& offers() const { return offerSet; }
    // Counts of the board the progression rules read (the shop's scroll, the cast conditions).
    BoardFacts boardFacts() const;
    void gatherSkillBoard(skillrules::SkillBoard& b) const;
    // Carries out one change of a cast; slot is the cast skill's slot, -1 for a scroll.
    void applySkillChange(const skillrules::Change& ch, int slot);
    // The marks casts left this turn (Hack, Slash, Shock, Awe and the four of one achievement).
    skillrules::TurnMarks skillMarks;
    OfferSet offerSet;
    // The cast's facts and change list, reused for every cast (no allocation).
    struct SkillScratch {
        skillrules::SkillContext context;
        skillrules::SkillOutcome outcome;
        bool restoreNoSkulls = false; // a Teleport's no-skulls rule ends with its refill
        bool noSkullsBefore = false;
        bool casting = false; // a cast's changes are being applied: a cast inside it is refused
    };
    SkillScratch skillScratch;
    // The simulator's coverage, summed over games: casts per skill and those that changed the board or
    // the player; stat choices offered and taken; items improved in the shop and steps lost to the
    // Devourer, per slot; explosions.
    struct ProgressTally {
        long long cast[kSkillCount] = {}, effect[kSkillCount] = {};
        long long statOffered[kStatChoiceCount] = {}, statTaken[kStatChoiceCount] = {};
        long long itemImproved[kItemSlots] = {}, itemBroken[kItemSlots] = {};
        long long explosions = 0; // explosive potions that went off
    };
    ProgressTally progressTally;

  private:
    bool castSkillKind(int kind, int slot, bool stripPress = false);
    void buildOffers(MenuRequest kind);
};
