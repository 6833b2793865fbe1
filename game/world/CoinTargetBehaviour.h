#pragma once
// Knows the HUD's coin icon and tells flying coins where it is in the world, through the main
// camera, so they can fly into it. One per level scene.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class Camera;
class SceneObject;
} // namespace engine

namespace game {

class CoinTargetBehaviour : public engine::Component {
public:
    engine::ObjectRef<> coinHud; // the HUD coin icon (screen space)

    // World position of the icon's centre as the main camera shows it now.
    engine::Vec3 GetPosCoinOnCanvas();

private:
    engine::Vec3 Compute();
    engine::Vec3 lastKnown_; // kept for frames without a camera (the finish's camera switch)
    // Every flying coin asks every frame; the answer holds for the whole frame.
    long answeredFrame_ = -1;
    // The camera last used, kept while it stays the scene's main one (cameras belong to the
    // scene for its whole life; the game only switches them on and off).
    engine::ObjectRef<engine::Camera> camera_;
};

} // namespace game
