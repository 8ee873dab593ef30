// Hand-set boards of cell facts for the special-monster and attack rules,
// drawn as six rows of six characters:
//   p potion   a acid   m mana   e explosive potion
//   c coin     h shield H broken shield
//   s sword    S broken sword    r arrow
//   k skull (a normal enemy, attack 2, defence 1, health 5 of 5)
//   x a collected cell (a hole until the refill)
// Specials are placed on top with `place`.
#pragma once

#include <cstdint>
#include <string>

#include "game/RandomStreams.h"
#include "game/SpecialRules.h"

namespace boardfacts {

using specialrules::Cell;
using specialrules::CellFacts;
using specialrules::SpecialBoard;

inline SpecialBoard picture(const char* const rows[6]) {
    SpecialBoard b;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c) {
            CellFacts t;
            switch (rows[r][c]) {
            case 'p':
                t.kind = Potion;
                break;
            case 'a':
                t.kind = Potion;
                t.acidPotion = true;
                break;
            case 'm':
                t.kind = Potion;
                t.manaPotion = true;
                break;
            case 'e':
                t.kind = Potion;
                t.explosivePotion = true;
                break;
            case 'c':
                t.kind = Coin;
                break;
            case 'h':
                t.kind = Shield;
                break;
            case 'H':
                t.kind = Shield;
                t.broken = true;
                break;
            case 's':
                t.kind = Sword;
                break;
            case 'S':
                t.kind = Sword;
                t.broken = true;
                break;
            case 'r':
                t.kind = Sword;
                t.arrow = true;
                break;
            case 'k':
                t.kind = Skull;
                t.attack = 2;
                t.defence = 1;
                t.health = t.maxHealth = 5;
                break;
            case 'x':
                t.kind = Coin;
                t.collected = true;
                break;
            default:
                t.kind = Potion;
                break;
            }
            b.cell[r][c] = t;
        }
    return b;
}

// Puts a special of `kind` at `at` with the given attack and countdown.
inline CellFacts& place(SpecialBoard& b, Cell at, int kind, int attack = 4, int countdown = 0) {
    CellFacts& t = b.at(at);
    t = CellFacts{};
    t.kind = Skull;
    t.special = kind;
    t.attack = attack;
    t.defence = 2;
    t.health = t.maxHealth = 20;
    t.countdown = countdown;
    return t;
}

// What random int (lo, hi) on `stream` will give next, without using the draw.
inline int peekInt(int lo, int hi, int stream) {
    const uint32_t saved = RandomStreams::getState(stream);
    const int v = RandomStreams::randomInt(lo, hi, stream);
    RandomStreams::setState(stream, saved);
    return v;
}

inline std::string cellName(Cell c) {
    return "(" + std::to_string(c.column) + "," + std::to_string(c.row) + ")";
}

} // namespace boardfacts
