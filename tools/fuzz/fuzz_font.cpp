// Fuzzes the bitmap-font file reader.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "gfx/BitmapFont.h"
#include "tools/fuzz/FuzzFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzzfile::write(data, size))
        return 0;
    static BitmapFont font;
    font.load(fuzzfile::path().c_str(), kFontSetups[1]);
    // Whatever was read, measuring text and looking up every glyph must not crash.
    (void)font.textWidth("Murkholt 0123 \x7f\xc3\xa9", 0.5f);
    for (int ch = -1; ch < 130; ++ch)
        (void)font.advance(ch, 1.0f);
    return 0;
}
