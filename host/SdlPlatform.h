// The platform interface on SDL2: textures through the image loader, sounds through the
// mixer, the system clipboard.
#pragma once

#include "host/Platform.h"
#include "host/StartupTimes.h"

struct Mixer;
namespace host {
class SheetPreload;
class SoundPreload;
} // namespace host

class SdlPlatform : public host::Platform {
  public:
    explicit SdlPlatform(Mixer* m) : mixer(m) {}
    bool loadTexture(int slot, const std::string& path) override;
    int loadSound(const std::string& path) override;
    void playSound(int index) override;
    void setVolume(float gain) override;
    bool setClipboardText(const std::string& text) override;
    std::string getClipboardText() override;

    // Sheets decoded ahead; a load of another path, or a second load, decodes for itself.
    host::SheetPreload* sheets = nullptr;
    // Sound files read ahead; other paths are read at the call.
    host::SoundPreload* soundFiles = nullptr;
    // Where the loads leave their start-up timestamps; none when null.
    host::StartupTimes* times = nullptr;

  private:
    Mixer* mixer;
};
