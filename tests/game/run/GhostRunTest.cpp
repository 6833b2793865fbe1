// The best run as the store keeps it: it comes back as it was written, text that is not a
// whole, sound stored run is refused with its reason, and the ghost's place between two poses
// is the point between them, hidden where the runner was dead or the run is over.
#include "game/run/GhostRun.h"
#include "engine/data/Base64Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

game::GhostRun SampleGhost() {
    game::GhostRun g;
    g.outcome = {true, 812, 9150};
    // A run, a jump, a death with its respawn further back, and a run again.
    g.poses = {{0, 75, true},    {26, 75, true},   {52, 75, true},     {78, 110, true},
               {104, 140, true}, {130, 95, false}, {156, -400, false}, {-20, 75, true},
               {4000, 75, true}, {4026, 75, true}, {4052, 75, true}};
    g.recording.physicsVersion = 1;
    g.recording.contentVersion = 0x1122334455667788ull;
    g.recording.scene = "Level3";
    g.recording.settings = {{"numberOfHealths", 4}};
    g.recording.steps = 20;
    g.recording.inputs = {{2, game::RunInput::JumpDown, 5}, {6, game::RunInput::JumpUp, 0}};
    return g;
}

std::string Refusal(const std::string& text) {
    std::string error;
    EXPECT_FALSE(game::DecodeGhostRun(text, &error)) << "taken: " << text;
    return error;
}

// The stored text of these bytes, checksum made right: what a hostile writer would make.
std::string SealedText(std::string body) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : body) {
        h ^= c;
        h *= 16777619u;
    }
    for (int i = 0; i < 4; ++i)
        body.push_back(static_cast<char>(h >> (8 * i)));
    return engine::EncodeBase64(body);
}

std::string Bytes(const game::GhostRun& g) {
    return *engine::DecodeBase64(game::EncodeGhostRun(g));
}

TEST(GhostRun, ComesBackAsItWasWritten) {
    const game::GhostRun ghost = SampleGhost();
    const std::string text = game::EncodeGhostRun(ghost);
    std::string error;
    const auto read = game::DecodeGhostRun(text, &error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, ghost);
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                     "0123456789+/="),
              std::string::npos);
}

TEST(GhostRun, AFirstPoseHiddenAndLongRunsComeBack) {
    game::GhostRun g = SampleGhost();
    g.poses.front().shown = false;
    for (int i = 0; i < 3000; ++i) // a minute at a steady pace takes a few bytes
        g.poses.push_back({4052 + 26 * (i + 1), 75, true});
    game::GhostRun jumps = g;
    for (int i = 0; i < 3000; ++i) // a jump every 40 poses takes about a byte a pose
        jumps.poses.push_back(
            {82052 + 26 * (i + 1), 75 + (i % 40 < 15 ? (i % 40) * (15 - i % 40) : 0), true});
    for (const game::GhostRun& run : {g, jumps}) {
        const auto read = game::DecodeGhostRun(game::EncodeGhostRun(run), nullptr);
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, run);
    }
    EXPECT_LT(Bytes(g).size(), Bytes(SampleGhost()).size() + 8);
    EXPECT_LT(Bytes(jumps).size(), Bytes(g).size() + 3000);
}

TEST(GhostRun, EveryCutAndEveryFlippedByteIsRefused) {
    const std::string bytes = Bytes(SampleGhost());
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        SCOPED_TRACE(size);
        EXPECT_FALSE(Refusal(engine::EncodeBase64(bytes.substr(0, size))).empty());
    }
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        std::string damaged = bytes;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x10);
        SCOPED_TRACE(at);
        EXPECT_FALSE(Refusal(engine::EncodeBase64(damaged)).empty());
    }
}

TEST(GhostRun, BadTextIsRefusedWithItsReason) {
    const std::string good = Bytes(SampleGhost());
    const std::string body = good.substr(0, good.size() - 4);
    // Offsets into the body: magic 0-3, version 4, finished 5, finish step 6-7, farthest 8-10,
    // pose spacing 11, pose count 12, the first pose 13.
    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", "", "not a stored run"},
        {"not base64", "SWGH!!!!", "not base64"},
        {"base64 of something else", engine::EncodeBase64("SWRN\x01 a recording"),
         "not a stored run"},
        {"a later format", SealedText("SWGH\x02" + body.substr(5)), "format 2"},
        {"a flipped byte", engine::EncodeBase64(good.substr(0, 9) + "\x7f" + good.substr(10)),
         "checksum"},
        {"cut short", engine::EncodeBase64(good.substr(0, good.size() - 1)), "checksum"},
        {"bytes after the end", SealedText(body + "x"), "unread bytes"},
        {"finished twice over", SealedText(body.substr(0, 5) + "\x02" + body.substr(6)),
         "the outcome"},
        {"another pose spacing", SealedText(body.substr(0, 11) + "\x05" + body.substr(12)),
         "the pose spacing"},
        {"a pose count past the end",
         SealedText(body.substr(0, 12) + "\xff\xff\xff\xff\x0f" + body.substr(13)),
         "the pose count"},
        {"a pose far off the road",
         SealedText(body.substr(0, 13) + "\xff\xff\xff\xff\xff\x0f\x00" + body.substr(14)),
         "a pose"},
        {"a recording of another kind",
         [] {
             game::GhostRun g = SampleGhost();
             g.recording.scene.clear();
             return game::EncodeGhostRun(g);
         }(),
         "its recording"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NE(Refusal(c.text).find(c.reason), std::string::npos) << Refusal(c.text);
    }
}

TEST(GhostRun, ItsPlaceIsBetweenTwoPosesAndHiddenWhereTheRunnerWasNot) {
    const game::GhostRun g = SampleGhost();
    struct Case {
        double step;
        bool shown;
        float x, y;
    };
    const Case cases[] = {
        {0, true, 0, 0.75f},         {2, true, 0.26f, 0.75f},   {3, true, 0.39f, 0.75f},
        {6.5, true, 0.845f, 1.175f}, {8, true, 1.04f, 1.40f},   {9, false, 0, 0},
        {12, false, 0, 0},           {13, false, 0, 0},         {14, true, -0.20f, 0.75f},
        {16, true, 40.0f, 0.75f},    {20, true, 40.52f, 0.75f}, {20.5, true, 40.52f, 0.75f},
        {22, false, 0, 0},           {-1, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        const auto at = game::GhostPositionAt(g, c.step);
        ASSERT_EQ(at.has_value(), c.shown);
        if (!at) continue;
        EXPECT_NEAR(at->x, c.x, 1e-5f);
        EXPECT_NEAR(at->y, c.y, 1e-5f);
    }
}

} // namespace
