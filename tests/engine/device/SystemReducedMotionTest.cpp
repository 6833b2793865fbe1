// The desktop's animation switch as gsettings prints it: turned off asks for reduced motion,
// anything unreadable says nothing.
#include "engine/device/SystemReducedMotion.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

TEST(SystemReducedMotion, GsettingsAnswerIsReadStrictly) {
    struct Case {
        const char* output;
        std::optional<bool> reduce;
    } cases[] = {
        {"false\n", true},
        {"true\n", false},
        {"false", true},
        {"", std::nullopt},
        {"No such schema “org.gnome.desktop.interface”\n", std::nullopt},
        {"'false'\n", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::ReducedMotionFromGsettings(c.output), c.reduce) << c.output;
}

} // namespace

namespace {

TEST(SystemReducedMotion, AskingThisMachineReturnsWhateverItHas) {
    testing_support::TestEngine test; // holds the answer tests give, for this test only
    // gsettings may be missing, have no schema or answer: the call comes back either way.
    const std::optional<bool> answer = engine::SystemPrefersReducedMotion();
    if (answer) SUCCEED() << "this machine asks for " << (*answer ? "less" : "normal") << " motion";
    engine::SetSystemReducedMotionForTests(std::optional<bool>(true));
    EXPECT_EQ(engine::SystemPrefersReducedMotion(), std::optional<bool>(true));
    engine::SetSystemReducedMotionForTests(std::nullopt);
}

} // namespace
