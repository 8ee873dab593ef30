// The small interface through which platform-independent code reaches the host.
#pragma once

#include <string>

namespace host {

class Platform {
  public:
    virtual ~Platform() = default;
    // Decodes a PNG and uploads it into texture slot 1..7.
    virtual bool loadTexture(int slot, const std::string& path) = 0;
    // Decodes a whole sound file; returns its index or -1.
    virtual int loadSound(const std::string& path) = 0;
    virtual void playSound(int index) = 0;
    // Master gain 0..1.
    virtual void setVolume(float gain) = 0;
    // True when the clipboard took the text.
    virtual bool setClipboardText(const std::string& text) = 0;
    // Empty when the clipboard holds no text.
    virtual std::string getClipboardText() = 0;
};

} // namespace host
