// A recording survives being written and read, and bytes that are not a whole, sound
// recording of this format are refused with their reason, never read past their end.
#include "game/run/RunRecording.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Two checkpoints fit 120 steps, and the last input falls exactly on step 120, the last one
// allowed; rows below break this with a third checkpoint and a step of 121. Negative numbers and
// three inputs on step 90 are there to survive the round trip too.
game::RunRecording SampleRun() {
    game::RunRecording r;
    r.physicsVersion = 1;
    r.contentVersion = 0x0123456789abcdefull;
    r.scene = "Level1";
    r.settings = {{"numberOfHealths", 5}, {"RoadType", 1}, {"minus", -7}};
    r.steps = 120;
    r.stateHash = 0xfedcba9876543210ull;
    r.checkpoints = {0xdeadbeef, 0x01020304};
    r.inputs = {{3, game::RunInput::JumpDown, 17},        {3, game::RunInput::TurboDown, 0},
                {40, game::RunInput::JumpUp, -2},         {90, game::RunInput::Pause, 0},
                {90, game::RunInput::Resume, 0},          {90, game::RunInput::OneButtonOn, 0},
                {100, game::RunInput::TurboSwitchOff, 0}, {120, game::RunInput::TurboUp, 0}};
    return r;
}

// 32-bit FNV-1a, worked out here so the tests can seal bytes of their own making. The loop reads
// unsigned char because a negative plain char would be sign-extended and disturb the upper bits in
// the XOR.
std::uint32_t Checksum(const std::string& bytes) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

// The bytes with a correct checksum: what a hostile writer, not a damaged disk, would make.
std::string Sealed(std::string body) {
    // Taken before the loop appends anything, since the sum covers the body only. The bytes go out
    // lowest first: 0x11223344 is appended as 44 33 22 11.
    const std::uint32_t sum = Checksum(body);
    for (int i = 0; i < 4; ++i)
        body.push_back(static_cast<char>(sum >> (8 * i)));
    return body;
}

std::string Refusal(const std::string& bytes) {
    std::string error;
    EXPECT_FALSE(game::DecodeRunRecording(bytes, &error)) << "taken: " << bytes.size() << " bytes";
    return error;
}

TEST(RunRecording, ARunComesBackAsItWasWritten) {
    const game::RunRecording run = SampleRun();
    const std::string bytes = game::EncodeRunRecording(run);
    std::string error;
    const auto read = game::DecodeRunRecording(bytes, &error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, run);
    // Small: the fixed part, two checkpoints and a handful of bytes per input.
    EXPECT_LT(bytes.size(), 110u);
}

TEST(RunRecording, EveryCutOfARecordingIsRefused) {
    const std::string bytes = game::EncodeRunRecording(SampleRun());
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        SCOPED_TRACE(size);
        EXPECT_FALSE(Refusal(bytes.substr(0, size)).empty());
    }
}

TEST(RunRecording, EveryFlippedByteIsRefused) {
    const std::string bytes = game::EncodeRunRecording(SampleRun());
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        std::string damaged = bytes;
        // XOR with 0x20 changes one bit whatever the byte was, and the loop reaches the four
        // checksum bytes as well as the body.
        damaged[at] = static_cast<char>(damaged[at] ^ 0x20);
        SCOPED_TRACE(at);
        EXPECT_FALSE(Refusal(damaged).empty());
    }
}

TEST(RunRecording, BadBytesAreRefusedWithTheirReason) {
    const std::string good = game::EncodeRunRecording(SampleRun());
    // Without its four checksum bytes, so a row can alter the body and seal it again; otherwise
    // the stale sum would be the reason for refusal.
    const std::string body = good.substr(0, good.size() - 4);
    auto recordingWith = [](auto change) {
        game::RunRecording r = SampleRun();
        change(r);
        return game::EncodeRunRecording(r);
    };
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    // In body the magic takes bytes 0 to 3, the format number byte 4, and the length of the scene
    // name byte 17. A length holds seven bits per byte, lowest first, with 0x80 meaning that
    // another byte follows: 80 80 40 is 64 * 16384 = 1048576. Ten ff bytes already carry 70 bits,
    // more than a 64-bit number holds.
    const Case cases[] = {
        {"empty", "", "not a run recording"},
        {"another kind of file", "PNG\x0d\x0a\x1a\x0a and more", "not a run recording"},
        {"the magic alone", "SWRN", "truncated"},
        {"a later format", Sealed("SWRN" + std::string(1, '\x03') + body.substr(5)),
         "recording format 3, this build reads 1 and 2"},
        {"a flipped byte",
         [&] {
             // Left with its old checksum, so the mismatch itself is the reason expected here.
             std::string b = good;
             b[12] ^= 1;
             return b;
         }(),
         "checksum"},
        {"cut short", good.substr(0, good.size() - 3), "checksum"},
        {"bytes after the end", Sealed(body + "x"), "unread bytes"},
        {"a scene name of a megabyte",
         Sealed(body.substr(0, 17) + "\x80\x80\x40" + body.substr(18)), "the scene name"},
        {"a count past the end",
         Sealed(body.substr(0, 17) + "\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\x01"),
         "damaged recording"},
        {"a scene name too long",
         recordingWith([](game::RunRecording& r) { r.scene = std::string(65, 'x'); }),
         "the scene name"},
        {"no scene", recordingWith([](game::RunRecording& r) { r.scene.clear(); }),
         "the scene name"},
        {"checkpoints that do not fit the steps",
         recordingWith([](game::RunRecording& r) { r.checkpoints.push_back(7); }),
         "the checkpoints"},
        {"an input of no kind",
         [&] {
             // The last input's kind byte (TurboUp, no tick) made a kind past the last one.
             std::string b = body;
             b[b.size() - 1] = 0x0f;
             return Sealed(b);
         }(),
         "an input"},
        {"an input after the last step",
         recordingWith([](game::RunRecording& r) { r.inputs.back().step = 121; }), "an input"},
        {"steps beyond a day",
         recordingWith([](game::RunRecording& r) { r.steps = game::kRunStepsMax + 50; }),
         "the step count"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Looks for a fragment, so the message may say more around it. The second call to Refusal
        // runs only when the check fails.
        EXPECT_NE(Refusal(c.bytes).find(c.reason), std::string::npos) << Refusal(c.bytes);
    }
}

} // namespace
