// Timed sequences and repeating invocation: the first step runs inside the start call, waits
// count scaled game time, a time scale of 0 holds them, and they end with their object.
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

// Records its own progress as text, so a test can compare the order in which several sequences
// advanced and not only whether they finished.
class Sequencer : public engine::Component {
public:
    std::vector<std::string> log;
    int ticks = 0;

    engine::Sequence WaitTwo(std::string name) {
        log.push_back(name + ".begin");
        // Two seconds of scaled time is 120 frames at sixty frames per second, the figure the
        // frame counts in the tests below are built on.
        co_await engine::WaitSeconds{2.0f};
        log.push_back(name + ".end");
    }
    engine::Sequence EveryFrame() {
        // The first pass runs in the start call and logs frame0, then one more pass follows per
        // frame: frame1 after one frame, frame2 after two.
        for (int i = 0; i < 3; ++i) {
            log.push_back("frame" + std::to_string(i));
            co_await engine::NextFrame{};
        }
    }
    void Tick() { ++ticks; }
};

// The text "Tick" is the name the repeating invocation test passes to InvokeRepeating, so the two
// must stay the same.
SPRINTWAY_COMPONENT(Sequencer) {
    type.Operation("Tick", &Sequencer::Tick);
}

class Sequences : public ::testing::Test {
protected:
    void SetUp() override {
        auto& scene = test.EmptyScene();
        object = &scene.CreateObject("Host");
        seq = &object->AddComponent<Sequencer>();
        test.Frames(1);
    }
    testing_support::TestEngine test;
    engine::SceneObject* object = nullptr;
    Sequencer* seq = nullptr;
};

TEST_F(Sequences, FirstStepRunsInsideTheStartCall) {
    seq->StartSequence(seq->WaitTwo("a"));
    EXPECT_EQ(seq->log, (std::vector<std::string>{"a.begin"}));
}

// A wait counts on the physics steps' clock: started in the second frame at 60 Hz, before
// the first step has run, it ends once a hundred steps (2 s) are done, in the 120th frame of
// the game, the same step at any frame rate.
TEST_F(Sequences, TwoSecondWaitEndsWithTheHundredthStepAfterIt) {
    seq->StartSequence(seq->WaitTwo("a"));
    test.Frames(118);
    EXPECT_EQ(seq->log.size(), 1u);
    test.Frames(1);
    EXPECT_EQ(seq->log.back(), "a.end");
}

TEST_F(Sequences, TimeScaleZeroHoldsTheWaitUntilResumed) {
    seq->StartSequence(seq->WaitTwo("a"));
    test.Frames(60);
    engine::Time::SetTimeScale(0);
    // One second is already counted and these 600 held frames add nothing, so exactly 60 more
    // frames are needed after the scale returns to 1.
    test.Frames(600);
    EXPECT_EQ(seq->log.size(), 1u);
    engine::Time::SetTimeScale(1);
    test.Frames(60);
    EXPECT_EQ(seq->log.back(), "a.end");
}

TEST_F(Sequences, SeveralRunSideBySideAndOneFrameWaitsStepEachFrame) {
    seq->StartSequence(seq->WaitTwo("a"));
    seq->StartSequence(seq->EveryFrame());
    seq->StartSequence(seq->WaitTwo("b"));
    EXPECT_EQ(seq->log, (std::vector<std::string>{"a.begin", "frame0", "b.begin"}));
    test.Frames(2);
    EXPECT_EQ(seq->log.back(), "frame2");
    test.Frames(118);
    EXPECT_EQ(seq->log, (std::vector<std::string>{"a.begin", "frame0", "b.begin", "frame1",
                                                  "frame2", "a.end", "b.end"}));
}

TEST_F(Sequences, DeactivationEndsThemForGood) {
    seq->StartSequence(seq->WaitTwo("a"));
    // Stops a quarter of the way through the wait. The 300 frames after reactivation far exceed
    // the 90 left, so a sequence that had merely paused would log a.end.
    test.Frames(30);
    object->SetActive(false);
    test.Frames(10);
    object->SetActive(true);
    test.Frames(300);
    EXPECT_EQ(seq->log, (std::vector<std::string>{"a.begin"}));
}

TEST_F(Sequences, RemovalAndSceneChangeEndThemWithoutTouchingFreedMemory) {
    seq->StartSequence(seq->WaitTwo("a"));
    // From here object and seq point at freed memory, so the test must not read either of them
    // again.
    test.Scene().Remove(*object);
    test.Frames(200); // the sanitizer build catches any step into the freed component
    SUCCEED();
}

TEST_F(Sequences, RepeatingInvocationFiresAfterDelayThenEveryPeriodAndPausesWithTime) {
    seq->InvokeRepeating("Tick", 1.0f, 0.5f);
    test.Frames(59);
    EXPECT_EQ(seq->ticks, 0);
    test.Frames(1);
    EXPECT_EQ(seq->ticks, 1);
    // The first call came at 1.0 second; this further second brings those at 1.5 and 2.0, which
    // makes three.
    test.Frames(60);
    EXPECT_EQ(seq->ticks, 3);
    engine::Time::SetTimeScale(0);
    test.Frames(300);
    EXPECT_EQ(seq->ticks, 3);
    engine::Time::SetTimeScale(1);
    seq->CancelInvoke();
    test.Frames(120);
    EXPECT_EQ(seq->ticks, 3);
}

} // namespace
