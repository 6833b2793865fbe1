// The road takes its pieces away behind the runner (tiles, obstacle sets) and a taken coin
// goes at once. References to them held elsewhere answer null from then on, also once new
// pieces have taken their places, and the game carries on: successors name their own parts.
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/data/ObjectTemplate.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/CoinBehaviour.h"
#include "game/world/LoStopBehaviour.h"
#include "game/world/ObstacleSetBehaviour.h"
#include "game/world/RoadTileBehaviour.h"
#include "tests/game/world/WorldTestHelpers.h"
#include "tests/support/Found.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>
#include <string>
#include <type_traits>
#include <vector>

using namespace world_test;
using testing_support::Found;

namespace {

// A road piece: its behaviour, a create line at x = 2 and a remove box at x = 5 on the piece's
// root, and a child, all under a root named `name`. Paths start at the root in a template,
// at the root's name in a scene.
struct PieceKind {
    const char* behaviour;
    const char* createField;
    const char* label;
};

Json PieceObject(const PieceKind& kind, const std::string& name, float x, bool asTemplate) {
    const std::string self = asTemplate ? "" : name;
    return {{"name", name},
            {"layer", "Trigger"},
            {"position", {x, 0, 0}},
            {"components", Json::array({{{"type", kind.behaviour},
                                         {"selfLength", 20},
                                         {kind.createField, self},
                                         {"selfDestructTrigger", self}},
                                        {{"type", "EdgeCollider2D"},
                                         {"isTrigger", true},
                                         {"pointA", {2, -6}},
                                         {"pointB", {2, 6}}},
                                        {{"type", "BoxCollider2D"},
                                         {"isTrigger", true},
                                         {"offset", {5, 0}},
                                         {"size", {1, 12}}}})},
            {"children", Json::array({{{"name", "Spike"}, {"position", {3, 4, 0}}}})}};
}

// What a piece refers to, as the game keeps it: its root, its behaviour and its two areas.
struct PieceRefs {
    engine::ObjectRef<> root;
    engine::ObjectRef<game::ChainedRoadPiece> behaviour;
    engine::ObjectRef<engine::Collider2D> createArea;
    engine::ObjectRef<engine::Collider2D> destroyArea;
    engine::ObjectRef<> child;
};

PieceRefs RefsOf(engine::SceneObject& root) {
    PieceRefs refs;
    refs.root = root;
    refs.behaviour = root.GetComponent<game::ChainedRoadPiece>();
    refs.createArea = root.GetComponent<engine::EdgeCollider2D>();
    refs.destroyArea = root.GetComponent<engine::BoxCollider2D>();
    refs.child = root.Children().empty() ? nullptr : root.Children().front();
    return refs;
}

void ExpectAllNull(const PieceRefs& refs, const std::string& when) {
    EXPECT_EQ(refs.root.Get(), nullptr) << when;
    EXPECT_EQ(refs.behaviour.Get(), nullptr) << when;
    EXPECT_EQ(refs.createArea.Get(), nullptr) << when;
    EXPECT_EQ(refs.destroyArea.Get(), nullptr) << when;
    EXPECT_EQ(refs.child.Get(), nullptr) << when;
}

// The piece's own references lie on its own tree.
template <class B> void ExpectOwnParts(engine::SceneObject& root, const std::string& label) {
    const B& behaviour = Found(root.GetComponent<B>(), label);
    EXPECT_EQ(&Found(behaviour.selfDestructTrigger.Get(), label + "'s remove area").Object(), &root)
        << label;
}

class RemovedPieces : public ::testing::TestWithParam<PieceKind> {
protected:
    testing_support::TestEngine te;

    template <class B> void Check() {
        const PieceKind& kind = GetParam();
        engine::ObjectTemplate next{"test/next_piece.json",
                                    PieceObject(kind, "Next", 0, /*asTemplate=*/true)};
        engine::Scene& scene = te.LoadScene(
            SceneOf(Json::array({PieceObject(kind, "Piece", 0, false), RunnerObject({-2, 0})}))
                .dump());
        engine::SceneObject& root = Found(scene.Find("Piece"), "Piece");
        B& behaviour = Found(root.GetComponent<B>(), kind.behaviour);
        if constexpr (std::is_same_v<B, game::RoadTileBehaviour>)
            behaviour.nextTile = &next;
        else
            behaviour.nextObstacleSet = &next;
        const PieceRefs refs = RefsOf(root);
        ASSERT_EQ(refs.destroyArea.Get(), behaviour.selfDestructTrigger.Get());
        ASSERT_NE(refs.child.Get(), nullptr);

        // The runner crosses the create line, then the remove box.
        Push(scene, "Runner", {10, 0});
        te.Seconds(1.0f);
        ASSERT_EQ(scene.Find("Piece"), nullptr) << kind.label << " was taken away";
        ExpectAllNull(refs, "after the removal");
        engine::SceneObject& successor = Found(scene.Find("Next"), "the successor");
        ExpectOwnParts<B>(successor, "the successor");

        // More pieces built where the old one was: the freed slots and memory are taken again.
        std::vector<engine::SceneObject*> built;
        for (int i = 0; i < 8; ++i)
            built.push_back(&scene.Instantiate(next, {40.0f + 20 * i, 0, 0}, 0, nullptr));
        te.Frames(1);
        ExpectAllNull(refs, "after new pieces were built");
        for (engine::SceneObject* piece : built)
            ExpectOwnParts<B>(*piece, "a later piece");
        EXPECT_NE(scene.Find("Runner"), nullptr);
    }
};

TEST_P(RemovedPieces, AnswerNullWhileTheirSuccessorsNameTheirOwnParts) {
    if (std::string(GetParam().behaviour) == "RoadTileBehaviour")
        Check<game::RoadTileBehaviour>();
    else
        Check<game::ObstacleSetBehaviour>();
}

INSTANTIATE_TEST_SUITE_P(Road, RemovedPieces,
                         ::testing::Values(PieceKind{"RoadTileBehaviour", "nexTileCreateTrigger",
                                                     "the road tile"},
                                           PieceKind{"ObstacleSetBehaviour", "nextSetCreateTrigger",
                                                     "the obstacle set"}),
                         [](const auto& info) { return std::string(info.param.behaviour); });

// A hidden coin that moves itself forward for 1.5 s, into a reveal zone around x = 4.
Json HiddenCoin(const std::string& name, float x, float speed) {
    return {{"name", name},
            {"tag", "Coins"},
            {"layer", "Coin"},
            {"position", {x, 2, 0}},
            {"components",
             Json::array({{{"type", "SpriteRenderer"}, {"sprite", "sprites/items/coin.svg"}},
                          {{"type", "CircleCollider2D"}, {"isTrigger", true}, {"radius", 0.35}},
                          {{"type", "MovingObstacle"},
                           {"isForwardEnabled", true},
                           {"moveSpeed", speed},
                           {"repeatTime", 1.5}},
                          {{"type", "CoinBehaviour"}, {"coinValue", 1}}})}};
}

TEST(RemovedCoin, TheRevealZoneThatShowedItForgetsItAndShowsTheNextOne) {
    testing_support::TestEngine te;
    Json zone = BoxObject("Zone", "Untagged", {4, 5}, {1, 14}, true);
    zone["components"].push_back({{"type", "LoStopBehaviour"}});
    // The runner stays far off: the zone sees only the coins.
    engine::Scene& scene =
        te.LoadScene(SceneOf(Json::array({zone, HiddenCoin("First", 0, 4),
                                          HiddenCoin("Second", -5, 6), RunnerObject({-30, 20})}))
                         .dump());
    auto& reveal = Found(Found(scene.Find("Zone"), "Zone").GetComponent<game::LoStopBehaviour>(),
                         "LoStopBehaviour");
    engine::SceneObject* coins[] = {&Found(scene.Find("First"), "First"),
                                    &Found(scene.Find("Second"), "Second")};
    for (engine::SceneObject* coin : coins)
        Found(coin->GetComponent<engine::SpriteRenderer>(), coin->Name()).SetEnabled(false);

    te.Seconds(1.0f); // the first is in, the second not yet
    engine::SpriteRenderer* first = coins[0]->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(first->Enabled()) << "the zone showed the first coin";
    ASSERT_EQ(reveal.exSprite.Get(), first);

    // Taken with nowhere to fly, it goes at once.
    auto& runner = Found(Found(scene.Find("Runner"), "Runner").GetComponent<engine::Collider2D>(),
                         "the runner's collider");
    Found(coins[0]->GetComponent<game::CoinBehaviour>(), "CoinBehaviour").OnTriggerEnter(runner);
    EXPECT_EQ(reveal.exSprite.Get(), nullptr) << "from the moment it is removed";
    te.Frames(1);
    EXPECT_EQ(scene.Find("First"), nullptr);
    EXPECT_EQ(reveal.exSprite.Get(), nullptr);

    te.Seconds(0.5f);
    engine::SpriteRenderer* second =
        Found(scene.Find("Second"), "Second").GetComponent<engine::SpriteRenderer>();
    EXPECT_TRUE(second->Enabled()) << "the zone goes on showing what comes";
    EXPECT_EQ(reveal.exSprite.Get(), second);
}

} // namespace
