/*
 * Looks up the active scene's EventSystem afresh on each call, so no pointer outlives a scene
 * change here.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/ComponentRegistry.h"

namespace engine {

EventSystem* EventSystem::Current() {
    Scene* scene = SceneManager::ActiveScene();
    return scene ? scene->FindComponent<EventSystem>() : nullptr;
}

SPRINTWAY_COMPONENT(EventSystem) {}

} // namespace engine
