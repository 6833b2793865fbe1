/*
 * Builds the line from the active direct children of each enabled canvas; deeper objects are not
 * looked at, and with no panel open only the scene name and colon remain.
 */
#include "app/ScreenDescription.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

std::string DescribeScreen(const engine::Scene& scene) {
    std::string text = scene.Name() + ":";
    bool first = true;
    for (const engine::Canvas* canvas : scene.FindComponents<engine::Canvas>()) {
        if (!canvas->IsActiveAndEnabled()) continue;
        for (const engine::SceneObject* panel : canvas->Object().Children()) {
            if (!panel->ActiveInHierarchy()) continue;
            text += (first ? " " : ", ") + panel->Name();
            first = false;
        }
    }
    return text;
}
