// Localized labels rewrite their text every frame from the record's language. This measures a
// frame of the component pass for a screen-full of labels (the pause and settings panels hold
// about 20, the main menu about 60), and the frame after a language change, when every label's
// text really changes. Reports nanoseconds per label per frame.
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/SceneLoader.h"
#include "game/core/GameController.h"
#include "game/i18n/LocalizedText.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

std::string SceneOfLabels(int count) {
    std::string objects = R"({"name": "Game", "components": [{"type": "GameController"}]})";
    for (int i = 0; i < count; ++i)
        objects +=
            R"(, {"name": "L)" + std::to_string(i) +
            R"(", "components": [{"type": "TextLabel"}, {"type": "LocalizedText", "setWord": )" +
            std::to_string(i % 44) + "}]}";
    return R"({"objects": [)" + objects + "]}";
}

engine::EngineConfig Headless() {
    engine::EngineConfig config;
    config.headless = true;
    config.audio = false;
    return config;
}

void LabelsEveryFrame(benchmark::State& state) {
    engine::Engine engine(Headless());
    const int count = static_cast<int>(state.range(0));
    auto result = engine::BuildSceneFromText(SceneOfLabels(count), "bench.json", "Bench", 0);
    if (!result.scene) {
        state.SkipWithError(result.error.c_str());
        return;
    }
    engine::Scene& scene = engine::SceneManager::SetActiveScene(std::move(result.scene));
    scene.RunComponentPass();
    for (auto _ : state)
        scene.RunComponentPass();
    state.counters["ns_per_label"] = benchmark::Counter(
        static_cast<double>(count),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    engine::SceneManager::UnloadAll();
}
BENCHMARK(LabelsEveryFrame)->Arg(20)->Arg(60)->Arg(200)->Unit(benchmark::kMicrosecond);

void LabelsAfterALanguageChange(benchmark::State& state) {
    engine::Engine engine(Headless());
    const int count = static_cast<int>(state.range(0));
    auto result = engine::BuildSceneFromText(SceneOfLabels(count), "bench.json", "Bench", 0);
    if (!result.scene) {
        state.SkipWithError(result.error.c_str());
        return;
    }
    engine::Scene& scene = engine::SceneManager::SetActiveScene(std::move(result.scene));
    auto* controller = scene.FindComponent<game::GameController>();
    scene.RunComponentPass();
    int language = 0;
    for (auto _ : state) {
        language = (language + 1) % 5;
        controller->SetLanguage(language);
        scene.RunComponentPass();
    }
    state.counters["ns_per_label"] = benchmark::Counter(
        static_cast<double>(count),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    engine::SceneManager::UnloadAll();
}
BENCHMARK(LabelsAfterALanguageChange)->Arg(20)->Arg(60)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
