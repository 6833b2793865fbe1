#pragma once
// Near the finish: anything entering its trigger area switches the party camera on (the main
// camera stays on too; the finish line switches it off later).
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class SceneObject;
}

namespace game {

class FinCamBehaviour : public engine::Component {
public:
    engine::ObjectRef<> mainCamera;
    engine::ObjectRef<> partyCamera;

    void OnTriggerEnter(engine::Collider2D& other) override;
};

} // namespace game
