#include "engine/physics/Collider2D.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeBuilder.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>
#include <cmath>
#include <numbers>

namespace engine {
namespace {
constexpr float kRadPerDeg = std::numbers::pi_v<float> / 180.0f;

ShapeFrame FrameOf(Vec2 scale, Vec2 position, float angle) {
    return {scale, angle, position};
}

bool Finite(Vec3 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}
} // namespace

SPRINTWAY_COMPONENT(Collider2D) {
    type.Field("isTrigger", &Collider2D::isTrigger)
        .Field("offset", &Collider2D::offset)
        .Field("friction", &Collider2D::friction)
        .Field("bounciness", &Collider2D::bounciness);
}

void NoteColliderSettingWritten(Collider2D& collider) {
    collider.MarkChanged();
}

void Collider2D::OnCreate() {
    world_ = &PhysicsWorld::Of(GetScene());
    serial_ = world_->AddCollider(*this);
    Object().WatchPlacement(*this);
    Sync();
    // Made while the world steps (or before a body below it exists): built at the next sync.
    MarkChanged();
}

void Collider2D::OnEnable() {
    Sync();
    MarkChanged();
}

void Collider2D::OnDisable() {
    if (built_) Teardown(true, true);
    MarkChanged();
}

void Collider2D::OnPlacementChanged() {
    // Carried along by a body the step moved: the shapes moved with it, nothing to rebuild.
    // (The version it saw falls behind; a later sync finds the shapes where they are.)
    if (attached_ && world_ && world_->CarryingBodiesBack()) return;
    MarkChanged();
}

void Collider2D::MarkChanged() {
    if (world_ && !queued_) world_->NoteChanged(*this);
}

Collider2D::~Collider2D() {
    if (!world_) return;
    if (built_) Teardown(true, true);
    world_->RemoveCollider(*this);
}

void Collider2D::DropWorld() {
    world_ = nullptr;
    queued_ = false;
    attached_ = nullptr;
    ownBody_ = nullptr;
    fixtures_.clear();
    built_ = false;
}

bool Collider2D::WantsLive() const {
    // An object waiting for removal, or under one, is not active in the hierarchy.
    return IsActiveAndEnabled();
}

Rigidbody2D* Collider2D::NearestBody() const {
    for (const SceneObject* o = &Object(); o; o = o->Parent())
        if (auto* body = o->GetComponent<Rigidbody2D>()) return body;
    return nullptr;
}

SceneObject& Collider2D::BodyObject() const {
    return attached_ ? attached_->Object() : Object();
}

b2Body* Collider2D::BoxBody() const {
    return attached_ ? attached_->Body() : ownBody_;
}

Collider2D::Built Collider2D::Describe() const {
    Built d;
    d.key = Key();
    d.offset = offset;
    d.trigger = isTrigger;
    d.friction = friction;
    d.bounciness = bounciness;
    d.layer = Object().Layer();
    const Transform& t = Object().GetTransform();
    d.scale = t.LossyScale();
    const SceneObject& bodyObject = BodyObject();
    if (&bodyObject != &Object()) {
        // A child's collider rides on its parent's body: place it in that body's frame.
        const Transform& bt = bodyObject.GetTransform();
        const Vec3 rel = t.Position() - bt.Position();
        const float bodyAngle = bt.Rotation() * kRadPerDeg;
        const float c = std::cos(-bodyAngle), s = std::sin(-bodyAngle);
        d.framePosition = {rel.x * c - rel.y * s, rel.x * s + rel.y * c};
        d.frameAngle = (t.Rotation() - bt.Rotation()) * kRadPerDeg;
    }
    return d;
}

void Collider2D::Build() {
    Rigidbody2D* body = NearestBody();
    attached_ = body && body->Body() ? body : nullptr;
    if (!attached_) {
        const Transform& t = Object().GetTransform();
        Vec3 p = t.Position();
        float angle = t.Rotation() * kRadPerDeg;
        if (!Finite(p)) p = {};
        if (!std::isfinite(angle)) angle = 0;
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(p.x, p.y);
        def.angle = angle;
        ownBody_ = world_->World().CreateBody(&def);
    }
    builtWith_ = Describe();
    seenVersion_ = Object().GetTransform().Version();
    CreateFixtures();
    built_ = true;
}

void Collider2D::CreateFixtures() {
    ShapeBuilder builder(
        FrameOf(builtWith_.scale, builtWith_.framePosition, builtWith_.frameAngle));
    BuildShapes(builder);
    if (builder.Degenerate() && !warned_) {
        warned_ = true;
        Log::Debug(TypeName() + " on \"" + Object().Name() +
                   "\": a shape is too small or not a number and does not collide");
    }
    b2Body* body = BoxBody();
    shapesSeenFrom = world_->OverlapPasses() + 1;
    for (const BodyShape& shape : builder.Shapes()) {
        b2FixtureDef def;
        def.shape = std::visit([](const auto& s) -> const b2Shape* { return &s; }, shape);
        def.isSensor = isTrigger;
        def.friction = friction;
        def.restitution = bounciness;
        def.density = 0; // the body spreads its mass over every shape afterwards
        def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
        fixtures_.push_back(body->CreateFixture(&def));
    }
    NoteShapesChanged();
    if (attached_) attached_->RefreshMass();
}

void Collider2D::NoteShapesChanged() const {
    const b2Body* body = BoxBody();
    if (fixtures_.empty() || !body || !body->IsEnabled()) {
        // Box2D keeps no boxes for a switched-off body: say it of the whole world.
        world_->NoteLayoutChanged();
        return;
    }
    b2AABB box = fixtures_.front()->GetAABB(0);
    for (const b2Fixture* f : fixtures_)
        box.Combine(f->GetAABB(0));
    const Bounds where{{box.lowerBound.x, box.lowerBound.y}, {box.upperBound.x, box.upperBound.y}};
    world_->NoteLayoutChanged(&where);
}

void Collider2D::DestroyFixtures(bool refreshMass) {
    b2Body* body = BoxBody();
    world_->NoteFixturesGone(fixtures_);
    for (b2Fixture* f : fixtures_)
        body->DestroyFixture(f);
    fixtures_.clear();
    if (attached_ && refreshMass) attached_->RefreshMass();
}

void Collider2D::Teardown(bool forgetContacts, bool refreshMass) {
    if (!world_ || !world_->Unlocked()) return;
    DestroyFixtures(refreshMass);
    if (ownBody_) world_->World().DestroyBody(ownBody_);
    ownBody_ = nullptr;
    attached_ = nullptr;
    built_ = false;
    if (forgetContacts) world_->ForgetContacts(*this);
}

void Collider2D::DetachFromBody() {
    if (built_) Teardown(true, false);
    MarkChanged();
}

void Collider2D::Reattach() {
    if (!world_) return;
    if (built_) Teardown(false, true);
    Sync();
    MarkChanged();
}

bool Collider2D::Sync() {
    if (!world_ || !world_->Unlocked()) return false;
    return SyncUnlocked();
}

inline bool Collider2D::SettingsChanged() const {
    return Key() != builtWith_.key || offset != builtWith_.offset ||
           isTrigger != builtWith_.trigger || friction != builtWith_.friction ||
           bounciness != builtWith_.bounciness || Object().Layer() != builtWith_.layer;
}

bool Collider2D::SyncUnlocked() {
    // A collider that only moved with its body is answered here, with no more than a look at
    // the flags, the version and the settings; the rest of the work stays out of line.
    if (!Enabled() || !Object().ActiveInHierarchy()) return built_ ? Resync() : false;
    if (built_ && Object().GetTransform().Version() == seenVersion_ && !SettingsChanged())
        return false;
    return Resync();
}

[[gnu::noinline]] bool Collider2D::Resync() {
    if (!WantsLive()) {
        if (built_) Teardown(true, true);
        return false;
    }
    if (!built_) {
        Build();
        return false; // being made is not moving in
    }
    const unsigned long version = Object().GetTransform().Version();
    const bool settingsChanged = SettingsChanged();
    const bool movedByHand = version != seenVersion_;
    if (!settingsChanged && !movedByHand) return false;
    seenVersion_ = version;
    const Built now = Describe();
    if (settingsChanged || now.scale != builtWith_.scale ||
        now.framePosition != builtWith_.framePosition || now.frameAngle != builtWith_.frameAngle) {
        // Contacts carry over: a reshaped collider that still overlaps does not fire again.
        DestroyFixtures(false);
        builtWith_ = now;
        CreateFixtures();
    }
    if (ownBody_ && movedByHand) {
        const Transform& t = Object().GetTransform();
        const Vec3 p = t.Position();
        const float angle = t.Rotation() * kRadPerDeg;
        if (Finite(p) && std::isfinite(angle)) ownBody_->SetTransform(b2Vec2(p.x, p.y), angle);
        return true;
    }
    return false;
}

void Collider2D::NoteMovedWithBody() {
    if (built_) seenVersion_ = Object().GetTransform().Version();
}

Bounds Collider2D::GetBounds() const {
    const Transform& t = Object().GetTransform();
    if (!built_) {
        const Vec2 p = t.Position().XY();
        return {p, p};
    }
    // From the transforms as they are now, so a collider the game just moved reports where
    // it is, not where the last step left it. Any move of the object or a parent raises its
    // version; a new parent shows in the list of parents.
    BoundsInputs from;
    from.version = t.Version();
    from.body = attached_;
    from.key = Key();
    from.offset = offset;
    bool remembered = true;
    std::size_t depth = 0;
    for (const SceneObject* o = Object().Parent(); o; o = o->Parent()) {
        if (depth == kRememberedParents) {
            remembered = false;
            break;
        }
        from.parents[depth++] = o;
    }
    if (remembered && boundsMemo_.valid && boundsMemo_.from == from) return boundsMemo_.bounds;
    const Built now = Describe();
    ShapeBuilder builder(FrameOf(now.scale, now.framePosition, now.frameAngle));
    BuildShapes(builder);
    const Transform& bt = BodyObject().GetTransform();
    const Bounds bounds = builder.WorldBounds(bt.Position().XY(), bt.Rotation() * kRadPerDeg);
    boundsMemo_ = {remembered, from, bounds};
    return bounds;
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    if (!built_ || !other.built_ || !world_ || &other == this) return false;
    world_->SyncFromObjects();
    const b2Body* a = BoxBody();
    const b2Body* b = other.BoxBody();
    if (!a || !b || !a->IsEnabled() || !b->IsEnabled()) return false;
    for (const b2Fixture* fa : fixtures_)
        for (const b2Fixture* fb : other.fixtures_)
            if (b2TestOverlap(fa->GetShape(), 0, fb->GetShape(), 0, a->GetTransform(),
                              b->GetTransform()))
                return true;
    return false;
}

} // namespace engine
