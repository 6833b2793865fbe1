/*
 * Turns the runner's entry into a trigger area into a state change on the camera, which then moves
 * to the matching height in its own updates.
 */
#include "game/run/CameraPositionTrigger.h"

#include "engine/core/Scene.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/physics/Collider2D.h"
#include "game/run/CameraBehaviour.h"

namespace game {

void CameraPositionTrigger::OnStart() {
    cameraBehaviour = GetScene().FindComponent<CameraBehaviour>(true);
}

void CameraPositionTrigger::OnTriggerEnter(engine::Collider2D& other) {
    // Anything not tagged "Player" is ignored, and without a camera the trigger does nothing.
    if (other.Object().Tag() != "Player" || !cameraBehaviour) return;
    if (isLowTrigger) cameraBehaviour->SetCameraSateLow();
    if (isNormalTrigger) cameraBehaviour->SetCameraStateNormal();
}

SPRINTWAY_COMPONENT(CameraPositionTrigger) {
    type.Field("isLowTrigger", &CameraPositionTrigger::isLowTrigger)
        .Field("isNormalTrigger", &CameraPositionTrigger::isNormalTrigger);
}

} // namespace game
