// Large rounded rectangles are drawn in pieces from one small shape of the same corners: the
// pixels must be those of the whole shape, fill bars included.
#include "engine/ui/ShapeDraw.h"
#include "tests/engine/ui/UiDrawFixture.h"
#include "tests/engine/ui/UiProbe.h"

#include <gtest/gtest.h>

namespace {

using ui_test::CanvasScene;
using ui_test::Rgb;
using ui_test::Widget;

std::string Rounded(const std::string& more = "") {
    return R"({"type": "UiImage", "color": [1, 1, 1, 1], "cornerRadius": 30)" + more + "}";
}

class RoundedShape : public ui_test::UiDrawFixture {};

TEST_F(RoundedShape, ALargeShapeHasTheCornersAndEdgesOfASmallOne) {
    OpenScreen(1920, 1080);
    // Small: 50-150 across and down, drawn whole. Big: 500-1100 across, 200-600 down. Bar: the
    // same width, 750-1050 down, filled to its middle (800).
    Load(CanvasScene(Widget("Small", 100, 100, 100, 100, Rounded()) + "," +
                     Widget("Big", 800, 400, 600, 400, Rounded()) + "," +
                     Widget("Bar", 800, 900, 600, 300,
                            Rounded(R"(, "fillHorizontal": true, "fillAmount": 0.5)"))));
    Draw();
    // Every corner pixel, seen from its own corner, as the small shape has it.
    int differing = 0;
    for (int d = 0; d < 32; ++d)
        for (int e = 0; e < 32; ++e) {
            const Rgb topLeft = Pixel(50 + e, 50 + d), bottomRight = Pixel(149 - e, 149 - d);
            const Rgb topRight = Pixel(149 - e, 50 + d), bottomLeft = Pixel(50 + e, 149 - d);
            differing += Pixel(500 + e, 200 + d) != topLeft;
            differing += Pixel(1099 - e, 599 - d) != bottomRight;
            differing += Pixel(1099 - e, 200 + d) != topRight;
            differing += Pixel(500 + e, 599 - d) != bottomLeft;
            differing += Pixel(500 + e, 750 + d) != topLeft;
            differing += Pixel(500 + e, 1049 - d) != bottomLeft;
        }
    EXPECT_EQ(differing, 0);
    const Rgb white{255, 255, 255}, black{0, 0, 0};
    struct Probe {
        const char* what;
        int x, y;
        Rgb expected;
    };
    for (Probe p :
         {Probe{"top edge", 800, 200, white}, Probe{"above it", 800, 199, black},
          Probe{"left edge", 500, 400, white}, Probe{"left of it", 499, 400, black},
          Probe{"bottom edge", 640, 599, white}, Probe{"right edge", 1099, 300, white},
          Probe{"middle", 800, 400, white}, Probe{"bar's filled end", 799, 900, white},
          Probe{"bar's empty half", 800, 900, black}, Probe{"bar's top edge", 700, 750, white},
          Probe{"bar's far corner, not shown", 1098, 1048, black}})
        EXPECT_EQ(Pixel(p.x, p.y), p.expected) << p.what;
    // The small shape's own texture, and one small one for both large shapes.
    EXPECT_EQ(engine::ShapeTextureCount(), 2);
}

} // namespace
