// What the world cameras put on the screen, checked at known pixels of a 320x180 frame. The
// cameras show 10 units top to bottom, so one unit is 18 pixels and the origin sits at the
// centre (160, 90) when the camera is at the origin.
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/data/ObjectTemplate.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/Found.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <filesystem>

namespace render_test {
namespace {

const Rgb kBlue{0, 0, 255};
const Rgb kRed{255, 0, 0};
const Rgb kGreen{0, 255, 0};
const Rgb kWhite{255, 255, 255};
const Rgb kBlack{0, 0, 0};

// Both arguments are pasted into the JSON as they stand: extra must start with its own comma, as
// it follows the background field, and position must be a whole array. The view height of 10 over
// 180 rows gives the 18 pixels a unit that the tests count on, and the background is the kBlue
// they look for where nothing is drawn.
std::string CameraJson(const std::string& extra = "", const std::string& position = "[0, 0, -10]") {
    return R"({"name": "Cam", "position": )" + position +
           R"(, "components": [{"type": "Camera", "viewHeight": 10, "background": [0, 0, 1])" +
           extra + "}]}";
}

// The objects are joined by the caller, commas included; an empty string gives a valid scene with
// nothing in it.
std::string Scene(const std::string& objects) {
    return R"({"objects": [)" + objects + "]}";
}

// A macro, so that a failure is reported at the line of the check itself. The lambda is there
// because EXPECT_PRED2 passes two values and Near takes three; it lets the default tolerance
// apply. Pixel reads the last frame read back, so a Draw must come first.
#define EXPECT_PIXEL(x, y, expected)                                                               \
    EXPECT_PRED2([](Rgb a, Rgb b) { return Near(a, b); }, Pixel(x, y), expected)                   \
        << "at (" << (x) << ", " << (y) << ")"

using WorldDraw = RenderFixture;

TEST_F(WorldDraw, TheCameraClearsToItsBackgroundAndNoCameraLeavesBlack) {
    Load(Scene(CameraJson()));
    Draw();
    EXPECT_EQ(frame->w, kWidth);
    EXPECT_EQ(frame->h, kHeight);
    for (auto [x, y] : {std::pair{0, 0}, {319, 179}, {160, 90}})
        EXPECT_PIXEL(x, y, kBlue);

    // The frame before was blue all over, so black here also shows that a scene without a camera
    // doesn't leave the old picture standing.
    Load(Scene(""));
    Draw();
    EXPECT_PIXEL(160, 90, kBlack);
}

TEST_F(WorldDraw, AFlatSpriteLandsWhereTheCameraLooks) {
    struct Case {
        const char* what;
        std::string camera;
        std::string scale;
        // The centre and half sizes are in screen pixels. In the last case 2 units scaled by 2
        // make 72 pixels, so the box runs from 160 to 232 about its centre at 196.
        int cx, cy, halfW, halfH;
    } cases[] = {
        // A 2x2 sprite at (2, 1): centre (160 + 36, 90 - 18), 36 pixels a side.
        {"camera at the origin", "[0, 0, -10]", "[1, 1]", 196, 72, 18, 18},
        {"camera on the sprite", "[2, 1, -10]", "[1, 1]", 160, 90, 18, 18},
        {"object scaled wider", "[0, 0, -10]", "[2, 1]", 196, 72, 36, 18},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Load(Scene(CameraJson("", c.camera) +
                   R"(, {"name": "Box", "position": [2, 1, 0], "scale": )" + c.scale +
                   R"(, "components": [{"type": "SpriteRenderer", "size": [2, 2]}]})"));
        Draw();
        EXPECT_PIXEL(c.cx, c.cy, kWhite);
        // The probes stand two pixels inside the corners and, below, two pixels outside the sides,
        // so rounding at an edge can't decide the result while a box of the wrong size or place
        // still fails.
        EXPECT_PIXEL(c.cx - c.halfW + 2, c.cy - c.halfH + 2, kWhite);
        EXPECT_PIXEL(c.cx + c.halfW - 2, c.cy + c.halfH - 2, kWhite);
        EXPECT_PIXEL(c.cx - c.halfW - 2, c.cy, kBlue);
        EXPECT_PIXEL(c.cx + c.halfW + 2, c.cy, kBlue);
        EXPECT_PIXEL(c.cx, c.cy - c.halfH - 2, kBlue);
        EXPECT_PIXEL(c.cx, c.cy + c.halfH + 2, kBlue);
    }
}

TEST_F(WorldDraw, ColourMultipliesAndAlphaIsClampedNeverWrapped) {
    // Wrapping would show here: -0.5 is about -127 levels, which stored in a byte becomes 129, a
    // half-visible box instead of none. In the same way 1.7 is 433 levels and would wrap to 177.
    // At 0.5 red and the blue background mix evenly, giving 128 and 127.
    struct Case {
        float alpha;
        Rgb expected;
    } cases[] = {
        {1.0f, kRed},    {0.5f, {128, 0, 127}},
        {0.0f, kBlue},   {-0.5f, kBlue}, // a coin faded past nothing stays invisible
        {-40.0f, kBlue},                 //
        {1.7f, kRed},                    // and too much is just opaque
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("alpha " + std::to_string(c.alpha));
        auto& scene = Load(Scene(CameraJson() + R"(, {"name": "Box", "components": [
            {"type": "SpriteRenderer", "size": [4, 4], "color": [1, 0, 0, 1]}]})"));
        auto* sprite =
            testing_support::Found(scene.Find("Box"), "Box").GetComponent<engine::SpriteRenderer>();
        // The alpha is set through the component after the load, the way a running game would
        // change it, and not read from the scene's JSON.
        sprite->SetColor({1, 0, 0, c.alpha});
        Draw();
        EXPECT_PIXEL(160, 90, c.expected);
    }
}

TEST_F(WorldDraw, FlipsAndTurnsMoveThePicture) {
    WriteAsset("sprites/quadrants.svg", kQuadrantSvg);
    // The 4x4 picture covers 124..196 by 54..126; its blue band is the top 18 pixels.
    struct Case {
        // The object's fields and the sprite's fields are kept apart because a turn or a negative
        // scale belongs to the object and a flip to the sprite; the last case needs one of each,
        // and they must cancel out.
        const char* what;
        std::string objectFields, spriteFields;
        Rgb left, right, top, bottom;
    } cases[] = {
        {"as drawn", "", "", kRed, kGreen, kBlue, kRed},
        {"flipX", "", R"(, "flipX": true)", kGreen, kRed, kBlue, kGreen},
        {"flipY", "", R"(, "flipY": true)", kRed, kGreen, kRed, kBlue},
        {"turned half round", R"(, "rotation": 180)", "", kGreen, kRed, kGreen, kBlue},
        {"turned a quarter counter-clockwise", R"(, "rotation": 90)", "", kBlue, kRed, kGreen,
         kRed},
        {"mirrored by a negative scale", R"(, "scale": [-1, 1])", "", kGreen, kRed, kBlue, kGreen},
        {"flipped twice is as drawn", R"(, "scale": [-1, 1])", R"(, "flipX": true)", kRed, kGreen,
         kBlue, kRed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Load(Scene(CameraJson() + R"(, {"name": "Pic")" + c.objectFields +
                   R"(, "components": [{"type": "SpriteRenderer", "sprite": "sprites/quadrants.svg",
                       "size": [4, 4])" +
                   c.spriteFields + "}]}"));
        Draw();
        // The left and right probes sit at row 100, whose mirror image is row 80, still below the
        // blue band that ends at 72, so a flip can't bring the band under them. For the quarter
        // turn, this point is 24 pixels left of the centre; turned back it lies 24 above it, and
        // the band starts 18 above, hence blue.
        EXPECT_PIXEL(136, 100, c.left);
        EXPECT_PIXEL(184, 100, c.right);
        // Row 60 is inside the blue band and row 120 is its mirror image about the centre, so a
        // vertical flip swaps what the two probes see.
        EXPECT_PIXEL(148, 60, c.top);
        EXPECT_PIXEL(148, 120, c.bottom);
    }
}

TEST_F(WorldDraw, RoadTilesLaidEndToEndMeetWithoutASeam) {
    // Like the road tiles, this picture reaches past its frame on the right (in red). At 216
    // pixels wide the rasteriser gives one column too many, which must not show at the seam.
    WriteAsset(
        "sprites/tile.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="200")"
        R"( viewBox="0 0 400 200"><rect x="-8" y="-8" width="440" height="216" fill="#f00"/>)"
        R"(<rect x="0" y="0" width="400" height="200" fill="#0f0"/></svg>)");
    // The three cameras put the seam on a whole pixel and on either side of one: 0.3 units are 5.4
    // pixels and -5.55 units are -99.9.
    for (float eye : {0.0f, 0.3f, -5.55f}) {
        SCOPED_TRACE("camera at " + std::to_string(eye));
        Load(Scene(CameraJson("", "[" + std::to_string(eye) + ", 0, -10]") + R"(, {"name": "A",
                  "position": [-6, 0, 0], "components": [
                  {"type": "SpriteRenderer", "sprite": "sprites/tile.svg", "size": [12, 6]}]},
                 {"name": "B", "position": [6, 0, 0], "components": [
                  {"type": "SpriteRenderer", "sprite": "sprites/tile.svg", "size": [12, 6]}]})"));
        Draw();
        // The tiles are 12 units wide and centred at -6 and 6, so they meet at world 0. That point
        // moves against the camera: at 0.3 it is drawn at column 155, at -5.55 at column 260.
        int seam = 160 - static_cast<int>(std::lround(eye * 18));
        // Seven columns about the seam must all be green: red would be the picture's overhang
        // showing, blue a gap between the tiles.
        for (int x = seam - 3; x <= seam + 3; ++x)
            EXPECT_PIXEL(x, 90, kGreen);
    }
}

TEST_F(WorldDraw, SortingOrderDecidesWhatIsOnTopThenCreationOrder) {
    struct Case {
        int firstOrder, secondOrder;
        Rgb onTop;
    } cases[] = {{1, 0, kRed}, {0, 1, kGreen}, {0, 0, kGreen}, {-3, -3, kGreen}, {5, -2, kRed}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.firstOrder) + " then " + std::to_string(c.secondOrder));
        Load(Scene(CameraJson() + R"(, {"name": "First", "components": [{"type": "SpriteRenderer",
                  "color": [1, 0, 0], "size": [3, 3], "sortingOrder": )" +
                   std::to_string(c.firstOrder) + R"(}]},
                 {"name": "Second", "components": [{"type": "SpriteRenderer",
                  "color": [0, 1, 0], "size": [3, 3], "sortingOrder": )" +
                   std::to_string(c.secondOrder) + "}]}"));
        Draw();
        EXPECT_PIXEL(160, 90, c.onTop);
    }
}

TEST_F(WorldDraw, HiddenSpritesDrawNothing) {
    // Each object would cover the centre in white but for a single reason: itself, its component
    // or its parent is switched off, it is invisible, or it is out of view. The view is about 17.8
    // units wide, so 100 units to the side is far outside it.
    const char* cases[] = {
        R"({"name": "Off", "active": false, "components": [{"type": "SpriteRenderer", "size": [3, 3]}]})",
        R"({"name": "Disabled", "components": [{"type": "SpriteRenderer", "size": [3, 3], "enabled": false}]})",
        R"({"name": "Invisible", "components": [{"type": "SpriteRenderer", "size": [3, 3], "visible": false}]})",
        R"({"name": "Parent", "active": false, "children": [
            {"name": "Child", "components": [{"type": "SpriteRenderer", "size": [3, 3]}]}]})",
        R"({"name": "FarAway", "position": [100, 0, 0], "components": [{"type": "SpriteRenderer", "size": [3, 3]}]})",
    };
    for (const char* object : cases) {
        SCOPED_TRACE(object);
        Load(Scene(CameraJson() + ", " + object));
        Draw();
        EXPECT_PIXEL(160, 90, kBlue);
    }
}

TEST_F(WorldDraw, ASecondCameraDrawsOverTheFirstByDepth) {
    // The party camera is made first but has the greater depth, so it draws last. It looks at
    // the sprite at (4, 0) from straight on; the main camera sees it 72 pixels right of centre.
    struct Case {
        // Clearing paints the camera's whole view with its green background before its sprites, so
        // the main camera's flag at the right is wiped out; without clearing, that flag stays and
        // a second one appears at the centre.
        bool partyClears;
        bool partyActive;
        Rgb atCentre, atRight, corner;
    } cases[] = {
        {false, true, kRed, kRed, kBlue},   // layered: both views show
        {true, true, kRed, kGreen, kGreen}, // a clearing camera hides the one below
        {true, false, kBlue, kRed, kBlue},  // switched off: only the main camera
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("clears ") + (c.partyClears ? "yes" : "no") + ", active " +
                     (c.partyActive ? "yes" : "no"));
        std::string party = R"({"name": "Party", "position": [4, 0, -10], "active": )" +
                            std::string(c.partyActive ? "true" : "false") +
                            R"(, "components": [{"type": "Camera", "viewHeight": 10, "depth": 1,
                              "background": [0, 1, 0], "clearBackground": )" +
                            (c.partyClears ? "true" : "false") + "}]}";
        // The party camera comes first in the JSON, so drawing in order of creation would put it
        // underneath and fail the clearing case; depth has to decide.
        Load(Scene(party + ", " + CameraJson(R"(, "isMain": true)") +
                   R"(, {"name": "Flag", "position": [4, 0, 0], "components": [
                       {"type": "SpriteRenderer", "size": [1, 1], "color": [1, 0, 0]}]})"));
        Draw();
        EXPECT_PIXEL(160, 90, c.atCentre);
        EXPECT_PIXEL(232, 90, c.atRight);
        // No sprite reaches this corner in either view, so it tells which camera's background was
        // painted last.
        EXPECT_PIXEL(2, 2, c.corner);
    }
}

TEST_F(WorldDraw, AMissingPictureDrawsNothingAndIsReportedOnce) {
    Load(Scene(CameraJson() + R"(, {"name": "Ghost", "components": [
        {"type": "SpriteRenderer", "sprite": "sprites/nowhere.svg", "size": [3, 3]}]},
        {"name": "Broken", "position": [5, 0, 0], "components": [
        {"type": "SpriteRenderer", "sprite": "sprites/broken.svg", "size": [3, 3]}]})"));
    WriteAsset("sprites/broken.svg", "<svg this is not");
    // The capture covers two draws of the same scene, so a failure that was not remembered would
    // be logged twice.
    engine::Log::StartCapture();
    Draw();
    Draw();
    auto lines = engine::Log::StopCapture();
    EXPECT_PIXEL(160, 90, kBlue);
    // The broken picture stands 5 units right of the centre: 160 + 90 is column 250.
    EXPECT_PIXEL(250, 90, kBlue);
    // The count is made by file name, so other lines in the log don't matter, but each picture
    // must be named in exactly one.
    for (const char* file : {"sprites/nowhere.svg", "sprites/broken.svg"})
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [&](const std::string& l) { return l.find(file) != l.npos; }),
                  1)
            << file;
}

TEST_F(WorldDraw, AnimationMotionMovesOnlyWhatIsDrawn) {
    auto& scene = Load(Scene(CameraJson() + R"(, {"name": "Box", "components": [
        {"type": "SpriteRenderer", "size": [2, 2]}]})"));
    auto* box = scene.Find("Box");
    auto* sprite = box->GetComponent<engine::SpriteRenderer>();
    // The offset moves the centre to (196, 72) and the scale doubles the width, so the box covers
    // columns 160 to 232 and rows 54 to 90. The pixel checked at (160, 90) is just below it.
    sprite->animOffset = {2, 1};
    sprite->animScale = {2, 1};
    Draw();
    EXPECT_PIXEL(160, 90, kBlue);
    EXPECT_PIXEL(196 - 30, 72, kWhite); // 72 pixels wide now, centred at (196, 72)
    EXPECT_PIXEL(196 + 30, 72, kWhite);
    // The object itself must stay put: anything that reads its position would otherwise follow the
    // animation.
    EXPECT_EQ(box->GetTransform().Position(), (engine::Vec3{0, 0, 0}));

    // The reset comes before the fade is set: with the offset still on, the centre would be blue
    // whatever the alpha, and the check would prove nothing.
    sprite->ResetAnimation();
    sprite->animAlpha = -2; // a fade overshooting stays invisible
    Draw();
    EXPECT_PIXEL(160, 90, kBlue);
}

// A scene's world pictures are made when it is loaded: a sprite shown later, an animation's
// next frame and a road piece instantiated mid-run, at either whole-pixel width its place on
// the screen gives it. Here the files are gone by the time they are first drawn, and every
// picture still shows.
TEST_F(WorldDraw, PicturesOfTheWorldAreMadeWhenTheSceneIsLoaded) {
    // One flat colour a file lets a single pixel tell which picture was drawn, or blue that none
    // was.
    auto flat = [](const char* fill) {
        return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)") +
               R"(<rect width="10" height="10" fill=")" + fill + R"("/></svg>)";
    };
    WriteAsset("hidden.svg", flat("#ff0000"));
    WriteAsset("still.svg", flat("#ffffff"));
    WriteAsset("running.svg", flat("#00ff00"));
    WriteAsset("piece.svg", flat("#ff0000"));
    WriteAsset("runner.json", R"({"states": [
        {"name": "run", "when": {"isRunning": true}, "frames": ["running.svg"]}]})");
    // 1.1 units are 19.8 pixels: 20 or 19 whole pixels, depending on where the piece stands.
    WriteAsset("prepared_piece.json", R"({"name": "Piece", "components": [
        {"type": "SpriteRenderer", "sprite": "piece.svg", "size": [1.1, 1.1]}]})");
    auto& scene = Load(Scene(CameraJson() + R"(,
        {"name": "Hidden", "active": false, "position": [-5, 0, 0], "components": [
            {"type": "SpriteRenderer", "sprite": "hidden.svg", "size": [2, 2]}]},
        {"name": "Runner", "position": [5, 0, 0], "components": [
            {"type": "SpriteRenderer", "sprite": "still.svg", "size": [2, 2]},
            {"type": "Animator", "controller": "runner.json"}]})"));
    std::string error;
    // Nothing in the scene names piece.svg; it is reached just through this template, so the
    // template has to be loaded before PrepareScene runs.
    const engine::ObjectTemplate* piece = engine::LoadTemplate("prepared_piece.json", &error);
    ASSERT_TRUE(piece) << error;
    renderer->PrepareScene(scene);

    // From here on a picture that was not made by PrepareScene can't be read any more and would
    // leave the background showing.
    for (const char* file : {"hidden.svg", "still.svg", "running.svg", "piece.svg"})
        std::filesystem::remove(assets / file);
    testing_support::Found(scene.Find("Hidden"), "Hidden").SetActive(true);
    auto* animator =
        testing_support::Found(scene.Find("Runner"), "Runner").GetComponent<engine::Animator>();
    animator->SetBool("isRunning", true);
    // A step of no time is enough to pick the state that the flag now calls for, so the sprite has
    // its running picture before the draw.
    animator->Step(0);
    scene.Instantiate(*piece, {0, 0, 0});             // 150.1 to 169.9: 20 pixels
    // The extra 1/36 of a unit is half a pixel. Edges at 204.6 and 224.4 round to 205 and 224, 19
    // pixels apart, while 150.1 and 169.9 round to 150 and 170, which is 20; so the one template
    // needs both sizes ready.
    scene.Instantiate(*piece, {3 + 1 / 36.0f, 0, 0}); // 204.6 to 224.4: 19 pixels
    Draw();
    EXPECT_PIXEL(70, 90, kRed);    // shown after the load
    EXPECT_PIXEL(250, 90, kGreen); // the animation's frame
    EXPECT_PIXEL(160, 90, kRed);
    EXPECT_PIXEL(214, 90, kRed);
}

} // namespace
} // namespace render_test
