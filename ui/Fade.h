// Fade: how far a screen has come in or gone out. One timer runs over a fixed duration in either
// direction; a screen closed while still coming in turns back from where it is. Screens fade their
// pieces by alpha() and slide by progress(); the durations are each screen's own.
#pragma once

#include <cstdint>

class Fade {
  public:
    static constexpr float kDefaultSeconds = 0.3f; // a screen's fade unless it has its own

    explicit constexpr Fade(float seconds = kDefaultSeconds) : duration(seconds > 0.0f ? seconds : 0.0f) {}

    // Starts coming in: from nothing when hidden, turning back when going out; no change while
    // coming in or shown.
    void open();
    // Starts going out: from fully shown, or turning back while still coming in; no change while
    // hidden or already going out.
    void close();
    // Gone at once, with no fade.
    void hide();
    // Moves the timer on by dt seconds; true when the fade in or out ended on this step (a fade out
    // that ended leaves the fade hidden).
    bool advance(float dt);

    // 0 hidden .. 1 fully shown.
    float alpha() const;
    // How far the current move has come, 0..1 (1 once it has ended).
    float progress() const;
    bool visible() const { return state != State::Hidden; }
    bool moving() const { return state == State::Opening || state == State::Closing; }
    bool closing() const { return state == State::Closing; }
    // Shown and still: a screen takes presses only then.
    bool atRest() const { return state == State::Shown; }
    float seconds() const { return duration; }

  private:
    enum class State : uint8_t { Hidden, Opening, Shown, Closing };

    float duration;
    float timer = 0.0f; // seconds into the current move
    State state = State::Hidden;
};
