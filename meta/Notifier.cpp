// Notifier: the banner's clock, its waiting texts, and its ground sized to the text.
#include "meta/Notifier.h"

#include <algorithm>
#include <cstring>

#include "gfx/Atlas.h"
#include "gfx/BitmapFont.h"
#include "gfx/GlShim.h"
#include "gfx/MathUtil.h"

namespace {

// Keeps at most the first 96 characters, the label's capacity and the size of one waiting slot; a
// 120-character text loses its last 24.
std::string_view cut(std::string_view text) {
    return text.substr(0, std::min<size_t>(text.size(), Notifier::kTextChars));
}

} // namespace

// The label is drawn white; the three ground quads start fully transparent, and draw sets their
// alpha from the fade each frame.
Notifier::Notifier(BitmapFont* font) : label(font) {
    label.setColour(rgba(255, 255, 255, 255));
    const atlas::Rect b = atlas::cell(atlas::kBanner).rect;
    // px turns atlas pixels into texture coordinates on the square sheet.
    const float px = 1.0f / float(atlas::kSheetPixels);
    const float top = float(b.y) * px, bottom = float(b.y + b.h) * px;
    // The caps keep their columns; the middle samples the centre of its one column, so filtering
    // never reaches the caps.
    ground[0].setTexRect(float(b.x) * px, top, float(b.x + atlas::kBannerCap) * px, bottom);
    // Both u coordinates of the middle are the same, so the stretched middle repeats a single
    // texel column at any width.
    const float mid = (float(b.x + atlas::kBannerCap) + 0.5f) * px;
    ground[1].setTexRect(mid, top, mid, bottom);
    ground[2].setTexRect(float(b.x + b.w - atlas::kBannerCap) * px, top, float(b.x + b.w) * px, bottom);
    for (Quad& q : ground)
        q.setColour(rgba(255, 255, 255, 0));
}

// Lays the text out again, so the banner's width follows the new font's glyph widths.
void Notifier::setFont(BitmapFont* font) {
    label.font = font;
    layout();
}

// Shared by show, queue and update: sets the text, restarts the clock at 0 and counts one more
// banner shown.
void Notifier::start(std::string_view text) {
    label.setText(cut(text));
    shown = true;
    clock = 0.0f;
    ++shownCount;
    layout();
}

// The waiting texts are left as they are and follow once this banner hides.
void Notifier::show(std::string_view text) {
    if (shown)
        ++replacedCount;
    start(text);
}

bool Notifier::queue(std::string_view text) {
    if (!shown) {
        start(text);
        return true;
    }
    // When all 96 slots of the ring are taken, the new text is dropped and counted.
    if (waitCount >= kQueueCapacity) {
        ++droppedCount;
        return false;
    }
    // The ring position after the last waiting text: with waitHead 94 and waitCount 3 it is slot
    // (94 + 3) % 96 = 1.
    char* slot = waitingTexts[(waitHead + waitCount) % kQueueCapacity];
    const std::string_view t = cut(text);
    std::memcpy(slot, t.data(), t.size());
    slot[t.size()] = '\0';
    ++waitCount;
    return true;
}

void Notifier::update(float dt) {
    if (!shown)
        return;
    // A negative dt counts as 0, so the clock never runs back.
    clock += std::max(dt, 0.0f);
    if (clock >= kHideAt) {
        shown = false;
        clock = 0.0f;
        // The oldest text's slot stays intact until start copies it, since nothing queues in
        // between; start also runs layout.
        if (waitCount > 0) {
            const char* next = waitingTexts[waitHead];
            waitHead = (waitHead + 1) % kQueueCapacity;
            --waitCount;
            start(next);
        }
        return;
    }
    // A banner still shown is sized again each frame, so a font that loads late resizes it.
    layout();
}

float Notifier::alphaFactor() const {
    if (!shown)
        return 0.0f;
    if (clock < kFadeInSeconds)
        return clock / kFadeInSeconds;
    if (clock < kStandUntil)
        return 1.0f;
    // Fading out: at clock 2.2 the factor is (2.4 - 2.2) / (2.4 - 2.0) = 0.5.
    return clampf((kHideAt - clock) / (kHideAt - kStandUntil), 0.0f, 1.0f);
}

void Notifier::layout() {
    // Setting the same text again lays it out anew only when the font changed or loaded since.
    char same[kTextChars + 1];
    const int n = label.length();
    // The text is copied out first, so setText is given a view that does not point into the
    // label's own storage.
    std::memcpy(same, label.c_str(), size_t(n));
    label.setText(std::string_view(same, size_t(n)));
    const float textWidth = label.width;
    size = kTextSize;
    // Example: a laid-out width of 12 gives 12 x 0.09 + 0.08 = 1.16, which is over 1.0, so size
    // becomes (1.0 - 0.08) / 12, about 0.0767, and the ground is exactly 1.0 wide. An empty text
    // (width 0) keeps size 0.09.
    if (textWidth * size + kPadding > kMaxWidth && textWidth > 0.0f)
        size = (kMaxWidth - kPadding) / textWidth;
    groundWidth = textWidth * size + kPadding;

    // The cap keeps its picture's aspect: its pixel width scaled by the banner height over the
    // picture's pixel height.
    const float capWidth = float(atlas::kBannerCap) * kBannerHeight / float(atlas::cell(atlas::kBanner).rect.h);
    const float left = kCentreX - groundWidth / 2.0f;
    // On a banner narrower than two caps the middle shrinks to zero and the caps overlap.
    const float middle = std::max(groundWidth - 2.0f * capWidth, 0.0f);
    ground[0].setSize(capWidth, kBannerHeight);
    ground[0].position = {left + capWidth / 2.0f, kCentreY};
    ground[1].setSize(middle, kBannerHeight);
    ground[1].position = {kCentreX, kCentreY};
    ground[2].setSize(capWidth, kBannerHeight);
    ground[2].position = {left + groundWidth - capWidth / 2.0f, kCentreY};

    // A shrunk text keeps its middle on the banner's middle line.
    label.scale = {size, size};
    // The x value is the left edge of a text centred on kCentreX. The baseline's offset from the
    // middle line shrinks with the text: half size puts it at 1.25 + 0.0198 x 0.5 = 1.2599.
    label.position = {kCentreX - textWidth * size / 2.0f, kCentreY + (kBaseline - kCentreY) * size / kTextSize};
}

void Notifier::draw() {
    if (!shown)
        return;
    // A fade that rounds to alpha 0 draws nothing.
    const uint8_t a = uint8_t(toInt(alphaFactor() * 255.0f));
    if (a == 0)
        return;
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, atlas::kSlotTiles);
    // The picture carries the banner's colour (20, 20, 35) at alpha 225: drawn white with the fade.
    for (Quad& q : ground) {
        q.setAlpha(a);
        q.draw();
    }
    // The label fades with the same alpha as its ground.
    label.setAlpha(a);
    label.draw();
}
