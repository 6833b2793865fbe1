/*
 * Describes a run as JSON objects and drives a headless engine through it. Tests take the pieces,
 * change them if they need to, and hand them to Build, which loads the scene as text and makes it
 * active; Frames then advances it, and the lookups read the result. The pieces refer to each other
 * by name and path, so renaming an object means changing the strings that point to it. SetUp must
 * have made the engine before Build is called, and the lookups need an active scene.
 */
#include "tests/game/run/RunWorld.h"
#include "tests/support/Found.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/SceneLoader.h"
#include "engine/device/Clock.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/TextLabel.h"
#include "game/core/GameController.h"
#include "game/run/CameraBehaviour.h"
#include "game/run/Player.h"

using nlohmann::json;

namespace runtest {

// The box is one unit high and centred on its position, so the centre lies half a unit below topY.
// GroundObject(-20, 400) with topY 0 gives centre (190, -0.5) and width 420. toX must be greater
// than fromX for a positive width.
json GroundObject(float fromX, float toX, float topY, const std::string& name) {
    return {{"name", name},
            {"layer", "Ground"},
            {"position", {(fromX + toX) / 2, topY - 0.5f, 0}},
            {"components", {{{"type", "BoxCollider2D"}, {"size", {toX - fromX, 1}}}}}};
}

// The strings here are ties to other pieces: whatIsGround names the layer GroundObject sets, the
// /HUD/ paths name the children of HudObject, the tag is the one TestHazard looks for, and
// groundCheck is the child added at the end.
json RunnerObject(engine::Vec3 position, const RunnerTuning& tuning) {
    return {{"name", "Runner"},
            {"tag", "Player"},
            {"layer", "Player"},
            {"position", {position.x, position.y, position.z}},
            {"components",
             {{{"type", "Rigidbody2D"},
               {"mass", tuning.mass},
               {"gravityScale", tuning.gravityScale},
               {"freezeRotation", true}},
              {{"type", "CapsuleCollider2D"}, {"size", {0.7, 1.4}}},
              {{"type", "CircleCollider2D"}, {"radius", 0.6}, {"enabled", false}},
              {{"type", "SoundSource"}, {"clip", "audio/death.ogg"}},
              {{"type", "Player"},
               {"velocityX", tuning.velocityX},
               {"velocityY", tuning.velocityY},
               {"jumpTime", tuning.jumpTime},
               {"turboVelocity", tuning.turboVelocity},
               {"groundCheck", "Runner/GroundCheck"},
               {"groundCheckRadius", 0.15},
               {"whatIsGround", {"Ground"}},
               {"turboIndicator", "/HUD/TurboFill"},
               {"hudDistance", "/HUD/Distance"},
               {"hudDistanceBest", "/HUD/Best"},
               {"hudCoin", "/HUD/Coins"},
               {"hudHeart", "/HUD/Hearts"}}}},
            {"children", {{{"name", "GroundCheck"}, {"position", {0, -0.5, 0}}}}}};
}

json GameObject() {
    return {{"name", "Game"},
            {"components", {{{"type", "GameController"}, {"ldScreen", "Game/Loading"}}}},
            {"children", {{{"name", "Loading"}, {"active", false}}}}};
}

json HudObject() {
    auto label = [](const char* name) {
        return json{{"name", name}, {"components", {{{"type", "TextLabel"}}}}};
    };
    return {{"name", "HUD"},
            {"children",
             {label("Distance"),
              label("Best"),
              label("Coins"),
              label("Hearts"),
              {{"name", "TurboFill"},
               {"components", {{{"type", "UiImage"}, {"fillHorizontal", true}}}}}}}};
}

// Menu and Confirm carry their own inactive flags, so activating Menu brings up Content with its
// Continue button while Confirm stays hidden until it is activated itself.
json GameOverObject() {
    auto label = [](const char* name) {
        return json{{"name", name}, {"components", {{{"type", "TextLabel"}}}}};
    };
    json continueButton = {{"name", "Continue"}};
    // json::array keeps the one button a list; bare braces around a single json value can be taken
    // as that value itself.
    json content = {{"name", "Content"}, {"children", json::array({continueButton})}};
    json confirm = {{"name", "Confirm"}, {"active", false}};
    json menu = {
        {"name", "Menu"}, {"active", false}, {"children", json::array({content, confirm})}};
    json controller = {{"type", "GameOverController"},
                       {"DistanceCounter", "GameOver/Distance"},
                       {"CoinCounter", "GameOver/Coins"},
                       {"necroPayment", "GameOver/Price"},
                       {"gameOverMenu", "GameOver/Menu"},
                       {"gameOverContent", "GameOver/Menu/Content"},
                       {"gameOverConfirm", "GameOver/Menu/Confirm"},
                       {"contin", "GameOver/Menu/Content/Continue"}};
    return {{"name", "GameOver"},
            {"components", json::array({controller})},
            {"children", json::array({label("Distance"), label("Coins"), label("Price"), menu})}};
}

json MusicObject() {
    return {{"name", "Music"},
            {"components",
             {{{"type", "SoundSource"}, {"clip", "audio/music_grass.ogg"}, {"loop", true}},
              {{"type", "BackgroundMusicController"}, {"music", "Music"}}}}};
}

// The default camera x of 4 equals cameraOffset, so with the runner at x 0 the camera starts
// already at its distance ahead.
json CameraObject(engine::Vec3 position) {
    return {{"name", "MainCamera"},
            {"position", {position.x, position.y, position.z}},
            {"components",
             {{{"type", "Camera"}, {"isMain", true}},
              {{"type", "CameraBehaviour"},
               {"target", "Runner"},
               {"cameraOffset", 4},
               {"verticalMoveSpeed", 2}}}}};
}

json TriggerObject(const std::string& name, engine::Vec2 centre, engine::Vec2 size,
                   json component) {
    return {{"name", name},
            {"layer", "Trigger"},
            {"position", {centre.x, centre.y, 0}},
            {"components",
             {{{"type", "BoxCollider2D"}, {"isTrigger", true}, {"size", {size.x, size.y}}},
              std::move(component)}}};
}

// Other objects can enter too, so the tag decides first. The player is then looked up in the
// scene, not on the object that entered, and a scene without one is left alone.
void TestHazard::OnTriggerEnter(engine::Collider2D& other) {
    if (other.Object().Tag() != "Player") return;
    if (auto* player = GetScene().FindComponent<game::Player>(true)) player->Die();
}

// TriggerObject wants a centre, so half the height is added to baseY: the default height of 1 on
// baseY 0 gives a centre at 0.5 and a bottom edge at 0.
json HazardObject(const std::string& name, float x, engine::Vec2 size, float baseY) {
    json hazard = TriggerObject(name, {x, baseY + size.y / 2}, size, {{"type", "TestHazard"}});
    hazard["tag"] = "Obstacle";
    // Replaces the "Trigger" layer that TriggerObject set.
    hazard["layer"] = "Obstacle";
    return hazard;
}

// At the default speed of 6 units a second, 400 units of road last about 66 seconds; a longer test
// needs more ground.
json StandardRun() {
    return {{"objects",
             {GameObject(), GroundObject(-20, 400), RunnerObject(), HudObject(), GameOverObject(),
              MusicObject(), CameraObject()}}};
}

void RunWorldTest::SetUp() {
    engine::EngineConfig config;
    config.headless = true;
    config.fixedStep = 1.0f / 60.0f;
    engine_ = std::make_unique<engine::Engine>(config);
    std::string error;
    // A failed ASSERT leaves only this function, so a derived SetUp still goes on after its call
    // to this one.
    ASSERT_TRUE(engine_->LoadBuildList(&error)) << error;
    engine_->SetClock(std::make_unique<engine::ManualClock>());
}

void RunWorldTest::TearDown() {
    engine_.reset();
}

// Dumping to text sends the data through the scene loader's parser. A failed load throws because
// ASSERT cannot be used in a function that returns a value and there is no scene to refer to. On
// success the scene manager takes over the scene, and the reference is to the scene it now holds.
engine::Scene& RunWorldTest::Build(const json& sceneData, const std::string& sceneName) {
    auto result = engine::BuildSceneFromText(sceneData.dump(), "test.json", sceneName, 99);
    EXPECT_TRUE(result.scene) << result.error;
    if (!result.scene) throw std::runtime_error(result.error);
    return engine::SceneManager::SetActiveScene(std::move(result.scene));
}

void RunWorldTest::Frames(int count) {
    for (int i = 0; i < count; ++i)
        engine_->RunFrame();
}

engine::Scene& RunWorldTest::ActiveScene() {
    return *engine::SceneManager::ActiveScene();
}

engine::SceneObject& RunWorldTest::Object(const std::string& path) {
    return testing_support::Found(ActiveScene().Find(path), "object " + path);
}

// Searched anew on each call, so it follows a change of scene; a reference kept from before the
// change does not.
game::Player& RunWorldTest::Runner() {
    return testing_support::Found(ActiveScene().FindComponent<game::Player>(true), "game::Player");
}

game::GameController& RunWorldTest::Controller() {
    return testing_support::Found(ActiveScene().FindComponent<game::GameController>(true),
                                  "game::GameController");
}

game::CameraBehaviour& RunWorldTest::CameraRig() {
    return testing_support::Found(ActiveScene().FindComponent<game::CameraBehaviour>(true),
                                  "game::CameraBehaviour");
}

std::string RunWorldTest::LabelText(const std::string& path) {
    return testing_support::Found(Object(path).GetComponent<engine::TextLabel>(), "TextLabel")
        .GetText();
}

// Reads Position, not the transform's DrawnPosition, which is a separate value.
float RunWorldTest::RunnerX() {
    return Runner().GetTransform().Position().x;
}
float RunWorldTest::RunnerY() {
    return Runner().GetTransform().Position().y;
}

} // namespace runtest

// Registers the type under the bare name that HazardObject writes, without the namespace. The body
// is empty because the component has no fields to read from JSON.
SPRINTWAY_COMPONENT_NAMED(runtest::TestHazard, "TestHazard") {}
