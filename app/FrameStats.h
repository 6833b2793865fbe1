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
    long Percentile(double fraction) const;

    std::chrono::steady_clock::time_point start_;
    // Frame times as a histogram of whole microseconds, so an hour-long run keeps the same
    // memory as a minute-long one; the rare slower frames are kept one by one.
    static constexpr long kHistogramMicros = 20000;
    std::vector<long> histogram_ = std::vector<long>(kHistogramMicros, 0);
    std::vector<long> slowFrames_;
    long counted_ = 0;
    long maxMicros_ = 0;
    long frames_ = 0;
    double simulated_ = 0;
};

long PeakRssKb();
