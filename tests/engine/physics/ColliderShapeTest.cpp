// The shapes colliders make: sizes, offsets, object scale and rotation, capsules as one box
// and two circles, line segments, colliders riding on a parent's body, and shapes too small
// to collide. Scene data sets every field by name.
#include "engine/core/Log.h"
#include "engine/data/SceneLoader.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/Found.h"

#include <algorithm>

namespace physics_test {
namespace {

using engine::Bounds;
using engine::LayerMask;
using engine::Physics2D;

// The tests build a scene from JSON text, pick the collider out by object name and judge it in two
// ways: GetBounds compared with world-space corners through this helper, and OverlapCircle with
// radius 0 as a probe of a single point. Several edit the collider or its tree and ask again with
// no frame in between, so a change has to show without a step. Others run frames first, so that
// bodies fall and come to rest on the shapes. The default tolerance covers float rounding; a
// comparison made after a landing passes a wider one. The last test calls the scene builder
// directly, because it needs the error text and not a scene.
void ExpectBounds(const Bounds& actual, Bounds expected, const std::string& what,
                  float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.min.x, expected.min.x, tolerance) << what;
    EXPECT_NEAR(actual.min.y, expected.min.y, tolerance) << what;
    EXPECT_NEAR(actual.max.x, expected.max.x, tolerance) << what;
    EXPECT_NEAR(actual.max.y, expected.max.y, tolerance) << what;
}

TEST_F(PhysicsTest, BoundsFollowShapeOffsetScaleAndRotation) {
    struct Case {
        const char* what;
        const char* object; // placement of "Shape", without the braces
        Bounds expected;
    };
    // Expected corners are centre plus and minus half the size, after scale, then rotation, then
    // position. The first box has its centre at (1, 1) + (0.5, 0) = (1.5, 1) and half extents (1,
    // 0.5), which gives (0.5, 0.5) to (2.5, 1.5). In the quarter turn the offset (1, 0) becomes
    // (0, 1) and 2 by 1 becomes 1 by 2, so y runs from 0 to 2. The circle's radius is 0.5 times
    // the larger scale, 3, so 1.5 in both directions.
    const Case cases[] = {
        {"box with offset",
         R"("position": [1, 1, 0], "components": [
            {"type": "BoxCollider2D", "size": [2, 1], "offset": [0.5, 0]}])",
         {{0.5f, 0.5f}, {2.5f, 1.5f}}},
        {"scaled box",
         R"("scale": [2, 3], "components": [{"type": "BoxCollider2D"}])",
         {{-1, -1.5f}, {1, 1.5f}}},
        {"box turned a quarter",
         R"("rotation": 90, "components": [
            {"type": "BoxCollider2D", "size": [2, 1], "offset": [1, 0]}])",
         {{-0.5f, 0}, {0.5f, 2}}},
        {"mirrored box moves its offset",
         R"("scale": [-1, 1], "components": [
            {"type": "BoxCollider2D", "offset": [0.5, 0]}])",
         {{-1, -0.5f}, {0, 0.5f}}},
        {"circle takes the larger scale",
         R"("scale": [1, 3], "components": [
            {"type": "CircleCollider2D", "radius": 0.5}])",
         {{-1.5f, -1.5f}, {1.5f, 1.5f}}},
        {"upright capsule",
         R"("components": [{"type": "CapsuleCollider2D", "size": [1, 3]}])",
         {{-0.5f, -1.5f}, {0.5f, 1.5f}}},
        {"lying capsule",
         R"("components": [
            {"type": "CapsuleCollider2D", "size": [3, 1], "horizontal": true}])",
         {{-1.5f, -0.5f}, {1.5f, 0.5f}}},
        {"capsule shorter than wide is a circle",
         R"("components": [
            {"type": "CapsuleCollider2D", "size": [1, 0.5]}])",
         {{-0.5f, -0.5f}, {0.5f, 0.5f}}},
        {"segment",
         R"("position": [1, 0, 0], "components": [
            {"type": "EdgeCollider2D", "pointA": [-1, 0], "pointB": [2, 1]}])",
         {{0, 0}, {3, 1}}},
        {"switched off is a point",
         R"("position": [4, 5, 0], "components": [
            {"type": "BoxCollider2D", "enabled": false}])",
         {{4, 5}, {4, 5}}},
    };
    for (const Case& c : cases) {
        // The case text lands between the name and the closing brace, so it has to start with a
        // key and end without a comma.
        Load(std::string(R"({"name": "Shape", )") + c.object + "}");
        // Asking for the base class finds whichever shape the case put on the object, so one
        // lookup serves boxes, circles, capsules and segments.
        ExpectBounds(
            testing_support::Found(Get("Shape").GetComponent<engine::Collider2D>(), "Collider2D")
                .GetBounds(),
            c.expected, c.what);
    }
}

TEST_F(PhysicsTest, CapsuleHasRoundEnds) {
    // Size 1 by 3 means a radius of 0.5 with the end circles centred at (0, 1) and (0, -1), joined
    // by a straight part 2 high.
    Load(R"({"name": "Ninja", "components": [
              {"type": "CapsuleCollider2D", "size": [1, 3]}]})");
    auto* capsule = Get("Ninja").GetComponent<engine::Collider2D>();
    struct Probe {
        engine::Vec2 at;
        bool inside;
    };
    // The corner probe (0.45, 1.4) is inside the 0.5 by 1.5 half extents of the bounding box, but
    // about 0.6 from the upper circle's centre, so outside its 0.5 radius. The probe (0.3, -1.2)
    // is about 0.36 from the lower centre and counts as inside.
    const Probe probes[] = {
        {{0, 1.45f}, true},     // top of the round end
        {{0.45f, 0}, true},     // side of the straight part
        {{0.45f, 1.4f}, false}, // the corner the bounding box has and the capsule does not
        {{-0.45f, -1.4f}, false}, {{0.3f, -1.2f}, true},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(Physics2D::OverlapCircle(p.at, 0, LayerMask{}) == capsule, p.inside)
            << p.at.x << ", " << p.at.y;
}

// A segment is solid from both sides: the ground under a falling box, and the ceiling above
// a rising one.
TEST_F(PhysicsTest, SegmentStopsBodiesFromEitherSide) {
    // The two bodies are 4 m apart in x, so they meet the line and never each other. Negative
    // gravity scale makes the second one fall upwards.
    Load(R"({"name": "Line", "components": [
              {"type": "EdgeCollider2D", "pointA": [-5, 0], "pointB": [5, 0]}]},
            {"name": "Falling", "position": [-2, 2, 0], "components": [
              {"type": "Rigidbody2D"}, {"type": "BoxCollider2D"}]},
            {"name": "Rising", "position": [2, -2, 0], "components": [
              {"type": "Rigidbody2D", "gravityScale": -1}, {"type": "BoxCollider2D"}]})");
    Frames(120);
    // A box 1 m high rests with its centre half a metre from the line, on the side it came from.
    // The 0.02 leaves room for the small gap Box2D keeps.
    EXPECT_NEAR(Get("Falling").GetTransform().Position().y, 0.5f, 0.02f);
    EXPECT_NEAR(Get("Rising").GetTransform().Position().y, -0.5f, 0.02f);
}

TEST_F(PhysicsTest, ChildCollidersRideOnTheParentsBody) {
    // The runner has a body but no collider of its own, so the feet alone can stop it on the road,
    // whose top is at y = 0. Frozen rotation keeps the quarter turn through the landing, which the
    // second bounds check relies on.
    Load(R"({"name": "Runner", "position": [0, 3, 0], "rotation": 90, "components": [
              {"type": "Rigidbody2D", "freezeRotation": true}],
             "children": [{"name": "Feet", "position": [0, -1, 0], "scale": [2, 1],
                           "components": [{"type": "BoxCollider2D"}]}]},
            {"name": "Road", "position": [0, -0.5, 0], "components": [
              {"type": "BoxCollider2D", "size": [20, 1]}]})");
    auto* feet = Get("Runner/Feet").GetComponent<engine::Collider2D>();
    // The feet carry no Rigidbody2D, so the body has to be found on the parent.
    EXPECT_EQ(feet->AttachedBody(), Get("Runner").GetComponent<engine::Rigidbody2D>());
    // Turned a quarter, the feet sit to the right of the runner and stand 2 high.
    ExpectBounds(feet->GetBounds(), {{0.5f, 2}, {1.5f, 4}}, "before falling");
    Frames(120);
    // Resting shapes keep Box2D's skin of a little over a centimetre between them.
    ExpectBounds(feet->GetBounds(), {{0.5f, 0}, {1.5f, 2}}, "landed on the feet", 0.02f);
    // The feet are 2 m high once turned and centred level with the runner, so standing on y = 0
    // puts the runner at y = 1.
    EXPECT_NEAR(Get("Runner").GetTransform().Position().y, 1, 0.02f);
}

TEST_F(PhysicsTest, FieldsChangedAfterCreationReshapeTheCollider) {
    auto& scene = Load(R"({"name": "Zone", "components": [{"type": "BoxCollider2D"}]})");
    auto* box = Get("Zone").GetComponent<engine::BoxCollider2D>();
    // The fields are written directly, with no call to announce it and no frame run, yet both the
    // bounds and the query below must already use them. Centre (1, 0) with half extents (2, 1)
    // gives (-1, -1) to (3, 1).
    box->size = {4, 2};
    box->offset = {1, 0};
    ExpectBounds(box->GetBounds(), {{-1, -1}, {3, 1}}, "bigger");
    EXPECT_EQ(Physics2D::OverlapCircle({2.5f, 0}, 0, LayerMask{}), box);
    // Scale applies to the offset as well as the size: the centre moves from 1 to 0.5 and the half
    // width shrinks from 2 to 1, so the right edge is at 1.5 and the point at 2.5 that was hit
    // above is now missed.
    Get("Zone").GetTransform().SetLocalScale({0.5f, 0.5f});
    ExpectBounds(box->GetBounds(), {{-0.5f, -0.5f}, {1.5f, 0.5f}}, "scaled down");
    EXPECT_EQ(Physics2D::OverlapCircle({2.5f, 0}, 0, LayerMask{}), nullptr);
    // Made by hand, with its values filled in after it was added.
    auto& made = scene.CreateObject("Made");
    auto& circle = made.AddComponent<engine::CircleCollider2D>();
    circle.radius = 0.1f;
    made.GetTransform().SetPosition({-5, 0, 0});
    // The two probes bracket the radius of 0.1: 0.3 above the centre must miss and 0.05 must hit,
    // which shows the shape was built from the value set after AddComponent.
    EXPECT_EQ(Physics2D::OverlapCircle({-5, 0.3f}, 0, LayerMask{}), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({-5, 0.05f}, 0, LayerMask{}), &circle);
}

// Bounds are asked for often and answered again from the last time when nothing changed:
// every change must still show, a move high up the tree and a new parent included.
TEST_F(PhysicsTest, BoundsAskedAgainFollowEveryChange) {
    Load(R"({"name": "Root", "children": [
              {"name": "A", "position": [1, 0, 0], "children": [
                {"name": "Zone", "components": [{"type": "BoxCollider2D"}]}]},
              {"name": "B", "position": [5, 0, 0]}]})");
    engine::SceneObject& zone = Get("Root/A/Zone");
    auto* box = zone.GetComponent<engine::BoxCollider2D>();
    auto expect = [&](engine::Bounds expected, const char* what) {
        ExpectBounds(box->GetBounds(), expected, what);
        ExpectBounds(box->GetBounds(), expected, what); // the second time from memory
    };
    // The steps build on each other, so each expected box starts from the state the previous
    // change left. Inserting or reordering a step changes the numbers after it.
    expect({{0.5f, -0.5f}, {1.5f, 0.5f}}, "as placed");
    Get("Root").GetTransform().SetPosition({10, 0, 0});
    expect({{10.5f, -0.5f}, {11.5f, 0.5f}}, "the root moved");
    // The root moved last, so the zone's version is the same under either parent.
    zone.SetParent(&Get("Root/B"));
    // The zone keeps its local position (0, 0), so it jumps to where B is: 10 from the root plus
    // 5, centre 15.
    expect({{14.5f, -0.5f}, {15.5f, 0.5f}}, "under another parent");
    box->size = {2, 1};
    expect({{14, -0.5f}, {16, 0.5f}}, "wider");
    box->offset = {1, 0};
    expect({{15, -0.5f}, {17, 0.5f}}, "shifted");
    Get("Root/B").GetTransform().SetLocalRotation(90);
    // The offset turns with B around (15, 0): (1, 0) becomes (0, 1), the centre goes to (15, 1)
    // and the 2 by 1 box stands 1 wide and 2 high.
    expect({{14.5f, 0}, {15.5f, 2}}, "turned with its parent");
    box->SetEnabled(false);
    expect({{15, 0}, {15, 0}}, "switched off: a point at the object");
}

TEST_F(PhysicsTest, ShapesTooSmallToCollideAreReportedAndLeftOut) {
    struct Case {
        const char* what;
        const char* object;
    };
    const Case cases[] = {
        {"flat box", R"("components": [{"type": "BoxCollider2D", "size": [1, 0]}])"},
        {"scaled to nothing", R"("scale": [0, 0], "components": [{"type": "CircleCollider2D"}])"},
        {"segment of no length", R"("components": [
            {"type": "EdgeCollider2D", "pointA": [1, 1], "pointB": [1, 1]}])"},
        {"negative radius", R"("components": [{"type": "CircleCollider2D", "radius": -1}])"},
        {"on a body", R"("components": [{"type": "Rigidbody2D"},
            {"type": "CapsuleCollider2D", "size": [0, 0]}])"},
    };
    for (const Case& c : cases) {
        // Capturing starts before the load and ends after three frames, so the message counts
        // whether it is written while the scene is built or during a step.
        engine::Log::StartCapture();
        Load(std::string(R"({"name": "Tiny", )") + c.object + "}");
        Frames(3);
        const auto lines = engine::Log::StopCapture();
        const bool reported = std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find("\"Tiny\"") != std::string::npos &&
                   l.find("too small") != std::string::npos;
        });
        EXPECT_TRUE(reported) << c.what;
        // The circle of radius 2 around (1, 1) covers the origin, about 1.41 away, and the point
        // of the zero-length segment, so a shape left in the world at either place would be found.
        EXPECT_EQ(Physics2D::OverlapCircle({1, 1}, 2, LayerMask{}), nullptr) << c.what;
    }
}

TEST_F(PhysicsTest, SceneDataSetsEveryBodyAndColliderField) {
    Load(R"({"name": "Runner", "components": [
              {"type": "Rigidbody2D", "bodyType": "Kinematic", "mass": 3, "gravityScale": 0.5,
               "freezeRotation": true, "linearDamping": 0.25},
              {"type": "CapsuleCollider2D", "size": [0.5, 2], "horizontal": true,
               "isTrigger": true, "offset": [0, 1], "friction": 0.3, "bounciness": 0.1},
              {"type": "EdgeCollider2D", "pointA": [-2, 0], "pointB": [2, 0]}]})");
    auto* body = Get("Runner").GetComponent<engine::Rigidbody2D>();
    // No frame is run before these checks, so they read the fields as loading left them. Floats
    // are compared exactly: 0.3 in the data has to arrive as the same float as 0.3f.
    EXPECT_EQ(body->bodyType, engine::BodyType::Kinematic);
    EXPECT_EQ(body->mass, 3);
    EXPECT_EQ(body->gravityScale, 0.5f);
    EXPECT_TRUE(body->freezeRotation);
    EXPECT_EQ(body->linearDamping, 0.25f);
    auto* capsule = Get("Runner").GetComponent<engine::CapsuleCollider2D>();
    EXPECT_EQ(capsule->size, (engine::Vec2{0.5f, 2}));
    EXPECT_TRUE(capsule->horizontal);
    EXPECT_TRUE(capsule->isTrigger);
    EXPECT_EQ(capsule->offset, (engine::Vec2{0, 1}));
    EXPECT_EQ(capsule->friction, 0.3f);
    EXPECT_EQ(capsule->bounciness, 0.1f);
    auto* edge = Get("Runner").GetComponent<engine::EdgeCollider2D>();
    EXPECT_EQ(edge->pointB, (engine::Vec2{2, 0}));
}

TEST_F(PhysicsTest, BadBodyDataNamesTheFileAndThePlace) {
    struct Case {
        const char* components;
        const char* pointer;
    };
    // The pointers count from zero, so a bad size on the second component is at components/1. A
    // boolean radius must be refused and not converted to a number. Collider2D is the shared base
    // and not a type a scene may name, so there the error points at the component and not at a
    // field.
    const Case cases[] = {
        {R"([{"type": "Rigidbody2D", "bodyType": "Flying"}])", "/objects/0/components/0/bodyType"},
        {R"([{"type": "Rigidbody2D"}, {"type": "BoxCollider2D", "size": "big"}])",
         "/objects/0/components/1/size"},
        {R"([{"type": "CircleCollider2D", "radius": true}])", "/objects/0/components/0/radius"},
        {R"([{"type": "Collider2D"}])", "/objects/0/components/0"},
    };
    for (const Case& c : cases) {
        // The scene arrives as text, and the path passed beside it is what the error must quote
        // back.
        const auto result = engine::BuildSceneFromText(
            std::string(R"({"objects": [{"name": "Runner", "components": )") + c.components + "}]}",
            "scenes/Broken.json", "Broken", 0);
        EXPECT_EQ(result.scene, nullptr) << c.components;
        EXPECT_NE(result.error.find("scenes/Broken.json"), std::string::npos) << result.error;
        EXPECT_NE(result.error.find(c.pointer), std::string::npos) << result.error;
    }
}

} // namespace
} // namespace physics_test
