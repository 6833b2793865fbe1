// The main menu has music of its own: it follows the music switch as a run's music does, and
// gives way to the road's music the moment a run starts.
#include "engine/core/SceneManager.h"
#include "engine/device/PrefStore.h"
#include "game/core/StoreKeys.h"
#include "tests/game/run/RunWorld.h"
#include "tests/support/RecordingAudioDevice.h"

namespace {

namespace keys = game::keys;

// Swaps a recording audio device into the engine, loads the menu and then a run, and asks the
// device which music files are playing and how often each was started. Each test calls Open first,
// because that fills the audio pointer and loads the menu scene. The engine owns the device; the
// fixture keeps only a borrowed pointer to it.
class MenuMusicTest : public runtest::RunWorldTest {
protected:
    testing_support::RecordingAudioDevice* audio = nullptr;

    void Open(bool musicOn) {
        auto owned = std::make_unique<testing_support::RecordingAudioDevice>();
        // The raw pointer is taken before the move, which leaves owned null.
        audio = owned.get();
        engine_->SetAudio(std::move(owned));
        auto& prefs = engine_->Prefs();
        prefs.SetInt(keys::kInitialisedId.name, 2001);
        prefs.SetInt(keys::kNumberOfHealths.name, 3);
        prefs.SetInt(keys::kGrassRoadState.name, 1);
        prefs.SetInt(keys::kAudioState.name, musicOn ? 1 : 0);
        prefs.SetInt(keys::kSoundState.name, 1);
        prefs.SetInt(keys::kNotGraduated.name, 1);
        prefs.SetInt(keys::kUserManual.name, 1);
        engine::SceneManager::LoadScene("RoadSelect");
        Frames(3);
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "RoadSelect")
            << engine::SceneManager::LastError();
    }
    static constexpr const char* kMenu = "audio/music_menu.ogg";
    static constexpr const char* kGrass = "audio/music_grass.ogg";
};

TEST_F(MenuMusicTest, PlaysInTheMenuAndStopsWhenTheRunsMusicStarts) {
    Open(true);
    EXPECT_TRUE(audio->Playing(kMenu));
    engine::SceneManager::LoadScene("GrassRoad");
    Frames(3);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "GrassRoad");
    EXPECT_FALSE(audio->Playing(kMenu));
    EXPECT_TRUE(audio->Playing(kGrass));
    EXPECT_EQ(audio->Count(kMenu), 1) << "started once, never restarted";
}

TEST_F(MenuMusicTest, IsSilentWithTheMusicSwitchOff) {
    Open(false);
    // Thirty more frames give a late start time to show, and a count of 0 also rules out music
    // that began and stopped again.
    Frames(30);
    EXPECT_EQ(audio->Count(kMenu), 0);
}

} // namespace
