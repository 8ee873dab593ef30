// The platform-independent folders never reach SDL: only host/ and the drawing
// backend in gfx/sdl/ may include it or call it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The code of one line without its // comment (string contents stay; none of ours
// spells an SDL name).
std::string codeOf(const std::string& line) {
    size_t cut = line.find("//");
    return cut == std::string::npos ? line : line.substr(0, cut);
}

bool mentionsSdl(const std::string& code) {
    return code.find("SDL_") != std::string::npos || code.find("<SDL") != std::string::npos ||
           code.find("\"SDL") != std::string::npos;
}

} // namespace

TEST(Layering, NoSdlOutsideTheHostAndTheDrawingBackend) {
    const fs::path root = MURKHOLT_SOURCE_DIR;
    std::vector<std::string> offenders;
    int filesSeen = 0;
    for (const char* dir : {"app", "game", "gfx", "progression", "ui", "meta"}) {
        if (!fs::is_directory(root / dir))
            continue;
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(root / dir)) {
            if (!e.is_regular_file())
                continue;
            const fs::path& p = e.path();
            if (p.extension() != ".cpp" && p.extension() != ".h")
                continue;
            if (fs::relative(p, root).string().rfind("gfx/sdl/", 0) == 0)
                continue;
            ++filesSeen;
            std::ifstream in(p);
            std::string line;
            bool inBlockComment = false;
            for (int n = 1; std::getline(in, line); ++n) {
                std::string code = line;
                if (inBlockComment) {
                    size_t end = code.find("*/");
                    if (end == std::string::npos)
                        continue;
                    code = code.substr(end + 2);
                    inBlockComment = false;
                }
                size_t open = code.find("/*");
                if (open != std::string::npos && code.find("*/", open) == std::string::npos) {
                    code = code.substr(0, open);
                    inBlockComment = true;
                }
                if (mentionsSdl(codeOf(code)))
                    offenders.push_back(fs::relative(p, root).string() + ":" + std::to_string(n) + ": " +
                                        line);
            }
        }
    }
    EXPECT_GT(filesSeen, 10) << "the source folders were not found under " << root;
    for (const std::string& o : offenders)
        ADD_FAILURE() << o;
}
