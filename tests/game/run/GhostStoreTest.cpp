// The best run in the store: it survives the store's file and a restart of the game, only a
// better run replaces it, and one that cannot be read is set aside, said once in the log, and
// reads as none, so a damaged store never stops a run.
#include "game/run/GhostStore.h"
#include "engine/core/Log.h"
#include "engine/device/PrefStore.h"
#include "game/run/GhostKeys.h"
#include "game/run/RunRecorder.h"
#include "tests/engine/device/TempFolder.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using testing_support::TestEngine;

game::GhostRun RunOf(const std::string& scene, game::RunOutcome outcome) {
    game::GhostRun g;
    g.outcome = outcome;
    for (int i = 0; i < 400; ++i)
        g.poses.push_back({i * 26, 75 + (i % 40 < 20 ? 0 : (i % 20) * 9), i < 390});
    g.recording.physicsVersion = game::kRunPhysicsVersion;
    g.recording.contentVersion = 77;
    g.recording.scene = scene;
    g.recording.steps = 799;
    g.recording.checkpoints.resize(799 / game::kRunCheckpointSteps, 5);
    g.recording.inputs = {{10, game::RunInput::JumpDown, 3}, {30, game::RunInput::JumpUp, 0}};
    return g;
}

std::size_t LinesWith(const std::vector<std::string>& lines, const std::string& part) {
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](auto& line) {
        return line.find(part) != std::string::npos;
    }));
}

TEST(GhostStore, TheBestRunComesBackFromTheStoresFileAfterARestart) {
    device_tests::TempFolder folder;
    ASSERT_TRUE(folder.Ok());
    const std::string file = folder.File("prefs.db");
    const game::GhostRun best = RunOf("Level3", {true, 799, 9000});
    {
        TestEngine test(file);
        EXPECT_TRUE(game::KeepIfBestRun(best, game::RunKind::Level));
        test.Engine().Prefs().Flush();
    }
    TestEngine restarted(file);
    const auto read = game::StoredBestRun("Level3");
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, best);
    EXPECT_FALSE(game::StoredBestRun("Level4"));
}

TEST(GhostStore, OnlyABetterRunReplacesTheStoredOne) {
    TestEngine test;
    const game::GhostRun attempt = RunOf("Level3", {false, 0, 4000});
    const game::GhostRun shorter = RunOf("Level3", {false, 0, 3000});
    const game::GhostRun finish = RunOf("Level3", {true, 799, 9000});
    EXPECT_TRUE(game::KeepIfBestRun(attempt, game::RunKind::Level));
    EXPECT_FALSE(game::KeepIfBestRun(shorter, game::RunKind::Level));
    EXPECT_EQ(game::StoredBestRun("Level3")->outcome, attempt.outcome);
    EXPECT_TRUE(game::KeepIfBestRun(finish, game::RunKind::Level));
    EXPECT_EQ(game::StoredBestRun("Level3")->outcome, finish.outcome);
    // A best run of other content of the scene is no measure: the next run takes its place,
    // and it is not shown on this content.
    game::GhostRun otherContent = shorter;
    otherContent.recording.contentVersion = 78;
    EXPECT_FALSE(game::StoredBestRunOn("Level3", 78));
    EXPECT_TRUE(game::KeepIfBestRun(otherContent, game::RunKind::Level));
    EXPECT_TRUE(game::StoredBestRunOn("Level3", 78));
    EXPECT_FALSE(game::StoredBestRunOn("Level3", 77));
}

TEST(GhostStore, ADamagedStoredRunIsSetAsideAndSaidOnce) {
    TestEngine test;
    engine::PrefStore& store = test.Engine().Prefs();
    const std::string good = game::EncodeGhostRun(RunOf("Level3", {true, 799, 9000}));
    const std::string otherScene = game::EncodeGhostRun(RunOf("Level4", {true, 799, 9000}));
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"cut short", good.substr(0, good.size() / 2)},
        {"a changed letter", good.substr(0, 40) + (good[40] == 'A' ? "B" : "A") + good.substr(41)},
        {"not base64", "{\"not\": \"a run\"}"},
        {"a run of another level", otherScene},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store.SetString(game::GhostRunKey("Level3"), c.text);
        engine::Log::StartCapture();
        EXPECT_FALSE(game::StoredBestRun("Level3"));
        EXPECT_FALSE(game::StoredBestRun("Level3"));
        const auto lines = engine::Log::StopCapture();
        EXPECT_EQ(LinesWith(lines, "stored best run of Level3 cannot be read"), 1u);
        EXPECT_FALSE(store.HasKey(game::GhostRunKey("Level3")));
        EXPECT_EQ(store.GetString(game::GhostRunAsideKey("Level3")), c.text);
        // The key is free again for the next best run.
        EXPECT_TRUE(game::KeepIfBestRun(RunOf("Level3", {false, 0, 100}), game::RunKind::Level));
        store.DeleteKey(game::GhostRunKey("Level3"));
    }
    // A number where a text belongs is no run either.
    store.SetInt(game::GhostRunKey("Level3"), 12);
    EXPECT_FALSE(game::StoredBestRun("Level3"));
    EXPECT_FALSE(store.HasKey(game::GhostRunKey("Level3")));
}

} // namespace
