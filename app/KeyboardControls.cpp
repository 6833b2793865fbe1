/*
 * Turns the jump and turbo keys into named operations, one for the press and one for the release,
 * on the first active Player component. The scene is searched at each key event, so no pointer
 * outlives a scene change; without a player nothing happens.
 */
#include "app/KeyboardControls.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/OperationCall.h"
#include "engine/input/KeyHandler.h"

namespace {
void CallRunner(const char* operation) {
    engine::Scene* scene = engine::SceneManager::ActiveScene();
    if (!scene) return;
    for (engine::Component* c : scene->AllComponents())
        if (c->IsActiveAndEnabled() && engine::IsComponentOfType(*c, "Player")) {
            engine::ComponentRegistry::Instance().Call(*c, operation);
            return;
        }
}
} // namespace

void InstallKeyboardControls() {
    engine::SetKeyHandler([](int key, bool down) {
        if (key == engine::KeyJump) CallRunner(down ? "JumpButtonDown" : "JumpButtonUp");
        if (key == engine::KeyTurbo) CallRunner(down ? "TurboButtonDown" : "TurboButtonUp");
    });
}
