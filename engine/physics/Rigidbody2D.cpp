/*
 * Keeps a Box2D body and the object's Transform in step, in both directions. SyncFromObject
 * carries changed fields and hand moves into the body, SyncToObject copies the simulated pose out,
 * and PlaceDrawn shifts the picture between the last two poses. The applied_ copy tells which
 * settings Box2D already has, and seenVersion_ which transform state was last exchanged.
 * Structural changes wait until the world is unlocked, so a body may appear later than its
 * component.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/Scene.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>
#include <cmath>
#include <numbers>

namespace engine {
namespace {
// Transform angles are in degrees and Box2D's in radians: multiply going in, divide coming out (90
// degrees is about 1.571).
constexpr float kRadPerDeg = std::numbers::pi_v<float> / 180.0f;

b2BodyType ToBox2D(BodyType type) {
    switch (type) {
    case BodyType::Kinematic:
        return b2_kinematicBody;
    case BodyType::Static:
        return b2_staticBody;
    case BodyType::Dynamic:
        break;
    }
    // A value outside the enum also ends up dynamic.
    return b2_dynamicBody;
}

bool Finite(Vec3 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// Colliders on this object and on children that have no body of their own.
void CollectOwnColliders(SceneObject& object, std::vector<Collider2D*>& out, bool root) {
    // The root carries a Rigidbody2D itself, so the test is for descendants only; one with its own
    // body keeps its whole subtree.
    if (!root && object.GetComponent<Rigidbody2D>()) return;
    for (Collider2D* c : object.GetComponents<Collider2D>())
        out.push_back(c);
    for (SceneObject* child : object.Children())
        CollectOwnColliders(*child, out, false);
}
} // namespace

SPRINTWAY_COMPONENT(Rigidbody2D) {
    type.Field("bodyType", &Rigidbody2D::bodyType)
        .Field("mass", &Rigidbody2D::mass)
        .Field("gravityScale", &Rigidbody2D::gravityScale)
        .Field("freezeRotation", &Rigidbody2D::freezeRotation)
        .Field("linearDamping", &Rigidbody2D::linearDamping);
}

void Rigidbody2D::OnCreate() {
    world_ = &PhysicsWorld::Of(GetScene());
    world_->AddBody(*this);
    Object().WatchPlacement(*this);
    // Makes nothing while the world is locked; SyncFromObject tries again.
    CreateBody();
    // Colliders made before this body (listed earlier in the scene data) sit on static bodies
    // of their own: move them onto this one.
    std::vector<Collider2D*> colliders;
    CollectOwnColliders(Object(), colliders, true);
    for (Collider2D* c : colliders)
        c->Reattach();
}

void Rigidbody2D::CreateBody() {
    if (body_ || !world_ || !world_->Unlocked()) return;
    const Transform& t = GetTransform();
    Vec3 p = t.Position();
    float angle = t.Rotation() * kRadPerDeg;
    // Box2D asserts on non-finite poses, so one bad coordinate sends the whole position to the
    // origin.
    if (!Finite(p)) p = {};
    if (!std::isfinite(angle)) angle = 0;
    b2BodyDef def;
    def.type = ToBox2D(bodyType);
    def.position.Set(p.x, p.y);
    def.angle = angle;
    def.fixedRotation = freezeRotation;
    def.gravityScale = gravityScale;
    def.linearDamping = linearDamping;
    def.linearVelocity.Set(pendingVelocity_.x, pendingVelocity_.y);
    // Box2D's SetGravityScale wakes nothing; with sleep off, a new scale acts on a resting body
    // too.
    def.allowSleep = false;
    def.enabled = WantsEnabled();
    body_ = world_->World().CreateBody(&def);
    applied_ = {bodyType, mass, gravityScale, linearDamping, freezeRotation};
    seenVersion_ = t.Version();
    // Equal last and previous poses give a new body no draw shift.
    lastX_ = prevX_ = def.position.x;
    lastY_ = prevY_ = def.position.y;
    lastAngle_ = prevAngle_ = def.angle;
}

bool Rigidbody2D::WantsEnabled() const {
    // An object waiting for removal, or under one, is not active in the hierarchy.
    return IsActiveAndEnabled();
}

void Rigidbody2D::ApplySettings() {
    // A type change makes Box2D drop the body's contacts, and turning static also zeroes its
    // velocity.
    if (bodyType != applied_.type) {
        body_->SetType(ToBox2D(bodyType));
        world_->NoteLayoutChanged();
    }
    if (freezeRotation != applied_.freezeRotation) body_->SetFixedRotation(freezeRotation);
    if (gravityScale != applied_.gravityScale) body_->SetGravityScale(gravityScale);
    if (linearDamping != applied_.linearDamping) body_->SetLinearDamping(linearDamping);
    const bool massChanged = mass != applied_.mass;
    applied_ = {bodyType, mass, gravityScale, linearDamping, freezeRotation};
    if (massChanged) RefreshMass();
}

void Rigidbody2D::MoveBodyToObject() {
    const Transform& t = GetTransform();
    const Vec3 p = t.Position();
    const float angle = t.Rotation() * kRadPerDeg;
    // Noted before the check, so a non-finite transform is turned down once, not on each sync; the
    // body keeps its pose.
    seenVersion_ = t.Version();
    if (!Finite(p) || !std::isfinite(angle)) return;
    body_->SetTransform(b2Vec2(p.x, p.y), angle);
    // Overwriting the previous pose too makes the jump show at once instead of sliding from the
    // old place.
    lastX_ = prevX_ = p.x;
    lastY_ = prevY_ = p.y;
    lastAngle_ = prevAngle_ = angle;
}

bool Rigidbody2D::SyncFromObject() {
    if (!world_ || !world_->Unlocked()) return false;
    // A body made here already has the current pose and version, so the move below is skipped and
    // the result is false.
    if (!body_) CreateBody();
    if (!body_) return false;
    ApplySettings();
    bool moved = false;
    if (GetTransform().Version() != seenVersion_) {
        MoveBodyToObject();
        moved = true;
    }
    const bool wanted = WantsEnabled();
    if (body_->IsEnabled() != wanted) {
        body_->SetEnabled(wanted);
        world_->NoteLayoutChanged();
    }
    return moved;
}

void Rigidbody2D::SyncToObject() {
    if (!body_ || !body_->IsEnabled() || body_->GetType() == b2_staticBody) return;
    const b2Vec2 p = body_->GetPosition();
    const float angle = body_->GetAngle();
    Transform& t = GetTransform();
    // Shifted even when nothing moved: after a body stops, both poses become equal and the draw
    // shift fades to zero.
    prevX_ = lastX_;
    prevY_ = lastY_;
    prevAngle_ = lastAngle_;
    if (p.x != lastX_ || p.y != lastY_) t.SetPosition({p.x, p.y, t.Position().z});
    if (angle != lastAngle_) t.SetRotation(angle / kRadPerDeg);
    lastX_ = p.x;
    lastY_ = p.y;
    lastAngle_ = angle;
    // Read after the writes above, so they do not look like a hand move to SyncFromObject.
    seenVersion_ = t.Version();
}

void Rigidbody2D::PlaceDrawn(float alpha) {
    Transform& t = GetTransform();
    // A body the step did not move, or one the game has moved by hand since, is drawn where
    // it is.
    if (!body_ || !body_->IsEnabled() || body_->GetType() == b2_staticBody ||
        t.Version() != seenVersion_) {
        t.ClearDrawShift();
        return;
    }
    // With prevX_ 2, lastX_ 3 and alpha 0.25, back is 0.75 and the shift -0.75, so the body is
    // drawn at 2.25.
    const float back = 1 - alpha;
    t.SetDrawShift({(prevX_ - lastX_) * back, (prevY_ - lastY_) * back},
                   (prevAngle_ - lastAngle_) * back / kRadPerDeg);
}

// At density 1 a shape's mass equals its area. For 3 kg over areas 0.5 and 1 the density is 2,
// giving 1 kg and 2 kg. Overlapping shapes count twice, and edges have no area.
void Rigidbody2D::RefreshMass() {
    if (!body_) return;
    float area = 0;
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
        if (f->GetType() == b2Shape::e_edge) continue;
        b2MassData unit;
        f->GetShape()->ComputeMass(&unit, 1.0f);
        area += unit.mass;
    }
    // No mass or no area: Box2D gives a dynamic body 1 kg of its own.
    const float density = mass > 0 && area > 0 && std::isfinite(mass) ? mass / area : 0;
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext())
        f->SetDensity(density);
    // SetDensity alone leaves the body's mass as it was until this call.
    body_->ResetMassData();
}

void Rigidbody2D::OnPlacementChanged() {
    // The world writing the step's poses back is no move by hand.
    if (world_ && !world_->CarryingBodiesBack()) movedSinceSync_ = true;
}

void Rigidbody2D::OnEnable() {
    // Also picks up fields and moves changed while the object was inactive.
    SyncFromObject();
}

void Rigidbody2D::OnDisable() {
    // In a locked world the body stays on until a later SyncFromObject sees WantsEnabled is false.
    if (body_ && world_ && world_->Unlocked()) {
        body_->SetEnabled(false);
        world_->NoteLayoutChanged();
    }
}

void Rigidbody2D::DropWorld() {
    // With world_ null the destructor returns early and touches nothing in Box2D.
    world_ = nullptr;
    body_ = nullptr;
}

Rigidbody2D::~Rigidbody2D() {
    if (!world_) return;
    // Must come before DestroyBody, which frees the body's fixtures along with it.
    world_->DetachCollidersOf(*this);
    world_->RemoveBody(*this);
    if (body_) world_->World().DestroyBody(body_);
    world_->NoteLayoutChanged();
}

Vec2 Rigidbody2D::Velocity() const {
    if (!body_) return pendingVelocity_;
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    if (!std::isfinite(velocity.x) || !std::isfinite(velocity.y)) return;
    if (!body_) {
        pendingVelocity_ = velocity;
        return;
    }
    // Type first: Box2D ignores a velocity set on a static body, so a switch to dynamic must
    // arrive before it.
    if (world_ && world_->Unlocked()) ApplySettings();
    body_->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
}

void Rigidbody2D::AddImpulse(Vec2 impulse) {
    // Unlike a velocity, an impulse given before the body exists is dropped, not kept.
    if (!body_ || !std::isfinite(impulse.x) || !std::isfinite(impulse.y)) return;
    // A mass or type written straight into the fields counts for this push.
    if (world_ && world_->Unlocked()) ApplySettings();
    body_->ApplyLinearImpulseToCenter(b2Vec2(impulse.x, impulse.y), true);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation = freeze;
    // When locked, only the field changes; applied_ keeps the old value, so ApplySettings still
    // finds the difference.
    if (body_ && world_ && world_->Unlocked()) {
        body_->SetFixedRotation(freeze);
        applied_.freezeRotation = freeze;
    }
}

void Rigidbody2D::SetBodyType(BodyType type) {
    bodyType = type;
    if (body_ && world_ && world_->Unlocked()) {
        body_->SetType(ToBox2D(type));
        world_->NoteLayoutChanged();
        applied_.type = type;
    }
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale = scale;
    // Needs no unlocked world, since Box2D just stores the number.
    if (body_) {
        body_->SetGravityScale(scale);
        applied_.gravityScale = scale;
    }
}

float Rigidbody2D::AngularVelocity() const {
    return body_ ? body_->GetAngularVelocity() / kRadPerDeg : 0.0f;
}

} // namespace engine
