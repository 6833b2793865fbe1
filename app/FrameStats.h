#pragma once
// Frame timing for --stats: one line at exit that benchmarks and content checks read.
#include <chrono>
#include <string>
#include <vector>

class FrameStats {
public:
    void BeginRun();
    // Records one frame's wall time and the main thread's processor time in it; the first
    // frame (the scene load) is left out of the frame figures but counted in frames.
    void AddFrame(std::chrono::nanoseconds wall, double simulatedSeconds,
                  std::chrono::nanoseconds mainThreadCpu = {});
    // "frames=N sim_seconds=S wall_seconds=W p50_frame_us=A p99_frame_us=B max_frame_us=C
    // peak_rss_kb=R max_frame_cpu_us=D slowest_frame=F frames_over_4ms=K". On a busy machine
    // (or with a software rasteriser's threads) the wall time counts waiting for the
    // processor; the main thread's own work is the processor time.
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
    long maxCpuMicros_ = 0;
    long slowestFrame_ = 0;
    long over4ms_ = 0;
    long frames_ = 0;
    double simulated_ = 0;
};

long PeakRssKb();
// The processor time the calling thread has used so far.
std::chrono::nanoseconds ThreadCpuTime();
