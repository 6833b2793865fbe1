// The SDL_mixer device, run on SDL's "dummy" driver (no sound card needed): clips of any WAV
// format load at their true length, handles never mix up two clips, there is always a
// channel for one more sound, and without any device the game falls back to silence.
#include "engine/audio/AudioDevice.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/OggVorbisInfo.h"
#include "engine/audio/SoundSource.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "tests/engine/audio/ClipFolder.h"
#include "tests/support/Found.h"
#include "tests/support/TestEngine.h"

#include <SDL_mixer.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <set>

namespace {

// Sets an environment variable for the length of one test.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) previous_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (previous_)
            setenv(name_, previous_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> previous_;
};

class Mixer : public ::testing::Test {
protected:
    ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
    testing_support::TestEngine test;
    audio_tests::ClipFolder clips;
    std::unique_ptr<engine::AudioDevice> audio = engine::CreateAudioDevice(true);

    void SetUp() override { ASSERT_FALSE(audio->IsSilent()) << "the dummy driver should open"; }
};

TEST_F(Mixer, ClipsOfOtherFormatsAreConvertedAndKeepTheirLength) {
    EXPECT_NEAR(audio->ClipSeconds("audio/half.wav"), 0.5, 0.001) << "22.05 kHz 8-bit mono";
    EXPECT_NEAR(audio->ClipSeconds("audio/quarter.wav"), 0.25, 0.001) << "44.1 kHz 16-bit stereo";
}

// A scene's clips, a hidden source's too, are read when it is loaded: the frame that first
// plays one does not read and convert it. Here the file is gone by then, and it still plays.
TEST_F(Mixer, ASceneLoadReadsItsClipsAhead) {
    test.Engine().SetAudio(std::move(audio));
    engine::Scene& scene = test.LoadScene(R"({"objects": [{"name": "Music", "active": false,
        "components": [{"type": "SoundSource", "clip": "audio/half.wav"}]}]})");
    test.Engine().PrepareLoadedScene(scene);
    std::filesystem::remove(engine::AssetRoot() + "/audio/half.wav");
    testing_support::Found(scene.Find("Music"), "Music").SetActive(true);
    auto* music =
        testing_support::Found(scene.Find("Music"), "Music").GetComponent<engine::SoundSource>();
    music->Play();
    EXPECT_TRUE(music->IsPlaying());
}

// Music is tens of megabytes decoded: reading a long clip lets go of the other long ones that
// are not playing, and keeps every effect and the music still playing.
TEST_F(Mixer, LongClipsDoNotPileUp) {
    auto* mixer = dynamic_cast<engine::MixerAudioDevice*>(audio.get());
    ASSERT_NE(mixer, nullptr);
    for (const char* name : {"audio/road1.wav", "audio/road2.wav", "audio/road3.wav"})
        clips.Write(name, audio_tests::Tone(21, 8000, 1, 8));
    audio->Preload("audio/half.wav");
    const int first = audio->Play("audio/road1.wav", true, 1.0f);
    audio->Preload("audio/road2.wav");
    EXPECT_EQ(mixer->HeldClips(), 3u) << "the playing music stays";
    EXPECT_TRUE(audio->IsPlaying(first));
    audio->Stop(first);
    audio->Preload("audio/road3.wav");
    EXPECT_EQ(mixer->HeldClips(), 2u) << "the effect and the newest music";
    EXPECT_NEAR(audio->ClipSeconds("audio/road1.wav"), 21, 0.001) << "read again when asked";
}

TEST_F(Mixer, AHandleOnlyEverMeansItsOwnPlaying) {
    int first = audio->Play("audio/half.wav", false, 1.0f);
    ASSERT_GE(first, 0);
    EXPECT_TRUE(audio->IsPlaying(first));
    // The clip ends by itself, as every clip does, without the device being told...
    Mix_HaltChannel(-1);
    EXPECT_FALSE(audio->IsPlaying(first));
    // ...and its channel goes to the next clip. The old handle must not see that clip.
    int second = audio->Play("audio/quarter.wav", true, 0.5f);
    ASSERT_GE(second, 0);
    EXPECT_NE(second, first);
    EXPECT_FALSE(audio->IsPlaying(first));
    audio->Stop(first);
    audio->SetVolume(first, 0.0f);
    EXPECT_TRUE(audio->IsPlaying(second)) << "a stale handle cannot stop the new clip";
    // A fresh device hands out channel 0 first, and again once it is free.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2) << "nor change its volume";
    audio->Stop(second);
    EXPECT_FALSE(audio->IsPlaying(second));
}

TEST_F(Mixer, MoreSoundsThanChannelsStillAllPlay) {
    std::set<int> handles;
    for (int i = 0; i < 40; ++i) {
        int handle = audio->Play(i % 2 ? "audio/half.wav" : "audio/quarter.wav", true, 0.1f);
        ASSERT_GE(handle, 0) << "sound " << i;
        handles.insert(handle);
    }
    EXPECT_EQ(handles.size(), 40u);
    for (int handle : handles)
        EXPECT_TRUE(audio->IsPlaying(handle));
    audio->StopAll();
    for (int handle : handles)
        EXPECT_FALSE(audio->IsPlaying(handle));
}

TEST_F(Mixer, AnUnreadableClipIsLoggedOnceAndGetsNoHandle) {
    engine::Log::StartCapture();
    for (const char* clip :
         {"audio/missing.wav", "audio/broken.wav", "audio/missing.wav", "audio/broken.wav"})
        EXPECT_EQ(audio->Play(clip, false, 1.0f), -1) << clip;
    EXPECT_EQ(audio->ClipSeconds("audio/broken.wav"), 0.0);
    auto lines = engine::Log::StopCapture();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) {
                                return l.find("cannot be played") != std::string::npos;
                            }),
              2);
    EXPECT_FALSE(audio->IsPlaying(-1));
}

TEST_F(Mixer, ASoundSourcePlaysThroughItAndStopsWithItsObject) {
    test.Engine().SetAudio(std::move(audio));
    test.LoadScene(R"({"objects": [{"name": "Music", "components": [{"type": "SoundSource",
        "clip": "audio/half.wav", "loop": true, "volume": 0.3, "playOnStart": true}]}]})");
    auto* music = test.Scene().FindComponent<engine::SoundSource>(true);
    ASSERT_NE(music, nullptr);
    test.Frames(1);
    EXPECT_TRUE(music->IsPlaying());
    music->volume = 0.8f; // follows on the next frame without restarting
    test.Frames(1);
    EXPECT_TRUE(music->IsPlaying());
    music->SetEnabled(false);
    EXPECT_FALSE(music->IsPlaying());
}

TEST(MixerGameClips, EveryClipOfTheGameLoadsAtItsLength) {
    ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
    auto audio = engine::CreateAudioDevice(true);
    ASSERT_FALSE(audio->IsSilent());
    int clips = 0;
    for (const auto& entry : std::filesystem::directory_iterator(engine::AssetRoot() + "/audio")) {
        if (entry.path().extension() != ".ogg") continue;
        ++clips;
        const std::string name = entry.path().stem().string();
        const std::string clip = "audio/" + name + ".ogg";
        auto bytes = engine::ReadAsset(clip);
        ASSERT_TRUE(bytes) << clip;
        std::string error;
        auto info = engine::ParseOggVorbisInfo(*bytes, &error);
        ASSERT_TRUE(info) << clip << ": " << error;
        EXPECT_EQ(info->sampleRate, 44100) << clip;
        // Music in stereo, effects in the middle.
        EXPECT_EQ(info->channels, name.starts_with("music_") ? 2 : 1) << clip;
        // The silent device's length (read from the pages) is what the mixer plays.
        EXPECT_NEAR(audio->ClipSeconds(clip), info->Seconds(), 0.001) << clip;
    }
    EXPECT_GE(clips, 16);
}

// The game's music streams from its compressed bytes (a whole piece decoded would be twenty
// megabytes and a third of a second): nothing is held decoded, it loops until stopped, and a
// second piece replaces the first on the one music stream, the first's handle then ended.
TEST(MixerGameClips, MusicStreamsAndOnePieceReplacesAnother) {
    ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
    auto device = engine::CreateAudioDevice(true);
    auto* mixer = dynamic_cast<engine::MixerAudioDevice*>(device.get());
    ASSERT_NE(mixer, nullptr);
    mixer->Preload("audio/music_menu.ogg");
    const int menu = mixer->Play("audio/music_menu.ogg", true, 0.6f);
    ASSERT_GT(menu, 0);
    EXPECT_TRUE(mixer->IsPlaying(menu));
    EXPECT_EQ(mixer->HeldClips(), 0u) << "nothing decoded whole";
    const int coin = mixer->Play("audio/coin.ogg", false, 1.0f);
    EXPECT_TRUE(mixer->IsPlaying(coin)) << "effects play beside the music";
    EXPECT_TRUE(mixer->IsPlaying(menu));
    const int road = mixer->Play("audio/music_grass.ogg", true, 0.6f);
    EXPECT_FALSE(mixer->IsPlaying(menu));
    EXPECT_TRUE(mixer->IsPlaying(road));
    mixer->SetVolume(road, 0.3f);
    mixer->Stop(menu); // an ended handle stops nothing
    EXPECT_TRUE(mixer->IsPlaying(road));
    mixer->Stop(road);
    EXPECT_FALSE(mixer->IsPlaying(road));
    EXPECT_NEAR(mixer->ClipSeconds("audio/music_grass.ogg"), 96.0, 0.001);
}

TEST(AudioFallback, WithoutASoundDeviceTheGamePlaysSilently) {
    ScopedEnv driver{"SDL_AUDIODRIVER", "no-such-driver"};
    engine::Log::StartCapture();
    auto audio = engine::CreateAudioDevice(true);
    auto lines = engine::Log::StopCapture();
    ASSERT_TRUE(audio);
    EXPECT_TRUE(audio->IsSilent());
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("No sound device") != std::string::npos;
    }));
    EXPECT_TRUE(engine::CreateAudioDevice(false)->IsSilent());
}

TEST(AudioFallback, AMissingCardIsOneLineWithoutTheSoundLibrarysOwnLines) {
    // ALSA without a card prints its whole configuration search on standard error.
    ScopedEnv driver{"SDL_AUDIODRIVER", "alsa"};
    engine::Log::StartCapture();
    testing::internal::CaptureStderr();
    auto audio = engine::CreateAudioDevice(true);
    const std::string console = testing::internal::GetCapturedStderr();
    auto lines = engine::Log::StopCapture();
    if (!audio->IsSilent()) GTEST_SKIP() << "this machine has a sound card";
    EXPECT_EQ(console.find("ALSA"), console.find("ALSA: ")) << console;
    EXPECT_LE(std::count(console.begin(), console.end(), '\n'), 1) << console;
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("No sound device"), std::string::npos) << lines[0];
}

} // namespace
