#pragma once
// A headless engine for tests: memory store (unless a file is given), a clock the test moves
// by hand, a fixed 1/60 s frame, no renderer and no sound. Scenes come from JSON text or are
// built by hand. Everything engine-wide a test sets (the asset root, the log's capture, the
// layers, the caches) goes with it, so a test cleans up nothing by hand.
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/device/Clock.h"

#include <string>

namespace testing_support {

class TestEngine {
public:
    explicit TestEngine(std::string prefsPath = "");

    engine::Engine& Engine() { return engine_; }
    engine::ManualClock& Clock() { return *clock_; }

    // Builds a scene from JSON text and makes it the active one; fails the test (and returns an
    // empty scene) when the text is bad.
    engine::Scene& LoadScene(const std::string& json, const std::string& name = "Test",
                             int buildIndex = 0);
    // An empty active scene to build by hand.
    engine::Scene& EmptyScene(const std::string& name = "Test", int buildIndex = 0);
    engine::Scene& Scene();

    void Frames(int count);
    // Runs frames for this many seconds of real (unscaled) time.
    void Seconds(float seconds);

    static constexpr float kStep = 1.0f / 60.0f;

private:
    engine::Engine engine_;
    engine::ManualClock* clock_;
};

} // namespace testing_support
