// Reduced motion follows the device's own setting until the player has chosen: a device that
// asks for less motion turns it on at the first start, and a stored choice is never touched.
#include "engine/device/PrefStore.h"
#include "game/core/AssistSettings.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

TEST(DeviceMotion, TheDevicesSettingCountsOnlyWhileNothingIsStored) {
    struct Case {
        const char* what;
        int stored; // -1: never stored
        std::optional<bool> device;
        bool reduced;
        bool storedAfter;
    } cases[] = {
        {"first start, device asks for less", -1, true, true, true},
        {"first start, device does not", -1, false, false, false},
        {"first start, device cannot say", -1, std::nullopt, false, false},
        {"player turned it off", 0, true, false, true},
        {"player turned it on", 1, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TestEngine test;
        if (c.stored >= 0) test.Engine().Prefs().SetInt("reducedMotion", c.stored);
        game::AssistSettings::FollowDeviceMotion(c.device);
        EXPECT_EQ(game::Assists().reducedMotion, c.reduced);
        EXPECT_EQ(test.Engine().Prefs().HasKey("reducedMotion"), c.storedAfter);
    }
}

} // namespace
