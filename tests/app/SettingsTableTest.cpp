// The rows of stored options: every key read at start-up comes back unchanged when written, each
// row reaches only its own value, and the trophy countdown waits for the game files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "app/FileIO.h"
#include "app/Settings.h"
#include "app/SettingsTable.h"
#include "game/Types.h"

namespace fs = std::filesystem;

namespace {

class SettingsTableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char tmpl[] = "/tmp/murkholt-settingstable-XXXXXX";
        dir = mkdtemp(tmpl);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // A store loaded from a settings file holding `text`.
    Settings storeWith(const std::string& text) {
        const std::string path = fileio::joinPath(dir, ("in-" + std::to_string(files++) + ".ini").c_str());
        std::ofstream(path, std::ios::binary) << text;
        return Settings(path);
    }
    // Every value of the game as the store would hold it: all flags raised, both kinds of row.
    std::map<std::string, std::string> written(GameRequests& g) {
        for (int id = 0; id < kSettingCount; ++id)
            g.*kSettingsTable[id].changed = true;
        Settings out(fileio::joinPath(dir, "never-saved.ini"));
        storeChangedSettings(out, g, SettingStore::EveryFrame);
        storeChangedSettings(out, g, SettingStore::WithGameFiles);
        std::map<std::string, std::string> m;
        for (int id = 0; id < kSettingCount; ++id)
            if (const std::string* v = out.find(kSettingsTable[id].key))
                m[kSettingsTable[id].key] = *v;
        return m;
    }

    std::string dir;
    int files = 0;
};

} // namespace

TEST_F(SettingsTableTest, AStoredValueIsReadIntoItsOwnFieldAndWrittenBackAsItWas) {
    GameRequests defaults;
    const std::map<std::string, std::string> base = written(defaults);
    ASSERT_EQ(base.size(), static_cast<size_t>(kSettingCount)) << "the defaults store every key";

    // Each stored line differs from the default, so a row reading into or writing from another
    // row's field shows up as a second changed key or a missing one.
    struct Case {
        const char* line;
        const char* goneKey; // a key the read leaves with nothing to store, or null
    } cases[] = {
        {"sound=false", "volume"}, // sound off plays at volume 0, which is not stored
        {"volume=40", nullptr},       {"debug=true", nullptr}, {"altsel=true", nullptr}, {"grind=2", nullptr},
        {"fullscreen=true", nullptr}, {"diff=3", nullptr},     {"mode=1", nullptr},      {"spg=4", nullptr},
        {"name=Hilde", nullptr},      {"clock=true", nullptr}, {"dim=false", nullptr},   {"tro=17", nullptr},
        {"ccla=6", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string line = c.line;
        const std::string key = line.substr(0, line.find('='));
        GameRequests g;
        readSettings(storeWith(line + "\n"), g, true);
        std::map<std::string, std::string> expected = base;
        expected[key] = line.substr(line.find('=') + 1);
        if (c.goneKey)
            expected.erase(c.goneKey);
        EXPECT_EQ(written(g), expected);
    }
}

TEST_F(SettingsTableTest, ReadRulesOfTheRows) {
    struct Case {
        const char* text;
        bool desktop;
        SettingId id;
        int expected; // the int value, or 0/1 for a bool
        bool raised;  // the row's changed flag after the read
    } cases[] = {
        {"", true, kSettingDimming, 1, false},          // absent: the fallback
        {"dim=yes\n", true, kSettingDimming, 0, false}, // only "true" reads as true
        {"fullscreen=true\n", false, kSettingFullscreen, 0, false},
        {"volume=0\n", true, kSettingVolume, 100, false},
        {"volume=-3\nsound=true\n", true, kSettingVolume, 100, false},
        {"volume=250\n", true, kSettingVolume, 100, false},
        {"grind=9\n", true, kSettingGrind, 2, false},
        {"diff=-2\n", true, kSettingDifficulty, 0, true},
        {"diff=1\n", true, kSettingDifficulty, 1, false}, // the game's own value: no change
        {"diff=zz\n", true, kSettingDifficulty, 1, false},
        {"", true, kSettingDifficulty, 1, false}, // absent: the game's value stays
        {"ccla=10\n", true, kSettingCurrentClass, 0, false},
        {"ccla=-1\n", true, kSettingCurrentClass, 0, false},
        {"ccla=9\n", true, kSettingCurrentClass, 9, false},
        {"ccla=99\n", true, kSettingCurrentClass, 0, false},
        {"ccla=-3\n", true, kSettingCurrentClass, 0, false},
        {"ccla=abc\n", true, kSettingCurrentClass, 0, false}, // unparsable: the game's value stays
        {"tro=99\n", true, kSettingTrophyCountdown, 30, false},
        {"tro=-4\n", true, kSettingTrophyCountdown, -4, false},
        {"panel=0\n", true, kSettingPanel, 1, false}, // the layout is not read here
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " desktop " << c.desktop << " row " << c.id);
        GameRequests g;
        readSettings(storeWith(c.text), g, c.desktop);
        const SettingRow& row = kSettingsTable[c.id];
        const int value = row.type == SettingType::Bool ? (g.*row.boolValue ? 1 : 0) : g.*row.intValue;
        EXPECT_EQ(value, c.expected);
        EXPECT_EQ(g.*row.changed, c.raised);
    }
}

TEST_F(SettingsTableTest, PanelLayoutMigratesTheOlderSwitches) {
    struct Case {
        const char* text;
        bool desktop;
        int layout;
    } cases[] = {
        {"", true, PanelTop},
        {"horizontal=true\n", true, PanelHorizontal},
        {"horizontal=true\n", false, PanelTop},
        {"panelbottom=true\n", false, PanelBottom},
        {"panel=2\nhorizontal=true\n", true, PanelBottom},
        {"panel=-1\npanelbottom=true\n", true, PanelBottom}, // a negative layout is no layout
        {"panel=7\n", false, 7},                             // the game clamps it to the window
    };
    for (const Case& c : cases)
        EXPECT_EQ(storedPanelLayout(storeWith(c.text), c.desktop), c.layout) << c.text << c.desktop;
}

TEST_F(SettingsTableTest, EachFlagIsHandledOnceAndTheCountdownWaitsForTheGameFiles) {
    Settings out(fileio::joinPath(dir, "out.ini"));
    GameRequests g;
    g.volume = 0; // sound off
    g.volumeChanged = true;
    g.trophyCountdown = 12;
    g.trophyCountdownChanged = true;

    uint32_t handled = storeChangedSettings(out, g, SettingStore::EveryFrame);
    EXPECT_EQ(handled, settingBit(kSettingVolume));
    EXPECT_FALSE(g.volumeChanged);
    EXPECT_EQ(out.find("volume"), nullptr) << "volume 0 keeps the stored volume";
    EXPECT_TRUE(g.trophyCountdownChanged) << "the countdown is stored with the game files only";
    EXPECT_EQ(out.find("tro"), nullptr);
    EXPECT_EQ(storeChangedSettings(out, g, SettingStore::EveryFrame), 0u) << "flags were lowered";

    handled = storeChangedSettings(out, g, SettingStore::WithGameFiles);
    EXPECT_EQ(handled, settingBit(kSettingTrophyCountdown));
    ASSERT_NE(out.find("tro"), nullptr);
    EXPECT_EQ(*out.find("tro"), "12");
    EXPECT_FALSE(g.trophyCountdownChanged);
}
