#pragma once
// What the heart regeneration and the rewarded advert's allowance share: a due time on the wall
// clock that moves on by one period for each thing it gives, however long the game was closed
// or the clock was set forward. Both keep the due time and the moment they last gave something
// in the store, so the catching up happens at the next step after a start.
#include "engine/device/Clock.h"

#include <chrono>
#include <functional>

namespace game {

struct DueTimes {
    engine::WallTime due;  // when the next one is due
    engine::WallTime last; // when one was last given
};

// Gives one for every period the wall clock has passed `due`, while giveOne() says it could
// (it returns false once there is nothing more to give: a full stock, a spent window). A due
// time left far behind by something given elsewhere counts on from `last`. When anything was
// given, `due` becomes the next due time and `last` now. Returns whether anything was given.
bool CatchUpDueTimes(DueTimes& times, engine::WallTime now, std::chrono::microseconds period,
                     const std::function<bool()>& giveOne);

} // namespace game
