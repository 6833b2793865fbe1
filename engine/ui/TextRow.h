#pragma once
// A row of buttons whose labels share one text size: each label alone shrinks to fit its own
// box, so "OK" would stand large beside a shrunk "MAIN MENU". The row shrinks them all to the
// size the tightest one needed. The row's buttons are its children with a Button; whatever
// else it holds (a panel's title, a picture) keeps its own size. The sizes are those of the last
// drawn frame: when a text changes (another language) the labels are drawn once at their own sizes
// and the row follows on the next frame.
#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace engine {

class TextLabel;

class TextRow : public Component {
public:
    void OnUpdate() override;

private:
    struct Member {
        TextLabel* label = nullptr;
        float ownSize = 0;   // the size the scene gave it
        std::string drawnAs; // the text whose fitted size the row has seen
    };
    void Gather();

    std::vector<Member> members_;
    bool gathered_ = false;
};

} // namespace engine
