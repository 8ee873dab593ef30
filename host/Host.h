// The desktop host: start-up, the frame step with event translation, pacing, shutdown.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "app/App.h"
#include "app/AppConfig.h"
#include "app/FolderLock.h"
#include "app/Version.h"
#include "host/Mixer.h"
#include "host/PressTracker.h"
#include "host/SdlPlatform.h"
#include "host/SheetPreload.h"
#include "host/SoundPreload.h"
#include "host/StartupTimes.h"
#include "host/StillWait.h"
#include "host/WorkQueue.h"

constexpr uint64_t kFramePeriodNs = 16666666; // 60 frames per second without vsync
constexpr uint64_t kPacingSpinNs = 500000;    // the end of a frame's wait spent spinning, not sleeping
constexpr int kVsyncCheckFrames = 30;
constexpr uint64_t kVsyncMinPeriodNs = 4000000; // faster than 250 Hz means vsync is not working
// Frames the game's picture must have stood still before the host stops drawing: the second one
// shows what a change made at the end of the first frame starts.
constexpr int kStillFramesBeforeWait = 2;
// When only input changes the picture, one frame is drawn after this long anyway.
constexpr uint64_t kLongestStillWaitSeconds = 3600;

struct HostContext {
    bool sdlStarted = false;
    bool drawingReady = false; // the drawing layer is bound to the renderer
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool vsync = false;
    Mixer mixer;
    SdlPlatform platform{&mixer};
    AppConfig config;
    fileio::FolderLock prefLock;     // one copy of the game per preferences folder
    bool textInputAllowed = false; // the host may start keyboard text input
    std::unique_ptr<App> app;
    int exitCode = 0;
    bool running = true;
    host::PressTracker press;
    bool minimised = false;
    float aspectW = 1.0f, aspectH = 1.7777778f; // logical window box last applied
    bool fullscreen = false;
    uint64_t nextFrameNs = 0;
    uint64_t lastPresentNs = 0; // when the last frame was presented
    // While the game's picture stands still, wait for input or the next due moment instead of
    // drawing the same frame again (off for tools and tests that step frames themselves).
    bool waitWhenStill = true;
    int stillFrames = 0;           // frames drawn in a row with the picture standing still
    host::EventSignal eventSignal; // wakes a still wait when an event is pushed
    // Some drivers accept vsync and still present at once (offscreen, some remote
    // desktops): the first frames are timed and pacing takes over when they run far
    // faster than any display refreshes.
    int vsyncCheckFrames = 0;
    uint64_t vsyncCheckStartNs = 0;

    // Set before start-up by tools: a preferences folder instead of the user's, and
    // whether to ask for vertical sync.
    std::string prefDirOverride;
    bool wantVsync = true;
    bool withAudio = true;
    int windowWidth = 0, windowHeight = 0; // a fixed first window size in points; 0: the usual rule

    host::StartupTimes startup;    // when each start-up phase ended, for the start-up benchmark
    host::SheetPreload sheets;     // decoded while the window and the renderer are created
    host::SoundPreload soundFiles; // read and checked meanwhile; decoded after the sheets
    bool decodingSettled = false;  // the workers finished and what they freed went back to the system
    bool startupHeap = false;      // until the first present: the start-up heap (host/HeapUse.h), sounds held
    // Start-up decoding of the sheets and sounds; last, so it stops before what it writes into.
    host::WorkQueue workers;
};

// Every step of start-up; on failure shows the error box, sets exitCode and returns false.
bool hostStartUp(HostContext& ctx);
// One frame; false when the program should end.
bool hostFrameStep(HostContext& ctx);
// Called when no event is waiting: while the game's picture has stood still for
// kStillFramesBeforeWait frames, blocks until an event arrives (true, the event in e) or the moment
// the picture changes by itself (false), then lets the game go on with a frame-sized step.
bool hostWaitWhileStill(HostContext& ctx, SDL_Event& e);
// Enters or leaves the minimised state: no drawing, a blocking event wait, the audio paused.
void hostSetMinimised(HostContext& ctx, bool minimised);
// Translates one SDL event into application calls.
void hostHandleEvent(HostContext& ctx, const SDL_Event& e);
// Releases everything in the fixed order; safe after a partial start-up.
void hostShutDown(HostContext& ctx);
// Runs the step until it returns false, then the shutdown.
void hostRunLoop(HostContext& ctx, bool (*step)(HostContext&), void (*shutdown)(HostContext&));

// Whether the window's framebuffer should be the video driver's own rather than a texture of an
// accelerated renderer: only when the software renderer is asked for (renderDriver "software"),
// nobody chose the framebuffer (framebufferHint null), and the video driver has a framebuffer of
// its own (x11, offscreen, dummy, windows). Otherwise SDL draws the software renderer's picture
// through OpenGL, loading a GL driver (a CPU rasteriser with tens of megabytes of code where no
// GPU is present) only to copy a picture to the window.
bool hostWantsNativeFramebuffer(const char* renderDriver, const char* framebufferHint,
                                const char* videoDriver);

// Monotonic nanoseconds from the performance counter.
uint64_t hostTicksNs();
// Sleeps for ns: the system's sleep until shortly before the deadline, a short spin for the rest.
void hostDelayPreciseNs(uint64_t ns);
