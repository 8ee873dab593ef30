// Golden runs: the bot plays fixed seeds and every turn's state hash must match the committed file.
// After an intended rule change, regenerate the file with tools/sim/regen-golden.sh and say why in the
// commit.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "headless/Headless.h"
#include "tools/ModeOption.h"

namespace {

struct TurnHash {
    int turn;
    uint64_t hash;
};

struct GoldenRun {
    uint32_t seed = 0;
    int mode = -1;
    int difficulty = 1;
    int turns = 0;
    std::vector<TurnHash> hashes;
};

struct Recorder : BotTurnHook {
    std::vector<TurnHash> hashes;
    void turnPlayed(int turn, uint64_t hash) override { hashes.push_back({turn, hash}); }
};

bool readGolden(const char* path, std::vector<GoldenRun>& runs) {
    std::ifstream in(path);
    if (!in)
        return false;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream ls(line);
        std::string word;
        ls >> word;
        if (word == "run") {
            GoldenRun r;
            std::string mode;
            ls >> r.seed >> mode >> r.difficulty >> r.turns;
            if (!modeoption::parse(mode.c_str(), r.mode))
                return false;
            runs.push_back(r);
        } else if (word == "turnhash" && !runs.empty()) {
            uint32_t seed;
            TurnHash t;
            std::string hex;
            ls >> seed >> t.turn >> hex;
            t.hash = std::strtoull(hex.c_str(), nullptr, 16);
            if (seed != runs.back().seed)
                return false;
            runs.back().hashes.push_back(t);
        }
    }
    return true;
}

TEST(Golden, BotGamesMatchTheCommittedTurnHashes) {
    std::vector<GoldenRun> runs;
    ASSERT_TRUE(readGolden(MURKHOLT_SOURCE_DIR "/tests/game/golden/turn-hashes.txt", runs));
    ASSERT_GE(runs.size(), 3u);
    for (const GoldenRun& r : runs) {
        SCOPED_TRACE(testing::Message()
                     << "seed " << r.seed << " mode " << r.mode << " difficulty " << r.difficulty);
        // Each run starts from a fresh install, as the regeneration script's runs do: the classes and
        // the trophy countdown a game leaves would change the next one.
        Headless h;
        ASSERT_GT(r.hashes.size(), 20u) << "a golden run should cover many turns";
        Recorder rec;
        char why[160] = {};
        const BotEnd end = h.playBotGame(r.seed, r.mode, r.difficulty, r.turns, &rec, why, sizeof why);
        ASSERT_NE(end, BotEnd::Invariant) << why;
        ASSERT_EQ(rec.hashes.size(), r.hashes.size());
        for (size_t i = 0; i < r.hashes.size(); ++i) {
            ASSERT_EQ(rec.hashes[i].turn, r.hashes[i].turn);
            char want[20], got[20];
            std::snprintf(want, sizeof want, "%016" PRIx64, r.hashes[i].hash);
            std::snprintf(got, sizeof got, "%016" PRIx64, rec.hashes[i].hash);
            ASSERT_STREQ(got, want) << "first difference at turn " << r.hashes[i].turn;
        }
    }
}

} // namespace
