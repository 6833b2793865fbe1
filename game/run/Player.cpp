#include "game/run/Player.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/core/AssistSettings.h"
#include "game/core/GameController.h"
#include "game/run/CameraBehaviour.h"
#include "game/run/RunInputTaking.h"
#include "game/ui/BackgroundMusicController.h"
#include "game/ui/GameOverController.h"
#include "game/world/NinjaBehaviour.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
// The knock-back of a death, to the left, as an impulse (N·s).
constexpr engine::Vec2 kDeathImpulse{-4, 0};
constexpr float kDeathWait = 2.0f;
// After a respawn the runner drops quickly onto the road, then falls normally again.
constexpr float kRespawnFallMultiplier = 5.0f;
constexpr float kRespawnFallTime = 0.5f;
constexpr float kSettledFallMultiplier = 1.7f;

std::string Metres(int units) {
    return std::to_string(units) + "M";
}
} // namespace

void Player::OnCreate() {
    velocityInXDir = velocityX;
}

void Player::OnStart() {
    auto& scene = GetScene();
    body = GetComponent<engine::Rigidbody2D>();
    animator = GetComponent<engine::Animator>();
    auto colliders = Object().GetComponents<engine::Collider2D>();
    mainCollider = colliders.empty() ? nullptr : colliders.front();
    for (auto* c : colliders)
        if (c != mainCollider && dynamic_cast<engine::CircleCollider2D*>(c)) {
            circleCollider = c;
            break;
        }
    if (!deathsound) deathsound = GetComponent<engine::SoundSource>();
    // The circular body is only for rolling while dying.
    if (circleCollider) circleCollider->SetEnabled(false);
    gameController = scene.FindComponent<GameController>(true);
    cameraBehaviour = scene.FindComponent<CameraBehaviour>(true);
    gameOverController = scene.FindComponent<GameOverController>(true);
    musicController = scene.FindComponent<BackgroundMusicController>(true);

    if (groundCheck && mainCollider) {
        const engine::Bounds b = mainCollider->GetBounds();
        auto& probe = groundCheck->GetTransform();
        probe.SetPosition({b.Center().x, b.min.y + groundCheckOffset, probe.Position().z});
    }
    SetRespawnPoint(GetTransform().Position());
    startPos = GetTransform().Position().x;
    startCoin = gameController ? gameController->GetNumberOfCoins() : 0;
    ShowTurbo();
    UpdateHUDHeart();
    UpdateHUDCoins();
}

void Player::ClampToStart() {
    auto& transform = GetTransform();
    const engine::Vec3 position = transform.Position();
    if (position.x < startPos) transform.SetPosition({startPos, position.y, position.z});
}

void Player::OnUpdate() {
    ClampToStart();
    if (inStopMode) return;
    if (inDieMode) {
        SetRunning(false);
        return;
    }
    UpdateHUDCoins();
    UpdateHUDDistance();
}

void Player::OnFixedUpdate() {
    ClampToStart();
    EndHoldAtTop();
    if (inStopMode) {
        if (body) body->SetVelocity({0, 0});
        return;
    }
    if (inDieMode) return;
    if (groundCheck) {
        const engine::Vec3 probe = groundCheck->GetTransform().Position();
        onGround = engine::Physics2D::OverlapCircle(
                       probe.XY(), groundCheckRadius + groundCheckOffset, whatIsGround) != nullptr;
    } else {
        onGround = false;
    }
    if (!body) return;

    const float step = engine::Time::FixedDeltaTime();
    Jump2(RunStepStart(*this), step);
    if (!onGround)
        SetRunning(false);
    else if (body->Velocity().x > 0)
        SetRunning(true);

    if (isTurboOn)
        TurboMode(step);
    else
        body->SetVelocity({velocityInXDir, body->Velocity().y});
    CollectTurbo();
}

// The buttons' times are the run's own (steps and 64ths of a step, see RunInputTaking), so
// a recorded run holds them exactly as long when it is played again.
void Player::JumpButtonDown() {
    // One-button play: a tap while the jump it gave still rises is not a new hold.
    if (holdToTop) return;
    if (isJumpButtonDown || !TakeRunInput(*this, RunInput::JumpDown)) return;
    // A press that came before the step the physics has yet to run is taken as coming at
    // that step, and its release as late again: the hold keeps its length.
    const double at = RunInputMoment();
    jumpHoldLateBy = std::max(0.0, RunStepStart(*this) - at);
    jumpHoldStart = at + jumpHoldLateBy;
    jumpHoldEnd = 1e300;
    isJumpButtonDown = true;
}

void Player::JumpButtonUp() {
    if (!isJumpButtonDown || !TakeRunInput(*this, RunInput::JumpUp)) return;
    jumpHoldEnd = std::max(RunInputMoment() + jumpHoldLateBy, jumpHoldStart);
    isJumpButtonDown = false;
    if (holdToTop) jumpHoldEnd = 1e300;
}

void Player::HoldJumpToTop() {
    // One-button play: the jump counts as held until it stops rising, however short the tap,
    // so a tap jumps as high as the longest hold. A tap that ended in the air before landing
    // still starts no jump.
    if (!Assists().assistOneButton) return;
    holdToTop = true;
    jumpHoldEnd = 1e300;
}

void Player::EndHoldAtTop() {
    if (!holdToTop) return;
    const bool rising = !inStopMode && !inDieMode && body && body->Velocity().y > 0;
    if (rising) return;
    holdToTop = false;
    if (!isJumpButtonDown) jumpHoldEnd = std::min(jumpHoldEnd, RunStepStart(*this));
}

float Player::HeldJumpTime(double from, float step) const {
    const double held = std::min(from + step, jumpHoldEnd) - std::max(from, jumpHoldStart);
    return held > 0 ? static_cast<float>(held) : 0.0f;
}

void Player::Jump2(double stepStart, float step) {
    float held = 0;
    float owed = 0;    // rising time credited for a hold whose release came in late
    bool rose = false; // this step rises at the jump speed
    if (!isJumpStarted) {
        held = HeldJumpTime(stepStart, step);
        // A press in the air never starts a jump; a held button starts one on landing. A press
        // that came during the step counts from its start, so the jump's shape does not
        // depend on where the press fell against the steps.
        if (held > 0 && onGround) {
            isJumpStarted = true;
            jumpTimeCounter = jumpTime;
            jumpShift = std::clamp(jumpHoldStart - stepStart, 0.0, static_cast<double>(step));
            jumpStartedAt = stepStart;
            jumpHeldCredited = 0;
            HoldJumpToTop();
            held = HeldJumpTime(stepStart + jumpShift, step);
            body->SetVelocity({0, velocityY});
            rose = true;
            jumpTimeCounter -= held;
            jumpHeldCredited += held;
        }
    } else {
        // Steps already run took the button as held until its release was known; the time
        // they rose for too long is taken back now as the low-jump gravity it missed.
        const double from = jumpStartedAt + jumpShift;
        const double trueHeld = std::max(0.0, std::min(jumpHoldEnd, stepStart + jumpShift) -
                                                  std::max(jumpHoldStart, from));
        const float credited = std::min(jumpHeldCredited, jumpTime);
        owed = std::max(0.0f, credited - std::min(static_cast<float>(trueHeld), jumpTime));
        jumpHeldCredited -= owed;
        held = HeldJumpTime(stepStart + jumpShift, step);
        if (held <= 0) {
            isJumpStarted = false;
        } else if (jumpTimeCounter > 0) {
            body->SetVelocity({0, velocityY});
            rose = true;
            jumpTimeCounter -= held;
            jumpHeldCredited += held;
        } else {
            isJumpStarted = false;
        }
    }

    // Falling is heavier than rising, and letting go early cuts the rise short: the extra
    // gravity acts for the part of the step the button was not held.
    engine::Vec2 v = body->Velocity();
    const float g = engine::Physics2D::Gravity().y;
    if (v.y < 0)
        v.y += g * (fallMultiplier - 1) * step;
    else if (v.y > 0 && (held < step || owed > 0))
        // A step that rose at the jump speed kept the body's own gravity off for the part the
        // button was held, and only for that: the rest of it falls back as a step after the
        // release would. So do the steps that rose for too long before a late release.
        v.y += g * (lowJumpMultiplier - 1 + (rose ? body->gravityScale : 0.0f)) * (step - held) +
               g * (lowJumpMultiplier - 1 + body->gravityScale) * owed;
    else
        return;
    body->SetVelocity(v);
}

void Player::TurboButtonDown() {
    const bool asSwitch = Assists().assistTurboSwitch;
    // Held, a second press changes nothing; as a switch, it turns turbo off again.
    if ((!asSwitch && isTurboOn && isTurboInUse) || !TakeRunInput(*this, RunInput::TurboDown))
        return;
    const bool on = !(asSwitch && isTurboOn);
    isTurboOn = on;
    isTurboInUse = on;
}

void Player::TurboButtonUp() {
    if ((!isTurboOn && !isTurboInUse) || !TakeRunInput(*this, RunInput::TurboUp)) return;
    // As a switch, letting go keeps turbo on.
    if (Assists().assistTurboSwitch) return;
    isTurboOn = false;
    isTurboInUse = false;
}

void Player::TurboMode(float step) {
    turbo += (-1.0f / turboSpendRate) * step;
    if (turbo > 0) {
        body->SetVelocity({turboVelocity, body->Velocity().y});
        ShowTurbo();
    } else {
        body->SetVelocity({velocityInXDir, body->Velocity().y});
        turbo = 0;
        ShowTurbo();
        // A switch left on would wait for a tap with nothing to give; an empty gauge ends it.
        if (Assists().assistTurboSwitch) isTurboOn = isTurboInUse = false;
    }
}

void Player::CollectTurbo() {
    if (isTurboInUse) return;
    const float x = GetTransform().Position().x;
    if (!isTurboCollectStarted) {
        turboCollectStartPos = x;
        isTurboCollectStarted = true;
    } else if (x - turboCollectStartPos >= turboCollectDistance) {
        turbo = std::min(turbo + turboCollectUnit, 1.0f);
        ShowTurbo();
        isTurboCollectStarted = false;
    }
}

void Player::ShowTurbo() {
    if (turboIndicator) turboIndicator->SetFill(turbo * 0.8f + 0.1f);
}

void Player::SetRunning(bool running) {
    if (animator) animator->SetBool("isRunning", running);
}

void Player::HoldStill(bool still) {
    if (!body || still == heldStill) return;
    heldStill = still;
    if (still) {
        stillGravityScale = body->gravityScale;
        body->SetGravityScale(0);
        body->SetVelocity({0, 0});
    } else {
        body->SetGravityScale(stillGravityScale);
    }
}

void Player::setPlayerStop(bool inStop) {
    inStopMode = inStop;
    HoldStill(inStop);
    if (mainCollider) mainCollider->SetEnabled(!inStop);
}

void Player::FinishStop() {
    if (body) body->SetVelocity({0, 0});
    inStopMode = true;
    HoldStill(true);
    SetRunning(false);
}

void Player::UpdateHUDDistance() {
    if (inStopMode) return;
    // Halves go to the even neighbour (the default rounding mode).
    distanceCounter = static_cast<int>(std::nearbyint(GetTransform().Position().x - startPos));
    if (hudDistance) hudDistance->SetText(Metres(distanceCounter));
    if (!gameController) return;
    if (gameController->GetRoadBest(currentRoad) < distanceCounter)
        gameController->SetRoadBest(currentRoad, distanceCounter);
    if (hudDistanceBest) hudDistanceBest->SetText(Metres(gameController->GetRoadBest(currentRoad)));
}

void Player::UpdateHUDCoins() {
    if (!gameController) return;
    const int balance = gameController->GetNumberOfCoins();
    if (hudCoin) hudCoin->SetText(std::to_string(balance));
    coinCounter = balance - startCoin;
}

void Player::UpdateHUDHeart() {
    if (gameController && hudHeart)
        hudHeart->SetText(std::to_string(gameController->GetNumberOfHealths()));
}

std::string Player::CoinCounter() {
    UpdateHUDCoins();
    return std::to_string(coinCounter);
}

void Player::ResetBodyAfterDeath() {
    if (mainCollider) mainCollider->SetEnabled(true);
    if (circleCollider) circleCollider->SetEnabled(false);
    GetTransform().SetRotation(0);
    if (body) body->SetFreezeRotation(true);
}

void Player::Die() {
    if (inStopMode) {
        // Caught while frozen (an obstacle reaching the runner at the finish line): the
        // runner simply leaves the road, without a death scene.
        inStopMode = false;
        HoldStill(false);
        if (body) body->SetVelocity({0, 0});
        Object().SetActive(false);
        inDieMode = false;
        ResetBodyAfterDeath();
        return;
    }
    if (inDieMode) return;
    inDieMode = true;
    if (body) body->SetVelocity({0, 0});
    if (deathsound) deathsound->Play();
    if (circleCollider) circleCollider->SetEnabled(true);
    if (mainCollider) mainCollider->SetEnabled(false);
    if (body) {
        body->SetFreezeRotation(false);
        body->AddImpulse(kDeathImpulse);
    }
    StartSequence(myPlay());
}

engine::Sequence Player::myPlay() {
    if (musicController) musicController->musicContact = true;
    co_await engine::WaitSeconds{kDeathWait};
    Object().SetActive(false);
    inDieMode = false;
    ResetBodyAfterDeath();
    if (gameOverController) gameOverController->Show(distanceCounter, coinCounter);
}

void Player::DisappearDie() {
    Object().SetActive(false);
    inDieMode = false;
    ResetBodyAfterDeath();
    if (gameOverController) gameOverController->Show(distanceCounter, coinCounter);
}

void Player::SetRespawnPoint(engine::Vec3 position) {
    if (inDieMode) return;
    savePoint = position;
}

void Player::RespawnPlayer() {
    ResetAllNinjaPositions();
    GetTransform().SetPosition(savePoint);
    Object().SetActive(true);
    UpdateHUDHeart();
    if (cameraBehaviour) cameraBehaviour->ReturnToSavedPosition();
    if (musicController) musicController->musicContact = false;
    StartSequence(FallRest());
}

engine::Sequence Player::FallRest() {
    fallMultiplier = kRespawnFallMultiplier;
    co_await engine::WaitSeconds{kRespawnFallTime};
    fallMultiplier = kSettledFallMultiplier;
}

void Player::ResetAllNinjaPositions() {
    for (auto* ninja : GetScene().FindComponents<NinjaBehaviour>(true))
        if (ninja->Object().ActiveInHierarchy()) ninja->ResetNinjaPosition();
}

SPRINTWAY_COMPONENT(Player) {
    type.Field("velocityX", &Player::velocityX)
        .Field("velocityY", &Player::velocityY)
        .Field("jumpTime", &Player::jumpTime)
        .Field("groundCheck", &Player::groundCheck)
        .Field("groundCheckRadius", &Player::groundCheckRadius)
        .Field("whatIsGround", &Player::whatIsGround)
        .Field("turboVelocity", &Player::turboVelocity)
        .Field("turboCollectDistance", &Player::turboCollectDistance)
        .Field("turboCollectUnit", &Player::turboCollectUnit)
        .Field("fallMultiplier", &Player::fallMultiplier)
        .Field("lowJumpMultiplier", &Player::lowJumpMultiplier)
        .Field("turboIndicator", &Player::turboIndicator)
        .Field("hudDistance", &Player::hudDistance)
        .Field("hudDistanceBest", &Player::hudDistanceBest)
        .Field("hudCoin", &Player::hudCoin)
        .Field("hudHeart", &Player::hudHeart)
        .Field("currentRoad", &Player::currentRoad)
        .Field("deathsound", &Player::deathsound)
        .Operation("JumpButtonDown", &Player::JumpButtonDown)
        .Operation("JumpButtonUp", &Player::JumpButtonUp)
        .Operation("TurboButtonDown", &Player::TurboButtonDown)
        .Operation("TurboButtonUp", &Player::TurboButtonUp)
        .Operation("setVelocityInXDir", &Player::setVelocityInXDir)
        .Operation("setPlayerStop", &Player::setPlayerStop)
        .Operation("FinishStop", &Player::FinishStop)
        .Operation("UpdateHUDDistance", &Player::UpdateHUDDistance)
        .Operation("UpdateHUDCoins", &Player::UpdateHUDCoins)
        .Operation("UpdateHUDHeart", &Player::UpdateHUDHeart)
        .Operation("Die", &Player::Die)
        .Operation("DisappearDie", &Player::DisappearDie)
        .Operation("RespawnPlayer", &Player::RespawnPlayer)
        .Operation("ResetAllNinjaPositions", &Player::ResetAllNinjaPositions);
}

} // namespace game
