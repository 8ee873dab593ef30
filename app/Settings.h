// Persistent key=value options kept in "settings.ini" in the preferences folder.
#pragma once

#include <map>
#include <string>
#include <string_view>

constexpr const char* kSettingsFile = "settings.ini"; // in the preferences folder

class Settings {
  public:
    // Stores the path and loads the file; a missing or unreadable file gives an empty map.
    explicit Settings(std::string path);

    // Default when absent, else whether the value is exactly "true".
    bool getBool(std::string_view key, bool def) const;
    // Default when absent, when no digits parse or when outside the 32-bit range;
    // leading blanks and a sign are allowed, trailing text is ignored.
    int getInt(std::string_view key, int def) const;
    // The stored value, or null when the key is absent.
    const std::string* find(std::string_view key) const;

    // Line feeds and carriage returns in the value become blanks. Storing the value a key
    // already has changes nothing (and does not make the file be rewritten).
    void setString(std::string_view key, std::string_view value);
    void setBool(std::string_view key, bool b);
    void setInt(std::string_view key, int n);

    // Writes the file when something changed; a failure keeps the dirty mark so the next
    // call tries again. Returns false only when a needed write failed.
    bool save();

    bool isDirty() const { return dirty; }
    const std::string& filePath() const { return path; }

  private:
    void load();

    std::string path;
    std::map<std::string, std::string, std::less<>> values; // byte-wise key order
    bool dirty = false;
};
