#pragma once
// What a player sees when the runner is hit: the dying picture for as long as it dies, a
// white flash over the road and a short shake of the camera. All of it is look only: the
// death itself (the knock-back, the wait, the game-over screen) is the runner's own.
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class Animator;
class Camera;
class UiImage;
} // namespace engine

namespace game {

class Player;

class RunnerHitReaction : public engine::Component {
public:
    // Scene-set values.
    engine::ObjectRef<engine::UiImage> flash; // a full-screen picture, shown only while it flashes
    float flashAlpha = 0.6f;                  // opacity at the moment of the hit
    float flashTime = 0.3f;                   // s of game time until it is gone
    float shakeAmplitude = 0.2f;              // world units at the moment of the hit
    float shakeTime = 0.4f;                   // s of game time until the camera is still again
    float shakeFrequency = 18;                // swings per second

    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    // Seconds of game time since the hit, while the runner is dying; negative otherwise.
    float HitAge() const { return hitAge; }

private:
    void Show(float age);
    void Calm();

    engine::ObjectRef<Player> player;
    engine::ObjectRef<engine::Animator> animator;
    engine::ObjectRef<engine::Camera> camera;
    float hitAge = -1;
};

} // namespace game
