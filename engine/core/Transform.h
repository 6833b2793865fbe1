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

    // Where the object is drawn: its position, carried back towards where the physics had it
    // one step earlier by the share of the step the drawing lags behind (see Time::
    // Interpolation). A move by hand since then shows at once, without the shift.
    Vec3 DrawnPosition() const;
    float DrawnRotation() const;
    // Set by the physics world after the frame's steps, for bodies it moves.
    void SetDrawShift(Vec2 shift, float turnDegrees);
    void ClearDrawShift() { drawShiftVersion_ = kNoShift; }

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
    static constexpr unsigned long kNoShift = ~0ul;
    Vec2 drawShift_;
    float drawTurn_ = 0;
    // The version the shift belongs to: once the transform moves again it no longer applies.
    unsigned long drawShiftVersion_ = kNoShift;
};

} // namespace engine
