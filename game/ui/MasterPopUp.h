#pragma once
// The road menu's pop-up manager. It runs the game's two first-run events: the welcome
// explanation, shown once a second after the menu first opens after the grass road was
// entered (fTime 1 -> 2), and the graduation, played once when the first road category is
// bought: the carousel goes to its end, a line animation plays, ten hearts are given one by
// one, the heart timer appears and the lives regeneration starts (notGraduated 0 -> 1;
// the name reads inverted: 1 means graduated). Until graduation the heart timer is hidden.
// It also opens and closes the rewarded advert's offer, reward and cool-down timer pop-ups.
//
// Touches are blocked (the scene's event system switched off) while either sequence plays,
// so the object this sits on must not be the event system's.
#include "engine/core/Component.h"
#include "engine/core/EventChannels.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class SceneObject;
}

namespace game {

class GameController;
class SwipeMenu;
class LifeManager;

class MasterPopUp : public engine::Component {
public:
    engine::ObjectRef<> emergymanager; // the heart timer of the menu
    engine::ObjectRef<> oclock;        // the clock icon beside it
    engine::ObjectRef<> heartAnim;     // plays while the graduation hearts are given
    engine::ObjectRef<> lineAnim;      // plays at the start of the graduation
    engine::ObjectRef<> bigExp;        // the welcome explanation
    engine::ObjectRef<> popUpGraduate;
    engine::ObjectRef<> popUpAdver;               // the rewarded advert's offer
    engine::ObjectRef<> popUpReward;              // shown when a rewarded advert has paid
    engine::ObjectRef<GameController> controller; // found on the first frame; not owned
    engine::ObjectRef<SwipeMenu> swipemenu;       // found on the first frame; not owned
    engine::ObjectRef<LifeManager> energymanager; // found on the first frame; not owned
    engine::ObjectRef<> popUpRewTimer;            // the rewarded advert's cool-down timer
    // Dispatches touches to the interface; while it is off no button of the screen reacts.
    engine::ObjectRef<> eventSystem;

    // Listens to the shop and the adverts from the scene's start.
    void OnCreate() override;
    void OnStart() override;

    // On the first road category bought: the graduation, once per installation.
    void GraduateCall();
    void CloseBig();
    void CloseGraduate();
    void ViewAdver();
    void CloseAdver();
    void ViewReward();
    void CloseReward();
    void ViewRewTimer();
    void CloseRewTimer();

    static constexpr float welcomeDelay = 1.0f;
    static constexpr float lineAnimSeconds = 4.5f;
    static constexpr float heartSeconds = 0.5f;

private:
    engine::Subscription roadBought_, rewardOfferAsked_, rewardOfferClosed_, rewardEarned_;
    engine::Sequence WelcomeSequence();
    engine::Sequence GraduateSequence();
};

} // namespace game
