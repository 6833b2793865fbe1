#include "app/FrameLoop.h"

#include "app/FramePacer.h"
#include "app/ScreenDescription.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>
#include <random>

#ifndef __EMSCRIPTEN__
void RunFrameLoop(engine::Engine& engine, const CommandLine& cl, FrameStats& stats) {
    const FramePacer pacer;
    auto last = std::chrono::steady_clock::now();
    std::mt19937 jitterSource(cl.jitter ? cl.jitter->seed : 1);
    for (long frame = 0; (cl.frames < 0 || frame < cl.frames) && !engine.QuitRequested(); ++frame) {
        const auto begin = std::chrono::steady_clock::now();
        // Asking for the thread's processor time is a system call, and on a busy machine one
        // a frame is enough to be put aside for a while: only a run that reports it asks.
        const auto cpuBegin = cl.stats ? ThreadCpuTime() : std::chrono::nanoseconds{};
        // A window measures its real step; a long stall (a dragged window) counts as one tenth.
        float measured = std::min(std::chrono::duration<float>(begin - last).count(), 0.1f);
        last = begin;
        // The generator's raw output is the same on every library, its distributions are not.
        if (cl.jitter)
            measured = cl.jitter->min + (cl.jitter->max - cl.jitter->min) *
                                            static_cast<float>(jitterSource() / 4294967296.0);
        const long scenesBefore = engine::SceneManager::ScenesLoaded();
        engine.RunFrame(measured);
        const bool loaded = engine::SceneManager::ScenesLoaded() != scenesBefore;
        const auto wall = std::chrono::steady_clock::now() - begin;
        const auto cpu = cl.stats ? ThreadCpuTime() - cpuBegin : std::chrono::nanoseconds{};
        const bool slowest = stats.AddFrame(wall, engine::Time::UnscaledDeltaTime(), cpu, loaded);
        const engine::Scene* scene = engine::SceneManager::ActiveScene();
        if (cl.stats && scene) {
            if (slowest) stats.NameSlowestFrame(DescribeScreen(*scene));
            // Each frame whose own work took half a 60 Hz frame, for a look at what it showed.
            if (!loaded && cpu > std::chrono::milliseconds(8))
                engine::Log::Debug("slow frame " + std::to_string(frame + 1) + ": " +
                                   std::to_string(cpu / std::chrono::microseconds(1)) +
                                   " us of the main thread (" +
                                   std::to_string(wall / std::chrono::microseconds(1)) +
                                   " us in all), " + DescribeScreen(*scene));
        }
        if (!cl.headless) pacer.WaitAfter(begin);
    }
}
#endif
