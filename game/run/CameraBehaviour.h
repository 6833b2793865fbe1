#pragma once
// The main camera: follows its target horizontally at a fixed lead, never vertically. It has
// two fixed heights, normal and low, and glides between them when camera triggers switch its
// state; save points remember the state and a respawn restores it. While the runner it
// follows is dying the camera does not move back with the knock-back: the road holds still
// and the runner is seen thrown back along it, and the camera backs up only as far as keeps
// the runner in the picture, at every screen shape.
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class Camera;
class SceneObject;
} // namespace engine

namespace game {

class Player;

class CameraBehaviour : public engine::Component {
public:
    // Scene-set values.
    engine::ObjectRef<> target;
    float cameraOffset = 4;          // camera x = target x + cameraOffset
    bool isCameraStateLow = false;   // the scene value is the state at the start
    float cameraLowGap = 1.8f;       // how far the low height lies below the normal one
    float verticalMoveSpeed = 0.01f; // gliding speed between the heights, units/s
    // Least room, in units, between a dying runner's centre and the left edge of the view.
    float dyingRunnerMargin = 1.8f;

    void OnStart() override;
    void OnUpdate() override;

    void SetCameraSateLow() { isCameraStateLow = true; }
    void SetCameraStateNormal() { isCameraStateLow = false; }
    bool GetIsCameraStateLow() const { return isCameraStateLow; }
    void SavePosition() { saveIsPositionLow = isCameraStateLow; }
    void ReturnToSavedPosition() { isCameraStateLow = saveIsPositionLow; }

    float NormalPosition() const { return normalPosition; }
    float LowPosition() const { return lowPosition; }
    bool SavedStateLow() const { return saveIsPositionLow; }

private:
    // Half the width of the world this camera shows on the current screen.
    float ViewHalfWidth() const;

    engine::ObjectRef<Player> targetPlayer; // the target's runner, when it is one
    engine::ObjectRef<engine::Camera> view; // the camera drawn from this object
    float normalPosition = 0;
    float lowPosition = 0;
    bool saveIsPositionLow = false;
};

} // namespace game
