// The swipe carousel's scroll view (value 0..1, drags, glide, buttons inside it) and the
// fill image of the turbo gauge.
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiImage.h"
#include "tests/engine/ui/UiProbe.h"
#include "tests/support/Found.h"
#include "tests/support/TestEngine.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using ui_test::CanvasScene;
using ui_test::Note;
using ui_test::Probe;
using ui_test::Widget;

// A 1000-wide view over content three views wide (scroll range 2000), with a button on the
// first page.
std::string Carousel(const std::string& viewFields = "") {
    // The button's centre is measured from the content's top-left corner, so it keeps its place on
    // the first page while the content moves. Each of its three events leaves a different word on
    // the probe, which lets a test check their order.
    std::string page = Widget("Go", 500, 300, 300, 200,
                              R"({"type": "UiImage"}, {"type": "Button", "onPress": [)" +
                                  Note("press") + R"(], "onRelease": [)" + Note("release") +
                                  R"(], "onClick": [)" + Note("click") + "]}");
    // A centre of 1500 for a width of 3000 puts the content's left edge on the view's left edge,
    // which is value 0. The range follows from the widths: 3000 - 1000 = 2000.
    std::string content = Widget("Content", 1500, 300, 3000, 600, "", page);
    // viewFields is pasted straight after the content field, so it has to start with a comma, as
    // in the inertia case below.
    return CanvasScene(
        Widget("View", 960, 540, 1000, 600,
               R"({"type": "UiImage"}, {"type": "ScrollView", "content": "Canvas/View/Content")" +
                   viewFields + "}",
               content));
}

// Input calls just report pointer changes; the tests then run frames before they look at the
// result. A test loads its scene first, since the helpers look the objects up by path in the
// current scene.
class Scrolling : public ::testing::Test {
protected:
    engine::ScrollView& View() {
        return testing_support::Found(
            testing_support::Found(test.Scene().Find("Canvas/View"), "Canvas/View")
                .GetComponent<engine::ScrollView>(),
            "engine::ScrollView");
    }
    float ContentLeft() { return engine::WidgetRect(*test.Scene().Find("Canvas/View/Content")).x; }
    engine::InputState& Input() { return test.Engine().Input(); }
    // A finger swipe from x0 to x1 at the view's height, over `frames` frames.
    void Swipe(long finger, float x0, float x1, int frames, bool lift = true) {
        Input().PointerDown(finger, {x0, 540});
        test.Frames(1);
        for (int i = 1; i <= frames; ++i) {
            // The first step already moves, and the last lands on x1: from 1300 to 800 in 5 frames
            // gives 1200, 1100, 1000, 900, 800.
            Input().PointerMove(finger, {x0 + (x1 - x0) * static_cast<float>(i) / frames, 540});
            test.Frames(1);
        }
        // With lift false the finger stays down, so the caller can look at a drag in progress and
        // has to send the PointerUp itself.
        if (lift) {
            Input().PointerUp(finger, {x1, 540});
            test.Frames(1);
        }
    }
    testing_support::TestEngine test;
};

TEST_F(Scrolling, TheValueRunsFromTheLeftEndToTheRightEnd) {
    test.LoadScene(Carousel());
    EXPECT_FLOAT_EQ(View().ScrollbarValue(), 0);
    EXPECT_FLOAT_EQ(View().ScrollRange(), 2000);
    struct Case {
        float set, value, contentLeft;
    };
    // The view's left edge is at 460.
    for (Case c : {Case{0.5f, 0.5f, 460 - 1000}, Case{1, 1, 460 - 2000}, Case{0, 0, 460},
                   Case{1.7f, 1, 460 - 2000}, Case{-0.2f, 0, 460},
                   Case{std::numeric_limits<float>::quiet_NaN(), 0, 460}}) {
        // The content's left edge is 460 - value * 2000, so 0.5 gives -540. Values outside 0..1
        // stop at the nearer end, and NaN must read as 0 and never reach the position.
        View().SetScrollbarValue(c.set);
        EXPECT_FLOAT_EQ(View().ScrollbarValue(), c.value) << "set " << c.set;
        EXPECT_FLOAT_EQ(ContentLeft(), c.contentLeft) << "set " << c.set;
    }
}

TEST_F(Scrolling, ContentThatFitsTheViewDoesNotScroll) {
    test.LoadScene(Carousel());
    test.Scene()
        .Find("Canvas/View/Content")
        ->GetComponent<engine::RectTransform>()
        ->SetSize({800, 600});
    // Content of 800 in a view of 1000 would give a range of -200; it has to count as 0, and the
    // value has to stay a plain 0 although there is no range to divide by.
    View().SetScrollbarValue(1);
    EXPECT_FLOAT_EQ(View().ScrollRange(), 0);
    EXPECT_FLOAT_EQ(View().ScrollbarValue(), 0);
    Swipe(1, 900, 500, 4);
    EXPECT_FLOAT_EQ(View().ScrollbarValue(), 0);
}

TEST_F(Scrolling, AFingerDragsTheContentAndItStopsAtTheEnds) {
    test.LoadScene(Carousel(R"(, "inertia": false)"));
    Swipe(1, 1300, 800, 5, false);
    EXPECT_TRUE(View().IsDragging());
    EXPECT_FLOAT_EQ(View().ScrollbarValue(), 500.0f / 2000);
    Input().PointerUp(1, {800, 540});
    // With inertia off, the frames after the lift must leave the value where the finger left it.
    test.Frames(3);
    EXPECT_FALSE(View().IsDragging());
    EXPECT_FLOAT_EQ(View().ScrollbarValue(), 0.25f);
    // Dragging right past the left end stops there.
    Swipe(2, 600, 1400, 4);
    // The content was 500 px along, so a swipe of 800 to the right would take it to -300 without
    // the stop.
    EXPECT_FLOAT_EQ(View().ScrollbarValue(), 0);
}

TEST_F(Scrolling, ASmallWobbleIsNotADrag) {
    test.LoadScene(Carousel());
    Input().PointerDown(1, {1300, 540});
    // Six pixels on each axis is about 8.5 px of travel, which has to count as a tap's wobble.
    Input().PointerMove(1, {1306, 546});
    test.Frames(1);
    EXPECT_FALSE(View().IsDragging());
    EXPECT_FLOAT_EQ(View().ScrollbarValue(), 0);
}

TEST_F(Scrolling, ADragThatStartsOnAButtonCancelsItWithoutAClick) {
    test.LoadScene(Carousel());
    // The button sits at x 460+500 = 960 on the first page.
    Swipe(1, 960, 700, 5);
    // The finger travels 260 px, or 0.13 of the range; the looser bound leaves room for what the
    // view does around the drag.
    EXPECT_GT(View().ScrollbarValue(), 0.1f);
    // The button still gets its release, so whatever the press started can end, but no click
    // follows.
    EXPECT_EQ(Probe().calls, (std::vector<std::string>{"press", "release"}));
    // A plain tap on it still clicks.
    View().SetScrollbarValue(0);
    Input().PointerDown(2, {960, 540});
    Input().PointerUp(2, {960, 540});
    test.Frames(1);
    // The probe keeps the calls of the earlier drag, so this counts clicks alone instead of
    // comparing the list.
    EXPECT_EQ(Probe().Count("click"), 1);
}

TEST_F(Scrolling, ContentScrolledOutOfTheViewCannotBeTouched) {
    test.LoadScene(Carousel());
    // Move the page so its button lies left of the view (x 960 - 700 = 260 < 460).
    View().SetScrollbarValue(0.35f);
    // The tap hits the button's moved centre, so nothing but the view's edge keeps it from
    // arriving.
    Input().PointerDown(1, {260, 540});
    Input().PointerUp(1, {260, 540});
    test.Frames(1);
    EXPECT_TRUE(Probe().calls.empty());
}

TEST_F(Scrolling, AFlingGlidesOnSlowsDownAndStops) {
    test.LoadScene(Carousel());
    Swipe(1, 1400, 800, 6); // 100 reference px per frame, leftwards
    float released = View().ScrollbarValue();
    // Velocity follows the content's direction: negative is leftwards, while the value grows.
    EXPECT_LT(View().Velocity(), 0);
    test.Frames(10);
    float later = View().ScrollbarValue();
    EXPECT_GT(later, released);
    test.Frames(600);
    float settled = View().ScrollbarValue();
    // An exact zero is expected: the glide has to end, not just become very slow.
    EXPECT_EQ(View().Velocity(), 0);
    EXPECT_GT(settled, later);
    test.Frames(30);
    EXPECT_FLOAT_EQ(View().ScrollbarValue(), settled);

    // Code taking the value over stops a glide at once.
    Swipe(2, 800, 1400, 6);
    // The second swipe leaves the view gliding, so a leftover velocity would carry the value away
    // from 0.5 in the next frames.
    View().SetScrollbarValue(0.5f);
    test.Frames(5);
    EXPECT_FLOAT_EQ(View().ScrollbarValue(), 0.5f);
}

TEST_F(Scrolling, AFingerOnAGlidingViewCatchesIt) {
    test.LoadScene(Carousel());
    Swipe(1, 1400, 800, 6);
    // The finger goes down and stays there without moving, so the press alone has to end the
    // glide.
    Input().PointerDown(2, {1000, 540});
    test.Frames(1);
    float caught = View().ScrollbarValue();
    test.Frames(20);
    EXPECT_FLOAT_EQ(View().ScrollbarValue(), caught);
}

TEST(FillImage, TheFillStaysBetweenEmptyAndFull) {
    engine::UiImage gauge;
    struct Case {
        float set, fill;
    };
    // NaN fails every ordered comparison, so an ordinary clamp can let it through; it has to end
    // as empty, while infinity ends as full.
    for (Case c : {Case{0.25f, 0.25f}, Case{1, 1}, Case{0, 0}, Case{-0.5f, 0}, Case{3, 1},
                   Case{std::numeric_limits<float>::quiet_NaN(), 0},
                   Case{std::numeric_limits<float>::infinity(), 1}}) {
        gauge.SetFill(c.set);
        EXPECT_FLOAT_EQ(gauge.Fill(), c.fill) << "set " << c.set;
    }
}

} // namespace
