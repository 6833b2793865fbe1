// Driving the buttons: finds the HUD's jump and turbo buttons (or the runner's controls when
// there is no HUD) and presses and releases them as a thumb would.
#include "app/Autopilot.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/OperationCall.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "game/run/Player.h"

namespace {

// Fingers of our own, far from any real one, so the buttons treat us like a thumb.
constexpr long kJumpFinger = 70001;
constexpr long kTurboFinger = 70002;
// Turbo: at most this long at a time, then a rest (ticks).
constexpr long kTurboFrames = 240;
constexpr long kTurboRest = 180;

} // namespace

void Autopilot::FindControls(engine::Scene& scene) {
    controls_ = {};
    for (auto* button : scene.FindComponents<engine::Button>(true)) {
        for (const auto& call : button->onPress) {
            if (call.operation == "JumpButtonDown") {
                controls_.jump = button;
                controls_.runner = call.target;
            } else if (call.operation == "TurboButtonDown") {
                controls_.turbo = button;
            }
        }
    }
    if (controls_.jump) return;
    // No HUD: press the runner's own controls, as the buttons would.
    if (auto* player = scene.FindComponent<game::Player>(true)) {
        controls_.player = player;
        controls_.runner = &player->Object();
    }
}

void Autopilot::SetJump(bool down) {
    if (down == jumpDown_) return;
    jumpDown_ = down;
    if (controls_.jump) {
        if (down)
            controls_.jump->Press(kJumpFinger);
        else
            controls_.jump->Release(kJumpFinger, true);
    } else if (controls_.player) {
        down ? controls_.player->JumpButtonDown() : controls_.player->JumpButtonUp();
    }
    if (down) {
        tapRising_ = style_ == Style::Taps;
        pressedAt_ = engine::Time::InputTime();
        firstLook_ = true;
        boostTime_ = 0;
        ++jumpsStarted_;
    }
}

void Autopilot::SetTurbo(bool down) {
    if (down == turboDown_) return;
    turboDown_ = down;
    if (controls_.turbo) {
        if (down)
            controls_.turbo->Press(kTurboFinger);
        else
            controls_.turbo->Release(kTurboFinger, true);
    } else if (controls_.player) {
        down ? controls_.player->TurboButtonDown() : controls_.player->TurboButtonUp();
    }
    if (down) turboSince_ = frame_;
}

void Autopilot::ReleaseAll() {
    SetJump(false);
    SetTurbo(false);
    tapRising_ = false;
    lastAirborne_ = false;
}

void Autopilot::FindRunnerParts() {
    const engine::SceneObject& runner = *controls_.runner;
    runnerPartsAmong_ = runner.Components().size();
    runnerBody_ = runner.GetComponent<engine::Rigidbody2D>();
    runnerColliders_ = runner.GetComponents<engine::Collider2D>();
}

engine::Collider2D* Autopilot::RunnerCollider() const {
    for (auto* c : runnerColliders_)
        if (c->Enabled() && !c->isTrigger) return c;
    return nullptr;
}

void Autopilot::DriveTurbo(bool clearAhead, bool grounded, float vx) {
    // The one-button player has no second button.
    if (style_ == Style::Taps || (!controls_.turbo && !controls_.player)) return;
    if (turboDown_) {
        const long held = frame_ - turboSince_;
        const bool empty = held > 20 && vx <= feel_.runSpeed + 0.1f;
        if (!clearAhead || held > kTurboFrames || empty) {
            SetTurbo(false);
            turboRestUntil_ = frame_ + kTurboRest;
        }
    } else if (clearAhead && grounded && frame_ >= turboRestUntil_) {
        SetTurbo(true);
    }
}
