// Which run becomes the best, as a table: a level is won by a finish, then by the fewer steps
// to the finish, else by the farther attempt; a road by the farther distance; ties keep the
// stored run, and a run that never left its start is not kept at all.
#include "game/run/BestRun.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using game::RunKind;
using game::RunOutcome;

RunOutcome Finish(std::uint32_t steps, std::int32_t cm = 9000) {
    return {true, steps, cm};
}
RunOutcome Reach(std::int32_t cm) {
    return {false, 0, cm};
}

TEST(BestRun, TheBetterRunReplacesTheStoredOne) {
    struct Case {
        const char* what;
        RunKind kind;
        RunOutcome run;
        std::optional<RunOutcome> stored;
        bool better;
    };
    const Case cases[] = {
        {"level, nothing stored, a finish", RunKind::Level, Finish(900), {}, true},
        {"level, nothing stored, an attempt", RunKind::Level, Reach(350), {}, true},
        {"level, nothing stored, never left the start", RunKind::Level, Reach(0), {}, false},
        {"road, nothing stored, never left the start", RunKind::Road, Reach(0), {}, false},
        {"level, a faster finish", RunKind::Level, Finish(880), Finish(900), true},
        {"level, a slower finish", RunKind::Level, Finish(901), Finish(900), false},
        {"level, as fast a finish", RunKind::Level, Finish(900, 9500), Finish(900), false},
        {"level, a finish over an attempt", RunKind::Level, Finish(5000), Reach(8900), true},
        {"level, an attempt against a finish", RunKind::Level, Reach(9900), Finish(900), false},
        {"level, a farther attempt", RunKind::Level, Reach(4000), Reach(3999), true},
        {"level, as far an attempt", RunKind::Level, Reach(4000), Reach(4000), false},
        {"level, a shorter attempt", RunKind::Level, Reach(100), Reach(4000), false},
        {"road, farther", RunKind::Road, Reach(120001), Reach(120000), true},
        {"road, as far", RunKind::Road, Reach(120000), Reach(120000), false},
        {"road, shorter", RunKind::Road, Reach(80000), Reach(120000), false},
        // A road has no finish line: a finish noted there does not count.
        {"road, a finish is not a distance", RunKind::Road, Finish(10, 500), Reach(600), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(game::IsBetterRun(c.run, c.stored ? &*c.stored : nullptr, c.kind), c.better);
    }
}

} // namespace
