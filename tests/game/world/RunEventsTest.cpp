// What the runner tells its scene reaches the parts above it in a real run: a death silences
// the music and opens the game-over screen, and a bought continue brings the runner back,
// sends the ninjas on the road back to where they waited and lets the music play again.
#include "engine/core/SceneObject.h"
#include "game/core/GameController.h"
#include "game/run/Player.h"
#include "game/ui/BackgroundMusicController.h"
#include "game/world/NinjaBehaviour.h"
#include "tests/game/world/WorldTestHelpers.h"
#include "tests/support/Found.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

using namespace world_test;
using testing_support::Found;

namespace {

// A ninja waiting high above the road, far ahead, so the runner never wakes it.
Json WaitingNinja(const std::string& name, float x) {
    return {{"name", name},
            {"layer", "Enemy"},
            {"position", {x, 8, 0}},
            {"components", Json::array({{{"type", "Rigidbody2D"}, {"bodyType", "Kinematic"}},
                                        {{"type", "CapsuleCollider2D"}, {"size", {0.6, 1.2}}},
                                        {{"type", "NinjaBehaviour"}}})}};
}

TEST(RunEvents, DeathAndContinueReachTheMusicTheGameOverScreenAndTheNinjas) {
    testing_support::TestEngine te;
    Json hiddenPiece = {{"name", "HiddenPiece"},
                        {"active", false},
                        {"children", Json::array({WaitingNinja("Hidden", 50)})}};
    engine::Scene& scene =
        te.LoadScene(RunSceneOf(Json::array({WaitingNinja("OnRoad", 40), hiddenPiece})).dump());
    auto& player = Found(scene.FindComponent<game::Player>(true), "Player");
    auto& music = Found(scene.FindComponent<game::BackgroundMusicController>(true), "music");
    auto& game = Found(scene.FindComponent<game::GameController>(true), "GameController");
    engine::SceneObject& onRoad = Found(scene.Find("OnRoad"), "OnRoad");
    engine::SceneObject& hidden = Found(scene.Find("HiddenPiece/Hidden"), "Hidden");
    engine::SceneObject& gameOverMenu = Found(scene.Find("GameOver/Menu"), "GameOver/Menu");
    te.Seconds(0.5f);
    ASSERT_FALSE(music.musicContact);

    player.Die();
    EXPECT_TRUE(music.musicContact) << "the death scene silences the music at once";
    EXPECT_FALSE(gameOverMenu.ActiveSelf());
    te.Seconds(2.1f);
    EXPECT_TRUE(gameOverMenu.ActiveSelf()) << "the game-over screen opens after the death wait";

    // Both ninjas have moved since they started waiting.
    onRoad.GetTransform().SetPosition({30, 2, 0});
    hidden.GetTransform().SetPosition({45, 2, 0});
    game.ContinueToPlay();
    EXPECT_TRUE(player.Object().ActiveSelf());
    EXPECT_FALSE(music.musicContact);
    EXPECT_EQ(onRoad.GetTransform().Position(), (engine::Vec3{40, 8, 0}));
    EXPECT_EQ(hidden.GetTransform().Position(), (engine::Vec3{45, 2, 0}))
        << "a ninja on a piece not shown stays where it is";
}

} // namespace
