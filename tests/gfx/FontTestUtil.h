// Writes small BMFont text files for the font and text tests.
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "gfx/BitmapFont.h"

// This test process's own folder for font files, removed when the process ends. CTest runs tests
// as parallel processes, which must not rewrite each other's files.
inline const std::string& fontFileFolder() {
    // Never destroyed, so the exit handler can still read it.
    static const std::string* folder = [] {
        std::string tmpl = ::testing::TempDir() + "murkholt-fonts-XXXXXX";
        EXPECT_NE(mkdtemp(tmpl.data()), nullptr);
        return new std::string(tmpl + "/");
    }();
    static const bool cleanUp = std::atexit([] {
                                    std::error_code ec;
                                    std::filesystem::remove_all(*folder, ec);
                                }) == 0;
    (void)cleanUp;
    return *folder;
}

// Writes contents to a file in the process's font folder and returns its path.
inline std::string writeFontFile(const std::string& name, const std::string& contents) {
    const std::string path = fontFileFolder() + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    EXPECT_NE(f, nullptr);
    if (f) {
        std::fwrite(contents.data(), 1, contents.size(), f);
        std::fclose(f);
    }
    return path;
}

// A font with line height 100, base 80, on a 1000 x 1000 sheet: every printable character is
// 40 x 50 with xadvance 40 (width 0.4, advance 0.2 line heights), so each character moves the pen
// by 0.4; the space has no picture and advance 0.1. Character c sits at x = c * 4 on the sheet so
// every glyph has its own texture rectangle.
inline std::string uniformFontText() {
    std::string s = "info face=\"Test\" size=64\n"
                    "common lineHeight=100 base=80 scaleW=1000 scaleH=1000 pages=1\n"
                    "page id=0 file=\"test.png\"\n"
                    "chars count=95\n";
    s += "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=20 page=0\n";
    for (int c = 33; c <= 126; ++c) {
        char line[160];
        std::snprintf(line, sizeof line,
                      "char id=%d x=%d y=10 width=40 height=50 xoffset=0 yoffset=30 xadvance=40 page=0\n", c,
                      c * 4);
        s += line;
    }
    return s;
}

inline BitmapFont loadUniformFont(int slot = 2) {
    BitmapFont font;
    EXPECT_TRUE(font.load(writeFontFile("uniform.fnt", uniformFontText()).c_str(), slot));
    return font;
}
