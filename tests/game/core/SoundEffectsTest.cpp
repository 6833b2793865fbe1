// Every event of the game that has a sound plays it once, through the audio device, while the
// player has sounds on, and none plays with sounds off. Run events happen on a small built run;
// menu events in the shipped main menu, through the operations its buttons call.
#include "game/core/SoundEffects.h"
#include "engine/ads/TestAdNetwork.h"
#include "engine/core/Assets.h"
#include "engine/core/SceneManager.h"
#include "engine/device/PrefStore.h"
#include "engine/input/InputState.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdMobBehaviour.h"
#include "game/core/StoreKeys.h"
#include "game/economy/LifeManager.h"
#include "game/economy/Market.h"
#include "game/economy/UnlockMenuBehaviour.h"
#include "game/ui/LeveLSaves.h"
#include "game/ui/MasterPopUp.h"
#include "tests/game/run/RunWorld.h"
#include "tests/support/Found.h"
#include "tests/support/RecordingAudioDevice.h"

#include <functional>

namespace {

namespace keys = game::keys;

using Json = nlohmann::json;
using game::SoundEffect;

// Public, so the table's events below can drive it.
class SoundEffectsTest : public runtest::RunWorldTest {
public:
    using RunWorldTest::Controller;
    using RunWorldTest::engine_;
    using RunWorldTest::Frames;
    using RunWorldTest::Runner;
    using RunWorldTest::Seconds;

    // Watches the device without owning it: the engine holds it once SetUp has handed it over.
    // Each SetUp makes a new one, so the pointer must not be used between a TearDown and the next
    // SetUp.
    testing_support::RecordingAudioDevice* audio = nullptr;
    // Read by Seed and Run, so it has to be set before an event builds its scene. SetUp does not
    // reset it.
    bool soundsOn = true;

    void SetUp() override {
        runtest::RunWorldTest::SetUp();
        auto owned = std::make_unique<testing_support::RecordingAudioDevice>();
        // Taken before the move, since the owning pointer is null afterwards.
        audio = owned.get();
        engine_->SetAudio(std::move(owned));
        // Click sounds come from this handler, not from the separate buttons, so without it the
        // MenuButtonClick event would hear nothing.
        engine_->SetClickHandler(game::PlayClickSound);
    }
    // Writes the preferences a scene starts from, so it must run before the scene is built or
    // loaded. The audio state is always on and only the sound state follows soundsOn, which is why
    // music may still play in the silent half. Note the direction of the last flag: graduated =
    // true stores 1 under kNotGraduated.
    void Seed(int coins, bool graduated) {
        auto& prefs = engine_->Prefs();
        prefs.SetInt(keys::kInitialisedId.name, 2001);
        prefs.SetInt(keys::kNumberOfCoins.name, coins);
        prefs.SetInt(keys::kNumberOfHealths.name, 3);
        prefs.SetInt(keys::kGrassRoadState.name, 1);
        prefs.SetInt(keys::kAudioState.name, 1);
        prefs.SetInt(keys::kSoundState.name, soundsOn ? 1 : 0);
        prefs.SetInt(keys::kNotGraduated.name, graduated ? 1 : 0);
        prefs.SetInt(keys::kUserManual.name, 1);
    }
    // The run: the standard road with what the event needs on it.
    void Run(Json extra) {
        Seed(0, true);
        Json scene = runtest::StandardRun();
        for (auto& object : extra)
            scene["objects"].push_back(object);
        Build(scene);
        // The switch is passed to the controller as well as written to the store by Seed, so both
        // agree before the first frame.
        Controller().SetSoundState(soundsOn);
        Frames(2);
    }
    // Loads the shipped menu with the given coins. Like any ASSERT in a helper, a failed one
    // returns from here only, and the event's next steps still run.
    void Menu(int coins = 0, bool graduated = true) {
        Seed(coins, graduated);
        engine::SceneManager::LoadScene("RoadSelect");
        Frames(2);
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "RoadSelect")
            << engine::SceneManager::LastError();
    }
    template <class T> T& In() {
        T* found = engine::SceneManager::ActiveScene()->FindComponent<T>(true);
        // GoogleTest's ASSERT macros need a function returning void, so a missing component is
        // reported by an exception, which fails the test before a null pointer can be followed.
        if (!found) throw std::runtime_error("the scene has no such component");
        return *found;
    }
};

// A vanishing trap on the road.
Json Trap(float x) {
    // The collider is 0.24 high and centred at y = 0.12, so its lower edge lies at 0. The Obstacle
    // layer and DisappearTrigger together make it the trap the PitFall event needs.
    return {
        {"name", "Trap"},
        {"layer", "Obstacle"},
        {"position", {x, 0.12, 0}},
        {"components",
         Json::array({{{"type", "CapsuleCollider2D"}, {"size", {1.4, 0.24}}, {"horizontal", true}},
                      {{"type", "DisappearTrigger"}}})}};
}

// A ninja waiting ahead, woken as the runner comes within five units.
Json Ninja(float x) {
    // The body is 1.2 high and centred at 0.6, which puts its feet at y = 0. The trigger box is
    // centred 5 to the left and is 6 wide, so for Ninja(9) it spans x from 1 to 7 and the runner
    // meets it well before the body. The groundCheck path names the child below, so renaming the
    // object or the child means changing the path too.
    return {{"name", "Ninja"},
            {"layer", "Enemy"},
            {"position", {x, 0.6, 0}},
            {"components",
             Json::array(
                 {{{"type", "Rigidbody2D"}, {"bodyType", "Kinematic"}, {"freezeRotation", true}},
                  {{"type", "CapsuleCollider2D"}, {"size", {0.6, 1.2}}},
                  {{"type", "SpriteRenderer"}, {"sprite", "sprites/ninja/idle.svg"}},
                  {{"type", "NinjaBehaviour"},
                   {"velocityX", -2},
                   {"groundCheck", "Ninja/GroundCheck"},
                   {"whatIsGround", {"Ground"}}},
                  {{"type", "BoxCollider2D"},
                   {"isTrigger", true},
                   {"offset", {-5, 0}},
                   {"size", {6, 3}}}})},
            {"children", Json::array({{{"name", "GroundCheck"}}})}};
}

// One row of the table. The name becomes part of the test's name, and the function gets the
// fixture as an argument, so the same steps can be played twice, with sounds on and off.
struct Event {
    const char* name;
    SoundEffect effect;
    int times; // how often it is heard: the graduation gives its hearts one by one
    std::function<void(SoundEffectsTest&)> happen;
};

class EverySoundEvent : public SoundEffectsTest, public ::testing::WithParamInterface<Event> {};

TEST_P(EverySoundEvent, PlaysItsEffectOnceWithSoundsOnAndNothingWithSoundsOff) {
    const Event& event = GetParam();
    const std::string clip = game::SoundEffectClip(event.effect);
    // Checked first, because a wrong clip name would make the silent half pass without proving
    // anything.
    ASSERT_TRUE(engine::ReadAsset(clip)) << clip << " ships with the game";
    soundsOn = true;
    event.happen(*this);
    EXPECT_EQ(audio->Count(clip), event.times) << event.name;

    // A second full set-up within one test: it gives the silent half a new world and an empty
    // recording. GoogleTest calls TearDown once more at the end, which pairs with the SetUp made
    // here.
    runtest::RunWorldTest::TearDown();
    SetUp();
    // Has to come before the event, since Seed copies the value into the store when the event
    // builds its scene.
    soundsOn = false;
    event.happen(*this);
    // The music follows its own switch; no effect plays.
    for (const std::string& played : audio->played)
        EXPECT_TRUE(played.starts_with("audio/music_")) << played << " played with sounds off";
}

// Each row becomes a test of its own, named by the function at the end. GoogleTest wants such
// names to be unique and made of letters, digits and underscores, so keep to that when adding an
// event.
INSTANTIATE_TEST_SUITE_P(
    Events, EverySoundEvent,
    ::testing::Values(Event{"Jump", SoundEffect::Jump, 1,
                            [](SoundEffectsTest& t) {
                                t.Run(Json::array());
                                t.Runner().JumpButtonDown();
                                t.Frames(3);
                                t.Runner().JumpButtonUp();
                                // A further 1.5 seconds, so that a second play later in the jump
                                // would be counted.
                                t.Frames(90);
                            }},
                      Event{"Turbo", SoundEffect::Turbo, 1,
                            [](SoundEffectsTest& t) {
                                t.Run(Json::array());
                                t.Runner().TurboButtonDown();
                                // Held for ten frames with an expected count of one: the sound
                                // belongs to the press, not to each frame of holding.
                                t.Frames(10);
                                t.Runner().TurboButtonUp();
                                t.Frames(10);
                            }},
                      Event{"SavePoint", SoundEffect::SavePoint, 1,
                            [](SoundEffectsTest& t) {
                                t.Run(Json::array({runtest::TriggerObject(
                                    "Save", {3, 2}, {1, 4}, {{"type", "SavePointBehaviour"}})}));
                                t.Seconds(1.5f);
                            }},
                      Event{"Continue", SoundEffect::Continue, 1,
                            [](SoundEffectsTest& t) {
                                t.Run(Json::array({runtest::HazardObject("Spikes", 4)}));
                                t.Seconds(3.5f); // dead, and the game-over screen is up
                                // Makes sure the runner is really dead before the run is
                                // continued. A failure here returns from the lambda only; the
                                // count in the test body is still checked.
                                ASSERT_FALSE(t.Runner().Object().ActiveSelf());
                                t.Controller().ContinueToPlay();
                                t.Frames(5);
                            }},
                      Event{"PitFall", SoundEffect::PitFall, 1,
                            [](SoundEffectsTest& t) {
                                t.Run(Json::array({Trap(5)}));
                                t.Seconds(2.0f);
                            }},
                      Event{"NinjaSwoop", SoundEffect::NinjaSwoop, 1,
                            [](SoundEffectsTest& t) {
                                t.Run(Json::array({Ninja(9)}));
                                t.Seconds(1.0f);
                            }},
                      Event{"Purchase", SoundEffect::Purchase, 1,
                            [](SoundEffectsTest& t) {
                                t.Menu(100000);
                                // Buying takes two steps: the product is selected first, and the
                                // buy button then acts on that selection.
                                t.In<game::Market>().Heart1ProductSelect();
                                t.In<game::Market>().BuyButtonOnClick();
                                t.Frames(2);
                            }},
                      Event{"Unlock", SoundEffect::Unlock, 1,
                            [](SoundEffectsTest& t) {
                                t.Menu(100000);
                                // As in the market, this call only chooses what to unlock;
                                // OkOnClick confirms it, and the seeded coins pay.
                                t.In<game::UnlockMenuBehaviour>().UnlockAsphaltRoad();
                                t.In<game::UnlockMenuBehaviour>().OkOnClick();
                                t.Frames(2);
                            }},
                      Event{"GraduationHearts", SoundEffect::GraduationHeart, 10,
                            [](SoundEffectsTest& t) {
                                t.Menu(0, /*graduated=*/false);
                                t.In<game::MasterPopUp>().GraduateCall();
                                // Long enough for the ten hearts to arrive one after another; a
                                // shorter wait could end the count early.
                                t.Seconds(20);
                            }},
                      Event{"HeartRegained", SoundEffect::Heart, 1,
                            [](SoundEffectsTest& t) {
                                t.Menu();
                                auto& lives = t.In<game::LifeManager>();
                                // The next heart is due in one minute and the clock then jumps
                                // two, so it is one minute overdue when the frames run. The cast
                                // is to a reference, so it throws if the engine's clock is not the
                                // manual one.
                                lives.nextEnergyTime = engine::Now() + std::chrono::minutes(1);
                                dynamic_cast<engine::ManualClock&>(t.engine_->GetClock())
                                    .Advance(std::chrono::minutes(2));
                                t.Frames(3);
                            }},
                      Event{"AdvertReward", SoundEffect::AdvertReward, 1,
                            [](SoundEffectsTest& t) {
                                // The network is replaced before the menu loads, so the scene's
                                // advert component works with the test one from its start.
                                t.engine_->SetAds(std::make_unique<engine::TestAdNetwork>(
                                    engine::TestAdMode::Fill));
                                t.Menu();
                                t.Seconds(0.6f); // the advert arrives
                                t.In<game::AdMobBehaviour>().ButtonReward();
                                t.In<game::AdMobBehaviour>().ShowRewardedAd();
                                t.Seconds(5.2f);
                            }},
                      Event{"LevelLockOpens", SoundEffect::LevelLockOpen, 1,
                            [](SoundEffectsTest& t) {
                                t.Menu();
                                t.In<game::LeveLSaves>().LockAnim();
                                t.Frames(2);
                            }},
                      Event{"MenuButtonClick", SoundEffect::Click, 1,
                            [](SoundEffectsTest& t) {
                                t.Menu();
                                auto& button = testing_support::Found(
                                    engine::SceneManager::ActiveScene()->Find(
                                        "MenuCanvas/SettingsButton"),
                                    "MenuCanvas/SettingsButton");
                                const engine::Rect r = engine::WidgetRect(button);
                                const engine::Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
                                // This event goes through real pointer input, because the click
                                // sound comes from the engine's handler, which calling a button's
                                // operation directly would bypass.
                                t.engine_->Input().PointerDown(1, centre);
                                t.Frames(1);
                                t.engine_->Input().PointerUp(1, centre);
                                t.Frames(2);
                            }}),
    [](const auto& info) { return std::string(info.param.name); });

// The effects the scenes place as sound sources ask the same switch.
TEST_F(SoundEffectsTest, TheRunnersDeathIsSilentWithSoundsOff) {
    for (bool on : {true, false}) {
        soundsOn = on;
        Run(Json::array({runtest::HazardObject("Spikes", 4)}));
        // Both passes share one device, as no SetUp runs between them. Without this, the death
        // heard in the first pass would still be counted in the second, giving 1 where 0 is
        // expected.
        audio->played.clear();
        Seconds(1.0f);
        EXPECT_EQ(audio->Count("audio/death.ogg"), on ? 1 : 0) << "sounds " << (on ? "on" : "off");
    }
}

} // namespace
