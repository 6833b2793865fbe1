// Reachability as the adverts ask for it.
#include "engine/device/Network.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

class Network : public testing::Test {
protected:
    void SetUp() override {
        // Copied into a string because later setenv and unsetenv calls may invalidate the pointer
        // getenv returned. A variable that was not set leaves saved_ without a value, and TearDown
        // then unsets it again.
        if (const char* value = std::getenv("SPRINTWAY_OFFLINE")) saved_ = value;
    }
    void TearDown() override {
        if (saved_)
            setenv("SPRINTWAY_OFFLINE", saved_->c_str(), 1);
        else
            unsetenv("SPRINTWAY_OFFLINE");
    }

private:
    testing_support::TestEngine test; // holds the answer a test decides
    std::optional<std::string> saved_;
};

TEST_F(Network, FollowsTheEnvironmentUnlessATestDecides) {
    struct Case {
        const char* offline;
        bool reachable;
    };
    // A null entry stands for a variable that is not set at all, which setenv cannot express.
    for (Case c : {Case{nullptr, true}, Case{"1", false}, Case{"0", true}, Case{"", true}}) {
        if (c.offline)
            setenv("SPRINTWAY_OFFLINE", c.offline, 1);
        else
            unsetenv("SPRINTWAY_OFFLINE");
        EXPECT_EQ(engine::NetworkReachable(), c.reachable) << (c.offline ? c.offline : "unset");
    }

    // The environment and the test's answer disagree both ways round, so each check passes only if
    // the answer wins. Passing nullopt withdraws it, and the variable, unset by then, decides
    // again.
    setenv("SPRINTWAY_OFFLINE", "1", 1);
    engine::SetNetworkReachableForTests(true);
    EXPECT_TRUE(engine::NetworkReachable());
    unsetenv("SPRINTWAY_OFFLINE");
    engine::SetNetworkReachableForTests(false);
    EXPECT_FALSE(engine::NetworkReachable());
    engine::SetNetworkReachableForTests(std::nullopt);
    EXPECT_TRUE(engine::NetworkReachable());
}

} // namespace
