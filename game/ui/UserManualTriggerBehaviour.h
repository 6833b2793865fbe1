#pragma once
// The tutorial's trigger area on a level's road: the first time ever the runner enters it, the
// tutorial opens (UserManual is written, so it never opens again in any level).
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace game {

class UserManualBehaviour;

class UserManualTriggerBehaviour : public engine::Component {
public:
    engine::ObjectRef<UserManualBehaviour> manualController; // found on the first frame; not owned

    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(engine::Collider2D& other) override;
};

} // namespace game
