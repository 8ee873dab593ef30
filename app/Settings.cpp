// Settings store: tolerant line reader, change-tracking setters, atomic save.
#include "app/Settings.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "app/FileIO.h"

namespace {
// A settings file is a few hundred bytes; anything this large is not one of ours.
constexpr long kMaxSettingsBytes = 1 << 20;
} // namespace

Settings::Settings(std::string p) : path(std::move(p)) {
    load();
}

void Settings::load() {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr)
        return;
    std::string text;
    char chunk[4096];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
        text.append(chunk, got);
        if (static_cast<long>(text.size()) > kMaxSettingsBytes)
            break;
    }
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed || static_cast<long>(text.size()) > kMaxSettingsBytes)
        return;

    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string_view line(text.data() + start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        size_t eq = line.find('=');
        if (eq == std::string_view::npos || eq == 0)
            continue;
        values.insert_or_assign(std::string(line.substr(0, eq)), std::string(line.substr(eq + 1)));
    }
}

const std::string* Settings::find(std::string_view key) const {
    auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
}

bool Settings::getBool(std::string_view key, bool def) const {
    const std::string* v = find(key);
    return v == nullptr ? def : *v == "true";
}

int Settings::getInt(std::string_view key, int def) const {
    const std::string* v = find(key);
    if (v == nullptr)
        return def;
    const char* s = v->c_str();
    char* end = nullptr;
    errno = 0;
    long long n = std::strtoll(s, &end, 10);
    if (end == s || errno == ERANGE || n < INT_MIN || n > INT_MAX)
        return def;
    return static_cast<int>(n);
}

void Settings::setString(std::string_view key, std::string_view value) {
    auto it = values.find(key);
    if (it != values.end()) {
        const std::string& old = it->second;
        bool same = old.size() == value.size();
        for (size_t i = 0; same && i < value.size(); ++i) {
            char c = value[i] == '\n' || value[i] == '\r' ? ' ' : value[i];
            same = old[i] == c;
        }
        if (same)
            return;
    }
    std::string clean(value);
    for (char& c : clean)
        if (c == '\n' || c == '\r')
            c = ' ';
    if (it != values.end())
        it->second = std::move(clean);
    else
        values.emplace(std::string(key), std::move(clean));
    dirty = true;
}

void Settings::setBool(std::string_view key, bool b) {
    setString(key, b ? "true" : "false");
}

void Settings::setInt(std::string_view key, int n) {
    char buf[16];
    int len = std::snprintf(buf, sizeof buf, "%d", n);
    setString(key, std::string_view(buf, static_cast<size_t>(len)));
}

bool Settings::save() {
    if (!dirty)
        return true;
    std::string text;
    for (const auto& [k, v] : values) {
        text += k;
        text += '=';
        text += v;
        text += '\n';
    }
    if (!fileio::writeFileAtomic(path, text.data(), text.size()))
        return false;
    dirty = false;
    return true;
}
