// The order in which the engine steps components: creation for the whole scene before any
// first-frame step, the first-frame step before the first every-frame step, and nothing for
// inactive objects or disabled components.
#include "engine/core/Scene.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/ObjectTemplate.h"
#include "tests/support/Found.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Runs small scenes through a test engine and compares the callbacks their components logged, in
// exact order, with the list each test expects. Recorder and Stepper append their label and the
// callback's name to one list shared by the whole file, so entries from different objects
// interleave as the engine made the calls. The fixture empties that list before each test, and
// tests empty it again to drop what setup logged. Scenes come mostly from inline JSON, where the
// registered type name picks the class and the label tells instances apart. Starts and removals
// wait for a frame, so checks before and after a Frames call see different states.
std::vector<std::string> events;

// Overrides no fixed step, so it logs from the frame pass but adds nothing when a test runs the
// fixed pass.
class Recorder : public engine::Component {
public:
    std::string label;
    void OnCreate() override { events.push_back(label + ".create"); }
    void OnStart() override { events.push_back(label + ".start"); }
    void OnUpdate() override { events.push_back(label + ".update"); }
    void OnEnable() override { events.push_back(label + ".enable"); }
    void OnDisable() override { events.push_back(label + ".disable"); }
};

SPRINTWAY_COMPONENT(Recorder) {
    type.Field("label", &Recorder::label);
}

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { events.clear(); }
    testing_support::TestEngine test;
};

TEST_F(Lifecycle, WholeSceneIsCreatedBeforeAnyFirstFrameStep) {
    test.LoadScene(R"({"objects": [
        {"name": "A", "components": [{"type": "Recorder", "label": "a"}]},
        {"name": "B", "active": false, "components": [{"type": "Recorder", "label": "b"}]},
        {"name": "C", "components": [{"type": "Recorder", "label": "c", "enabled": false}]}]})");
    // Creation reaches the inactive b and the disabled c as well, but only a is enabled, and not
    // before all three have been created.
    EXPECT_EQ(events, (std::vector<std::string>{"a.create", "b.create", "c.create", "a.enable"}));
    events.clear();
    test.Frames(2);
    // Two frames give one start and two updates: the start comes once, ahead of the first update.
    // Neither b nor c gets anything.
    EXPECT_EQ(events, (std::vector<std::string>{"a.start", "a.update", "a.update"}));
}

TEST_F(Lifecycle, ActivatingLaterStartsOnTheNextComponentPass) {
    auto& scene = test.LoadScene(R"({"objects": [
        {"name": "B", "active": false, "components": [{"type": "Recorder", "label": "b"}]}]})");
    // The scene's first frame passes while B is inactive, so the start seen below comes from the
    // later activation and not from loading.
    test.Frames(1);
    events.clear();
    testing_support::Found(scene.Find("B"), "B").SetActive(true);
    // Enabling happens inside SetActive itself; the start is held back until a frame runs.
    EXPECT_EQ(events, (std::vector<std::string>{"b.enable"}));
    test.Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"b.enable", "b.start", "b.update"}));
    events.clear();
    testing_support::Found(scene.Find("B"), "B").SetActive(false);
    test.Frames(1);
    // The disable is logged by SetActive, and the frame that follows adds no update to it.
    EXPECT_EQ(events, (std::vector<std::string>{"b.disable"}));
}

TEST_F(Lifecycle, ParentDeactivationReachesChildrenButKeepsTheirOwnFlags) {
    auto& scene = test.LoadScene(R"({"objects": [{"name": "P", "children": [
        {"name": "K", "components": [{"type": "Recorder", "label": "k"}]}]}]})");
    auto* parent = scene.Find("P");
    auto* child = scene.Find("P/K");
    parent->SetActive(false);
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    // Without an argument the search skips components whose object is inactive through a parent,
    // even though the child's own flag is still true. Passing true includes them.
    EXPECT_EQ(scene.FindComponent<Recorder>(), nullptr);
    EXPECT_NE(scene.FindComponent<Recorder>(true), nullptr);
}

TEST_F(Lifecycle, InstantiatedObjectIsCreatedAtOnceAndStartsNextPass) {
    auto& scene = test.EmptyScene();
    test.Frames(1);
    // The recorder sits on a child of the template's root, so its callbacks show that
    // instantiating creates the whole tree and not just the top object.
    engine::ObjectTemplate tmpl(
        "inline.json",
        nlohmann::json::parse(
            R"({"name": "Piece", "children": [{"name": "Part", "components": [{"type": "Recorder", "label": "p"}]}]})"));
    auto& piece = scene.Instantiate(tmpl, {30, 2, 0}, 90);
    EXPECT_EQ(events, (std::vector<std::string>{"p.create", "p.enable"}));
    EXPECT_FLOAT_EQ(piece.GetTransform().Position().x, 30);
    EXPECT_FLOAT_EQ(piece.GetTransform().Rotation(), 90);
    test.Frames(1);
    EXPECT_EQ(events.back(), "p.update");
}

// Adds nothing to its base, so it can tell a search by base type, which must find it, from a
// search by its own type, which must not answer with a plain Recorder.
class LoudRecorder : public Recorder {};

// Finding by type keeps what it found between looks; every added or removed component must
// still show in the next look, base types included, in creation order.
TEST_F(Lifecycle, FindingByTypeSeesEveryComponentAddedOrRemovedSinceTheLastLook) {
    auto& scene = test.LoadScene(R"({"objects": [
        {"name": "A", "components": [{"type": "Recorder", "label": "a"}]},
        {"name": "B"}]})");
    // Searches afresh on each call, inactive objects included, so every use below is one more look
    // after the scene has changed.
    auto labels = [&] {
        std::vector<std::string> out;
        for (Recorder* r : scene.FindComponents<Recorder>(true))
            out.push_back(r->label);
        return out;
    };
    EXPECT_EQ(labels(), std::vector<std::string>{"a"});
    // A look that finds nothing comes first on purpose: the empty answer must not outlast the
    // component added next.
    EXPECT_EQ(scene.FindComponent<LoudRecorder>(true), nullptr);

    auto& loud = testing_support::Found(scene.Find("B"), "B").AddComponent<LoudRecorder>();
    loud.label = "loud";
    EXPECT_EQ(labels(), (std::vector<std::string>{"a", "loud"}));
    EXPECT_EQ(scene.FindComponent<LoudRecorder>(true), &loud);

    // Removal is completed by the frame, so a leaves the result only after Frames has run.
    scene.Remove(*scene.Find("A"));
    test.Frames(1);
    EXPECT_EQ(labels(), std::vector<std::string>{"loud"});
    // A removal ahead of what was already looked at must not hide the next one added.
    testing_support::Found(scene.Find("B"), "B").AddComponent<Recorder>().label = "late";
    EXPECT_EQ(labels(), (std::vector<std::string>{"loud", "late"}));
    // B holds both remaining recorders, so deactivating it leaves the default search with nothing
    // to return.
    testing_support::Found(scene.Find("B"), "B").SetActive(false);
    EXPECT_EQ(scene.FindComponent<Recorder>(), nullptr)
        << "an inactive one is found only when asked";
    EXPECT_EQ(scene.FindComponent<Recorder>(true), &loud);
}

TEST_F(Lifecycle, RemovalWaitsForTheEndOfTheFrameButStopsReactingAtOnce) {
    auto& scene = test.LoadScene(R"({"objects": [{"name": "P", "children": [
        {"name": "K", "components": [{"type": "Recorder", "label": "k"}]}]}]})");
    test.Frames(1);
    events.clear();
    // The pointer is fetched before the removal because Find answers null for the path right after
    // it.
    auto* parent = scene.Find("P");
    scene.Remove(*parent);
    // Removing the parent disables the child's component within the call.
    EXPECT_EQ(events, (std::vector<std::string>{"k.disable"}));
    EXPECT_EQ(scene.Find("P"), nullptr);
    // Until the frame ends the component still exists and a search that includes inactive ones
    // returns it. The child's object counts as pending although only its parent was passed to
    // Remove.
    EXPECT_EQ(testing_support::Found(scene.FindComponent<Recorder>(true), "Recorder")
                  .Object()
                  .PendingRemoval(),
              true);
    test.Frames(1);
    EXPECT_EQ(scene.FindComponent<Recorder>(true), nullptr);
    EXPECT_TRUE(scene.RootObjects().empty());
    // The list was not cleared since the removal, so this also shows that the last frame brought
    // no update and no second disable.
    EXPECT_EQ(events, (std::vector<std::string>{"k.disable"}));
}

TEST_F(Lifecycle, ANewParentMovesTheObjectInTheWorldAndMarksItMoved) {
    auto& scene = test.LoadScene(
        R"({"objects": [{"name": "Far", "position": [100, 0]}, {"name": "K", "position": [1, 0]}]})");
    auto* child = scene.Find("K");
    // The version is noted first because nothing sets a position here: the change of parent alone
    // has to raise it.
    const auto before = child->GetTransform().Version();
    child->SetParent(scene.Find("Far"));
    EXPECT_GT(child->GetTransform().Version(), before);
    // K keeps its position relative to its parent, so the world position becomes 100 + 1 = 101.
    EXPECT_NEAR(child->GetTransform().Position().x, 101, 1e-5);
}

TEST_F(Lifecycle, WorldTransformFollowsParents) {
    auto& scene = test.LoadScene(R"({"objects": [{"name": "P", "position": [10, 0], "rotation": 90,
        "scale": [2, 2], "children": [{"name": "K", "position": [1, 0]}]}]})");
    auto* child = scene.Find("P/K");
    // The parent's scale turns (1, 0) into (2, 0), its rotation by 90 degrees turns that into (0,
    // 2), and its position moves it to (10, 2).
    const auto p = child->GetTransform().Position();
    EXPECT_NEAR(p.x, 10, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
    // SetPosition takes a world position: the same point reads back, although the parent is moved,
    // rotated and scaled.
    child->GetTransform().SetPosition({0, 0, 0});
    EXPECT_NEAR(child->GetTransform().Position().x, 0, 1e-5);
    EXPECT_NEAR(child->GetTransform().Position().y, 0, 1e-5);
}

// The passes keep lists of the components whose type steps (directly or through a base), so
// what matters is that every such component is stepped in creation order: registered from
// data, added by type, added later, enabled later, and none once removed.
class Stepper : public engine::Component {
public:
    std::string label;
    void OnFixedUpdate() override { events.push_back(label + ".fixed"); }
};
// Declares no callback of its own, so it is stepped only if the override in its base is noticed.
class DerivedStepper : public Stepper {};
class Idle : public engine::Component {};

SPRINTWAY_COMPONENT(Stepper) {
    type.Field("label", &Stepper::label);
}
SPRINTWAY_COMPONENT(Idle) {}

TEST_F(Lifecycle, FixedAndFrameStepsReachEveryStartedComponentOfAStepperType) {
    // Checked while compiling: a type that overrides nothing reports no fixed step, an inherited
    // override counts, and a callback that neither class overrides stays unreported.
    static_assert(!engine::Component::StepCallbacksOf<Idle>().fixedUpdate);
    static_assert(engine::Component::StepCallbacksOf<DerivedStepper>().fixedUpdate);
    static_assert(!engine::Component::StepCallbacksOf<DerivedStepper>().update);
    auto& scene = test.LoadScene(R"({"objects": [
        {"name": "A", "components": [{"type": "Idle"}, {"type": "Stepper", "label": "a"}]},
        {"name": "B", "components": [{"type": "Stepper", "label": "b", "enabled": false},
                                     {"type": "Recorder", "label": "r"}]}]})");
    auto& derived = testing_support::Found(scene.Find("A"), "A").AddComponent<DerivedStepper>();
    derived.label = "d";
    // A component handed over without its type known is stepped too.
    auto plain = std::make_unique<Stepper>();
    // The label is set before the handover, since the moved-from pointer is empty afterwards.
    plain->label = "p";
    testing_support::Found(scene.Find("A"), "A").AddComponent(std::move(plain), "Stepper");
    test.Frames(1);
    events.clear();
    scene.RunFixedPass();
    // b is disabled and left out. The others follow creation order: a from the data, then d and p,
    // added after loading.
    EXPECT_EQ(events, (std::vector<std::string>{"a.fixed", "d.fixed", "p.fixed"}));

    // Index 1 is b, as the search lists a, b, d, p in creation order and includes the disabled
    // one.
    scene.FindComponents<Stepper>(true)[1]->SetEnabled(true);
    events.clear();
    test.Frames(1);
    EXPECT_NE(std::find(events.begin(), events.end(), "r.update"), events.end());
    events.clear();
    scene.RunFixedPass();
    // b takes its place by creation, between a and d, and does not go to the end for having been
    // enabled last.
    EXPECT_EQ(events, (std::vector<std::string>{"a.fixed", "b.fixed", "d.fixed", "p.fixed"}));

    // A carries a, d and p, so removing it takes all three out of the pass and leaves b, which
    // sits on B.
    scene.Remove(*scene.Find("A"));
    test.Frames(1);
    events.clear();
    scene.RunFixedPass();
    EXPECT_EQ(events, (std::vector<std::string>{"b.fixed"}));
}

} // namespace
