#pragma once
// The level panel's page carousel: its pages are the children of `holder`, and only as many
// stay active as the levels opened so far call for.
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

#include <cstdint>
#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

class SwipePanel : public engine::Component {
public:
    engine::ObjectRef<> holder;    // scene-set: its children are the pages
    engine::ObjectRef<> scrollbar; // scene-set: carries the scroll view
    float scroll_pos = 0;
    std::vector<float> pos;
    int32_t fantasyfour = 2; // active pages, fixed on the first frame
    bool manualMo = false;
    int32_t movPaskal = 0;

    static constexpr int32_t suspendFrames = 25;

    void OnStart() override;
    void OnUpdate() override;
};

} // namespace game
