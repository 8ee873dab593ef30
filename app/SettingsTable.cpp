// The stored options, one row per key, and the start-up read and end-of-frame write they drive.
#include "app/SettingsTable.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "app/Settings.h"
#include "game/Types.h"
#include "progression/ClassRecord.h"

using GR = SettingValues;

// clang-format off
constexpr SettingRow kSettingsTable[] = {
    {.id = kSettingSound, .key = "sound", .type = SettingType::Bool,
     .changed = &GR::soundChanged, .boolValue = &GR::soundOn, .fallback = 1},
    {.id = kSettingVolume, .key = "volume", .type = SettingType::Int,
     .changed = &GR::volumeChanged, .intValue = &GR::volume, .read = SettingRead::Volume,
     .fallback = 100, .low = 0, .high = 100, .zeroKeepsStored = true},
    {.id = kSettingDebug, .key = "debug", .type = SettingType::Bool,
     .changed = &GR::debugChanged, .boolValue = &GR::debugMode},
    {.id = kSettingAltSelect, .key = "altsel", .type = SettingType::Bool,
     .changed = &GR::altSelectChanged, .boolValue = &GR::altSelect},
    {.id = kSettingGrind, .key = "grind", .type = SettingType::Int,
     .changed = &GR::grindChanged, .intValue = &GR::grind, .low = 0, .high = 2},
    {.id = kSettingFullscreen, .key = "fullscreen", .type = SettingType::Bool,
     .changed = &GR::fullscreenChanged, .boolValue = &GR::fullscreen, .read = SettingRead::DesktopOnly},
    {.id = kSettingPanel, .key = "panel", .type = SettingType::Int,
     .changed = &GR::panelLayoutChanged, .intValue = &GR::panelLayout, .read = SettingRead::Panel},
    {.id = kSettingDifficulty, .key = "diff", .type = SettingType::Int,
     .changed = &GR::difficultyChanged, .intValue = &GR::difficulty, .read = SettingRead::WhenPresent,
     .low = 0, .high = 3, .readRaisesChanged = true},
    {.id = kSettingMode, .key = "mode", .type = SettingType::Int,
     .changed = &GR::modeChanged, .intValue = &GR::mode, .read = SettingRead::WhenPresent,
     .low = 0, .high = 1, .readRaisesChanged = true},
    {.id = kSettingScorePage, .key = "spg", .type = SettingType::Int,
     .changed = &GR::scorePageChanged, .intValue = &GR::scorePage, .read = SettingRead::WhenPresent,
     .low = 0, .high = 5, .readRaisesChanged = true},
    {.id = kSettingName, .key = "name", .type = SettingType::Name,
     .changed = &GR::nameChanged, .read = SettingRead::WhenPresent, .readRaisesChanged = true},
    {.id = kSettingClock, .key = "clock", .type = SettingType::Bool,
     .changed = &GR::clockChanged, .boolValue = &GR::clockOn},
    {.id = kSettingDimming, .key = "dim", .type = SettingType::Bool,
     .changed = &GR::dimmingChanged, .boolValue = &GR::dimming, .fallback = 1},
    {.id = kSettingTrophyCountdown, .key = "tro", .type = SettingType::Int,
     .changed = &GR::trophyCountdownChanged, .intValue = &GR::trophyCountdown,
     .read = SettingRead::WhenPresent, .high = 30, .store = SettingStore::WithGameFiles},
    {.id = kSettingCurrentClass, .key = "ccla", .type = SettingType::Int,
     .changed = &GR::currentClassChanged, .intValue = &GR::currentClass, .read = SettingRead::WhenPresent,
     .low = 0, .high = kClassCount - 1, .range = SettingRange::Low},
};
// clang-format on
static_assert(std::size(kSettingsTable) == kSettingCount, "one row per setting id");

namespace {

// Row i must carry id i, because storeChangedSettings and storedPanelLayout index kSettingsTable
// by id and readSettings relies on the sound row standing before the volume row; the static_assert
// below runs this check at compile time.
constexpr bool rowsInIdOrder() {
    for (int i = 0; i < kSettingCount; ++i)
        if (kSettingsTable[i].id != i)
            return false;
    return true;
}
static_assert(rowsInIdOrder(), "a row out of setting-id order");

// Every row can reach its value: a bool or int member by its type, the name through its own field.
constexpr bool rowsNameTheirValues() {
    // A Name row needs no member pointer, because readName and storeChangedSettings reach
    // playerName directly. Every row needs its changed flag, because both the read and the store
    // dereference it.
    for (const SettingRow& row : kSettingsTable) {
        if (row.changed == nullptr)
            return false;
        if (row.type == SettingType::Bool && row.boolValue == nullptr)
            return false;
        if (row.type == SettingType::Int && row.intValue == nullptr)
            return false;
    }
    return true;
}
static_assert(rowsNameTheirValues(), "a row without the member it reads and writes");

} // namespace

namespace {

// Out-of-range values fold by the row's rule. For grind (0..2), a stored 5 gives 2 and a stored -3
// gives 0. For ccla (0..kClassCount-1, Low), any stray class number gives 0. The tro row keeps low
// at INT_MIN, so a negative countdown passes unchanged.
int inRange(const SettingRow& row, int v) {
    if (v >= row.low && v <= row.high)
        return v;
    if (row.range == SettingRange::Low)
        return row.low;
    return v < row.low ? row.low : row.high;
}

// At most kNameBytes bytes are copied into a zeroed buffer, so a longer stored name is cut and the
// result stays zero-terminated. The flag is compared against the old name before it is
// overwritten, and the whole buffer is copied so trailing bytes are zeroed too.
void readName(const std::string& stored, SettingValues& values, bool raiseChanged) {
    char fresh[SettingValues::kNameBytes + 1] = {};
    const size_t n = std::min(stored.size(), static_cast<size_t>(SettingValues::kNameBytes));
    std::memcpy(fresh, stored.data(), n);
    if (raiseChanged)
        values.nameChanged = std::strcmp(fresh, values.playerName) != 0;
    std::memcpy(values.playerName, fresh, sizeof fresh);
}

} // namespace

// Rows run in table order, so values.soundOn is already read from the store by the time the volume
// row checks it.
void readSettings(const Settings& store, SettingValues& values, bool desktopWindow) {
    for (const SettingRow& row : kSettingsTable) {
        if (row.read == SettingRead::Panel)
            continue;
        const std::string* stored = store.find(row.key);
        // An absent WhenPresent key is skipped. The only Name row is WhenPresent, so stored is
        // never null when readName dereferences it.
        if (row.read == SettingRead::WhenPresent && stored == nullptr)
            continue;
        // Outside a desktop window a DesktopOnly row ignores the store: fullscreen always reads as
        // its fallback, false.
        const bool useStore = row.read != SettingRead::DesktopOnly || desktopWindow;
        switch (row.type) {
        case SettingType::Bool: {
            bool& value = values.*row.boolValue;
            // A WhenPresent row falls back to the running value, so an unparsable stored value
            // leaves it as it was.
            const bool fallback = row.read == SettingRead::WhenPresent ? value : row.fallback != 0;
            const bool fresh = useStore ? store.getBool(row.key, fallback) : fallback;
            if (row.readRaisesChanged)
                values.*row.changed = fresh != value;
            value = fresh;
            break;
        }
        case SettingType::Int: {
            int& value = values.*row.intValue;
            const int fallback = row.read == SettingRead::WhenPresent ? value : row.fallback;
            // For volume, a stored "150" clamps to 100, while a stored "0" stays 0 here and the
            // next line turns it into 100. With sound off, either result then becomes 0.
            int fresh = inRange(row, useStore ? store.getInt(row.key, fallback) : fallback);
            if (row.read == SettingRead::Volume && fresh == 0)
                fresh = row.fallback; // a stored 0 is not a volume to play at
            if (row.read == SettingRead::Volume && !values.soundOn)
                fresh = 0; // sound off plays at volume 0
            // Rows without readRaisesChanged leave their flag as the caller had it.
            if (row.readRaisesChanged)
                values.*row.changed = fresh != value;
            value = fresh;
            break;
        }
        case SettingType::Name:
            readName(*stored, values, row.readRaisesChanged);
            break;
        }
    }
}

int storedPanelLayout(const Settings& store, bool desktopWindow) {
    // -1 stands for an absent or unparsable key. Any stored value of 0 or more is returned as it
    // is, without a range check.
    const int p = store.getInt(kSettingsTable[kSettingPanel].key, -1);
    if (p >= 0)
        return p;
    // Before the panel key existed, the layout came from two switches; horizontal counts only in a
    // desktop window.
    if (desktopWindow && store.getBool("horizontal", false))
        return PanelHorizontal;
    return store.getBool("panelbottom", false) ? PanelBottom : PanelTop;
}

uint32_t storeChangedSettings(Settings& store, SettingValues& values, SettingStore when) {
    uint32_t handled = 0;
    // Rows are visited by id so that each handled bit matches settingBit of that row; 15 ids fit
    // the 32 bits.
    for (int id = 0; id < kSettingCount; ++id) {
        const SettingRow& row = kSettingsTable[id];
        if (row.store != when || !(values.*row.changed))
            continue;
        // The flag is lowered and the bit set even when the value below is not written, as with a
        // volume of 0.
        values.*row.changed = false;
        handled |= settingBit(static_cast<SettingId>(id));
        switch (row.type) {
        case SettingType::Bool:
            store.setBool(row.key, values.*row.boolValue);
            break;
        case SettingType::Int:
            // Volume 0 (sound off) is not stored, so the file keeps the last nonzero volume and
            // the next start-up restores it.
            if (!row.zeroKeepsStored || values.*row.intValue > 0)
                store.setInt(row.key, values.*row.intValue);
            break;
        case SettingType::Name:
            // The terminator is forced before setString takes playerName as a zero-terminated
            // string.
            values.playerName[SettingValues::kNameBytes] = 0;
            store.setString(row.key, values.playerName);
            break;
        }
    }
    return handled;
}
