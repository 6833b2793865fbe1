// Road pieces name their successor's template, and an endless road is a cycle of them: a tile
// followed by itself, or two tiles taking turns. Such cycles must load; a template placed
// inside itself, or a cycle through a broken template, must not.
#include "engine/core/Assets.h"
#include "engine/core/Scene.h"
#include "engine/data/ObjectTemplate.h"
#include "game/world/RoadTileBehaviour.h"
#include "tests/support/Found.h"
#include "tests/support/TestEngine.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class RoadTemplateCycle : public ::testing::Test {
protected:
    testing_support::TestEngine te;
    fs::path root = fs::temp_directory_path() / ("world_templates_" + std::to_string(getpid()));

    void SetUp() override {
        fs::create_directories(root);
        engine::SetAssetRoot(root.string());
    }
    void TearDown() override { fs::remove_all(root); }
    std::string Write(const std::string& name, const std::string& json) {
        std::ofstream(root / name) << json;
        return name;
    }
    static std::string Tile(const std::string& next, const std::string& extra = "") {
        return R"({"name": "Tile", "components": [{"type": "RoadTileBehaviour", "selfLength": 20,
                   "nextTile": ")" +
               next + R"(")" + extra + "}]}";
    }
};

TEST_F(RoadTemplateCycle, ATileFollowedByItselfLoadsAndPointsAtItself) {
    const std::string self = Write("self.json", Tile("self.json"));
    std::string error;
    const engine::ObjectTemplate* tile = engine::LoadTemplate(self, &error);
    ASSERT_NE(tile, nullptr) << error;
    engine::SceneObject& placed = te.EmptyScene().Instantiate(*tile, {});
    auto* road = placed.GetComponent<game::RoadTileBehaviour>();
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(road->nextTile, tile);
}

TEST_F(RoadTemplateCycle, TwoTilesTakingTurnsLoad) {
    const std::string a = Write("a.json", Tile("b.json"));
    const std::string b = Write("b.json", Tile("a.json"));
    std::string error;
    const engine::ObjectTemplate* first = engine::LoadTemplate(a, &error);
    ASSERT_NE(first, nullptr) << error;
    const engine::ObjectTemplate* second = engine::LoadTemplate(b, &error);
    ASSERT_NE(second, nullptr) << error;
    engine::Scene& scene = te.EmptyScene();
    EXPECT_EQ(testing_support::Found(
                  scene.Instantiate(*first, {}).GetComponent<game::RoadTileBehaviour>(),
                  "RoadTileBehaviour")
                  .nextTile,
              second);
    EXPECT_EQ(testing_support::Found(
                  scene.Instantiate(*second, {}).GetComponent<game::RoadTileBehaviour>(),
                  "RoadTileBehaviour")
                  .nextTile,
              first);
}

TEST_F(RoadTemplateCycle, ATemplatePlacedInsideItselfIsRefused) {
    const std::string nest =
        Write("nest.json", R"({"name": "Nest", "children": [{"template": "nest.json"}]})");
    std::string error;
    EXPECT_EQ(engine::LoadTemplate(nest, &error), nullptr);
    EXPECT_NE(error.find("places itself"), std::string::npos) << error;
}

TEST_F(RoadTemplateCycle, ACycleThroughABrokenTileFailsEveryTimeAndNamesIt) {
    const std::string good = Write("good.json", Tile("bad.json"));
    Write("bad.json", Tile("good.json", R"(, "selfLenght": 3)"));
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        std::string error;
        EXPECT_EQ(engine::LoadTemplate(good, &error), nullptr);
        EXPECT_NE(error.find("bad.json"), std::string::npos) << error;
        EXPECT_NE(error.find("selfLenght"), std::string::npos) << error;
    }
    // Mended on disk, the same names load.
    Write("bad.json", Tile("good.json"));
    std::string error;
    EXPECT_NE(engine::LoadTemplate(good, &error), nullptr) << error;
}

TEST_F(RoadTemplateCycle, ATileLoadedOnTheWayToABrokenOneIsNotKept) {
    // The broken tile is loaded first; its successor, sound by itself, comes back to it. (The
    // misspelt field comes after nextTile, so the successor is loaded before the fault shows.)
    const std::string broken = Write("broken.json", Tile("sound.json", R"(, "selfLenght": 1)"));
    const std::string sound = Write("sound.json", Tile("broken.json"));
    std::string error;
    EXPECT_EQ(engine::LoadTemplate(broken, &error), nullptr);
    error.clear();
    EXPECT_EQ(engine::LoadTemplate(sound, &error), nullptr);
    EXPECT_NE(error.find("broken.json"), std::string::npos) << error;
}

} // namespace
