// Road tiles and obstacle sets extend the road ahead of the runner and take themselves away
// behind it.
#include "engine/core/SceneObject.h"
#include "engine/data/ObjectTemplate.h"
#include "engine/physics/Collider2D.h"
#include "game/world/ObstacleSetBehaviour.h"
#include "game/world/RoadTileBehaviour.h"
#include "tests/game/world/WorldTestHelpers.h"
#include "tests/support/Found.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

using namespace world_test;

namespace {

// A tile: a root with a logic child carrying the component, a vertical create line at
// createX and a self-destruct box at destructX (local x), plus a decoration child.
// Template paths start below the root, scene paths at the root's name.
Json TileObject(const std::string& name, engine::Vec3 position, float rotation, float selfLength,
                float createX, float destructX, bool asTemplate) {
    // Both trigger fields get this one path, although the object holds two colliders: the edge is
    // the create line and the box is the remove area. A scene tile named "Tile" gives
    // "Tile/Logic", a template gives "Logic".
    std::string logic = asTemplate ? "Logic" : name + "/Logic";
    return {{"name", name},
            {"position", {position.x, position.y, position.z}},
            {"rotation", rotation},
            {"children", Json::array({{{"name", "Logic"},
                                       {"layer", "Trigger"},
                                       {"components", Json::array({{{"type", "RoadTileBehaviour"},
                                                                    {"selfLength", selfLength},
                                                                    {"nexTileCreateTrigger", logic},
                                                                    {"selfDestructTrigger", logic}},
                                                                   {{"type", "EdgeCollider2D"},
                                                                    {"isTrigger", true},
                                                                    {"pointA", {createX, -6}},
                                                                    {"pointB", {createX, 6}}},
                                                                   {{"type", "BoxCollider2D"},
                                                                    {"isTrigger", true},
                                                                    {"offset", {destructX, 0}},
                                                                    {"size", {1, 12}}}})}},
                                      {{"name", "Deco"}}})}};
}

// The fixture keeps the successor's template as a member, because a loaded tile holds only a
// pointer to it and may build from it at any time during the run.
class RoadChainTest : public ::testing::Test {
protected:
    testing_support::TestEngine te;
    // The successor: a tile of its own, far enough ahead that the test never reaches it.
    engine::ObjectTemplate next{"test/next_tile.json",
                                TileObject("Next", {}, 0, 20, 2, 6, /*asTemplate=*/true)};

    // Loads one tile and one runner and returns the tile's behaviour, or null if the scene has
    // none, so callers assert on it first. The pointer belongs to the scene: once the tile has
    // been taken away it must not be used.
    game::RoadTileBehaviour* LoadTile(const Json& tile, const Json& runner) {
        engine::Scene& scene = te.LoadScene(SceneOf(Json::array({tile, runner})).dump());
        auto* road = scene.FindComponent<game::RoadTileBehaviour>();
        // Set after loading and before the first frame. Only the loaded tile gets a successor this
        // way; the template's own JSON names none.
        if (road) road->nextTile = &next;
        return road;
    }
    engine::Scene& Scene() { return te.Scene(); }
};

// The expected position is the tile's own with selfLength added to x; y and z carry over
// unchanged.
struct Placement {
    engine::Vec3 tile;
    float rotation;
    float selfLength;
    engine::Vec3 expected;
};

class SuccessorPlacement : public RoadChainTest, public ::testing::WithParamInterface<Placement> {};

// The step runs along the world's x axis, not the tile's turned one. For the tile at (10, 2)
// turned by 35 degrees, 20 units ahead is (30, 2); along the turned axis it would be about (26.4,
// 13.5).
TEST_P(SuccessorPlacement, SitsSelfLengthAheadUprightWhateverTheTileRotation) {
    const Placement& c = GetParam();
    // The runner starts 2 units behind the tile's origin at the same height, so each case has the
    // same approach: the line is at local x = 2 and the box begins at 8.5.
    auto* road = LoadTile(TileObject("Tile", c.tile, c.rotation, c.selfLength, 2, 9, false),
                          RunnerObject({c.tile.x - 2, c.tile.y}));
    ASSERT_NE(road, nullptr);
    Push(Scene(), "Runner", {10, 0});
    te.Frames(1);
    // The position is already known after one frame, before the runner has reached the line and
    // while no successor exists.
    EXPECT_EQ(road->nextTilePosition, c.expected);
    EXPECT_EQ(CountNamed(Scene(), "Next"), 0);

    te.Seconds(0.6f); // across the create line, not yet at the self-destruct box
    ASSERT_EQ(CountNamed(Scene(), "Next"), 1);
    engine::SceneObject* successor = Scene().Find("Next");
    ASSERT_NE(successor, nullptr);
    // The successor stands at the top of the scene. As a child of the old tile it would be removed
    // along with it.
    EXPECT_EQ(successor->Parent(), nullptr);
    EXPECT_NEAR(successor->GetTransform().Position().x, c.expected.x, 1e-4);
    EXPECT_NEAR(successor->GetTransform().Position().y, c.expected.y, 1e-4);
    EXPECT_NEAR(successor->GetTransform().Position().z, c.expected.z, 1e-4);
    EXPECT_FLOAT_EQ(successor->GetTransform().Rotation(), 0);
    // Crossing the create line alone must not remove the old tile, since the runner is still on
    // it.
    EXPECT_EQ(CountNamed(Scene(), "Tile"), 1);
}

// The cases cover a plain tile, a turned one with its own height and depth, and a negative start
// with a fractional length: -3 + 4.5 = 1.5.
INSTANTIATE_TEST_SUITE_P(Tiles, SuccessorPlacement,
                         ::testing::Values(Placement{{10, 0, 0}, 0, 20, {30, 0, 0}},
                                           Placement{{10, 2, -1}, 35, 20, {30, 2, -1}},
                                           Placement{{-3, -1.5f, 0}, 0, 4.5f, {1.5f, -1.5f, 0}}));

TEST_F(RoadChainTest, PlacementIsFixedOnTheFirstFrame) {
    auto* road = LoadTile(TileObject("Tile", {10, 0, 0}, 0, 20, 2, 9, false), RunnerObject({8, 0}));
    ASSERT_NE(road, nullptr);
    te.Frames(1);
    // Moving the tile after its first frame tells a stored position from one worked out later,
    // which would give 50 + 20 = 70 instead of 30.
    testing_support::Found(Scene().Find("Tile"), "Tile").GetTransform().SetPosition({50, 0, 0});
    Push(Scene(), "Runner", {10, 0});
    te.Frames(1);
    EXPECT_EQ(road->nextTilePosition, (engine::Vec3{30, 0, 0}));
}

// Each of the runner's colliders can enter the line by itself, so one crossing may report more
// than one entry. Switching the line off at the first keeps the road from getting two tiles in the
// same place.
TEST_F(RoadChainTest, TwoRunnerCollidersMakeOneSuccessor) {
    auto* road = LoadTile(TileObject("Tile", {0, 0, 0}, 0, 20, 2, 9, false),
                          RunnerObject({-2, 0}, /*twoColliders=*/true));
    ASSERT_NE(road, nullptr);
    Push(Scene(), "Runner", {10, 0});
    // The runner gets from -2 to about 4: past the line at 2, but short of the box that begins at
    // 8.5. The tile therefore stays and the pointer to its behaviour remains good for the checks
    // below.
    te.Seconds(0.6f);
    EXPECT_EQ(CountNamed(Scene(), "Next"), 1);
    EXPECT_FALSE(road->nexTileCreateTrigger->Enabled());

    // Back across the line and over it again: the line stays off for good.
    Push(Scene(), "Runner", {-10, 0});
    // Back to about x = -1, behind the line again, so the next push makes a real second crossing.
    te.Seconds(0.5f);
    Push(Scene(), "Runner", {10, 0});
    te.Seconds(0.5f);
    EXPECT_EQ(CountNamed(Scene(), "Next"), 1);
}

// The box is 1 wide around 2.5, so its near edge is at 2, exactly on the line, and both entries
// can fall in the same step. Removal must not cost the road its successor.
TEST_F(RoadChainTest, AnEntryTouchingBothTriggersCreatesThenRemoves) {
    // The self-destruct box begins right at the create line.
    auto* road =
        LoadTile(TileObject("Tile", {0, 0, 0}, 0, 20, 2, 2.5f, false), RunnerObject({-2, 0}));
    ASSERT_NE(road, nullptr);
    Push(Scene(), "Runner", {10, 0});
    te.Seconds(0.6f);
    EXPECT_EQ(CountNamed(Scene(), "Next"), 1);
    // The behaviour went with the tile, so from here the test asks the scene and not the pointer.
    EXPECT_EQ(Scene().Find("Tile"), nullptr);
}

// The box spans 1.5 to 2.5 around the line at 2, and 0.8 s carries the body to about x = 6, so
// each tag has passed through both areas before the checks.
TEST_F(RoadChainTest, OnlyTheRunnerExtendsOrRemoves) {
    for (const char* tag : {"Coins", "Obstacle", "Untagged"}) {
        SCOPED_TRACE(tag);
        auto* road = LoadTile(TileObject("Tile", {0, 0, 0}, 0, 20, 2, 2, false),
                              RunnerObject({-2, 0}, false, tag));
        ASSERT_NE(road, nullptr);
        Push(Scene(), "Runner", {10, 0});
        te.Seconds(0.8f);
        EXPECT_EQ(CountNamed(Scene(), "Next"), 0);
        EXPECT_NE(Scene().Find("Tile"), nullptr);
        // A crossing by something else must not use up the line, or the runner would later find it
        // off and the road would end.
        EXPECT_TRUE(road->nexTileCreateTrigger->Enabled());
    }
}

TEST_F(RoadChainTest, SelfDestructRemovesTheTileRootWithAllChildren) {
    // A bystander above the tile's stretch of road but outside its tree: removal has to follow
    // parentage, not position.
    Json keep = BoxObject("Keep", "Untagged", {4, 5}, {1, 1}, false);
    engine::Scene& scene =
        te.LoadScene(SceneOf(Json::array({TileObject("Tile", {0, 0, 0}, 0, 20, 2, 5, false), keep,
                                          RunnerObject({-2, 0})}))
                         .dump());
    testing_support::Found(scene.FindComponent<game::RoadTileBehaviour>(), "RoadTileBehaviour")
        .nextTile = &next;
    Push(scene, "Runner", {10, 0});
    // The runner ends near x = 8, beyond the box at 4.5 to 5.5 and far from the successor's own
    // line at 22.
    te.Seconds(1.0f);
    EXPECT_EQ(scene.Find("Tile"), nullptr);
    // Two would mean the old child had outlived its root, and none that no successor was built.
    EXPECT_EQ(CountNamed(scene, "Logic"), 1); // the successor's own logic child only
    EXPECT_EQ(CountNamed(scene, "Deco"), 1);
    EXPECT_NE(scene.Find("Keep"), nullptr);
    EXPECT_NE(scene.Find("Runner"), nullptr);
}

TEST_F(RoadChainTest, SelfDestructRemovesTheObstacleSetItselfNotItsHolder) {
    // An obstacle set placed under another object: only the set and what it holds go.
    Json set = {{"name", "Set"},
                {"layer", "Trigger"},
                {"components", Json::array({{{"type", "ObstacleSetBehaviour"},
                                             {"selfLength", 30},
                                             {"nextSetCreateTrigger", "Holder/Set"},
                                             {"selfDestructTrigger", "Holder/Set"}},
                                            {{"type", "EdgeCollider2D"},
                                             {"isTrigger", true},
                                             {"pointA", {2, -6}},
                                             {"pointB", {2, 6}}},
                                            {{"type", "BoxCollider2D"},
                                             {"isTrigger", true},
                                             {"offset", {5, 0}},
                                             {"size", {1, 12}}}})},
                {"children", Json::array({{{"name", "Spike"}, {"position", {3, 4, 0}}}})}};
    // A tile's behaviour sits on a child and the whole tile goes; here it sits on the set itself,
    // and the parent above it has to stay.
    Json holder = {{"name", "Holder"}, {"children", Json::array({set})}};
    // A bare named object is enough to count and locate, and having no Spike of its own it leaves
    // the later count of zero to the old set alone.
    engine::ObjectTemplate nextSet{"test/next_set.json", Json{{"name", "NextSet"}}};
    engine::Scene& scene =
        te.LoadScene(SceneOf(Json::array({holder, RunnerObject({-2, 0})})).dump());
    auto* obstacles = scene.FindComponent<game::ObstacleSetBehaviour>();
    ASSERT_NE(obstacles, nullptr);
    obstacles->nextObstacleSet = &nextSet;
    Push(scene, "Runner", {10, 0});
    // The runner's centre is now about at the line, x = 2, and still short of the box that begins
    // at 4.5, so the behaviour can still be read.
    te.Seconds(0.4f);
    EXPECT_EQ(obstacles->nextSetPosition, (engine::Vec3{30, 0, 0}));
    ASSERT_EQ(CountNamed(scene, "NextSet"), 1);
    EXPECT_NEAR(
        testing_support::Found(scene.Find("NextSet"), "NextSet").GetTransform().Position().x, 30,
        1e-4);

    // One second in all brings the runner to about x = 8, through the box. The checks that follow
    // use only scene lookups, as the set is gone.
    te.Seconds(0.6f);
    EXPECT_NE(scene.Find("Holder"), nullptr);
    EXPECT_EQ(scene.Find("Holder/Set"), nullptr);
    EXPECT_EQ(CountNamed(scene, "Spike"), 0);
    EXPECT_EQ(CountNamed(scene, "NextSet"), 1);
}

TEST_F(RoadChainTest, ALastTileWithoutSuccessorEndsTheRoadQuietly) {
    // Loaded directly rather than through LoadTile, which would have set nextTile; here the tile
    // has nothing to build from.
    engine::Scene& scene =
        te.LoadScene(SceneOf(Json::array({TileObject("Tile", {0, 0, 0}, 0, 20, 2, 5, false),
                                          RunnerObject({-2, 0})}))
                         .dump());
    Push(scene, "Runner", {10, 0});
    te.Seconds(1.0f);
    EXPECT_EQ(scene.Find("Tile"), nullptr);
    // With no successor the count drops to zero, where the same run with one leaves a single Logic
    // child. The missing template does not hold up the removal.
    EXPECT_EQ(CountNamed(scene, "Logic"), 0);
}

} // namespace
