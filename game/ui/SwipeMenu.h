#pragma once
// The main menu's page carousel. Its pages are the children of its own object (the scroll
// view's content); once the finger lets go it settles on the nearest page. Back from a level
// run it opens on its last page, the level menu.
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

#include <cstdint>
#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

class GameController;

class SwipeMenu : public engine::Component {
public:
    engine::ObjectRef<GameController> controller; // found on the first frame; not owned
    engine::ObjectRef<> scrollbar;                // scene-set: carries the scroll view
    float scroll_pos = 0;
    std::vector<float> pos;
    bool manualMo = false;
    int32_t movPaskal = 0;

    static constexpr int32_t suspendFrames = 17;

    void OnStart() override;
    void OnUpdate() override;

    // Jump to the last or the first page.
    void ButtonRight();
    void ButtonLeft();

private:
    void JumpTo(float value);
};

} // namespace game
