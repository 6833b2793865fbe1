/*
 * Gives each test its own scratch asset folder and offscreen renderer, draws the active scene, and
 * reads single pixels back from the captured picture. SetUp has to succeed before Draw, since Draw
 * needs the renderer, and Draw has to run before Pixel can return a drawn colour. Pixel reads the
 * stored frame and not the renderer, and every Draw replaces that frame, so a scene changed after
 * Draw shows up only after the next one.
 */
#include "tests/engine/render/RenderFixture.h"

#include "engine/core/Assets.h"
#include "engine/core/SceneManager.h"

#include <SDL.h>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace render_test {

const char* const kQuadrantSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">)"
    R"(<rect x="0" y="0" width="20" height="40" fill="#ff0000"/>)"
    R"(<rect x="20" y="0" width="20" height="40" fill="#00ff00"/>)"
    R"(<rect x="0" y="0" width="40" height="10" fill="#0000ff"/></svg>)";

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

bool Near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

void RenderFixture::SetUp() {
    // Process id and test name both go into the folder name, so test processes running side by
    // side do not delete each other's pictures.
    assets = std::filesystem::temp_directory_path() /
             ("sprintway-render-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(assets);
    std::filesystem::create_directories(assets);
    engine::SetAssetRoot(assets.string());

    engine::EngineConfig config;
    config.headless = true;
    config.width = kWidth;
    config.height = kHeight;
    std::string error;
    renderer = engine::SdlRenderer::Create(config, &error);
    ASSERT_TRUE(renderer) << error;
}

void RenderFixture::TearDown() {
    frame.reset();
    renderer.reset();
    std::error_code ignored;
    // With an error code passed in, a failed clean-up does not throw out of the teardown.
    std::filesystem::remove_all(assets, ignored);
}

void RenderFixture::WriteAsset(const std::string& relative, const std::string& content) {
    auto path = assets / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

void RenderFixture::Draw() {
    ASSERT_TRUE(renderer);
    renderer->DrawFrame(*engine::SceneManager::ActiveScene());
    std::string error;
    frame = renderer->CaptureFrame(&error);
    ASSERT_TRUE(frame) << error;
}

Rgb RenderFixture::Pixel(int x, int y) const {
    if (!frame || x < 0 || y < 0 || x >= frame->w || y >= frame->h) return {-1, -1, -1};
    // Rows are stepped by pitch, since SDL may pad a row beyond its w * 3 bytes of colour.
    const auto* row = static_cast<const Uint8*>(frame->pixels) + y * frame->pitch;
    const Uint8* p = row + x * 3;
    return {p[0], p[1], p[2]};
}

} // namespace render_test
