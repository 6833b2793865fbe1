/*
 * Gathers a run's timing frame by frame and prints it as one line of key=value pairs. BeginRun
 * sets the start of the wall clock, AddFrame sorts each frame into first, scene load or ordinary,
 * and Line reads the totals at the end. Ordinary frames feed a histogram, with a list beside it
 * for the slow ones, and Percentile finds its ranks from both. When AddFrame returns true, the
 * caller can pass the screen to NameSlowestFrame, which keeps that name in step with
 * slowestFrame_.
 */
#include "app/FrameStats.h"

#include "engine/render/TextureMemory.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

namespace {
// Taken while the program's statics are made, just before main: the start as a player sees it
// is the process's, and what comes before this is the loader's.
const std::chrono::steady_clock::time_point kProgramStart = std::chrono::steady_clock::now();
} // namespace

void FrameStats::BeginRun() {
    start_ = std::chrono::steady_clock::now();
}

bool FrameStats::AddFrame(std::chrono::nanoseconds wall, double simulatedSeconds,
                          std::chrono::nanoseconds mainThreadCpu, bool sceneLoaded) {
    ++frames_;
    simulated_ += simulatedSeconds;
    if (frames_ == 1) {
        // Measured from kProgramStart, not taken from `wall`, so it also holds the setup before
        // the frame loop. The return below keeps this frame out of the load figures too, even if
        // it loaded a scene.
        firstFrameSeconds_ =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - kProgramStart).count();
        // The main thread's own work to here, which a busy machine's waiting leaves out.
        firstFrameCpuSeconds_ = std::chrono::duration<double>(ThreadCpuTime()).count();
        return false;
    }
    const long micros = static_cast<long>(wall.count() / 1000);
    if (sceneLoaded) {
        ++loads_;
        maxLoadMicros_ = std::max(maxLoadMicros_, micros);
        return false;
    }
    const long cpuMicros = static_cast<long>(mainThreadCpu.count() / 1000);
    maxCpuMicros_ = std::max(maxCpuMicros_, cpuMicros);
    if (cpuMicros > 4000) ++cpuOver4ms_;
    if (cpuMicros > 8000) ++cpuOver8ms_;
    // Decided before maxMicros_ is raised below. A tie keeps the earlier frame.
    const bool slowest = micros > maxMicros_;
    if (slowest) slowestFrame_ = frames_;
    if (micros > 4000) ++over4ms_;
    if (micros > 8000) ++over8ms_;
    if (micros < kHistogramMicros)
        ++histogram_[static_cast<std::size_t>(micros)];
    else
        slowFrames_.push_back(micros);
    // Equals the histogram's sum plus the size of slowFrames_; Percentile relies on this to find a
    // frame for its rank.
    ++counted_;
    maxMicros_ = std::max(maxMicros_, micros);
    return slowest;
}

// The pairs in Line are parted by spaces, so a space in the name would look like the start of
// another pair. An empty name becomes "-" so that the pair keeps a value.
void FrameStats::NameSlowestFrame(const std::string& screen) {
    slowestScreen_ = screen;
    slowestScreen_.erase(std::remove(slowestScreen_.begin(), slowestScreen_.end(), ' '),
                         slowestScreen_.end());
    if (slowestScreen_.empty()) slowestScreen_.assign(1, '-');
}

// The frame time below which `fraction` of the frames fall (nearest rank).
long FrameStats::Percentile(double fraction) const {
    if (counted_ == 0) return 0;
    // Counted from 0 and rounded: with 100 frames, 0.99 gives 98.51, so rank 98, the second
    // slowest.
    const long rank = static_cast<long>(fraction * static_cast<double>(counted_ - 1) + 0.5);
    long seen = 0;
    for (long us = 0; us < kHistogramMicros; ++us) {
        seen += histogram_[static_cast<std::size_t>(us)];
        if (seen > rank) return us;
    }
    // By now `seen` is the number of frames in the histogram. With 95 there and 5 slow ones, rank
    // 98 is index 3 of the sorted copy.
    std::vector<long> slow = slowFrames_;
    std::sort(slow.begin(), slow.end());
    return slow[static_cast<std::size_t>(
        std::min<long>(rank - seen, static_cast<long>(slow.size()) - 1))];
}

std::chrono::nanoseconds ThreadCpuTime() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

long PeakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss; // kilobytes on Linux
}

std::string FrameStats::Line() const {
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    const engine::TextureBytes textures = engine::CountedTextureBytes();
    char line[2048];
    std::snprintf(line, sizeof line,
                  "frames=%ld sim_seconds=%.3f wall_seconds=%.3f p50_frame_us=%ld p99_frame_us=%ld "
                  "max_frame_us=%ld peak_rss_kb=%ld max_frame_cpu_us=%ld slowest_frame=%ld "
                  "frames_over_4ms=%ld frames_over_8ms=%ld texture_kb=%llu peak_texture_kb=%llu "
                  "cpu_frames_over_4ms=%ld cpu_frames_over_8ms=%ld scene_loads=%ld max_load_us=%ld "
                  "first_frame_s=%.3f first_frame_cpu_s=%.3f slowest_screen=%.200s",
                  frames_, simulated_, wall, Percentile(0.5), Percentile(0.99), maxMicros_,
                  PeakRssKb(), maxCpuMicros_, slowestFrame_, over4ms_, over8ms_,
                  static_cast<unsigned long long>(textures.live / 1024),
                  static_cast<unsigned long long>(textures.peak / 1024), cpuOver4ms_, cpuOver8ms_,
                  loads_, maxLoadMicros_, firstFrameSeconds_, firstFrameCpuSeconds_,
                  slowestScreen_.c_str());
    return line;
}
