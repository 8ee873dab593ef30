// murkholt-assets: writes the game's asset directory (picture sheets, bitmap
// fonts, sounds), or a contact sheet of every picture cell for review.
//
//   murkholt-assets <asset-dir> [--app-icon <png>]
//   murkholt-assets --contact-sheet <out.png>
//   murkholt-assets --mock-screen <out.png>
#include "ArtCommon.h"
#include "ArtSheets.h"

#if MURKHOLT_HAVE_FONTS
#include "Fonts.h"
#endif
#if MURKHOLT_HAVE_SOUNDS
#include "Sounds.h"
#endif

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

namespace {

int usage() {
    std::fprintf(stderr, "usage: murkholt-assets <asset-dir> [--app-icon <png>]\n"
                         "       murkholt-assets --contact-sheet <out.png>\n"
                         "       murkholt-assets --mock-screen <out.png>\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return usage();
    if (std::strcmp(argv[1], "--contact-sheet") == 0) {
        if (argc != 3)
            return usage();
        const bool ok = art::writeContactSheet(argv[2]);
        art::closeFonts();
        return ok ? 0 : 1;
    }
    if (std::strcmp(argv[1], "--mock-screen") == 0) {
        if (argc != 3)
            return usage();
        const bool ok = art::writeMockScreen(argv[2]);
        art::closeFonts();
        return ok ? 0 : 1;
    }
    const std::string dir = argv[1];
    std::string appIcon;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--app-icon") == 0 && i + 1 < argc)
            appIcon = argv[++i];
        else
            return usage();
    }
    std::error_code ec;
    for (const char* sub : {"textures", "fonts", "sounds"}) {
        std::filesystem::create_directories(dir + "/" + sub, ec);
        if (ec) {
            std::fprintf(stderr, "cannot create %s/%s\n", dir.c_str(), sub);
            return 1;
        }
    }
    // The sheets are painted on a second thread while the fonts and sounds
    // are written here; the parts share no state.
    bool sheetsOk = false;
    std::thread painter([&] {
        sheetsOk = art::writeSheets(dir);
        if (!appIcon.empty())
            sheetsOk = art::writeAppIcon(appIcon) && sheetsOk;
    });
    bool ok = true;
#if MURKHOLT_HAVE_FONTS
    ok = writeFonts(dir) && ok;
#endif
#if MURKHOLT_HAVE_SOUNDS
    ok = writeSounds(dir) && ok;
#endif
    painter.join();
    ok = sheetsOk && ok;
    art::closeFonts();
    return ok ? 0 : 1;
}
