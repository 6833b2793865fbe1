#include "app/FrameStats.h"

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

void FrameStats::BeginRun() {
    start_ = std::chrono::steady_clock::now();
}

void FrameStats::AddFrame(std::chrono::nanoseconds wall, double simulatedSeconds) {
    ++frames_;
    simulated_ += simulatedSeconds;
    if (frames_ > 1) frameMicros_.push_back(static_cast<long>(wall.count() / 1000));
}

long PeakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss; // kilobytes on Linux
}

std::string FrameStats::Line() const {
    std::vector<long> sorted = frameMicros_;
    std::sort(sorted.begin(), sorted.end());
    auto percentile = [&](double p) -> long {
        if (sorted.empty()) return 0;
        const auto index =
            static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
        return sorted[std::min(index, sorted.size() - 1)];
    };
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    char line[256];
    std::snprintf(line, sizeof line,
                  "frames=%ld sim_seconds=%.3f wall_seconds=%.3f p50_frame_us=%ld p99_frame_us=%ld "
                  "max_frame_us=%ld peak_rss_kb=%ld",
                  frames_, simulated_, wall, percentile(0.5), percentile(0.99),
                  sorted.empty() ? 0 : sorted.back(), PeakRssKb());
    return line;
}
