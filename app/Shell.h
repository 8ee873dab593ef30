// Shell: the front end, beside the one play session. It owns what lives across games (the stored
// options, the class records, the achievements, the high-score tables), the files and requests App
// carries out at the end of each frame, the screen stack with its waiting queue, the frame's input
// record and the Game. Each frame it runs the play session, hands the input record to the screen on
// top and then to the status strip, and applies what they hand back in one place (apply). App, the
// headless harness, the simulator, the save check and murkholt-shot all drive a Shell.
#pragma once

#include <cstdint>

#include "app/ByteBuffer.h"
#include "app/SettingValues.h"
#include "game/Game.h"
#include "game/RandomStreams.h"
#include "gfx/SoundQueue.h"
#include "meta/AchievementState.h"
#include "meta/HighScoreTables.h"
#include "meta/Notifier.h"
#include "progression/ClassRecord.h"
#include "ui/AchievementList.h"
#include "ui/Screen.h"
#include "ui/ScreenStack.h"
#include "ui/UiInput.h"

class Shell {
  public:
    static constexpr int kExportTextBytes = 1160; // "MK2-" + 1152 Base64 characters + zero
    static constexpr int kSaveBytes = 2048;
    static constexpr int kClassBytes = 1024;
    static constexpr int kScoreBytes = 1024;
    static constexpr int kAchievementBytes = 400; // the achievement file is 390 bytes

    // The drawable size in pixels; the game lays its viewport out for it.
    Shell(int width, int height);
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    // ---- what lives across games ----
    SettingValues settings;
    ClassRecord classes[kClassCount];
    AchievementState achievements; // written as "ach" when `changed` or achievementsChanged is set
    HighScoreTables scoreTables;   // each table whose changed flag is set is written
    // The banner every short message goes through; it outlives a game, over whatever is drawn.
    Notifier notifier;

    // ---- what App carries out at the end of the frame; each flag is cleared once handled ----
    SoundQueue sounds;
    char exportText[kExportTextBytes] = {}; // App copies it to the clipboard and empties it
    bool exportRequested = false;
    // App reads the clipboard into importText (cut to fit, zero-terminated) and clears the request.
    bool importRequested = false;
    char importText[kExportTextBytes] = {};
    bool achievementsChanged = false;
    ByteBuffer achievementBuffer{kAchievementBytes}; // serialised achievements
    ByteBuffer scoreBuffer{kScoreBytes};
    int scoreBufferTable = -1; // table number of what scoreBuffer holds, 0..5
    // A buffer marked `written` is written (or, for an empty saved game, removed) by App in the
    // same frame, which then clears the mark.
    ByteBuffer saveBuffer{kSaveBytes};
    ByteBuffer classBuffer{kClassBytes};
    bool quitRequested = false;

    // ---- the host's facts, copied by App::init ----
    bool desktopWindow = false; // a resizable desktop window: the horizontal layout and fullscreen
    bool backQuits = false;
    bool hasMouse = false;
    bool noMenuOnBack = false; // Escape never opens the game menu

    // Every frame counts fixedFrameTime seconds instead of the clock's (headless play, tests, shots).
    bool useFixedFrameTime = false;
    float fixedFrameTime = 1.0f / 60.0f;

    Game& game() { return session; }
    const Game& game() const { return session; }
    const ScreenStack& stack() const { return screenStack; }
    // The stack itself. Screens open and close through apply; tests put a kind on it directly to
    // stand for a screen not built yet.
    ScreenStack& stack() { return screenStack; }

    // The front end's own screens.
    const AchievementList& achievementList() const { return achievementListScreen; }

    // ---- operations App calls ----
    // Reads the class data, checks the current class, and starts play: the saved game when there is
    // one, else a new Classic game (until the title screen exists).
    void start();
    // One frame with the clock's frame time, or fixedFrameTime.
    void update();
    // One frame: Back and the named keys at its start, the play session, the screen on top and the
    // status strip with the frame's input record, then the rule events handed to the screens.
    void updateWith(float dt);
    void draw();
    // Whether the picture stands still: the play session's answer, with no input waiting for a frame.
    Stillness still() const;
    // The host drew nothing for `seconds` while the picture stood still: the idle effect's wait goes
    // on by that much, and the next frame counts one frame period rather than the pause.
    void resumeAfterStill(float seconds);
    static constexpr double kResumeFrameSeconds = 1.0 / 60.0;
    void resize(int width, int height);
    // The panel layout, kept to those the window allows (the horizontal one only on a desktop).
    void setPanelLayout(int layout);

    // ---- the end of the frame (App, and headless play as App does it) ----
    // Applies the frame's achievement events to the achievements, unlocks stamped with `now` (seconds
    // since 1970). Runs first at the frame's end.
    void applyAchievementEvents(int64_t now);
    // Hands each queued sound to play(id, variant) in order and empties the queue. Every sound draws
    // its variant from the cosmetic stream over the table's count, whatever loaded and whether the
    // sound is on, so the window and headless play draw the stream alike; an id outside the table is
    // dropped without a draw.
    template <class Play> void playSounds(Play&& play) {
        for (int i = 0; i < sounds.count; ++i) {
            const int id = sounds.ids[i];
            const int k = soundVariants(id);
            if (k > 0)
                play(id, RandomStreams::randomInt(0, k - 1, RandomStream::Cosmetic));
        }
        sounds.clear();
    }

    // ---- the frame's input record, in the game's logical units ----
    void touchBegan(float x, float y, bool fromMouse) { session.touchBegan(x, y, fromMouse); }
    void touchMoved(float x, float y) { session.touchMoved(x, y); }
    void touchEnded() { session.touchEnded(); }
    void touchCancelled() { session.touchCancelled(); }
    void hoverMoved(float x, float y) { session.hoverMoved(x, y); }
    void mouseLeft() { session.hoverActive = false; }
    // Escape or the platform's Back, for the next frame: false (not taken, the host may quit) when
    // the screen on top quits on it.
    bool back();
    void pressKey(NamedKey key) { input.press(key); }
    void wheel(float steps) { input.wheel += steps; }
    // Typed text reaches the frame only while the screen on top takes it.
    void typeText(const char* text);
    bool wantsTextInput() const { return screenStack.topRow().takesText; }

    // ---- screens ----
    // The game menu key over the board: dismisses a tooltip over the board, else opens the game menu
    // over a waiting board.
    void toggleGameMenu();
    // The one place a screen's action is applied; from is the screen that handed it back (None for
    // the status strip and the board).
    void apply(ScreenKind from, const ScreenAction& action);
    // Hands the rule events of the frame to the screens: an offer opens its screen, or waits behind
    // the one open.
    void applyRuleEvents();
    // The play session's screens leave the stack and the waiting queue: the caller starts a new game.
    void dropPlayScreens() { screenStack.dropPlayScreens(); }

    // Seconds of the frame: fixedFrameTime, or the clock's time since the last frame.
    float frameTime();

  private:
    // Back over the board (or a screen that does not take it), and the fullscreen key.
    void takeFrameStartInput();
    // The screen on top, then the status strip, each with the input record; their actions applied.
    void updateScreens(float dt);
    // Opens a screen (the session's or the front end's own); false for a kind not built yet.
    bool openScreen(ScreenKind screen);
    // With the stack empty again, the oldest waiting screen opens.
    void openWaitingScreen();

    // The screen on top when the front end holds it: its update with the input record.
    ScreenAction updateShellScreen(ScreenKind top, float dt);

    ScreenStack screenStack;
    AchievementList achievementListScreen;
    FrameInput input;
    double lastFrameSeconds = -1.0;
    Game session; // last: it borrows the records above
};
