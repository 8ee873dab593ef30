// The press tracker: mouse, finger and sticky presses as the application sees them.
#include <gtest/gtest.h>

#include <string>

#include "host/PressTracker.h"

namespace {

using host::PressTracker;

// Records every call as a short word so a sequence can be compared at once.
class Recorder : public host::PressSink {
  public:
    std::string log;
    bool sticky = false;
    int pathTiles = 0;
    void touchBegan(float x, float y, bool fromMouse) override {
        add("began(" + num(x) + "," + num(y) + (fromMouse ? ",m)" : ",f)"));
    }
    void touchMoved(float x, float y) override { add("moved(" + num(x) + "," + num(y) + ")"); }
    void touchEnded() override { add("ended"); }
    void touchCancelled() override { add("cancelled"); }
    void hoverMoved(float x, float y) override { add("hover(" + num(x) + "," + num(y) + ")"); }
    bool stickySelection() override { return sticky; }
    int keepPress() override { return pathTiles; }
    void captureMouse(bool on) override { add(on ? "capture" : "release"); }

  private:
    static std::string num(float v) { return std::to_string(static_cast<int>(v)); }
    void add(const std::string& s) { log += (log.empty() ? "" : " ") + s; }
};

constexpr int L = PressTracker::kButtonLeft;
constexpr int R = PressTracker::kButtonRight;

} // namespace

TEST(PressTracker, PlainMouseClickAndHover) {
    Recorder r;
    PressTracker p;
    p.mouseMotion(r, 5, 6);
    p.mouseDown(r, L, 10, 20);
    p.mouseDown(r, L, 11, 21); // a second left press while pressing is ignored
    p.mouseMotion(r, 12, 22);
    p.mouseDown(r, R, 0, 0); // right button without sticky selection: ignored
    p.mouseUp(r, L);
    p.afterFrame(r);
    p.mouseUp(r, L); // no press: ignored
    EXPECT_EQ(r.log, "hover(5,6) capture began(10,20,m) moved(12,22) release ended");
    EXPECT_FALSE(p.touchActive);
}

TEST(PressTracker, StickySelectionKeepsAOneTilePressUntilTheNextClick) {
    Recorder r;
    r.sticky = true;
    PressTracker p;
    p.mouseDown(r, L, 1, 1);
    p.mouseUp(r, L);
    EXPECT_TRUE(p.releasePending);
    EXPECT_EQ(r.log, "capture began(1,1,m) release") << "the release waits for the frame";
    r.pathTiles = 1;
    p.afterFrame(r);
    EXPECT_TRUE(p.stickyPress);
    EXPECT_TRUE(p.touchActive);
    r.log.clear();
    p.mouseMotion(r, 30, 40);  // the press follows the mouse with the button up
    p.mouseUp(r, L);           // a stray release while sticky is ignored
    p.mouseDown(r, L, 50, 60); // the next click ends it where it happened
    EXPECT_EQ(r.log, "moved(30,40) moved(50,60) ended");
    EXPECT_FALSE(p.touchActive);
    EXPECT_FALSE(p.stickyPress);
}

TEST(PressTracker, StickyPendingReleaseDecidedByThePathLength) {
    struct Case {
        int pathTiles;
        bool sticky;
        const char* tail;
    } cases[] = {{0, false, "ended"}, {1, true, ""}, {3, false, "ended"}};
    for (const Case& c : cases) {
        Recorder r;
        r.sticky = true;
        r.pathTiles = c.pathTiles;
        PressTracker p;
        p.mouseDown(r, L, 0, 0);
        p.mouseUp(r, L);
        r.log.clear();
        p.afterFrame(r);
        EXPECT_EQ(p.stickyPress, c.sticky) << c.pathTiles;
        EXPECT_EQ(p.touchActive, c.sticky) << c.pathTiles;
        EXPECT_EQ(r.log, c.tail) << c.pathTiles;
        EXPECT_FALSE(p.releasePending);
    }
}

TEST(PressTracker, RightClickCancelsOnlyStickyPresses) {
    Recorder r;
    r.sticky = true;
    r.pathTiles = 1;
    PressTracker p;
    p.mouseDown(r, L, 0, 0);
    p.mouseUp(r, L);
    p.afterFrame(r);
    r.log.clear();
    p.mouseDown(r, R, 0, 0);
    EXPECT_EQ(r.log, "release cancelled");
    EXPECT_FALSE(p.touchActive);
    EXPECT_FALSE(p.stickyPress);

    // Cancelling with nothing pressed does nothing visible.
    r.log.clear();
    p.cancel(r);
    EXPECT_EQ(r.log, "");
}

TEST(PressTracker, FingersIgnoreIdZeroAndSecondFingers) {
    Recorder r;
    PressTracker p;
    p.fingerDown(r, 0, 1, 1); // id 0 is never tracked
    p.fingerDown(r, 7, 100, 200);
    p.fingerDown(r, 8, 5, 5); // a second finger while the first is down
    p.fingerMotion(r, 8, 6, 6);
    p.mouseMotion(r, 9, 9);  // the mouse does not move a finger press
    p.mouseDown(r, L, 9, 9); // nor start one of its own
    p.fingerMotion(r, 7, 110, 210);
    p.fingerUp(r, 8);
    p.fingerUp(r, 7);
    EXPECT_EQ(r.log, "began(100,200,f) moved(110,210) ended");

    r.log.clear();
    p.fingerDown(r, 9, 1, 2);
    p.fingerCancelled(r, 3); // another finger's cancel
    p.fingerCancelled(r, 9);
    p.fingerUp(r, 9);
    EXPECT_EQ(r.log, "began(1,2,f) cancelled") << "a finger press cancels without mouse capture";
}
