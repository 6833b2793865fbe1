#pragma once
// Tells the player, once, that their progress is not reaching the disk (full, or read only), so
// that they can make room before quitting instead of finding their coins gone next time. A band
// across the middle of the screen (the banner advert keeps the bottom), above the canvases, in the
// record's language; it stays a few seconds of real time (a paused game holds it too), and a scene
// loaded meanwhile shows it again.
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class TextLabel;
}

namespace game {

// The band itself, made from templates/ui/unsaved_notice.json.
class UnsavedProgressNotice : public engine::Component {
public:
    engine::ObjectRef<engine::TextLabel> text; // scene-set: the band's label

    void OnStart() override;
};

// Kept by the program for its whole run: told after every frame whether the store is holding
// changes the disk refused.
class UnsavedProgressWarning {
public:
    static constexpr float shownSeconds = 8;

    void AfterFrame(bool unwritten, float realStep);
    bool Told() const { return told_; }

private:
    bool told_ = false;
    float left_ = 0;
};

} // namespace game
