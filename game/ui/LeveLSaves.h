#pragma once
// The level buttons of the level menu and their locks: levels open one after another up to
// the stored levelAT, and the lock of a level just opened plays its opening once.
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

#include <cstdint>
#include <vector>

namespace engine {
class Button;
class SceneObject;
} // namespace engine

namespace game {

class LeveLSaves : public engine::Component {
public:
    int32_t levelAT = 1;
    // Scene-set, in level order: button i starts the level at build index i + 1.
    std::vector<engine::ObjectRef<engine::Button>> buttons;
    // Scene-set: lock i covers button i; it and its first child carry an animator.
    std::vector<engine::ObjectRef<>> locks;

    void OnStart() override;

    void LoadLevel(int levelIndex);
    void LockAnim();

    // Whether the build holds level n's scene at build index n.
    static bool LevelSceneExists(int buildIndex);

private:
    // The thin bar of the level's best try under its number, once it has been tried.
    void ShowBestTry(engine::Button* button, int level);
};

} // namespace game
