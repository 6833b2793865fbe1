// Coins fly up, sideways while fading, then shrunk into the HUD's coin icon, and count only
// when they arrive.
#include "engine/audio/SoundSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/device/PrefStore.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameController.h"
#include "game/world/CoinBehaviour.h"
#include "game/world/CoinTargetBehaviour.h"
#include "tests/game/world/WorldTestHelpers.h"
#include "tests/support/Found.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>
#include <vector>

using namespace world_test;

namespace {

constexpr float kStep = 8.0f / 60.0f; // one frame of flight at the default speed

// The order of the components matters: the test with a row of coins reaches CoinBehaviour as
// components[3] to change its wink. That field names the object holding the sound, here the coin
// itself, so renaming a coin means changing both.
Json CoinObject(engine::Vec2 position, int value, float scale = 1) {
    return {{"name", "Coin"},
            {"tag", "Coins"},
            {"layer", "Coin"},
            {"position", {position.x, position.y, 0}},
            {"scale", {scale, scale}},
            {"components",
             Json::array({{{"type", "SpriteRenderer"},
                           {"sprite", "sprites/items/coin.svg"},
                           {"color", {1, 0.9, 0.2, 1}}},
                          {{"type", "CircleCollider2D"}, {"isTrigger", true}, {"radius", 0.35}},
                          {{"type", "SoundSource"}, {"clip", "audio/coin.ogg"}},
                          {{"type", "CoinBehaviour"}, {"coinValue", value}, {"wink", "Coin"}}})}};
}

// The flight's end point: a plain world object standing in for the HUD icon.
Json TargetObjects(engine::Vec2 icon) {
    return Json::array(
        {{{"name", "Icon"}, {"position", {icon.x, icon.y, 0}}},
         {{"name", "Target"},
          {"components", Json::array({{{"type", "CoinTargetBehaviour"}, {"coinHud", "Icon"}}})}}});
}

class CoinTest : public ::testing::Test {
protected:
    testing_support::TestEngine te;
    // These pointers belong to the loaded scene. The coin's is no longer usable once the coin has
    // arrived, so tests ask Gone() before they touch it, and each Load sets all three anew.
    game::CoinBehaviour* coin = nullptr;
    game::GameController* controller = nullptr;
    engine::Collider2D* runner = nullptr;

    // Both bodies start at x = -30, well away from the coins, so contacts come from the tests' own
    // calls. The default icon at (0, 10) gives the heights and distances the tests count on. The
    // single frame at the end runs before any contact is made.
    void Load(engine::Vec2 coinAt, int value, engine::Vec2 icon = {0, 10}, float scale = 1) {
        Json objects = TargetObjects(icon);
        objects.push_back(CoinObject(coinAt, value, scale));
        objects.push_back({{"template", "templates/run/game.json"}});
        objects.push_back(RunnerObject({-30, 0}));
        objects.push_back(RunnerObject({-30, 5}, false, "Obstacle", "Ninja"));
        engine::Scene& scene = te.LoadScene(SceneOf(objects).dump());
        coin = scene.FindComponent<game::CoinBehaviour>();
        controller = scene.FindComponent<game::GameController>();
        runner = testing_support::Found(scene.Find("Runner"), "Runner")
                     .GetComponent<engine::Collider2D>();
        te.Frames(1);
    }
    // Reads through the coin pointer, so it may be called only while the coin still exists.
    engine::Vec3 At() { return coin->GetTransform().Position(); }
    bool Gone() { return te.Scene().Find("Coin") == nullptr; }
    engine::SoundSource& Wink() {
        return testing_support::Found(testing_support::Found(te.Scene().Find("Coin"), "Coin")
                                          .GetComponent<engine::SoundSource>(),
                                      "engine::SoundSource");
    }
};

enum class Phase { Up, Sideways, Reach, None };
// Turns the three flags into one value. None means that the coin is not flying; if several flags
// were set, the earliest phase would win.
Phase PhaseOf(const game::CoinBehaviour& c) {
    if (c.isUpMoving) return Phase::Up;
    if (c.isBackMoving) return Phase::Sideways;
    if (c.isReachMovement) return Phase::Reach;
    return Phase::None;
}

TEST_F(CoinTest, FliesUpSidewaysThenIntoTheIconAndCountsOnlyOnArrival) {
    // Starting at 5.1 keeps the end of the sideways phase clear of rounding: 30 steps of 0.1333
    // make 4, which from 5 would land right on the limit of 1 checked below, but from 5.1 stops at
    // 1.1.
    Load({5.1f, 0}, 3);
    ASSERT_NE(coin, nullptr);
    const int before = controller->GetNumberOfCoins();
    coin->OnTriggerEnter(*runner);
    EXPECT_TRUE(coin->isTriggered);
    // The rise ends 2.5 below the icon, which stands at y = 10, so at 7.5. From y = 0 the coin is
    // at 7.467 after 56 frames and passes the limit on the 57th.
    EXPECT_FLOAT_EQ(coin->upLimit, 10 - 2.5f);
    EXPECT_TRUE(Wink().IsPlaying());

    std::vector<Phase> seen;
    engine::Vec3 last = At();
    float lastAlpha = 1;
    // The flight takes a little over 100 frames; the bound of 400 only keeps a coin that never
    // arrives from looping for ever.
    for (int frame = 0; frame < 400 && !Gone(); ++frame) {
        // Taken before the frame runs, because after the last frame there is no coin left to ask.
        Phase wasIn = PhaseOf(*coin);
        te.Frames(1);
        if (Gone()) {
            EXPECT_EQ(wasIn, Phase::Reach);
            break;
        }
        engine::Vec3 now = At();
        Phase in = PhaseOf(*coin);
        // Keeps one entry for each change of phase, so the list compared at the end shows the
        // order and would also reveal a return to an earlier phase.
        if (seen.empty() || seen.back() != in) seen.push_back(in);
        // Not a coin counted before it arrives.
        EXPECT_EQ(controller->GetNumberOfCoins(), before);
        if (in == Phase::Up) {
            EXPECT_FLOAT_EQ(now.x, last.x);
            EXPECT_NEAR(now.y - last.y, kStep, 1e-4);
            EXPECT_LT(now.y, coin->upLimit);
        } else if (in == Phase::Sideways && wasIn == Phase::Sideways) {
            EXPECT_NEAR(last.x - now.x, kStep, 1e-4);
            EXPECT_FLOAT_EQ(now.y, last.y);
            // The alpha falls by 2 / 1.5 a second, which is 0.0222 a frame, so a coin is fully
            // faded after 45 frames.
            EXPECT_NEAR(lastAlpha - coin->objectColor.a, (1 / 60.0f) / 1.5f * 2, 1e-5);
            EXPECT_GT(now.x, 1.0f);
        } else if (in == Phase::Reach) {
            EXPECT_FLOAT_EQ(now.x, 0);
            EXPECT_EQ(coin->GetTransform().LocalScale(), (engine::Vec2{0.7f, 0.7f}));
            // On entering this phase the coin is moved under the icon, so the step in height is
            // compared only from the second frame on.
            if (wasIn == Phase::Reach) {
                EXPECT_NEAR(now.y - last.y, kStep, 1e-4);
            }
        }
        last = now;
        lastAlpha = coin->objectColor.a;
    }
    EXPECT_EQ(seen, (std::vector<Phase>{Phase::Up, Phase::Sideways, Phase::Reach}));
    ASSERT_TRUE(Gone());
    EXPECT_EQ(controller->GetNumberOfCoins(), before + 3);
    EXPECT_EQ(engine::Prefs().GetInt("numberOfCoins"), before + 3);
    // A further second shows that an arrived coin is not counted again.
    te.Seconds(1);
    EXPECT_EQ(controller->GetNumberOfCoins(), before + 3);
}

TEST_F(CoinTest, TheFadeKeepsTheColourAndTakesAlphaBelowZero) {
    // At y = 9 the coin is already above the limit of 7.5, so it goes sideways from the first
    // frame. In 3 seconds it covers 24 of its 40 units and is still in that phase, while its alpha
    // drops by 4 to about -3; a fade that stopped at 0 would fail here.
    Load({40, 9}, 1); // a long way sideways
    coin->OnTriggerEnter(*runner);
    te.Seconds(3.0f);
    ASSERT_TRUE(coin->isBackMoving);
    EXPECT_LT(coin->objectColor.a, 0);
    EXPECT_EQ(coin->sprite->GetColor(), coin->objectColor);
    EXPECT_FLOAT_EQ(coin->objectColor.r, 1);
    EXPECT_FLOAT_EQ(coin->objectColor.g, 0.9f);
}

TEST_F(CoinTest, SecondContactsAndOtherCollidersChangeNothing) {
    Load({5, 0}, 2);
    coin->OnTriggerEnter(*testing_support::Found(te.Scene().Find("Ninja"), "Ninja")
                              .GetComponent<engine::Collider2D>());
    EXPECT_FALSE(coin->isTriggered);
    EXPECT_FALSE(Wink().IsPlaying());

    coin->OnTriggerEnter(*runner);
    te.Frames(3);
    // Silenced by hand, so that if the second contact started the sound again it would show.
    Wink().Stop();
    float limit = coin->upLimit;
    engine::Vec3 at = At();
    coin->OnTriggerEnter(*runner); // the runner's other collider, later
    EXPECT_FALSE(Wink().IsPlaying());
    EXPECT_EQ(coin->upLimit, limit);
    EXPECT_EQ(At(), at);
    te.Seconds(5);
    EXPECT_TRUE(Gone());
    // The store started without coins, so 2 means that the coin was paid once, not once per
    // contact.
    EXPECT_EQ(engine::Prefs().GetInt("numberOfCoins"), 2);
}

// A coin on its way to the counter is out of the world: nothing the runner or a ninja looks
// for finds it, and the road it flies over does not see it pass.
TEST_F(CoinTest, ACoinInFlightTouchesNothing) {
    Load({5, 0}, 2);
    auto* area = coin->GetComponent<engine::Collider2D>();
    // Asked first while the coin lies still, to show that this query does find its collider.
    // Without that, the empty answer during the flight would prove nothing.
    EXPECT_EQ(engine::Physics2D::OverlapCircle({5, 0}, 0.1f, engine::LayerMask{}), area);
    coin->OnTriggerEnter(*runner);
    te.Frames(2);
    const engine::Vec3 at = At();
    EXPECT_EQ(engine::Physics2D::OverlapCircle({at.x, at.y}, 0.1f, engine::LayerMask{}), nullptr);
    te.Seconds(5);
    EXPECT_TRUE(Gone());
    EXPECT_EQ(engine::Prefs().GetInt("numberOfCoins"), 2);
}

TEST_F(CoinTest, WithTheSoundSwitchOffTheFlightIsTheSameAndSilent) {
    Load({5, 0}, 1);
    controller->SetSoundState(false);
    coin->OnTriggerEnter(*runner);
    EXPECT_FALSE(Wink().IsPlaying());
    EXPECT_TRUE(coin->isUpMoving);
    te.Seconds(5);
    EXPECT_TRUE(Gone());
    EXPECT_EQ(controller->GetNumberOfCoins(), 1);
}

// Adding -4 as it stands would take coins away from the player, so the count has to be unchanged
// for both values, although the coin flies and vanishes as usual.
TEST_F(CoinTest, ACoinWorthNothingFliesAndGoesWithoutCounting) {
    for (int value : {0, -4}) {
        SCOPED_TRACE(value);
        Load({5, 0}, value);
        const int before = controller->GetNumberOfCoins();
        coin->OnTriggerEnter(*runner);
        te.Seconds(5);
        EXPECT_TRUE(Gone());
        EXPECT_EQ(controller->GetNumberOfCoins(), before);
    }
}

TEST_F(CoinTest, ACoinAlreadyHighRisesOneStepAndGoesSidewaysInTheSameFrame) {
    Load({5, 9}, 1);
    coin->OnTriggerEnter(*runner);
    te.Frames(1);
    // The step up is made before the limit is looked at, so even a coin above 7.5 rises once, to
    // 9.133, and then moves to x = 4.867 in the same frame.
    EXPECT_NEAR(At().y, 9 + kStep, 1e-4);
    EXPECT_NEAR(At().x, 5 - kStep, 1e-4);
    EXPECT_TRUE(coin->isBackMoving);
    EXPECT_LT(coin->objectColor.a, 1);
}

TEST_F(CoinTest, ACoinLeftOfTheIconEndsTheSidewaysPhaseAtOnceAndItsScaleIsAbsolute) {
    Load({-3, 9}, 1, {0, 10}, /*scale=*/0.5f);
    coin->OnTriggerEnter(*runner);
    te.Frames(1);
    // One rise, one sideways step with one fade step, then straight into the reach phase,
    // which places it under the icon and rises once more.
    EXPECT_TRUE(coin->isReachMovement);
    EXPECT_FLOAT_EQ(coin->objectColor.a, 1 - (1 / 60.0f) / 1.5f * 2);
    // The coin starts at scale 0.5. A relative change would give 0.35; 0.7 shows that the size is
    // set outright.
    EXPECT_EQ(coin->GetTransform().LocalScale(), (engine::Vec2{0.7f, 0.7f}));
    EXPECT_FLOAT_EQ(At().x, 0);
    EXPECT_NEAR(At().y, 9 + 2 * kStep, 1e-4);
}

TEST_F(CoinTest, APauseHoldsTheFlightWhereItIs) {
    Load({5, 0}, 1);
    coin->OnTriggerEnter(*runner);
    // Ten frames lift the coin to 1.33, far below the limit of 7.5, so it is certain to be in the
    // rising phase when the pause begins.
    te.Frames(10);
    engine::Vec3 at = At();
    engine::Time::SetTimeScale(0);
    te.Seconds(3);
    EXPECT_EQ(At(), at);
    EXPECT_TRUE(coin->isUpMoving);
    engine::Time::SetTimeScale(1);
    te.Frames(1);
    EXPECT_NEAR(At().y, at.y + kStep, 1e-4);
}

TEST_F(CoinTest, TheRealRunnerPicksUpARowOfCoins) {
    Json objects = Json::array();
    for (int i = 0; i < 5; ++i) {
        Json c = CoinObject({4.0f + i, 1}, 1);
        // Each coin needs its own name, because the check at the end looks for them one by one.
        // The wink has to follow the new name or it would point to no coin in this scene.
        c["name"] = "Coin" + std::to_string(i);
        c["components"][3]["wink"] = c["name"];
        objects.push_back(c);
    }
    engine::Scene& scene = te.LoadScene(RunSceneOf(objects).dump());
    auto* game = scene.FindComponent<game::GameController>();
    const int before = game->GetNumberOfCoins();
    // Long enough for the runner to reach the coins at x = 4 to 8 and for the last of them to
    // finish its flight.
    te.Seconds(4);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(scene.Find("Coin" + std::to_string(i)), nullptr) << i;
    EXPECT_EQ(game->GetNumberOfCoins(), before + 5);
}

// The HUD icon's screen place, seen through the main camera, is where the flight ends.
TEST(CoinTarget, TurnsTheHudIconIntoAWorldPositionThroughTheMainCamera) {
    testing_support::TestEngine te;
    Json canvas = {
        {"name", "HUD"},
        {"components", Json::array({{{"type", "Canvas"}, {"referenceResolution", {1920, 1080}}}})},
        {"children",
         Json::array({{{"name", "CoinIcon"},
                       {"components", Json::array({{{"type", "RectTransform"},
                                                    {"anchorMin", {0.5, 1}},
                                                    {"anchorMax", {0.5, 1}},
                                                    {"anchoredPosition", {-250, -72}},
                                                    {"sizeDelta", {84, 84}}},
                                                   {{"type", "CoinTargetBehaviour"},
                                                    {"coinHud", "HUD/CoinIcon"}}})}}})}};
    Json camera = {
        {"name", "Cam"},
        {"position", {5, 3, -10}},
        {"components", Json::array({{{"type", "Camera"}, {"viewHeight", 10}, {"isMain", true}}})}};
    engine::Scene& scene = te.LoadScene(SceneOf(Json::array({canvas, camera})).dump());
    auto* target = scene.FindComponent<game::CoinTargetBehaviour>();
    ASSERT_NE(target, nullptr);
    te.Frames(1);
    // 108 pixels per unit at 1080 tall: the icon's centre (710, 72) is 250 px left of the
    // middle and 468 px above it.
    engine::Vec3 p = target->GetPosCoinOnCanvas();
    // In numbers this is (2.685, 7.333): 250 / 108 is 2.315 left of the camera's x = 5, and 468 /
    // 108 is 4.333 above its y = 3.
    EXPECT_NEAR(p.x, 5 - 250 / 108.0f, 1e-3);
    EXPECT_NEAR(p.y, 3 + 468 / 108.0f, 1e-3);
    // The icon follows the camera from one frame to the next.
    testing_support::Found(scene.Find("Cam"), "Cam").GetTransform().SetPosition({25, 3, -10});
    te.Frames(1);
    EXPECT_NEAR(target->GetPosCoinOnCanvas().x, 25 - 250 / 108.0f, 1e-3);
    // With the camera switched off the last known place stands.
    testing_support::Found(scene.Find("Cam"), "Cam").SetActive(false);
    te.Frames(1);
    EXPECT_NEAR(target->GetPosCoinOnCanvas().x, 25 - 250 / 108.0f, 1e-3);
}

} // namespace
