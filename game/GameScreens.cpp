// The screens of play: the status strip and the screens over the board, opened and updated for the
// front end (Shell), which applies what they hand back; their views filled from the game's state, the
// offers built when their screen opens and taken when it closes, and the drawing order board, strip,
// screen, tooltip.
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

TouchInput Game::screenTouch() const {
    const Game& g = *this;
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
    t.fromMouse = g.touchFromMouse;
    return t;
}

namespace {

// Where the strip's and the board's points lie in the units the tooltips are drawn in. In the
// horizontal layout the board, the skill row and the strip each have their own part of the window
// while the tooltips are drawn over all of it, as a portrait screen centred in the window.
TooltipSpace stripTooltipSpace(const Game& g) {
    using namespace layout;
    TooltipSpace s;
    if (g.settings.panelLayout != PanelHorizontal)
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
    if (g.settings.panelLayout != PanelHorizontal)
        return s;
    s.upperShift = s.lowerShift = {kHorizontalMargin, kHorizontalMargin - Game::kBoardTop};
    return s;
}

void playAll(Game& g, const SoundList& sounds) {
    for (int i = 0; i < sounds.count; ++i)
        g.playSound(sounds.ids[i]);
}

// Updates a screen over the board with the frame's input. A tap reaches it as its press, with no
// time passing, and then its release; a press only marks a button and asks for sounds, so the press
// half's action is its sounds.
template <class Screen> ScreenAction updateWithTap(Game& g, Screen& screen, const FrameInput& in, float dt) {
    if (!in.touch.tap)
        return screen.update(in, dt);
    FrameInput half = in;
    half.touch = tapPress(in.touch);
    playAll(g, screen.update(half, 0.0f).sounds);
    half.touch = tapRelease(in.touch);
    half.back = false;
    return screen.update(half, dt);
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
    v.clockVisible = g.settings.clockOn;
    v.clockText = g.clockText;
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
        std::snprintf(modeLine, sizeof texts.modeLine, "%s", moderules::modeName(g.settings.mode));
    else
        std::snprintf(modeLine, sizeof texts.modeLine, "%s difficulty",
                      moderules::difficultyName(g.settings.difficulty));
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

} // namespace

// ---- what the rules and App hand the screens ----

void Game::raiseOffer(MenuRequest request) {
    RuleEvent e;
    e.kind = RuleEventKind::OfferReady;
    e.offer = request;
    ruleEvents.push(e);
}

void Game::raiseTutorial(TutorialBubble bubble, Vec2 target) {
    RuleEvent e;
    e.kind = RuleEventKind::TutorialSituation;
    e.bubble = bubble;
    e.target = target;
    ruleEvents.push(e);
}

void Game::setClockText(const char* text) {
    int i = 0;
    for (; text && text[i] && i < static_cast<int>(sizeof clockText) - 1; ++i)
        clockText[i] = text[i];
    clockText[i] = '\0';
}

// ---- the play session's screens ----

bool Game::openScreen(ScreenKind screen) {
    switch (screen) {
    case ScreenKind::LevelUp:
    case ScreenKind::Shop:
    case ScreenKind::ItemUpgrade:
        openOfferScreen(offerOf(screen));
        break;
    case ScreenKind::GameMenu:
        screens.gameMenu.open(settings.debugMode);
        break;
    case ScreenKind::Stats:
        fillStatsView(*this, screens.statsView, screens.statsTexts);
        screens.stats.open(screens.statsView);
        break;
    default:
        return false; // not built yet
    }
    screens.hud.hideTooltip();
    return true;
}

ScreenAction Game::updateScreen(ScreenKind screen, const FrameInput& in, float dt) {
    switch (screen) {
    case ScreenKind::LevelUp:
    case ScreenKind::Shop:
    case ScreenKind::ItemUpgrade:
        return updateWithTap(*this, screens.foldout, in, dt);
    case ScreenKind::GameMenu:
        return updateWithTap(*this, screens.gameMenu, in, dt);
    case ScreenKind::Stats:
        return updateWithTap(*this, screens.stats, in, dt);
    default:
        return {};
    }
}

ScreenAction Game::updateStrip(const FrameInput& in, float dt, bool boardIdleNow, bool screenTookTap) {
    HudView& v = screens.hudView;
    fillHudView(*this, v);
    // Presses reach the strip only between turns with no screen over the board and no path traced.
    v.inputAllowed = stack.empty() && boardIdleNow && trace.path.empty() && turnState.enemyPhase == EnemyPhase::Idle;
    FrameInput strip = in;
    strip.hoverValid = in.hoverValid && stack.empty();
    if (!v.inputAllowed)
        strip.touch = TouchInput{};
    strip.touch.tap = strip.touch.tap && !screenTookTap;
    return screens.hud.update(v, strip, dt);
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
}

void Game::takeOffers(int first, int second) {
    const MenuRequest kind = offerSet.kind;
    if (kind != kMenuNone)
        ++screens.confirmed[kind];
    applyOffer(kind, first);
    if (kind == kMenuLevelUp)
        applyOffer(kind, second);
    // Whatever the choices left open is left: the next screen draws its own offers.
    applyOffer(kind, -1);
}

bool Game::tooltipShown() const {
    const Tooltip& strip = screens.hud.stripTooltip();
    const Tooltip& monster = screens.monsterTooltip;
    return (strip.visible() && !strip.closing()) || (monster.visible() && !monster.closing());
}

void Game::dismissTooltips() {
    // The strip's tooltip stays closed while the pointer rests where it is.
    screens.hud.closeTooltip();
    screens.monsterTooltip.close();
}

bool Game::hudSkillPressed() const {
    return screens.hud.pressHeld();
}

void Game::hudReset() {
    screens.hud.reset();
    screens.gameMenu.hide();
    screens.stats.hide();
    screens.foldout.hide();
    screens.monsterTooltip.hide();
    offerSet.close();
}

void Game::showSpecialTooltip(const Tile& t) {
    const SpecialInfo& info = specialInfo(t.special);
    const bool mortal = t.special == setup().mortalEnemy();
    const TooltipSpace space = boardTooltipSpace(*this);
    screens.monsterTooltip.setBounds(space.bounds);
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
