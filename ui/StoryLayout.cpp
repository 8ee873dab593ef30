// StoryLayout: wrapping an intro story and placing its lines, and the draw of which story is told.
#include "ui/StoryLayout.h"

#include "game/RandomStreams.h"
#include "gfx/BitmapFont.h"
#include "ui/StoryData.h"

// Returns 0 when lineHeight is not positive, which also keeps the division below from dividing by
// zero.
float storyLineStep(const BitmapFont& font) {
    if (font.lineHeight <= 0)
        return 0.0f;
    // Example: lineHeight 50 and base 40 give a ratio of 0.2, so the step is 1.1 x 0.12 x 0.2 =
    // 0.0264.
    const float ratio = static_cast<float>(font.lineHeight - font.base) / static_cast<float>(font.lineHeight);
    return kStoryLineSpacing * kStoryTextSize * ratio;
}

void layoutStory(const BitmapFont& font, std::string_view text, StoryLayout& out) {
    wrapText(font, text, kStoryTextSize, kStoryWrapWidth, out.lines);
    const float step = storyLineStep(font);
    for (int k = 0; k < out.lines.count; ++k)
        out.baselines[k] = kStoryFirstBaselineTop + static_cast<float>(k + 1) * step;
    // With no lines the last baseline falls back to the top, so fits() then depends only on
    // truncation.
    out.lastBaseline = out.lines.count > 0 ? out.baselines[out.lines.count - 1] : kStoryFirstBaselineTop;
}

int drawStoryNumber() {
    return RandomStreams::randomInt(0, kStoryCount - 1, RandomStream::Cosmetic);
}
