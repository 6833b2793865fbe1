#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneHooks.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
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
// How far around itself a moving collider looks when it asks the broadphase for its
// surroundings (metres): a saw that moves a few centimetres a step asks again every few
// dozen steps, not at every one.
constexpr float kNearbyMargin = 0.5f;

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

b2AABB Grown(const b2AABB& box, float by) {
    b2AABB out;
    out.lowerBound.Set(box.lowerBound.x - by, box.lowerBound.y - by);
    out.upperBound.Set(box.upperBound.x + by, box.upperBound.y + by);
    return out;
}

bool Inside(const b2AABB& box, const Bounds& outer) {
    return box.lowerBound.x >= outer.min.x && box.lowerBound.y >= outer.min.y &&
           box.upperBound.x <= outer.max.x && box.upperBound.y <= outer.max.y;
}

bool BySerial(const Collider2D* a, const Collider2D* b) {
    return a->Serial() < b->Serial();
}

// A point inside the shape (its centre), in world space; none for a line.
bool InnerPoint(const b2Shape& shape, const b2Transform& xf, b2Vec2& out) {
    if (shape.GetType() == b2Shape::e_polygon) {
        out = b2Mul(xf, static_cast<const b2PolygonShape&>(shape).m_centroid);
        return true;
    }
    if (shape.GetType() == b2Shape::e_circle) {
        out = b2Mul(xf, static_cast<const b2CircleShape&>(shape).m_p);
        return true;
    }
    return false;
}

// Whether a world point lies in the shape (its skin left out).
bool Holds(const b2Shape& shape, const b2Transform& xf, b2Vec2 point) {
    const b2Vec2 p = b2MulT(xf, point);
    if (shape.GetType() == b2Shape::e_polygon) {
        const auto& polygon = static_cast<const b2PolygonShape&>(shape);
        for (int i = 0; i < polygon.m_count; ++i)
            if (b2Dot(polygon.m_normals[i], p - polygon.m_vertices[i]) > 0) return false;
        return true;
    }
    if (shape.GetType() == b2Shape::e_circle) {
        const auto& circle = static_cast<const b2CircleShape&>(shape);
        return b2DistanceSquared(p, circle.m_p) <= circle.m_radius * circle.m_radius;
    }
    return false;
}

// Box2D's overlap test, with its two plain cases answered first: boxes apart by more than
// its tolerance do not overlap, and a shape whose centre lies in the other does. A saw that
// runs through a trigger area for many steps costs a few products a step, not a distance
// search.
// How far apart two polygons' cores are along the best of their sides' normals: no more
// than their distance, and not above zero when they cross (the separating axes of two convex
// polygons are among those normals).
float CoreSeparation(const b2PolygonShape& a, const b2Transform& xa, const b2PolygonShape& b,
                     const b2Transform& xb) {
    const b2Transform bInA = b2MulT(xa, xb);
    b2Vec2 vb[b2_maxPolygonVertices];
    for (int j = 0; j < b.m_count; ++j)
        vb[j] = b2Mul(bInA, b.m_vertices[j]);
    float best = -b2_maxFloat;
    for (int i = 0; i < a.m_count; ++i) {
        float nearest = b2_maxFloat;
        for (int j = 0; j < b.m_count; ++j)
            nearest = b2Min(nearest, b2Dot(a.m_normals[i], vb[j] - a.m_vertices[i]));
        best = b2Max(best, nearest);
    }
    for (int j = 0; j < b.m_count; ++j) {
        const b2Vec2 n = b2Mul(bInA.q, b.m_normals[j]);
        float nearest = b2_maxFloat;
        for (int i = 0; i < a.m_count; ++i)
            nearest = b2Min(nearest, b2Dot(n, a.m_vertices[i] - vb[j]));
        best = b2Max(best, nearest);
    }
    return best;
}

bool FixturesOverlap(const b2Fixture& a, const b2Transform& xa, const b2Fixture& b,
                     const b2Transform& xb) {
    if (!b2TestOverlap(Grown(a.GetAABB(0), b2_linearSlop), b.GetAABB(0))) return false;
    const b2Shape& sa = *a.GetShape();
    const b2Shape& sb = *b.GetShape();
    b2Vec2 centre;
    if (InnerPoint(sa, xa, centre) && Holds(sb, xb, centre)) return true;
    if (InnerPoint(sb, xb, centre) && Holds(sa, xa, centre)) return true;
    if (sa.GetType() == b2Shape::e_polygon && sb.GetType() == b2Shape::e_polygon) {
        // Crossing cores overlap; cores further apart than both skins and Box2D's tolerance do
        // not. Only what lies between goes to the distance search.
        const float separation = CoreSeparation(static_cast<const b2PolygonShape&>(sa), xa,
                                                static_cast<const b2PolygonShape&>(sb), xb);
        if (separation <= 0) return true;
        if (separation > sa.m_radius + sb.m_radius + b2_linearSlop) return false;
    }
    return b2TestOverlap(&sa, 0, &sb, 0, xa, xb);
}
} // namespace

struct PhysicsWorld::Impl {
    explicit Impl(Scene& s)
        : scene(s), world(b2Vec2(Physics2D::Gravity().x, Physics2D::Gravity().y)) {
        world.SetAllowSleeping(false); // a sleeping runner misses the sensors it stops on
        // The steps' clock starts with the scene.
        clockStart = Time::GameTime();
        nextStepTime = clockStart;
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
    // Colliders to look at again at the next sync (each also carries the mark), and the list
    // a sync works through.
    std::vector<Collider2D*> changed;
    std::vector<Collider2D*> syncing;
    // Non-dynamic colliders that moved in this overlap pass and in the one before.
    std::vector<Collider2D*> movers;
    std::vector<b2AABB> moverBoxes; // each mover's shapes, with Box2D's tolerance
    std::vector<Collider2D*> lastMovers;
    // Raised whenever a shape the overlap pass could find is made, dropped or left where it
    // stopped: what movers remember of their surroundings holds while it stays the same.
    std::uint64_t layout = 1;
    std::uint64_t passes = 0;
    long synced = 0;
    long searches = 0;
    // Kept from step to step so that delivering contacts allocates nothing. A step never runs
    // inside another (see Step), so neither is in use twice at once.
    std::vector<BegunPair> begun;
    std::vector<Component*> deliverTargets;
    std::uint64_t nextSerial = 1;
    double accumulator = 0;
    // Game time at which the next step starts: the scene's start plus whole steps, never read
    // off the frames' clock, so what waits or turns on it (a sequence's wait, a moving
    // obstacle's swing) lands on the same step however the frames fell.
    double clockStart = 0;
    double nextStepTime = 0;
    long steps = 0;
    bool stepping = false;
    bool carryingBack = false;

    double StepClock() const {
        return clockStart + static_cast<double>(steps) * Physics2D::kFixedStep;
    }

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
    // Whether the collider stayed as the last pass saw it: not moved, shapes not rebuilt.
    bool Unmoved(const Collider2D& c) const {
        const b2Body* body = c.BoxBody();
        return c.moverPass != passes && c.shapesSeenFrom < passes && body &&
               body->GetType() != b2_dynamicBody;
    }
    void CollectMovers();
    void AddMover(Collider2D& c);
    void AddMoversOn(const b2Body& body);
    void FindOverlapsOf(std::size_t index);
    void TestPair(Collider2D& mover, const b2AABB& moverBox, Collider2D& other,
                  const b2Fixture& found);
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
            if (FixturesOverlap(*fa, ba->GetTransform(), *fb, bb->GetTransform())) return true;
    return false;
}

// Box2D makes no contact unless a body is dynamic. Pairs of static and kinematic colliders,
// where one of them moves (a kinematic body with a velocity, or a transform the game moved),
// are found here: only the moving side looks, among the shapes around it, and two colliders
// that both stayed where they were are never tested again.
void PhysicsWorld::Impl::AddMover(Collider2D& c) {
    if (!c.Live()) return;
    const b2Body* body = c.BoxBody();
    if (!body || !body->IsEnabled() || body->GetType() == b2_dynamicBody) return;
    movers.push_back(&c);
}

void PhysicsWorld::Impl::AddMoversOn(const b2Body& body) {
    // A collider's fixtures sit next to each other in the body's list.
    const Collider2D* last = nullptr;
    for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        Collider2D* c = ColliderOf(f);
        if (c && c != last) AddMover(*c);
        last = c;
    }
}

void PhysicsWorld::Impl::CollectMovers() {
    movers.clear();
    for (Collider2D* c : movedColliders)
        AddMover(*c);
    for (Rigidbody2D* b : movedBodies)
        if (b->Body()) AddMoversOn(*b->Body());
    for (Rigidbody2D* b : bodies)
        if (b->Body() && !b->MovedByHand() && MovingKinematic(*b->Body())) AddMoversOn(*b->Body());
    // In the order the colliders were made, as the pairs were always found.
    std::sort(movers.begin(), movers.end(), BySerial);
    movers.erase(std::unique(movers.begin(), movers.end()), movers.end());
    for (Collider2D* c : movers)
        c->moverPass = passes;
    // One that moved before and stands still now is somewhere no remembered surroundings
    // know of. (Stopped ones are told of first, so that the movers still among the last pass's
    // keep what lies clear of them.)
    for (const Collider2D* c : lastMovers)
        if (c->moverPass != passes) c->NoteShapesChanged();
}

void PhysicsWorld::Impl::TestPair(Collider2D& mover, const b2AABB& moverBox, Collider2D& other,
                                  const b2Fixture& found) {
    const b2AABB& otherBox = found.GetAABB(0);
    if (!b2TestOverlap(moverBox, otherBox)) return;
    const b2Body* body = mover.BoxBody();
    const b2Body* otherBody = found.GetBody();
    if (&other == &mover || otherBody == body) return;
    if (otherBody->GetType() == b2_dynamicBody || !other.Live() || !otherBody->IsEnabled()) return;
    if (tracker.NotedThisPass(mover, other)) return;
    if (!LayersMeet(mover.Object().Layer(), other.Object().Layer())) return;
    for (const b2Fixture* f : mover.Fixtures())
        if (FixturesOverlap(*f, body->GetTransform(), found, otherBody->GetTransform())) {
            tracker.NoteOverlap(mover, other);
            return;
        }
}

void PhysicsWorld::Impl::FindOverlapsOf(std::size_t index) {
    Collider2D& mover = *movers[index];
    if (mover.Fixtures().empty()) return;
    const b2AABB now = moverBoxes[index];
    Collider2D::Nearby& near = mover.nearby;
    if (near.layout != layout || !Inside(now, near.box)) {
        // Every shape that stays put and could touch the mover while it is inside the box.
        ++searches;
        const b2AABB box = Grown(now, kNearbyMargin);
        near.box = {{box.lowerBound.x, box.lowerBound.y}, {box.upperBound.x, box.upperBound.y}};
        near.layout = layout;
        near.fixtures.clear();
        struct Query : b2QueryCallback {
            const b2Body* body = nullptr;
            std::vector<b2Fixture*>* out = nullptr;
            b2AABB box;
            bool ReportFixture(b2Fixture* found) override {
                // Only what lies in the box now: what lies outside and later moves in stops
                // there (and says so) or moves on as a mover.
                if (found->GetBody() != body && found->GetBody()->GetType() != b2_dynamicBody &&
                    ColliderOf(found) && b2TestOverlap(found->GetAABB(0), box))
                    out->push_back(found);
                return true;
            }
        } query;
        query.body = mover.BoxBody();
        query.out = &near.fixtures;
        query.box = box;
        world.QueryAABB(&query, box);
    }
    for (const b2Fixture* found : near.fixtures) {
        Collider2D* other = ColliderOf(found);
        if (other->moverPass == passes) continue; // moved as well: tested with the movers below
        TestPair(mover, now, *other, *found);
    }
    for (std::size_t i = 0; i < movers.size(); ++i) {
        Collider2D* other = movers[i];
        if (other == &mover || !b2TestOverlap(now, moverBoxes[i])) continue;
        for (const b2Fixture* found : other->Fixtures())
            TestPair(mover, now, *other, *found);
    }
}

void PhysicsWorld::Impl::OverlapPass() {
    ++passes;
    CollectMovers();
    tracker.BeginOverlapPass([this](Collider2D& a, Collider2D& b, bool sawOverlap) {
        // Two colliders that both stayed as the last pass saw them overlapping still do,
        // while both are there and their layers meet.
        if (sawOverlap && Unmoved(a) && Unmoved(b))
            return a.Live() && b.Live() && a.BoxBody()->IsEnabled() && b.BoxBody()->IsEnabled() &&
                   LayersMeet(a.Object().Layer(), b.Object().Layer());
        return CollidersOverlap(a, b);
    });
    moverBoxes.clear();
    for (const Collider2D* c : movers) {
        b2AABB box;
        box.lowerBound.Set(b2_maxFloat, b2_maxFloat); // no shapes: meets nothing
        box.upperBound.Set(-b2_maxFloat, -b2_maxFloat);
        if (!c->Fixtures().empty()) {
            box = c->Fixtures().front()->GetAABB(0);
            for (const b2Fixture* f : c->Fixtures())
                box.Combine(f->GetAABB(0));
            box = Grown(box, b2_linearSlop);
        }
        moverBoxes.push_back(box);
    }
    for (std::size_t i = 0; i < movers.size(); ++i)
        FindOverlapsOf(i);
    lastMovers.swap(movers);
    movers.clear();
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

namespace {
// Scenes (in core, below this layer) are each made with a world of this kind.
[[maybe_unused]] const bool kMakesSceneWorlds = (
    InstalledSceneHooks().makePhysics = [](Scene& scene) -> std::unique_ptr<ScenePhysics> {
        return std::make_unique<PhysicsWorld>(scene);
    },
    true);
} // namespace

PhysicsWorld& PhysicsWorld::Of(Scene& scene) {
    // The only worlds scenes are made with (above).
    return static_cast<PhysicsWorld&>(scene.Physics());
}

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
double PhysicsWorld::NextStepTime() const {
    return impl_->nextStepTime;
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
        s.accumulator += scaledSeconds;
        // Steps are due a hair early so that float frame times summing to a whole step count.
        constexpr double kEarly = 1e-6;
        int steps = 0;
        while (s.accumulator + kEarly >= Physics2D::kFixedStep && steps < kMaxStepsPerAdvance) {
            s.nextStepTime = s.StepClock();
            s.accumulator -= Physics2D::kFixedStep;
            Step();
            ++steps;
        }
        if (s.accumulator + kEarly >= Physics2D::kFixedStep) s.accumulator = 0;
        if (s.accumulator < 0) s.accumulator = 0;
        s.nextStepTime = s.StepClock();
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
    if (const auto& before = Physics2D::BeforeStepHook()) before(*this);
    s.scene.RunDueSequences();
    s.scene.RunFixedPass();
    s.nextStepTime += Physics2D::kFixedStep;
    SyncFromObjects();
    s.world.Step(Physics2D::kFixedStep, kVelocityIterations, kPositionIterations);
    ++s.steps;
    s.carryingBack = true;
    for (Rigidbody2D* b : s.bodies)
        b->SyncToObject();
    s.carryingBack = false;
    // Colliders those moves put on the list anyway moved with their bodies as well. (The sync
    // before the step left the list empty, and no game code ran since.)
    std::erase_if(s.changed, [](Collider2D* c) {
        if (!c->AttachedBody()) return false;
        c->NoteMovedWithBody();
        c->SetQueued(false);
        return true;
    });
    s.OverlapPass();
    s.tracker.TakeBegunPairs(s.begun);
    s.Deliver(s.begun);
    s.stepping = false;
    if (const auto& after = Physics2D::AfterStepHook()) after(*this);
}

void PhysicsWorld::SyncFromObjects() {
    SyncLayers(LayerMask{});
}

void PhysicsWorld::SyncLayers(LayerMask layers) {
    Impl& s = *impl_;
    if (!Unlocked()) return;
    const bool all = layers == LayerMask{};
    // A step looks at every body (their scene-set values are plain fields, and they are few);
    // a query only at those the game moved. Index loops: a sync never adds components, but
    // stays safe if one ever does.
    for (std::size_t i = 0; i < s.bodies.size(); ++i) {
        Rigidbody2D& b = *s.bodies[i];
        if (!all && !b.MovedSinceSync()) continue;
        b.SetMovedSinceSync(false);
        if (b.SyncFromObject() && !b.MovedByHand()) {
            b.SetMovedByHand(true);
            s.movedBodies.push_back(&b);
        }
    }
    if (s.changed.empty()) return;
    // Only colliders that changed since they were last looked at, in the order they were made
    // (the order Box2D hears of them in, as when every collider was looked at).
    s.syncing.swap(s.changed);
    std::sort(s.syncing.begin(), s.syncing.end(), BySerial);
    for (Collider2D* c : s.syncing) {
        if (!all && !layers.Contains(c->Object().Layer())) {
            s.changed.push_back(c); // waits for a step or a query that wants its layer
            continue;
        }
        c->SetQueued(false);
        ++s.synced;
        if (c->SyncUnlocked() && !c->MovedByHand()) {
            c->SetMovedByHand(true);
            s.movedColliders.push_back(c);
        }
    }
    s.syncing.clear();
}

void PhysicsWorld::NoteChanged(Collider2D& collider) {
    collider.SetQueued(true);
    impl_->changed.push_back(&collider);
}

void PhysicsWorld::NoteFixturesGone(const std::vector<b2Fixture*>& fixtures) {
    Impl& s = *impl_;
    // Every remembered surrounding is dropped, but those of the last pass's movers, which
    // forget the fixtures instead (what is gone cannot be missed).
    ++s.layout;
    for (Collider2D* c : s.lastMovers) {
        Collider2D::Nearby& near = c->nearby;
        if (near.layout != s.layout - 1) continue;
        std::erase_if(near.fixtures, [&](const b2Fixture* f) {
            return std::find(fixtures.begin(), fixtures.end(), f) != fixtures.end();
        });
        near.layout = s.layout;
    }
}

void PhysicsWorld::NoteLayoutChanged(const Bounds* where) {
    Impl& s = *impl_;
    ++s.layout;
    if (!where) return;
    // Movers of the last pass whose surroundings lie clear of the change keep them: one road
    // piece built far ahead does not send every saw back to the broadphase.
    for (Collider2D* c : s.lastMovers) {
        Collider2D::Nearby& near = c->nearby;
        if (near.layout != s.layout - 1) continue;
        if (where->max.x < near.box.min.x || where->min.x > near.box.max.x ||
            where->max.y < near.box.min.y || where->min.y > near.box.max.y)
            near.layout = s.layout;
    }
}

std::uint64_t PhysicsWorld::OverlapPasses() const {
    return impl_->passes;
}

bool PhysicsWorld::CarryingBodiesBack() const {
    return impl_->carryingBack;
}

long PhysicsWorld::CollidersSynced() const {
    return impl_->synced;
}

std::size_t PhysicsWorld::CollidersWaiting() const {
    return impl_->changed.size();
}

long PhysicsWorld::NearbySearches() const {
    return impl_->searches;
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
    std::erase(impl_->changed, &collider);
    std::erase(impl_->movers, &collider);
    std::erase(impl_->lastMovers, &collider);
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
