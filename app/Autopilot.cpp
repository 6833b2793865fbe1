// The autopilot's frame: follows the scene being played, watches the runner to learn the feel
// of its jump, and asks for a new look at the course and a new decision when they are due.
#include "app/Autopilot.h"
#include "app/AutopilotShared.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/TextLabel.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

using namespace autopilot;

namespace {

// Ticks between two readings of the course ahead: every tick, so what is known of the course
// does not depend on where frames fall.
constexpr long kReadEvery = 1;
// Jump starts of a window tried each frame: a start is a search of every hold (0.1 to 0.2 ms),
// and a window of 80 starts or so is then known within half a second, usually before the
// next jump (a later one waits its turn).
constexpr int kWindowStartsPerFrame = 3;

} // namespace

Autopilot::Autopilot(Style style) : style_(style) {
    feel_.tapHoldsToTop = style == Style::Taps;
}

void Autopilot::Learn(float vy, bool grounded) {
    // Motion is measured against the physics' clock: between two frames with no step between
    // them nothing has moved, and a frame with two steps has twice the change.
    const float dt = static_cast<float>(simTime_ - lastLook_);
    if (!(dt > 0)) return;
    lastLook_ = simTime_;
    // The first look after a press sees the speed the jump rises at.
    const bool held = JumpInEffect();
    if (held && firstLook_ && vy > feel_.jumpSpeed * 0.5f) feel_.jumpSpeed = vy;
    firstLook_ = false;
    const bool boost = held && std::fabs(vy - feel_.jumpSpeed) < 0.02f;
    if (boost) boostTime_ += dt;
    // The rise ended while the button was still held: that was the whole jump time.
    if (held && lastBoost_ && !boost && boostTime_ >= 2 * kFrame)
        feel_.jumpFrames = static_cast<int>(std::lround(boostTime_ / kFrame));

    if (dt > 0 && lastAirborne_ && !grounded && !lastBoost_ && !boost) {
        const float a = (vy - lastVy_) / dt;
        auto blend = [a](float& value) {
            if (a < 0 && a > -200) value += (a - value) * 0.1f;
        };
        if (lastVy_ < 0)
            blend(feel_.fallAccel);
        else if (lastVy_ > 0 && held)
            blend(feel_.riseAccel);
        else if (lastVy_ > 0)
            blend(feel_.lowAccel);
    }
    // A tap's jump is the game's to hold until it tops out.
    if (tapRising_ && !jumpDown_ && !grounded && !boost && vy <= 0) tapRising_ = false;
    lastVy_ = vy;
    lastAirborne_ = !grounded;
    lastBoost_ = boost;
}

void Autopilot::MeasureChances() {
    if (simTime_ > lastState_) {
        if (lastState_ > -1e8) {
            chanceGaps_[nextGap_] = static_cast<float>(simTime_ - lastState_);
            nextGap_ = (nextGap_ + 1) % kChancesKept;
        }
        lastState_ = simTime_;
    }
}

int Autopilot::TicksToNextChance() const {
    const float longest = *std::max_element(std::begin(chanceGaps_), std::end(chanceGaps_));
    // A hair under a whole tick counts as that tick: float sums of steps come out a little off.
    return std::max(2, static_cast<int>(std::ceil(longest / kFrame - 0.01f)));
}

class Autopilot::SceneWatch : public engine::Component {
public:
    explicit SceneWatch(bool& gone) : gone_(&gone) {}
    ~SceneWatch() override {
        if (gone_) *gone_ = true;
    }
    void Detach() { gone_ = nullptr; }

private:
    bool* gone_;
};

void Autopilot::Attach(engine::Scene& scene) {
    if (watch_ && !sceneGone_) watch_->Detach();
    scene_ = &scene;
    watch_ = &scene.CreateObject("AutopilotWatch").AddComponent<SceneWatch>(sceneGone_);
    sceneGone_ = false;
    jumpDown_ = turboDown_ = tapRising_ = false;
    seen_.clear();
    lastLook_ = 0; // a new scene's physics counts its steps from 0
    lastState_ = -1e9;
    decidedState_ = -1e9;
    std::fill(std::begin(chanceGaps_), std::end(chanceGaps_), 0.0f);
    courseTime_ = -1e9;
    nextDecision_ = 0;
    courseFrame_ = -1000;
    FindControls(scene);
    runnerPartsAmong_ = 0;
    runnerBody_ = nullptr;
    runnerColliders_.clear();
    if (controls_.runner) startX_ = controls_.runner->GetTransform().Position().x;
}

Autopilot::~Autopilot() {
    if (sceneGone_) return;
    watch_->Detach();
    if (!controls_.runner) return;
    // What the run asked of its player; the debug log goes to the console as well.
    engine::Log::Debug(Tally().Summary(jumpsStarted_));
    if (!controls_.runner->ActiveInHierarchy()) {
        engine::Log::Debug("autopilot: the runner is gone");
        return;
    }
    // The same whole units, halves to even, as a distance label counts.
    const float travelled = controls_.runner->GetTransform().Position().x - startX_;
    std::string line =
        "autopilot: ran " + std::to_string(static_cast<long>(std::nearbyint(travelled))) + " units";
    if (auto* hud = scene_->Find("HUD/Distance"))
        if (auto* label = hud->GetComponent<engine::TextLabel>())
            line += ", the HUD shows " + label->GetText();
    engine::Log::Debug(line);
}

void Autopilot::BeforeFrame(engine::Scene& scene) {
    if (sceneGone_ || scene_ != &scene) Attach(scene);
    AdvanceWindows(kWindowStartsPerFrame);
    playTime_ += engine::Time::DeltaTime();
    frame_ = static_cast<long>(std::floor(playTime_ / kFrame + 1e-6));
    // The physics' own clock: whole steps, so two looks with no step between them see no time.
    simTime_ = static_cast<double>(scene.Physics().StepCount()) * engine::Time::FixedDeltaTime();
    MeasureChances();
    stateTick_ = static_cast<long>(std::floor(simTime_ / kFrame + 1e-6));
    if (!controls_.runner) return;
    engine::SceneObject* runner = controls_.runner;
    // Components are only ever added to an object, never taken off one.
    if (runner->Components().size() != runnerPartsAmong_) FindRunnerParts();
    engine::Rigidbody2D* body = runnerBody_;
    engine::Collider2D* collider = runner->ActiveInHierarchy() ? RunnerCollider() : nullptr;
    if (!collider || !body) {
        // Gone (dying, the game-over screen) or held by a trap: let go of everything.
        ReleaseAll();
        return;
    }
    const engine::Bounds b = collider->GetBounds();
    const Box box{b.min.x, b.min.y, b.max.x, b.max.y};
    const engine::Vec2 v = body->Velocity();
    const float speed = std::max(0.0f, v.x > 0.5f ? v.x : (turboDown_ ? v.x : feel_.runSpeed));
    // Reading the course is the costly part: it is read every few frames, and in between the
    // hazards are taken to have moved on as they were moving.
    if (frame_ - courseFrame_ >= kReadEvery) {
        course_ = LookAhead(scene, box, speed);
        courseFrame_ = frame_;
        courseTime_ = simTime_;
    }
    course_.age = static_cast<float>(simTime_ - courseTime_);
    const bool grounded = Grounded(box);
    Learn(v.y, grounded);
    if (grounded && !turboDown_ && !jumpDown_ && v.x > 0.5f) feel_.runSpeed = v.x;

    if (jumpDown_) {
        // Let go when the planned hold is over: a thumb lifts between frames, and the release
        // counts from then, not from the frame that notices it.
        const double releaseAt = pressedAt_ + planHold_ * static_cast<double>(kFrame);
        if (engine::Time::GameTime() >= releaseAt - 1e-9) {
            engine::Time::SetInputTime(
                std::max(releaseAt, engine::Time::GameTime() - engine::Time::DeltaTime()));
            SetJump(false);
            engine::Time::SetInputTime(engine::Time::GameTime() - engine::Time::DeltaTime());
        }
    }
    // A tap that never left the road (pressed in the air, say) holds nothing for long.
    if (tapRising_ && !jumpDown_ && grounded && engine::Time::GameTime() - pressedAt_ > 0.25)
        tapRising_ = false;
    if (grounded && !JumpInEffect() && stateTick_ >= nextDecision_ && simTime_ > decidedState_) {
        decidedState_ = simTime_;
        Decide(course_, box, speed);
    }
}
