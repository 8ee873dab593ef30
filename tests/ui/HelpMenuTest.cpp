// The tutorial bubble: placement above and below its target, the pointer kept on the frame, the
// armed bubbles (one at a time, once each), the free-text queue, dismissal by a press inside the box,
// the fade, and every text fitting the bubble in the game's own font.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "UiTestUtil.h"
#include "gfx/BitmapFont.h"
#include "gfx/TextWrap.h"
#include "ui/HelpMenu.h"
#include "ui/TutorialBubbleData.h"

namespace {

// One design unit, with the layout grid's 320 units spanning the logical width of 1.
constexpr float kUnit = 1.0f / 320.0f;
constexpr float kEps = 1e-5f;

// A bubble whose pieces a test can read.
class Bubble : public HelpMenu {
  public:
    // Built on the shared test font, so the wrapping in these tests depends on that font. Only the
    // last test loads the game's own font.
    Bubble() : HelpMenu(&testFont()) {}
    // Piece i's rectangle on screen (the box's position added).
    void rect(int i, float& l, float& t, float& r, float& b) const {
        // pieceRect gives coordinates relative to the box, so the placement's left and top are
        // added to compare pieces with targets and screen edges.
        pieceRect(i, l, t, r, b);
        l += placement().left, r += placement().left;
        t += placement().top, b += placement().top;
    }
    // The inherited pieces array holds four vertices per piece, so piece i starts at index 4 × i.
    const QuadVertex* piece(int i) const { return &pieces[i * 4]; }
    // Runs frames without a touch until no fade is under way.
    void settle() {
        // Sixty frames is one second, well past the 0.2 s fades measured in the fade test.
        for (int f = 0; f < 60; ++f)
            update(1.0f / 60.0f, noTouch());
    }
    // Dismisses the bubble showing and lets it fade out.
    void close() {
        // Used between offers so that the next offer finds no bubble showing or fading.
        dismiss();
        settle();
    }
};

TEST(HelpMenu, BubbleGoesUnderTargetsHighOnTheScreenAndOverTheOthers) {
    // The rows show the box going below a target whose y is under 0.75 and above it from 0.75 on.
    // Only the offset on the chosen side moves it. The pointer's x is the target's x clamped to
    // 0.1..0.9: a target x of 0 or -0.3 gives 0.1, and 1.0 or 1.4 gives 0.9.
    struct Case {
        const char* name;
        Vec2 target;
        float above, below;
        int lines;
        bool below_;
        float top;      // design units
        float pointerX; // logical
    } cases[] = {
        {"upper half", {0.5f, 0.5f}, 0.0f, 0.0f, 2, true, 180.0f, 0.5f},
        {"gap below, truncated", {0.3f, 0.2f}, 0.0f, 0.0828125f, 1, true, 110.0f, 0.3f}, // 110.5
        {"the above offset unused below", {0.3f, 0.2f}, 0.5f, 0.0f, 1, true, 84.0f, 0.3f},
        {"at 0.75 exactly: above", {0.5f, 0.75f}, 0.0f, 0.0f, 2, false, 146.0f, 0.5f}, // 146.4
        {"strip, with an offset above", {0.2f, 1.265625f}, 0.05f, 0.0f, 3, false, 279.0f, 0.2f},
        {"the below offset unused above", {0.5f, 1.3f}, 0.0f, 0.1f, 1, false, 338.0f, 0.5f}, // 338.4
        {"top-left corner", {0.0f, 0.0f}, 0.0f, 0.0f, 1, true, 20.0f, 0.1f},
        {"bottom-right corner", {1.0f, 1.5f}, 0.0f, 0.0f, 1, false, 402.0f, 0.9f}, // 402.4
        {"left of the screen", {-0.3f, 0.4f}, 0.0f, 0.0f, 1, true, 148.0f, 0.1f},
        {"right of the screen", {1.4f, 0.9f}, 0.0f, 0.0f, 1, false, 210.0f, 0.9f}, // 210.4
        {"pointer limits themselves", {0.1f, 0.4f}, 0.0f, 0.0f, 1, true, 148.0f, 0.1f},
        {"pointer limit right", {0.9f, 0.4f}, 0.0f, 0.0f, 1, true, 148.0f, 0.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In the "upper half" row the box goes below: 0.5 + 0.0625 gap = 0.5625, which is 180
        // units. In "gap below, truncated", 0.2 + 0.0625 + 0.0828125 = 0.3453125 is 110.5 units,
        // cut to 110. In "at 0.75 exactly" the box goes above: its height is 2 × 0.05 + 0.13 =
        // 0.23, so the top is 0.75 − 0.0625 − 0.23 = 0.4575, which is 146.4 units, cut to 146.
        const BubblePlacement p = placeBubble(c.target, c.above, c.below, c.lines);
        EXPECT_EQ(p.below, c.below_);
        // 0.01 × 320 = 3.2 units, cut to 3, whatever the target.
        EXPECT_FLOAT_EQ(p.left, 3.0f * kUnit) << "0.01 truncated to the grid";
        EXPECT_FLOAT_EQ(p.top, c.top * kUnit);
        EXPECT_FLOAT_EQ(p.width, 0.98f);
        // 0.05 per line plus 0.13, so three lines give 0.28.
        EXPECT_NEAR(p.height, 0.05f * float(c.lines) + 0.13f, kEps);
        EXPECT_FLOAT_EQ(p.pointerX, c.pointerX);
        EXPECT_GE(p.left, 0.0f);
        EXPECT_LE(p.left + p.width, 1.0f);
        // The box keeps its gap from the target (less than one grid step lost to truncation).
        if (p.below)
            EXPECT_GT(p.top, c.target.y + 0.0625f + c.below - kUnit);
        else
            EXPECT_LE(p.top + p.height, c.target.y - 0.0625f - c.above + kEps);
    }
}

// The pointer stands over a gap in the edge facing the target, on the fill carried across the rim
// (reaching under the edge pieces beside it), and points at the target; the other edge is whole.
// Pointing up, the pointer reads its picture upside down.
TEST(HelpMenu, PointerSitsInAGapOfTheEdgeFacingTheTarget) {
    // Includes both corners, a target near each side and targets in both halves. This exercises
    // the upward and downward pointers and both x clamps.
    const Vec2 targets[] = {{0.5f, 0.3f}, {0.02f, 0.1f}, {0.99f, 1.4f},
                            {0.0f, 0.0f}, {1.0f, 1.5f},  {0.6f, 0.9f}};
    for (const Vec2 target : targets) {
        SCOPED_TRACE(testing::Message() << target.x << "," << target.y);
        Bubble b;
        // say must show the text at once, since nothing else is showing. The 0 offset leaves only
        // the fixed gap between box and target.
        ASSERT_TRUE(b.say("Tap these tabs to view or customise aspects of the selected class", target, 0.0f));
        const BubblePlacement& p = b.placement();
        float pl, pt, pr, pb;
        b.rect(HelpMenu::kPointer, pl, pt, pr, pb);
        const float centre = (pl + pr) * 0.5f;
        EXPECT_NEAR(centre, p.pointerX, kEps) << "centred on the clamped target x";
        // The pointer is 24 design units wide wherever it stands.
        EXPECT_NEAR(pr - pl, 24.0f * kUnit, kEps);

        // The edge facing the target is drawn as two pieces with the gap between them. On the
        // opposite side only the first piece is used, and its rest piece is hidden.
        const int gapEdge = p.below ? HelpMenu::kTopEdge : HelpMenu::kBottomEdge;
        const int gapRest = p.below ? HelpMenu::kTopEdgeRest : HelpMenu::kBottomEdgeRest;
        const int wholeEdge = p.below ? HelpMenu::kBottomEdge : HelpMenu::kTopEdge;
        const int hiddenRest = p.below ? HelpMenu::kBottomEdgeRest : HelpMenu::kTopEdgeRest;
        float el, et, er, eb, rl, rt, rr, rb;
        b.rect(gapEdge, el, et, er, eb);
        b.rect(gapRest, rl, rt, rr, rb);
        // The gap's middle, halfway between the first piece's right end and the rest piece's left
        // end, must match the pointer's centre.
        EXPECT_NEAR((er + rl) * 0.5f, centre, kEps) << "the gap lies under the pointer";
        EXPECT_GT(er, pl) << "and the pointer covers its ends";
        EXPECT_LT(rl, pr);
        EXPECT_GT(er, el) << "the pointer stays clear of the corners";
        EXPECT_GT(rr, rl);
        EXPECT_TRUE(b.shown[gapRest]);
        float sl, st, sr, sb;
        b.rect(HelpMenu::kSeat, sl, st, sr, sb);
        EXPECT_LT(sl, er) << "the seat closes the gap's fill";
        EXPECT_GT(sr, rl);
        float wl, wt, wr, wb;
        b.rect(wholeEdge, wl, wt, wr, wb);
        // The whole edge runs from 13 units inside the box's left to 15 units inside its right.
        EXPECT_NEAR(wl, p.left + 13.0f * kUnit, kEps) << "the other edge runs from corner to corner";
        EXPECT_NEAR(wr, p.left + p.width - 15.0f * kUnit, kEps);
        EXPECT_FALSE(b.shown[hiddenRest]);

        // Vertex 0 and vertex 3 carry the picture's v coordinates. Their order shows whether the
        // pointer picture is drawn as stored or turned over.
        const QuadVertex* v = b.piece(HelpMenu::kPointer);
        if (p.below) {
            EXPECT_LT(pt, p.top) << "the pointer reaches above the box, towards the target";
            EXPECT_NEAR(pb, st, kEps) << "its base stands on the seat";
            EXPECT_GT(v[0].v, v[3].v) << "the downward picture turned over";
            EXPECT_GT(pt, target.y) << "and it does not pass the target";
        } else {
            EXPECT_GT(pb, p.top + p.height) << "the pointer reaches below the box";
            EXPECT_NEAR(pt, sb, kEps);
            EXPECT_LT(v[0].v, v[3].v);
            EXPECT_LT(pb, target.y);
        }
        // No piece may stick out past the box's left or right side, even with the pointer clamped
        // near a corner.
        for (int i = 0; i < HelpMenu::kPieces; ++i) {
            float l, t, r, bo;
            b.rect(i, l, t, r, bo);
            EXPECT_GE(l, p.left - kEps) << "piece " << i;
            EXPECT_LE(r, p.left + p.width + kEps) << "piece " << i;
        }
    }
}

TEST(HelpMenu, TextLinesSitInTheBoxWrappedToItsWidth) {
    Bubble b;
    // offer refuses any bubble that is not armed, as the next test shows, so everything is armed
    // first.
    b.armAll();
    ASSERT_EQ(b.offer(TutorialBubble::SwordsAlone, {0.4f, 0.6f}), BubbleOffer::Shown);
    const BubblePlacement& p = b.placement();
    ASSERT_GT(b.lineCount(), 2) << "a long text takes several lines";
    EXPECT_NEAR(p.height, 0.05f * float(b.lineCount()) + 0.13f, kEps);
    std::string joined;
    for (int k = 0; k < b.lineCount(); ++k) {
        SCOPED_TRACE(k);
        const TextLabelBase& l = b.line(k);
        // Line k starts 0.06 in from the box's left, at 0.1 + 0.05 × k below its top; the third
        // line (k = 2) sits at top + 0.2.
        EXPECT_NEAR(l.position.x, p.left + 0.06f, kEps);
        EXPECT_NEAR(l.position.y, p.top + 0.1f + 0.05f * float(k), kEps);
        EXPECT_FLOAT_EQ(l.scale.x, 0.1f);
        // The drawn width, the layout width times the 0.1 scale, must stay within 0.88.
        EXPECT_LE(l.width * l.scale.x, 0.88f + kEps);
        // Joining the lines with single spaces must give back the source text. That holds only if
        // breaks fall at single spaces and no word is cut.
        joined += (k ? " " : "") + std::string(l.c_str());
    }
    EXPECT_EQ(joined, tutorialBubbleRow(TutorialBubble::SwordsAlone).text) << "words are not split";
}

TEST(HelpMenu, EachBubbleShowsOnceWhileArmedAndOneAtATime) {
    Bubble b;
    EXPECT_EQ(b.offer(TutorialBubble::Coins, {0.5f, 0.5f}), BubbleOffer::Refused) << "nothing armed";
    EXPECT_FALSE(b.visible());

    b.armAll();
    // Arming all sets exactly the full bubble mask.
    EXPECT_EQ(b.armedMask(), kAllTutorialBubbles);
    EXPECT_EQ(b.offer(TutorialBubble::Coins, {0.5f, 0.5f}), BubbleOffer::Shown);
    EXPECT_EQ(b.showing(), int(TutorialBubble::Coins));
    // A bubble is disarmed the moment it is shown, which is what makes it show only once.
    EXPECT_FALSE(b.armed(TutorialBubble::Coins));
    // The coin's gold reaches the box while bubble 2 still shows: 7 waits for a later coin.
    EXPECT_EQ(b.offer(TutorialBubble::GoldBox, {0.140625f, 1.296875f}), BubbleOffer::Refused);
    // The refused bubble stays armed, so it shows on the next offer once Coins is closed.
    EXPECT_TRUE(b.armed(TutorialBubble::GoldBox));
    EXPECT_EQ(b.showing(), int(TutorialBubble::Coins));
    b.close();
    EXPECT_EQ(b.offer(TutorialBubble::Coins, {0.5f, 0.5f}), BubbleOffer::Refused) << "shown once";
    EXPECT_EQ(b.offer(TutorialBubble::GoldBox, {0.140625f, 1.296875f}), BubbleOffer::Shown);
    b.close();

    // The damage preview offers 8, 9 and 10 together; they show on three successive occasions.
    const TutorialBubble preview[] = {TutorialBubble::DamagePreview, TutorialBubble::BaseDamage,
                                      TutorialBubble::WeaponDamage};
    // Each occasion offers all three in the same order. The first one still armed shows and the
    // rest are refused while it is up, so occasion 0 shows DamagePreview, 1 BaseDamage and 2
    // WeaponDamage.
    for (int occasion = 0; occasion < 3; ++occasion) {
        SCOPED_TRACE(occasion);
        int shown = 0;
        for (TutorialBubble n : preview)
            if (b.offer(n, {0.5f, 0.9f}) != BubbleOffer::Refused)
                ++shown;
        EXPECT_EQ(shown, 1) << "one bubble per frame";
        EXPECT_EQ(b.showing(), int(preview[occasion]));
        b.close();
    }

    // Ids past the last bubble and below zero are refused, with nothing shown.
    EXPECT_EQ(b.offer(TutorialBubble(kTutorialBubbleCount), {0.5f, 0.5f}), BubbleOffer::Refused);
    EXPECT_EQ(b.offer(TutorialBubble(-1), {0.5f, 0.5f}), BubbleOffer::Refused);
    EXPECT_FALSE(b.visible());
}

TEST(HelpMenu, TheLastBubbleShownTurnsTheHelpPagesOff) {
    Bubble b;
    b.armAll();
    int last = 0;
    // Every bubble is offered in order and closed in turn. Only the final one reports ShownLast,
    // and the mask ends empty.
    for (int n = 0; n < kTutorialBubbleCount; ++n) {
        const BubbleOffer o = b.offer(TutorialBubble(n), {0.5f, 0.5f});
        ASSERT_NE(o, BubbleOffer::Refused) << n;
        // Adds one for each ShownLast, so a second report would fail the count below.
        last += o == BubbleOffer::ShownLast;
        EXPECT_EQ(o == BubbleOffer::ShownLast, n == kTutorialBubbleCount - 1) << n;
        b.close();
    }
    EXPECT_EQ(last, 1);
    EXPECT_EQ(b.armedMask(), 0u);
}

TEST(HelpMenu, ArmedMaskKeepsOnlyTheBubblesBits) {
    struct Case {
        // The rows show bits 23 to 31 dropped on load and bit 22 kept. A mask with only high bits
        // therefore arms nothing.
        uint32_t stored;
        uint32_t armed;
    } cases[] = {
        {0u, 0u},
        {0xffffffffu, kAllTutorialBubbles},
        {0xff800000u, 0u}, // bits 23..31 alone: nothing is armed
        {(1u << 22) | (1u << 30), 1u << 22},
        {5u, 5u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Bubble b;
        b.setArmedMask(c.stored);
        EXPECT_EQ(b.armedMask(), c.armed);
    }
    Bubble b;
    // Kills is the only real bit, so offering it reports ShownLast. The stray high bits are not
    // counted as bubbles still waiting.
    b.setArmedMask(0xff800000u | tutorialBubbleBit(TutorialBubble::Kills));
    EXPECT_EQ(b.offer(TutorialBubble::Kills, {0.5f, 0.5f}), BubbleOffer::ShownLast)
        << "the stray bits do not keep the help pages on";
}

// Off clears every armed bubble. On re-arms them all only when none are left, and keeps a partly
// shown set as it is.
TEST(HelpMenu, ClosingTheGameMenuAppliesTheHelpPagesSwitch) {
    struct Case {
        const char* name;
        uint32_t before;
        bool on;
        uint32_t after;
    } cases[] = {
        {"off clears what is armed", 0x30u, false, 0u},
        {"on re-arms when none is left", 0u, true, kAllTutorialBubbles},
        {"on keeps a partly shown set", 0x30u, true, 0x30u},
        {"off with none armed", 0u, false, 0u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bubble b;
        b.setArmedMask(c.before);
        b.followHelpPages(c.on);
        EXPECT_EQ(b.armedMask(), c.after);
    }
}

TEST(HelpMenu, OnlyAPressStartingInsideTheBoxDismisses) {
    const Vec2 target{0.5f, 0.3f};
    struct Case {
        const char* name;
        TouchInput before; // the frame the bubble is offered in
        TouchInput frames[2];
        bool dismissed;
    };
    // A probe bubble is used only to learn where the box lands for this target; each case then
    // builds its own bubble with the same placement.
    Bubble probe;
    probe.armAll();
    probe.offer(TutorialBubble::Kills, target);
    const BubblePlacement p = probe.placement();
    // Target y 0.3 puts the box below. in is the box's centre, out is 0.05 under its bottom,
    // onPointer is 0.01 above its top where the upward pointer reaches, and edge is on its left
    // side.
    const Vec2 in{0.5f, p.top + p.height * 0.5f};
    const Vec2 out{0.5f, p.top + p.height + 0.05f};
    const Vec2 onPointer{0.5f, p.top - 0.01f};
    const Vec2 edge{p.left, in.y};
    // A press that starts inside dismisses, and so does a tap begun and ended within one frame. A
    // lift, a cancel, a press slid in from outside, or a press held from before the bubble does
    // not. A fresh press after lifting does dismiss.
    const Case cases[] = {
        {"press inside", noTouch(), {noTouch(), down(in.x, in.y)}, true},
        {"press outside", noTouch(), {down(out.x, out.y), up(out.x, out.y)}, false},
        {"press on the pointer", noTouch(), {down(onPointer.x, onPointer.y), noTouch()}, false},
        {"press on the box's edge", noTouch(), {down(edge.x, edge.y), noTouch()}, false},
        {"tap inside within one frame", noTouch(), {{PressPhase::Up, in, true}, noTouch()}, true},
        {"release inside", noTouch(), {up(in.x, in.y), noTouch()}, false},
        {"press moved in from outside", noTouch(), {down(out.x, out.y), down(in.x, in.y)}, false},
        {"held from before the bubble", down(in.x, in.y), {down(in.x, in.y), up(in.x, in.y)}, false},
        {"held from before, then pressed again", down(in.x, in.y), {noTouch(), down(in.x, in.y)}, true},
        {"cancelled inside", noTouch(), {cancelAt(in.x, in.y), noTouch()}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bubble b;
        b.armAll();
        // The before touch is fed once ahead of the offer and for 15 frames after it, so held rows
        // present a press that began before the bubble.
        b.update(1.0f / 60.0f, c.before);
        ASSERT_EQ(b.offer(TutorialBubble::Kills, target), BubbleOffer::Shown);
        for (int f = 0; f < 15; ++f) // faded in, the touch as it was
            b.update(1.0f / 60.0f, c.before);
        for (const TouchInput& t : c.frames)
            EXPECT_TRUE(b.update(1.0f / 60.0f, t)) << "the game waits while the bubble shows";
        // closing() turns true once a dismissal has started the fade-out.
        EXPECT_EQ(b.closing(), c.dismissed);
    }
}

TEST(HelpMenu, FadesInToTwoFortyAndOutOverAFifthOfASecond) {
    Bubble b;
    b.armAll();
    b.offer(TutorialBubble::Potions, {0.5f, 0.5f});
    EXPECT_FLOAT_EQ(b.alpha(), 0.0f);
    // The alpha rises at 1200 per second: 0.1 s gives 120, and 0.2 s reaches the 240 cap.
    EXPECT_TRUE(b.update(0.1f, noTouch()));
    EXPECT_NEAR(b.alpha(), 120.0f, 0.01f);
    EXPECT_FALSE(b.settled()) << "fading in moves the picture";
    // The colour's top byte is the alpha, so pieces and text fade with the box.
    EXPECT_EQ(b.piece(0)[0].colour >> 24, 120u) << "the pieces follow";
    EXPECT_EQ(b.line(0).colour >> 24, 120u) << "and the text";
    b.update(0.1f, noTouch());
    EXPECT_NEAR(b.alpha(), 240.0f, 0.01f);
    b.update(0.5f, noTouch());
    EXPECT_FLOAT_EQ(b.alpha(), 240.0f) << "held at 240";
    EXPECT_TRUE(b.settled());

    b.dismiss();
    EXPECT_FALSE(b.settled());
    EXPECT_TRUE(b.update(0.1f, noTouch()));
    EXPECT_NEAR(b.alpha(), 120.0f, 0.01f);
    EXPECT_TRUE(b.visible()) << "still fading out";
    // 0.1001 s makes the two fade-out steps pass 0.2 s. update then returns false, the bubble is
    // hidden and nothing is showing.
    EXPECT_FALSE(b.update(0.1001f, noTouch())) << "hidden after 0.2 s: the game goes on";
    EXPECT_FALSE(b.visible());
    EXPECT_TRUE(b.settled());
    EXPECT_EQ(b.showing(), HelpMenu::kNoBubble);

    // Dismissed halfway through its fade-in, a bubble fades out from where it was.
    b.offer(TutorialBubble::Shields, {0.5f, 0.5f});
    b.update(0.1f, noTouch());
    b.dismiss();
    b.update(0.05f, noTouch());
    // Dismissed at 120 after 0.1 s of fade-in, the fade-out falls at the same 1200 per second:
    // 0.05 s leaves 60, and 0.0501 s more ends it.
    EXPECT_NEAR(b.alpha(), 60.0f, 0.01f);
    EXPECT_FALSE(b.update(0.0501f, noTouch()));
}

TEST(HelpMenu, FreeTextWaitsInAQueueThatRefusesWhenFull) {
    Bubble b;
    // The first say shows at once and takes no queue slot.
    ASSERT_TRUE(b.say("first", {0.5f, 0.2f}, 0.0f));
    EXPECT_TRUE(b.visible()) << "shown at once";
    EXPECT_EQ(b.showing(), HelpMenu::kFreeTextBubble);
    EXPECT_EQ(b.queued(), 0);
    // Each of the kQueueSize texts after it waits in the queue; one more is refused and leaves the
    // queue unchanged.
    for (int i = 0; i < HelpMenu::kQueueSize; ++i)
        ASSERT_TRUE(b.say("queued " + std::to_string(i), {0.5f, 1.2f}, 0.05f)) << i;
    EXPECT_FALSE(b.say("one too many", {0.5f, 0.2f}, 0.0f)) << "a full queue refuses";
    EXPECT_EQ(b.queued(), HelpMenu::kQueueSize);

    b.armAll();
    // Free text showing blocks tutorial bubbles, but the refused bubble stays armed.
    EXPECT_EQ(b.offer(TutorialBubble::Coins, {0.5f, 0.5f}), BubbleOffer::Refused);
    EXPECT_TRUE(b.armed(TutorialBubble::Coins)) << "a tutorial bubble waits behind free text";

    // Each dismissal shows the oldest entry next, in order, with its own target and offset.
    for (int i = 0; i < HelpMenu::kQueueSize; ++i) {
        SCOPED_TRACE(i);
        b.close();
        ASSERT_TRUE(b.visible());
        EXPECT_EQ(std::string(b.line(0).c_str()), "queued " + std::to_string(i));
        EXPECT_FALSE(b.placement().below);
        EXPECT_LE(b.placement().top + b.placement().height, 1.2f - 0.0625f - 0.05f + kEps);
    }
    EXPECT_EQ(b.queued(), 0);
    b.close();
    EXPECT_FALSE(b.visible());
    // Once the queue has drained and the last text faded, say works again.
    EXPECT_TRUE(b.say("room again", {0.5f, 0.2f}, 0.0f));
}

// The press that dismisses one bubble, still held when the next queued one appears, is not a press
// on that one: each bubble of the setup screen's help needs its own tap.
TEST(HelpMenu, APressHeldThroughTheFadeDismissesOneBubbleOnly) {
    Bubble b;
    b.say("first", {0.5f, 0.2f}, 0.0f);
    b.say("second", {0.5f, 0.2f}, 0.0f);
    b.settle();
    const BubblePlacement p = b.placement();
    const Vec2 in{0.5f, p.top + p.height * 0.5f};
    // The press inside dismisses the first text. Held 30 more frames, half a second, it outlasts
    // the fade-out and the second text's appearance.
    b.update(1.0f / 60.0f, down(in.x, in.y));
    ASSERT_TRUE(b.closing());
    for (int f = 0; f < 30; ++f)
        b.update(1.0f / 60.0f, down(in.x, in.y));
    ASSERT_TRUE(b.visible());
    EXPECT_STREQ(b.line(0).c_str(), "second");
    EXPECT_FALSE(b.closing()) << "the held press belongs to the first bubble";
    // Lifting and then pressing again counts as a new press and dismisses the second text.
    b.update(1.0f / 60.0f, up(in.x, in.y));
    b.update(1.0f / 60.0f, down(in.x, in.y));
    EXPECT_TRUE(b.closing()) << "a new press dismisses it";
}

TEST(HelpMenu, BackDismissesEmptiesTheQueueAndDisarmsEverything) {
    Bubble b;
    b.armAll();
    ASSERT_EQ(b.offer(TutorialBubble::TracePath, {0.3f, 0.4f}), BubbleOffer::Shown);
    b.say("waiting", {0.5f, 0.5f}, 0.0f);
    b.say("waiting too", {0.5f, 0.5f}, 0.0f);
    // Dismisses the bubble showing, empties the queue and disarms everything in one call.
    b.dismissAll();
    EXPECT_TRUE(b.closing());
    EXPECT_EQ(b.queued(), 0);
    EXPECT_EQ(b.armedMask(), 0u);
    b.settle();
    EXPECT_FALSE(b.visible()) << "nothing queued shows after the fade-out";
    EXPECT_EQ(b.offer(TutorialBubble::Coins, {0.5f, 0.5f}), BubbleOffer::Refused);
}

// Every tutorial text, and the longest help the setup and class screens give, fits the bubble's
// lines in the game's own font: none dropped, none cut.
TEST(HelpMenu, EveryTextFitsTheBubbleInTheGamesFont) {
    // The font file is looked up in the build tree; when it is absent the test skips rather than
    // fails.
    const std::string path = std::string(MURKHOLT_BINARY_DIR) + "/assets/fonts/" + kFontSetups[0].fileName;
    if (!std::filesystem::exists(path))
        GTEST_SKIP() << "no generated font at " << path;
    BitmapFont font;
    ASSERT_TRUE(font.load(path.c_str(), kFontSetups[0]));
    std::vector<std::string> texts;
    for (int n = 0; n < kTutorialBubbleCount; ++n)
        texts.emplace_back(tutorialBubbleRow(TutorialBubble(n)).text);
    texts.emplace_back(
        "Killing special enemies gives you a chance to level up the class you're playing with. "
        "As a class levels it becomes more customisable. Tap these icons to see what the class "
        "gains for reaching a particular level");
    texts.emplace_back("All your unlocked perks & flaws are shown here. Perks & flaws are unlocked when your "
                       "unlock their corresponding class. If you have free perk & flaw slots, you can drag "
                       "these icons into them");
    auto bubble = std::make_unique<HelpMenu>(&font);
    for (const std::string& t : texts) {
        SCOPED_TRACE(t);
        // Each text must fit the bubble's character limit before it can be wrapped.
        ASSERT_LE(t.size(), size_t(HelpMenu::kSayChars));
        // Wrapped with the bubble's own text size and width. The resulting lines are the reference
        // the bubble's lines must match.
        const TextLines w = wrapText(font, t, HelpMenu::kTextSize, HelpMenu::kWrapWidth);
        EXPECT_FALSE(w.truncated);
        ASSERT_LE(w.count, HelpMenu::kMaxLines);
        ASSERT_TRUE(bubble->say(t, {0.5f, 0.5f}, 0.0f));
        ASSERT_EQ(bubble->lineCount(), w.count);
        for (int k = 0; k < w.count; ++k)
            EXPECT_STREQ(bubble->line(k).c_str(), w.lines[k]) << "line " << k << " cut";
        EXPECT_LE(bubble->placement().top + bubble->placement().height, 1.5f) << "the box stays on screen";
        // dismissAll then 20 frames, past the 0.2 s fade-out, so the next say starts on a hidden
        // bubble instead of queueing.
        bubble->dismissAll();
        for (int f = 0; f < 20; ++f)
            bubble->update(1.0f / 60.0f, noTouch());
    }
}

} // namespace
