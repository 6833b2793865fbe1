#pragma once
// The build list and the active scene. A load asked for during a frame happens between
// frames and replaces every object and component of the old scene.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;

struct SceneEntry {
    std::string name;
    std::string file; // relative to the asset root
};

class SceneManager {
public:
    // The build list, index = build index.
    static void SetBuildList(std::vector<SceneEntry> scenes);
    static const std::vector<SceneEntry>& BuildList();
    static int BuildIndexOf(const std::string& name); // -1 when not in the list

    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);

    static Scene* ActiveScene();
    static const std::string& ActiveSceneName();
    static int ActiveSceneBuildIndex();

    // Frame loop side: performs a requested load now. Returns false when nothing was asked.
    static bool PerformPendingLoad();
    // Installs a ready-made scene as the active one (tests build scenes by hand).
    static Scene& SetActiveScene(std::unique_ptr<Scene> scene);
    static void UnloadAll();
    // Why the last load failed (unknown scene, malformed data); empty when it did not.
    static const std::string& LastError();
    static void ClearError();
    static bool LoadPending();
    // Scenes made active so far: a frame that changes it loaded one (a scene loaded again at
    // the same address is still told apart).
    static long ScenesLoaded();
};

} // namespace engine
