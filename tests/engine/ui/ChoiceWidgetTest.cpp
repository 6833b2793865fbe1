// Switches and the drop-down list: a click flips or chooses, the handlers get the new value,
// and a touch beside an open list only closes it.
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiProbe.h"
#include "tests/support/Found.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using ui_test::CanvasScene;
using ui_test::Probe;
using ui_test::Widget;

const std::string kNoteBool =
    R"({"target": "/Probe", "component": "UiProbe", "operation": "NoteBool"})";
const std::string kNoteInt =
    R"({"target": "/Probe", "component": "UiProbe", "operation": "NoteInt"})";

// A settings panel: a music switch with its checkmark, and the language list.
const std::string kSettings = CanvasScene(
    Widget(
        "Music", 400, 300, 200, 100,
        R"({"type": "UiImage"}, {"type": "Toggle", "isOn": true, "checkmark": "Canvas/Music/Check",
               "onValueChanged": [)" +
            kNoteBool + "]}",
        Widget("Check", 100, 50, 60, 60, R"({"type": "UiImage", "color": [0, 1, 0, 1]})")) +
    "," +
    Widget("Language", 1000, 200, 500, 100,
           R"({"type": "UiImage"}, {"type": "Dropdown", "optionHeight": 90,
               "options": ["TÜRKÇE", "ENGLISH", "DEUTCH", "ESPAÑOL", "РУССКИЙ"],
               "onValueChanged": [)" +
               kNoteInt + "]}"));

class ChoiceWidgets : public ::testing::Test {
protected:
    using Vec2 = engine::Vec2;
    void SetUp() override {
        test.LoadScene(kSettings);
        test.Frames(1);
    }
    void Tap(Vec2 at) {
        test.Engine().Input().PointerDown(1, at);
        test.Engine().Input().PointerUp(1, at);
        test.Frames(1);
    }
    engine::Toggle& Music() {
        return testing_support::Found(
            testing_support::Found(test.Scene().Find("Canvas/Music"), "Canvas/Music")
                .GetComponent<engine::Toggle>(),
            "engine::Toggle");
    }
    engine::Dropdown& Language() {
        return testing_support::Found(
            testing_support::Found(test.Scene().Find("Canvas/Language"), "Canvas/Language")
                .GetComponent<engine::Dropdown>(),
            "engine::Dropdown");
    }
    bool CheckShown() {
        return testing_support::Found(test.Scene().Find("Canvas/Music/Check"), "Canvas/Music/Check")
            .ActiveSelf();
    }
    testing_support::TestEngine test;
};

TEST_F(ChoiceWidgets, AClickFlipsTheSwitchAndShowsItsCheckmark) {
    EXPECT_TRUE(CheckShown());
    Tap({400, 300});
    EXPECT_FALSE(Music().isOn);
    EXPECT_FALSE(CheckShown());
    Tap({450, 320});
    EXPECT_TRUE(Music().isOn);
    EXPECT_TRUE(CheckShown());
    EXPECT_EQ(Probe().calls, (std::vector<std::string>{"false", "true"}));
}

TEST_F(ChoiceWidgets, CodeSetsTheSwitchQuietlyOrWithNotice) {
    // Mirroring the stored state when a panel opens must not call the handler back.
    Music().SetIsOn(false, false);
    test.Frames(1);
    EXPECT_FALSE(CheckShown());
    EXPECT_TRUE(Probe().calls.empty());
    Music().SetIsOn(true);
    // Setting the value it already has is no change.
    Music().SetIsOn(true);
    EXPECT_EQ(Probe().calls, (std::vector<std::string>{"true"}));
}

TEST_F(ChoiceWidgets, ASwitchPressedAndDraggedOffIsNotFlipped) {
    test.Engine().Input().PointerDown(1, {400, 300});
    test.Frames(1);
    test.Engine().Input().PointerMove(1, {900, 900});
    test.Engine().Input().PointerUp(1, {900, 900});
    test.Frames(1);
    EXPECT_TRUE(Music().isOn);
    EXPECT_TRUE(Probe().calls.empty());
}

TEST_F(ChoiceWidgets, ChoosingAnOptionCallsTheHandlerWithItsIndex) {
    Tap({1000, 200});
    ASSERT_TRUE(Language().IsOpen());
    // The list hangs below the box (which spans y 150..250): option i spans 250+90i..340+90i.
    Tap({1000, 250 + 90 * 2 + 45});
    EXPECT_FALSE(Language().IsOpen());
    EXPECT_EQ(Language().value, 2);
    EXPECT_EQ(Probe().calls, (std::vector<std::string>{"2"}));

    // The option already chosen changes nothing.
    Tap({1000, 200});
    Tap({1000, 250 + 90 * 2 + 45});
    EXPECT_EQ(Probe().calls, (std::vector<std::string>{"2"}));
    EXPECT_FALSE(Language().IsOpen());
}

TEST_F(ChoiceWidgets, ATouchBesideAnOpenListOnlyClosesIt) {
    Tap({1000, 200});
    ASSERT_TRUE(Language().IsOpen());
    // Right over the music switch: the open list takes the touch, the switch keeps its value.
    Tap({400, 300});
    EXPECT_FALSE(Language().IsOpen());
    EXPECT_TRUE(Music().isOn);
    EXPECT_TRUE(Probe().calls.empty());
    // The box itself closes the list again.
    Tap({1000, 200});
    Tap({1000, 200});
    EXPECT_FALSE(Language().IsOpen());
}

TEST_F(ChoiceWidgets, AListWithoutRoomBelowOpensAbove) {
    // Moved near the bottom: the box spans y 850..950 and five rows do not fit under it.
    test.Scene()
        .Find("Canvas/Language")
        ->GetComponent<engine::RectTransform>()
        ->anchoredPosition.y = -900;
    EXPECT_FLOAT_EQ(Language().ListRect(1080).y, 850 - 5 * 90);
    Tap({1000, 900});
    ASSERT_TRUE(Language().IsOpen());
    Tap({1000, 400 + 90 + 45});
    EXPECT_EQ(Language().value, 1);
}

TEST_F(ChoiceWidgets, AListThatFitsNeitherSideScrollsSoEveryOptionCanBeChosen) {
    // Five rows of 300 px: 1500 px, more than the screen holds. The box spans y 150..250, so
    // the list takes the 830 px below it and scrolls.
    Language().optionHeight = 300;
    Tap({1000, 200});
    ASSERT_TRUE(Language().IsOpen());
    const engine::Rect window = Language().ListRect(1080);
    EXPECT_EQ(window, (engine::Rect{750, 250, 500, 830}));
    EXPECT_FLOAT_EQ(Language().ListScrollRange(1080), 1500 - 830);
    EXPECT_FLOAT_EQ(Language().ListScroll(), 0) << "opens on the chosen first option";

    // A finger dragging the list up scrolls it, and choosing nothing on the way.
    auto& input = test.Engine().Input();
    input.PointerDown(1, {1000, 1000});
    test.Frames(1);
    for (float y = 980; y >= 400; y -= 20) {
        input.PointerMove(1, {1000, y});
        test.Frames(1);
    }
    input.PointerUp(1, {1000, 400});
    test.Frames(1);
    EXPECT_TRUE(Language().IsOpen());
    EXPECT_FLOAT_EQ(Language().ListScroll(), 600);
    EXPECT_TRUE(Probe().calls.empty());
    // Now the last option, РУССКИЙ (rows of 300 from 250 - 600), lies at 1050..1080 and a bit
    // more: the wheel brings the rest into sight, and a tap chooses it.
    input.Wheel(-3);
    test.Frames(1);
    EXPECT_FLOAT_EQ(Language().ListScroll(), 670) << "kept within the list";
    Tap({1000, 1000});
    EXPECT_EQ(Language().value, 4);
    EXPECT_EQ(Probe().calls, (std::vector<std::string>{"4"}));

    // Opened again, it shows the chosen option; the wheel away from the player goes back up.
    Tap({1000, 200});
    EXPECT_FLOAT_EQ(Language().ListScroll(), 670);
    input.Wheel(2);
    test.Frames(1);
    EXPECT_FLOAT_EQ(Language().ListScroll(), 70);
    Tap({1000, 300});
    EXPECT_EQ(Language().value, 0) << "the first row, 70 px of it scrolled away";
}

TEST_F(ChoiceWidgets, ValuesOutsideTheListAreKeptWithinIt) {
    Language().SetValue(9);
    EXPECT_EQ(Language().value, 4);
    Language().SetValue(-3);
    EXPECT_EQ(Language().value, 0);
    EXPECT_EQ(Probe().calls, (std::vector<std::string>{"4", "0"}));
}

} // namespace
