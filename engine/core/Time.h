#pragma once
// Game time. The time scale is global and survives scene loads: 1 while playing, 0 while
// paused. DeltaTime is the frame's real step times the time scale.
namespace engine {

// Length of a physics step in seconds of scaled game time: the game's clock counts in it, and
// the physics world steps by it (Physics2D::kFixedStep).
constexpr float kFixedStepSeconds = 0.02f;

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

    // Length of a physics step in seconds of scaled game time (0.02).
    static float FixedDeltaTime();
    // Game time at the start of the physics step being run (in OnFixedUpdate), or of the next
    // one to run (elsewhere).
    static double FixedTime();
    // Game time at which the input now being handled happened: during a frame's input, the
    // start of the span since the last frame (or when the platform says the finger moved);
    // between frames, now. A held button is measured from it, so a press counts from when it
    // came, not from how frames fall.
    static double InputTime();
    // Where the drawing stands between the last two physics steps: 0 at the older, 1 at the
    // newer. Set once the frame's steps are done.
    static float Interpolation();

    // Called by the frame loop, the physics world and the input dispatch only.
    static void SetFixedTime(double time);
    static void SetInputTime(double time);
    static void ClearInputTime();
    static void SetInterpolation(float alpha);

    static void BeginFrame(float realStep);
};

} // namespace engine
