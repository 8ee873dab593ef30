// The enemies' attack, animated: the board darkens, the attackers spark, a red (or, for a
// counterattack, yellow) flash shows the summed attack, and the number flies to the armour and
// then the health display. The sums and what armour, blunting, spikes and Vampires do come from
// attackrules; this file plays them out and draws them.
#include <algorithm>

#include "game/AttackRules.h"
#include "game/Game.h"
#include "game/LayoutGeometry.h"
#include "game/RandomStreams.h"
#include "gfx/GlShim.h"

namespace {

// Where the summed attack number appears when the red flash starts; the poison number below shows
// 0.05 further along y at the same scale.
constexpr Vec2 kAttackNumberAt{0.5f, 0.6675f};
constexpr Vec2 kPoisonNumberAt{0.5f, 0.7175f};
constexpr float kNumberScale = 0.3f;
constexpr float kArmourScale = 0.8f;
constexpr float kHealthScale = 0.2f;
// Darkness rates per second. At 800/s the board reaches the kDarkFull cap of 200 in 0.25 s, and at
// 900/s it clears from 200 in about 0.22 s.
constexpr float kDarkRise = 800.0f, kDarkFall = 900.0f, kDarkFull = 200.0f;
// sparkFade starts at 1. At 4.5/s it falls below 0.5 after about 0.11 s, which ends Sparks, and
// below 0 after about 0.22 s, which the flash phases also wait for.
constexpr float kSparkFadeRate = 4.5f;
// The yellow flash takes 1/3 s to reach full and the red flash 1/8 s; both fade at the same rates.
constexpr float kYellowRate = 3.0f, kRedRate = 8.0f;
constexpr float kFlightAccel = 20.0f; // the numbers' flight speed grows by this per second
// The popup style passed to every addPopup in this file.
constexpr int kPopupAttack = 0;

// Moves a flying number one frame along its arc; true when it has arrived.
bool advanceFlight(FlyingNumber& n, float dt) {
    // The speed starts at 1 (flyAttackNumber) and grows, so progress is roughly t + 10t²; a flight
    // arrives after about 0.27 s.
    n.speed += kFlightAccel * dt;
    n.progress = std::min(1.0f, n.progress + n.speed * dt);
    const float p = n.progress;
    // A parabola in p: 0 at both ends and 0.25·arc at p = 0.5, so an arc of 0.8 bends the path by
    // 0.2 at its midpoint. Flights to the armour bend in x, flights to the health in y.
    const float bend = (0.25f - (0.5f - p) * (0.5f - p)) * n.arc;
    n.position = mix2(n.start, n.target, p);
    if (n.bendX)
        n.position.x -= bend;
    else
        n.position.y -= bend;
    // The fifth power keeps the number near its start size until late. At p = 0.5 the scale has
    // moved only 1/32 of the way to targetScale.
    const float p5 = p * p * p * p * p;
    n.scale = n.startScale + (n.targetScale - n.startScale) * p5;
    return p >= 1.0f;
}

} // namespace

// Restarts the attack number's flight from `from` at fromScale. The arc comes from the cosmetic
// stream: 0.4–1.0 toward the armour, 0.4–0.8 toward the health.
void Game::flyAttackNumber(bool toArmour, Vec2 from, float fromScale) {
    FlyingNumber& n = attackAnim.attack;
    n.shown = true;
    n.start = n.position = from;
    n.target = toArmour ? layout::kArmourDisplay : layout::kHealthDisplay;
    n.progress = 0.0f;
    n.speed = 1.0f;
    n.arc = RandomStreams::randomFloat(0.4f, toArmour ? 1.0f : 0.8f, RandomStream::Cosmetic);
    n.bendX = toArmour;
    n.startScale = n.scale = fromScale;
    n.targetScale = toArmour ? kArmourScale : kHealthScale;
    // The poison number travels with the attack number.
    attackAnim.poison.shown = attackAnim.poison.shown && turnState.poisonAttack > 0;
    // From the next call, enemyAttackStep advances this flight in its ToArmour/ToHealth case.
    turnState.enemyPhase = toArmour ? EnemyPhase::ToArmour : EnemyPhase::ToHealth;
}

// Takes one frame of the attack animation and moves to a later phase when the current one
// finishes. The normal order is Darken, Sparks, RedFlash, ToArmour and/or ToHealth, Lighten,
// EndOfTurn. With Counterattack it is Darken, Sparks, Counterattack, Lighten. Other phases do
// nothing here.
void Game::enemyAttackStep(float dt) {
    AttackAnimation& a = attackAnim;
    switch (turnState.enemyPhase) {
    case EnemyPhase::Darken: {
        effects.darkAlpha += kDarkRise * dt;
        // Only the frame on which the darkness passes 200 clamps it and does the one-time work
        // below.
        if (effects.darkAlpha <= kDarkFull)
            return;
        effects.darkAlpha = kDarkFull;
        playSound(kSoundSkull);
        gatherSpecialBoard(specialScratch.board);
        // The attack and poison totals are summed once, here, from a fresh snapshot. The later
        // phases only read and reduce turnState.
        const attackrules::AttackSum sum = attackrules::sumAttack(specialScratch.board);
        turnState.attackTotal = sum.total;
        turnState.poisonAttack = sum.poison;
        for (auto& row : board)
            for (Tile& t : row)
                if (Board::skullCanAttack(t, setup().halvesPoisonedAttack())) {
                    effects.addSpark(board.cellCentre[t.row][t.column], rgba(255, 60, 40, 255));
                    effects.addSpark(board.cellCentre[t.row][t.column], rgba(255, 200, 60, 255));
                    // The Elf's slow poison halves this attacker's attack.
                    classTally.raceActed[kRaceElf] += effectiveAttack(t) < t.attack;
                }
        // A fresh AttackAnimation clears the flashes and numbers left from the previous turn
        // before the sparks fade in.
        a = AttackAnimation();
        a.sparkFade = 1.0f;
        trace.clearForecasts();
        turnState.enemyPhase = EnemyPhase::Sparks;
        return;
    }
    case EnemyPhase::Sparks:
        a.sparkFade -= kSparkFadeRate * dt;
        if (a.sparkFade >= 0.5f)
            return;
        // With Counterattack active, the attack number never shows and never reaches the armour or
        // health. The enemies are struck instead.
        if (skillFlags.active[SkillFlag::Counterattack]) {
            playSound(kSoundAttackHit);
            turnState.enemyPhase = EnemyPhase::Counterattack;
            return;
        }
        a.attack.shown = true;
        a.attack.position = kAttackNumberAt;
        a.attack.scale = kNumberScale;
        a.poison.shown = turnState.poisonAttack > 0;
        a.poison.position = kPoisonNumberAt;
        a.poison.scale = kNumberScale;
        turnState.enemyPhase = EnemyPhase::RedFlash;
        return;
    case EnemyPhase::Counterattack: {
        a.sparkFade -= kSparkFadeRate * dt;
        a.yellowFlash = std::min(1.0f, a.yellowFlash + kYellowRate * dt);
        // Waits until the yellow flash is full and the sparks have faded out completely.
        if (a.yellowFlash < 1.0f || a.sparkFade >= 0.0f)
            return;
        turnState.enemyPhase = EnemyPhase::Lighten;
        gatherSpecialBoard(specialScratch.board);
        const attackrules::StrikeList strikes = attackrules::counterattackStrikes(specialScratch.board);
        for (int i = 0; i < strikes.count; ++i) {
            const attackrules::Strike& s = strikes.strikes[i];
            Tile& t = board[s.at.row][s.at.column];
            effects.addPopup(board.cellCentre[s.at.row][s.at.column], -s.amount, rgba(255, 255, 90, 255),
                             kPopupAttack);
            damageEnemy(t, s.amount, false);
        }
        // Fills the cells the strikes emptied, then clears isNew on every tile, including those
        // this refill made.
        refill();
        for (auto& row : board)
            for (Tile& t : row)
                t.isNew = false;
        return;
    }
    case EnemyPhase::RedFlash:
        a.sparkFade -= kSparkFadeRate * dt;
        a.redFlash = std::min(1.0f, a.redFlash + kRedRate * dt);
        // The attack and poison numbers fade in with the red flash.
        a.numbersAlpha = a.redFlash;
        if (a.redFlash < 1.0f || a.sparkFade >= 0.0f)
            return;
        // With at least one point of armour, the number flies to the armour first; otherwise it
        // goes straight to the health.
        flyAttackNumber(player.armour >= 1, kAttackNumberAt, kNumberScale);
        return;
    case EnemyPhase::ToArmour:
    case EnemyPhase::ToHealth: {
        const bool toArmour = turnState.enemyPhase == EnemyPhase::ToArmour;
        // The red flash fades while the number flies.
        a.redFlash = std::max(0.0f, a.redFlash - kRedRate * dt);
        if (!advanceFlight(a.attack, dt))
            return;
        if (toArmour)
            absorbAttack();
        else
            attackReachesHealth();
        return;
    }
    case EnemyPhase::Lighten:
        a.redFlash = std::max(0.0f, a.redFlash - kRedRate * dt);
        a.yellowFlash = std::max(0.0f, a.yellowFlash - kYellowRate * dt);
        effects.darkAlpha -= kDarkFall * dt;
        if (effects.darkAlpha < 0.0f) {
            effects.darkAlpha = 0.0f;
            a = AttackAnimation();
            turnState.enemyPhase = EnemyPhase::EndOfTurn;
        }
        return;
    default:
        return;
    }
}

// Applies attackrules' result at the armour display. What is left continues to the health, or the
// attack ends when the armour absorbed it all. Blunting and spikes then act on the skulls, and a
// refill closes the step.
void Game::absorbAttack() {
    attackrules::AbsorbFacts f;
    f.attackTotal = turnState.attackTotal;
    f.poisonAttack = turnState.poisonAttack;
    f.armour = player.armour;
    f.armourBreakChance = player.armourBreakChance;
    f.defilerOnBoard = board.specialOnBoard(SpecialDefiler);
    const attackrules::AbsorbResult r = attackrules::absorbAttack(f);

    effects.addPopup(layout::kArmourDisplay, -r.blocked, rgba(173, 177, 255, 255), kPopupAttack);
    turnState.attackTotal = r.attackLeft;
    turnState.poisonAttack = r.poisonAttack;
    if (r.fullyAbsorbed) {
        if (r.poisonDropped > 0)
            effects.addPopup(kPoisonNumberAt, r.poisonDropped, rgba(120, 255, 80, 255), kPopupAttack);
        attackAnim.attack.shown = attackAnim.poison.shown = false;
        turnState.enemyPhase = EnemyPhase::Lighten;
    } else {
        // Continues from the armour display at the scale the number reached there, carrying the
        // reduced attackTotal.
        flyAttackNumber(false, attackAnim.attack.position, attackAnim.attack.scale);
    }
    player.armour = r.armour;
    if (r.brokenPoints > 0)
        effects.armourBreakProgress = 0.0f;
    playSound(r.sound);

    const bool halve = setup().halvesPoisonedAttack();
    if (player.blunting > 0) {
        bool blunted = false;
        for (auto& row : board)
            for (Tile& t : row) {
                // Skulls at attack 1 or less, collected tiles and new tiles are not blunted.
                if (t.kind != Skull || t.collected || t.isNew || t.attack <= 1)
                    continue;
                const int before = t.attack;
                t.attack = attackrules::bluntedAttack(t.attack, player.blunting);
                t.refreshLabels(halve);
                // The popup shows the change, which is zero or negative.
                effects.addPopup(board.cellCentre[t.row][t.column], t.attack - before,
                                 rgba(200, 200, 200, 255), kPopupAttack);
                effects.addHitFlash(board.cellCentre[t.row][t.column]);
                blunted = true;
            }
        if (blunted)
            playSound(kSoundBlunt);
    }
    if (player.spikes > 0) {
        gatherSpecialBoard(specialScratch.board);
        const attackrules::StrikeList strikes =
            attackrules::spikeStrikes(specialScratch.board, player.spikes);
        if (strikes.count > 0)
            playSound(kSoundSwordStart);
        for (int i = 0; i < strikes.count; ++i) {
            const attackrules::Strike& s = strikes.strikes[i];
            Tile& t = board[s.at.row][s.at.column];
            // The special is read before the strike lands. Touche needs a Spiky on which
            // damageEnemy returned true.
            const bool spiky = t.special == SpecialSpiky;
            effects.addPopup(board.cellCentre[s.at.row][s.at.column], -s.amount, rgba(255, 255, 255, 255),
                             kPopupAttack);
            if (damageEnemy(t, s.amount, false) && spiky)
                achievementQueue.raise(AchievementId::Touche, difficulty);
        }
    }
    // As after a counterattack: fill emptied cells, then every tile stops counting as new.
    refill();
    for (auto& row : board)
        for (Tile& t : row)
            t.isNew = false;
}

// Applies attackrules' result at the health display and lets Vampires heal. The new health is
// written last and no death check happens here. The phase then moves to Lighten.
void Game::attackReachesHealth() {
    playSound(kSoundDamage);
    effects.addPopup(layout::kHealthDisplay, -turnState.attackTotal, rgba(255, 60, 60, 255), kPopupAttack);
    attackrules::HealthHitFacts f;
    f.attackTotal = turnState.attackTotal;
    f.poisonAttack = turnState.poisonAttack;
    f.poisonOnPlayer = poisonOnPlayer;
    f.health = player.health;
    const attackrules::HealthHit hit = attackrules::attackReachesHealth(f);
    poisonOnPlayer = hit.poisonOnPlayer;
    turnState.poisonAttack = 0;
    if (hit.poisonShown > 0)
        effects.addPopup(kPoisonNumberAt, hit.poisonShown, rgba(120, 255, 80, 255), kPopupAttack);

    // Every Vampire drinks its attack back into its own health (also a new or frozen one).
    const bool vampireMortal = setup().mortalEnemy() == SpecialVampire;
    for (auto& row : board)
        for (Tile& t : row) {
            if (t.kind != Skull || t.collected || t.special != SpecialVampire)
                continue;
            const attackrules::VampireHeal v =
                attackrules::vampireHeal(t.health, t.maxHealth, effectiveAttack(t), vampireMortal);
            if (!v.healed)
                continue;
            // The popup reads the gain before t.health is overwritten.
            effects.addPopup(board.cellCentre[t.row][t.column], v.health - t.health, rgba(100, 255, 100, 255),
                             kPopupAttack);
            t.health = v.health;
            t.maxHealth = v.maxHealth;
            t.refreshLabels(setup().halvesPoisonedAttack());
            playSound(kSoundBoost);
        }
    // The player's health comes from the rules' result computed before the Vampire loop.
    player.health = hit.health;
    attackAnim.attack.shown = attackAnim.poison.shown = false;
    turnState.enemyPhase = EnemyPhase::Lighten;
}
