/*
 * Turns the text of a build list into scenes, layer names and collision masks, or into a single
 * one-line error that says where the problem is. Loading reads the asset and hands its text to the
 * parser, which passes the JSON to a Reader. The Reader fills one local list in three steps,
 * scenes, layers, then collisions, and each step returns a value only when it fails. The first
 * failure ends the reading, and the half-filled list is dropped with it.
 */
#include "engine/data/BuildList.h"

#include "engine/core/Assets.h"
#include "engine/data/JsonPointer.h"
#include "engine/data/JsonText.h"
#include "engine/data/OneLineText.h"
#include "engine/data/SceneLoader.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Each layer takes one bit of a mask, so indices must stay within 0 to 31 for the shift in
// Collisions.
constexpr std::size_t kMaxLayers = 32;

class Reader {
public:
    explicit Reader(const std::string& file) : file_(file) {}

    // An empty pointer stands for the whole document and is shown as "/", so a message always has
    // its three parts.
    BuildListResult Fail(const std::string& pointer, const std::string& what) const {
        return {std::nullopt,
                OneLineText(file_ + ": " + (pointer.empty() ? "/" : pointer) + ": " + what)};
    }

    BuildListResult Read(const nlohmann::json& j) const {
        // Keys are checked before any value is read, so a misspelled "layer" is reported instead
        // of being taken for a list without layers.
        if (!j.is_object()) return Fail("", "expected {\"scenes\": [...]}");
        for (auto it = j.begin(); it != j.end(); ++it)
            if (it.key() != "scenes" && it.key() != "layers" && it.key() != "layerCollisions")
                return Fail("/" + EscapePointer(it.key()), "unknown key");
        BuildList list;
        if (auto failed = Scenes(j, list)) return *failed;
        if (auto failed = Layers(j, list)) return *failed;
        // Must come after Layers: the names used here are looked up in list.layers, which that
        // step fills.
        if (auto failed = Collisions(j, list)) return *failed;
        return {std::move(list), ""};
    }

private:
    std::optional<BuildListResult> Scenes(const nlohmann::json& j, BuildList& list) const {
        // The contains test has to come first, since indexing a const JSON object with a key it
        // lacks is undefined. An empty list is accepted.
        if (!j.contains("scenes") || !j["scenes"].is_array())
            return Fail("/scenes", "expected a list of scenes");
        const auto& scenes = j["scenes"];
        for (std::size_t i = 0; i < scenes.size(); ++i) {
            const auto& s = scenes[i];
            const std::string at = "/scenes/" + std::to_string(i);
            if (!s.is_object()) return Fail(at, "expected {\"name\": text, \"file\": text}");
            for (auto it = s.begin(); it != s.end(); ++it)
                if (it.key() != "name" && it.key() != "file")
                    return Fail(at + "/" + EscapePointer(it.key()), "unknown key");
            // Both keys are proven to be non-empty texts here, which lets the entry below read
            // them without another check.
            for (const char* key : {"name", "file"}) {
                if (!s.contains(key)) return Fail(at, std::string("a scene needs \"") + key + "\"");
                if (!s[key].is_string() || s[key].get<std::string>().empty())
                    return Fail(at + "/" + key, "expected a text");
            }
            SceneEntry entry{s["name"].get<std::string>(), s["file"].get<std::string>()};
            // A second scene of one name could never be loaded by that name.
            for (const auto& earlier : list.scenes)
                if (earlier.name == entry.name)
                    return Fail(at + "/name", "a second scene named \"" + entry.name + "\"");
            // Entries keep the order of the file, because the position becomes the build index.
            list.scenes.push_back(std::move(entry));
        }
        return std::nullopt;
    }

    std::optional<BuildListResult> Layers(const nlohmann::json& j, BuildList& list) const {
        if (!j.contains("layers")) return std::nullopt;
        const auto& layers = j["layers"];
        // A missing list and an empty one end up the same: list.layers stays empty and LayerOf
        // knows only "Default".
        if (!layers.is_array() || layers.size() > kMaxLayers)
            return Fail("/layers", "expected up to 32 layer names");
        for (std::size_t i = 0; i < layers.size(); ++i) {
            const std::string at = "/layers/" + std::to_string(i);
            if (!layers[i].is_string() || layers[i].get<std::string>().empty())
                return Fail(at, "expected a text");
            const std::string name = layers[i].get<std::string>();
            // LayerOf returns the first match, so a second layer of the same name could never be
            // reached by name.
            if (std::find(list.layers.begin(), list.layers.end(), name) != list.layers.end())
                return Fail(at, "a second layer named \"" + name + "\"");
            list.layers.push_back(name);
        }
        return std::nullopt;
    }

    // Builds one mask for each layer named as a key. Only that layer's own entry is written:
    // listing "Ground" under "Player" adds nothing under "Ground".
    std::optional<BuildListResult> Collisions(const nlohmann::json& j, BuildList& list) const {
        if (!j.contains("layerCollisions")) return std::nullopt;
        const auto& collisions = j["layerCollisions"];
        if (!collisions.is_object())
            return Fail("/layerCollisions", "expected an object of layer lists");
        for (auto it = collisions.begin(); it != collisions.end(); ++it) {
            const std::string at = "/layerCollisions/" + EscapePointer(it.key());
            const int layer = LayerOf(list, it.key());
            if (layer < 0) return Fail(at, "unknown layer \"" + it.key() + "\"");
            if (!it->is_array()) return Fail(at, "expected a list of layer names");
            // An empty list leaves the mask at 0, which differs from leaving the layer out: then
            // it gets no entry at all.
            LayerMask mask{0};
            for (std::size_t i = 0; i < it->size(); ++i) {
                const auto& name = (*it)[i];
                const std::string item = at + "/" + std::to_string(i);
                if (!name.is_string()) return Fail(item, "expected a layer name");
                const int other = LayerOf(list, name.get<std::string>());
                if (other < 0)
                    return Fail(item, "unknown layer \"" + name.get<std::string>() + "\"");
                // With layers Default, Ground, Player, the entry "Player": ["Default", "Ground"]
                // gives 1 | 2 = 3, stored under 2. A name listed twice sets the same bit again.
                mask.bits |= 1u << other;
            }
            list.layerCollisions[layer] = mask;
        }
        return std::nullopt;
    }

    // Layers are those of this file; without a list there is only "Default".
    static int LayerOf(const BuildList& list, const std::string& name) {
        if (list.layers.empty()) return name == "Default" ? 0 : -1;
        for (std::size_t i = 0; i < list.layers.size(); ++i)
            if (list.layers[i] == name) return static_cast<int>(i);
        return -1;
    }

    // Held by reference, so the name must outlive the Reader; ParseBuildList uses its Reader
    // within one expression.
    const std::string& file_;
};

} // namespace

BuildListResult ParseBuildList(std::string_view text, const std::string& file) {
    nlohmann::json j;
    std::string problem;
    // Text that is not JSON has no place to point at, so the error is given against the root.
    if (!ParseJsonText(text, j, &problem))
        return {std::nullopt, OneLineText(file + ": /: " + problem)};
    return Reader(file).Read(j);
}

BuildListResult LoadBuildListFile(const std::string& file) {
    auto text = ReadAsset(file);
    // The message has no JSON pointer, as nothing was parsed; it names the resolved path that was
    // tried.
    if (!text) return {std::nullopt, OneLineText(file + ": cannot read " + AssetPath(file))};
    return ParseBuildList(*text, file);
}

} // namespace engine
