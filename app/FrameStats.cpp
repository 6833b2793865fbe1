/*
 * Gathers the time of each frame while the program runs and sums it up in one line of text.
 * BeginRun has to come first, since Line measures the wall time from it; AddFrame then sorts each
 * frame into the histogram or the list of slow ones, from which Percentile reads.
 */
#include "app/FrameStats.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

void FrameStats::BeginRun() {
    start_ = std::chrono::steady_clock::now();
}

void FrameStats::AddFrame(std::chrono::nanoseconds wall, double simulatedSeconds,
                          std::chrono::nanoseconds mainThreadCpu) {
    ++frames_;
    simulated_ += simulatedSeconds;
    if (frames_ == 1) return;
    const long micros = static_cast<long>(wall.count() / 1000);
    maxCpuMicros_ = std::max(maxCpuMicros_, static_cast<long>(mainThreadCpu.count() / 1000));
    // Has to run before maxMicros_ is raised below, or no frame would ever count as slower. Frames
    // are numbered from 1, and of equal times the earlier frame stays.
    if (micros > maxMicros_) slowestFrame_ = frames_;
    if (micros > 4000) ++over4ms_;
    if (micros < kHistogramMicros)
        ++histogram_[static_cast<std::size_t>(micros)];
    else
        slowFrames_.push_back(micros);
    ++counted_;
    maxMicros_ = std::max(maxMicros_, micros);
}

// The frame time below which `fraction` of the frames fall (nearest rank).
long FrameStats::Percentile(double fraction) const {
    if (counted_ == 0) return 0;
    // The rank counts from 0: with 100 frames, 0.99 gives 98.01 + 0.5, cut to 98, the 99th
    // fastest.
    const long rank = static_cast<long>(fraction * static_cast<double>(counted_ - 1) + 0.5);
    long seen = 0;
    for (long us = 0; us < kHistogramMicros; ++us) {
        seen += histogram_[static_cast<std::size_t>(us)];
        if (seen > rank) return us;
    }
    // The rank lies past the histogram. With 95 frames in it and 5 slow ones, rank 98 is index 3
    // of the sorted slow times.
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
    char line[256];
    std::snprintf(line, sizeof line,
                  "frames=%ld sim_seconds=%.3f wall_seconds=%.3f p50_frame_us=%ld p99_frame_us=%ld "
                  "max_frame_us=%ld peak_rss_kb=%ld max_frame_cpu_us=%ld slowest_frame=%ld "
                  "frames_over_4ms=%ld",
                  frames_, simulated_, wall, Percentile(0.5), Percentile(0.99), maxMicros_,
                  PeakRssKb(), maxCpuMicros_, slowestFrame_, over4ms_);
    return line;
}
