/*
 * Holds the build list, the active scene and at most one pending request, and swaps scenes when
 * told to. LoadScene only records what was asked; PerformPendingLoad later turns it into a build
 * index, drops the old scene, has the installed hook read the new one and finishes it.
 * SetActiveScene skips the request and the reading and swaps at once. Both routes make the scene
 * active and count it before FinishLoad, so creation code already finds it through ActiveScene.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/EngineState.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneHooks.h"

#include <variant>

namespace engine {
namespace {
struct SceneState {
    std::vector<SceneEntry> buildList;
    std::unique_ptr<Scene> active;
    // Monostate means nothing was asked. There is one slot, so a second LoadScene before the load
    // replaces the first.
    std::variant<std::monostate, std::string, int> pending;
    long loaded = 0;
    std::string lastError;
    std::string emptyName;
};
SceneState& Scenes() {
    return EngineState<SceneState>();
}
} // namespace

void SceneManager::SetBuildList(std::vector<SceneEntry> scenes) {
    Scenes().buildList = std::move(scenes);
}
const std::vector<SceneEntry>& SceneManager::BuildList() {
    return Scenes().buildList;
}

int SceneManager::BuildIndexOf(const std::string& name) {
    const auto& list = Scenes().buildList;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return static_cast<int>(i);
    return -1;
}

void SceneManager::LoadScene(const std::string& name) {
    Scenes().pending = name;
}
void SceneManager::LoadScene(int buildIndex) {
    Scenes().pending = buildIndex;
}
long SceneManager::ScenesLoaded() {
    return Scenes().loaded;
}

bool SceneManager::LoadPending() {
    return !std::holds_alternative<std::monostate>(Scenes().pending);
}

Scene* SceneManager::ActiveScene() {
    return Scenes().active.get();
}
const std::string& SceneManager::ActiveSceneName() {
    return Scenes().active ? Scenes().active->Name() : Scenes().emptyName;
}
int SceneManager::ActiveSceneBuildIndex() {
    return Scenes().active ? Scenes().active->BuildIndex() : -1;
}

const std::string& SceneManager::LastError() {
    return Scenes().lastError;
}

bool SceneManager::PerformPendingLoad() {
    auto& s = Scenes();
    if (!LoadPending()) return false;
    int index = -1;
    if (auto* name = std::get_if<std::string>(&s.pending)) {
        index = BuildIndexOf(*name);
        if (index < 0) s.lastError = "no scene named \"" + *name + "\" in the build list";
    } else {
        index = std::get<int>(s.pending);
        // With three scenes in the list, 0 to 2 pass; 3 is refused and becomes -1, the same mark
        // an unknown name leaves.
        if (index < 0 || index >= static_cast<int>(s.buildList.size())) {
            s.lastError = "no scene with build index " + std::to_string(index);
            index = -1;
        }
    }
    // Cleared before any scene is destroyed or created, so a LoadScene called from that code stays
    // pending instead of being wiped.
    s.pending = std::monostate{};
    // A refused request leaves the old scene running. True only says that a request was handled;
    // the reason is in LastError.
    if (index < 0) return true;
    // The old scene goes first: a load replaces every object and component.
    s.active.reset();
    const SceneEntry& entry = s.buildList[static_cast<std::size_t>(index)];
    const auto readScene = InstalledSceneHooks().readScene;
    std::string error = "scene files cannot be read: the scene loader is not linked in";
    std::unique_ptr<Scene> scene =
        readScene ? readScene(entry.file, entry.name, index, error) : nullptr;
    // The old scene is already gone here, so a failed read leaves no active scene and a build
    // index of -1.
    if (!scene) {
        s.lastError = error;
        return true;
    }
    s.active = std::move(scene);
    ++s.loaded;
    s.active->FinishLoad();
    return true;
}

Scene& SceneManager::SetActiveScene(std::unique_ptr<Scene> scene) {
    auto& s = Scenes();
    s.active.reset();
    s.active = std::move(scene);
    ++s.loaded;
    s.active->FinishLoad();
    return *s.active;
}

void SceneManager::UnloadAll() {
    Scenes().active.reset();
    Scenes().pending = std::monostate{};
    Scenes().lastError.clear();
}

void SceneManager::ClearError() {
    Scenes().lastError.clear();
}

} // namespace engine
