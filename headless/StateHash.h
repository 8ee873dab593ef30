// The hash of the rules state: board contents, player, turn counters and the random streams the
// rules draw from. Headless play records it after every turn; the golden runs compare it.
#pragma once

#include <cstddef>
#include <cstdint>

class Game;
class Tile;
class Player;

// FNV-1a over the bytes of each value fed in.
struct StateHasher {
    uint64_t h = 1469598103934665603ull;
    void bytes(const void* p, size_t n) {
        const unsigned char* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) {
            h ^= b[i];
            h *= 1099511628211ull;
        }
    }
    void i(int v) { bytes(&v, sizeof v); }
    void u(uint32_t v) { bytes(&v, sizeof v); }
    void f(float v) { bytes(&v, sizeof v); } // exact bits: any drift shows
    void b(bool v) { i(v ? 1 : 0); }
};

// Feeds the rules fields of one record; presentation (positions, pictures, labels) stays out.
void hashTile(StateHasher& h, const Tile& t);
void hashPlayer(StateHasher& h, const Player& p);
// The whole rules state of a game. Stream 0 is cosmetic and left out, so a change to a picture
// choice does not move the hashes.
uint64_t rulesStateHash(const Game& g);
