/*
 * Offers one road at a time: an unlock handler passes its road and price to Offer, which stores
 * both and opens the dialog, and OkOnClick later buys whatever is stored. While the dialog is
 * open, OnUpdate compares the balance with the stored price every frame and switches between the
 * confirm button and the notice. A purchase is announced to the rest of the scene as a RoadBought
 * event.
 */
#include "game/economy/UnlockMenuBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/ui/TextLabel.h"
#include "game/core/GameController.h"
#include "game/core/ScreenParts.h"
#include "game/core/SoundEffects.h"
#include "game/economy/EconomyEvents.h"

#include <string>

namespace game {

bool UnlockMenuBehaviour::FindController() {
    if (!controller) controller = GetScene().FindComponent<GameController>(true);
    return controller != nullptr;
}

void UnlockMenuBehaviour::OnStart() {
    FindController();
    std::string missing;
    if (!controller) missing += " controller";
    if (!missing.empty())
        engine::Log::Debug("UnlockMenuBehaviour on \"" + Object().Name() +
                           "\" is missing:" + missing);
}

// Does not look for the controller itself, being const: Show and OkOnClick call FindController
// first. With none found the balance reads as zero.
int32_t UnlockMenuBehaviour::Coins() const {
    return controller ? controller->GetNumberOfCoins() : 0;
}

void UnlockMenuBehaviour::SetThePrice(int value) {
    price = value;
    if (engine::TextLabel* label = priceText.Get()) label->SetText(std::to_string(value));
}

void UnlockMenuBehaviour::Show() {
    FindController();
    // Run before the dialog is made active, so it opens with the button and notice already
    // matching the current balance.
    ShowAffordability();
    SetActive(unlockMenu, true);
}

void UnlockMenuBehaviour::OnUpdate() {
    if (unlockMenu && unlockMenu->ActiveSelf()) ShowAffordability();
}

void UnlockMenuBehaviour::ShowAffordability() {
    const int32_t coins = Coins();
    const bool affordable = coins >= price;
    // Exactly one of the two is switched on: a balance equal to the price already counts as
    // enough.
    SetActive(okButton, affordable);
    SetActive(buyCoins, !affordable);
    // The text is written only while coins are short, for example 8000 for a price of 50000 and a
    // balance of 42000.
    if (missingText && !affordable)
        missingText->SetText(std::to_string(static_cast<int64_t>(price) - coins));
}

void UnlockMenuBehaviour::Close() {
    SetActive(unlockMenu, false);
}

void UnlockMenuBehaviour::OkOnClick() {
    // Checks the balance again at the click, since the button reflects the last refresh. This must
    // stay ahead of SetRoadAvailable, because nothing further down closes the road again.
    if (!FindController() || Coins() < price) return;
    // Both saves land in this frame's one write to the store, so the road never opens
    // without its coins taken, nor the coins go with the road still closed.
    controller->SetRoadAvailable(selectedRoad, true);
    controller->PlayerDecreaseCoins(price);
    PlaySoundEffect(GetScene(), SoundEffect::Unlock);
    Close();
    // The first road bought graduates the player; later ones do nothing more there.
    GetScene().Events().Publish(RoadBought{selectedRoad});
}

void UnlockMenuBehaviour::Offer(Roads road, int32_t roadPrice) {
    selectedRoad = road;
    // The price has to be stored before Show, which compares the balance with it; otherwise the
    // dialog would open judged by the previous offer's price.
    SetThePrice(roadPrice);
    Show();
}

void UnlockMenuBehaviour::UnlockAsphaltRoad() {
    Offer(AsphaltRoad, asphaltPrice);
}

void UnlockMenuBehaviour::UnlockIcedRoad() {
    Offer(IcedRoad, icedPrice);
}

void UnlockMenuBehaviour::UnlokcDeserRoad() {
    Offer(DesertRoad, desertPrice);
}

SPRINTWAY_COMPONENT(UnlockMenuBehaviour) {
    type.Field("priceText", &UnlockMenuBehaviour::priceText, engine::kRequired)
        .Field("buyCoins", &UnlockMenuBehaviour::buyCoins, engine::kRequired)
        .Field("okButton", &UnlockMenuBehaviour::okButton, engine::kRequired)
        .Field("selectedRoad", &UnlockMenuBehaviour::selectedRoad)
        .Field("unlockMenu", &UnlockMenuBehaviour::unlockMenu, engine::kRequired)
        .Field("missingText", &UnlockMenuBehaviour::missingText)
        .Operation("SetThePrice", &UnlockMenuBehaviour::SetThePrice)
        .Operation("Show", &UnlockMenuBehaviour::Show)
        .Operation("Close", &UnlockMenuBehaviour::Close)
        .Operation("OkOnClick", &UnlockMenuBehaviour::OkOnClick)
        .Operation("UnlockAsphaltRoad", &UnlockMenuBehaviour::UnlockAsphaltRoad)
        .Operation("UnlockIcedRoad", &UnlockMenuBehaviour::UnlockIcedRoad)
        .Operation("UnlokcDeserRoad", &UnlockMenuBehaviour::UnlokcDeserRoad);
}

} // namespace game
