// SdlPlatform: forwards to the image loader, the mixer and SDL's clipboard.
#include "host/SdlPlatform.h"

#include <SDL.h>

#include "host/Image.h"
#include "host/Mixer.h"
#include "host/SheetPreload.h"
#include "host/SoundPreload.h"

bool SdlPlatform::loadTexture(int slot, const std::string& path) {
    host::SheetTimes unused;
    // Without times, or for a slot outside 1..kTimedSheets, stamps go to a local throwaway so the
    // code below needs no branches. Slot 3 writes sheets[2].
    host::SheetTimes& t = times && slot >= 1 && slot <= host::kTimedSheets ? times->sheets[slot - 1] : unused;
    t = host::SheetTimes{};
    t.loadBegin = host::monotonicNs();
    DecodedImage image;
    bool ok;
    // A picture preloaded and not yet taken is uploaded from memory. Otherwise the global loader
    // decodes the file here, and pictureReady stays 0.
    if (sheets && sheets->take(path, image, &t)) {
        t.pictureReady = host::monotonicNs();
        ok = image.uploadAndRelease(slot);
    } else {
        ok = ::loadTexture(slot, path);
    }
    t.uploaded = host::monotonicNs();
    // The mark is overwritten on every call, so it ends up at the last sheet.
    if (times)
        times->mark(host::StartupMark::Sheets);
    return ok;
}

int SdlPlatform::loadSound(const std::string& path) {
    int index = -1;
    std::vector<uint8_t> file;
    bool usable = false;
    // A preloaded file whose read or header check failed gives -1 without a second read. A path
    // not preloaded is read by the mixer itself. Without a mixer the result is -1.
    if (mixer && soundFiles && soundFiles->take(path, file, usable))
        index = usable ? mixer->queueSound(path, std::move(file)) : -1;
    else if (mixer)
        index = mixer->loadSound(path);
    if (times)
        times->mark(host::StartupMark::Sounds);
    return index;
}

void SdlPlatform::playSound(int index) {
    if (mixer)
        mixer->playSound(index);
}

void SdlPlatform::setVolume(float gain) {
    if (mixer)
        mixer->setVolume(gain);
}

bool SdlPlatform::setClipboardText(const std::string& text) {
    // SDL returns 0 on success.
    return SDL_SetClipboardText(text.c_str()) == 0;
}

std::string SdlPlatform::getClipboardText() {
    // The returned string is SDL's allocation, so it is copied and then released with SDL_free.
    char* text = SDL_GetClipboardText();
    if (text == nullptr)
        return std::string();
    std::string out(text);
    SDL_free(text);
    return out;
}
