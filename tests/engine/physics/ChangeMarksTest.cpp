// The world looks again only at colliders that changed: every way a collider can change (a
// value written, the object or a parent moved, switched off and on, another layer) must still
// show at the next step and at the next query, and a world where nothing changed looks at
// nothing.
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/Found.h"

namespace physics_test {
namespace {

using engine::LayerMask;
using engine::Physics2D;

// A runner falling into a trigger zone that stands on a parent, and a wall far away.
const char* kScene = R"(
    {"name": "Runner", "position": [0, 3, 0], "components": [
      {"type": "Rigidbody2D", "gravityScale": 0}, {"type": "BoxCollider2D"},
      {"type": "ContactRecorder"}]},
    {"name": "Stand", "position": [20, 0, 0], "children": [
      {"name": "Zone", "components": [
        {"type": "BoxCollider2D", "size": [2, 2], "isTrigger": true}]}]},
    {"name": "Wall", "position": [-20, 0, 0], "components": [{"type": "BoxCollider2D"}]})";

class ChangeMarksTest : public PhysicsTest {
protected:
    engine::PhysicsWorld& World() { return engine::PhysicsWorld::Of(test.Scene()); }
    // Asks about the default layer only, as the game's queries ask about a few layers (a
    // query about every layer brings every body up to date).
    engine::Collider2D* At(engine::Vec2 point) {
        return Physics2D::OverlapCircle(point, 0, LayerMask{1u});
    }
    long Entered() { return static_cast<long>(Recorder("Runner").events.size()); }
};

TEST_F(ChangeMarksTest, NothingChangedMeansNothingLookedAtAgain) {
    Load(kScene);
    Frames(3);
    const long synced = World().CollidersSynced();
    EXPECT_EQ(World().CollidersWaiting(), 0u);
    Frames(30);
    At({0, 0});
    EXPECT_EQ(World().CollidersSynced(), synced) << "steps and queries with nothing changed";
    // A body the step moves carries its collider along without putting it on the list.
    testing_support::Found(Get("Runner").GetComponent<engine::Rigidbody2D>(), "Rigidbody2D")
        .SetVelocity({1, 0});
    Frames(30);
    EXPECT_EQ(World().CollidersSynced(), synced) << "a collider moved by its body";
    // Moving a parent puts on the list the colliders below it and nothing else.
    Get("Stand").GetTransform().SetPosition({25, 0, 0});
    EXPECT_EQ(World().CollidersWaiting(), 1u);
    At({0, 0});
    EXPECT_EQ(World().CollidersSynced(), synced + 1);
}

// Each change, made between steps, is seen by the query right after it and by the next step.
TEST_F(ChangeMarksTest, EveryKindOfChangeShowsAtTheNextQueryAndStep) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"the zone grown to reach the runner",
         [this] {
             testing_support::Found(Get("Stand/Zone").GetComponent<engine::BoxCollider2D>(),
                                    "BoxCollider2D")
                 .size = {42, 8};
         }},
        {"the zone's centre put under the runner",
         [this] {
             testing_support::Found(Get("Stand/Zone").GetComponent<engine::BoxCollider2D>(),
                                    "BoxCollider2D")
                 .offset = {-20, 3};
         }},
        {"the zone's parent moved to the runner",
         [this] {
             Get("Stand").GetTransform().SetPosition({0, 3, 0});
         }},
        {"the zone's parent scaled up to reach the runner",
         [this] {
             Get("Stand").GetTransform().SetPosition({5, 3, 0});
             Get("Stand").GetTransform().SetLocalScale({6, 6});
         }},
        {"the zone re-parented under the runner",
         [this] { Get("Stand/Zone").SetParent(&Get("Runner")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(kScene);
        Frames(2);
        auto* zone = Get("Stand/Zone").GetComponent<engine::Collider2D>();
        // A point in reach of every changed zone, clear of the runner.
        ASSERT_EQ(At({0, 2.2f}), nullptr);
        ASSERT_EQ(Entered(), 0);
        c.change();
        EXPECT_EQ(At({0, 2.2f}), zone) << "next query";
        Frames(2);
        EXPECT_EQ(Entered(), 1) << "next step";
    }
}

TEST_F(ChangeMarksTest, SwitchingOffAndOnAndLayersShowAtOnce) {
    Load(kScene);
    Frames(2);
    auto* wall = Get("Wall").GetComponent<engine::BoxCollider2D>();
    ASSERT_EQ(At({-20, 0}), wall);
    struct Case {
        const char* what;
        std::function<void()> change;
        bool found;
    };
    const LayerMask layerThree{1u << 3};
    const Case cases[] = {
        {"collider off", [&] { wall->SetEnabled(false); }, false},
        {"collider on", [&] { wall->SetEnabled(true); }, true},
        {"object off", [&] { Get("Wall").SetActive(false); }, false},
        {"object on", [&] { Get("Wall").SetActive(true); }, true},
        {"moved away",
         [&] {
             Get("Wall").GetTransform().SetPosition({-30, 0, 0});
         },
         false},
        {"moved back",
         [&] {
             Get("Wall").GetTransform().SetPosition({-20, 0, 0});
         },
         true},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(At({-20, 0}) == wall, c.found) << c.what;
    }
    // Only colliders on the layers asked about are brought up to date by a query; the one
    // waiting on another layer is seen once it is on the asked-for layer.
    EXPECT_EQ(Physics2D::OverlapCircle({-20, 0}, 0, layerThree), nullptr);
    Get("Wall").SetLayer(3);
    EXPECT_EQ(Physics2D::OverlapCircle({-20, 0}, 0, layerThree), wall);
    Get("Wall").SetLayer(0);
    EXPECT_EQ(Physics2D::OverlapCircle({-20, 0}, 0, layerThree), nullptr);
    Frames(2);
    EXPECT_EQ(World().CollidersWaiting(), 0u);
}

// Queries carry into Box2D only the bodies the game moved (a step looks at every body): a
// body moved by hand, or whose parent was, is found where it was put at once.
TEST_F(ChangeMarksTest, ABodyMovedByHandIsFoundByTheNextQuery) {
    Load(kScene);
    Frames(2);
    auto* runner = Get("Runner").GetComponent<engine::Collider2D>();
    Get("Runner").GetTransform().SetPosition({8, 3, 0});
    EXPECT_EQ(At({8, 3}), runner);
    EXPECT_EQ(At({0, 3}), nullptr);
    Get("Runner").SetParent(&Get("Stand")); // local (8, 3) under (20, 0)
    EXPECT_EQ(At({28, 3}), runner);
    Get("Stand").GetTransform().SetPosition({30, 0, 0});
    EXPECT_EQ(At({38, 3}), runner);
    Frames(2);
    EXPECT_EQ(At({38, 3}), runner) << "and after a step";
}

// Kinematic saws running through a static trigger area: the mover remembers what lies around
// it and asks the broadphase again only when it leaves that or something was built, and it
// still meets a trigger made next to it after it last asked.
TEST_F(ChangeMarksTest, AMovingColliderStillMeetsWhatIsBuiltNearIt) {
    auto& scene = Load(R"(
        {"name": "Saw", "position": [0, 0, 0], "components": [
          {"type": "Rigidbody2D", "bodyType": "Kinematic"},
          {"type": "CircleCollider2D", "radius": 0.25}, {"type": "ContactRecorder"}]})");
    testing_support::Found(Get("Saw").GetComponent<engine::Rigidbody2D>(), "Rigidbody2D")
        .SetVelocity({0.5f, 0});
    Frames(30);
    const long searches = World().NearbySearches();
    Frames(10); // 0.1 m: well inside what it looked at
    EXPECT_EQ(World().NearbySearches(), searches);
    // Just ahead of the saw (a gap of 0.05 m), within what it remembers.
    auto& gate = scene.CreateObject("Gate");
    gate.GetTransform().SetPosition({Get("Saw").GetTransform().Position().x + 0.8f, 0, 0});
    gate.AddComponent<engine::BoxCollider2D>().isTrigger = true;
    Frames(10); // 0.08 m: it meets the gate long before it would have to look again
    ASSERT_EQ(Recorder("Saw").events.size(), 1u);
    EXPECT_EQ(Recorder("Saw").events[0].otherObject, "Gate");
}

} // namespace
} // namespace physics_test
