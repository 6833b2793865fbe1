// The endless grass road played by our autopilot, headless, for a long stretch of game time:
// the cost of a frame, how much faster than real time the game runs, and whether the number
// of live road pieces and the memory stay flat. A death is answered by a paid continue (the
// runner comes back at its save point) so the road keeps being played; deaths are counted.
//
//   bench_endless_road --benchmark_filter=GrassRoad/216000   one hour of game time
//
// The second argument picks the preference store: 0 in memory, 1 a file in the temporary
// folder (as the program uses), so the store's share of the memory can be told apart.
//
// Counters: speedup (game seconds per wall second), the most road tiles, obstacle sets and
// objects alive at once, the resident memory at 10 minutes and at the end, the distance.
#include "app/Autopilot.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "game/core/GameController.h"
#include "game/run/Player.h"
#include "game/world/ObstacleSetBehaviour.h"
#include "game/world/RoadTileBehaviour.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

constexpr long kMinute = 3600; // frames at 60 per second

long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

struct Census {
    std::size_t tiles = 0, sets = 0, objects = 0;
};

void RemoveStore(const std::string& file) {
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(file + suffix);
}

Census Count(engine::Scene& scene) {
    Census c;
    c.tiles = scene.FindComponents<game::RoadTileBehaviour>(true).size();
    c.sets = scene.FindComponents<game::ObstacleSetBehaviour>(true).size();
    scene.ForEachObject([&](engine::SceneObject&) { ++c.objects; });
    return c;
}

void GrassRoad(benchmark::State& state) {
    const long frames = state.range(0);
    const bool fileStore = state.range(1) != 0;
    for (auto _ : state) {
        const std::string prefs = (std::filesystem::temp_directory_path() /
                                   ("bench_endless_road_" + std::to_string(getpid()) + ".db"))
                                      .string();
        if (fileStore) RemoveStore(prefs);
        engine::EngineConfig config;
        if (fileStore) config.prefsPath = prefs;
        config.headless = true;
        config.fixedStep = 1.0f / 60.0f;
        config.drawEveryFrame = false;
        engine::Engine engine(config);
        std::string error;
        if (!engine.LoadBuildList(&error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        engine::SceneManager::LoadScene("GrassRoad");
        engine::SceneManager::PerformPendingLoad();
        Autopilot autopilot;
        engine.SetFrameHooks(
            [&](long) {
                if (auto* scene = engine::SceneManager::ActiveScene())
                    autopilot.BeforeFrame(*scene);
            },
            nullptr);

        engine::Scene& scene = *engine::SceneManager::ActiveScene();
        auto* player = scene.FindComponent<game::Player>(true);
        auto* controller = scene.FindComponent<game::GameController>(true);
        engine::SceneObject* gameOver = scene.Find("GameOver/Menu");
        Census most;
        long rssAt10 = 0, deaths = 0;
        std::printf("%8s %8s %6s %5s %8s %9s\n", "minute", "x", "tiles", "sets", "objects",
                    "rss_kb");
        const auto begin = std::chrono::steady_clock::now();
        for (long f = 1; f <= frames; ++f) {
            engine.RunFrame();
            if (!player->Object().ActiveSelf()) {
                // The game-over screen is up: pay and go on from the save point.
                ++deaths;
                if (gameOver) gameOver->SetActive(false);
                controller->ContinueToPlay();
            }
            if (f % kMinute == 0) {
                Census now = Count(scene);
                most.tiles = std::max(most.tiles, now.tiles);
                most.sets = std::max(most.sets, now.sets);
                most.objects = std::max(most.objects, now.objects);
                const long rss = ResidentKb();
                if (f == 10 * kMinute) rssAt10 = rss;
                std::printf("%8ld %8.0f %6zu %5zu %8zu %9ld\n", f / kMinute,
                            player->GetTransform().Position().x, now.tiles, now.sets, now.objects,
                            rss);
            }
        }
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        state.SetIterationTime(wall);
        const double game = frames / 60.0;
        state.counters["speedup"] = game / wall;
        state.counters["us_per_frame"] = wall * 1e6 / frames;
        state.counters["most_tiles"] = static_cast<double>(most.tiles);
        state.counters["most_sets"] = static_cast<double>(most.sets);
        state.counters["most_objects"] = static_cast<double>(most.objects);
        state.counters["rss_10min_kb"] = static_cast<double>(rssAt10);
        state.counters["rss_end_kb"] = static_cast<double>(ResidentKb());
        state.counters["distance"] = player->GetTransform().Position().x;
        state.counters["deaths"] = static_cast<double>(deaths);
        if (fileStore) RemoveStore(prefs);
    }
}

BENCHMARK(GrassRoad)
    ->Args({10 * kMinute, 0})
    ->Args({60 * kMinute, 0})
    ->Args({60 * kMinute, 1})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
