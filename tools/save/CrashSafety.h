// Kills a process while it replaces a file and checks that the file is always the complete
// old or the complete new version. Used by murkholt-save's "crash" mode and by a test.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "app/FileIO.h"

namespace crashsafety {

struct Result {
    int writes = 0;             // writes started (and killed at a random moment)
    int sawNew = 0;             // afterwards the file was the new version
    int sawOld = 0;             // afterwards the file was still the old version
    int torn = 0;               // neither: torn, missing or mixed
    double meanWriteMicros = 0; // one child's uninterrupted write, for choosing the kill moments
    int staleTemps = 0;         // temporary files killed writers left behind (removed each round)
    std::string firstFault;
};

// Version v of the test file: its size and every byte depend on v, so a mix of two
// versions or a cut file is told apart from both.
inline std::vector<uint8_t> version(uint32_t v) {
    std::vector<uint8_t> out(40000 + (v % 7) * 1000);
    uint32_t x = v * 2654435761u + 1;
    for (size_t i = 0; i < out.size(); ++i) {
        x = x * 1103515245u + 12345u;
        out[i] = static_cast<uint8_t>(x >> 24);
    }
    return out;
}

inline std::vector<uint8_t> readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Replaces dir/name `writes` times, each time in a child process that is killed with
// SIGKILL after a random delay spread over the length of a write (seeded, so a failure
// can be repeated). After each kill the file must be version k (old) or k + 1 (new).
inline Result run(const std::string& dir, const char* name, int writes, uint32_t seed) {
    Result res;
    const std::string path = fileio::joinPath(dir, name);
    uint32_t current = 0;
    std::vector<uint8_t> first = version(current);
    fileio::writePrefFile(dir.c_str(), name, first.data(), first.size());

    // How long a child takes from its start to the end of its write here (on a memory file
    // system the start can take longer than the write), measured on a few whole rounds.
    const int probes = 5;
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < probes; ++i) {
        std::fflush(nullptr);
        pid_t child = fork();
        if (child == 0) {
            fileio::writePrefFile(dir.c_str(), name, first.data(), first.size());
            _exit(0);
        }
        if (child > 0)
            waitpid(child, nullptr, 0);
    }
    res.meanWriteMicros =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() / probes;

    std::mt19937 rng(seed);
    // Kill moments spread from the start of the child to well after its write would end.
    std::uniform_int_distribution<int> delay(0, static_cast<int>(1.5 * res.meanWriteMicros) + 50);
    for (int i = 0; i < writes; ++i) {
        const uint32_t next = current + 1;
        std::vector<uint8_t> data = version(next);
        std::fflush(nullptr);
        pid_t child = fork();
        if (child < 0) {
            res.firstFault = "fork failed";
            break;
        }
        if (child == 0) {
            fileio::writePrefFile(dir.c_str(), name, data.data(), data.size());
            _exit(0);
        }
        ++res.writes;
        usleep(static_cast<useconds_t>(delay(rng)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // A writer killed before its rename leaves its temporary file; the game's next start
        // removes such files, and so does each round here.
        res.staleTemps += fileio::removeStaleTemps(dir.c_str(), &name, 1);
        std::vector<uint8_t> now = readAll(path);
        if (now == data) {
            ++res.sawNew;
            current = next;
        } else if (now == version(current)) {
            ++res.sawOld;
        } else {
            ++res.torn;
            if (res.firstFault.empty())
                res.firstFault = "write " + std::to_string(i) + ": the file is " +
                                 std::to_string(now.size()) + " bytes, neither the old nor the new version";
            // Start the next round from a known file.
            fileio::writePrefFile(dir.c_str(), name, data.data(), data.size());
            current = next;
        }
    }
    return res;
}

} // namespace crashsafety
