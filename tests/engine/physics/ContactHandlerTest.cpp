// Contact handlers run after the step, from a list taken before the first of them: whatever
// they switch off, remove or create is safe, and pairs whose collider went meanwhile are
// skipped.
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/Found.h"

namespace physics_test {
namespace {

// A zone and two runners already inside it: both pairs begin in the first step.
const char* kZoneWithTwoRunners = R"(
    {"name": "Zone", "components": [
      {"type": "BoxCollider2D", "size": [6, 2], "isTrigger": true},
      {"type": "ContactRecorder"}]},
    {"name": "First", "tag": "Player", "position": [-1, 0, 0], "components": [
      {"type": "Rigidbody2D", "gravityScale": 0},
      {"type": "BoxCollider2D", "size": [0.5, 0.5]}, {"type": "ContactRecorder"}]},
    {"name": "Second", "tag": "Player", "position": [1, 0, 0], "components": [
      {"type": "Rigidbody2D", "gravityScale": 0},
      {"type": "BoxCollider2D", "size": [0.5, 0.5]}, {"type": "ContactRecorder"}]})";

std::size_t CountFrom(const ContactRecorder& recorder, const std::string& other) {
    std::size_t n = 0;
    for (const auto& e : recorder.events)
        n += e.otherObject == other;
    return n;
}

TEST_F(PhysicsTest, HandlerSwitchingItsOwnColliderOffSkipsTheRestOfItsPairs) {
    Load(kZoneWithTwoRunners);
    auto& zone = Recorder("Zone");
    auto* zoneCollider = Get("Zone").GetComponent<engine::Collider2D>();
    zone.onContact = [&](engine::Collider2D&) { zoneCollider->SetEnabled(false); };
    Frames(3);
    // The zone heard of one runner and went off: the other pair is no longer a contact, and
    // at most the runner whose side came before the zone's heard of its own.
    ASSERT_EQ(zone.events.size(), 1u);
    EXPECT_LE(Recorder("First").events.size() + Recorder("Second").events.size(), 1u);

    zone.onContact = nullptr;
    zoneCollider->SetEnabled(true);
    Frames(3);
    EXPECT_EQ(zone.events.size(), 3u); // both runners are inside when it comes back
    EXPECT_GE(CountFrom(zone, "First"), 1u);
    EXPECT_GE(CountFrom(zone, "Second"), 1u);
}

// Once a collider is off, no more of its object's components hear of its contacts.
TEST_F(PhysicsTest, LaterComponentsOfTheObjectHearNothingOnceItsColliderIsOff) {
    Load(R"({"name": "Trap", "components": [
              {"type": "BoxCollider2D", "isTrigger": true},
              {"type": "ContactRecorder"}, {"type": "ContactRecorder"}]},
            {"name": "Runner", "tag": "Player", "components": [
              {"type": "Rigidbody2D", "gravityScale": 0}, {"type": "BoxCollider2D"},
              {"type": "ContactRecorder"}]})");
    auto recorders = Get("Trap").GetComponents<ContactRecorder>();
    auto* trap = Get("Trap").GetComponent<engine::Collider2D>();
    recorders[0]->onContact = [&](engine::Collider2D&) { trap->SetEnabled(false); };
    Frames(3);
    EXPECT_EQ(recorders[0]->events.size(), 1u);
    EXPECT_TRUE(recorders[1]->events.empty());
}

TEST_F(PhysicsTest, HandlerRemovingTheOtherObjectIsSafe) {
    auto& scene = Load(kZoneWithTwoRunners);
    auto& zone = Recorder("Zone");
    zone.onContact = [&](engine::Collider2D& other) { scene.Remove(other.Object()); };
    Frames(3);
    EXPECT_EQ(zone.events.size(), 2u);
    EXPECT_EQ(CountFrom(zone, "First"), 1u);
    EXPECT_EQ(scene.Find("First"), nullptr);
    EXPECT_EQ(scene.Find("Second"), nullptr);
    Frames(30);
    EXPECT_EQ(zone.events.size(), 2u);
}

TEST_F(PhysicsTest, HandlerRemovingItsOwnObjectStopsItsLaterContacts) {
    auto& scene = Load(kZoneWithTwoRunners);
    int calls = 0;
    Recorder("Zone").onContact = [&](engine::Collider2D&) {
        ++calls;
        scene.Remove(Get("Zone"));
    };
    Frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene.Find("Zone"), nullptr);
    // The runner whose pair came first may have heard of it if its side ran before the
    // removal; the other never does.
    EXPECT_LE(Recorder("First").events.size() + Recorder("Second").events.size(), 1u);
}

TEST_F(PhysicsTest, HandlerCreatingAnObjectInsideTheZoneFiresForItNextStep) {
    auto& scene = Load(kZoneWithTwoRunners);
    auto& zone = Recorder("Zone");
    bool made = false;
    zone.onContact = [&](engine::Collider2D&) {
        if (made) return;
        made = true;
        auto& coin = scene.CreateObject("Coin");
        coin.SetTag("Coins");
        coin.SetLayer(4);
        coin.GetTransform().SetPosition({0, 0.5f, 0});
        auto& body = coin.AddComponent<engine::Rigidbody2D>();
        body.gravityScale = 0;
        coin.AddComponent<engine::CircleCollider2D>().radius = 0.25f;
        coin.AddComponent<ContactRecorder>();
        // It asks the world about itself at once, from inside the handler.
        EXPECT_EQ(engine::Physics2D::OverlapCircle({0, 0.5f}, 0.1f, engine::LayerMask{1u << 4}),
                  coin.GetComponent<engine::Collider2D>());
    };
    Frames(3);
    ASSERT_TRUE(made);
    EXPECT_EQ(CountFrom(zone, "Coin"), 1u);
    EXPECT_EQ(Recorder("Coin").events.size(), 1u);
    EXPECT_EQ(zone.events.size(), 3u);
}

TEST_F(PhysicsTest, HandlerDeactivatingAndReshapingOthersIsSafe) {
    Load(kZoneWithTwoRunners);
    Recorder("First").onContact = [&](engine::Collider2D&) {
        Get("Second").SetActive(false);
        auto* zoneBody = &Get("Zone").AddComponent<engine::Rigidbody2D>();
        zoneBody->SetBodyType(engine::BodyType::Kinematic);
        zoneBody->SetVelocity({0, 1});
        testing_support::Found(Get("Zone").GetComponent<engine::BoxCollider2D>(), "BoxCollider2D")
            .size = {8, 3};
    };
    Frames(3);
    EXPECT_EQ(Recorder("First").events.size(), 1u);
    // Second went off in First's handler: if its pair came later it was skipped, and it
    // has no contacts while off.
    EXPECT_LE(Recorder("Second").events.size(), 1u);
    Frames(120);
    EXPECT_LE(Recorder("Second").events.size(), 1u);
    // The zone now rides up on its new body and leaves the first runner behind.
    EXPECT_NEAR(Get("Zone").GetTransform().Position().y, 2.0f, 0.05f);
    EXPECT_FALSE(
        testing_support::Found(Get("Zone").GetComponent<engine::Collider2D>(), "Collider2D")
            .IsTouching(*Get("First").GetComponent<engine::Collider2D>()));
}

TEST_F(PhysicsTest, RemovingABodyWithChildCollidersMidContactIsSafe) {
    auto& scene = Load(R"(
        {"name": "Zone", "components": [
          {"type": "BoxCollider2D", "size": [4, 4], "isTrigger": true},
          {"type": "ContactRecorder"}]},
        {"name": "Ninja", "position": [0, 0, 0], "components": [
          {"type": "Rigidbody2D", "gravityScale": 0}],
         "children": [
          {"name": "Feet", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider2D"}]},
          {"name": "Head", "position": [0, 0.5, 0],
           "components": [{"type": "CircleCollider2D", "radius": 0.3}]}]})");
    Frames(2);
    EXPECT_EQ(Recorder("Zone").events.size(), 2u);
    scene.Remove(Get("Ninja"));
    Frames(2);
    EXPECT_EQ(scene.Find("Ninja"), nullptr);
    EXPECT_EQ(engine::Physics2D::OverlapCircle({0, 0}, 0.1f, engine::LayerMask{}),
              Get("Zone").GetComponent<engine::Collider2D>());
}

} // namespace
} // namespace physics_test
