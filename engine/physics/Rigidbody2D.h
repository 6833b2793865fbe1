#pragma once
// A 2D rigid body over Box2D. Colliders on the same object (or on children without a body
// of their own) move with it. An object with colliders and no body is static.
//
// The scene-set values may also be changed after creation; the body picks them up before
// the next physics step (or at once through the setters).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <array>

class b2Body;

namespace engine {

class PhysicsWorld;

enum class BodyType { Dynamic = 0, Kinematic = 1, Static = 2 };

template <class E> struct EnumNames;
template <> struct EnumNames<BodyType> {
    static constexpr std::array<const char*, 3> names{"Dynamic", "Kinematic", "Static"};
};

class Rigidbody2D : public Component {
public:
    // Scene-set values.
    BodyType bodyType = BodyType::Dynamic;
    float mass = 1.0f;         // kg, spread over the attached shapes; 0 or less: Box2D's 1 kg
    float gravityScale = 1.0f; // times the world gravity
    bool freezeRotation = false;
    float linearDamping = 0.0f; // 1/s, 0 for none

    Vec2 Velocity() const;           // m/s
    void SetVelocity(Vec2 velocity); // m/s
    void AddImpulse(Vec2 impulse);   // N·s, applied at the centre of mass at once
    void SetFreezeRotation(bool freeze);
    void SetBodyType(BodyType type);
    void SetGravityScale(float scale);
    float AngularVelocity() const; // degrees per second

    // Internal: the Box2D body once created (kept while the object is inactive, switched
    // off), or null.
    b2Body* Body() const { return body_; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPlacementChanged() override;
    ~Rigidbody2D() override;

    // Internal, for the physics world.
    // Applies changed scene-set values and a transform the game moved by hand.
    // Returns true when the body was moved to its transform.
    bool SyncFromObject();
    // Writes the simulated position and angle back to the transform.
    void SyncToObject();
    // Shifts the drawn pose back towards the pose before the last step: alpha 0 draws that
    // older pose, 1 the newest.
    void PlaceDrawn(float alpha);
    // Whether a sync moved it to where the game put it by hand since the last step.
    bool MovedByHand() const { return movedByHand_; }
    void SetMovedByHand(bool moved) { movedByHand_ = moved; }
    // Moved by the game since the last sync: a query carries it into Box2D (the other bodies
    // wait for the step, which looks at every body for its scene-set values).
    bool MovedSinceSync() const { return movedSinceSync_; }
    void SetMovedSinceSync(bool moved) { movedSinceSync_ = moved; }
    // Spreads `mass` over the current shapes as a density.
    void RefreshMass();
    // The world is going away: forget the body without touching Box2D.
    void DropWorld();

private:
    struct Applied {
        BodyType type = BodyType::Dynamic;
        float mass = 0, gravityScale = 0, linearDamping = 0;
        bool freezeRotation = false;
    };
    void CreateBody();
    void ApplySettings();
    void MoveBodyToObject();
    bool WantsEnabled() const;

    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    Applied applied_;
    unsigned long seenVersion_ = 0;
    bool movedByHand_ = false;
    bool movedSinceSync_ = false;
    // Pose last given to or read from Box2D, to see whether the step moved the body.
    float lastX_ = 0, lastY_ = 0, lastAngle_ = 0;
    // Pose before the last step (radians for the angle), for drawing between the two.
    float prevX_ = 0, prevY_ = 0, prevAngle_ = 0;
    // Velocity asked for before the body exists.
    Vec2 pendingVelocity_;
};

} // namespace engine
