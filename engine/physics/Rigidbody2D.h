#pragma once
// A 2D rigid body over Box2D. Colliders on the same object (or on children without a body
// of their own) move with it. An object with colliders and no body is static.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace engine {

enum class BodyType { Dynamic = 0, Kinematic = 1, Static = 2 };

class Rigidbody2D : public Component {
public:
    // Scene-set values.
    BodyType bodyType = BodyType::Dynamic;
    float mass = 1.0f;         // kg
    float gravityScale = 1.0f; // times the world gravity
    bool freezeRotation = false;
    float linearDamping = 0.0f;

    Vec2 Velocity() const;             // m/s
    void SetVelocity(Vec2 velocity);   // m/s
    void AddImpulse(Vec2 impulse);     // N·s, applied at the centre of mass at once
    void SetFreezeRotation(bool freeze);
    void SetBodyType(BodyType type);
    void SetGravityScale(float scale);
    float AngularVelocity() const;     // degrees per second

    // Internal: the Box2D body while the object is active, or null.
    b2Body* Body() const { return body_; }
    void SetBody(b2Body* body) { body_ = body; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    ~Rigidbody2D() override;

private:
    b2Body* body_ = nullptr;
};

} // namespace engine
