// The engine writes the store through at the moments a phone game may be killed without
// warning: a pause, going to the background, a scene change.
#include "engine/core/Time.h"
#include "engine/device/PrefStore.h"
#include "tests/support/TestEngine.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct Moment {
    const char* name;
    std::function<void(testing_support::TestEngine&)> trigger;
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
    engine::Prefs().SetInt("numberOfCoins", 42);
    GetParam().trigger(test);
    // Another reader sees it while the game is still running.
    auto reader = engine::PrefStore::Open(file);
    EXPECT_EQ(reader->GetInt("numberOfCoins"), 42);
    engine::Time::SetTimeScale(1);
}

INSTANTIATE_TEST_SUITE_P(Moments, EngineStore,
                         ::testing::Values(Moment{"pause",
                                                  [](testing_support::TestEngine& t) {
                                                      engine::Time::SetTimeScale(0);
                                                      t.Frames(1);
                                                  }},
                                           Moment{"background",
                                                  [](testing_support::TestEngine& t) {
                                                      t.Engine().EnterBackground();
                                                  }}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
