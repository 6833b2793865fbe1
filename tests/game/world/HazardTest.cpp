// Deadly obstacles, the vanishing trap and ninjas against the real runner.
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "game/run/Player.h"
#include "game/world/DisappearTrigger.h"
#include "game/world/NinjaBehaviour.h"
#include "tests/game/world/WorldTestHelpers.h"
#include "tests/support/Found.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

using namespace world_test;

namespace {

Json Spikes(const std::string& name, float x, const std::string& tag = "Obstacle") {
    return {{"name", name},
            {"tag", tag},
            {"layer", "Obstacle"},
            {"position", {x, 0.3, 0}},
            {"components",
             Json::array({{{"type", "BoxCollider2D"}, {"isTrigger", true}, {"size", {1.8, 0.45}}},
                          {{"type", "ObstacleBehaviour"}}})}};
}

// A vanishing trap lying on the road, its capsule centred at x + offsetX.
Json Trap(float x, float offsetX = 0) {
    // The capsule is 0.24 high and centred at y = 0.12, so it lies flat from 0 up to 0.24. offsetX
    // shifts the collider alone and leaves the object at x, which lets a test tell whether the
    // catch is measured from the collider's centre or from the object's position.
    return {{"name", "Trap"},
            {"layer", "Obstacle"},
            {"position", {x, 0.12, 0}},
            {"components", Json::array({{{"type", "CapsuleCollider2D"},
                                         {"size", {1.4, 0.24}},
                                         {"horizontal", true},
                                         {"offset", {offsetX, 0}}},
                                        {{"type", "DisappearTrigger"}}})}};
}

class HazardTest : public ::testing::Test {
protected:
    testing_support::TestEngine te;
    // Null until Load has run, and still null if the scene holds no Player; Runner() dereferences
    // it without a check.
    game::Player* player = nullptr;

    engine::Scene& Load(Json objects) {
        // The scene goes through its JSON text, so the objects are built by the same loading of
        // components by type name that each helper's "type" entries rely on.
        engine::Scene& scene = te.LoadScene(RunSceneOf(std::move(objects)).dump());
        player = scene.FindComponent<game::Player>(true);
        return scene;
    }
    engine::SceneObject& Runner() { return player->Object(); }
};

TEST_F(HazardTest, ADeadlyObstacleKillsTheRunnerOnEntry) {
    Load(Json::array({Spikes("Spikes", 6)}));
    ASSERT_NE(player, nullptr);
    // At 6.5 units a second the runner covers 3.25 units by the first check and 6.5 by the second,
    // while the spikes begin at 5.1. The pair of checks shows that contact kills, not merely the
    // obstacle's presence.
    te.Seconds(0.5f);
    EXPECT_FALSE(player->inDieMode);
    te.Seconds(0.5f); // 6.5 units a second: at the spikes
    EXPECT_TRUE(player->inDieMode);
}

TEST_F(HazardTest, OnlyTheRunnerSetsOffADeadlyObstacle) {
    // Moving spikes tagged as something else sweep through a second deadly obstacle.
    Json mover = Spikes("Mover", 12, "Obstacle");
    // Going back at 3 units a second from x = 12, the mover's left edge meets the right edge of
    // the spikes (9.9) after 0.4 s. The repeatTime of 2 s keeps it from turning round before the
    // check.
    mover["components"].push_back({{"type", "MovingObstacle"},
                                   {"isBacwardEnabled", true},
                                   {"moveSpeed", 3},
                                   {"repeatTime", 2}});
    Load(Json::array({Spikes("Spikes", 9), mover}));
    // By now the two obstacles have overlapped for about 0.4 s, while the runner has covered only
    // 5.2 units and the spikes begin at 8.1. A death here could come only from one obstacle
    // setting off the other.
    te.Seconds(0.8f);
    EXPECT_FALSE(player->inDieMode);
}

TEST_F(HazardTest, TheVanishingTrapHoldsTheRunnerLeftOfItsCentreThenEndsTheRun) {
    engine::Scene& scene = Load(Json::array({Trap(6, 0.5f)}));
    ASSERT_NE(player, nullptr);
    int caughtAt = -1;
    // Stepping one frame at a time stops the test on the very frame of the catch, so the checks
    // below see the state as the trap first sets it. The limit of 120 frames keeps a missed catch
    // from looping for ever.
    for (int frame = 0; frame < 120 && caughtAt < 0; ++frame) {
        te.Frames(1);
        if (player->InStopMode()) caughtAt = frame;
    }
    ASSERT_GE(caughtAt, 0) << "the runner never reached the trap";
    // The collider's centre is 6 + 0.5 = 6.5, and the runner is held kCatchOffset to the left of
    // it.
    const float held = 6.5f - game::DisappearTrigger::kCatchOffset;
    EXPECT_NEAR(Runner().GetTransform().Position().x, held, 1e-4);
    auto* animator = Runner().GetComponent<engine::Animator>();
    EXPECT_FALSE(animator->GetBool("isRunning"));
    EXPECT_TRUE(animator->GetBool("isDisappear"));
    // With the collider off and the velocity at zero, nothing should push or carry the runner away
    // while it is held.
    EXPECT_FALSE(player->MainCollider()->Enabled());
    EXPECT_EQ(testing_support::Found(Runner().GetComponent<engine::Rigidbody2D>(), "Rigidbody2D")
                  .Velocity(),
              (engine::Vec2{0, 0}));

    // The waits of 0.9 s and 0.15 s bracket the one-second hold: the first check comes just before
    // its end, the second at 1.05 s, just after.
    te.Seconds(0.9f); // held in place, still in the scene
    EXPECT_TRUE(Runner().ActiveSelf());
    EXPECT_NEAR(Runner().GetTransform().Position().x, held, 1e-4);
    te.Seconds(0.15f); // one second after the catch: the short death
    EXPECT_FALSE(Runner().ActiveSelf());
    // The end of the hold also undoes what the catch did to the player: stop mode is cleared and
    // the collider is on again, even though the runner's object is now inactive.
    EXPECT_FALSE(player->InStopMode());
    EXPECT_TRUE(player->MainCollider()->Enabled());
    EXPECT_TRUE(testing_support::Found(scene.Find("GameOver/Menu"), "GameOver/Menu").ActiveSelf());
}

TEST_F(HazardTest, TheVanishingTrapIgnoresOtherBodies) {
    // Far down the road, so another body gets to the trap long before the runner does.
    Load(Json::array({Trap(30), RunnerObject({27, 0.7f}, false, "Obstacle", "Block")}));
    // At 4 units a second the block goes from 27 to about 31 in one second, onto a trap that
    // starts at 29.3. The position check below guards against the block being stopped early, which
    // would let the test pass without any contact.
    Push(te.Scene(), "Block", {4, 0});
    te.Seconds(1.0f);
    ASSERT_GT(testing_support::Found(te.Scene().Find("Block"), "Block").GetTransform().Position().x,
              28.5f)
        << "the block never reached the trap";
    EXPECT_FALSE(player->InStopMode());
    EXPECT_TRUE(player->MainCollider()->Enabled());
    EXPECT_FALSE(testing_support::Found(Runner().GetComponent<engine::Animator>(), "Animator")
                     .GetBool("isDisappear"));
    // The trap is still set for the runner when it comes (with the block out of its way).
    te.Scene().Remove(*te.Scene().Find("Block"));
    // Eight seconds at 6.5 units a second is 52 units, well over the distance to the trap at 30.
    for (int frame = 0; frame < 8 * 60 && !player->InStopMode(); ++frame)
        te.Frames(1);
    EXPECT_TRUE(player->InStopMode());
}

TEST_F(HazardTest, TheVanishingTrapLetsADyingRunnerSlideOver) {
    Load(Json::array({Trap(6)}));
    // The trap's left edge is at 6 - 0.7 = 5.3, so stopping at 4 sets the death mode before any
    // contact can happen.
    for (int frame = 0; frame < 120 && Runner().GetTransform().Position().x < 4; ++frame)
        te.Frames(1);
    player->inDieMode = true; // a death under way, just short of the trap
    // Dying, the runner is no longer driven; it is carried over the trap by hand.
    auto* body = Runner().GetComponent<engine::Rigidbody2D>();
    // The speed is set again before every frame, with the vertical part kept so that gravity still
    // acts. Sixty frames carry the runner about 6.5 units, past the trap's right edge at 6.7.
    for (int frame = 0; frame < 60; ++frame) {
        body->SetVelocity({6.5f, body->Velocity().y});
        te.Frames(1);
    }
    ASSERT_GT(Runner().GetTransform().Position().x, 6.0f) << "the runner never reached the trap";
    EXPECT_FALSE(player->InStopMode());
    EXPECT_TRUE(player->MainCollider()->Enabled());
    EXPECT_FALSE(testing_support::Found(Runner().GetComponent<engine::Animator>(), "Animator")
                     .GetBool("isDisappear"));
}

// A ninja standing in the runner's way; without a waking area it never wakes.
Json WaitingNinja(float x, bool canWake) {
    Json components =
        Json::array({{{"type", "Rigidbody2D"}, {"bodyType", "Kinematic"}, {"freezeRotation", true}},
                     {{"type", "CapsuleCollider2D"}, {"size", {0.6, 1.2}}},
                     {{"type", "SpriteRenderer"}, {"sprite", "sprites/ninja/idle.svg"}},
                     {{"type", "Animator"}, {"controller", "animations/ninja.json"}},
                     {{"type", "NinjaBehaviour"},
                      {"velocityX", -2},
                      {"groundCheck", "Ninja/GroundCheck"},
                      {"whatIsGround", {"Ground"}},
                      {"sightStart", "Ninja/SightStart"},
                      {"sightEnd", "Ninja/SightEnd"}}});
    // The waking area reaches from 8 to 2 units to the left of the ninja. For a ninja at 8 that is
    // x = 0 to 6, so the runner enters it well before it can touch the body.
    if (canWake)
        components.push_back({{"type", "BoxCollider2D"},
                              {"isTrigger", true},
                              {"offset", {-5, 0}},
                              {"size", {6, 3}}});
    // The paths given to NinjaBehaviour above, such as "Ninja/SightStart", name these children
    // through their parent, so renaming the object or a child means changing both places.
    return {{"name", "Ninja"},
            {"layer", "Enemy"},
            {"position", {x, 0.6, 0}},
            {"components", components},
            {"children", Json::array({{{"name", "GroundCheck"}},
                                      {{"name", "SightStart"}, {"position", {-0.45, -0.3, 0}}},
                                      {{"name", "SightEnd"}, {"position", {-2.0, -0.3, 0}}}})}};
}

TEST_F(HazardTest, AHiddenNinjaNeverKills) {
    Load(Json::array({WaitingNinja(5, false)}));
    // The runner would cover 9.75 units in this time, nearly twice the distance to the ninja at 5.
    te.Seconds(1.5f); // the runner has run into it
    EXPECT_FALSE(player->inDieMode);
    EXPECT_TRUE(Runner().ActiveSelf());
}

TEST_F(HazardTest, AWokenNinjaKillsAndARespawnSendsItBackToWait) {
    engine::Scene& scene = Load(Json::array({WaitingNinja(8, true)}));
    auto* ninja = scene.FindComponent<game::NinjaBehaviour>();
    ASSERT_NE(ninja, nullptr);
    te.Seconds(0.5f);
    EXPECT_TRUE(ninja->IsAwake());
    EXPECT_FALSE(player->inDieMode);
    // The ninja runs left at 2 while the runner comes at 6.5, so the gap closes at about 8.5 units
    // a second and they meet within this second.
    te.Seconds(1.0f);
    EXPECT_TRUE(player->inDieMode);
    te.Seconds(2.5f); // the death sequence has taken the runner off
    ASSERT_FALSE(Runner().ActiveSelf());
    // Having left x = 8 is what gives the position check after the respawn its meaning.
    EXPECT_LT(ninja->GetTransform().Position().x, 8);

    // No frame is run after this call, so the ninja must be back in place, asleep, kinematic and
    // at rest by the time it returns.
    player->RespawnPlayer();
    EXPECT_EQ(ninja->GetTransform().Position(), (engine::Vec3{8, 0.6f, 0}));
    EXPECT_FALSE(ninja->IsAwake());
    EXPECT_EQ(ninja->rb->bodyType, engine::BodyType::Kinematic);
    EXPECT_EQ(ninja->rb->Velocity(), (engine::Vec2{0, 0}));
}

} // namespace
