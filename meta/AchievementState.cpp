// AchievementState: the achievement block and the "ach" file.
#include "meta/AchievementState.h"

#include "app/ByteBuffer.h"

namespace {

constexpr int kFileVersion = 1;
constexpr int kCompleted = 100;

bool fail(const char** why, const char* text) {
    if (why)
        *why = text;
    return false;
}

// The progress as it is stored: truncated to a whole number within 0..100.
int storedProgress(float p) {
    if (!(p > 0.0f))
        return 0;
    if (p >= static_cast<float>(kCompleted))
        return kCompleted;
    return static_cast<int>(p);
}

} // namespace

void AchievementState::clear() {
    for (int n = 0; n <= kAchievementCount; ++n) {
        progress[n] = 0.0f;
        unlockTime[n] = 0;
    }
}

bool AchievementState::isUnlocked(int number) const {
    return number >= 1 && number <= kAchievementCount && progress[number] >= static_cast<float>(kCompleted);
}

int AchievementState::unlockedCount() const {
    int k = 0;
    for (int n = 1; n <= kAchievementCount; ++n)
        k += isUnlocked(n);
    return k;
}

void AchievementState::serialiseBlock(ByteBuffer& out) const {
    out.pushByte(kAchievementCount);
    for (int n = 1; n <= kAchievementCount; ++n) {
        int p = storedProgress(progress[n]);
        out.pushByte(p);
        // A completed achievement always carries a time: one without (a clock that read 0)
        // would make the file be rejected as damaged when it is read back.
        int32_t time = unlockTime[n] != 0 ? unlockTime[n] : 1;
        out.pushInt(p == kCompleted ? time : 0);
    }
}

bool AchievementState::readBlock(ByteBuffer& in, const char** why) {
    // Check everything before changing anything, then read again to take the values.
    const int start = in.readPos;
    bool ok = [&] {
        if (in.remaining() < kAchievementBlockBytes)
            return fail(why, "the achievement block runs past the end");
        if (in.readByte() != kAchievementCount)
            return fail(why, "the achievement count is not 77");
        for (int n = 1; n <= kAchievementCount; ++n) {
            int p = in.readByte();
            int32_t time = in.readInt();
            if (p > kCompleted)
                return fail(why, "a progress above 100");
            if ((p == kCompleted) != (time != 0))
                return fail(why, "an unlock time that does not match its progress");
        }
        return true;
    }();
    clear();
    if (!ok)
        return false;
    in.readPos = start + 1;
    for (int n = 1; n <= kAchievementCount; ++n) {
        progress[n] = static_cast<float>(in.readByte());
        unlockTime[n] = in.readInt();
    }
    return true;
}

void AchievementState::serialiseFile(ByteBuffer& out) const {
    out.pushByte('A');
    out.pushByte('C');
    out.pushByte('H');
    out.pushByte(kFileVersion);
    serialiseBlock(out);
}

bool AchievementState::readFile(ByteBuffer& in, const char** why) {
    bool ok = [&] {
        if (in.remaining() != kAchievementFileBytes)
            return fail(why, "not exactly 390 bytes");
        if (in.readByte() != 'A' || in.readByte() != 'C' || in.readByte() != 'H')
            return fail(why, "does not start with \"ACH\"");
        if (in.readByte() != kFileVersion)
            return fail(why, "not version 1");
        return readBlock(in, why);
    }();
    if (!ok)
        clear();
    return ok;
}
