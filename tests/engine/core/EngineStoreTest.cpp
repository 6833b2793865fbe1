// The engine writes the store through at the moments a phone game may be killed without
// warning: a pause, going to the background, a scene change. Going to the background waits
// for the disk (the phone may stop the game right after); a pause hands the writes to the
// store's worker and the frame goes on.
#include "engine/core/Time.h"
#include "engine/device/PrefStore.h"
#include "tests/support/TestEngine.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace {

struct Moment {
    const char* name;
    std::function<void(testing_support::TestEngine&)> trigger;
    bool waits; // the value is in the file when the trigger returns
};

class EngineStore : public ::testing::TestWithParam<Moment> {
protected:
    std::string File() {
        auto dir = std::filesystem::temp_directory_path() /
                   ("sprintway-engine-store-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        return (dir / (std::string(GetParam().name) + ".sqlite")).string();
    }
};

TEST_P(EngineStore, WritesThroughAtOnce) {
    const std::string file = File();
    std::filesystem::remove(file);
    testing_support::TestEngine test(file);
    test.EmptyScene();
    test.Frames(1);
    const long before = engine::Prefs().CommittedTransactions();
    engine::Prefs().SetInt("numberOfCoins", 42);
    GetParam().trigger(test);
    // Committed while the game is still running: at once, or as soon as the worker has
    // written it.
    long committed = engine::Prefs().CommittedTransactions();
    for (int tries = 0; tries < 500 && committed == before && !GetParam().waits; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        committed = engine::Prefs().CommittedTransactions();
    }
    EXPECT_GT(committed, before);
    // The file is the game's alone while it runs: read once the engine has let go of it.
    test.Engine().SetPrefs(engine::PrefStore::Open(""));
    EXPECT_EQ(engine::PrefStore::Open(file)->GetInt("numberOfCoins"), 42);
    engine::Time::SetTimeScale(1);
}

INSTANTIATE_TEST_SUITE_P(Moments, EngineStore,
                         ::testing::Values(Moment{"pause",
                                                  [](testing_support::TestEngine& t) {
                                                      engine::Time::SetTimeScale(0);
                                                      t.Frames(1);
                                                  },
                                                  false},
                                           Moment{"background",
                                                  [](testing_support::TestEngine& t) {
                                                      t.Engine().EnterBackground();
                                                  },
                                                  true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
