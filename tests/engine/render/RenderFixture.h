#pragma once
// A headless engine with an offscreen renderer of a small, fixed size, and a scratch asset
// folder for pictures made by the test itself, so each check knows exactly what it drew.
#include "engine/core/Math.h"
#include "engine/render/SdlRenderer.h"
#include "tests/support/TestEngine.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace render_test {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

std::ostream& operator<<(std::ostream& out, const Rgb& c);
// Within `tolerance` levels on every channel: blending and scaling may round differently.
bool Near(Rgb a, Rgb b, int tolerance = 6);

// A picture whose left half is red and right half green, with a blue top quarter across the
// whole width, so flips and turns can be told apart.
extern const char* const kQuadrantSvg;

class RenderFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 180;

    void SetUp() override;
    void TearDown() override;

    // Writes a file under the scratch asset folder.
    void WriteAsset(const std::string& relative, const std::string& content);
    engine::Scene& Load(const std::string& json) { return test.LoadScene(json); }
    // Draws the active scene and reads the frame back.
    void Draw();
    Rgb Pixel(int x, int y) const;

    testing_support::TestEngine test;
    std::unique_ptr<engine::SdlRenderer> renderer;
    engine::SurfacePtr frame;
    std::filesystem::path assets;
};

} // namespace render_test
