// Overlap circle and line cast: what they see (enabled colliders on active objects whose layer
// is in the mask), what they skip, and that bad input gives no hit rather than a crash.
#include "engine/core/SceneManager.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <limits>

namespace physics_test {
namespace {

using engine::LayerMask;
using engine::Physics2D;
using engine::Vec2;

// The default mask takes in the layers of all the kRoad objects, unlike LayerMask{0}, which
// matches nothing.
constexpr LayerMask kAll{};
// One bit per layer number: Only(3) is 1u << 3, the mask 8. The layer must be at least 0 and below
// the bit width of unsigned.
constexpr LayerMask Only(int layer) {
    return LayerMask{1u << layer};
}

// Layers of build.json: 0 "Default", 1 "Ground", 3 "Obstacle", 5 "Trigger".
const char* kRoad = R"(
    {"name": "Road", "layer": "Ground", "position": [0, -0.5, 0], "components": [
      {"type": "BoxCollider2D", "size": [20, 1]}]},
    {"name": "Rock", "layer": "Obstacle", "position": [3, 0.5, 0], "components": [
      {"type": "BoxCollider2D", "size": [1, 1]}]},
    {"name": "Wall", "layer": "Default", "position": [6, 1, 0], "components": [
      {"type": "BoxCollider2D", "size": [1, 2]}]},
    {"name": "Sensor", "layer": "Trigger", "position": [1.5, 0.5, 0], "components": [
      {"type": "BoxCollider2D", "size": [0.5, 1], "isTrigger": true}]},
    {"name": "Hidden", "layer": "Obstacle", "active": false, "position": [-3, 0.5, 0],
     "components": [{"type": "BoxCollider2D"}]})";

// Each kRoad object carries a single collider, so comparing this pointer with a query's result
// tells which object was hit.
engine::Collider2D* ColliderOf(engine::SceneObject& o) {
    return o.GetComponent<engine::Collider2D>();
}

TEST_F(PhysicsTest, OverlapCircleFindsCollidersInTheMaskOnly) {
    Load(kRoad);
    struct Case {
        const char* what;
        Vec2 centre;
        float radius;
        LayerMask mask;
        const char* expected; // null: nothing
    };
    // The rock is 1 wide around x = 3, so its left face is at 2.5: a circle at 2.3 with radius
    // 0.25 reaches 2.55 and hits, one at 2.2 reaches only 2.45 and misses. The road's top is at y
    // = 0, so the ground probe at 0.05 with radius 0.1 dips 0.05 into it.
    const Case cases[] = {
        {"ground probe just below the feet", {0, 0.05f}, 0.1f, Only(1), "Road"},
        {"probe in the air", {0, 0.5f}, 0.1f, Only(1), nullptr},
        {"rock, ground mask", {3, 0.5f}, 0.2f, Only(1), nullptr},
        {"rock, obstacle mask", {3, 0.5f}, 0.2f, Only(3), "Rock"},
        {"edge within reach", {2.3f, 0.5f}, 0.25f, Only(3), "Rock"},
        {"edge out of reach", {2.2f, 0.5f}, 0.25f, Only(3), nullptr},
        {"trigger areas count", {1.5f, 0.5f}, 0.1f, Only(5), "Sensor"},
        {"inactive object", {-3, 0.5f}, 0.2f, Only(3), nullptr},
        {"zero radius is a point", {3, 0.5f}, 0, kAll, "Rock"},
        {"negative radius is a point", {3, 0.5f}, -1, kAll, "Rock"},
        {"empty mask", {3, 0.5f}, 1, LayerMask{0}, nullptr},
        {"not a number", {std::numeric_limits<float>::quiet_NaN(), 0}, 1, kAll, nullptr},
        {"infinite radius", {0, 0}, std::numeric_limits<float>::infinity(), kAll, nullptr},
    };
    for (const Case& c : cases) {
        engine::Collider2D* hit = Physics2D::OverlapCircle(c.centre, c.radius, c.mask);
        // Get throws on an unknown name, so a typo in the table cannot pass as "nothing expected".
        engine::Collider2D* expected = c.expected ? ColliderOf(Get(c.expected)) : nullptr;
        EXPECT_EQ(hit, expected) << c.what;
    }
}

TEST_F(PhysicsTest, OverlapCircleSkipsSwitchedOffCollidersAndSeesHandMovesAtOnce) {
    Load(kRoad);
    ColliderOf(Get("Rock"))->SetEnabled(false);
    // Even the full mask finds nothing here: the circle's lowest point is y = 0.3, above the road,
    // and the sensor and wall are well to the sides.
    EXPECT_EQ(Physics2D::OverlapCircle({3, 0.5f}, 0.2f, kAll), nullptr);
    ColliderOf(Get("Rock"))->SetEnabled(true);
    // Moved by the game this frame, before any physics step: the query sees it there.
    Get("Rock").GetTransform().SetPosition({10, 0.5f, 0});
    // The old place is asked about as well as the new one, so a shape left behind at x = 3 would
    // show up.
    EXPECT_EQ(Physics2D::OverlapCircle({3, 0.5f}, 0.2f, Only(3)), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({10, 0.5f}, 0.2f, Only(3)), ColliderOf(Get("Rock")));
    // No frame runs after the activation either; the next query alone has to notice it.
    Get("Hidden").SetActive(true);
    EXPECT_EQ(Physics2D::OverlapCircle({-3, 0.5f}, 0.2f, Only(3)), ColliderOf(Get("Hidden")));
}

// A query brings up to date only the colliders on the layers it asks about: one moved onto
// such a layer, or moved while on another one, is seen where it is as soon as it is asked for.
TEST_F(PhysicsTest, QueriesSeeCollidersThatChangedLayerOrMovedOnAnotherOne) {
    Load(kRoad);
    engine::SceneObject& rock = Get("Rock");
    rock.GetTransform().SetPosition({-8, 0.5f, 0});
    // The rock has already moved here but is still an obstacle. The circle stays clear of the
    // road's top at y = 0, so a hit could only be the rock.
    EXPECT_EQ(Physics2D::OverlapCircle({-8, 0.5f}, 0.2f, Only(1)), nullptr) << "not ground";
    // Layer and position change together with no query between them, so the next ground query has
    // to pick up both.
    rock.SetLayer(1);
    rock.GetTransform().SetPosition({-9, 0.5f, 0});
    EXPECT_EQ(Physics2D::OverlapCircle({-9, 0.5f}, 0.2f, Only(1)), ColliderOf(rock));
    // The line cast has to agree with the overlap: the rock now spans x from -9.5 to -8.5, inside
    // the line.
    EXPECT_EQ(Physics2D::Linecast({-11, 0.5f}, {-7, 0.5f}, Only(1)).collider, ColliderOf(rock));
    // Moved back among the obstacles while only the ground was asked about.
    rock.SetLayer(3);
    rock.GetTransform().SetPosition({3, 0.5f, 0});
    // The rock's last known place on the ground layer must be empty, though it now belongs to a
    // layer this query does not ask about.
    EXPECT_EQ(Physics2D::OverlapCircle({-9, 0.5f}, 0.2f, Only(1)), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({3, 0.5f}, 0.2f, Only(3)), ColliderOf(rock));
    // Asked last, with every layer in the mask, to show that no copy of the rock remains at -9
    // under either layer.
    EXPECT_EQ(Physics2D::OverlapCircle({-9, 0.5f}, 0.2f, kAll), nullptr);
}

TEST_F(PhysicsTest, LinecastReturnsTheNearestHitInTheMask) {
    Load(kRoad);
    struct Case {
        const char* what;
        Vec2 a, b;
        LayerMask mask;
        bool triggers;
        const char* expected;
        float x; // where the hit is
    };
    // Expected x is the face the line enters first: 3 - 0.5 = 2.5 for the rock, 6 - 0.5 = 5.5 for
    // the wall, or 6.5 when coming from the right, and 1.5 - 0.25 = 1.25 for the sensor. Rows that
    // expect nothing, and the vertical one, carry an x of 0 that is not compared.
    const Case cases[] = {
        {"sight line ahead hits the rock first", {0, 0.5f}, {8, 0.5f}, kAll, false, "Rock", 2.5f},
        {"trigger areas are skipped", {1, 0.5f}, {8, 0.5f}, kAll, false, "Rock", 2.5f},
        {"unless asked for", {1, 0.5f}, {8, 0.5f}, kAll, true, "Sensor", 1.25f},
        {"from the other side", {8, 0.5f}, {0, 0.5f}, kAll, false, "Wall", 6.5f},
        {"mask leaves out the rock", {0, 0.5f}, {8, 0.5f}, Only(0), false, "Wall", 5.5f},
        {"too short to reach", {0, 0.5f}, {2, 0.5f}, kAll, false, nullptr, 0},
        {"masked away", {0, 0.5f}, {8, 0.5f}, Only(1), false, nullptr, 0},
        {"down onto the road", {0, 2}, {0, -2}, Only(1), false, "Road", 0},
        {"no length", {3, 3}, {3, 3}, kAll, true, nullptr, 0},
        {"not a number",
         {0, 0.5f},
         {std::numeric_limits<float>::quiet_NaN(), 0.5f},
         kAll,
         true,
         nullptr,
         0},
        // Box2D: a ray starting inside a polygon does not report it; the next one counts.
        {"starting inside the rock", {3, 0.5f}, {8, 0.5f}, kAll, false, "Wall", 5.5f},
    };
    for (const Case& c : cases) {
        const engine::RaycastHit2D hit = Physics2D::Linecast(c.a, c.b, c.mask, c.triggers);
        // A result without a hit converts to false; the loop moves on before its collider or point
        // is read.
        if (!c.expected) {
            EXPECT_FALSE(hit) << c.what;
            continue;
        }
        ASSERT_TRUE(hit) << c.what;
        EXPECT_EQ(hit.collider, ColliderOf(Get(c.expected))) << c.what;
        // Only level lines are checked by x. The vertical cast onto the road is measured by y
        // after the loop.
        if (c.a.y == c.b.y) {
            EXPECT_NEAR(hit.point.x, c.x, 0.02f) << c.what;
        }
    }
    // The line is 4 long and meets the road's top at y = 0 after 2 units, so the fraction is 2 / 4
    // = 0.5. The normal points up, out of the road and against the direction of the cast.
    const auto down = Physics2D::Linecast({0, 2}, {0, -2}, Only(1));
    EXPECT_NEAR(down.point.y, 0, 0.02f);
    EXPECT_NEAR(down.normal.y, 1, 1e-4f);
    EXPECT_NEAR(down.fraction, 0.5f, 0.01f);
}

TEST_F(PhysicsTest, QueriesWithoutAnActiveSceneFindNothing) {
    Load(kRoad);
    // Both queries below would meet the road if the scene were still active, so their empty
    // results come from the unloading.
    engine::SceneManager::UnloadAll();
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 1, kAll), nullptr);
    EXPECT_FALSE(Physics2D::Linecast({0, 1}, {0, -1}, kAll));
}

TEST_F(PhysicsTest, IsTouchingFollowsTheShapesNotTheEvents) {
    Load(R"({"name": "A", "components": [{"type": "BoxCollider2D"}]},
            {"name": "B", "position": [0.9, 0, 0], "components": [
              {"type": "CircleCollider2D", "radius": 0.5}]})");
    auto* a = ColliderOf(Get("A"));
    auto* b = ColliderOf(Get("B"));
    // No frame has run, so no contact event can have been sent yet; the answer has to come from
    // the shapes as they stand.
    EXPECT_TRUE(a->IsTouching(*b));
    EXPECT_TRUE(b->IsTouching(*a));
    // The circle's left side moves from 0.9 - 0.5 = 0.4 to 1.1 - 0.5 = 0.6, just past the box's
    // right edge. The move has to count without a step.
    Get("B").GetTransform().SetPosition({1.1f, 0, 0});
    EXPECT_FALSE(a->IsTouching(*b));
    Get("B").GetTransform().SetPosition({0.5f, 0, 0});
    EXPECT_TRUE(a->IsTouching(*b));
    // The shapes still overlap at x = 0.5, so only the switched-off state can make this false.
    b->SetEnabled(false);
    EXPECT_FALSE(a->IsTouching(*b));
    // A collider does not count as touching itself, although its shape trivially overlaps its own.
    EXPECT_FALSE(a->IsTouching(*a));
}

} // namespace
} // namespace physics_test
