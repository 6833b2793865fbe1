#include "engine/core/Engine.h"
#include "engine/physics/ApplyBuildList.h"

#include "engine/ads/NullAdClient.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/BuildList.h"
#include "engine/device/Clock.h"
#include "engine/device/DateTimeText.h"
#include "engine/device/PrefStore.h"
#include "engine/device/StoreRelocation.h"
#include "engine/input/InputState.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiInput.h"

#include <SDL.h>
#include <filesystem>
#include <stdexcept>

namespace engine {
namespace {
Engine* current = nullptr;
std::uint64_t generation = 1;

// Engine-wide state used while no engine exists (a tool, the fuzzer, a test of one part).
EngineStateSet& StandaloneStates() {
    static EngineStateSet states;
    return states;
}

Engine* Claim(Engine* engine) {
    if (current)
        throw std::logic_error("an engine already exists: only one engine at a time, so that "
                               "its scenes, caches and settings have one owner");
    return engine;
}
} // namespace

void EngineStateSet::Clear() {
    while (!states_.empty()) {
        // Looked up afresh from now on: what a cached reference points to is about to go.
        ++generation;
        std::unique_ptr<HolderBase> last = std::move(states_.back());
        states_.pop_back();
        for (auto it = index_.begin(); it != index_.end(); ++it)
            if (it->second == states_.size()) {
                index_.erase(it);
                break;
            }
        last.reset();
    }
    ++generation;
}

namespace detail {
EngineStateSet& CurrentStateSet() {
    return current ? current->States() : StandaloneStates();
}
std::uint64_t StateGeneration() {
    return generation;
}
} // namespace detail

Engine::Engine(EngineConfig config) : config_((Claim(this), std::move(config))) {
    // Nothing an earlier engine, or work done without one, left behind is seen by this one.
    StandaloneStates().Clear();
    current = this;
    ++generation;
    try {
        SetAssetRoot(config_.assetRoot);
        prefs_ = PrefStore::Open(config_.prefsPath);
        clock_ = std::make_unique<SystemClock>();
        // Times are stored in the player's locale, whose data the C++ library reads from the
        // system's locale files: once, here, rather than in the first frame that stores one.
        DateTimeLocale();
        audio_ = CreateAudioDevice(config_.audio);
        input_ = std::make_unique<InputState>();
        ads_ = std::make_unique<NullAdClient>();
    } catch (...) {
        // An engine that was never built must not stay the current one.
        states_.Clear();
        current = nullptr;
        ++generation;
        throw;
    }
}

Engine::~Engine() {
    SceneManager::UnloadAll();
    renderer_.reset();
    ads_.reset();
    if (prefs_) prefs_->Flush();
    audio_.reset();
    states_.Clear();
    if (current == this) current = nullptr;
    ++generation;
}

namespace {
// SDL's per-user folder for an organisation and a program, created if missing; "" if none.
std::string PrefFolder(const char* organisation, const char* program) {
    char* folder = SDL_GetPrefPath(organisation, program);
    if (!folder) return "";
    std::string path = folder;
    SDL_free(folder);
    return path;
}
} // namespace

std::string DefaultPrefsPath() {
    // The game's own folder among the user's data (~/.local/share/sprintway on Linux):
    // no organisation folder above it.
    const std::string folder = PrefFolder("", "sprintway");
    if (folder.empty()) return "";
    const std::string path = folder + "prefs.sqlite";
    // Earlier versions kept the store in Sprintway/Sprintway. Asking SDL for that folder
    // creates it, so it is removed again when nothing is left in it.
    const std::string old = PrefFolder("Sprintway", "Sprintway");
    if (!old.empty()) {
        RelocateStore(old + "prefs.sqlite", path);
        std::error_code ec;
        const std::filesystem::path oldFolder(old);
        std::filesystem::remove(oldFolder, ec);
        if (!ec) std::filesystem::remove(oldFolder.parent_path().parent_path(), ec);
    }
    return path;
}

Engine& Engine::Get() {
    // A caller that reached for the engine before one was built (or after it went) would
    // otherwise read through null far from the mistake.
    if (!current)
        throw std::logic_error("no engine exists: build an engine before using what it holds, "
                               "or ask Engine::Exists() first");
    return *current;
}
bool Engine::Exists() {
    return current != nullptr;
}

PrefStore& Engine::Prefs() {
    return *prefs_;
}
void Engine::SetPrefs(std::unique_ptr<PrefStore> prefs) {
    if (prefs_) prefs_->Flush();
    prefs_ = std::move(prefs);
}
Clock& Engine::GetClock() {
    return *clock_;
}
void Engine::SetClock(std::unique_ptr<Clock> clock) {
    clock_ = std::move(clock);
}
void Engine::SetRenderer(std::unique_ptr<Renderer> renderer) {
    renderer_ = std::move(renderer);
}
AudioDevice& Engine::Audio() {
    return *audio_;
}
void Engine::SetAudio(std::unique_ptr<AudioDevice> audio) {
    audio_ = std::move(audio);
}
InputState& Engine::Input() {
    return *input_;
}
AdClient& Engine::Ads() {
    return *ads_;
}
void Engine::SetAds(std::unique_ptr<AdClient> ads) {
    ads_ = ads ? std::move(ads) : std::make_unique<NullAdClient>();
}

void Engine::SetFrameHooks(std::function<void(long)> before, std::function<void(long)> after) {
    beforeFrame_ = std::move(before);
    afterFrame_ = std::move(after);
}

void Engine::Fail(const std::string& message) {
    if (exitCode_ == 0) {
        exitCode_ = 2;
        failure_ = message;
    }
    quitRequested_ = true;
}

bool Engine::LoadBuildList(std::string* error) {
    BuildListResult result = LoadBuildListFile("build.json");
    if (!result.list) {
        if (error) *error = result.error;
        return false;
    }
    ApplyBuildList(*result.list);
    return true;
}

void Engine::RunFrame(float realStep) {
    const float step = config_.fixedStep > 0 ? config_.fixedStep : realStep;
    Time::BeginFrame(step);
    const long frame = Time::FrameCount();
    // What arrives now came in during the span since the last frame: it counts from its start.
    Time::SetInputTime(Time::GameTime() - Time::DeltaTime());
    if (beforeFrame_) beforeFrame_(frame);

    // 1. Input and interface events.
    if (renderer_ && !renderer_->PumpEvents()) RequestQuit();
    Scene* scene = SceneManager::ActiveScene();
    const Vec2 screen =
        renderer_ ? renderer_->ScreenSize()
                  : Vec2{static_cast<float>(config_.width), static_cast<float>(config_.height)};
    // The advertising client's events of earlier frames arrive first; an advert on screen
    // takes the touches that land on it, and one playing full screen takes them all.
    ads_->RunFrame(Time::UnscaledDeltaTime(), *input_, screen);
    if (scene && !ads_->CoversScreen()) DispatchPointerEvents(*scene, *input_, screen);
    Time::ClearInputTime();

    if (scene) {
        // 2. Physics in fixed steps of scaled time.
        PhysicsWorld::Of(*scene).Advance(Time::DeltaTime());
        // 3. First-frame and every-frame steps.
        scene->RunComponentPass();
        // 4. Timed sequences and repeating invocations.
        scene->RunSequencePass(Time::GameTime());
        // 5. Removals.
        scene->RunRemovals();
    }
    // 5. A requested load replaces the scene between frames. The frame that asked for it is
    // drawn first, with the old scene's loading panel up: a new scene is never drawn before
    // its components have started, so nothing shows the values a component has not set yet.
    bool drawnBeforeLoad = false;
    if (SceneManager::LoadPending()) {
        DrawIfWanted();
        drawnBeforeLoad = true;
    }
    if (SceneManager::PerformPendingLoad()) {
        if (!SceneManager::LastError().empty()) {
            Fail(SceneManager::LastError());
            SceneManager::ClearError();
        }
        if (Scene* loaded = SceneManager::ActiveScene()) PrepareLoadedScene(*loaded);
        // A good moment to fold the journal in; the store's worker does it while the new
        // scene's first frames run.
        prefs_->FlushInBackground();
    }
    // 6. The frame's changes reach the store in one transaction; a pause writes them through at
    // once, since a paused phone game is often the last thing before the app is killed. The
    // store's worker does it, so the pause button's frame does not wait for the disk.
    const bool pausedNow = Time::TimeScale() == 0 && timeScaleAtFrameEnd_ > 0;
    timeScaleAtFrameEnd_ = Time::TimeScale();
    if (pausedNow)
        prefs_->FlushInBackground();
    else
        prefs_->EndFrame();
    // 7. Drawing, unless the load of step 5 has drawn this frame already.
    if (!drawnBeforeLoad) DrawIfWanted();
    input_->EndFrame();
    if (afterFrame_) afterFrame_(frame);
}

void Engine::DrawIfWanted() {
    if (!renderer_ || !(config_.drawEveryFrame || drawRequested_)) return;
    // An asked-for frame is photographed after it is drawn.
    if (drawRequested_) renderer_->KeepNextFrame();
    drawRequested_ = false;
    if (Scene* drawn = SceneManager::ActiveScene()) renderer_->DrawFrame(*drawn);
}

void Engine::PrepareLoadedScene(Scene& scene) {
    if (renderer_) renderer_->PrepareScene(scene);
    SoundSource::PreloadClips(scene);
}

void Engine::RunFrames(long frames) {
    for (long i = 0; (frames < 0 || i < frames) && !quitRequested_; ++i)
        RunFrame();
}

void Engine::EnterBackground() {
    if (Scene* scene = SceneManager::ActiveScene()) ReleaseAllWidgets(*scene);
    input_->ReleaseAll();
    if (backgroundHandler_) backgroundHandler_();
    prefs_->Flush();
}

} // namespace engine
