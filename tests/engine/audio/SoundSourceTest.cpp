// A sound source on the silent device (CI has no sound card): it plays nothing but answers
// "is it playing?" the way a real one would, in game time, so the game's music and sound
// logic runs the same with and without sound.
#include "engine/audio/SoundSource.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"
#include "tests/engine/audio/ClipFolder.h"
#include "tests/support/Found.h"
#include "tests/support/TestEngine.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Shows the device handle so a test can ask the device itself whether the clip still plays.
class ProbeSoundSource : public engine::SoundSource {
public:
    int Handle() const { return channel_; }
};

SPRINTWAY_COMPONENT(ProbeSoundSource) {
    type.Base<engine::SoundSource>();
}

class SilentSound : public ::testing::Test {
protected:
    testing_support::TestEngine test;
    audio_tests::ClipFolder clips; // after the engine, which sets its own asset root

    ProbeSoundSource& Speaker(const std::string& clip, bool loop = false, bool playOnStart = true) {
        test.LoadScene(
            R"({"objects": [{"name": "Speaker", "components": [{"type": "ProbeSoundSource",
            "clip": ")" +
            clip + R"(", "loop": )" + (loop ? "true" : "false") +
            R"(, "volume": 0.5, "playOnStart": )" + (playOnStart ? "true" : "false") + "}]}]}");
        return testing_support::Found(test.Scene().FindComponent<ProbeSoundSource>(true),
                                      "sound source");
    }
};

TEST_F(SilentSound, TheDeviceIsSilentAndKnowsTheClipLength) {
    auto& audio = test.Engine().Audio();
    EXPECT_TRUE(audio.IsSilent());
    EXPECT_NEAR(audio.ClipSeconds("audio/half.wav"), 0.5, 1e-6);
    EXPECT_NEAR(audio.ClipSeconds("audio/quarter.wav"), 0.25, 1e-6);
}

TEST_F(SilentSound, AClipPlayedOncePlaysForItsLengthInGameTime) {
    auto& source = Speaker("audio/half.wav");
    test.Frames(1); // first frame: playOnStart
    EXPECT_TRUE(source.IsPlaying());
    test.Frames(28); // 28/60 s later, still inside half a second
    EXPECT_TRUE(source.IsPlaying());
    test.Frames(3); // 31/60 s after it began
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SilentSound, WithoutPlayOnStartItWaitsForPlay) {
    auto& source = Speaker("audio/half.wav", false, /*playOnStart=*/false);
    test.Frames(5);
    EXPECT_FALSE(source.IsPlaying());
    // The way a button or a timed invocation reaches it: by operation name.
    ASSERT_TRUE(engine::ComponentRegistry::Instance().Call(source, "Play"));
    EXPECT_TRUE(source.IsPlaying());
    ASSERT_TRUE(engine::ComponentRegistry::Instance().Call(source, "Stop"));
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SilentSound, PlayingAgainStartsTheClipFromItsBeginning) {
    auto& source = Speaker("audio/half.wav");
    test.Frames(1);
    int first = source.Handle();
    test.Frames(20);
    source.Play();
    EXPECT_FALSE(test.Engine().Audio().IsPlaying(first)) << "the earlier playing is stopped";
    test.Frames(20); // 40/60 s after the first start, 20/60 s after the second
    EXPECT_TRUE(source.IsPlaying());
    test.Frames(12);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SilentSound, ALoopingClipPlaysUntilStopped) {
    auto& source = Speaker("audio/quarter.wav", /*loop=*/true);
    test.Frames(150); // ten times its length
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    test.Frames(1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SilentSound, PauseHoldsAClipWhereItWas) {
    auto& source = Speaker("audio/half.wav");
    test.Frames(16); // about a quarter second in
    engine::Time::SetTimeScale(0);
    test.Frames(600);
    EXPECT_TRUE(source.IsPlaying());
    engine::Time::SetTimeScale(1);
    test.Frames(12);
    EXPECT_TRUE(source.IsPlaying());
    test.Frames(4);
    EXPECT_FALSE(source.IsPlaying());
}

struct Ending {
    const char* how;
    void (*end)(testing_support::TestEngine&, ProbeSoundSource&);
};

class SoundEnds : public SilentSound, public ::testing::WithParamInterface<Ending> {};

TEST_P(SoundEnds, TheClipStopsWithItsSource) {
    auto& source = Speaker("audio/quarter.wav", /*loop=*/true);
    test.Frames(2);
    int handle = source.Handle();
    ASSERT_TRUE(test.Engine().Audio().IsPlaying(handle));
    GetParam().end(test, source);
    test.Frames(2);
    EXPECT_FALSE(test.Engine().Audio().IsPlaying(handle)) << GetParam().how;
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SoundEnds,
    ::testing::Values(
        Ending{"disabled", [](auto&, auto& s) { s.SetEnabled(false); }},
        Ending{"object deactivated", [](auto&, auto& s) { s.Object().SetActive(false); }},
        Ending{"object removed", [](auto& t, auto& s) { t.Scene().Remove(s.Object()); }},
        Ending{"scene replaced", [](auto& t, auto&) { t.EmptyScene("Next"); }}),
    [](const auto& info) {
        std::string name;
        for (char ch : std::string(info.param.how))
            name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

struct BadClip {
    const char* clip;
    const char* logged; // a piece of the one line logged for it
};

class UnplayableClip : public SilentSound, public ::testing::WithParamInterface<BadClip> {};

TEST_P(UnplayableClip, IsLoggedOnceAndStaysSilent) {
    engine::Log::StartCapture();
    auto& source = Speaker(GetParam().clip, false, /*playOnStart=*/false);
    for (int i = 0; i < 3; ++i) {
        source.Play();
        test.Frames(1);
        EXPECT_FALSE(source.IsPlaying());
    }
    auto lines = engine::Log::StopCapture();
    auto count = std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(GetParam().logged) != std::string::npos;
    });
    EXPECT_EQ(count, 1) << "clip \"" << GetParam().clip << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Clips, UnplayableClip,
    ::testing::Values(BadClip{"audio/missing.wav", "\"audio/missing.wav\" cannot be played"},
                      BadClip{"audio/broken.wav", "\"audio/broken.wav\" cannot be played"},
                      BadClip{"../outside.wav", "\"../outside.wav\" cannot be played"},
                      BadClip{"", "has no clip"}));

} // namespace
