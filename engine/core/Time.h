#pragma once
// Game time. The time scale is global and survives scene loads: 1 while playing, 0 while
// paused. DeltaTime is the frame's real step times the time scale.
namespace engine {

class Time {
public:
    // Scaled step of the current frame in seconds (0 while paused).
    static float DeltaTime();
    // Real step of the current frame in seconds, whatever the time scale.
    static float UnscaledDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    // Scaled seconds since the program started.
    static double GameTime();
    // Frames run since the program started.
    static long FrameCount();

    // Called by the frame loop only.
    static void BeginFrame(float realStep);
    static void Reset();
};

} // namespace engine
