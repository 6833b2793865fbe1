#pragma once
// A stored object from which scene objects are instantiated: a JSON file under
// assets/templates/, checked completely when it is first loaded.
#include "engine/core/ObjectBlueprint.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

class ObjectTemplate : public ObjectBlueprint {
public:
    ObjectTemplate(std::string file, nlohmann::json object);
    virtual ~ObjectTemplate();
    ObjectTemplate(const ObjectTemplate&) = delete;
    ObjectTemplate& operator=(const ObjectTemplate&) = delete;

    const std::string& File() const { return file_; }
    const nlohmann::json& Json() const { return object_; }

    // The object as the check built it, kept in a scene of its own that never runs: an
    // instance made mid-run is a copy of it, with no data to read again. Null where the
    // template refers to objects of the scene it is placed in, which the check could not
    // follow: such a template is built from its data.
    const SceneObject* Prototype() const { return prototype_; }
    void KeepPrototype(std::unique_ptr<Scene> scene, const SceneObject* root);

    // A copy of the prototype where there is one, else built from the data.
    SceneObject& BuildInto(Scene& scene, Vec3 position, float rotation,
                           SceneObject* parent) const override;

private:
    std::string file_;
    nlohmann::json object_;
    std::unique_ptr<Scene> prototypeScene_;
    const SceneObject* prototype_ = nullptr;
};

// Loads (once, then cached for the engine's life) the template at an asset-relative path.
// Null with a message "file: pointer: what" when it is missing or malformed.
const ObjectTemplate* LoadTemplate(const std::string& file, std::string* error);
// The same for a template named by a field (a road tile's successor). Such references may form
// a cycle (a tile followed by itself): a template still being checked is returned as it is,
// and the check that is running decides whether it is good.
const ObjectTemplate* ReferenceTemplate(const std::string& file, std::string* error);
// The good templates asked for by the scene loads since the last call (each once): what a
// newly loaded scene may instantiate as it runs, so its pictures can be made ahead.
std::vector<const ObjectTemplate*> TakeTemplatesAskedFor();

} // namespace engine
