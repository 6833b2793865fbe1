// Every control a finger presses in a run (HUD buttons, the pause menu and its settings, the
// game-over screen and its heart confirmation, the tutorial, the finish panel) and in the main
// menu (its top bar, page arrows, roads, levels, reward button and pop-ups) is at least 9 mm
// across on a 6.5-inch 1080p phone of any shape up to 21:9, hidden panels included.
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "tests/game/run/RunWorld.h"

#include <cmath>

namespace {

// 9 mm in the canvas's reference pixels (1080 high) on the narrowest-height phone: a 6.5-inch
// 21:9 screen of 2520 x 1080 has 15.5 pixels to the millimetre.
const float kThumb = 9.0f * std::hypot(2520.0f, 1080.0f) / (6.5f * 25.4f);

class TouchTargetTest : public runtest::RunWorldTest {
protected:
    void Load(const std::string& scene) {
        engine::SceneManager::LoadScene(scene);
        Frames(2);
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), scene)
            << engine::SceneManager::LastError();
    }
    template <class Control> void ExpectThumbSized(const char* kind) {
        for (auto* control : ActiveScene().FindComponents<Control>(true)) {
            if (!engine::CanvasOf(control->Object())) continue;
            const engine::Rect r = engine::WidgetRect(control->Object());
            EXPECT_GE(r.w, kThumb) << kind << " " << control->Object().Name();
            EXPECT_GE(r.h, kThumb) << kind << " " << control->Object().Name();
        }
    }
};

TEST_F(TouchTargetTest, EveryControlOfTheRunAndTheMenuIsAThumbWide) {
    for (const char* scene : {"GrassRoad", "Level1", "RoadSelect"}) {
        SCOPED_TRACE(scene);
        Load(scene);
        ExpectThumbSized<engine::Button>("button");
        ExpectThumbSized<engine::Toggle>("toggle");
        ExpectThumbSized<engine::Dropdown>("drop-down");
        for (auto* list : ActiveScene().FindComponents<engine::Dropdown>(true))
            EXPECT_GE(list->optionHeight, kThumb) << "the rows of " << list->Object().Name();
    }
}

} // namespace
