// The rules-state hash: every rules field moves it, presentation does not, and a record that grows
// is noticed before its new field can be left out of the hash.
#include <gtest/gtest.h>

#include <functional>

#include "game/RandomStreams.h"
#include "headless/Headless.h"
#include "headless/StateHash.h"

namespace {

TEST(StateHash, RulesFieldsMoveTheHashAndPresentationDoesNot) {
    struct Case {
        const char* what;
        std::function<void(Game&)> change;
        bool moves;
    } cases[] = {
        {"a tile's kind",
         [](Game& g) { g.board.tileAt(2, 3).kind = g.board.tileAt(2, 3).kind == Coin ? Shield : Coin; },
         true},
        {"a tile's countdown", [](Game& g) { g.board.tileAt(0, 0).countdown += 3; }, true},
        {"a tile frozen", [](Game& g) { g.board.tileAt(5, 5).frozen = !g.board.tileAt(5, 5).frozen; }, true},
        {"a tile's queued poison", [](Game& g) { g.board.tileAt(1, 4).poisonQueue[2] += 1; }, true},
        {"the player's health", [](Game& g) { g.player.health -= 1; }, true},
        {"an item stat", [](Game& g) { g.player.items[0].stats[0] += 1; }, true},
        {"the experience fraction", [](Game& g) { g.player.xpFraction += 0.25f; }, true},
        {"the turn", [](Game& g) { ++g.turn; }, true},
        {"the special countdown", [](Game& g) { ++g.specialCountdown; }, true},
        {"the level-up stream", [](Game&) { RandomStreams::draw(RandomStream::LevelUp); }, true},
        {"a skill flag's carry-over", [](Game& g) { g.skillFlags.next[SkillFlag::BoostGold] = true; }, true},
        {"a cast's mark", [](Game& g) { g.skillMarks.on[skillrules::kMarkHack] = true; }, true},
        {"the trophy countdown", [](Game& g) { ++g.trophyCountdown; }, true},
        {"a class's level", [](Game& g) { ++g.classes[kClassMage].level; }, true},
        {"the classes' coverage tally", [](Game& g) { ++g.classTally.trophiesUsed; }, false},
        {"a tile's position", [](Game& g) { g.board.tileAt(3, 3).position.x += 0.1f; }, false},
        {"a tile's picture variant", [](Game& g) { g.board.tileAt(3, 3).variant ^= 1; }, false},
        {"the cosmetic stream", [](Game&) { RandomStreams::draw(RandomStream::Cosmetic); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Headless h;
        h.newGame(77);
        const uint64_t before = h.stateHash();
        EXPECT_EQ(before, rulesStateHash(h.game())) << "Headless hashes through rulesStateHash";
        c.change(h.game());
        EXPECT_EQ(h.stateHash() != before, c.moves);
    }
}

TEST(StateHash, HashedRecordsHaveTheSizeTheHashWasWrittenFor) {
    // A record grew or shrank. If the field you changed is rules state, feed it in
    // headless/StateHash.cpp (that moves the golden hashes: regenerate them with
    // tools/sim/regen-golden.sh in a commit that says why); if it is presentation, leave the hash
    // alone. Then write the new size here.
    struct Record {
        const char* name;
        size_t size, expected;
    } records[] = {
        {"Tile", sizeof(Tile), 680},   {"Player", sizeof(Player), 6320}, {"Item", sizeof(Item), 704},
        {"Skill", sizeof(Skill), 632}, {"Game", sizeof(Game), 290424},
    };
    for (const Record& r : records)
        EXPECT_EQ(r.size, r.expected) << r.name << " changed size: check what headless/StateHash.cpp feeds";
}

} // namespace
