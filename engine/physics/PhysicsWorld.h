#pragma once
// A scene's Box2D world: fixed steps from accumulated scaled time, transforms the game moved
// by hand carried into the bodies before each step and simulated bodies carried back after
// it, and contact delivery after each step.
//
// Contacts are collected while Box2D steps and delivered once it is done, so handlers may
// create, remove, switch on or off anything: Box2D is never touched while it is locked.
#include "engine/core/Math.h"
#include "engine/core/ScenePhysics.h"
#include "engine/physics/Physics2D.h"

#include <cstdint>
#include <memory>
#include <vector>

class b2World;
class b2Fixture;

namespace engine {

class Scene;
class Collider2D;
class Rigidbody2D;
class ContactTracker;

// Every scene has one, made with it (see ScenePhysics).
class PhysicsWorld : public ScenePhysics {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;
    // The scene's world.
    static PhysicsWorld& Of(Scene& scene);
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Adds scaled seconds and runs as many fixed steps as are due (none at time scale 0), at
    // most kMaxStepsPerAdvance; time beyond that is dropped so a slow frame cannot snowball.
    // Then places every moving body's drawn pose between its last two steps.
    void Advance(float scaledSeconds);
    // One fixed step: the components' fixed-step work, transform sync, the Box2D step,
    // contact delivery.
    void Step();
    // Share of a step the simulation owes the frame (0 to 1): how far past the last step the
    // frame's time lies.
    float Interpolation() const;
    static constexpr int kMaxStepsPerAdvance = 5;
    // Fixed steps run so far.
    long StepCount() const override;
    // Game time at which the next step starts (during a step's fixed-step work: that step's).
    double NextStepTime() const override;

    b2World& World();
    Scene& GetScene() const;

    void SetGravity(Vec2 gravity); // m/s²

    // Queries (see Physics2D). They see transforms the game moved since the last step.
    Collider2D* OverlapCircle(Vec2 centre, float radius, LayerMask mask);
    RaycastHit2D Linecast(Vec2 a, Vec2 b, LayerMask mask, bool includeTriggers);

    // Every collider of the scene, switched on or not, in the order they were made.
    const std::vector<Collider2D*>& Colliders() const;

    // What the syncs cost, for tests and benchmarks: colliders looked at again since the
    // world was made (only those that changed; a step or query after nothing changed adds
    // none), and colliders waiting to be looked at.
    long CollidersSynced() const;
    std::size_t CollidersWaiting() const;
    // Broadphase searches of the overlap pass so far (a moving collider that stays near
    // where it last searched reuses what it found).
    long NearbySearches() const;

    // Internal, for the physics components.
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    std::uint64_t AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    // Ends the collider's contacts (it was switched off).
    void ForgetContacts(Collider2D& collider);
    // The collider may have changed: it is looked at again at the next sync.
    void NoteChanged(Collider2D& collider);
    // A shape the overlap pass could find was made, dropped or put elsewhere than where it
    // stays (a body changed type or was switched, a moving collider stopped): what moving
    // colliders remember of their surroundings no longer holds, near `where` (world box)
    // when it is given, or anywhere.
    void NoteLayoutChanged(const Bounds* where = nullptr);
    // These fixtures are about to go: no mover may come across them afterwards.
    void NoteFixturesGone(const std::vector<b2Fixture*>& fixtures);
    // Overlap passes run so far.
    std::uint64_t OverlapPasses() const;
    // Whether the world is writing the simulated bodies back to their transforms.
    bool CarryingBodiesBack() const;
    // Colliders whose fixtures sit on this body.
    void DetachCollidersOf(Rigidbody2D& body);
    // Whether Box2D may be changed now (false only while it steps).
    bool Unlocked() const;
    // Carries hand-made transform changes into Box2D (before a step or a query).
    void SyncFromObjects();
    // The same for every body, but only for the changed colliders now on these layers: a
    // query answers only with those, and the others are brought up to date by the next step.
    void SyncLayers(LayerMask layers);
    // Whether layers a and b meet (both ways).
    static bool LayersMeet(int a, int b);
    static Collider2D* ColliderOf(const b2Fixture* fixture);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
