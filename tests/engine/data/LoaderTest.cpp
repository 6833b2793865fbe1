// Scene data: every kind of scene-set value reaches its field, references are resolved after
// the whole scene exists, and every malformed input gives one message naming the file, the
// place and the fault.
#include "engine/core/Assets.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/ObjectTemplate.h"
#include "engine/data/OperationCall.h"
#include "engine/data/SceneLoader.h"
#include "tests/support/Found.h"
#include "tests/support/TestEngine.h"

#include <array>
#include <gtest/gtest.h>

namespace {

// Builds scenes and templates from JSON inside a test engine and checks that values land in
// component fields, that paths become pointers to the right objects, and that malformed data is
// refused with a message. The component classes here exist to be filled by the loader, and their
// registrations tie JSON keys to members. The fixture points the asset root at the test data, from
// which templates and scene files are read by relative path. Good input goes through the test
// engine's LoadScene, and bad input goes through ErrorOf, which hands back the message. The later
// tests cover copying a template's prototype, limits on nesting, and scene changes that take
// effect when a frame runs.
enum class Mood { Calm = 0, Eager = 1, Wild = 2 };

// Carries one member for each kind of value these tests set from data. The scalar defaults differ
// from the values in the first test, so a field that the loader skipped would show up there.
class Everything : public engine::Component {
public:
    float speed = 0;
    int count = 0;
    bool flag = false;
    std::string label;
    engine::Vec2 size;
    engine::Vec3 spot;
    engine::Color tint;
    engine::LayerMask mask;
    Mood mood = Mood::Calm;
    engine::SceneObject* other = nullptr;
    Everything* peer = nullptr;
    const engine::ObjectTemplate* piece = nullptr;
    std::vector<engine::SceneObject*> many;
    std::vector<engine::OperationCall> onPoke;
    // Not registered as a field, so data cannot set it. It is a sum rather than a flag, so an
    // operation run twice with 4 would show 8.
    int poked = 0;
    void Poke(int by) { poked += by; }
};

} // namespace

// The array position is the enum value: "Wild" stands at index 2 because Mood::Wild is 2, so the
// names must be kept in step with the enumerators. The unnamed namespace is closed around this
// specialization because a template of the engine namespace cannot be specialized from inside it.
// It must also precede the registration that uses the mood field.
template <> struct engine::EnumNames<Mood> {
    static constexpr std::array<const char*, 3> names{"Calm", "Eager", "Wild"};
};

namespace {

// The text is the key as written in the data and the member pointer is where the value goes. A key
// without an entry here is refused, as the "sped" case below shows. "Poke" is registered as an
// operation, which lets an onPoke entry name it.
SPRINTWAY_COMPONENT(Everything) {
    type.Field("speed", &Everything::speed)
        .Field("count", &Everything::count)
        .Field("flag", &Everything::flag)
        .Field("label", &Everything::label)
        .Field("size", &Everything::size)
        .Field("spot", &Everything::spot)
        .Field("tint", &Everything::tint)
        .Field("mask", &Everything::mask)
        .Field("mood", &Everything::mood)
        .Field("other", &Everything::other)
        .Field("peer", &Everything::peer)
        .Field("piece", &Everything::piece)
        .Field("many", &Everything::many)
        .Field("onPoke", &Everything::onPoke)
        .Operation("Poke", &Everything::Poke);
}

// A component that cannot work without its target, and one that inherits the need.
class Needy : public engine::Component {
public:
    engine::SceneObject* target = nullptr;
    int patience = 0;
};
class NeedyChild : public Needy {};

// Only "target" carries kRequired. Data that sets "patience" alone is refused, while data that
// sets "target" alone loads.
SPRINTWAY_COMPONENT(Needy) {
    type.Field("patience", &Needy::patience).Field("target", &Needy::target, engine::kRequired);
}
// Base<Needy> brings in both fields along with the required mark. The error for a lacking target
// still names the type written in the data, NeedyChild.
SPRINTWAY_COMPONENT(NeedyChild) {
    type.Base<Needy>();
}

// The engine is a member, so it is constructed before SetUp runs and a fresh one serves each test.
class Loader : public ::testing::Test {
protected:
    // Runs after the engine has started, so the test data root replaces whatever root was in use
    // then. The relative "templates/..." and "scenes/..." paths in these tests depend on it.
    void SetUp() override { engine::SetAssetRoot(SPRINTWAY_TEST_DATA); }
    // Builds the text under the name "bad.json", which the expected messages start with. The check
    // for a null scene is not fatal, so the message is still returned and compared when a bad text
    // is accepted.
    std::string ErrorOf(const std::string& text) {
        auto result = engine::BuildSceneFromText(text, "bad.json", "Bad", 0);
        EXPECT_EQ(result.scene, nullptr);
        return result.error;
    }
    testing_support::TestEngine test;
};

TEST_F(Loader, EveryKindOfValueReachesItsField) {
    // "Main" refers to "Later" and "Later/Child", which stand after it in the list. Resolving a
    // path at the moment its field is read would find nothing, so the order of these objects is
    // part of the test.
    auto& scene = test.LoadScene(R"({"objects": [
        {"name": "Main", "tag": "Player", "layer": "Ground", "components": [{"type": "Everything",
            "speed": 2.5, "count": -3, "flag": true, "label": "Ünïcode", "size": [1, 2], "spot": [1, 2, 3],
            "tint": "#ff000080", "mask": ["Ground", "Player"], "mood": "Wild", "other": "Later/Child",
            "peer": "Later", "piece": "templates/piece.json", "many": ["Main", "Later/Child"],
            "onPoke": [{"target": "Later", "component": "Everything", "operation": "Poke", "arg": 4}]}]},
        {"name": "Later", "components": [{"type": "Everything", "mood": 1}],
         "children": [{"name": "Child"}]}]})");
    auto* e = testing_support::Found(scene.Find("Main"), "Main").GetComponent<Everything>();
    ASSERT_NE(e, nullptr);
    EXPECT_FLOAT_EQ(e->speed, 2.5f);
    EXPECT_EQ(e->count, -3);
    EXPECT_TRUE(e->flag);
    EXPECT_EQ(e->label, "Ünïcode");
    EXPECT_EQ(e->size, (engine::Vec2{1, 2}));
    EXPECT_EQ(e->spot, (engine::Vec3{1, 2, 3}));
    // The last two hex digits are the alpha: 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(e->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_TRUE(e->mask.Contains(engine::LayerIndex("Ground")));
    EXPECT_TRUE(e->mask.Contains(engine::LayerIndex("Player")));
    // The mask names two other layers, so layer 0 must stay out; a mask left with all bits set
    // would fail here.
    EXPECT_FALSE(e->mask.Contains(0));
    EXPECT_EQ(e->mood, Mood::Wild);
    EXPECT_EQ(e->other, scene.Find("Later/Child"));
    EXPECT_EQ(e->peer,
              testing_support::Found(scene.Find("Later"), "Later").GetComponent<Everything>());
    ASSERT_NE(e->piece, nullptr);
    EXPECT_EQ(e->many.size(), 2u);
    EXPECT_EQ(testing_support::Found(scene.Find("Main"), "Main").Tag(), "Player");
    EXPECT_EQ(testing_support::Found(scene.Find("Main"), "Main").Layer(),
              engine::LayerIndex("Ground"));
    // "Later" gives its mood as the number 1 where "Main" uses a name, so both spellings of an
    // enum are covered.
    EXPECT_EQ(e->peer->mood, Mood::Eager);
    // The call's target is "Later", whose component is the same one that peer points to. Running
    // the list once with the argument 4 brings its count from 0 to 4.
    engine::InvokeAll(e->onPoke);
    EXPECT_EQ(e->peer->poked, 4);
}

TEST_F(Loader, PlacedTemplatesResolveTheirOwnPathsAndScenePaths) {
    // Both placements use the same file, so their paths differ only by where the instance stands.
    // "Hud" is in the scene because the template reaches for it.
    auto& scene = test.LoadScene(R"({"objects": [
        {"name": "Hud"},
        {"template": "templates/piece.json", "name": "First", "position": [5, 1]},
        {"template": "templates/piece.json", "name": "Second", "active": false}]})");
    auto* first = testing_support::Found(scene.Find("First"), "First").GetComponent<Everything>();
    auto* second =
        testing_support::Found(scene.Find("Second"), "Second").GetComponent<Everything>();
    // The same path in the template must lead to a different object for each placement: First's
    // own Inner here, Second's own on the next line.
    EXPECT_EQ(first->other, scene.Find("First/Inner"));
    EXPECT_EQ(second->other, scene.Find("Second/Inner"));
    // The first entry leaves the template and reaches the scene's object, while the second is the
    // placed root itself. Using at() turns a list that is too short into a test failure instead of
    // an invalid read.
    EXPECT_EQ(first->many.at(0), scene.Find("Hud"));
    EXPECT_EQ(first->many.at(1), scene.Find("First"));
    EXPECT_FLOAT_EQ(
        testing_support::Found(scene.Find("First"), "First").GetTransform().Position().x, 5);
    // An inactive object is still returned by Find, which is how the placement's "active": false
    // can be checked.
    EXPECT_FALSE(testing_support::Found(scene.Find("Second"), "Second").ActiveSelf());
}

TEST_F(Loader, PlacementOverridesSetFieldsOfThePlacedRootWithThePlacingFilesPaths) {
    // The override's peer path "Hud" names an object beside the placement, not one inside the
    // template. "Plain" places the same template without overrides, as a control.
    auto& scene = test.LoadScene(R"({"objects": [
        {"name": "Hud", "components": [{"type": "Everything", "label": "hud"}]},
        {"template": "templates/piece.json", "name": "Tuned",
         "overrides": {"Everything": {"speed": 7, "mood": "Eager", "peer": "Hud"}}},
        {"template": "templates/piece.json", "name": "Plain"}]})");
    auto* tuned = testing_support::Found(scene.Find("Tuned"), "Tuned").GetComponent<Everything>();
    auto* plain = testing_support::Found(scene.Find("Plain"), "Plain").GetComponent<Everything>();
    EXPECT_FLOAT_EQ(tuned->speed, 7);
    EXPECT_EQ(tuned->mood, Mood::Eager);
    EXPECT_EQ(tuned->peer,
              testing_support::Found(scene.Find("Hud"), "Hud").GetComponent<Everything>());
    EXPECT_EQ(tuned->other, scene.Find("Tuned/Inner")); // the template's own values stay
    // The untouched placement keeps speed 0 and no peer, so the overrides reached one instance and
    // did not change the shared template.
    EXPECT_FLOAT_EQ(plain->speed, 0);
    EXPECT_EQ(plain->peer, nullptr);
}

// An instance made mid-run is a copy of the template's checked prototype: every value as the
// data gives it, with its references pointing into the instance itself, never into the
// prototype or an earlier instance.
TEST_F(Loader, InstancesCopyThePrototypeAndPointIntoThemselves) {
    std::string error;
    const engine::ObjectTemplate* proto = engine::LoadTemplate("templates/prototype.json", &error);
    ASSERT_NE(proto, nullptr) << error;
    // Without a prototype the instances would be built from the data, and the comparison below
    // would say nothing about copying.
    ASSERT_NE(proto->Prototype(), nullptr);
    auto& scene = test.EmptyScene();
    auto& a = scene.Instantiate(*proto, {30, 2, 0}, 90);
    auto& b = scene.Instantiate(*proto, {60, 0, 0}, 0);
    // The same tree read from the data, to compare against.
    auto* read = engine::BuildTemplateInstance(scene, proto->Json(), proto->File(), {30, 2, 0}, 90,
                                               nullptr, &error);
    ASSERT_NE(read, nullptr) << error;
    // Both instances go through the same checks, so a reference that b kept into a would fail in
    // the second round. The trace text tells which round failed.
    for (engine::SceneObject* made : {&a, &b}) {
        SCOPED_TRACE(made == &a ? "first" : "second");
        EXPECT_EQ(made->Name(), "Proto");
        EXPECT_EQ(made->Tag(), read->Tag());
        EXPECT_EQ(made->Layer(), read->Layer());
        EXPECT_EQ(made->GetTransform().LocalScale(), read->GetTransform().LocalScale());
        // Inner is used below without its own null check: finding "Inner/Deep" already means that
        // Inner exists.
        engine::SceneObject* inner = made->FindChild("Inner");
        engine::SceneObject* deep = made->FindChild("Inner/Deep");
        ASSERT_NE(deep, nullptr);
        EXPECT_FALSE(inner->ActiveSelf());
        EXPECT_EQ(deep->Tag(), "Deep");
        EXPECT_EQ(deep->GetTransform().LocalScale(), (engine::Vec2{0.5f, 0.5f}));
        auto* e = made->GetComponent<Everything>();
        auto* r = read->GetComponent<Everything>();
        // Plain values are compared with the tree read from the data, so the template file can
        // change without new numbers here. Equality is exact even for floats, since a copy has no
        // reason to round.
        EXPECT_EQ(e->speed, r->speed);
        EXPECT_EQ(e->count, r->count);
        EXPECT_EQ(e->flag, r->flag);
        EXPECT_EQ(e->label, r->label);
        EXPECT_EQ(e->size, r->size);
        EXPECT_EQ(e->spot, r->spot);
        EXPECT_EQ(e->tint.a, r->tint.a);
        EXPECT_EQ(e->mask, r->mask);
        EXPECT_EQ(e->mood, r->mood);
        EXPECT_EQ(e->piece, r->piece);
        // References cannot be compared with the other tree, because each tree has its own
        // objects. They are compared with objects looked up under this very instance.
        EXPECT_EQ(e->other, deep);
        EXPECT_EQ(e->peer, inner->GetComponent<Everything>());
        EXPECT_EQ(e->many, (std::vector<engine::SceneObject*>{made, deep}));
        ASSERT_EQ(e->onPoke.size(), 1u);
        EXPECT_EQ(e->onPoke[0].target, inner);
        EXPECT_EQ(e->onPoke[0].operation, "Poke");
        EXPECT_FALSE(e->peer->Enabled());
        // The two components point at each other. A copy has to redirect both ends of the cycle,
        // or this one would lead back into the prototype.
        EXPECT_EQ(e->peer->peer, e);
        EXPECT_EQ(e->peer->mood, Mood::Eager);
    }
    // The position and rotation come from the Instantiate arguments, so a and b differ here
    // although they share a prototype.
    EXPECT_FLOAT_EQ(a.GetTransform().Position().x, 30);
    EXPECT_FLOAT_EQ(a.GetTransform().LocalRotation(), 90);
    EXPECT_FLOAT_EQ(b.GetTransform().Position().x, 60);
    // Instances share nothing: a change to one leaves the next as the data says.
    testing_support::Found(a.GetComponent<Everything>(), "Everything").many.clear();
    testing_support::Found(a.GetComponent<Everything>(), "Everything").label = "changed";
    // Made after a was changed, so it would show "changed" if the edit had reached the prototype.
    // The check on b covers an instance that already existed at the time of the edit.
    auto& c = scene.Instantiate(*proto, {90, 0, 0}, 0);
    EXPECT_EQ(testing_support::Found(c.GetComponent<Everything>(), "Everything").label, "Ünïcode");
    EXPECT_EQ(testing_support::Found(c.GetComponent<Everything>(), "Everything").many.size(), 2u);
    EXPECT_EQ(testing_support::Found(b.GetComponent<Everything>(), "Everything").label, "Ünïcode");
}

// A template that reaches into the scene it is placed in ("/Hud") can only be resolved there:
// it keeps no prototype, and its instances are read from the data, reaching the scene's Hud.
TEST_F(Loader, ATemplateReachingIntoTheSceneIsBuiltFromItsData) {
    std::string error;
    const engine::ObjectTemplate* piece = engine::LoadTemplate("templates/piece.json", &error);
    ASSERT_NE(piece, nullptr) << error;
    // A null prototype is not a load failure: the template itself was returned, and Instantiate
    // below still works with it.
    EXPECT_EQ(piece->Prototype(), nullptr);
    auto& scene = test.LoadScene(R"({"objects": [{"name": "Hud"}]})");
    auto& made = scene.Instantiate(*piece, {5, 0, 0}, 0);
    auto* e = made.GetComponent<Everything>();
    ASSERT_NE(e, nullptr);
    // The first entry comes from the scene and the second is the new root itself, so both kinds of
    // path were resolved while the instance was being made.
    EXPECT_EQ(e->many, (std::vector<engine::SceneObject*>{scene.Find("Hud"), &made}));
    EXPECT_EQ(e->other, made.FindChild("Inner"));
}

// The message is searched for inside the error rather than compared whole. This lets the
// self-placing template give just the end of its message, while the other cases also pin the file
// and the place.
struct BadCase {
    const char* text;
    const char* message;
};

// Numbers fail at different stages. 1e999 does not fit a double, so the parse itself fails and the
// place is the whole file. 1e12 parses but does not fit an int, so its field is named. 2147483648
// is one more than the largest 32-bit int, and 1e30 and -1e30 exceed even 64 bits, where
// converting before checking the range would be undefined.
TEST_F(Loader, MalformedDataNamesFilePlaceAndFault) {
    // A fault inside a template is wrapped: first the place in bad.json that asked for it, then
    // the template's own file and the place within it. The "Pok" case also has a target "x" that
    // does not exist, yet the message must be about the operation.
    const BadCase cases[] = {
        {"{", "bad.json: /: not valid JSON (byte 2)"},
        {"[]", "bad.json: /: expected {\"objects\": [...]}"},
        {R"({"objects": [{"position": [1e999, 0]}]})",
         "bad.json: /: not valid JSON (a number out of range)"},
        {R"({"objects": 3})", "bad.json: /objects: expected a list of objects"},
        {R"({"objects": [], "extra": 1})", "bad.json: /extra: unknown key"},
        {R"({"objects": [7]})", "bad.json: /objects/0: expected an object"},
        {R"({"objects": [{"nmae": "x"}]})", "bad.json: /objects/0/nmae: unknown key \"nmae\""},
        {R"({"objects": [{"layer": "Lava"}]})",
         "bad.json: /objects/0/layer: unknown layer \"Lava\""},
        {R"({"objects": [{"position": [1]}]})",
         "bad.json: /objects/0/position: expected [x, y] or [x, y, z]"},
        {R"({"objects": [{"components": [{"type": "Nope"}]}]})",
         "bad.json: /objects/0/components/0/type: unknown component type \"Nope\""},
        {R"({"objects": [{"components": [{"speed": 1}]}]})",
         "bad.json: /objects/0/components/0: a component needs \"type\""},
        {R"({"objects": [{"components": [{"type": "Everything", "sped": 1}]}]})",
         "bad.json: /objects/0/components/0/sped: Everything has no field \"sped\""},
        {R"({"objects": [{"components": [{"type": "Everything", "speed": "fast"}]}]})",
         "bad.json: /objects/0/components/0/speed: expected a number"},
        {R"({"objects": [{"components": [{"type": "Everything", "count": 1.5}]}]})",
         "bad.json: /objects/0/components/0/count: expected a whole number"},
        {R"({"objects": [{"components": [{"type": "Everything", "count": 1e12}]}]})",
         "bad.json: /objects/0/components/0/count: number out of range"},
        {R"({"objects": [{"components": [{"type": "Everything", "count": 1e30}]}]})",
         "bad.json: /objects/0/components/0/count: number out of range"},
        {R"({"objects": [{"components": [{"type": "Everything", "count": -1e30}]}]})",
         "bad.json: /objects/0/components/0/count: number out of range"},
        {R"({"objects": [{"components": [{"type": "Everything", "count": 2147483648}]}]})",
         "bad.json: /objects/0/components/0/count: number out of range"},
        {R"({"objects": [{"components": [{"type": "Everything", "mood": "Sleepy"}]}]})",
         "bad.json: /objects/0/components/0/mood: unknown value \"Sleepy\""},
        {R"({"objects": [{"components": [{"type": "Everything", "tint": "red"}]}]})",
         "bad.json: /objects/0/components/0/tint: expected a colour \"#rrggbb\" or \"#rrggbbaa\""},
        {R"({"objects": [{"components": [{"type": "Everything", "mask": ["Ground", "Lava"]}]}]})",
         "bad.json: /objects/0/components/0/mask/1: unknown layer \"Lava\""},
        {R"({"objects": [{"components": [{"type": "Everything", "other": "Ghost"}]}]})",
         "bad.json: /objects/0/components/0/other: no object at \"Ghost\""},
        {R"({"objects": [{"name": "A"}, {"components": [{"type": "Everything", "peer": "A"}]}]})",
         "bad.json: /objects/1/components/0/peer: object \"A\" has no Everything"},
        {R"({"objects": [{"components": [{"type": "Everything", "many": ["Ghost"]}]}]})",
         "bad.json: /objects/0/components/0/many/0: no object at \"Ghost\""},
        {R"({"objects": [{"components": [{"type": "Everything", "piece": "templates/missing.json"}]}]})",
         "bad.json: /objects/0/components/0/piece: template \"templates/missing.json\": "
         "templates/missing.json: "
         "cannot read"},
        {R"({"objects": [{"components": [{"type": "Everything", "piece": "../outside.json"}]}]})",
         "bad.json: /objects/0/components/0/piece: template \"../outside.json\": ../outside.json: "
         "cannot read"},
        {R"({"objects": [{"components": [{"type": "Everything", "onPoke": [{"target": "x", "component": "Everything",
            "operation": "Pok"}]}]}]})",
         "bad.json: /objects/0/components/0/onPoke/0: Everything has no operation \"Pok\""},
        {R"({"objects": [{"template": "templates/piece.json", "components": []}]})",
         "bad.json: /objects/0/components: a template placement cannot set \"components\""},
        {R"({"objects": [{"template": "templates/broken.json"}]})",
         "bad.json: /objects/0/template: template \"templates/broken.json\": "
         "templates/broken.json: "
         "/components/0/speed: expected a number"},
        {R"({"objects": [{"template": "templates/piece.json", "overrides": {"Camera": {}}}]})",
         "bad.json: /objects/0/overrides/Camera: the placed object has no Camera"},
        {R"({"objects": [{"template": "templates/piece.json", "overrides": {"Everything": {"sped": 1}}}]})",
         "bad.json: /objects/0/overrides/Everything/sped: Everything has no field \"sped\""},
        {R"({"objects": [{"template": "templates/piece.json", "overrides": {"Everything": {"speed": "x"}}}]})",
         "bad.json: /objects/0/overrides/Everything/speed: expected a number"},
        {R"({"objects": [{"template": "templates"}]})",
         "bad.json: /objects/0/template: template \"templates\": templates: cannot read"},
        {R"({"objects": [{"template": "templates/loop.json"}]})", "the template places itself"},
        {R"({"objects": [{"components": [{"type": "Needy", "patience": 3}]}]})",
         "bad.json: /objects/0/components/0: Needy needs \"target\""},
        {R"({"objects": [{"name": "A"}, {"components": [{"type": "NeedyChild"}]}]})",
         "bad.json: /objects/1/components/0: NeedyChild needs \"target\""},
    };
    for (const auto& c : cases) {
        const std::string error = ErrorOf(c.text);
        // Printing the input matters because all cases fail on this same line.
        EXPECT_NE(error.find(c.message), std::string::npos)
            << "input: " << c.text << "\n  got: " << error;
    }
}

TEST_F(Loader, ARequiredFieldSetByTheDataLoads) {
    // The target is set through a field that NeedyChild has from its base. "patience" is left out,
    // which is allowed.
    engine::Scene& scene = test.LoadScene(
        R"({"objects": [{"name": "A"}, {"name": "B", "components": [{"type": "NeedyChild",
            "target": "A"}]}]})");
    auto* needy = scene.FindComponent<NeedyChild>(true);
    ASSERT_NE(needy, nullptr);
    EXPECT_EQ(needy->target, scene.Find("A"));
}

TEST_F(Loader, DeepNestingIsRefusedNotOverflowed) {
    // Each level adds an object and a list, so 200 levels plus the outer pair make 402 nested
    // brackets. That stays under the limit of 512 tested below, so it is the limit on nested
    // objects that must answer.
    std::string text = R"({"objects": [)";
    for (int i = 0; i < 200; ++i)
        text += R"({"children": [)";
    // Closes each level again; an unfinished text would be refused as invalid JSON instead.
    for (int i = 0; i < 200; ++i)
        text += "]}";
    text += "]}";
    EXPECT_NE(ErrorOf(text).find("objects nested too deeply"), std::string::npos);
}

// 200,000 nested lists (400 KB) wherever a value may stand: refused with a message before any
// copy or walk of the value could recurse through it.
TEST_F(Loader, AValueNestedDeepAnywhereIsRefusedBeforeItIsTouched) {
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    // The value stands in an override, a placement property, a component field and an unknown key.
    // The last would otherwise be reported as "unknown key", so the depth message has to win over
    // the ordinary checks. Its place is "/" in all four, not the place of the value.
    const std::string places[] = {
        R"({"objects": [{"template": "templates/piece.json", "overrides": {"Everything": {"speed": )" +
            deep + "}}}]}",
        R"({"objects": [{"template": "templates/piece.json", "position": )" + deep + "}]}",
        R"({"objects": [{"components": [{"type": "Everything", "many": )" + deep + "}]}]}",
        R"({"objects": [], "extra": )" + deep + "}",
    };
    for (const std::string& text : places) {
        const std::string error = ErrorOf(text);
        // On failure just the first 80 characters are printed, since each text is over 400,000
        // long.
        EXPECT_NE(error.find("bad.json: /: lists and objects nested more than 512 deep"),
                  std::string::npos)
            << text.substr(0, 80) << "\n  got: " << error;
    }
    // Brackets inside a text are only letters.
    auto& scene = test.LoadScene(R"({"objects": [{"name": ")" + deep + R"("}]})");
    // The name holds no slash, so the whole 400,000-character text is a single step of the path
    // and has to be kept in full.
    EXPECT_NE(scene.Find(deep), nullptr);
}

TEST_F(Loader, SceneManagerLoadsByNameAndIndexBetweenFrames) {
    // The position in this list is the build index: "First" is 0 and "Second" is 1.
    engine::SceneManager::SetBuildList(
        {{"First", "scenes/first.json"}, {"Second", "scenes/second.json"}});
    engine::SceneManager::LoadScene("Second");
    // LoadScene has only taken the request; the scene appears once a frame has run.
    EXPECT_EQ(engine::SceneManager::ActiveScene(), nullptr);
    test.Frames(1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Second");
    EXPECT_EQ(engine::SceneManager::ActiveSceneBuildIndex(), 1);
    engine::SceneManager::LoadScene(0);
    // The same delay holds when a scene is already active: "Second" stays until the next frame, so
    // code running in between still sees the old scene.
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Second");
    test.Frames(1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "First");
    // Looks for an object from the new scene, so that a change of name alone would not pass.
    EXPECT_NE(test.Scene().Find("OnlyInFirst"), nullptr);
    // An unknown name ends in the engine's exit code 2 and a failure message, both read after the
    // frame in which the request is carried out.
    engine::SceneManager::LoadScene("Nowhere");
    test.Frames(1);
    EXPECT_EQ(test.Engine().ExitCode(), 2);
    EXPECT_NE(test.Engine().FailureMessage().find("no scene named \"Nowhere\""), std::string::npos);
}

} // namespace
