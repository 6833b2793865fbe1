/*
 * When the runner enters the trigger, hands it a new respawn point and has the camera save its
 * state, with a sound on the first pass alive.
 */
#include "game/run/SavePointBehaviour.h"

#include "engine/core/Scene.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/physics/Collider2D.h"
#include "game/core/SoundEffects.h"
#include "game/run/CameraBehaviour.h"
#include "game/run/Player.h"

namespace game {

void SavePointBehaviour::OnStart() {
    player = GetScene().FindComponent<Player>(true);
    cameraBehaviour = GetScene().FindComponent<CameraBehaviour>(true);
}

void SavePointBehaviour::OnTriggerEnter(engine::Collider2D& other) {
    if (other.Object().Tag() != "Player") return;
    // The runner ignores a new respawn point while dying; the camera state is saved anyway.
    if (player && !player->inDieMode && !chimed_) {
        // Set only for a living runner, so rolling in while dying does not use up the sound.
        chimed_ = true;
        PlaySoundEffect(GetScene(), SoundEffect::SavePoint);
    }
    // The point is where the runner stood at contact, not this object's own position.
    if (player) player->SetRespawnPoint(other.Object().GetTransform().Position());
    if (CameraBehaviour* follower = cameraBehaviour.Get()) follower->SavePosition();
}

SPRINTWAY_COMPONENT(SavePointBehaviour) {}

} // namespace game
