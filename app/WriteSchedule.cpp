// WriteSchedule: owed writes, the hold-back after a failure and telling the player once.
#include "app/WriteSchedule.h"

const WriteSchedule::FileState& WriteSchedule::state(PrefFile f) const {
    const int i = static_cast<int>(f);
    // A value outside the file range falls back to slot 0 instead of indexing past the array.
    return files[i >= 0 && i < kPrefFileCount ? i : 0];
}

WriteSchedule::FileState& WriteSchedule::state(PrefFile f) {
    const int i = static_cast<int>(f);
    return files[i >= 0 && i < kPrefFileCount ? i : 0];
}

void WriteSchedule::changed(PrefFile f) {
    FileState& s = state(f);
    ++s.version;
    s.owed = true;
}

bool WriteSchedule::due(PrefFile f, int64_t nowMs) const {
    const FileState& s = state(f);
    if (!s.owed)
        return false;
    // Held back only while this same content failed under kRetryAfterMs ago: failed at 1000, now
    // 5999 gives 4999, not due; at 6000 it is due.
    return !s.failing || s.version != s.failedVersion || nowMs - s.failedAtMs >= kRetryAfterMs;
}

bool WriteSchedule::finished(PrefFile f, bool ok, int64_t nowMs) {
    FileState& s = state(f);
    if (ok) {
        // Keeps only the version; every other field returns to its default, including told and
        // damagedInPlace, so a later failure tells the player again.
        s = FileState{s.version};
        return false;
    }
    s.failing = true;
    s.failedAtMs = nowMs;
    s.failedVersion = s.version;
    const bool tell = !s.told;
    s.told = true;
    return tell;
}

int64_t WriteSchedule::msUntilDue(int64_t nowMs) const {
    int64_t soonest = -1;
    for (const FileState& s : files) {
        if (!s.owed)
            continue;
        int64_t wait = 0;
        // Failed at 1000, now 3000: wait 1000 + 5000 - 3000 = 3000.
        if (s.failing && s.version == s.failedVersion)
            wait = s.failedAtMs + kRetryAfterMs - nowMs;
        wait = wait < 0 ? 0 : wait;
        if (soonest < 0 || wait < soonest)
            soonest = wait;
    }
    return soonest;
}

void WriteSchedule::holdDamaged(PrefFile f, bool hold) {
    state(f).damagedInPlace = hold;
}
