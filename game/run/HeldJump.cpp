#include "game/run/HeldJump.h"

#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/AssistSettings.h"
#include "game/core/SoundEffects.h"
#include "game/run/Player.h"
#include "game/run/RunInputTaking.h"

#include <algorithm>

namespace game {

// The buttons' times are the run's own (steps and 64ths of a step, see RunInputTaking), so
// a recorded run holds them exactly as long when it is played again.
void HeldJump::ButtonDown() {
    // One-button play: a tap while the jump it gave still rises is not a new hold.
    if (holdToTop) return;
    if (isJumpButtonDown || !TakeRunInput(runner, RunInput::JumpDown)) return;
    // A press that came before the step the physics has yet to run is taken as coming at
    // that step, and its release as late again: the hold keeps its length.
    const double at = RunInputMoment();
    jumpHoldLateBy = std::max(0.0, RunStepStart(runner) - at);
    jumpHoldStart = at + jumpHoldLateBy;
    jumpHoldEnd = 1e300;
    isJumpButtonDown = true;
}

void HeldJump::ButtonUp() {
    if (!isJumpButtonDown || !TakeRunInput(runner, RunInput::JumpUp)) return;
    jumpHoldEnd = std::max(RunInputMoment() + jumpHoldLateBy, jumpHoldStart);
    isJumpButtonDown = false;
    if (holdToTop) jumpHoldEnd = 1e300;
}

void HeldJump::HoldJumpToTop() {
    // One-button play: the jump counts as held until it stops rising, however short the tap,
    // so a tap jumps as high as the longest hold. A tap that ended in the air before landing
    // still starts no jump.
    if (!Assists().assistOneButton) return;
    holdToTop = true;
    jumpHoldEnd = 1e300;
}

void HeldJump::EndHoldAtTop() {
    if (!holdToTop) return;
    engine::Rigidbody2D* body = runner.parts.body.Get();
    const bool rising =
        !runner.motion.inStopMode && !runner.inDieMode && body && body->Velocity().y > 0;
    if (rising) return;
    holdToTop = false;
    if (!isJumpButtonDown) jumpHoldEnd = std::min(jumpHoldEnd, RunStepStart(runner));
}

float HeldJump::HeldJumpTime(double from, float step) const {
    const double held = std::min(from + step, jumpHoldEnd) - std::max(from, jumpHoldStart);
    return held > 0 ? static_cast<float>(held) : 0.0f;
}

void HeldJump::Step(double stepStart, float step) {
    engine::Rigidbody2D* body = runner.parts.body.Get();
    float held = 0;
    float owed = 0;    // rising time credited for a hold whose release came in late
    bool rose = false; // this step rises at the jump speed
    if (!isJumpStarted) {
        held = HeldJumpTime(stepStart, step);
        // A press in the air never starts a jump; a held button starts one on landing. A press
        // that came during the step counts from its start, so the jump's shape does not
        // depend on where the press fell against the steps.
        if (held > 0 && runner.motion.onGround) {
            isJumpStarted = true;
            jumpTimeCounter = runner.jumpTime;
            jumpShift = std::clamp(jumpHoldStart - stepStart, 0.0, static_cast<double>(step));
            jumpStartedAt = stepStart;
            jumpHeldCredited = 0;
            HoldJumpToTop();
            PlaySoundEffect(runner.GetScene(), SoundEffect::Jump);
            held = HeldJumpTime(stepStart + jumpShift, step);
            body->SetVelocity({0, runner.velocityY});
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
        const float credited = std::min(jumpHeldCredited, runner.jumpTime);
        owed = std::max(0.0f, credited - std::min(static_cast<float>(trueHeld), runner.jumpTime));
        jumpHeldCredited -= owed;
        held = HeldJumpTime(stepStart + jumpShift, step);
        if (held <= 0) {
            isJumpStarted = false;
        } else if (jumpTimeCounter > 0) {
            body->SetVelocity({0, runner.velocityY});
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
        v.y += g * (runner.fallMultiplier - 1) * step;
    else if (v.y > 0 && (held < step || owed > 0))
        // A step that rose at the jump speed kept the body's own gravity off for the part the
        // button was held, and only for that: the rest of it falls back as a step after the
        // release would. So do the steps that rose for too long before a late release.
        v.y += g * (runner.lowJumpMultiplier - 1 + (rose ? body->gravityScale : 0.0f)) *
                   (step - held) +
               g * (runner.lowJumpMultiplier - 1 + body->gravityScale) * owed;
    else
        return;
    body->SetVelocity(v);
}

} // namespace game
