// Timestamps of the start-up phases, taken on the monotonic clock so a parent process can
// line them up with the moment it started the program.
#pragma once

#include <chrono>
#include <cstdint>

namespace host {

enum class StartupMark {
    Begin,         // start-up entered
    SdlInit,       // SDL_Init returned
    Window,        // the window exists
    Renderer,      // the renderer exists and the drawing layer is bound to it
    SheetsDecoded, // every sprite sheet is decoded
    Sounds,        // the last sound was handed to the mixer
    Sheets,        // the last sprite sheet is uploaded
    GameAndFonts,  // the game exists with its fonts, settings and files
    Audio,         // the audio device is open
    FrameDrawn,    // the first frame is drawn, before its present
    FirstPresent,  // the first frame was presented
    SoundsReady,   // every sound is decoded and playable
    Count,
};
constexpr int kStartupMarks = static_cast<int>(StartupMark::Count);

// Nanoseconds on the system's monotonic clock (the same clock in every process).
inline uint64_t monotonicNs() {
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count());
}

// One sprite sheet's way to its texture; 0: did not happen (decodeBegin and decodeEnd are 0 when
// the load decoded the sheet itself).
struct SheetTimes {
    uint64_t decodeBegin = 0, decodeEnd = 0; // on a worker
    uint64_t loadBegin = 0;                  // the main thread asks for the sheet
    uint64_t pictureReady = 0;               // the decoded picture is in its hands
    uint64_t uploaded = 0;                   // the texture holds it
};
constexpr int kTimedSheets = 6;

struct StartupTimes {
    uint64_t at[kStartupMarks] = {}; // 0: not reached
    SheetTimes sheets[kTimedSheets]; // by texture slot - 1
    // Records the time of m, replacing an earlier one ("the last sound", "the last sheet").
    void mark(StartupMark m) { at[static_cast<int>(m)] = monotonicNs(); }
    // Records m only the first time ("the first present").
    void markOnce(StartupMark m) {
        if (at[static_cast<int>(m)] == 0)
            mark(m);
    }
    uint64_t get(StartupMark m) const { return at[static_cast<int>(m)]; }
};

} // namespace host
