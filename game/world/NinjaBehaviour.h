#pragma once
// A ninja waits hidden until the runner comes near, then shows itself, drops under gravity,
// runs while it stands on ground, jumps when an obstacle lies on its line of sight, and kills
// the runner on contact. When the runner respawns every ninja goes back and hides again.
#include "engine/core/Component.h"
#include "engine/core/EventChannels.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectRef.h"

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
    engine::ObjectRef<> groundCheck; // child point, placed on the first frame
    float groundCheckRadius = 0.1f;
    engine::LayerMask whatIsGround{1u << 1};

    engine::ObjectRef<engine::Rigidbody2D> rb;
    engine::ObjectRef<engine::Animator> anim;
    bool onGround = false;
    float velocity_x = 0; // the x speed applied this frame
    engine::ObjectRef<Player> player;
    float groundCheckOffset = 0.1f;
    engine::ObjectRef<engine::CapsuleCollider2D> playerCollider; // the ninja's own capsule
    engine::ObjectRef<> sightStart;
    engine::ObjectRef<> sightEnd;
    bool canDetectObstacles = false; // a second sight test per frame, after the ground test
    engine::ObjectRef<engine::SpriteRenderer> sprite; // hidden while waiting; shown once woken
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
