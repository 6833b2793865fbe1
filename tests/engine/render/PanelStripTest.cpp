// A panel kept as its two ends and a strip of its alike middle columns: it draws the same
// pixels as the whole picture would, for a texture a fraction as wide, and falls back to the
// whole picture where cutting it would not pay or cannot be right.
#include "engine/render/TextureCache.h"
#include "engine/render/TextureMemory.h"
#include "tests/engine/render/RenderFixture.h"

#include <SDL.h>
#include <string>

namespace render_test {
namespace {

using PanelStripTest = RenderFixture;

// Rounded ends in their own colours, a band across the top and shading from top to bottom:
// every column between a tenth and nine tenths of the width is like every other.
const char* const kPanelSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 200 100">
<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#303080"/></linearGradient></defs>
<rect x="2" y="2" width="196" height="96" rx="16" fill="url(#g)" stroke="#202020" stroke-width="3"/>
<rect x="2" y="2" width="196" height="20" fill="#2f6fe0"/>
<rect x="6" y="40" width="10" height="30" fill="#e02020"/>
<rect x="184" y="40" width="10" height="30" fill="#20e020"/>
</svg>)svg";

std::string PanelScene(const std::string& image) {
    return R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas",
        "referenceResolution": [320, 180]}], "children": [{"name": "Panel", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
         "anchoredPosition": [13, 21], "sizeDelta": [290, 130]}, )" +
           image + "]}]}]}";
}

TEST_F(PanelStripTest, HowAPictureIsCut) {
    struct Case {
        const char* what;
        int width;
        float from, to;
        engine::ColumnStrip expected;
    };
    for (const Case& c : {
             Case{"a panel's alike middle", 1000, 0.08f, 0.92f, {81, 4, 81}},
             Case{"a narrow one, rounded up", 290, 0.1f, 0.9f, {30, 4, 30}},
             Case{"too narrow to pay", 10, 0.1f, 0.9f, {}},
             Case{"no alike part", 1000, 0, 0, {}},
             Case{"backwards", 1000, 0.9f, 0.1f, {}},
             Case{"the whole width", 1000, 0, 1, {}},
             Case{"no width", 0, 0.1f, 0.9f, {}},
         }) {
        const engine::ColumnStrip strip = engine::ColumnStripOf(c.width, c.from, c.to);
        EXPECT_EQ(strip.left, c.expected.left) << c.what;
        EXPECT_EQ(strip.strip, c.expected.strip) << c.what;
        EXPECT_EQ(strip.right, c.expected.right) << c.what;
    }
}

// Drawn at a size of its own (stretched out of its proportions, at an odd place), the cut
// panel gives the whole picture's pixels, its ends' colours and its top band included.
TEST_F(PanelStripTest, ACutPanelDrawsTheWholePicturesPixels) {
    WriteAsset("sprites/panel.svg", kPanelSvg);
    const std::string sprite = R"({"type": "UiImage", "sprite": "sprites/panel.svg")";
    Load(PanelScene(sprite + "}"));
    Draw();
    engine::SurfacePtr whole = std::move(frame);
    const std::uint64_t wholeBytes = engine::CountedTextureBytes().live;

    engine::ClearTextureCache(renderer->Native());
    const std::uint64_t none = engine::CountedTextureBytes().live;
    Load(PanelScene(sprite + R"(, "alikeColumns": [0.1, 0.9]})"));
    Draw();
    const std::uint64_t cutBytes = engine::CountedTextureBytes().live;
    ASSERT_NE(whole, nullptr);
    ASSERT_NE(frame, nullptr);
    int differing = 0;
    Rgb worst{};
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            std::swap(frame, whole);
            const Rgb expected = Pixel(x, y);
            std::swap(frame, whole);
            if (!Near(Pixel(x, y), expected, 2)) {
                ++differing;
                worst = Pixel(x, y);
            }
        }
    EXPECT_EQ(differing, 0) << "e.g. " << worst;
    EXPECT_TRUE(Near(Pixel(13 + 14, 21 + 70), {224, 32, 32}, 40)) << "left end's mark";
    EXPECT_TRUE(Near(Pixel(13 + 275, 21 + 70), {32, 224, 32}, 40)) << "right end's mark";
    // The whole picture is 290 x 130; the cut one its ends and four columns.
    EXPECT_EQ(cutBytes - none, (30u + 4u + 30u) * 130u * 4u);
    EXPECT_LT(cutBytes - none, (wholeBytes - none) / 4);
}

// Turned, or cut short by a fill, a panel is drawn whole, as before; so is a picture that
// cannot be read.
TEST_F(PanelStripTest, TurnedFilledOrMissingPanelsAreNotCut) {
    WriteAsset("sprites/panel.svg", kPanelSvg);
    SDL_Renderer* native = renderer->Native();
    EXPECT_EQ(engine::GetStripTexture(native, "sprites/missing.svg", 290, 130, 0.1f, 0.9f),
              nullptr);
    EXPECT_EQ(engine::GetStripTexture(native, "sprites/panel.svg", 10, 130, 0.1f, 0.9f), nullptr);
    Load(PanelScene(
        R"({"type": "UiImage", "sprite": "sprites/panel.svg", "alikeColumns": [0.1, 0.9],
             "fillHorizontal": true, "fillAmount": 0.5})"));
    Draw();
    // Half filled: the left half shows, the right half is the black screen.
    EXPECT_TRUE(Near(Pixel(13 + 14, 21 + 70), {224, 32, 32}, 40));
    EXPECT_TRUE(Near(Pixel(13 + 275, 21 + 70), {0, 0, 0}, 2));
}

} // namespace
} // namespace render_test
