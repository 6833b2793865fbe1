/*
 * Sets both cameras active each time a collider enters the trigger area, without looking at what
 * entered; a reference that resolves to nothing is skipped.
 */
#include "game/run/FinCamBehaviour.h"

#include "engine/core/SceneObject.h"
#include "engine/data/ComponentRegistry.h"

namespace game {

void FinCamBehaviour::OnTriggerEnter(engine::Collider2D& /*other*/) {
    if (engine::SceneObject* object = partyCamera.Get()) object->SetActive(true);
    if (engine::SceneObject* object = mainCamera.Get()) object->SetActive(true);
}

SPRINTWAY_COMPONENT(FinCamBehaviour) {
    type.Field("mainCamera", &FinCamBehaviour::mainCamera)
        .Field("partyCamera", &FinCamBehaviour::partyCamera);
}

} // namespace game
