/*
 * Wraps one engine set up for repeatable runs, and makes each scene it builds the active one
 * through SceneManager, where Scene() finds it again. Time passes in whole frames: Seconds turns a
 * duration into a count for Frames.
 */
#include "tests/support/TestEngine.h"

#include "engine/core/SceneManager.h"
#include "engine/data/SceneLoader.h"

#include <cmath>
#include <gtest/gtest.h>

namespace testing_support {
namespace {
engine::EngineConfig TestConfig(std::string prefsPath) {
    engine::EngineConfig config;
    config.headless = true;
    config.fixedStep = TestEngine::kStep;
    config.prefsPath = std::move(prefsPath);
    config.audio = false;
    return config;
}
} // namespace

TestEngine::TestEngine(std::string prefsPath) : engine_(TestConfig(std::move(prefsPath))) {
    // 2024-03-05 12:00:00 UTC: a fixed, ordinary day.
    auto clock =
        std::make_unique<engine::ManualClock>(engine::WallTime{std::chrono::seconds{1709640000}});
    // The engine takes ownership of the clock in the next line; this plain pointer is kept so the
    // test can still move it.
    clock_ = clock.get();
    engine_.SetClock(std::move(clock));
    std::string error;
    if (!engine_.LoadBuildList(&error)) ADD_FAILURE() << error;
}

engine::Scene& TestEngine::LoadScene(const std::string& json, const std::string& name,
                                     int buildIndex) {
    auto result = engine::BuildSceneFromText(json, "test.json", name, buildIndex);
    if (!result.scene) {
        ADD_FAILURE() << result.error;
        return EmptyScene(name, buildIndex);
    }
    return engine::SceneManager::SetActiveScene(std::move(result.scene));
}

engine::Scene& TestEngine::EmptyScene(const std::string& name, int buildIndex) {
    return engine::SceneManager::SetActiveScene(std::make_unique<engine::Scene>(name, buildIndex));
}

engine::Scene& TestEngine::Scene() {
    // Needs an active scene, so load or create one first.
    return *engine::SceneManager::ActiveScene();
}

void TestEngine::Frames(int count) {
    for (int i = 0; i < count; ++i)
        engine_.RunFrame();
}

void TestEngine::Seconds(float seconds) {
    // Rounded because the float division can land just under a whole number, and truncating would
    // lose a frame; 6 s gives 360 frames.
    Frames(static_cast<int>(std::lround(seconds / kStep)));
}

} // namespace testing_support
