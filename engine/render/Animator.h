#pragma once
// Animation controller: named boolean flags drive the states of a controller file
// (assets/animations/*.json). Each state shows a frame sequence and/or a simple procedural
// motion (bob, spin, pulse, fade) on the object's SpriteRenderer; transitions test flags.
#include "engine/core/Component.h"

#include <map>
#include <string>

namespace engine {

class Animator : public Component {
public:
    std::string controller; // asset-relative controller file

    void SetBool(const std::string& name, bool value) { flags_[name] = value; }
    bool GetBool(const std::string& name) const {
        auto it = flags_.find(name);
        return it != flags_.end() && it->second;
    }
    // The current state's name (empty before the first frame).
    const std::string& CurrentState() const { return state_; }

protected:
    std::map<std::string, bool> flags_;
    std::string state_;
};

} // namespace engine
