// What the ghost of the best run costs the main thread each frame, at 1920x1080 offscreen:
// a run frame (physics, components, drawing) of a small road with its runner, once with the
// ghost of a stored ten-minute run shown and once with it hidden by the settings switch; and
// the ghost's own parts on their own: its every-frame step (finding its place between two
// poses, its animation) and drawing its translucent runner. Times are the main thread's own
// processor time. The store's round trip of the stored run (written as text, read back) is
// measured too.
#include "bench/OffscreenStage.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/device/PrefStore.h"
#include "engine/render/Animator.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/run/GhostKeys.h"
#include "game/run/GhostRunner.h"
#include "game/run/GhostStore.h"
#include "game/run/RunContentVersion.h"
#include "game/run/RunRecorder.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <string>

namespace {

constexpr char kScene[] = "GhostBench";

std::string SceneText() {
    std::string objects = R"({"name": "Main Camera", "position": [0, 0, -10], "components": [
        {"type": "Camera", "viewHeight": 10, "isMain": true}]})";
    auto sprite = [&](const std::string& name, float x, float y, float w, float h,
                      const std::string& file, int order, const std::string& extra = "") {
        char text[400];
        std::snprintf(text, sizeof text,
                      R"({"name": "%s", "position": [%g, %g, 0], "components": [)"
                      R"({"type": "SpriteRenderer", "sprite": "%s", "size": [%g, %g],)"
                      R"( "sortingOrder": %d}%s]})",
                      name.c_str(), x, y, file.c_str(), w, h, order, extra.c_str());
        objects += ",\n" + std::string(text);
    };
    for (int i = 0; i < 8; ++i)
        sprite("Tile" + std::to_string(i), -12 + i * 4.0f, -4, 4, 1.5f,
               "sprites/roads/grass/tile.svg", 0);
    for (int i = 0; i < 2; ++i)
        sprite("Panel" + std::to_string(i), -6 + i * 12.0f, 1, 12, 7,
               "sprites/roads/grass/panel.svg", -5);
    sprite("Runner", -4, -2.4f, 1, 1.4f, "sprites/runner/run1.svg", 20,
           R"(, {"type": "Animator", "controller": "animations/runner.json"},)"
           R"( {"type": "Player"})");
    // As the game's template has it.
    sprite("Ghost", 0, 0, 1, 1.4f, "sprites/runner/run1.svg", 18,
           R"(, {"type": "Animator", "controller": "animations/runner.json"},)"
           R"( {"type": "GhostRunner"})");
    return R"({"objects": [)" + objects + "]}";
}

// Ten minutes of a runner at 6.5 m/s a little ahead of the player's, a jump every second.
game::GhostRun TenMinuteRun() {
    game::GhostRun g;
    g.recording.physicsVersion = game::kRunPhysicsVersion;
    g.recording.contentVersion = game::RunContentVersion(kScene);
    g.recording.scene = kScene;
    const std::uint32_t steps = 50 * 60 * 10;
    g.recording.steps = steps;
    g.recording.checkpoints.resize(steps / game::kRunCheckpointSteps);
    for (std::uint32_t s = 0; s <= steps; s += game::kGhostPoseSteps) {
        const float t = static_cast<float>(s % 50) / 50.0f;
        const float x = -2 + 6.5f * static_cast<float>(s) * 0.02f;
        const float y = -2.4f + (t < 0.6f ? 9 * t - 25 * t * t : 0);
        g.poses.push_back({static_cast<std::int32_t>(std::lrint(x * 100)),
                           static_cast<std::int32_t>(std::lrint(std::max(y, -2.4f) * 100)), true});
    }
    g.outcome.farthestCm = g.poses.back().xCm;
    return g;
}

engine::EngineConfig GhostConfig() {
    engine::EngineConfig config = bench_support::FullHdConfig();
    config.fixedStep = 1.0f / 60.0f;
    return config;
}

struct Setup : bench_support::OffscreenStage {
    game::GhostRunner* ghost = nullptr;

    explicit Setup(bool ghostShown)
        : OffscreenStage(GhostConfig(), SceneText(), kScene, [ghostShown] {
              game::KeepIfBestRun(TenMinuteRun(), game::RunKind::Road);
              game::SetGhostHidden(!ghostShown);
          }) {
        if (!renderer) return;
        // The three frames let the ghost find its run.
        ghost = scene->FindComponent<game::GhostRunner>();
        if (ghost && ghostShown && !ghost->Drawn()) error = "the ghost is not drawn";
    }
    bool Ready(benchmark::State& state) {
        if (renderer && scene && ghost && error.empty()) return true;
        state.SkipWithError(error.empty() ? "no scene" : error.c_str());
        return false;
    }
};

// A whole frame: the physics step, the components (the ghost among them), the drawing.
void RunFrame(benchmark::State& state, bool ghostShown) {
    Setup setup(ghostShown);
    if (!setup.Ready(state)) return;
    for (auto _ : state) {
        setup.engine->RunFrame();
        SDL_RenderFlush(setup.renderer->Native());
    }
}
void BM_RunFrameWithGhost(benchmark::State& state) {
    RunFrame(state, true);
}
void BM_RunFrameGhostHidden(benchmark::State& state) {
    RunFrame(state, false);
}

// The ghost's every-frame step alone: its place between two poses and its animation.
void BM_GhostStep(benchmark::State& state) {
    Setup setup(true);
    if (!setup.Ready(state)) return;
    auto* animator = setup.ghost->GetComponent<engine::Animator>();
    for (auto _ : state) {
        setup.ghost->OnUpdate();
        animator->Step(1.0f / 60.0f);
    }
}

// Drawing the frame with the ghost's runner and without it: the difference is its picture.
void DrawFrame(benchmark::State& state, bool ghostShown) {
    Setup setup(true);
    if (!setup.Ready(state)) return;
    auto* sprite = setup.ghost->GetComponent<engine::SpriteRenderer>();
    auto* camera = setup.scene->Find("Main Camera");
    float x = 0;
    for (auto _ : state) {
        x += 0.07f;
        if (x > 2) x = 0;
        camera->GetTransform().SetPosition({x, 0, -10});
        sprite->visible = ghostShown;
        setup.renderer->DrawFrame(*setup.scene);
        SDL_RenderFlush(setup.renderer->Native());
    }
}
void BM_DrawWithGhost(benchmark::State& state) {
    DrawFrame(state, true);
}
void BM_DrawWithoutGhost(benchmark::State& state) {
    DrawFrame(state, false);
}

// A best run going into the store as text and read back, as a run's end and the next start do.
void BM_StoreRoundTrip(benchmark::State& state) {
    engine::EngineConfig config;
    config.headless = true;
    engine::Engine engine(config);
    const game::GhostRun run = TenMinuteRun();
    std::size_t bytes = 0;
    for (auto _ : state) {
        engine::Prefs().DeleteKey(game::GhostRunKey(kScene));
        game::KeepIfBestRun(run, game::RunKind::Road);
        benchmark::DoNotOptimize(game::StoredBestRun(kScene));
        bytes = engine::Prefs().GetString(game::GhostRunKey(kScene)).size();
    }
    state.counters["stored_bytes"] = static_cast<double>(bytes);
    state.counters["bytes_per_minute"] = static_cast<double>(bytes) / 10.0;
}

} // namespace

BENCHMARK(BM_RunFrameWithGhost)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RunFrameGhostHidden)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GhostStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawWithGhost)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawWithoutGhost)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreRoundTrip)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
