/*
 * Steps a cursor from the due time by whole periods until it reaches now or giveOne refuses.
 */
#include "game/core/DueTimeCatchUp.h"

namespace game {

bool CatchUpDueTimes(DueTimes& times, engine::WallTime now, std::chrono::microseconds period,
                     const std::function<bool()>& giveOne) {
    engine::WallTime cursor = times.due;
    bool given = false;
    while (now > cursor) {
        if (!giveOne()) break;
        given = true;
        if (times.last > cursor) cursor = times.last;
        cursor += period;
    }
    // A refusal at the first try leaves both times untouched.
    if (given) times = {cursor, now};
    return given;
}

} // namespace game
