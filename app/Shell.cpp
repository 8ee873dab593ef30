// Shell: the frame of the front end, Back and the keys, the screen on top and the status strip, and
// the one place screen actions are applied.
#include "app/Shell.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "game/RuleEvents.h"
#include "game/Types.h"
#include "gfx/MathUtil.h"
#include "meta/AchievementRules.h"
#include "meta/AchievementTable.h"
#include "progression/ClassFile.h"

Shell::Shell(int width, int height)
    : session(SessionLinks{settings, classes, saveBuffer, classBuffer, sounds, screenStack}, width, height) {
    notifier.setFont(&session.mainFont);
    achievementListScreen.setFonts(&session.mainFont, &session.menuFont);
}

static_assert(kListedAchievements == kAchievementCount, "the list shows every achievement");

namespace {

// The achievements in the list's order, each with its unlock date ("%d.%m.%y", local time) or, while
// locked, its progress truncated to a whole percent when above 0.
void fillAchievementListView(const AchievementState& state, AchievementListView& view) {
    int order[kAchievementCount];
    achievementrules::listOrder(state, order);
    view.unlocked = state.unlockedCount();
    for (int k = 0; k < kAchievementCount; ++k) {
        const int n = order[k];
        const AchievementInfo& info = achievementInfo(static_cast<AchievementId>(n));
        AchievementRowView& row = view.rows[k];
        row.number = n;
        row.unlocked = state.isUnlocked(n);
        row.name = info.name;
        row.description = info.description;
        row.right[0] = '\0';
        if (row.unlocked) {
            const std::time_t t = state.unlockTime[n];
            std::tm local{};
            if (localtime_r(&t, &local))
                std::strftime(row.right, sizeof row.right, "%d.%m.%y", &local);
        } else if (state.progress[n] > 0.0f) {
            std::snprintf(row.right, sizeof row.right, "%d%%", static_cast<int>(state.progress[n]));
        }
    }
}

} // namespace

void Shell::start() {
    for (int c = 0; c < kClassCount; ++c)
        classes[c].initNew(c);
    readClassBuffer(classBuffer, classes);
    if (settings.currentClass < 0 || settings.currentClass >= kClassCount ||
        classes[settings.currentClass].level == 0)
        settings.currentClass = 0;
    settings.currentClassChanged = true;
    session.start();
    // No title screen yet: play starts at once, in the saved game when there is one.
    if (!session.resumeGame())
        session.newClassicGame();
}

float Shell::frameTime() {
    if (useFixedFrameTime)
        return fixedFrameTime < 0.0f ? 0.0f : fixedFrameTime;
    const double now = secondsNow();
    const float dt = lastFrameSeconds < 0.0 ? 0.0f : static_cast<float>(now - lastFrameSeconds);
    lastFrameSeconds = now;
    return dt < 0.0f ? 0.0f : dt;
}

void Shell::update() {
    updateWith(frameTime());
}

void Shell::updateWith(float dt) {
    if (dt < 0.0f)
        dt = 0.0f;
    takeFrameStartInput();
    if (session.updatePlay(dt)) {
        updateScreens(dt);
        session.finishFrame(dt);
    }
    // Whatever the rules raised this frame reaches the screens before App's end-of-frame work.
    applyRuleEvents();
    notifier.update(dt);
    input.clearEvents();
}

void Shell::draw() {
    session.draw();
    // The front end's screens in stack order, over the game's; the banner over everything.
    for (int i = 0; i < screenStack.size(); ++i)
        if (screenStack.at(i) == ScreenKind::Achievements)
            achievementListScreen.draw();
    notifier.draw();
}

Stillness Shell::still() const {
    Stillness s = session.still();
    if (input.back || input.keys != 0 || input.wheel != 0.0f || input.typedCount > 0 || notifier.visible() ||
        !achievementListScreen.settled())
        s.still = false;
    return s;
}

void Shell::resumeAfterStill(float seconds) {
    session.resumeAfterStill(seconds);
    // The next frame counts one frame period: what starts with it (a press's pop) runs from its start.
    if (!useFixedFrameTime)
        lastFrameSeconds = std::max(0.0, secondsNow() - kResumeFrameSeconds);
}

void Shell::resize(int width, int height) {
    session.resize(width, height);
}

void Shell::setPanelLayout(int layout) {
    const int highest = desktopWindow ? PanelHorizontal : PanelBottom;
    layout = clampi(layout, PanelNone, highest);
    if (layout != settings.panelLayout)
        settings.panelLayoutChanged = true;
    settings.panelLayout = layout;
    session.setPanelLayout(layout);
}

void Shell::applyAchievementEvents(int64_t now) {
    AchievementUnlocks unlocked;
    session.achievementQueue.apply(session.player, achievements, now, unlocked);
    // Each unlock waits its turn in the banner, in the order the rules raised them.
    for (int i = 0; i < unlocked.count; ++i) {
        char text[achievementrules::kBannerBytes];
        achievementrules::bannerText(unlocked.ids[i], text);
        notifier.queue(text);
    }
}

bool Shell::back() {
    if (screenStack.topRow().back == BackRule::Quit)
        return false;
    input.back = true;
    return true;
}

void Shell::typeText(const char* text) {
    if (wantsTextInput())
        input.type(text);
}

void Shell::takeFrameStartInput() {
    // The fullscreen switch works over every screen.
    if (input.pressed(NamedKey::F11) && desktopWindow) {
        settings.fullscreen = !settings.fullscreen;
        settings.fullscreenChanged = true;
    }
    if (!input.back)
        return;
    const BackRule rule = screenStack.topRow().back;
    if (rule == BackRule::Close)
        return; // the screen on top reads it
    input.back = false;
    if (rule == BackRule::OpenGameMenu && !noMenuOnBack)
        toggleGameMenu();
}

void Shell::toggleGameMenu() {
    if (!screenStack.empty())
        return;
    if (session.tooltipShown()) {
        apply(ScreenKind::None, ScreenAction::run(Command::DismissTooltips));
        return;
    }
    const TurnState& t = session.turnState;
    if (!(t.boardIdle && t.touchPhase == TouchPhase::None && session.trace.path.empty()))
        return;
    ScreenAction open = ScreenAction::open(ScreenKind::GameMenu);
    open.sounds.add(kSoundClick);
    apply(ScreenKind::None, open);
}

void Shell::updateScreens(float dt) {
    input.touch = session.screenTouch();
    input.hoverValid = session.hoverActive;
    input.hover = {session.hoverX, session.hoverY};
    const bool boardIdleNow = session.turnState.boardIdle;
    // A tap a screen over the board took is not a tap of the strip as well, even when that screen
    // closed on it.
    const ScreenKind top = screenStack.top();
    const bool screenTookTap = input.touch.tap && top != ScreenKind::None;
    if (top != ScreenKind::None && screenRow(top).home == ScreenHome::Play)
        apply(top, session.updateScreen(top, input, dt));
    else if (top != ScreenKind::None)
        apply(top, updateShellScreen(top, dt));
    apply(ScreenKind::None, session.updateStrip(input, dt, boardIdleNow, screenTookTap));
}

ScreenAction Shell::updateShellScreen(ScreenKind top, float dt) {
    switch (top) {
    case ScreenKind::Achievements:
        return achievementListScreen.update(input, dt);
    default:
        return {};
    }
}

bool Shell::openScreen(ScreenKind screen) {
    if (screenRow(screen).home == ScreenHome::Play)
        return session.openScreen(screen);
    switch (screen) {
    case ScreenKind::Achievements: {
        AchievementListView view;
        fillAchievementListView(achievements, view);
        achievementListScreen.open(view);
        return true;
    }
    default:
        return false; // not built yet
    }
}

void Shell::openWaitingScreen() {
    if (!screenStack.empty())
        return;
    const ScreenKind next = screenStack.takeWaiting();
    if (next != ScreenKind::None && openScreen(next))
        screenStack.push(next);
}

void Shell::apply(ScreenKind from, const ScreenAction& a) {
    for (int i = 0; i < a.sounds.count; ++i)
        sounds.push(a.sounds.ids[i]);
    switch (a.kind) {
    case ActionKind::None:
        break;
    case ActionKind::Open:
        if (screenStack.size() < ScreenStack::kCapacity && openScreen(a.screen))
            screenStack.push(a.screen);
        break;
    case ActionKind::Replace:
        if (!screenStack.empty() && openScreen(a.screen))
            screenStack.replace(a.screen);
        break;
    case ActionKind::Close:
        screenStack.pop();
        openWaitingScreen();
        break;
    case ActionKind::Choose:
        if (isOfferScreen(from)) {
            // The offer screen has slid out with its choice.
            screenStack.pop();
            session.takeOffers(a.index, a.second);
            openWaitingScreen();
        }
        break;
    case ActionKind::Command:
        switch (a.command) {
        case Command::CastSkill:
            session.castSkill(a.index, true);
            break;
        case Command::DismissTooltips:
            session.dismissTooltips();
            break;
        case Command::Title:
            // Until the title screen exists, leaving for it starts the next game.
            screenStack.dropPlayScreens();
            session.newClassicGame();
            break;
        case Command::None:
            break;
        }
        break;
    }
}

void Shell::applyRuleEvents() {
    for (const RuleEvent& e : session.ruleEvents) {
        switch (e.kind) {
        case RuleEventKind::OfferReady: {
            // One offer screen at a time: a second full bar waits for the first screen to close.
            const ScreenKind screen = offerScreenOf(e.offer);
            if (screenStack.empty() && screenStack.waitingCount() == 0) {
                if (openScreen(screen))
                    screenStack.push(screen);
            } else {
                screenStack.wait(screen);
            }
            break;
        }
        case RuleEventKind::TutorialSituation:
            // Until the bubbles exist a tutorial situation passes unexplained.
            break;
        case RuleEventKind::ClassReward:
            // Until the unlock message exists the class changes without an announcement.
            break;
        }
    }
    session.ruleEvents.clear();
}
