// What the questions the game asks the physics world every frame cost on a stretch of road
// like the one the endless road keeps alive (about 60 colliders, most of them in road pieces
// of several parts): the runner's and a ninja's ground probe (ground layer only), a ninja's
// sight line (every layer, trigger areas too), and the sync before a step with nothing moved
// and with a coin in flight, the one thing the game moves by hand most frames.
//
//   bench_queries --benchmark_filter=Ground
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/SceneLoader.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using nlohmann::json;

constexpr int kPieces = 8; // road pieces alive at once
constexpr float kPieceLength = 12;
constexpr engine::LayerMask kGround{1u << 1};

json Part(const std::string& name, float x, float y, const char* layer, json components) {
    return {{"name", name},
            {"layer", layer},
            {"position", {x, y, 0}},
            {"components", std::move(components)}};
}

// A road piece as the game builds one: the ground, a step, trigger areas that chain the next
// piece and remove this one, an obstacle, and a row of coins.
json Piece(int i) {
    json children = json::array();
    children.push_back(Part("Ground", 0, -0.5f, "Ground",
                            {{{"type", "BoxCollider2D"}, {"size", {kPieceLength, 1}}}}));
    children.push_back(
        Part("Step", 3, 0.4f, "Ground", {{{"type", "BoxCollider2D"}, {"size", {2, 0.8}}}}));
    children.push_back(Part("Next", 4, 2, "Trigger",
                            {{{"type", "BoxCollider2D"}, {"size", {1, 6}}, {"isTrigger", true}}}));
    children.push_back(Part("Gone", -5, 2, "Trigger",
                            {{{"type", "BoxCollider2D"}, {"size", {1, 6}}, {"isTrigger", true}}}));
    children.push_back(
        Part("Spikes", -2, 0.3f, "Obstacle",
             {{{"type", "BoxCollider2D"}, {"size", {1, 0.6}}, {"isTrigger", true}}}));
    for (int c = 0; c < 3; ++c)
        children.push_back(
            Part("Coin" + std::to_string(c), -1 + 1.2f * c, 2.5f, "Coin",
                 {{{"type", "CircleCollider2D"}, {"radius", 0.3}, {"isTrigger", true}}}));
    json piece = Part("Piece" + std::to_string(i), kPieceLength * i, 0, "Default", json::array());
    piece["children"] = std::move(children);
    return piece;
}

json Road() {
    json objects = json::array();
    for (int i = 0; i < kPieces; ++i)
        objects.push_back(Piece(i));
    return {{"objects", std::move(objects)}};
}

struct Stretch {
    std::unique_ptr<engine::Engine> engine;
    engine::Scene* scene = nullptr;
    std::string error;

    Stretch() {
        engine::EngineConfig config;
        config.headless = true;
        config.fixedStep = 1.0f / 60.0f;
        engine = std::make_unique<engine::Engine>(config);
        if (!engine->LoadBuildList(&error)) return;
        auto built = engine::BuildSceneFromText(Road().dump(), "bench.json", "Bench", 0);
        if (!built.scene) {
            error = built.error;
            return;
        }
        scene = &engine::SceneManager::SetActiveScene(std::move(built.scene));
        engine::Time::SetTimeScale(1);
        engine->RunFrames(3);
    }
    ~Stretch() { engine::SceneManager::UnloadAll(); }
};

// The runner's feet on the ground (ground layer only).
void GroundProbe(benchmark::State& state) {
    Stretch road;
    if (!road.scene) return state.SkipWithError(road.error.c_str());
    float x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::Physics2D::OverlapCircle({x, 0.05f}, 0.1f, kGround));
        x = x > 80 ? 0 : x + 0.1f;
    }
    state.counters["colliders"] =
        static_cast<double>(engine::PhysicsWorld::Of(*road.scene).Colliders().size());
}
BENCHMARK(GroundProbe);

// A ninja looking ahead for an obstacle to jump: every layer, trigger areas too.
void SightLine(benchmark::State& state) {
    Stretch road;
    if (!road.scene) return state.SkipWithError(road.error.c_str());
    float x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            engine::Physics2D::Linecast({x, 0.5f}, {x + 3, 0.5f}, engine::LayerMask{}, true));
        x = x > 80 ? 0 : x + 0.1f;
    }
}
BENCHMARK(SightLine);

// The sync before a step: with nothing moved, and with one coin flying to the HUD.
void StepSync(benchmark::State& state) {
    Stretch road;
    if (!road.scene) return state.SkipWithError(road.error.c_str());
    engine::Transform& coin = road.scene->Find("Piece3")->FindChild("Coin1")->GetTransform();
    const bool flying = state.range(0) != 0;
    float y = 2.5f;
    for (auto _ : state) {
        if (flying) {
            y = y > 8 ? 2.5f : y + 0.1f;
            coin.SetLocalPosition({0.2f, y, 0});
        }
        engine::PhysicsWorld::Of(*road.scene).SyncFromObjects();
    }
}
BENCHMARK(StepSync)->Arg(0)->Arg(1);

} // namespace

BENCHMARK_MAIN();
