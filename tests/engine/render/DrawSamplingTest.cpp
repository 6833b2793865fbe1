// A picture drawn twice in one frame, stretched and at its own size, is sampled right both
// times, also where the renderer queues its drawing until the frame is shown (a window's GL
// renderer does; headless drawing does not, so the queue is asked for here); and the drawing
// warm-up leaves the frame's clip as it found it.
#include "engine/render/DrawCommands.h"
#include "engine/render/DrawWarmUp.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <vector>

namespace {

class QueuedDrawing : public ::testing::Test {
protected:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 4;

    void SetUp() override {
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("sampling", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
        ASSERT_TRUE(window) << SDL_GetError();
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        renderer = SDL_CreateRenderer(window, SoftwareDriver(), 0);
        ASSERT_TRUE(renderer) << SDL_GetError();
    }
    void TearDown() override {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_ResetHint(SDL_HINT_RENDER_BATCHING);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    static int SoftwareDriver() {
        for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
            SDL_RendererInfo info;
            if (SDL_GetRenderDriverInfo(i, &info) == 0 && SDL_strcmp(info.name, "software") == 0)
                return i;
        }
        return -1;
    }
    // The red of every pixel of row y.
    std::vector<int> RedRow(int y) {
        std::vector<Uint32> pixels(kWidth * kHeight);
        EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                       kWidth * 4),
                  0);
        std::vector<int> red;
        for (int x = 0; x < kWidth; ++x)
            red.push_back(
                static_cast<int>(pixels[static_cast<std::size_t>(y * kWidth + x)] >> 16 & 0xff));
        return red;
    }

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
};

TEST_F(QueuedDrawing, AStretchedCopyIsSmoothBesideACopyAtItsOwnSize) {
    // Two pixels, black and red: stretched, it runs from one to the other through dark reds.
    SDL_Texture* picture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 2, 1);
    ASSERT_TRUE(picture);
    const Uint32 pixels[2] = {0xff000000u, 0xffff0000u};
    SDL_UpdateTexture(picture, nullptr, pixels, sizeof pixels);

    engine::DrawCommands frame;
    frame.Begin(renderer);
    engine::DrawClear(renderer, {0, 0, 0, 255});
    engine::DrawCopy(renderer, picture, nullptr, SDL_FRect{0, 0, kWidth, 1}, {255, 255, 255, 255});
    engine::DrawCopy(renderer, picture, nullptr, SDL_FRect{0, 2, 2, 1}, {255, 255, 255, 255});
    frame.End();
    frame.Replay(renderer);

    const std::vector<int> stretched = RedRow(0);
    int between = 0;
    for (int red : stretched)
        between += red > 20 && red < 235;
    EXPECT_GT(between, kWidth / 4) << "the stretched copy was drawn blocky";
    const std::vector<int> own = RedRow(2);
    EXPECT_EQ(own[0], 0);
    EXPECT_EQ(own[1], 255);
    SDL_DestroyTexture(picture);
}

TEST_F(QueuedDrawing, TheWarmUpLeavesTheClipAsItFoundIt) {
    struct Case {
        const char* what;
        bool clipped;
    };
    for (const Case c : {Case{"clipped", true}, Case{"unclipped", false}}) {
        for (engine::WarmUp amount : {engine::WarmUp::Common, engine::WarmUp::Every}) {
            const SDL_Rect before{3, 1, 20, 2};
            SDL_RenderSetClipRect(renderer, c.clipped ? &before : nullptr);
            engine::WarmUpDrawing(renderer, amount);
            SDL_Rect after{};
            SDL_RenderGetClipRect(renderer, &after);
            EXPECT_EQ(SDL_RenderIsClipEnabled(renderer), c.clipped) << c.what;
            if (c.clipped) {
                EXPECT_TRUE(SDL_RectEquals(&after, &before))
                    << c.what << ": " << after.x << "," << after.y << " " << after.w << "x"
                    << after.h;
            }
        }
    }
}

} // namespace
