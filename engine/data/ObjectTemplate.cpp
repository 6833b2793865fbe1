#include "engine/data/ObjectTemplate.h"

#include "engine/core/Assets.h"
#include "engine/core/Scene.h"

#include <map>
#include <memory>

namespace engine {

SceneObject* CheckTemplate(Scene& scratch, const nlohmann::json& object, const std::string& file,
                           std::string* error);

namespace {
struct TemplateCache {
    std::map<std::string, std::unique_ptr<ObjectTemplate>> loaded;
    std::map<std::string, bool> loading; // a template that places itself
};
TemplateCache& Cache() {
    static TemplateCache cache;
    return cache;
}
} // namespace

const ObjectTemplate* LoadTemplate(const std::string& file, std::string* error) {
    auto& cache = Cache();
    if (auto it = cache.loaded.find(file); it != cache.loaded.end()) return it->second.get();
    if (cache.loading[file]) {
        if (error) *error = file + ": /: the template places itself";
        return nullptr;
    }
    auto text = ReadAsset(file);
    if (!text) {
        if (error) *error = file + ": cannot read " + AssetPath(file);
        return nullptr;
    }
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& e) {
        if (error) *error = file + ": /: not valid JSON (byte " + std::to_string(e.byte) + ")";
        return nullptr;
    }
    // Check it whole now, so that instantiating it mid-run can never meet bad data.
    cache.loading[file] = true;
    std::string problem;
    bool ok = false;
    {
        Scene scratch("(template check)", -1);
        ok = CheckTemplate(scratch, j, file, &problem) != nullptr;
    }
    cache.loading.erase(file);
    if (!ok) {
        if (error) *error = problem;
        return nullptr;
    }
    auto& slot = cache.loaded[file];
    slot = std::make_unique<ObjectTemplate>(file, std::move(j));
    return slot.get();
}

} // namespace engine
