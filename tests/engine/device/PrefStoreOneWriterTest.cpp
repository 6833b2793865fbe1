// One writer per store: a second store on the same file (a second copy of the game, or a second
// store in this process) is refused before it reads or writes anything, so no stale record can
// be written over the first one's. The lock goes with its holder, even one that was killed.
#include "engine/device/PrefStore.h"
#include "tests/engine/device/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using engine::PrefDiskWrites;

class PrefStoreOneWriter : public testing::TestWithParam<PrefDiskWrites> {
protected:
    std::unique_ptr<engine::PrefStore> Open() {
        return engine::PrefStore::Open(path, engine::PrefStoreOptions{GetParam()});
    }
    device_tests::TempFolder folder;
    std::string path = folder.File("prefs.sqlite");
};

TEST_P(PrefStoreOneWriter, ASecondStoreOnTheFileIsRefusedAndWritesNothing) {
    ASSERT_TRUE(folder.Ok());
    auto first = Open();
    EXPECT_EQ(first->Refusal(), "");
    first->SetInt("numberOfCoins", 25000);
    first->Flush();

    auto second = Open();
    EXPECT_NE(second->Refusal().find("another copy of the game"), std::string::npos)
        << second->Refusal();
    EXPECT_EQ(second->GetInt("numberOfCoins"), 0) << "a refused store reads nothing either";
    second->SetInt("numberOfCoins", 1);
    second->SetInt("asphaltRoadState", 1);
    second->Flush();
    second.reset();

    first->SetInt("numberOfCoins", 0);
    first.reset();
    // The first has closed: the next store is the writer, and holds what the first wrote.
    auto next = Open();
    EXPECT_EQ(next->Refusal(), "");
    EXPECT_EQ(next->GetInt("numberOfCoins"), 0);
    EXPECT_FALSE(next->HasKey("asphaltRoadState"));
}

TEST_P(PrefStoreOneWriter, AKilledWriterLeavesTheStoreFree) {
    ASSERT_TRUE(folder.Ok());
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ends[0]);
        alarm(20);
        auto store = Open();
        store->SetInt("numberOfCoins", 4000);
        store->Flush();
        const char ready = store->Refusal().empty() ? 1 : 0;
        if (write(ends[1], &ready, 1) != 1) _exit(3);
        for (;;)
            pause();
    }
    close(ends[1]);
    char ready = 0;
    ASSERT_EQ(read(ends[0], &ready, 1), 1);
    close(ends[0]);
    EXPECT_EQ(ready, 1);
    EXPECT_NE(Open()->Refusal(), "") << "the living writer must keep the file";
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    auto store = Open();
    EXPECT_EQ(store->Refusal(), "");
    EXPECT_EQ(store->GetInt("numberOfCoins"), 4000);
}

INSTANTIATE_TEST_SUITE_P(Forms, PrefStoreOneWriter,
                         testing::Values(PrefDiskWrites::Worker, PrefDiskWrites::MainThread),
                         [](const auto& info) {
                             return info.param == PrefDiskWrites::Worker ? "Worker" : "MainThread";
                         });

} // namespace
