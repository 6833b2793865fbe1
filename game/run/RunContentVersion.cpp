#include "game/run/RunContentVersion.h"

#include "engine/core/Assets.h"
#include "engine/core/EngineState.h"
#include "engine/core/SceneManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <set>
#include <string_view>
#include <vector>

namespace game {
namespace {

void Fold(std::uint64_t& h, std::string_view bytes) {
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
}

bool NamesTemplate(const std::string& text) {
    return text.rfind("templates/", 0) == 0 && text.size() > 5 &&
           text.compare(text.size() - 5, 5, ".json") == 0;
}

void CollectTemplates(const nlohmann::json& value, std::vector<std::string>& found) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (NamesTemplate(text)) found.push_back(text);
    } else if (value.is_structured()) {
        for (const auto& item : value)
            CollectTemplates(item, found);
    }
}

} // namespace

namespace {

std::uint64_t HashContent(const std::string& sceneName) {
    std::string sceneFile;
    for (const auto& entry : engine::SceneManager::BuildList())
        if (entry.name == sceneName) sceneFile = entry.file;
    if (sceneFile.empty()) return 0;

    std::uint64_t h = 14695981039346656037ull;
    // The scene first, then its templates in name order, each under its name.
    std::set<std::string> templates;
    std::vector<std::string> toRead{sceneFile};
    std::vector<std::pair<std::string, std::string>> files;
    while (!toRead.empty()) {
        const std::string file = toRead.back();
        toRead.pop_back();
        auto text = engine::ReadAsset(file);
        if (!text) {
            if (file == sceneFile) return 0;
            text = std::string(); // a missing template is content too: the load will say so
        }
        std::vector<std::string> named;
        CollectTemplates(nlohmann::json::parse(*text, nullptr, false), named);
        for (auto& t : named)
            if (t != sceneFile && templates.insert(t).second) toRead.push_back(t);
        files.emplace_back(file, std::move(*text));
    }
    std::sort(files.begin() + 1, files.end());
    if (auto build = engine::ReadAsset("build.json"))
        files.insert(files.begin(), {"build.json", *build});
    for (const auto& [name, bytes] : files) {
        Fold(h, name);
        Fold(h, std::string_view("\0", 1));
        Fold(h, bytes);
    }
    return h ? h : 1;
}

// Each scene's version, worked out once per engine: the files do not change while it runs,
// and reading and hashing a level's file and templates again is a frame's worth of work.
struct ContentVersions {
    std::map<std::string, std::uint64_t> byScene;
};

} // namespace

std::uint64_t RunContentVersion(const std::string& sceneName) {
    auto& known = engine::EngineState<ContentVersions>().byScene;
    if (auto it = known.find(sceneName); it != known.end()) return it->second;
    return known[sceneName] = HashContent(sceneName);
}

} // namespace game
