#pragma once
// The heart shop: three products of hearts for coins, each confirmed before it is bought.
// A balance below the price opens the info panel instead of the confirmation; it says how many
// coins are still missing and closes by itself once the balance covers the price (a rewarded
// advert watched from it), so the player can choose the hearts again.
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

#include <cstdint>

namespace engine {
class SceneObject;
class TextLabel;
} // namespace engine

namespace game {

class GameController;

class Market : public engine::Component {
public:
    static constexpr int32_t product1Heart = 2;
    static constexpr int32_t product3Heart = 3;
    static constexpr int32_t product5Heart = 4;
    static constexpr int32_t priceOf1Heart = 25000;
    static constexpr int32_t priceOf3Heart = 50000;
    static constexpr int32_t priceOf5Heart = 75000;

    engine::ObjectRef<> okMenu;                      // scene-set: shown after a purchase
    engine::ObjectRef<> confirmMenu;                 // scene-set
    engine::ObjectRef<engine::TextLabel> amountText; // scene-set
    engine::ObjectRef<> iconHeart;                   // scene-set
    engine::ObjectRef<engine::TextLabel> priceText;  // scene-set
    engine::ObjectRef<engine::TextLabel> unitText;   // scene-set
    engine::ObjectRef<> infoMenu;                    // scene-set: balance too low
    int32_t selectedProduct = 0;
    engine::ObjectRef<GameController> gameController; // found on the first frame; not owned
    engine::ObjectRef<engine::TextLabel>
        missingText; // scene-set: in the info panel, the coins missing

    void OnStart() override;
    void OnUpdate() override;

    void viewMarket();
    void closeMarket();
    void Heart1ProductSelect();
    void Heart3ProductSelect();
    void Heart5ProductSelect();
    void BuyButtonOnClick();
    void ConfirmMenuCloseOnClick();
    void InfoMenuOnClick();
    void OkMenuOnClose();

private:
    bool FindController();
    void Select(int32_t hearts, int32_t price, int32_t code);
    // Rewrites the info panel's shortfall; closes the panel once nothing is missing.
    void ShowShortfall();

    int32_t refusedPrice = 0; // the price the info panel is about
};

} // namespace game
