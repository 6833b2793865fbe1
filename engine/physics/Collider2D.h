#pragma once
// Collision shapes. A collider is solid or a trigger area (reports entering colliders and
// has no physical response); it can be switched off, has world bounds and answers whether
// it touches another collider. Contacts are delivered to every component of both objects:
// OnTriggerEnter when either side is a trigger area, otherwise OnCollisionEnter. They fire
// for every pair in which at least one side moves, also kinematic and static ones.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

class b2Fixture;

namespace engine {

class Rigidbody2D;

class Collider2D : public Component {
public:
    // Scene-set values.
    bool isTrigger = false;
    Vec2 offset;           // local centre, in the object's units
    float friction = 0.0f; // runners slide along the road, they do not grip it
    float bounciness = 0.0f;

    // World-space box around the shape (empty box at the object's position when off).
    Bounds GetBounds() const;
    // Whether the two shapes overlap now (within Box2D's skin of about 0.01 m).
    bool IsTouching(const Collider2D& other) const;
    // The body this collider moves with, if any.
    Rigidbody2D* AttachedBody() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    ~Collider2D() override;

    // Internal: the Box2D fixtures of this collider while it is active.
    std::vector<b2Fixture*>& Fixtures() { return fixtures_; }

protected:
    std::vector<b2Fixture*> fixtures_;
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
};

// A box with rounded ends, upright by default.
class CapsuleCollider2D : public Collider2D {
public:
    Vec2 size{0.5f, 1.0f};
    bool horizontal = false;
};

// A line segment from pointA to pointB in local units (one-sided ground, walls).
class EdgeCollider2D : public Collider2D {
public:
    Vec2 pointA{-0.5f, 0};
    Vec2 pointB{0.5f, 0};
};

} // namespace engine
