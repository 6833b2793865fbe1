// One headless engine frame of a busy level (about 200 objects, 60 bodies, 30 trigger areas)
// against a bare Box2D world stepping the same bodies with the same shapes, in the same run.
// The engine frame pays for everything around the step: transform sync both ways, the
// overlap pass for static and kinematic pairs, contact delivery, the component and
// sequence passes. Reports microseconds per frame and per step for both, and the ratio.
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/SceneLoader.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Runs its body along the road at a steady speed, turning round now and then so the level
// stays busy for as long as the benchmark runs.
class BenchRunner : public engine::Component {
public:
    float speed = 5;
    float turnEvery = 4;
    void OnUpdate() override {
        clock_ += engine::Time::DeltaTime();
        if (clock_ >= turnEvery) {
            clock_ -= turnEvery;
            speed = -speed;
        }
        auto* body = GetComponent<engine::Rigidbody2D>();
        body->SetVelocity({speed, body->Velocity().y});
    }

private:
    float clock_ = 0;
};

// Moves a kinematic obstacle back and forth, as the game's moving obstacles do.
class BenchSwing : public engine::Component {
public:
    float period = 1;
    void OnUpdate() override {
        clock_ += engine::Time::DeltaTime();
        if (clock_ < period) return;
        clock_ -= period;
        auto* body = GetComponent<engine::Rigidbody2D>();
        body->SetVelocity(body->Velocity() * -1.0f);
    }

private:
    float clock_ = 0;
};

} // namespace

SPRINTWAY_COMPONENT(BenchRunner) {
    type.Field("speed", &BenchRunner::speed).Field("turnEvery", &BenchRunner::turnEvery);
}
SPRINTWAY_COMPONENT(BenchSwing) {
    type.Field("period", &BenchSwing::period);
}

namespace {

using nlohmann::json;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kRoadTiles = 20, kCrates = 20, kNinjas = 15, kSwings = 24, kCoins = 15;
constexpr int kBodies = 1 + kCrates + kNinjas + kSwings;
constexpr int kTriggers = kNinjas + kCoins;
constexpr int kPlainObjects = 200 - kRoadTiles - kBodies - kCoins;

json Object(const std::string& name, float x, float y, json components) {
    return {{"name", name}, {"position", {x, y, 0}}, {"components", std::move(components)}};
}

json LevelScene() {
    json objects = json::array();
    for (int i = 0; i < kRoadTiles; ++i)
        objects.push_back(Object("Road" + std::to_string(i), -40 + 4.0f * i, -0.5f,
                                 {{{"type", "BoxCollider2D"}, {"size", {4, 1}}}}));
    objects.push_back(Object("Runner", 0, 1,
                             {{{"type", "Rigidbody2D"}, {"freezeRotation", true}},
                              {{"type", "CapsuleCollider2D"}, {"size", {0.6, 1.8}}},
                              {{"type", "CircleCollider2D"}, {"radius", 0.45}, {"enabled", false}},
                              {{"type", "BenchRunner"}, {"speed", 5}}}));
    for (int i = 0; i < kCrates; ++i)
        objects.push_back(Object("Crate" + std::to_string(i), -36 + 3.6f * i, 0.45f,
                                 {{{"type", "Rigidbody2D"}, {"mass", 2}},
                                  {{"type", "BoxCollider2D"}, {"size", {0.8, 0.8}}}}));
    for (int i = 0; i < kNinjas; ++i)
        objects.push_back(Object("Ninja" + std::to_string(i), -30 + 4.0f * i, 1,
                                 {{{"type", "Rigidbody2D"}, {"freezeRotation", true}},
                                  {{"type", "CapsuleCollider2D"}, {"size", {0.6, 1.6}}},
                                  {{"type", "BoxCollider2D"},
                                   {"size", {6, 3}},
                                   {"offset", {-3, 0}},
                                   {"isTrigger", true}},
                                  {{"type", "BenchRunner"}, {"speed", -2}, {"turnEvery", 3}}}));
    for (int i = 0; i < kSwings; ++i)
        objects.push_back(Object("Swing" + std::to_string(i), -38 + 3.3f * i, 3.5f,
                                 {{{"type", "Rigidbody2D"}, {"bodyType", "Kinematic"}},
                                  {{"type", "BoxCollider2D"}},
                                  {{"type", "BenchSwing"}}}));
    for (int i = 0; i < kCoins; ++i)
        objects.push_back(
            Object("Coin" + std::to_string(i), -35 + 5.0f * i, 1.5f,
                   {{{"type", "CircleCollider2D"}, {"radius", 0.3}, {"isTrigger", true}}}));
    // Scenery, panels and points without physics: three to a family.
    for (int i = 0; i < kPlainObjects / 3; ++i) {
        json deco = Object("Deco" + std::to_string(i), -40 + 2.0f * i, 4, json::array());
        deco["children"] = {Object("Part", 0, 1, json::array()),
                            Object("Point", 0.5f, 0, json::array())};
        objects.push_back(std::move(deco));
    }
    return {{"objects", std::move(objects)}};
}

struct Level {
    std::unique_ptr<engine::Engine> engine;
    engine::Scene* scene = nullptr;
    std::string error;

    Level() {
        engine::EngineConfig config;
        config.headless = true;
        config.fixedStep = kFrame;
        engine = std::make_unique<engine::Engine>(config);
        if (!engine->LoadBuildList(&error)) return;
        auto built = engine::BuildSceneFromText(LevelScene().dump(), "bench.json", "Bench", 0);
        if (!built.scene) {
            error = built.error;
            return;
        }
        scene = &engine::SceneManager::SetActiveScene(std::move(built.scene));
        engine::Time::SetTimeScale(1);
        engine->RunFrames(120); // crates and ninjas land, the runner is under way
    }
    ~Level() { engine::SceneManager::UnloadAll(); }
};

// The runners' and swings' driving, step by step, for bodies of either kind.
void SetVelocity(b2Body* body, b2Vec2 v) {
    body->SetLinearVelocity(v);
}
b2Vec2 VelocityOf(b2Body* body) {
    return body->GetLinearVelocity();
}
void SetVelocity(engine::Rigidbody2D* body, b2Vec2 v) {
    body->SetVelocity({v.x, v.y});
}
b2Vec2 VelocityOf(engine::Rigidbody2D* body) {
    const engine::Vec2 v = body->Velocity();
    return {v.x, v.y};
}

template <class Body> struct Drivers {
    struct Runner {
        Body* body;
        float speed, turnEvery, clock = 0;
    };
    struct Swing {
        Body* body;
        float period, clock = 0;
    };
    std::vector<Runner> runners;
    std::vector<Swing> swings;

    template <class Map> Drivers(engine::Scene& scene, Map bodyOf) {
        for (auto* r : scene.FindComponents<BenchRunner>())
            runners.push_back(
                {bodyOf(r->template GetComponent<engine::Rigidbody2D>()), r->speed, r->turnEvery});
        for (auto* s : scene.FindComponents<BenchSwing>())
            swings.push_back({bodyOf(s->template GetComponent<engine::Rigidbody2D>()), s->period});
    }

    void Step() {
        const float dt = engine::Physics2D::kFixedStep;
        for (Runner& r : runners) {
            r.clock += dt;
            if (r.clock >= r.turnEvery) {
                r.clock -= r.turnEvery;
                r.speed = -r.speed;
            }
            SetVelocity(r.body, b2Vec2(r.speed, VelocityOf(r.body).y));
        }
        for (Swing& s : swings) {
            s.clock += dt;
            if (s.clock < s.period) continue;
            s.clock -= s.period;
            SetVelocity(s.body, -VelocityOf(s.body));
        }
    }
};

// The same bodies and shapes in a Box2D world of their own, driven the same way.
struct BareWorld {
    b2World world{b2Vec2(0, -9.81f)};
    std::unordered_map<const b2Body*, b2Body*> copies;
    Drivers<b2Body> drivers;
    double accumulator = 0;
    long steps = 0;

    explicit BareWorld(engine::Scene& scene)
        : drivers(scene, [this, &scene](engine::Rigidbody2D* body) {
              if (copies.empty()) Copy(scene);
              return copies.at(body->Body());
          }) {}

    void Copy(engine::Scene& scene) {
        world.SetAllowSleeping(false);
        for (b2Body* b = engine::PhysicsWorld::Of(scene).World().GetBodyList(); b;
             b = b->GetNext()) {
            b2BodyDef def;
            def.type = b->GetType();
            def.position = b->GetPosition();
            def.angle = b->GetAngle();
            def.linearVelocity = b->GetLinearVelocity();
            def.angularVelocity = b->GetAngularVelocity();
            def.fixedRotation = b->IsFixedRotation();
            def.gravityScale = b->GetGravityScale();
            def.enabled = b->IsEnabled();
            def.allowSleep = false;
            b2Body* copy = world.CreateBody(&def);
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
                b2FixtureDef fd;
                fd.shape = f->GetShape();
                fd.density = f->GetDensity();
                fd.friction = f->GetFriction();
                fd.restitution = f->GetRestitution();
                fd.isSensor = f->IsSensor();
                copy->CreateFixture(&fd);
            }
            copies[b] = copy;
        }
    }

    void Step() {
        drivers.Step();
        world.Step(engine::Physics2D::kFixedStep, 8, 3);
        ++steps;
    }

    // A frame's worth of steps, accumulated as the engine does.
    void Frame() {
        accumulator += kFrame;
        while (accumulator + 1e-6 >= engine::Physics2D::kFixedStep) {
            accumulator -= engine::Physics2D::kFixedStep;
            Step();
        }
    }
};

// What the level holds, and how busy the world was at the end: the runs drift apart, so a
// ratio means something only where the contact counts are alike.
void Describe(benchmark::State& state, const b2World& world, long steps) {
    state.counters["objects"] = kRoadTiles + kBodies + kCoins + kPlainObjects / 3 * 3;
    state.counters["bodies"] = kBodies;
    state.counters["triggers"] = kTriggers;
    state.counters["contacts"] = world.GetContactCount();
    state.counters["steps/iter"] =
        state.iterations() ? static_cast<double>(steps) / static_cast<double>(state.iterations())
                           : 0;
}

// The engine and the bare world take turns within one loop, each timed on its own, so that
// both meet the same machine load; the ratio is taken over the whole run.
template <class Ours, class Bare>
void Alternate(benchmark::State& state, Ours ours, Bare bare, const b2World& world,
               const long& steps) {
    using Clock = std::chrono::steady_clock;
    Clock::duration oursTime{}, bareTime{};
    const long before = steps;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        ours();
        const auto t1 = Clock::now();
        bare();
        oursTime += t1 - t0;
        bareTime += Clock::now() - t1;
    }
    Describe(state, world, steps - before);
    const double n = static_cast<double>(state.iterations());
    const double oursUs = std::chrono::duration<double, std::micro>(oursTime).count() / n;
    const double bareUs = std::chrono::duration<double, std::micro>(bareTime).count() / n;
    state.counters["engine_us"] = oursUs;
    state.counters["bare_us"] = bareUs;
    state.counters["ratio"] = bareUs > 0 ? oursUs / bareUs : 0;
}

// One whole headless engine frame against the bare world's steps for the same frame time.
void BM_EngineFrameVsBareBox2D(benchmark::State& state) {
    Level level;
    if (!level.scene) {
        state.SkipWithError(level.error.c_str());
        return;
    }
    BareWorld bare(*level.scene);
    engine::PhysicsWorld& world = engine::PhysicsWorld::Of(*level.scene);
    long steps = world.StepCount();
    Alternate(
        state,
        [&] {
            level.engine->RunFrame();
            steps = world.StepCount();
        },
        [&] { bare.Frame(); }, world.World(), steps);
}

// One physics step alone, without the frame's component and sequence passes; both worlds'
// bodies are driven alike.
void BM_EngineStepVsBareBox2D(benchmark::State& state) {
    Level level;
    if (!level.scene) {
        state.SkipWithError(level.error.c_str());
        return;
    }
    BareWorld bare(*level.scene);
    Drivers<engine::Rigidbody2D> drivers(*level.scene, [](engine::Rigidbody2D* b) { return b; });
    engine::PhysicsWorld& world = engine::PhysicsWorld::Of(*level.scene);
    long steps = world.StepCount();
    Alternate(
        state,
        [&] {
            drivers.Step();
            world.Step();
            steps = world.StepCount();
        },
        [&] { bare.Step(); }, world.World(), steps);
}

} // namespace

BENCHMARK(BM_EngineFrameVsBareBox2D)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineStepVsBareBox2D)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
