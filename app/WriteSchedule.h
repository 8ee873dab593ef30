// When each preferences file is written: owed from the moment its content changes; after a
// failed write held back until the content changes again or kRetryAfterMs have passed, so a
// file that can not be written costs one attempt every few seconds instead of one every frame;
// and the player told once about a file that can not be written, until a write of it works.
#pragma once

#include <cstdint>

#include "app/PrefFiles.h"

class WriteSchedule {
  public:
    static constexpr int64_t kRetryAfterMs = 5000;

    // The file's content changed: a write is owed.
    void changed(PrefFile f);
    bool owed(PrefFile f) const { return state(f).owed; }
    // Whether an owed write may be tried now.
    bool due(PrefFile f, int64_t nowMs) const;
    // The outcome of a write of the file (or of its removal). True when the player is to be
    // told now that the file can not be written: at its first failure since it last worked.
    bool finished(PrefFile f, bool ok, int64_t nowMs);

    // Milliseconds until the first owed write may be tried (0: now), or -1 when none is owed.
    int64_t msUntilDue(int64_t nowMs) const;

    // A damaged file under this name could not be set aside at start: until it is, the name
    // must not be written (the next write tries to set it aside first).
    void holdDamaged(PrefFile f, bool hold);
    bool holdsDamaged(PrefFile f) const { return state(f).damagedInPlace; }

  private:
    struct FileState {
        uint32_t version = 0; // counts the changes of the content
        bool owed = false;
        bool failing = false;     // the last attempt failed
        int64_t failedAtMs = 0;   // when
        uint32_t failedVersion = 0; // of which content
        bool told = false;        // the player heard of the failure
        bool damagedInPlace = false;
    };
    const FileState& state(PrefFile f) const;
    FileState& state(PrefFile f);

    FileState files[kPrefFileCount];
};
