// The world's scene data: every template and level loads, each level holds what its finish
// line, coins and ninjas rely on, and each endless road keeps only a few pieces alive.
#include "engine/audio/SoundSource.h"
#include "engine/core/Assets.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/data/ObjectTemplate.h"
#include "engine/data/SceneLoader.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TextLabel.h"
#include "game/core/GameController.h"
#include "game/run/Player.h"
#include "game/ui/BackgroundMusicController.h"
#include "game/world/CoinBehaviour.h"
#include "game/world/CoinTargetBehaviour.h"
#include "game/world/FinishLine.h"
#include "game/world/NinjaBehaviour.h"
#include "game/world/ObstacleSetBehaviour.h"
#include "game/world/RoadTileBehaviour.h"
#include "game/world/WallPaperBehaviour.h"
#include "tests/support/Found.h"
#include "tests/support/TestEngine.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kLevels = 24;

TEST(WorldContent, EveryWorldTemplateLoads) {
    testing_support::TestEngine te;
    const fs::path root = fs::path(engine::AssetRoot()) / "templates/world";
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        const std::string file = fs::relative(entry.path(), engine::AssetRoot()).string();
        std::string error;
        EXPECT_NE(engine::LoadTemplate(file, &error), nullptr) << error;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST(WorldContent, EndlessTilesAndSetsLeadBackToThemselves) {
    testing_support::TestEngine te;
    std::string error;
    // Following the successors from the first piece must come round to a piece seen before.
    for (const char* first :
         {"templates/world/grass/road_a.json", "templates/world/grass/sets/intro.json",
          "templates/world/desert/sets/intro.json", "templates/world/iced/sets/intro.json",
          "templates/world/asphalt/sets/intro.json"}) {
        SCOPED_TRACE(first);
        const engine::ObjectTemplate* piece = engine::LoadTemplate(first, &error);
        ASSERT_NE(piece, nullptr) << error;
        std::vector<const engine::ObjectTemplate*> seen;
        engine::Scene& scene = te.EmptyScene();
        while (piece && std::find(seen.begin(), seen.end(), piece) == seen.end()) {
            seen.push_back(piece);
            engine::SceneObject& o = scene.Instantiate(*piece, {});
            // A set may carry tiles of ground, which end with it: the set leads on.
            auto* set = o.GetComponentInChildren<game::ObstacleSetBehaviour>();
            auto* tile = o.GetComponentInChildren<game::RoadTileBehaviour>();
            ASSERT_TRUE(tile || set) << piece->File();
            piece = set ? set->nextObstacleSet : tile->nextTile;
        }
        EXPECT_NE(piece, nullptr) << "the chain ends";
        EXPECT_GE(seen.size(), 2u);
    }
}

struct Level {
    std::string scene;
    int buildIndex;
};

// Every level by its build index, and the four endless roads wherever the build list puts them.
std::vector<Level> RunScenes() {
    std::vector<Level> out;
    for (int n = 1; n <= kLevels; ++n)
        out.push_back({"Level" + std::to_string(n), n});
    const auto& list = engine::SceneManager::BuildList();
    for (int i = 0; i < static_cast<int>(list.size()); ++i)
        if (list[i].name.size() > 4 && list[i].name.ends_with("Road"))
            out.push_back({list[i].name, i});
    return out;
}

class EachRunScene : public ::testing::TestWithParam<Level> {};

TEST_P(EachRunScene, LoadsWithEverythingTheWorldLooksUp) {
    testing_support::TestEngine te;
    const Level& level = GetParam();
    const auto& list = engine::SceneManager::BuildList();
    ASSERT_LT(level.buildIndex, static_cast<int>(list.size()));
    EXPECT_EQ(list[level.buildIndex].name, level.scene);
    auto result = engine::LoadSceneFile(list[level.buildIndex].file, level.scene, level.buildIndex);
    ASSERT_TRUE(result.scene) << result.error;
    engine::Scene& scene = engine::SceneManager::SetActiveScene(std::move(result.scene));
    EXPECT_EQ(scene.FindComponents<game::GameController>(true).size(), 1u);
    EXPECT_EQ(scene.FindComponents<game::Player>(true).size(), 1u);
    EXPECT_EQ(scene.FindComponents<game::BackgroundMusicController>(true).size(), 1u);
    auto targets = scene.FindComponents<game::CoinTargetBehaviour>(true);
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_NE(targets[0]->coinHud, nullptr);
    EXPECT_FALSE(scene.FindComponents<game::WallPaperBehaviour>(true).empty());
    auto finishes = scene.FindComponents<game::FinishLine>(true);
    if (level.buildIndex >= 1 && level.buildIndex <= kLevels) {
        ASSERT_EQ(finishes.size(), 1u);
        game::FinishLine& f = *finishes[0];
        for (engine::SceneObject* o :
             {f.leftcocteyl.Get(), f.rightcocteyl.Get(), f.finishCanvas.Get(), f.mainCamera.Get(),
              f.partyCamera.Get(), f.karo.Get(), f.passage.Get()})
            EXPECT_NE(o, nullptr);
        EXPECT_NE(f.textReward, nullptr);
        EXPECT_NE(f.textGather, nullptr);
        EXPECT_NE(f.victorySound, nullptr);
        EXPECT_FALSE(f.finishCanvas->ActiveSelf());
        EXPECT_FALSE(f.passage->ActiveSelf());
        EXPECT_FALSE(f.leftcocteyl->ActiveSelf());
        // Enough coins on the course to matter, every one worth something.
        auto coins = scene.FindComponents<game::CoinBehaviour>(true);
        EXPECT_GE(coins.size(), 50u);
        for (auto* c : coins)
            EXPECT_GT(c->coinValue, 0);
        // A level keeps no road's best distance.
        EXPECT_EQ(testing_support::Found(scene.FindComponent<game::Player>(), "Player").currentRoad,
                  game::StoneRoad);
    } else {
        EXPECT_TRUE(finishes.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, EachRunScene, ::testing::ValuesIn(RunScenes()),
                         [](const auto& info) { return info.param.scene; });

// Whatever starts hidden is shown by a reveal zone a few seconds in, long before the runner
// gets there: a lantern sweeping over hidden coins, a crate sliding into the light.
TEST(WorldContent, EveryHiddenThingIsRevealedInTime) {
    struct Place {
        std::string file;
        int buildIndex;
    };
    std::vector<Place> places{{"templates/world/grass/sets/hidden.json", -1}};
    for (int n = 1; n <= kLevels; ++n)
        places.push_back({"scenes/Level" + std::to_string(n) + ".json", n});
    int withHidden = 0;
    for (const Place& place : places) {
        SCOPED_TRACE(place.file);
        testing_support::TestEngine te;
        engine::Scene* scene = nullptr;
        if (place.buildIndex < 0) {
            std::string error;
            const engine::ObjectTemplate* set = engine::LoadTemplate(place.file, &error);
            ASSERT_NE(set, nullptr) << error;
            scene = &te.EmptyScene();
            scene->Instantiate(*set, {});
        } else {
            auto result = engine::LoadSceneFile(place.file, "Level", place.buildIndex);
            ASSERT_TRUE(result.scene) << result.error;
            scene = &engine::SceneManager::SetActiveScene(std::move(result.scene));
            testing_support::Found(scene->FindComponent<game::Player>(), "Player")
                .Object()
                .SetActive(false);
        }
        te.Frames(1);
        std::vector<engine::SpriteRenderer*> hidden;
        for (auto* sprite : scene->FindComponents<engine::SpriteRenderer>(true))
            // Ninjas hide until the runner wakes them; that is theirs to show.
            if (!sprite->Enabled() && !sprite->GetComponent<game::NinjaBehaviour>())
                hidden.push_back(sprite);
        if (hidden.empty()) continue;
        ++withHidden;
        te.Seconds(6);
        for (auto* sprite : hidden)
            EXPECT_TRUE(sprite->Enabled())
                << sprite->Object().Name() << " at " << sprite->GetTransform().Position().x;
    }
    EXPECT_GE(withHidden, 8) << "hidden coins and crates belong to most of the later levels";
}

// A weightless stand-in flies along each endless road above the hazards, crossing every
// trigger a runner crosses; the road must keep coming ahead of it (the grass road's tiles, or
// the ground the other roads' sets carry) while the pieces behind it go.
class EachRoad : public ::testing::TestWithParam<const char*> {};

TEST_P(EachRoad, KeepsAFewPiecesAliveAndNeverRunsOut) {
    testing_support::TestEngine te;
    const std::string road = GetParam();
    auto result = engine::LoadSceneFile("scenes/" + road + ".json", road, 26);
    ASSERT_TRUE(result.scene) << result.error;
    engine::Scene& scene = engine::SceneManager::SetActiveScene(std::move(result.scene));
    // The real runner stays out of it.
    testing_support::Found(scene.FindComponent<game::Player>(), "Player").Object().SetActive(false);
    engine::SceneObject& flyer = scene.CreateObject("Flyer", nullptr, false);
    flyer.SetTag("Player");
    flyer.SetLayer(2);
    flyer.GetTransform().SetPosition({0, 3, 0});
    auto& body = flyer.AddComponent<engine::Rigidbody2D>();
    body.bodyType = engine::BodyType::Kinematic;
    flyer.AddComponent<engine::BoxCollider2D>().size = {0.6f, 0.6f};
    scene.FinishBuilding(flyer);
    body.SetVelocity({9.5f, 0});

    std::size_t mostTiles = 0, mostSets = 0, mostObjects = 0;
    for (int second = 0; second < 150; ++second) {
        te.Frames(60);
        const float x = flyer.GetTransform().Position().x;
        auto tiles = scene.FindComponents<game::RoadTileBehaviour>(true);
        auto sets = scene.FindComponents<game::ObstacleSetBehaviour>(true);
        int objects = 0;
        scene.ForEachObject([&](engine::SceneObject&) { ++objects; });
        mostTiles = std::max(mostTiles, tiles.size());
        mostSets = std::max(mostSets, sets.size());
        mostObjects = std::max(mostObjects, static_cast<std::size_t>(objects));
        float setsEnd = -1e9f;
        for (auto* s : sets)
            setsEnd = std::max(setsEnd, s->GetTransform().Position().x + s->selfLength);
        // Ground under every metre from just behind the flyer to well ahead of it, but where a
        // pit is meant to be: the pits are sets' own, at most 6 m wide.
        std::vector<std::pair<float, float>> ground;
        for (auto* t : tiles) {
            const float start = t->Object().Parent()->GetTransform().Position().x;
            ground.push_back({start, start + t->selfLength});
        }
        std::sort(ground.begin(), ground.end());
        float reached = x - 5;
        for (const auto& [a, b] : ground)
            if (a <= reached + 6.01f && b > reached) reached = b;
        ASSERT_GT(reached, x + 15) << "at " << second << " s";
        ASSERT_GT(setsEnd, x + 15) << "at " << second << " s";
    }
    EXPECT_GT(flyer.GetTransform().Position().x, 1400);
    EXPECT_LE(mostTiles, 24u);
    EXPECT_LE(mostSets, 4u);
    EXPECT_LE(mostObjects, 700u);
}

INSTANTIATE_TEST_SUITE_P(Roads, EachRoad,
                         ::testing::Values("GrassRoad", "DesertRoad", "IcedRoad", "AsphaltRoad"));

} // namespace
