// The hash of the rules state that the golden runs compare turn by turn. Every hashed record is
// fed here, field by field; tests/headless/StateHashTest.cpp notices when a record grows.
#include "headless/StateHash.h"

#include "game/Game.h"
#include "game/RandomStreams.h"

void hashTile(StateHasher& h, const Tile& t) {
    h.i(t.kind);
    h.i(t.specialTileType);
    h.i(t.attack);
    h.i(t.defence);
    h.i(t.health);
    h.i(t.maxHealth);
    h.i(t.special);
    h.i(t.countdown);
    h.i(t.burnDamage);
    for (int q : t.poisonQueue)
        h.i(q);
    const bool flags[] = {t.collected,       t.isNew,  t.magicSword, t.arrow,  t.manaPotion, t.acidPotion,
                          t.explosivePotion, t.frozen, t.burning,    t.broken, t.hunterMade};
    for (bool f : flags)
        h.b(f);
}

void hashPlayer(StateHasher& h, const Player& p) {
    const int ints[] = {p.health,
                        p.maxHealth,
                        p.maxHealthBonus,
                        p.armour,
                        p.maxArmour,
                        p.weaponDamage,
                        p.baseDamage,
                        p.baseDamageBonus,
                        p.armourBreakChance,
                        p.armourPiercing,
                        p.poisonDamage,
                        p.lifeLeech,
                        p.spikes,
                        p.blunting,
                        p.regenerate,
                        p.strength,
                        p.dexterity,
                        p.vitality,
                        p.luck,
                        p.potionHealth,
                        p.shieldArmour,
                        p.bonusCoinChance,
                        p.bonusPotionChance,
                        p.bonusXpChance,
                        p.bonusShieldChance,
                        p.xpBar,
                        p.upgradeBar,
                        p.goldBar,
                        p.xpBanked,
                        p.upgradesBanked,
                        p.goldBanked,
                        p.level,
                        p.skillCount};
    for (int v : ints)
        h.i(v);
    h.f(p.xpFraction);
    h.f(p.upgradeFraction);
    h.f(p.goldFraction);
    for (const Item& it : p.items) {
        h.i(it.icon);
        h.i(it.tier);
        h.i(it.adjective);
        h.i(it.noun);
        for (int s : it.stats)
            h.i(s);
    }
    for (int i = 0; i < p.skillCount && i < kHeldSkillSlots; ++i) {
        h.i(p.skills[i].kind);
        h.i(p.skills[i].level);
        h.i(p.skills[i].cooldown);
        h.i(p.skills[i].charge);
    }
}

uint64_t rulesStateHash(const Game& g) {
    StateHasher h;
    for (int r = 0; r < Game::kBoardSize; ++r)
        for (int c = 0; c < Game::kBoardSize; ++c)
            hashTile(h, g.board.tileAt(c, r));
    hashPlayer(h, g.player);
    h.i(g.turn);
    h.i(g.poisonOnPlayer);
    h.i(g.gameKills);
    h.i(g.specialCountdown);
    h.i(g.trophiesDropped);
    // What the trophies change: the countdown and the classes' levels.
    h.i(g.trophyCountdown);
    for (const ClassRecord& c : g.classes)
        h.i(c.level);
    h.i(g.pretzelScore);
    h.i(g.pathBonus);
    h.i(g.skillFlags.lastStandPrevious ? 1 : 0);
    // The flag skills' flags with their carry-overs, and the marks casts left this turn.
    for (bool f : g.skillFlags.active)
        h.b(f);
    for (bool f : g.skillFlags.next)
        h.b(f);
    for (bool m : g.skillMarks.on)
        h.b(m);
    // The death's cause only reports how the game ended, and the player's mode rates follow from the
    // mode: neither is hashed.
    h.i(static_cast<int>(g.endVerdict));
    // Stream 0 is left out, so a change to a picture choice does not move the hashes; its one rule,
    // the trophy countdown, is hashed itself.
    for (int s = 1; s < RandomStreams::kStreams; ++s)
        h.u(RandomStreams::getState(s));
    return h.h;
}
