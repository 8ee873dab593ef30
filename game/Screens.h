// Screens: the status strip and the screens the game shows over the board (game menu, statistics,
// the offer screen, the special monsters' tooltip), with the texts the screens' views point at. Game fills
// the views each frame from its state and applies what the screens hand back (GameScreens.cpp).
#pragma once

#include "progression/Item.h"
#include "progression/LevelUp.h"
#include "progression/Player.h"
#include "progression/Skill.h"
#include "ui/FoldoutMenu.h"
#include "ui/GameMenu.h"
#include "ui/Hud.h"
#include "ui/StatsMenu.h"
#include "ui/Tooltip.h"

// The wrapped texts the open offer screen's view points at (the offers themselves are the game's
// OfferSet).
struct OfferTexts {
    // A level-up skill offer's description, wrapped to the offer's width.
    char wrapped[kLevelUpOffers][kMaxOfferLines][TextLabel::kMaxChars + 1] = {};
};

// The texts the statistics screen's view points at.
struct StatsTexts {
    char items[kItemSlots][ItemDescription::kMaxLines * 64] = {};
    char traits[2][128] = {};
    char modeLine[kModeLineChars + 1] = {};
};

// The special monsters' tooltip: a name of up to 12 characters with " (Mortal Enemy)" after it
// (a static_assert in GameScreens.cpp), and the wrapped description and race's text, at most five
// lines in the game's font (TooltipFitTest shows every monster).
constexpr int kMonsterTooltipTitleChars = 12 + 15;
using MonsterTooltip = SizedTooltip<kMonsterTooltipTitleChars, 5>;

struct Screens {
    Hud hud;
    GameMenu gameMenu;
    StatsMenu stats;
    FoldoutMenu foldout;
    MonsterTooltip monsterTooltip;
    OfferTexts offerTexts;
    StatsTexts statsTexts;
    HudView hudView; // refilled every frame, kept here so the frame builds no large record on the stack
    OfferView offerView;
    StatsView statsView;
    // Offer screens opened and confirmed since start-up, by MenuRequest (the simulator's coverage).
    long long opened[3] = {}, confirmed[3] = {};

    void setFonts(BitmapFont* mainFont, BitmapFont* scoreFont) {
        hud.setFonts(mainFont, scoreFont);
        stats.setFont(mainFont);
        foldout.setFont(mainFont);
        monsterTooltip.setFont(mainFont);
    }
};
