// What one plan of our autopilot costs on its own: the run ahead over the whole horizon on an
// open road, and jumps over a moving hazard, on a course as busy as the grass road's usually
// is (a few solids, a hazard or two). A decision tries one run plan and, near trouble, up to
// sixteen jumps; those share where the hazards are frame by frame, so each costs a little
// less than here.
//
//   bench_autopilot_plan
#include "app/Autopilot.h"

#include <benchmark/benchmark.h>

namespace {

using Box = Autopilot::Box;

Autopilot::Course Busy() {
    Autopilot::Course course;
    course.solids = {{-20, -1, 12, 0}, {15, -1, 40, 0}, {24, 0, 27, 1.2f}};
    Autopilot::Hazard saw;
    saw.box = {8, 0.2f, 8.8f, 1};
    saw.velocity = {0, 1.5f};
    saw.lo[1] = 0.6f;
    saw.hi[1] = 2.4f;
    course.hazards.push_back(saw);
    course.hazards.push_back({{33, 0, 33.6f, 0.6f}, {0, 0}});
    return course;
}

void RunPlan(benchmark::State& state) {
    Autopilot::Course course;
    course.solids = {{-20, -1, 200, 0}, {60, 0, 64, 1}};
    const Autopilot::Feel feel;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Autopilot::Simulate(course, feel, {0, 0, 0.7f, 1.4f}, 6.5f, 0, 0, 100));
}
BENCHMARK(RunPlan);

void JumpPlan(benchmark::State& state) {
    const Autopilot::Course course = Busy();
    const Autopilot::Feel feel;
    const int hold = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Autopilot::Simulate(course, feel, {4.5f, 0, 5.2f, 1.4f}, 6.5f, 0, hold, 100, 40));
}
BENCHMARK(JumpPlan)->Arg(1)->Arg(14)->Arg(32);

} // namespace

BENCHMARK_MAIN();
