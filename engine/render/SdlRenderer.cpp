#include "engine/render/SdlRenderer.h"

#include "engine/ads/AdClient.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/ObjectTemplate.h"
#include "engine/input/InputState.h"
#include "engine/render/DrawWarmUp.h"
#include "engine/render/RasteriserThreads.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TextureMemory.h"
#include "engine/render/WindowSize.h"
#include "engine/render/WorldDraw.h"
#include "engine/render/WorldPrepare.h"
#include "engine/ui/UiDraw.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace engine {

namespace {

constexpr int kMaxSide = 16384;

int DriverIndex(const char* name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && SDL_strcmp(info.name, name) == 0) return i;
    }
    return -1;
}

// The window opens at the configured size when the display's usable area holds it, else at
// the largest size of the same shape that fits there.
void FitToDisplay(int* width, int* height) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
    const PixelSize size = WindowSizeFor({*width, *height}, {usable.w, usable.h});
    *width = size.width;
    *height = size.height;
}

// F11, or Alt with Enter, as desktop games and players' hands have it.
bool IsFullScreenToggle(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
    const SDL_Keycode key = event.key.keysym.sym;
    if (key == SDLK_F11) return true;
    return (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT);
}

// Events after which the screen may no longer show the last frame drawn.
bool LosesPicture(const SDL_Event& event) {
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET)
        return true;
    if (event.type != SDL_WINDOWEVENT) return false;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        return true;
    default:
        return false;
    }
}

std::string Error(const char* what) {
    return std::string(what) + ": " + SDL_GetError();
}

} // namespace

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

std::unique_ptr<Renderer> CreateSdlRenderer(const EngineConfig& config, std::string* error) {
    return SdlRenderer::Create(config, error);
}

std::unique_ptr<SdlRenderer> SdlRenderer::Create(const EngineConfig& config, std::string* error) {
    std::string ignored;
    std::string& message = error ? *error : ignored;
    if (config.width <= 0 || config.height <= 0 || config.width > kMaxSide ||
        config.height > kMaxSide) {
        message = "screen size " + std::to_string(config.width) + "x" +
                  std::to_string(config.height) + " is out of range (1 to 16384 a side)";
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> self(new SdlRenderer());
    self->headless_ = config.headless;

    if (config.headless) {
        // No display is needed; an explicit choice in the environment is kept.
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, kHeadlessDriver);
    } else {
        SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
        LimitRasteriserThreads();
    }
    // A mouse is not a finger: no made-up touches from clicks.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        message = Error("cannot start SDL video");
        return nullptr;
    }
    self->videoStarted_ = true;
    // Game controllers play a window's game; headless runs stay deaf to whatever is plugged in,
    // so they repeat exactly. Without the subsystem the game is still played by touch and keys.
    if (!config.headless) {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
            self->controllersStarted_ = true;
        else
            Log::Debug(Error("No game controllers"));
    }
    IMG_Init(IMG_INIT_PNG);

    // Sprites are drawn in order, back to front: a depth buffer would only take memory, and on
    // Mesa's software rasteriser it also stops an opaque picture that covers a whole tile of
    // the screen from throwing away what was drawn there before it.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    int width = config.width;
    int height = config.height;
    Uint32 windowFlags = SDL_WINDOW_HIDDEN;
    if (!config.headless) {
        FitToDisplay(&width, &height);
        windowFlags = SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        // The desktop's own mode: no change of video mode, and leaving it is instant.
        if (config.fullScreen) windowFlags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    if (config.headless) {
        self->targetWidth_ = config.width;
        self->targetHeight_ = config.height;
    }
    self->windowFlags_ = windowFlags;
    if (!self->Open(width, height, &message)) return nullptr;
    return self;
}

SdlRenderer::~SdlRenderer() {
    // Textures die with their renderer; nothing may keep pointers to them.
    if (renderer_) {
        ClearTextureCache(renderer_);
        ReleaseUiTextures();
    }
    UncountTexture(target_);
    if (target_) SDL_DestroyTexture(target_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    events_.CloseGamepads();
    if (controllersStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlRenderer::Open(int width, int height, std::string* message) {
    window_ = SDL_CreateWindow("Sprintway", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, windowFlags_);
    if (!window_) {
        *message = Error("cannot open the window");
        return false;
    }
    if (headless_) {
        int index = DriverIndex(kHeadlessDriver);
        if (index < 0) {
            *message = std::string("render driver \"") + kHeadlessDriver + "\" is not available";
            return false;
        }
        renderer_ = SDL_CreateRenderer(window_, index, SDL_RENDERER_TARGETTEXTURE);
        if (!renderer_) {
            *message = Error("cannot create the offscreen renderer");
            return false;
        }
    } else {
        renderer_ =
            SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer_) {
            Log::Debug(Error("No accelerated renderer, drawing in software"));
            renderer_ = SDL_CreateRenderer(window_, -1, 0);
        }
        if (!renderer_) {
            *message = Error("cannot create a renderer");
            return false;
        }
    }
    if (!EnsureTarget()) {
        *message = Error("cannot create the drawing target");
        return false;
    }
    return true;
}

bool SdlRenderer::RemakeGraphics(std::string* error) {
    std::string ignored;
    std::string& message = error ? *error : ignored;
    int width = targetWidth_, height = targetHeight_;
    Uint32 flags = windowFlags_;
    if (window_) {
        SDL_GetWindowSize(window_, &width, &height);
        // Shown, in or out of full screen, as the player left it.
        flags = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) |
                (windowFlags_ & ~static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP));
    }
    // Every texture went with the lost graphics: forgotten here, made again when next drawn.
    if (renderer_) {
        ClearTextureCache(renderer_);
        ReleaseUiTextures();
    }
    if (target_) SDL_DestroyTexture(target_);
    target_ = nullptr;
    drawn_ = false;
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    // A browser's window lets go of its page's event handlers with its graphics; a new window
    // takes them up again.
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    windowFlags_ = flags;
    if (!headless_) targetWidth_ = targetHeight_ = 0;
    warmedUp_.reset();
    forceRedraw_ = true;
    if (!Open(width, height, &message)) return false;
    Log::Notice("graphics made again");
    return true;
}

std::string SdlRenderer::DriverName() const {
    SDL_RendererInfo info;
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0) return {};
    return info.name;
}

bool SdlRenderer::FullScreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
                          SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void SdlRenderer::SetFullScreen(bool on) {
    if (!window_ || headless_ || on == FullScreen()) return;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Debug(Error("Cannot change full screen"));
        return;
    }
    forceRedraw_ = true;
    if (onFullScreenChanged) onFullScreenChanged(on);
}

Vec2 SdlRenderer::ScreenSize() const {
    return {static_cast<float>(targetWidth_), static_cast<float>(targetHeight_)};
}

// Headless frames are drawn into a texture of the configured size, so a screenshot can be read
// back at any time. A window draws straight to the screen, except a frame a screenshot reads,
// which goes through the texture too. A resized window gets a new texture.
bool SdlRenderer::EnsureTarget() {
    if (!headless_) {
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
        if (w != targetWidth_ || h != targetHeight_) {
            UncountTexture(target_);
            if (target_) SDL_DestroyTexture(target_);
            target_ = nullptr;
            drawn_ = false;
            // Every picture is wanted at a new size now; the old sizes would only take room.
            if (targetWidth_ > 0) ClearTextureCache(renderer_);
        }
        targetWidth_ = w;
        targetHeight_ = h;
        if (!keepNext_) return true;
    }
    if (!target_) {
        target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    targetWidth_, targetHeight_);
        CountTexture(target_);
    }
    return target_ != nullptr;
}

void SdlRenderer::PrepareScene(Scene& scene) {
    // The scene left behind is gone: its pictures go before the new scene's are made, so the
    // two are never held at once (the few both show are made again, under the loading panel).
    BeginSceneTextures();
    ReleaseTexturesOfEarlierScenes(renderer_);
    PrepareWorld(renderer_, scene, TakeTemplatesAskedFor(), ScreenSize());
    PrepareCanvases(renderer_, scene, ScreenSize());
    // The driver keeps what it compiled for as long as the renderer lives. The first scene
    // (the splash) is not kept waiting for every way of drawing: it warms up the few it
    // draws in, and the next scene's load the rest.
    const WarmUp wanted = scenesPrepared_++ == 0 ? WarmUp::Common : WarmUp::Every;
    if (!headless_ && (!warmedUp_ || *warmedUp_ < wanted) &&
        SDL_SetRenderTarget(renderer_, nullptr) == 0) {
        const Uint64 begin = SDL_GetPerformanceCounter();
        WarmUpDrawing(renderer_, wanted);
        warmedUp_ = wanted;
        Log::Debug("drawing warmed up in " +
                   std::to_string((SDL_GetPerformanceCounter() - begin) * 1000 /
                                  SDL_GetPerformanceFrequency()) +
                   " ms");
    }
}

void SdlRenderer::DrawFrame(Scene& scene) {
    if (!EnsureTarget()) return;
    DrawCommands& now = frames_[current_];
    const DrawCommands& shown = frames_[1 - current_];
    now.Begin(renderer_);
    DrawClear(renderer_, {0, 0, 0, 255});
    Vec2 size = ScreenSize();
    DrawWorld(renderer_, scene, size);
    DrawCanvases(renderer_, scene, size);
    // Adverts sit over the game, as the platform's advert views do on a phone.
    if (Engine::Exists()) Engine::Get().Ads().Draw(renderer_, size);
    now.End();

    const bool keep = headless_ || keepNext_;
    keepNext_ = false;
    // The same commands over the same textures at the same size draw the same picture: a
    // still menu costs nothing but working out what it would draw.
    const bool same = !forceRedraw_ && now.SameAs(shown) &&
                      TexturesDestroyed() == destroyedAtLastDraw_ && targetWidth_ == shownWidth_ &&
                      targetHeight_ == shownHeight_;
    if (same && (!keep || drawn_)) {
        drewLast_ = false;
        ++framesSkipped_;
        return;
    }

    if (keep) {
        SDL_SetRenderTarget(renderer_, target_);
        now.Replay(renderer_);
        drawn_ = true;
        if (!headless_) {
            SDL_SetRenderTarget(renderer_, nullptr);
            SDL_RenderCopy(renderer_, target_, nullptr, nullptr);
        }
    } else {
        SDL_SetRenderTarget(renderer_, nullptr);
        now.Replay(renderer_);
        // The texture no longer holds what the screen shows.
        drawn_ = false;
    }
    if (!headless_) SDL_RenderPresent(renderer_);

    forceRedraw_ = false;
    destroyedAtLastDraw_ = TexturesDestroyed();
    shownWidth_ = targetWidth_;
    shownHeight_ = targetHeight_;
    current_ = 1 - current_;
    drewLast_ = true;
    ++framesDrawn_;
}

SurfacePtr SdlRenderer::CaptureFrame(std::string* error) {
    if (!drawn_ || !target_) {
        if (error) *error = "no frame has been drawn yet";
        return nullptr;
    }
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, targetWidth_, targetHeight_, 24, SDL_PIXELFORMAT_RGB24));
    if (!surface) {
        if (error) *error = Error("cannot make the screenshot image");
        return nullptr;
    }
    SDL_SetRenderTarget(renderer_, target_);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels,
                             surface->pitch) != 0) {
        if (error) *error = Error("cannot read the frame back");
        return nullptr;
    }
    return surface;
}

bool SdlRenderer::SaveScreenshot(const std::string& file, std::string* error) {
    SurfacePtr frame = CaptureFrame(error);
    if (!frame) return false;
    // Written beside the target first, so a failed write never leaves half a picture under
    // the real name. The partial file's name is this write's own: two programs saving the same
    // screenshot at once (two test runs on one machine) each write a whole picture, and the
    // later rename wins, instead of one truncating the file the other is writing.
    std::string partial = file + ".part-XXXXXX";
    const int reserved = mkstemp(partial.data());
    if (reserved < 0) {
        if (error) *error = "cannot write " + file + ": " + std::strerror(errno);
        return false;
    }
    close(reserved);
    if (IMG_SavePNG(frame.get(), partial.c_str()) != 0) {
        if (error) *error = "cannot write " + file + ": " + IMG_GetError();
        std::remove(partial.c_str());
        return false;
    }
    if (std::rename(partial.c_str(), file.c_str()) != 0) {
        if (error) *error = "cannot write " + file;
        std::remove(partial.c_str());
        return false;
    }
    return true;
}

InputState& SdlRenderer::Input() {
    if (Engine::Exists()) return Engine::Get().Input();
    if (!ownInput_) ownInput_ = std::make_unique<InputState>();
    return *ownInput_;
}

bool SdlRenderer::PumpEvents() {
    if (!events_.onBackground) {
        events_.onBackground = [] {
            if (Engine::Exists()) Engine::Get().EnterBackground();
        };
    }
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    Vec2 windowSize{static_cast<float>(ww), static_cast<float>(wh)};
    bool keepRunning = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (LosesPicture(event)) forceRedraw_ = true;
        if (!headless_ && IsFullScreenToggle(event)) {
            SetFullScreen(!FullScreen());
            continue;
        }
        if (!events_.Handle(event, Input(), ScreenSize(), windowSize)) keepRunning = false;
    }
    return keepRunning;
}

} // namespace engine
