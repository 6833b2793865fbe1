// The run's buttons never cover the runner or the lane it is about to run through, on every
// phone and tablet shape from 4:3 to 21:9, at every button size a player can choose and in
// the left-handed layout too, and stay big enough for a thumb.
#include "engine/core/SceneManager.h"
#include "engine/device/PrefStore.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/AssistSettings.h"
#include "tests/game/run/RunWorld.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::Rect;
using engine::Vec2;

struct Screen {
    const char* shape;
    Vec2 size;
};

// 6.5-inch phones of each shape, and a 4:3 tablet at the same pixel height.
constexpr Screen kScreens[] = {
    {"4:3", {1440, 1080}},  {"16:9", {1920, 1080}}, {"19.5:9", {2340, 1080}},
    {"20:9", {2400, 1080}}, {"21:9", {2520, 1080}},
};

// Pixels per millimetre of a 6.5-inch screen of this size.
float PixelsPerMillimetre(Vec2 size) {
    return std::hypot(size.x, size.y) / (6.5f * 25.4f);
}

// The touch buttons' sizes and hands a player can choose, the smallest and largest among them.
struct ButtonLayout {
    int scale;
    bool leftHanded;
};
constexpr ButtonLayout kButtonLayouts[] = {
    {100, false}, {75, false}, {125, false}, {150, false},
    {100, true},  {75, true},  {125, true},  {150, true},
};

std::string Describe(const ButtonLayout& layout) {
    return std::to_string(layout.scale) + " %" + (layout.leftHanded ? ", left-handed" : "");
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

std::string Describe(const Rect& r) {
    return "(" + std::to_string(static_cast<int>(r.x)) + ", " +
           std::to_string(static_cast<int>(r.y)) + ") " + std::to_string(static_cast<int>(r.w)) +
           " x " + std::to_string(static_cast<int>(r.h));
}

class HudLayoutTest : public runtest::RunWorldTest {
protected:
    void Load(const std::string& scene) {
        // Level 1's tutorial covers the whole screen on purpose, and opens within the jump
        // measured below: it is taken as seen, so the run's own buttons are what is measured.
        engine::Prefs().SetInt("UserManual", 1);
        engine::SceneManager::LoadScene(scene);
        Frames(30);
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), scene)
            << engine::SceneManager::LastError();
    }

    // Lays the touch buttons out as a player choosing this would see them.
    void Choose(const ButtonLayout& layout) {
        game::AssistSettings assists = game::Assists();
        assists.buttonScale = layout.scale;
        assists.leftHanded = layout.leftHanded;
        assists.Save();
        Frames(1);
    }

    // The screen rectangle of one of the HUD's widgets.
    Rect ScreenRect(const std::string& path, Vec2 screen) {
        engine::Canvas::SetScreenSize(screen);
        engine::SceneObject& object = Object(path);
        const float scale = engine::CanvasOf(object)->ScaleFor(screen);
        const Rect r = engine::WidgetRect(object);
        return {r.x * scale, r.y * scale, r.w * scale, r.h * scale};
    }

    // The highest the runner's body reaches in a jump held as long as it lasts.
    float JumpTop() {
        float top = Runner().MainCollider()->GetBounds().max.y;
        Runner().JumpButtonDown();
        for (int frame = 0; frame < 120; ++frame) {
            // Let go once the rise is over, so it lands instead of jumping again.
            if (frame == 30) Runner().JumpButtonUp();
            Frames(1);
            top = std::max(top, Runner().MainCollider()->GetBounds().max.y);
        }
        return top;
    }

    // The screen rectangles of the run's buttons (the HUD's and the pause button).
    std::vector<std::pair<std::string, Rect>> Buttons(Vec2 screen) {
        engine::Canvas::SetScreenSize(screen);
        std::vector<std::pair<std::string, Rect>> rects;
        for (auto* button : ActiveScene().FindComponents<engine::Button>()) {
            const engine::Canvas* canvas = engine::CanvasOf(button->Object());
            if (!canvas) continue;
            const float scale = canvas->ScaleFor(screen);
            const Rect r = engine::WidgetRect(button->Object());
            rects.push_back(
                {button->Object().Name(), {r.x * scale, r.y * scale, r.w * scale, r.h * scale}});
        }
        return rects;
    }

    // From the runner's back to where it will be in 3 seconds of turbo, or the screen's edge,
    // and from the road it runs on to the top of its highest jump, in screen pixels.
    Rect Lane(Vec2 screen, float jumpTop) {
        const auto* camera = engine::Camera::MainOf(ActiveScene());
        const engine::Bounds body = Runner().MainCollider()->GetBounds();
        const float ahead = body.max.x + 3.0f * Runner().turboVelocity;
        const Vec2 topLeft = camera->WorldToScreen({body.min.x, jumpTop}, screen);
        const Vec2 bottomRight = camera->WorldToScreen({ahead, body.min.y}, screen);
        const float right = std::min(bottomRight.x, screen.x);
        return {topLeft.x, topLeft.y, right - topLeft.x, bottomRight.y - topLeft.y};
    }
};

TEST_F(HudLayoutTest, TheRunnerAndTheLaneAheadAreClearOfEveryButtonAtEveryShape) {
    for (const char* scene : {"GrassRoad", "DesertRoad", "IcedRoad", "AsphaltRoad", "Level1"}) {
        SCOPED_TRACE(scene);
        Load(scene);
        const float jumpTop = JumpTop();
        // Back on the road, where a run is laid out.
        ASSERT_TRUE(Runner().OnGround());
        // Held still while every layout is looked at, on a stretch of road known to be clear.
        Controller().PauseGame();
        for (const ButtonLayout& layout : kButtonLayouts) {
            SCOPED_TRACE(Describe(layout));
            Choose(layout);
            for (const Screen& screen : kScreens) {
                SCOPED_TRACE(screen.shape);
                // A frame on this screen, as the view is laid out for the shape it finds.
                engine::Canvas::SetScreenSize(screen.size);
                Frames(1);
                const Rect lane = Lane(screen.size, jumpTop);
                // The lane is on screen and reaches well ahead of the runner.
                EXPECT_GT(lane.x, 0);
                EXPECT_GT(lane.w, screen.size.x * 0.6f) << Describe(lane);
                const auto buttons = Buttons(screen.size);
                ASSERT_GE(buttons.size(), 3u) << "jump, turbo and pause";
                for (const auto& [name, rect] : buttons)
                    EXPECT_FALSE(Overlap(rect, lane)) << name << " at " << Describe(rect)
                                                      << " covers the lane " << Describe(lane);
            }
        }
    }
}

TEST_F(HudLayoutTest, AtEverySizeAndOnEitherHandTheButtonsKeepApartAndOffTheGauge) {
    Load("GrassRoad");
    for (const ButtonLayout& layout : kButtonLayouts) {
        SCOPED_TRACE(Describe(layout));
        Choose(layout);
        for (const Screen& screen : kScreens) {
            SCOPED_TRACE(screen.shape);
            const Rect jump = ScreenRect("HUD/JumpButton", screen.size);
            const Rect turbo = ScreenRect("HUD/TurboButton", screen.size);
            const Rect gauge = ScreenRect("HUD/TurboGauge", screen.size);
            // Jump on the side of the hand the player chose, turbo on the other.
            const float middle = screen.size.x / 2;
            EXPECT_EQ(jump.x + jump.w < middle, layout.leftHanded) << Describe(jump);
            EXPECT_EQ(turbo.x > middle, layout.leftHanded) << Describe(turbo);
            // The size chosen, to the pixel.
            const float expected =
                200 * layout.scale / 100.0f *
                engine::CanvasOf(Object("HUD/JumpButton"))->ScaleFor(screen.size);
            EXPECT_NEAR(jump.w, expected, 1) << Describe(jump);
            EXPECT_FALSE(Overlap(jump, gauge)) << Describe(jump) << " on " << Describe(gauge);
            EXPECT_FALSE(Overlap(turbo, gauge)) << Describe(turbo) << " on " << Describe(gauge);
            const auto buttons = Buttons(screen.size);
            for (std::size_t i = 0; i < buttons.size(); ++i)
                for (std::size_t j = i + 1; j < buttons.size(); ++j)
                    EXPECT_FALSE(Overlap(buttons[i].second, buttons[j].second))
                        << buttons[i].first << " covers " << buttons[j].first;
        }
    }
}

TEST_F(HudLayoutTest, EveryRunButtonIsAThumbWideOnASixAndAHalfInchPhone) {
    Load("GrassRoad");
    // The smallest size a player can choose is the one to measure.
    Choose({75, false});
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(screen.shape);
        const float minimum = 9.0f * PixelsPerMillimetre(screen.size);
        for (const auto& [name, rect] : Buttons(screen.size)) {
            EXPECT_GE(rect.w, minimum) << name;
            EXPECT_GE(rect.h, minimum) << name;
            // And wholly on the screen.
            EXPECT_GE(rect.x, 0) << name;
            EXPECT_LE(rect.x + rect.w, screen.size.x) << name;
            EXPECT_LE(rect.y + rect.h, screen.size.y) << name;
        }
    }
}

} // namespace
