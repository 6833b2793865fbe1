// The run is the same game at every frame rate: a jump's height and length, and a stop that
// holds the runner where it is, whether frames come at 30, 60, 90, 120 or 144 Hz or unevenly.
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/device/Clock.h"
#include "engine/input/InputState.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/AssistSettings.h"
#include "game/run/Player.h"
#include "tests/game/run/RunWorld.h"
#include "tests/support/Found.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {

// Sees the runner at every physics step, whatever the frames do.
class StepWatch : public engine::Component {
public:
    engine::SceneObject* runner = nullptr;
    std::vector<engine::Vec3> seen;
    void OnFixedUpdate() override {
        if (runner) seen.push_back(runner->GetTransform().Position());
    }
};
SPRINTWAY_COMPONENT(StepWatch) {
    type.Field("runner", &StepWatch::runner);
}

// How frames come: a fixed step, or a step drawn from [min, max] for each frame.
struct Pace {
    const char* name;
    float min, max;
};

struct JumpShape {
    float apex = 0;   // highest point above the road
    float length = 0; // from leaving the road to landing on it again
};

class FrameRateTest : public runtest::RunWorldTest {
protected:
    void SetUp() override {
        engine::EngineConfig config;
        config.headless = true;
        config.fixedStep = 0; // the test gives every frame its own step
        engine_ = std::make_unique<engine::Engine>(config);
        std::string error;
        ASSERT_TRUE(engine_->LoadBuildList(&error)) << error;
        engine::Time::SetTimeScale(1);
    }

    void Start(const nlohmann::json& scene, const Pace& pace) {
        pace_ = pace;
        random_.seed(7);
        Build(scene);
        base_ = engine::Time::GameTime();
    }
    float NextStep() {
        if (pace_.min == pace_.max) return pace_.min;
        return pace_.min + (pace_.max - pace_.min) * static_cast<float>(random_() / 4294967296.0);
    }
    // Runs frames until `t` seconds of game time since the scene was built.
    void Until(double t) {
        while (engine::Time::GameTime() - base_ < t)
            engine_->RunFrame(NextStep());
    }
    // A button operation as the platform delivers a touch: in the first frame after it came,
    // stamped with when it came.
    template <class F> void At(double t, F press) {
        Until(t);
        engine::Time::SetInputTime(base_ + t);
        press();
        engine::Time::ClearInputTime();
    }

    JumpShape Jump(const Pace& pace, double hold) {
        nlohmann::json scene = runtest::StandardRun();
        scene["objects"].push_back(
            {{"name", "Watch"}, {"components", {{{"type", "StepWatch"}, {"runner", "Runner"}}}}});
        Start(scene, pace);
        // An odd moment, so the press falls somewhere inside a frame and a step.
        const double press = 0.5137;
        At(press, [&] { Runner().JumpButtonDown(); });
        At(press + hold, [&] { Runner().JumpButtonUp(); });
        Until(press + 2.0);
        const auto& seen =
            testing_support::Found(Object("Watch").GetComponent<StepWatch>(), "StepWatch").seen;
        const float road = seen.front().y;
        JumpShape shape;
        std::size_t off = 0;
        while (off < seen.size() && seen[off].y < road + 0.005f)
            ++off;
        EXPECT_LT(off, seen.size()) << "no jump at " << pace.name;
        if (off == 0 || off >= seen.size()) return shape;
        std::size_t on = off;
        for (; on < seen.size() && seen[on].y > road + 0.005f; ++on)
            shape.apex = std::max(shape.apex, seen[on].y - road);
        EXPECT_LT(on, seen.size()) << "no landing at " << pace.name;
        if (on >= seen.size()) return shape;
        // Where the feet cross the road's height, between the two steps on either side: the
        // steps themselves come every 0.12 units.
        auto crossing = [&](std::size_t below, std::size_t above) {
            const engine::Vec3 a = seen[below], b = seen[above];
            const float level = road + 0.005f;
            const float f = (level - a.y) / (b.y - a.y);
            return a.x + (b.x - a.x) * f;
        };
        shape.length = crossing(on, on - 1) - crossing(off - 1, off);
        return shape;
    }

    Pace pace_{"60 Hz", 1 / 60.0f, 1 / 60.0f};
    double base_ = 0;
    std::mt19937 random_;
};

const Pace kPaces[] = {{"30 Hz", 1 / 30.0f, 1 / 30.0f},    {"60 Hz", 1 / 60.0f, 1 / 60.0f},
                       {"90 Hz", 1 / 90.0f, 1 / 90.0f},    {"120 Hz", 1 / 120.0f, 1 / 120.0f},
                       {"144 Hz", 1 / 144.0f, 1 / 144.0f}, {"uneven 4-40 ms", 0.004f, 0.04f}};

TEST_F(FrameRateTest, ATapAndAFullHoldJumpAlikeAtEveryFrameRate) {
    struct Hold {
        const char* name;
        double seconds;
    };
    for (const Hold hold : {Hold{"tap", 0.07}, Hold{"full hold", 0.6}}) {
        const JumpShape reference = Jump(kPaces[1], hold.seconds);
        ASSERT_GT(reference.apex, 1.0f);
        ASSERT_GT(reference.length, 3.0f);
        for (const Pace& pace : kPaces) {
            SCOPED_TRACE(std::string(hold.name) + " at " + pace.name);
            const JumpShape shape = Jump(pace, hold.seconds);
            std::printf("%-10s %-15s apex %.4f length %.4f\n", hold.name, pace.name, shape.apex,
                        shape.length);
            EXPECT_NEAR(shape.apex, reference.apex, 0.02f * reference.apex);
            EXPECT_NEAR(shape.length, reference.length, 0.02f * reference.length);
        }
    }
}

TEST_F(FrameRateTest, AOneButtonTapJumpsAsTheFullHoldAtEveryFrameRateAndGameSpeed) {
    const JumpShape fullHold = Jump(kPaces[1], 0.6);
    ASSERT_GT(fullHold.apex, 1.0f);
    for (const int speed : {100, 60}) {
        game::AssistSettings assists;
        assists.assistOneButton = true;
        assists.assistSpeed = speed;
        assists.Save();
        for (const double tap : {0.07, 0.005}) {
            for (const Pace& pace : kPaces) {
                SCOPED_TRACE(std::to_string(speed) + " % speed, a tap of " + std::to_string(tap) +
                             " s at " + pace.name);
                // The tap lasts as long in real time at any game speed.
                const JumpShape shape = Jump(pace, tap * speed / 100.0);
                EXPECT_NEAR(shape.apex, fullHold.apex, 0.01f * fullHold.apex);
                EXPECT_NEAR(shape.length, fullHold.length, 0.02f * fullHold.length);
            }
        }
    }
}

// How evenly something moves from frame to frame: its speed over each frame (its step over
// the frame's time), as the spread between the slowest and the fastest frame against the mean.
struct Evenness {
    float meanSpeed = 0;
    float spread = 0; // (fastest - slowest) / mean
};
Evenness EvennessOf(const std::vector<float>& xs, const std::vector<float>& dts) {
    float lo = 1e9f, hi = -1e9f, sum = 0;
    for (std::size_t i = 1; i < xs.size(); ++i) {
        const float speed = (xs[i] - xs[i - 1]) / dts[i];
        lo = std::min(lo, speed);
        hi = std::max(hi, speed);
        sum += speed;
    }
    Evenness e;
    e.meanSpeed = sum / static_cast<float>(xs.size() - 1);
    e.spread = (hi - lo) / e.meanSpeed;
    return e;
}

TEST_F(FrameRateTest, TheRunnerIsDrawnAtEvenStepsAndTheCameraHoldsItStill) {
    for (const Pace& pace : {kPaces[1], kPaces[3], kPaces[4], kPaces[5]}) {
        SCOPED_TRACE(pace.name);
        Start(runtest::StandardRun(), pace);
        Until(1.0); // up to speed
        std::vector<float> physicsX, drawnX, dts;
        float lo = 1e9f, hi = -1e9f; // where on the screen the runner is drawn
        for (int frame = 0; frame < 120; ++frame) {
            const float dt = NextStep();
            engine_->RunFrame(dt);
            const auto& runner = Runner().GetTransform();
            dts.push_back(dt);
            physicsX.push_back(runner.Position().x);
            drawnX.push_back(runner.DrawnPosition().x);
            const float onScreen = drawnX.back() - CameraRig().GetTransform().Position().x;
            lo = std::min(lo, onScreen);
            hi = std::max(hi, onScreen);
        }
        // Before: the body's own place moves at the 50 Hz of the physics, by a whole step in
        // some frames and none in others. After: where it is drawn moves at its speed in
        // every frame.
        const Evenness physics = EvennessOf(physicsX, dts);
        const Evenness drawn = EvennessOf(drawnX, dts);
        std::printf("%-15s speed per frame: physics %.3f spread %.3f, drawn %.3f spread %.5f; "
                    "on screen %.5f units\n",
                    pace.name, physics.meanSpeed, physics.spread, drawn.meanSpeed, drawn.spread,
                    hi - lo);
        EXPECT_NEAR(drawn.meanSpeed, 6.0f, 0.01f);
        EXPECT_LT(drawn.spread, 0.01f);
        if (pace.min == pace.max && pace.min < engine::Time::FixedDeltaTime()) {
            EXPECT_GT(physics.spread, 0.5f);
        }
        // The camera follows the drawn runner, so the runner stands still on the screen.
        EXPECT_LT(hi - lo, 1e-3f);
    }
}

TEST_F(FrameRateTest, AFingerOnTheJumpButtonReachesTheRunnerInTheFrameItComes) {
    // The shipped road and HUD, the press on the screen's jump button (1920 x 1080).
    constexpr engine::Vec2 kJumpButton{1920 - 70 - 125, 1080 - 60 - 125};
    // Rising at the jump speed of 9, less a physics step of the body's own gravity.
    constexpr float kRising = 9 - 9.81f * 2.5f * 0.02f;
    engine_->SetClock(std::make_unique<engine::ManualClock>());
    for (const Pace& pace : kPaces) {
        SCOPED_TRACE(pace.name);
        pace_ = pace;
        random_.seed(11);
        engine::SceneManager::LoadScene("GrassRoad");
        engine_->RunFrame(NextStep());
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "GrassRoad");
        base_ = engine::Time::GameTime();
        auto* body = Runner().GetComponent<engine::Rigidbody2D>();
        // Presses at odd moments, so they fall at every place against frames and steps.
        for (double press : {0.5037, 1.7311, 2.9593, 4.1677}) {
            Until(press);
            ASSERT_TRUE(Runner().OnGround()) << "at " << press;
            engine_->Input().PointerDown(1, kJumpButton);
            // The first frame after the press that runs the physics at all shows the runner
            // rising: no frame that moves the runner passes with the press unseen.
            const long steps = ActiveScene().Physics().StepCount();
            int frames = 0;
            while (ActiveScene().Physics().StepCount() == steps && frames < 10) {
                engine_->RunFrame(NextStep());
                ++frames;
            }
            EXPECT_NEAR(body->Velocity().y, kRising, 1e-3f) << "press at " << press;
            Until(press + 0.2);
            engine_->Input().PointerUp(1, kJumpButton);
        }
    }
}

TEST_F(FrameRateTest, TurboCarriesAsFarAndDrainsAsMuchAtEveryFrameRate) {
    struct Run {
        float x;     // where the runner is
        float turbo; // what is left of the gauge
    };
    auto play = [&](const Pace& pace) {
        nlohmann::json scene = runtest::StandardRun();
        scene["objects"].push_back(
            {{"name", "Watch"}, {"components", {{{"type", "StepWatch"}, {"runner", "Runner"}}}}});
        Start(scene, pace);
        At(0.3137, [&] { Runner().TurboButtonDown(); });
        At(2.8137, [&] { Runner().TurboButtonUp(); });
        Until(3.5);
        // Where the physics had it at one moment, 3.4 s in, whatever the last frame's end.
        const auto& seen =
            testing_support::Found(Object("Watch").GetComponent<StepWatch>(), "StepWatch").seen;
        return Run{seen.size() > 170 ? seen[170].x : 0.0f, Runner().Turbo()};
    };
    const Run reference = play(kPaces[1]);
    // 2.5 s of a 10 s gauge spent, and one 0.05 gained back as the leg begun before it ends.
    ASSERT_NEAR(reference.turbo, 0.8f, 0.005f);
    for (const Pace& pace : kPaces) {
        SCOPED_TRACE(pace.name);
        const Run run = play(pace);
        // A press is taken at the next physics step: at most a step's worth of turbo apart.
        EXPECT_NEAR(run.x, reference.x, 0.07f);
        EXPECT_NEAR(run.turbo, reference.turbo, 0.0021f);
    }
}

TEST_F(FrameRateTest, AStopHoldsTheRunnerStillInTheAirAndOnASlope) {
    for (const Pace& pace : {kPaces[0], kPaces[1], kPaces[4], kPaces[5]}) {
        SCOPED_TRACE(pace.name);
        // In the air: stopped at the top of a jump.
        Start(runtest::StandardRun(), pace);
        At(0.5, [&] { Runner().JumpButtonDown(); });
        Until(0.75);
        ASSERT_GT(RunnerY(), 2.0f);
        Runner().FinishStop();
        engine::Vec2 held{RunnerX(), RunnerY()};
        Until(0.75 + 60 / 60.0);
        EXPECT_NEAR(RunnerX(), held.x, 0.01f);
        EXPECT_NEAR(RunnerY(), held.y, 0.01f);

        // On a 20 degree slope, where gravity would slide it back down.
        nlohmann::json scene = runtest::StandardRun();
        scene["objects"].push_back(
            {{"name", "Slope"},
             {"layer", "Ground"},
             {"position", {8, 0.6, 0}},
             {"rotation", 20},
             {"components", {{{"type", "BoxCollider2D"}, {"size", {8, 1}}}}}});
        Start(scene, pace);
        Until(1.8);
        ASSERT_GT(RunnerY(), 1.0f) << "on the slope, at " << RunnerX();
        Runner().setPlayerStop(true);
        held = {RunnerX(), RunnerY()};
        Until(1.8 + 1.0);
        EXPECT_NEAR(RunnerX(), held.x, 0.01f);
        EXPECT_NEAR(RunnerY(), held.y, 0.01f);
    }
}

} // namespace
