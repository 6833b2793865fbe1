#pragma once
// Collision shapes. A collider is solid or a trigger area (reports entering colliders and
// has no physical response); it can be switched off, has world bounds and answers whether
// it touches another collider. Contacts are delivered to every component of both objects:
// OnTriggerEnter when either side is a trigger area, otherwise OnCollisionEnter. They fire
// for every pair in which at least one side moves, also kinematic and static ones.
//
// Object scale applies to the shapes. Scene-set values changed after creation (size, offset,
// trigger flag, layer of the object) are picked up before the next physics step or query.
// The world looks again only at colliders that changed: a scene-set value written, the
// object or a parent moved, switched or put on another layer.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/ColliderSetting.h"

#include <array>
#include <cstdint>
#include <vector>

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;
class ShapeBuilder;

// What a collider's shapes were built from; a change means the shapes are built again.
struct ShapeKey {
    Vec2 a, b;
    float r = 0;
    bool flag = false;
    bool operator==(const ShapeKey&) const = default;
};

class Collider2D : public Component {
public:
    // Scene-set values.
    ColliderSetting<bool> isTrigger{*this, false};
    ColliderSetting<Vec2> offset{*this, {}};      // local centre, in the object's units
    ColliderSetting<float> friction{*this, 0.0f}; // runners slide along the road, not grip it
    ColliderSetting<float> bounciness{*this, 0.0f};

    // World-space box around the shape (empty box at the object's position when off).
    Bounds GetBounds() const;
    // Whether the two shapes overlap now (within Box2D's skin of about 0.01 m).
    bool IsTouching(const Collider2D& other) const;
    // The body this collider moves with, if any.
    Rigidbody2D* AttachedBody() const { return attached_; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPlacementChanged() override;
    ~Collider2D() override;

    // Internal: the Box2D fixtures of this collider while it is active.
    std::vector<b2Fixture*>& Fixtures() { return fixtures_; }
    const std::vector<b2Fixture*>& Fixtures() const { return fixtures_; }

    // Internal, for the physics world.
    // Adds this collider's shapes, in the body's frame, to the builder.
    virtual void BuildShapes(ShapeBuilder& builder) const = 0;
    virtual ShapeKey Key() const = 0;
    // Whether the collider takes part in contacts and queries now.
    bool Live() const { return built_; }
    // Unique for the life of the world; tells a live collider from a new one at the same address.
    std::uint64_t Serial() const { return serial_; }
    // The Box2D body the fixtures sit on (the attached body's, or the collider's own static one).
    b2Body* BoxBody() const;
    // Builds or drops the fixtures to match the component's state, the scene-set values and
    // the transform. Returns true when the collider moved by hand since the last call.
    bool Sync();
    // The same, for the world's own passes, which have checked that it is not stepping.
    bool SyncUnlocked();
    // The attached body is going away: drop the fixtures and their contacts; they are built
    // again (on a static body of the collider's own) on the next sync.
    void DetachFromBody();
    // A body was added above the collider: build the fixtures again on the nearest body.
    void Reattach();
    void DropWorld();
    // The transform moved with the body: nothing to rebuild.
    void NoteMovedWithBody();
    // Whether a sync moved it to where the game put it by hand since the last step.
    bool MovedByHand() const { return movedByHand_; }
    void SetMovedByHand(bool moved) { movedByHand_ = moved; }
    // Something the shapes depend on may have changed: look at it at the next sync.
    void MarkChanged();
    // Whether it waits on the world's list of colliders to look at.
    bool Queued() const { return queued_; }
    void SetQueued(bool queued) { queued_ = queued; }
    // For the world's overlap pass: the pass in which this collider last moved, the first
    // pass that saw its present shapes, and the shapes of other colliders near it found the
    // last time it asked the broadphase (valid while nothing was built, dropped or stopped
    // since, and while it stays inside `box`).
    struct Nearby {
        Bounds box;
        std::vector<b2Fixture*> fixtures;
        std::uint64_t layout = 0;
    };
    // Tells the world where this collider's shapes are now (they were made, or stopped).
    void NoteShapesChanged() const;
    std::uint64_t moverPass = 0;
    std::uint64_t shapesSeenFrom = 0;
    Nearby nearby;

protected:
    std::vector<b2Fixture*> fixtures_;

private:
    struct Built {
        ShapeKey key;
        Vec2 offset, scale, framePosition;
        float frameAngle = 0;
        bool trigger = false;
        float friction = 0, bounciness = 0;
        int layer = 0;
    };
    // The last bounds worked out, with what they were worked out from: a collider that did not
    // move or change answers again at once (the autopilot asks every collider ahead often).
    static constexpr std::size_t kRememberedParents = 8;
    struct BoundsInputs {
        unsigned long version = 0;
        const Rigidbody2D* body = nullptr;
        ShapeKey key;
        Vec2 offset;
        std::array<const SceneObject*, kRememberedParents> parents{};
        bool operator==(const BoundsInputs&) const = default;
    };
    struct BoundsMemo {
        bool valid = false;
        BoundsInputs from;
        Bounds bounds;
    };
    bool WantsLive() const;
    // Whether a scene-set value the shapes were built from was changed since.
    bool SettingsChanged() const;
    // The whole of a sync, for a collider that was switched, moved or changed.
    bool Resync();
    void Build();
    void Teardown(bool forgetContacts, bool refreshMass);
    void CreateFixtures();
    void DestroyFixtures(bool refreshMass);
    Rigidbody2D* NearestBody() const;
    Built Describe() const;
    SceneObject& BodyObject() const;

    PhysicsWorld* world_ = nullptr;
    Rigidbody2D* attached_ = nullptr;
    b2Body* ownBody_ = nullptr; // static body of a collider without a Rigidbody2D
    bool built_ = false;
    bool warned_ = false;
    bool movedByHand_ = false;
    bool queued_ = false;
    std::uint64_t serial_ = 0;
    unsigned long seenVersion_ = 0;
    Built builtWith_;
    mutable BoundsMemo boundsMemo_;
};

class BoxCollider2D : public Collider2D {
public:
    ColliderSetting<Vec2> size{*this, {1, 1}};
    void BuildShapes(ShapeBuilder& builder) const override;
    ShapeKey Key() const override { return {size, {}, 0, false}; }
};

class CircleCollider2D : public Collider2D {
public:
    ColliderSetting<float> radius{*this, 0.5f};
    void BuildShapes(ShapeBuilder& builder) const override;
    ShapeKey Key() const override { return {{}, {}, radius, false}; }
};

// A box with rounded ends, upright by default: one box and two circles on the same body.
// A capsule no longer than it is wide is a circle.
class CapsuleCollider2D : public Collider2D {
public:
    ColliderSetting<Vec2> size{*this, {0.5f, 1.0f}};
    ColliderSetting<bool> horizontal{*this, false};
    void BuildShapes(ShapeBuilder& builder) const override;
    ShapeKey Key() const override { return {size, {}, 0, horizontal}; }
};

// A line segment from pointA to pointB in local units (ground, walls); solid from both sides.
class EdgeCollider2D : public Collider2D {
public:
    ColliderSetting<Vec2> pointA{*this, {-0.5f, 0}};
    ColliderSetting<Vec2> pointB{*this, {0.5f, 0}};
    void BuildShapes(ShapeBuilder& builder) const override;
    ShapeKey Key() const override { return {pointA, pointB, 0, false}; }
};

} // namespace engine
