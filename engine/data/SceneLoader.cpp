/*
 * Turns JSON text into live objects in two passes. Builder walks the data depth first, creating
 * objects and components and reading their fields at once, while work that needs other objects to
 * exist is queued in the context as fix-ups. RunFixups then runs that queue, and ctx.resolveObject
 * must be set by then, since it decides what a path in the data is relative to. Whole scenes,
 * template instances and template checks share this path and differ mainly in that resolver. The
 * first failure stops the load and leaves its message in ctx.error, so ctx.pointer has to name the
 * current place before anything that can fail.
 */
#include "engine/data/SceneLoader.h"

#include "engine/core/Assets.h"
#include "engine/core/EngineState.h"
#include "engine/core/SceneHooks.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/JsonPointer.h"
#include "engine/data/JsonText.h"
#include "engine/data/ObjectTemplate.h"
#include "engine/data/OneLineText.h"
#include "engine/data/OperationCall.h"

#include <map>

namespace engine {
namespace {

// A layer's number is its position in this list. It starts with one name, so "Default" resolves to
// 0 even before SetLayerNames is called.
struct LayerNamesState {
    std::vector<std::string> names{"Default"};
};
std::vector<std::string>& LayerNames() {
    return EngineState<LayerNamesState>().names;
}

// Scenes nest objects and templates place templates; both are bounded so that no data file
// can exhaust the stack.
constexpr int kMaxDepth = 64;
// Counted in Builder::templateDepth, apart from object depth. A chain of 16 placements is accepted
// and the 17th is refused.
constexpr int kMaxTemplateDepth = 16;

// Builds the objects of one data file into a scene. It only borrows the scene and the context, so
// both must outlive it. Each placed template gets a nested Builder with its own context but the
// same scene, which keeps error paths and object references local to the file they were written
// in.
struct Builder {
    Scene& scene;
    LoadContext& ctx;
    int templateDepth = 0;

    // Object keys a placement may change on the template it places.
    static bool IsPlacementKey(const std::string& key) {
        // "template" and "overrides" are legal on a placement but are not properties of the
        // object, so BuildObject filters them out again. "components" and "children" are missing
        // from the list, so a placement cannot add or replace them.
        return key == "name" || key == "tag" || key == "layer" || key == "active" ||
               key == "position" || key == "rotation" || key == "scale" || key == "template" ||
               key == "overrides";
    }

    // Accepts a layer by name or by number. On failure `out` may already hold -1, so callers must
    // not use it.
    bool ReadLayer(const nlohmann::json& j, int& out) {
        if (j.is_string()) {
            out = LayerIndex(j.get<std::string>());
            if (out < 0) return ctx.Fail("unknown layer \"" + j.get<std::string>() + "\"");
            return true;
        }
        // The type test comes first because get() throws on a value that is not a number. 31
        // passes and 32 is refused, and so is 2.0, which JSON parsing stores as a float.
        if (!j.is_number_integer() || j.get<long long>() < 0 || j.get<long long>() > 31)
            return ctx.Fail("expected a layer name or a number from 0 to 31");
        out = static_cast<int>(j.get<long long>());
        return true;
    }

    // Adds one component to the object and fills it from the data. The component is attached
    // before its fields are read, so a failure leaves it there partly filled, and the caller has
    // to give up the whole build.
    bool ReadComponent(SceneObject& object, const nlohmann::json& j, const std::string& at) {
        ctx.pointer = at;
        if (!j.is_object()) return ctx.Fail("expected a component object");
        if (!j.contains("type") || !j["type"].is_string())
            return ctx.Fail("a component needs \"type\"");
        const std::string type = j["type"].get<std::string>();
        const ComponentTypeInfo* info = ComponentRegistry::Instance().Find(type);
        if (!info) {
            ctx.pointer = at + "/type";
            return ctx.Fail("unknown component type \"" + type + "\"");
        }
        // A type can be registered without a maker. It is then known by name but cannot be created
        // from data.
        if (!info->make)
            return ctx.Fail("component type \"" + type + "\" cannot be placed in a scene");
        Component& component = object.AddComponent(info->make(), type);
        // nlohmann::json keeps object keys sorted, so fields are read in key order and not in the
        // order written in the file. No field's reader may count on another one having been read
        // because it stands earlier in the text.
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() == "type") continue;
            ctx.pointer = at + "/" + EscapePointer(it.key());
            // Handled before the field lookup because it is a property of the component itself,
            // not a registered field of its type.
            if (it.key() == "enabled") {
                bool enabled = true;
                if (!FieldCodec<bool>::Read(*it, ctx, enabled)) return false;
                component.SetEnabled(enabled);
                continue;
            }
            const FieldInfo* field = info->FindField(it.key());
            if (!field) return ctx.Fail(type + " has no field \"" + it.key() + "\"");
            if (!field->read(component, *it, ctx)) return false;
        }
        ctx.pointer = at;
        // Runs after the loop, with the pointer back on the component, because a missing key has
        // no place of its own to name. Only the key's presence counts here; its value was checked
        // when it was read.
        if (const FieldInfo* missing =
                info->FirstMissingField([&](const std::string& name) { return j.contains(name); }))
            return ctx.Fail(type + " needs \"" + missing->name + "\"");
        return true;
    }

    // A placement may change fields of the placed root's components:
    //   "overrides": {"Player": {"currentRoad": "StoneRoad"}}
    // The values belong to the placing file: its messages and its paths.
    bool ApplyOverrides(SceneObject& root, const nlohmann::json& overrides, const std::string& at) {
        ctx.pointer = at;
        if (!overrides.is_object())
            return ctx.Fail("expected {\"ComponentType\": {\"field\": value}}");
        for (auto type = overrides.begin(); type != overrides.end(); ++type) {
            const std::string typeAt = at + "/" + EscapePointer(type.key());
            ctx.pointer = typeAt;
            Component* target = nullptr;
            // Takes the first match in component order. A type derived from the named one also
            // matches, so a key naming a base type can reach a derived component.
            for (auto& c : root.Components())
                if (!target && IsComponentOfType(*c, type.key())) target = c.get();
            if (!target) return ctx.Fail("the placed object has no " + type.key());
            if (!type->is_object()) return ctx.Fail("expected {\"field\": value}");
            // Looked up from the component found, not from the key, so fields of its actual type
            // can be set even when the key names a base type. Only registered fields are accepted:
            // "enabled" gets no special case here as it does in ReadComponent.
            const ComponentTypeInfo* info = ComponentRegistry::Instance().InfoOf(*target);
            for (auto field = type->begin(); field != type->end(); ++field) {
                ctx.pointer = typeAt + "/" + EscapePointer(field.key());
                const FieldInfo* f = info ? info->FindField(field.key()) : nullptr;
                if (!f) return ctx.Fail(type.key() + " has no field \"" + field.key() + "\"");
                if (!f->read(*target, *field, ctx)) return false;
            }
        }
        return true;
    }

    // Builds one object (and its children) as the data describes it. A placement's keys
    // (name, tag, layer, activity, transform) take the place of the object's own, read from
    // where they stand: placing a template never copies the template's data.
    SceneObject* BuildObject(const nlohmann::json& j, const std::string& at, SceneObject* parent,
                             int depth, const nlohmann::json* placement = nullptr) {
        // Order matters below: the name is needed to create the object, then come its own keys,
        // its components and last its children. A placement applies to this object only; children
        // are built without it.
        ctx.pointer = at;
        // Fail returns a bool, so the comma drops that result and returns a null pointer instead.
        // Roots have depth 0, so depth 64 still builds and 65 is refused. A placed template's root
        // keeps the depth of its placement, so the limit also covers nesting that runs through
        // templates.
        if (depth > kMaxDepth) return ctx.Fail("objects nested too deeply"), nullptr;
        if (!j.is_object()) return ctx.Fail("expected an object"), nullptr;
        if (j.contains("template")) {
            if (!placement) return PlaceTemplate(j, at, parent, depth);
            // A template that is itself a placement: merge, as it is rare.
            nlohmann::json merged = j;
            // The outer placement's values win, but the inner "template" and "overrides" stay.
            // With the placement {"template": "B", "name": "X"} and B holding {"template": "C",
            // "name": "Y"}, the merged object is {"template": "C", "name": "X"}. The outer
            // overrides are not lost: the outer PlaceTemplate applies them to the root this call
            // returns.
            for (auto it = placement->begin(); it != placement->end(); ++it)
                if (it.key() != "template" && it.key() != "overrides") merged[it.key()] = *it;
            return PlaceTemplate(merged, at, parent, depth);
        }
        // True for a key whose value must come from the placement and not from the object's own
        // data.
        auto placed = [placement](const std::string& key) {
            return placement && key != "template" && key != "overrides" && placement->contains(key);
        };

        std::string name = "Object";
        if (const nlohmann::json* given = placed("name")       ? &placement->at("name")
                                          : j.contains("name") ? &j.at("name")
                                                               : nullptr) {
            ctx.pointer = at + "/name";
            if (!FieldCodec<std::string>::Read(*given, ctx, name)) return nullptr;
        }
        SceneObject& object = scene.CreateObject(name, parent, false);
        // Keys the placement also sets are skipped here and read in the next loop, so each is read
        // once. If the template has position [1,0,0] and the placement [5,0,0], only the second is
        // read, and an error in it is reported at the placement's own path.
        for (auto it = j.begin(); it != j.end(); ++it)
            if (!placed(it.key()) && !ReadObjectKey(object, it.key(), *it, at)) return nullptr;
        if (placement)
            for (auto it = placement->begin(); it != placement->end(); ++it)
                if (placed(it.key()) && !ReadObjectKey(object, it.key(), *it, at)) return nullptr;
        if (j.contains("components")) {
            const auto& list = j["components"];
            ctx.pointer = at + "/components";
            if (!list.is_array()) return ctx.Fail("expected a list of components"), nullptr;
            for (std::size_t i = 0; i < list.size(); ++i)
                if (!ReadComponent(object, list[i], at + "/components/" + std::to_string(i)))
                    return nullptr;
        }
        if (j.contains("children")) {
            const auto& list = j["children"];
            ctx.pointer = at + "/children";
            if (!list.is_array()) return ctx.Fail("expected a list of objects"), nullptr;
            for (std::size_t i = 0; i < list.size(); ++i)
                if (!BuildObject(list[i], at + "/children/" + std::to_string(i), &object,
                                 depth + 1))
                    return nullptr;
        }
        return &object;
    }

    // One of an object's own keys; name, components and children are read elsewhere.
    bool ReadObjectKey(SceneObject& object, const std::string& key, const nlohmann::json& value,
                       const std::string& at) {
        // Applies one key to an object that already exists. A key absent from the data never gets
        // here, so the object keeps the value it was created with.
        ctx.pointer = at + "/" + EscapePointer(key);
        if (key == "name" || key == "components" || key == "children") return true;
        if (key == "tag") {
            std::string tag;
            if (!FieldCodec<std::string>::Read(value, ctx, tag)) return false;
            object.SetTag(tag);
        } else if (key == "layer") {
            int layer = 0;
            if (!ReadLayer(value, layer)) return false;
            object.SetLayer(layer);
        } else if (key == "active") {
            bool active = true;
            if (!FieldCodec<bool>::Read(value, ctx, active)) return false;
            object.SetActive(active);
        } else if (key == "position") {
            // Position, rotation and scale are local values, so for a child they are relative to
            // its parent.
            Vec3 p;
            if (!FieldCodec<Vec3>::Read(value, ctx, p)) return false;
            object.GetTransform().SetLocalPosition(p);
        } else if (key == "rotation") {
            float r = 0;
            if (!FieldCodec<float>::Read(value, ctx, r)) return false;
            object.GetTransform().SetLocalRotation(r);
        } else if (key == "scale") {
            Vec2 s;
            if (!FieldCodec<Vec2>::Read(value, ctx, s)) return false;
            object.GetTransform().SetLocalScale(s);
        } else {
            // Refusing unknown keys turns a misspelt one into a load error. "overrides" on an
            // object without "template" also ends here, since it only has meaning on a placement.
            return ctx.Fail("unknown key \"" + key + "\"");
        }
        return true;
    }

    // A placed template: the template's object with the placement's name, tag, layer, activity
    // and transform. Paths inside it start at its own root.
    SceneObject* PlaceTemplate(const nlohmann::json& j, const std::string& at, SceneObject* parent,
                               int depth) {
        // Builds the template's root with `j` as its placement, then applies the overrides, then
        // passes the template's fix-ups on to this file's context. All keys are checked before the
        // template is loaded.
        ctx.pointer = at + "/template";
        if (!j["template"].is_string()) return ctx.Fail("expected a template file"), nullptr;
        for (auto it = j.begin(); it != j.end(); ++it)
            if (!IsPlacementKey(it.key())) {
                ctx.pointer = at + "/" + EscapePointer(it.key());
                return ctx.Fail("a template placement cannot set \"" + it.key() + "\""), nullptr;
            }
        if (templateDepth >= kMaxTemplateDepth)
            return ctx.Fail("templates placed inside each other too deeply"), nullptr;
        const std::string file = j["template"].get<std::string>();
        std::string error;
        // Uses LoadTemplate and not ctx.loadTemplate, because placing needs a template whose check
        // has finished. One still being checked is refused, which stops a template from containing
        // itself; fields go through ReferenceTemplate, which allows such a cycle.
        const ObjectTemplate* objectTemplate = LoadTemplate(file, &error);
        if (!objectTemplate) return ctx.Fail("template \"" + file + "\": " + error), nullptr;

        // The template's own messages name its file; references inside it start at its root.
        LoadContext inner;
        // resolveObject is left unset here because the inner fix-ups never run with this context:
        // each gets a fresh one below. skipScenePaths has to be passed on so that checking an
        // outer template treats placed ones the same way.
        inner.file = objectTemplate->File();
        inner.layerIndex = ctx.layerIndex;
        inner.loadTemplate = ctx.loadTemplate;
        inner.skipScenePaths = ctx.skipScenePaths;
        Builder nested{scene, inner, templateDepth + 1};
        SceneObject* root = nested.BuildObject(objectTemplate->Json(), "", parent, depth, &j);
        if (!root) {
            ctx.pointer = at;
            return ctx.Fail("in placed template: " + inner.error), nullptr;
        }
        if (j.contains("overrides") && !ApplyOverrides(*root, j["overrides"], at + "/overrides"))
            return nullptr;
        Scene* scenePtr = &scene;
        // A path with a leading '/' is looked up in the whole scene, "." is the placed root
        // itself, and anything else is searched for under that root. The lambda captures pointers
        // by value because it runs after this call has returned.
        auto resolver = [scenePtr, root](const std::string& path) -> SceneObject* {
            if (!path.empty() && path.front() == '/') return scenePtr->Find(path);
            if (path == ".") return root;
            return root->FindChild(path);
        };
        for (auto& fixup : inner.fixups) {
            // The fix-ups move to the outer context because they may need objects not built yet,
            // and `inner` ends with this call, so the fix-up and file name are copied. Where
            // templates are nested, each level wraps the fix-up again, but the innermost wrapper
            // makes the context it finally sees, so its paths stay relative to its own template.
            ctx.Defer([fixup, resolver, file = inner.file](LoadContext& c) {
                LoadContext local;
                local.file = file;
                local.resolveObject = resolver;
                local.skipScenePaths = c.skipScenePaths;
                const bool ok = fixup(local);
                // Passed up on success and failure alike, level by level, so that CheckTemplate
                // learns of a scene path skipped in a deeply placed template.
                c.skippedScenePath = c.skippedScenePath || local.skippedScenePath;
                if (ok) return true;
                c.error = local.error;
                return false;
            });
        }
        return root;
    }
};

// Sets up what every load shares. resolveObject is left for the caller, which can often set it
// only once the root exists.
LoadContext MakeContext(const std::string& file) {
    LoadContext ctx;
    ctx.file = file;
    ctx.layerIndex = [](const std::string& name) { return LayerIndex(name); };
    ctx.loadTemplate = [](const std::string& templateFile,
                          LoadContext& c) -> const ObjectTemplate* {
        std::string error;
        // May return a template whose own check is still running, so a field should keep the
        // pointer and not build from it during the load.
        const ObjectTemplate* t = ReferenceTemplate(templateFile, &error);
        if (!t) c.Fail("template \"" + templateFile + "\": " + error);
        return t;
    };
    return ctx;
}

// Must run after the last object is built and resolveObject is set. It stops at the first fix-up
// that fails, leaving the later ones undone and the message in ctx.error.
bool RunFixups(LoadContext& ctx) {
    // Fix-ups may add none of their own, but walk by index to be safe.
    for (std::size_t i = 0; i < ctx.fixups.size(); ++i)
        if (!ctx.fixups[i](ctx)) return false;
    return true;
}

// The empty pointer stands for the document as a whole, since text that did not parse has no place
// inside it to name.
bool ParseJson(std::string_view text, LoadContext& ctx, nlohmann::json& out) {
    std::string problem;
    if (ParseJsonText(text, out, &problem)) return true;
    ctx.pointer = "";
    return ctx.Fail(problem);
}

} // namespace

// Replaces the whole list. Names become numbers while a scene loads, so a later call does not
// renumber objects already built. An empty list becomes just "Default", which keeps layer 0 named.
void SetLayerNames(std::vector<std::string> names) {
    if (names.empty()) names.push_back("Default");
    LayerNames() = std::move(names);
}

// With the names {"Default", "Ground"}, "Ground" gives 1 and "Sky" gives -1. If a name is listed
// twice, the first position wins.
int LayerIndex(const std::string& name) {
    const auto& names = LayerNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

// Checks the top-level shape before creating a scene. On any failure the result holds no scene,
// only a message, and a partly built scene is destroyed with its unique_ptr. An empty "objects"
// list is valid and gives an empty scene.
SceneLoadResult BuildSceneFromText(std::string_view text, const std::string& file,
                                   const std::string& sceneName, int buildIndex) {
    SceneLoadResult result;
    LoadContext ctx = MakeContext(file);
    nlohmann::json j;
    if (!ParseJson(text, ctx, j)) return {nullptr, ctx.error};
    if (!j.is_object()) return {nullptr, OneLineText(file + ": /: expected {\"objects\": [...]}")};
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "objects")
            return {nullptr, OneLineText(file + ": /" + EscapePointer(it.key()) + ": unknown key")};
    if (!j.contains("objects") || !j["objects"].is_array())
        return {nullptr, OneLineText(file + ": /objects: expected a list of objects")};

    auto scene = std::make_unique<Scene>(sceneName, buildIndex);
    Scene* scenePtr = scene.get();
    // Captures the raw pointer, which stays valid when ownership moves into the result. Here every
    // path goes to the scene's own Find, as a scene file has no root object for paths to be
    // relative to.
    ctx.resolveObject = [scenePtr](const std::string& path) { return scenePtr->Find(path); };
    Builder builder{*scene, ctx};
    const auto& objects = j["objects"];
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (!builder.BuildObject(objects[i], "/objects/" + std::to_string(i), nullptr, 0))
            return {nullptr, ctx.error};
    // Waits until all roots exist, so the first object in the file may refer to the last.
    if (!RunFixups(ctx)) return {nullptr, ctx.error};
    result.scene = std::move(scene);
    return result;
}

SceneLoadResult LoadSceneFile(const std::string& file, const std::string& sceneName,
                              int buildIndex) {
    auto text = ReadAsset(file);
    if (!text) return {nullptr, OneLineText(file + ": cannot read " + AssetPath(file))};
    return BuildSceneFromText(*text, file, sceneName, buildIndex);
}

namespace {
// The scene manager (in core, below this layer) reads the build list's scenes through this.
std::unique_ptr<Scene> ReadBuildListScene(const std::string& file, const std::string& sceneName,
                                          int buildIndex, std::string& error) {
    SceneLoadResult result = LoadSceneFile(file, sceneName, buildIndex);
    if (!result.scene) error = result.error;
    // The move is needed because a member of a local is not moved automatically on return, and a
    // unique_ptr cannot be copied.
    return std::move(result.scene);
}
// Exists for its initializer, which installs the reader during static initialization; the comma
// expression then gives the bool its value.
[[maybe_unused]] const bool kReadsBuildListScenes =
    (InstalledSceneHooks().readScene = &ReadBuildListScene, true);
} // namespace

// Builds a template from its data instead of cloning a prototype. The position and rotation go in
// as a placement, so they replace the template root's own while its name, scale and other keys
// stay. Returns null with the message in *error, if given, when building or a fix-up fails.
SceneObject* BuildTemplateInstance(Scene& scene, const nlohmann::json& object,
                                   const std::string& file, Vec3 position, float rotation,
                                   SceneObject* parent, std::string* error) {
    LoadContext ctx = MakeContext(file);
    // Only the place is new; the template's own data is read where it is, never copied.
    const nlohmann::json place = {{"position", {position.x, position.y, position.z}},
                                  {"rotation", rotation}};
    Builder builder{scene, ctx};
    SceneObject* root = builder.BuildObject(object, "", parent, 0, &place);
    if (root) {
        Scene* scenePtr = &scene;
        // Needs the finished root, so it is set between building and running the fix-ups. Unlike
        // in CheckTemplate, paths with a leading '/' can be followed, because the real scene is at
        // hand.
        ctx.resolveObject = [scenePtr, root](const std::string& path) -> SceneObject* {
            if (!path.empty() && path.front() == '/') return scenePtr->Find(path);
            if (path == ".") return root;
            return root->FindChild(path);
        };
        if (RunFixups(ctx)) return root;
    }
    if (error) *error = ctx.error;
    return nullptr;
}

// Builds the template once in a scratch scene, which finds errors in its data and yields the
// object that may become its prototype. *complete is written only on success, so the caller must
// initialise it.
SceneObject* CheckTemplate(Scene& scratch, const nlohmann::json& object, const std::string& file,
                           std::string* error, bool* complete) {
    LoadContext ctx = MakeContext(file);
    ctx.skipScenePaths = true;
    Builder builder{scratch, ctx};
    SceneObject* root = builder.BuildObject(object, "", nullptr, 0);
    if (root) {
        // Has no case for a leading '/', because the scratch scene does not hold the objects such
        // a path means.
        ctx.resolveObject = [root](const std::string& path) -> SceneObject* {
            if (path == ".") return root;
            return root->FindChild(path);
        };
        if (RunFixups(ctx)) {
            // False when some scene path was skipped. LoadTemplate then keeps no prototype, and
            // BuildInto builds each instance from the data, where those paths can be resolved.
            if (complete) *complete = !ctx.skippedScenePath;
            return root;
        }
    }
    if (error) *error = ctx.error;
    return nullptr;
}

} // namespace engine
