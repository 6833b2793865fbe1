/*
 * Shows a notice band for a limited time after the first report of unwritten progress.
 * UnsavedProgressWarning holds the countdown outside the scenes and creates or removes the band,
 * while the band's own component only fills in its text.
 */
#include "game/ui/UnsavedProgressNotice.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/ObjectTemplate.h"
#include "engine/ui/TextLabel.h"
#include "game/i18n/LocalizedText.h"
#include "game/i18n/OwnWords.h"

#include <string>

namespace game {
namespace {
constexpr const char* kTemplate = "templates/ui/unsaved_notice.json";
}

void UnsavedProgressNotice::OnStart() {
    if (engine::TextLabel* label = text.Get())
        label->SetText(
            std::string(i18n::OwnWordText(LocalizedText::setLanguage, i18n::ProgressNotSaved)));
}

void UnsavedProgressWarning::AfterFrame(bool unwritten, float realStep) {
    // told_ is never reset, so later reports do not restart the countdown.
    if (!told_ && unwritten) {
        told_ = true;
        left_ = shownSeconds;
    }
    if (left_ <= 0) return;
    left_ -= realStep;
    engine::Scene* scene = engine::SceneManager::ActiveScene();
    if (!scene) return;
    // Searched afresh each frame instead of remembered: if the scene changes after 3 of the 8
    // seconds, no band is found and a new one is made for the remaining 5.
    auto* shown = scene->FindComponent<UnsavedProgressNotice>();
    if (left_ <= 0) {
        if (shown) scene->Remove(shown->Object());
        return;
    }
    if (shown) return;
    std::string error;
    const engine::ObjectTemplate* notice = engine::LoadTemplate(kTemplate, &error);
    if (!notice) {
        // The player cannot be told; the log and the exit status still say it.
        engine::Log::Debug("The unsaved progress notice cannot be shown: " + error);
        // Ends the countdown, so the failed load is not repeated and logged every frame.
        left_ = 0;
        return;
    }
    scene->Instantiate(*notice, {0, 0, 0});
}

SPRINTWAY_COMPONENT(UnsavedProgressNotice) {
    type.Field("text", &UnsavedProgressNotice::text, engine::kRequired);
}

} // namespace game
