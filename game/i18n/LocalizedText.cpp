#include "game/i18n/LocalizedText.h"

#include "engine/core/Scene.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/ui/TextLabel.h"
#include "game/i18n/LanguageSource.h"

namespace game {

LocalizedText::language LocalizedText::setLanguage = TÜRKÇE;

void LocalizedText::SetCurrentLanguage(int32_t val) {
    // One unsigned comparison: negative values wrap to huge ones and fall back as well.
    setLanguage = static_cast<uint32_t>(val) < static_cast<uint32_t>(i18n::NumberOfLanguages)
                      ? static_cast<language>(val)
                      : TÜRKÇE;
}

void LocalizedText::ShowWord() {
    if (static_cast<uint32_t>(setWord) >= static_cast<uint32_t>(i18n::NumberOfWords)) return;
    // Assigning in place reuses the label's buffer: a screen of labels rewritten every frame
    // allocates nothing.
    if (auto* label = GetComponent<engine::TextLabel>())
        label->text.assign(i18n::WordText(setLanguage, setWord));
}

void LocalizedText::OnCreate() {
    // The word is there from the start, in the language the game last showed, so a panel
    // shown later shows it in its first frame (not the scene's text for a frame), and its
    // text can be rasterised with the scene's load. Without the game state there is no
    // language to read: the label keeps what it has.
    if (Enabled() && GetScene().FindComponent<LanguageSource>(true)) ShowWord();
}

void LocalizedText::OnEnable() {
    if (controller) SetCurrentLanguage(controller->GetLanguage());
    if (controller || GetScene().FindComponent<LanguageSource>(true)) ShowWord();
}

void LocalizedText::OnStart() {
    controller = GetScene().FindComponent<LanguageSource>(true);
}

void LocalizedText::OnUpdate() {
    const LanguageSource* source = controller.Get();
    if (!source) return;
    SetCurrentLanguage(source->GetLanguage());
    ShowWord();
}

SPRINTWAY_COMPONENT(LocalizedText) {
    type.Field("setWord", &LocalizedText::setWord);
}

} // namespace game
