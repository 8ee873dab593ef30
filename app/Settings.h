// Persistent key=value options kept in "settings.ini" in the preferences folder.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

constexpr const char* kSettingsFile = "settings.ini"; // in the preferences folder

class Settings {
  public:
    // A settings file is a few hundred bytes; a larger one is read only this far.
    static constexpr size_t kReadLimitBytes = 1 << 20;

    // Stores the path and loads the file. A missing file gives an empty map; so does an empty
    // path (no folder to keep the file in: nothing is read or written). A file that can not
    // be read or is not a regular file, or one over the read limit (whose complete lines are
    // read), is moved to path + ".damaged" before the first write, which the store then owes.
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

    // Writes the file when something changed: the entries in key order, each after the lines
    // that stood before it in the file and were not entries (comments, blank lines), and those
    // after the last entry at the end. A failure keeps the dirty mark so a later call tries
    // again. Returns false only when a needed write failed.
    bool save();

    bool isDirty() const { return dirty; }
    // Counts the changes that made the store differ from its file.
    unsigned revision() const { return changes; }
    // The file found at the path could not be used as it stood (see the constructor).
    bool foundDamaged() const { return damaged; }
    const std::string& filePath() const { return path; }

  private:
    void load();
    void parse(std::string_view text);

    std::string path;
    std::map<std::string, std::string, std::less<>> values; // byte-wise key order
    // Lines of the file that are not entries, by the key of the entry they stood before.
    std::map<std::string, std::vector<std::string>, std::less<>> linesBefore;
    std::vector<std::string> linesAtEnd;
    bool dirty = false;
    bool damaged = false;
    bool setAsideFirst = false; // the damaged file is still under the path
    unsigned changes = 0;
};
