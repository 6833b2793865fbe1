#pragma once
// Frame timing for --stats: one line at exit that benchmarks and content checks read.
#include <chrono>
#include <string>
#include <vector>

class FrameStats {
public:
    void BeginRun();
    // Records one frame's wall time; the first frame (the scene load) is left out of the
    // frame figures but counted in frames.
    void AddFrame(std::chrono::nanoseconds wall, double simulatedSeconds);
    // "frames=N sim_seconds=S wall_seconds=W p50_frame_us=A p99_frame_us=B max_frame_us=C
    // peak_rss_kb=R"
    std::string Line() const;

private:
    std::chrono::steady_clock::time_point start_;
    std::vector<long> frameMicros_;
    long frames_ = 0;
    double simulated_ = 0;
};

long PeakRssKb();
