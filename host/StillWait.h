// Waiting without drawing while the game's picture stands still: until input arrives or the moment
// the picture changes by itself, at no processor cost.
#pragma once

#include <SDL.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace host {

// Wakes a waiting thread whenever an event is pushed into SDL's queue (from any thread). Video
// drivers that cannot sleep until input (offscreen, dummy) would otherwise have SDL poll every
// millisecond.
class EventSignal {
  public:
    // Installs the event watch once; stop removes it (before SDL shuts down).
    void start();
    void stop();
    // Sleeps until an event is pushed or ns pass; true when an event was pushed meanwhile.
    bool waitFor(uint64_t ns);

  private:
    static int SDLCALL watch(void* self, SDL_Event* event);
    std::mutex mutex;
    std::condition_variable pushed;
    uint64_t count = 0; // events pushed since start
    uint64_t seen = 0;  // the count the last wait saw
    bool installed = false;
};

// Whether the video driver's SDL_WaitEventTimeout sleeps in the system until input (the desktop
// drivers) rather than polling.
bool videoDriverSleepsForInput(const char* driver);

// Waits for the next event (true, taken into e) or until `ns` pass (false); `signal` wakes the
// wait of a driver that cannot sleep for input.
bool waitForEvent(EventSignal& signal, bool driverSleeps, uint64_t ns, SDL_Event& e);

} // namespace host
