/*
 * Runs a purchase in two steps: a select handler passes its product to Select, which checks the
 * balance and opens either the confirmation or the info panel, and BuyButtonOnClick then charges
 * and delivers what was selected. The steps share only selectedProduct, a code looked up again in
 * the product table when the player buys. On the refusal side, refusedPrice links Select to
 * ShowShortfall, which OnUpdate repeats while the info panel is open.
 */
#include "game/economy/Market.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/ui/TextLabel.h"
#include "game/core/GameController.h"
#include "game/core/ScreenParts.h"
#include "game/core/SoundEffects.h"

#include <string>

namespace game {

namespace {
struct Product {
    int32_t code;
    int32_t hearts;
    int32_t price;
};
// BuyButtonOnClick charges and delivers from this table, while the confirmation shows the numbers
// the select handlers pass to Select. A change to a product's hearts must be made in both places,
// or the player is shown one amount and given another.
constexpr Product kProducts[] = {{Market::product1Heart, 1, Market::priceOf1Heart},
                                 {Market::product3Heart, 3, Market::priceOf3Heart},
                                 {Market::product5Heart, 5, Market::priceOf5Heart}};
} // namespace

// Looks again on each call while the reference is empty, so a controller that was not found in
// OnStart can still be picked up by a later click.
bool Market::FindController() {
    if (!gameController) gameController = GetScene().FindComponent<GameController>(true);
    return gameController != nullptr;
}

void Market::OnStart() {
    FindController();
    std::string missing;
    if (!gameController) missing += " gameController";
    if (!missing.empty())
        engine::Log::Debug("Market on \"" + Object().Name() + "\" is missing:" + missing);
}

void Market::OnUpdate() {
    if (infoMenu && infoMenu->ActiveSelf()) ShowShortfall();
}

void Market::ShowShortfall() {
    const int32_t coins = FindController() ? gameController->GetNumberOfCoins() : 0;
    // Subtracted in 64 bits so that no pair of 32-bit values can overflow. With a refused price of
    // 50000 and 30000 coins it gives 20000; at 50000 coins it gives 0 and the panel closes.
    const int64_t missing = static_cast<int64_t>(refusedPrice) - coins;
    if (missing <= 0) {
        SetActive(infoMenu, false);
        return;
    }
    if (engine::TextLabel* label = missingText.Get()) label->SetText(std::to_string(missing));
}

void Market::viewMarket() {
    Object().SetActive(true);
}

void Market::closeMarket() {
    Object().SetActive(false);
}

// Without a controller the balance counts as zero, so each product is refused with its full price
// shown as missing.
void Market::Select(int32_t hearts, int32_t price, int32_t code) {
    const int32_t coins = FindController() ? gameController->GetNumberOfCoins() : 0;
    if (coins < price) {
        // Set before ShowShortfall, which works out the missing coins from it. The refusal leaves
        // selectedProduct as it was.
        refusedPrice = price;
        SetActive(infoMenu, true);
        ShowShortfall();
        return;
    }
    selectedProduct = code;
    if (engine::TextLabel* label = amountText.Get()) label->SetText(std::to_string(hearts));
    SetActive(iconHeart, true);
    if (engine::TextLabel* label = priceText.Get()) label->SetText(std::to_string(price));
    if (engine::TextLabel* label = unitText.Get()) label->Object().SetActive(true);
    SetActive(confirmMenu, true);
}

void Market::Heart1ProductSelect() {
    Select(1, priceOf1Heart, product1Heart);
}

void Market::Heart3ProductSelect() {
    Select(3, priceOf3Heart, product3Heart);
}

void Market::Heart5ProductSelect() {
    Select(5, priceOf5Heart, product5Heart);
}

void Market::BuyButtonOnClick() {
    if (!FindController()) return;
    for (const Product& p : kProducts) {
        // The initial selectedProduct of 0 matches no code in the table, so buying before anything
        // was selected does nothing.
        if (p.code != selectedProduct) continue;
        // Coins spent while the confirmation stood open may no longer cover the price: then
        // nothing is taken, nothing given, and the confirmation stays for the player to close.
        if (!gameController->PlayerDecreaseCoins(p.price)) return;
        gameController->PlayerAddHealth(p.hearts);
        PlaySoundEffect(GetScene(), SoundEffect::Purchase);
        SetActive(confirmMenu, false);
        SetActive(okMenu, true);
        return;
    }
}

void Market::ConfirmMenuCloseOnClick() {
    SetActive(confirmMenu, false);
}

void Market::InfoMenuOnClick() {
    SetActive(infoMenu, false);
}

void Market::OkMenuOnClose() {
    SetActive(okMenu, false);
}

SPRINTWAY_COMPONENT(Market) {
    // missingText alone is not marked required: without it ShowShortfall writes no number but
    // still closes the panel once the price is covered.
    type.Field("okMenu", &Market::okMenu, engine::kRequired)
        .Field("confirmMenu", &Market::confirmMenu, engine::kRequired)
        .Field("amountText", &Market::amountText, engine::kRequired)
        .Field("iconHeart", &Market::iconHeart, engine::kRequired)
        .Field("priceText", &Market::priceText, engine::kRequired)
        .Field("unitText", &Market::unitText, engine::kRequired)
        .Field("infoMenu", &Market::infoMenu, engine::kRequired)
        .Field("missingText", &Market::missingText)
        .Operation("viewMarket", &Market::viewMarket)
        .Operation("closeMarket", &Market::closeMarket)
        .Operation("Heart1ProductSelect", &Market::Heart1ProductSelect)
        .Operation("Heart3ProductSelect", &Market::Heart3ProductSelect)
        .Operation("Heart5ProductSelect", &Market::Heart5ProductSelect)
        .Operation("BuyButtonOnClick", &Market::BuyButtonOnClick)
        .Operation("ConfirmMenuCloseOnClick", &Market::ConfirmMenuCloseOnClick)
        .Operation("InfoMenuOnClick", &Market::InfoMenuOnClick)
        .Operation("OkMenuOnClose", &Market::OkMenuOnClose);
}

} // namespace game
