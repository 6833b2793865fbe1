// The run presses the screens' buttons by the names a binding uses: each recorded screen input
// names an operation that exists, and a press reaches the first component of the type, an
// inactive one only when asked.
#include "game/run/ScreenButtonPress.h"
#include "engine/core/Scene.h"
#include "engine/data/ComponentRegistry.h"
#include "game/run/RunReplayer.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Shared by all TestScreen components and not reset between tests, so a test clears it before it
// starts pressing.
std::vector<std::string> pressed;

class TestScreen : public engine::Component {
public:
    std::string label;
    void Tap() { pressed.push_back(label); }
};

// Field lets the scene JSON set the label, which tells the two screens apart in pressed; Operation
// makes Tap reachable by its name.
SPRINTWAY_COMPONENT(TestScreen) {
    type.Field("label", &TestScreen::label).Operation("Tap", &TestScreen::Tap);
}

TEST(ScreenButtonPress, EveryRecordedScreenInputNamesARegisteredOperation) {
    using game::RunInput;
    for (RunInput input :
         {RunInput::Pause, RunInput::Resume, RunInput::Continue, RunInput::TutorialTap}) {
        const game::ScreenButton button = game::ScreenButtonOf(input);
        SCOPED_TRACE(std::string(button.component) + "." + std::string(button.operation));
        const auto* type = engine::ComponentRegistry::Instance().Find(button.component);
        // Fatal, because the next line reads through the pointer.
        ASSERT_NE(type, nullptr);
        EXPECT_NE(type->FindOperation(button.operation), nullptr);
    }
    // A jump is no screen button, and an empty component name is how that is told.
    EXPECT_TRUE(game::ScreenButtonOf(RunInput::JumpDown).component.empty());
}

TEST(ScreenButtonPress, PressesTheFirstOfTheTypeAndInactiveOnesOnlyWhenAsked) {
    testing_support::TestEngine test;
    // The inactive screen stands first on purpose of the order: passing false must skip it and
    // press "shown", while passing true must stop at it and press "hidden".
    auto& scene = test.LoadScene(R"({"objects": [
        {"name": "Hidden", "active": false, "components": [{"type": "TestScreen", "label": "hidden"}]},
        {"name": "Shown", "components": [{"type": "TestScreen", "label": "shown"}]}]})");
    pressed.clear();
    EXPECT_TRUE(game::PressScreenButton(scene, {"TestScreen", "Tap"}, false));
    EXPECT_TRUE(game::PressScreenButton(scene, {"TestScreen", "Tap"}, true));
    EXPECT_EQ(pressed, (std::vector<std::string>{"shown", "hidden"}));

    EXPECT_FALSE(game::PressScreenButton(scene, {"PauseMenuBehaviour", "PauseButtonOnClick"}, true))
        << "no such screen in this scene";
    // Here the component exists but the operation does not; the count after it shows that neither
    // refused press ran a Tap.
    EXPECT_FALSE(game::PressScreenButton(scene, {"TestScreen", "NoSuchOperation"}, true));
    EXPECT_EQ(pressed.size(), 2u);
}

} // namespace
