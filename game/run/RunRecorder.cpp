#include "game/run/RunRecorder.h"

#include "engine/core/EngineState.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/device/PrefStore.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameController.h"
#include "game/run/GhostStore.h"
#include "game/run/Player.h"
#include "game/run/RunContentVersion.h"
#include "game/run/RunReplayer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace game {
namespace {

struct RecorderState {
    // The run being played: the steps of one stay in its scene, from its first step on.
    bool running = false;
    engine::Scene* scene = nullptr;
    long nextStep = 0;
    Player* player = nullptr;
    engine::Rigidbody2D* body = nullptr;
    GameController* controller = nullptr;
    RunKind kind = RunKind::Road;
    // A practice run respawns at once and passes nothing: it is never kept as the best.
    bool practice = false;
    int coinsTaken = 0;
    GhostRun run;
    // The program's first run (what --record writes and a replay is compared with), kept here
    // once it is over; its steps alone are held to the limit.
    bool started = false;
    bool firstOver = false;
    RunRecording first;
    std::uint32_t limit = std::numeric_limits<std::uint32_t>::max();
    // A scene without a runner, and the step it was last seen at: not looked through again.
    engine::Scene* runnerless = nullptr;
    long runnerlessStep = -1;
};
RecorderState& Recording() {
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

bool IsFirstRun() {
    return !Recording().firstOver;
}

// The recording as it stands: inputs after the run's last step (a finger on the way out)
// play no part in it.
RunRecording Finished(RunRecording run) {
    std::erase_if(run.inputs, [&](const RunInputEvent& e) { return e.step > run.steps; });
    return run;
}

GhostRun RunSoFar() {
    GhostRun run = Recording().run;
    run.recording = Finished(std::move(run.recording));
    return run;
}

// The run is over (its scene was left, or the program ends): kept if it is the best.
void EndRun() {
    RecorderState& s = Recording();
    if (!s.running) return;
    const GhostRun run = RunSoFar();
    if (!s.practice) KeepIfBestRun(run, s.kind);
    if (IsFirstRun()) {
        s.first = run.recording;
        s.firstOver = true;
    }
    s.running = false;
    s.scene = nullptr;
    s.player = nullptr;
    s.body = nullptr;
    s.controller = nullptr;
}

GhostPose PoseNow() {
    const RecorderState& s = Recording();
    const engine::Vec3 p = s.player->GetTransform().Position();
    return {static_cast<std::int32_t>(std::lrint(p.x * 100.0f)),
            static_cast<std::int32_t>(std::lrint(p.y * 100.0f)), !s.player->inDieMode};
}

// Whether this step (or an input before it) belongs to the run being played.
bool OnTheRun(engine::Scene& scene) {
    const RecorderState& s = Recording();
    return s.running && s.scene == &scene && scene.Physics().StepCount() == s.nextStep;
}

// A scene with a runner starts a run; the run before it, if any, is over.
bool Begin(engine::Scene& scene) {
    RecorderState& s = Recording();
    if (OnTheRun(scene)) return true;
    const long step = scene.Physics().StepCount();
    // Only a step after the one it was seen at is surely the same scene: another built where
    // it was starts again from step 0.
    if (s.runnerless == &scene && step > s.runnerlessStep) {
        s.runnerlessStep = step;
        return false;
    }
    EndRun();
    Player* player = scene.FindComponent<Player>(true);
    if (!player) {
        s.runnerless = &scene;
        s.runnerlessStep = step;
        return false;
    }
    s.runnerless = nullptr;
    s.running = true;
    s.started = true;
    s.scene = &scene;
    s.nextStep = step;
    s.player = player;
    s.body = player->Object().GetComponent<engine::Rigidbody2D>();
    s.controller = scene.FindComponent<GameController>(true);
    s.kind = s.controller && s.controller->IsLevelRun() ? RunKind::Level : RunKind::Road;
    s.practice = s.controller && s.controller->IsPracticeRun();
    s.coinsTaken = 0;
    s.run = GhostRun{};
    RunRecording& r = s.run.recording;
    r.physicsVersion = kRunPhysicsVersion;
    r.scene = scene.Name();
    r.contentVersion = RunContentVersion(scene.Name());
    r.settings = StoredNumbers();
    r.stateHash = 14695981039346656037ull;
    s.run.poses.push_back(PoseNow());
    return true;
}

void Fold(std::uint64_t& h, std::uint32_t word) {
    for (int i = 0; i < 4; ++i) {
        h ^= (word >> (8 * i)) & 0xff;
        h *= 1099511628211ull;
    }
}

void FoldStep() {
    RecorderState& s = Recording();
    const engine::Vec3 p = s.player->GetTransform().Position();
    const engine::Vec2 v = s.body ? s.body->Velocity() : engine::Vec2{};
    RunRecording& r = s.run.recording;
    std::uint64_t& h = r.stateHash;
    for (float f : {p.x, p.y, v.x, v.y}) {
        // The float's own bits: the browser's standard library has no std::bit_cast yet.
        std::uint32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        Fold(h, bits);
    }
    Fold(h, static_cast<std::uint32_t>(std::lrint(p.x - s.player->StartPos())));
    Fold(h, static_cast<std::uint32_t>(s.coinsTaken));
    Fold(h, static_cast<std::uint32_t>(s.controller ? s.controller->GetNumberOfHealths() : 0));
    ++r.steps;
    if (r.steps % kRunCheckpointSteps == 0) r.checkpoints.push_back(static_cast<std::uint32_t>(h));
    // What the ghost of this run will show, should it be the best.
    if (r.steps % kGhostPoseSteps == 0) s.run.poses.push_back(PoseNow());
    const auto farthest = static_cast<std::int32_t>(std::lrint((p.x - s.player->StartPos()) * 100));
    s.run.outcome.farthestCm = std::max(s.run.outcome.farthestCm, farthest);
}

void BeforeStep(engine::PhysicsWorld& world) {
    // A replay is of the program's first run: its inputs never reach a run after it.
    if (Begin(world.GetScene()) && IsFirstRun())
        DeliverReplayedInputs(world.GetScene(), world.StepCount());
}

void AfterStep(engine::PhysicsWorld& world) {
    RecorderState& s = Recording();
    if (!s.running || &world.GetScene() != s.scene) return;
    ++s.nextStep;
    if (!IsFirstRun() || s.run.recording.steps < s.limit) FoldStep();
}

} // namespace

void InstallRunRecorder() {
    engine::Physics2D::SetStepHooks(BeforeStep, AfterStep);
}

void LimitRunSteps(std::uint32_t steps) {
    Recording().limit = steps;
}

void NoteRunInput(engine::Scene& scene, RunInput input, std::int16_t tick) {
    RecorderState& s = Recording();
    if (!Begin(scene) || s.run.recording.inputs.size() >= kRunInputsMax) return;
    const long step = scene.Physics().StepCount();
    // An input after the last step a replay plays belongs to no step of the run.
    if (IsFirstRun() && static_cast<std::uint32_t>(step) > s.limit) return;
    s.run.recording.inputs.push_back({static_cast<std::uint32_t>(step), input, tick});
}

void NoteRunCoinTaken(int value) {
    Recording().coinsTaken += value;
}

void NoteRunFinished() {
    RecorderState& s = Recording();
    if (!s.running || s.run.outcome.finished) return;
    s.run.outcome.finished = true;
    s.run.outcome.finishStep = s.run.recording.steps;
    KeepRunIfBest();
}

void KeepRunIfBest() {
    RecorderState& s = Recording();
    if (s.running && !s.practice) KeepIfBestRun(RunSoFar(), s.kind);
}

void EndRecordedRun() {
    EndRun();
}

bool RunStarted() {
    return Recording().started;
}

RunRecording RecordedRun() {
    const RecorderState& s = Recording();
    return s.firstOver ? s.first : Finished(s.run.recording);
}

std::uint32_t RunStepsPlayed() {
    const RecorderState& s = Recording();
    return s.firstOver ? s.first.steps : s.run.recording.steps;
}

GhostRun CurrentRun() {
    return RunSoFar();
}

} // namespace game
