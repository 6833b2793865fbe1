/*
 * Turns key presses and releases into the runner's button calls and a pause, through one handler
 * set after the key bindings are loaded and installed.
 */
#include "game/run/KeyboardControls.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/KeyHandler.h"
#include "game/run/ControlBindings.h"
#include "game/run/PauseRunOnBackground.h"
#include "game/run/Player.h"

namespace game {

namespace {
// The runner of the scene being played, if it is in play.
Player* ActiveRunner() {
    engine::Scene* scene = engine::SceneManager::ActiveScene();
    return scene ? scene->FindComponent<Player>() : nullptr;
}
} // namespace

void InstallKeyboardControls() {
    ControlBindings::Load().Install();
    // The runner is looked up at each key event, not kept, so the handler still works after a
    // scene change; without a runner the handler ignores every key, pause included.
    engine::SetKeyHandler([](int key, bool down) {
        Player* runner = ActiveRunner();
        if (!runner) return;
        if (key == engine::KeyJump) down ? runner->JumpButtonDown() : runner->JumpButtonUp();
        if (key == engine::KeyTurbo) down ? runner->TurboButtonDown() : runner->TurboButtonUp();
        if (key == engine::KeyPause && down) PauseRunOnBackground();
    });
}

} // namespace game
