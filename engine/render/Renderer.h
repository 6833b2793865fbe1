#pragma once
// Drawing backend. One implementation over SDL_Renderer serves the window and the offscreen
// target; a new platform is a new backend file, not a change elsewhere.
#include "engine/core/Math.h"

#include <string>

namespace engine {

class Scene;

class Renderer {
public:
    virtual ~Renderer() = default;
    // Screen size in pixels.
    virtual Vec2 ScreenSize() const = 0;
    // Draws the scene: world cameras by depth, then canvases.
    virtual void DrawFrame(Scene& scene) = 0;
    // Makes ahead the pictures a newly loaded scene may show later (its hidden panels), while
    // the load's own frame is still under the loading panel, so that a panel's first showing
    // is not the frame that rasterises it.
    virtual void PrepareScene(Scene& /*scene*/) {}
    // A screenshot follows the next drawn frame: keep that frame readable after it is shown.
    virtual void KeepNextFrame() {}
    // Whether the last DrawFrame drew and showed a new picture; false when it would have been
    // the picture already on the screen (a still menu), so nothing was drawn.
    virtual bool DrewLastFrame() const { return true; }
    // Writes the last drawn frame as PNG; false with a message on failure.
    virtual bool SaveScreenshot(const std::string& file, std::string* error) = 0;
    // Window events into engine input; false when the window asked to close.
    virtual bool PumpEvents() = 0;
};

} // namespace engine

#include <memory>

namespace engine {
struct EngineConfig;
// The SDL renderer: a resizable window, or with config.headless an offscreen target of
// config.width x config.height drawn by one fixed renderer so screenshots are reproducible.
std::unique_ptr<Renderer> CreateSdlRenderer(const EngineConfig& config, std::string* error);
} // namespace engine
