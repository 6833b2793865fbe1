// The road trigger switches a prepared road object on (and off again on a second entry within
// one frame); wallpaper panels leapfrog ahead by their move distance.
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "game/world/InfiniteRoadTrigger.h"
#include "game/world/WallPaperBehaviour.h"
#include "tests/game/world/WorldTestHelpers.h"
#include "tests/support/Found.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

using namespace world_test;

namespace {

// The box is 1 wide and 8 high around x 3, so it covers x 2.5 to 3.5 and y -4 to 4. Runners
// starting at x 0 are outside it until they are pushed. RoadObject must match the name given in
// PreparedRoad.
Json RoadTriggerObject() {
    return {{"name", "Trigger"},
            {"position", {3, 0, 0}},
            {"components",
             Json::array({{{"type", "InfiniteRoadTrigger"}, {"RoadObject", "Road"}},
                          {{"type", "BoxCollider2D"}, {"isTrigger", true}, {"size", {1, 8}}}})}};
}
// The road starts inactive, so a test can tell an activation from the initial state. Its child
// shows whether removal takes the whole subtree.
Json PreparedRoad() {
    return {{"name", "Road"},
            {"active", false},
            {"position", {20, -1, 0}},
            {"children", Json::array({{{"name", "Piece"}}})}};
}

// The three pointers refer to objects in the scene loaded through te, so they hold only while that
// scene does. GoogleTest builds a new fixture for each test, so a road removed in one test is back
// in the next.
class RoadTriggerTest : public ::testing::Test {
protected:
    testing_support::TestEngine te;
    engine::Scene* scene = nullptr;
    game::InfiniteRoadTrigger* trigger = nullptr;
    engine::Collider2D* runnerCollider = nullptr;

    void SetUp() override {
        // Three bodies share the start x at heights 0, -3 and 3, all within the trigger's height.
        // Each test pushes at most one of them, and the others stay short of the area.
        scene = &te.LoadScene(
            SceneOf(Json::array({RoadTriggerObject(), PreparedRoad(), RunnerObject({0, 0}),
                                 RunnerObject({0, -3}, true, "Player", "Twin"),
                                 RunnerObject({0, 3}, false, "Coins", "Coin")}))
                .dump());
        trigger = scene->FindComponent<game::InfiniteRoadTrigger>();
        runnerCollider = testing_support::Found(scene->Find("Runner"), "Runner")
                             .GetComponent<engine::Collider2D>();
    }
};

TEST_F(RoadTriggerTest, RunnerEntryActivatesTheRoadObject) {
    ASSERT_NE(trigger, nullptr);
    Push(*scene, "Runner", {10, 0});
    // At speed 10, half a second carries the runner from x 0 to about 5, right through the area.
    te.Seconds(0.5f);
    engine::SceneObject* road = scene->Find("Road");
    ASSERT_NE(road, nullptr);
    EXPECT_TRUE(road->ActiveSelf());
    // The flag lives for one frame only.
    EXPECT_FALSE(trigger->isEnter);
}

TEST_F(RoadTriggerTest, BothCollidersOfTheRunnerEnteringInOneStepRemoveIt) {
    ASSERT_NE(trigger, nullptr);
    // Both colliders reach the area in the same physics step, before a frame update can clear
    // isEnter. The first entry switches the road on, and the second finds the flag set and removes
    // it.
    Push(*scene, "Twin", {10, 0});
    te.Seconds(0.5f);
    EXPECT_EQ(scene->Find("Road"), nullptr);
}

TEST_F(RoadTriggerTest, SecondEntryBeforeTheFrameUpdateRemovesItAndALaterEntryIsHarmless) {
    ASSERT_NE(trigger, nullptr);
    te.Frames(1);
    // Calling the handler directly places both entries between two frame updates, without relying
    // on physics timing.
    trigger->OnTriggerEnter(*runnerCollider);
    EXPECT_TRUE(testing_support::Found(scene->Find("Road"), "Road").ActiveSelf());
    EXPECT_TRUE(trigger->isEnter);
    trigger->OnTriggerEnter(*runnerCollider); // the runner's other collider, same frame
    te.Frames(1);
    EXPECT_EQ(scene->Find("Road"), nullptr);
    EXPECT_EQ(CountNamed(*scene, "Piece"), 0);

    // Later entries have nothing to act on.
    trigger->OnTriggerEnter(*runnerCollider);
    trigger->OnTriggerEnter(*runnerCollider);
    te.Frames(1);
    EXPECT_EQ(trigger->RoadObject.Get(), nullptr);
}

TEST_F(RoadTriggerTest, AnEntryInALaterFrameActivatesAgain) {
    ASSERT_NE(trigger, nullptr);
    te.Frames(1);
    trigger->OnTriggerEnter(*runnerCollider);
    te.Frames(1);
    // The first entry left the road on, so it is switched off by hand to make the second
    // activation visible. The frame before this has cleared isEnter; were it still set, the next
    // entry would remove the road.
    testing_support::Found(scene->Find("Road"), "Road").SetActive(false);
    trigger->OnTriggerEnter(*runnerCollider);
    te.Frames(1);
    ASSERT_NE(scene->Find("Road"), nullptr);
    EXPECT_TRUE(testing_support::Found(scene->Find("Road"), "Road").ActiveSelf());
}

TEST_F(RoadTriggerTest, ARoadObjectRemovedElsewhereIsLeftAlone) {
    ASSERT_NE(trigger, nullptr);
    te.Frames(1);
    scene->Remove(*scene->Find("Road"));
    te.Frames(1);
    // Two entries in one frame try both the activating and the removing path against a road that
    // is already gone.
    trigger->OnTriggerEnter(*runnerCollider);
    trigger->OnTriggerEnter(*runnerCollider);
    te.Frames(1);
    EXPECT_EQ(trigger->RoadObject.Get(), nullptr);
}

TEST_F(RoadTriggerTest, OtherCollidersDoNothing) {
    ASSERT_NE(trigger, nullptr);
    Push(*scene, "Coin", {10, -1}); // crosses the trigger area
    te.Seconds(0.5f);
    EXPECT_FALSE(testing_support::Found(scene->Find("Road"), "Road").ActiveSelf());
    // The direct call bypasses the physics, so it shows that the handler itself turns the coin
    // away.
    trigger->OnTriggerEnter(
        *testing_support::Found(scene->Find("Coin"), "Coin").GetComponent<engine::Collider2D>());
    EXPECT_FALSE(trigger->isEnter);
}

// Three panels 16 wide leapfrogging by 48: each runner entry moves one panel by exactly its
// distance, keeping its height and depth.
Json Panel(const std::string& name, float x, Json moveDistance) {
    Json behaviour = {{"type", "WallPaperBehaviour"}};
    // A null distance leaves the field out of the JSON, so the component keeps its own default.
    if (!moveDistance.is_null()) behaviour["moveDistance"] = moveDistance;
    return {{"name", name},
            {"position", {x, 2, 5}},
            {"components", Json::array({behaviour,
                                        {{"type", "BoxCollider2D"},
                                         {"isTrigger", true},
                                         {"offset", {6, 0}},
                                         {"size", {1, 10}}}})}};
}

TEST(WallPaper, JumpsByTheDefaultDistanceOnEachRunnerEntry) {
    testing_support::TestEngine te;
    engine::Scene& scene = te.LoadScene(
        SceneOf(Json::array({Panel("Panel", 100, nullptr), RunnerObject({0, 0})})).dump());
    auto* panel = scene.FindComponent<game::WallPaperBehaviour>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->moveDistance, 50.0f);
    auto& runner =
        *testing_support::Found(scene.Find("Runner"), "Runner").GetComponent<engine::Collider2D>();
    te.Frames(1);
    // The panel's collider sits near x 106, far from the runner at 0, so just these direct calls
    // move it.
    panel->OnTriggerEnter(runner);
    EXPECT_EQ(testing_support::Found(scene.Find("Panel"), "Panel").GetTransform().Position(),
              (engine::Vec3{150, 2, 5}));
    EXPECT_TRUE(testing_support::Found(scene.Find("Panel"), "Panel").ActiveSelf());
    // No frame runs between the two calls, yet the panel jumps again: unlike the road trigger, it
    // has no once-a-frame rule.
    panel->OnTriggerEnter(runner);
    EXPECT_EQ(testing_support::Found(scene.Find("Panel"), "Panel").GetTransform().Position(),
              (engine::Vec3{200, 2, 5}));
}

TEST(WallPaper, PanelsLeapfrogAlongWithTheRunner) {
    testing_support::TestEngine te;
    engine::Scene& scene =
        te.LoadScene(SceneOf(Json::array({Panel("A", 0, 48), Panel("B", 16, 48), Panel("C", 32, 48),
                                          RunnerObject({-4, 0}),
                                          RunnerObject({-4, 4}, false, "Obstacle", "Saw")}))
                         .dump());
    Push(scene, "Runner", {12, 0});
    // The saw flies beside the runner at height 4, inside the panels' colliders, which span y -3
    // to 7. If its entries counted, the panels would end up further ahead.
    Push(scene, "Saw", {12, 0});
    te.Seconds(5.0f); // the runner goes from -4 to 56, past the entries at 6, 22, 38 and 54
    auto x = [&](const char* n) {
        return testing_support::Found(scene.Find(n), n).GetTransform().Position().x;
    };
    // A jumps twice, from 0 to 48 at entry 6 and to 96 at entry 54. B goes from 16 to 64 and C
    // from 32 to 80, and the next entry, B's at 70, is beyond the runner's end.
    EXPECT_FLOAT_EQ(x("A"), 96);
    EXPECT_FLOAT_EQ(x("B"), 64);
    EXPECT_FLOAT_EQ(x("C"), 80);
    EXPECT_FLOAT_EQ(testing_support::Found(scene.Find("C"), "C").GetTransform().Position().y, 2);
}

} // namespace
