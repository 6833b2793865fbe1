#pragma once
// Frame timing for --stats: one line at exit that benchmarks and content checks read.
#include <chrono>
#include <string>
#include <vector>

class FrameStats {
public:
    void BeginRun();
    // Records one frame's wall time and the main thread's processor time in it; the first
    // frame and every frame that loaded a scene (under the loading panel) are left out of the
    // frame figures but counted in frames, the loads on their own.
    // Returns whether it is the slowest frame so far, which the caller may then name.
    bool AddFrame(std::chrono::nanoseconds wall, double simulatedSeconds,
                  std::chrono::nanoseconds mainThreadCpu = {}, bool sceneLoaded = false);
    // What the slowest frame showed (DescribeScreen); its spaces are left out of the line.
    void NameSlowestFrame(const std::string& screen);
    // "frames=N sim_seconds=S wall_seconds=W p50_frame_us=A p99_frame_us=B max_frame_us=C
    // peak_rss_kb=R max_frame_cpu_us=D slowest_frame=F frames_over_4ms=K frames_over_8ms=L
    // texture_kb=T peak_texture_kb=P cpu_frames_over_4ms=A cpu_frames_over_8ms=B scene_loads=N
    // max_load_us=X first_frame_s=S first_frame_cpu_s=C slowest_screen=SCREEN", where
    // first_frame_s is the time from the program's start to the end of its first frame and
    // first_frame_cpu_s the main thread's processor time in it. On a busy machine (or with a
    // software rasteriser's threads) the wall time counts waiting for the processor; the main
    // thread's own work is the processor time, which the cpu_ counts are of. The textures are the
    // pictures held for drawing, now and at most.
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
    long over8ms_ = 0;
    long cpuOver4ms_ = 0;
    long cpuOver8ms_ = 0;
    double firstFrameSeconds_ = 0;
    double firstFrameCpuSeconds_ = 0;
    long loads_ = 0;
    long maxLoadMicros_ = 0;
    std::string slowestScreen_ = "-";
    long frames_ = 0;
    double simulated_ = 0;
};

long PeakRssKb();
// The processor time the calling thread has used so far.
std::chrono::nanoseconds ThreadCpuTime();
