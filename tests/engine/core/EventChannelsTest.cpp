// A scene's typed messages: every listener hears an event in the order it subscribed, a
// listener that has gone (its component removed, its scene replaced) is never called, and
// listeners coming and going inside a publish are safe.
#include "engine/core/EventChannels.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/ComponentRegistry.h"
#include "tests/support/Found.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Bell {
    int rings = 0;
};
struct Other {};

std::vector<std::string> heard;

// Listens from its creation to its removal, as a game component does.
class BellListener : public engine::Component {
public:
    std::string label;
    engine::Subscription bell;
    void OnCreate() override {
        bell = GetScene().Events().Subscribe<Bell>(
            [this](const Bell& b) { heard.push_back(label + ":" + std::to_string(b.rings)); });
    }
};

SPRINTWAY_COMPONENT(BellListener) {
    type.Field("label", &BellListener::label);
}

class EventChannelsInScene : public ::testing::Test {
protected:
    void SetUp() override { heard.clear(); }
    testing_support::TestEngine test;
};

TEST_F(EventChannelsInScene, ListenersHearInOrderUntilTheirComponentIsRemoved) {
    auto& scene = test.LoadScene(R"({"objects": [
        {"name": "A", "components": [{"type": "BellListener", "label": "a"}]},
        {"name": "B", "active": false, "components": [{"type": "BellListener", "label": "b"}]}]})");
    scene.Events().Publish(Bell{1});
    scene.Events().Publish(Other{});
    EXPECT_EQ(heard, (std::vector<std::string>{"a:1", "b:1"})) << "inactive objects hear too";

    scene.Remove(testing_support::Found(scene.Find("A"), "A"));
    test.Frames(1);
    heard.clear();
    scene.Events().Publish(Bell{2});
    EXPECT_EQ(heard, (std::vector<std::string>{"b:2"}));
}

TEST_F(EventChannelsInScene, ANewSceneHearsNothingOfTheOldOne) {
    auto& first = test.LoadScene(R"({"objects": [
        {"name": "A", "components": [{"type": "BellListener", "label": "a"}]}]})");
    engine::Subscription keptTooLong =
        first.Events().Subscribe<Bell>([](const Bell&) { heard.push_back("stale"); });
    auto& second = test.LoadScene(R"({"objects": [
        {"name": "B", "components": [{"type": "BellListener", "label": "b"}]}]})");
    second.Events().Publish(Bell{3});
    EXPECT_EQ(heard, (std::vector<std::string>{"b:3"}));
    EXPECT_FALSE(keptTooLong.Active());
    keptTooLong.Reset(); // its scene is gone: ending it now must be harmless
}

TEST(EventChannels, ListenersComingAndGoingDuringAPublish) {
    engine::EventChannels channels;
    std::vector<std::string> log;
    engine::Subscription first, second, late;
    first = channels.Subscribe<Bell>([&](const Bell& b) {
        log.push_back("first");
        if (b.rings == 1) {
            second.Reset(); // ends a later listener: it must not hear this event
            late = channels.Subscribe<Bell>([&](const Bell&) { log.push_back("late"); });
            first.Reset(); // ends itself while running
        }
    });
    second = channels.Subscribe<Bell>([&](const Bell&) { log.push_back("second"); });
    channels.Publish(Bell{1});
    EXPECT_EQ(log, (std::vector<std::string>{"first"})) << "the new listener waits for the next";
    log.clear();
    channels.Publish(Bell{2});
    EXPECT_EQ(log, (std::vector<std::string>{"late"}));
    EXPECT_FALSE(first.Active());
    EXPECT_TRUE(late.Active());
}

TEST(EventChannels, AMovedSubscriptionEndsOnceWithItsLastOwner) {
    engine::EventChannels channels;
    int calls = 0;
    engine::Subscription moved;
    {
        engine::Subscription original = channels.Subscribe<Bell>([&](const Bell&) { ++calls; });
        moved = std::move(original);
    }
    channels.Publish(Bell{});
    EXPECT_EQ(calls, 1) << "the moved-from subscription ended nothing";
    moved = engine::Subscription{};
    channels.Publish(Bell{});
    EXPECT_EQ(calls, 1);
}

} // namespace
