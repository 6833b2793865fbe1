#pragma once
// The engine's frame loop and its services. One Engine exists at a time (building a second
// one while the first lives throws std::logic_error), and it owns the engine-wide state of
// every part (EngineState.h), made afresh for each engine. Game code reaches
// the services through the static front doors (Time, SceneManager, Prefs, Log, Physics2D...),
// which the Engine wires up when it is built. Tests build an Engine with a memory store and a
// manual clock; the program builds one with a window or headless.
//
// RunFrame runs exactly one frame and never blocks, so a browser's main loop can drive it:
//   1. advertising events and touches on adverts; input and interface events (presses,
//      releases and clicks call operations)
//   2. physics: fixed 0.02 s steps of scaled time; contacts delivered after each step
//   3. first-frame steps of new components, then every-frame steps
//   4. timed sequences whose wait is over, repeating invocations
//   5. removals of the frame; a requested scene load
//   6. the preference store writes the frame's changes in one transaction
//   7. drawing
#include "engine/core/EngineState.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class PrefStore;
class Clock;
class Renderer;
class AudioDevice;
class InputState;
class AdClient;
class Scene;

struct EngineConfig {
    bool headless = true;
    // Fixed real step per frame for headless runs; 0 measures the wall clock.
    float fixedStep = 1.0f / 60.0f;
    std::string assetRoot = SPRINTWAY_ASSET_DIR;
    // Empty: a store in memory only (tests). Otherwise the SQLite file.
    std::string prefsPath;
    int width = 1920;
    int height = 1080;
    bool fullScreen = false; // a window opens covering the display (ignored headless)
    bool audio = false;
    // Headless runs draw only frames asked for with RequestDraw (screenshots).
    bool drawEveryFrame = true;
};

// The per-user store file (SDL_GetPrefPath: ~/.local/share/sprintway/prefs.sqlite on Linux),
// or "" when there is no such folder. A store left at the place earlier versions used is
// moved here first.
std::string DefaultPrefsPath();

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine that exists; throws std::logic_error when there is none.
    static Engine& Get();
    static bool Exists();
    // The engine-wide state of every part of the engine (see EngineState.h).
    EngineStateSet& States() { return states_; }

    const EngineConfig& Config() const { return config_; }

    // Loads assets/build.json (scene names, build indices, layers: engine/data/BuildList.h).
    // Returns false with a message when it is missing or malformed, and changes nothing.
    bool LoadBuildList(std::string* error);

    // One frame. realStep is the measured wall-clock step (ignored when fixedStep > 0).
    void RunFrame(float realStep = 0);
    // Runs frames until QuitRequested() or `frames` frames (negative: no limit).
    void RunFrames(long frames);
    // Makes ahead what a newly loaded scene will show and play (pictures, texts, sound
    // clips), while its load frame is still under the loading panel.
    void PrepareLoadedScene(Scene& scene);

    void RequestQuit() { quitRequested_ = true; }
    // Draw this frame even when frames are not drawn by default.
    void RequestDraw() { drawRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    // Stops the program with a message and status 2 (a scene that cannot be loaded).
    void Fail(const std::string& message);
    int ExitCode() const { return exitCode_; }
    const std::string& FailureMessage() const { return failure_; }

    // Going to the background or losing focus: every held button is released, the run
    // pauses (through the handler the game installs) and the store is written at once.
    void EnterBackground();
    void SetBackgroundHandler(std::function<void()> handler) {
        backgroundHandler_ = std::move(handler);
    }
    // A button with click bindings was clicked: the game sounds its click through this.
    void SetClickHandler(std::function<void()> handler) { clickHandler_ = std::move(handler); }
    void ButtonClicked() {
        if (clickHandler_) clickHandler_();
    }

    PrefStore& Prefs();
    // Replaces the store, after writing what the old one holds (tests watch what is written).
    void SetPrefs(std::unique_ptr<PrefStore> prefs);
    Clock& GetClock();
    // Replaces the clock (tests move their own clock by hand).
    void SetClock(std::unique_ptr<Clock> clock);
    // Present only when built with a renderer (window or offscreen); null in logic-only tests.
    Renderer* GetRenderer() { return renderer_.get(); }
    void SetRenderer(std::unique_ptr<Renderer> renderer);
    AudioDevice& Audio();
    void SetAudio(std::unique_ptr<AudioDevice> audio);
    InputState& Input();
    // The advertising client: a silent one until the program or a test gives another.
    AdClient& Ads();
    void SetAds(std::unique_ptr<AdClient> ads);

    // Hooks the frame runs between its steps; the program uses them for scripted presses,
    // the autopilot and screenshots. `before` runs before step 1, `after` after step 7.
    void SetFrameHooks(std::function<void(long frame)> before,
                       std::function<void(long frame)> after);

private:
    // Step 7 of the frame: draws the active scene when frames are drawn or one was asked for.
    void DrawIfWanted();

    // First, so that it is made before and destroyed after everything that uses it.
    EngineStateSet states_;
    EngineConfig config_;
    bool quitRequested_ = false;
    bool drawRequested_ = false;
    float timeScaleAtFrameEnd_ = 1;
    int exitCode_ = 0;
    std::string failure_;
    std::function<void()> backgroundHandler_;
    std::function<void()> clickHandler_;
    std::function<void(long)> beforeFrame_;
    std::function<void(long)> afterFrame_;
    std::unique_ptr<PrefStore> prefs_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<InputState> input_;
    std::unique_ptr<AdClient> ads_;
};

} // namespace engine
