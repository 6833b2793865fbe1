// Interface costs per frame: a run HUD drawn with labels that keep their text and with labels
// rewritten every frame, and fingers dispatched to a menu.
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/SceneLoader.h"
#include "engine/input/InputState.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiDraw.h"
#include "engine/ui/UiInput.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

// Builds the scene as JSON text: an EventSystem, then one Canvas holding four labels followed by
// `buttons` buttons with the given corner radius.
std::string Hud(int buttons = 30, int radius = 10) {
    std::string labels;
    const char* names[] = {"Distance", "Best", "Coins", "Hearts"};
    // The comma goes before each label but the first. Labels sit 450 apart and are 400 wide: 250,
    // 700, 1150 and 1600.
    for (int i = 0; i < 4; ++i)
        labels +=
            std::string(i ? "," : "") + R"({"name": ")" + names[i] +
            R"(", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1],
                  "anchoredPosition": [)" +
            std::to_string(250 + 450 * i) + R"(, -80], "sizeDelta": [400, 100]},
                  {"type": "TextLabel", "text": "0", "fontSize": 64, "outline": [0, 0, 0, 1]}]})";
    // Labels come before the buttons, so each button can open with a comma and a count of 0 still
    // leaves valid JSON. With 30 buttons, x runs from -900 to 840 with gaps of 10.
    for (int i = 0; i < buttons; ++i)
        labels += R"(,{"name": "B)" + std::to_string(i) +
                  R"(", "components": [{"type": "RectTransform",
                  "anchoredPosition": [)" +
                  std::to_string(-900 + 60 * i) + R"(, 0], "sizeDelta": [50, 50]},
                  {"type": "UiImage", "color": [1, 0.5, 0, 1], "cornerRadius": )" +
                  std::to_string(radius) + R"(}, {"type": "Button"}]})";
    return R"({"objects": [{"name": "Events", "components": [{"type": "EventSystem"}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)" +
           labels + "]}]}";
}

// Members are built in declaration order and destroyed in reverse, so the engine exists before the
// renderer and outlives it.
struct Fixture {
    engine::Engine engine;
    std::unique_ptr<engine::SdlRenderer> renderer;
    engine::Scene* scene;
    explicit Fixture(int buttons = 30, int radius = 10) {
        engine::EngineConfig config;
        config.width = 1920;
        config.height = 1080;
        std::string error;
        renderer = engine::SdlRenderer::Create(config, &error);
        auto result = engine::BuildSceneFromText(Hud(buttons, radius), "hud.json", "Hud", 0);
        // The scene is moved into the SceneManager; `scene` only borrows it and must not be used
        // after UnloadAll.
        scene = &engine::SceneManager::SetActiveScene(std::move(result.scene));
    }
    // This body runs before the members are destroyed, so the scene and the UI textures go while
    // the renderer and engine still exist.
    ~Fixture() {
        engine::SceneManager::UnloadAll();
        engine::ReleaseUiTextures();
    }
};

void EmptyFrame(benchmark::State& state) {
    Fixture f;
    // Draws a scene without objects, a baseline to compare the other frame times with.
    engine::Scene empty("Empty", 0);
    for (auto _ : state)
        f.renderer->DrawFrame(empty);
}
BENCHMARK(EmptyFrame)->Unit(benchmark::kMicrosecond);

void LabelsOnly(benchmark::State& state) {
    Fixture f(0);
    for (auto _ : state)
        f.renderer->DrawFrame(*f.scene);
}
BENCHMARK(LabelsOnly)->Unit(benchmark::kMicrosecond);

void SquareButtons(benchmark::State& state) {
    // Same 30 buttons as HudSameText but with radius 0, so the difference between the two is the
    // cost of rounded corners.
    Fixture f(30, 0);
    for (auto _ : state)
        f.renderer->DrawFrame(*f.scene);
}
BENCHMARK(SquareButtons)->Unit(benchmark::kMicrosecond);

void HudSameText(benchmark::State& state) {
    Fixture f;
    for (auto _ : state)
        f.renderer->DrawFrame(*f.scene);
}
BENCHMARK(HudSameText)->Unit(benchmark::kMicrosecond);

void HudNewTextEveryFrame(benchmark::State& state) {
    Fixture f;
    // Looked up once, outside the timed loop, so the search is not measured.
    auto labels = f.scene->FindComponents<engine::TextLabel>();
    long n = 0;
    for (auto _ : state) {
        // The counter makes the text differ from the frame before: 1M, 2M, 3M.
        ++n;
        for (auto* l : labels)
            l->SetText(std::to_string(n) + "M");
        f.renderer->DrawFrame(*f.scene);
    }
}
BENCHMARK(HudNewTextEveryFrame)->Unit(benchmark::kMicrosecond);

void TwoFingersDispatched(benchmark::State& state) {
    Fixture f;
    engine::InputState input;
    for (auto _ : state) {
        // One iteration is two input frames, a press and a release of both fingers, and it ends
        // with none down, so the next iteration starts alike.
        input.PointerDown(1, {100, 540});
        input.PointerDown(2, {1500, 540});
        engine::DispatchPointerEvents(*f.scene, input, {1920, 1080});
        input.EndFrame();
        input.PointerUp(1, {100, 540});
        input.PointerUp(2, {1500, 540});
        engine::DispatchPointerEvents(*f.scene, input, {1920, 1080});
        input.EndFrame();
    }
}
BENCHMARK(TwoFingersDispatched)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
