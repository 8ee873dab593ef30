// Reading and checking the sound files on a start-up worker.
#include "host/SoundPreload.h"

#include "gfx/SoundIds.h"
#include "host/FileRead.h"
#include "host/WorkQueue.h"

namespace host {

void SoundPreload::readJob(void* arg) {
    SoundPreload& p = *static_cast<SoundPreload*>(arg);
    // One worker handles the entries in order. A failed read or header check swaps the bytes away,
    // freeing their memory.
    for (int i = 0; i < p.count; ++i) {
        Entry& e = p.entries[i];
        e.usable = readWholeFile(e.path, e.bytes) && Mixer::headersUsable(e.bytes.data(), e.bytes.size());
        if (!e.usable)
            std::vector<uint8_t>().swap(e.bytes);
    }
}

void SoundPreload::start(WorkQueue& q, const std::string& assetDir) {
    queue = &q;
    count = 0;
    for (int id = 0; id < kSoundCount; ++id) {
        const char* name = soundName(id);
        // Ids without a name are skipped. Variants are numbered from 1, so an id with three
        // variants gives name1.ogg, name2.ogg and name3.ogg, capped at kMaxSounds in all.
        if (name == nullptr || name[0] == 0)
            continue;
        for (int n = 1; n <= soundVariants(id) && count < Mixer::kMaxSounds; ++n)
            entries[count++].path = assetDir + "/sounds/" + name + std::to_string(n) + ".ogg";
    }
    job = q.add(readJob, this);
    // If the job was not queued, no entries are kept, so every take returns false and callers read
    // the files themselves.
    if (job < 0)
        count = 0;
}

bool SoundPreload::take(const std::string& path, std::vector<uint8_t>& bytes, bool& usable) {
    for (int i = 0; i < count; ++i) {
        Entry& e = entries[i];
        if (e.taken || e.path != path)
            continue;
        // Waits on the single job that covers all files. Once taken, an entry is never handed out
        // again, so a second take of the same path returns false.
        queue->wait(job);
        e.taken = true;
        bytes = std::move(e.bytes);
        usable = e.usable;
        return true;
    }
    return false;
}

} // namespace host
