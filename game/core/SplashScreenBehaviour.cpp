#include "game/core/SplashScreenBehaviour.h"

#include "engine/core/SceneManager.h"
#include "engine/data/ComponentRegistry.h"

namespace game {

void SplashScreenBehaviour::OnStart() {
    StartSequence(ShowSplash());
}

engine::Sequence SplashScreenBehaviour::ShowSplash() {
    // Game time: the splash waits at whatever time scale it inherits.
    co_await engine::WaitSeconds{1};
    engine::SceneManager::LoadScene(NextScene);
}

SPRINTWAY_COMPONENT(SplashScreenBehaviour) {
    type.Field("NextScene", &SplashScreenBehaviour::NextScene);
}

} // namespace game
