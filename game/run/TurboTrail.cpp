#include "game/run/TurboTrail.h"

#include "engine/core/SceneObject.h"
#include "engine/data/ComponentRegistry.h"
#include "game/core/AssistSettings.h"
#include "game/run/Player.h"

namespace game {

void TurboTrail::OnStart() {
    player = GetComponent<Player>();
    Show(false);
}

void TurboTrail::OnUpdate() {
    // Only while turbo speed really applies: not with an empty gauge, a stop or a death; and
    // never for a player who asked for reduced motion.
    const Player* runner = player.Get();
    Show(runner && runner->TurboShowing() && !Assists().reducedMotion);
}

void TurboTrail::Show(bool shown) {
    engine::SceneObject* lines = trail.Get();
    if (lines && lines->ActiveSelf() != shown) lines->SetActive(shown);
}

SPRINTWAY_COMPONENT(TurboTrail) {
    type.Field("trail", &TurboTrail::trail);
}

} // namespace game
