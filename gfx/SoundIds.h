// The game's sound effects by id: names and the number of recorded variants. Files are
// <assets>/sounds/<name><variant>.ogg with variants numbered from 1.
#pragma once

enum SoundId : int {
    kSoundClick,
    kSoundCoinStart,
    kSoundCoin,
    kSoundSwordStart,
    kSoundPotion,
    kSoundPotionStart,
    kSoundShield,
    kSoundShieldStart,
    kSoundUp,
    kSoundXp,
    kSoundAbilityReady,
    kSoundShop,
    kSoundLevelUp,
    kSoundUpgrade,
    kSoundSkull,
    kSoundArmour,
    kSoundArmourBreak,
    kSoundDamage,
    kSoundStart,
    kSoundAbility,
    kSoundFreeze,
    kSoundTeleport,
    kSoundShatter,
    kSoundBoost,
    kSoundExplosive,
    kSoundSlash,
    kSoundAttackMiss,
    kSoundAttackHit,
    kSoundExplosion,
    kSoundPoison,
    kSoundBlunt,
    kSoundHelp,
    kSoundHeartbeat,
    kSoundLose,
    kSoundDoorCreak,
    kSoundJump,
    kSoundBless,
    kSoundQuake,
    kSoundCount
};

constexpr int kMaxSoundVariants = 4;

struct SoundInfo {
    const char* name;
    int variants;
};

// One row per sound id, in id order.
extern const SoundInfo kSoundTable[];

// Name of a sound id, or null outside 0..37.
const char* soundName(int id);
// Number of variants of a sound id, 0 outside 0..37.
int soundVariants(int id);
