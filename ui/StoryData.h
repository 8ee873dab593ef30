// The intro stories: one of them is told between the setup screen and the first turn of a new game.
#pragma once

inline constexpr int kStoryCount = 61;
// Every story's length in characters lies in this range (a record holds 560 bytes with its zero).
inline constexpr int kStoryMinChars = 91;
inline constexpr int kStoryMaxChars = 548;

// Story 0..kStoryCount - 1; the first story for any other number.
const char* storyText(int story);
