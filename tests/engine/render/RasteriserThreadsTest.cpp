// The software rasteriser is asked for a thread per core, up to its own limit, and a player's
// own choice is left alone.
#include "engine/render/RasteriserThreads.h"

#include <gtest/gtest.h>

namespace {

TEST(RasteriserThreads, AsksForAThreadPerCoreUnlessThePlayerChose) {
    struct Case {
        const char* setting;
        int cores;
        std::optional<int> asked;
    };
    const Case cases[] = {
        {nullptr, 15, 15},
        {nullptr, 40, engine::kMaxRasteriserThreads},
        {nullptr, 2, 2},
        {nullptr, 1, 1},
        {nullptr, 0, 1}, // a count the system could not tell
        {"", 15, 15},
        {"12", 15, std::nullopt},
        {"0", 15, std::nullopt}, // no threads at all: the player's to choose
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::RasteriserThreads(c.setting, c.cores), c.asked)
            << (c.setting ? c.setting : "(unset)") << " on " << c.cores << " cores";
}

} // namespace
