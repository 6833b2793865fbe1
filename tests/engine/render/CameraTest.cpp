// Screen-to-world conversion, the one the coins and the touch controls rely on, and which
// camera counts as the main one.
#include "engine/render/Camera.h"
#include "engine/core/SceneManager.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using engine::Camera;
using engine::Vec2;

class CameraTest : public ::testing::Test {
protected:
    testing_support::TestEngine test;
};

// Checks the conversion at the centre and the top left corner, then there and back. At 1920 by
// 1080 with a view height of 10 a pixel is 10/1080 units, so the view is about 17.78 wide and its
// top left corner lies near (-8.89, 5).
TEST_F(CameraTest, ScreenAndWorldRoundTripOnWideAndTallerPhones) {
    struct Case {
        const char* what;
        Vec2 screen;
        engine::Vec3 eye;
        float viewHeight;
    } cases[] = {
        {"16:9", {1920, 1080}, {0, 0, -10}, 10},
        {"20:9", {2340, 1080}, {0, 0, -10}, 10},
        {"20:9 following the runner", {2400, 1080}, {37.5f, -2.25f, -10}, 12},
        {"small 16:9", {320, 180}, {-4, 3, 0}, 7.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& object = test.EmptyScene().CreateObject("Cam");
        object.GetTransform().SetPosition(c.eye);
        auto& camera = object.AddComponent<Camera>();
        camera.viewHeight = c.viewHeight;
        float unitsPerPixel = c.viewHeight / c.screen.y;

        // The centre of the screen is the camera's position; y grows upwards in the world.
        Vec2 centre = camera.ScreenToWorld({c.screen.x / 2, c.screen.y / 2}, c.screen);
        EXPECT_NEAR(centre.x, c.eye.x, 1e-4);
        EXPECT_NEAR(centre.y, c.eye.y, 1e-4);
        // Pixel y grows downwards, so the top row maps to the camera's height plus half the view.
        Vec2 topLeft = camera.ScreenToWorld({0, 0}, c.screen);
        EXPECT_NEAR(topLeft.y, c.eye.y + c.viewHeight / 2, 1e-4);
        EXPECT_NEAR(topLeft.x, c.eye.x - camera.ViewWidth(c.screen) / 2, 1e-3);
        EXPECT_NEAR(camera.ViewWidth(c.screen), c.screen.x * unitsPerPixel, 1e-3);

        // The third pixel lies outside the 320 by 180 screen, so the conversion must not clamp to
        // the edges: a point off the screen has to come back unchanged too.
        for (Vec2 pixel : {Vec2{0, 0}, Vec2{c.screen.x, c.screen.y}, Vec2{123.5f, 987.25f},
                           Vec2{c.screen.x * 0.9f, 17}}) {
            Vec2 back = camera.WorldToScreen(camera.ScreenToWorld(pixel, c.screen), c.screen);
            EXPECT_NEAR(back.x, pixel.x, 1e-2);
            EXPECT_NEAR(back.y, pixel.y, 1e-2);
        }
    }
}

// The width follows from the height until it would drop below minViewWidth; then the width is held
// and the height grows. On 4:3 a height of 10 gives a width of only 13.33, so the width stays at
// 17.78 and the height becomes 13.33. On 21:9 the width is 23.33, above the least, and the height
// stays 10. 16:9 sits exactly on the limit.
TEST_F(CameraTest, ANarrowScreenShowsTheLeastWidthAndMoreHeight) {
    auto& object = test.EmptyScene().CreateObject("Cam");
    object.GetTransform().SetPosition({5, 3, -10});
    auto& camera = object.AddComponent<Camera>();
    camera.viewHeight = 10;
    camera.minViewWidth = 160.0f / 9.0f;
    struct Case {
        const char* what;
        Vec2 screen;
        float width, height;
    } cases[] = {
        {"4:3", {1440, 1080}, 160.0f / 9.0f, 160.0f / 12.0f},
        {"16:10", {1920, 1200}, 160.0f / 9.0f, 100.0f / 9.0f},
        {"16:9", {1920, 1080}, 160.0f / 9.0f, 10},
        {"21:9", {2520, 1080}, 70.0f / 3.0f, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(camera.ViewWidth(c.screen), c.width, 1e-3);
        EXPECT_NEAR(camera.ViewHeight(c.screen), c.height, 1e-3);
        // The left edge and the bottom edge of the screen are where the view says.
        Vec2 bottomLeft = camera.ScreenToWorld({0, c.screen.y}, c.screen);
        EXPECT_NEAR(bottomLeft.x, 5 - c.width / 2, 1e-3);
        EXPECT_NEAR(bottomLeft.y, 3 - c.height / 2, 1e-3);
        Vec2 back = camera.WorldToScreen(bottomLeft, c.screen);
        EXPECT_NEAR(back.x, 0, 1e-2);
        EXPECT_NEAR(back.y, c.screen.y, 1e-2);
    }
}

// The view height is not set here, so the numbers rest on the camera's default: 108 pixels a unit
// on a 1080 screen means 10 units. The point lies one unit right of the camera and is drawn at x
// 1068 when still, 1014 when shaken.
TEST_F(CameraTest, AShakeMovesTheDrawnViewButNotTheCamera) {
    auto& object = test.EmptyScene().CreateObject("Cam");
    object.GetTransform().SetPosition({5, 3, -10});
    auto& camera = object.AddComponent<Camera>();
    const Vec2 screen{1920, 1080};
    const Vec2 still = camera.WorldToScreen({6, 3}, screen);
    camera.shake = {0.5f, -0.25f};
    const Vec2 shaken = camera.WorldToScreen({6, 3}, screen);
    // The world moves against the view: half a unit right is 54 pixels left on screen.
    EXPECT_NEAR(shaken.x, still.x - 54, 1e-3);
    // The view drops by a quarter of a unit, so the point appears 27 pixels higher, which is a
    // smaller y.
    EXPECT_NEAR(shaken.y, still.y - 27, 1e-3);
    EXPECT_EQ(object.GetTransform().Position().x, 5);
    // The way back includes the shake as well, so a touch finds the point that is drawn under it.
    Vec2 back = camera.ScreenToWorld(shaken, screen);
    EXPECT_NEAR(back.x, 6, 1e-4);
    EXPECT_NEAR(back.y, 3, 1e-4);
}

// The marked camera is created second, so order alone would not choose it. With its object
// inactive the first camera takes over.
TEST_F(CameraTest, MainPrefersTheMarkedActiveCameraThenTheFirstActiveOne) {
    auto& scene = test.EmptyScene();
    EXPECT_EQ(Camera::Main(), nullptr);

    auto& first = scene.CreateObject("First").AddComponent<Camera>();
    auto& marked = scene.CreateObject("Marked").AddComponent<Camera>();
    marked.isMain = true;
    EXPECT_EQ(Camera::Main(), &marked);
    EXPECT_EQ(Camera::MainOf(scene), &marked);

    marked.Object().SetActive(false);
    EXPECT_EQ(Camera::Main(), &first) << "an inactive main camera is passed over";
    // Disabling the component rules a camera out just as deactivating its object does, and with
    // both gone the answer is null.
    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

} // namespace
