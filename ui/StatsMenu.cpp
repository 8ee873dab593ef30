// StatsMenu: row texts, layout, slot selection with descriptions, and the fade.
#include "ui/StatsMenu.h"

#include <cstdio>
#include <cstring>

#include "gfx/BitmapFont.h"
#include "gfx/GlShim.h"
#include "gfx/TextWrap.h"

namespace {

const uint32_t kWhite = rgba(255, 255, 255, 255);
const uint32_t kGreen = rgba(0, 255, 0, 255);

enum class RowKind : uint8_t { Number, Chance, White, Piercing, Durability };

struct RowInfo {
    StatRow row;
    const char* name;
    bool derived;
    RowKind kind;
};

// Indexed by int(StatRow), so entries must follow StatRow's order; the static_assert checks only
// the count. Derived rows are drawn smaller, indented and closer together.
constexpr RowInfo kRows[] = {
    {StatRow::Level, "Level", false, RowKind::Number},
    {StatRow::Strength, "Strength", false, RowKind::Number},
    {StatRow::BaseDamage, "Base damage", true, RowKind::Number},
    {StatRow::BonusXpChance, "Bonus XP chance", true, RowKind::Chance},
    {StatRow::Dexterity, "Dexterity", false, RowKind::Number},
    {StatRow::DefencePerShield, "Defence per shield", true, RowKind::Number},
    {StatRow::BonusShieldChance, "Bonus shield chance", true, RowKind::Chance},
    {StatRow::Vitality, "Vitality", false, RowKind::Number},
    {StatRow::MaxHealth, "Max health", true, RowKind::Number},
    {StatRow::BonusPotionChance, "Bonus potion chance", true, RowKind::Chance},
    {StatRow::Luck, "Luck", false, RowKind::Number},
    {StatRow::HealthPerPotion, "Health per potion", true, RowKind::Number},
    {StatRow::BonusCoinChance, "Bonus coin chance", true, RowKind::Chance},
    {StatRow::WeaponDamage, "Weapon damage", false, RowKind::White},
    {StatRow::ArmourPiercing, "Armour piercing", true, RowKind::Piercing},
    {StatRow::Defence, "Defence", false, RowKind::White},
    {StatRow::ArmourDurability, "Armour durability", true, RowKind::Durability},
};
static_assert(sizeof(kRows) / sizeof(kRows[0]) == kStatRows, "one row of texts per statistics row");

constexpr float kMainSize = 0.087f;
constexpr float kDerivedSize = 0.079f;
constexpr float kNameX = 0.43125f;
constexpr float kDerivedIndent = 0.03125f;
constexpr float kValueRight = 0.928125f;
constexpr float kFirstBaseline = 63.0f / 320.0f - 0.002f + 0.038f;
constexpr float kDescriptionSize = 0.09f;
constexpr float kDescriptionTitleSize = 0.11f;
// Slot corners in design units, two columns by three rows; slot 5 holds the class portrait rather
// than an item.
constexpr float kSlotX[6] = {23, 80, 23, 80, 23, 80};
constexpr float kSlotY[6] = {63, 63, 120, 120, 177, 177};
constexpr int kSlotItem[5] = {1, 2, 0, 3, 4}; // item slot shown by pieces 10..14

const RowInfo& info(StatRow row) {
    int i = int(row);
    if (i < 0 || i >= kStatRows)
        i = 0;
    return kRows[i];
}

} // namespace

const char* statRowName(StatRow row) {
    return info(row).name;
}

bool statRowDerived(StatRow row) {
    return info(row).derived;
}

StatRowText formatStatRow(StatRow row, int value, int bonus) {
    StatRowText out{};
    switch (info(row).kind) {
    case RowKind::Number:
        // Number: the bonus is added in and turns the text green, so 10 with bonus 2 reads 12 in
        // green.
        std::snprintf(out.text, sizeof out.text, "%d", value + bonus);
        out.green = bonus >= 1;
        break;
    case RowKind::Chance: {
        const int total = value + bonus;
        // Chance: capped at 100%, and green only when a bonus raises a value still under 100, so
        // 95 + 10 reads a green 100% while 100 + 5 reads a white one.
        std::snprintf(out.text, sizeof out.text, "%d%%", total > 100 ? 100 : total);
        out.green = bonus >= 1 && value < 100;
        break;
    }
    case RowKind::White:
        std::snprintf(out.text, sizeof out.text, "%d", value);
        out.green = false;
        break;
    case RowKind::Piercing:
        std::snprintf(out.text, sizeof out.text, "%d%%", value > 100 ? 100 : value);
        // Piercing ignores the bonus: 120 reads 100%, green above 50.
        out.green = value > 50;
        break;
    case RowKind::Durability: {
        // Durability shows 100 minus the value, held to 0..100: 30 reads a green 70%, 120 reads
        // 0%, -10 reads 100%.
        const int durability = value >= 100 ? 0 : (100 - value > 100 ? 100 : 100 - value);
        std::snprintf(out.text, sizeof out.text, "%d%%", durability);
        out.green = value < 50;
        break;
    }
    }
    return out;
}

StatsMenu::StatsMenu(BitmapFont* mainFont) : Menu(kPieces) {
    setFont(mainFont);
    setUpDarkOverlay(overlay);
    // Slot frames are placed once here; open later only swaps their texture back to the unselected
    // frame.
    for (int s = 0; s < 6; ++s)
        setPieceCell(kFirstSlot + s, {kSlotX[s], kSlotY[s]}, atlas::kOfferFrame);
    const atlas::Rect inset = atlas::framePiece(atlas::kFrameInset, 4);
    // Piece 9 starts as a 1 x 1 pixel of the inset frame's centre piece at half a unit;
    // layoutFrame sizes it to the description.
    setPiece(9, {23, 261}, {float(inset.x), float(inset.y)}, {1, 1}, 0.5f, 0.5f);
    layoutFrame();
    // Everything starts at alpha 0, so nothing shows before open and its fade.
    setAlphaAll(0);
}

void StatsMenu::setFont(BitmapFont* mainFont) {
    font = mainFont;
    for (int r = 0; r < kStatRows; ++r) {
        names[r].font = values[r].font = mainFont;
        names[r].spaceScale = values[r].spaceScale = 2.0f;
    }
    for (int k = 0; k < kMaxDescriptionLines; ++k) {
        description[k].font = mainFont;
        description[k].spaceScale = 2.0f;
        const float size = k == 0 ? kDescriptionTitleSize : kDescriptionSize;
        description[k].scale = {size, size};
    }
    modeLabel.font = scoreLabel.font = mainFont;
    modeLabel.scale = scoreLabel.scale = {kMainSize, kMainSize};
}

void StatsMenu::layoutFrame() {
    // The inner height grows 16 units per description line: 3 lines give int(32 + 24.2 + 208) =
    // 264, and none gives 203.
    frameInner = descriptionCount > 0 ? int(16.0f * float(descriptionCount - 1) + 24.2f + 208.0f) : 203;
    setFrame(0, atlas::kFramePanel, 5, 45, 284, float(frameInner));
    // The inset box behind the text is 274 wide and 24.2 high plus 16 per extra line; with no
    // description it shrinks to half a unit.
    if (descriptionCount > 0)
        placePiece(9, 23, 261, 274, 16.0f * float(descriptionCount - 1) + 24.2f);
    else
        placePiece(9, 23, 261, 0.5f, 0.5f);
}

void StatsMenu::open(const StatsView& view) {
    content = view;
    // hide comes first, so open starts from the hidden state even when the screen is still
    // showing.
    fade.hide();
    fade.open();
    selected = -1;
    descriptionCount = 0;
    edge = PressEdge{};
    // Rows step 0.038 down before a main row and 0.034 before a derived one, starting from
    // kFirstBaseline.
    float baseline = kFirstBaseline;
    for (int r = 0; r < kStatRows; ++r) {
        const StatRow row = StatRow(r);
        const bool derived = statRowDerived(row);
        if (r > 0)
            baseline += derived ? 0.034f : 0.038f;
        const float size = derived ? kDerivedSize : kMainSize;
        names[r].scale = values[r].scale = {size, size};
        names[r].setText(statRowName(row));
        names[r].setColour(kWhite);
        names[r].position = {kNameX + (derived ? kDerivedIndent : 0.0f), baseline};
        const StatRowText t = formatStatRow(row, view.value[r], view.bonus[r]);
        values[r].setText(t.text);
        values[r].setColour(t.green ? kGreen : kWhite);
        // Right-aligns the value at kValueRight by subtracting its width times the text scale.
        values[r].position = {kValueRight - values[r].width * size, baseline};
    }
    modeLabel.setText(view.modeLine ? view.modeLine : "");
    modeLabel.setColour(kWhite);
    modeLabel.position = {0.071875f, 0.762f};
    char buf[32];
    std::snprintf(buf, sizeof buf, "Score: %d", view.score);
    scoreLabel.setText(buf);
    scoreLabel.setColour(kWhite);
    scoreLabel.position = {0.071875f, 0.8f};
    for (int s = 0; s < 6; ++s) {
        setPieceTextureCell(kFirstSlot + s, atlas::kOfferFrame);
        // Slots 0..4 show items through kSlotItem's mapping; slot 5 shows the portrait.
        const atlas::CellId cell = s < 5 ? view.items[kSlotItem[s]].icon : view.portrait;
        const atlas::TexRect t = atlas::texRect(cell);
        slotIcons[s] = Quad();
        slotIcons[s].setTexRect(t.u0, t.v0, t.u1, t.v1);
        slotIcons[s].setSize(design(49), design(49));
        slotIcons[s].position = {design(kSlotX[s] + 26.5f), design(kSlotY[s] + 26.5f)};
    }
    layoutFrame();
    applyAlpha(0.0f);
}

void StatsMenu::addDescription(const char* text, int length) {
    // Lines past kMaxDescriptionLines are dropped without notice.
    if (descriptionCount >= kMaxDescriptionLines)
        return;
    TextLabel& l = description[descriptionCount];
    l.setText(std::string_view(text, size_t(length)));
    l.setColour(kWhite);
    l.position = {0.0875f, 0.875625f + 0.05f * float(descriptionCount)};
    ++descriptionCount;
}

void StatsMenu::select(int piece) {
    // The previous selection gets its plain frame back before the new one is highlighted.
    if (selected >= 0)
        setPieceTextureCell(selected, atlas::kOfferFrame);
    selected = piece;
    setPieceTextureCell(piece, atlas::kOfferFrameSelected);
    descriptionCount = 0;
    if (piece < kClassSlot) {
        const char* d = content.items[kSlotItem[piece - kFirstSlot]].description;
        d = d ? d : "";
        // Splits at newlines: A, newline, B gives two lines, and a trailing newline ends the loop
        // without an empty line.
        while (*d && descriptionCount < kMaxDescriptionLines) {
            const char* end = std::strchr(d, '\n');
            const int n = end ? int(end - d) : int(std::strlen(d));
            addDescription(d, n);
            d += n + (end ? 1 : 0);
        }
    } else {
        char head[80];
        const int n = std::snprintf(head, sizeof head, "%s %s", content.raceName ? content.raceName : "",
                                    content.className ? content.className : "");
        // snprintf returns the untruncated length, so it is capped at 79, the most head can hold.
        addDescription(head, n < int(sizeof head) ? n : int(sizeof head) - 1);
        if (font) {
            TextLines wrapped;
            // The class description is wrapped to width 0.8 at the description text size; without
            // a font it is left out.
            wrapText(*font, content.classDescription ? content.classDescription : "", kDescriptionSize, 0.8f,
                     wrapped);
            for (int i = 0; i < wrapped.count; ++i)
                addDescription(wrapped.lines[i], wrapped.lengths[i]);
        }
        for (const char* trait : content.traits)
            if (trait)
                addDescription(trait, int(std::strlen(trait)));
    }
    // The frame and inset grow to fit the new lines, and the new labels get full alpha; selection
    // is only reached while the fade is still.
    layoutFrame();
    applyAlpha(1.0f);
}

void StatsMenu::applyAlpha(float t) {
    // Pieces and text go from 0 to 255 over t, but the overlay only to 180, so it never fully
    // blacks out what lies beneath.
    const uint8_t a = uint8_t(toInt(clampf(t, 0.0f, 1.0f) * 255.0f));
    setAlphaAll(a);
    overlay.setAlpha(uint8_t(toInt(clampf(t, 0.0f, 1.0f) * 180.0f)));
    for (int r = 0; r < kStatRows; ++r) {
        setLabelAlpha(names[r], a);
        setLabelAlpha(values[r], a);
    }
    for (int k = 0; k < descriptionCount; ++k)
        setLabelAlpha(description[k], a);
    setLabelAlpha(modeLabel, a);
    setLabelAlpha(scoreLabel, a);
    for (Quad& q : slotIcons)
        q.setAlpha(a);
}

Vec2 StatsMenu::slotTapPoint(int piece) const {
    // An out-of-range piece is clamped to the nearest slot; the point is the one open gives that
    // slot's icon.
    const int s = clampi(piece - kFirstSlot, 0, 5);
    return {design(kSlotX[s] + 26.5f), design(kSlotY[s] + 26.5f)};
}

void StatsMenu::hide() {
    // Hides at once, with no fade and no Close action.
    fade.hide();
    applyAlpha(0.0f);
}

void StatsMenu::close() {
    // Ignored while hidden or already closing, so repeated Back presses do not restart the fade.
    if (!fade.visible() || fade.closing())
        return;
    fade.close();
}

ScreenAction StatsMenu::update(const FrameInput& in, float dt) {
    ScreenAction action;
    if (!fade.visible())
        return action;
    const TouchInput& touch = in.touch;
    if (in.back && !fade.closing()) {
        close();
        action.sounds.add(kSoundClick);
    }
    if (fade.moving()) {
        // Fading: presses wait until the screen is still.
        edge.began(touch.phase);
        // Close is sent only when the fade ends hidden, not when an opening fade ends.
        const bool ended = fade.advance(dt);
        applyAlpha(fade.alpha());
        if (ended && !fade.visible())
            action.kind = ActionKind::Close;
        return action;
    }
    // Goes on only when edge.began reports true for this frame's phase; it is fed during fades
    // too, so its state stays current.
    if (!edge.began(touch.phase))
        return action;
    const Vec2 p = touch.pos;
    for (int piece = kFirstSlot; piece <= kClassSlot; ++piece) {
        if (pieceContains(piece, p)) {
            // Tapping the slot already selected does nothing and plays no sound.
            if (piece != selected) {
                select(piece);
                action.sounds.add(kSoundClick);
            }
            return action;
        }
    }
    // Panel bounds: 0.140625 is design(45), the frame's top, and the bottom follows frameInner, so
    // 203 gives design(274) = 0.85625. A tap inside the panel but off a slot does nothing.
    const bool outside =
        p.x < 1.0f / 64.0f || p.x > 0.990625f || p.y < 0.140625f || p.y > design(float(frameInner) + 71.0f);
    if (outside) {
        action.sounds.add(kSoundClick);
        fade.close();
    }
    return action;
}

void StatsMenu::draw() {
    if (!fade.visible())
        return;
    // The overlay is drawn untextured; texturing comes back for the pieces.
    glDisable(GL_TEXTURE_2D);
    overlay.draw();
    glEnable(GL_TEXTURE_2D);
    // Each group binds its own sheet: tiles for the pieces, icons for the five item slots, and
    // menus for the portrait.
    glBindTexture(GL_TEXTURE_2D, atlas::kSlotTiles);
    drawPieces(0, kPieces);
    glBindTexture(GL_TEXTURE_2D, atlas::kSlotIcons);
    for (int s = 0; s < 5; ++s)
        slotIcons[s].draw();
    glBindTexture(GL_TEXTURE_2D, atlas::kSlotMenus);
    slotIcons[5].draw();
    for (int r = 0; r < kStatRows; ++r) {
        names[r].draw();
        values[r].draw();
    }
    modeLabel.draw();
    scoreLabel.draw();
    for (int k = 0; k < descriptionCount; ++k)
        description[k].draw();
}
