// The recipe of every sound effect, one row per sound id.
#include "SoundRecipes.h"

#include "gfx/SoundIds.h"

namespace snd {
namespace {

constexpr Wave S = Wave::Sine;
constexpr Wave T = Wave::Triangle;
constexpr Wave W = Wave::Saw;
constexpr Wave Q = Wave::Square;
constexpr Wave C = Wave::Crackle;

// A struck metal body: inharmonic partials of base frequency f with short and long decays.
constexpr Layer partial(float start, float length, float f, float amp, float decay) {
    return tone(S, start, length, f, 0.0f, amp, decay);
}

// clang-format off
const Recipe kRecipes[] = {
    // click: a dry wooden tick for every button.
    {kSoundClick, 0.0f, 0.0f,
     {noise(0.0f, 0.035f, 0.7f, 0.006f).bandpass(3200.0f, 0.0f, 1.5f),
      tone(S, 0.0f, 0.04f, 1850.0f, 1400.0f, 0.5f, 0.008f)}},
    // coinstart: a coin picked from the board, a bright ting.
    {kSoundCoinStart, 0.08f, 1.5f,
     {partial(0.0f, 0.35f, 2100.0f, 0.6f, 0.09f), partial(0.0f, 0.3f, 2100.0f * 2.76f, 0.25f, 0.05f),
      partial(0.0f, 0.2f, 2100.0f * 5.4f, 0.12f, 0.025f), noise(0.0f, 0.015f, 0.3f, 0.003f).highpass(6000.0f)}},
    // coin: coins landing in the purse, two quick clinks.
    {kSoundCoin, 0.1f, 1.5f,
     {partial(0.0f, 0.22f, 2500.0f, 0.5f, 0.06f), partial(0.0f, 0.2f, 2500.0f * 2.4f, 0.25f, 0.04f),
      noise(0.0f, 0.012f, 0.3f, 0.003f).highpass(5000.0f), partial(0.07f, 0.3f, 3150.0f, 0.55f, 0.08f),
      partial(0.07f, 0.25f, 3150.0f * 2.7f, 0.2f, 0.05f), noise(0.07f, 0.012f, 0.25f, 0.003f).highpass(5000.0f)}},
    // swordstart: a blade drawn, a rising metallic scrape with a ring.
    {kSoundSwordStart, 0.1f, 1.0f,
     {noise(0.0f, 0.3f, 0.6f, 0.12f).bandpass(2500.0f, 7000.0f, 4.0f).soft(0.05f).tremolo(30.0f, 0.3f),
      partial(0.12f, 0.3f, 3400.0f, 0.25f, 0.09f).vibrato(7.0f, 0.004f), partial(0.12f, 0.25f, 5230.0f, 0.12f, 0.06f)}},
    // potion: a healing draught, three glugs rising.
    {kSoundPotion, 0.1f, 1.5f,
     {tone(S, 0.0f, 0.1f, 320.0f, 640.0f, 0.6f, 0.05f), tone(S, 0.12f, 0.1f, 380.0f, 760.0f, 0.55f, 0.05f),
      tone(S, 0.24f, 0.14f, 450.0f, 980.0f, 0.55f, 0.06f), noise(0.0f, 0.38f, 0.08f, 0.0f).lowpass(900.0f)}},
    // potionstart: a potion picked, a glassy blip.
    {kSoundPotionStart, 0.08f, 1.5f,
     {tone(S, 0.0f, 0.12f, 600.0f, 1500.0f, 0.6f, 0.04f).glideOver(0.06f), partial(0.0f, 0.25f, 2900.0f, 0.18f, 0.06f),
      partial(0.0f, 0.2f, 4450.0f, 0.08f, 0.04f)}},
    // shield: armour gained, a heavy plate settling.
    {kSoundShield, 0.15f, 1.5f,
     {partial(0.0f, 0.38f, 180.0f, 0.5f, 0.1f), partial(0.0f, 0.35f, 431.0f, 0.35f, 0.08f),
      partial(0.0f, 0.3f, 717.0f, 0.35f, 0.07f), partial(0.0f, 0.25f, 1130.0f, 0.25f, 0.05f),
      noise(0.0f, 0.05f, 0.5f, 0.012f).lowpass(1800.0f)}},
    // shieldstart: a shield picked, a short knock on wood and iron.
    {kSoundShieldStart, 0.08f, 1.5f,
     {partial(0.0f, 0.2f, 260.0f, 0.45f, 0.05f), partial(0.0f, 0.18f, 655.0f, 0.4f, 0.035f),
      noise(0.0f, 0.04f, 0.5f, 0.008f).bandpass(1200.0f, 0.0f, 1.2f)}},
    // up: a special offer picked, two rising notes.
    {kSoundUp, 0.12f, 1.0f,
     {tone(T, 0.0f, 0.12f, 660.0f, 0.0f, 0.5f, 0.06f), tone(T, 0.08f, 0.22f, 990.0f, 0.0f, 0.5f, 0.08f),
      tone(S, 0.08f, 0.22f, 1980.0f, 0.0f, 0.12f, 0.05f)}},
    // xp: experience, a sparkling upward chirp.
    {kSoundXp, 0.12f, 1.5f,
     {tone(S, 0.0f, 0.25f, 900.0f, 2400.0f, 0.45f, 0.1f).glideOver(0.12f),
      tone(S, 0.04f, 0.25f, 1350.0f, 3600.0f, 0.2f, 0.08f).glideOver(0.12f),
      tone(C, 0.0f, 0.3f, 0.0f, 0.0f, 0.25f, 0.15f).grains(90.0f).highpass(5000.0f)}},
    // abilityready: a skill charged, a clear bell chord.
    {kSoundAbilityReady, 0.2f, 0.0f,
     {tone(S, 0.0f, 0.6f, 880.0f, 0.0f, 0.4f, 0.2f).fm(3.5f, 0.6f), tone(S, 0.04f, 0.56f, 1108.7f, 0.0f, 0.35f, 0.2f).fm(3.5f, 0.5f),
      tone(S, 0.08f, 0.52f, 1318.5f, 0.0f, 0.35f, 0.2f).fm(3.5f, 0.5f)}},
    // shop: the merchant's door, a jingle of coins.
    {kSoundShop, 0.12f, 0.0f,
     {partial(0.0f, 0.3f, 2300.0f, 0.45f, 0.07f), partial(0.05f, 0.3f, 2890.0f, 0.4f, 0.07f),
      partial(0.11f, 0.3f, 2550.0f, 0.4f, 0.07f), partial(0.16f, 0.35f, 3400.0f, 0.4f, 0.08f),
      partial(0.24f, 0.35f, 3050.0f, 0.35f, 0.09f), tone(C, 0.0f, 0.5f, 0.0f, 0.0f, 0.2f, 0.2f).grains(60.0f).highpass(4000.0f),
      tone(T, 0.0f, 0.5f, 523.3f, 0.0f, 0.2f, 0.25f), tone(T, 0.15f, 0.4f, 784.0f, 0.0f, 0.2f, 0.25f)}},
    // levelup: a short brass fanfare.
    {kSoundLevelUp, 0.2f, 0.0f,
     {tone(W, 0.0f, 0.14f, 392.0f, 0.0f, 0.35f, 0.0f).lowpass(2200.0f).soft(0.015f),
      tone(W, 0.14f, 0.14f, 523.3f, 0.0f, 0.35f, 0.0f).lowpass(2400.0f).soft(0.015f),
      tone(W, 0.28f, 0.14f, 659.3f, 0.0f, 0.35f, 0.0f).lowpass(2600.0f).soft(0.015f),
      tone(W, 0.42f, 0.55f, 784.0f, 0.0f, 0.4f, 0.35f).lowpass(3000.0f, 1500.0f).soft(0.02f).vibrato(5.5f, 0.006f),
      tone(W, 0.42f, 0.55f, 523.3f, 0.0f, 0.25f, 0.35f).lowpass(2000.0f, 1200.0f).soft(0.02f),
      tone(S, 0.42f, 0.55f, 196.0f, 0.0f, 0.3f, 0.3f), noise(0.42f, 0.08f, 0.15f, 0.02f).highpass(6000.0f)}},
    // upgrade: a hammer on the anvil.
    {kSoundUpgrade, 0.18f, 0.0f,
     {partial(0.0f, 0.6f, 1250.0f, 0.45f, 0.18f), partial(0.0f, 0.55f, 1250.0f * 2.32f, 0.3f, 0.13f),
      partial(0.0f, 0.5f, 1250.0f * 3.91f, 0.18f, 0.09f), partial(0.0f, 0.5f, 1250.0f * 5.1f, 0.1f, 0.06f),
      noise(0.0f, 0.03f, 0.7f, 0.006f).highpass(2500.0f), tone(S, 0.0f, 0.08f, 160.0f, 80.0f, 0.4f, 0.03f)}},
    // skull: an enemy stirs, a hollow bone knock with a low moan.
    {kSoundSkull, 0.18f, 1.5f,
     {noise(0.0f, 0.05f, 0.7f, 0.01f).bandpass(900.0f, 0.0f, 3.0f), partial(0.0f, 0.12f, 520.0f, 0.5f, 0.03f),
      tone(S, 0.02f, 0.35f, 170.0f, 120.0f, 0.18f, 0.22f).soft(0.06f).vibrato(6.0f, 0.03f),
      tone(T, 0.02f, 0.35f, 340.0f, 240.0f, 0.1f, 0.2f).soft(0.06f)}},
    // armour: a blow caught on armour, a metal clank.
    {kSoundArmour, 0.1f, 2.0f,
     {partial(0.0f, 0.3f, 620.0f, 0.4f, 0.07f), partial(0.0f, 0.3f, 1490.0f, 0.3f, 0.05f),
      partial(0.0f, 0.25f, 2330.0f, 0.2f, 0.04f), noise(0.0f, 0.05f, 0.6f, 0.01f).bandpass(2000.0f, 0.0f, 1.0f),
      tone(S, 0.0f, 0.06f, 140.0f, 70.0f, 0.4f, 0.02f)}},
    // armourbreak: plate splitting, a crack and falling shards.
    {kSoundArmourBreak, 0.15f, 0.0f,
     {noise(0.0f, 0.08f, 0.9f, 0.02f).bandpass(1800.0f, 900.0f, 0.8f), tone(S, 0.0f, 0.1f, 180.0f, 60.0f, 0.5f, 0.04f),
      partial(0.0f, 0.35f, 710.0f, 0.25f, 0.08f), partial(0.0f, 0.3f, 1830.0f, 0.2f, 0.06f),
      tone(C, 0.05f, 0.5f, 0.0f, 0.0f, 0.5f, 0.18f).grains(70.0f).bandpass(4500.0f, 0.0f, 1.5f),
      partial(0.15f, 0.2f, 3900.0f, 0.12f, 0.05f), partial(0.27f, 0.2f, 3300.0f, 0.1f, 0.05f)}},
    // damage: the hero is wounded, a dull thud and a grunt.
    {kSoundDamage, 0.08f, 0.0f,
     {tone(S, 0.0f, 0.25f, 110.0f, 50.0f, 0.45f, 0.07f).glideOver(0.15f),
      noise(0.0f, 0.12f, 0.5f, 0.03f).lowpass(1200.0f, 300.0f),
      tone(W, 0.02f, 0.22f, 140.0f, 95.0f, 0.5f, 0.08f).bandpass(700.0f, 450.0f, 3.0f).vibrato(25.0f, 0.04f),
      noise(0.0f, 0.06f, 0.5f, 0.02f).bandpass(1500.0f, 0.0f, 1.0f)}},
    // start: the descent begins, a deep bell over a low drone.
    {kSoundStart, 0.3f, 0.0f,
     {tone(S, 0.0f, 1.3f, 110.0f, 0.0f, 0.45f, 0.5f).fm(1.4f, 1.2f), tone(S, 0.0f, 1.3f, 220.0f, 0.0f, 0.2f, 0.4f).fm(2.76f, 0.5f),
      partial(0.0f, 1.0f, 575.0f, 0.22f, 0.3f), partial(0.0f, 0.8f, 1210.0f, 0.1f, 0.2f), tone(W, 0.0f, 1.3f, 55.0f, 0.0f, 0.25f, 0.0f).lowpass(300.0f).soft(0.3f),
      noise(0.0f, 0.04f, 0.3f, 0.01f).lowpass(800.0f)}},
    // ability: a skill cast, a magic whoosh with shimmer.
    {kSoundAbility, 0.2f, 0.0f,
     {noise(0.0f, 0.5f, 0.5f, 0.25f).bandpass(400.0f, 4000.0f, 3.0f).soft(0.15f),
      tone(S, 0.05f, 0.5f, 700.0f, 1400.0f, 0.25f, 0.25f).fm(2.0f, 1.5f).soft(0.1f),
      tone(C, 0.15f, 0.4f, 0.0f, 0.0f, 0.2f, 0.2f).grains(120.0f).highpass(6000.0f)}},
    // freeze: frost spreading, icy crackle and a falling glassy tone.
    {kSoundFreeze, 0.2f, 0.0f,
     {tone(C, 0.0f, 0.55f, 0.0f, 0.0f, 0.45f, 0.25f).grains(140.0f).bandpass(4500.0f, 3000.0f, 1.5f).soft(0.03f),
      tone(S, 0.0f, 0.55f, 2600.0f, 1500.0f, 0.25f, 0.25f).fm(1.5f, 0.8f),
      noise(0.0f, 0.5f, 0.06f, 0.15f).highpass(7000.0f).soft(0.03f)}},
    // teleport: a warping swoop up and back down.
    {kSoundTeleport, 0.2f, 0.0f,
     {tone(S, 0.0f, 0.22f, 300.0f, 1800.0f, 0.45f, 0.0f).fm(0.5f, 2.0f).soft(0.02f).tremolo(28.0f, 0.5f),
      tone(S, 0.22f, 0.25f, 1800.0f, 250.0f, 0.45f, 0.15f).fm(0.5f, 2.0f).tremolo(28.0f, 0.5f),
      noise(0.0f, 0.45f, 0.15f, 0.2f).bandpass(1000.0f, 3000.0f, 2.0f).soft(0.1f)}},
    // shatter: ice breaking into tinkling shards.
    {kSoundShatter, 0.15f, 0.0f,
     {noise(0.0f, 0.06f, 0.7f, 0.015f).highpass(2500.0f), tone(C, 0.0f, 0.45f, 0.0f, 0.0f, 0.6f, 0.15f).grains(160.0f).highpass(4000.0f),
      partial(0.02f, 0.2f, 4200.0f, 0.2f, 0.05f), partial(0.09f, 0.2f, 5300.0f, 0.15f, 0.05f),
      partial(0.16f, 0.2f, 3700.0f, 0.15f, 0.05f), partial(0.24f, 0.2f, 4800.0f, 0.1f, 0.05f)}},
    // boost: power gathering, a rising harmonic sweep.
    {kSoundBoost, 0.15f, 0.0f,
     {tone(W, 0.0f, 0.45f, 160.0f, 640.0f, 0.35f, 0.5f).lowpass(600.0f, 5000.0f, 2.0f).soft(0.05f),
      tone(Q, 0.0f, 0.45f, 320.0f, 1280.0f, 0.12f, 0.5f).lowpass(1500.0f, 6000.0f).soft(0.08f),
      tone(S, 0.3f, 0.2f, 1280.0f, 0.0f, 0.2f, 0.08f)}},
    // explosive: a volatile potion picked, a nervous fizz.
    {kSoundExplosive, 0.08f, 0.0f,
     {noise(0.0f, 0.4f, 0.4f, 0.2f).highpass(3000.0f).soft(0.02f).tremolo(17.0f, 0.6f),
      tone(C, 0.0f, 0.4f, 0.0f, 0.0f, 0.6f, 0.2f).grains(160.0f).bandpass(2500.0f, 0.0f, 1.0f),
      tone(S, 0.0f, 0.1f, 700.0f, 1400.0f, 0.3f, 0.04f)}},
    // slash: a blade cutting the air, with a metallic edge.
    {kSoundSlash, 0.1f, 0.0f,
     {noise(0.0f, 0.22f, 0.8f, 0.1f).bandpass(1200.0f, 5000.0f, 2.5f).soft(0.06f),
      partial(0.1f, 0.2f, 4100.0f, 0.15f, 0.06f), noise(0.1f, 0.05f, 0.4f, 0.01f).lowpass(1500.0f)}},
    // attackmiss: a swing that finds only air.
    {kSoundAttackMiss, 0.08f, 0.0f,
     {noise(0.0f, 0.25f, 0.8f, 0.1f).bandpass(500.0f, 1600.0f, 2.0f).soft(0.08f)}},
    // attackhit: a blow lands, a punchy low thump.
    {kSoundAttackHit, 0.08f, 1.5f,
     {tone(S, 0.0f, 0.22f, 150.0f, 48.0f, 0.5f, 0.06f).glideOver(0.1f), noise(0.0f, 0.06f, 0.6f, 0.015f).lowpass(2500.0f, 500.0f),
      noise(0.0f, 0.01f, 0.4f, 0.002f).highpass(3000.0f), noise(0.0f, 0.08f, 0.9f, 0.025f).bandpass(1200.0f, 700.0f, 1.0f),
      tone(T, 0.0f, 0.15f, 240.0f, 120.0f, 0.3f, 0.04f)}},
    // explosion: a blast, a boom with a long rumbling tail.
    {kSoundExplosion, 0.2f, 1.5f,
     {noise(0.0f, 0.8f, 1.0f, 0.2f).lowpass(4000.0f, 200.0f), tone(S, 0.0f, 0.5f, 90.0f, 30.0f, 0.45f, 0.15f),
      noise(0.0f, 0.5f, 0.8f, 0.12f).bandpass(900.0f, 400.0f, 0.8f),
      tone(C, 0.0f, 0.5f, 0.0f, 0.0f, 0.5f, 0.15f).grains(100.0f).lowpass(3000.0f)}},
    // poison: a sickly gurgle of bubbles.
    {kSoundPoison, 0.15f, 1.5f,
     {tone(T, 0.0f, 0.09f, 260.0f, 420.0f, 0.45f, 0.04f), tone(T, 0.08f, 0.09f, 210.0f, 330.0f, 0.45f, 0.04f),
      tone(T, 0.17f, 0.1f, 290.0f, 470.0f, 0.4f, 0.04f), tone(T, 0.28f, 0.12f, 190.0f, 300.0f, 0.4f, 0.05f),
      tone(W, 0.0f, 0.42f, 75.0f, 60.0f, 0.2f, 0.3f).lowpass(400.0f).vibrato(9.0f, 0.08f).soft(0.05f)}},
    // blunt: a club or fist, a woody knock.
    {kSoundBlunt, 0.08f, 1.5f,
     {partial(0.0f, 0.15f, 210.0f, 0.6f, 0.04f), partial(0.0f, 0.1f, 480.0f, 0.5f, 0.025f),
      noise(0.0f, 0.05f, 0.9f, 0.012f).bandpass(800.0f, 0.0f, 1.5f), tone(S, 0.0f, 0.12f, 95.0f, 55.0f, 0.3f, 0.04f)}},
    // help: a tutorial bubble, a soft two-note chime.
    {kSoundHelp, 0.2f, 0.0f,
     {tone(S, 0.0f, 0.3f, 1046.5f, 0.0f, 0.35f, 0.1f).fm(2.0f, 0.4f), tone(S, 0.12f, 0.32f, 784.0f, 0.0f, 0.35f, 0.1f).fm(2.0f, 0.4f)}},
    // heartbeat: low health, lub-dub.
    {kSoundHeartbeat, 0.0f, 1.0f,
     {tone(S, 0.0f, 0.14f, 70.0f, 45.0f, 0.5f, 0.04f).soft(0.008f), noise(0.0f, 0.05f, 0.5f, 0.015f).lowpass(700.0f),
      tone(T, 0.0f, 0.12f, 140.0f, 90.0f, 0.45f, 0.035f).soft(0.008f),
      tone(S, 0.19f, 0.16f, 62.0f, 40.0f, 0.4f, 0.05f).soft(0.008f), noise(0.19f, 0.05f, 0.4f, 0.015f).lowpass(700.0f),
      tone(T, 0.19f, 0.14f, 124.0f, 80.0f, 0.35f, 0.04f).soft(0.008f)}},
    // lose: the end, a slow falling minor line over a dying bell.
    {kSoundLose, 0.3f, 0.0f,
     {tone(W, 0.0f, 0.45f, 392.0f, 0.0f, 0.3f, 0.0f).lowpass(1400.0f).soft(0.03f).vibrato(5.0f, 0.005f),
      tone(W, 0.4f, 0.45f, 311.1f, 0.0f, 0.3f, 0.0f).lowpass(1200.0f).soft(0.03f).vibrato(5.0f, 0.005f),
      tone(W, 0.8f, 0.8f, 261.6f, 246.9f, 0.32f, 0.45f).lowpass(1100.0f, 500.0f).soft(0.03f).vibrato(5.0f, 0.007f),
      tone(S, 0.0f, 1.6f, 98.0f, 0.0f, 0.35f, 0.6f).fm(1.4f, 1.0f)}},
    // doorcreak: an old door on rusted hinges.
    {kSoundDoorCreak, 0.2f, 0.0f,
     {tone(W, 0.0f, 0.9f, 38.0f, 55.0f, 0.6f, 0.0f).bandpass(900.0f, 1400.0f, 6.0f).soft(0.08f).vibrato(3.0f, 0.15f),
      tone(W, 0.0f, 0.9f, 76.0f, 110.0f, 0.3f, 0.0f).bandpass(1800.0f, 2500.0f, 5.0f).soft(0.1f).vibrato(2.3f, 0.1f),
      noise(0.8f, 0.1f, 0.4f, 0.02f).lowpass(600.0f)}},
    // jump: a quick upward hop.
    {kSoundJump, 0.08f, 0.0f,
     {tone(T, 0.0f, 0.2f, 220.0f, 880.0f, 0.55f, 0.1f).glideOver(0.15f), noise(0.0f, 0.08f, 0.2f, 0.02f).bandpass(1500.0f)}},
    // bless: a holy light, a shimmering major chord.
    {kSoundBless, 0.3f, 0.0f,
     {tone(S, 0.0f, 0.9f, 523.3f, 0.0f, 0.3f, 0.4f).soft(0.15f).vibrato(5.0f, 0.004f),
      tone(S, 0.0f, 0.9f, 659.3f, 0.0f, 0.25f, 0.4f).soft(0.18f).vibrato(5.5f, 0.004f),
      tone(S, 0.0f, 0.9f, 784.0f, 0.0f, 0.25f, 0.4f).soft(0.21f).vibrato(6.0f, 0.004f),
      tone(S, 0.0f, 0.9f, 1568.0f, 0.0f, 0.1f, 0.3f).soft(0.25f),
      tone(C, 0.1f, 0.7f, 0.0f, 0.0f, 0.2f, 0.3f).grains(80.0f).highpass(7000.0f)}},
    // quake: the ground shakes, a low rumble.
    {kSoundQuake, 0.1f, 0.0f,
     {noise(0.0f, 1.0f, 1.0f, 0.45f).lowpass(180.0f, 90.0f, 1.2f).soft(0.15f).tremolo(7.0f, 0.5f),
      tone(S, 0.0f, 1.0f, 42.0f, 34.0f, 0.35f, 0.45f).soft(0.08f),
      tone(C, 0.0f, 0.9f, 0.0f, 0.0f, 0.6f, 0.5f).grains(40.0f).lowpass(1200.0f),
      noise(0.0f, 0.9f, 0.6f, 0.4f).bandpass(350.0f, 250.0f, 1.0f).soft(0.1f).tremolo(11.0f, 0.6f)}},
};
// clang-format on
static_assert(sizeof(kRecipes) / sizeof(kRecipes[0]) == kSoundCount, "one recipe per sound id");

} // namespace

const Recipe* findRecipe(int id) {
    for (const Recipe& r : kRecipes)
        if (r.id == id)
            return &r;
    return nullptr;
}

} // namespace snd
