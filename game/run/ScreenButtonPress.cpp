/*
 * Finds a component by the name of its type and calls one of its operations by name.
 */
#include "game/run/ScreenButtonPress.h"

#include "engine/core/Scene.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/OperationCall.h"

#include <string>

namespace game {

bool PressScreenButton(engine::Scene& scene, ScreenButton button, bool includeInactive) {
    const std::string type(button.component);
    for (engine::Component* c : scene.AllComponents()) {
        if (!includeInactive && !c->IsActiveAndEnabled()) continue;
        if (!engine::IsComponentOfType(*c, type)) continue;
        // Whatever the call returns, no later component of the type is tried.
        return engine::ComponentRegistry::Instance().Call(*c, button.operation);
    }
    return false;
}

} // namespace game
