#pragma once
// The SDL backend of the Renderer: a resizable landscape window with an accelerated renderer,
// or, headless, an offscreen target of exactly the configured size drawn by SDL's software
// renderer, the same on every machine, so screenshots can be compared.
#include "engine/render/DrawCommands.h"
#include "engine/render/DrawWarmUp.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlEventTranslator.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

struct EngineConfig;
class InputState;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

class SdlRenderer : public Renderer {
public:
    // The driver that draws headless frames.
    static constexpr const char* kHeadlessDriver = "software";

    // Null with a message when SDL cannot give a window or a renderer.
    static std::unique_ptr<SdlRenderer> Create(const EngineConfig& config, std::string* error);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    Vec2 ScreenSize() const override;
    void DrawFrame(Scene& scene) override;
    void PrepareScene(Scene& scene) override;
    void KeepNextFrame() override { keepNext_ = true; }
    bool DrewLastFrame() const override { return drewLast_; }
    // Frames drawn, and frames not drawn because they would have shown the same picture.
    long FramesDrawn() const { return framesDrawn_; }
    long FramesSkipped() const { return framesSkipped_; }
    // The next frame is drawn whatever it holds (the window's picture was lost).
    void ForceRedraw() { forceRedraw_ = true; }
    bool SaveScreenshot(const std::string& file, std::string* error) override;
    bool PumpEvents() override;
    // The graphics were lost and are back (a browser's WebGL context, restored after a phone
    // took it away): the window and its renderer are made again, every picture and text is
    // made again as it is next drawn, and the next frame is drawn whole. False with a message
    // when no new renderer can be had.
    bool RemakeGraphics(std::string* error);

    // The window covers the whole display (the desktop's mode); F11 and Alt+Enter switch it.
    bool FullScreen() const;
    void SetFullScreen(bool on);
    // Told each time the window goes into or out of full screen, so the choice can be kept.
    std::function<void(bool)> onFullScreenChanged;

    SDL_Renderer* Native() const { return renderer_; }
    SDL_Window* Window() const { return window_; }
    bool Headless() const { return headless_; }
    // Name of the SDL render driver in use ("software", "opengl"...).
    std::string DriverName() const;
    // The last drawn frame as 24-bit RGB, or null with a message when nothing was drawn yet.
    SurfacePtr CaptureFrame(std::string* error);
    // The events go here; tests and the program may also reach it to feed their own.
    SdlEventTranslator& Events() { return events_; }

private:
    SdlRenderer() = default;
    // Opens the window and its renderer (windowFlags_, the drawing target).
    bool Open(int width, int height, std::string* message);
    bool EnsureTarget();
    InputState& Input();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    // Headless frames, and a window's frames a screenshot reads, are drawn into this texture;
    // a window's other frames go straight to the screen.
    SDL_Texture* target_ = nullptr;
    int targetWidth_ = 0;
    int targetHeight_ = 0;
    bool headless_ = true;
    std::uint32_t windowFlags_ = 0;
    bool drawn_ = false; // target_ holds a frame
    bool keepNext_ = false;
    bool drewLast_ = false;
    bool forceRedraw_ = true;
    std::optional<WarmUp> warmedUp_; // how much drawing was done once (WarmUpDrawing)
    int scenesPrepared_ = 0;
    long framesDrawn_ = 0;
    long framesSkipped_ = 0;
    DrawCommands frames_[2]; // this frame's drawing and the last shown one's
    int current_ = 0;
    std::uint64_t destroyedAtLastDraw_ = 0;
    int shownWidth_ = 0, shownHeight_ = 0;
    bool videoStarted_ = false;
    bool controllersStarted_ = false;
    SdlEventTranslator events_;
    std::unique_ptr<InputState> ownInput_; // when no Engine exists (tools, tests)
};

} // namespace engine
