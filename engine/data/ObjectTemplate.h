#pragma once
// A stored object from which scene objects are instantiated: a JSON file under
// assets/templates/, checked completely when it is first loaded.
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class ObjectTemplate {
public:
    ObjectTemplate(std::string file, nlohmann::json object)
        : file_(std::move(file)), object_(std::move(object)) {}
    const std::string& File() const { return file_; }
    const nlohmann::json& Json() const { return object_; }

private:
    std::string file_;
    nlohmann::json object_;
};

// Loads (once, then cached for the engine's life) the template at an asset-relative path.
// Null with a message "file: pointer: what" when it is missing or malformed.
const ObjectTemplate* LoadTemplate(const std::string& file, std::string* error);
// The same for a template named by a field (a road tile's successor). Such references may form
// a cycle (a tile followed by itself): a template still being checked is returned as it is,
// and the check that is running decides whether it is good.
const ObjectTemplate* ReferenceTemplate(const std::string& file, std::string* error);

} // namespace engine
