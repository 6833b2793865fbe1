/*
 * Gives the labels of a row's buttons a common font size, taken from the sizes they were last
 * drawn at. OnUpdate restores the labels' own sizes when a text changes, then waits for a later
 * update to read the new fitted sizes, so it depends on drawing between updates.
 */
#include "engine/ui/TextRow.h"

#include "engine/core/SceneObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"

#include <algorithm>

namespace engine {

namespace {
void LabelsUnder(const SceneObject& object, std::vector<TextLabel*>& out) {
    for (const SceneObject* child : object.Children()) {
        if (auto* label = child->GetComponent<TextLabel>()) out.push_back(label);
        LabelsUnder(*child, out);
    }
}
} // namespace

// Runs once: buttons added later are not picked up, and the label pointers kept here must outlive
// the row's updates.
void TextRow::Gather() {
    gathered_ = true;
    std::vector<TextLabel*> labels;
    for (const SceneObject* child : Object().Children()) {
        if (!child->GetComponent<Button>()) continue;
        if (auto* label = child->GetComponent<TextLabel>()) labels.push_back(label);
        LabelsUnder(*child, labels);
    }
    for (TextLabel* label : labels)
        members_.push_back({label, label->fontSize, {}});
}

void TextRow::OnUpdate() {
    if (!gathered_) Gather();
    // A new text anywhere in the row sends every label back to its own size, to be measured
    // afresh: the tightest one may be another now.
    bool changed = false;
    for (Member& m : members_)
        if (m.label->text != m.drawnAs) {
            m.drawnAs = m.label->text;
            changed = true;
        }
    if (changed)
        for (Member& m : members_)
            m.label->fontSize = m.ownSize;
    // After a change the drawn sizes still belong to the old text, so sharing waits.
    bool measured = !changed;
    for (const Member& m : members_)
        if (m.label->DrawnFontSize() <= 0) measured = false; // not drawn yet
    if (!measured || members_.empty()) return;
    // Two labels of 48 drawn at 48 and 30 both get 30, capped by their own sizes.
    float shared = members_.front().ownSize;
    for (const Member& m : members_)
        shared = std::min(shared, std::min(m.label->DrawnFontSize(), m.ownSize));
    for (Member& m : members_)
        m.label->fontSize = std::min(shared, m.ownSize);
}

SPRINTWAY_COMPONENT(TextRow) {}

} // namespace engine
