#pragma once
// The unlock dialog of the road menu: opens a locked road category for its price in coins.
// It offers the confirm button only while the balance covers the price; short of it, the
// notice says how many coins are still missing. The dialog follows the balance while it is
// open, since coins can arrive meanwhile (a rewarded advert offered beside the notice).
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/core/Roads.h"

#include <cstdint>

namespace engine {
class SceneObject;
class TextLabel;
} // namespace engine

namespace game {

class GameController;

class UnlockMenuBehaviour : public engine::Component {
public:
    engine::ObjectRef<engine::TextLabel> priceText; // scene-set
    engine::ObjectRef<> buyCoins;                 // scene-set: shown instead of the confirm button
    engine::ObjectRef<> okButton;                 // scene-set: the confirm button
    engine::ObjectRef<GameController> controller; // found on the first frame; not owned
    int32_t price = 0;
    Roads selectedRoad = GrassRoad;
    engine::ObjectRef<> unlockMenu; // scene-set: root of the dialog
    engine::ObjectRef<engine::TextLabel>
        missingText; // scene-set: the coins still missing, in the notice

    static constexpr int32_t asphaltPrice = 25000;
    static constexpr int32_t icedPrice = 50000;
    static constexpr int32_t desertPrice = 75000;

    void OnStart() override;
    void OnUpdate() override;

    void SetThePrice(int value);
    void Show();
    void Close();
    void OkOnClick();
    void UnlockAsphaltRoad();
    void UnlockIcedRoad();
    void UnlokcDeserRoad();

private:
    bool FindController();
    // Confirm button or notice, by the balance now.
    void ShowAffordability();
    void Offer(Roads road, int32_t roadPrice);
    int32_t Coins() const;
};

} // namespace game
