#pragma once
// A ninja waits hidden until the runner comes near, then shows itself, drops under gravity,
// runs while it stands on ground, jumps when an obstacle lies on its line of sight, and kills
// the runner on contact. When the runner respawns every ninja goes back and hides again.
#include "engine/core/Component.h"
#include "engine/core/EventChannels.h"
#include "engine/core/Math.h"

namespace engine {
class Animator;
class CapsuleCollider2D;
class Rigidbody2D;
class SceneObject;
class SpriteRenderer;
} // namespace engine

namespace game {

class Player;

class NinjaBehaviour : public engine::Component {
public:
    // Scene-set values.
    float velocityX = -3.0f; // running speed along x (the sign gives the direction), units/s
    float velocityY = 6.0f;  // upward speed of a jump, units/s
    engine::SceneObject* groundCheck = nullptr; // child point, placed on the first frame
    float groundCheckRadius = 0.1f;
    engine::LayerMask whatIsGround{1u << 1};

    engine::Rigidbody2D* rb = nullptr;
    engine::Animator* anim = nullptr;
    bool onGround = false;
    float velocity_x = 0; // the x speed applied this frame
    Player* player = nullptr;
    float groundCheckOffset = 0.1f;
    engine::CapsuleCollider2D* playerCollider = nullptr; // the ninja's own capsule
    engine::SceneObject* sightStart = nullptr;
    engine::SceneObject* sightEnd = nullptr;
    bool canDetectObstacles = false; // a second sight test per frame, after the ground test
    engine::SpriteRenderer* sprite = nullptr; // hidden while waiting; shown once woken
    engine::Vec3 resetPosition;

    void OnCreate() override;
    void OnStart() override;
    // Its running and jumping set its speed, so they go with the physics steps.
    void OnFixedUpdate() override;
    void OnTriggerEnter(engine::Collider2D& other) override;
    void OnCollisionEnter(engine::Collider2D& other) override;

    // Back to waiting: at the first-frame position, hidden, kinematic and at rest. Called for
    // every active ninja when the runner respawns.
    void ResetNinjaPosition();

    bool IsAwake() const;

private:
    void InitializeGroundCheck();
    void CheckObstacleExists();
    void Jump();
    engine::Subscription toStart_;
};

} // namespace game
