#pragma once
// Reading scene-set values from JSON, by the C++ type of the field. References to objects,
// components and templates are recorded while the scene is built and resolved after the
// whole scene (or template instance) exists.
#include "engine/core/Math.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"

#include <cmath>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class ObjectTemplate;
struct OperationCall;

// Enum values in scene data may be written by name when the enum registers its names:
//   template <> struct EnumNames<Roads> { static constexpr std::array names{...}; };
// where names[i] is the name of value i.
template <class E> struct EnumNames {};

// State shared by everything read from one file: where we are (for messages), the deferred
// reference fix-ups, and how paths are resolved.
class LoadContext {
public:
    std::string file;    // asset-relative file name, for messages
    std::string pointer; // JSON pointer of the value being read
    std::string error;   // first error, "file: pointer: what"

    bool Fail(const std::string& what);
    bool Failed() const { return !error.empty(); }

    // Runs after every object of the file exists; returns false on failure (with Fail).
    void Defer(std::function<bool(LoadContext&)> fixup);
    // Resolves an object path: "Name/Child" from the file's roots (for a template, "." is its
    // root object and other paths start below it; "/Name" looks in the whole scene).
    std::function<SceneObject*(const std::string&)> resolveObject;
    std::function<const ObjectTemplate*(const std::string&, LoadContext&)> loadTemplate;
    std::function<int(const std::string&)> layerIndex; // -1 when unknown
    // Checking a template on its own: paths into the scene ("/...") cannot be followed yet.
    bool skipScenePaths = false;
    // Some path into the scene was passed over: what was checked is not the whole object.
    bool skippedScenePath = false;
    bool SkipsPath(const std::string& path) {
        if (!skipScenePaths || path.empty() || path[0] != '/') return false;
        skippedScenePath = true;
        return true;
    }

    std::vector<std::function<bool(LoadContext&)>> fixups;
};

template <class T, class = void> struct FieldCodec;

bool ReadNumber(const nlohmann::json& j, LoadContext& ctx, double& out);

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static bool Read(const nlohmann::json& j, LoadContext& ctx, T& out) {
        double v;
        if (!ReadNumber(j, ctx, v)) return false;
        if constexpr (std::is_integral_v<T>) {
            // Checked on the double: casting one beyond the integer's range is undefined.
            // One past the largest value is a power of two, exact as a double even where
            // the largest value itself (a 64-bit one) is not.
            constexpr double lowest = static_cast<double>(std::numeric_limits<T>::min());
            constexpr double beyond =
                2.0 * static_cast<double>(std::numeric_limits<T>::max() / 2 + 1);
            if (v != std::trunc(v)) return ctx.Fail("expected a whole number");
            if (!(v >= lowest && v < beyond)) return ctx.Fail("number out of range");
        }
        out = static_cast<T>(v);
        return true;
    }
};
template <> struct FieldCodec<bool> {
    static bool Read(const nlohmann::json& j, LoadContext& ctx, bool& out);
};
template <> struct FieldCodec<std::string> {
    static bool Read(const nlohmann::json& j, LoadContext& ctx, std::string& out);
};
template <> struct FieldCodec<Vec2> {
    static bool Read(const nlohmann::json& j, LoadContext& ctx, Vec2& out);
};
template <> struct FieldCodec<Vec3> {
    static bool Read(const nlohmann::json& j, LoadContext& ctx, Vec3& out);
};
template <> struct FieldCodec<Color> {
    static bool Read(const nlohmann::json& j, LoadContext& ctx, Color& out);
};
template <> struct FieldCodec<LayerMask> {
    static bool Read(const nlohmann::json& j, LoadContext& ctx, LayerMask& out);
};
template <> struct FieldCodec<SceneObject*> {
    static bool Read(const nlohmann::json& j, LoadContext& ctx, SceneObject*& out);
};
template <> struct FieldCodec<const ObjectTemplate*> {
    static bool Read(const nlohmann::json& j, LoadContext& ctx, const ObjectTemplate*& out);
};

template <class E> struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static bool Read(const nlohmann::json& j, LoadContext& ctx, E& out) {
        if constexpr (requires { EnumNames<E>::names; }) {
            if (j.is_string()) {
                const auto& names = EnumNames<E>::names;
                for (std::size_t i = 0; i < names.size(); ++i)
                    if (j.template get_ref<const std::string&>() == names[i]) {
                        out = static_cast<E>(i);
                        return true;
                    }
                return ctx.Fail("unknown value \"" + j.template get<std::string>() + "\"");
            }
        }
        std::underlying_type_t<E> v{};
        if (!FieldCodec<std::underlying_type_t<E>>::Read(j, ctx, v)) return false;
        out = static_cast<E>(v);
        return true;
    }
};

// A pointer to a component: the path of the object that holds it; the first component of
// that type on the object is taken.
template <class C> struct FieldCodec<C*, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static bool Read(const nlohmann::json& j, LoadContext& ctx, C*& out) {
        if (j.is_null()) {
            out = nullptr;
            return true;
        }
        if (!j.is_string()) return ctx.Fail("expected an object path");
        std::string path = j.template get<std::string>();
        std::string where = ctx.pointer;
        C** target = &out;
        ctx.Defer([path, where, target](LoadContext& c) {
            c.pointer = where;
            if (c.SkipsPath(path)) return true;
            SceneObject* object = c.resolveObject(path);
            if (!object) return c.Fail("no object at \"" + path + "\"");
            *target = object->GetComponent<C>();
            if (!*target)
                return c.Fail("object \"" + path + "\" has no " + ComponentTypeNameOf(typeid(C)));
            return true;
        });
        return true;
    }
};

// A reference that answers null once its object is gone (ObjectRef.h): an object path, read
// as a pointer of the same kind is.
template <class T> struct FieldCodec<ObjectRef<T>> {
    static bool Read(const nlohmann::json& j, LoadContext& ctx, ObjectRef<T>& out) {
        if (j.is_null()) {
            out = nullptr;
            return true;
        }
        if (!j.is_string()) return ctx.Fail("expected an object path");
        std::string path = j.template get<std::string>();
        std::string where = ctx.pointer;
        ObjectRef<T>* target = &out;
        ctx.Defer([path, where, target](LoadContext& c) {
            c.pointer = where;
            if (c.SkipsPath(path)) return true;
            SceneObject* object = c.resolveObject ? c.resolveObject(path) : nullptr;
            if (!object) return c.Fail("no object at \"" + path + "\"");
            if constexpr (std::is_same_v<T, SceneObject>) {
                *target = object;
            } else {
                *target = object->GetComponent<T>();
                if (!object->GetComponent<T>())
                    return c.Fail("object \"" + path + "\" has no " +
                                  ComponentTypeNameOf(typeid(T)));
            }
            return true;
        });
        return true;
    }
};

template <class T> struct FieldCodec<std::vector<T>> {
    static bool Read(const nlohmann::json& j, LoadContext& ctx, std::vector<T>& out) {
        if (!j.is_array()) return ctx.Fail("expected a list");
        out.clear();
        out.resize(j.size());
        std::string base = ctx.pointer;
        for (std::size_t i = 0; i < j.size(); ++i) {
            ctx.pointer = base + "/" + std::to_string(i);
            if (!FieldCodec<T>::Read(j[i], ctx, out[i])) return false;
        }
        ctx.pointer = base;
        return true;
    }
};

} // namespace engine
