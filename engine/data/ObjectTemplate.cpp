#include "engine/data/ObjectTemplate.h"

#include "engine/core/Assets.h"
#include "engine/core/EngineState.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/JsonText.h"
#include "engine/data/PrototypeClone.h"
#include "engine/data/SceneLoader.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace engine {

SceneObject* CheckTemplate(Scene& scratch, const nlohmann::json& object, const std::string& file,
                           std::string* error, bool* complete);

ObjectTemplate::ObjectTemplate(std::string file, nlohmann::json object)
    : file_(std::move(file)), object_(std::move(object)) {}

ObjectTemplate::~ObjectTemplate() = default;

void ObjectTemplate::KeepPrototype(std::unique_ptr<Scene> scene, const SceneObject* root) {
    prototypeScene_ = std::move(scene);
    prototype_ = root;
}

SceneObject& ObjectTemplate::BuildInto(Scene& scene, Vec3 position, float rotation,
                                       SceneObject* parent) const {
    if (prototype_) {
        SceneObject& object = ClonePrototype(scene, *prototype_, position, rotation, parent);
        scene.FinishBuilding(object);
        return object;
    }
    std::string error;
    SceneObject* object =
        BuildTemplateInstance(scene, object_, file_, position, rotation, parent, &error);
    if (!object) {
        // Templates are checked completely when first loaded, so this means a bug, not bad data.
        Log::Debug("Instantiate failed: " + error);
        return scene.CreateObject("(broken " + file_ + ")", parent);
    }
    scene.FinishBuilding(*object);
    return *object;
}

namespace {
struct TemplateCache {
    std::map<std::string, std::unique_ptr<ObjectTemplate>> loaded;
    // Templates being checked, already allocated so that a field may refer to one of them
    // (a road tile followed by itself); placing one inside itself is still refused.
    std::map<std::string, std::unique_ptr<ObjectTemplate>> loading;
    // Loaded while an outer check was running: they may refer to a template that fails.
    std::vector<std::string> provisional;
    // Templates that failed, or referred to one that did, kept alive because another
    // template may already hold a pointer to them; never handed out again.
    std::vector<std::unique_ptr<ObjectTemplate>> discarded;
    // Every template asked for since the renderer last took the list.
    std::set<std::string> asked;
};
TemplateCache& Cache() {
    return EngineState<TemplateCache>();
}
} // namespace

const ObjectTemplate* LoadTemplate(const std::string& file, std::string* error) {
    auto& cache = Cache();
    cache.asked.insert(file);
    if (auto it = cache.loaded.find(file); it != cache.loaded.end()) return it->second.get();
    if (cache.loading.count(file)) {
        if (error) *error = file + ": /: the template places itself";
        return nullptr;
    }
    auto text = ReadAsset(file);
    if (!text) {
        if (error) *error = file + ": cannot read " + AssetPath(file);
        return nullptr;
    }
    nlohmann::json j;
    std::string problem;
    if (!ParseJsonText(*text, j, &problem)) {
        if (error) *error = file + ": /: " + problem;
        return nullptr;
    }
    // Check it whole now, so that instantiating it mid-run can never meet bad data.
    const bool outermost = cache.loading.empty();
    auto& pending = cache.loading[file];
    pending = std::make_unique<ObjectTemplate>(file, std::move(j));
    ObjectTemplate* checked = pending.get();
    problem.clear();
    auto scratch = std::make_unique<Scene>("(template " + file + ")", -1);
    bool complete = false;
    const SceneObject* root = CheckTemplate(*scratch, checked->Json(), file, &problem, &complete);
    const bool ok = root != nullptr;
    if (ok && complete) checked->KeepPrototype(std::move(scratch), root);
    auto node = cache.loading.extract(file);
    if (!ok) {
        cache.discarded.push_back(std::move(node.mapped()));
        // Whatever was loaded during this check may refer to the failed one: check it again
        // next time.
        if (outermost) {
            for (const auto& name : cache.provisional) {
                auto it = cache.loaded.find(name);
                if (it == cache.loaded.end()) continue;
                cache.discarded.push_back(std::move(it->second));
                cache.loaded.erase(it);
            }
        }
        if (outermost) cache.provisional.clear();
        if (error) *error = problem;
        return nullptr;
    }
    cache.loaded[file] = std::move(node.mapped());
    if (outermost)
        cache.provisional.clear();
    else
        cache.provisional.push_back(file);
    return checked;
}

const ObjectTemplate* ReferenceTemplate(const std::string& file, std::string* error) {
    auto& cache = Cache();
    cache.asked.insert(file);
    if (auto it = cache.loading.find(file); it != cache.loading.end()) return it->second.get();
    return LoadTemplate(file, error);
}

std::vector<const ObjectTemplate*> TakeTemplatesAskedFor() {
    auto& cache = Cache();
    std::vector<const ObjectTemplate*> out;
    for (const auto& file : cache.asked)
        if (auto it = cache.loaded.find(file); it != cache.loaded.end())
            out.push_back(it->second.get());
    cache.asked.clear();
    return out;
}

} // namespace engine
