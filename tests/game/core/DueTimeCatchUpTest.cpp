// The wall-clock catching up that hearts and the advert allowance share.
#include "game/core/DueTimeCatchUp.h"

#include <gtest/gtest.h>

namespace {

using engine::WallTime;
using std::chrono::minutes;

const WallTime kNoon = engine::FromTimeT(1767441600);

struct Case {
    const char* what;
    minutes dueAfterNoon;  // the stored due time
    minutes lastAfterNoon; // when one was last given
    minutes nowAfterNoon;
    int room; // how many more can be given
    int given;
    minutes nextDueAfterNoon; // unchanged when nothing was given
};

TEST(DueTimeCatchUp, GivesOnePerPassedPeriodWhileThereIsRoom) {
    const Case cases[] = {
        {"not yet due", minutes(10), minutes(-10), minutes(5), 5, 0, minutes(10)},
        {"exactly due is not yet passed", minutes(10), minutes(-10), minutes(10), 5, 0,
         minutes(10)},
        {"one period passed", minutes(10), minutes(-10), minutes(11), 5, 1, minutes(30)},
        {"three passed while closed", minutes(10), minutes(-10), minutes(55), 5, 3, minutes(70)},
        {"the room runs out first", minutes(10), minutes(-10), minutes(500), 2, 2, minutes(50)},
        {"no room at all", minutes(10), minutes(-10), minutes(500), 0, 0, minutes(10)},
        // Something given elsewhere after the due time: the next counts on from then.
        {"counts on from the last one given", minutes(10), minutes(40), minutes(45), 5, 1,
         minutes(60)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::DueTimes times{kNoon + c.dueAfterNoon, kNoon + c.lastAfterNoon};
        const WallTime now = kNoon + c.nowAfterNoon;
        int room = c.room;
        int given = 0;
        const bool any = game::CatchUpDueTimes(times, now, minutes(20), [&] {
            if (room == 0) return false;
            --room;
            ++given;
            return true;
        });
        EXPECT_EQ(given, c.given);
        EXPECT_EQ(any, c.given > 0);
        EXPECT_EQ(times.due, kNoon + c.nextDueAfterNoon);
        EXPECT_EQ(times.last, c.given > 0 ? now : kNoon + c.lastAfterNoon);
    }
}

} // namespace
