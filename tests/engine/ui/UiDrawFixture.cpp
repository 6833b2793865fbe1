/*
 * Draws a UI scene with a headless renderer and lets a test read the resulting pixels. OpenScreen
 * has to come first, since drawing and saving need its renderer; each Draw then replaces the
 * captured frame that the pixel readers look at. Pictures are saved to a folder named by the
 * environment or to a temporary one.
 */
#include "tests/engine/ui/UiDrawFixture.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

#include <SDL.h>
#include <cstdlib>
#include <filesystem>

namespace ui_test {

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

bool Near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

void UiDrawFixture::OpenScreen(int width, int height) {
    renderer.reset();
    engine::EngineConfig config;
    config.headless = true;
    config.width = width;
    config.height = height;
    std::string error;
    renderer = engine::SdlRenderer::Create(config, &error);
    ASSERT_TRUE(renderer) << error;
}

void UiDrawFixture::TearDown() {
    frame.reset();
    renderer.reset();
    std::error_code ec;
    // ownShotFolder_ is filled only when Save makes a temporary folder, so one named by the
    // environment is left in place. The error code keeps a failed removal from throwing.
    if (!ownShotFolder_.empty()) std::filesystem::remove_all(ownShotFolder_, ec);
}

void UiDrawFixture::Draw() {
    ASSERT_TRUE(renderer);
    renderer->DrawFrame(*engine::SceneManager::ActiveScene());
    std::string error;
    frame = renderer->CaptureFrame(&error);
    ASSERT_TRUE(frame) << error;
}

Rgb UiDrawFixture::Pixel(int x, int y) const {
    // Outside the frame, or before any Draw, the result matches no real colour, and LitPixels does
    // not count it.
    if (!frame || x < 0 || y < 0 || x >= frame->w || y >= frame->h) return {-1, -1, -1};
    // Rows are stepped by pitch because they may be padded; a pixel takes three bytes.
    const auto* p = static_cast<const Uint8*>(frame->pixels) + y * frame->pitch + x * 3;
    return {p[0], p[1], p[2]};
}

int UiDrawFixture::LitPixels(int x, int y, int w, int h) const {
    int lit = 0;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            Rgb c = Pixel(i, j);
            if (c.r > 0 || c.g > 0 || c.b > 0) ++lit;
        }
    return lit;
}

std::string UiDrawFixture::Save(const std::string& name) {
    const char* folder = std::getenv("SPRINTWAY_UI_SHOTS");
    if ((!folder || !*folder) && ownShotFolder_.empty()) {
        // mkdtemp replaces the six X in place; later saves of the same test reuse that folder.
        std::string pattern = ::testing::TempDir() + "sprintway-ui-XXXXXX";
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a folder for " << name;
        ownShotFolder_ = pattern;
    }
    std::filesystem::path dir = folder && *folder ? folder : ownShotFolder_;
    std::filesystem::create_directories(dir);
    std::string path = (dir / name).string();
    std::string error;
    EXPECT_TRUE(renderer->SaveScreenshot(path, &error)) << error;
    return path;
}

} // namespace ui_test
