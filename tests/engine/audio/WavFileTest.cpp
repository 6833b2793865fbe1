// Clip lengths come from the WAV header: the silent device counts a clip as playing for that
// long, so the header must be read right for every format we might ship, and a damaged file
// must be turned away with a reason rather than read past its end.
#include "engine/audio/WavFile.h"
#include "tests/engine/audio/ClipFolder.h"

#include <gtest/gtest.h>

namespace {

// Encodes short tones in memory, parses them back with ParseWavInfo and compares the result with
// what was written; no file is touched. The round trip covers good headers, and the later tests
// cut, patch or extend the bytes at fixed offsets. Those offsets rely on the layout EncodeWav
// produces: 12 bytes of RIFF header, a 24-byte format chunk, then 8 bytes of data header, so
// samples begin at byte 44.
struct FormatCase {
    int rate, channels, bits;
    double seconds;
};

class WavRoundTrip : public ::testing::TestWithParam<FormatCase> {};

TEST_P(WavRoundTrip, HeaderGivesTheFormatAndLengthThatWereWritten) {
    const FormatCase c = GetParam();
    std::string error;
    auto info =
        engine::ParseWavInfo(audio_tests::Tone(c.seconds, c.rate, c.channels, c.bits), &error);
    ASSERT_TRUE(info) << error;
    EXPECT_EQ(info->sampleRate, c.rate);
    EXPECT_EQ(info->channels, c.channels);
    EXPECT_EQ(info->bitsPerSample, c.bits);
    EXPECT_EQ(info->format, 1);
    // The length is rounded to whole frames, so it may differ by one frame's time. The case of 0.0
    // seconds shows that an empty data chunk is valid, not damage.
    EXPECT_NEAR(info->Seconds(), c.seconds, 1.0 / c.rate);
}

INSTANTIATE_TEST_SUITE_P(Formats, WavRoundTrip,
                         ::testing::Values(FormatCase{44100, 1, 16, 0.26},
                                           FormatCase{22050, 1, 8, 0.5},
                                           FormatCase{48000, 2, 16, 1.25},
                                           FormatCase{8000, 2, 8, 0.0}));

TEST(WavFile, SamplesAreClippedAndEncodedAtFullScale) {
    // The first two samples lie outside -1 to 1 and must be clamped: unclamped, 1.5 would scale to
    // about 49150 and wrap in 16 bits.
    std::string bytes = engine::EncodeWav({1.5f, -1.5f, 0.0f}, 44100, 1, 16);
    ASSERT_EQ(bytes.size(), 44u + 6u);
    auto sample = [&](int i) {
        // Low byte first. The unsigned casts stop a byte of 0x80 or more from sign-extending over
        // the other half.
        return std::int16_t(std::uint8_t(bytes[44 + 2 * i]) |
                            (std::uint8_t(bytes[45 + 2 * i]) << 8));
    };
    EXPECT_EQ(sample(0), 32767);
    // The scale is the same both ways, so the lowest value is -32767 and not -32768.
    EXPECT_EQ(sample(1), -32767);
    EXPECT_EQ(sample(2), 0);
}

TEST(WavFile, ChunksBeforeTheDataAreSkippedWhateverTheirPadding) {
    std::string clip = audio_tests::Tone(0.1, 44100, 1, 16);
    // A three-byte "LIST" chunk (padded to four) between the format and the data.
    std::string list("LIST\x03\0\0\0abc\0", 12);
    // Byte 36 is where the data chunk starts. The size in the RIFF header is left as it was, so
    // the parser must not depend on it matching.
    clip.insert(36, list);
    auto info = engine::ParseWavInfo(clip);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->frames, 4410u);
}

TEST(WavFile, DataCutShortCountsOnlyTheWholeFramesThatArePresent) {
    std::string clip = audio_tests::Tone(1.0, 44100, 2, 16);
    // The header still claims 44100 frames, but 4003 bytes of samples remain; at 4 bytes a frame
    // that is 1000 whole ones.
    clip.resize(44 + 1000 * 4 + 3); // 1000 stereo frames and a piece of the next
    auto info = engine::ParseWavInfo(clip);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->frames, 1000u);
}

struct BadCase {
    const char* what;
    std::string bytes;
    const char* reason;
};

// Overwrites bytes in place, so the clip keeps its length and just one header field is wrong.
// Replacements holding zero bytes need an explicit length, or the string would end at the first
// zero.
std::string Patched(std::size_t at, std::string replacement) {
    std::string clip = audio_tests::Tone(0.1, 44100, 1, 16);
    clip.replace(at, replacement.size(), replacement);
    return clip;
}

class WavRejects : public ::testing::TestWithParam<BadCase> {};

TEST_P(WavRejects, DamagedFileIsRefusedWithItsReason) {
    std::string error;
    EXPECT_FALSE(engine::ParseWavInfo(GetParam().bytes, &error));
    // A matching reason proves the file was refused for the damage under test and not for some
    // other fault.
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << GetParam().what << ": " << error;
}

INSTANTIATE_TEST_SUITE_P(
    Damage, WavRejects,
    ::testing::Values(
        BadCase{"empty", "", "too short"},
        BadCase{"a text file", "hello, this is not a clip", "RIFF"},
        BadCase{"only the header", std::string("RIFF\0\0\0\0WAVE", 12), "no format chunk"},
        BadCase{"no data", audio_tests::Tone(0.1, 44100, 1, 16).substr(0, 36), "no data chunk"},
        BadCase{"format chunk claims more than the file",
                Patched(16, std::string("\xff\xff\xff\x7f", 4)), "cut short"},
        BadCase{"compressed data", Patched(20, std::string("\x55\0", 2)), "not PCM"},
        BadCase{"no channels", Patched(22, std::string("\0\0", 2)), "impossible"},
        BadCase{"zero frame size", Patched(32, std::string("\0\0", 2)), "impossible"},
        BadCase{"data before format", std::string("RIFF\0\0\0\0WAVEdata\0\0\0\0", 20),
                "before the format"}),
    [](const auto& info) {
        // Test names cannot hold spaces, so "no data" becomes "no_data".
        std::string name;
        for (char ch : std::string(info.param.what))
            name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

} // namespace
