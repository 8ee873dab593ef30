// A clock the tests move and planned write failures, both undone when the test ends.
#pragma once

#include <cstdint>

#include "app/FileIO.h"

namespace filetest {

class HookedFiles {
  public:
    HookedFiles() { fileio::hooks::setClock(&ms); }
    ~HookedFiles() {
        fileio::hooks::setClock(nullptr);
        fileio::hooks::clearFailures();
    }
    HookedFiles(const HookedFiles&) = delete;
    HookedFiles& operator=(const HookedFiles&) = delete;
    void advance(int64_t d) { ms += d; }
    int64_t now() const { return ms; }

  private:
    int64_t ms = 1000000;
};

} // namespace filetest
