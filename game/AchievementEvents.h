// Achievement events the board, combat and end-of-turn rules report, named
// after the achievement they advance. Rules queue (event, amount) pairs; the
// achievement list applies them once per frame.
#pragma once

enum AchievementEvent : int {
    kEventImpaled = 34,             // the spikes of a path kill the player
    kEventToasted = 35,             // the fire of a path kills the player
    kEventPoisoned = 36,            // the player's poison takes health below 0
    kEventUnforeseen = 38,          // teleported by the race's mortal Unstable
    kEventNomNom = 39,              // a Devourer ate a point of upgrade
    kEventNemesis = 40,             // died with the race's mortal enemy on the board
    kEventGettingCrowded = 41,      // a special appears with more than two on the board
    kEventCantTouchThis = 42,       // killed the race's mortal Chaotic
    kEventTouche = 43,              // the player's spikes kill a Spiky
    kEventJackpot = 44,             // killed a Golden
    kEventBloodlust = 46,           // every special kill
    kEventFleshWound = 47,          // an enemy dies of poison, race 1
    kEventBitesTheDust = 53,        // the race 7 rule kills a weakened enemy
    kEventBurninator = 54,          // a burning enemy dies, race 8
    kEventTearsInRain = 55,         // a special dies, race 9
    kEventBackFromTheDead = 61,     // Last Stand saved the player
    kEventPremonition = 62,         // a special appears under Trap
    kEventSafari = 66,              // a trophy from a special made by a skill
    kEventMissionAccomplished = 67, // every game over
    kEventSurvivor = 76,            // a Rudazad Ireroz game survived to turn 100
    kEventPretzelLegend = 77,       // a Rizered Eded path with 15 or more overlaps
};
