// The physics steps' clock is the scene's start plus whole steps, whatever the frames are: a
// wait started at a step ends on the same step at 30, 60 and 144 Hz and with uneven frames,
// also a minute into a scene, where frame times that are not exact fractions of a step have
// long drifted from it.
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// Starts a one-second wait at the given steps and notes the step each one ended on; checks
// the steps' clock against whole steps on the way.
class StepClockWatch : public engine::Component {
public:
    std::vector<long> startAt{10, 1000, 3000};
    std::vector<long> endedAt;
    double clockStart = -1;
    long offGrid = 0;

    void OnFixedUpdate() override {
        const long step = GetScene().Physics().StepCount();
        if (clockStart < 0)
            clockStart =
                engine::Time::FixedTime() -
                static_cast<double>(engine::Physics2D::kFixedStep) * static_cast<double>(step);
        if (engine::Time::FixedTime() !=
            clockStart +
                static_cast<double>(engine::Physics2D::kFixedStep) * static_cast<double>(step))
            ++offGrid;
        for (long at : startAt)
            if (step == at) StartSequence(OneSecond());
    }
    engine::Sequence OneSecond() {
        co_await engine::WaitSeconds{1.0f};
        endedAt.push_back(GetScene().Physics().StepCount());
    }
};

SPRINTWAY_COMPONENT(StepClockWatch) {}

struct Pace {
    const char* name;
    float min, max;
};

TEST(StepClock, AWaitEndsOnTheSameStepAtEveryFrameRate) {
    std::vector<long> first;
    for (const Pace& pace :
         {Pace{"30 Hz", 0.0333333f, 0.0333333f}, Pace{"60 Hz", 0.0166667f, 0.0166667f},
          Pace{"144 Hz", 0.0069444f, 0.0069444f}, Pace{"uneven", 0.004f, 0.04f}}) {
        SCOPED_TRACE(pace.name);
        engine::EngineConfig config;
        config.headless = true;
        config.fixedStep = 0; // every frame gets its own step below
        config.audio = false;
        engine::Engine engine(config);
        engine::Time::SetTimeScale(1);
        auto& scene =
            engine::SceneManager::SetActiveScene(std::make_unique<engine::Scene>("Clock", 0));
        auto& watch = scene.CreateObject("Watch").AddComponent<StepClockWatch>();
        std::mt19937 random(7);
        std::uniform_real_distribution<float> frame(pace.min, pace.max);
        while (scene.Physics().StepCount() < 3100)
            engine.RunFrame(frame(random));
        EXPECT_EQ(watch.offGrid, 0);
        ASSERT_EQ(watch.endedAt.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(watch.endedAt[i], watch.startAt[i] + 50) << "started at " << watch.startAt[i];
        if (first.empty()) first = watch.endedAt;
        EXPECT_EQ(watch.endedAt, first);
    }
}

} // namespace
