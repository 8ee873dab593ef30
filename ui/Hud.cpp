// Hud: the status strip's values, presses, hover tooltips, fades, heartbeat and score line.
#include "ui/Hud.h"

#include <cstdio>
#include <string>

#include "gfx/BitmapFont.h"
#include "gfx/GlShim.h"
#include "progression/SkillData.h"

namespace {

const uint32_t kWhite = rgba(255, 255, 255, 255);
const uint32_t kArmourColour = rgba(173, 177, 255, 255);
const uint32_t kHealthColour = rgba(249, 172, 98, 255);
const uint32_t kPoisonColour = rgba(113, 52, 176, 255);
const uint32_t kClockColour = rgba(130, 120, 220, 255);
const uint32_t kGreyIcon = rgba(50, 50, 50, 255);
const uint32_t kPressTint = rgba(220, 220, 220, 255);
const uint32_t kCooldownColour = rgba(120, 160, 255, 110);
const uint32_t kGhostHealth = rgba(255, 150, 150, 150);
const uint32_t kGhostExperience = rgba(150, 255, 150, 150);
const uint32_t kGhostUpgrade = rgba(150, 200, 255, 150);
const uint32_t kGhostGold = rgba(255, 230, 120, 120);

} // namespace

// Counter tooltips in hover order. handleHover checks them from first to last and takes the first
// box under the pointer, so Health is found before HealthVial where the two overlap. An entry's
// index plus kCounterTarget is its hover target. The Poison entry is skipped while the poison
// value is 0 or less.
constexpr HudCounterTip kHudCounterTips[] = {
    {HudAnchor::Health, "Health", "Potions refill it. The game ends when it reaches 0."},
    {HudAnchor::HealthVial, "Health", "Potions refill it. The game ends when it reaches 0."},
    {HudAnchor::Armour, "Armour", "Absorbs enemy attacks before they reach your health. Shields restore it."},
    {HudAnchor::BaseDamage, "Base damage", "Damage your attacks deal even without swords."},
    {HudAnchor::WeaponDamage, "Weapon damage", "Damage added by every sword in your path."},
    {HudAnchor::ExperienceBar, "Experience",
     "Slain enemies fill this bar. When it is full you gain a level."},
    {HudAnchor::UpgradeBar, "Upgrade points",
     "Shields fill this bar. When it is full you may upgrade an item."},
    {HudAnchor::GoldBox, "Gold", "Coins fill the gold box. When it is full the shop opens."},
    {HudAnchor::Poison, "Poison", "Poison takes health at the end of every turn."},
};
// The entry count comes from the array's size, so adding a row to the table needs no other change.
constexpr int kHudCounterTipCount = int(sizeof(kHudCounterTips) / sizeof(kHudCounterTips[0]));

namespace {

// Evaluated at compile time: a title longer than kHudTooltipTitleChars stops the build instead of
// being cut at run time.
constexpr bool countersTitlesFit() {
    for (const HudCounterTip& t : kHudCounterTips)
        if (std::char_traits<char>::length(t.title) > size_t(kHudTooltipTitleChars))
            return false;
    return true;
}
static_assert(countersTitlesFit(), "every counter's title fits the strip tooltip's title");
// The name field is a char array that keeps one byte for the terminator, hence the minus one.
static_assert(sizeof(SkillInfo::name) - 1 <= size_t(kHudTooltipTitleChars),
              "every skill's name fits the strip tooltip's title");
// Hover targets are encoded in one int. 0 up to the slot count names a skill slot, kCounterTarget
// + i names counter tip i, and -1 means nothing. For example, hovering the Armour counter (tip 2)
// gives target 12.
constexpr int kCounterTarget = 10; // hover targets from here are counters, below are skill slots

// Resets the quad to a default Quad before setting texture, size and centre, so any colour or
// other setting made earlier is lost. Colours must therefore be set after this call.
void placeCell(Quad& q, atlas::CellId cell, Vec2 centre, float w, float h) {
    const atlas::TexRect t = atlas::texRect(cell);
    q = Quad();
    q.setTexRect(t.u0, t.v0, t.u1, t.v1);
    q.setSize(w, h);
    q.position = centre;
}

// A fill quad whose left edge stays at left, width w.
void placeFill(Quad& q, float left, float cy, float w, float h) {
    // The centre is placed half the width right of left, so the left edge stays fixed as the width
    // changes. For example, left 0.1 and w 0.2 put the centre at 0.2.
    q.setSize(w, h);
    q.position = {left + w * 0.5f, cy};
}

// Bars and the gold box take values from 0 to 100. For example, 130 becomes 100 and -5 becomes 0.
int clampBar(int v) {
    return clampi(v, 0, 100);
}

} // namespace

// Places every fixed quad once from the anchor boxes, then calls reset for the interactive state.
// The tooltip gets the main font at construction and again through setFonts.
Hud::Hud(BitmapFont* mainFont, BitmapFont* scoreFontIn) : tooltip(mainFont) {
    setFonts(mainFont, scoreFontIn);
    const HudBox& stripBox = hudBox(HudAnchor::Strip);
    // The strip spans the whole logical width (1.0) and the height of its anchor box.
    placeCell(strip, atlas::kHudStrip, stripBox.point, 1.0f, stripBox.bottom - stripBox.top);

    const Vec2 vial = hudBox(HudAnchor::HealthVial).point;
    placeCell(vialGlass, atlas::kHudVial, vial, kVialWidth, kVialHeight);
    placeCell(vialFill, atlas::kHudVialFill, vial, kVialWidth, kVialHeight);
    // The ghost uses the same liquid cell as the fill, tinted with kGhostHealth. setPreviews then
    // sizes it and sets its alpha.
    placeCell(vialGhost, atlas::kHudVialFill, vial, kVialWidth, kVialHeight);
    vialGhost.setColour(kGhostHealth);

    const HudAnchor bars[2] = {HudAnchor::UpgradeBar, HudAnchor::ExperienceBar};
    Quad* frames[2] = {&upgradeFrame, &experienceFrame};
    Quad* fills[2] = {&upgradeFill, &experienceFill};
    Quad* ghosts[2] = {&upgradeGhost, &experienceGhost};
    const atlas::CellId fillCells[2] = {atlas::kHudBarUpgrade, atlas::kHudBarExperience};
    const uint32_t ghostColours[2] = {kGhostUpgrade, kGhostExperience};
    // The frame is centred half a bar width right of the anchor point. Fill and ghost start with
    // zero width until layoutBar gives them one.
    for (int i = 0; i < 2; ++i) {
        const Vec2 p = hudBox(bars[i]).point;
        placeCell(*frames[i], atlas::kHudBarFrame, {p.x + kBarWidth * 0.5f, p.y}, design(104), design(14));
        placeCell(*fills[i], fillCells[i], p, 0.0f, kBarHeight);
        placeCell(*ghosts[i], atlas::kHudBarGhost, p, 0.0f, kBarHeight);
        ghosts[i]->setColour(ghostColours[i]);
    }

    // These icon positions only hold until the first layoutCounter call, which moves each icon
    // next to its number.
    const float icon = 0.07f;
    const HudBox& base = hudBox(HudAnchor::BaseDamage);
    const HudBox& armour = hudBox(HudAnchor::Armour);
    const HudBox& weapon = hudBox(HudAnchor::WeaponDamage);
    // Each counter's icon sits on the left of its hit box, its number centred on the anchor.
    placeCell(baseIcon, atlas::kHudBaseDamageIcon, {base.left + icon * 0.3f, base.point.y - 0.02f}, icon,
              icon);
    placeCell(armourIcon, atlas::kHudArmourIcon, {armour.left + icon * 0.3f, armour.point.y - 0.02f}, icon,
              icon);
    placeCell(weaponIcon, atlas::kHudWeaponIcon, {weapon.left + icon * 0.3f, weapon.point.y - 0.02f}, icon,
              icon);

    // The coins form one triangle strip: each coin's four corners with its first and last corner
    // repeated, so the zero-area triangles between two coins draw nothing.
    const atlas::TexRect ct = atlas::texRect(atlas::kHudGoldCoin);
    // A coin is a full column wide and a quarter of that high, so coins stack as flat discs.
    const float coinW = kGoldColumnWidth, coinH = kGoldColumnWidth * 0.25f;
    for (int k = 0; k < kMaxCoins; ++k) {
        // Coins fill column by column: coin k goes to column k / kGoldPerColumn and row k %
        // kGoldPerColumn. Rows climb upward from kGoldBottom in steps of kGoldCoinStep.
        const int column = k / kGoldPerColumn, row = k % kGoldPerColumn;
        const float cx = kGoldLeft + kGoldColumnWidth * (float(column) + 0.5f);
        const float cy = kGoldBottom - kGoldCoinStep * (float(row) + 0.5f) - 0.002f;
        const QuadVertex tl{cx - coinW / 2, cy - coinH / 2, kWhite, ct.u0, ct.v0};
        const QuadVertex tr{cx + coinW / 2, cy - coinH / 2, kWhite, ct.u1, ct.v0};
        const QuadVertex bl{cx - coinW / 2, cy + coinH / 2, kWhite, ct.u0, ct.v1};
        const QuadVertex br{cx + coinW / 2, cy + coinH / 2, kWhite, ct.u1, ct.v1};
        QuadVertex* v = &coinStrip[k * kCoinStride];
        // Six vertices are written per coin. The repeated tl and br join neighbouring coins
        // through zero-area triangles.
        v[0] = tl, v[1] = tl, v[2] = tr, v[3] = bl, v[4] = br, v[5] = br;
    }

    // Each slot has four layers: the ground, an icon at 80% of the button, the highlight, and the
    // cooldown fill. The cooldown fill starts at zero height.
    for (int s = 0; s < kHudSkillSlots; ++s) {
        const Vec2 c = hudBox(skillAnchor(s)).point;
        placeCell(skillGround[s], atlas::kHudSkillButton, c, kSkillButtonSize, kSkillButtonSize);
        placeCell(skillIcon[s], atlas::kSkillIcon0, c, kSkillButtonSize * 0.8f, kSkillButtonSize * 0.8f);
        placeCell(skillHighlight[s], atlas::kHudSkillHighlight, c, kSkillButtonSize, kSkillButtonSize);
        skillCooldown[s] = Quad();
        skillCooldown[s].useTexCoords = true;
        placeCell(skillCooldown[s], atlas::kHudBarGhost, c, kSkillButtonSize, 0.0f);
        skillCooldown[s].setColour(kCooldownColour);
    }
    const HudBox& menu = hudBox(HudAnchor::MenuButton);
    const HudBox& stats = hudBox(HudAnchor::StatsButton);
    placeCell(menuButton, atlas::kHudMenuButton, menu.point, menu.right - menu.left, menu.bottom - menu.top);
    placeCell(statsButton, atlas::kHudStatsButton, stats.point, stats.right - stats.left,
              stats.bottom - stats.top);
    // reset comes last so that the colours it sets win over anything placeCell left.
    reset();
}

// The counter labels share the main font; the score and turn lines use the score font.
void Hud::setFonts(BitmapFont* mainFont, BitmapFont* scoreFontIn) {
    font = mainFont;
    scoreFont = scoreFontIn;
    tooltip.setFont(mainFont);
    CounterLabel* counters[5] = {&baseLabel, &armourLabel, &weaponLabel, &healthLabel, &poisonLabel};
    const uint32_t colours[5] = {kWhite, kArmourColour, kWhite, kHealthColour, kPoisonColour};
    for (int i = 0; i < 5; ++i) {
        counters[i]->font = mainFont;
        counters[i]->scale = {kCounterTextSize, kCounterTextSize};
        counters[i]->setColour(colours[i]);
    }
    clockLabel.font = mainFont;
    clockLabel.scale = {kClockTextSize, kClockTextSize};
    clockLabel.setColour(kClockColour);
    scoreLabel.font = scoreFontIn;
    turnLabel.font = scoreFontIn;
    scoreLabel.scale = turnLabel.scale = {kScoreTextSize, kScoreTextSize};
    // Texts laid out with another font are laid out again.
    shownHealth = shownArmour = shownBase = shownWeapon = shownPoison = -1;
    // The same applies to the turn line: update compares against turnShown and redraws it at once.
    turnShown = -1;
}

// Returns all press, hover, tooltip, preview and highlight state to idle. A preview value of -1
// means no ghost. Clearing the press edge means a press held through the reset is treated by the
// edge tracker as a fresh phase history.
void Hud::reset() {
    pressedSlot = -1;
    menuPressed = statsPressed = false;
    scoreLine.reset();
    heartbeat.reset();
    tooltip.hide();
    hoverTarget = -1;
    hoverTime = 0.0f;
    hoverTooltip = pressTooltip = false;
    previewHealthTo = previewExperienceTo = previewUpgradeTo = previewGoldTo = -1;
    vialGhost.setAlpha(0);
    for (int s = 0; s < kHudSkillSlots; ++s) {
        highlightAlpha[s] = 0.0f;
        highlightRed[s] = 255.0f;
        skillGround[s].setColour(kWhite);
        skillHighlight[s].setColour(rgba(255, 255, 255, 0));
    }
    menuButton.setColour(kWhite);
    statsButton.setColour(kWhite);
    edge = PressEdge{};
}

// Kind 0 maps to the vial's point, 1 to the experience bar's centre, and 2 to the gold box's
// centre. Any other value, negative ones included, falls to the armour counter's centre.
Vec2 Hud::unitDestination(int unitKind) {
    switch (unitKind) {
    case 0:
        return hudBox(HudAnchor::HealthVial).point;
    case 1:
        return hudCentre(HudAnchor::ExperienceBar);
    case 2:
        return hudCentre(HudAnchor::GoldBox);
    default:
        return hudCentre(HudAnchor::Armour);
    }
}

// Centres the text on the anchor's x using its scaled width. The icon's centre is put half its
// width further left, so its right edge meets the text's left edge. The layouts tally goes up on
// every call.
void Hud::layoutCounter(TextLabelBase& label, HudAnchor anchor, const char* text, Quad* icon) {
    label.setText(text);
    const Vec2 p = hudBox(anchor).point;
    label.position = {p.x - label.width * label.scale.x * 0.5f, p.y};
    // The counter's icon sits just left of its number, on the same line.
    if (icon)
        icon->position = {label.position.x - icon->size.x * 0.5f, p.y - kCounterTextSize * 0.3f};
    ++layouts;
}

void Hud::layoutBar(Quad& fill, HudAnchor anchor, int value) {
    const HudBox& b = hudBox(anchor);
    // The width scales with the clamped value. For example, 40 gives 0.4 of kBarWidth, growing
    // rightward from the box's left edge.
    placeFill(fill, b.left, b.point.y, kBarWidth * float(clampBar(value)) / 100.0f, kBarHeight);
}

void Hud::layoutVial(Quad& fill, int health, int maxHealth) {
    // The liquid is cut from the bottom of its picture, so it keeps its place as it drains.
    const float frac = maxHealth > 0 ? float(clampi(health, 0, maxHealth)) / float(maxHealth) : 0.0f;
    const float h = kVialHeight * frac;
    const atlas::TexRect t = atlas::texRect(atlas::kHudVialFill);
    // Only the bottom part of the texture is sampled. For example, health 30 of 120 gives frac
    // 0.25, so v runs from v1 minus a quarter of the cell's height down to v1. The quad is also a
    // quarter of kVialHeight tall, centred so its bottom stays at kVialBottom.
    fill.setTexRect(t.u0, t.v1 - (t.v1 - t.v0) * frac, t.u1, t.v1);
    fill.setSize(kVialWidth, h);
    fill.position = {hudBox(HudAnchor::HealthVial).point.x, kVialBottom - h * 0.5f};
}

void Hud::setHealth(int health, int maxHealth) {
    // Text and vial are laid out again only when a value changes.
    if (health == shownHealth && maxHealth == shownMaxHealth)
        return;
    shownHealth = health;
    shownMaxHealth = maxHealth;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d/%d", health, maxHealth);
    layoutCounter(healthLabel, HudAnchor::Health, buf);
    layoutVial(vialFill, health, maxHealth);
    // -2 can never equal a value setPreviews computes (-1 or above), so the next setPreviews call
    // always lays the ghost out again.
    previewHealthTo = -2; // the ghost is measured against the new maximum
}

void Hud::setArmour(int armour, int maxArmour) {
    if (armour == shownArmour && maxArmour == shownMaxArmour)
        return;
    shownArmour = armour;
    shownMaxArmour = maxArmour;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d/%d", armour, maxArmour);
    layoutCounter(armourLabel, HudAnchor::Armour, buf, &armourIcon);
}

void Hud::setExperience(int v) {
    if (v == shownExperience)
        return;
    shownExperience = v;
    layoutBar(experienceFill, HudAnchor::ExperienceBar, v);
}

void Hud::setUpgradePoints(int v) {
    if (v == shownUpgrade)
        return;
    shownUpgrade = v;
    layoutBar(upgradeFill, HudAnchor::UpgradeBar, v);
}

void Hud::setGold(int v) {
    if (v == shownGold)
        return;
    shownGold = v;
    refreshCoins();
}

void Hud::setBaseDamage(int v) {
    if (v == shownBase)
        return;
    shownBase = v;
    char buf[32];
    std::snprintf(buf, sizeof buf, "+%d", v);
    layoutCounter(baseLabel, HudAnchor::BaseDamage, buf, &baseIcon);
}

void Hud::setWeaponDamage(int v) {
    if (v == shownWeapon)
        return;
    shownWeapon = v;
    char buf[32];
    std::snprintf(buf, sizeof buf, "+%d", v);
    layoutCounter(weaponLabel, HudAnchor::WeaponDamage, buf, &weaponIcon);
}

void Hud::setPoison(int v) {
    if (v == shownPoison)
        return;
    shownPoison = v;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d poison", v);
    layoutCounter(poisonLabel, HudAnchor::Poison, buf);
}

// Gains are relative to the values shown, which is why update calls the setters first. For
// example, with 80 of 100 health, a gain of 50 gives a ghost at 100. A bar whose gain is 0 or less
// is laid out at zero width, and draw skips it.
void Hud::setPreviews(int health, int experience, int upgrade, int gold) {
    // A gain of 0 or less hides the ghost; a gain past the maximum shows it at the maximum.
    const int maxHealth = shownMaxHealth > 0 ? shownMaxHealth : 0;
    const int healthTo = health > 0 ? clampi(shownHealth + health, 0, maxHealth) : -1;
    const int experienceTo = experience > 0 ? clampBar(shownExperience + experience) : -1;
    const int upgradeTo = upgrade > 0 ? clampBar(shownUpgrade + upgrade) : -1;
    const int goldTo = gold > 0 ? clampBar(shownGold + gold) : -1;
    if (healthTo != previewHealthTo) {
        previewHealthTo = healthTo;
        if (healthTo >= 0)
            layoutVial(vialGhost, healthTo, maxHealth);
        vialGhost.setAlpha(healthTo >= 0 ? 150 : 0);
    }
    if (experienceTo != previewExperienceTo) {
        previewExperienceTo = experienceTo;
        layoutBar(experienceGhost, HudAnchor::ExperienceBar, experienceTo < 0 ? 0 : experienceTo);
    }
    if (upgradeTo != previewUpgradeTo) {
        previewUpgradeTo = upgradeTo;
        layoutBar(upgradeGhost, HudAnchor::UpgradeBar, upgradeTo < 0 ? 0 : upgradeTo);
    }
    if (goldTo != previewGoldTo) {
        previewGoldTo = goldTo;
        refreshCoins();
    }
}

// The first gold coins are white and the rest are tinted kGhostGold. Because draw shows the larger
// of the gold and the gold preview, the coins between them appear as the ghost.
void Hud::refreshCoins() {
    const int gold = clampBar(shownGold);
    for (int k = 0; k < kMaxCoins; ++k)
        for (int i = 0; i < kCoinStride; ++i)
            coinStrip[k * kCoinStride + i].colour = k < gold ? kWhite : kGhostGold;
}

void Hud::setClockText(const char* text) {
    // A null text shows as an empty clock. The text is centred on the clock anchor each time.
    clockLabel.setText(text ? text : "");
    const Vec2 p = hudBox(HudAnchor::Clock).point;
    clockLabel.position = {p.x - clockLabel.width * clockLabel.scale.x * 0.5f, p.y};
}

// Slots that are not held are skipped and keep whatever their quads last held. draw does not show
// them.
void Hud::refreshSkills(const HudView& view) {
    for (int s = 0; s < kHudSkillSlots; ++s) {
        const HudSkillView& sk = view.skills[s];
        skillHeld[s] = sk.held;
        if (!sk.held)
            continue;
        const atlas::TexRect t = atlas::texRect(sk.icon);
        skillIcon[s].setTexRect(t.u0, t.v0, t.u1, t.v1);
        skillIcon[s].setColour(sk.charged() ? kWhite : kGreyIcon);
        // The cooldown fill rises from the button's bottom as the charge grows.
        const float frac = sk.cooldown > 0 ? clampf(float(sk.charge) / float(sk.cooldown), 0.0f, 1.0f) : 0.0f;
        const float h = kSkillButtonSize * frac;
        const Vec2 c = hudBox(skillAnchor(s)).point;
        skillCooldown[s].setSize(kSkillButtonSize, h);
        // The centre is set so the fill's bottom edge stays on the button's bottom edge (y grows
        // downward) while its height grows.
        skillCooldown[s].position = {c.x, c.y + kSkillButtonSize * 0.5f - h * 0.5f};
        if (sk.charged())
            skillCooldown[s].setSize(0.0f, 0.0f);
    }
}

// The box opens at the slot's left edge plus 1/64, at kSkillTooltipTop. The point is mapped into
// the tooltip space, which also bounds it.
void Hud::showSkillTooltip(const HudView& view, int slot) {
    const HudSkillView& sk = view.skills[slot];
    const HudBox& b = hudBox(skillAnchor(slot));
    tooltip.setBounds(view.tooltipSpace.bounds);
    tooltip.showSkill(sk.name, sk.description, sk.cooldown, sk.charge,
                      view.tooltipSpace.map({b.left + 1.0f / 64.0f, kSkillTooltipTop}));
}

void Hud::handleTouch(const HudView& view, const TouchInput& touch, ScreenAction& action) {
    // A tap is replayed as a press followed by a release in the same frame, so it follows the same
    // path as a slow press.
    if (touch.tap) {
        handleTouch(view, tapPress(touch), action);
        handleTouch(view, tapRelease(touch), action);
        return;
    }
    // began is true only on the frame the press phase turns down, judged against the phase seen on
    // the previous call.
    const bool began = edge.began(touch.phase);
    if (began) {
        // The first held slot under the press shows its tooltip even if it is not charged, and the
        // press stops there, so the menu and stats buttons are not checked. Only a charged skill
        // becomes the pressed slot, with a click and the press tint.
        for (int s = 0; s < kHudSkillSlots; ++s) {
            if (!view.skills[s].held || !hudHit(skillAnchor(s), touch.pos))
                continue;
            showSkillTooltip(view, s);
            pressTooltip = true;
            hoverTooltip = false;
            if (view.skills[s].charged()) {
                action.sounds.add(kSoundClick);
                pressedSlot = s;
                skillGround[s].setColour(kPressTint);
                skillIcon[s].setColour(kPressTint);
            }
            return;
        }
        // The buttons dim to alpha 150 while pressed and act only on release.
        if (hudHit(HudAnchor::MenuButton, touch.pos)) {
            menuPressed = true;
            menuButton.setAlpha(150);
            action.sounds.add(kSoundClick);
        } else if (hudHit(HudAnchor::StatsButton, touch.pos)) {
            statsPressed = true;
            statsButton.setAlpha(150);
            action.sounds.add(kSoundClick);
        }
        return;
    }
    // Moves and holds between the start and the end of a press do nothing.
    if (touch.phase != PressPhase::Up && touch.phase != PressPhase::Cancel)
        return;
    // The press ended: only a release inside the pressed button acts; a cancel never does.
    const bool release = touch.phase == PressPhase::Up;
    if (pressedSlot >= 0) {
        const int s = pressedSlot;
        pressedSlot = -1;
        skillGround[s].setColour(kWhite);
        skillIcon[s].setColour(view.skills[s].charged() ? kWhite : kGreyIcon);
        // Casting is checked again at release time: the skill must still be held, charged and
        // castable, and the release must land inside its button.
        if (release && view.skills[s].held && view.skills[s].charged() && view.skills[s].castable &&
            hudHit(skillAnchor(s), touch.pos)) {
            action.kind = ActionKind::Command;
            action.command = Command::CastSkill;
            action.index = s;
        }
    }
    if (menuPressed) {
        menuPressed = false;
        menuButton.setAlpha(255);
        if (release && hudHit(HudAnchor::MenuButton, touch.pos))
            action = ScreenAction::open(ScreenKind::GameMenu);
    }
    if (statsPressed) {
        statsPressed = false;
        statsButton.setAlpha(255);
        if (release && hudHit(HudAnchor::StatsButton, touch.pos))
            action = ScreenAction::open(ScreenKind::Stats);
    }
    // A tooltip opened by a press closes when that press ends, whatever the outcome.
    if (pressTooltip) {
        pressTooltip = false;
        tooltip.close();
    }
}

bool Hud::settled() const {
    // Any press in progress keeps the picture moving.
    if (pressedSlot >= 0 || menuPressed || statsPressed || pressTooltip)
        return false;
    // A hovered target whose tooltip has not yet appeared means the hover timer is still running.
    if ((hoverTarget >= 0 && !hoverTooltip) || !tooltip.settled())
        return false;
    for (int s = 0; s < kHudSkillSlots; ++s) {
        if (!skillHeld[s])
            continue;
        // Values strictly between their rest points mean a fade or a red flash is still under way.
        // The highlight alpha rests at 0 or 255; the red channel rests at 255 or at its floor of
        // 150.
        if ((highlightAlpha[s] > 0.0f && highlightAlpha[s] < 255.0f) ||
            (highlightRed[s] > 150.0f && highlightRed[s] < 255.0f))
            return false;
    }
    return !heartbeat.running(shownHealth, shownMaxHealth) && !scoreLine.counting;
}

void Hud::handleHover(const HudView& view, const FrameInput& in, float dt) {
    int target = -1;
    // Skill slots are checked before counters. The first hit wins, and the loops stop as soon as a
    // target is found.
    if (in.hoverValid) {
        for (int s = 0; s < kHudSkillSlots && target < 0; ++s)
            if (view.skills[s].held && hudHit(skillAnchor(s), in.hover))
                target = s;
        for (int i = 0; i < kHudCounterTipCount && target < 0; ++i) {
            if (kHudCounterTips[i].anchor == HudAnchor::Poison && view.poison <= 0)
                continue;
            if (hudHit(kHudCounterTips[i].anchor, in.hover))
                target = kCounterTarget + i;
        }
    }
    // Moving to another target restarts the delay and closes a hover tooltip that was open.
    if (target != hoverTarget) {
        hoverTarget = target;
        hoverTime = 0.0f;
        if (hoverTooltip) {
            hoverTooltip = false;
            tooltip.close();
        }
    }
    // A shown hover tooltip stays until the target changes, so the delay is not counted again.
    if (target < 0 || hoverTooltip)
        return;
    hoverTime += dt;
    // The tooltip appears only after the pointer has stayed on the same target for kHoverDelay
    // seconds in total.
    if (hoverTime < kHoverDelay)
        return;
    hoverTooltip = true;
    if (target < kCounterTarget) {
        showSkillTooltip(view, target);
        return;
    }
    // The target minus kCounterTarget gives back the index into the counter table.
    const HudCounterTip& tip = kHudCounterTips[target - kCounterTarget];
    const HudBox& b = hudBox(tip.anchor);
    tooltip.setContent(tip.title, tip.text, kWhite);
    // Counters sit in the lower part of the strip, so the box opens above them (also in the horizontal
    // layout, where the strip lies high in the window and the info panel below it).
    tooltip.setBounds(view.tooltipSpace.bounds);
    tooltip.show(view.tooltipSpace.map({b.left + 1.0f / 64.0f, b.top - 0.01f}), 0.0f, TooltipSide::Above);
}

ScreenAction Hud::update(const HudView& view, const FrameInput& in, float dt) {
    ScreenAction action;
    const TouchInput& touch = in.touch;
    // The setters run before setPreviews because previews are measured from the values just shown.
    setHealth(view.health, view.maxHealth);
    setArmour(view.armour, view.maxArmour);
    setExperience(view.experience);
    setUpgradePoints(view.upgradePoints);
    setGold(view.gold);
    setBaseDamage(view.baseDamage);
    setWeaponDamage(view.weaponDamage);
    setPoison(view.poison);
    setPreviews(view.previewHealth, view.previewExperience, view.previewUpgrade, view.previewGold);
    setClockVisible(view.clockVisible);
    if (view.clockVisible)
        setClockText(view.clockText);
    poisoned = view.poison > 0;
    refreshSkills(view);
    // The press tint is applied again because refreshSkills has just recoloured the icon white or
    // grey.
    if (pressedSlot >= 0) {
        skillGround[pressedSlot].setColour(kPressTint);
        skillIcon[pressedSlot].setColour(kPressTint);
    }

    // Hover runs only when no skill press or press tooltip owns the tooltip.
    if (view.inputAllowed) {
        handleTouch(view, touch, action);
        if (pressedSlot < 0 && !pressTooltip)
            handleHover(view, in, dt);
    } else {
        // Another screen has the input: a press in progress is let go without acting.
        edge.began(touch.phase);
        if (pressedSlot >= 0 || menuPressed || statsPressed || pressTooltip) {
            // A made-up cancel releases whatever is pressed without acting, and closes a press
            // tooltip.
            TouchInput cancel{PressPhase::Cancel, touch.pos};
            handleTouch(view, cancel, action);
        }
        if (hoverTooltip) {
            hoverTooltip = false;
            tooltip.close();
        }
        hoverTarget = -1;
    }

    // Highlight of charged or active skills.
    for (int s = 0; s < kHudSkillSlots; ++s) {
        const HudSkillView& sk = view.skills[s];
        if (!sk.held)
            continue;
        // A slot is lit while charged or active this turn. Its alpha moves toward 255 or 0 at
        // kHighlightPerSecond and is clamped so it never overshoots the target.
        const bool lit = sk.charged() || sk.activeThisTurn;
        const float target = lit ? 255.0f : 0.0f;
        const float stepA = kHighlightPerSecond * dt;
        if (highlightAlpha[s] < target)
            highlightAlpha[s] = highlightAlpha[s] + stepA > target ? target : highlightAlpha[s] + stepA;
        else
            highlightAlpha[s] = highlightAlpha[s] - stepA < target ? target : highlightAlpha[s] - stepA;
        // The red value only moves once it is below 255, falling to a floor of 150. Red and green
        // share it, so a lower value turns the highlight bluer.
        if (highlightRed[s] < 255.0f) {
            highlightRed[s] -= kHighlightPerSecond * dt;
            if (highlightRed[s] < 150.0f)
                highlightRed[s] = 150.0f;
        }
        const uint8_t v = uint8_t(toInt(highlightRed[s]));
        skillHighlight[s].setColour(rgba(v, v, 255, uint8_t(toInt(clampf(highlightAlpha[s], 0.0f, 255.0f)))));
    }

    // Heartbeat and the health icon's tint.
    if (heartbeat.advance(view.health, view.maxHealth, dt))
        action.sounds.add(kSoundHeartbeat);
    // Base tint white, or a pale blue while poisoned; the pulse pulls every channel toward 100.
    const float baseRG = poisoned ? 200.0f : 255.0f;
    const uint8_t rg = uint8_t(toInt(Heartbeat::tint(heartbeat.pulse, baseRG)));
    const uint32_t tint = rgba(rg, rg, uint8_t(toInt(Heartbeat::tint(heartbeat.pulse, 255.0f))), 255);
    vialGlass.setColour(tint);
    vialFill.setColour(tint);

    // Score and turn lines.
    if (view.mode != mode) {
        mode = view.mode;
        scoreLine.reset();
        scoreLabel.setText("");
        turnShown = -1;
    }
    if (mode != ScoreMode::Classic) {
        const bool changed = scoreLine.advance(mode, view.score, view.pathBonus, view.pendingBonus, dt);
        // An empty label is formatted even when advance reports no change, for example right after
        // a mode change has cleared it.
        if (changed || scoreLabel.length() == 0) {
            char buf[ScoreLine::kTextSize];
            scoreLine.format(mode, buf);
            scoreLabel.setText(buf);
            scoreLabel.position = hudBox(HudAnchor::ScoreLine).point;
        }
    }
    if (mode == ScoreMode::RudazadIreroz) {
        // The turn is shown counting from 1 and clamped to 1 to 100. For example, view.turn 0
        // shows "Turn 1".
        const int turn = clampi(view.turn + 1, 1, 100);
        if (turn != turnShown) {
            turnShown = turn;
            char buf[32];
            std::snprintf(buf, sizeof buf, "Turn %d", turn);
            turnLabel.setText(buf);
            // The label is right-aligned: its scaled width is taken from kTurnRight.
            turnLabel.position = {kTurnRight - turnLabel.width * turnLabel.scale.x,
                                  hudBox(HudAnchor::TurnLine).point.y};
        }
    }
    // The tooltip advances last, after touch and hover may have shown or closed it this frame.
    tooltip.update(dt);
    // A button that opens a screen clicked on its press; the release opens it without a second click.
    return action;
}

const TextLabelBase& Hud::text(HudAnchor anchor) const {
    // The vial and the health counter share one label. Any anchor without its own label, such as
    // the score line, returns the score label.
    switch (anchor) {
    case HudAnchor::BaseDamage:
        return baseLabel;
    case HudAnchor::Armour:
        return armourLabel;
    case HudAnchor::WeaponDamage:
        return weaponLabel;
    case HudAnchor::Health:
    case HudAnchor::HealthVial:
        return healthLabel;
    case HudAnchor::Poison:
        return poisonLabel;
    case HudAnchor::TurnLine:
        return turnLabel;
    case HudAnchor::Clock:
        return clockLabel;
    default:
        return scoreLabel;
    }
}

void Hud::draw() {
    // The atlas texture is bound once for every quad and the coin strip.
    glBindTexture(GL_TEXTURE_2D, atlas::kSlotTiles);
    strip.draw();
    // The frames have dark insides, so the ghost fills go over them and under the fills.
    upgradeFrame.draw();
    experienceFrame.draw();
    // Ghosts are drawn only while their preview is 0 or more.
    if (previewExperienceTo >= 0)
        experienceGhost.draw();
    if (previewUpgradeTo >= 0)
        upgradeGhost.draw();
    upgradeFill.draw();
    experienceFill.draw();
    // Likewise the vial's glass is dark inside: the liquid and its ghost are drawn over it.
    vialGlass.draw();
    if (previewHealthTo >= 0)
        vialGhost.draw();
    vialFill.draw();
    const int gold = clampBar(shownGold);
    // The coins drawn run up to the gold preview when it is larger, so the unowned coins show in
    // their ghost colour.
    const int coinsShown = previewGoldTo > gold ? previewGoldTo : gold;
    if (coinsShown > 0) {
        glVertexPointer(2, GL_FLOAT, sizeof(QuadVertex), &coinStrip[0].x);
        glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(QuadVertex), &coinStrip[0].colour);
        glTexCoordPointer(2, GL_FLOAT, sizeof(QuadVertex), &coinStrip[0].u);
        // Drawing starts at vertex 1 and ends one vertex early, dropping the first coin's leading
        // repeat and the last coin's trailing repeat. For example, 3 coins with a stride of 6 draw
        // 16 vertices, indices 1 through 16.
        glDrawArrays(GL_TRIANGLE_STRIP, 1, coinsShown * kCoinStride - 2);
    }
    baseIcon.draw();
    armourIcon.draw();
    weaponIcon.draw();
    for (int s = 0; s < kHudSkillSlots; ++s) {
        if (!skillHeld[s])
            continue;
        skillGround[s].draw();
        skillIcon[s].draw();
        skillCooldown[s].draw();
        skillHighlight[s].draw();
    }
    menuButton.draw();
    statsButton.draw();
    if (clockVisible)
        clockLabel.draw();
    if (mode != ScoreMode::Classic)
        scoreLabel.draw();
    if (mode == ScoreMode::RudazadIreroz)
        turnLabel.draw();
    // The counter labels go last so they lie over their icons.
    weaponLabel.draw();
    armourLabel.draw();
    baseLabel.draw();
    healthLabel.draw();
    // The poison counter shows only while the shown poison is above 0.
    if (shownPoison > 0)
        poisonLabel.draw();
}

// draw never draws the tooltip; this is its only draw call.
void Hud::drawTooltip() {
    tooltip.draw();
}
