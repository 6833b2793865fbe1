// When contacts fire: once per pair as it begins to overlap, for every kind of body on either
// side (Box2D alone reports nothing without a dynamic body), to the components of both
// objects, each told about the other collider.
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/Found.h"

#include <tuple>

namespace physics_test {
namespace {

// Each test loads one scene whose objects carry a ContactRecorder, moves something by velocity or
// by writing its transform, and then counts the events the recorders collected. Those counts add
// up over the whole test, so a later expectation includes the earlier entries. The enums span the
// parameterised test, which tries the combinations of moving body, target body and trigger side.
// The tests after it cover what begins or ends an overlap besides plain movement: leaving and
// coming back, switching off and on, changing body type and changing layer.
enum class Mover { Dynamic, Kinematic, KinematicByTransform, StaticByTransform };
enum class Target { Dynamic, Kinematic, Static };
enum class Sides { TargetTrigger, MoverTrigger, BothSolid };

// The three Name overloads supply the parts of the generated test names, so they hold letters
// only, as GoogleTest requires. A new enumerator needs a case here: without one it adds an empty
// string, and two combinations lacking a name would then collide, which GoogleTest rejects.
const char* Name(Mover m) {
    switch (m) {
    case Mover::Dynamic:
        return "DynamicMover";
    case Mover::Kinematic:
        return "KinematicMover";
    case Mover::KinematicByTransform:
        return "KinematicMovedByHand";
    case Mover::StaticByTransform:
        return "StaticMovedByHand";
    }
    return "";
}
const char* Name(Target t) {
    switch (t) {
    case Target::Dynamic:
        return "IntoDynamic";
    case Target::Kinematic:
        return "IntoKinematic";
    case Target::Static:
        return "IntoStatic";
    }
    return "";
}
const char* Name(Sides s) {
    switch (s) {
    case Sides::TargetTrigger:
        return "TargetTrigger";
    case Sides::MoverTrigger:
        return "MoverTrigger";
    case Sides::BothSolid:
        return "BothSolid";
    }
    return "";
}

// The text ends in a comma so that it can be placed in front of another component, which means it
// can't be the last one in the list. Gravity is off so that the mover travels in a straight line
// and a dynamic target stays where it was placed.
std::string Body(const char* type) {
    return std::string(R"({"type": "Rigidbody2D", "gravityScale": 0, "bodyType": ")") + type +
           "\"},";
}

// This ends in a comma like Body, and in the scene below ContactRecorder follows it to close the
// list.
std::string Box(bool trigger) {
    return std::string(R"({"type": "BoxCollider2D", "size": [1, 1], "isTrigger": )") +
           (trigger ? "true" : "false") + "},";
}

using Case = std::tuple<Mover, Target, Sides>;

class EveryBodyPair : public PhysicsTest, public ::testing::WithParamInterface<Case> {};

TEST_P(EveryBodyPair, FiresOnceOnBothSidesWithTheOtherCollider) {
    const auto [mover, target, sides] = GetParam();
    // It stays empty for StaticByTransform: an object without a Rigidbody2D is what counts as
    // static here, and Target::Static is made the same way.
    std::string moverBody;
    if (mover == Mover::Dynamic) moverBody = Body("Dynamic");
    if (mover == Mover::Kinematic || mover == Mover::KinematicByTransform)
        moverBody = Body("Kinematic");
    const std::string targetBody = target == Target::Dynamic     ? Body("Dynamic")
                                   : target == Target::Kinematic ? Body("Kinematic")
                                                                 : "";
    Load(R"({"name": "Mover", "tag": "Player", "position": [-2, 0, 0], "components": [)" +
         moverBody + Box(sides == Sides::MoverTrigger) + R"({"type": "ContactRecorder"}]},
         {"name": "Target", "tag": "Obstacle", "components": [)" +
         targetBody + Box(sides == Sides::TargetTrigger) + R"({"type": "ContactRecorder"}]})");
    engine::SceneObject& moverObject = Get("Mover");

    // 2 m/s for one second: the boxes meet after half a second and end up on top of each
    // other (or pushing, where both are solid and one is dynamic).
    const engine::Vec2 velocity{2, 0};
    // A static mover has no body to give a velocity to, and KinematicByTransform is meant to test
    // the hand-moved path, so both go through MoveByHand, at the same speed and for the same 60
    // frames.
    if (mover == Mover::Dynamic || mover == Mover::Kinematic) {
        testing_support::Found(moverObject.GetComponent<engine::Rigidbody2D>(), "Rigidbody2D")
            .SetVelocity(velocity);
        Frames(60);
    } else {
        MoveByHand(moverObject, velocity, 60);
    }

    // One trigger is enough to make the whole pair a trigger contact, whichever side it is on, and
    // both objects must be told the same.
    const bool trigger = sides != Sides::BothSolid;
    const auto& moverEvents = Recorder("Mover").events;
    const auto& targetEvents = Recorder("Target").events;
    // These have to be ASSERTs: the lines below index the first event, which must not happen on an
    // empty list.
    ASSERT_EQ(moverEvents.size(), 1u);
    ASSERT_EQ(targetEvents.size(), 1u);
    EXPECT_EQ(moverEvents[0].trigger, trigger);
    EXPECT_EQ(targetEvents[0].trigger, trigger);
    EXPECT_EQ(moverEvents[0].otherTag, "Obstacle");
    EXPECT_EQ(targetEvents[0].otherTag, "Player");
    // The pointers are checked crosswise, so an object handed its own collider would fail here
    // even if the tags were right.
    EXPECT_EQ(moverEvents[0].other, Get("Target").GetComponent<engine::Collider2D>());
    EXPECT_EQ(targetEvents[0].other, moverObject.GetComponent<engine::Collider2D>());
}

// Four movers, three targets and three trigger sides give 36 tests.
INSTANTIATE_TEST_SUITE_P(
    Contacts, EveryBodyPair,
    ::testing::Combine(::testing::Values(Mover::Dynamic, Mover::Kinematic,
                                         Mover::KinematicByTransform, Mover::StaticByTransform),
                       ::testing::Values(Target::Dynamic, Target::Kinematic, Target::Static),
                       ::testing::Values(Sides::TargetTrigger, Sides::MoverTrigger,
                                         Sides::BothSolid)),
    [](const ::testing::TestParamInfo<Case>& info) {
        // The parts join into one name, for example KinematicMoverIntoStaticTargetTrigger.
        return std::string(Name(std::get<0>(info.param))) + Name(std::get<1>(info.param)) +
               Name(std::get<2>(info.param));
    });

// A static or kinematic pair that never moves is not an entry: nothing fires for scenery
// placed overlapping.
TEST_F(PhysicsTest, StillSceneryOverlappingFromTheStartFiresNothing) {
    Load(R"({"name": "Zone", "components": [
              {"type": "BoxCollider2D", "size": [4, 4], "isTrigger": true},
              {"type": "ContactRecorder"}]},
            {"name": "Coin", "tag": "Coins", "components": [
              {"type": "CircleCollider2D", "radius": 0.5}, {"type": "ContactRecorder"}]},
            {"name": "Waiting", "components": [
              {"type": "Rigidbody2D", "bodyType": "Kinematic"},
              {"type": "BoxCollider2D"}, {"type": "ContactRecorder"}]})");
    Frames(30);
    // All three objects sit at the origin, so the three pairs among them overlap from the first
    // step, solid against solid as well as against the trigger.
    EXPECT_TRUE(Recorder("Zone").events.empty());
    EXPECT_TRUE(Recorder("Coin").events.empty());
    EXPECT_TRUE(Recorder("Waiting").events.empty());
}

// The reveal zone: a coin flying by its transform, with no body, into a static trigger area.
TEST_F(PhysicsTest, StaticCoinMovedByHandIntoStaticZoneFiresOnceAndAgainAfterLeaving) {
    Load(R"({"name": "Zone", "components": [
              {"type": "BoxCollider2D", "size": [2, 2], "isTrigger": true},
              {"type": "ContactRecorder"}]},
            {"name": "Coin", "tag": "Coins", "position": [-3, 0, 0], "components": [
              {"type": "CircleCollider2D", "radius": 0.25, "isTrigger": true},
              {"type": "ContactRecorder"}]})");
    auto& coin = Get("Coin");
    // 45 frames at 4 m/s are 3 m, from x = -3 to 0. With a radius of 0.25 and a zone reaching 1 m
    // to each side, the overlap begins at x = -1.25.
    MoveByHand(coin, {4, 0}, 45); // reaches x = 0 and stays inside
    ASSERT_EQ(Recorder("Zone").events.size(), 1u);
    EXPECT_EQ(Recorder("Zone").events[0].otherTag, "Coins");
    EXPECT_TRUE(Recorder("Zone").events[0].trigger);

    Frames(60); // resting inside, not moving
    EXPECT_EQ(Recorder("Zone").events.size(), 1u);

    // Another 3 m ends at x = 3, well clear of 1.25. The contact has to end here without an event
    // of its own, or the return would not count as a new entry.
    MoveByHand(coin, {4, 0}, 45); // out on the right
    EXPECT_EQ(Recorder("Zone").events.size(), 1u);
    MoveByHand(coin, {-4, 0}, 45); // and back in
    EXPECT_EQ(Recorder("Zone").events.size(), 2u);
    // The coin is told of the same two entries, so both sides agree even though neither has a
    // body.
    EXPECT_EQ(Recorder("Coin").events.size(), 2u);
}

// A moving obstacle is a kinematic body with a velocity: the layer sees it without any help
// from the game.
TEST_F(PhysicsTest, KinematicObstacleBackAndForthThroughZoneFiresOnEachEntry) {
    Load(R"({"name": "Zone", "components": [
              {"type": "BoxCollider2D", "size": [1, 1], "isTrigger": true},
              {"type": "ContactRecorder"}]},
            {"name": "Obstacle", "tag": "Obstacle", "position": [-2, 0, 0], "components": [
              {"type": "Rigidbody2D", "bodyType": "Kinematic"},
              {"type": "BoxCollider2D", "size": [0.5, 0.5]}]})");
    auto* body = Get("Obstacle").GetComponent<engine::Rigidbody2D>();
    for (int leg = 0; leg < 4; ++leg) {
        // A leg is 2 seconds at 2 m/s, so 4 m. The shapes overlap while the obstacle is within
        // 0.75 m of the zone's centre, so each leg starts and ends outside and crosses it once.
        body->SetVelocity({leg % 2 == 0 ? 2.0f : -2.0f, 0});
        Frames(120);
    }
    // Out at -2, over to +2, back to -2, twice: the zone at 0 is entered four times.
    EXPECT_EQ(Recorder("Zone").events.size(), 4u);
    // Two legs each way cancel out, and the trigger must not have pushed the obstacle off its
    // path.
    EXPECT_NEAR(Get("Obstacle").GetTransform().Position().x, -2.0f, 1e-3f);
}

TEST_F(PhysicsTest, DisablingEndsContactsAndEnablingWhileOverlappingFiresAgain) {
    Load(R"({"name": "Zone", "components": [
              {"type": "BoxCollider2D", "size": [4, 4], "isTrigger": true},
              {"type": "ContactRecorder"}]},
            {"name": "Runner", "tag": "Player", "position": [0, 0, 0], "components": [
              {"type": "Rigidbody2D", "gravityScale": 0},
              {"type": "BoxCollider2D"}, {"type": "ContactRecorder"}]})");
    Frames(5);
    // Unlike still scenery, a dynamic body that starts inside the zone does fire once, without
    // having moved.
    ASSERT_EQ(Recorder("Zone").events.size(), 1u);
    auto* runnerCollider = Get("Runner").GetComponent<engine::Collider2D>();

    struct Step {
        const char* what;
        std::function<void()> act;
        std::size_t eventsAfter;
    };
    // The steps run in order, each on the state the one before left, and eventsAfter is the
    // running total. Switching off adds nothing and switching on adds one, because the runner is
    // still inside the zone.
    const std::vector<Step> steps{
        {"collider off", [&] { runnerCollider->SetEnabled(false); }, 1},
        {"collider on again", [&] { runnerCollider->SetEnabled(true); }, 2},
        {"object off", [&] { Get("Runner").SetActive(false); }, 2},
        {"object on again", [&] { Get("Runner").SetActive(true); }, 3},
        {"off and on within one frame",
         [&] {
             // No step runs between these two calls, so the world never sees the collider off at a
             // step. It must still treat this as an end and a new beginning, which takes the total
             // from 3 to 4.
             runnerCollider->SetEnabled(false);
             runnerCollider->SetEnabled(true);
         },
         4},
    };
    for (const Step& step : steps) {
        step.act();
        Frames(5);
        EXPECT_EQ(Recorder("Zone").events.size(), step.eventsAfter) << step.what;
    }
}

// A waiting ninja is kinematic and wakes up dynamic while the runner stands in its area: the
// change of body type is not a new entry.
TEST_F(PhysicsTest, ChangingBodyTypeWhileOverlappingDoesNotFireAgain) {
    Load(R"({"name": "Ninja", "components": [
              {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0},
              {"type": "BoxCollider2D", "size": [4, 2], "isTrigger": true},
              {"type": "ContactRecorder"}]},
            {"name": "Runner", "tag": "Player", "position": [-4, -0.6, 0], "components": [
              {"type": "Rigidbody2D", "gravityScale": 0},
              {"type": "BoxCollider2D"}]},
            {"name": "Crate", "position": [-4, 3.6, 0], "components": [
              {"type": "Rigidbody2D", "bodyType": "Kinematic"},
              {"type": "BoxCollider2D"}]})");
    auto* ninja = Get("Ninja").GetComponent<engine::Rigidbody2D>();
    auto* runner = Get("Runner").GetComponent<engine::Rigidbody2D>();
    auto* crate = Get("Crate").GetComponent<engine::Rigidbody2D>();
    // The runner comes in by velocity; the crate by velocity and by hand at once.
    runner->SetVelocity({4, 0});
    crate->SetVelocity({4, 0});
    // The frames run inside this call, so the runner covers its 4 m during it too. The crate ends
    // at (0, 0.6) and the runner at (0, -0.6). Both are in the ninja's 4 by 2 area, and with boxes
    // 1 m high there is a gap of 0.2 m between them, so they don't push each other.
    MoveByHand(Get("Crate"), {0, -3}, 60);
    // Both are stopped inside the area, so that nothing leaves or enters while the body type
    // changes below.
    runner->SetVelocity({0, 0});
    crate->SetVelocity({0, 0});
    ASSERT_EQ(Recorder("Ninja").events.size(), 2u);

    // The crate is kinematic, so Box2D reports its pair with the ninja only while the ninja is
    // dynamic. The sequence moves that pair in and out of what Box2D covers, and neither handover
    // may look like a new entry.
    const engine::BodyType sequence[] = {engine::BodyType::Dynamic, engine::BodyType::Kinematic,
                                         engine::BodyType::Static, engine::BodyType::Dynamic};
    for (engine::BodyType type : sequence) {
        ninja->SetBodyType(type);
        // The ninja is held still after each change, so an extra event could come only from the
        // change itself.
        ninja->SetVelocity({0, 0});
        Frames(10);
        EXPECT_EQ(Recorder("Ninja").events.size(), 2u)
            << "after becoming " << static_cast<int>(type);
    }
}

TEST_F(PhysicsTest, LayersThatDoNotMeetNeitherCollideNorFire) {
    // Layers of build.json: 2 is "Player", 3 is "Obstacle", 1 is "Ground".
    engine::Physics2D::SetLayerCollisionMask(2, engine::LayerMask{~(1u << 3)});
    Load(R"({"name": "Obstacle", "layer": "Obstacle", "components": [
              {"type": "BoxCollider2D"}, {"type": "ContactRecorder"}]},
            {"name": "Ground", "layer": "Ground", "position": [3, 0, 0], "components": [
              {"type": "BoxCollider2D"}, {"type": "ContactRecorder"}]},
            {"name": "Runner", "layer": "Player", "position": [-2, 0, 0], "components": [
              {"type": "Rigidbody2D", "gravityScale": 0},
              {"type": "BoxCollider2D", "size": [0.5, 0.5]}, {"type": "ContactRecorder"}]})");
    testing_support::Found(Get("Runner").GetComponent<engine::Rigidbody2D>(), "Rigidbody2D")
        .SetVelocity({4, 0});
    Frames(90);
    EXPECT_TRUE(Recorder("Obstacle").events.empty());
    ASSERT_EQ(Recorder("Runner").events.size(), 1u); // passed through, stopped at the ground
    EXPECT_EQ(Recorder("Runner").events[0].otherObject, "Ground");
    // Unhindered, 90 frames at 4 m/s would carry the runner to x = 4. The ground's left side is at
    // 2.5 and the runner is 0.25 from centre to edge, so it should stop near 2.25.
    EXPECT_LT(Get("Runner").GetTransform().Position().x, 2.3f);
}

TEST_F(PhysicsTest, ChangingTheObjectLayerIsHonoured) {
    engine::Physics2D::SetLayerCollisionMask(2, engine::LayerMask{~(1u << 3)});
    Load(R"({"name": "Obstacle", "layer": "Obstacle", "position": [0, 0, 0], "components": [
              {"type": "BoxCollider2D", "isTrigger": true}, {"type": "ContactRecorder"}]},
            {"name": "Runner", "layer": "Default", "position": [-2, 0, 0], "components": [
              {"type": "Rigidbody2D", "gravityScale": 0},
              {"type": "BoxCollider2D", "size": [0.5, 0.5]}]})");
    // The runner is loaded on the default layer, which the mask set above does not touch. The
    // layer has to change before the first frame, or the run would begin as a pair that may meet.
    Get("Runner").SetLayer(2);
    testing_support::Found(Get("Runner").GetComponent<engine::Rigidbody2D>(), "Rigidbody2D")
        .SetVelocity({4, 0});
    // 40 frames at 4 m/s are about 2.67 m, which leaves the runner at x = 0.67. The overlap lasts
    // until 0.75, so it is still inside when it is stopped; a few more frames would carry it out
    // and the last check would fail.
    Frames(40);
    testing_support::Found(Get("Runner").GetComponent<engine::Rigidbody2D>(), "Rigidbody2D")
        .SetVelocity({0, 0});
    EXPECT_TRUE(Recorder("Obstacle").events.empty());
    Get("Runner").SetLayer(0); // now inside the area, and it meets it again
    // Nothing moves in these frames, so the one event expected comes from the layer change alone.
    Frames(2);
    EXPECT_EQ(Recorder("Obstacle").events.size(), 1u);
}

} // namespace
} // namespace physics_test
