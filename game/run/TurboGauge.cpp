#include "game/run/TurboGauge.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/UiImage.h"
#include "game/core/AssistSettings.h"
#include "game/core/SoundEffects.h"
#include "game/run/Player.h"
#include "game/run/RunInputTaking.h"

#include <algorithm>

namespace game {

void TurboGauge::ButtonDown() {
    const bool asSwitch = Assists().assistTurboSwitch;
    // Held, a second press changes nothing; as a switch, it turns turbo off again.
    if ((!asSwitch && isTurboOn && isTurboInUse) || !TakeRunInput(runner, RunInput::TurboDown))
        return;
    const bool on = !(asSwitch && isTurboOn);
    isTurboOn = on;
    isTurboInUse = on;
    if (on && turbo > 0) PlaySoundEffect(runner.GetScene(), SoundEffect::Turbo);
}

void TurboGauge::ButtonUp() {
    if ((!isTurboOn && !isTurboInUse) || !TakeRunInput(runner, RunInput::TurboUp)) return;
    // As a switch, letting go keeps turbo on.
    if (Assists().assistTurboSwitch) return;
    isTurboOn = false;
    isTurboInUse = false;
}

void TurboGauge::Step(float step) {
    engine::Rigidbody2D* body = runner.parts.body.Get();
    turbo += (-1.0f / turboSpendRate) * step;
    if (turbo > 0) {
        body->SetVelocity({runner.turboVelocity, body->Velocity().y});
        Show();
    } else {
        body->SetVelocity({runner.motion.velocityInXDir, body->Velocity().y});
        turbo = 0;
        Show();
        // A switch left on would wait for a tap with nothing to give; an empty gauge ends it.
        if (Assists().assistTurboSwitch) isTurboOn = isTurboInUse = false;
    }
}

void TurboGauge::Collect() {
    if (isTurboInUse) return;
    const float x = runner.GetTransform().Position().x;
    if (!isTurboCollectStarted) {
        turboCollectStartPos = x;
        isTurboCollectStarted = true;
    } else if (x - turboCollectStartPos >= runner.turboCollectDistance) {
        turbo = std::min(turbo + runner.turboCollectUnit, 1.0f);
        Show();
        isTurboCollectStarted = false;
    }
}

void TurboGauge::Show() {
    if (engine::UiImage* indicator = runner.turboIndicator.Get())
        indicator->SetFill(turbo * 0.8f + 0.1f);
}

} // namespace game
