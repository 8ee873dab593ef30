// The application object: start-up, the frame, input conversion, and the end-of-frame
// handling of the game's requests (sounds, settings, clipboard, files).
#include "app/App.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <iterator>
#include <limits>
#include <utility>

#include "app/ByteBuffer.h"
#include "app/FileIO.h"
#include "app/SaveFiles.h"
#include "app/SettingsTable.h"
#include "app/Shell.h"
#include "game/Game.h"
#include "game/SavedGame.h"
#include "host/Platform.h"
#include "progression/ClassFile.h"
#include "progression/ClassRecord.h"

const char* const kTextureSheets[6] = {"tiles", "font", "icons", "menus", "font_menu", "font_score"};

namespace {

int clampInt(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

float gainForVolume(int volume) {
    float v = static_cast<float>(volume) / 100.0f;
    return v * v;
}

} // namespace

App::App(host::Platform* p, AppConfig c)
    : platform(*p), config(std::move(c)), settings(fileio::joinPath(config.prefDir, kSettingsFile)),
      storageOn(!config.prefDir.empty()) {}

App::~App() {
    if (shellPtr) {
        if (storageOn)
            settings.save(); // one last try, held back or not
        shellPtr.reset();
    }
}

void App::tell(const char* text) {
    // Kept in order, and each waits its turn in the banner so that several told at once are all
    // seen; what was told before the front end existed is handed to it when it is made.
    if (toldTotal < kToldKept)
        toldTexts[toldTotal] = text;
    ++toldTotal;
    if (shellPtr)
        shellPtr->notifier.queue(text);
}

std::string App::prefPath(const char* name) const {
    return fileio::joinPath(config.prefDir, name);
}

void App::loadSounds() {
    // Every variant is recorded under its id and number; a missing one is reported and kept as -1.
    for (int id = 0; id < kSoundCount; ++id) {
        soundVariantCount[id] = 0;
        for (int n = 1; n <= soundVariants(id); ++n) {
            variantIndex[id][n - 1] = -1;
            std::string path = config.assetDir + "/sounds/" + soundName(id) + std::to_string(n) + ".ogg";
            int index = platform.loadSound(path);
            if (index < 0) {
                std::fprintf(stderr, "missing sound %s\n", path.c_str());
                continue;
            }
            variantIndex[id][n - 1] = index;
            ++soundVariantCount[id];
        }
    }
}

bool App::init(int width, int height) {
    loadSounds();
    if (!reloadTextures())
        return false;

    shellPtr = std::make_unique<Shell>(width, height);
    Shell& sh = *shellPtr;
    for (int i = 0; i < toldTotal && i < kToldKept; ++i)
        sh.notifier.queue(toldTexts[i]);
    sh.desktopWindow = config.desktopWindow;
    sh.backQuits = config.backQuits;
    sh.hasMouse = config.hasMouse;
    sh.noMenuOnBack = config.noMenuOnBack;
    sh.resize(width, height);

    // The layout decides the viewport, so it goes in first; a layout migrated from the older
    // switches is written back only once the player changes it.
    sh.setPanelLayout(storedPanelLayout(settings, config.desktopWindow));
    sh.settings.panelLayoutChanged = false;
    readSettings(settings, sh.settings, config.desktopWindow);
    // A window mode chosen for this run replaces the stored one without being marked changed,
    // so it is not written back; a toggle during the run is stored as usual.
    if (config.desktopWindow && config.startWindow != StartWindow::Stored)
        sh.settings.fullscreen = config.startWindow == StartWindow::Fullscreen;
    applyVolume(sh.settings);

    std::string fonts = config.assetDir + "/fonts/";
    sh.game().loadFonts((fonts + "font.fnt").c_str(), (fonts + "font_menu.fnt").c_str(),
                        (fonts + "font_score.fnt").c_str());

    loadSaveFiles(sh);
    sh.start();
    // Told once the game runs: which files were set aside, or that nothing will be saved.
    if (!storageOn)
        tell(kNoPrefFolderText);
    if (settings.foundDamaged())
        tell(prefFileInfo(PrefFile::Settings).setAside);
    for (int f = 0; f < kPrefFileCount; ++f)
        if (setAsideAtStart[f])
            tell(prefFileInfo(static_cast<PrefFile>(f)).setAside);
    return true;
}

void App::applyVolume(const SettingValues& values) {
    platform.setVolume(gainForVolume(clampInt(values.volume, 0, 100)));
}

void App::loadSaveFiles(Shell& g) {
    if (!storageOn)
        return;
    const char* dir = config.prefDir.c_str();
    // Whatever a writer killed mid-write left behind; no other copy of the game writes here.
    const char* temps[kPrefFileCount + 1];
    for (int f = 0; f < kPrefFileCount; ++f)
        temps[f] = kPrefFileNames[f];
    temps[kPrefFileCount] = kMovingOlderScoresMarker;
    fileio::removeStaleTemps(dir, temps, kPrefFileCount + 1);

    // A file that can not be used is moved aside (and the player told once the game runs);
    // one that could not be moved keeps its name from being written over.
    auto note = [this](PrefFile f, savefiles::Found found) {
        setAsideAtStart[static_cast<int>(f)] = found == savefiles::Found::SetAside;
        writes.holdDamaged(f, found == savefiles::Found::Stuck);
    };
    // The saved game (parsed when the player resumes) and the class data (parsed by
    // Shell::start); a rejected one leaves its buffer empty and the game starts from defaults.
    note(PrefFile::SavedGame, savefiles::loadSavedGame(dir, g.saveBuffer));
    note(PrefFile::Classes, savefiles::loadClasses(dir, g.classBuffer));
    // The achievements, validated as a whole, then the score tables ("scores2" only when no
    // table file exists). Neither marks anything to be written, except a move of "scores2".
    note(PrefFile::Achievements, savefiles::loadAchievements(dir, g.achievements));
    g.achievements.changed = false;
    const savefiles::TablesFound tables = savefiles::loadScoreTables(dir, g.scoreTables);
    for (int t = 0; t < kScoreTableCount; ++t)
        note(scoreTableFile(t), tables.tables[t]);
    note(PrefFile::OlderScores, tables.older);
    if (tables.moveOlder)
        writes.changed(PrefFile::OlderScores);
}

bool App::reloadTextures() {
    bool ok = true;
    for (int i = 0; i < static_cast<int>(std::size(kTextureSheets)); ++i) {
        std::string path = config.assetDir + "/textures/" + kTextureSheets[i] + ".png";
        if (!platform.loadTexture(i + 1, path)) {
            std::fprintf(stderr, "cannot load texture %s\n", path.c_str());
            ok = false;
        }
    }
    return ok;
}

void App::frame() {
    Shell* g = shellPtr.get();
    if (g == nullptr)
        return;
    if (g->settings.clockOn) {
        // When the local time can not be determined the clock keeps its last text and the
        // frame goes on.
        std::time_t now = std::time(nullptr);
        const std::tm* local = now == static_cast<std::time_t>(-1) ? nullptr : std::localtime(&now);
        char text[32];
        if (local && std::strftime(text, sizeof text, "%I:%M %p", local) > 0)
            g->game().setClockText(text[0] == '0' ? text + 1 : text);
    }
    g->update();
    g->draw();
    flushRequests();
}

double App::secondsUntilChange() const {
    const Shell* g = shellPtr.get();
    if (g == nullptr)
        return std::numeric_limits<double>::infinity();
    const Stillness s = g->still();
    if (!s.still)
        return 0.0;
    double due = s.changesIn == Stillness::kNever ? std::numeric_limits<double>::infinity() : s.changesIn;
    if (g->settings.clockOn) {
        // The clock's text is read once per frame: wake for the next whole second.
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        const double intoSecond =
            static_cast<double>(std::chrono::duration_cast<std::chrono::microseconds>(now).count() %
                                1000000) /
            1e6;
        due = std::min(due, 1.0 - intoSecond);
    }
    // A write held back after a failure is tried again by a frame at its time.
    const int64_t writeIn = storageOn ? writes.msUntilDue(fileio::clockMs()) : -1;
    if (writeIn >= 0)
        due = std::min(due, static_cast<double>(writeIn) / 1000.0);
    return due;
}

void App::resumeAfterStill(double seconds) {
    if (Shell* g = shellPtr.get())
        g->resumeAfterStill(static_cast<float>(seconds));
}

bool App::writePrefFile(const char* name, const ByteBuffer& buf) {
    return !buf.bad &&
           fileio::writePrefFile(config.prefDir.c_str(), name, buf.data(), static_cast<size_t>(buf.length()));
}

bool App::writeDue(PrefFile f) {
    if (!storageOn || !writes.due(f, nowMs))
        return false;
    if (writes.holdsDamaged(f)) {
        if (!fileio::setAside(config.prefDir.c_str(), prefFileInfo(f).name)) {
            std::fprintf(stderr, "cannot write %s\n", prefFileInfo(f).name);
            afterWrite(f, false);
            return false;
        }
        writes.holdDamaged(f, false);
        tell(prefFileInfo(f).setAside);
    }
    return true;
}

void App::afterWrite(PrefFile f, bool ok) {
    if (writes.finished(f, ok, nowMs))
        tell(prefFileInfo(f).cannotWrite);
}

void App::writeGameFiles(Shell& g) {
    if (writeDue(PrefFile::Achievements)) {
        g.achievementBuffer.reset();
        g.achievements.serialiseFile(g.achievementBuffer);
        afterWrite(PrefFile::Achievements, writePrefFile(kAchievementFile, g.achievementBuffer));
        g.achievementBuffer.written = false;
    }
    // The older combined scores go into the six tables as one move; until it is done the
    // tables are written only by it.
    if (writeDue(PrefFile::OlderScores))
        afterWrite(PrefFile::OlderScores,
                   savefiles::moveOlderScores(config.prefDir.c_str(), g.scoreTables, g.scoreBuffer));
    if (!writes.owed(PrefFile::OlderScores)) // until the move is done, it writes the tables
        for (int t = 0; t < kScoreTableCount; ++t) {
            if (!writeDue(scoreTableFile(t)))
                continue;
            g.scoreBuffer.reset();
            g.scoreTables.serialise(t, g.scoreBuffer);
            g.scoreBufferTable = t;
            afterWrite(scoreTableFile(t), writePrefFile(kScoreTableFileNames[t], g.scoreBuffer));
            g.scoreBuffer.written = false;
        }
    // The saved game (an empty buffer removes the file: game over) and the class data; their
    // buffers keep the bytes until the game marks them again, so a failed write is retried.
    if (writeDue(PrefFile::SavedGame))
        afterWrite(PrefFile::SavedGame,
                   g.saveBuffer.empty()
                       ? fileio::removePrefFile(config.prefDir.c_str(), savefiles::kSavedGameFile)
                       : writePrefFile(savefiles::kSavedGameFile, g.saveBuffer));
    if (writeDue(PrefFile::Classes))
        afterWrite(PrefFile::Classes, writePrefFile(kClassFile, g.classBuffer));
}

void App::flushRequests() {
    Shell* g = shellPtr.get();
    if (g == nullptr)
        return;

    // Achievement events first: applying them may change the achievement file.
    nowMs = fileio::clockMs();
    g->applyAchievementEvents(static_cast<int64_t>(std::time(nullptr)));
    if (g->achievementsChanged || g->achievements.changed) {
        g->achievementsChanged = false;
        g->achievements.changed = false;
        writes.changed(PrefFile::Achievements);
    }

    // Sounds, each id as one of its variants (cosmetic stream 0). The variant is drawn over the
    // table's count whatever loaded, so the stream sees the same draws with files missing or the
    // sound off (volume 0); a variant that did not load stays silent.
    g->playSounds([this](int id, int j) {
        if (j < kMaxSoundVariants && variantIndex[id][j] >= 0)
            platform.playSound(variantIndex[id][j]);
    });

    // Clipboard transfers of the progress code.
    if (g->exportRequested) {
        g->exportRequested = false;
        g->exportText[Shell::kExportTextBytes - 1] = 0;
        const bool copied = platform.setClipboardText(g->exportText);
        g->exportText[0] = 0;
        g->notifier.show(copied ? "Progress copied to the clipboard" : "Cannot use the clipboard");
    }
    if (g->importRequested) {
        g->importRequested = false;
        const std::string text = platform.getClipboardText();
        std::snprintf(g->importText, sizeof g->importText, "%s", text.c_str());
    }

    // Options the game changed this frame; a new volume is heard at once.
    if (storeChangedSettings(settings, g->settings, SettingStore::EveryFrame) & settingBit(kSettingVolume))
        applyVolume(g->settings);

    // The files whose content changed this frame: the high-score tables in table order, the
    // saved game and the class data. The trophy countdown is stored with the last two, so the
    // stored count always matches the files.
    for (int t = g->scoreTables.takeChanged(); t >= 0; t = g->scoreTables.takeChanged())
        writes.changed(writes.owed(PrefFile::OlderScores) ? PrefFile::OlderScores : scoreTableFile(t));
    bool gameFilesMarked = false;
    if (g->saveBuffer.written) {
        g->saveBuffer.written = false;
        writes.changed(PrefFile::SavedGame);
        gameFilesMarked = true;
    }
    if (g->classBuffer.written) {
        g->classBuffer.written = false;
        if (!g->classBuffer.empty())
            writes.changed(PrefFile::Classes);
        gameFilesMarked = true;
    }
    writeGameFiles(*g);
    if (gameFilesMarked)
        storeChangedSettings(settings, g->settings, SettingStore::WithGameFiles);

    // "settings.ini" last, when it changed (and not while a failed write is held back).
    if (settings.revision() != settingsRevision) {
        settingsRevision = settings.revision();
        writes.changed(PrefFile::Settings);
    }
    if (writeDue(PrefFile::Settings))
        afterWrite(PrefFile::Settings, settings.save());
}

bool App::toLogical(int vx, int vy, int vw, int vh, float x, float y, float& lx, float& ly) {
    if (vw <= 0 || vh <= 0)
        return false;
    lx = (x - static_cast<float>(vx)) / static_cast<float>(vw);
    ly = (y - static_cast<float>(vy)) / (static_cast<float>(vw) * 1.5f);
    return true;
}

void App::resize(int w, int h) {
    if (shellPtr)
        shellPtr->resize(w, h);
}

void App::touchBegan(float x, float y, bool fromMouse) {
    float lx, ly;
    if (shellPtr && toLogical(x, y, lx, ly))
        shellPtr->touchBegan(lx, ly, fromMouse);
}

void App::touchMoved(float x, float y) {
    float lx, ly;
    if (shellPtr && toLogical(x, y, lx, ly))
        shellPtr->touchMoved(lx, ly);
}

void App::hoverMoved(float x, float y) {
    float lx, ly;
    if (shellPtr && toLogical(x, y, lx, ly))
        shellPtr->hoverMoved(lx, ly);
}

bool App::toLogical(float x, float y, float& lx, float& ly) const {
    const Layout& l = shellPtr->game().layout;
    return toLogical(l.viewportX, l.viewportY, l.viewportWidth, l.viewportHeight, x, y, lx, ly);
}

void App::touchEnded() {
    if (shellPtr)
        shellPtr->touchEnded();
}

void App::touchCancelled() {
    if (shellPtr)
        shellPtr->touchCancelled();
}

void App::mouseLeft() {
    if (shellPtr)
        shellPtr->mouseLeft();
}

void App::wheel(float v) {
    if (shellPtr)
        shellPtr->wheel(v);
}

bool App::back() {
    return shellPtr == nullptr || shellPtr->back();
}

void App::enter() {
    if (shellPtr)
        shellPtr->pressKey(NamedKey::Enter);
}

void App::backspace() {
    if (shellPtr)
        shellPtr->pressKey(NamedKey::Backspace);
}

void App::textInput(const char* text) {
    if (shellPtr && text != nullptr)
        shellPtr->typeText(text);
}

bool App::wantsTextInput() const {
    return shellPtr && shellPtr->wantsTextInput();
}

void App::f11() {
    if (shellPtr)
        shellPtr->pressKey(NamedKey::F11);
}

bool App::isFullscreen() const {
    return shellPtr && shellPtr->settings.fullscreen;
}

void App::setFullscreen(bool on) {
    Shell* g = shellPtr.get();
    if (g == nullptr || !config.desktopWindow)
        return;
    g->settings.fullscreenChanged = g->settings.fullscreenChanged || on != g->settings.fullscreen;
    g->settings.fullscreen = on;
}

void App::preferredAspect(float& w, float& h) const {
    w = 1.0f;
    h = 1.7777778f;
    if (!shellPtr)
        return;
    switch (shellPtr->settings.panelLayout) {
    case 3:
        w = 2.175f;
        h = 1.103125f;
        break;
    case 0:
        h = 1.5f;
        break;
    default:
        break;
    }
}

bool App::stickySelection() const {
    return shellPtr && shellPtr->hasMouse && shellPtr->settings.altSelect;
}

int App::keepPress() const {
    return shellPtr ? shellPtr->game().trace.path.count : 0;
}

bool App::quitRequested() const {
    return shellPtr && shellPtr->quitRequested;
}

void App::ctrlS() {
    if (shellPtr)
        shellPtr->pressKey(NamedKey::CtrlS);
}

void App::ctrlA() {
    if (shellPtr)
        shellPtr->pressKey(NamedKey::CtrlA);
}

bool App::skillKey(int slot) {
    Shell* g = shellPtr.get();
    if (g == nullptr || !g->stack().empty())
        return false;
    return g->game().castSkill(slot);
}

Game* App::game() const {
    return shellPtr ? &shellPtr->game() : nullptr;
}
