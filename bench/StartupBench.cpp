// bench_startup: the real start-up path on the offscreen video driver, and the host's cost
// while running.
//   bench_startup [runs]        starts the program `runs` times (default 7), each in a fresh
//                               process, and prints every start-up phase with min and median
//   bench_startup --start-stop  starts, presents one frame and shuts down at once, while the
//                               workers still decode the sounds (for a run under AddressSanitizer)
//   bench_startup --first-frame F  writes the first frame's pixels as a PPM picture to F, to
//                               compare the first picture of two builds
//   bench_startup --play S      plays random paths for S seconds at the real frame pace, then
//                               prints the peak and current resident size
//   bench_startup --idle S [--always-draw]  leaves a fresh board alone for S seconds and prints
//                               the main thread's processor share, the frame rate and the frame-time
//                               jitter; --always-draw draws every frame as the host did before it
//                               waited while the picture stands still
//   bench_startup --latency N [--always-draw]  N presses and releases on a tile of the idle board,
//                               each timed from the event to the present of the frame that shows it
// Set SDL_RENDER_DRIVER to choose the renderer (software for the resident-size figure).
#include <malloc.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "game/Game.h"
#include "host/Host.h"

namespace {

using host::StartupMark;

struct Phase {
    const char* name;
    StartupMark from; // Count: the moment the parent started the process
    StartupMark to;
};
const Phase kPhases[] = {
    {"exec to start-up", StartupMark::Count, StartupMark::Begin},
    {"SDL init", StartupMark::Begin, StartupMark::SdlInit},
    {"window", StartupMark::SdlInit, StartupMark::Window},
    {"renderer", StartupMark::Window, StartupMark::Renderer},
    {"sheets decoded", StartupMark::Renderer, StartupMark::SheetsDecoded},
    {"sounds", StartupMark::SheetsDecoded, StartupMark::Sounds},
    {"sheets", StartupMark::Sounds, StartupMark::Sheets},
    {"game and fonts", StartupMark::Sheets, StartupMark::GameAndFonts},
    {"audio device", StartupMark::GameAndFonts, StartupMark::Audio},
    {"first frame", StartupMark::Audio, StartupMark::FirstPresent},
    {"  draw", StartupMark::Audio, StartupMark::FrameDrawn},
    {"  present", StartupMark::FrameDrawn, StartupMark::FirstPresent},
    {"renderer to present", StartupMark::Renderer, StartupMark::FirstPresent},
    {"exec to present", StartupMark::Count, StartupMark::FirstPresent},
    {"exec to sounds ready", StartupMark::Count, StartupMark::SoundsReady},
};
constexpr int kPhaseCount = sizeof(kPhases) / sizeof(kPhases[0]);

// Per sheet: when its worker finished decoding, counted from the renderer being ready (negative:
// before), how long the main thread then waited for the picture, and its texture upload.
constexpr int kSheetRows = 3;
const char* const kSheetRowNames[kSheetRows] = {"decoded (from renderer)", "wait", "upload"};
constexpr int kSheetValues = 5; // SheetTimes' fields in order
// Numbers a run prints: the spawn time, the marks, the sheets' times.
constexpr int kRunValues = 1 + host::kStartupMarks + host::kTimedSheets * kSheetValues;

std::string makePrefDir() {
    char tmpl[] = "/tmp/murkholt-bench-XXXXXX";
    const char* dir = mkdtemp(tmpl);
    return dir ? dir : "";
}

void removeDir(const std::string& dir) {
    std::error_code ec;
    if (!dir.empty())
        std::filesystem::remove_all(dir, ec);
}

std::unique_ptr<HostContext> startGame(const std::string& prefDir) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto ctx = std::make_unique<HostContext>();
    ctx->prefDirOverride = prefDir;
    if (!hostStartUp(*ctx)) {
        hostShutDown(*ctx);
        return nullptr;
    }
    return ctx;
}

// One start-up in this process: prints the marks relative to `spawnNs` on standard output.
int runOnce(uint64_t spawnNs) {
    const std::string prefDir = makePrefDir();
    std::unique_ptr<HostContext> ctx = startGame(prefDir);
    if (!ctx)
        return 1;
    hostFrameStep(*ctx);
    // Frames go on until every sound is playable (or for at most two seconds).
    for (int i = 0; i < 120 && ctx->startup.get(StartupMark::SoundsReady) == 0; ++i) {
        if (ctx->mixer.pendingSounds() == 0)
            ctx->startup.mark(StartupMark::SoundsReady);
        else
            hostFrameStep(*ctx);
    }
    std::printf("%llu", static_cast<unsigned long long>(spawnNs));
    for (int m = 0; m < host::kStartupMarks; ++m)
        std::printf(" %llu", static_cast<unsigned long long>(ctx->startup.at[m]));
    for (const host::SheetTimes& t : ctx->startup.sheets) {
        for (uint64_t v : {t.decodeBegin, t.decodeEnd, t.loadBegin, t.pictureReady, t.uploaded})
            std::printf(" %llu", static_cast<unsigned long long>(v));
    }
    std::printf("\n");
    hostShutDown(*ctx);
    removeDir(prefDir);
    return 0;
}

// Starts this program with --once and reads its marks; false when the run failed.
bool spawnOnce(const char* self, uint64_t (&marks)[kRunValues]) {
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    char spawnArg[32];
    const uint64_t spawnNs = host::monotonicNs();
    std::snprintf(spawnArg, sizeof spawnArg, "%llu", static_cast<unsigned long long>(spawnNs));
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], 1);
        close(fds[0]);
        close(fds[1]);
        execl(self, self, "--once", spawnArg, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string text;
    char buf[512];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0)
        text.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    const char* p = text.c_str();
    for (uint64_t& m : marks) {
        char* end = nullptr;
        m = std::strtoull(p, &end, 10);
        if (end == p)
            return false;
        p = end;
    }
    return true;
}

double msBetween(uint64_t a, uint64_t b) {
    return static_cast<double>(static_cast<int64_t>(b - a)) / 1e6;
}

void printRow(const char* name, std::vector<double>& v) {
    if (v.empty()) {
        std::printf("%-34s %9s %9s\n", name, "-", "-");
        return;
    }
    std::sort(v.begin(), v.end());
    std::printf("%-34s %9.1f %9.1f\n", name, v.front(), v[v.size() / 2]);
}

int runPhaseTable(const char* self, int runs) {
    std::vector<double> ms[kPhaseCount];
    std::vector<double> sheetMs[host::kTimedSheets][kSheetRows];
    std::vector<double> ratios;
    for (int r = 0; r < runs; ++r) {
        uint64_t marks[kRunValues];
        if (!spawnOnce(self, marks)) {
            std::fprintf(stderr, "run %d failed\n", r + 1);
            return 1;
        }
        auto at = [&](StartupMark m) {
            return m == StartupMark::Count ? marks[0] : marks[1 + static_cast<int>(m)];
        };
        for (int i = 0; i < kPhaseCount; ++i) {
            const uint64_t a = at(kPhases[i].from), b = at(kPhases[i].to);
            if (a != 0 && b != 0)
                ms[i].push_back(msBetween(a, b));
        }
        const uint64_t renderer = at(StartupMark::Renderer);
        const uint64_t window = at(StartupMark::Window), present = at(StartupMark::FirstPresent);
        if (window != 0 && renderer > window && present != 0)
            ratios.push_back(msBetween(renderer, present) / msBetween(window, renderer));
        for (int k = 0; k < host::kTimedSheets; ++k) {
            const uint64_t* t = &marks[1 + host::kStartupMarks + k * kSheetValues];
            const uint64_t decodeEnd = t[1], loadBegin = t[2], pictureReady = t[3], uploaded = t[4];
            if (decodeEnd != 0)
                sheetMs[k][0].push_back(msBetween(renderer, decodeEnd));
            if (pictureReady != 0) {
                sheetMs[k][1].push_back(msBetween(loadBegin, pictureReady));
                sheetMs[k][2].push_back(msBetween(pictureReady, uploaded));
            }
        }
    }
    std::printf("%-34s %9s %9s   (%d runs, ms)\n", "phase", "min", "median", runs);
    for (int i = 0; i < kPhaseCount; ++i)
        printRow(kPhases[i].name, ms[i]);
    // The start-up goal: renderer to present against the renderer's own creation, in one run.
    if (!ratios.empty()) {
        std::sort(ratios.begin(), ratios.end());
        std::printf("%-34s %9.2f %9.2f\n", "ratio to present / renderer", ratios.front(),
                    ratios[ratios.size() / 2]);
    }
    for (int k = 0; k < host::kTimedSheets; ++k) {
        for (int row = 0; row < kSheetRows; ++row) {
            char name[64];
            std::snprintf(name, sizeof name, "%s %s", row == 0 ? kTextureSheets[k] : " ",
                          kSheetRowNames[row]);
            printRow(name, sheetMs[k][row]);
        }
    }
    return 0;
}

// Draws the first frame as start-up does and writes what the renderer holds before the present.
int writeFirstFrame(const char* file) {
    const std::string prefDir = makePrefDir();
    std::unique_ptr<HostContext> ctx = startGame(prefDir);
    if (!ctx)
        return 1;
    ctx->app->frame();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(ctx->renderer, &w, &h);
    std::vector<uint8_t> rgb(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
    const bool read =
        w > 0 && h > 0 &&
        SDL_RenderReadPixels(ctx->renderer, nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(), w * 3) == 0;
    hostShutDown(*ctx);
    removeDir(prefDir);
    FILE* out = read ? std::fopen(file, "wb") : nullptr;
    if (!out) {
        std::fprintf(stderr, "cannot read or write the first frame\n");
        return 1;
    }
    std::fprintf(out, "P6\n%d %d\n255\n", w, h);
    const bool written = std::fwrite(rgb.data(), 1, rgb.size(), out) == rgb.size();
    return std::fclose(out) == 0 && written ? 0 : 1;
}

long statusKb(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const size_t n = std::strlen(key);
    while (std::getline(in, line)) {
        if (line.compare(0, n, key) == 0)
            return std::atol(line.c_str() + n + 1);
    }
    return -1;
}

double threadCpuSeconds() {
    rusage ru{};
    getrusage(RUSAGE_THREAD, &ru);
    return static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
           static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
}

// Random three- and four-tile paths on the board at the real frame pace.
int runPlay(double seconds) {
    const std::string prefDir = makePrefDir();
    std::unique_ptr<HostContext> ctx = startGame(prefDir);
    if (!ctx)
        return 1;
    Game& g = *ctx->app->game();
    g.newClassicGame();
    uint32_t rng = 12345;
    auto next = [&rng](int n) {
        rng = rng * 1664525u + 1013904223u;
        return static_cast<int>((rng >> 16) % static_cast<uint32_t>(n));
    };
    auto cellPixel = [&g](int c, int r, float& px, float& py) {
        const float x = 0.0859f + 0.165625f * static_cast<float>(c);
        const float y = 0.2708f + 0.165625f * static_cast<float>(r);
        px = static_cast<float>(g.layout.viewportX) + x * static_cast<float>(g.layout.viewportWidth);
        py = static_cast<float>(g.layout.viewportY) + y * static_cast<float>(g.layout.viewportWidth);
    };
    const uint64_t end = host::monotonicNs() + static_cast<uint64_t>(seconds * 1e9);
    int frame = 0, games = 1;
    int c = 0, r = 0, step = 0;
    while (host::monotonicNs() < end) {
        if (g.gameOver && frame % 120 == 0) {
            g.newClassicGame();
            ++games;
        }
        // A path: press, two or three moves to neighbours, release, every few frames.
        const int phase = frame % 12;
        float px, py;
        if (phase == 0) {
            c = next(6);
            r = next(6);
            step = 0;
            cellPixel(c, r, px, py);
            ctx->app->touchBegan(px, py, true);
        } else if (phase % 3 == 0 && phase < 12 && step < 3) {
            c = std::clamp(c + next(3) - 1, 0, 5);
            r = std::clamp(r + next(3) - 1, 0, 5);
            ++step;
            cellPixel(c, r, px, py);
            ctx->app->touchMoved(px, py);
        } else if (phase == 11) {
            ctx->app->touchEnded();
        }
        if (!hostFrameStep(*ctx))
            break;
        ++frame;
    }
    std::printf(
        "played %.0f s: %d frames, %d games; peak resident %ld kB; now %ld kB = anonymous %ld + files %ld\n",
        seconds, frame, games, statusKb("VmHWM:"), statusKb("VmRSS:"), statusKb("RssAnon:"),
        statusKb("RssFile:"));
    // The C library's view: what the program holds, and what it freed but keeps for reuse.
    const struct mallinfo2 mi = mallinfo2();
    std::printf("heap: in use %zu kB (of which mapped blocks %zu kB), freed but kept %zu kB\n",
                (mi.uordblks + mi.hblkhd) / 1024, mi.hblkhd / 1024, mi.fordblks / 1024);
    hostShutDown(*ctx);
    removeDir(prefDir);
    return 0;
}

double processCpuSeconds() {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
           static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
}

// A new Classic game, past the vsync check and its first animations, drawing every frame; the
// host's waiting while the picture stands still is then set as asked.
std::unique_ptr<HostContext> startIdleBoard(const std::string& prefDir, bool waitWhenStill) {
    std::unique_ptr<HostContext> ctx = startGame(prefDir);
    if (!ctx)
        return nullptr;
    ctx->waitWhenStill = false;
    ctx->app->game()->newClassicGame();
    for (int i = 0; i < 120 && (i < 60 || !ctx->decodingSettled); ++i)
        hostFrameStep(*ctx);
    ctx->waitWhenStill = waitWhenStill;
    return ctx;
}

// A fresh board left alone: the frame step's own cost and its pacing. With waiting (the program's
// own way) the host draws nothing while the picture stands still; drawing every frame is how the
// host ran before it waited.
int runIdle(double seconds, bool waitWhenStill) {
    const std::string prefDir = makePrefDir();
    std::unique_ptr<HostContext> ctx = startIdleBoard(prefDir, waitWhenStill);
    if (!ctx)
        return 1;
    std::vector<double> frameMs;
    frameMs.reserve(static_cast<size_t>(seconds * 70) + 16);
    const double cpu0 = threadCpuSeconds(), process0 = processCpuSeconds();
    const uint64_t start = host::monotonicNs();
    const uint64_t end = start + static_cast<uint64_t>(seconds * 1e9);
    uint64_t last = start;
    while (last < end) {
        hostFrameStep(*ctx);
        const uint64_t now = host::monotonicNs();
        frameMs.push_back(static_cast<double>(now - last) / 1e6);
        last = now;
    }
    const double cpu = threadCpuSeconds() - cpu0, process = processCpuSeconds() - process0;
    const double wall = static_cast<double>(last - start) / 1e9;
    double sum = 0, sq = 0;
    for (double f : frameMs)
        sum += f;
    const double mean = sum / static_cast<double>(frameMs.size());
    for (double f : frameMs)
        sq += (f - mean) * (f - mean);
    std::vector<double> sorted = frameMs;
    std::sort(sorted.begin(), sorted.end());
    auto pct = [&sorted](double p) {
        return sorted[static_cast<size_t>(p * static_cast<double>(sorted.size() - 1))];
    };
    std::printf("idle %.1f s (%s): main thread %.2f %% of a core, process %.2f %%; %.2f frames/s; frame "
                "time mean %.3f ms, sd %.3f ms, p1 %.3f, median %.3f, p99 %.3f, max %.3f ms; vsync %s\n",
                wall, waitWhenStill ? "waiting while still" : "drawing every frame", 100.0 * cpu / wall,
                100.0 * process / wall, static_cast<double>(frameMs.size()) / wall, mean,
                std::sqrt(sq / static_cast<double>(frameMs.size())), pct(0.01), pct(0.5), pct(0.99),
                sorted.back(), ctx->vsync ? "on" : "off");
    hostShutDown(*ctx);
    removeDir(prefDir);
    return 0;
}

// Input to present: another thread pushes a mouse press on a tile, then its release, at moments
// that fall anywhere in the frame (or in the wait) while the board is idle; each time the main
// thread measures from the push to the present of the first frame after it.
int runLatency(int samples, bool waitWhenStill) {
    const std::string prefDir = makePrefDir();
    std::unique_ptr<HostContext> ctx = startIdleBoard(prefDir, waitWhenStill);
    if (!ctx)
        return 1;
    const Game& g = *ctx->app->game();
    int px = 0, py = 0;
    // Cell (2, 3) in window points (the offscreen window has one pixel per point).
    px = g.layout.viewportX + static_cast<int>(g.board.cellX(2) * static_cast<float>(g.layout.viewportWidth));
    py = g.layout.viewportY + static_cast<int>(g.board.cellY(3) * static_cast<float>(g.layout.viewportWidth));
    std::atomic<uint64_t> pushedNs{0};
    std::atomic<bool> done{false};
    const Uint32 windowId = SDL_GetWindowID(ctx->window);
    std::thread pusher([&] {
        uint32_t rng = 2463534242u;
        for (int i = 0; i < samples * 2; ++i) {
            rng ^= rng << 13;
            rng ^= rng >> 17;
            rng ^= rng << 5;
            std::this_thread::sleep_for(std::chrono::microseconds(200000 + rng % 200000));
            SDL_Event e{};
            e.type = i % 2 == 0 ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            e.button.windowID = windowId;
            e.button.which = 0;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = i % 2 == 0 ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = px;
            e.button.y = py;
            while (pushedNs.load() != 0) // the previous one is still being measured
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            pushedNs.store(hostTicksNs());
            SDL_PushEvent(&e);
        }
        done.store(true);
    });
    // Presses reach the idle board; releases come while the pressed tile still pops.
    std::vector<double> ms[2];
    int measured = 0;
    while (!done.load() || pushedNs.load() != 0) {
        hostFrameStep(*ctx);
        const uint64_t pushed = pushedNs.load();
        if (pushed != 0 && ctx->lastPresentNs > pushed) {
            ms[measured++ % 2].push_back(static_cast<double>(ctx->lastPresentNs - pushed) / 1e6);
            pushedNs.store(0);
        }
    }
    pusher.join();
    for (int k = 0; k < 2; ++k) {
        std::vector<double>& v = ms[k];
        std::sort(v.begin(), v.end());
        double sum = 0;
        for (double x : v)
            sum += x;
        std::printf("input to present (%s), %zu %s: mean %.2f ms, median %.2f, p90 %.2f, max %.2f ms\n",
                    waitWhenStill ? "waiting while still" : "drawing every frame", v.size(),
                    k == 0 ? "presses on the idle board" : "releases while the tile pops",
                    sum / static_cast<double>(v.size()), v[v.size() / 2], v[v.size() * 9 / 10], v.back());
    }
    hostShutDown(*ctx);
    removeDir(prefDir);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--once") == 0)
        return runOnce(std::strtoull(argv[2], nullptr, 10));
    if (argc == 2 && std::strcmp(argv[1], "--start-stop") == 0) {
        const std::string prefDir = makePrefDir();
        std::unique_ptr<HostContext> ctx = startGame(prefDir);
        if (!ctx)
            return 1;
        hostFrameStep(*ctx); // the first present sets the sounds' decoding going
        const int pending = ctx->mixer.pendingSounds();
        hostShutDown(*ctx);
        removeDir(prefDir);
        std::printf("shut down with %d sounds still pending\n", pending);
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "--first-frame") == 0)
        return writeFirstFrame(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "--play") == 0)
        return runPlay(std::atof(argv[2]));
    const bool alwaysDraw = argc == 4 && std::strcmp(argv[3], "--always-draw") == 0;
    if ((argc == 3 || alwaysDraw) && std::strcmp(argv[1], "--idle") == 0)
        return runIdle(std::atof(argv[2]), !alwaysDraw);
    if ((argc == 3 || alwaysDraw) && std::strcmp(argv[1], "--latency") == 0)
        return runLatency(std::max(1, std::atoi(argv[2])), !alwaysDraw);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 7;
    if (runs < 1 || runs > 1000) {
        std::fprintf(stderr,
                     "usage: bench_startup [runs] | --play seconds | --idle seconds [--always-draw] | "
                     "--latency presses [--always-draw]\n");
        return 2;
    }
    return runPhaseTable("/proc/self/exe", runs);
}
