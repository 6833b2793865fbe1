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
    Show(player && player->TurboShowing() && !Assists().reducedMotion);
}

void TurboTrail::Show(bool shown) {
    if (trail && trail->ActiveSelf() != shown) trail->SetActive(shown);
}

SPRINTWAY_COMPONENT(TurboTrail) {
    type.Field("trail", &TurboTrail::trail);
}

} // namespace game
