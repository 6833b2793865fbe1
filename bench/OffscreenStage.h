#pragma once
// What the drawing benchmarks stand on: an engine drawing a full HD screen with SDL's own
// renderer off screen, one scene built from text and made active, and three frames run so that
// the animators have picked their pictures and the textures are made. On failure `error` says
// why and the parts not reached stay null.
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/data/SceneLoader.h"
#include "engine/render/SdlRenderer.h"

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace bench_support {

// A headless engine of a full HD screen, as the drawing benchmarks measure.
inline engine::EngineConfig FullHdConfig() {
    engine::EngineConfig config;
    config.headless = true;
    config.width = 1920;
    config.height = 1080;
    return config;
}

struct OffscreenStage {
    std::unique_ptr<engine::Engine> engine;
    engine::SdlRenderer* renderer = nullptr;
    engine::Scene* scene = nullptr;
    std::string error;

    // `beforeScene` runs once the engine and its build list are there (a benchmark puts what
    // the scene reads at its start into the store).
    OffscreenStage(const engine::EngineConfig& config, const std::string& sceneText,
                   const std::string& sceneName, const std::function<void()>& beforeScene = {}) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine = std::make_unique<engine::Engine>(config);
        if (!engine->LoadBuildList(&error)) return;
        if (beforeScene) beforeScene();
        auto built = engine::BuildSceneFromText(sceneText, "bench.json", sceneName, 0);
        if (!built.scene) {
            error = built.error;
            return;
        }
        scene = &engine::SceneManager::SetActiveScene(std::move(built.scene));
        auto sdl = engine::SdlRenderer::Create(config, &error);
        if (!sdl) return;
        renderer = sdl.get();
        engine->SetRenderer(std::move(sdl));
        engine->RunFrames(3);
    }
};

} // namespace bench_support
