// The saved game's round trip under play: an uninterrupted copy against one restarted every turn.
#include "headless/SaveCheck.h"

#include <algorithm>

#include <cinttypes>
#include <cstdio>
#include <iterator>

#include "game/RandomStreams.h"
#include "headless/StateHash.h"

namespace {

// The random streams are one set for the whole program; each copy keeps its own states between
// its turns.
struct StreamStates {
    uint32_t s[RandomStreams::kStreams] = {};
    void take() {
        for (int i = 0; i < RandomStreams::kStreams; ++i)
            s[i] = RandomStreams::getState(i);
    }
    void put() const {
        for (int i = 0; i < RandomStreams::kStreams; ++i)
            RandomStreams::setState(i, s[i]);
    }
};

void favour(Game& g, int special, int percent) {
    g.favouredSpecial = special;
    g.favouredPercent = special ? percent : 0;
}

uint64_t tileHash(const Tile& t) {
    StateHasher h;
    hashTile(h, t);
    return h.h;
}

uint64_t playerHash(const Player& p) {
    StateHasher h;
    hashPlayer(h, p);
    return h.h;
}

// The tile's flags as bits, in the order collected, new, magic sword, arrow, mana, acid, explosive,
// frozen, burning, broken, hunter-made.
unsigned tileFlags(const Tile& t) {
    const bool flags[] = {t.collected,       t.isNew,  t.magicSword, t.arrow,  t.manaPotion, t.acidPotion,
                          t.explosivePotion, t.frozen, t.burning,    t.broken, t.hunterMade};
    unsigned bits = 0;
    for (int i = 0; i < static_cast<int>(std::size(flags)); ++i)
        bits |= flags[i] ? 1u << i : 0u;
    return bits;
}

// Names the first part of the rules state in which the two games differ.
void describeDifference(const Game& a, const Game& b, char* out, int capacity) {
    for (int r = 0; r < Game::kBoardSize; ++r)
        for (int c = 0; c < Game::kBoardSize; ++c)
            if (tileHash(a.board.tileAt(c, r)) != tileHash(b.board.tileAt(c, r))) {
                const Tile& x = a.board.tileAt(c, r);
                const Tile& y = b.board.tileAt(c, r);
                std::snprintf(out, capacity,
                              "cell %d,%d: kind %d/%d health %d/%d attack %d/%d special %d/%d countdown "
                              "%d/%d type %d/%d "
                              "flags %03x/%03x",
                              c, r, x.kind, y.kind, x.health, y.health, x.attack, y.attack, x.special,
                              y.special, x.countdown, y.countdown, x.specialTileType, y.specialTileType,
                              tileFlags(x), tileFlags(y));
                return;
            }
    if (playerHash(a.player) != playerHash(b.player)) {
        const Player& x = a.player;
        const Player& y = b.player;
        for (int i = 0; i < kHeldSkillSlots; ++i) {
            const Skill& u = x.skills[i];
            const Skill& v = y.skills[i];
            if (i < std::max(x.skillCount, y.skillCount) &&
                (u.kind != v.kind || u.level != v.level || u.cooldown != v.cooldown ||
                 u.charge != v.charge)) {
                std::snprintf(out, capacity,
                              "player: skill slot %d kind %d/%d level %d/%d cooldown %d/%d charge %d/%d", i,
                              u.kind, v.kind, u.level, v.level, u.cooldown, v.cooldown, u.charge, v.charge);
                return;
            }
        }
        struct Field {
            const char* name;
            int Player::*member;
        };
        static const Field kFields[] = {
            {"maxHealth", &Player::maxHealth},
            {"maxHealthBonus", &Player::maxHealthBonus},
            {"maxArmour", &Player::maxArmour},
            {"weaponDamage", &Player::weaponDamage},
            {"baseDamage", &Player::baseDamage},
            {"baseDamageBonus", &Player::baseDamageBonus},
            {"armourBreakChance", &Player::armourBreakChance},
            {"armourPiercing", &Player::armourPiercing},
            {"poisonDamage", &Player::poisonDamage},
            {"lifeLeech", &Player::lifeLeech},
            {"spikes", &Player::spikes},
            {"blunting", &Player::blunting},
            {"regenerate", &Player::regenerate},
            {"strength", &Player::strength},
            {"dexterity", &Player::dexterity},
            {"vitality", &Player::vitality},
            {"luck", &Player::luck},
            {"potionHealth", &Player::potionHealth},
            {"shieldArmour", &Player::shieldArmour},
            {"bonusCoinChance", &Player::bonusCoinChance},
            {"bonusPotionChance", &Player::bonusPotionChance},
            {"bonusXpChance", &Player::bonusXpChance},
            {"bonusShieldChance", &Player::bonusShieldChance},
            {"level", &Player::level},
            {"skillCount", &Player::skillCount},
        };
        for (const Field& f : kFields)
            if (x.*f.member != y.*f.member) {
                std::snprintf(out, capacity, "player: %s %d/%d", f.name, x.*f.member, y.*f.member);
                return;
            }
        for (int i = 0; i < kItemSlots; ++i) {
            const Item& u = x.items[i];
            const Item& v = y.items[i];
            for (int k = 0; k < kItemStatCount; ++k)
                if (u.stats[k] != v.stats[k] || u.icon != v.icon || u.adjective != v.adjective) {
                    std::snprintf(out, capacity, "player: item %d stat %d %d/%d icon %d/%d adjective %d/%d",
                                  i, k, u.stats[k], v.stats[k], u.icon, v.icon, u.adjective, v.adjective);
                    return;
                }
        }
        if (x.xpFraction != y.xpFraction || x.goldFraction != y.goldFraction ||
            x.upgradeFraction != y.upgradeFraction) {
            std::snprintf(out, capacity, "player: fractions xp %g/%g gold %g/%g upgrade %g/%g",
                          double(x.xpFraction), double(y.xpFraction), double(x.goldFraction),
                          double(y.goldFraction), double(x.upgradeFraction), double(y.upgradeFraction));
            return;
        }
        std::snprintf(out, capacity, "player: health %d/%d armour %d/%d xp %d/%d gold %d/%d upgrades %d/%d",
                      x.health, y.health, x.armour, y.armour, x.totalXp(), y.totalXp(), x.totalGold(),
                      y.totalGold(), x.totalUpgrades(), y.totalUpgrades());
        return;
    }
    const int fields[][2] = {{a.turn, b.turn},
                             {a.poisonOnPlayer, b.poisonOnPlayer},
                             {a.gameKills, b.gameKills},
                             {a.specialCountdown, b.specialCountdown},
                             {a.trophiesDropped, b.trophiesDropped},
                             {a.trophyCountdown, b.trophyCountdown},
                             {a.pretzelScore, b.pretzelScore},
                             {a.pathBonus, b.pathBonus},
                             {a.skillFlags.lastStandPrevious, b.skillFlags.lastStandPrevious},
                             {static_cast<int>(a.endVerdict), static_cast<int>(b.endVerdict)}};
    static const char* const kNames[] = {"turn",
                                         "poisonOnPlayer",
                                         "gameKills",
                                         "specialCountdown",
                                         "trophiesDropped",
                                         "trophyCountdown",
                                         "pretzelScore",
                                         "pathBonus",
                                         "lastStandPrevious",
                                         "endVerdict"};
    for (int i = 0; i < static_cast<int>(std::size(fields)); ++i)
        if (fields[i][0] != fields[i][1]) {
            std::snprintf(out, capacity, "%s %d/%d", kNames[i], fields[i][0], fields[i][1]);
            return;
        }
    for (int c = 0; c < kClassCount; ++c)
        if (a.classes[c].level != b.classes[c].level) {
            std::snprintf(out, capacity, "class %d level %d/%d", c, a.classes[c].level, b.classes[c].level);
            return;
        }
    std::snprintf(out, capacity, "the random streams");
}

} // namespace

bool holdsFlagsBeyondTheSave(const Game& g) {
    for (bool f : g.skillFlags.active)
        if (f)
            return true;
    for (bool f : g.skillFlags.next)
        if (f)
            return true;
    return g.skillFlags.lastStandPrevious;
}

namespace {

bool ended(const Game& g) {
    return g.gameOver || g.sprintSurvived || g.player.health <= 0;
}

// Frames until an ending game is over, with that copy's random streams.
void settle(Headless& h, StreamStates& streams) {
    constexpr int kMaxFrames = 2000;
    streams.put();
    for (int n = 0; n < kMaxFrames && !h.game().gameOver; ++n)
        h.frame();
    streams.take();
}

// A copy whose health reached 0 plays on to the death check, with its own random streams.
void finishDeath(Headless& h, StreamStates& streams) {
    if (h.game().player.health > 0)
        return;
    streams.put();
    h.advanceToDeathCheck();
    streams.take();
}

} // namespace

SaveCheckResult SaveCheck::play(uint32_t seed, int specialMode, int difficulty, int maxTurns) {
    SaveCheckResult r;
    StreamStates sa, sb;
    favour(a_.game(), favouredSpecial, favouredPercent);
    favour(b_.game(), favouredSpecial, favouredPercent);
    a_.newGame(seed, specialMode, difficulty);
    sa.take();
    b_.newGame(seed, specialMode, difficulty);
    sb.take();
    for (;;) {
        const Game& ga = a_.game();
        if (ga.turn >= maxTurns || ended(ga) || isOfferScreen(ga.modal))
            break;
        sa.put();
        const bool movedA = a_.playBotTurn();
        sa.take();
        const uint64_t ha = a_.stateHash();
        sb.put();
        const bool movedB = b_.playBotTurn();
        sb.take();
        const uint64_t hb = b_.stateHash();
        r.turn = a_.game().turn;
        if (movedA != movedB || ha != hb) {
            r.ok = false;
            char part[160] = {};
            describeDifference(a_.game(), b_.game(), part, sizeof part);
            std::snprintf(r.why, sizeof r.why, "the resumed game differs (uninterrupted/resumed) in %s",
                          part);
            return r;
        }
        if (!movedA) {
            finishDeath(a_, sa);
            r.end = ended(a_.game()) ? BotEnd::Died : BotEnd::NoMove;
            break;
        }
        const Game& gb = b_.game();
        if (ended(ga) || ended(gb)) {
            // The uninterrupted copy plays on to its death check as a plain run does, so the game
            // reported is the plain run's game.
            finishDeath(a_, sa);
            // Health reached 0: the game's end may still be a few frames away (the attack's
            // sequence finishes first). The restarted copy plays those frames and must then have
            // removed its saved game; the uninterrupted one stays as a plain run leaves it.
            settle(b_, sb);
            if (!gb.gameOver || !gb.saveBuffer.empty()) {
                r.ok = false;
                std::snprintf(r.why, sizeof r.why, "the game ended after turn %d but left a saved game",
                              r.turn);
                return r;
            }
            break;
        }
        // A turn's end that hands the next turn a skill flag (a flag skill cast after the move, a
        // shop scroll's flag, Last Stand's previous-turn copy) holds what the saved game's layout
        // has no field for: a resume there starts the next turn without it, as the new-game reset
        // clears the flags. Such a turn is counted and the copy plays on without a restart.
        if (holdsFlagsBeyondTheSave(gb)) {
            ++r.flagTurns;
            continue;
        }
        // A save still waiting for the turn's last reward units to land is written when they have:
        // the copy plays those frames first, as a player who quits a moment later would.
        if (gb.turnState.saveDue) {
            sb.put();
            for (int n = 0; n < 600 && b_.game().turnState.saveDue; ++n)
                b_.frame();
            sb.take();
        }
        // Quit and start again from the files: the cosmetic stream is not stored, so the fresh
        // copy is handed the uninterrupted copy's, which keeps the pictures' draws and the trophy
        // countdown it carries in step (presentation the file does not hold, such as a sound a
        // moment later, may have moved the restarted copy's own).
        // The fractional carries of the rewards restart at 0 on a resume, as the rules say (the file
        // has no field for them); the restarted copy is handed the ones it had, like the cosmetic
        // stream, so that everything else is compared turn by turn.
        const float fractions[3] = {gb.player.xpFraction, gb.player.goldFraction, gb.player.upgradeFraction};
        // The heartbeat's timing is presentation the file has no field for either; its beats play a
        // sound whose variant draws the cosmetic stream, which the trophy countdown shares, so the
        // restarted copy is handed it too.
        const Heartbeat heartbeat = gb.screens.hud.heartbeat;
        if (!b_.restartFrom(gb)) {
            r.ok = false;
            std::snprintf(r.why, sizeof r.why, "no saved game to resume after turn %d", r.turn);
            return r;
        }
        ++r.resumes;
        Player& resumed = b_.game().player;
        resumed.xpFraction = fractions[0];
        resumed.goldFraction = fractions[1];
        resumed.upgradeFraction = fractions[2];
        b_.game().screens.hud.heartbeat = heartbeat;
        favour(b_.game(), favouredSpecial, favouredPercent);
        sb.take();
        sb.s[0] = sa.s[0];
        if (b_.game().turn != r.turn) {
            r.ok = false;
            std::snprintf(r.why, sizeof r.why, "the resumed game is at turn %d, not %d", b_.game().turn,
                          r.turn);
            return r;
        }
    }
    const Game& ga = a_.game();
    if (ga.sprintSurvived)
        r.end = BotEnd::Survived;
    else if (ended(ga))
        r.end = BotEnd::Died;
    else if (isOfferScreen(ga.modal))
        r.end = BotEnd::OfferScreen;
    r.turn = ga.turn;
    return r;
}
