/*
 * Keeps one record for each registered component type and answers lookups by name or by C++ type.
 * Records are owned by the name map, and the type map only points at them. Fields, operations and
 * hazards are searched from a type up through its registered bases, each base being looked up at
 * that moment. Calls by name end here too, including those of a scene's repeating invocations,
 * which arrive through a hook installed during static initialization.
 */
#include "engine/data/ComponentRegistry.h"

#include "engine/core/SceneHooks.h"

#include <cstdlib>
#include <cxxabi.h>

namespace engine {

// Created on first use, so static registrations in other source files can run in whatever order
// and still find it built.
ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

ComponentTypeInfo& ComponentRegistry::Add(const std::string& name, std::type_index type) {
    auto& slot = byName_[name];
    // The record lives on the heap and is reused when the name is added again, so pointers and
    // references to it stay valid as the maps grow.
    if (!slot) slot = std::make_unique<ComponentTypeInfo>();
    slot->name = name;
    slot->type = type;
    byType_[type] = slot.get();
    return *slot;
}

const ComponentTypeInfo* ComponentRegistry::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const ComponentTypeInfo* ComponentRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

const ComponentTypeInfo* ComponentRegistry::InfoOf(const Component& component) const {
    // The exact type wins; the name the component reports is tried only when that type is not
    // registered.
    if (auto* info = Find(std::type_index(typeid(component)))) return info;
    return Find(component.TypeName());
}

// A type's own fields are searched first, so they hide a base's field of the same name. The walk
// ends at typeid(void), meaning no base, or when a base is not registered and Find gives null. The
// result points into the fields vector and lasts only until another field is added to it.
const FieldInfo* ComponentTypeInfo::FindField(std::string_view field) const {
    for (const ComponentTypeInfo* info = this; info;) {
        for (auto& f : info->fields)
            if (f.name == field) return &f;
        if (info->baseType == typeid(void)) break;
        info = ComponentRegistry::Instance().Find(info->baseType);
    }
    return nullptr;
}

const FieldInfo*
ComponentTypeInfo::FirstMissingField(const std::function<bool(const std::string&)>& isSet) const {
    for (const ComponentTypeInfo* info = this; info;) {
        for (auto& f : info->fields)
            if (f.required && !isSet(f.name)) return &f;
        if (info->baseType == typeid(void)) break;
        info = ComponentRegistry::Instance().Find(info->baseType);
    }
    return nullptr;
}

const OperationInfo* ComponentTypeInfo::FindOperation(std::string_view operation) const {
    for (const ComponentTypeInfo* info = this; info;) {
        for (auto& o : info->operations)
            if (o.name == operation) return &o;
        if (info->baseType == typeid(void)) break;
        info = ComponentRegistry::Instance().Find(info->baseType);
    }
    return nullptr;
}

HazardKind ComponentRegistry::HazardOf(const Component& component) const {
    // Asked for every collider's object whenever the road ahead is read; a type's hazard never
    // changes once the types are registered (before any component exists), so it is kept on
    // the component after the first look.
    if (component.hazard_ >= 0) return static_cast<HazardKind>(component.hazard_);
    HazardKind kind = HazardKind::None;
    for (const ComponentTypeInfo* info = InfoOf(component); info;) {
        // None does not end the search, so a type that declares None under a Deadly base still
        // counts as Deadly.
        if (info->hazard != HazardKind::None) {
            kind = info->hazard;
            break;
        }
        if (info->baseType == typeid(void)) break;
        info = Find(info->baseType);
    }
    // None is stored as 0, not as the negative "not looked up yet", so harmless and unregistered
    // types are not searched again either.
    component.hazard_ = static_cast<std::int8_t>(kind);
    return kind;
}

// True means the operation was found and invoked; whatever it returned is discarded. An argument
// of another arithmetic type is converted, so true reaches a float operation as 1.
bool ComponentRegistry::Call(Component& component, std::string_view operation,
                             const OperationArg& arg) const {
    const ComponentTypeInfo* info = InfoOf(component);
    if (!info) return false;
    const OperationInfo* op = info->FindOperation(operation);
    if (!op) return false;
    op->call(component, arg);
    return true;
}

namespace {
// A scene's repeating invocations (in core, below this layer) name their operation.
[[maybe_unused]] const bool kCallsOperations = (
    InstalledSceneHooks().callOperation =
        [](Component& component, std::string_view operation) {
            // No argument is passed on, so an operation that takes one receives its default: 0,
            // false or an empty text.
            return ComponentRegistry::Instance().Call(component, operation);
        },
    true);
} // namespace

std::string ComponentTypeNameOf(std::type_index type) {
    if (auto* info = ComponentRegistry::Instance().Find(type)) return info->name;
    int status = 0;
    // The demangler allocates its result with malloc, so it is copied into the string first and
    // then freed; freeing null after a failure does nothing.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    // Keeps what follows the last "::", so engine::Player becomes Player.
    if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

} // namespace engine
