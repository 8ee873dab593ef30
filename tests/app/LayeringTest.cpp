// Which folder may include which. The subsystems stack host -> app -> game -> progression -> gfx;
// ui/ and meta/ sit beside them, headless/ drives the game from outside, and only host/ and the
// drawing backend in gfx/sdl/ reach SDL. tools/, tests/ and bench/ may include anything.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct FolderRule {
    const char* folder;
    std::vector<std::string> mayInclude; // besides the folder itself
};

const FolderRule kFolderRules[] = {
    {"host", {"app", "game", "ui", "meta", "progression", "gfx", "gfx/sdl"}},
    {"app", {"game", "ui", "meta", "progression", "gfx"}},
    {"game", {"ui", "meta", "progression", "gfx"}},
    {"headless", {"game", "ui", "meta", "progression", "gfx"}},
    {"ui", {"progression", "gfx"}},
    {"meta", {"progression", "gfx"}},
    {"progression", {"gfx"}},
    {"gfx", {}},
    {"gfx/sdl", {"gfx"}},
};

// Small headers of plain records that every folder may use.
const char* const kAnyFolderMayInclude[] = {"game/RandomStreams.h", "app/ByteBuffer.h"};

// Single headers one folder may include beyond its rule.
struct NamedException {
    const char* folder;
    const char* header;
};
const NamedException kNamedExceptions[] = {
    {"app", "host/Platform.h"},               // the abstract interface the host hands to App
    {"progression", "game/Types.h"},          // the special kinds a race's mortal enemy is named by
    {"progression", "game/AchievementIds.h"}, // the achievement numbers the player's rules report
    {"meta", "game/AchievementIds.h"},        // the achievement numbers the rules report
    {"ui", "game/TutorialBubbles.h"},         // the bubble numbers the rules offer
};

// The folder a path inside the source tree belongs to ("gfx/sdl" for the drawing backend).
std::string folderOf(const std::string& path) {
    if (path.rfind("gfx/sdl/", 0) == 0)
        return "gfx/sdl";
    size_t slash = path.find('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

const FolderRule* ruleFor(const std::string& folder) {
    for (const FolderRule& r : kFolderRules)
        if (folder == r.folder)
            return &r;
    return nullptr;
}

// Whether a file of `folder` may include the quoted header `header` (as written in the
// #include). A header without a folder is one of the including folder's own.
bool includeAllowed(const std::string& folder, const std::string& header) {
    if (header.find("..") != std::string::npos || header.rfind("./", 0) == 0)
        return false;
    if (header.find('/') == std::string::npos)
        return true;
    const std::string target = folderOf(header);
    if (target == folder)
        return true;
    for (const char* h : kAnyFolderMayInclude)
        if (header == h)
            return true;
    for (const NamedException& e : kNamedExceptions)
        if (folder == e.folder && header == e.header)
            return true;
    const FolderRule* rule = ruleFor(folder);
    if (rule == nullptr) // tools/, tests/ and bench/ are not part of the game
        return true;
    return std::find(rule->mayInclude.begin(), rule->mayInclude.end(), target) != rule->mayInclude.end();
}

struct CodeLine {
    int number;
    std::string code; // the line without its comments
};

// The lines of a source text with comments taken out (string contents stay; none of our
// includes or SDL names sit inside a string).
std::vector<CodeLine> codeLines(std::istream& in) {
    std::vector<CodeLine> lines;
    std::string line;
    bool inBlockComment = false;
    for (int n = 1; std::getline(in, line); ++n) {
        std::string code;
        size_t i = 0;
        while (i < line.size()) {
            if (inBlockComment) {
                size_t end = line.find("*/", i);
                if (end == std::string::npos) {
                    i = line.size();
                } else {
                    i = end + 2;
                    inBlockComment = false;
                }
            } else if (line.compare(i, 2, "//") == 0) {
                break;
            } else if (line.compare(i, 2, "/*") == 0) {
                inBlockComment = true;
                i += 2;
            } else {
                code += line[i++];
            }
        }
        lines.push_back({n, code});
    }
    return lines;
}

// The quoted header of an #include line, or empty.
std::string quotedInclude(const std::string& code) {
    size_t i = code.find_first_not_of(" \t");
    if (i == std::string::npos || code[i] != '#')
        return {};
    i = code.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || code.compare(i, 7, "include") != 0)
        return {};
    size_t open = code.find('"', i + 7);
    size_t close = open == std::string::npos ? open : code.find('"', open + 1);
    if (close == std::string::npos)
        return {};
    return code.substr(open + 1, close - open - 1);
}

bool mentionsSdl(const std::string& code) {
    return code.find("SDL_") != std::string::npos || code.find("<SDL") != std::string::npos ||
           code.find("\"SDL") != std::string::npos;
}

// Every .h and .cpp file of the game's own folders, as paths relative to the source root.
std::vector<std::string> sourceFiles(const fs::path& root) {
    std::vector<std::string> files;
    for (const FolderRule& rule : kFolderRules) {
        if (std::string(rule.folder).find('/') != std::string::npos || !fs::is_directory(root / rule.folder))
            continue; // nested folders are walked with their parent
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(root / rule.folder)) {
            const fs::path& p = e.path();
            if (e.is_regular_file() && (p.extension() == ".cpp" || p.extension() == ".h"))
                files.push_back(fs::relative(p, root).generic_string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

TEST(Layering, IncludeRulesBetweenFolders) {
    struct Case {
        const char* folder;
        const char* header;
        bool allowed;
    } cases[] = {
        {"host", "app/App.h", true},
        {"host", "gfx/sdl/GlShimSdl.h", true},
        {"host", "headless/Headless.h", false},
        {"app", "game/Game.h", true},
        {"app", "host/Platform.h", true},
        {"app", "host/Host.h", false},
        {"game", "ui/Menu.h", true},
        {"game", "meta/Notifier.h", true},
        {"game", "app/ByteBuffer.h", true},
        {"game", "app/App.h", false},
        {"game", "headless/Headless.h", false},
        {"game", "tests/game/Fixture.h", false},
        {"game", "Tile.h", true},
        {"game", "../game/Game.h", false},
        {"headless", "game/Game.h", true},
        {"headless", "app/App.h", false},
        {"ui", "progression/Player.h", true},
        {"ui", "game/Game.h", false},
        {"ui", "game/RandomStreams.h", true},
        {"ui", "game/TutorialBubbles.h", true},
        {"ui", "game/Types.h", false},
        {"ui", "meta/Notifier.h", false},
        {"meta", "gfx/Quad.h", true},
        {"meta", "game/Game.h", false},
        {"meta", "progression/ClassRecord.h", true},
        {"meta", "game/AchievementIds.h", true},
        {"meta", "game/Types.h", false},
        {"meta", "ui/Menu.h", false},
        {"progression", "game/RandomStreams.h", true},
        {"progression", "game/Types.h", true},
        {"progression", "game/AchievementIds.h", true},
        {"progression", "game/Game.h", false},
        {"progression", "ui/Menu.h", false},
        {"gfx", "gfx/Quad.h", true},
        {"gfx", "gfx/sdl/GlShimSdl.h", false},
        {"gfx", "progression/Player.h", false},
        {"gfx/sdl", "gfx/GlShim.h", true},
        {"gfx/sdl", "host/Platform.h", false},
        {"tools", "game/Game.h", true},
        {"tests", "host/Host.h", true},
        {"bench", "gfx/sdl/GlShimSdl.h", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(includeAllowed(c.folder, c.header), c.allowed) << c.folder << " -> " << c.header;
    EXPECT_EQ(folderOf("gfx/sdl/GlShimSdl.cpp"), "gfx/sdl");
    EXPECT_EQ(folderOf("game/Game.h"), "game");
}

TEST(Layering, CommentedIncludesAreNotIncludes) {
    std::istringstream text("/* #include \"game/Game.h\"\n"
                            "   still a comment */ #include \"ui/Menu.h\"\n"
                            "// #include \"app/App.h\"\n"
                            "  #  include \"gfx/Quad.h\" // the quad\n"
                            "#include <vector>\n");
    std::vector<std::string> found;
    for (const CodeLine& l : codeLines(text))
        if (std::string h = quotedInclude(l.code); !h.empty())
            found.push_back(std::to_string(l.number) + ":" + h);
    EXPECT_EQ(found, (std::vector<std::string>{"2:ui/Menu.h", "4:gfx/Quad.h"}));
}

TEST(Layering, EveryIncludeFollowsTheFolderRules) {
    const fs::path root = MURKHOLT_SOURCE_DIR;
    const std::vector<std::string> files = sourceFiles(root);
    EXPECT_GT(files.size(), 10u) << "the source folders were not found under " << root;
    for (const std::string& file : files) {
        std::ifstream in(root / file);
        const std::string folder = folderOf(file);
        for (const CodeLine& l : codeLines(in)) {
            const std::string header = quotedInclude(l.code);
            if (header.empty())
                continue;
            if (!includeAllowed(folder, header))
                ADD_FAILURE() << file << ":" << l.number << ": " << folder << "/ may not include \"" << header
                              << "\"";
            else if (header.find('/') == std::string::npos &&
                     !fs::exists(root / fs::path(file).parent_path() / header))
                ADD_FAILURE() << file << ":" << l.number << ": \"" << header << "\" is not a header of "
                              << folder << "/";
        }
    }
}

TEST(Layering, NoSdlOutsideTheHostAndTheDrawingBackend) {
    const fs::path root = MURKHOLT_SOURCE_DIR;
    int filesSeen = 0;
    for (const std::string& file : sourceFiles(root)) {
        const std::string folder = folderOf(file);
        if (folder == "host" || folder == "gfx/sdl")
            continue;
        ++filesSeen;
        std::ifstream in(root / file);
        for (const CodeLine& l : codeLines(in))
            if (mentionsSdl(l.code))
                ADD_FAILURE() << file << ":" << l.number << ": " << l.code;
    }
    EXPECT_GT(filesSeen, 10) << "the source folders were not found under " << root;
}
