// Recovering a journal found without its file, killed at every step: after the journal is set
// aside, after its keys are read, after they are committed, between the renames that retire it.
// Whatever step a kill lands on, and a second kill at any step of the start after it, the next
// start ends with every key the journal held in the store, and nothing left to recover.
#include "engine/core/Log.h"
#include "engine/device/OrphanJournal.h"
#include "engine/device/PrefStore.h"
#include "tests/engine/device/FileProbe.h"
#include "tests/engine/device/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using device_tests::TempFolder;
namespace fs = std::filesystem;

// The steps a recovery tells about, in order; "none" lets the start run to its end.
const char* const kSteps[] = {"stub made",      "journal set aside", "keys read",
                              "keys committed", "file retired",      "journal retired"};
constexpr int kStepCount = sizeof kSteps / sizeof kSteps[0];
constexpr int kKeys = 303;

const char* killAt = nullptr;

void KillAtStep(const char* step) {
    if (killAt && std::strcmp(step, killAt) == 0) raise(SIGKILL);
}

// A journal left by a game killed before folding it in, parted from its file.
void MakeOrphan(const std::string& path, const TempFolder& scratch) {
    const std::string original = scratch.File("original.sqlite");
    std::error_code ec;
    fs::remove(original, ec);
    fs::remove(original + "-wal", ec);
    auto store = engine::PrefStore::Open(
        original, engine::PrefStoreOptions{engine::PrefDiskWrites::MainThread});
    store->SetInt("initialisedId", 2001);
    store->SetInt("numberOfCoins", 4321);
    for (int i = 0; i < kKeys - 2; ++i)
        store->SetString("key" + std::to_string(i), std::string(30, 'v'));
    store->EndFrame();
    fs::copy_file(original + "-wal", path + "-wal", fs::copy_options::overwrite_existing);
}

// A start of the game on `path`, killed at `step` (or not at all). True when it died there.
bool StartKilledAt(const std::string& path, const char* step) {
    const pid_t child = fork();
    if (child == 0) {
        alarm(20);
        killAt = step;
        engine::SetOrphanRecoveryStepHook(&KillAtStep);
        engine::Log::SetQuiet(true);
        engine::PrefStore::Open(path, engine::PrefStoreOptions{engine::PrefDiskWrites::MainThread});
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

std::string Lost(const std::string& path) {
    engine::Log::SetQuiet(true);
    auto store = engine::PrefStore::Open(path);
    engine::Log::SetQuiet(false);
    std::string lost;
    if (store->GetInt("numberOfCoins") != 4321) lost += "the coins; ";
    if (store->Entries().size() != static_cast<size_t>(kKeys))
        lost += std::to_string(kKeys - static_cast<int>(store->Entries().size())) + " keys; ";
    store.reset();
    if (!engine::OrphanJournalsToRecover(path).empty()) lost += "a journal still to recover; ";
    return lost;
}

TEST(OrphanJournalKilled, AtEveryStepAndAgainAtEveryStepOfTheNextStartLosesNothing) {
    TempFolder scratch;
    ASSERT_TRUE(scratch.Ok());
    int kills = 0;
    for (int first = 0; first < kStepCount; ++first) {
        for (int second = -1; second < kStepCount; ++second) {
            TempFolder folder;
            ASSERT_TRUE(folder.Ok());
            const std::string path = folder.File("prefs.sqlite");
            MakeOrphan(path, scratch);
            const std::string where =
                std::string("killed at \"") + kSteps[first] + "\"" +
                (second < 0 ? std::string() : std::string(", then at \"") + kSteps[second] + "\"");
            EXPECT_TRUE(StartKilledAt(path, kSteps[first])) << where << ": never got there";
            ++kills;
            // The start after a kill may have less to do: a step it never reaches is no kill.
            if (second >= 0) kills += StartKilledAt(path, kSteps[second]);
            EXPECT_EQ(Lost(path), "") << where;
        }
    }
    // Six steps, each followed by a clean start or by a kill at each step the next start reaches.
    EXPECT_GE(kills, kStepCount * 2);
    std::cout << "[ figures  ] " << kills << " kills at " << kStepCount << " steps\n";
}

} // namespace
