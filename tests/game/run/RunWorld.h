#pragma once
// A small headless run for the game's tests: an engine with a memory store and a fixed frame
// step of 1/60 s, and a scene built from JSON with a long flat road, the runner, its HUD
// labels, the game-over screen, the music and the main camera. Tests change the scene data
// before building it, so every fixture shows exactly the part it needs.
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/core/GameController.h"
#include "game/run/CameraBehaviour.h"
#include "game/run/Player.h"

#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace runtest {

// The runner's tuning in these tests (the shipped scene has its own).
struct RunnerTuning {
    float velocityX = 6;
    float velocityY = 9;
    float jumpTime = 0.25f;
    float turboVelocity = 9;
    float gravityScale = 2.5f;
    float mass = 1;
};

// Scene data pieces, each a JSON object ready to go into "objects".
nlohmann::json GroundObject(float fromX, float toX, float topY = 0,
                            const std::string& name = "Ground");
nlohmann::json RunnerObject(engine::Vec3 position = {0, 0.75f, 0}, const RunnerTuning& tuning = {});
nlohmann::json GameObject();
nlohmann::json HudObject();
nlohmann::json GameOverObject();
nlohmann::json MusicObject();
nlohmann::json CameraObject(engine::Vec3 position = {4, 3, -10});
// A trigger area of the given size with one component of `type` (and its fields).
nlohmann::json TriggerObject(const std::string& name, engine::Vec2 centre, engine::Vec2 size,
                             nlohmann::json component);

// A deadly trigger area tagged "Obstacle" (bottom at `baseY`): the runner dies entering it.
nlohmann::json HazardObject(const std::string& name, float x, engine::Vec2 size = {0.5f, 1.0f},
                            float baseY = 0);

// Everything above: ground from -20 to 400, runner at the origin, the rest of the run's objects.
nlohmann::json StandardRun();

// Kills the runner when it enters, as a deadly obstacle does.
class TestHazard : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider2D& other) override;
};

class RunWorldTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the scene and makes it the active one (creation runs; first frames follow).
    engine::Scene& Build(const nlohmann::json& sceneData, const std::string& sceneName = "TestRun");
    void Frames(int count);
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    engine::Scene& ActiveScene();
    engine::SceneObject& Object(const std::string& path);
    game::Player& Runner();
    game::GameController& Controller();
    game::CameraBehaviour& CameraRig();
    std::string LabelText(const std::string& path);
    float RunnerX();
    float RunnerY();

    std::unique_ptr<engine::Engine> engine_;
};

} // namespace runtest
