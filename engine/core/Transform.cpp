/*
 * Places scene objects by chaining each local position, rotation and scale through the owner's
 * parents. World values are worked out on each call rather than cached, so a moved parent shows at
 * once in its children. The local setters stamp a new version and tell the owner; the world
 * setters convert into the parent's space and go through them. Draw shifts are tied to a version
 * and lapse when their transform is set again.
 */
#include "engine/core/Transform.h"

#include "engine/core/SceneObject.h"

#include <algorithm>
#include <numbers>

namespace engine {
namespace {
// One counter for every transform, so a child's version can be compared with its parent's.
unsigned long nextVersion = 0;

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// Turns x and y about the origin and leaves z alone. An angle of 0 returns the point untouched,
// with no rounding.
Vec3 Rotate(Vec3 p, float degrees) {
    if (degrees == 0) return p;
    const float r = degrees * kDegToRad;
    const float c = std::cos(r), s = std::sin(r);
    return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}
} // namespace

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    version_ = ++nextVersion;
    owner_.PlacementChanged();
}
void Transform::SetLocalRotation(float degrees) {
    localRotation_ = degrees;
    version_ = ++nextVersion;
    owner_.PlacementChanged();
}
void Transform::SetLocalScale(Vec2 s) {
    localScale_ = s;
    version_ = ++nextVersion;
    owner_.PlacementChanged();
}

Vec3 Transform::LocalToWorld(Vec3 p) const {
    // Scale comes first, then rotation, then position; another order gives other points. With
    // scale (2, 1), rotation 90 and position (5, 0), the point (1, 0) becomes (2, 0), then (0, 2),
    // then (5, 2).
    Vec3 scaled{p.x * localScale_.x, p.y * localScale_.y, p.z};
    Vec3 inParent = Rotate(scaled, localRotation_) + localPosition_;
    if (auto* parent = owner_.Parent()) return parent->GetTransform().LocalToWorld(inParent);
    return inParent;
}

Vec3 Transform::WorldToLocal(Vec3 p) const {
    Vec3 inParent = p;
    // The outermost parent is undone first, the reverse of LocalToWorld.
    if (auto* parent = owner_.Parent()) inParent = parent->GetTransform().WorldToLocal(p);
    Vec3 unrotated = Rotate(inParent - localPosition_, -localRotation_);
    // A scale of 0 cannot be undone, so that axis is divided by 1 instead of by zero.
    const float sx = localScale_.x == 0 ? 1 : localScale_.x;
    const float sy = localScale_.y == 0 ? 1 : localScale_.y;
    return {unrotated.x / sx, unrotated.y / sy, unrotated.z};
}

Vec3 Transform::Position() const {
    if (auto* parent = owner_.Parent()) return parent->GetTransform().LocalToWorld(localPosition_);
    return localPosition_;
}

float Transform::Rotation() const {
    float r = localRotation_;
    for (auto* p = owner_.Parent(); p; p = p->Parent())
        r += p->GetTransform().localRotation_;
    return r;
}

Vec2 Transform::LossyScale() const {
    Vec2 s = localScale_;
    for (auto* p = owner_.Parent(); p; p = p->Parent()) {
        s.x *= p->GetTransform().localScale_.x;
        s.y *= p->GetTransform().localScale_.y;
    }
    return s;
}

void Transform::SetPosition(Vec3 p) {
    if (auto* parent = owner_.Parent()) {
        SetLocalPosition(parent->GetTransform().WorldToLocal(p));
    } else {
        SetLocalPosition(p);
    }
}

void Transform::SetRotation(float degrees) {
    float parentRotation = 0;
    if (auto* parent = owner_.Parent()) parentRotation = parent->GetTransform().Rotation();
    SetLocalRotation(degrees - parentRotation);
}

void Transform::SetDrawShift(Vec2 shift, float turnDegrees) {
    drawShift_ = shift;
    drawTurn_ = turnDegrees;
    // Must be stored after the physics has placed the body, since any later setter raises version_
    // and voids the shift.
    drawShiftVersion_ = version_;
}

Vec3 Transform::DrawnPosition() const {
    Vec3 p = Position();
    for (const Transform* t = this; t;) {
        // Compares the transform's own version, not Version(), so a parent's move does not void a
        // child's shift. Valid shifts of the parents are added as well, which carries children
        // along with a shifted parent.
        if (t->drawShiftVersion_ == t->version_) {
            p.x += t->drawShift_.x;
            p.y += t->drawShift_.y;
        }
        auto* parent = t->owner_.Parent();
        t = parent ? &parent->GetTransform() : nullptr;
    }
    return p;
}

float Transform::DrawnRotation() const {
    float r = Rotation();
    for (const Transform* t = this; t;) {
        if (t->drawShiftVersion_ == t->version_) r += t->drawTurn_;
        auto* parent = t->owner_.Parent();
        t = parent ? &parent->GetTransform() : nullptr;
    }
    return r;
}

unsigned long Transform::Version() const {
    // The shared counter makes the maximum rise on any move in the chain: a child at 4 under a
    // parent at 7 gives 7, and moving the child next gives at least 8.
    unsigned long v = version_;
    for (auto* p = owner_.Parent(); p; p = p->Parent())
        v = std::max(v, p->GetTransform().version_);
    return v;
}

} // namespace engine
