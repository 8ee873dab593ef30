// Waiting for input or a due moment while the game's picture stands still.
#include "host/StillWait.h"

#include <chrono>
#include <cstring>
#include <thread>

#include "host/Host.h"

namespace host {

namespace {

// Without a driver that sleeps for input, the system's input is read this often.
constexpr uint64_t kPumpSliceNs = 10000000;
constexpr uint64_t kLongestDriverWaitMs = 60000; // one SDL wait; longer waits take several
constexpr int kPushRetries = 40;                 // a pushed event reaches the queue just after the signal
constexpr auto kPushRetryPause = std::chrono::microseconds(25);

bool takeEvent(SDL_Event& e) {
    // The queue may hold SDL's internal poll sentinel, which is no input.
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
        if (e.type != SDL_POLLSENTINEL)
            return true;
    return false;
}

} // namespace

void EventSignal::start() {
    if (installed)
        return;
    SDL_AddEventWatch(&EventSignal::watch, this);
    installed = true;
}

void EventSignal::stop() {
    if (!installed)
        return;
    SDL_DelEventWatch(&EventSignal::watch, this);
    installed = false;
}

int SDLCALL EventSignal::watch(void* self, SDL_Event*) {
    auto* s = static_cast<EventSignal*>(self);
    {
        std::lock_guard<std::mutex> lock(s->mutex);
        ++s->count;
    }
    s->pushed.notify_one();
    return 0;
}

bool EventSignal::waitFor(uint64_t ns) {
    std::unique_lock<std::mutex> lock(mutex);
    const bool woken = pushed.wait_for(lock, std::chrono::nanoseconds(ns), [this] { return count != seen; });
    seen = count;
    return woken;
}

bool videoDriverSleepsForInput(const char* driver) {
    return driver && (std::strcmp(driver, "x11") == 0 || std::strcmp(driver, "wayland") == 0);
}

bool waitForEvent(EventSignal& signal, bool driverSleeps, uint64_t ns, SDL_Event& e) {
    const uint64_t end = hostTicksNs() + ns;
    for (;;) {
        const uint64_t now = hostTicksNs();
        if (now >= end)
            return false;
        const uint64_t left = end - now;
        if (driverSleeps) {
            const uint64_t ms = (left + 999999) / 1000000;
            if (SDL_WaitEventTimeout(
                    &e, static_cast<int>(ms < kLongestDriverWaitMs ? ms : kLongestDriverWaitMs)) &&
                e.type != SDL_POLLSENTINEL)
                return true;
            continue;
        }
        SDL_PumpEvents();
        if (takeEvent(e))
            return true;
        if (signal.waitFor(left < kPumpSliceNs ? left : kPumpSliceNs)) {
            // The watch runs just before the pushed event is queued.
            for (int i = 0; i < kPushRetries; ++i) {
                if (takeEvent(e))
                    return true;
                std::this_thread::sleep_for(kPushRetryPause);
            }
        }
    }
}

} // namespace host

bool hostWaitWhileStill(HostContext& ctx, SDL_Event& e) {
    // Start-up first: the vsync check times real frames, and the workers' memory goes back after one.
    if (!ctx.waitWhenStill || !ctx.app || !ctx.decodingSettled ||
        (ctx.vsync && ctx.vsyncCheckFrames <= kVsyncCheckFrames))
        return false;
    const double due = ctx.app->secondsUntilChange();
    if (due <= 0.0) {
        ctx.stillFrames = 0;
        return false;
    }
    if (++ctx.stillFrames < kStillFramesBeforeWait)
        return false;
    ctx.eventSignal.start();
    const uint64_t start = hostTicksNs();
    const bool have = host::waitForEvent(
        ctx.eventSignal, host::videoDriverSleepsForInput(SDL_GetCurrentVideoDriver()),
        due < static_cast<double>(kLongestStillWaitSeconds) ? static_cast<uint64_t>(due * 1e9)
                                                            : kLongestStillWaitSeconds * 1000000000ull,
        e);
    const uint64_t end = hostTicksNs();
    ctx.app->resumeAfterStill(static_cast<double>(end - start) / 1e9);
    ctx.nextFrameNs = end; // pacing starts again from now
    // Woken by the clock or the idle effect, one frame shows the change before the next wait.
    ctx.stillFrames = have ? 0 : kStillFramesBeforeWait - 1;
    return have;
}
