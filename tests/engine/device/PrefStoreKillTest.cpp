// A game killed in the middle of writing: a child process writes related keys every frame and
// is killed with SIGKILL at an unforeseen moment, again and again. The file must open every
// time, keys written in one frame must agree, and nothing flushed may be lost.
#include "engine/device/PrefStore.h"
#include "tests/engine/device/TempFolder.h"
#include "tests/support/KillSeries.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <unistd.h>

namespace {

using engine::PrefDiskWrites;

constexpr int kRounds = 20;
// The child flushes after this many frames and tells the parent which value is now safe.
constexpr int kFramesBeforeFlush = 20;

// Runs in the child: continues from what the file holds, "a", "mid" and "b" written together
// in every frame. Never returns.
[[noreturn]] void WriteUntilKilled(const std::string& path, PrefDiskWrites form, int report) {
    auto store = engine::PrefStore::Open(path, engine::PrefStoreOptions{form});
    const int start = store->GetInt("a");
    for (int value = start + 1;; ++value) {
        store->SetInt("a", value);
        store->SetString("mid", std::to_string(value));
        store->SetInt("b", value);
        store->SetString("padding", std::string(static_cast<size_t>(value % 300), 'p'));
        store->EndFrame();
        if (value == start + kFramesBeforeFlush) {
            store->Flush();
            if (write(report, &value, sizeof value) != sizeof value) _exit(3);
        }
    }
}

class PrefStoreKilled : public testing::TestWithParam<PrefDiskWrites> {};

TEST_P(PrefStoreKilled, RelatedKeysAgreeAndFlushedValuesStay) {
    device_tests::TempFolder folder;
    ASSERT_TRUE(folder.Ok());
    const std::string path = folder.File("prefs.sqlite");
    std::mt19937 random(12345);
    int previous = 0;

    for (int round = 0; round < kRounds; ++round) {
        int flushed = 0;
        // Let it write on for a moment no one picks, then kill it mid-frame.
        const auto end = testing_support::ForkAndKill(
            [&](int report) { WriteUntilKilled(path, GetParam(), report); }, &flushed,
            sizeof flushed, std::chrono::microseconds(random() % 4000));
        ASSERT_TRUE(end.heard) << "round " << round << ": the writer died before its first flush";
        ASSERT_TRUE(end.killed) << "round " << round;

        auto store =
            engine::PrefStore::Open(path, engine::PrefStoreOptions{PrefDiskWrites::MainThread});
        const int a = store->GetInt("a");
        EXPECT_EQ(store->GetInt("b"), a) << "round " << round;
        EXPECT_EQ(store->GetString("mid"), std::to_string(a)) << "round " << round;
        EXPECT_EQ(store->GetString("padding"), std::string(static_cast<size_t>(a % 300), 'p'));
        EXPECT_GE(a, flushed) << "round " << round << ": a flushed value was lost";
        EXPECT_GT(a, previous) << "round " << round;
        previous = a;
    }
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged-1"));
}

INSTANTIATE_TEST_SUITE_P(Forms, PrefStoreKilled,
                         testing::Values(PrefDiskWrites::Worker, PrefDiskWrites::MainThread),
                         [](const testing::TestParamInfo<PrefDiskWrites>& info) {
                             return info.param == PrefDiskWrites::Worker ? "Worker" : "MainThread";
                         });

} // namespace
