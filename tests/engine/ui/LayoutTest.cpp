// Rectangles from anchors, pivot, position and size, and the canvas scaled by height, on a
// 16:9 and a 20:9 phone.
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/Found.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

// One screen size with the results expected for it. scale is screen pixels per reference pixel,
// and name only labels a failed check.
struct Screen {
    const char* name;
    engine::Vec2 size;
    float scale;
    engine::Vec2 canvas; // reference pixels
};

// Every row expects a canvas 1080 high, so only the width varies. At 1600 x 720 the scale is 720 /
// 1080 = 0.667, and 1600 / 0.667 gives a canvas 2400 wide, the same as for 2400 x 1080.
constexpr Screen kScreens[] = {
    {"16:9 full HD", {1920, 1080}, 1, {1920, 1080}},
    {"16:9 small", {1280, 720}, 720.0f / 1080, {1920, 1080}},
    {"20:9", {2400, 1080}, 1, {2400, 1080}},
    {"19.5:9", {2340, 1080}, 1, {2340, 1080}},
    {"20:9 at 720", {1600, 720}, 720.0f / 1080, {2400, 1080}},
};

TEST(CanvasScale, MatchesHeightSoWiderPhonesGetAWiderCanvas) {
    engine::Canvas canvas;
    for (const Screen& s : kScreens) {
        EXPECT_FLOAT_EQ(canvas.ScaleFor(s.size), s.scale) << s.name;
        EXPECT_NEAR(canvas.SizeFor(s.size).x, s.canvas.x, 0.01f) << s.name;
        EXPECT_NEAR(canvas.SizeFor(s.size).y, s.canvas.y, 0.01f) << s.name;
    }
    // A screen of no size must not divide by zero.
    EXPECT_FLOAT_EQ(canvas.ScaleFor({0, 0}), 1);
    // With no screen the canvas falls back to its reference size at scale 1.
    EXPECT_EQ(canvas.SizeFor({0, 0}), (engine::Vec2{1920, 1080}));
}

// Anchors and pivot are fractions with y counted up from the bottom, while the expected rectangles
// are x, y, width, height with y counted down from the top. position moves the pivot away from the
// anchors, and size is added to whatever the anchors span.
struct Placement {
    const char* what;
    engine::Vec2 anchorMin, anchorMax, pivot, position, size;
    // Expected rectangle on the 16:9 canvas (1920 wide) and on the 20:9 one (2400 wide).
    engine::Rect at16x9, at20x9;
};

// Bottom-right button at 20:9: the anchor is x 2400, the offset of -40 puts the right edge at 2360
// and the width of 300 the left edge at 2060; the bottom edge is 1080 - 60 = 1020, so the top is
// 720. Top bar at 16:9: the span of 1920 with -100 added is 1820, which the middle pivot centres
// from x 50.
const Placement kPlacements[] = {
    {"centred",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {200, 100},
     {860, 490, 200, 100},
     {1100, 490, 200, 100}},
    {"raised above the centre (y up)",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 100},
     {200, 100},
     {860, 390, 200, 100},
     {1100, 390, 200, 100}},
    {"bottom-left button",
     {0, 0},
     {0, 0},
     {0, 0},
     {40, 60},
     {300, 300},
     {40, 720, 300, 300},
     {40, 720, 300, 300}},
    {"bottom-right button",
     {1, 0},
     {1, 0},
     {1, 0},
     {-40, 60},
     {300, 300},
     {1580, 720, 300, 300},
     {2060, 720, 300, 300}},
    {"top bar stretched across",
     {0, 1},
     {1, 1},
     {0.5f, 1},
     {0, 0},
     {-100, 120},
     {50, 0, 1820, 120},
     {50, 0, 2300, 120}},
    {"full screen with a margin",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {-40, -40},
     {20, 20, 1880, 1040},
     {20, 20, 2360, 1040}},
    {"pivot at the right edge",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {1, 0.5f},
     {0, 0},
     {200, 100},
     {760, 490, 200, 100},
     {1000, 490, 200, 100}},
};

// One widget is reused for all placements, so each pass must set all five fields or it would
// inherit values from the row before. No frame runs between a change and CanvasRect, so the
// rectangle has to follow the fields and the screen size at once.
TEST(Layout, AnchorsPivotAndSizeOnBothScreenShapes) {
    testing_support::TestEngine test;
    auto& scene = test.EmptyScene();
    auto& root = scene.CreateObject("Canvas");
    root.AddComponent<engine::Canvas>();
    auto& object = scene.CreateObject("Widget", &root);
    auto& rect = object.AddComponent<engine::RectTransform>();
    for (const Placement& p : kPlacements) {
        rect.anchorMin = p.anchorMin;
        rect.anchorMax = p.anchorMax;
        rect.pivot = p.pivot;
        rect.anchoredPosition = p.position;
        rect.sizeDelta = p.size;
        // The screen size is static, shared by all canvases, and still holds the 20:9 size from
        // the previous pass, so it is set again before each reading.
        engine::Canvas::SetScreenSize({1920, 1080});
        EXPECT_EQ(rect.CanvasRect(), p.at16x9) << p.what << " at 16:9";
        engine::Canvas::SetScreenSize({2400, 1080});
        EXPECT_EQ(rect.CanvasRect(), p.at20x9) << p.what << " at 20:9";
    }
}

// Group has no RectTransform, so Close must be anchored to Panel's rectangle through it. Close
// names no anchoredPosition, and the expected result needs that to mean no offset: its centre is
// at (2380, 20), and half of 80 taken off each way gives (2340, -20), partly outside the panel and
// the screen.
TEST(Layout, ChildrenSitInTheirParentsAndGroupsWithoutRectanglesPassThrough) {
    testing_support::TestEngine test;
    auto& scene =
        test.LoadScene(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}],
        "children": [{"name": "Panel", "components": [{"type": "RectTransform",
            "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "anchoredPosition": [-20, -20],
            "sizeDelta": [600, 400]}],
          "children": [{"name": "Group", "children": [{"name": "Close", "components": [
            {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
             "sizeDelta": [80, 80]}]}]}]}]}]})");
    engine::Canvas::SetScreenSize({2400, 1080});
    auto* close =
        testing_support::Found(scene.Find("Canvas/Panel/Group/Close"), "Canvas/Panel/Group/Close")
            .GetComponent<engine::RectTransform>();
    // The panel spans x 1780..2380, y 20..420; the close button is centred on its top-right.
    EXPECT_EQ(close->CanvasRect(), (engine::Rect{2340, -20, 80, 80}));
    // For an object without a rectangle of its own, WidgetRect gives the one it inherits from its
    // parent.
    EXPECT_EQ(engine::WidgetRect(*scene.Find("Canvas/Panel/Group")),
              (engine::Rect{1780, 20, 600, 400}));
}

// On this 2340 wide canvas the three anchor pairs span 0, 2340 and 1170 across, so the same final
// width needs a sizeDelta.x of 2340, 0 and 1170.
TEST(Layout, SetSizeGivesTheSizeWhateverTheAnchorsSpan) {
    testing_support::TestEngine test;
    auto& scene = test.EmptyScene();
    auto& root = scene.CreateObject("Canvas");
    root.AddComponent<engine::Canvas>();
    auto& rect = scene.CreateObject("Page", &root).AddComponent<engine::RectTransform>();
    engine::Canvas::SetScreenSize({2340, 1080});
    for (auto [min, max] : {std::pair{engine::Vec2{0.5f, 0.5f}, engine::Vec2{0.5f, 0.5f}},
                            std::pair{engine::Vec2{0, 0}, engine::Vec2{1, 1}},
                            std::pair{engine::Vec2{0.25f, 0}, engine::Vec2{0.75f, 1}}}) {
        rect.anchorMin = min;
        rect.anchorMax = max;
        // The anchors come first, because the sizeDelta that yields a given size depends on their
        // span.
        rect.SetSize({2340, 1080});
        EXPECT_NEAR(rect.Size().x, 2340, 0.01f);
        EXPECT_NEAR(rect.Size().y, 1080, 0.01f);
    }
}

} // namespace

namespace {

// The anchors give a quarter of the canvas width and sizeDelta a height of 460; the card is the
// largest shape of the kept ratio within that box. The pivot stays at its default, and the
// expected values are those of a centred one.
TEST(Layout, AKeptShapeShrinksAroundItsPivotWhenTheRoomIsTooNarrowOrTooFlat) {
    testing_support::TestEngine test;
    auto& scene = test.EmptyScene();
    auto& root = scene.CreateObject("Canvas");
    root.AddComponent<engine::Canvas>();
    auto& rect = scene.CreateObject("Card", &root).AddComponent<engine::RectTransform>();
    // A quarter of the width, 460 high, keeping a 360 x 460 picture's shape.
    rect.anchorMin = {0, 0.5f};
    rect.anchorMax = {0.25f, 0.5f};
    rect.sizeDelta = {0, 460};
    // Width over height: 360 wide goes with 460 high.
    rect.aspectRatio = 360.0f / 460.0f;
    struct Case {
        engine::Vec2 screen;
        engine::Rect expected;
    };
    // At 1200 the quarter is 300 wide, so the height is 300 * 460 / 360 = 383.33 and the top 540 -
    // 191.67 = 348.33. At 2400 the quarter is 600, the height keeps the width at 360, and the
    // spare 240 is split into 120 on each side.
    for (const Case& c : {
             // 4:3: a 360 px quarter is the limit, the height follows.
             Case{{1440, 1080}, {0, 310, 360, 460}},
             // Narrower: the width limits, the card stays centred on its pivot.
             Case{{1200, 1080}, {0, 348.3333f, 300, 383.3333f}},
             // Wider: the height limits, the card is centred in its quarter.
             Case{{2400, 1080}, {120, 310, 360, 460}},
         }) {
        engine::Canvas::SetScreenSize(c.screen);
        const engine::Rect r = rect.CanvasRect();
        EXPECT_NEAR(r.x, c.expected.x, 0.01f) << c.screen.x;
        EXPECT_NEAR(r.y, c.expected.y, 0.01f) << c.screen.x;
        EXPECT_NEAR(r.w, c.expected.w, 0.01f) << c.screen.x;
        EXPECT_NEAR(r.h, c.expected.h, 0.01f) << c.screen.x;
    }
}

} // namespace
