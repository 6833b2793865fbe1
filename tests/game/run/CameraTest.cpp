// The main camera: horizontal follow at a lead, two heights with a glide one way and a jump
// the other, the camera triggers and the party camera's trigger.
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/run/CameraBehaviour.h"
#include "game/run/CameraPositionTrigger.h"
#include "game/run/FinCamBehaviour.h"
#include "tests/game/run/RunWorld.h"
#include "tests/support/Found.h"

#include <cmath>

using namespace game;
using nlohmann::json;

namespace {

// Steps the camera rig a set number of frames and checks where it stands afterwards. Most tests
// build a scene whose camera has no target, so height is the one thing that can change; the follow
// tests use a real run instead. A scene has to be built before the helpers are called, since they
// look up the rig and the colliders in it. Trigger tests call the trigger handlers directly with a
// collider, so no overlap has to be simulated.
class MainCameraTest : public runtest::RunWorldTest {
protected:
    // A camera at height 3 without a target (speed 2 units/s, low gap 1.8), and a few
    // colliders to enter triggers with.
    void BuildStill(bool startLow = false) {
        // The entry at index 1 of the components is the one that holds the follow target and the
        // starting state; both are edited before the scene is built.
        json camera = runtest::CameraObject({4, 3, -10});
        camera["components"][1].erase("target");
        camera["components"][1]["isCameraStateLow"] = startLow;
        Build(
            {{"objects",
              {camera,
               {{"name", "Body"}, {"tag", "Player"}, {"components", {{{"type", "BoxCollider2D"}}}}},
               {{"name", "Crate"},
                {"tag", "Untagged"},
                {"components", {{{"type", "BoxCollider2D"}}}}},
               {{"name", "Party"}, {"active", false}}}}});
        // The rig takes its normal and low heights from this frame, so a test that moves the
        // camera by hand must do it afterwards, or the heights would move with it.
        Frames(1);
    }
    float CamY() { return CameraRig().GetTransform().Position().y; }
    float CamX() { return CameraRig().GetTransform().Position().x; }
    void SetCamY(float y) {
        auto& t = CameraRig().GetTransform();
        t.SetPosition({t.Position().x, y, t.Position().z});
    }
    engine::Collider2D& ColliderOf(const char* name) {
        return testing_support::Found(Object(name).GetComponent<engine::Collider2D>(),
                                      "engine::Collider2D");
    }
};

TEST_F(MainCameraTest, HeightsComeFromTheFirstFrame) {
    BuildStill(true);
    EXPECT_FLOAT_EQ(CameraRig().NormalPosition(), 3);
    // The low height is the placed height less the gap, 3 - 1.8 = 1.2. Starting in the low state
    // does not shift the normal height.
    EXPECT_FLOAT_EQ(CameraRig().LowPosition(), 3 - 1.8f);
    EXPECT_TRUE(CameraRig().SavedStateLow()); // the starting state is the first saved one
}

TEST_F(MainCameraTest, GlidesOneWayAndJumpsTheOther) {
    struct Case {
        const char* what;
        bool low;
        float startY;
        int frames;
        float expectedY;
    };
    // At 2 units/s a frame covers 1/30 of a unit, so 30 frames move the camera one whole unit. The
    // gap of 1.8 takes 54 frames, which leaves 120 frames plenty of time to overshoot if the glide
    // did not stop.
    const float step = 2.0f / 60.0f;
    // The low state glides down and the normal state glides up; on the wrong side of its height
    // the camera is put there in one frame. A single glide step from 0.5 would reach about 0.53,
    // so the expected 1.2 can come from a jump alone.
    for (Case c : {Case{"down to low", true, 3, 30, 3 - 30 * step},
                   Case{"reaches low and stops", true, 3, 120, 1.2f},
                   Case{"up to low at once", true, 0.5f, 1, 1.2f},
                   Case{"up to normal", false, 1.2f, 30, 1.2f + 30 * step},
                   Case{"reaches normal and stops", false, 1.2f, 120, 3},
                   Case{"down to normal at once", false, 4.5f, 1, 3}}) {
        SCOPED_TRACE(c.what);
        // Each row gets a new scene, so neither height nor state carries over from the row before.
        BuildStill();
        if (c.low)
            CameraRig().SetCameraSateLow();
        else
            CameraRig().SetCameraStateNormal();
        SetCamY(c.startY);
        Frames(c.frames);
        EXPECT_NEAR(CamY(), c.expectedY, 1e-4f);
        EXPECT_FLOAT_EQ(CamX(), 4); // no target: stays put sideways
    }
}

TEST_F(MainCameraTest, FollowsTheRunnerSidewaysAtItsLead) {
    Build(runtest::StandardRun());
    Seconds(2);
    // Where the runner is drawn, between its last two physics steps, not where the physics has
    // it: the two differ by part of a step.
    const float drawnX = Runner().GetTransform().DrawnPosition().x;
    // Guards the next check: if the drawn and the physics position were equal, it could not tell
    // which of them the camera follows.
    EXPECT_GT(std::fabs(drawnX - RunnerX()), 0.01f);
    EXPECT_FLOAT_EQ(CamX(), drawnX + 4);
    EXPECT_FLOAT_EQ(CamY(), 3); // never vertically
}

TEST_F(MainCameraTest, WhilePausedItFollowsButDoesNotGlide) {
    Build(runtest::StandardRun());
    Frames(10);
    CameraRig().SetCameraSateLow();
    Frames(10);
    // The pause has to fall during the glide, because a camera already at its low height would
    // hold still anyway.
    const float y = CamY();
    Controller().PauseGame();
    auto& runner = Runner().GetTransform();
    // Moving the runner by hand gives the camera something to follow during the pause.
    runner.SetPosition(runner.Position() + engine::Vec3{3, 0, 0});
    Frames(30);
    EXPECT_FLOAT_EQ(CamX(), RunnerX() + 4);
    EXPECT_FLOAT_EQ(CamY(), y);
}

TEST_F(MainCameraTest, TriggersSwitchTheStateForTheRunnerOnly) {
    struct Case {
        bool isLow, isNormal, startLow, expectLow;
    };
    // With both flags set the camera ends up normal; with neither it keeps the state it began
    // with.
    for (Case c : {Case{true, false, false, true}, Case{false, true, true, false},
                   Case{true, true, false, false}, Case{false, false, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.isLow << c.isNormal << c.startLow);
        BuildStill(c.startLow);
        auto& trigger = ActiveScene().CreateObject("Dip");
        auto& component = trigger.AddComponent<CameraPositionTrigger>();
        component.isLowTrigger = c.isLow;
        component.isNormalTrigger = c.isNormal;
        Frames(1);
        // Read after the frame above, in which a camera that started low is already gliding down.
        const float y = CamY();
        component.OnTriggerEnter(ColliderOf("Crate"));
        EXPECT_EQ(CameraRig().GetIsCameraStateLow(), c.startLow);
        component.OnTriggerEnter(ColliderOf("Body"));
        EXPECT_EQ(CameraRig().GetIsCameraStateLow(), c.expectLow);
        // Switching states never moves the camera by itself.
        EXPECT_EQ(CamY(), y);
    }
}

TEST_F(MainCameraTest, SavedStateComesBackOnRequest) {
    BuildStill();
    // What is saved is the state at this call, normal here, so the switch to low that follows does
    // not alter it.
    CameraRig().SavePosition();
    CameraRig().SetCameraSateLow();
    CameraRig().ReturnToSavedPosition();
    EXPECT_FALSE(CameraRig().GetIsCameraStateLow());
}

TEST_F(MainCameraTest, ThePartyCameraTriggerSwitchesBothCamerasOnForAnything) {
    BuildStill();
    auto& main = Object("MainCamera");
    // Both cameras are off before the trigger fires, so finding them on afterwards must be its
    // doing.
    main.SetActive(false);
    auto& trigger = ActiveScene().CreateObject("FinCam");
    auto& fin = trigger.AddComponent<FinCamBehaviour>();
    fin.mainCamera = &main;
    fin.partyCamera = &Object("Party");
    Frames(2);
    EXPECT_FALSE(Object("Party").ActiveSelf()); // nothing on its first frame
    // The crate is not tagged as the player, which shows that this trigger does not look at the
    // tag.
    fin.OnTriggerEnter(ColliderOf("Crate"));
    EXPECT_TRUE(Object("Party").ActiveSelf());
    EXPECT_TRUE(main.ActiveSelf());
}

} // namespace
