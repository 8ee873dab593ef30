// Settings store: tolerant line reader, change-tracking setters, atomic save.
#include "app/Settings.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "app/FileIO.h"

Settings::Settings(std::string p) : path(std::move(p)) {
    load();
}

void Settings::load() {
    if (path.empty())
        return;
    std::string text;
    bool cut = false;
    const int r = fileio::readText(path, text, kReadLimitBytes, cut);
    if (r == fileio::kMissing)
        return;
    if (r < 0 || cut) {
        // Kept whole beside the new file, which holds what could be read of it.
        damaged = setAsideFirst = dirty = true;
        ++changes;
    }
    if (cut) {
        // The last line was cut off by the limit: only complete lines are entries.
        const size_t end = text.find_last_of("\r\n");
        text.resize(end == std::string::npos ? 0 : end + 1);
    }
    parse(text);
}

void Settings::parse(std::string_view text) {
    // A byte-order mark some editors put first is not part of the first key.
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (text.substr(0, kBom.size()) == kBom)
        text.remove_prefix(kBom.size());
    std::vector<std::string> pending; // lines that are not entries, waiting for the next entry
    size_t start = 0;
    while (start < text.size()) {
        // A line ends at a line feed, a carriage return and line feed, or a lone carriage return.
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        size_t eq = line.find('=');
        if (eq == std::string_view::npos || eq == 0) {
            pending.emplace_back(line);
            continue;
        }
        std::string key(line.substr(0, eq));
        std::vector<std::string>& before = linesBefore[key];
        before.insert(before.end(), pending.begin(), pending.end());
        pending.clear();
        values.insert_or_assign(std::move(key), std::string(line.substr(eq + 1)));
    }
    linesAtEnd = std::move(pending);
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
    ++changes;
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
    if (path.empty())
        return false;
    // The damaged file keeps its name plus ".damaged" before anything is written over it.
    if (setAsideFirst) {
        if (!fileio::setAside(path) && errno != ENOENT)
            return false;
        setAsideFirst = false;
    }
    std::string text;
    auto addLine = [&text](std::string_view a, std::string_view b = {}, std::string_view c = {}) {
        text.append(a).append(b).append(c).push_back('\n');
    };
    for (const auto& [k, v] : values) {
        if (auto lines = linesBefore.find(k); lines != linesBefore.end())
            for (const std::string& line : lines->second)
                addLine(line);
        addLine(k, "=", v);
    }
    for (const std::string& line : linesAtEnd)
        addLine(line);
    if (!fileio::writeFileAtomic(path, text.data(), text.size()))
        return false;
    dirty = false;
    return true;
}
