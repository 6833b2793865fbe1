// Fixed steps of scaled time, bodies moved by physics and by the game, gravity, impulses
// and mass, the rotation lock.
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/Found.h"

#include <cmath>
#include <limits>

namespace physics_test {
namespace {

using engine::Rigidbody2D;

// Box2D integrates velocity, then position: after n steps of dt a body falling from rest has
// dropped g·dt²·n(n+1)/2.
float DropAfterSteps(int n, float g) {
    const float dt = engine::Physics2D::kFixedStep;
    return g * dt * dt * static_cast<float>(n * (n + 1)) / 2.0f;
}

const char* kFallingBox = R"(
    {"name": "Box", "position": [0, 10, 0], "components": [
      {"type": "Rigidbody2D"}, {"type": "BoxCollider2D"}]})";

TEST_F(PhysicsTest, StepsFollowScaledTimeAndHoldAtTimeScaleZero) {
    auto& world = engine::PhysicsWorld::Of(Load(kFallingBox));
    struct Case {
        float timeScale;
        int frames;
        long steps;
    };
    // 1/60 s frames against 0.02 s steps: 5 steps every 6 frames at full speed.
    const Case cases[] = {{1, 60, 50}, {0.5f, 60, 25}, {0, 600, 0}, {2, 30, 50}};
    for (const Case& c : cases) {
        engine::Time::SetTimeScale(c.timeScale);
        const long before = world.StepCount();
        const float y = Get("Box").GetTransform().Position().y;
        Frames(c.frames);
        EXPECT_EQ(world.StepCount() - before, c.steps) << "time scale " << c.timeScale;
        if (c.steps == 0) {
            EXPECT_EQ(Get("Box").GetTransform().Position().y, y);
        }
    }
}

TEST_F(PhysicsTest, ALongFrameRunsAtMostFiveStepsAndDropsTheRest) {
    auto& world = engine::PhysicsWorld::Of(Load(kFallingBox));
    struct Case {
        float seconds;
        long steps;
    };
    const Case cases[] = {{1.0f, 5},
                          {0.01f, 0}, // the dropped time does not come back
                          {0.01f, 1},
                          {-1.0f, 0},
                          {std::numeric_limits<float>::quiet_NaN(), 0},
                          {std::numeric_limits<float>::infinity(), 0},
                          {0.1f, 5}};
    for (const Case& c : cases) {
        const long before = world.StepCount();
        world.Advance(c.seconds);
        EXPECT_EQ(world.StepCount() - before, c.steps) << c.seconds << " s";
    }
}

TEST_F(PhysicsTest, FallFollowsWorldGravityTimesGravityScale) {
    for (float scale : {1.0f, 2.5f, 0.0f, -1.0f}) {
        Load(R"({"name": "Box", "position": [0, 10, 0], "components": [
                  {"type": "Rigidbody2D", "gravityScale": )" +
             std::to_string(scale) + R"(}, {"type": "BoxCollider2D"}]})");
        Frames(60); // 50 steps
        EXPECT_NEAR(Get("Box").GetTransform().Position().y, 10 + DropAfterSteps(50, -9.81f) * scale,
                    1e-3f)
            << "gravity scale " << scale;
        EXPECT_NEAR(testing_support::Found(Get("Box").GetComponent<Rigidbody2D>(), "Rigidbody2D")
                        .Velocity()
                        .y,
                    -9.81f * scale, 1e-3f);
    }
    // Gravity set while the scene runs applies to its world at once.
    Load(kFallingBox);
    engine::Physics2D::SetGravity({0, -20});
    Frames(60);
    EXPECT_NEAR(Get("Box").GetTransform().Position().y, 10 + DropAfterSteps(50, -20), 1e-3f);
    // And so does a body's own scale changed at run time.
    testing_support::Found(Get("Box").GetComponent<Rigidbody2D>(), "Rigidbody2D")
        .SetGravityScale(0);
    testing_support::Found(Get("Box").GetComponent<Rigidbody2D>(), "Rigidbody2D")
        .SetVelocity({0, 0});
    const float y = Get("Box").GetTransform().Position().y;
    Frames(60);
    EXPECT_EQ(Get("Box").GetTransform().Position().y, y);
}

// An impulse changes velocity by impulse / mass, whatever the shapes the mass is spread on.
TEST_F(PhysicsTest, ImpulseGivesImpulseOverMassForEveryShapeMix) {
    struct Case {
        const char* what;
        const char* components;
        float mass;
    };
    const Case cases[] = {
        {"box", R"({"type": "BoxCollider2D"})", 2},
        {"capsule (three shapes)", R"({"type": "CapsuleCollider2D", "size": [0.6, 1.8]})", 2},
        {"capsule and circle", R"({"type": "CapsuleCollider2D"}, {"type": "CircleCollider2D"})", 4},
        {"light circle", R"({"type": "CircleCollider2D", "radius": 2})", 0.5f},
    };
    engine::Physics2D::SetGravity({0, 0});
    for (const Case& c : cases) {
        Load(R"({"name": "Runner", "components": [{"type": "Rigidbody2D", "mass": )" +
             std::to_string(c.mass) + "}, " + c.components + "]}");
        auto* body = Get("Runner").GetComponent<Rigidbody2D>();
        body->AddImpulse({-4, 0});
        EXPECT_NEAR(body->Velocity().x, -4 / c.mass, 1e-4f) << c.what;
    }
}

// The runner's death: the main collider goes off and the round one comes on, then the
// knock-back. The mass stays the body's mass.
TEST_F(PhysicsTest, SwitchingCollidersKeepsTheBodyMass) {
    engine::Physics2D::SetGravity({0, 0});
    Load(R"({"name": "Runner", "components": [
              {"type": "Rigidbody2D", "mass": 2, "freezeRotation": true},
              {"type": "CapsuleCollider2D", "size": [0.6, 1.8]},
              {"type": "CircleCollider2D", "radius": 0.4, "enabled": false}]})");
    auto* body = Get("Runner").GetComponent<Rigidbody2D>();
    testing_support::Found(Get("Runner").GetComponent<engine::CapsuleCollider2D>(),
                           "CapsuleCollider2D")
        .SetEnabled(false);
    testing_support::Found(Get("Runner").GetComponent<engine::CircleCollider2D>(),
                           "CircleCollider2D")
        .SetEnabled(true);
    body->SetFreezeRotation(false);
    body->AddImpulse({-4, 0});
    EXPECT_NEAR(body->Velocity().x, -2, 1e-4f);
    // A mass written straight into the field counts from the next use of the body.
    body->mass = 4;
    body->SetVelocity({0, 0});
    body->AddImpulse({-4, 0});
    EXPECT_NEAR(body->Velocity().x, -1, 1e-4f);
}

// A box hanging over the edge of a ledge tips over, unless its rotation is locked.
TEST_F(PhysicsTest, RotationFollowsTheBodyUnlessLocked) {
    for (bool locked : {true, false}) {
        Load(std::string(R"({"name": "Ledge", "components": [{"type": "BoxCollider2D"}]},
                {"name": "Box", "position": [0.8, 1.05, 0], "components": [
                  {"type": "Rigidbody2D", "freezeRotation": )") +
             (locked ? "true" : "false") + R"(}, {"type": "BoxCollider2D"}]})");
        Frames(60);
        const float rotation = Get("Box").GetTransform().Rotation();
        if (locked) {
            EXPECT_EQ(rotation, 0);
            EXPECT_EQ(testing_support::Found(Get("Box").GetComponent<Rigidbody2D>(), "Rigidbody2D")
                          .AngularVelocity(),
                      0);
        } else {
            EXPECT_LT(rotation, -20); // clockwise, off the ledge
        }
    }
    // Locking again stops the turning where it is; setting the rotation by hand puts it upright.
    auto* body = Get("Box").GetComponent<Rigidbody2D>();
    body->SetFreezeRotation(true);
    Get("Box").GetTransform().SetRotation(0);
    Frames(30);
    EXPECT_EQ(Get("Box").GetTransform().Rotation(), 0);
}

TEST_F(PhysicsTest, GameMovesCarryIntoTheBodyAndSimulatedMovesCarryBack) {
    engine::Physics2D::SetGravity({0, 0});
    Load(R"({"name": "Runner", "position": [0, 0, 5], "components": [
              {"type": "Rigidbody2D"}, {"type": "BoxCollider2D"}],
             "children": [{"name": "Probe", "position": [0, -0.5, 0]}]},
            {"name": "Platform", "position": [0, 5, 0], "components": [
              {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D"}]})");
    auto& runner = Get("Runner");
    testing_support::Found(runner.GetComponent<Rigidbody2D>(), "Rigidbody2D").SetVelocity({3, 0});
    testing_support::Found(Get("Platform").GetComponent<Rigidbody2D>(), "Rigidbody2D")
        .SetVelocity({0, -1});
    Frames(60);
    EXPECT_NEAR(runner.GetTransform().Position().x, 3, 1e-3f);
    EXPECT_EQ(runner.GetTransform().Position().z, 5); // depth is the game's, not physics'
    EXPECT_NEAR(Get("Runner/Probe").GetTransform().Position().x, 3, 1e-3f);
    EXPECT_NEAR(Get("Platform").GetTransform().Position().y, 4, 1e-3f);

    // The runner is held back by hand (never left of its start): it runs on from there.
    runner.GetTransform().SetPosition({0, 0, 5});
    Frames(60);
    EXPECT_NEAR(runner.GetTransform().Position().x, 3, 1e-3f);
    EXPECT_NEAR(
        testing_support::Found(runner.GetComponent<Rigidbody2D>(), "Rigidbody2D").Velocity().x, 3,
        1e-4f);

    // Off, it stays put; moved while off, it comes back where it was put.
    runner.SetActive(false);
    Frames(30);
    EXPECT_NEAR(runner.GetTransform().Position().x, 3, 1e-3f);
    runner.GetTransform().SetPosition({-10, 2, 5});
    runner.SetActive(true);
    Frames(60);
    EXPECT_NEAR(runner.GetTransform().Position().x, -7, 1e-3f);
    EXPECT_NEAR(runner.GetTransform().Position().y, 2, 1e-3f);
}

// A moving obstacle without a body in the scene data gets one on its first frame.
TEST_F(PhysicsTest, BodyAddedAtRunTimeCarriesTheObjectsCollider) {
    Load(R"({"name": "Saw", "components": [{"type": "BoxCollider2D"}]})");
    auto& saw = Get("Saw");
    auto& body = saw.AddComponent<Rigidbody2D>();
    body.SetBodyType(engine::BodyType::Kinematic);
    body.SetVelocity({2, 0});
    EXPECT_EQ(
        testing_support::Found(saw.GetComponent<engine::Collider2D>(), "Collider2D").AttachedBody(),
        &body);
    Frames(60);
    EXPECT_NEAR(saw.GetTransform().Position().x, 2, 1e-3f);
    EXPECT_NEAR(testing_support::Found(saw.GetComponent<engine::Collider2D>(), "Collider2D")
                    .GetBounds()
                    .Center()
                    .x,
                2, 1e-3f);
    EXPECT_EQ(engine::Physics2D::OverlapCircle({2, 0}, 0.1f, engine::LayerMask{}),
              saw.GetComponent<engine::Collider2D>());
}

// A body at rest for seconds would be asleep in a default Box2D world and miss a trigger
// area placed over it.
TEST_F(PhysicsTest, ARestingBodyStillMeetsATriggerAreaPutOverIt) {
    Load(R"({"name": "Road", "position": [0, -0.5, 0], "components": [
              {"type": "BoxCollider2D", "size": [20, 1]}]},
            {"name": "Runner", "position": [0, 0.5, 0], "components": [
              {"type": "Rigidbody2D"}, {"type": "BoxCollider2D"}]},
            {"name": "SavePoint", "position": [10, 0.6, 0], "components": [
              {"type": "BoxCollider2D", "isTrigger": true}, {"type": "ContactRecorder"}]})");
    Frames(300);
    EXPECT_TRUE(Recorder("SavePoint").events.empty());
    Get("SavePoint").GetTransform().SetPosition({0, 0.6f, 0}); // clear of the road
    Frames(2);
    ASSERT_EQ(Recorder("SavePoint").events.size(), 1u);
    EXPECT_EQ(Recorder("SavePoint").events[0].otherObject, "Runner");
}

} // namespace
} // namespace physics_test
