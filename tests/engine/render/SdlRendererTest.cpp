// The offscreen backend: one fixed software renderer at exactly the asked size, screenshots
// that hold what was drawn, and clear refusals instead of crashes or half-written files.
#include "engine/core/Engine.h"
#include "engine/input/InputState.h"
#include "engine/render/TextureCache.h"
#include "tests/engine/render/RenderFixture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace render_test {
namespace {

using SdlRendererTest = RenderFixture;

TEST_F(SdlRendererTest, HeadlessDrawsWithOneFixedDriverAtTheAskedSize) {
    EXPECT_EQ(renderer->DriverName(), engine::SdlRenderer::kHeadlessDriver);
    EXPECT_EQ(renderer->ScreenSize(), (engine::Vec2{kWidth, kHeight}));
    EXPECT_TRUE(renderer->Headless());
    // With no quit waiting, a pump says to carry on; the false answer comes in the next test, once
    // SDL_QUIT is queued.
    EXPECT_TRUE(renderer->PumpEvents());
}

TEST_F(SdlRendererTest, QueuedEventsReachTheEngine) {
    int backgrounds = 0;
    test.Engine().SetBackgroundHandler([&] { ++backgrounds; });
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.touchId = 1;
    finger.tfinger.fingerId = 5;
    // SDL gives finger positions as fractions of the window, so 0.5 and 0.25 must come out as 160
    // and 45 pixels on the 320x180 screen.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    SDL_Event away{};
    away.type = SDL_APP_WILLENTERBACKGROUND;
    ASSERT_EQ(SDL_PushEvent(&finger), 1);
    // The touch is queued before the background event and one pump takes both, so their order here
    // is what makes the finger go down first and be released after.
    ASSERT_EQ(SDL_PushEvent(&away), 1);
    // A touch that comes in before the app goes away is seen, then let go.
    EXPECT_TRUE(renderer->PumpEvents());
    EXPECT_EQ(backgrounds, 1);
    const auto& pointers = test.Engine().Input().Pointers();
    ASSERT_EQ(pointers.size(), 1u);
    EXPECT_EQ(pointers[0].id, 5);
    EXPECT_FLOAT_EQ(pointers[0].position.x, kWidth * 0.5f);
    EXPECT_FLOAT_EQ(pointers[0].position.y, kHeight * 0.25f);
    // The pointer is still listed after the release, but no longer down, so a reader of the input
    // can see that it ended.
    EXPECT_FALSE(pointers[0].down);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    EXPECT_FALSE(renderer->PumpEvents());
    // The handler holds a reference to the local counter, and the engine outlives this test body,
    // so the handler is taken off before the counter goes.
    test.Engine().SetBackgroundHandler({});
}

TEST_F(SdlRendererTest, ImpossibleSizesAreRefusedWithAMessage) {
    // Each pair breaks the range in one way: a zero side, a negative side, and a side that is too
    // long beside one that is not.
    for (auto [w, h] : {std::pair{0, 180}, {320, -1}, {20000, 100}}) {
        engine::EngineConfig config;
        config.headless = true;
        config.width = w;
        config.height = h;
        std::string error;
        EXPECT_EQ(engine::CreateSdlRenderer(config, &error), nullptr);
        EXPECT_NE(error.find("out of range"), std::string::npos) << error;
    }
}

TEST_F(SdlRendererTest, AScreenshotHoldsTheLastFrame) {
    std::string error;
    auto file = (assets / "shot.png").string();
    // This has to come before the first Draw: it checks that a renderer with no frame yet refuses
    // and fills in the error.
    EXPECT_FALSE(renderer->SaveScreenshot(file, &error)) << "nothing drawn yet";
    EXPECT_NE(error.find("no frame"), std::string::npos) << error;

    Load(R"({"objects": [
        {"name": "Cam", "components": [{"type": "Camera", "background": [0, 0, 1]}]},
        {"name": "Box", "position": [-2, 0, 0], "components": [
            {"type": "SpriteRenderer", "size": [2, 2], "color": [1, 0.5, 0]}]}]})");
    Draw();
    ASSERT_TRUE(renderer->SaveScreenshot(file, &error)) << error;

    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // Converting to RGB24 fixes the layout at three bytes a pixel in red, green, blue order,
    // whatever format the PNG was loaded in. The result is a copy, so the loaded surface can be
    // freed at once.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgb, nullptr);
    EXPECT_EQ(rgb->w, kWidth);
    EXPECT_EQ(rgb->h, kHeight);
    for (auto [x, y] : {std::pair{0, 0}, {124, 90}, {160, 90}, {319, 179}}) {
        // Rows are pitch bytes apart, which may be more than the 960 bytes that 320 pixels take,
        // so the row offset can't be worked out from the width.
        const auto* p = static_cast<const Uint8*>(rgb->pixels) + y * rgb->pitch + x * 3;
        Rgb saved{p[0], p[1], p[2]};
        // PNG loses nothing, so the saved pixels must equal the frame exactly, with a tolerance of
        // 0.
        EXPECT_TRUE(Near(saved, Pixel(x, y), 0)) << saved << " vs " << Pixel(x, y);
    }
    // A green of 0.5 is 127.5 levels, so 128 is compared with the usual tolerance rather than
    // exactly.
    EXPECT_TRUE(Near(Pixel(124, 90), {255, 128, 0}));
    SDL_FreeSurface(rgb);
}

// Two programs may save the same screenshot at once (two test runs on one machine): each writes
// a partial file of its own, so neither cuts the other's picture short or renames it away.
TEST_F(SdlRendererTest, AScreenshotLeavesAnotherWritersPartialFileAlone) {
    Load(R"({"objects": [{"name": "Cam", "components": [{"type": "Camera"}]}]})");
    Draw();
    auto file = (assets / "shot.png").string();
    // One name is the plain partial name, the other looks like a temporary-name pattern whose X's
    // were never filled in; a save that used either as it stands would overwrite the planted text.
    const std::string others[] = {file + ".part", file + ".part-XXXXXX"};
    for (const auto& other : others)
        std::ofstream(other) << "another program's half picture";
    std::string error;
    ASSERT_TRUE(renderer->SaveScreenshot(file, &error)) << error;
    // The second save finds the picture already in place and must replace it, again without
    // touching the planted files.
    ASSERT_TRUE(renderer->SaveScreenshot(file, &error)) << error;
    EXPECT_GT(std::filesystem::file_size(file), 100u);
    for (const auto& other : others) {
        std::ifstream in(other);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
                  "another program's half picture")
            << other;
    }
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(assets))
        ++files;
    // The three are the screenshot and the two planted files, so this count holds only while the
    // test puts nothing else in the asset folder.
    EXPECT_EQ(files, 3) << "its own partial file is gone once the picture is in place";
}

TEST_F(SdlRendererTest, AScreenshotThatCannotBeWrittenSaysWhyAndLeavesNothing) {
    Load(R"({"objects": [{"name": "Cam", "components": [{"type": "Camera"}]}]})");
    Draw();
    // The parent folder is absent on purpose: the save must fail with the full path in its
    // message, and must not create the folder to get round it.
    auto file = (assets / "no-such-folder" / "shot.png").string();
    std::string error;
    EXPECT_FALSE(renderer->SaveScreenshot(file, &error));
    EXPECT_NE(error.find(file), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(assets / "no-such-folder"));
}

TEST_F(SdlRendererTest, SvgsAreRasterisedInStepsAtLeastAsLargeAsDrawn) {
    // Widths are rounded up to steps about a fifth apart, such as 108, 128 and 153, so 109 goes to
    // 128. Zero still gives 1, and the steps stop at 4096, which is why 9000 gets a raster smaller
    // than it asked for.
    struct Case {
        int wanted, raster;
    } steps[] = {{0, 1},     {1, 1},     {2, 2},     {3, 3},       {100, 108},
                 {108, 108}, {109, 128}, {129, 153}, {4000, 4096}, {9000, 4096}};
    for (auto c : steps)
        EXPECT_EQ(engine::SvgRasterWidth(c.wanted), c.raster) << c.wanted;

    WriteAsset("sprites/wide.svg",
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="50">)"
               R"(<rect width="200" height="50" fill="#fff"/></svg>)");
    // The picture is four times as wide as tall, and the raster must cover both sides asked for.
    // Drawn at 30x60, its height of 60 needs a width of 240; drawn at 100x100 it needs 400.
    struct Draw {
        int w, h, minW, minH;
    } draws[] = {{100, 25, 100, 25}, {100, 100, 400, 100}, {30, 60, 240, 60}};
    for (auto d : draws) {
        SDL_Texture* texture = engine::GetTexture(renderer->Native(), "sprites/wide.svg", d.w, d.h);
        ASSERT_NE(texture, nullptr);
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        EXPECT_GE(w, d.minW);
        EXPECT_GE(h, d.minH);
        // A step adds under a fifth, so a quarter more plus two pixels for rounding is a ceiling:
        // for 100 wide the raster must stay under 127, and 108 does.
        EXPECT_LT(w, d.minW * 5 / 4 + 2) << "a step, not a leap";
    }
    // Sizes within one step share a texture.
    EXPECT_EQ(engine::GetTexture(renderer->Native(), "sprites/wide.svg", 101, 20),
              engine::GetTexture(renderer->Native(), "sprites/wide.svg", 105, 26));
    // Above, 101x20 needs 101 wide and 105x26 needs 105, as 26 tall takes only 104; both round up
    // to 108. A width of 300 lies steps further on, so it must have a texture of its own.
    EXPECT_NE(engine::GetTexture(renderer->Native(), "sprites/wide.svg", 101, 20),
              engine::GetTexture(renderer->Native(), "sprites/wide.svg", 300, 20));
}

// An SVG's proportions are read from the size its root element states, without rasterising
// it: the figures must be the rasteriser's own for every picture of the game (one pixel off
// would change the size each picture is made at), and a size stated any other way is left to
// the rasteriser.
TEST_F(SdlRendererTest, AnSvgsStatedSizeGivesTheRasterisersOwnProportions) {
    int pictures = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SPRINTWAY_ASSET_DIR)) {
        if (entry.path().extension() != ".svg") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        int w = 0, h = 0;
        ASSERT_TRUE(engine::SvgProbeSize(bytes, &w, &h)) << entry.path();
        // The stream reads straight from the string without copying it, so bytes must live until
        // the load is done.
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        // This fits the picture inside a 256 square and keeps its shape: 200x50 would give 256x64.
        // The load leaves the stream open, hence the separate close.
        SDL_Surface* probe = IMG_LoadSizedSVG_RW(rw, 256, 256);
        SDL_RWclose(rw);
        ASSERT_NE(probe, nullptr) << entry.path();
        EXPECT_EQ(w, probe->w) << entry.path();
        EXPECT_EQ(h, probe->h) << entry.path();
        SDL_FreeSurface(probe);
        ++pictures;
    }
    // Without this, an asset folder with no SVG in it would pass with nothing compared.
    EXPECT_GT(pictures, 0);
    // In turn: a unit, no width or height, a percentage, a fraction, a zero side, an attribute
    // that merely ends in width, a comment ahead of the root, a second svg inside, and a tag that
    // merely starts with svg.
    for (const char* other : {
             R"(<svg width="10mm" height="10mm">)",
             R"(<svg viewBox="0 0 10 20">)",
             R"(<svg width="50%" height="10">)",
             R"(<svg width="10.5" height="3">)",
             R"(<svg width="0" height="3">)",
             R"(<svg data-width="10" height="3">)",
             R"(<!-- <svg width="1" height="1"> --><svg width="10" height="20">)",
             R"(<svg width="10" height="20"><svg width="5" height="5"/></svg>)",
             R"(<svgx width="10" height="20">)",
         }) {
        int w = 0, h = 0;
        EXPECT_FALSE(engine::SvgProbeSize(other, &w, &h)) << other;
    }
}

TEST_F(SdlRendererTest, PngsLoadOnceAtTheirOwnSize) {
    SDL_Surface* dot = SDL_CreateRGBSurfaceWithFormat(0, 6, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(dot, nullptr, SDL_MapRGBA(dot->format, 255, 0, 0, 255));
    // IMG_SavePNG doesn't create folders, so the sprites folder has to exist first.
    std::filesystem::create_directories(assets / "sprites");
    ASSERT_EQ(IMG_SavePNG(dot, (assets / "sprites/dot.png").string().c_str()), 0);
    SDL_FreeSurface(dot);

    // A PNG has one texture whatever size it is drawn at: 3x3 and 300x300 get the same pointer,
    // and it measures the file's own 6x4.
    SDL_Texture* small = engine::GetTexture(renderer->Native(), "sprites/dot.png", 3, 3);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(engine::GetTexture(renderer->Native(), "sprites/dot.png", 300, 300), small);
    int w = 0, h = 0;
    SDL_QueryTexture(small, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 6);
    EXPECT_EQ(h, 4);
    EXPECT_EQ(engine::GetTexture(renderer->Native(), "../dot.png", 3, 3), nullptr);
}

} // namespace
} // namespace render_test
