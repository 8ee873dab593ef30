// The 77 achievements: name, description and the progress one event of each adds.
#include <cassert>
#include <iterator>

#include "meta/AchievementState.h"
#include "meta/AchievementTable.h"

// clang-format off
constexpr AchievementInfo kAchievementTable[] = {
    {"Ranger", "Unlock the Ranger class", 100},                                                 // 1
    {"Raider", "Unlock the Raider class", 100},                                                 // 2
    {"Priest", "Unlock the Priest class", 100},                                                 // 3
    {"Barbarian", "Unlock the Barbarian class", 100},                                           // 4
    {"Mage", "Unlock the Mage class", 100},                                                     // 5
    {"Rogue", "Unlock the Rogue class", 100},                                                   // 6
    {"Paladin", "Unlock the Paladin class", 100},                                               // 7
    {"Warrior", "Unlock the Warrior class", 100},                                               // 8
    {"Assassin", "Unlock the Assassin class", 100},                                             // 9
    {"Elf", "Unlock the Elf race", 100},                                                        // 10
    {"Dwarf", "Unlock the Dwarf race", 100},                                                    // 11
    {"Sauren", "Unlock the Sauren race", 100},                                                  // 12
    {"Faun", "Unlock the Faun race", 100},                                                      // 13
    {"Orc", "Unlock the Orc race", 100},                                                        // 14
    {"Halfling", "Unlock the Halfling race", 100},                                              // 15
    {"Werewolf", "Unlock the Werewolf race", 100},                                              // 16
    {"Dragonkin", "Unlock the Dragonkin race", 100},                                            // 17
    {"Changeling", "Unlock the Changeling race", 100},                                          // 18
    {"Master Ranger", "Max out the Ranger class", 100},                                         // 19
    {"Master Raider", "Max out the Raider class", 100},                                         // 20
    {"Master Priest", "Max out the Priest class", 100},                                         // 21
    {"Master Barbarian", "Max out the Barbarian class", 100},                                   // 22
    {"Master Mage", "Max out the Mage class", 100},                                             // 23
    {"Master Rogue", "Max out the Rogue class", 100},                                           // 24
    {"Master Paladin", "Max out the Paladin class", 100},                                       // 25
    {"Master Warrior", "Max out the Warrior class", 100},                                       // 26
    {"Master Assassin", "Max out the Assassin class", 100},                                     // 27
    {"Classy!", "Max out all classes", 100},                                                    // 28
    {"Curious", "Reach character level 5", 100},                                                // 29
    {"Skilled", "Reach character level 10", 100},                                               // 30
    {"Heroic", "Reach character level 25", 100},                                                // 31
    {"Legendary", "Reach character level 50", 100},                                             // 32
    {"Ascendant", "Reach character level 100", 100},                                            // 33
    {"Impaled", "Killed by spikes", 100},                                                       // 34
    {"Toasted", "Killed by fire", 100},                                                         // 35
    {"Poisoned", "Killed by poison", 100},                                                      // 36
    {"Disintegrated", "Killed by acid", 100},                                                   // 37
    {"Unforeseen Consequences", "Teleported by unstable mortal enemy", 100},                    // 38
    {"Nom Nom", "Enchantment devoured", 100},                                                   // 39
    {"Nemesis", "Killed while your mortal enemy is onscreen", 100},                             // 40
    {"Getting Crowded", "3 special enemies onscreen", 100},                                     // 41
    {"Can't Touch This", "Killed chaotic mortal enemy", 100},                                   // 42
    {"Touche", "Killed a spiky enemy with your own spikes", 100},                               // 43
    {"Jackpot", "Killed a golden enemy", 100},                                                  // 44
    {"I See What You Did There", "Killed a hidden shield mimic", 100},                          // 45
    {"Bloodlust", "Killed 100 special enemies", 1},                                             // 46
    {"Just a Flesh Wound", "As an Elf, killed 50 enemies with poison", 2},                      // 47
    {"POW! Right in the Kisser!", "As a Dwarf, killed 50 enemies with uppercuts", 2},           // 48
    {"Stay a While and Listen", "As a Sauren, bought 50 scrolls", 2},                           // 49
    {"I Ain't Dead Yet", "As a Faun, healed from near death 20 times on level up", 5},          // 50
    {"Hammer Time", "As an Orc, stunned 50 enemies", 2},                                        // 51
    {"The Bigger They Are", "As a Halfling, performed 10 gutsy attacks", 10},                   // 52
    {"Another One Bites the Dust", "As a Werewolf, crippled 50 enemies", 2},                    // 53
    {"The Burninator", "As a Dragonkin, killed 50 enemies with your breath", 2},                // 54
    {"Like Tears in the Rain", "As a Changeling, shapeshifted 50 times", 2},                    // 55
    {"Sniper", "Killed a special enemy with an arrow from 1 tile away", 100},                   // 56
    {"What Doesn't Kill You", "Awarded to a masochistic Halfling", 100},                        // 57
    {"Runemaster", "Using Rune, trace a path that collects more tiles inside it than along it", 100}, // 58
    {"Necklace", "Trace a path through the whole board using at least 1 chain tile", 100},      // 59
    {"Slasher", "Kill 6 enemies with one Slash", 100},                                          // 60
    {"Back From the Dead", "Successful Last Stand", 100},                                       // 61
    {"Premonition", "Trap a special enemy", 100},                                               // 62
    {"Shock and Awe", "Use Slash, Fireball, Charge and Wish in the same turn", 100},            // 63
    {"When You Wish Upon a Star", "Kill 20 or more enemies with one wish", 100},                // 64
    {"Brave Brave Sir Robin", "Teleport away from 100 special enemies", 1},                     // 65
    {"Safari", "Earn a trophy from a special enemy you created with Big Game Hunter", 100},     // 66
    {"Mission Accomplished", "Finish your first game", 100},                                    // 67
    {"Around the World", "Trace a square path around the edges of the board", 100},             // 68
    {"Gold Digger", "Collect a screen full of coins", 100},                                     // 69
    {"Tragic Hero", "Get to level 10 on Harder with 1 perk and 4 flaws", 100},                  // 70
    {"Piece of Cake", "Get to level 5 on Harder without taking any abilities on level up", 100}, // 71
    {"Armed and Dangerous", "Upgrade an item to have 8 stats", 100},                            // 72
    {"Pack Rat", "Collect 100 broken swords and shields", 1},                                   // 73
    {"Just Messing With You", "Collect 10 or more tiles only to have them all replaced by enemies", 100}, // 74
    {"These Pretzels are Making Me Thirsty?!", "Trace a path that overlaps itself at least 6 times", 100}, // 75
    {"Survivor", "Survive 100 turns in Rudazad Ireroz", 100},                                   // 76
    {"Pretzel Legend", "Trace a path with 15 overlaps in Rizered Eded", 100},                   // 77
};
// clang-format on
static_assert(std::size(kAchievementTable) == kAchievementCount, "one row per achievement 1..77");
// Together with the assert above, this ties the row count to the last achievement number, so a
// number that passes the range check always has a row.
static_assert(kAchievementCount == kLastAchievement, "the table and the achievement numbers agree");

// Numbers start at 1, so number n reads row n - 1: achievement 1 reads row 0. The range check is
// an assert, which disappears when NDEBUG is defined.
const AchievementInfo& achievementInfo(AchievementId id) {
    const int n = static_cast<int>(id);
    assert(n >= kFirstAchievement && n <= kLastAchievement && "achievement number out of range");
    return kAchievementTable[n - 1];
}
