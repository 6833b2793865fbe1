#pragma once
// A headless engine with an offscreen SDL renderer, for checks of what the canvases draw.
#include "engine/render/SdlRenderer.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace ui_test {

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Rgb& c);
// Within a few levels on every channel (blending rounds).
bool Near(Rgb a, Rgb b, int tolerance = 8);

class UiDrawFixture : public ::testing::Test {
protected:
    // Opens an offscreen screen of this size (call before drawing).
    void OpenScreen(int width, int height);
    void TearDown() override;
    engine::Scene& Load(const std::string& json) { return test.LoadScene(json); }
    // Draws the active scene (its canvases over a black screen) and reads the frame back.
    void Draw();
    Rgb Pixel(int x, int y) const;
    // Pixels inside the rectangle that differ from black.
    int LitPixels(int x, int y, int w, int h) const;
    // Saves the last frame under the folder named by SPRINTWAY_UI_SHOTS and returns the path.
    // Without it the picture goes to a folder of this test's own, removed when it ends: two
    // runs of the suite at once never read or replace each other's pictures.
    std::string Save(const std::string& name);

    testing_support::TestEngine test;
    std::unique_ptr<engine::SdlRenderer> renderer;
    engine::SurfacePtr frame;

private:
    std::string ownShotFolder_;
};

} // namespace ui_test
