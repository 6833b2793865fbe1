#include "game/i18n/LocalizedOwnText.h"

#include "engine/core/Scene.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/ui/TextLabel.h"
#include "game/i18n/LanguageSource.h"
#include "game/i18n/LocalizedText.h"

namespace game {

void LocalizedOwnText::ShowWord() {
    // The language the word table's labels keep up to date from the progress record.
    if (auto* label = GetComponent<engine::TextLabel>())
        label->text.assign(i18n::OwnWordText(LocalizedText::setLanguage, setOwnWord));
}

void LocalizedOwnText::OnCreate() {
    // In the language the game last showed, from the first frame the label is seen.
    if (Enabled()) ShowWord();
}

void LocalizedOwnText::OnEnable() {
    if (const LanguageSource* source = controller.Get())
        LocalizedText::SetCurrentLanguage(source->GetLanguage());
    ShowWord();
}

void LocalizedOwnText::OnStart() {
    controller = GetScene().FindComponent<LanguageSource>(true);
}

void LocalizedOwnText::OnUpdate() {
    if (controller) LocalizedText::SetCurrentLanguage(controller->GetLanguage());
    ShowWord();
}

SPRINTWAY_COMPONENT(LocalizedOwnText) {
    type.Field("setOwnWord", &LocalizedOwnText::setOwnWord);
}

} // namespace game
