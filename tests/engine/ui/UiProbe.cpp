/*
 * Builds scene JSON for widget tests and gives access to the probe that records their events. Note
 * writes a binding to the object /Probe, CanvasScene puts that object in the scene, and the
 * registration at the end makes its operations callable by name. Probe then finds the component in
 * the active scene, so the scene has to be loaded first.
 */
#include "tests/engine/ui/UiProbe.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/ComponentRegistry.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace ui_test {

long UiProbe::Count(const std::string& what) const {
    return std::count(calls.begin(), calls.end(), what);
}

UiProbe& Probe() {
    auto* object = engine::SceneManager::ActiveScene()->Find("Probe");
    auto* probe = object ? object->GetComponent<UiProbe>() : nullptr;
    if (!probe) throw std::runtime_error("the scene has no Probe");
    return *probe;
}

std::string CanvasScene(const std::string& widgets) {
    return R"({"objects": [
        {"name": "Probe", "components": [{"type": "UiProbe"}]},
        {"name": "Events", "components": [{"type": "EventSystem"}]},
        {"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [1920, 1080]}],
         "children": [)" +
           widgets + "]}]}";
}

std::string Widget(const std::string& name, float cx, float cy, float w, float h,
                   const std::string& components, const std::string& children) {
    // Anchored at the parent's top-left corner, so positions read like screen pixels.
    char rect[256];
    // Anchored y grows upwards from the parent's top edge, so cy is negated: a centre 300 px down
    // becomes -300.
    std::snprintf(rect, sizeof rect,
                  R"({"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1],
                      "anchoredPosition": [%g, %g], "sizeDelta": [%g, %g]})",
                  cx, -cy, w, h);
    // The name and the component text go in unescaped, so they must already be valid JSON.
    std::string json = R"({"name": ")" + name + R"(", "components": [)" + rect;
    if (!components.empty()) json += ", " + components;
    json += "]";
    if (!children.empty()) json += R"(, "children": [)" + children + "]";
    return json + "}";
}

std::string Note(const std::string& what) {
    return R"({"target": "/Probe", "component": "UiProbe", "operation": "Note", "arg": ")" + what +
           R"("})";
}

SPRINTWAY_COMPONENT(UiProbe) {
    // Bindings use these strings, so they must match the operation names in the scene data.
    type.Operation("Note", &UiProbe::Note)
        .Operation("NoteBool", &UiProbe::NoteBool)
        .Operation("NoteInt", &UiProbe::NoteInt);
}

} // namespace ui_test
