// A frame that would draw what is already on the screen is not drawn again, anything that
// changes the picture is, and pictures with no see-through pixel are copied without blending.
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawCommands.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/WorldDraw.h"
#include "engine/ui/ShapeDraw.h"
#include "engine/ui/UiDraw.h"
#include "engine/ui/UiImage.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/Found.h"

#include <SDL.h>
#include <functional>

namespace render_test {
namespace {

using FrameReuse = RenderFixture;

// A blue sky, a sprite and a rounded bar on a canvas of the screen's own size.
const char* const kStillScene = R"({"objects": [
    {"name": "Cam", "components": [{"type": "Camera", "viewHeight": 9, "background": [0, 0, 1]}]},
    {"name": "Box", "components": [
        {"type": "SpriteRenderer", "size": [2, 2], "color": [1, 0.5, 0]}]},
    {"name": "HUD", "components": [{"type": "Canvas", "referenceResolution": [320, 180]}],
     "children": [{"name": "Bar", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
         "anchoredPosition": [10, 10], "sizeDelta": [100, 20]},
        {"type": "UiImage", "color": [0, 1, 0], "cornerRadius": 8, "fillHorizontal": true,
         "fillAmount": 1}]}]}]})";

// Walks through six kinds of change. In every case a first draw fills the screen, a second with
// nothing altered must be skipped, and a third after the change must be drawn and look different
// at the chosen pixel.
TEST_F(FrameReuse, AStillFrameIsNotDrawnAgainAndEveryChangeIsDrawn) {
    struct Change {
        const char* what;
        std::function<void(engine::Scene&)> apply;
        int x, y; // a pixel the change shows at
    };
    // The pixels follow from the scene: a view 9 units high on 180 pixels gives 20 pixels a unit,
    // so the 2 x 2 box covers x 140..180 and y 70..110 around the middle of the screen.
    const Change changes[] = {
        {"moved",
         [](engine::Scene& s) {
             // Three units are 60 pixels, so the box now covers x 200..240. Column 200 was sky
             // before and is the first column of the box afterwards.
             testing_support::Found(s.Find("Box"), "Box").GetTransform().SetPosition({3, 0, 0});
         },
         200, 90},
        {"recoloured",
         [](engine::Scene& s) {
             // Orange to white leaves red at full strength; the difference shows in green, from
             // about 128 to 255, and in blue, from 0 to 255.
             testing_support::Found(s.Find("Box"), "Box")
                 .GetComponent<engine::SpriteRenderer>()
                 ->color = {1, 1, 1, 1};
         },
         160, 90},
        {"hidden",
         [](engine::Scene& s) {
             // With the box gone, the blue sky shows at the point that was its middle.
             testing_support::Found(s.Find("Box"), "Box")
                 .GetComponent<engine::SpriteRenderer>()
                 ->visible = false;
         },
         160, 90},
        {"animated",
         [](engine::Scene& s) {
             // The colour itself stays as it was; half the opacity lets the blue sky mix into the
             // orange.
             testing_support::Found(s.Find("Box"), "Box")
                 .GetComponent<engine::SpriteRenderer>()
                 ->animAlpha = 0.5f;
         },
         160, 90},
        {"fill shrunk",
         [](engine::Scene& s) {
             // The bar runs from x 10 to 110, so half a fill ends at 60 and the pixel at 90 turns
             // from green to sky.
             testing_support::Found(s.Find("HUD/Bar"), "HUD/Bar")
                 .GetComponent<engine::UiImage>()
                 ->SetFill(0.5f);
         },
         90, 160},
        {"sky changed",
         [](engine::Scene& s) {
             // The pixel at 5, 5 is clear of both the box and the bar, so it shows nothing but the
             // background.
             testing_support::Found(s.Find("Cam"), "Cam")
                 .GetComponent<engine::Camera>()
                 ->background = {1, 0, 0, 1};
         },
         5, 5},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // The scene is loaded afresh for each change, so one case's alteration does not carry over
        // into the next.
        engine::Scene& scene = Load(kStillScene);
        Draw();
        Rgb before = Pixel(change.x, change.y);
        // Both counts are read after the first draw and compared as differences, so the draws of
        // earlier cases and of the load do not matter.
        const long drawn = renderer->FramesDrawn();
        const long skipped = renderer->FramesSkipped();

        Draw();
        EXPECT_FALSE(renderer->DrewLastFrame());
        EXPECT_EQ(renderer->FramesDrawn(), drawn);
        EXPECT_EQ(renderer->FramesSkipped(), skipped + 1);
        // A tolerance of 0: a skipped frame has to leave exactly the same colour, not a close one.
        EXPECT_TRUE(Near(Pixel(change.x, change.y), before, 0))
            << "the kept frame still holds the picture";

        change.apply(scene);
        Draw();
        EXPECT_TRUE(renderer->DrewLastFrame());
        EXPECT_EQ(renderer->FramesDrawn(), drawn + 1);
        // Being counted as drawn is not enough. The pixel must differ by more than the tolerance
        // of 20, which shows that the new state reached the picture.
        EXPECT_FALSE(Near(Pixel(change.x, change.y), before, 20))
            << Pixel(change.x, change.y) << " was " << before;
    }
}

TEST_F(FrameReuse, LostPicturesAndAskedRedrawsDrawAgain) {
    Load(kStillScene);
    Draw();
    // Textures made again after the old ones went may sit at the old addresses: the same
    // commands are then no proof of the same picture.
    engine::ClearTextureCache(renderer->Native());
    Draw();
    EXPECT_TRUE(renderer->DrewLastFrame());
    // Nothing has changed since the redraw, so this one is skipped: clearing the cache costs one
    // extra frame and does not switch reuse off.
    Draw();
    EXPECT_FALSE(renderer->DrewLastFrame());
    // Here the scene and the textures are both untouched, so the request alone has to bring about
    // the redraw.
    renderer->ForceRedraw();
    Draw();
    EXPECT_TRUE(renderer->DrewLastFrame());
}

TEST_F(FrameReuse, OpaquePicturesAreCopiedWithoutBlending) {
    WriteAsset("sprites/solid.svg", kQuadrantSvg);
    // The circle touches the middle of each side of its 40 x 40 square but leaves the four corners
    // see-through, so this picture needs blending even in plain white.
    WriteAsset(
        "sprites/holed.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">)"
        R"(<circle cx="20" cy="20" r="20" fill="#ff0000"/></svg>)");
    // The sorting orders fix the sequence in which the sprites are recorded, which the expected
    // list below relies on. Solid and Faded share one opaque picture and differ in the alpha of
    // their colour, so the choice to blend cannot rest on the picture alone.
    engine::Scene& scene = Load(R"({"objects": [
        {"name": "Cam", "components": [{"type": "Camera", "viewHeight": 9}]},
        {"name": "Solid", "position": [-4, 0, 0], "components": [
            {"type": "SpriteRenderer", "sprite": "sprites/solid.svg", "size": [2, 2]}]},
        {"name": "Faded", "position": [0, 0, 0], "components": [
            {"type": "SpriteRenderer", "sprite": "sprites/solid.svg", "size": [2, 2],
             "color": [1, 1, 1, 0.5], "sortingOrder": 1}]},
        {"name": "Holed", "position": [4, 0, 0], "components": [
            {"type": "SpriteRenderer", "sprite": "sprites/holed.svg", "size": [2, 2],
             "sortingOrder": 2}]},
        {"name": "Flat", "position": [0, 3, 0], "components": [
            {"type": "SpriteRenderer", "size": [1, 1], "sortingOrder": 3}]}]})");
    // The world is recorded into a list of the test's own, between Begin and End, so that the
    // blend flag of each copy can be read directly.
    engine::DrawCommands commands;
    commands.Begin(renderer->Native());
    engine::DrawWorld(renderer->Native(), scene, {kWidth, kHeight});
    commands.End();

    std::vector<bool> blended;
    // Commands of other kinds, such as clearing to the sky, are passed over, leaving one entry for
    // each of the four sprites.
    for (const auto& c : commands.Commands())
        if (c.kind == engine::DrawCommand::Kind::Copy) blended.push_back(c.blend);
    // In order: Solid is opaque, Faded has an alpha of 0.5, Holed has see-through corners, and
    // Flat is a plain opaque colour with no sprite.
    EXPECT_EQ(blended, (std::vector<bool>{false, true, true, false}));

    // What the list draws is the picture: the opaque copy replaced the sky with its colours.
    Draw();
    // Solid stands 4 units left of the middle, so its centre is at x 80 and it covers 60..100.
    // These two points lie in its lower left and lower right quarters.
    EXPECT_TRUE(Near(Pixel(160 - 80 - 10, 90 + 10), {255, 0, 0}, 2)) << Pixel(70, 100);
    EXPECT_TRUE(Near(Pixel(160 - 80 + 10, 90 + 10), {0, 255, 0}, 2)) << Pixel(90, 100);
    // Blending stays where the picture lets the sky through: the circle's corner.
    const Rgb sky = Pixel(5, 5);
    // Holed is centred on 240, 90 with a radius of 20. This point is 19 pixels away both across
    // and up, about 27 in a straight line, so it is inside the sprite's square but outside the
    // circle.
    EXPECT_TRUE(Near(Pixel(160 + 80 - 19, 90 - 19), sky, 0)) << Pixel(221, 71);
}

TEST_F(FrameReuse, SteadySpritesGetPicturesOfTheirOwnSize) {
    WriteAsset("sprites/solid.svg", kQuadrantSvg);
    Load(R"({"objects": [
        {"name": "Cam", "components": [{"type": "Camera", "viewHeight": 9}]},
        {"name": "Solid", "components": [
            {"type": "SpriteRenderer", "sprite": "sprites/solid.svg", "size": [2.5, 1.5]}]}]})");
    engine::DrawCommands commands;
    commands.Begin(renderer->Native());
    engine::DrawWorld(renderer->Native(), *engine::SceneManager::ActiveScene(), {kWidth, kHeight});
    commands.End();
    // Stops the test here if the count is wrong, since the next line reads the second command by
    // its index.
    ASSERT_EQ(commands.Commands().size(), 2u); // the sky, the sprite
    const auto& copy = commands.Commands()[1];
    // The zeros stay if the query fails, and then match neither of the expected sizes.
    int w = 0, h = 0;
    SDL_QueryTexture(copy.texture, nullptr, nullptr, &w, &h);
    // 20 pixels a unit: drawn 50 x 30, copied from a 50 x 30 picture, no scaling.
    EXPECT_EQ(copy.w, 50);
    EXPECT_EQ(copy.h, 30);
    EXPECT_EQ(w, 50);
    EXPECT_EQ(h, 30);
}

TEST_F(FrameReuse, RoundedShapesAreRasterisedOnceAndCutByTheirFill) {
    engine::Scene& scene = Load(kStillScene);
    auto* bar =
        testing_support::Found(scene.Find("HUD/Bar"), "HUD/Bar").GetComponent<engine::UiImage>();
    Draw();
    const Rgb sky = Pixel(5, 5);
    // The bar spans x 10..110, y 150..170 on screen.
    EXPECT_TRUE(Near(Pixel(60, 160), {0, 255, 0}, 2)) << Pixel(60, 160);
    // With a radius of 8, the outermost pixel of the corner lies outside the curve.
    EXPECT_TRUE(Near(Pixel(10, 150), sky, 0)) << "the rounded corner lets the sky through";
    // The bar is 20 high and its corners take 8 at the top and 8 at the bottom, leaving a straight
    // edge from y 158 to 162. Row 160 is within it, so the bar is green close to its end.
    EXPECT_TRUE(Near(Pixel(14, 160), {0, 255, 0}, 2)) << "the straight left edge is filled";
    for (float fill : {0.8f, 0.5f, 0.25f}) {
        bar->SetFill(fill);
        Draw();
        // The last column of the fill, worked out from the bar's left edge at 10: a fill of 0.8
        // ends at 90, so 88 must be green and 91 must be sky.
        const int end = 10 + static_cast<int>(100 * fill);
        EXPECT_TRUE(Near(Pixel(end - 2, 160), {0, 255, 0}, 2)) << fill;
        EXPECT_TRUE(Near(Pixel(end + 1, 160), sky, 0)) << fill;
    }
    // Four fills were drawn from one texture. The fill cuts the finished shape and must not become
    // part of what tells shapes apart, or an animated bar would make a new texture at each step.
    EXPECT_EQ(engine::ShapeTextureCount(), 1);
}

TEST_F(FrameReuse, ARoundedShapeOnScreenIsRasterisedWithTheLoadAndAHiddenOneWhenItShows) {
    engine::Scene& scene = Load(R"({"objects": [
    {"name": "HUD", "components": [{"type": "Canvas", "referenceResolution": [320, 180]}],
     "children": [
        {"name": "Bar", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
             "anchoredPosition": [10, 10], "sizeDelta": [100, 20]},
            {"type": "UiImage", "color": [0, 1, 0], "cornerRadius": 8}]},
        {"name": "Panel", "active": false, "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
             "anchoredPosition": [40, 40], "sizeDelta": [200, 90]},
            {"type": "UiImage", "color": [1, 1, 1], "cornerRadius": 12}]}]}]})");
    // Preparing comes before the first draw, so the count that follows can come from the load
    // alone. The inactive panel must not add to it.
    renderer->PrepareScene(scene);
    EXPECT_EQ(engine::ShapeTextureCount(), 1) << "the bar's shape, made while loading";
    Draw();
    EXPECT_EQ(engine::ShapeTextureCount(), 1) << "the first frame made a shape of its own";
    testing_support::Found(scene.Find("HUD/Panel"), "HUD/Panel").SetActive(true);
    Draw();
    // The panel differs from the bar in size and corner radius, so it cannot share the bar's
    // texture and adds a second.
    EXPECT_EQ(engine::ShapeTextureCount(), 2);
    // The panel covers x 40..240 and y 50..140 on screen, so this point is well inside it, away
    // from its rounded corners.
    EXPECT_TRUE(Near(Pixel(140, 85), {255, 255, 255}, 2)) << Pixel(140, 85);
}

} // namespace
} // namespace render_test

namespace render_test {
namespace {

TEST_F(FrameReuse, APictureAtEverNewSizesFallsBackToStepsUntilItsRendererStartsAfresh) {
    WriteAsset("sprites/solid.svg", kQuadrantSvg);
    auto size = [](SDL_Texture* texture) {
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        return std::pair{w, h};
    };
    SDL_Renderer* native = renderer->Native();
    // Six widths, 30 to 35, at one height: each is a new size for the same picture and is still
    // made exactly as asked.
    for (int width = 30; width < 36; ++width)
        EXPECT_EQ(size(engine::GetSizedTexture(native, "sprites/solid.svg", width, 20)),
                  (std::pair{width, 20}));
    // A seventh size: this picture is growing on screen, and gets the stepped pictures.
    EXPECT_NE(size(engine::GetSizedTexture(native, "sprites/solid.svg", 37, 20)),
              (std::pair{37, 20}));
    // Sizes already made are still served.
    EXPECT_EQ(size(engine::GetSizedTexture(native, "sprites/solid.svg", 31, 20)),
              (std::pair{31, 20}));

    // Clearing forgets the sizes counted so far as well as the textures, so the width refused a
    // moment ago is now made exactly.
    engine::ClearTextureCache(native);
    EXPECT_EQ(size(engine::GetSizedTexture(native, "sprites/solid.svg", 37, 20)),
              (std::pair{37, 20}));
}

} // namespace
} // namespace render_test
