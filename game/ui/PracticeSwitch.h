#pragma once
// The level page's practice switch, a picture without words: while it is on, a level starts
// as a practice run (free, paying nothing, respawning at once at the last save point). It
// sits on the switch's toggle and mirrors the stored choice when the menu opens.
#include "engine/core/Component.h"

namespace game {

class PracticeSwitch : public engine::Component {
public:
    void OnStart() override;

    // The toggle's onValueChanged: stores the choice at once.
    void practiceChanged();
};

} // namespace game
