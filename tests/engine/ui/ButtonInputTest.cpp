// Fingers reaching buttons: every finger drives its own button, a release anywhere lets go,
// only a release over the button clicks, and the event system gates it all.
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "tests/engine/ui/UiProbe.h"
#include "tests/support/Found.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using ui_test::CanvasScene;
using ui_test::Note;
using ui_test::Probe;
using ui_test::Widget;

// Builds a 300x300 button centred on (cx, cy) whose three event lists each log one note, such as
// "Jump press". The extra text is pasted after the onClick list but inside the Button object, so
// it has to start with its own comma, as in `, "interactable": false`.
std::string BoundButton(const std::string& name, float cx, float cy,
                        const std::string& extra = "") {
    return Widget(name, cx, cy, 300, 300,
                  R"({"type": "UiImage", "color": [0.2, 0.4, 0.9, 1]},
                     {"type": "Button", "onPress": [)" +
                      Note(name + " press") + R"(], "onRelease": [)" + Note(name + " release") +
                      R"(], "onClick": [)" + Note(name + " click") + "]" + extra + "}");
}

// The run screen's two thumbs: jump on the left, turbo on the right.
const std::string kTwoButtons =
    CanvasScene(BoundButton("Jump", 300, 800) + "," + BoundButton("Turbo", 1600, 800));

// Each test injects pointer calls, runs frames so the buttons react, then compares the whole log
// of notes.
class ButtonInput : public ::testing::Test {
protected:
    engine::InputState& Input() { return test.Engine().Input(); }
    // Nothing in these tests empties the log between steps, so an expected list names all the
    // notes since the test began, not just the latest ones.
    std::vector<std::string>& Calls() { return Probe().calls; }
    testing_support::TestEngine test;
};

TEST_F(ButtonInput, TwoFingersHoldTwoButtonsAtOnce) {
    test.LoadScene(kTwoButtons);
    test.Frames(1);
    Input().PointerDown(1, {300, 800});
    test.Frames(1);
    // Jump spans x 150..450 and Turbo x 1450..1750, both y 650..950, so this touch 20 pixels below
    // Turbo's centre still lands on it.
    Input().PointerDown(2, {1600, 820});
    test.Frames(1);
    auto* jump = testing_support::Found(test.Scene().Find("Canvas/Jump"), "Canvas/Jump")
                     .GetComponent<engine::Button>();
    auto* turbo = testing_support::Found(test.Scene().Find("Canvas/Turbo"), "Canvas/Turbo")
                      .GetComponent<engine::Button>();
    EXPECT_TRUE(jump->IsHeld());
    EXPECT_TRUE(turbo->IsHeld());
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Jump press", "Turbo press"}));

    // Lifting the jump thumb leaves turbo held.
    Input().PointerUp(1, {300, 800});
    test.Frames(1);
    EXPECT_FALSE(jump->IsHeld());
    EXPECT_TRUE(turbo->IsHeld());
    // (1650, 700) is off centre but still inside Turbo, so the lift counts as a click. A finger
    // may wander within its button without losing it.
    Input().PointerMove(2, {1650, 700});
    Input().PointerUp(2, {1650, 700});
    test.Frames(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Jump press", "Turbo press", "Jump release",
                                                 "Jump click", "Turbo release", "Turbo click"}));
}

TEST_F(ButtonInput, AFingerLiftedElsewhereReleasesWithoutClicking) {
    test.LoadScene(kTwoButtons);
    Input().PointerDown(3, {300, 800});
    test.Frames(1);
    // Sliding onto the other button does not hand the finger over to it.
    Input().PointerMove(3, {1600, 800});
    test.Frames(1);
    // The finger goes up over Turbo, which never saw a press. Jump gets the release because it
    // owns the finger, and neither button clicks: Jump is not under the finger, and Turbo does not
    // own it.
    Input().PointerUp(3, {1600, 800});
    test.Frames(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Jump press", "Jump release"}));
}

TEST_F(ButtonInput, TapsOfOneFrameAndTheMouseWorkLikeFingers) {
    test.LoadScene(kTwoButtons);
    // Down and up between two frames still presses, releases and clicks, in that order.
    Input().PointerDown(7, {300, 800});
    // By the time the frame runs this pointer is already up again. A button that looked just at
    // which pointers are down would miss the tap, so the down and the up must reach it as separate
    // events.
    Input().PointerUp(7, {300, 800});
    test.Frames(1);
    // The mouse is pointer -1.
    Input().PointerDown(-1, {1600, 800});
    test.Frames(1);
    EXPECT_TRUE(testing_support::Found(test.Scene().Find("Canvas/Turbo"), "Canvas/Turbo")
                    .GetComponent<engine::Button>()
                    ->IsHeld());
    Input().PointerUp(-1, {1600, 800});
    test.Frames(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Jump press", "Jump release", "Jump click",
                                                 "Turbo press", "Turbo release", "Turbo click"}));
}

TEST_F(ButtonInput, TheEventSystemGatesEveryPress) {
    test.LoadScene(kTwoButtons);
    ASSERT_NE(engine::EventSystem::Current(), nullptr);
    // Switching off the Events object takes effect without a frame in between: Current() is null
    // straight away.
    testing_support::Found(test.Scene().Find("Events"), "Events").SetActive(false);
    EXPECT_EQ(engine::EventSystem::Current(), nullptr);
    // Two kinds of touch meet the closed gate: pointer 1 taps within one frame, while pointer 2 is
    // still down when the first frame ends and lifts in the next.
    Input().PointerDown(1, {300, 800});
    Input().PointerUp(1, {300, 800});
    Input().PointerDown(2, {1600, 800});
    test.Frames(1);
    Input().PointerUp(2, {1600, 800});
    test.Frames(1);
    EXPECT_TRUE(Calls().empty());

    // Switched on again, the same touches work.
    testing_support::Found(test.Scene().Find("Events"), "Events").SetActive(true);
    Input().PointerDown(1, {300, 800});
    Input().PointerUp(1, {300, 800});
    test.Frames(1);
    // Just the new tap is in the log. The touches made while the gate was closed were used up by
    // their frames and are not played back once it opens.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Jump press", "Jump release", "Jump click"}));
}

// The press happens with the gate open and the lift with it closed. The release must still arrive,
// or the button would stay held, but the click is dropped although the finger is over the button.
TEST_F(ButtonInput, AButtonHeldWhenTheGateClosesStillLetsGoWithoutClicking) {
    test.LoadScene(kTwoButtons);
    Input().PointerDown(1, {300, 800});
    test.Frames(1);
    testing_support::Found(test.Scene().Find("Events"), "Events").SetActive(false);
    Input().PointerUp(1, {300, 800});
    test.Frames(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Jump press", "Jump release"}));
}

TEST_F(ButtonInput, HidingOrBackgroundingLetsGoOfHeldButtons) {
    test.LoadScene(kTwoButtons);
    Input().PointerDown(1, {300, 800});
    Input().PointerDown(2, {1600, 800});
    test.Frames(1);
    // The jump button disappears under the thumb (the run ends): it lets go at once.
    testing_support::Found(test.Scene().Find("Canvas/Jump"), "Canvas/Jump").SetActive(false);
    // Checked before another frame runs, so the release has to come from SetActive itself and not
    // from the next input pass.
    EXPECT_EQ(Probe().Count("Jump release"), 1);
    // Focus lost: turbo lets go, and the fingers lifting later change nothing.
    test.Engine().EnterBackground();
    EXPECT_EQ(Probe().Count("Turbo release"), 1);
    test.Frames(1);
    Input().PointerUp(1, {300, 800});
    Input().PointerUp(2, {1600, 800});
    test.Frames(1);
    // Each button has exactly one release and no click. The late lifts find no button still
    // holding their finger, so they add nothing.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Jump press", "Turbo press", "Jump release",
                                                 "Turbo release"}));
}

// One widget laid over the jump button, and the notes a tap at the button's centre should then
// leave. An empty list means the overlay swallowed the tap.
struct Cover {
    const char* what;
    std::string overlay; // drawn over the jump button
    std::vector<std::string> expected;
};

class Covering : public ButtonInput, public ::testing::WithParamInterface<Cover> {};

TEST_P(Covering, OnlyTheTopmostWidgetUnderTheFingerReacts) {
    // The overlay comes after Jump in the same canvas, and later siblings are drawn on top. The
    // order of this string is what puts the overlay above the button.
    test.LoadScene(CanvasScene(BoundButton("Jump", 300, 800) + "," + GetParam().overlay));
    Input().PointerDown(1, {300, 800});
    Input().PointerUp(1, {300, 800});
    test.Frames(1);
    EXPECT_EQ(Calls(), GetParam().expected) << GetParam().what;
}

// The 1920x1080 panels cover the whole canvas, so they lie over the tap at (300, 800). Pause spans
// x 200..500 and y 700..1000, which also contains that point, so both buttons are candidates and
// the later one wins. Tests are named by index because the descriptions contain spaces, which test
// names may not.
INSTANTIATE_TEST_SUITE_P(
    Cases, Covering,
    ::testing::Values(
        Cover{
            "a panel blocks", Widget("Panel", 960, 540, 1920, 1080, R"({"type": "UiImage"})"), {}},
        Cover{
            "a see-through panel lets touches pass",
            Widget("Panel", 960, 540, 1920, 1080, R"({"type": "UiImage", "raycastTarget": false})"),
            {"Jump press", "Jump release", "Jump click"}},
        Cover{"a text label does not block",
              Widget("Label", 300, 800, 300, 100, R"({"type": "TextLabel", "text": "JUMP"})"),
              {"Jump press", "Jump release", "Jump click"}},
        Cover{"a hidden panel does not block",
              R"({"name": "Hidden", "active": false, "components": [{"type": "UiImage"}]})",
              {"Jump press", "Jump release", "Jump click"}},
        Cover{"the button above wins",
              BoundButton("Pause", 350, 850),
              {"Pause press", "Pause release", "Pause click"}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(ButtonInput, ATouchOnAChildImageReachesItsButton) {
    // A child is placed from its parent's corner, so (150, 150) is the middle of the 300-pixel
    // button. The icon covers x 250..350 and y 750..850 of the canvas, right under the tap. It has
    // no Button of its own, so the touch must be passed up to its parent.
    std::string icon = Widget("Icon", 150, 150, 100, 100, R"({"type": "UiImage"})");
    test.LoadScene(CanvasScene(Widget(
        "Jump", 300, 800, 300, 300,
        R"({"type": "UiImage"}, {"type": "Button", "onClick": [)" + Note("click") + "]}", icon)));
    Input().PointerDown(1, {300, 800});
    Input().PointerUp(1, {300, 800});
    test.Frames(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"click"}));
}

TEST_F(ButtonInput, AButtonThatIsNotInteractableTakesTheTouchAndDoesNothing) {
    test.LoadScene(CanvasScene(BoundButton("Jump", 300, 800, R"(, "interactable": false)")));
    Input().PointerDown(1, {300, 800});
    Input().PointerUp(1, {300, 800});
    test.Frames(1);
    // Not even a press is logged, so the switch stops the whole sequence and not just the click.
    EXPECT_TRUE(Calls().empty());
    // Made interactable by an operation, it works.
    testing_support::Found(test.Scene().Find("Canvas/Jump"), "Canvas/Jump")
        .GetComponent<engine::Button>()
        ->SetInteractable(true);
    Input().PointerDown(1, {300, 800});
    Input().PointerUp(1, {300, 800});
    test.Frames(1);
    EXPECT_EQ(Probe().Count("Jump click"), 1);
}

// Works on a bare InputState without an engine, so the test itself calls EndFrame where a frame
// would end.
TEST(PointerState, PrimaryHeldFollowsAnyFingerAndLiftedPointersGo) {
    engine::InputState input;
    EXPECT_FALSE(input.PrimaryHeld());
    input.PointerDown(4, {10, 10});
    input.PointerDown(5, {20, 20});
    EXPECT_TRUE(input.PrimaryHeld());
    input.PointerUp(4, {10, 10});
    // The second finger still holds the screen.
    EXPECT_TRUE(input.PrimaryHeld());
    // Ending the frame drops pointer 4, which was lifted, and clears the pressed mark of pointer
    // 5, which stays down. It also empties the event list; the check for no events further down
    // relies on that.
    input.EndFrame();
    ASSERT_EQ(input.Pointers().size(), 1u);
    EXPECT_EQ(input.Pointers()[0].id, 5);
    EXPECT_FALSE(input.Pointers()[0].pressedThisFrame);
    // A move or lift of a pointer that is not down is ignored, not invented.
    input.PointerMove(9, {1, 1});
    input.PointerUp(9, {1, 1});
    EXPECT_TRUE(input.Events().empty());
    // Pointer 5 is the last one down, so letting go of everything yields a single Up event, as if
    // that finger had been lifted.
    input.ReleaseAll();
    EXPECT_FALSE(input.PrimaryHeld());
    ASSERT_EQ(input.Events().size(), 1u);
    EXPECT_EQ(input.Events()[0].kind, engine::PointerEvent::Kind::Up);
    input.EndFrame();
    EXPECT_TRUE(input.Pointers().empty());
}

} // namespace
