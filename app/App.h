// The application object between the host and the game: start-up, the frame, input
// conversion and carrying out what the game asked for during a frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/AppConfig.h"
#include "app/PrefFiles.h"
#include "app/Settings.h"
#include "app/WriteSchedule.h"
#include "gfx/SoundIds.h"

class ByteBuffer;
class Game;
class Shell;
struct SettingValues;
namespace host {
class Platform;
}

// Sheets loaded into texture slots 1..6, in slot order.
extern const char* const kTextureSheets[6];

class App {
  public:
    // The platform is never null, is not owned and outlives the App.
    App(host::Platform* platform, AppConfig config);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    bool init(int width, int height);
    void frame();
    void flushRequests();

    // While the picture stands still the host draws nothing. Seconds until it changes without input
    // (the idle effect starts, the clock's next second) or a file write held back after a failure
    // is tried again: 0 when the next frame must be drawn, infinity when only input changes it.
    double secondsUntilChange() const;
    // The host drew nothing for that long; the next frame goes on from there.
    void resumeAfterStill(double seconds);

    // Input in drawable pixels.
    void resize(int w, int h);
    void touchBegan(float x, float y, bool fromMouse);
    void touchMoved(float x, float y);
    void hoverMoved(float x, float y);
    void touchEnded();
    void touchCancelled();
    void mouseLeft();
    void wheel(float v); // wheel steps, positive towards the end of a list
    bool back(); // false: not consumed (the host may quit)
    void enter();
    void backspace();
    void textInput(const char* text);
    bool wantsTextInput() const;

    bool isFullscreen() const;
    void setFullscreen(bool on);
    void preferredAspect(float& w, float& h) const;
    bool stickySelection() const;
    int keepPress() const;
    bool quitRequested() const;
    // Keys handed to the frame's input record.
    void ctrlS();
    void ctrlA();
    void f11(); // F11 or Alt+Enter: the fullscreen switch
    // Keys 1 to 4 during play: cast the held skill in slot 0 to 3, as its button will. False when nothing
    // was cast (no game on the board, text being typed, or the cast refused).
    bool skillKey(int slot);
    bool reloadTextures();

    // Drawable pixels to the game's logical units through a viewport (x, y, width):
    // x in viewport widths, y in units of 1.5 viewport widths. False for an empty viewport.
    static bool toLogical(int vx, int vy, int vw, int vh, float x, float y, float& lx, float& ly);

    Game* game() const;
    Shell* shell() const { return shellPtr.get(); }
    Settings& settingsStore() { return settings; }
    const AppConfig& appConfig() const { return config; }
    // How many variants of a sound id loaded; 0 for an id outside the table.
    int variantCount(int id) const { return id >= 0 && id < kSoundCount ? soundVariantCount[id] : 0; }
    // What the player was told about the files, oldest first (the texts of app/PrefFiles.h).
    int toldCount() const { return toldTotal; }
    const char* told(int i) const { return i >= 0 && i < toldTotal && i < kToldKept ? toldTexts[i] : nullptr; }

  private:
    void loadSounds();
    // Reads the saved game, class data, achievements and score tables at start-up.
    void loadSaveFiles(Shell& shell);
    void applyVolume(const SettingValues& values);
    // Drawable pixels to logical units through the game's viewport; false for an empty viewport.
    bool toLogical(float x, float y, float& lx, float& ly) const;
    bool writePrefFile(const char* name, const ByteBuffer& buf);
    std::string prefPath(const char* name) const;
    // Keeps a message about the files for the player, in order (the notification banner shows them).
    void tell(const char* text);
    // Whether the owed write of a file may be done now; a damaged file still under its name
    // is moved aside first.
    bool writeDue(PrefFile f);
    // Records a write's outcome, telling the player at the first failure.
    void afterWrite(PrefFile f, bool ok);
    // Writes the files whose writes are due: achievements, the older scores' move, the score
    // tables, the saved game, the class data, in that order.
    void writeGameFiles(Shell& g);

    static constexpr int kToldKept = 32;

    host::Platform& platform;
    AppConfig config;
    Settings settings;
    std::unique_ptr<Shell> shellPtr;
    int variantIndex[kSoundCount][kMaxSoundVariants] = {};
    int soundVariantCount[kSoundCount] = {};
    // The preferences files: without a folder (prefDir empty) nothing is read or written.
    bool storageOn = false;
    WriteSchedule writes;
    int64_t nowMs = 0;          // the clock of this frame's writes
    unsigned settingsRevision = 0; // of the settings store when its write was last owed
    bool setAsideAtStart[kPrefFileCount] = {}; // a damaged file was moved aside at start
    const char* toldTexts[kToldKept] = {};
    int toldTotal = 0;
};
