// murkholt-assets: writes the game's asset directory (picture sheets, bitmap
// fonts, sounds), or a contact sheet of every picture cell for review.
//
//   murkholt-assets <asset-dir> [--app-icon <png>]
//   murkholt-assets --contact-sheet <out.png>
//   murkholt-assets --mock-screen <out.png>
//   murkholt-assets --help
#include "ArtCommon.h"
#include "ArtSheets.h"

#include "Fonts.h"
#include "Sounds.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

namespace {

constexpr const char* kUsage = "usage: murkholt-assets <asset-dir> [--app-icon <png>]\n"
                               "       murkholt-assets --contact-sheet <out.png>\n"
                               "       murkholt-assets --mock-screen <out.png>\n"
                               "       murkholt-assets --help\n";

int usage() {
    std::fputs(kUsage, stderr);
    return 2;
}

// A word that looks like an option is never taken for a file or folder name.
bool isOption(const char* arg) {
    return arg[0] == '-';
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return usage();
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
    if (std::strcmp(argv[1], "--contact-sheet") == 0) {
        if (argc != 3 || isOption(argv[2]))
            return usage();
        const bool ok = art::writeContactSheet(argv[2]);
        art::closeFonts();
        return ok ? 0 : 1;
    }
    if (std::strcmp(argv[1], "--mock-screen") == 0) {
        if (argc != 3 || isOption(argv[2]))
            return usage();
        const bool ok = art::writeMockScreen(argv[2]);
        art::closeFonts();
        return ok ? 0 : 1;
    }
    if (isOption(argv[1]))
        return usage();
    const std::string dir = argv[1];
    std::string appIcon;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--app-icon") == 0 && i + 1 < argc && !isOption(argv[i + 1]))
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
    ok = writeFonts(dir) && ok;
    ok = writeSounds(dir) && ok;
    painter.join();
    ok = sheetsOk && ok;
    art::closeFonts();
    return ok ? 0 : 1;
}
