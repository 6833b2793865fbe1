// The animation controller: its file format with errors that say where, the state picked by
// the flags and the object's movement, frame timing and motion, and the Animator component
// driving a SpriteRenderer inside a running scene.
#include "engine/render/Animator.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/AnimationController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiImage.h"
#include "tests/support/Found.h"
#include "tests/support/TestEngine.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using namespace engine;

// Each case breaks one rule of the format and expects a message that starts with the file label,
// then the slash path of the offending value, with list positions counted from 0.
// /states/0/motion/1/speed is the second motion of the first state.
TEST(AnimationControllerFile, MistakesNameTheFileAndThePlace) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"{", "a.json: /: not valid JSON"},
        {"[]", "a.json: /: expected an object"},
        {R"({"states": []})", "a.json: /states: expected a list of at least one state"},
        {R"({"states": [{"frames": []}]})", "a.json: /states/0/name: every state needs a name"},
        {R"({"states": [{"name": "a", "when": {"isRunning": 1}}]})",
         "a.json: /states/0/when/isRunning: expected true or false"},
        {R"({"states": [{"name": "a", "fames": []}]})",
         "a.json: /states/0/fames: unknown state setting"},
        {R"({"states": [{"name": "a", "frames": ["ok.svg", 3]}]})",
         "a.json: /states/0/frames/1: expected a sprite file"},
        {R"({"states": [{"name": "a", "fps": 0}]})", "a.json: /states/0/fps: expected a number"},
        {R"({"states": [{"name": "a", "vertical": "sideways"}]})", "a.json: /states/0/vertical"},
        {R"({"states": [{"name": "a", "motion": {"type": "wobble"}}]})",
         "a.json: /states/0/motion/type: unknown motion \"wobble\""},
        {R"({"states": [{"name": "a", "motion": [{"type": "spin"}, {"type": "fade", "speed": 3}]}]})",
         "a.json: /states/0/motion/1/speed: \"fade\" has no setting"},
        {R"({"states": [{"name": "a", "motion": {"type": "fade", "duration": -1}}]})",
         "a.json: /states/0/motion/duration"},
        {R"({"states": [{"name": "a"}, {"name": "a"}]})",
         "a.json: /states/1/name: a second state named \"a\""},
        {R"({"default": "b", "states": [{"name": "a"}]})",
         "a.json: /default: no state named \"b\""},
        {R"({"states": [{"name": "a"}], "speed": 2})", "a.json: /speed: unknown setting"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The text is passed in directly; "a.json" serves as the label at the front of the
        // message, so no such file has to exist.
        auto parsed = ParseAnimationController(c.text, "a.json");
        EXPECT_EQ(parsed.controller, nullptr);
        // rfind with position 0 can match only at the very start, so this is a prefix test. Cases
        // that stop after the path, such as /states/0/vertical, leave the rest of the wording free
        // to change.
        EXPECT_EQ(parsed.error.rfind(c.error, 0), 0u) << parsed.error;
    }
}

// Guards the data rather than the parser: a typo in a controller, or a picture renamed without its
// controller, fails here instead of showing up in a running scene. A new controller is covered
// once its path is added to this list.
TEST(AnimationControllerFile, TheShippedControllersAreWellFormed) {
    const char* files[] = {"animations/runner.json", "animations/ninja.json",
                           "animations/trap.json",   "animations/lock.json",
                           "animations/coin.json",   "animations/saw.json",
                           "animations/heart.json"};
    for (const char* file : files) {
        SCOPED_TRACE(file);
        auto text = ReadAsset(file);
        // Fatal, because the next line dereferences the text. It ends the whole test, so the files
        // after a missing one are not checked in that run.
        ASSERT_TRUE(text);
        auto parsed = ParseAnimationController(*text, file);
        ASSERT_TRUE(parsed.controller) << parsed.error;
        EXPECT_GE(parsed.controller->defaultState, 0);
        for (auto& state : parsed.controller->states)
            for (auto& frame : state.frames) {
                EXPECT_EQ(frame.rfind("sprites/", 0), 0u) << frame;
                EXPECT_EQ(frame.substr(frame.size() - 4), ".svg") << frame;
                // Reads the picture itself, since a well-formed path can still name a file that is
                // not there.
                EXPECT_TRUE(ReadAsset(frame)) << frame << " is not among the sprites";
            }
    }
}

// States can hold at the same time, so their order in runner.json decides. The rows pin that
// order: running wins over both rising and tilting, vanishing wins over running, and an absent
// flag picks the same state as a false one. Reordering the states in the file can break these rows
// without any code change.
TEST(AnimationControllerFile, TheRunnerPicksTheFirstStateThatHolds) {
    auto parsed = LoadAnimationController("animations/runner.json");
    ASSERT_TRUE(parsed.controller) << parsed.error;
    using V = VerticalMotion;
    struct Case {
        std::map<std::string, bool> flags;
        V vertical;
        bool tilted;
        const char* state;
    } cases[] = {
        {{}, V::Still, false, "stand"},
        {{{"isRunning", true}}, V::Still, false, "run"},
        {{{"isRunning", true}}, V::Up, false, "run"},
        {{{"isRunning", false}}, V::Up, false, "jump"},
        {{}, V::Down, false, "fall"},
        {{}, V::Down, true, "tumble"},
        {{{"isRunning", true}}, V::Still, true, "run"},
        {{{"isRunning", true}, {"isDisappear", true}}, V::Still, false, "vanish"},
        {{{"isDisappear", true}}, V::Down, true, "vanish"},
        {{{"isDisappear", false}, {"isRunning", true}}, V::Still, false, "run"},
        // Dying shows the dying picture however the body happens to lie.
        {{{"isDying", true}}, V::Still, false, "dying"},
        {{{"isDying", true}, {"isRunning", false}}, V::Down, true, "dying"},
    };
    for (const auto& c : cases) {
        // The facts take the flags by address, so the map has to outlive the call to Pick; here it
        // belongs to the case being looped over.
        AnimationFacts facts{&c.flags, c.vertical, c.tilted};
        int picked = parsed.controller->Pick(facts);
        // Checked before the cast below, which would turn a negative result into a huge index.
        ASSERT_GE(picked, 0);
        EXPECT_EQ(parsed.controller->states[static_cast<std::size_t>(picked)].name, c.state);
    }
}

// Frame times fall between picture changes so that rounding cannot tip the answer: at 10 per
// second, 0.15 s is 1.5 pictures, index 1, "b.svg"; 0.35 s is 3.5, which wraps to index 0 in the
// loop of three. Without looping, 9 s stays on the last picture. In "late", the fade waits out its
// 1 s delay, so 1.5 s gives alpha 0.5, while the pulse peaks at 1.5 after half its period of 2 s.
TEST(AnimationControllerFile, FramesFollowTheClockAndMotionsTheirCurves) {
    auto parsed = ParseAnimationController(R"({"states": [
        {"name": "loop", "frames": ["a.svg", "b.svg", "c.svg"], "fps": 10},
        {"name": "once", "frames": ["a.svg", "b.svg"], "fps": 10, "loop": false},
        {"name": "vanish", "motion": {"type": "shrinkSpin", "duration": 0.5, "turns": 1}},
        {"name": "late", "motion": [{"type": "fade", "duration": 1, "delay": 1},
                                    {"type": "pulse", "amplitude": 0.5, "period": 2}]}]})",
                                           "t.json");
    ASSERT_TRUE(parsed.controller) << parsed.error;
    const auto& states = parsed.controller->states;
    struct Case {
        int state;
        float time;
        const char* sprite;
        float scale, rotation, alpha;
    } cases[] = {
        {0, 0.0f, "a.svg", 1, 0, 1},   {0, 0.15f, "b.svg", 1, 0, 1}, {0, 0.25f, "c.svg", 1, 0, 1},
        {0, 0.35f, "a.svg", 1, 0, 1},  {1, 0.15f, "b.svg", 1, 0, 1}, {1, 9.0f, "b.svg", 1, 0, 1},
        {2, 0.0f, "", 1, 0, 1},        {2, 0.25f, "", 0.5f, 180, 1}, {2, 0.5f, "", 0, 0, 1},
        {2, 30.0f, "", 0, 0, 1},       {3, 0.5f, "", 1.25f, 0, 1},   {3, 1.0f, "", 1.5f, 0, 1},
        {3, 1.5f, "", 1.25f, 0, 0.5f}, {3, 4.0f, "", 1, 0, 0},
    };
    // An animator keeps one pose and writes each frame's over the last one's: nothing of the
    // previous case may show through.
    AnimationPose carried;
    for (const auto& c : cases) {
        SCOPED_TRACE(states[static_cast<std::size_t>(c.state)].name + " at " +
                     std::to_string(c.time));
        // The pose is computed twice, fresh here and over the carried one below, and the two must
        // agree exactly. The order of the cases gives this its force: "vanish" has no frames and
        // follows a case that left "b.svg" in the carried pose.
        AnimationPose pose = PoseAt(states[static_cast<std::size_t>(c.state)], c.time);
        EXPECT_EQ(pose.sprite, c.sprite);
        EXPECT_NEAR(pose.scale.x, c.scale, 1e-4);
        EXPECT_NEAR(pose.scale.y, c.scale, 1e-4);
        // Folds the angle into one turn, so a finished spin of 360 counts as 0. A half turn either
        // way reads as 180, which means the direction of the spin is not tested.
        EXPECT_NEAR(std::fmod(pose.rotation + 360, 360), c.rotation, 1e-3);
        EXPECT_NEAR(pose.alpha, c.alpha, 1e-4);
        PoseInto(states[static_cast<std::size_t>(c.state)], c.time, carried);
        EXPECT_EQ(carried.sprite, pose.sprite);
        EXPECT_EQ(carried.offset, pose.offset);
        EXPECT_EQ(carried.scale, pose.scale);
        EXPECT_EQ(carried.rotation, pose.rotation);
        EXPECT_EQ(carried.alpha, pose.alpha);
    }
}

// GoogleTest builds a new fixture for each test, so flags, clock and position start afresh every
// time. The three pointers are borrowed from the loaded scene and are good only while it keeps the
// runner.
class AnimatorInScene : public ::testing::Test {
protected:
    void SetUp() override {
        auto& scene = test.LoadScene(R"({"objects": [{"name": "Runner", "position": [0, 1, 0],
            "components": [{"type": "SpriteRenderer", "size": [1, 2]},
                           {"type": "Animator", "controller": "animations/runner.json"}]}]})");
        runner = scene.Find("Runner");
        anim = runner->GetComponent<Animator>();
        sprite = runner->GetComponent<SpriteRenderer>();
    }
    // The object has no body, so this stands in for physics: it shifts the runner before each
    // frame, and the Animator has to work out rising or falling from the change in position. Depth
    // is left alone.
    void Move(Vec2 perFrame, int frames) {
        for (int i = 0; i < frames; ++i) {
            Vec3 p = runner->GetTransform().Position();
            runner->GetTransform().SetPosition({p.x + perFrame.x, p.y + perFrame.y, p.z});
            test.Frames(1);
        }
    }
    testing_support::TestEngine test;
    SceneObject* runner = nullptr;
    Animator* anim = nullptr;
    SpriteRenderer* sprite = nullptr;
};

TEST_F(AnimatorInScene, FlagsAndMovementChooseWhatTheSpriteShows) {
    test.Frames(1);
    EXPECT_EQ(anim->CurrentState(), "stand");
    EXPECT_EQ(sprite->sprite, "sprites/runner/run1.svg");

    anim->SetBool("isRunning", true);
    test.Frames(1);
    EXPECT_EQ(anim->CurrentState(), "run");
    test.Frames(6); // 0.1 s into the run: its second picture at 12 per second
    EXPECT_EQ(sprite->sprite, "sprites/runner/run2.svg");

    // The flag has to go off first, since "run" would win over "jump" however fast the runner
    // rises.
    anim->SetBool("isRunning", false);
    Move({0.1f, 0.1f}, 3);
    EXPECT_EQ(anim->CurrentState(), "jump");
    EXPECT_EQ(sprite->sprite, "sprites/runner/jump.svg");
    Move({0.1f, 0.0f}, 2); // a frame or two without a physics step is not a landing
    EXPECT_EQ(anim->CurrentState(), "jump");
    Move({0.1f, -0.1f}, 3);
    EXPECT_EQ(anim->CurrentState(), "fall");
    // Level movement ends the fall only after it has lasted: two level frames above kept "jump",
    // six are enough for "stand". A change to the Animator's tolerance has to stay between those
    // bounds.
    Move({0.1f, 0.0f}, 6);
    EXPECT_EQ(anim->CurrentState(), "stand");

    // Tilt alone is enough for "tumble", with no fall needed, and unlike the end of a jump it
    // takes effect on the next frame in both directions.
    runner->GetTransform().SetRotation(-75);
    test.Frames(1);
    EXPECT_EQ(anim->CurrentState(), "tumble");
    EXPECT_EQ(sprite->sprite, "sprites/runner/tumble.svg");
    runner->GetTransform().SetRotation(0);
    test.Frames(1);
    EXPECT_EQ(anim->CurrentState(), "stand");
}

// The shrinking is written to the renderer's animScale and never to the transform, so game code
// that reads the runner's scale, position or rotation sees no change while it vanishes.
TEST_F(AnimatorInScene, VanishingShrinksTheLookNotTheObjectAndAContinueBringsItBack) {
    test.Frames(1);
    anim->SetBool("isDisappear", true);
    test.Frames(19); // a third of a second: half way through
    EXPECT_EQ(anim->CurrentState(), "vanish");
    EXPECT_NEAR(sprite->animScale.x, 0.5f, 0.03f);
    // 49 frames in all, about 0.8 s, which is past the end of the motion: the scale has to rest at
    // 0 and not start over.
    test.Frames(30);
    EXPECT_FLOAT_EQ(sprite->animScale.x, 0);
    EXPECT_FLOAT_EQ(sprite->animScale.y, 0);
    EXPECT_EQ(runner->GetTransform().LocalScale(), (Vec2{1, 1}));
    EXPECT_EQ(runner->GetTransform().Position(), (Vec3{0, 1, 0}));
    EXPECT_FLOAT_EQ(runner->GetTransform().Rotation(), 0);

    // The vanishing death hides the runner; a paid continue shows it again.
    runner->SetActive(false);
    test.Frames(1);
    EXPECT_EQ(sprite->animScale.x, 0) << "nothing is redrawn while it is away";
    runner->SetActive(true);
    // Asked before any frame has run, so the flag must already be cleared by the switching off and
    // on itself. If it survived, the next frame would pick "vanish" again and the runner would
    // stay invisible.
    EXPECT_FALSE(anim->GetBool("isDisappear"));
    test.Frames(1);
    EXPECT_EQ(anim->CurrentState(), "stand");
    EXPECT_EQ(sprite->animScale, (Vec2{1, 1}));
}

// Two frames are under half a picture at 12 per second, so the first is still showing. Six more
// bring the run to between 0.11 and 0.14 s, about 1.4 to 1.6 pictures, but only if the 30 paused
// frames added nothing.
TEST_F(AnimatorInScene, APausedGameHoldsTheAnimation) {
    anim->SetBool("isRunning", true);
    test.Frames(2);
    Time::SetTimeScale(0);
    test.Frames(30);
    EXPECT_EQ(sprite->sprite, "sprites/runner/run1.svg");
    Time::SetTimeScale(1);
    test.Frames(6);
    EXPECT_EQ(sprite->sprite, "sprites/runner/run2.svg");
}

TEST_F(AnimatorInScene, ASwitchedOffAnimatorLeavesThePictureWhereItWas) {
    anim->SetBool("isDisappear", true);
    test.Frames(10);
    float scale = sprite->animScale.x;
    // Makes sure the shrinking is under way; otherwise an Animator that never drew anything would
    // pass the comparison below. Ten frames is also well short of the end, so one still running
    // would go on changing the scale.
    ASSERT_LT(scale, 1);
    anim->SetEnabled(false);
    test.Frames(10);
    EXPECT_EQ(sprite->animScale.x, scale);
}

TEST_F(AnimatorInScene, ADrawerAddedAfterTheFirstFrameIsDrivenToo) {
    // These frames come first so that the Animator has already driven the sprite once: a set of
    // drawers gathered then and never refreshed would miss the image added next.
    test.Frames(2);
    auto& image = runner->AddComponent<UiImage>();
    anim->SetBool("isRunning", true);
    test.Frames(7); // 0.1 s into the run: its second picture
    EXPECT_EQ(image.sprite, "sprites/runner/run2.svg");
    EXPECT_EQ(sprite->sprite, "sprites/runner/run2.svg");
}

// All six coins share one controller and start together, so without a separate phase for each they
// would show the same picture in every frame.
TEST(AnimatorCoinRow, CoinsOfARowSpinOneAfterAnotherNotAllAtOnce) {
    testing_support::TestEngine test;
    std::string objects;
    for (int i = 0; i < 6; ++i)
        objects += std::string(i ? "," : "") + R"({"name": "Coin)" + std::to_string(i) +
                   R"(", "position": [)" + std::to_string(30 + i) + R"(, 2, 0],
            "components": [{"type": "SpriteRenderer"},
                           {"type": "Animator", "controller": "animations/coin.json"}]})";
    auto& scene = test.LoadScene(R"({"objects": [)" + objects + "]}");
    auto coin = [&](int i) -> SpriteRenderer& {
        const std::string name = "Coin" + std::to_string(i);
        return testing_support::Found(
            testing_support::Found(scene.Find(name), name).GetComponent<SpriteRenderer>(),
            name + "'s SpriteRenderer");
    };
    auto pictures = [&] {
        // Taken as one snapshot per frame, so that both counts below describe the same moment.
        std::vector<std::string> shown;
        for (int i = 0; i < 6; ++i)
            shown.push_back(coin(i).sprite);
        return shown;
    };
    for (int frame = 0; frame < 60; ++frame) {
        test.Frames(1);
        const auto shown = pictures();
        const auto spinning = std::count(shown.begin(), shown.end(), "sprites/items/coin_spin.svg");
        // Never the whole row edge-on at once: a wave runs along it.
        EXPECT_LT(spinning, 6) << "frame " << frame;
        // The stricter check: fewer than six edge-on would also hold if the coins showed some
        // other picture, whereas this needs at least one coin.svg in each of the 60 frames.
        EXPECT_GT(std::count(shown.begin(), shown.end(), "sprites/items/coin.svg"), 0);
    }
    // They bob out of step too.
    const auto bob = [&](int i) { return coin(i).animOffset.y; };
    EXPECT_NE(bob(0), bob(1));
}

// Both files go through the same Animator, so a new controller name has to be tried, and reported,
// afresh. Three frames per file would give three lines if the failure were logged on each attempt
// to draw.
TEST_F(AnimatorInScene, ABrokenOrMissingControllerIsReportedOnceAndDrawsOn) {
    for (const char* file : {"animations/none.json", "../outside.json"}) {
        SCOPED_TRACE(file);
        anim->controller = file;
        // Set by hand to a picture the test can recognise: finding it unchanged afterwards shows
        // that an Animator without a controller leaves the renderer's own sprite in place.
        sprite->sprite = "sprites/runner/fall.svg";
        Log::StartCapture();
        test.Frames(3);
        auto lines = Log::StopCapture();
        // Counts only the lines that mention this file, so unrelated log output cannot upset the
        // result.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [&](const std::string& l) { return l.find(file) != l.npos; }),
                  1);
        EXPECT_EQ(anim->CurrentState(), "");
        EXPECT_EQ(sprite->sprite, "sprites/runner/fall.svg");
    }
}

} // namespace
