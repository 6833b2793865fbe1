// Reveal zones show hidden coins and obstacles that move into them; nothing else changes.
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/game/world/WorldTestHelpers.h"
#include "tests/support/Found.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

using namespace world_test;

namespace {

// An object with a sprite that moves itself into the zone (forward 6 units in 1.5 s); the zone
// is a static trigger area around x = 4, so the pair is kinematic against static.
Json Carried(const std::string& name, const std::string& tag, float y) {
    // Callers vary the tag, which decides whether the zone reacts, and the height, which keeps
    // objects that move side by side apart.
    return {{"name", name},
            {"tag", tag},
            {"position", {0, y, 0}},
            {"components",
             Json::array({{{"type", "SpriteRenderer"}, {"sprite", "sprites/items/coin.svg"}},
                          {{"type", "BoxCollider2D"}, {"isTrigger", true}, {"size", {0.6, 0.6}}},
                          {{"type", "MovingObstacle"},
                           {"isForwardEnabled", true},
                           {"moveSpeed", 4},
                           {"repeatTime", 1.5}}})}};
}

// One row of the table below: the tag, and whether the renderer is on before and after the visit.
struct Visitor {
    const char* tag;
    bool shownBefore;
    bool shownAfter;
};

TEST(RevealZone, ShowsHiddenCoinsAndObstaclesThatMoveIntoIt) {
    // Hidden coins and obstacles must come on. The two rows already shown would catch a zone that
    // toggles instead of showing, and the last two a zone that ignores the tag.
    const Visitor visitors[] = {
        {"Coins", false, true},   {"Obstacle", false, true},  {"Coins", true, true},
        {"Obstacle", true, true}, {"Untagged", false, false}, {"Player", false, false},
    };
    testing_support::TestEngine te;
    Json objects = Json::array();
    for (std::size_t i = 0; i < std::size(visitors); ++i) {
        // Lanes 2 apart keep the 0.6 high boxes from touching each other. The last lane, y = 10,
        // still lies within the zone, which spans y from -2 to 12.
        objects.push_back(Carried("V" + std::to_string(i), visitors[i].tag, 2.0f * i));
    }
    Json zone = BoxObject("Zone", "Untagged", {4, 5}, {1, 14}, true);
    zone["components"].push_back({{"type", "LoStopBehaviour"}});
    objects.push_back(zone);
    engine::Scene& scene = te.LoadScene(SceneOf(objects).dump());
    std::vector<engine::SpriteRenderer*> sprites;
    for (std::size_t i = 0; i < std::size(visitors); ++i) {
        const std::string name = "V" + std::to_string(i);
        auto* sprite = &testing_support::Found(
            testing_support::Found(scene.Find(name), name).GetComponent<engine::SpriteRenderer>(),
            name + "'s SpriteRenderer");
        // The start state is set on the loaded renderer before any frame runs, so a later change
        // comes from the run itself.
        sprite->SetEnabled(visitors[i].shownBefore);
        sprites.push_back(sprite);
    }
    // At 4 units a second the visitors are near x = 2, their front edges near 2.3; the zone begins
    // at 3.5.
    te.Seconds(0.5f); // still short of the zone
    for (std::size_t i = 0; i < std::size(visitors); ++i)
        EXPECT_EQ(sprites[i]->Enabled(), visitors[i].shownBefore) << i;
    // The front edge meets the zone when x is about 3.2, so after roughly 0.8 s of the 1.5 s run.
    te.Seconds(1.0f); // inside it now
    for (std::size_t i = 0; i < std::size(visitors); ++i)
        EXPECT_EQ(sprites[i]->Enabled(), visitors[i].shownAfter) << visitors[i].tag << " " << i;
}

TEST(RevealZone, AVisitorWithoutASpriteLeavesTheZoneWorking) {
    testing_support::TestEngine te;
    Json zone = BoxObject("Zone", "Untagged", {4, 5}, {1, 14}, true);
    zone["components"].push_back({{"type", "LoStopBehaviour"}});
    // A coin-tagged body with nothing to show goes through first; a hidden coin follows.
    Json hidden = Carried("Hidden", "Coins", 2);
    // Starting at -2 puts the coin well behind the runner, and its 6 units of travel end at x = 4,
    // the middle of the zone.
    hidden["position"] = {-2, 2, 0};
    engine::Scene& scene = te.LoadScene(
        SceneOf(Json::array({zone, RunnerObject({0, 0}, false, "Coins"), hidden})).dump());
    auto* sprite = testing_support::Found(scene.Find("Hidden"), "Hidden")
                       .GetComponent<engine::SpriteRenderer>();
    sprite->SetEnabled(false);
    Push(scene, "Runner", {10, 0});
    // The runner covers about 6 units in this time, while the coin only gets to about x = 0.4.
    te.Seconds(0.6f);
    ASSERT_GT(testing_support::Found(scene.Find("Runner"), "Runner").GetTransform().Position().x,
              4.5f)
        << "the sprite-less visitor went through the zone";
    EXPECT_FALSE(sprite->Enabled()) << "the hidden coin is still short of the zone";
    te.Seconds(1.2f);
    EXPECT_TRUE(sprite->Enabled()) << "the zone still reveals what comes after";
}

} // namespace
