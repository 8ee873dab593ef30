// When the game's picture changes next without input.
#include "game/Stillness.h"

Stillness stillness(const StillFacts& f) {
    Stillness s;
    s.still = f.boardWaiting && f.boardSettled && f.effectsSettled && f.stripSettled && f.nothingPending &&
              !f.idleEffectRuns;
    if (s.still && f.idleEffectDue)
        s.changesIn = f.idleStartsIn > 0.0f ? f.idleStartsIn : 0.0f;
    if (s.still && s.changesIn == 0.0f)
        s.still = false; // due now: the frame that starts it is drawn
    return s;
}
