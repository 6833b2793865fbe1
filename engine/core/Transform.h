#pragma once
// Position, rotation and scale of a scene object, local to its parent and in the world.
// Rotation is about the z axis in degrees, counter-clockwise.
#include "engine/core/Math.h"

namespace engine {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    Vec3 LocalPosition() const { return localPosition_; }
    float LocalRotation() const { return localRotation_; }
    Vec2 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 p);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec2 s);

    // World values go through every parent's position, rotation and scale.
    Vec3 Position() const;
    float Rotation() const;
    Vec2 LossyScale() const;
    void SetPosition(Vec3 p);
    void SetRotation(float degrees);

    // Maps a point from this object's local space into the world and back.
    Vec3 LocalToWorld(Vec3 p) const;
    Vec3 WorldToLocal(Vec3 p) const;

    // Increases whenever this transform or one of its parents moves; the physics layer
    // compares it to know which bodies the game has moved by hand.
    unsigned long Version() const;

private:
    SceneObject& owner_;
    Vec3 localPosition_;
    float localRotation_ = 0;
    Vec2 localScale_{1, 1};
    unsigned long version_ = 0;
};

} // namespace engine
