/*
 * Turns shop and advert events into pop-ups and runs two one-time sequences, the welcome and the
 * graduation, each guarded by a stored flag. OnCreate subscribes to the events, OnStart finds the
 * collaborators and reads the flags, and GraduateCall starts the graduation and books its hearts
 * as owed. Both sequences switch the event system off and back on themselves, so an early exit
 * added to either must switch it on again or the screen stays deaf to touches.
 */
#include "game/ui/MasterPopUp.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/device/PrefStore.h"
#include "game/ads/AdEvents.h"
#include "game/core/GameController.h"
#include "game/core/ScreenParts.h"
#include "game/core/SoundEffects.h"
#include "game/core/StoreKeys.h"
#include "game/economy/EconomyEvents.h"
#include "game/economy/LifeManager.h"
#include "game/ui/SwipeMenu.h"

namespace game {

namespace {
// fTime: the grass road has been entered and the welcome is still due.
constexpr int kWelcomeDue = 1;
constexpr int kWelcomeShown = 2;
// Must equal what GraduateSequence hands out: i runs from 1 to 5 with two hearts a pass, so 5 x 2
// = 10. Change one without the other and the hearts owed no longer match the hearts given.
constexpr int kGraduationHearts = 10;
} // namespace

void MasterPopUp::OnCreate() {
    engine::EventChannels& events = GetScene().Events();
    roadBought_ = events.Subscribe<RoadBought>([this](const RoadBought&) { GraduateCall(); });
    // An offer asked for after the allowance is used up opens the cool-down timer instead of the
    // advert's offer.
    rewardOfferAsked_ = events.Subscribe<RewardOfferAsked>([this](const RewardOfferAsked& asked) {
        if (asked.allowanceUsed)
            ViewRewTimer();
        else
            ViewAdver();
    });
    rewardOfferClosed_ =
        events.Subscribe<RewardOfferClosed>([this](const RewardOfferClosed&) { CloseAdver(); });
    rewardEarned_ = events.Subscribe<RewardEarned>([this](const RewardEarned&) { ViewReward(); });
}

void MasterPopUp::OnStart() {
    auto& scene = GetScene();
    // Found before anything is switched off, so collaborators on hidden objects are found too.
    if (!energymanager) energymanager = scene.FindComponent<LifeManager>(true);
    if (!controller) controller = scene.FindComponent<GameController>(true);
    if (!swipemenu) swipemenu = scene.FindComponent<SwipeMenu>(true);
    // Only a missing controller is reported. Without the carousel or the life manager the
    // graduation still plays and skips the step that needs it.
    std::string missing;
    if (!controller) missing += " controller";
    if (!missing.empty())
        engine::Log::Debug("MasterPopUp on \"" + Object().Name() + "\" is missing:" + missing);

    auto& prefs = engine::Prefs();
    // Only hides: once graduated, the timer and clock keep the state the scene gives them.
    if (prefs.GetInt(keys::kNotGraduated.name) == 0) {
        SetActive(emergymanager, false);
        SetActive(oclock, false);
    }
    if (prefs.GetInt(keys::kFTime.name) == kWelcomeDue) {
        StartSequence(WelcomeSequence());
        // Written at once: leaving the menu within the second loses the welcome for good.
        prefs.SetInt(keys::kFTime.name, kWelcomeShown);
    }
}

engine::Sequence MasterPopUp::WelcomeSequence() {
    SetActive(eventSystem, false);
    co_await engine::WaitSeconds{welcomeDelay};
    // The explanation is up before touches return, so no tap can reach the menu between the two.
    SetActive(bigExp, true);
    SetActive(eventSystem, true);
}

void MasterPopUp::GraduateCall() {
    auto& prefs = engine::Prefs();
    // Each later road purchase sends the same event and stops here, because the flag is already 1.
    if (prefs.GetInt(keys::kNotGraduated.name) != 0) return;
    StartSequence(GraduateSequence());
    // Before the sequence's first wait: a graduation cut short by leaving is not replayed.
    // Its ten hearts are owed from the same frame, so a game stopped before they are all
    // given hands out the rest at its next start.
    prefs.SetInt(keys::kNotGraduated.name, 1);
    // The first heart is handed out only after the 4.5 second line animation, so the debt is
    // booked before any of it is paid.
    if (GameController* game = controller.Get()) game->PlayerOweHealth(kGraduationHearts);
}

engine::Sequence MasterPopUp::GraduateSequence() {
    if (SwipeMenu* carousel = swipemenu.Get()) carousel->ButtonRight();
    SetActive(eventSystem, false);
    SetActive(lineAnim, true);
    co_await engine::WaitSeconds{lineAnimSeconds};
    SetActive(lineAnim, false);
    SetActive(heartAnim, true);
    // Ten hearts, two a pass, each saved as it is given; no upper bound applies.
    for (int i = 1; i < 6; ++i) {
        for (int half = 0; half < 2; ++half) {
            // The controller is fetched again for each heart, because the object may have gone
            // during the wait.
            if (GameController* game = controller.Get()) game->PlayerAddOwedHealth(1);
            PlaySoundEffect(GetScene(), SoundEffect::GraduationHeart);
            // Ten waits of 0.5 seconds make 5 seconds, so with the line animation touches are
            // blocked for about 9.5 seconds.
            co_await engine::WaitSeconds{heartSeconds};
        }
    }
    SetActive(heartAnim, false);
    SetActive(oclock, true);
    SetActive(emergymanager, true);
    SetActive(eventSystem, true);
    SetActive(popUpGraduate, true);
    // Started last, after the final gift heart has been handed out.
    if (LifeManager* lives = energymanager.Get()) StartSequence(lives->RestoreRoutine());
}

// This and the methods below only switch objects; the stored flags stay untouched, so closing a
// pop-up neither replays nor cancels an event.
void MasterPopUp::CloseBig() {
    SetActive(bigExp, false);
}
void MasterPopUp::CloseGraduate() {
    SetActive(popUpGraduate, false);
}
void MasterPopUp::ViewAdver() {
    SetActive(popUpAdver, true);
}
void MasterPopUp::CloseAdver() {
    SetActive(popUpAdver, false);
}
void MasterPopUp::ViewReward() {
    SetActive(popUpReward, true);
}
void MasterPopUp::CloseReward() {
    SetActive(popUpReward, false);
}
void MasterPopUp::ViewRewTimer() {
    SetActive(popUpRewTimer, true);
}
void MasterPopUp::CloseRewTimer() {
    SetActive(popUpRewTimer, false);
}

// The controller, carousel and life manager are not registered as fields; OnStart finds them in
// the scene.
SPRINTWAY_COMPONENT(MasterPopUp) {
    type.Field("emergymanager", &MasterPopUp::emergymanager, engine::kRequired)
        .Field("oclock", &MasterPopUp::oclock, engine::kRequired)
        .Field("heartAnim", &MasterPopUp::heartAnim, engine::kRequired)
        .Field("lineAnim", &MasterPopUp::lineAnim, engine::kRequired)
        .Field("bigExp", &MasterPopUp::bigExp, engine::kRequired)
        .Field("popUpGraduate", &MasterPopUp::popUpGraduate, engine::kRequired)
        .Field("popUpAdver", &MasterPopUp::popUpAdver)
        .Field("popUpReward", &MasterPopUp::popUpReward)
        .Field("popUpRewTimer", &MasterPopUp::popUpRewTimer)
        .Field("eventSystem", &MasterPopUp::eventSystem, engine::kRequired)
        .Operation("GraduateCall", &MasterPopUp::GraduateCall)
        .Operation("CloseBig", &MasterPopUp::CloseBig)
        .Operation("CloseGraduate", &MasterPopUp::CloseGraduate)
        .Operation("ViewAdver", &MasterPopUp::ViewAdver)
        .Operation("CloseAdver", &MasterPopUp::CloseAdver)
        .Operation("ViewReward", &MasterPopUp::ViewReward)
        .Operation("CloseReward", &MasterPopUp::CloseReward)
        .Operation("ViewRewTimer", &MasterPopUp::ViewRewTimer)
        .Operation("CloseRewTimer", &MasterPopUp::CloseRewTimer);
}

} // namespace game
