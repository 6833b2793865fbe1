// An Ogg Vorbis clip's length comes from its pages without decoding: the silent device counts
// a clip as playing for that long, so it must be read right, and a damaged or foreign file
// must be turned away with a reason rather than read past its end.
#include "engine/audio/OggVorbisInfo.h"
#include "tests/engine/audio/ClipFolder.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace {

// Appends the low `bytes` bytes of v, lowest first, which is the byte order of the numbers in Ogg
// and Vorbis headers. 44100 in 4 bytes becomes AC44 turned round: 44 AC 00 00.
void PutLittle(std::string& out, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(char((v >> (8 * i)) & 0xff));
}

// One page of a stream holding `body` (under 255 bytes, one segment).
std::string Page(std::uint64_t granule, const std::string& body, std::uint32_t serial = 7) {
    std::string page = "OggS";
    page.push_back(0); // version
    page.push_back(0); // header type
    PutLittle(page, granule, 8);
    PutLittle(page, serial, 4);
    // Every page gets sequence 0, and its header type is 0 too, so these tests only pass with a
    // parser that insists on neither rising page numbers nor a first-page flag.
    PutLittle(page, 0, 4); // sequence
    PutLittle(page, 0, 4); // checksum: not read
    page.push_back(1);
    // The segment's length. In Ogg a length of 255 means the packet goes on in the next segment,
    // and a longer body would not fit the byte at all, hence the limit on `body`.
    page.push_back(char(body.size()));
    return page + body;
}

// Builds the 30-byte first packet: 7 bytes of type and codec name, version, channels, rate and 14
// zero bytes. Exactly 7 bytes are read from `codec`, so a replacement must hold at least that
// many.
std::string Identification(int channels, std::uint32_t rate, const char* codec = "\x01vorbis") {
    std::string packet(codec, 7);
    PutLittle(packet, 0, 4);
    packet.push_back(char(channels));
    PutLittle(packet, rate, 4);
    packet.append(14, '\0');
    return packet;
}

// All 64 bits set is Ogg's mark for a page on which no packet ends, so it must not be taken for a
// huge frame count.
const std::uint64_t kNoPosition = ~std::uint64_t(0);

TEST(OggVorbisInfo, TheLastPagesPositionCountsTheFrames) {
    // The position is a running total, not a count per page: the answer is the last one, 66150 /
    // 44100 = 1.5 s, and not 22050 + 66150.
    std::string file = Page(0, Identification(2, 44100)) + Page(kNoPosition, "comments") +
                       Page(22050, "audio one") + Page(66150, "audio two");
    std::string error;
    auto info = engine::ParseOggVorbisInfo(file, &error);
    ASSERT_TRUE(info) << error;
    EXPECT_EQ(info->channels, 2);
    EXPECT_EQ(info->sampleRate, 44100);
    EXPECT_EQ(info->frames, 66150u);
    EXPECT_DOUBLE_EQ(info->Seconds(), 1.5);
}

TEST(OggVorbisInfo, AFileCutShortCountsItsWholePages) {
    std::string whole = Page(0, Identification(1, 22050)) + Page(11025, "audio one");
    // The last page announces 14 bytes of body but keeps 10 after the cut, so its position is
    // dropped. What remains is 11025 / 22050 = 0.5 s; counting the cut page would give 2 s.
    std::string last = Page(44100, "audio two, cut");
    auto info = engine::ParseOggVorbisInfo(whole + last.substr(0, last.size() - 4));
    ASSERT_TRUE(info);
    EXPECT_DOUBLE_EQ(info->Seconds(), 0.5);
}

TEST(OggVorbisInfo, AnotherStreamsPagesAreNotCounted) {
    // The foreign page comes last and has the highest position, so a parser that ignored the
    // serial would answer 10 s instead of 1 s.
    std::string file = Page(0, Identification(1, 44100)) + Page(44100, "ours") +
                       Page(441000, "theirs", /*serial=*/99);
    auto info = engine::ParseOggVorbisInfo(file);
    ASSERT_TRUE(info);
    EXPECT_DOUBLE_EQ(info->Seconds(), 1.0);
}

struct BadFile {
    // Becomes part of the test's name, so it may hold no spaces or punctuation and must differ
    // from the other cases.
    const char* name;
    std::string bytes;
    const char* reason;
};

class OggVorbisInfoRefuses : public ::testing::TestWithParam<BadFile> {};

TEST_P(OggVorbisInfoRefuses, WithAReason) {
    std::string error;
    EXPECT_FALSE(engine::ParseOggVorbisInfo(GetParam().bytes, &error));
    EXPECT_EQ(error, GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Damaged, OggVorbisInfoRefuses,
    ::testing::Values(BadFile{"Empty", "", "not an Ogg file"},
                      BadFile{"OnlyTheMagic", "OggS", "not an Ogg file"},
                      BadFile{"Opus", Page(0, Identification(2, 48000, "OpusHea")) + Page(960, "x"),
                              "not an Ogg Vorbis stream"},
                      BadFile{"NoChannels", Page(0, Identification(0, 44100)) + Page(10, "x"),
                              "identification header holds impossible values"},
                      BadFile{"NoRate", Page(0, Identification(1, 0)) + Page(10, "x"),
                              "identification header holds impossible values"},
                      BadFile{"NoPosition", Page(kNoPosition, Identification(1, 44100)),
                              "no whole page with a position"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClipLength, WavAndOggAreToldApartByTheirFirstBytes) {
    auto wav = engine::ClipLengthSeconds(audio_tests::Tone(0.25, 44100, 2, 16));
    ASSERT_TRUE(wav);
    EXPECT_NEAR(*wav, 0.25, 1e-6);
    auto ogg = engine::ClipLengthSeconds(Page(0, Identification(1, 8000)) + Page(4000, "a"));
    ASSERT_TRUE(ogg);
    EXPECT_DOUBLE_EQ(*ogg, 0.5);
    std::string error;
    // Bytes that do not start as Ogg are handled as WAV, so the reason given for any other format
    // is the WAV one.
    EXPECT_FALSE(engine::ClipLengthSeconds("ID3 and then an mp3", &error));
    EXPECT_EQ(error, "not a RIFF/WAVE file");
}

} // namespace
