#include "game/run/RunRecorder.h"

#include "engine/core/EngineState.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/device/PrefStore.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameController.h"
#include "game/run/Player.h"
#include "game/run/RunContentVersion.h"
#include "game/run/RunReplayer.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace game {
namespace {

struct RecorderState {
    bool started = false;
    bool finished = false;
    engine::Scene* scene = nullptr;
    long nextStep = 0;
    Player* player = nullptr;
    engine::Rigidbody2D* body = nullptr;
    GameController* controller = nullptr;
    int coinsTaken = 0;
    std::uint32_t limit = std::numeric_limits<std::uint32_t>::max();
    RunRecording run;
};
RecorderState& State() {
    return engine::EngineState<RecorderState>();
}

// The store's numbers as the run's scene found them: whatever of them shapes play (the hearts
// a continue needs, the run mode, the tutorial's marks) is among them.
std::vector<RunSetting> StoredNumbers() {
    std::vector<RunSetting> numbers;
    for (const auto& [key, text] : engine::Prefs().Entries()) {
        int value = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec == std::errc{} && end == text.data() + text.size() &&
            key.size() <= kRunSceneNameMax && numbers.size() < kRunSettingsMax)
            numbers.push_back({key, value});
    }
    return numbers;
}

// The first scene with a runner is the run; nothing after it is.
bool Begin(engine::Scene& scene) {
    RecorderState& s = State();
    if (s.finished) return false;
    if (s.started) return s.scene == &scene;
    Player* player = scene.FindComponent<Player>(true);
    if (!player) return false;
    s.started = true;
    s.scene = &scene;
    s.nextStep = scene.Physics().StepCount();
    s.player = player;
    s.body = player->Object().GetComponent<engine::Rigidbody2D>();
    s.controller = scene.FindComponent<GameController>(true);
    s.run.physicsVersion = kRunPhysicsVersion;
    s.run.scene = scene.Name();
    s.run.contentVersion = RunContentVersion(scene.Name());
    s.run.settings = StoredNumbers();
    s.run.stateHash = 14695981039346656037ull;
    return true;
}

// A step of another world: the run's scene is gone (or was loaded again), and the run over.
bool StillTheRun(engine::PhysicsWorld& world) {
    RecorderState& s = State();
    if (!s.started || s.finished) return false;
    if (&world.GetScene() == s.scene && world.StepCount() == s.nextStep) return true;
    s.finished = true;
    return false;
}

void Fold(std::uint64_t& h, std::uint32_t word) {
    for (int i = 0; i < 4; ++i) {
        h ^= (word >> (8 * i)) & 0xff;
        h *= 1099511628211ull;
    }
}

void FoldStep() {
    RecorderState& s = State();
    const engine::Vec3 p = s.player->GetTransform().Position();
    const engine::Vec2 v = s.body ? s.body->Velocity() : engine::Vec2{};
    std::uint64_t& h = s.run.stateHash;
    for (float f : {p.x, p.y, v.x, v.y}) {
        // The float's own bits: the browser's standard library has no std::bit_cast yet.
        std::uint32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        Fold(h, bits);
    }
    Fold(h, static_cast<std::uint32_t>(std::lrint(p.x - s.player->StartPos())));
    Fold(h, static_cast<std::uint32_t>(s.coinsTaken));
    Fold(h, static_cast<std::uint32_t>(s.controller ? s.controller->GetNumberOfHealths() : 0));
    ++s.run.steps;
    if (s.run.steps % kRunCheckpointSteps == 0)
        s.run.checkpoints.push_back(static_cast<std::uint32_t>(h));
}

void BeforeStep(engine::PhysicsWorld& world) {
    RecorderState& s = State();
    if (!s.started) Begin(world.GetScene());
    if (StillTheRun(world)) DeliverReplayedInputs(world.GetScene(), world.StepCount());
}

void AfterStep(engine::PhysicsWorld& world) {
    RecorderState& s = State();
    if (&world.GetScene() != s.scene || s.finished || !s.started) return;
    ++s.nextStep;
    if (s.run.steps < s.limit) FoldStep();
}

} // namespace

void InstallRunRecorder() {
    engine::Physics2D::SetStepHooks(BeforeStep, AfterStep);
}

void LimitRunSteps(std::uint32_t steps) {
    State().limit = steps;
}

void NoteRunInput(engine::Scene& scene, RunInput input, std::int16_t tick) {
    RecorderState& s = State();
    if (!Begin(scene) || s.run.inputs.size() >= kRunInputsMax) return;
    const long step = scene.Physics().StepCount();
    // An input after the last step a replay plays belongs to no step of the run.
    if (static_cast<std::uint32_t>(step) > s.limit) return;
    s.run.inputs.push_back({static_cast<std::uint32_t>(step), input, tick});
}

void NoteRunCoinTaken(int value) {
    State().coinsTaken += value;
}

bool RunStarted() {
    return State().started;
}

RunRecording RecordedRun() {
    RunRecording run = State().run;
    // Inputs after the run's last step (a finger on the way out) play no part in it.
    std::erase_if(run.inputs, [&](const RunInputEvent& e) { return e.step > run.steps; });
    return run;
}

std::uint32_t RunStepsPlayed() {
    return State().run.steps;
}

} // namespace game
