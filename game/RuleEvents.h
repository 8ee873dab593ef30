// Events the rules raise for the screens: an offer is ready, a tutorial situation arose, a class was
// unlocked or levelled. The rules only queue them; Game hands them to the screens at the end of the
// frame.
#pragma once

#include "game/TutorialBubbles.h"
#include "gfx/MathUtil.h"
#include "progression/Player.h"
#include "progression/Trophies.h"

enum class RuleEventKind : int {
    OfferReady,        // a full bar banked an offer: level-up, shop or item upgrade
    TutorialSituation, // something a tutorial bubble explains just happened
    ClassReward,       // a trophy unlocked or levelled a class: the unlock message announces it
};

struct RuleEvent {
    RuleEventKind kind = RuleEventKind::OfferReady;
    MenuRequest offer = kMenuNone;                     // OfferReady
    TutorialBubble bubble = TutorialBubble::TracePath; // TutorialSituation
    Vec2 target{0.0f, 0.0f};                           // TutorialSituation: where the bubble points
    TrophyRewardKind reward = TrophyRewardKind::None;  // ClassReward: unlocked or levelled
    int classNumber = 0;                               // ClassReward: the class
    int classLevel = 0;                                // ClassReward: its new level
};
