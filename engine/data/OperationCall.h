#pragma once
// A button event's binding: which object, which component type on it, which operation, and
// an optional argument. In scene data:
//   {"target": "Runner", "component": "Player", "operation": "JumpButtonDown"}
//   {"target": "Game", "component": "GameController", "operation": "SetRoadType", "arg": 1}
// The loader checks that the target exists and has that component and operation.
#include "engine/data/ComponentRegistry.h"

namespace engine {

struct OperationCall {
    SceneObject* target = nullptr;
    std::string component;
    std::string operation;
    OperationArg arg;

    // Calls the operation on the first active component of that type on the target.
    // Does nothing when the target is gone or inactive.
    void Invoke() const;
};

void InvokeAll(const std::vector<OperationCall>& calls);

// Whether the component is of the registered type, or of a type registered as derived from it.
bool IsComponentOfType(const Component& component, const std::string& typeName);

template <> struct FieldCodec<OperationCall> {
    static bool Read(const nlohmann::json& j, LoadContext& ctx, OperationCall& out);
};
template <> struct FieldCopy<OperationCall> {
    static void Copy(const OperationCall& from, OperationCall& to, const CloneMap& map) {
        to = from;
        to.target = MapClonedObject(map, from.target);
    }
};

} // namespace engine
