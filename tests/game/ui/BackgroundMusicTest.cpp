// The background music follows the music switch and stays silent while the game asks for
// silence; every time it comes back it starts from the beginning of its clip.
#include "engine/audio/SoundSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/ComponentRegistry.h"
#include "game/core/GameController.h"
#include "game/ui/BackgroundMusicController.h"
#include "tests/game/ui/ScreensScene.h"
#include "tests/support/Found.h"
#include "tests/support/TestEngine.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// A sound source that records what the music controller asks of it.
class RecordingSoundSource : public engine::SoundSource {
public:
    int starts = 0; // each Play starts the clip from its beginning
    // Counts every call, also those made while nothing is playing.
    int stops = 0;
    // Tests also write this directly, to act out a clip that ends by itself.
    bool playing = false;

    void Play() override {
        ++starts;
        playing = true;
    }
    void Stop() override {
        ++stops;
        playing = false;
    }
    bool IsPlaying() const override { return playing; }
    // Replaces the base class's start-up, so only Play, Stop and the tests themselves change
    // `playing`.
    void OnStart() override {}
};

// The scene data below names this type, and declaring the base lets it stand where a SoundSource
// is wanted.
SPRINTWAY_COMPONENT(RecordingSoundSource) {
    type.Base<engine::SoundSource>();
}

class BackgroundMusic : public ::testing::Test {
protected:
    testing_support::TestEngine test;
    game::BackgroundMusicController* controller = nullptr;
    RecordingSoundSource* music = nullptr;

    // The preferences are seeded before the scene loads, so the music switch already has its value
    // when the controller is created. No frame runs here; each test steps the first one itself.
    void Enter(bool audioOn, bool sceneSetContact = false) {
        screens_test::Seed(test.Engine().Prefs(), {.audioOn = audioOn});
        // The JSON is cut just before the value of musicContact, and the pieces after it supply
        // that value and close the object.
        test.LoadScene(screens_test::SceneWith(
            std::string(R"({"name": "Music", "components": [{"type": "RecordingSoundSource"},
                {"type": "BackgroundMusicController", "music": "Music", "musicContact": )") +
            (sceneSetContact ? "true" : "false") + "}]}"));
        controller = test.Scene().FindComponent<game::BackgroundMusicController>(true);
        music = test.Scene().FindComponent<RecordingSoundSource>(true);
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(music, nullptr);
    }
    game::GameController& Game() {
        return testing_support::Found(test.Scene().FindComponent<game::GameController>(),
                                      "game::GameController");
    }
};

// The scene loads with musicContact set, yet one frame later it is false and the clip plays, so
// the loaded value doesn't count. The 100 further frames would raise `starts` if the controller
// called Play on a clip that is already playing.
TEST_F(BackgroundMusic, PlaysFromTheFirstFrameWhenSwitchedOnEvenIfTheSceneAskedForSilence) {
    Enter(true, /*sceneSetContact=*/true);
    test.Frames(1);
    EXPECT_FALSE(controller->musicContact);
    EXPECT_TRUE(music->playing);
    test.Frames(100);
    EXPECT_EQ(music->starts, 1) << "a playing clip is left alone";
}

TEST_F(BackgroundMusic, StaysSilentWhileSwitchedOff) {
    Enter(false);
    test.Frames(20);
    EXPECT_EQ(music->starts, 0);
    EXPECT_FALSE(music->playing);
}

// A frame follows each switch because the controller acts on the switch during a frame. The two
// starts are the one on the first frame and the one after switching on again.
TEST_F(BackgroundMusic, SwitchingOffStopsItNextFrameAndOnAgainStartsFromTheBeginning) {
    Enter(true);
    test.Frames(1);
    Game().SetAudioState(false);
    test.Frames(1);
    EXPECT_FALSE(music->playing);
    Game().SetAudioState(true);
    test.Frames(1);
    EXPECT_TRUE(music->playing);
    EXPECT_EQ(music->starts, 2);
}

TEST_F(BackgroundMusic, SilentWhileTheRunnerIsDeadAndBackFromTheBeginningAfterTheRespawn) {
    Enter(true);
    test.Frames(1);
    // Setting the flag by hand gives the silence without needing a runner in the scene.
    controller->musicContact = true; // the death sequence
    test.Frames(1);
    EXPECT_FALSE(music->playing);
    // Taken after the first silent frame, so the next 60 frames must add exactly 60 stops. A
    // controller that stopped the clip only on the change would fail here.
    const int stopsSoFar = music->stops;
    test.Frames(60);
    EXPECT_FALSE(music->playing) << "silent even with the switch on";
    EXPECT_EQ(music->stops, stopsSoFar + 60) << "kept stopped every frame";
    EXPECT_EQ(music->starts, 1);

    controller->musicContact = false; // the respawn
    test.Frames(1);
    EXPECT_TRUE(music->playing);
    EXPECT_EQ(music->starts, 2);
}

// Nothing clears the flag here, unlike after a respawn, so the single start must stay the only one
// through all five seconds.
TEST_F(BackgroundMusic, StaysOffForTheRestOfTheSceneAfterTheFinish) {
    Enter(true);
    test.Frames(1);
    controller->musicContact = true; // the level finish
    test.Seconds(5);
    EXPECT_FALSE(music->playing);
    EXPECT_EQ(music->starts, 1);
}

TEST_F(BackgroundMusic, AClipThatEndedStartsAgainNextFrame) {
    Enter(true);
    test.Frames(1);
    // The flag is cleared without a call to Stop, as when a clip runs out, so the controller can
    // notice it only through IsPlaying.
    music->playing = false; // the clip ran to its end
    test.Frames(1);
    EXPECT_TRUE(music->playing);
    EXPECT_EQ(music->starts, 2);
}

// The controller has no "music" field here. Capture begins after loading, so the report has to
// come from one of the three frames, and finishing them shows the scene survives without a source.
TEST_F(BackgroundMusic, AMissingClipIsReportedAndTheSceneRunsOn) {
    screens_test::Seed(test.Engine().Prefs(), {});
    test.LoadScene(screens_test::SceneWith(
        R"({"name": "Music", "components": [{"type": "BackgroundMusicController"}]})"));
    engine::Log::StartCapture();
    test.Frames(3);
    const auto lines = engine::Log::StopCapture();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "BackgroundMusicController on \"Music\" has no music"),
              lines.end());
}

} // namespace
