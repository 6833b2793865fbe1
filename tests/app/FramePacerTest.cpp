// The window's frame pacing waits for the display's period but leaves every event that
// arrives to the frame's own event pump.
#include "app/FramePacer.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

TEST(FramePacer, AnEventEndsTheWaitAndStaysForTheFrame) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_SPACE;
    ASSERT_EQ(SDL_PushEvent(&key), 1);

    // A period of an hour: only the waiting event lets this return.
    FramePacer pacer(std::chrono::hours(1));
    pacer.WaitAfter(std::chrono::steady_clock::now());
    SDL_Event got{};
    ASSERT_EQ(SDL_PollEvent(&got), 1);
    EXPECT_EQ(got.type, SDL_KEYDOWN);
    EXPECT_EQ(got.key.keysym.sym, SDLK_SPACE);

    // A frame that took its whole period already does not wait at all.
    pacer.WaitAfter(std::chrono::steady_clock::now() - std::chrono::hours(2));
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

} // namespace
