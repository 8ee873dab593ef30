// Fuzzes the settings reader with odd line ends: the same lines written with line feeds, with
// carriage returns and line feeds, with lone carriage returns, mixed, and after a byte-order
// mark must read to the same store, which writes the same file, and that file is a fixed point.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/Settings.h"
#include "tools/fuzz/FuzzFile.h"

namespace {

bool writeFile(const std::string& path, const std::string& text) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    return std::fclose(f) == 0 && ok;
}

std::string readFile(const std::string& path) {
    std::string out;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
            out.append(buf, n);
        std::fclose(f);
    }
    return out;
}

// Loads `text` as a settings file, changes one key to make the store write, and returns what
// it wrote.
std::string rewrite(const std::string& path, const std::string& text) {
    if (!writeFile(path, text))
        return "?";
    Settings s(path);
    s.setString("zz.fuzz", "1");
    if (!s.save())
        std::abort();
    return readFile(path);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    // The first byte picks the line ends (bits 0-1: LF, CRLF, CR, mixed by the second byte's
    // bits) and whether a byte-order mark comes first (bit 2); the rest are the lines.
    const int style = data[0] & 3;
    const bool bom = (data[0] & 4) != 0;
    uint32_t mix = data[1];
    std::string lines(reinterpret_cast<const char*>(data + 2), size - 2);
    for (char& c : lines)
        if (c == '\r')
            c = '\n'; // a carriage return ends a line in every style
    static const std::string kBom = "\xEF\xBB\xBF";
    if (bom && lines.compare(0, kBom.size(), kBom) == 0)
        return 0; // a second mark would be part of the first key
    std::string odd = bom ? kBom : "";
    for (char c : lines) {
        if (c != '\n') {
            odd.push_back(c);
            continue;
        }
        int s = style == 3 ? static_cast<int>(mix % 3) : style;
        mix = mix * 1103515245u + 12345u;
        if (s == 0 && !odd.empty() && odd.back() == '\r')
            s = 1; // a lone carriage return and a line feed would read as one line end
        odd += s == 0 ? "\n" : s == 1 ? "\r\n" : "\r";
    }

    const std::string base = fuzzfile::path();
    const std::string plain = rewrite(base + ".lf", lines);
    const std::string other = rewrite(base + ".odd", odd);
    if (plain != other)
        std::abort();
    // What the store wrote reads back to a store that writes the same bytes.
    {
        Settings again(base + ".lf");
        again.setString("zz.fuzz", "2");
        again.setString("zz.fuzz", "1");
        if (!again.save() || readFile(base + ".lf") != plain)
            std::abort();
    }
    std::remove((base + ".lf").c_str());
    std::remove((base + ".odd").c_str());
    return 0;
}
