// Drawing one frame of a typical run at 1920x1080 offscreen on SDL's software renderer: about forty
// sprites (road tiles, scenery, coins, obstacles, ninjas, the runner) seen by the main camera, and
// the run HUD. Reports microseconds per frame; textures are warm, as they are after the first
// frames.
#include "bench/OffscreenStage.h"
#include "engine/render/Camera.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <string>

namespace {

// Writes one scene object as JSON text. `extra` lands inside the components array after the
// SpriteRenderer, so it must begin with a comma. Names and paths are not escaped, and snprintf
// cuts whatever exceeds the buffers, so keep them short and free of quotes.
std::string Sprite(const std::string& name, float x, float y, float w, float h,
                   const std::string& file, int order, const std::string& extra = "") {
    char head[200];
    std::snprintf(head, sizeof head, R"({"name": "%s", "position": [%g, %g, 0], "components": [)",
                  name.c_str(), x, y);
    char sprite[300];
    std::snprintf(
        sprite, sizeof sprite,
        R"({"type": "SpriteRenderer", "sprite": "%s", "size": [%g, %g], "sortingOrder": %d})",
        file.c_str(), w, h, order);
    return std::string(head) + sprite + extra + "]}";
}

// Builds the whole scene as text. The camera is written first, which lets `add` put a comma before
// every later object without a special case. The loops and the two single sprites make 40 sprites,
// a number DrawRunFrame reports.
std::string RunScene(bool withHud) {
    std::string objects = R"({"name": "Main Camera", "position": [0, 0, -10], "components": [
        {"type": "Camera", "viewHeight": 10, "isMain": true}]})";
    auto add = [&](const std::string& o) { objects += ",\n" + o; };
    // The tiles are 4 wide and 4 apart, so they meet edge to edge from x = -12 to x = 16.
    for (int i = 0; i < 8; ++i)
        add(Sprite("Tile" + std::to_string(i), -12 + i * 4.0f, -4, 4, 1.5f,
                   "sprites/roads/grass/tile.svg", 0));
    for (int i = 0; i < 5; ++i)
        add(Sprite("Deco" + std::to_string(i), -10 + i * 5.0f, -2.6f, 1.5f, 1.5f,
                   "sprites/roads/grass/deco.svg", -1));
    for (int i = 0; i < 2; ++i)
        add(Sprite("Panel" + std::to_string(i), -6 + i * 12.0f, 1, 12, 7,
                   "sprites/roads/grass/panel.svg", -5));
    // i % 3 sets the coins at three repeating heights: -1.5, -0.9 and -0.3.
    for (int i = 0; i < 15; ++i)
        add(Sprite("Coin" + std::to_string(i), -8 + i * 1.1f, -1.5f + (i % 3) * 0.6f, 0.6f, 0.6f,
                   "sprites/items/coin.svg", 2));
    // Each word serves twice, as the end of the object's name and as the picture's file name.
    const char* obstacles[] = {"spikes", "cone", "saw", "block", "moving", "trap"};
    for (int i = 0; i < 6; ++i)
        add(Sprite(std::string("Obstacle") + obstacles[i], -7 + i * 3.0f, -2.8f, 1, 1,
                   std::string("sprites/obstacles/") + obstacles[i] + ".svg", 1));
    for (int i = 0; i < 2; ++i)
        add(Sprite("Ninja" + std::to_string(i), 4 + i * 3.0f, -2.4f, 1.1f, 1.5f,
                   "sprites/ninja/run1.svg", 3,
                   R"(, {"type": "Animator", "controller": "animations/ninja.json"})"));
    add(Sprite("Runner", -4, -2.4f, 1.1f, 1.5f, "sprites/runner/run1.svg", 4,
               R"(, {"type": "Animator", "controller": "animations/runner.json"})"));
    add(Sprite("Flag", 8, -2.2f, 1, 2, "sprites/items/flag.svg", 1));
    if (withHud) {
        // Anchor and pivot are both the top left corner, so x counts rightwards and y is negative
        // going down: rect(40, -30, 90, 90) starts 40 in from the left and 30 below the top.
        auto rect = [](float x, float y, float w, float h) {
            char text[220];
            std::snprintf(
                text, sizeof text,
                R"({"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1],)"
                R"( "pivot": [0, 1], "anchoredPosition": [%g, %g], "sizeDelta": [%g, %g]})",
                x, y, w, h);
            return std::string(text);
        };
        // TurboBack and Turbo share one rectangle, so the bar lies on its background; a fillAmount
        // of 0.6 covers 360 of its 600 units. The std::string around the second piece is needed
        // because two literals cannot be joined with +.
        add(R"({"name": "HUD", "components": [{"type": "Canvas"}], "children": [)" +
            std::string(R"({"name": "CoinIcon", "components": [)") + rect(40, -30, 90, 90) +
            R"(, {"type": "UiImage", "sprite": "sprites/items/coin.svg"}]},)" +
            R"({"name": "Coins", "components": [)" + rect(140, -30, 260, 90) +
            R"(, {"type": "TextLabel", "text": "1234", "fontSize": 64, "align": "Left"}]},)" +
            R"({"name": "Hearts", "components": [)" + rect(440, -30, 200, 90) +
            R"(, {"type": "TextLabel", "text": "5", "fontSize": 64}]},)" +
            R"({"name": "Distance", "components": [)" + rect(760, -30, 400, 90) +
            R"(, {"type": "TextLabel", "text": "128 m", "fontSize": 64}]},)" +
            R"({"name": "TurboBack", "components": [)" + rect(40, -960, 600, 50) +
            R"(, {"type": "UiImage", "color": [0, 0, 0, 0.4], "cornerRadius": 20}]},)" +
            R"({"name": "Turbo", "components": [)" + rect(40, -960, 600, 50) +
            R"(, {"type": "UiImage", "color": [1, 0.6, 0], "fillHorizontal": true, "fillAmount": 0.6}]},)" +
            R"({"name": "Jump", "components": [)" + rect(1640, -820, 240, 240) +
            R"(, {"type": "UiImage", "color": [1, 1, 1, 0.5], "cornerRadius": 120}]})" + "]}");
    }
    return R"({"objects": [)" + objects + "]}";
}

// The base constructor does all the work, including the warm-up frames, before any timing starts.
// It reports failure through null pointers, so each benchmark tests them before its loop. The
// renderer is set after the scene, so a renderer that is there means the scene is too.
struct Setup : bench_support::OffscreenStage {
    explicit Setup(bool withHud)
        : OffscreenStage(bench_support::FullHdConfig(), RunScene(withHud), "Bench") {}
};

void DrawRunFrame(benchmark::State& state, bool withHud) {
    Setup setup(withHud);
    if (!setup.renderer || !setup.scene) {
        state.SkipWithError(setup.error.c_str());
        return;
    }
    auto* camera = setup.scene->Find("Main Camera");
    float x = 0;
    for (auto _ : state) {
        // The camera follows the runner, so every frame lands at new sub-pixel places.
        x += 0.07f;
        // x climbs by 0.07 to 1.96 on the 28th frame, and the 29th would pass 2 and returns to 0.
        // The moving camera also keeps the frames from being skipped as unchanged, which
        // BM_DrawStillFrame measures.
        if (x > 2) x = 0;
        camera->GetTransform().SetPosition({x, 0, -10});
        setup.renderer->DrawFrame(*setup.scene);
        // Queued drawing must finish inside the timing.
        SDL_RenderFlush(setup.renderer->Native());
    }
    // Counted by hand from RunScene: 8 tiles, 5 decos, 2 panels, 15 coins, 6 obstacles, 2 ninjas,
    // the runner and the flag. Change it along with the scene; the HUD's elements are not in it.
    state.counters["sprites"] = 40;
}

// Set against the world-only run below, the difference is what the HUD costs.
void BM_DrawRunFrame(benchmark::State& state) {
    DrawRunFrame(state, true);
}
void BM_DrawRunFrameWorldOnly(benchmark::State& state) {
    DrawRunFrame(state, false);
}

// What SDL itself costs to fill the same screen once with one colour: the floor a frame is
// measured against.
void BM_FillScreenOnce(benchmark::State& state) {
    Setup setup(false);
    if (!setup.renderer) {
        state.SkipWithError(setup.error.c_str());
        return;
    }
    SDL_Renderer* renderer = setup.renderer->Native();
    Uint8 shade = 0;
    for (auto _ : state) {
        // The shade changes on each pass and wraps from 255 to 0, so no fill repeats the colour
        // before it. The flush makes SDL carry out the queued clear inside the timing.
        SDL_SetRenderDrawColor(renderer, shade++, 128, 200, 255);
        SDL_RenderClear(renderer);
        SDL_RenderFlush(renderer);
    }
}

// A frame of the same scene that would show what is already there: worked out, not drawn.
void BM_DrawStillFrame(benchmark::State& state) {
    Setup setup(true);
    if (!setup.renderer || !setup.scene) {
        state.SkipWithError(setup.error.c_str());
        return;
    }
    // Nothing moves the camera or runs the engine between passes, so each DrawFrame meets the same
    // scene.
    for (auto _ : state) {
        setup.renderer->DrawFrame(*setup.scene);
        SDL_RenderFlush(setup.renderer->Native());
    }
    // A plain total, not divided by the iterations. Compare it with the iteration count: a much
    // lower number means that real drawing was timed.
    state.counters["skipped"] = static_cast<double>(setup.renderer->FramesSkipped());
}

// The cost of a screenshot's read-back, which headless runs pay only on photographed frames.
void BM_CaptureFrame(benchmark::State& state) {
    Setup setup(true);
    if (!setup.renderer) {
        state.SkipWithError(setup.error.c_str());
        return;
    }
    // Drawn once before the loop so that there is a picture to read back, and so that the timing
    // holds the capture alone.
    setup.renderer->DrawFrame(*setup.scene);
    for (auto _ : state) {
        std::string error;
        // The captured frame is released at the end of each pass, so freeing it is part of the
        // measured time.
        auto frame = setup.renderer->CaptureFrame(&error);
        benchmark::DoNotOptimize(frame.get());
    }
}

} // namespace

BENCHMARK(BM_DrawRunFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawRunFrameWorldOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FillScreenOnce)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawStillFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CaptureFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
