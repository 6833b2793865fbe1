#include "app/Program.h"

#include "app/AdsPilot.h"
#include "app/AssetLocation.h"
#include "app/Autopilot.h"
#include "app/FrameLoop.h"
#include "app/FrameStats.h"
#include "app/FullScreenChoice.h"
#include "app/MenuPilot.h"
#include "app/PopUpPilot.h"
#include "app/RecordingFiles.h"
#include "app/TutorialPilot.h"
#include "engine/ads/TestAdNetwork.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/OperationCall.h"
#include "engine/device/Network.h"
#include "engine/device/PrefStore.h"
#include "engine/device/SteppedClock.h"
#include "engine/device/SystemReducedMotion.h"
#include "engine/input/InputState.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlRenderer.h"
#include "game/core/AssistSettings.h"
#include "game/core/GameController.h"
#include "game/core/SoundEffects.h"
#include "game/run/GamepadControls.h"
#include "game/run/KeyboardControls.h"
#include "game/run/PauseRunOnBackground.h"
#include "game/run/RunRecorder.h"
#include "game/run/RunReplayer.h"
#include "game/ui/PauseMenuBehaviour.h"
#include "game/ui/UnsavedProgressNotice.h"

#include <SDL.h>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <variant>

namespace {

// The run went as asked, but what it earned is not in the store file.
constexpr int kExitUnsaved = 3;

int Fail(const std::string& message) {
    std::cerr << "sprintway: " << message << '\n';
    return 2;
}

int PrintPrefs(const CommandLine& cl) {
    auto store = engine::PrefStore::Open(cl.prefs.empty() ? engine::DefaultPrefsPath() : cl.prefs);
    if (!store->Refusal().empty()) return Fail(store->Refusal());
    for (auto& [key, value] : store->Entries())
        std::cout << key << '=' << value << '\n';
    return 0;
}

// Calls a scripted press: the operation of the first component of that type on the object,
// active or not, as a button bound to it would.
bool RunPress(const ScriptedPress& press, std::string* error) {
    engine::Scene* scene = engine::SceneManager::ActiveScene();
    engine::SceneObject* object = scene ? scene->Find(press.object) : nullptr;
    if (!object) {
        *error = "press at frame " + std::to_string(press.frame) + ": no object \"" + press.object +
                 "\"";
        return false;
    }
    for (auto& c : object->Components()) {
        if (!engine::IsComponentOfType(*c, press.component)) continue;
        if (engine::ComponentRegistry::Instance().Call(*c, press.operation, press.arg)) return true;
        *error = "press at frame " + std::to_string(press.frame) + ": " + press.component +
                 " has no operation \"" + press.operation + "\"";
        return false;
    }
    *error = "press at frame " + std::to_string(press.frame) + ": \"" + press.object +
             "\" has no " + press.component;
    return false;
}

// Asks for the scene that PerformPendingLoad then builds, after checking it against the build
// list; an empty name means build index 0. On false no load was asked for and error holds the
// reason.
bool StartScene(const std::string& scene, std::string* error) {
    if (scene.empty()) {
        engine::SceneManager::LoadScene(0);
        return true;
    }
    long index = -1;
    auto [end, ec] = std::from_chars(scene.data(), scene.data() + scene.size(), index);
    // The whole text must parse to count as an index: "2" is index 2, while "2b" stops at the b
    // and is looked up as a name, as is a number too large for a long. "-1" does parse, and is
    // refused by the range check.
    if (ec == std::errc{} && end == scene.data() + scene.size()) {
        if (index < 0 || index >= static_cast<long>(engine::SceneManager::BuildList().size())) {
            *error = "no scene with build index " + scene;
            return false;
        }
        engine::SceneManager::LoadScene(static_cast<int>(index));
        return true;
    }
    if (engine::SceneManager::BuildIndexOf(scene) < 0) {
        *error = "no scene named \"" + scene + "\" in the build list";
        return false;
    }
    engine::SceneManager::LoadScene(scene);
    return true;
}

// " state_hash=H run_steps=N run_bytes=B" for --stats: the run as its recording would hold it.
std::string RunFigures(const game::RunRecording& run) {
    char text[96];
    std::snprintf(text, sizeof text, " state_hash=%016llx run_steps=%u run_bytes=%zu",
                  static_cast<unsigned long long>(run.stateHash), run.steps,
                  game::EncodeRunRecording(run).size());
    return text;
}

} // namespace

int RunProgram(const CommandLine& cl) {
    if (cl.help) {
        std::cout << UsageText();
        return 0;
    }
    if (cl.printPrefs) return PrintPrefs(cl);
    if (cl.logFile != "-" && !cl.logFile.empty()) {
        std::string why;
        // A log asked for and not written is a run whose evidence is lost: say so before
        // running.
        if (!engine::Log::CanWriteFile(cl.logFile, &why))
            return Fail("cannot write the log to " + cl.logFile + ": " + why);
    }

    std::optional<game::RunRecording> replay;
    if (!cl.replay.empty()) {
        std::string why;
        replay = ReadRecordingFile(cl.replay, &why);
        if (!replay) return Fail(why);
    }

    if (cl.headless) {
        // No display, no sound card: the offscreen driver still gives a real renderer.
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    engine::EngineConfig config;
    config.headless = cl.headless;
    config.fixedStep = cl.dt ? *cl.dt : (cl.headless && !cl.jitter ? 1.0f / 60.0f : 0.0f);
    config.assetRoot =
        cl.assets.empty() ? FindAssetRoot(ProgramFolder(), config.assetRoot) : cl.assets;
    // The store is opened once the log is set up, so that what opening it finds reaches the log.
    // A replay never touches the player's own store: it plays on the numbers it recorded.
    const std::string prefsPath = replay             ? std::string()
                                  : cl.prefs.empty() ? engine::DefaultPrefsPath()
                                                     : cl.prefs;
    config.width = cl.width;
    config.height = cl.height;
    config.audio = !cl.headless;
    // Headless runs draw only the frames that are photographed, so long runs stay fast.
    config.drawEveryFrame = !cl.headless;
    engine::Engine engine(config);
    // The log belongs to the engine, like everything engine-wide: it is set up once it exists.
    if (cl.logFile == "-")
        engine::Log::SetConsole(true);
    else if (std::string why; !cl.logFile.empty() && !engine::Log::SetFile(cl.logFile, &why))
        return Fail("cannot write the log to " + cl.logFile + ": " + why);
    engine.SetPrefs(engine::PrefStore::Open(prefsPath));
    // Two copies of the game on one store would each write their own stale record over the
    // other's: the second one stops before it changes anything.
    if (!engine.Prefs().Refusal().empty()) return Fail(engine.Prefs().Refusal());
    // Our own advert network; a phone build hands the advertising SDK's client over here.
    engine.SetAds(std::make_unique<engine::TestAdNetwork>(*engine::ParseTestAdMode(cl.ads)));
    engine::SetNetworkReachableForTests(cl.network);
    engine::SetNetworkOffUntilFrame(cl.networkOffUntilFrame);

    std::string error;
    if (!engine.LoadBuildList(&error)) return Fail(error);
    if (!cl.headless || !cl.screenshots.empty()) {
        config.fullScreen = !cl.headless && OpensFullScreen(cl.fullScreen, engine.Prefs());
        auto renderer = engine::SdlRenderer::Create(config, &error);
        if (!renderer) return Fail("cannot draw: " + error);
        renderer->onFullScreenChanged = [](bool on) {
            RememberFullScreen(engine::Engine::Get().Prefs(), on);
        };
        engine.SetRenderer(std::move(renderer));
    }
    // A clock of our own, for runs that must meet the same wall-clock times on every machine.
    engine::SteppedClock* steppedClock = nullptr;
    if (!cl.clock.empty()) {
        auto clock = std::make_unique<engine::SteppedClock>(*engine::ParseLocalTimestamp(cl.clock));
        steppedClock = clock.get();
        engine.SetClock(std::move(clock));
    }
    if (!cl.setPrefs.empty()) {
        // On an empty store the first start's record goes first, so the values given stand.
        game::GameController::WriteFirstRunDefaults();
        for (const auto& pref : cl.setPrefs) {
            if (const int* number = std::get_if<int>(&pref.value))
                engine.Prefs().SetInt(pref.key, *number);
            else
                engine.Prefs().SetString(pref.key, std::get<std::string>(pref.value));
        }
        engine.Prefs().Flush();
    }
    // A player who asked the desktop or the browser for less motion gets it from the first
    // start; headless runs (tests, benchmarks) play the same on every machine.
    if (!cl.headless && !replay)
        game::AssistSettings::FollowDeviceMotion(engine::SystemPrefersReducedMotion());
    if (replay) {
        if (std::string why = WhyRecordingCannotPlay(*replay, cl.replayOnThisContent); !why.empty())
            return Fail("the recording " + cl.replay + " is refused: " + why);
        for (const auto& setting : replay->settings)
            engine.Prefs().SetInt(setting.key, setting.value);
        game::StartRunReplay(*replay);
    }
    game::InstallRunRecorder();
    if (!StartScene(replay ? replay->scene : cl.scene, &error)) return Fail(error);
    // The first scene is built before frame 1, so a press scripted for frame 1 finds it.
    engine::SceneManager::PerformPendingLoad();
    if (!engine::SceneManager::LastError().empty()) return Fail(engine::SceneManager::LastError());
    engine.PrepareLoadedScene(*engine::SceneManager::ActiveScene());
    game::InstallKeyboardControls();
    game::InstallGamepadControls();
    engine.SetBackgroundHandler(game::PauseRunOnBackground);
    engine.SetClickHandler(game::PlayClickSound);
    game::PreloadSoundEffects();

    Autopilot autopilot(cl.autoplayStyle == "taps" ? Autopilot::Style::Taps
                                                   : Autopilot::Style::Holds);
    TutorialPilot tutorialPilot;
    PopUpPilot popUpPilot;
    std::optional<MenuPilot> menuPilot;
    std::optional<AdsPilot> adsPilot;
    if (auto adverts = AdsPilot::ParseAdverts(cl.autoplayMenu))
        adsPilot.emplace(*adverts);
    else if (!cl.autoplayMenu.empty())
        menuPilot.emplace(cl.autoplayMenu);
    std::string pressError;
    game::UnsavedProgressWarning unsavedWarning;
    engine.SetFrameHooks(
        [&](long frame) {
            for (const auto& press : cl.presses)
                if (press.frame == frame && pressError.empty() && !RunPress(press, &pressError))
                    engine.Fail(pressError);
            for (const auto& shot : cl.screenshots)
                if (shot.frame == frame) engine.RequestDraw();
            // The back key as a finger on a phone's back button would hold it: down for the
            // frames given, up again after them.
            const auto backAt = [&](long f) {
                return std::find(cl.backFrames.begin(), cl.backFrames.end(), f) !=
                       cl.backFrames.end();
            };
            if (backAt(frame))
                engine.Input().SetBackHeld(true);
            else if (backAt(frame - 1))
                engine.Input().SetBackHeld(false);
            if (replay)
                if (engine::Scene* scene = engine::SceneManager::ActiveScene())
                    game::ReplayBeforeFrame(*scene);
            if (adsPilot)
                if (engine::Scene* scene = engine::SceneManager::ActiveScene())
                    adsPilot->BeforeFrame(
                        *scene, engine.Input(),
                        engine.GetRenderer()
                            ? engine.GetRenderer()->ScreenSize()
                            : engine::Vec2{float(config.width), float(config.height)});
            if (cl.autoplay)
                if (engine::Scene* scene = engine::SceneManager::ActiveScene()) {
                    if (menuPilot) menuPilot->BeforeFrame(*scene, engine.Input());
                    if (!menuPilot || !menuPilot->HandsOff()) autopilot.BeforeFrame(*scene);
                    const engine::Vec2 screen =
                        engine.GetRenderer()
                            ? engine.GetRenderer()->ScreenSize()
                            : engine::Vec2{float(config.width), float(config.height)};
                    tutorialPilot.BeforeFrame(*scene, engine.Input(), screen);
                    popUpPilot.BeforeFrame(*scene, engine.Input(), screen);
                }
        },
        [&](long frame) {
            if (replay && game::RunReplayDone()) {
                // The recording is over: headless, so is the program; in a window the run
                // stands paused, and the player's buttons take it on from there.
                game::StopRunReplay();
                if (cl.headless) {
                    engine.RequestQuit();
                } else if (engine::Scene* scene = engine::SceneManager::ActiveScene()) {
                    if (auto* pause = scene->FindComponent<game::PauseMenuBehaviour>(true))
                        pause->PauseButtonOnClick();
                    else
                        engine::Time::SetTimeScale(0);
                }
            }
            if (steppedClock) steppedClock->Advance(engine::Time::UnscaledDeltaTime());
            unsavedWarning.AfterFrame(engine.Prefs().HasUnwrittenChanges(),
                                      engine::Time::UnscaledDeltaTime());
            for (const auto& shot : cl.screenshots) {
                if (shot.frame != frame) continue;
                std::string shotError;
                if (!engine.GetRenderer() ||
                    !engine.GetRenderer()->SaveScreenshot(shot.file, &shotError))
                    engine.Fail("screenshot " + shot.file + ": " + shotError);
            }
        });

    FrameStats stats;
    stats.BeginRun();
    RunFrameLoop(engine, cl, stats);
    if (engine.ExitCode() != 0) return Fail(engine.FailureMessage());
    // The run under way ends with the program (and is kept if it is the best).
    game::EndRecordedRun();
    const game::RunRecording played = game::RecordedRun();
    if (cl.stats) std::cout << stats.Line() << RunFigures(played) << std::endl;
    if (!cl.record.empty()) {
        if (!game::RunStarted()) return Fail("--record: no run was played, nothing to record");
        if (!WriteRecordingFile(cl.record, played, &error)) return Fail(error);
    }
    if (replay) {
        if (std::string where = WhereRunsPart(*replay, played); !where.empty()) {
            std::cerr << "sprintway: the replay of " << cl.replay
                      << " differs from its recording: " << where << '\n';
            return 1;
        }
    }
    // A last try to write: quitting with the progress in memory only must not look like success.
    engine.Prefs().Flush();
    if (engine.Prefs().HasUnwrittenChanges()) {
        std::cerr << "sprintway: the progress of this run could not be saved to " << prefsPath
                  << '\n';
        return kExitUnsaved;
    }
    return 0;
}
