#pragma once
// Switching and filling the parts of a menu or screen through their references: a part that
// was never set, or is gone, is passed over, so a screen shows what it still has.
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/TextLabel.h"

#include <string>

namespace game {

inline void SetActive(const engine::ObjectRef<>& part, bool active) {
    if (engine::SceneObject* object = part.Get()) object->SetActive(active);
}

// Active itself; false for a part that is gone.
inline bool IsActive(const engine::ObjectRef<>& part) {
    const engine::SceneObject* object = part.Get();
    return object && object->ActiveSelf();
}

inline void SetText(const engine::ObjectRef<engine::TextLabel>& label, const std::string& text) {
    if (engine::TextLabel* shown = label.Get()) shown->SetText(text);
}

} // namespace game
