/*
 * Asks the engine to quit or hides the panel's own scene object, two independent operations
 * registered by name so that scene data can bind them.
 */
#include "game/core/CloseMenuBehaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/data/ComponentRegistry.h"

namespace game {

void CloseMenuBehaviour::CloseApp() {
    engine::Engine::Get().RequestQuit();
}

void CloseMenuBehaviour::CloseMenuOnClick() {
    Object().SetActive(false);
}

SPRINTWAY_COMPONENT(CloseMenuBehaviour) {
    type.Operation("CloseApp", &CloseMenuBehaviour::CloseApp)
        .Operation("CloseMenuOnClick", &CloseMenuBehaviour::CloseMenuOnClick);
}

} // namespace game
