#pragma once
// A component that writes down every operation the widgets call on it, in order, so a test
// can see exactly which presses, releases, clicks and values arrived.
#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace ui_test {

class UiProbe : public engine::Component {
public:
    std::vector<std::string> calls;

    void Note(const std::string& what) { calls.push_back(what); }
    void NoteBool(bool value) { calls.push_back(value ? "true" : "false"); }
    void NoteInt(int value) { calls.push_back(std::to_string(value)); }
    long Count(const std::string& what) const;
};

// The probe of the active scene's object "Probe".
UiProbe& Probe();

// A scene: a 1920x1080 canvas named "Canvas" holding `widgets` (JSON objects, comma
// separated), an event system object "Events", and the probe object "Probe".
std::string CanvasScene(const std::string& widgets);
// A widget object placed by its centre and size in reference pixels (y down, as on screen).
std::string Widget(const std::string& name, float cx, float cy, float w, float h,
                   const std::string& components, const std::string& children = "");
// A binding that notes `what` on the probe.
std::string Note(const std::string& what);

} // namespace ui_test
