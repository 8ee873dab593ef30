// The status strip and the screens over the board: their views filled from the game's state each
// frame, the touch routed to the screen on top, the offers built when their screen opens and
// taken when it closes, and the drawing order
// board, strip, screen, tooltip.
#include <cstdio>
#include <cstring>

#include "game/Game.h"
#include "game/LayoutGeometry.h"
#include "game/ModeRules.h"
#include "game/OfferContent.h"
#include "game/SpecialData.h"
#include "progression/SkillRules.h"

static_assert(sizeof(SpecialInfo::name) - 1 + sizeof(" (Mortal Enemy)") - 1 <=
                  size_t(kMonsterTooltipTitleChars),
              "every special monster's title fits the monster tooltip's title");

namespace {

// The game's touch state as a screen reads it.
TouchInput screenTouch(const Game& g) {
    TouchInput t;
    switch (g.turnState.touchPhase) {
    case TouchPhase::None:
        t.phase = PressPhase::None;
        break;
    case TouchPhase::Held:
        t.phase = PressPhase::Down;
        break;
    case TouchPhase::Released:
        t.phase = PressPhase::Up;
        break;
    case TouchPhase::Cancelled:
        t.phase = PressPhase::Cancel;
        break;
    }
    t.pos = {g.touchX, g.touchY};
    t.tap = t.phase == PressPhase::Up && g.turnState.pressUnseen;
    return t;
}

// Where the strip's and the board's points lie in the units the tooltips are drawn in. In the
// horizontal layout the board, the skill row and the strip each have their own part of the window
// while the tooltips are drawn over all of it, as a portrait screen centred in the window.
TooltipSpace stripTooltipSpace(const Game& g) {
    using namespace layout;
    TooltipSpace s;
    if (g.panelLayout != PanelHorizontal)
        return s;
    s.scale = kScreenScaleY;
    s.upperShift = {kHorizontalHalf + kHorizontalMargin, kHorizontalMargin};
    s.lowerShift = {kHorizontalHalf + kHorizontalMargin, kStripTop - kStripViewTop};
    s.origin = {-kScreenOffsetX, 0.0f};
    s.bounds = {-kScreenOffsetX, 0.0f, kScreenScaleX - kScreenOffsetX, 1.5f};
    return s;
}

TooltipSpace boardTooltipSpace(const Game& g) {
    using namespace layout;
    TooltipSpace s = stripTooltipSpace(g);
    if (g.panelLayout != PanelHorizontal)
        return s;
    s.upperShift = s.lowerShift = {kHorizontalMargin, kHorizontalMargin - Game::kBoardTop};
    return s;
}

void playAll(Game& g, const SoundList& sounds) {
    for (int i = 0; i < sounds.count; ++i)
        g.playSound(sounds.ids[i]);
}

// Updates a screen over the board with the frame's touch. A tap reaches it as its press, with no
// time passing, and then its release; a press only marks a button and asks for sounds, so the press
// half's action is its sounds.
template <class Screen> auto updateScreen(Game& g, Screen& screen, const TouchInput& touch, float dt) {
    if (!touch.tap)
        return screen.update(touch, dt);
    playAll(g, screen.update(tapPress(touch), 0.0f).sounds);
    return screen.update(tapRelease(touch), dt);
}

void fillHudView(const Game& g, HudView& v) {
    const Player& p = g.player;
    const BoardFacts facts = g.boardFacts();
    v.health = p.health;
    v.maxHealth = p.effectiveMaxHealth();
    v.armour = p.armour;
    v.maxArmour = p.maxArmour;
    v.experience = p.xpBar;
    v.upgradePoints = p.upgradeBar;
    v.gold = p.goldBar;
    v.baseDamage = p.effectiveBaseDamage();
    v.weaponDamage = p.weaponDamage;
    v.poison = g.poisonOnPlayer;
    const bool tracing = !g.trace.path.empty() && g.turnState.touchPhase == TouchPhase::Held;
    v.previewHealth = tracing ? g.trace.forecastHealth : 0;
    v.previewExperience = tracing ? g.trace.forecastXp : 0;
    v.previewUpgrade = tracing ? g.trace.forecastUpgrade : 0;
    v.previewGold = tracing ? g.trace.forecastGold : 0;
    for (int s = 0; s < kHudSkillSlots; ++s) {
        HudSkillView& k = v.skills[s];
        const Skill& skill = p.skills[s];
        k.held = s < p.skillCount && skill.kind >= 0 && skill.kind < kSkillCount;
        if (!k.held)
            continue;
        k.icon = atlas::skillIcon(skill.kind);
        k.cooldown = skill.cooldown;
        k.charge = skill.charge;
        k.activeThisTurn = skill.usedThisTurn;
        k.name = skillNameOf(skill.kind);
        k.description = skillDescriptionOf(skill.kind);
        // The board is counted only for a charged skill, whose button can cast.
        k.castable = skill.ready() && skillCastable(skill.kind, facts);
    }
    v.mode = g.setup().sprintMode()    ? ScoreMode::RudazadIreroz
             : g.setup().rizeredMode() ? ScoreMode::RizeredEded
                                       : ScoreMode::Classic;
    v.score = v.mode == ScoreMode::Classic ? 0 : g.score();
    v.pathBonus = g.pathBonus;
    v.pendingBonus = g.overlapTier;
    v.turn = g.turn;
    v.clockVisible = g.clockOn;
    v.clockText = g.clockText;
    v.hoverValid = g.hoverActive;
    v.hover = {g.hoverX, g.hoverY};
    v.tooltipSpace = stripTooltipSpace(g);
}

void fillStatsView(const Game& g, StatsView& v, StatsTexts& texts) {
    const Player& p = g.player;
    auto row = [&v](StatRow r, int value, int bonus) {
        v.value[int(r)] = value;
        v.bonus[int(r)] = bonus;
    };
    row(StatRow::Level, p.level, 0);
    row(StatRow::Strength, p.strength, p.strengthBonus);
    row(StatRow::BaseDamage, p.baseDamage, p.baseDamageBonus);
    row(StatRow::BonusXpChance, p.bonusXpChance, p.bonusXpChanceBonus);
    row(StatRow::Dexterity, p.dexterity, p.dexterityBonus);
    row(StatRow::DefencePerShield, p.shieldArmour, p.shieldArmourBonus);
    row(StatRow::BonusShieldChance, p.bonusShieldChance, p.bonusShieldChanceBonus);
    row(StatRow::Vitality, p.vitality, p.vitalityBonus);
    row(StatRow::MaxHealth, p.maxHealth, p.maxHealthBonus);
    row(StatRow::BonusPotionChance, p.bonusPotionChance, p.bonusPotionChanceBonus);
    row(StatRow::Luck, p.luck, p.luckBonus);
    row(StatRow::HealthPerPotion, p.potionHealth, p.potionHealthBonus);
    row(StatRow::BonusCoinChance, p.bonusCoinChance, p.bonusCoinChanceBonus);
    row(StatRow::WeaponDamage, p.weaponDamage, 0);
    row(StatRow::ArmourPiercing, p.armourPiercing, 0);
    row(StatRow::Defence, p.maxArmour, 0);
    row(StatRow::ArmourDurability, p.armourBreakChance, 0);
    char* modeLine = texts.modeLine;
    if (g.modeActive)
        std::snprintf(modeLine, sizeof texts.modeLine, "%s", moderules::modeName(g.mode));
    else
        std::snprintf(modeLine, sizeof texts.modeLine, "%s difficulty",
                      moderules::difficultyName(g.difficulty));
    v.modeLine = modeLine;
    v.score = g.score();
    for (int s = 0; s < kItemSlots; ++s) {
        const Item& item = p.items[s];
        ItemDescription d;
        describeItem(item, d);
        char* out = texts.items[s];
        const int cap = int(sizeof texts.items[s]);
        int used = 0;
        out[0] = '\0';
        for (int i = 0; i < d.lineCount && used < cap - 1; ++i) {
            const int n = std::snprintf(out + used, size_t(cap - used), i == 0 ? "%s" : "\n%s", d.lines[i]);
            used = n < 0 ? used : (used + n < cap ? used + n : cap - 1);
        }
        v.items[s].icon = atlas::itemIcon(item.icon);
        v.items[s].description = out;
    }
    const ClassRecord& cls = g.setup().currentClassRecord();
    const int c = cls.classNumber >= 0 && cls.classNumber < kClassCount ? cls.classNumber : 0;
    const int race = cls.race >= 0 && cls.race < kRaceCount ? cls.race : 0;
    v.portrait = atlas::classPortrait(c);
    v.raceName = kRaceTable[race].name;
    v.className = kClassTable[c].name;
    v.classDescription = kRaceTable[race].bonus;
    // Perks on one line, flaws on the next.
    const int* lists[2] = {cls.perks, cls.flaws};
    const char* heads[2] = {"Perks: ", "Flaws: "};
    for (int k = 0; k < 2; ++k) {
        char* out = texts.traits[k];
        const int cap = int(sizeof texts.traits[k]);
        int used = std::snprintf(out, size_t(cap), "%s", heads[k]);
        int names = 0;
        for (int i = 0; i < 4; ++i) {
            const int t = lists[k][i];
            if (t == kEmptySlot || t < 0 || t >= (k == 0 ? kPerkCount : kFlawNoisy + 1))
                continue;
            const char* name = k == 0 ? kPerkNames[t] : kFlawNames[t];
            const int n = std::snprintf(out + used, size_t(cap - used), names ? ", %s" : "%s", name);
            used = n < 0 || used + n >= cap ? cap - 1 : used + n;
            ++names;
        }
        v.traits[k] = names ? out : nullptr;
    }
    v.traits[2] = v.traits[3] = nullptr;
    if (!v.traits[0]) {
        v.traits[0] = v.traits[1];
        v.traits[1] = nullptr;
    }
}

ModalScreen offerScreen(MenuRequest kind) {
    switch (kind) {
    case kMenuShop:
        return ModalScreen::Shop;
    case kMenuItemUpgrade:
        return ModalScreen::ItemUpgrade;
    default:
        return ModalScreen::LevelUp;
    }
}

} // namespace

// ---- the offer screens ----

void Game::applyRuleEvents() {
    for (const RuleEvent& e : ruleEvents) {
        switch (e.kind) {
        case RuleEventKind::OfferReady:
            // One offer screen at a time: a second full bar waits for the first screen to close.
            if (modal == ModalScreen::None && screens.waitingCount == 0)
                openOfferScreen(e.offer);
            else
                screens.pushWaiting(e.offer);
            break;
        case RuleEventKind::TutorialSituation:
            // Until the bubbles exist a tutorial situation passes unexplained.
            break;
        case RuleEventKind::ClassReward:
            // Until the unlock message exists the class changes without an announcement.
            break;
        }
    }
    ruleEvents.clear();
}

void Game::openOfferScreen(MenuRequest kind) {
    if (kind == kMenuNone)
        return;
    // The offers are drawn here, when their screen opens (not when the bar filled): a second full bar
    // waiting behind an open screen draws its offers from the player as the first choice left him.
    buildOffers(kind);
    fillOfferView(offerSet, screens.offerTexts, player, fontsLoaded ? &mainFont : nullptr,
                  layout.horizontalLayout, screens.offerView);
    playAll(*this, screens.foldout.open(screens.offerView));
    ++screens.opened[kind];
    screens.hud.tooltip.hide();
    modal = offerScreen(kind);
}

// ---- the game menu and the statistics screen ----

GameMenuView Game::gameMenuView() const {
    GameMenuView v;
    v.top = modal;
    v.boardWaiting = turnState.boardIdle && turnState.touchPhase == TouchPhase::None && trace.path.empty();
    const Tooltip& strip = screens.hud.tooltip;
    const Tooltip& monster = screens.monsterTooltip;
    v.tooltipShown = (strip.visible && !strip.closing) || (monster.visible && !monster.closing);
    return v;
}

void Game::applyScreenAction(ModalScreen screen, ScreenAction action) {
    switch (action.kind) {
    case ScreenActionKind::Open:
        modal = screen;
        playSound(kSoundClick);
        if (screen == ModalScreen::GameMenu) {
            screens.gameMenu.open(debugMode);
        } else if (screen == ModalScreen::Stats) {
            fillStatsView(*this, screens.statsView, screens.statsTexts);
            screens.stats.open(screens.statsView);
        }
        screens.hud.tooltip.hide();
        break;
    case ScreenActionKind::Close:
        // The screen on top fades out; it leaves the top when its fade has ended (hudUpdate).
        if (modal == ModalScreen::GameMenu && !screens.gameMenu.closing) {
            screens.gameMenu.close();
            playSound(kSoundClick);
        } else if (modal == ModalScreen::Stats && !screens.stats.closing) {
            screens.stats.close();
            playSound(kSoundClick);
        }
        break;
    case ScreenActionKind::Dismiss:
        // The strip's tooltip stays closed while the pointer rests where it is.
        screens.hud.tooltip.close();
        screens.monsterTooltip.close();
        break;
    case ScreenActionKind::Choose:
    case ScreenActionKind::None:
        break;
    }
}

void Game::toggleGameMenu() {
    applyScreenAction(ModalScreen::GameMenu, GameMenuScreen::toggle(gameMenuView()));
}

bool Game::hudSkillPressed() const {
    const Hud& h = screens.hud;
    return h.pressedSlot >= 0 || h.menuPressed || h.statsPressed;
}

// ---- the frame ----

void Game::hudUpdate(float dt, bool boardIdleNow) {
    const TouchInput touch = screenTouch(*this);
    // A tap a screen over the board took is not a tap of the strip as well, even when that screen
    // closed on it.
    const bool screenTookTap = touch.tap && modal != ModalScreen::None;
    switch (modal) {
    case ModalScreen::LevelUp:
    case ModalScreen::Shop:
    case ModalScreen::ItemUpgrade: {
        const FoldoutAction a = updateScreen(*this, screens.foldout, touch, dt);
        playAll(*this, a.sounds);
        if (a.kind == FoldoutActionKind::Chosen) {
            const MenuRequest kind = offerSet.kind;
            modal = ModalScreen::None;
            if (kind != kMenuNone)
                ++screens.confirmed[kind];
            applyOffer(kind, a.choice.first);
            if (kind == kMenuLevelUp)
                applyOffer(kind, a.choice.second);
            // Whatever the choices left open is left: the next screen draws its own offers.
            applyOffer(kind, -1);
            const MenuRequest next = screens.popWaiting();
            if (next != kMenuNone)
                openOfferScreen(next);
        }
        break;
    }
    case ModalScreen::GameMenu: {
        const GameMenuAction a = updateScreen(*this, screens.gameMenu, touch, dt);
        playAll(*this, a.sounds);
        switch (a.kind) {
        case GameMenuActionKind::Closed:
            modal = ModalScreen::None;
            break;
        case GameMenuActionKind::Settings:
        case GameMenuActionKind::Debug:
            openSettingsScreen(a.kind == GameMenuActionKind::Debug);
            break;
        case GameMenuActionKind::Title:
            // Until the title screen exists, leaving for it starts the next game.
            screens.gameMenu.visible = false;
            modal = ModalScreen::None;
            newClassicGame();
            break;
        case GameMenuActionKind::None:
        case GameMenuActionKind::Resume:
            break;
        }
        break;
    }
    case ModalScreen::Stats: {
        const StatsAction a = updateScreen(*this, screens.stats, touch, dt);
        playAll(*this, a.sounds);
        if (a.closed)
            modal = ModalScreen::None;
        break;
    }
    default:
        break;
    }

    HudView& v = screens.hudView;
    fillHudView(*this, v);
    // Presses reach the strip only between turns with no screen over the board and no path traced.
    v.inputAllowed = modal == ModalScreen::None && boardIdleNow && trace.path.empty() &&
                     turnState.enemyPhase == EnemyPhase::Idle;
    v.hoverValid = v.hoverValid && modal == ModalScreen::None;
    TouchInput hudTouch = v.inputAllowed ? touch : TouchInput{};
    hudTouch.tap = hudTouch.tap && !screenTookTap;
    const HudAction a = screens.hud.update(v, hudTouch, dt);
    playAll(*this, a.sounds);
    switch (a.kind) {
    case HudActionKind::CastSkill:
        castSkill(a.slot, true);
        break;
    case HudActionKind::OpenGameMenu:
        if (modal == ModalScreen::None)
            applyScreenAction(ModalScreen::GameMenu, {ScreenActionKind::Open, 0});
        break;
    case HudActionKind::OpenStats:
        if (modal == ModalScreen::None)
            applyScreenAction(ModalScreen::Stats, {ScreenActionKind::Open, 0});
        break;
    case HudActionKind::None:
        break;
    }
    screens.monsterTooltip.update(dt);
    if (turnState.touchPhase != TouchPhase::Held)
        screens.monsterTooltip.close();
    // The screens have read this press.
    if (turnState.touchPhase == TouchPhase::Held)
        turnState.pressUnseen = false;
}

void Game::hudReset() {
    screens.hud.reset();
    screens.gameMenu.visible = false;
    screens.stats.visible = false;
    screens.foldout.visible = false;
    screens.monsterTooltip.hide();
    offerSet.close();
    screens.waitingCount = 0;
}

void Game::showSpecialTooltip(const Tile& t) {
    const SpecialInfo& info = specialInfo(t.special);
    const bool mortal = t.special == setup().mortalEnemy();
    const TooltipSpace space = boardTooltipSpace(*this);
    screens.monsterTooltip.bounds = space.bounds;
    screens.monsterTooltip.showMonster(info.name, info.description, mortal,
                                       mortal ? mortalEnemyOf(setup().race()).ability : "",
                                       space.map(t.position));
}

// ---- drawing ----

void Game::drawHud() {
    screens.hud.draw();
}

void Game::drawScreens() {
    screens.foldout.draw();
    screens.gameMenu.draw();
    screens.stats.draw();
    screens.monsterTooltip.draw();
    screens.hud.drawTooltip();
}
