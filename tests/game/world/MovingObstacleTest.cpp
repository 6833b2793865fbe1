// Moving obstacles go out along their direction for repeatTime, back for repeatTime, and so
// on; a pause holds both the motion and the direction changes.
#include "game/world/MovingObstacle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/game/world/WorldTestHelpers.h"
#include "tests/support/Found.h"
#include "tests/support/TestEngine.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace world_test;
using game::MovingObstacle;

namespace {

// The index is the direction's number, from 1 to 8, so the order must match the MovingObstacle
// constants. The names are keys in the scene's JSON and have to be spelled exactly as the
// component reads them, "isBacwardEnabled" included.
const char* kFlags[] = {"",
                        "isUpEnabled",
                        "isDownEnabled",
                        "isForwardEnabled",
                        "isBacwardEnabled",
                        "isUpLeftEnabled",
                        "isUpRightEnabled",
                        "isDownLeftEnabled",
                        "isDownRightEnabled"};

// A moving obstacle at (10, 5); withBody adds a dynamic body the component must make kinematic.
Json Mover(std::vector<int> directions, float speed, float repeat, bool withBody) {
    // Only the listed directions get a flag; the others are left out and keep the component's
    // default. Several may be set at once, and the component then has to choose.
    Json mover = {{"type", "MovingObstacle"}, {"moveSpeed", speed}, {"repeatTime", repeat}};
    for (int d : directions)
        mover[kFlags[d]] = true;
    Json components = Json::array({mover, {{"type", "BoxCollider2D"}, {"size", {1.6, 0.5}}}});
    if (withBody) components.push_back({{"type", "Rigidbody2D"}});
    return {{"name", "Mover"},
            {"tag", "Obstacle"},
            {"position", {10, 5, 0}},
            {"components", components}};
}

class MovingObstacleTest : public ::testing::Test {
protected:
    testing_support::TestEngine te;
    // The defaults give an outward trip of 2 * 1.5 = 3 units on each moving axis and a whole cycle
    // of 3 s, the numbers that the tests below count on.
    MovingObstacle* Load(std::vector<int> directions, float speed = 2, float repeat = 1.5f,
                         bool withBody = false) {
        engine::Scene& scene =
            te.LoadScene(SceneOf(Json::array({Mover(directions, speed, repeat, withBody)})).dump());
        return scene.FindComponent<MovingObstacle>();
    }
    // Measured from the start at (10, 5) written in Mover, so the two must change together.
    engine::Vec2 Offset() {
        engine::Vec3 p =
            testing_support::Found(te.Scene().Find("Mover"), "Mover").GetTransform().Position();
        return {p.x - 10, p.y - 5};
    }
};

struct Cycle {
    int direction;
    // Diagonals are not normalised: {1, 1} at speed 2 moves 2 units a second on both axes, so a
    // diagonal obstacle covers more ground than a straight one in the same time.
    engine::Vec2 unit; // outward per unit of speed
};

class EachDirection : public MovingObstacleTest, public ::testing::WithParamInterface<Cycle> {};

TEST_P(EachDirection, GoesOutForRepeatTimeThenBackAndRepeats) {
    const Cycle& c = GetParam();
    MovingObstacle* mover = Load({c.direction});
    ASSERT_NE(mover, nullptr);
    // Speed 2 for 1.5 s: 3 units along each moving axis, then back to the start.
    const float tol = 0.05f; // one physics step at this speed is 0.04
    // The checks fall at 0.75, 1.5, 2.25, 3 and 4.5 s, where the offset along a moving axis is
    // 1.5, 3, 1.5, 0 and 3. An axis whose unit is 0 must stay at 0 throughout.
    te.Seconds(0.75f);
    EXPECT_EQ(mover->current, c.direction);
    EXPECT_NEAR(Offset().x, c.unit.x * 1.5f, tol);
    EXPECT_NEAR(Offset().y, c.unit.y * 1.5f, tol);
    te.Seconds(0.75f);
    EXPECT_NEAR(Offset().x, c.unit.x * 3, tol);
    EXPECT_NEAR(Offset().y, c.unit.y * 3, tol);
    te.Seconds(0.75f);
    // On the way back current is Center, whichever direction the obstacle went out in.
    EXPECT_EQ(mover->current, MovingObstacle::Center);
    EXPECT_NEAR(Offset().x, c.unit.x * 1.5f, tol);
    te.Seconds(0.75f);
    EXPECT_NEAR(Offset().x, 0, tol);
    EXPECT_NEAR(Offset().y, 0, tol);
    te.Seconds(1.5f); // and out again
    // The second trip out takes the same direction again, and current still names it at the far
    // end.
    EXPECT_EQ(mover->current, c.direction);
    EXPECT_NEAR(Offset().x, c.unit.x * 3, tol);
    EXPECT_NEAR(Offset().y, c.unit.y * 3, tol);
}

// Forward is +x and Up is +y, so the left-hand diagonals share the sign of Backward.
INSTANTIATE_TEST_SUITE_P(Directions, EachDirection,
                         ::testing::Values(Cycle{MovingObstacle::Up, {0, 1}},
                                           Cycle{MovingObstacle::Down, {0, -1}},
                                           Cycle{MovingObstacle::Forward, {1, 0}},
                                           Cycle{MovingObstacle::Backward, {-1, 0}},
                                           Cycle{MovingObstacle::UpLeft, {-1, 1}},
                                           Cycle{MovingObstacle::UpRight, {1, 1}},
                                           Cycle{MovingObstacle::DownLeft, {-1, -1}},
                                           Cycle{MovingObstacle::DownRight, {1, -1}}));

TEST_F(MovingObstacleTest, PauseFreezesMotionAndDirectionChanges) {
    MovingObstacle* mover = Load({MovingObstacle::UpRight});
    ASSERT_NE(mover, nullptr);
    // One second at speed 2 leaves the obstacle 2 units out on both axes, with 0.5 s of its
    // outward half to go.
    te.Seconds(1.0f);
    engine::Vec2 before = Offset();
    engine::Time::SetTimeScale(0);
    te.Seconds(5.0f); // far longer than a whole cycle of real time
    // Compared exactly, since even a small drift would mean that the body still moved while
    // paused.
    EXPECT_EQ(Offset(), before);
    EXPECT_EQ(mover->current, MovingObstacle::UpRight);
    engine::Time::SetTimeScale(1);
    // Were the paused 5 s counted, the obstacle would not reach 3 units just now; the time left
    // must be the same 0.5 s as before the pause.
    te.Seconds(0.5f); // the rest of the outward half
    EXPECT_NEAR(Offset().x, 3, 0.05f);
    EXPECT_NEAR(Offset().y, 3, 0.05f);
    te.Seconds(0.25f);
    EXPECT_EQ(mover->current, MovingObstacle::Center);
}

TEST_F(MovingObstacleTest, UpComesFirstInTheOrder) {
    // Forward is listed first on purpose: Up must win by the component's own order, not by the
    // order in which the flags were given.
    MovingObstacle* mover = Load({MovingObstacle::Forward, MovingObstacle::Up});
    ASSERT_NE(mover, nullptr);
    te.Seconds(1.5f);
    EXPECT_EQ(mover->selectedDirection, MovingObstacle::Up);
    // No sideways motion means that the two flags are not added up into a diagonal.
    EXPECT_NEAR(Offset().x, 0, 1e-4);
    EXPECT_NEAR(Offset().y, 3, 0.05f);
}

TEST_F(MovingObstacleTest, TakesOverAnExistingBodyAsKinematic) {
    MovingObstacle* mover = Load({MovingObstacle::Down}, 2, 1.5f, /*withBody=*/true);
    ASSERT_NE(mover, nullptr);
    // One frame lets the component take hold of its body before rb is read.
    te.Frames(1);
    ASSERT_NE(mover->rb, nullptr);
    // The same pointer shows that the existing body is reused and no second one is added beside
    // it.
    EXPECT_EQ(mover->rb, testing_support::Found(te.Scene().Find("Mover"), "Mover")
                             .GetComponent<engine::Rigidbody2D>());
    EXPECT_EQ(mover->rb->bodyType, engine::BodyType::Kinematic);
    te.Seconds(1.5f);
    EXPECT_NEAR(Offset().y, -3, 0.05f); // not a free fall
}

TEST_F(MovingObstacleTest, WithoutADirectionItLogsOnceAndStaysStill) {
    // Capture starts before the scene is loaded, so a line logged during loading is counted too.
    engine::Log::StartCapture();
    MovingObstacle* mover = Load({});
    ASSERT_NE(mover, nullptr);
    // Four seconds is more than two repeat times of 1.5 s, so an error logged at each change of
    // direction would show up more than once.
    te.Seconds(4.0f);
    auto lines = engine::Log::StopCapture();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Error : A moving direction must be selected"),
              1);
    EXPECT_EQ(mover->selectedDirection, 0);
    EXPECT_EQ(mover->current, MovingObstacle::Center);
    EXPECT_EQ(Offset(), (engine::Vec2{0, 0}));
}

TEST_F(MovingObstacleTest, ANonPositiveRepeatTimeIsRefusedNotSpun) {
    engine::Log::StartCapture();
    // With a repeat time of 0, changing direction until the time is used up would never end; the
    // obstacle must stay at rest instead, although Up is enabled.
    MovingObstacle* mover = Load({MovingObstacle::Up}, 2, 0);
    ASSERT_NE(mover, nullptr);
    te.Seconds(1.0f);
    engine::Log::StopCapture();
    EXPECT_EQ(mover->current, MovingObstacle::Center);
    EXPECT_EQ(Offset(), (engine::Vec2{0, 0}));
}

TEST_F(MovingObstacleTest, SetDirectionAcceptsOnlyEnabledDirectionsOneToEight) {
    // A repeat time of 100 s keeps the component from changing direction by itself while the cases
    // run.
    MovingObstacle* mover = Load({MovingObstacle::Down, MovingObstacle::UpLeft}, 2, 100);
    ASSERT_NE(mover, nullptr);
    te.Frames(1);
    struct Case {
        int dir;
        bool accepted;
    };
    // -1, 0 and 9 fall outside the range, while Up is within it but not enabled on this obstacle.
    for (Case c : {Case{-1, false}, Case{0, false}, Case{9, false}, Case{MovingObstacle::Up, false},
                   Case{MovingObstacle::UpLeft, true}, Case{MovingObstacle::Down, true}}) {
        SCOPED_TRACE(c.dir);
        // At speed 2 a direction gives 0 or 2 either way on each axis, so 0.5 can only be left
        // over from here. Setting both values anew for each case also keeps an accepted direction
        // from leaking into the next one.
        mover->rb->SetVelocity({0.5f, 0.5f});
        mover->current = MovingObstacle::Center;
        EXPECT_EQ(mover->SetDirection(c.dir), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(mover->current, c.dir);
            // For UpLeft at speed 2 this is {-2, 2}, and it must hold at once, with no frame in
            // between.
            EXPECT_EQ(mover->rb->Velocity(), MovingObstacle::OutwardVelocity(c.dir, 2));
        } else {
            // A refusal must leave both the state and the velocity as they were, not stop the
            // obstacle.
            EXPECT_EQ(mover->current, MovingObstacle::Center);
            EXPECT_EQ(mover->rb->Velocity(), (engine::Vec2{0.5f, 0.5f}));
        }
    }
}

} // namespace
