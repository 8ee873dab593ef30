// Decoding the sprite sheets on the start-up workers.
#include "host/SheetPreload.h"

#include "app/App.h"
#include "host/WorkQueue.h"

namespace host {

static_assert(sizeof(kTextureSheets) / sizeof(kTextureSheets[0]) == SheetPreload::kSheets,
              "one preload entry per texture sheet");

void SheetPreload::decodeJob(void* arg) {
    Entry& e = *static_cast<Entry*>(arg);
    e.decodeBegin = monotonicNs();
    e.image.decodeFile(e.path); // a failure leaves the picture empty; the upload reports it
    e.decodeEnd = monotonicNs();
}

void SheetPreload::start(WorkQueue& q, const std::string& assetDir) {
    queue = &q;
    for (int i = 0; i < kSheets; ++i) {
        Entry& e = entries[i];
        e.path = assetDir + "/textures/" + kTextureSheets[i] + ".png";
        e.job = q.add(decodeJob, &e);
    }
}

bool SheetPreload::take(const std::string& path, DecodedImage& out, SheetTimes* times) {
    for (Entry& e : entries) {
        if (e.job < 0 || e.path != path)
            continue;
        queue->wait(e.job);
        e.job = -1;
        out = static_cast<DecodedImage&&>(e.image);
        if (times) {
            times->decodeBegin = e.decodeBegin;
            times->decodeEnd = e.decodeEnd;
        }
        return true;
    }
    return false;
}

} // namespace host
