#include "game/run/CameraBehaviour.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/run/Player.h"

#include <algorithm>

namespace game {

float CameraBehaviour::ViewHalfWidth() const {
    const engine::Vec2 screen = engine::Canvas::ScreenSize();
    const engine::Camera* camera = view.Get();
    if (!camera || screen.x <= 0 || screen.y <= 0) return cameraOffset + dyingRunnerMargin;
    return camera->ViewWidth(screen) / 2;
}

void CameraBehaviour::OnStart() {
    view = GetComponent<engine::Camera>();
    normalPosition = GetTransform().Position().y;
    lowPosition = normalPosition - cameraLowGap;
    saveIsPositionLow = isCameraStateLow;
    targetPlayer = target ? target->GetComponent<Player>() : nullptr;
}

void CameraBehaviour::OnUpdate() {
    auto& transform = GetTransform();
    if (engine::SceneObject* followed = target.Get()) {
        // The runner is drawn between its last two physics steps: following where it is drawn
        // keeps it still on screen, where following the physics would make it shake back and
        // forth by the part of a step the drawing lags behind.
        const engine::Vec3 p = transform.Position();
        float x = followed->GetTransform().DrawnPosition().x + cameraOffset;
        const Player* runner = targetPlayer.Get();
        if (runner && runner->inDieMode) {
            // The road holds still under the thrown-back runner, until the runner would roll
            // out of the picture: then the camera backs up just enough to keep it in view, so
            // the player sees what happened up to the game-over screen.
            const float runnerX = x - cameraOffset;
            x = std::max(x, std::min(p.x, runnerX + ViewHalfWidth() - dyingRunnerMargin));
        }
        transform.SetPosition({x, p.y, p.z});
    }
    const engine::Vec3 p = transform.Position();
    const float step = verticalMoveSpeed * engine::Time::DeltaTime();
    float y = p.y;
    // Glide towards the current state's height from one side, snap to it from the other:
    // a dip in the road is followed gently, a climb back out at once.
    if (isCameraStateLow) {
        if (y > lowPosition)
            y = std::max(y - step, lowPosition);
        else if (y < lowPosition)
            y = lowPosition;
    } else {
        if (y < normalPosition)
            y = std::min(y + step, normalPosition);
        else if (y > normalPosition)
            y = normalPosition;
    }
    if (y != p.y) transform.SetPosition({p.x, y, p.z});
}

SPRINTWAY_COMPONENT(CameraBehaviour) {
    using C = CameraBehaviour;
    type.Field("target", &C::target)
        .Field("cameraOffset", &C::cameraOffset)
        .Field("isCameraStateLow", &C::isCameraStateLow)
        .Field("cameraLowGap", &C::cameraLowGap)
        .Field("verticalMoveSpeed", &C::verticalMoveSpeed)
        .Field("dyingRunnerMargin", &C::dyingRunnerMargin)
        .Operation("SetCameraSateLow", &C::SetCameraSateLow)
        .Operation("SetCameraStateNormal", &C::SetCameraStateNormal)
        .Operation("SavePosition", &C::SavePosition)
        .Operation("ReturnToSavedPosition", &C::ReturnToSavedPosition);
}

} // namespace game
