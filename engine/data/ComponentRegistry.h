#pragma once
// Every component type registers once: its name as scene data writes it, its scene-set
// fields, and the operations that buttons (and repeating invocations) may call by name.
//
//   SPRINTWAY_COMPONENT(Player) {
//       type.Field("velocityX", &Player::velocityX)
//           .Field("groundCheck", &Player::groundCheck, engine::kRequired)
//           .Operation("JumpButtonDown", &Player::JumpButtonDown);
//   }
//
// A field's C++ type decides how its JSON value is read (see FieldCodec.h): numbers,
// booleans, texts, Vec2/Vec3 as [x, y(, z)], Color as [r, g, b(, a)] or "#rrggbb(aa)",
// LayerMask as a list of layer names or a number, enums by number or registered name,
// SceneObject*, component pointers and ObjectRef as object paths, ObjectTemplate* as a template
// file, std::vector of any of these as a list, OperationCall lists for button events.
#include "engine/core/Component.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/FieldCopy.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <variant>
#include <vector>

namespace engine {

// Argument of an operation called by name.
using OperationArg = std::variant<std::monostate, int, float, bool, std::string>;

enum FieldNeed { kOptional, kRequired };

struct FieldInfo {
    std::string name;
    // Reads the value into the component; false with a message in ctx on error.
    std::function<bool(Component&, const nlohmann::json&, LoadContext&)> read;
    // Copies the value from a template's prototype to an instance of it (same type).
    std::function<void(const Component& from, Component& to, const CloneMap&)> copy;
    // Scene data must set it: the component cannot do its work without it.
    bool required = false;
};

struct OperationInfo {
    std::string name;
    std::function<void(Component&, const OperationArg&)> call;
};

// What a component makes of its object for a player reading the road ahead (the autopilot):
// nothing, something deadly to keep clear of, or something deadly that runs at the runner.
enum class HazardKind { None, Deadly, Chaser };

struct ComponentTypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> make;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    // Fields and operations are inherited from this registered type (looked up on use, so
    // registration order across files does not matter).
    std::type_index baseType = typeid(void);
    HazardKind hazard = HazardKind::None;

    const FieldInfo* FindField(std::string_view field) const;
    // The first required field (its own or a registered base's) that `isSet` says is not set.
    const FieldInfo* FirstMissingField(const std::function<bool(const std::string&)>& isSet) const;
    const OperationInfo* FindOperation(std::string_view operation) const;
};

// A field kept behind a setter (its type names the plain value as WatchedValue, converts to
// it and takes it by assignment): scene data is read into the plain value and then assigned,
// so the component hears of the write.
template <class M>
concept WatchedField = requires(M& m, const typename M::WatchedValue& v) {
    m = v;
    static_cast<const typename M::WatchedValue&>(m);
};

namespace detail {
template <class T> T ArgAs(const OperationArg& arg) {
    if (auto* v = std::get_if<T>(&arg)) return *v;
    if constexpr (std::is_arithmetic_v<T>) {
        if (auto* i = std::get_if<int>(&arg)) return static_cast<T>(*i);
        if (auto* f = std::get_if<float>(&arg)) return static_cast<T>(*f);
        if (auto* b = std::get_if<bool>(&arg)) return static_cast<T>(*b);
    }
    return T{};
}
} // namespace detail

template <class T> class ComponentType {
public:
    explicit ComponentType(ComponentTypeInfo& info) : info_(info) {}

    // A field given kRequired must be set by scene data: the loader refuses a component
    // without it, naming the place.
    template <class M> ComponentType& Field(std::string name, M T::*member, FieldNeed need) {
        Field(std::move(name), member);
        info_.fields.back().required = need == kRequired;
        return *this;
    }
    template <class M> ComponentType& Field(std::string name, M T::*member) {
        if constexpr (WatchedField<M>) {
            using V = typename M::WatchedValue;
            info_.fields.push_back(
                {std::move(name),
                 [member](Component& c, const nlohmann::json& j, LoadContext& ctx) {
                     V value = static_cast<T&>(c).*member;
                     if (!FieldCodec<V>::Read(j, ctx, value)) return false;
                     static_cast<T&>(c).*member = value;
                     return true;
                 },
                 [member](const Component& from, Component& to, const CloneMap& map) {
                     V value = static_cast<T&>(to).*member;
                     FieldCopy<V>::Copy(static_cast<const T&>(from).*member, value, map);
                     static_cast<T&>(to).*member = value;
                 }});
        } else {
            info_.fields.push_back(
                {std::move(name),
                 [member](Component& c, const nlohmann::json& j, LoadContext& ctx) {
                     return FieldCodec<M>::Read(j, ctx, static_cast<T&>(c).*member);
                 },
                 [member](const Component& from, Component& to, const CloneMap& map) {
                     FieldCopy<M>::Copy(static_cast<const T&>(from).*member,
                                        static_cast<T&>(to).*member, map);
                 }});
        }
        return *this;
    }
    // Operation with no argument or with one of int, float, bool, std::string (by value or
    // const reference). A result, if any, is ignored.
    template <class R> ComponentType& Operation(std::string name, R (T::*fn)()) {
        info_.operations.push_back({std::move(name), [fn](Component& c, const OperationArg&) {
                                        (static_cast<T&>(c).*fn)();
                                    }});
        return *this;
    }
    template <class R, class A> ComponentType& Operation(std::string name, R (T::*fn)(A)) {
        using Plain = std::remove_cvref_t<A>;
        info_.operations.push_back({std::move(name), [fn](Component& c, const OperationArg& arg) {
                                        (static_cast<T&>(c).*fn)(detail::ArgAs<Plain>(arg));
                                    }});
        return *this;
    }
    // Inherit the fields and operations of a registered base type.
    template <class B> ComponentType& Base();
    // An object with this component is deadly to touch (inherited by derived types).
    ComponentType& Hazard(HazardKind kind = HazardKind::Deadly) {
        info_.hazard = kind;
        return *this;
    }

private:
    ComponentTypeInfo& info_;
};

class ComponentRegistry {
public:
    static ComponentRegistry& Instance();

    template <class T> ComponentType<T> Register(std::string name) {
        auto& info = Add(name, typeid(T));
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            info.make = [] {
                auto made = std::unique_ptr<Component>(new T());
                made->DeclareStepCallbacks(Component::StepCallbacksOf<T>());
                return made;
            };
        return ComponentType<T>(info);
    }

    const ComponentTypeInfo* Find(std::string_view name) const;
    const ComponentTypeInfo* Find(std::type_index type) const;
    // The type of this component, or of its nearest registered base.
    const ComponentTypeInfo* InfoOf(const Component& component) const;

    // The hazard a component's type (or its nearest registered base declaring one) makes of
    // its object; None for types not registered.
    HazardKind HazardOf(const Component& component) const;

    // Calls an operation by name on a component (looking through registered bases).
    // Returns false when the operation does not exist.
    bool Call(Component& component, std::string_view operation, const OperationArg& arg = {}) const;

private:
    ComponentTypeInfo& Add(const std::string& name, std::type_index type);
    std::map<std::string, std::unique_ptr<ComponentTypeInfo>, std::less<>> byName_;
    std::map<std::type_index, ComponentTypeInfo*> byType_;
};

template <class T> template <class B> ComponentType<T>& ComponentType<T>::Base() {
    info_.baseType = typeid(B);
    return *this;
}

} // namespace engine

#define SPRINTWAY_CONCAT_INNER(a, b) a##b
#define SPRINTWAY_CONCAT(a, b) SPRINTWAY_CONCAT_INNER(a, b)
// Registers component type T under its own name; the braces that follow fill in `type`.
#define SPRINTWAY_COMPONENT(T) SPRINTWAY_COMPONENT_NAMED(T, #T)
// Each registration's names carry a number of their own, so two in one batch of sources
// never clash.
#define SPRINTWAY_COMPONENT_NAMED(T, NAME) SPRINTWAY_COMPONENT_WITH_ID(T, NAME, __COUNTER__)
#define SPRINTWAY_COMPONENT_WITH_ID(T, NAME, ID)                                                   \
    static void SPRINTWAY_CONCAT(RegisterFields_, ID)(::engine::ComponentType<T> & type);          \
    [[maybe_unused]] static const bool SPRINTWAY_CONCAT(registered_, ID) = [] {                    \
        auto type = ::engine::ComponentRegistry::Instance().Register<T>(NAME);                     \
        SPRINTWAY_CONCAT(RegisterFields_, ID)(type);                                               \
        return true;                                                                               \
    }();                                                                                           \
    static void SPRINTWAY_CONCAT(RegisterFields_,                                                  \
                                 ID)([[maybe_unused]] ::engine::ComponentType<T> & type)
