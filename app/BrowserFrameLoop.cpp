// The browser drives the frames: one RunFrame per animation frame of the page. The store's
// file lives in the browser's IndexedDB, which sees a write only once the page copies its
// files there (web/store.js): after every frame that committed to the store, and at once
// when the page is hidden, the last thing a phone may let a closing tab do.
#ifdef __EMSCRIPTEN__
#include "app/FrameLoop.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/PrefStore.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <emscripten.h>

namespace {

struct BrowserLoop {
    engine::Engine* engine = nullptr;
    FrameStats* stats = nullptr;
    long framesLeft = -1;
    long committed = 0;
    // The game moved to another tab: no more frames, and nothing more is written here.
    bool gaveUp = false;
    // The phone is held upright (the page shows its turn notice): no frames until it turns.
    bool held = false;
    // The page's WebGL context came back after being lost: everything drawn must be made again.
    bool graphicsRestored = false;
    std::chrono::steady_clock::time_point last;
};
BrowserLoop loop;

void SyncStore() {
    EM_ASM({
        if (Module.sprintwaySyncStore) Module.sprintwaySyncStore();
    });
}

void OneFrame() {
    if (loop.held) {
        emscripten_pause_main_loop();
        return;
    }
    engine::Engine& engine = *loop.engine;
    const auto begin = std::chrono::steady_clock::now();
    // A tab put aside stops its animation frames; the first one back counts as one tenth.
    const float measured = std::min(std::chrono::duration<float>(begin - loop.last).count(), 0.1f);
    loop.last = begin;
    if (loop.graphicsRestored) {
        loop.graphicsRestored = false;
        auto* renderer = dynamic_cast<engine::SdlRenderer*>(engine.GetRenderer());
        std::string error;
        if (renderer && !renderer->RemakeGraphics(&error))
            engine::Log::Notice("cannot draw again after the graphics were lost: " + error);
    }
    engine.RunFrame(measured);
    loop.stats->AddFrame(std::chrono::steady_clock::now() - begin,
                         engine::Time::UnscaledDeltaTime());
    const long committed = engine.Prefs().CommittedTransactions();
    if (committed != loop.committed) {
        loop.committed = committed;
        SyncStore();
    }
    if (loop.framesLeft > 0) --loop.framesLeft;
    if (engine.QuitRequested() || loop.framesLeft == 0) {
        engine.Prefs().Flush();
        SyncStore();
        // The player closed the game: the page leaves it as an installed game is left, never
        // as a still picture that no longer answers.
        if (engine.QuitRequested())
            EM_ASM({
                if (Module.sprintwayGameClosed) Module.sprintwayGameClosed();
            });
        emscripten_cancel_main_loop();
    }
}

} // namespace

// Called by the page when it is hidden (tab switched, phone locked, tab closing): the run
// pauses, held buttons let go, and the store is written and copied to IndexedDB at once.
extern "C" EMSCRIPTEN_KEEPALIVE void SprintwayPageHidden() {
    if (!loop.engine || loop.gaveUp) return;
    // The same way a phone's going to the background reaches the desktop build, so keys and
    // fingers held are let go exactly as there; a hidden page gets no frame to wait for.
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    SDL_PushEvent(&background);
    if (engine::Renderer* renderer = loop.engine->GetRenderer())
        renderer->PumpEvents();
    else
        loop.engine->EnterBackground();
    loop.committed = loop.engine->Prefs().CommittedTransactions();
    SyncStore();
}

// Called by the page when its WebGL context, lost (a phone takes it from a page put aside, or
// the graphics driver restarts), is given back empty: the next frame makes the window's
// renderer, its pictures and its texts again before it draws.
extern "C" EMSCRIPTEN_KEEPALIVE void SprintwayGraphicsRestored() {
    loop.graphicsRestored = true;
}

// Called by the page as the phone is turned upright (1: the run pauses as when the page is put
// aside, and no frame is drawn) and back sideways (0: the frames go on).
extern "C" EMSCRIPTEN_KEEPALIVE void SprintwayHoldFrames(int hold) {
    if (!loop.engine || loop.gaveUp || loop.held == (hold != 0)) return;
    loop.held = hold != 0;
    if (loop.held) {
        SprintwayPageHidden();
        emscripten_pause_main_loop();
    } else {
        loop.last = std::chrono::steady_clock::now();
        emscripten_resume_main_loop();
    }
}

// Called by the page when another tab of the game takes the store over: the run pauses as when
// hidden, what it committed goes out, and then this tab draws no more frames.
extern "C" EMSCRIPTEN_KEEPALIVE void SprintwayGiveUpStore() {
    if (!loop.engine || loop.gaveUp) return;
    SprintwayPageHidden();
    loop.engine->Prefs().Flush();
    SyncStore();
    loop.gaveUp = true;
    emscripten_pause_main_loop();
}

void RunFrameLoop(engine::Engine& engine, const CommandLine& cl, FrameStats& stats) {
    loop.engine = &engine;
    loop.stats = &stats;
    loop.framesLeft = cl.frames;
    // What the start wrote (a first start's record, --set-pref) is copied out after frame one.
    loop.committed = -1;
    loop.last = std::chrono::steady_clock::now();
    // The browser's own frame rate; simulating an endless loop keeps this function's caller,
    // and the engine it owns, alive for as long as the page runs.
    emscripten_set_main_loop(OneFrame, 0, 1);
}
#endif
