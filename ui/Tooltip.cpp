// Tooltip: content, layout at an anchor, and the fade.
#include "ui/Tooltip.h"

#include <cstdio>

#include "gfx/BitmapFont.h"
#include "gfx/GlShim.h"
#include "gfx/TextWrap.h"

namespace {
const uint32_t kYellow = rgba(255, 255, 0, 255);
const uint32_t kMortalRed = rgba(255, 70, 60, 255);
const uint32_t kWhite = rgba(255, 255, 255, 255);
} // namespace

// The pieces start fully transparent, so no part of the frame shows before the first show.
Tooltip::Tooltip() : Menu(kPieces) {
    setAlphaAll(0);
}

// lines must point to at least lineRoom labels; room beyond kMaxLines is ignored, so a larger
// lineRoom still fills only kMaxLines slots.
void Tooltip::attachLabels(TextLabelBase* title, TextLabelBase* const* lines, int lineRoom) {
    headLabel = title;
    lineSlots = lineRoom < kMaxLines ? lineRoom : kMaxLines;
    for (int k = 0; k < lineSlots; ++k)
        bodyLabels[k] = lines[k];
}

// Must run after attachLabels, because the title and each attached body label are dereferenced
// here.
void Tooltip::setFont(BitmapFont* mainFont) {
    font = mainFont;
    headLabel->font = mainFont;
    headLabel->scale = {kTitleSize, kTitleSize};
    headLabel->spaceScale = 2.0f;
    for (int k = 0; k < lineSlots; ++k) {
        TextLabelBase& l = *bodyLabels[k];
        l.font = mainFont;
        l.scale = {kBodySize, kBodySize};
        l.spaceScale = 2.0f;
    }
}

// Example: lineHeight 50 and base 40 give 0.2 x 0.11 = 0.022; with no font or no line height the
// step falls back to half the title size, 0.055.
float Tooltip::lineStep() const {
    if (!font || font->lineHeight <= 0)
        return kTitleSize * 0.5f;
    return float(font->lineHeight - font->base) / float(font->lineHeight) * kTitleSize;
}

void Tooltip::setContent(std::string_view titleText, std::string_view text, uint32_t colour) {
    if (!titleText.empty()) {
        headLabel->setText(titleText);
        headLabel->setColour(kYellow);
        bodyCount = 0;
    }
    // Without a font nothing can be measured, so the whole text becomes one unwrapped body line.
    if (!font) {
        addLine(text, colour);
        return;
    }
    TextLines wrapped;
    wrapText(*font, text, kBodySize, kWrapWidth, wrapped);
    for (int i = 0; i < wrapped.count; ++i)
        addLine(std::string_view(wrapped.lines[i], size_t(wrapped.lengths[i])), colour);
}

void Tooltip::addLine(std::string_view text, uint32_t colour) {
    if (bodyCount >= lineSlots)
        return;
    TextLabelBase& l = *bodyLabels[bodyCount++];
    l.setText(text);
    l.setColour(colour);
}

void Tooltip::show(Vec2 anchor, float offsetUnits, TooltipSide side) {
    const float e = lineStep();
    const float inset = 0.040625f;
    float widest = headLabel->width * headLabel->scale.x;
    for (int k = 0; k < bodyCount; ++k) {
        const float w = bodyLabels[k]->width * bodyLabels[k]->scale.x;
        if (w > widest)
            widest = w;
    }
    const float w = widest + e + 0.0875f;
    // One step per body line, one and a half steps for the title, and the same margin as the
    // width; three lines at e = 0.022 give 0.066 + 0.033 + 0.0875 = 0.1865.
    const float h = float(bodyCount) * e + e * 0.5f + e + 0.0875f;
    const bool below = side == TooltipSide::ByAnchor ? anchor.y <= 1.0f : side == TooltipSide::Below;
    float top = below ? anchor.y + design(offsetUnits) : anchor.y - h - design(offsetUnits);
    float left = anchor.x - 1.0f / 64.0f;
    // Right and bottom are clamped before left and top, so when the box is larger than the bounds
    // its left and top edges win.
    if (left + w > bounds.right)
        left = bounds.right - w;
    // Kept within the bounds even when the box is larger than the room around its anchor.
    if (left < bounds.left)
        left = bounds.left;
    if (top + h > bounds.bottom)
        top = bounds.bottom - h;
    if (top < bounds.top)
        top = bounds.top;
    // Snapped to the layout grid so the frame's pixels stay crisp.
    corner = {float(toInt(left * kDesignUnits)) / kDesignUnits, float(toInt(top * kDesignUnits)) / kDesignUnits};
    extent = {w, h};

    // Frame sizes in design units less 28, floored at 0 so a very small box never gives the frame
    // a negative inner size.
    const int m = toInt(w * kDesignUnits - 28.0f);
    const int o = toInt(h * kDesignUnits - 28.0f);
    const float inner = float(o > 0 ? o : 0);
    setFrame(0, atlas::kFrameTooltip, 0.0f, 0.0f, float(m > 0 ? m : 0), inner);
    // The tooltip's rows overlap by one unit: the middle row starts at 12 and the bottom row at
    // o + 11, under the 13-unit top row.
    for (int piece = 3; piece < 9; ++piece) {
        float l, t, r, b;
        pieceRect(piece, l, t, r, b);
        // Each piece keeps its x from its atlas rectangle; pieces 3 to 5 go to the middle row and
        // pieces 6 to 8 to the bottom row.
        movePiece(piece, l * kDesignUnits, piece < 6 ? 12.0f : inner + 11.0f);
    }

    // Label positions include corner, unlike the pieces, which are laid out from 0,0 and moved by
    // the translation in draw.
    headLabel->position = {corner.x + e * 0.5f + inset, corner.y + e + inset};
    for (int k = 0; k < bodyCount; ++k)
        bodyLabels[k]->position = {headLabel->position.x, corner.y + e + inset + float(k + 1) * e};
    // From nothing when hidden; a box fading out comes back from where it is.
    fade.open();
    applyAlpha();
}

void Tooltip::showSkill(std::string_view name, std::string_view description, int cooldown, int charge,
                        Vec2 anchor) {
    setContent(name, description, kWhite);
    if (cooldown > 0) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "Cooldown: %d/%d", charge, cooldown);
        // For example, charge 2 of cooldown 5 adds the line "Cooldown: 2/5" below the wrapped
        // description.
        addLine(buf, kWhite);
    }
    show(anchor, 0.0f);
}

void Tooltip::showScroll(std::string_view skillName, std::string_view description, Vec2 anchor) {
    char head[96];
    // %.*s prints exactly the view's bytes because a string_view need not end in a zero; snprintf
    // cuts any text that runs past the buffer.
    std::snprintf(head, sizeof head, "Scroll of %.*s", int(skillName.size()), skillName.data());
    char body[256];
    std::snprintf(body, sizeof body, "Instantly activates %.*s: %.*s", int(skillName.size()),
                  skillName.data(), int(description.size()), description.data());
    setContent(head, body, kWhite);
    show(anchor, 0.0f);
}

void Tooltip::showMonster(std::string_view name, std::string_view description, bool mortalEnemy,
                          std::string_view mortalEnemyText, Vec2 anchor) {
    if (mortalEnemy) {
        char head[96];
        std::snprintf(head, sizeof head, "%.*s (Mortal Enemy)", int(name.size()), name.data());
        // The title is recoloured after setContent, which sets it yellow; the second call has no
        // title, so it appends the enemy text below the description.
        setContent(head, description, kWhite);
        headLabel->setColour(kMortalRed);
        setContent({}, mortalEnemyText, kMortalRed);
    } else {
        setContent(name, description, kWhite);
    }
    show(anchor, kMonsterOffset);
}

void Tooltip::close() {
    fade.close();
}

void Tooltip::hide() {
    fade.hide();
    applyAlpha();
}

void Tooltip::update(float dt) {
    if (!fade.visible())
        return;
    // When advance reports a step and the fade has ended out of sight, the box is hidden at once
    // instead of only having its alpha updated.
    if (fade.advance(dt) && !fade.visible()) {
        hide();
        return;
    }
    applyAlpha();
}

void Tooltip::applyAlpha() {
    // The current alpha is rounded to a byte and given alike to the frame pieces and to every
    // shown label.
    const uint8_t a = uint8_t(toInt(alpha()));
    setAlphaAll(a);
    setLabelAlpha(*headLabel, a);
    for (int k = 0; k < bodyCount; ++k)
        setLabelAlpha(*bodyLabels[k], a);
}

void Tooltip::draw() {
    if (!fade.visible() || alpha() <= 0.0f)
        return;
    glBindTexture(GL_TEXTURE_2D, atlas::kSlotTiles);
    glPushMatrix();
    glTranslatef(corner.x, corner.y, 0.0f);
    drawPieces(0, kPieces);
    glPopMatrix();
    headLabel->draw();
    for (int k = 0; k < bodyCount; ++k)
        bodyLabels[k]->draw();
}
