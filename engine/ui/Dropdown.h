#pragma once
// A drop-down list: shows the chosen option; a click opens the list, a click on an option
// chooses it and calls onValueChanged with its index as an int.
#include "engine/core/Component.h"
#include "engine/data/OperationCall.h"

#include <string>
#include <vector>

namespace engine {

class Dropdown : public Component {
public:
    std::vector<std::string> options;
    int value = 0;
    std::vector<OperationCall> onValueChanged; // the argument is replaced by the new index
    float optionHeight = 90; // reference pixels

    void SetValue(int index, bool notify = true);
    bool IsOpen() const { return open_; }
    void SetOpen(bool open) { open_ = open; }

protected:
    bool open_ = false;
};

} // namespace engine
