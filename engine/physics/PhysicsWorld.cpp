#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>
#include <cmath>
#include <unordered_map>

namespace engine {
namespace {
// Box2D's recommended iterations for a game: stable stacks without a heavy step.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Box2D asserts on a ray of no length (metres).
constexpr float kSmallestLine = 1e-6f;

// Collects what a step's contacts are filtered by: the layers of the two objects, read when
// Box2D asks, so a changed layer is honoured once the collider refilters.
class LayerFilter : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        Collider2D* ca = PhysicsWorld::ColliderOf(a);
        Collider2D* cb = PhysicsWorld::ColliderOf(b);
        if (!ca || !cb) return false;
        return PhysicsWorld::LayersMeet(ca->Object().Layer(), cb->Object().Layer());
    }
};

// An object waiting for removal, or under one, is not active in the hierarchy either.
bool Reacting(const SceneObject& object) {
    return object.ActiveInHierarchy();
}

bool MovingKinematic(const b2Body& body) {
    if (body.GetType() != b2_kinematicBody) return false;
    const b2Vec2 v = body.GetLinearVelocity();
    return v.x != 0 || v.y != 0 || body.GetAngularVelocity() != 0;
}
} // namespace

struct PhysicsWorld::Impl {
    explicit Impl(Scene& s)
        : scene(s), world(b2Vec2(Physics2D::Gravity().x, Physics2D::Gravity().y)) {
        world.SetAllowSleeping(false); // a sleeping runner misses the sensors it stops on
        world.SetContactListener(&tracker);
        world.SetContactFilter(&filter);
    }

    Scene& scene;
    ContactTracker tracker;
    LayerFilter filter;
    b2World world;
    std::vector<Rigidbody2D*> bodies;
    std::vector<Collider2D*> colliders;
    std::unordered_map<const Collider2D*, std::uint64_t> live;
    // Moved by hand since the last step (each also carries the mark, so that asking costs no
    // look-up in a set: the overlap pass asks for every collider at every step).
    std::vector<Collider2D*> movedColliders;
    std::vector<Rigidbody2D*> movedBodies;
    // Kept from step to step so that delivering contacts allocates nothing. A step never runs
    // inside another (see Step), so neither is in use twice at once.
    std::vector<BegunPair> begun;
    std::vector<Component*> deliverTargets;
    std::uint64_t nextSerial = 1;
    double accumulator = 0;
    // Game time at which the next step starts.
    double nextStepTime = 0;
    long steps = 0;
    bool stepping = false;

    bool IsLive(const ColliderHandle& h) const {
        auto it = live.find(h.collider);
        return it != live.end() && it->second == h.serial && h.collider->Live() &&
               Reacting(h.collider->Object());
    }
    static bool Usable(const Collider2D& c, LayerMask mask) {
        if (!c.Live() || !c.IsActiveAndEnabled() || !Reacting(c.Object())) return false;
        if (!mask.Contains(c.Object().Layer())) return false;
        const b2Body* body = c.BoxBody();
        return body && body->IsEnabled();
    }

    bool CollidersOverlap(const Collider2D& a, const Collider2D& b) const;
    void OverlapPass();
    void PlaceDrawnPoses();
    void Deliver(const std::vector<BegunPair>& begun);
    void DeliverTo(const ColliderHandle& self, const ColliderHandle& other, bool trigger);
};

bool PhysicsWorld::Impl::CollidersOverlap(const Collider2D& a, const Collider2D& b) const {
    if (!a.Live() || !b.Live()) return false;
    const b2Body* ba = a.BoxBody();
    const b2Body* bb = b.BoxBody();
    if (!ba || !bb || ba == bb || !ba->IsEnabled() || !bb->IsEnabled()) return false;
    if (!LayersMeet(a.Object().Layer(), b.Object().Layer())) return false;
    for (const b2Fixture* fa : a.Fixtures())
        for (const b2Fixture* fb : b.Fixtures())
            if (b2TestOverlap(fa->GetShape(), 0, fb->GetShape(), 0, ba->GetTransform(),
                              bb->GetTransform()))
                return true;
    return false;
}

// Box2D makes no contact unless a body is dynamic. Pairs of static and kinematic colliders,
// where one of them moves (a kinematic body with a velocity, or a transform the game moved),
// are found here: the moving side asks the broadphase what lies under it.
void PhysicsWorld::Impl::OverlapPass() {
    tracker.BeginOverlapPass(
        [this](Collider2D& a, Collider2D& b) { return CollidersOverlap(a, b); });

    struct Query : b2QueryCallback {
        Impl* impl = nullptr;
        Collider2D* self = nullptr;
        const b2Fixture* fixture = nullptr;
        bool ReportFixture(b2Fixture* found) override {
            Collider2D* other = ColliderOf(found);
            const b2Body* body = fixture->GetBody();
            const b2Body* otherBody = found->GetBody();
            if (!other || other == self || otherBody == body) return true;
            if (otherBody->GetType() == b2_dynamicBody || !other->Live()) return true;
            if (impl->tracker.NotedThisPass(*self, *other)) return true;
            if (!LayersMeet(self->Object().Layer(), other->Object().Layer())) return true;
            if (b2TestOverlap(fixture->GetShape(), 0, found->GetShape(), 0, body->GetTransform(),
                              otherBody->GetTransform()))
                impl->tracker.NoteOverlap(*self, *other);
            return true;
        }
    } query;
    query.impl = this;

    for (Collider2D* c : colliders) {
        if (!c->Live()) continue;
        const b2Body* body = c->BoxBody();
        if (!body || !body->IsEnabled() || body->GetType() == b2_dynamicBody) continue;
        const Rigidbody2D* attached = c->AttachedBody();
        const bool moving =
            c->MovedByHand() || (attached && attached->MovedByHand()) || MovingKinematic(*body);
        if (!moving) continue;
        query.self = c;
        for (const b2Fixture* f : c->Fixtures()) {
            query.fixture = f;
            world.QueryAABB(&query, f->GetAABB(0));
        }
    }
    for (Collider2D* c : movedColliders)
        c->SetMovedByHand(false);
    for (Rigidbody2D* b : movedBodies)
        b->SetMovedByHand(false);
    movedColliders.clear();
    movedBodies.clear();
}

void PhysicsWorld::Impl::DeliverTo(const ColliderHandle& self, const ColliderHandle& other,
                                   bool trigger) {
    if (!IsLive(self) || !IsLive(other)) return;
    // Handlers may add components to the object; they get the next contact, not this one.
    std::vector<Component*>& targets = deliverTargets;
    targets.clear();
    for (const auto& component : self.collider->Object().Components())
        targets.push_back(component.get());
    for (Component* target : targets) {
        // A handler may switch either collider off or remove its object: stop at once.
        if (!IsLive(self) || !IsLive(other)) return;
        if (!target->IsActiveAndEnabled()) continue;
        if (trigger)
            target->OnTriggerEnter(*other.collider);
        else
            target->OnCollisionEnter(*other.collider);
    }
}

void PhysicsWorld::Impl::Deliver(const std::vector<BegunPair>& begun) {
    for (const BegunPair& pair : begun) {
        if (!IsLive(pair.first) || !IsLive(pair.second)) continue;
        const bool trigger = pair.first.collider->isTrigger || pair.second.collider->isTrigger;
        DeliverTo(pair.first, pair.second, trigger);
        DeliverTo(pair.second, pair.first, trigger);
    }
}

PhysicsWorld::PhysicsWorld(Scene& scene) : impl_(std::make_unique<Impl>(scene)) {}

PhysicsWorld::~PhysicsWorld() {
    // Components may outlive the world while the scene tears down: they must not reach
    // into Box2D after this.
    for (Collider2D* c : impl_->colliders)
        c->DropWorld();
    for (Rigidbody2D* b : impl_->bodies)
        b->DropWorld();
}

b2World& PhysicsWorld::World() {
    return impl_->world;
}
Scene& PhysicsWorld::GetScene() const {
    return impl_->scene;
}
long PhysicsWorld::StepCount() const {
    return impl_->steps;
}
const std::vector<Collider2D*>& PhysicsWorld::Colliders() const {
    return impl_->colliders;
}
bool PhysicsWorld::Unlocked() const {
    return !impl_->world.IsLocked();
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    impl_->world.SetGravity(b2Vec2(gravity.x, gravity.y));
}

void PhysicsWorld::Advance(float scaledSeconds) {
    Impl& s = *impl_;
    if (scaledSeconds > 0 && std::isfinite(scaledSeconds)) {
        // The frame's time is the game time now; the steps owed lie just behind it.
        const double frameEnd = Time::GameTime();
        s.accumulator += scaledSeconds;
        // Steps are due a hair early so that float frame times summing to a whole step count.
        constexpr double kEarly = 1e-6;
        int steps = 0;
        while (s.accumulator + kEarly >= Physics2D::kFixedStep && steps < kMaxStepsPerAdvance) {
            s.nextStepTime = frameEnd - s.accumulator;
            s.accumulator -= Physics2D::kFixedStep;
            Step();
            ++steps;
        }
        if (s.accumulator + kEarly >= Physics2D::kFixedStep) s.accumulator = 0;
        if (s.accumulator < 0) s.accumulator = 0;
        s.nextStepTime = frameEnd - s.accumulator;
        Time::SetFixedTime(s.nextStepTime);
    }
    Time::SetInterpolation(Interpolation());
    s.PlaceDrawnPoses();
}

float PhysicsWorld::Interpolation() const {
    return static_cast<float>(std::clamp(impl_->accumulator / Physics2D::kFixedStep, 0.0, 1.0));
}

void PhysicsWorld::Impl::PlaceDrawnPoses() {
    const float alpha =
        static_cast<float>(std::clamp(accumulator / Physics2D::kFixedStep, 0.0, 1.0));
    for (Rigidbody2D* b : bodies)
        b->PlaceDrawn(alpha);
}

void PhysicsWorld::Step() {
    Impl& s = *impl_;
    if (s.stepping) return; // a contact handler asked for a step: the current one goes on
    s.stepping = true;
    Time::SetFixedTime(s.nextStepTime);
    s.scene.RunFixedPass();
    s.nextStepTime += Physics2D::kFixedStep;
    SyncFromObjects();
    s.world.Step(Physics2D::kFixedStep, kVelocityIterations, kPositionIterations);
    ++s.steps;
    for (Rigidbody2D* b : s.bodies)
        b->SyncToObject();
    for (Collider2D* c : s.colliders)
        if (c->AttachedBody()) c->NoteMovedWithBody();
    s.OverlapPass();
    s.tracker.TakeBegunPairs(s.begun);
    s.Deliver(s.begun);
    s.stepping = false;
}

void PhysicsWorld::SyncFromObjects() {
    SyncLayers(LayerMask{});
}

void PhysicsWorld::SyncLayers(LayerMask layers) {
    Impl& s = *impl_;
    if (!Unlocked()) return;
    const bool all = layers == LayerMask{};
    // Index loops: a sync never adds components, but stays safe if one ever does.
    for (std::size_t i = 0; i < s.bodies.size(); ++i)
        if (s.bodies[i]->SyncFromObject() && !s.bodies[i]->MovedByHand()) {
            s.bodies[i]->SetMovedByHand(true);
            s.movedBodies.push_back(s.bodies[i]);
        }
    for (std::size_t i = 0; i < s.colliders.size(); ++i)
        if ((all || layers.Contains(s.colliders[i]->Object().Layer())) &&
            s.colliders[i]->SyncUnlocked() && !s.colliders[i]->MovedByHand()) {
            s.colliders[i]->SetMovedByHand(true);
            s.movedColliders.push_back(s.colliders[i]);
        }
}

void PhysicsWorld::AddBody(Rigidbody2D& body) {
    impl_->bodies.push_back(&body);
}

void PhysicsWorld::RemoveBody(Rigidbody2D& body) {
    std::erase(impl_->bodies, &body);
    std::erase(impl_->movedBodies, &body);
}

std::uint64_t PhysicsWorld::AddCollider(Collider2D& collider) {
    const std::uint64_t serial = impl_->nextSerial++;
    impl_->colliders.push_back(&collider);
    impl_->live[&collider] = serial;
    return serial;
}

void PhysicsWorld::RemoveCollider(Collider2D& collider) {
    std::erase(impl_->colliders, &collider);
    impl_->live.erase(&collider);
    std::erase(impl_->movedColliders, &collider);
    impl_->tracker.Forget(collider);
}

void PhysicsWorld::ForgetContacts(Collider2D& collider) {
    impl_->tracker.Forget(collider);
}

void PhysicsWorld::DetachCollidersOf(Rigidbody2D& body) {
    for (Collider2D* c : impl_->colliders)
        if (c->AttachedBody() == &body) c->DetachFromBody();
}

bool PhysicsWorld::LayersMeet(int a, int b) {
    return Physics2D::LayerCollisionMask(a).Contains(b) &&
           Physics2D::LayerCollisionMask(b).Contains(a);
}

Collider2D* PhysicsWorld::ColliderOf(const b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

Collider2D* PhysicsWorld::OverlapCircle(Vec2 centre, float radius, LayerMask mask) {
    if (!std::isfinite(centre.x) || !std::isfinite(centre.y) || !std::isfinite(radius))
        return nullptr;
    // Only colliders on the layers asked about can be in the answer.
    SyncLayers(mask);
    b2CircleShape circle;
    circle.m_p.Set(centre.x, centre.y);
    circle.m_radius = std::max(radius, 0.0f);

    struct Query : b2QueryCallback {
        b2CircleShape* circle = nullptr;
        LayerMask mask;
        Collider2D* best = nullptr;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = ColliderOf(f);
            if (!c || !Impl::Usable(*c, mask)) return true;
            // The earliest-made collider wins, so the answer does not depend on the tree.
            if (best && best->Serial() < c->Serial()) return true;
            if (b2TestOverlap(circle, 0, f->GetShape(), 0, b2Transform(b2Vec2_zero, b2Rot(0)),
                              f->GetBody()->GetTransform()))
                best = c;
            return true;
        }
    } query;
    query.circle = &circle;
    query.mask = mask;
    b2AABB box;
    const float reach = circle.m_radius + b2_linearSlop;
    box.lowerBound.Set(centre.x - reach, centre.y - reach);
    box.upperBound.Set(centre.x + reach, centre.y + reach);
    impl_->world.QueryAABB(&query, box);
    return query.best;
}

RaycastHit2D PhysicsWorld::Linecast(Vec2 a, Vec2 b, LayerMask mask, bool includeTriggers) {
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y))
        return {};
    if (!((b - a).Length() >= kSmallestLine)) return {};
    SyncLayers(mask);

    struct Ray : b2RayCastCallback {
        LayerMask mask;
        bool includeTriggers = false;
        RaycastHit2D hit;
        float best = 2;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            Collider2D* c = ColliderOf(f);
            if (!c || !Impl::Usable(*c, mask)) return -1;
            if (f->IsSensor() && !includeTriggers) return -1;
            if (fraction < best) {
                best = fraction;
                hit = {c, {point.x, point.y}, {normal.x, normal.y}, fraction};
            }
            return fraction;
        }
    } ray;
    ray.mask = mask;
    ray.includeTriggers = includeTriggers;
    impl_->world.RayCast(&ray, b2Vec2(a.x, a.y), b2Vec2(b.x, b.y));
    return ray.hit;
}

} // namespace engine
