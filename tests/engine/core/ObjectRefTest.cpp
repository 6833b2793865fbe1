// References to other objects of the scene: they answer the object while it lives and null from
// the moment it is removed, also once a new object has taken its slot or its memory, or its
// scene or engine has gone; scene data and template instances fill them like pointers.
#include "engine/core/ObjectRef.h"
#include "engine/core/Assets.h"
#include "engine/core/Scene.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/ObjectTemplate.h"
#include "engine/data/SceneLoader.h"
#include "tests/support/Found.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using testing_support::Found;

// Gives the tests a component with both kinds of reference, one to an object and one to a
// component, so that scene data, templates and code can fill them. The tests take references, then
// remove the target, replace its scene or destroy its engine, and expect null from then on. Others
// load data whose paths must lead to the right objects, or must fail with a message naming the
// place.
class Referrer : public engine::Component {
public:
    engine::ObjectRef<> object;
    engine::ObjectRef<Referrer> peer;
};

SPRINTWAY_COMPONENT(Referrer) {
    type.Field("object", &Referrer::object).Field("peer", &Referrer::peer);
}

class ObjectRefTest : public ::testing::Test {
protected:
    // The asset root is set before each test so that the template can be loaded by its relative
    // path.
    void SetUp() override { engine::SetAssetRoot(SPRINTWAY_TEST_DATA); }
    testing_support::TestEngine test;
};

TEST_F(ObjectRefTest, ARemovedObjectAnswersNullEvenWhenANewObjectTakesItsMemory) {
    auto& scene = test.EmptyScene();
    engine::SceneObject& old = scene.CreateObject("Old");
    Referrer& onOld = old.AddComponent<Referrer>();
    const engine::ObjectRef<> toOld(old);
    const engine::ObjectRef<Referrer> toComponent(onOld);
    // The id and the address are copied while the object lives, as old must not be used once the
    // frame has freed it. Later the address is only compared.
    const engine::ObjectId oldId = old.Id();
    const void* oldAddress = &old;
    EXPECT_EQ(toOld.Get(), &old);
    EXPECT_EQ(toComponent.Get(), &onOld);

    scene.Remove(old);
    EXPECT_EQ(toOld.Get(), nullptr) << "on its way out, as Find sees it";
    EXPECT_EQ(toComponent.Get(), nullptr);
    // The references already answer null; this frame completes the removal and frees the slot for
    // reuse.
    test.Frames(1);

    // The next object takes the freed slot; keep making objects until one also lands where the
    // old one was (a sanitizer's allocator may never hand that memory out again).
    std::vector<engine::SceneObject*> made{&scene.CreateObject("New")};
    made.back()->AddComponent<Referrer>();
    // The new object has the old one's index but a different id, so an old reference cannot match
    // it by slot alone.
    EXPECT_EQ(made.back()->Id().index, oldId.index);
    EXPECT_NE(made.back()->Id(), oldId);
    // Stops as soon as an object lands on the old address, or at 64 objects, since reuse depends
    // on the allocator.
    while (made.back() != oldAddress && made.size() < 64) {
        made.push_back(&scene.CreateObject("New"));
        made.back()->AddComponent<Referrer>();
    }
    // Recorded and not asserted: whether the memory was reused is up to the allocator, and the
    // checks below must hold either way.
    if (made.back() == oldAddress) RecordProperty("memoryTakenOver", "yes");
    EXPECT_EQ(toOld.Get(), nullptr);
    EXPECT_EQ(toComponent.Get(), nullptr);
    EXPECT_FALSE(toOld);
    for (engine::SceneObject* fresh : made) {
        EXPECT_EQ(engine::ObjectRef<>(fresh).Get(), fresh);
        EXPECT_NE(engine::ObjectRef<>(fresh), toOld);
    }
}

TEST(ObjectRefs, ReferencesAnswerNullOnceTheirSceneOrEngineIsGone) {
    // Held by pointer so that the engine can be destroyed halfway through while the references
    // live on.
    auto first = std::make_unique<testing_support::TestEngine>();
    auto& scene =
        first->LoadScene(R"({"objects": [{"name": "Kept", "children": [{"name": "Child"}]}]})");
    const engine::ObjectRef<> kept(scene.Find("Kept"));
    const engine::ObjectRef<> child(scene.Find("Kept/Child"));
    scene.Remove(Found(scene.Find("Kept"), "Kept"));
    EXPECT_EQ(child.Get(), nullptr) << "a child goes with its parent";

    auto& next = first->LoadScene(R"({"objects": [{"name": "Other"}]})");
    const engine::ObjectRef<> other(next.Find("Other"));
    // Replaces the scene that next refers to, so next must not be used after this. No frame is run
    // before the reference is expected to answer null.
    first->LoadScene(R"({"objects": [{"name": "Third"}]})");
    EXPECT_EQ(other.Get(), nullptr) << "gone with its scene";

    const engine::ObjectRef<> third(first->Scene().Find("Third"));
    // Shows that the reference worked while the engine lived, so the null after the reset comes
    // from the engine's end.
    ASSERT_NE(third.Get(), nullptr);
    first.reset();
    EXPECT_EQ(third.Get(), nullptr) << "gone with its engine";
    EXPECT_EQ(kept.Get(), nullptr);
    EXPECT_EQ(engine::ObjectRef<>().Get(), nullptr);
    // Never added to an object, so a reference made from it carries the default id.
    Referrer loose;
    EXPECT_EQ(engine::ObjectRef<Referrer>(loose).Id(), engine::ObjectId{})
        << "a component on no object is referred to by nothing";
}

TEST_F(ObjectRefTest, SceneDataAndTemplateInstancesFillReferencesIntoTheirOwnTree) {
    auto& scene = test.LoadScene(R"({"objects": [
        {"name": "Main", "components": [{"type": "Referrer", "object": "Later/Child", "peer": "Later"}]},
        {"name": "Later", "components": [{"type": "Referrer"}], "children": [{"name": "Child"}]}]})");
    // Main names objects that come after it in the data, so its paths can be resolved only once
    // those exist. For peer the path names an object and the reference leads to that object's
    // Referrer.
    auto* main = Found(scene.Find("Main"), "Main").GetComponent<Referrer>();
    EXPECT_EQ(main->object.Get(), scene.Find("Later/Child"));
    EXPECT_EQ(main->peer.Get(), Found(scene.Find("Later"), "Later").GetComponent<Referrer>());
    EXPECT_EQ(main->peer->object.Get(), nullptr) << "unset in the data";

    std::string error;
    const engine::ObjectTemplate* pair = engine::LoadTemplate("templates/referring.json", &error);
    ASSERT_NE(pair, nullptr) << error;
    // Two instances of one template show that references stay inside their own tree: each root
    // leads to its own Inner, and each Inner leads back to its own root.
    engine::SceneObject& a = scene.Instantiate(*pair, {0, 0, 0});
    engine::SceneObject& b = scene.Instantiate(*pair, {5, 0, 0});
    for (engine::SceneObject* made : {&a, &b}) {
        auto* root = made->GetComponent<Referrer>();
        engine::SceneObject* inner = &Found(made->FindChild("Inner"), "Inner");
        EXPECT_EQ(root->object.Get(), inner);
        EXPECT_EQ(root->peer.Get(), inner->GetComponent<Referrer>());
        EXPECT_EQ(inner->GetComponent<Referrer>()->object.Get(), made);
    }
    // Only the first instance loses its Inner; the last check shows that the second one's
    // reference is untouched.
    scene.Remove(Found(a.FindChild("Inner"), "Inner"));
    test.Frames(1);
    EXPECT_EQ(a.GetComponent<Referrer>()->object.Get(), nullptr);
    EXPECT_EQ(a.GetComponent<Referrer>()->peer.Get(), nullptr);
    EXPECT_EQ(b.GetComponent<Referrer>()->object.Get(), b.FindChild("Inner"));
}

TEST_F(ObjectRefTest, AReferenceThatLeadsNowhereNamesThePlace) {
    // Pairs scene text with its exact error: the source name, the path to the field within the
    // JSON, then the reason. The cases are a path with no object, an object without the wanted
    // component, and a number where a path belongs.
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {R"({"objects": [{"name": "A", "components": [{"type": "Referrer", "object": "Nowhere"}]}]})",
         "bad.json: /objects/0/components/0/object: no object at \"Nowhere\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Referrer", "peer": "B"}]},
                         {"name": "B"}]})",
         "bad.json: /objects/0/components/0/peer: object \"B\" has no Referrer"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Referrer", "object": 3}]}]})",
         "bad.json: /objects/0/components/0/object: expected an object path"},
    };
    for (const Case& c : cases) {
        auto result = engine::BuildSceneFromText(c.text, "bad.json", "Bad", 0);
        // One bad reference fails the whole build: no scene is returned, only the error.
        EXPECT_EQ(result.scene, nullptr);
        EXPECT_EQ(result.error, c.message);
    }
}

} // namespace
