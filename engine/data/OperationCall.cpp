/*
 * Binds an event to a named operation in two stages and later runs it. Read checks the component
 * type and operation against the registry at once, then defers finding the target object until the
 * scene exists. Invoke looks the component up again on every call, and both stages use
 * IsComponentOfType, so a derived component is accepted the same way in each.
 */
#include "engine/data/OperationCall.h"

namespace engine {

bool IsComponentOfType(const Component& component, const std::string& typeName) {
    auto& registry = ComponentRegistry::Instance();
    // A component of a type derived from the named one answers too.
    for (const ComponentTypeInfo* t = registry.InfoOf(component); t;) {
        if (t->name == typeName) return true;
        if (t->baseType == typeid(void)) return false;
        t = registry.Find(t->baseType);
    }
    return false;
}

void OperationCall::Invoke() const {
    if (!target || !target->ActiveInHierarchy()) return;
    auto& registry = ComponentRegistry::Instance();
    for (auto& c : target->Components()) {
        // Disabled components are passed over, so a later enabled one of the same type can take
        // the call.
        if (!c->Enabled()) continue;
        if (!IsComponentOfType(*c, component)) continue;
        registry.Call(*c, operation, arg);
        // One component at most receives the call, and the loop does not go on over a list the
        // operation might have changed.
        return;
    }
}

void InvokeAll(const std::vector<OperationCall>& calls) {
    // A call may change the list (a button removing itself): walk a copy.
    const std::vector<OperationCall> copy = calls;
    // A call removed from the original list by an earlier one still runs in this round.
    for (const auto& call : copy)
        call.Invoke();
}

bool FieldCodec<OperationCall>::Read(const nlohmann::json& j, LoadContext& ctx,
                                     OperationCall& out) {
    if (!j.is_object()) return ctx.Fail("expected {\"target\", \"component\", \"operation\"}");
    for (const char* key : {"target", "component", "operation"})
        if (!j.contains(key) || !j[key].is_string())
            return ctx.Fail(std::string("\"") + key + "\" must be a text");
    // Unknown keys are refused so that a misspelt "arg" is reported instead of silently dropped.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "target" && it.key() != "component" && it.key() != "operation" &&
            it.key() != "arg")
            return ctx.Fail("unknown key \"" + it.key() + "\"");
    out.component = j["component"].get<std::string>();
    out.operation = j["operation"].get<std::string>();
    const ComponentTypeInfo* info = ComponentRegistry::Instance().Find(out.component);
    if (!info) return ctx.Fail("unknown component type \"" + out.component + "\"");
    if (!info->FindOperation(out.operation))
        return ctx.Fail(out.component + " has no operation \"" + out.operation + "\"");
    // Clears an argument left in `out` when the data gives none.
    out.arg = std::monostate{};
    if (j.contains("arg")) {
        const auto& a = j["arg"];
        // The JSON spelling picks the type: 1 is stored as an int, 1.0 as a float.
        if (a.is_boolean())
            out.arg = a.get<bool>();
        else if (a.is_number_integer())
            out.arg = static_cast<int>(a.get<long long>());
        else if (a.is_number_float())
            out.arg = static_cast<float>(a.get<double>());
        else if (a.is_string())
            out.arg = a.get<std::string>();
        else
            return ctx.Fail("\"arg\" must be a number, a boolean or a text");
    }
    const std::string path = j["target"].get<std::string>();
    const std::string where = ctx.pointer;
    const std::string type = out.component;
    // The fix-up writes through this address, so the call must stay in place until then.
    OperationCall* target = &out;
    ctx.Defer([path, where, type, target](LoadContext& c) {
        c.pointer = where + "/target";
        if (c.SkipsPath(path)) return true;
        SceneObject* object = c.resolveObject ? c.resolveObject(path) : nullptr;
        if (!object) return c.Fail("no object at \"" + path + "\"");
        // Enabled state is not considered here, unlike in Invoke: a component that starts disabled
        // is still a valid target.
        bool hasComponent = false;
        for (auto& comp : object->Components())
            if (IsComponentOfType(*comp, type)) hasComponent = true;
        if (!hasComponent) return c.Fail("object \"" + path + "\" has no " + type);
        target->target = object;
        return true;
    });
    return true;
}

} // namespace engine
