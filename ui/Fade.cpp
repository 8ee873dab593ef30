// Fade: the timer of a screen's fade in and out.
#include "ui/Fade.h"

namespace {

// A fade turned back part of the way sums other steps than the ones it started with, so it may end
// a rounding error short of its duration; that close counts as the end.
constexpr float kEndSlack = 1e-6f;

float clamp01(float t) {
    return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
}

} // namespace

void Fade::open() {
    switch (state) {
    case State::Hidden:
        timer = 0.0f;
        state = State::Opening;
        break;
    case State::Closing:
        // The way back is as long as the way already gone.
        timer = duration - (timer < 0.0f ? 0.0f : (timer > duration ? duration : timer));
        state = State::Opening;
        break;
    case State::Opening:
    case State::Shown:
        break;
    }
}

void Fade::close() {
    switch (state) {
    case State::Shown:
        timer = 0.0f;
        state = State::Closing;
        break;
    case State::Opening:
        timer = duration - (timer < 0.0f ? 0.0f : (timer > duration ? duration : timer));
        state = State::Closing;
        break;
    case State::Hidden:
    case State::Closing:
        break;
    }
}

void Fade::hide() {
    timer = 0.0f;
    state = State::Hidden;
}

bool Fade::advance(float dt) {
    if (!moving())
        return false;
    timer += dt;
    if (timer < duration - kEndSlack)
        return false;
    state = state == State::Opening ? State::Shown : State::Hidden;
    return true;
}

float Fade::alpha() const {
    switch (state) {
    case State::Hidden:
        return 0.0f;
    case State::Shown:
        return 1.0f;
    case State::Opening:
        return progress();
    case State::Closing:
        return 1.0f - progress();
    }
    return 0.0f;
}

float Fade::progress() const {
    if (state == State::Hidden && timer <= 0.0f)
        return 0.0f;
    return duration > 0.0f ? clamp01(timer / duration) : 1.0f;
}
