// The screen table: one row per screen kind, in the order of ScreenKind.
#include "ui/Screen.h"

namespace {

using H = ScreenHome;
using L = ScreenLayer;
using B = BackRule;
using T = TouchSpace;
using K = ScreenKind;

} // namespace

// clang-format off
const ScreenRow kScreenTable[] = {
    // kind               name               home     layer              back             touch      waits  text
    {K::None,           "board",           H::Play,  L::Board,          B::OpenGameMenu, T::Board,  false, false}, // 0
    {K::LevelUp,        "level-up",        H::Play,  L::OverBoard,      B::Nothing,      T::Screen, true,  false}, // 1
    {K::Shop,           "shop",            H::Play,  L::OverBoard,      B::Nothing,      T::Screen, true,  false}, // 2
    {K::ItemUpgrade,    "item upgrade",    H::Play,  L::OverBoard,      B::Nothing,      T::Screen, true,  false}, // 3
    {K::GameMenu,       "game menu",       H::Play,  L::OverBoard,      B::Close,        T::Screen, true,  false}, // 4
    {K::Stats,          "statistics",      H::Play,  L::OverBoard,      B::Close,        T::Screen, true,  false}, // 5
    {K::TutorialBubble, "tutorial bubble", H::Play,  L::OverBoard,      B::Close,        T::Screen, true,  false}, // 6
    {K::UnlockMessage,  "unlock message",  H::Play,  L::OverBoard,      B::Close,        T::Screen, true,  false}, // 7
    {K::GameOver,       "game over",       H::Play,  L::OverEverything, B::Close,        T::Screen, true,  false}, // 8
    {K::Settings,       "settings",        H::Shell, L::OverEverything, B::Close,        T::Screen, false, false}, // 9
    {K::DebugMenu,      "debug menu",      H::Shell, L::OverEverything, B::Close,        T::Screen, false, false}, // 10
    {K::ConfirmDialog,  "confirmation",    H::Shell, L::OverEverything, B::Close,        T::Screen, false, false}, // 11
    {K::Achievements,   "achievements",    H::Shell, L::OverEverything, B::Close,        T::Screen, true,  false}, // 12
    {K::Title,          "title",           H::Shell, L::ReplacesBoard,  B::Quit,         T::Window, true,  false}, // 13
    {K::Setup,          "setup",           H::Shell, L::ReplacesBoard,  B::Close,        T::Window, true,  true},  // 14
    {K::ClassScreen,    "class screen",    H::Shell, L::ReplacesBoard,  B::Close,        T::Window, true,  false}, // 15
    {K::Intro,          "intro",           H::Shell, L::ReplacesBoard,  B::Nothing,      T::Window, true,  false}, // 16
    {K::HighScores,     "high scores",     H::Shell, L::ReplacesBoard,  B::Close,        T::Window, true,  false}, // 17
};
// clang-format on

static_assert(sizeof(kScreenTable) / sizeof(kScreenTable[0]) == size_t(kScreenKinds),
              "one screen row per ScreenKind");

// Looks a kind up by using its enum value as the index, so the table must stay in ScreenKind
// order; the static_assert guards only its length. For example ScreenKind::Setup reads index 14,
// the only row whose takesText is true.
const ScreenRow& screenRow(ScreenKind kind) {
    // The kind's underlying uint8_t widens to int, so a kind cast from any byte, such as Count at
    // 18 or a stray 200, gives a plain index to test.
    const int i = int(kind);
    // An out-of-range index falls back to row 0, the bare board's row: Back opens the game menu,
    // touches use board space, and nothing waits or takes text. A caller therefore gets a table
    // row for every input, including None on an empty stack.
    return i >= 0 && i < kScreenKinds ? kScreenTable[i] : kScreenTable[0];
}
