// Ninjas wait hidden, wake when the runner comes near, run while on ground, jump at obstacles
// they see, and go back to waiting on a respawn.
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/NinjaBehaviour.h"
#include "tests/game/world/WorldTestHelpers.h"
#include "tests/support/Found.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

using namespace world_test;

namespace {

Json Ground() {
    Json g = BoxObject("Ground", "Untagged", {0, -0.5f}, {80, 1}, false);
    g["layer"] = "Ground";
    return g;
}

// A ninja facing left at (x, y): its capsule is 1.2 tall, so at y = 0.6 it stands on the
// ground and at y = 1.5 it hovers while it waits. The waking area reaches 1 to 7 units ahead.
Json NinjaObject(float x, float y, float velocityX, bool canDetect = true) {
    return {{"name", "Ninja"},
            {"tag", "Untagged"},
            {"layer", "Enemy"},
            {"position", {x, y, 0}},
            {"components",
             Json::array(
                 {{{"type", "Rigidbody2D"}, {"bodyType", "Kinematic"}, {"freezeRotation", true}},
                  {{"type", "CapsuleCollider2D"}, {"size", {0.6, 1.2}}},
                  {{"type", "BoxCollider2D"},
                   {"isTrigger", true},
                   {"offset", {-4, 0}},
                   {"size", {6, 4}}},
                  {{"type", "SpriteRenderer"}, {"sprite", "sprites/ninja/idle.svg"}},
                  {{"type", "Animator"}, {"controller", "animations/ninja.json"}},
                  {{"type", "NinjaBehaviour"},
                   {"velocityX", velocityX},
                   {"velocityY", 6},
                   {"groundCheck", "Ninja/GroundCheck"},
                   {"groundCheckRadius", 0.1},
                   {"whatIsGround", {"Ground"}},
                   {"sightStart", "Ninja/SightStart"},
                   {"sightEnd", "Ninja/SightEnd"},
                   {"canDetectObstacles", canDetect}}})},
            {"children", Json::array({{{"name", "GroundCheck"}},
                                      {{"name", "SightStart"}, {"position", {-0.45, -0.3, 0}}},
                                      {{"name", "SightEnd"}, {"position", {-2.0, -0.3, 0}}}})}};
}

class NinjaTest : public ::testing::Test {
protected:
    testing_support::TestEngine te;
    game::NinjaBehaviour* ninja = nullptr;
    engine::Collider2D* runner = nullptr;

    void Load(Json objects) {
        objects.push_back(Ground());
        objects.push_back(RunnerObject({-20, 0.7f}));
        engine::Scene& scene = te.LoadScene(SceneOf(objects).dump());
        ninja = scene.FindComponent<game::NinjaBehaviour>();
        runner = testing_support::Found(scene.Find("Runner"), "Runner")
                     .GetComponent<engine::Collider2D>();
    }
    engine::Vec3 NinjaPosition() { return ninja->GetTransform().Position(); }
};

TEST_F(NinjaTest, WaitsHiddenAndStillUntilTheRunnerComesNear) {
    Load(Json::array({NinjaObject(5, 1.5f, -3)}));
    ASSERT_NE(ninja, nullptr);
    te.Frames(1);
    EXPECT_FALSE(ninja->sprite->Enabled());
    EXPECT_EQ(ninja->resetPosition, (engine::Vec3{5, 1.5f, 0}));
    // The ground probe sits just above the bottom of the capsule.
    engine::Vec3 probe =
        testing_support::Found(te.Scene().Find("Ninja/GroundCheck"), "Ninja/GroundCheck")
            .GetTransform()
            .Position();
    EXPECT_NEAR(probe.x, 5, 1e-4);
    EXPECT_NEAR(probe.y, 1.5f - 0.6f + 0.1f, 1e-4);

    testing_support::Found(te.Scene().Find("Runner"), "Runner")
        .GetTransform()
        .SetPosition({-6, 0.7f, 0});
    Push(te.Scene(), "Runner", {3, 0});
    te.Seconds(1.0f); // the runner is still short of the waking area
    EXPECT_FALSE(ninja->IsAwake());
    EXPECT_EQ(NinjaPosition(), (engine::Vec3{5, 1.5f, 0}));

    te.Seconds(1.0f);
    EXPECT_TRUE(ninja->IsAwake());
    EXPECT_EQ(ninja->rb->bodyType, engine::BodyType::Dynamic);
}

TEST_F(NinjaTest, OnlyTheRunnerWakesIt) {
    Load(Json::array({NinjaObject(5, 1.5f, -3), RunnerObject({-6, 0.7f}, false, "Coins", "Coin")}));
    Push(te.Scene(), "Coin", {6, 0});
    te.Seconds(2.0f);
    EXPECT_FALSE(ninja->IsAwake());
    EXPECT_EQ(ninja->rb->bodyType, engine::BodyType::Kinematic);
}

TEST_F(NinjaTest, WokenItDropsAndRunsWhileOnGround) {
    Load(Json::array({NinjaObject(5, 1.5f, -3)}));
    te.Frames(1);
    ninja->OnTriggerEnter(*runner);
    te.Seconds(0.2f);
    EXPECT_FALSE(ninja->onGround); // still falling
    EXPECT_FALSE(ninja->anim->GetBool("isRunning"));
    EXPECT_FLOAT_EQ(ninja->velocity_x, 0);
    te.Seconds(0.8f);
    EXPECT_TRUE(ninja->onGround);
    EXPECT_TRUE(ninja->anim->GetBool("isRunning"));
    EXPECT_FLOAT_EQ(ninja->velocity_x, -3);
    EXPECT_FLOAT_EQ(ninja->rb->Velocity().x, -3);
    float x = NinjaPosition().x;
    te.Seconds(1.0f);
    EXPECT_NEAR(NinjaPosition().x, x - 3, 0.1);
}

struct Sight {
    const char* name;
    bool canDetect;
    const char* nearTag; // on the line 1.0 ahead, or nothing
    const char* farTag;  // on the line 1.6 ahead, or nothing
    bool jumps;
};

class SightLine : public NinjaTest, public ::testing::WithParamInterface<Sight> {};

TEST_P(SightLine, JumpsOnlyAtTheFirstColliderOnTheLineWhenItIsAnObstacle) {
    const Sight& c = GetParam();
    // A ninja standing on the ground (speed 0, so the line stays put).
    Json objects = Json::array({NinjaObject(5, 0.6f, 0, c.canDetect)});
    if (*c.nearTag) objects.push_back(BoxObject("Near", c.nearTag, {4, 0.3f}, {0.2f, 0.6f}, true));
    if (*c.farTag) objects.push_back(BoxObject("Far", c.farTag, {3.4f, 0.3f}, {0.2f, 0.6f}, true));
    Load(objects);
    te.Frames(1);
    ninja->OnTriggerEnter(*runner);
    bool jumped = false;
    for (int i = 0; i < 30 && !jumped; ++i) {
        te.Frames(1);
        // The jump's speed is set before a physics step, which takes one step of gravity off.
        jumped = ninja->rb->Velocity().y > 5.0f;
        if (jumped) {
            EXPECT_FLOAT_EQ(ninja->rb->Velocity().x, 0);
        }
    }
    EXPECT_EQ(jumped, c.jumps);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SightLine,
    ::testing::Values(Sight{"ObstacleAhead", true, "Obstacle", "", true},
                      Sight{"OneSightTestStillJumps", false, "Obstacle", "", true},
                      Sight{"CoinAhead", true, "Coins", "", false},
                      Sight{"ObstacleBehindACoin", true, "Coins", "Obstacle", false},
                      Sight{"ObstacleBehindAnObstacle", true, "Obstacle", "Obstacle", true},
                      Sight{"NothingAhead", true, "", "", false}),
    [](const ::testing::TestParamInfo<Sight>& info) { return info.param.name; });

TEST_F(NinjaTest, JumpGivesBothSpeedsAndTheGroundStepKeepsTheRise) {
    Load(Json::array({NinjaObject(5, 0.6f, -3),
                      BoxObject("Spikes", "Obstacle", {1, 0.3f}, {0.6f, 0.6f}, true)}));
    te.Frames(1);
    ninja->OnTriggerEnter(*runner);
    for (int i = 0; i < 120; ++i) {
        te.Frames(1);
        if (ninja->rb->Velocity().y > 5.0f) break;
    }
    EXPECT_FLOAT_EQ(ninja->rb->Velocity().x, -3);
    // Set to 6 before the step, then one step of the body's gravity.
    const float g = engine::Physics2D::Gravity().y * ninja->rb->gravityScale;
    EXPECT_NEAR(ninja->rb->Velocity().y, 6 + g * engine::Time::FixedDeltaTime(), 1e-3);
    // It saw the spikes at most its sight length ahead, and took off from the ground.
    EXPECT_LE(NinjaPosition().x - 1.3f, 2.0f);
    EXPECT_GT(NinjaPosition().x - 1.3f, 0.0f);
}

TEST_F(NinjaTest, InTheAirItKeepsItsMomentumAndNeverJumps) {
    // Waiting high up, with spikes right on its line all the way down.
    Load(Json::array(
        {NinjaObject(5, 6, -3), BoxObject("Spikes", "Obstacle", {4, 3}, {0.3f, 8}, true)}));
    te.Frames(1);
    ninja->OnTriggerEnter(*runner);
    ninja->rb->SetVelocity({0.5f, 0});
    for (int i = 0; i < 30; ++i) {
        te.Frames(1);
        ASSERT_FALSE(ninja->onGround);
        EXPECT_LT(ninja->rb->Velocity().y, 0.01f);
        EXPECT_FLOAT_EQ(ninja->rb->Velocity().x, 0.5f);
        EXPECT_FLOAT_EQ(ninja->velocity_x, 0);
    }
}

TEST_F(NinjaTest, ResetPutsItBackHiddenKinematicAndAtRest) {
    Load(Json::array({NinjaObject(5, 1.5f, -3)}));
    te.Frames(1);
    ninja->OnTriggerEnter(*runner);
    te.Seconds(1.5f);
    ASSERT_LT(NinjaPosition().x, 4);
    ninja->ResetNinjaPosition();
    EXPECT_EQ(NinjaPosition(), (engine::Vec3{5, 1.5f, 0}));
    EXPECT_FALSE(ninja->IsAwake());
    EXPECT_EQ(ninja->rb->bodyType, engine::BodyType::Kinematic);
    EXPECT_EQ(ninja->rb->Velocity(), (engine::Vec2{0, 0}));
    te.Seconds(1.0f); // and it waits there again
    EXPECT_NEAR(NinjaPosition().x, 5, 1e-4);
    EXPECT_NEAR(NinjaPosition().y, 1.5f, 1e-4);
    ninja->OnTriggerEnter(*runner);
    EXPECT_TRUE(ninja->IsAwake());
}

} // namespace
